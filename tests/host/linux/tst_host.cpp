/*
 * Checks the host's helper functions against known results, then runs the built program without
 * its data folder and checks how it ends. A slot ending in _data fills the table for the slot it
 * is named after, which Qt Test calls once per row; QFETCH reads the columns by the names given
 * there. Only the last test needs ZQ_TEST_BUNDLE_DIR, the folder of the built program. No window
 * opens in this process, so the main without a GUI application is enough.
 */
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include "arguments.h"
#include "engine_project.h"
#include "system_theme.h"
#include "window_geometry.h"

class HostLinuxTest : public QObject
{
    Q_OBJECT
private slots:
    void scalesToTheMonitor_data();
    void scalesToTheMonitor();
    void fitsIntoTheScreensArea_data();
    void fitsIntoTheScreensArea();
    void convertsArguments_data();
    void convertsArguments();
    void collectsArgumentsInOrder();
    void describesTheDataFolder();
    void readsThePortalColourScheme();
    void endsWithOneWhenTheViewCannotBeCreated();
};

void HostLinuxTest::scalesToTheMonitor_data()
{
    QTest::addColumn<uint>("dpi");
    QTest::addColumn<QRect>("expected");
    // 96 dpi is the unscaled size; position and size both grow by dpi / 96.
    QTest::newRow("96") << 96u << QRect(10, 10, 1280, 720);
    // The factor is 1.25: 1280 becomes 1600, and 10 becomes 12.5, cut to 12.
    QTest::newRow("120") << 120u << QRect(12, 12, 1600, 900);
    QTest::newRow("144") << 144u << QRect(15, 15, 1920, 1080);
    // 1280 * 100 / 96 is 1333.3 and 10 * 100 / 96 is 10.4; both lose their fraction.
    QTest::newRow("truncates") << 100u << QRect(10, 10, 1333, 750);
}

void HostLinuxTest::scalesToTheMonitor()
{
    QFETCH(uint, dpi);
    QFETCH(QRect, expected);
    const ScaledGeometry g = scaleToMonitor(10, 10, 1280, 720, dpi);
    QCOMPARE(QRect(g.x, g.y, g.width, g.height), expected);
}

void HostLinuxTest::fitsIntoTheScreensArea_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    // An origin inside the area stays, and the size is cut to what remains right of and below it.
    // In the 960 by 540 case that is 960 - 10 = 950 and 540 - 10 = 530.
    const QRect usual(10, 10, 1280, 720);
    QTest::newRow("room enough") << usual << QRect(0, 0, 1920, 1080) << usual;
    // Text twice as large on a screen of 1920 by 1080: 960 by 540 logical.
    QTest::newRow("larger than the screen")
        << usual << QRect(0, 0, 960, 540) << QRect(10, 10, 950, 530);
    // Each axis is fitted alone: the width shrinks to 1280 - 10 = 1270, while 720 fits into the
    // remaining 790.
    QTest::newRow("wider only") << usual << QRect(0, 0, 1280, 800) << QRect(10, 10, 1270, 720);
    // A panel along the top and one along the left take 32 pixels each.
    QTest::newRow("origin under a panel")
        << usual << QRect(32, 32, 1248, 768) << QRect(32, 32, 1248, 720);
    // x = 2000 lies past the right edge and goes back to the area's left edge, 0; y = 10 is inside
    // and stays.
    QTest::newRow("origin beyond the area")
        << QRect(2000, 10, 800, 600) << QRect(0, 0, 1920, 1080) << QRect(0, 10, 800, 600);
    // The area ends at 1920 + 1024 = 2944, which leaves 2944 - 1930 = 1014 for the width. An
    // area's own origin thus has to enter the sum.
    QTest::newRow("a second screen to the right")
        << QRect(1930, 10, 1280, 720) << QRect(1920, 0, 1024, 768) << QRect(1930, 10, 1014, 720);
    // An empty rectangle means that the area is unknown, and the window is left as it was.
    QTest::newRow("no area known") << usual << QRect() << usual;
}

