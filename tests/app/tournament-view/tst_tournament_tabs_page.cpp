// The players and statistics tabs page: what it shows for each state of the
// tournament, the reload when it is made, and the tabs kept through reloads.
#include <QtTest/QtTest>

#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/tournament_tabs_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/tabs.h"

#include <QTabBar>

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

// Used as a prefix: the id of the tournament follows it in a request's route, so the counting
// below compares the start of the route.
const QString kDetailRoute = "/zenqua/v1/tournament-detail";

} // namespace

class TabsPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Once for the whole run is enough, and it is needed because the tests compare titles and
    // messages with English text.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void showsTheState_data();
    void showsTheState();
    void noTournamentNoReload_data();
    void noTournamentNoReload();
    void tabsStayThroughReloads();

private:
    TournamentTabsPage *openPage();
    int detailRequests() const;
    // The view is looked up on each call, so the tests hold no pointer to it across a reload.
    zq::LoadStateView *view(TournamentTabsPage *page) const
    {
        return page->findChild<zq::LoadStateView *>();
    }

    // Held by pointer so that init() can make a new fixture and cleanup() can end it around each
    // row; no request log or preference passes from one row to the next.
    std::unique_ptr<CoreFixture> m_fixture;
};

void TabsPageTest::init()
{
    // The fixture and its token come before any page, since a page starts its reload when it is
    // made.
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-1");
    m_fixture->server().script("/zenqua/v1/check-update", {.body = "5"});
}

TournamentTabsPage *TabsPageTest::openPage()
{
    auto *page = new TournamentTabsPage;
    m_fixture->shell().navigator()->push(page);
    return page;
}

// Counts what reached the server, failed replies included, so a reload that was sent twice cannot
// hide behind a right-looking page.
int TabsPageTest::detailRequests() const
{
    int count = 0;
    for (const auto &request : m_fixture->server().requests())
        count += request.route().startsWith(kDetailRoute) ? 1 : 0;
    return count;
}

// The state is kept as an int, which needs no meta type for the enum; showsTheState() casts the
// view's state in the same way before comparing.
void TabsPageTest::showsTheState_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");

    QTest::newRow("a tournament") << 200 << QByteArray(R"({"id":7,"name":"Spring cup"})")
                                  << "ID: 7 · Spring cup" << int(zq::LoadStateView::State::Content)
                                  << "";
    // The id as text gives the same title as the number would. A missing name leaves its place
    // empty, so the title ends in the dot and a space.
    QTest::newRow("an id as text, no name") << 200 << QByteArray(R"({"id":"7"})") << "ID: 7 · "
                                            << int(zq::LoadStateView::State::Content) << "";
    // A detail with neither id nor name still counts as content: it was loaded, and the title
    // merely has two gaps.
    QTest::newRow("neither") << 200 << QByteArray(R"({"players":[]})") << "ID:  · "
                             << int(zq::LoadStateView::State::Content) << "";
    QTest::newRow("a failed reload")
        << 404 << QByteArray("{}") << "Error" << int(zq::LoadStateView::State::Error)
        << "Exception: Failed to load tournament details (status "
           "code: 404)";
}

void TabsPageTest::showsTheState()
{
    QFETCH(int, status);
    QFETCH(QByteArray, detail);
    QFETCH(QString, title);
    QFETCH(int, state);
    QFETCH(QString, message);

    // The selection must be stored before the page is made, because the page looks for it then;
    // without it no reload would start.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    m_fixture->server().script(kDetailRoute, {.status = status, .body = detail, .delayMs = 200});
    TournamentTabsPage *page = openPage();

    // Reloaded when made: loading first, under the page's own title.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->appState().tournament().isLoading(); }));
    QCOMPARE(view(page)->state(), zq::LoadStateView::State::Loading);
    QCOMPARE(page->title(), "Players");

    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QCOMPARE(page->title(), title);
    QCOMPARE(int(view(page)->state()), state);
    QCOMPARE(view(page)->message(), message);
    // One request means that making the page and showing it do not each start a reload of their
    // own.
    QCOMPARE(detailRequests(), 1);
}

void TabsPageTest::noTournamentNoReload_data()
{
    QTest::addColumn<qint64>("selected"); // -100: absent
    QTest::newRow("absent") << qint64(-100);
    QTest::newRow("0") << qint64(0);
}

// A stored 0 has to behave like no stored value: the page stays under its own title, shows the
// empty state and asks the server for nothing.
void TabsPageTest::noTournamentNoReload()
{
    QFETCH(qint64, selected);
    if (selected != -100)
        CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", selected));
    TournamentTabsPage *page = openPage();
    // Anything the page queued when it was made gets to run first. A reload started by mistake
    // would then be out, waited for and counted.
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(detailRequests(), 0);
    QCOMPARE(page->title(), "Players");
    QCOMPARE(view(page)->state(), zq::LoadStateView::State::Empty);
    QCOMPARE(view(page)->message(), "No tournament selected.");
}

void TabsPageTest::tabsStayThroughReloads()
{
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    m_fixture->server().script(kDetailRoute, {.body = R"({"id":7,"name":"Spring cup"})"});
    TournamentTabsPage *page = openPage();
    QVERIFY(zq::test::waitUntil(
        [&] { return view(page)->state() == zq::LoadStateView::State::Content; }));

    zq::Tabs *tabs = page->tabs();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabBar()->tabText(0), "Players");
    QCOMPARE(tabs->tabBar()->tabText(1), "Statistics");
    QCOMPARE(tabs->currentIndex(), 0);
    // The tab bar is worked with the keyboard too.
    QVERIFY(tabs->tabBar()->focusPolicy() & Qt::TabFocus);
    // The key moves from tab 0 to tab 1. The rest of the test needs that: tabs made again would
    // start at 0, and staying at 0 would prove nothing.
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 1);
    // The tabs and this page are remembered by address, so the comparisons at the end tell the
    // same widgets from new ones that look alike.
    QWidget *statistics = tabs->page(1);
    QVERIFY(statistics->isVisibleTo(page));

    // A reload elsewhere (a failing one too) passes without the tabs being
    // made again or losing their place.
    m_fixture->server().script(kDetailRoute, {.status = 500, .body = "{}"});
    // The reload goes through the shared state, past the page, and waitFor() runs the event loop
    // until it has ended. The page has to follow by itself.
    QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7));
    QCOMPARE(view(page)->state(), zq::LoadStateView::State::Error);
    QCOMPARE(page->title(), "Error");
    // A new name shows that the title comes from this reload and is not left over from the first.
    m_fixture->server().script(kDetailRoute, {.body = R"({"id":7,"name":"Renamed cup"})"});
    QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7));
    QCOMPARE(view(page)->state(), zq::LoadStateView::State::Content);
    QCOMPARE(page->title(), "ID: 7 · Renamed cup");
    QCOMPARE(page->tabs(), tabs);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(tabs->page(1), statistics);
}

QTEST_MAIN(TabsPageTest)
#include "tst_tournament_tabs_page.moc"
