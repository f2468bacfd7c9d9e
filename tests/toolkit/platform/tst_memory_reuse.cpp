// The allocator keeps large freed blocks for the next one.
#include <QtTest/QTest>

#include <cstdlib>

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

QTEST_GUILESS_MAIN(MemoryReuseTest)
#include "tst_memory_reuse.moc"
