// The screen stack: awaited results, replace, clear, pop, dialogs and sheets
// as entries of the same stack, the still-shown guard, and each page named by
// its title to a screen reader.
#include "sample_screens.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/navigator_key.h"
#include "toolkit/ui/scaffold.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <optional>

using namespace zq;
using zq::test::CountingScreen;

namespace {

// Keeps the value an awaited navigation completed with.
struct Outcome
{
    std::optional<QVariant> value;
    // Goes with the outcome: a route that completes after its test has ended
    // (when the shell goes) writes nowhere.
    QObject scope;
};

void collect(QCoro::Task<QVariant> task, Outcome *outcome)
{
    QCoro::connect(
        std::move(task), &outcome->scope, [outcome](const QVariant &v) { outcome->value = v; });
}

// Lets a test decide when an awaited step of a screen finishes.
class Gate : public QObject
{
    Q_OBJECT

signals:
    void opened();
};

// A screen whose task awaits the gate and then touches the screen, guarded.
// What the task did is kept outside the screen, which may be gone by then.
struct LoadTrace
{
    bool resumed = false;
    int stepsAfterAwait = 0;
};

class WaitingScreen : public Screen
{
    Q_OBJECT

public:
    QCoro::Task<void> load(Gate *gate, LoadTrace *trace)
    {
        auto guard = stillShown();
        co_await qCoro(gate, &Gate::opened);
        trace->resumed = true;
        if (!guard)
            co_return;
        ++trace->stepsAfterAwait;
        setBody(new QLabel(QStringLiteral("loaded")));
    }
};

// A page with its title bar and one control.
class TitledScreen : public Screen
{
    Q_OBJECT

public:
    explicit TitledScreen(const QString &title)
        : m_title(title)
    { }

    QPushButton *control = nullptr;
    AppBar *bar = nullptr;

protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        bar = new AppBar(m_title);
        scaffold->setAppBar(bar);
        control = new QPushButton(QStringLiteral("Save"));
        scaffold->setBody(control);
        setBody(scaffold);
    }

private:
    QString m_title;
};

// Pages under a bar of destinations, each named by its title and with a bar
// of its own that names the tournament; the title bar above them says the
// page shown.
class PagesScreen : public Screen
{
    Q_OBJECT

public:
    const QStringList titles{QStringLiteral("Players"), QStringLiteral("Ongoing matches")};
    QList<TitledScreen *> pages;
    BottomNavBar *destinations = nullptr;

protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        auto *bar = new AppBar(titles.first());
        scaffold->setAppBar(bar);
        destinations = new BottomNavBar;
        for (const QString &title : titles) {
            pages.append(new TitledScreen(QStringLiteral("ID: 7 - Spring Cup")));
            pages.last()->setAccessibleName(title);
            destinations->addPage(pages.last(), QStringLiteral("list"), title);
            pages.last()->start();
        }
        connect(destinations, &BottomNavBar::currentChanged, bar,
            [this, bar](int index) { bar->setTitle(titles.value(index)); });
        scaffold->setBody(destinations);
        setBody(scaffold);
    }
};

// The names of the panels a screen reader says around `control`, innermost
// first.
QStringList panelsAround(QWidget *control)
{
    QStringList panels;
    for (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control); iface;
         iface = iface->parent()) {
        if (iface->role() == QAccessible::Pane)
            panels.append(iface->text(QAccessible::Name));
    }
    return panels;
}

} // namespace

class NavigatorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_navigator = new Navigator;
        m_navigator->resize(400, 600);
        m_navigator->show();
        m_home = new CountingScreen(QStringLiteral("home"));
        m_navigator->push(m_home);
    }
    void cleanup()
    {
        delete m_navigator;
        // The gone navigator's routes complete through the event queue; they
        // run now, so no waiting step is left parked when the test ends.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pushCompletesWithThePoppedValue()
    {
        auto *second = new CountingScreen(QStringLiteral("second"));
        Outcome outcome;
        collect(m_navigator->push(second), &outcome);
        QCOMPARE(m_navigator->current(), second);
        QCOMPARE(second->initCount, 1);
        QCOMPARE(second->buildCount, 1);
        QVERIFY(second->mounted());

        QVERIFY(m_navigator->pop(42));
        QVERIFY(!second->mounted());
        // The awaiter continues after the pop has finished, not inside it.
        QVERIFY(!outcome.value);
        QVERIFY(zq::test::waitUntil([&] { return outcome.value.has_value(); }));
        QCOMPARE(outcome.value->toInt(), 42);
        QCOMPARE(m_navigator->current(), m_home);
        QVERIFY(m_home->isVisible());
        QCOMPARE(m_home->initCount, 1);
    }

    void replacementCompletesTheReplacedEntry()
    {
        auto *second = new CountingScreen(QStringLiteral("second"));
        auto *third = new CountingScreen(QStringLiteral("third"));
        Outcome secondOutcome;
        Outcome thirdOutcome;
        collect(m_navigator->push(second), &secondOutcome);
        collect(m_navigator->pushReplacement(third, QStringLiteral("replaced")), &thirdOutcome);

        QCOMPARE(m_navigator->depth(), 2);
        QCOMPARE(m_navigator->at(0), m_home);
        QCOMPARE(m_navigator->current(), third);
        QVERIFY(!second->mounted());
        QVERIFY(zq::test::waitUntil([&] { return secondOutcome.value.has_value(); }));
        QCOMPARE(secondOutcome.value->toString(), QStringLiteral("replaced"));
        QVERIFY(!thirdOutcome.value);

        m_navigator->pop(7);
        QVERIFY(zq::test::waitUntil([&] { return thirdOutcome.value.has_value(); }));
        QCOMPARE(thirdOutcome.value->toInt(), 7);
    }

    void clearingLeavesOnlyTheNewFirstScreen()
    {
        auto *second = new CountingScreen(QStringLiteral("second"));
        Outcome secondOutcome;
        collect(m_navigator->push(second), &secondOutcome);
        QPointer<Screen> home = m_home;
        auto *fresh = new CountingScreen(QStringLiteral("fresh"));
        m_navigator->pushAndRemoveUntilEmpty(fresh);

        QCOMPARE(m_navigator->depth(), 1);
        QCOMPARE(m_navigator->current(), fresh);
        QVERIFY(!m_navigator->canPop());
        QVERIFY(!m_home->mounted());
        QVERIFY(!second->mounted());
        // Removed entries complete without a value, so nothing waits for ever.
        QVERIFY(zq::test::waitUntil([&] { return secondOutcome.value.has_value(); }));
        QVERIFY(secondOutcome.value->isNull());
        QVERIFY(zq::test::waitUntil([&] { return home.isNull(); }));

        // The first screen stays: the window is never left empty.
        QVERIFY(!m_navigator->pop());
        QCOMPARE(m_navigator->current(), fresh);
        QVERIFY(fresh->isVisible());
    }

    void popUntilFirstKeepsOnlyTheFirst()
    {
        m_navigator->push(new CountingScreen(QStringLiteral("a")));
        m_navigator->push(new CountingScreen(QStringLiteral("b")));
        showDialog(m_navigator->current(), [] { return new QLabel(QStringLiteral("dialog")); });
        QCOMPARE(m_navigator->depth(), 4);
        m_navigator->popUntilFirst();
        QCOMPARE(m_navigator->depth(), 1);
        QCOMPARE(m_navigator->current(), m_home);
        QVERIFY(m_home->isVisible());
    }

    void oneStepBackWithASheetOpenClosesOnlyTheSheet()
    {
        auto *page = new CountingScreen(QStringLiteral("page"));
        m_navigator->push(page);
        Outcome sheetOutcome;
        collect(showBottomSheet(page, [] { return new QLabel(QStringLiteral("sheet")); }),
            &sheetOutcome);
        QCOMPARE(m_navigator->depth(), 3);
        Screen *sheet = m_navigator->current();
        QVERIFY(!sheet->isOpaque());
        // The page shows through the sheet's scrim; the screen below it does not.
        QVERIFY(page->isVisible());
        QVERIFY(!m_home->isVisible());

        QVERIFY(m_navigator->pop());
        QCOMPARE(m_navigator->current(), page);
        QVERIFY(page->mounted());
        QVERIFY(!sheet->mounted());
        QVERIFY(zq::test::waitUntil([&] { return sheetOutcome.value.has_value(); }));
        QVERIFY(sheetOutcome.value->isNull());
    }

    void tapOutsideADialog_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("tapInsidePanel");
        QTest::addColumn<bool>("closes");
        QTest::newRow("dismissible, outside") << true << false << true;
        QTest::newRow("dismissible, on the panel") << true << true << false;
        QTest::newRow("not dismissible, outside") << false << false << false;
    }
    void tapOutsideADialog()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, tapInsidePanel);
        QFETCH(bool, closes);
        Outcome outcome;
        collect(showDialog(
                    m_home,
                    [] {
                        auto *dialog = new AlertDialog;
                        dialog->setTitle(QStringLiteral("Title"));
                        dialog->setContent(new QLabel(QStringLiteral("Content")));
                        return dialog;
                    },
                    dismissible),
            &outcome);
        auto *route = qobject_cast<ModalRoute *>(m_navigator->current());
        QVERIFY(route);
        QVERIFY(route->panel()->geometry().width() >= 280);
        const QPoint target = tapInsidePanel ? route->panel()->geometry().center() : QPoint(3, 3);
        QTest::mouseClick(route, Qt::LeftButton, {}, target);
        QCOMPARE(m_navigator->current() != route, closes);
        if (closes) {
            QVERIFY(zq::test::waitUntil([&] { return outcome.value.has_value(); }));
            QVERIFY(outcome.value->isNull());
        }
    }

    void dialogActionClosesWithItsResult()
    {
        Outcome outcome;
        QPushButton *yes = nullptr;
        collect(showDialog(m_home,
                    [&yes] {
                        auto *dialog = new AlertDialog;
                        dialog->addClosingAction(QStringLiteral("No"), false);
                        yes = dialog->addClosingAction(QStringLiteral("Yes"), true);
                        return dialog;
                    }),
            &outcome);
        QVERIFY(yes);
        QTest::mouseClick(yes, Qt::LeftButton);
        QVERIFY(zq::test::waitUntil([&] { return outcome.value.has_value(); }));
        QCOMPARE(outcome.value->toBool(), true);
        QCOMPARE(m_navigator->current(), m_home);
    }

    void stillShownGuardStopsATaskWhoseScreenClosed_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("deleteBeforeResuming");
        QTest::newRow("screen still shown") << false << false;
        QTest::newRow("screen closed, not yet deleted") << true << false;
        QTest::newRow("screen closed and deleted") << true << true;
    }
    void stillShownGuardStopsATaskWhoseScreenClosed()
    {
        QFETCH(bool, close);
        QFETCH(bool, deleteBeforeResuming);
        auto *screen = new WaitingScreen;
        m_navigator->push(screen);
        Gate gate;
        LoadTrace trace;
        screen->load(&gate, &trace);
        QPointer<Screen> alive = screen;
        if (close)
            m_navigator->pop();
        if (deleteBeforeResuming) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(alive.isNull());
        }
        emit gate.opened();
        QVERIFY(zq::test::waitUntil([&] { return trace.resumed; }));
        QCOMPARE(trace.stepsAfterAwait, close ? 0 : 1);
    }

    void embeddedScreenIsShownWhileItsHostIs()
    {
        auto *host = new CountingScreen(QStringLiteral("host"));
        m_navigator->push(host);
        auto *inner = new CountingScreen(QStringLiteral("inner"));
        inner->setParent(host);
        inner->show();
        QCOMPARE(inner->initCount, 1);
        const StillShown guard = inner->stillShown();
        QVERIFY(bool(guard));
        m_navigator->pop();
        QVERIFY(!bool(guard));
    }

    void postFrameCallbackRunsOnceAfterAPaintedFrame()
    {
        int runs = 0;
        auto *screen = new CountingScreen(QStringLiteral("framed"));
        m_navigator->push(screen);
        screen->addPostFrameCallback([&runs] { ++runs; });
        QCOMPARE(runs, 0);
        QVERIFY(zq::test::waitUntil([&] { return runs == 1; }));
        // A later frame runs the later callback only.
        int laterRuns = 0;
        screen->addPostFrameCallback([&laterRuns] { ++laterRuns; });
        QVERIFY(zq::test::waitUntil([&] { return laterRuns == 1; }));
        QCOMPARE(runs, 1);
    }

    void postFrameCallbackFollowsItsWindowIntoAnother()
    {
        // The host's order: the application builds its first screen in the
        // engine's view while the view is a window of its own, then the host
        // puts the view into its window and shows that.
        auto *view = new QWidget;
        auto *screen = new CountingScreen(QStringLiteral("embedded"));
        screen->setParent(view);
        screen->show();
        int runs = 0;
        screen->addPostFrameCallback([&runs] { ++runs; });
        QWidget window;
        window.resize(200, 200);
        view->setParent(&window);
        view->setGeometry(window.rect());
        view->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(zq::test::waitUntil([&] { return runs == 1; }));
    }

    void navigatorKeyReachesTheTopScreen()
    {
        NavigatorKey key;
        QVERIFY(!key.currentContext());
        key.attach(m_navigator);
        QCOMPARE(key.currentContext(), m_home);
        auto *second = new CountingScreen(QStringLiteral("second"));
        m_navigator->push(second);
        QCOMPARE(key.currentContext(), second);
        QCOMPARE(key.navigator(), m_navigator);
    }

    // A screen reader says the page the user is on as the focus enters it:
    // each page is a panel named by the title above it, once, and told of a
    // new title; a screen that holds pages is named by none, and a dialog's
    // route is no panel.
    void aPageIsAPanelNamedByItsTitle()
    {
        QCOMPARE(panelsAround(m_home), QStringList{QString()});
        auto *edit = new TitledScreen(QStringLiteral("Edit Match Result"));
        m_navigator->push(edit);
        QCOMPARE(panelsAround(edit->control), QStringList{QStringLiteral("Edit Match Result")});
        {
            const test::ScreenReaderListens reader({QAccessible::NameChanged});
            edit->bar->setTitle(QStringLiteral("Correct Match Result"));
            edit->bar->setTitle(QStringLiteral("Correct Match Result"));
            QList<QString> told;
            for (const auto &heard : reader.heard()) {
                if (heard.object == edit)
                    told.append(heard.name);
            }
            QCOMPARE(told, QList<QString>{QStringLiteral("Correct Match Result")});
        }

        auto *main = new PagesScreen;
        m_navigator->push(main);
        const QStringList holder{QString()};
        QCOMPARE(
            panelsAround(main->pages.at(0)->control), QStringList{main->titles.at(0)} + holder);
        main->destinations->setCurrentIndex(1);
        QCOMPARE(
            panelsAround(main->pages.at(1)->control), QStringList{main->titles.at(1)} + holder);

        QPushButton *answer = nullptr;
        showDialog(main, [&answer] { return answer = new QPushButton(QStringLiteral("Yes")); });
        QVERIFY(answer);
        QVERIFY(panelsAround(answer).isEmpty());
    }

    void thePageTheFocusLeftOutlivesItsRemoval_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced") << QStringLiteral("replace");
        QTest::newRow("cleared") << QStringLiteral("clear");
        QTest::newRow("closed") << QStringLiteral("pop");
    }
    // A screen reader says the control newly focused against the one it last
    // heard focused, and asks about that one when it comes to the new focus,
    // after the events of the page change have run: the page the focus left
    // is still there then, hidden and off the stack. It goes as the next page
    // that held the focus does; a page removed without the focus goes at once.
    void thePageTheFocusLeftOutlivesItsRemoval()
    {
        QFETCH(QString, change);
        QApplication::setActiveWindow(m_navigator);
        QVERIFY(QTest::qWaitForWindowActive(m_navigator));
        auto *below = new TitledScreen(QStringLiteral("Tournaments"));
        m_navigator->push(below);
        auto *form = new TitledScreen(QStringLiteral("Player login"));
        m_navigator->push(form);
        QVERIFY(zq::test::waitUntil([&] { return holdsFocus(form); }));
        const QPointer<QWidget> lastHeard = QApplication::focusWidget();
        auto *next = new TitledScreen(QStringLiteral("General help"));
        const test::ScreenReaderListens reader({QAccessible::Focus});
        if (change == QLatin1String("replace"))
            m_navigator->pushReplacement(next);
        else if (change == QLatin1String("clear"))
            m_navigator->pushAndRemoveUntilEmpty(next);
        else
            QVERIFY(m_navigator->pop());
        Screen *shown = change == QLatin1String("pop") ? below : next;
        QVERIFY(zq::test::waitUntil([&] { return holdsFocus(shown); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!reader.heard().isEmpty());
        QVERIFY(shown->isAncestorOf(static_cast<QWidget *>(reader.heard().last().object)));
        QVERIFY(lastHeard);
        QVERIFY(!lastHeard->isVisible());
        QVERIFY(!form->mounted());
        QCOMPARE(m_navigator->entryOf(lastHeard), nullptr);

        // A page that goes without the focus in it does not keep the one left
        // before; the next that had it does.
        auto *unfocused = new TitledScreen(QStringLiteral("Players"));
        auto *top = new TitledScreen(QStringLiteral("Settings"));
        m_navigator->push(unfocused);
        m_navigator->push(top);
        QVERIFY(zq::test::waitUntil([&] { return holdsFocus(top); }));
        const QPointer<Screen> goneWithoutFocus = unfocused;
        QVERIFY(m_navigator->popEntry(unfocused));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!goneWithoutFocus);
        QVERIFY(lastHeard);
        const QPointer<QWidget> heardNext = QApplication::focusWidget();
        QVERIFY(m_navigator->pop());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!lastHeard);
        QVERIFY(heardNext);
    }

private:
    Navigator *m_navigator = nullptr;
    CountingScreen *m_home = nullptr;
};

QTEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
