// A screen in which the user works keeps what they did through a change of
// language and a change of watched state; its steps stop when it goes and
// report what they did not handle.
#include "sample_screens.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/http_client.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/observable.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/tabs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <map>
#include <memory>

using namespace zq;
using zq::test::CountingScreen;

namespace {

// The watched state of these tests. The value changes before the listeners are told, so a listener
// that reads it during the notification gets the new number.
class Counter : public Observable
{
    Q_OBJECT

public:
    int value = 0;
    void increment()
    {
        ++value;
        notifyListeners();
    }
};

// A page as the application writes them: built once, its texts set again on
// a change of language, its values on a change of state.
class WorkPage : public Screen
{
    Q_OBJECT

public:
    // Keeps the pointer without taking ownership. Watching starts in initState(), not here.
    explicit WorkPage(Counter *counter)
        : m_counter(counter)
    { }

    QLineEdit *field = nullptr;
    QLabel *title = nullptr;
    QLabel *value = nullptr;
    Tabs *tabs = nullptr;
    BottomNavBar *nav = nullptr;
    CountingScreen *embedded[2] = {nullptr, nullptr};
    // Counts the runs of build(). It must stay at 1 through changes of language and state, as a
    // second run would replace the widgets that hold the user's input.
    int builds = 0;

protected:
    // Ties the counter's notifications to this page, which answers them in refresh() and leaves
    // the widgets standing.
    void initState() override { watch(m_counter); }
    // Runs again on rebuild() and then overwrites the public pointers, so a test that reads them
    // afterwards sees the new widgets, not the old ones.
    void build() override
    {
        ++builds;
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        title = new QLabel;
        // The one place that sets the title's text. The test finds a locale name there before any
        // change of language, so the callback has to serve for the first text as well as for later
        // ones.
        onLanguageChange(title, [this] { title->setText(QLocale().name()); });
        field = new QLineEdit;
        value = new QLabel;
        tabs = new Tabs;
        for (int i = 0; i < 3; ++i)
            tabs->addTab(new QLabel(QString::number(i)), QString::number(i));
        nav = new BottomNavBar;
        for (int i = 0; i < 2; ++i) {
            embedded[i] = new CountingScreen(QStringLiteral("embedded%1").arg(i));
            nav->addPage(embedded[i], QStringLiteral("home"), QString::number(i));
        }
        for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(field),
                 static_cast<QWidget *>(value), static_cast<QWidget *>(tabs),
                 static_cast<QWidget *>(nav)})
            column->addWidget(w);
        setBody(body);
        // The value label has no text of its own so far. This comes last because refresh() writes
        // through the value pointer, which must already be set.
        refresh();
    }
    // Nothing to do: the title has its own language callback, and the other texts don't depend on
    // the language.
    void retranslate() override { }
    void refresh() override { value->setText(QString::number(m_counter->value)); }

private:
    Counter *m_counter;
};

// Stands in for a slow answer: a step waits for opened(), and the test emits it at the moment it
// wants the step to go on.
class Gate : public QObject
{
    Q_OBJECT

signals:
    void opened();
};

// Waits for the next opened(), not for an earlier one: an emission before the await has begun is
// missed. The gate has to exist until then.
QCoro::Task<int> answerAfter(Gate *gate, int answer)
{
    co_await qCoro(gate, &Gate::opened);
    co_return answer;
}

// What a step leaves behind. It lives in the test function and not in the page, so it can still be
// read once the page is gone.
struct Trace
{
    int reached = 0;
    int answer = 0;
};

