// Message bars: display time on the application clock, one at a time,
// removal of the current one, colours, a bar that outlives the stack, and
// what a screen reader hears as a bar appears.
#include "sample_screens.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/shown_shell.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;
using zq::test::FakeClock;

namespace {

// A page of two destinations.
class TabsScreen : public Screen
{
public:
    // Made with the page rather than in build(), so a test can keep the pointer before the page is
    // pushed and built; build() then hands it over as the body.
    BottomNavBar *nav = new BottomNavBar;

protected:
    void build() override
    {
        nav->addPage(
            new QLabel(QStringLiteral("one")), QStringLiteral("home"), QStringLiteral("One"));
        nav->addPage(
            new QLabel(QStringLiteral("two")), QStringLiteral("list"), QStringLiteral("Two"));
        setBody(nav);
    }
};

} // namespace

// The tests ask for bars through free functions that take a screen, then look at the shell's one
// MessageBarHost for the outcome. Time moves only where a test calls advance() on the fake clock,
// so the limits can be checked to the millisecond without real waiting.
class MessageBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Nothing passes this clock to the shell or the bars: making it is enough for advance() to
        // drive them. It is made first, so the shell runs on it from the start.
        m_clock = new FakeClock;
        m_shell = new AppShell;
        m_shell->resize(400, 700);
        m_home = new CountingScreen(QStringLiteral("home"));
        m_shell->setHome(m_home);
        m_shell->show();
    }
    void cleanup()
    {
        // The shell goes before the clock, so nothing in it is left counting on a deleted clock.
        test::closeShell(m_shell);
        delete m_clock;
    }

    // QtTest runs displayTime() once for each row, with init() and cleanup() round every run, so
    // no bar or elapsed time passes from one row to the next.
    void displayTime_data()
    {
        QTest::addColumn<int>("ms");
        // -1 is only a marker for the test and is never passed on as a time.
        QTest::newRow("default, 4 seconds") << -1;
        QTest::newRow("given, 2 seconds") << 2000;
    }
    void displayTime()
    {
        QFETCH(int, ms);
        // The default row leaves the time out of the call, so the default itself is what gets
        // tested. Setting ms to 4000 afterwards lets both rows share the steps below.
        if (ms < 0) {
            showMessageBar(m_home, QStringLiteral("Saved"));
            ms = 4000;
        } else {
            showMessageBar(m_home, QStringLiteral("Saved"), BarColour::Default, ms);
        }
        MessageBarHost *bars = m_shell->messageBars();
        QVERIFY(bars->isShowing());
        QVERIFY(bars->isVisible());
        // Checks both sides of the limit: with 4000 ms the bar still shows at 3999 and is gone at
        // 4000; with 2000 ms the same holds at 1999 and 2000.
        m_clock->advance(ms - 1);
        QVERIFY(bars->isShowing());
        m_clock->advance(1);
        QVERIFY(!bars->isShowing());
        QVERIFY(!bars->isVisible());
    }

    void oneAtATimeInTheOrderAskedFor()
    {
        MessageBarHost *bars = m_shell->messageBars();
        showMessageBar(m_home, QStringLiteral("first"));
        showMessageBar(m_home, QStringLiteral("second"), BarColour::Failure, 2000);
        QCOMPARE(bars->currentText(), QStringLiteral("first"));
        // The bar on show is not counted as waiting: two were asked for, one shows, one waits.
        QCOMPARE(bars->waitingCount(), 1);
        // The first bar was given no time, so it ends at the default 4000 ms, and the second must
        // take its place within this same advance.
        m_clock->advance(4000);
        QCOMPARE(bars->currentText(), QStringLiteral("second"));
        QCOMPARE(bars->currentColour(), BarColour::Failure);
        // The waiting bar's own time starts when it shows.
        m_clock->advance(1999);
        // Had the 2000 ms run from the request, they would have been over while "first" was still
        // on show.
        QVERIFY(bars->isShowing());
        m_clock->advance(1);
        QVERIFY(!bars->isShowing());
    }

    void removingTheCurrentBarShowsTheNextAtOnce()
    {
        MessageBarHost *bars = m_shell->messageBars();
        showMessageBar(m_home, QStringLiteral("analysing"));
        m_clock->advance(1000);
        removeCurrentMessageBar(m_home);
        QVERIFY(!bars->isShowing());
        showMessageBar(m_home, QStringLiteral("no code found"), BarColour::Failure);
        QCOMPARE(bars->currentText(), QStringLiteral("no code found"));
        // The removed bar's timer is gone: it does not cut the new one short.
        m_clock->advance(3000);
        // 4000 ms have now passed since "analysing" appeared, which is when its timer would have
        // ended, but only 3000 ms of the new bar's own time.
        QVERIFY(bars->isShowing());
        m_clock->advance(1000);
        QVERIFY(!bars->isShowing());
    }

    void colours_data()
    {
        QTest::addColumn<BarColour>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("success is green") << BarColour::Success << QColor(0x2E, 0x7D, 0x32);
        QTest::newRow("failure is red") << BarColour::Failure << QColor(0xC6, 0x28, 0x28);
        QTest::newRow("expired is orange") << BarColour::Expired << QColor(0xB3, 0x59, 0x00);
        QTest::newRow("default is dark grey") << BarColour::Default << QColor(0x32, 0x32, 0x32);
    }
    void colours()
    {
        QFETCH(BarColour, colour);
        QFETCH(QColor, expected);
        showMessageBar(m_home, QStringLiteral("text"), colour);
        MessageBarHost *bars = m_shell->messageBars();
        // Reads the background from a rendered picture, near the top left corner. QColor made from
        // a pixel value drops the alpha, so only red, green and blue are compared.
        const QImage shot = bars->grab().toImage();
        QCOMPARE(QColor(shot.pixel(2, 2)), expected);
        // Along the bottom edge of the window, across its width.
        QCOMPARE(bars->geometry().bottom(), m_shell->rect().bottom());
        QCOMPARE(bars->width(), m_shell->width());
    }

    void barStaysAboveTheBarOfDestinations_data()
    {
        QTest::addColumn<bool>("underDialog");
        QTest::newRow("page shown") << false;
        QTest::newRow("page under a dialog") << true;
    }
    void barStaysAboveTheBarOfDestinations()
    {
        QFETCH(bool, underDialog);
        auto *page = new TabsScreen;
        BottomNavBar *nav = page->nav;
        m_shell->navigator()->push(page);
        if (underDialog)
            showDialog(page, [] {
                auto *dialog = new AlertDialog;
                dialog->setTitle(QStringLiteral("Question"));
                return dialog;
            });
        // Until the bar of destinations is laid out, its position means nothing, and navTop below
        // would be read too early.
        QVERIFY(zq::test::waitUntil(
            [&] { return nav->bar()->isVisible() && nav->bar()->height() > 0; }));
        showMessageBar(page, QStringLiteral("Saved"));
        MessageBarHost *bars = m_shell->messageBars();
        QVERIFY(bars->isVisible());
        const int navTop = nav->bar()->mapTo(m_shell, QPoint(0, 0)).y();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: with a bar of
        // destinations starting at row 640, the message bar ends at row 639 and the two touch
        // without overlapping.
        QCOMPARE(bars->geometry().bottom() + 1, navTop);
        // Back on a page without one, the bar is at the window's edge again.
        m_shell->navigator()->popUntilFirst();
        // The clock has not moved, so this is still the same bar. No events are processed in
        // between, so it must have moved by the time popUntilFirst() returns.
        QCOMPARE(bars->geometry().bottom(), m_shell->rect().bottom());
    }

    void barSurvivesAReplacedStack_data()
    {
        QTest::addColumn<bool>("replaceFirst");
        QTest::newRow("shown, then the stack replaced") << false;
        QTest::newRow("stack replaced, then shown from the old screen") << true;
    }
    void barSurvivesAReplacedStack()
    {
        QFETCH(bool, replaceFirst);
        auto *page = new CountingScreen(QStringLiteral("page"));
        m_shell->navigator()->push(page);
        auto *fresh = new CountingScreen(QStringLiteral("fresh"));
        if (replaceFirst) {
            m_shell->navigator()->pushAndRemoveUntilEmpty(fresh);
            // The page has already left the stack here but is still used to ask for the bar, so
            // this must come before the deferred deletions are carried out below.
            showMessageBar(page, QStringLiteral("Session expired"), BarColour::Expired);
        } else {
            showMessageBar(page, QStringLiteral("Session expired"), BarColour::Expired);
            m_shell->navigator()->pushAndRemoveUntilEmpty(fresh);
        }
        // Carries out pending deleteLater() calls now, which processEvents() would not do here, so
        // the checks below run with the objects waiting for deletion gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageBarHost *bars = m_shell->messageBars();
        QVERIFY(bars->isVisible());
        QCOMPARE(bars->currentText(), QStringLiteral("Session expired"));
        QCOMPARE(bars->currentColour(), BarColour::Expired);
        m_clock->advance(4000);
        QVERIFY(!bars->isShowing());
    }

    // A screen reader cannot see a bar come and go: each one, also one that
    // waited for another, appears anew as a notification named by its text
    // (which a reader speaks as it appears) and raises an alert with it.
    void eachBarIsAnnouncedAsItAppears()
    {
        // Must exist before the first bar is asked for, or that bar's events would be missed.
        const test::ScreenReaderListens reader({QAccessible::ObjectShow, QAccessible::Alert});
        MessageBarHost *bars = m_shell->messageBars();
        // Turns what was heard from the message bars into lines of text, leaving out other
        // objects. Each call goes through the whole record again, so a later result contains the
        // earlier one.
        const auto told = [&reader, bars] {
            QStringList told;
            for (const test::ScreenReaderListens::Heard &heard : reader.heard()) {
                if (heard.object != bars)
                    continue;
                // Only two event types are listened for, so whatever is not an alert is a show. An
                // unexpected role is written as its number, which makes a failed comparison
                // readable.
                told.append(QStringLiteral("%1 %2 \"%3\"")
                                .arg(heard.type == QAccessible::Alert ? "alert" : "shows",
                                    heard.role == QAccessible::Notification
                                        ? QStringLiteral("notification")
                                        : QStringLiteral("role %1").arg(heard.role),
                                    heard.name));
            }
            return told;
        };
        showMessageBar(m_home, QStringLiteral("Match result saved."), BarColour::Success);
        showMessageBar(m_home, QStringLiteral("Tournament updated successfully."));
        // Taken while the second bar still waits: it must not be announced before it shows.
        const QStringList first = told();
        m_clock->advance(4000);

        const QStringList saved = {QStringLiteral("shows notification \"Match result saved.\""),
            QStringLiteral("alert notification \"Match result saved.\"")};
        QCOMPARE(first, saved);
        const QStringList updated
            = {QStringLiteral("shows notification \"Tournament updated successfully.\""),
                QStringLiteral("alert notification \"Tournament updated successfully.\"")};
        // The order counts too: each bar shows first and raises its alert after, and the second
        // bar's pair follows the first's.
        QCOMPARE(told(), saved + updated);
    }

    // A bar asked to appear again appears anew, as it appeared first, while
    // it is the bar that shows, and its time runs on; another bar, or none,
    // is left as it is.
    void aBarAppearsAgainWhileItShows()
    {
        const test::ScreenReaderListens reader({QAccessible::ObjectShow, QAccessible::Alert});
        MessageBarHost *bars = m_shell->messageBars();
        const auto appearances = [&reader, bars] {
            // Counts the show events alone, so an appearance and its alert count as one.
            return std::count_if(reader.heard().cbegin(), reader.heard().cend(),
                [bars](const test::ScreenReaderListens::Heard &heard) {
                    return heard.object == bars && heard.type == QAccessible::ObjectShow
                        && heard.role == QAccessible::Notification
                        && heard.name == QStringLiteral("Tournament created successfully.");
                });
        };
        showMessageBar(
            m_home, QStringLiteral("Tournament created successfully."), BarColour::Success);
        m_clock->advance(3000);
        bars->appearAgain(QStringLiteral("Tournament created successfully."));
        // One for the first showing and one for the repeat.
        QCOMPARE(appearances(), 2);
        QVERIFY(reader.heard().last().type == QAccessible::Alert);
        QVERIFY(bars->isVisible());
        // The text does not match the bar on show, so nothing is announced.
        bars->appearAgain(QStringLiteral("Match result saved."));
        QCOMPARE(appearances(), 2);
        // 3000 + 1000 ms make up the default 4000 counted from the first appearance; a repeat that
        // restarted the time would leave the bar showing here.
        m_clock->advance(1000);
        QVERIFY(!bars->isShowing());
        // The text matches the last bar, but that one has ended, and asking again must not bring
        // it back.
        bars->appearAgain(QStringLiteral("Tournament created successfully."));
        QCOMPARE(appearances(), 2);
        QVERIFY(!bars->isVisible());
    }

private:
    // Deleted by cleanup() itself, unlike the home screen, which init() hands to the shell.
    FakeClock *m_clock = nullptr;
    AppShell *m_shell = nullptr;
    CountingScreen *m_home = nullptr;
};

// Supplies main() with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(MessageBarTest)
#include "tst_message_bar.moc"
