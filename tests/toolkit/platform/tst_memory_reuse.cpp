// The allocator keeps large freed blocks for the next one, until they are
// given back.
#include <QtTest/QTest>

#include <QtCore/QFile>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "toolkit/platform/memory_reuse.h"

class MemoryReuseTest : public QObject
{
    Q_OBJECT

private slots:
    void largeBlocksComeFromTheHeapAndStayThere_data();
    void largeBlocksComeFromTheHeapAndStayThere();
    void freedMemoryGoesBackWhenGivenBack();
};

void MemoryReuseTest::largeBlocksComeFromTheHeapAndStayThere_data()
{
    QTest::addColumn<int>("mebibytes");
    // A small league's reply, a large league's text, its cache's copy.
    QTest::newRow("1 MiB") << 1;
    QTest::newRow("7 MiB") << 7;
    QTest::newRow("10 MiB") << 10;
}

void MemoryReuseTest::largeBlocksComeFromTheHeapAndStayThere()
{
#if !defined(__GLIBC__)
    QSKIP("the C library has no such limits");
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizer's allocator stands in for the C library's");
#else
    QFETCH(int, mebibytes);
    zq::keepFreedMemoryForReuse();
    const std::size_t size = std::size_t(mebibytes) << 20;
    const struct mallinfo2 before = mallinfo2();
    void *block = std::malloc(size);
    QVERIFY(block);
    static_cast<char *>(block)[size - 1] = 1;
    const struct mallinfo2 held = mallinfo2();
    // Not mapped from the system on its own...
    QCOMPARE(held.hblks, before.hblks);
    std::free(block);
    // ...and, once freed, still the process's, for the next block.
    const struct mallinfo2 freed = mallinfo2();
    QVERIFY(freed.arena >= held.arena);
    QVERIFY(freed.fordblks >= size);
#endif
}

namespace {

// The process's resident memory in bytes, from /proc; 0 when unknown.
std::size_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? std::size_t(pages[1].toULongLong()) * std::size_t(getpagesize()) : 0;
}

} // namespace

// Freed blocks stay resident for reuse until they are given back: then the
// system has them again, those in the middle of the heap as well.
void MemoryReuseTest::freedMemoryGoesBackWhenGivenBack()
{
#if !defined(__GLIBC__)
    QSKIP("the C library has no such call");
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizer's allocator stands in for the C library's");
#else
    zq::keepFreedMemoryForReuse();
    constexpr std::size_t kBlock = 1 << 20;
    constexpr int kBlocks = 64;
    std::vector<char *> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<char *>(std::malloc(kBlock)));
        QVERIFY(blocks.back());
        std::memset(blocks.back(), 1, kBlock);
    }
    // A block after them keeps them off the heap's top.
    void *after = std::malloc(64);
    QVERIFY(after);
    const std::size_t held = residentBytes();
    QVERIFY(held > 0);
    for (char *block : blocks)
        std::free(block);
    const std::size_t freed = residentBytes();
    QVERIFY2(freed + kBlocks * kBlock / 2 > held, "freed blocks were handed back at once");
    zq::giveBackFreedMemory();
    const std::size_t givenBack = residentBytes();
    QVERIFY2(givenBack + kBlocks * kBlock * 3 / 4 < freed,
        qPrintable(QStringLiteral("%1 MiB resident before, %2 MiB after")
                       .arg(freed >> 20)
                       .arg(givenBack >> 20)));
    std::free(after);
#endif
}

QTEST_GUILESS_MAIN(MemoryReuseTest)
#include "tst_memory_reuse.moc"