// Steps of a screen, written as the pages write them.
class StepPage : public Screen
{
    Q_OBJECT

public:
    void setContent(QWidget *content) { setBody(content); }
    // Awaits a task in both forms, as a temporary and as a named variable. With the screen in
    // place throughout, reached ends at 2 and answer at 42 + 7 = 49; if the screen goes during the
    // second wait, they stay at 1 and 42.
    ScreenTask waitThenTouch(Gate *gate, Trace *trace)
    {
        trace->answer = co_await answerAfter(gate, 42);
        ++trace->reached;
        QCoro::Task<int> second = answerAfter(gate, 7);
        trace->answer += co_await second;
        ++trace->reached;
    }
    // Catches nothing itself, so the exception leaves the step and has to be reported by the task.
    // The scope is a local of the coroutine and ends as the exception unwinds it, which frees the
    // button.
    ScreenTask failAfter(Gate *gate, BusyButton *button, bool transport)
    {
        BusyScope busy(button);
        co_await qCoro(gate, &Gate::opened);
        if (transport)
            throw TransportError(QStringLiteral("connection refused"));
        throw json::ReadError("the reply is not a JSON object");
    }
    // The owner is passed apart from the page, so that a test can destroy either one first. The
    // scope calls back with true when it begins and with false when it ends; the list must outlive
    // the step.
    ScreenTask busyWhileWaiting(Gate *gate, QObject *owner, QList<bool> *calls, bool fail)
    {
        BusyScope busy(owner, [calls](bool on) { calls->append(on); });
        co_await qCoro(gate, &Gate::opened);
        if (fail)
            throw json::ReadError("the reply is not a JSON object");
    }
};

// An owner whose busy state outlives the step that set it: a child of its
// own holds the scope, as a poll's timer does.
class ScopeOwner : public QWidget
{
public:
    // Weak, so that the owner can reach the scope without prolonging its life: the scope still
    // ends when the last shared holder lets go.
    std::weak_ptr<BusyScope> scope;
    bool dismissAsItGoes = false;
    // This body runs before the QWidget and QObject destructors, and those delete the children. A
    // scope held by a child is therefore still alive here, and dismissing it keeps its closing
    // call from coming later in the destruction.
    ~ScopeOwner() override
    {
        if (const std::shared_ptr<BusyScope> held = scope.lock(); held && dismissAsItGoes)
            held->dismiss();
    }
};

// Made a child of the owner, it releases its scope while the owner's base class destructor deletes
// the children, when the ScopeOwner part is already gone.
struct ScopeHolder : QObject
{
    using QObject::QObject;
    std::shared_ptr<BusyScope> scope;
};

// Takes the step of a loading view named `step`, in `page`; false for a name
// it does not know.
bool takeLoadStep(LoadStateView *view, Screen *page, const QString &step)
{
    // The names are those of the data rows. All but "step failed" act on the view directly; that
    // one emits the page's signal, as an unhandled failure would, and leaves it to the view
    // whether to react.
    if (step == QLatin1String("more"))
        view->showLoadingMore();
    else if (step == QLatin1String("content"))
        view->showContent();
    else if (step == QLatin1String("error"))
        view->showError(QStringLiteral("Refused"));
    else if (step == QLatin1String("empty"))
        view->showEmpty(QStringLiteral("Nothing here"));
    else if (step == QLatin1String("loading"))
        view->showLoading();
    else if (step == QLatin1String("step failed"))
        emit page->taskFailed(QStringLiteral("Saving failed"));
    else
        return false;
    return true;
}

} // namespace

