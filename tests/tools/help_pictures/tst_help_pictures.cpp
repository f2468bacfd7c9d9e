// The program that makes the guides' pictures: it reaches the screen a step
// shows, marks the controls the step numbers where they are, and fails
// loudly when a control is not there.
#include <QtGui/QImage>
#include <QtTest/QtTest>

namespace {

QString program()
{
    return qEnvironmentVariable("ZQ_TEST_BUNDLE_DIR") + QStringLiteral("/help_pictures");
}

QString list()
{
    return QFINDTESTDATA("fixtures/marked_pictures.json");
}

// Runs the program for one picture; gives its exit code.
int make(const QString &picture, const QString &folder, bool raw = false)
{
    QProcess process;
    QStringList arguments = {QStringLiteral("--list"), list(), QStringLiteral("--out"), folder,
        QStringLiteral("--picture"), picture};
    if (raw)
        arguments.append(QStringLiteral("--raw"));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program(), arguments);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Whether the pixel at (x, y) differs clearly between two pictures.
bool differs(const QImage &a, const QImage &b, int x, int y)
{
    const QColor p = a.pixelColor(x, y);
    const QColor q = b.pixelColor(x, y);
    return qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 90;
}

// The share of pixels in `area` that differ clearly between two pictures.
double changedShare(const QImage &a, const QImage &b, const QRect &area)
{
    int changed = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += differs(a, b, x, y) ? 1 : 0;
            ++all;
        }
    }
    return all ? double(changed) / all : 0;
}

// The box round the pixels that differ clearly between two pictures.
QRect changedBox(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (differs(a, b, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class HelpPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program()).isExecutable(), qPrintable(program()));
        QVERIFY(!list().isEmpty());
    }

    void marksStandOnTheirControls_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("marked"); // where a mark must show
        QTest::addColumn<QRect>("untouched"); // far from every mark
        // 480 by 800: the guide's back arrow sits at the left edge halfway
        // down its page area; the dialog's Continue button at its lower end.
        QTest::newRow("a guide step")
            << "guide_step.jpg" << QRect(20, 300, 140, 200) << QRect(380, 120, 80, 80);
        QTest::newRow("the dialog")
            << "next_steps.jpg" << QRect(40, 300, 400, 300) << QRect(10, 10, 60, 40);
        QTest::newRow("the question page")
            << "question.jpg" << QRect(240, 650, 240, 150) << QRect(10, 100, 60, 60);
        // The sheet's entry is marked, not the page's button of the same text
        // under the sheet's scrim.
        QTest::newRow("a sheet over its page")
            << "sheet_over_page.jpg" << QRect(0, 600, 240, 80) << QRect(150, 390, 180, 50);
        // The pencil a list's delegate paints at the end of the first card's
        // strip, not the whole card.
        QTest::newRow("a painted pencil")
            << "painted_pencil.jpg" << QRect(430, 95, 50, 65) << QRect(40, 95, 250, 12);
    }

    void marksStandOnTheirControls()
    {
        QFETCH(QString, picture);
        QFETCH(QRect, marked);
        QFETCH(QRect, untouched);
        QTemporaryDir markedFolder;
        QTemporaryDir rawFolder;
        QCOMPARE(make(picture, markedFolder.path()), 0);
        QCOMPARE(make(picture, rawFolder.path(), true), 0);

        const QImage withMarks(markedFolder.filePath(picture));
        const QImage without(rawFolder.filePath(picture));
        QCOMPARE(withMarks.size(), QSize(480, 800));
        QCOMPARE(without.size(), QSize(480, 800));
        // The marks changed the picture where their controls are, and only there.
        QVERIFY(changedShare(withMarks, without, marked) > 0.01);
        QVERIFY(changedShare(withMarks, without, untouched) < 0.001);
        // The raw picture is the screen itself, not an empty window.
        QImage blank(without.size(), QImage::Format_RGB32);
        blank.fill(without.pixel(0, without.height() / 2));
        QVERIFY(changedShare(without, blank, without.rect()) > 0.01);
    }

    void aMarkAtTheWindowsEdgeStaysWhole()
    {
        // The first item of the navigation bar stands on the window's lower
        // edge: its ring closes above the edge instead of running out of the
        // picture.
        QTemporaryDir markedFolder;
        QTemporaryDir rawFolder;
        const QString picture = QStringLiteral("edge_of_window.jpg");
        QCOMPARE(make(picture, markedFolder.path()), 0);
        QCOMPARE(make(picture, rawFolder.path(), true), 0);
        const QImage withMarks(markedFolder.filePath(picture));
        const QImage without(rawFolder.filePath(picture));
        QVERIFY(changedShare(withMarks, without, QRect(40, 794, 60, 4)) > 0.3);
        QVERIFY(changedShare(withMarks, without, QRect(200, 740, 270, 60)) < 0.001);
    }

    void aCellIsMarkedInItsOwnRow_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("widest"); // the ring and its number, at most
        // The players' table: the little tick box of a player's row, and a
        // name whose row has a longer name above it, where a number would
        // otherwise find room.
        QTest::newRow("a tick box") << "tick_box.jpg" << 90;
        QTest::newRow("a name") << "name_cell.jpg" << 170;
    }

    void aCellIsMarkedInItsOwnRow()
    {
        // The cell is ringed, and its number stands beside it in that row,
        // not over the row above or below, where it would read as another
        // player's.
        QFETCH(QString, picture);
        QFETCH(int, widest);
        QTemporaryDir markedFolder;
        QTemporaryDir rawFolder;
        QCOMPARE(make(picture, markedFolder.path()), 0);
        QCOMPARE(make(picture, rawFolder.path(), true), 0);
        const QRect marked = changedBox(
            QImage(markedFolder.filePath(picture)), QImage(rawFolder.filePath(picture)));
        QVERIFY(!marked.isEmpty());
        // A row is about 30 pixels high: the ring and its number stay in it
        // (give or take the few pixels JPEG blurs about them); a number above
        // or below would reach into the next row.
        QVERIFY2(marked.height() <= 48, qPrintable(QStringLiteral("%1 high").arg(marked.height())));
        QVERIFY2(
            marked.width() <= widest, qPrintable(QStringLiteral("%1 wide").arg(marked.width())));
    }

    void aTournamentMadeOnTheWayIsShown()
    {
        // The picture's way creates a tournament, which the stand-in server
        // answers as the list says; the picture shows the new tournament.
        QTemporaryDir folder;
        const QString picture = QStringLiteral("made_on_the_way.jpg");
        QCOMPARE(make(picture, folder.path()), 0);
        QVERIFY(QFileInfo::exists(folder.filePath(picture)));
    }

    void aControlThatIsNotThereFails()
    {
        QTemporaryDir folder;
        QCOMPARE(make(QStringLiteral("unknown_control.jpg"), folder.path()), 3);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("unknown_control.jpg"))));
    }
};

QTEST_GUILESS_MAIN(HelpPicturesTest)
#include "tst_help_pictures.moc"