void HostLinuxTest::fitsIntoTheScreensArea()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    const ScaledGeometry fitted
        = fitIntoArea({window.x(), window.y(), window.width(), window.height()},
            {area.x(), area.y(), area.width(), area.height()});
    QCOMPARE(QRect(fitted.x, fitted.y, fitted.width, fitted.height), expected);
}

// Well-formed UTF-8 passes through byte for byte. One malformed sequence empties the whole result:
// the valid "caf" before the stray byte is not kept.
void HostLinuxTest::convertsArguments_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ascii") << QByteArray("--tournament") << QByteArray("--tournament");
    QTest::newRow("accents") << QByteArray("Tur\xc3\xa9 \xc4\x8c")
                             << QByteArray("Tur\xc3\xa9 \xc4\x8c");
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x8e\xbe") << QByteArray("\xf0\x9f\x8e\xbe");
    QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << QByteArray();
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QByteArray();
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray();
    QTest::newRow("truncated") << QByteArray("\xe2\x82") << QByteArray();
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray();
    // The result equals that of malformed input, so a caller cannot tell the two apart by the
    // string alone.
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void HostLinuxTest::convertsArguments()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(toUtf8(input.constData())), expected);
}

void HostLinuxTest::collectsArgumentsInOrder()
{
    char program[] = "zenqua";
    char first[] = "eins";
    char broken[] = "\xff";
    char last[] = "drei";
    char *argv[] = {program, first, broken, last, nullptr};
    // The program name is left out, and the malformed argument stays as an empty string, so "drei"
    // keeps its place in the list.
    QCOMPARE(collectArguments(4, argv), (std::vector<std::string>{"eins", "", "drei"}));
    // A count of 1 means the program name alone, hence no arguments.
    QVERIFY(collectArguments(1, argv).empty());
    QCOMPARE(toUtf8(nullptr), std::string());
}

void HostLinuxTest::describesTheDataFolder()
{
    // A relative folder stays relative in the paths built from it.
    const EngineProject project = EngineProject::forFolder("data");
    QCOMPARE(project.appLibraryPath, std::string("data/app.so"));
    QCOMPARE(project.icuDataPath, std::string("data/icudtl.dat"));
    QCOMPARE(project.assetsPath, std::string("data/assets"));
    QVERIFY(project.entryPoint.empty());
    QCOMPARE(project.reservedOption1, 0);
    QCOMPARE(project.reservedOption2, 0);
}

void HostLinuxTest::readsThePortalColourScheme()
{
    // 1 means dark and 2 light. 0 states no preference, and a value without a meaning, such as 7,
    // gives the same empty result rather than a guess.
    QCOMPARE(darkFromPortalValue(1), std::optional<bool>(true));
    QCOMPARE(darkFromPortalValue(2), std::optional<bool>(false));
    QCOMPARE(darkFromPortalValue(0), std::optional<bool>());
    QCOMPARE(darkFromPortalValue(7), std::optional<bool>());
}

void HostLinuxTest::endsWithOneWhenTheViewCannotBeCreated()
{
    // The program copied to a folder without data/: there is no application to
    // run, so no view controller.
    QTemporaryDir folder;
    const QString bundle = qEnvironmentVariable("ZQ_TEST_BUNDLE_DIR");
    // The filter takes plain files only, so the program and its libraries are copied but the data
    // directory is not.
    for (const QString &name : QDir(bundle).entryList({"zenqua", "*.so"}, QDir::Files)) {
        QVERIFY(QFile::copy(bundle + "/" + name, folder.filePath(name)));
    }
    // The copy must be executable, or the process below would not start.
    QFile::setPermissions(folder.filePath("zenqua"), QFile::permissions(bundle + "/zenqua"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run without a display, and HOME in the temporary
    // folder keeps it out of the user's own files.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", folder.path());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(bundle); // a data/ folder here must not count
    process.start(folder.filePath("zenqua"), {});
    QVERIFY(process.waitForFinished(30000));
    // Tested before the exit code, which is only meaningful when the program ended by itself and
    // did not crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray errors = process.readAllStandardError();
    // On failure the message shows what the program really wrote to its error output.
    QVERIFY2(errors.contains("Failed to create view controller.\n"), errors.constData());
}

QTEST_GUILESS_MAIN(HostLinuxTest)
#include "tst_host.moc"