// Each test function, and each data row of one, gets a fresh shell from init() and loses it in
// cleanup(), so no screen or message carries over.
class ScreenStateTest : public QObject
{
    Q_OBJECT

private slots:
    // The language is fixed here because the title test expects "en_US" whatever the system's
    // locale is. The shell must be exposed before the tests type into it or ask for focus.
    void init()
    {
        m_shell = new AppShell;
        m_shell->resize(480, 800);
        m_shell->setLocaleCode(QStringLiteral("en"));
        m_shell->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_shell));
    }
    // The failure text is static and outlasts the shell. Without the reset, the function set by
    // one test would word the failures of the next.
    void cleanup()
    {
        delete m_shell;
        ScreenTask::setFailureText({});
    }

    // Leaves a mark in each place where a user's work can be lost (typed text, focus, chosen tab,
    // chosen page), then changes language and state together and looks for every mark again.
    void languageAndStateChangesKeepWhatTheUserDid()
    {
        Counter counter;
        auto *page = new WorkPage(&counter);
        m_shell->setHome(page);
        QTest::keyClicks(page->field, QStringLiteral("half-typed"));
        page->field->setFocus();
        page->tabs->setCurrentIndex(2);
        page->nav->setCurrentIndex(1);
        // The second embedded page starts once it is chosen. Waiting for that first makes the
        // later check of initCount meaningful: a count of 1 then says that it has not started a
        // second time.
        QVERIFY(zq::test::waitUntil([&] { return page->embedded[1]->started(); }));
        QCOMPARE(page->title->text(), QStringLiteral("en_US"));

        m_shell->setLocaleCode(QStringLiteral("de"));
        counter.increment();

        // The new title and value below came without another build().
        QCOMPARE(page->builds, 1);
        QCOMPARE(page->title->text(), QStringLiteral("de_DE"));
        QCOMPARE(page->value->text(), QStringLiteral("1"));
        QCOMPARE(page->field->text(), QStringLiteral("half-typed"));
        QVERIFY(page->field->hasFocus());
        QCOMPARE(page->tabs->currentIndex(), 2);
        QCOMPARE(page->nav->currentIndex(), 1);
        // The embedded pages are the same ones and did not start again.
        QCOMPARE(page->nav->page(1), page->embedded[1]);
        QCOMPARE(page->embedded[1]->initCount, 1);
    }

    // A guard taken from an embedded screen must turn false when rebuild() replaces the content
    // around it, and the screens built in its place must count as shown.
    void rebuildingStopsTheScreensOfTheOldContent()
    {
        Counter counter;
        auto *page = new WorkPage(&counter);
        m_shell->setHome(page);
        const StillShown innerGuard = page->embedded[0]->stillShown();
        QVERIFY(innerGuard);
        page->rebuild();
        QVERIFY(!innerGuard);
        // Not the screen asked before: build() has put a new one in embedded[0].
        QVERIFY(page->embedded[0]->stillShown());
    }

    // Opens the gate twice, with the screen removed in between. The first answer arrives while the
    // page stands; the second finds the step waiting for a page that has gone.
    void aStepStopsQuietlyWhenItsScreenIsGone()
    {
        // A home screen lies underneath so that the pushed page can be popped.
        m_shell->setHome(new CountingScreen(QStringLiteral("home")));
        auto *page = new StepPage;
        m_shell->navigator()->push(page);
        Gate gate;
        Trace trace;
        const ScreenTask step = page->waitThenTouch(&gate, &trace);
        emit gate.opened();
        QVERIFY(zq::test::waitUntil([&] { return trace.reached == 1; }));
        QCOMPARE(trace.answer, 42);
        // The step now waits for its second answer, so the pop below strikes in the middle of an
        // await.
        QVERIFY(!step.isDone());

        QVERIFY(m_shell->navigator()->pop());
        emit gate.opened();
        // The step has to end even though its screen is gone; it may neither hang nor go on past
        // the await.
        QVERIFY(zq::test::waitUntil([&] { return step.isDone(); }));
        QCOMPARE(trace.reached, 1); // nothing after the await ran
        QVERIFY(!m_shell->messageBars()->isShowing());
    }

    void unhandledFailuresAreReported_data()
    {
        QTest::addColumn<bool>("transport");
        QTest::addColumn<QString>("text");
        QTest::newRow("transport") << true << QStringLiteral("Network: connection refused");
        QTest::newRow("reply") << false << QStringLiteral("Error: the reply is not a JSON object");
    }
    // Follows an exception that the step does not catch to each place where it must show: the
    // signal, the message bar and the view that is still loading.
    void unhandledFailuresAreReported()
    {
        QFETCH(bool, transport);
        QFETCH(QString, text);
        // The error comes as an exception_ptr, so it is thrown again to be sorted by type.
        // Handlers are tried in order, which is why the specific one stands before the general
        // one.
        ScreenTask::setFailureText([](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const TransportError &e) {
                return QStringLiteral("Network: ") + e.message();
            } catch (const std::exception &e) {
                return QStringLiteral("Error: ") + QString::fromUtf8(e.what());
            }
        });
        auto *page = new StepPage;
        // Left in its loading state on purpose: a view that already shows content would keep it
        // and leave the failure to the message bar.
        auto *loadState = new LoadStateView(new QLabel(QStringLiteral("content")));
        auto *button = new BusyButton(QStringLiteral("Save"));
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->addWidget(loadState);
        column->addWidget(button);
        page->setContent(body);
        m_shell->setHome(page);
        QSignalSpy failures(page, &Screen::taskFailed);

        Gate gate;
        const ScreenTask step = page->failAfter(&gate, button, transport);
        // The step runs at once up to its first await, so the button is already busy when the call
        // returns.
        QVERIFY(button->isBusy());
        QVERIFY(!button->isEnabled());
        emit gate.opened();

        QVERIFY(zq::test::waitUntil([&] { return step.isDone(); }));
        QVERIFY(!button->isBusy());
        QVERIFY(button->isEnabled());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(m_shell->messageBars()->currentText(), text);
        QCOMPARE(m_shell->messageBars()->currentColour(), BarColour::Failure);
        // No loading ring turns on: the page shows the failure.
        QCOMPARE(loadState->state(), LoadStateView::State::Error);
        QCOMPARE(loadState->message(), text);
        // An error counts as loaded too: the screen is no longer waiting for anything.
        QVERIFY(page->isLoaded());
    }

    // A content that loads in parts: the steps the view goes through, from
    // its first part shown, and where it ends.
    void aFurtherPartLoadsUnderTheContent_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("contentShown");
        QTest::addColumn<bool>("ringShown");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("message");
        // The states go through the table as int, and the test converts the view's state in the
        // same way to compare them.
        const int more = int(LoadStateView::State::LoadingMore);
        const int content = int(LoadStateView::State::Content);
        const int error = int(LoadStateView::State::Error);
        QTest::newRow("a further part loads")
            << QStringList{"more"} << more << true << true << true << QString();
        QTest::newRow("it arrived")
            << QStringList{"more", "content"} << content << true << false << true << QString();
        QTest::newRow("it failed")
            << QStringList{"more", "error"} << error << false << false << true << "Refused";
        QTest::newRow("the list became empty")
            << QStringList{"more", "empty"} << int(LoadStateView::State::Empty) << false << false
            << true << "Nothing here";
        // The one row that ends unloaded. Loading a further part keeps the screen loaded, while
        // starting over takes that back.
        QTest::newRow("the list starts again")
            << QStringList{"more", "loading"} << int(LoadStateView::State::Loading) << false
            << false << false << QString();
        // The content is in use meanwhile: a step of it that fails has its bar.
        QTest::newRow("a step of the content failed")
            << QStringList{"more", "step failed"} << more << true << true << true << QString();
        QTest::newRow("a step failed once it arrived")
            << QStringList{"more", "content", "step failed"} << content << true << false << true
            << QString();
        QTest::newRow("more once more")
            << QStringList{"more", "content", "more"} << more << true << true << true << QString();
    }
    // Brings the view to its content first, then takes the row's steps. For "more", "error" that
    // gives the error page with "Refused", content and ring hidden, and a screen still counted as
    // loaded.
    void aFurtherPartLoadsUnderTheContent()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, state);
        QFETCH(bool, contentShown);
        QFETCH(bool, ringShown);
        QFETCH(bool, loaded);
        QFETCH(QString, message);

        auto *page = new StepPage;
        auto *content = new QWidget;
        auto *rows = new QVBoxLayout(content);
        rows->addWidget(new QLabel(QStringLiteral("first part")));
        auto *view = new LoadStateView(content);
        // The ring belongs in the page's own layout, below the rows, so the page asks for it and
        // places it. It starts hidden, and asking again must give the same ring, not a second one.
        ProgressRing *ring = view->moreRing();
        QVERIFY(ring->isHidden());
        rows->addWidget(ring);
        page->setContent(view);
        m_shell->setHome(page);
        view->showContent();
        QVERIFY(page->isLoaded());
        QVERIFY(ring->isHidden());
        QCOMPARE(view->moreRing(), ring);

        for (const QString &step : std::as_const(steps))
            QVERIFY2(takeLoadStep(view, page, step), qPrintable(step));
        QCOMPARE(int(view->state()), state);
        // isVisibleTo() asks whether the content would show if the view did, so the result does
        // not depend on the window being on the screen.
        QCOMPARE(content->isVisibleTo(view), contentShown);
        QCOMPARE(view->currentWidget() == content, contentShown);
        // isHidden() looks at the ring's own flag, isVisibleTo() also at its parents. Both are
        // checked because a ring that is merely covered by a hidden content would turn up again
        // with the content.
        QCOMPARE(!ring->isHidden(), ringShown);
        QCOMPARE(ring->isVisibleTo(view), ringShown);
        QCOMPARE(page->isLoaded(), loaded);
        QCOMPARE(view->message(), message);
    }

    // The texts given for the loading state, in turn, and whether one stands
    // under the ring, while it loads and when it loads again after the content.
    void aLoadingTextStandsUnderTheRing_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("a text") << QStringList{"Loading…"} << "Loading…";
        QTest::newRow("an empty text") << QStringList{""} << QString();
        QTest::newRow("a text taken back") << QStringList{"Loading…", ""} << QString();
        QTest::newRow("the newest text")
            << QStringList{"Loading…", "Wird geladen…"} << "Wird geladen…";
    }
    // Sets the texts in turn while the view loads, then goes through content and back to loading:
    // the newest text must survive that, and an empty one must show nothing.
    void aLoadingTextStandsUnderTheRing()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);

        auto *page = new StepPage;
        auto *view = new LoadStateView(new QLabel(QStringLiteral("content")));
        page->setContent(view);
        m_shell->setHome(page);
        for (const QString &text : std::as_const(texts))
            view->setLoadingText(text);
        // The label must exist even when no text was given; what changes is whether it shows.
        auto *label = view->findChild<QLabel *>(QStringLiteral("loading_text"));
        QVERIFY(label);
        // Looks for the ring in the current page, so it is false while the content shows. The
        // shared parent matters: only then do the two geometries use the same coordinates and can
        // be compared.
        const auto underTheRing = [&] {
            auto *ring = view->currentWidget()->findChild<ProgressRing *>();
            return ring && label->isVisibleTo(view) && label->parentWidget() == ring->parentWidget()
                && label->geometry().top() >= ring->geometry().bottom();
        };
        QCOMPARE(view->loadingText(), shown);
        QCOMPARE(underTheRing(), !shown.isEmpty());

        // The content hides it; it is back when the view loads again.
        view->showContent();
        QVERIFY(!label->isVisibleTo(view));
        QCOMPARE(view->loadingText(), shown);
        view->showLoading();
        QCOMPARE(view->loadingText(), shown);
        QCOMPARE(underTheRing(), !shown.isEmpty());
        // For an empty text it is enough that the label is hidden; what it holds then is left
        // open.
        if (!shown.isEmpty())
            QCOMPARE(label->text(), shown);
    }

    // A page's own views of the empty state (a text with the buttons that
    // lead on), among the view's other states: the steps, in turn, from the
    // loading state, the widget that shows at the end, the state and text
    // the view reports, and whether the screen counts as loaded.
    void aPageOwnEmptyViewTakesThePlaceOfTheContent_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loaded");
        const int empty = int(LoadStateView::State::Empty);
        QTest::newRow("its own view")
            << QStringList{"sign in"} << "sign in" << empty << QString() << true;
        QTest::newRow("another own view")
            << QStringList{"sign in", "choose"} << "choose" << empty << QString() << true;
        QTest::newRow("the same again") << QStringList{"sign in", "choose", "sign in"} << "sign in"
                                        << empty << QString() << true;
        QTest::newRow("after the empty text")
            << QStringList{"empty", "sign in"} << "sign in" << empty << QString() << true;
        QTest::newRow("after an error")
            << QStringList{"error", "choose"} << "choose" << empty << QString() << true;
        // The view's own text takes over from the page's widget, and message() reports it again.
        // While a page's own view shows, message() is empty.
        QTest::newRow("then the empty text")
            << QStringList{"sign in", "empty"} << "message" << empty << "Nothing here" << true;
        QTest::newRow("then the content")
            << QStringList{"sign in", "content"} << "content" << int(LoadStateView::State::Content)
            << QString() << true;
        QTest::newRow("then loading again")
            << QStringList{"choose", "loading"} << "loading" << int(LoadStateView::State::Loading)
            << QString() << false;
        // Once loaded, a failed step of the screen has its bar and leaves the
        // view as it is.
        QTest::newRow("a step failed")
            << QStringList{"choose", "step failed"} << "choose" << empty << QString() << true;
    }
    // Takes the steps, then checks which page is on top and what the view has done with the
    // widgets it was handed.
    void aPageOwnEmptyViewTakesThePlaceOfTheContent()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(QString, message);
        QFETCH(bool, loaded);

        auto *page = new StepPage;
        auto *content = new QLabel(QStringLiteral("content"));
        content->setObjectName(QStringLiteral("content"));
        auto *view = new LoadStateView(content);
        page->setContent(view);
        m_shell->setHome(page);
        QVERIFY(!page->isLoaded());
        // Each with a button, as a page's own view has.
        std::map<QString, QPointer<QWidget>> own;
        // Made without a parent: a widget gets one when showEmpty() takes it. The QPointer turns
        // null if the view deletes a widget that it should have kept.
        for (const char *name : {"sign in", "choose"}) {
            own[QString::fromLatin1(name)] = new QPushButton(QString::fromLatin1(name));
            own[QString::fromLatin1(name)]->setObjectName(QString::fromLatin1(name));
        }
        // The number of the view's built-in pages, taken before any own view is added. The count
        // at the end is measured against it.
        const int pages = view->count();

        // A name found in the map goes to the widget form of showEmpty(); the rest are ordinary
        // steps.
        for (const QString &step : std::as_const(steps)) {
            if (own.count(step))
                view->showEmpty(own[step].data());
            else
                QVERIFY2(takeLoadStep(view, page, step), qPrintable(step));
        }
        // Turns a name from the table into the widget expected on top. The built-in pages are not
        // reachable directly, so they are found as the parents of their named labels.
        const auto pageOf = [&](const QString &name) -> QWidget * {
            if (own.count(name))
                return own[name];
            if (name == QLatin1String("content"))
                return content;
            // The view's own pages, by the texts they hold.
            const QString text = name == QLatin1String("message") ? QStringLiteral("message")
                                                                  : QStringLiteral("loading_text");
            return view->findChild<QLabel *>(text)->parentWidget();
        };
        QCOMPARE(view->currentWidget(), pageOf(shown));
        QCOMPARE(int(view->state()), state);
        QCOMPARE(view->message(), message);
        QCOMPARE(page->isLoaded(), loaded);
        // Each own view shown is a page of the stack, once, and the view's.
        int ownShown = 0;
        for (const auto &[name, widget] : own) {
            if (!steps.contains(name))
                continue;
            // The loop runs over the map, not over the steps, so a view shown twice counts once:
            // "sign in", "choose", "sign in" must add 2 pages, not 3.
            ++ownShown;
            QVERIFY(widget);
            QCOMPARE(widget->parentWidget(), view);
            QCOMPARE(widget->isVisibleTo(view), shown == name);
        }
        QCOMPARE(view->count(), pages + ownShown);
        // Views that no step named were never given to the view and have no parent, so they are
        // deleted by hand. The others go with the view.
        for (const auto &[name, widget] : own) {
            if (!steps.contains(name))
                delete widget.data();
        }
    }

    void anOwnersBusyStateLastsAsLongAsTheStep_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QList<bool>>("calls");
        QTest::newRow("finished") << QStringLiteral("finished") << QList<bool>{true, false};
        QTest::newRow("failed") << QStringLiteral("failed") << QList<bool>{true, false};
        // The owner still stands: it takes presses again.
        QTest::newRow("screen gone") << QStringLiteral("screen gone") << QList<bool>{true, false};
        // No false at the end: the callback may not run for an owner that no longer exists.
        QTest::newRow("owner gone") << QStringLiteral("owner gone") << QList<bool>{true};
    }
    // Lets the step finish, fail, lose its screen or lose its owner, and compares the calls that
    // the owner's callback has received.
    void anOwnersBusyStateLastsAsLongAsTheStep()
    {
        QFETCH(QString, ending);
        QFETCH(QList<bool>, calls);
        m_shell->setHome(new CountingScreen(QStringLiteral("home")));
        auto *page = new StepPage;
        m_shell->navigator()->push(page);
        // No child of the page, so popping the page leaves the owner alive to receive its false.
        auto owner = std::make_unique<QObject>();
        QList<bool> seen;
        Gate gate;
        const ScreenTask step
            = page->busyWhileWaiting(&gate, owner.get(), &seen, ending == QLatin1String("failed"));
        QCOMPARE(seen, QList<bool>{true});

        if (ending == QLatin1String("screen gone"))
            QVERIFY(m_shell->navigator()->pop());
        else if (ending == QLatin1String("owner gone"))
            owner.reset();
        // Opened in all four cases. A step whose screen has gone must also come to its end, and
        // one whose owner has gone must finish without calling back.
        emit gate.opened();
        QVERIFY(zq::test::waitUntil([&] { return step.isDone(); }));
        QCOMPARE(seen, calls);
    }

    void aSharedScopeEndsWithItsLastHolderUnlessDismissed_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QList<bool>>("calls");
        QTest::newRow("last holder lets go")
            << QStringLiteral("last holder") << QList<bool>{true, false};
        QTest::newRow("dismissed, then let go") << QStringLiteral("dismissed") << QList<bool>{true};
        // A widget's children go while a QPointer to the widget still holds:
        // the scope's end would reach the half-destroyed owner.
        QTest::newRow("owner's child holds it as the owner goes")
            << QStringLiteral("child holds") << QList<bool>{true, false};
        QTest::newRow("owner dismisses it as it goes")
            << QStringLiteral("owner dismisses") << QList<bool>{true};
    }
    // Here the scope is held through shared pointers and not by a coroutine, as when a timer keeps
    // a state busy after the step that set it.
    void aSharedScopeEndsWithItsLastHolderUnlessDismissed()
    {
        QFETCH(QString, ending);
        QFETCH(QList<bool>, calls);
        QList<bool> seen;
        auto *owner = new ScopeOwner;
        auto scope = std::make_shared<BusyScope>(owner, [&seen](bool on) { seen.append(on); });
        QCOMPARE(seen, QList<bool>{true});

        if (ending == QLatin1String("last holder")) {
            // With two holders, the first release must change nothing; the false comes with the
            // second.
            std::shared_ptr<BusyScope> other = scope;
            scope.reset();
            QCOMPARE(seen, QList<bool>{true});
            other.reset();
        } else if (ending == QLatin1String("dismissed")) {
            // Dismissing cancels the closing call, so letting go afterwards adds nothing to the
            // list.
            scope->dismiss();
            scope.reset();
        } else {
            // The owner gets a weak reference and its child the last shared one. The pointer is
            // moved, not copied: a copy left in this function would keep the scope alive past the
            // deletion and the comparison.
            owner->scope = scope;
            owner->dismissAsItGoes = ending == QLatin1String("owner dismisses");
            auto *holder = new ScopeHolder(owner);
            holder->scope = std::move(scope);
        }
        // In the first two cases the scope has already gone, so this must add no call. In the
        // other two it is the deletion that ends the scope, through the child.
        delete owner;
        QCOMPARE(seen, calls);
    }

    // A caller that awaits the result of a pushed page must not wait forever when the whole shell
    // is destroyed. It uses its own shell, as it deletes it halfway.
    void theNavigatorCompletesWaitersWhenItGoes()
    {
        auto *shell = new AppShell;
        shell->setHome(new CountingScreen(QStringLiteral("home")));
        bool completed = false;
        // Starts as a valid value, so that an invalid one at the end shows that an empty result
        // was delivered, not that nothing was written.
        QVariant value = QStringLiteral("not set");
        QCoro::connect(shell->navigator()->push(new CountingScreen(QStringLiteral("page"))), this,
            [&](const QVariant &result) {
                completed = true;
                value = result;
            });
        delete shell;
        // The locals captured by reference above are still in scope here, while the callback is
        // waited for.
        QVERIFY(zq::test::waitUntil([&] { return completed; }));
        QVERIFY(!value.isValid());
    }

private:
    AppShell *m_shell = nullptr;
};

QTEST_MAIN(ScreenStateTest)
#include "tst_screen_state.moc"
