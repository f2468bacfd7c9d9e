// The organisers' pages against the stand-in server: the requests they send,
// what they do with success, a refusal, an expired session, a time-out and a
// reply of the wrong shape, the "all players" row, and one request per press.
#include <QtTest/QtTest>

#include "tests/support/app/core_fixture.h"

#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/add_player_tournament.h"
#include "app/player-mgmt/candidate_list_view.h"
#include "app/player-mgmt/create_player.h"
#include "app/player-mgmt/payment_entry.h"
#include "app/player-mgmt/payment_remove.h"
#include "app/player-mgmt/remove_player.h"
#include "app/player-mgmt/special_group_add.h"
#include "app/player-mgmt/special_group_remove.h"
#include "app/player-mgmt/temp_disable_player.h"
#include "app/player-mgmt/temp_restore_player.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/add_admin_page.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/search_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace zq::app;

using zq::BarColour;
using zq::test::CoreFixture;
using zq::test::LoggedRequest;

// Needed for the colour column of the create player table, which QtTest stores by its meta type.
Q_DECLARE_METATYPE(zq::BarColour)

namespace {

// The 12 is the tournament that init() selects. Requests are matched against this route in full,
// so the id has to stay the same in both places.
const QString kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail/12");
// The requests' time-out in this test (ZQ_REQUEST_TIMEOUT_S, and
// ZQ_POST_TIMEOUT_S for a POST).
constexpr int kTimeoutMs = 2000;

// How long a test waits in real time for the loopback server; the fake clock
// stands still unless a test moves it.
constexpr int kServerWaitMs = 15000;

// Installs English itself because QtTest runs a _data function before init(), so the tables cannot
// count on a fixture having done it.
const AppLocalizations &en()
{
    CoreFixture::installEnglish();
    return *AppLocalizations::current();
}

// One list page as the tables below drive it.
struct ListPage
{
    // Names the rows of the tables and is the key by which listPage() finds the entry again.
    QString name;
    // A function, so that building the table makes no widgets; a test calls it once it has
    // scripted the server.
    std::function<zq::Screen *()> create;
    // Casts the screen to the page's own type without a check, so it may be given only a screen
    // that this same entry's create() made.
    std::function<CandidateListView *(zq::Screen *)> list;
    // The load: its route, the names of its query and of its two headers in
    // the order they travel, and a reply listing Ana (34) and Bo (35).
    QString listRoute;
    // Compared with their order, as are the headers below, so a parameter that is added or moved
    // shows up as a difference.
    QStringList queryNames;
    QList<QByteArray> headerNames;
    QByteArray listReply;
    // A reply of the wrong shape, and what precedes the failure's text in
    // the bar it causes ("" where the failure shows alone).
    QByteArray brokenListReply;
    // The message formatted with an empty text, which leaves its fixed start; the reason follows
    // it in the bar.
    QString loadFailurePrefix;
    // The action on Ana: its route, its body, and the bar's prefix for a
    // failure before a reply is read.
    QString actionRoute;
    // Compared byte for byte, so the order of the keys and the lack of spaces are part of what is
    // expected.
    QByteArray actionBody;
    QString actionFailurePrefix;
    // After an accepted action the list is fetched again (else the row goes).
    bool refetches;
};

// The extra text goes in just before the closing brace and must bring its own comma:
// ',"success":true' turns the object into one with a second key.
QByteArray candidates(const char *extra = "")
{
    return QByteArray(R"({"candidates":[{"id":34,"display_name":"Ana"},)"
                      R"({"id":35,"display_name":"Bo"}])")
        + extra + "}";
}

// The detail of tournament 12 with Ana (34) and Bo (35) registered and not
// played yet.
QByteArray unplayedDetail()
{
    // The id key is "ID" here and "id" in the candidate lists. Both people are in "players" with 0
    // games in the statistics, and with that the removal page lists both.
    return R"({"id":12,"users":[{"ID":34,"display_name":"Ana"},{"ID":35,"display_name":"Bo"}],)"
           R"("players":[34,35],"statistics":[{"player_id":34,"games":0},)"
           R"({"player_id":35,"games":0}],"last_update":5})";
}

// Covers the pages whose replies share one form and whose bodies differ in a single key. With
// "confirm_payment" as the field the expected body is {"tournament_id":12,"confirm_payment":34}.
template <typename Page>
ListPage candidatePage(
    const QString &name, const QString &listRoute, const QString &actionRoute, const char *field)
{
    // Formatted with an empty text to get the start of the message. These pages use it for a
    // failed action and network_error() for a failed load.
    const QString prefix = en().request_failed_message(QString());
    return ListPage{name, [] { return new Page; },
        [](zq::Screen *page) { return static_cast<Page *>(page)->list(); }, listRoute,
        {"rest_route", "ts", "tournament_id"}, {"Content-Type", "Authorization"}, candidates(),
        R"({"candidates":"Ana"})", en().network_error(QString()), actionRoute,
        QByteArray(R"({"tournament_id":12,")") + field + R"(":34})", prefix, true};
}

// Built anew on each call, with texts taken from the installed language. The entries made by the
// template fetch their list again after an action; the last three state their own choice.
QList<ListPage> listPages()
{
    QList<ListPage> pages{
        candidatePage<TemporaryEnterPaymentPage>("enter payment", "/zenqua/v1/payment-candidates",
            "/zenqua/v1/tournament-enter-payment", "confirm_payment"),
        candidatePage<TemporaryRemovePaymentPage>("remove payment",
            "/zenqua/v1/remove-payment-candidates", "/zenqua/v1/tournament-remove-payment",
            "remove_payment"),
        candidatePage<AddToSpecialGroupPage>("add to special group",
            "/zenqua/v1/special-group-candidates", "/zenqua/v1/add-to-special-group", "player_id"),
        candidatePage<RemoveFromSpecialGroupPage>("remove from special group",
            "/zenqua/v1/remove-special-group-candidates", "/zenqua/v1/remove-from-special-group",
            "player_id"),
        candidatePage<TemporaryDisablePlayerPage>("suspend", "/zenqua/v1/disable-player-candidates",
            "/zenqua/v1/tournament-disable-player", "disable_player"),
        candidatePage<TemporaryRestorePlayerPage>("restore", "/zenqua/v1/restore-player-candidates",
            "/zenqua/v1/tournament-restore-player", "restore_player"),
    };
    // This list is made from "admin_users" less those in "players". The 7 is not among the users,
    // so both rows stay. After an accepted action the page drops the row without another fetch.
    pages.append(ListPage{"add player", [] { return new AddPlayerPage; },
        [](zq::Screen *page) { return static_cast<AddPlayerPage *>(page)->list(); },
        "/zenqua/v1/users-all", {"rest_route", "ts", "tournament_id", "_"},
        {"Authorization", "Content-Type"},
        R"({"players":[7],"admin_users":[{"id":34,"display_name":"Ana"},)"
        R"({"id":35,"display_name":"Bo"}]})",
        R"({"admin_users":{"id":34}})", en().network_error(QString()), "/zenqua/v1/add-player",
        R"({"tournament_id":12,"player_to_add":34})", en().request_failed_message(QString()),
        false});
    // This page loads its list from the tournament's detail, the route that the shared state
    // reloads too, so the tests have to expect two requests there after a press. A failed load is
    // shown without a prefix.
    pages.append(ListPage{"remove player", [] { return new RemovePlayerPage; },
        [](zq::Screen *page) { return static_cast<RemovePlayerPage *>(page)->list(); },
        kDetailRoute, {"rest_route", "ts"}, {"Authorization"}, unplayedDetail(),
        R"({"users":"Ana"})", QString(), "/zenqua/v1/remove-player",
        R"({"tournament_id":12,"player_to_remove":34})", en().network_error(QString()), true});
    // The reply needs "success" as well as the candidates; what a false value does is tested on
    // its own further down. The row goes after an accepted action, as on the add player page.
    pages.append(ListPage{"add organiser", [] { return new AddAdminPage; },
        [](zq::Screen *page) { return static_cast<AddAdminPage *>(page)->list(); },
        "/zenqua/v1/admin-candidates", {"rest_route", "ts", "tournament_id", "_"},
        {"Authorization", "Content-Type"}, candidates(R"(,"success":true)"), R"({"candidates":5})",
        en().error_prefix(), "/zenqua/v1/tournament-add-admin",
        R"({"tournament_id":12,"player_id":34})", en().request_failed_message(QString()), false});
    return pages;
}

// Rows carry the name alone, and the test finds the entry by it. A name that is not in the table
// ends the run at qFatal() instead of testing an empty entry.
ListPage listPage(const QString &name)
{
    for (const ListPage &page : listPages()) {
        // Returned as a copy, because the list being walked is a temporary that ends with the
        // loop.
        if (page.name == name)
            return page;
    }
    qFatal("no such page");
}

// Keeps the order of the request and any repeated name, so a parameter sent twice is noticed.
QStringList queryNames(const LoggedRequest &request)
{
    QStringList names;
    for (const auto &[name, value] : request.query)
        names << name;
    return names;
}

// The names of those of `wanted` that the request carries, in its order.
QList<QByteArray> headerNames(const LoggedRequest &request, const QList<QByteArray> &wanted)
{
    // Header names are compared without regard to case, but the spelling from wanted is returned,
    // so the result can be compared directly with the expected list.
    QList<QByteArray> names;
    for (const auto &[name, value] : request.headers) {
        for (const QByteArray &one : wanted) {
            if (name.compare(one, Qt::CaseInsensitive) == 0)
                names << one;
        }
    }
    return names;
}

// Reads what is shown now: the rows left by the search, with the "all players" row where there is
// one.
QStringList rowTitles(const CandidateListView *list)
{
    QStringList titles;
    for (int row = 0; row < list->rowCount(); ++row)
        titles << list->titleAt(row);
    return titles;
}

zq::test::ScriptedReply json(int status, const QByteArray &body, int delayMs = 0)
{
    return {.status = status, .body = body, .delayMs = delayMs};
}

} // namespace

// init() and cleanup() run around each row of each table, so a test starts with an empty request
// log, tournament 12 selected and a token stored.
class AdminPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionSendsItsRequest_data();
    void actionSendsItsRequest();
    void actionOutcomes_data();
    void actionOutcomes();
    void loadOutcomes_data();
    void loadOutcomes();
    void doublePressSendsOneRequest_data();
    void doublePressSendsOneRequest();
    void aListLoadsUnderTheRing_data();
    void aListLoadsUnderTheRing();
    void aPageOpensInItsFirstField_data();
    void aPageOpensInItsFirstField();

    void allPlayersRow_data();
    void allPlayersRow();
    void allPlayersRowSendsZero();
    void listedIdZeroIsNeverSent();
    void searchNarrowsAndAnActionClearsIt();
    void addedPlayerLeavesAFilteredList();
    void userIdAsTextIsTheSamePlayer();
    void refusedOrganiserListClosesThePage();
    void removalWithoutTournamentSendsNothing();

    void createPlayerRegistersThenJoins_data();
    void createPlayerRegistersThenJoins();
    void createPlayerOutcomes_data();
    void createPlayerOutcomes();
    void createPlayerTakesOnePress();

private:
    QList<LoggedRequest> requestsTo(const QString &route) const;
    // The default type serves the tests that drive a page through its ListPage entry; the others
    // name the page to reach its own fields.
    template <typename Page = zq::Screen>
    Page *open(zq::Screen *page);
    void verifySignedOut();
    // Types `text` and lets the search field's pause pass.
    void search(zq::SearchField *field, const QString &text);
    // Waits for a request to `route`, then lets its time-out run out.
    void runOutTimeout(const QString &route);

    std::unique_ptr<CoreFixture> m_fixture;
};

void AdminPagesTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok");
    // Stored before a page is opened, since the expected queries and bodies in this class carry
    // this 12.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 12));
    // The tournament state's reload after a change.
    m_fixture->server().script(
        QStringLiteral("/zenqua/v1/tournament-detail"), json(200, R"({"id":12,"last_update":5})"));
}

void AdminPagesTest::cleanup()
{
    // A reload of the tournament state that a change started must end
    // before the state goes with the fixture.
    QVERIFY(zq::test::waitUntil(
        [this] { return !m_fixture->appState().tournament().isLoading(); }, kServerWaitMs));
    m_fixture.reset();
}

QList<LoggedRequest> AdminPagesTest::requestsTo(const QString &route) const
{
    // The whole route has to match, so a request for another tournament's detail would not be
    // counted. The result keeps the order of the server's log.
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : m_fixture->server().requests()) {
        if (request.route() == route)
            found << request;
    }
    return found;
}

template <typename Page>
Page *AdminPagesTest::open(zq::Screen *page)
{
    // Returns once the page reports itself loaded, which it does after a failed load too. A wait
    // that runs out gives just a warning: QVERIFY returns without a value and cannot stand in a
    // function that returns a pointer.
    m_fixture->shell().navigator()->push(page);
    if (!zq::test::waitUntil([page] { return page->isLoaded(); }, kServerWaitMs))
        qWarning("the page did not load");
    return static_cast<Page *>(page);
}

void AdminPagesTest::search(zq::SearchField *field, const QString &text)
{
    // The field filters after a pause, and the fake clock does not run by itself. Without moving
    // it by the length of the pause the list would not be narrowed.
    field->setText(text);
    m_fixture->clock().advance(zq::SearchField::kDefaultPauseMs);
}

void AdminPagesTest::runOutTimeout(const QString &route)
{
    // The request must have reached the server before the clock moves, or the 2000 ms would pass
    // before its limit began to count. A failed check here leaves just this helper; the calling
    // test goes on.
    QVERIFY(zq::test::waitUntil([&] { return !requestsTo(route).isEmpty(); }, kServerWaitMs));
    m_fixture->clock().advance(kTimeoutMs);
}

void AdminPagesTest::verifySignedOut()
{
    // The token and the pages above the first one need not go in the same moment, so one wait
    // covers both before the bar's colour is checked.
    QVERIFY(zq::test::waitUntil(
        [this] {
            return !m_fixture->preferences().getString("access_token")
                && m_fixture->shell().navigator()->depth() == 1;
        },
        kServerWaitMs));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Expired));
}

void AdminPagesTest::actionSendsItsRequest_data()
{
    QTest::addColumn<QString>("page");
    for (const ListPage &page : listPages())
        QTest::newRow(qPrintable(page.name)) << page.name;
}

// Follows one press on Ana from the loaded list to the end: the load's form first, then the
// action's, and last what the page and the shared state do with the success.
void AdminPagesTest::actionSendsItsRequest()
{
    QFETCH(QString, page);
    const ListPage kind = listPage(page);
    zq::test::StandInServer &server = m_fixture->server();
    // Both replies are scripted before the page is opened, because opening it starts the load.
    server.script(kind.listRoute, json(200, kind.listReply));
    server.script(kind.actionRoute, json(200, R"({"message":"Done"})"));

    zq::Screen *screen = open(kind.create());
    const QList<LoggedRequest> loads = requestsTo(kind.listRoute);
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads[0].method, QStringLiteral("GET"));
    QCOMPARE(queryNames(loads[0]), kind.queryNames);
    // The removal page has no such parameter, as its tournament is part of the route.
    if (kind.queryNames.contains("tournament_id"))
        QCOMPARE(loads[0].queryValue("tournament_id"), QStringLiteral("12"));
    QCOMPARE(headerNames(loads[0], {"Content-Type", "Authorization"}), kind.headerNames);
    QCOMPARE(loads[0].header("Authorization"), QByteArray("Bearer tok"));
    CandidateListView *list = kind.list(screen);
    QCOMPARE(rowTitles(list), (QStringList{"Ana", "Bo"}));

    // Cleared after the load was checked, so the counts below hold only what the press caused.
    server.clearLog();
    list->buttonAt(0)->click();
    // The shared state is reloaded once; the page fetches its list again or
    // drops the row.
    const bool ownDetail = kind.listRoute == kDetailRoute;
    // For the removal page the list and the shared state ask the same route, so it expects 2
    // requests there. The other pages expect 1 for the state, plus 1 on their own route if they
    // fetch again. A refetched list must also be visible, with both rows back.
    QVERIFY(zq::test::waitUntil(
        [&] {
            CandidateListView *shown = kind.list(screen);
            const bool listDone = kind.refetches
                ? requestsTo(kind.listRoute).size() == (ownDetail ? 2 : 1)
                    && shown->isVisibleTo(screen) && shown->rowCount() == 2
                : rowTitles(shown) == QStringList{"Bo"};
            return listDone && requestsTo(kDetailRoute).size() == (ownDetail ? 2 : 1);
        },
        kServerWaitMs));

    const QList<LoggedRequest> actions = requestsTo(kind.actionRoute);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0].method, QStringLiteral("POST"));
    QCOMPARE(queryNames(actions[0]), (QStringList{"rest_route", "ts"}));
    QCOMPARE(actions[0].body, kind.actionBody);
    // The order is the same on all pages for the action, although some of them send these headers
    // the other way round when they load.
    QCOMPARE(headerNames(actions[0], {"Content-Type", "Authorization"}),
        (QList<QByteArray>{"Content-Type", "Authorization"}));
    QCOMPARE(actions[0].header("Authorization"), QByteArray("Bearer tok"));
    // The message of the reply is shown as it came, with no prefix.
    QCOMPARE(m_fixture->bars().currentText(), QStringLiteral("Done"));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Success));
    if (!kind.refetches)
        QVERIFY(requestsTo(kind.listRoute).isEmpty());
}

// Nine pages with six outcomes make 54 rows. loadOutcomes_data() takes over the same rows, so a
// new outcome added here reaches that test as well.
void AdminPagesTest::actionOutcomes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("outcome");
    for (const ListPage &page : listPages()) {
        for (const char *outcome :
            {"refused", "expired", "time-out", "dropped", "never sent", "wrong shape"})
            QTest::addRow("%s, %s", qPrintable(page.name), outcome) << page.name << outcome;
    }
}

void AdminPagesTest::actionOutcomes()
{
    QFETCH(QString, page);
    QFETCH(QString, outcome);
    const ListPage kind = listPage(page);
    zq::test::StandInServer &server = m_fixture->server();
    // The list loads well in each row; it is the action that fails.
    server.script(kind.listRoute, json(200, kind.listReply));
    if (outcome == "refused")
        server.script(kind.actionRoute, json(403, R"({"message":"Not your tournament"})"));
    else if (outcome == "expired")
        server.script(kind.actionRoute, json(401, R"({"message":"expired"})"));
    else if (outcome == "time-out")
        server.script(kind.actionRoute, json(200, R"({"message":"late"})", 20000));
    else if (outcome == "dropped")
        server.script(kind.actionRoute, {.dropConnection = true});
    else
        server.script(kind.actionRoute, json(200, "<html>busy</html>"));

    zq::Screen *screen = open(kind.create());
    CandidateListView *list = kind.list(screen);
    QCOMPARE(list->rowCount(), 2);
    server.clearLog();
    // The site is changed after the list has loaded, so that the load succeeds and only the press
    // meets the address where nothing answers.
    if (outcome == "never sent") {
        // Nothing listens there: the request never leaves.
        CoreFixture::wait(
            m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    }
    // Whether Ana's row was still busy when the tournament state's reload
    // came back.
    std::optional<bool> busyAtReload;
    // Each change of the tournament state overwrites the value, so the last one counts. It stays
    // empty if the state does not change at all, which the outcomes without a reload check. The
    // list is the context object, so the connection ends with it.
    connect(&m_fixture->appState().tournament(), &zq::Observable::changed, list,
        [&] { busyAtReload = list->isRowBusy(34); });
    list->buttonAt(0)->click();
    // Busy as soon as click() returns, so there is no gap in which a second press could send
    // another request.
    QVERIFY(list->buttonAt(0)->isBusy());
    if (outcome == "time-out")
        runOutTimeout(kind.actionRoute);

    // Signing out leaves the first page alone on the navigator, so the test ends here and does not
    // touch the list again.
    if (outcome == "expired") {
        verifySignedOut();
        return;
    }
    const QString notKnown = QLatin1Char('\n') + en().outcome_not_known_message();
    if (outcome == "time-out" || outcome == "dropped") {
        // The site may have acted on Ana: the list and the tournament are
        // fetched again, and the press comes back only once both have come.
        const bool ownDetail = kind.listRoute == kDetailRoute;
        // Three things must hold together: the row takes presses again, the list is back in view,
        // and the shared state has finished its own reload.
        QVERIFY(zq::test::waitUntil(
            [&] {
                return !list->isRowBusy(34) && list->isVisibleTo(screen)
                    && !m_fixture->appState().tournament().isLoading();
            },
            kServerWaitMs));
        // True shows that the row was still waiting when the state last changed. False would mean
        // that the press came back too early, and an empty value that no reload reached the state.
        QCOMPARE(busyAtReload, std::optional<bool>(true));
        QCOMPARE(requestsTo(kind.actionRoute).size(), 1);
        // This holds for the add player and add organiser pages too. After a success they just
        // drop the row, but after an unknown outcome they have to ask the site.
        QCOMPARE(requestsTo(kind.listRoute).size(), ownDetail ? 2 : 1);
        QCOMPARE(requestsTo(kDetailRoute).size(), ownDetail ? 2 : 1);
        // The server lists both again, and the page has to show that. It may not drop Ana on the
        // guess that the action went through.
        QCOMPARE(rowTitles(kind.list(screen)), (QStringList{"Ana", "Bo"}));
        const QString text = m_fixture->bars().currentText();
        QVERIFY2(
            text.startsWith(kind.actionFailurePrefix) && text.endsWith(notKnown), qPrintable(text));
        // The text must be longer than its start and its end together, or the reason between them
        // would be missing.
        QVERIFY(text.size() > kind.actionFailurePrefix.size() + notKnown.size());
        // The failure colour is kept for a refusal that the site itself gave, as the refused
        // outcome below shows.
        QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Default));
        return;
    }
    // What is left are the refused, never sent and wrong shape outcomes, in which the row comes
    // back without any reload.
    QVERIFY(zq::test::waitUntil([&] { return !list->isRowBusy(34); }, kServerWaitMs));
    // Empty, not false: the tournament state reported no change while the press was handled.
    QVERIFY(!busyAtReload);
    if (outcome == "refused") {
        // A refusal shows the site's own message, without the prefix that the other failures get.
        QCOMPARE(m_fixture->bars().currentText(), QStringLiteral("Not your tournament"));
        QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Failure));
    } else {
        const QString text = m_fixture->bars().currentText();
        QVERIFY2(text.startsWith(kind.actionFailurePrefix), qPrintable(text));
        QVERIFY(text.size() > kind.actionFailurePrefix.size());
        // The note about an unknown outcome belongs to the time-out and the dropped connection. A
        // request that never left and a reply that was read get just the reason.
        QVERIFY2(!text.contains(en().outcome_not_known_message()), qPrintable(text));
        QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Default));
    }
    // Nothing changed: no reload (which would have failed on a site that is
    // not there), the list as it was.
    QVERIFY(requestsTo(kDetailRoute).isEmpty());
    QCOMPARE(requestsTo(kind.listRoute).size(), 0);
    QVERIFY(!m_fixture->appState().tournament().isLoading());
    QVERIFY(!m_fixture->appState().tournament().errorMessage());
    QCOMPARE(rowTitles(list), (QStringList{"Ana", "Bo"}));
}

void AdminPagesTest::loadOutcomes_data()
{
    // The load is tried with the action's rows, and one more is added for the page that shows a
    // failure's text without a prefix.
    actionOutcomes_data();
    // The page shows a failure's text as it is: the reply's status with it.
    QTest::addRow("remove player, not JSON") << "remove player"
                                             << "not JSON";
}

void AdminPagesTest::loadOutcomes()
{
    QFETCH(QString, page);
    QFETCH(QString, outcome);
    const ListPage kind = listPage(page);
    zq::test::StandInServer &server = m_fixture->server();
    if (outcome == "refused")
        server.script(kind.listRoute, json(500, R"({"message":"Database away"})"));
    else if (outcome == "expired")
        server.script(kind.listRoute, json(401, R"({"message":"expired"})"));
    else if (outcome == "time-out")
        server.script(kind.listRoute, json(200, kind.listReply, 20000));
    else if (outcome == "not JSON")
        server.script(kind.listRoute, json(200, "<html>Bad gateway</html>"));
    else
        server.script(kind.listRoute, json(200, kind.brokenListReply));

    // Pushed by hand and not through open(), which waits for the load to end. In the time-out row
    // that wait would stand still, since the clock has to be moved first.
    auto *screen = kind.create();
    m_fixture->shell().navigator()->push(screen);
    if (outcome == "time-out")
        runOutTimeout(kind.listRoute);
    // The page is taken away when the session has expired, so neither isLoaded() nor its list can
    // be asked afterwards.
    if (outcome == "expired") {
        verifySignedOut();
        return;
    }
    // A failed load counts as loaded too: it means that the attempt is over, not that there are
    // rows.
    QVERIFY(zq::test::waitUntil([screen] { return screen->isLoaded(); }, kServerWaitMs));
    if (outcome == "refused") {
        QCOMPARE(m_fixture->bars().currentText(), QStringLiteral("Database away"));
        QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Failure));
    } else {
        const QString text = m_fixture->bars().currentText();
        // With an empty prefix, as on the removal page, this check passes for any text. The check
        // further down then makes sure that the usual network prefix was not put in front.
        QVERIFY2(text.startsWith(kind.loadFailurePrefix), qPrintable(text));
        QVERIFY(text.size() > kind.loadFailurePrefix.size());
        QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Default));
        if (kind.loadFailurePrefix.isEmpty())
            QVERIFY(!text.startsWith(en().network_error(QString())));
        // The one text that is compared in full. The status is 200 although the body is HTML, and
        // the message has to say so.
        if (outcome == "not JSON")
            QCOMPARE(text, QStringLiteral("the reply is not JSON (status 200)"));
    }
    // A failed load leaves an empty list in view and not the ring, so the page does not seem to be
    // loading still.
    QCOMPARE(kind.list(screen)->rowCount(), 0);
    QVERIFY(kind.list(screen)->isVisibleTo(screen));
}

void AdminPagesTest::aListLoadsUnderTheRing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("texts"); // under the ring
    for (const ListPage &page : listPages()) {
        // The add player page is the one with a text under its ring. For the others an empty list
        // is expected, so a text that appears there fails the test.
        QTest::newRow(qPrintable(page.name))
            << page.name
            << (page.name == "add player" ? QStringList{en().loading_title()} : QStringList{});
    }
}

void AdminPagesTest::aListLoadsUnderTheRing()
{
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    const ListPage kind = listPage(page);
    // The late reply leaves time to look at the page while it loads.
    m_fixture->server().script(kind.listRoute, json(200, kind.listReply, 300));
    zq::Screen *screen = kind.create();
    m_fixture->shell().navigator()->push(screen);
    QVERIFY(zq::test::waitUntil([screen] { return screen->started(); }, kServerWaitMs));

    // A ring may exist and be hidden, so the first one that would be visible is taken.
    // isVisibleTo() asks about the widgets up to the screen and does not need the window to be
    // showing. The lambda is used again after the load to see that the ring has gone.
    const auto shownRing = [screen]() -> zq::ProgressRing * {
        for (auto *ring : screen->findChildren<zq::ProgressRing *>()) {
            if (ring->isVisibleTo(screen))
                return ring;
        }
        return nullptr;
    };
    zq::ProgressRing *ring = shownRing();
    QVERIFY(ring);
    QStringList shownTexts;
    // Searching from the ring's parent finds the labels beside it, at any depth, and leaves out
    // those elsewhere on the page.
    for (auto *label : ring->parentWidget()->findChildren<QLabel *>()) {
        if (label->isVisibleTo(screen))
            shownTexts << label->text();
    }
    QCOMPARE(shownTexts, texts);
    QVERIFY(!screen->findChild<zq::SearchField *>()->isVisibleTo(screen));
    // Proves that the checks above were made while the reply was still out; had it come by then,
    // they would say nothing about loading.
    QVERIFY(!screen->isLoaded());

    // Then the search field over the list, in place of the ring.
    QVERIFY(zq::test::waitUntil([screen] { return screen->isLoaded(); }, kServerWaitMs));
    QVERIFY(!shownRing());
    QVERIFY(screen->findChild<zq::SearchField *>()->isVisibleTo(screen));
    QCOMPARE(kind.list(screen)->rowCount(), 2);
    QVERIFY(kind.list(screen)->isVisibleTo(screen));
}

void AdminPagesTest::aPageOpensInItsFirstField_data()
{
    QTest::addColumn<QString>("page");
    for (const ListPage &page : listPages())
        QTest::newRow(qPrintable(page.name)) << page.name;
    // This page has no list and so no ListPage entry. The test makes it directly when it meets
    // this name.
    QTest::newRow("create player") << QStringLiteral("create player");
}

void AdminPagesTest::aPageOpensInItsFirstField()
{
    QFETCH(QString, page);
    // A widget holds the application's focus only in an active window, and a test run cannot count
    // on the desktop to activate one.
    QApplication::setActiveWindow(&m_fixture->shell());
    zq::Screen *screen = nullptr;
    if (page == QLatin1String("create player")) {
        screen = open(new CreatePlayerPage);
    } else {
        const ListPage kind = listPage(page);
        m_fixture->server().script(kind.listRoute, json(200, kind.listReply));
        screen = open(kind.create());
        // The field must keep the focus although the rows, with their buttons, were added by the
        // load.
        QVERIFY(kind.list(screen)->rowCount() > 0);
    }
    // The field nearest the top of the page, typed in at once.
    QLineEdit *first = nullptr;
    // Heights are compared in the screen's own coordinates, because the fields may have different
    // parents. Hidden fields are passed over, and of two at the same height the one found first
    // stays.
    for (QLineEdit *field : screen->findChildren<QLineEdit *>()) {
        if (field->isVisibleTo(screen)
            && (!first || field->mapTo(screen, QPoint()).y() < first->mapTo(screen, QPoint()).y()))
            first = field;
    }
    QVERIFY(first);
    QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget() == first; }));
    // The keys go to whichever widget has the focus and not straight to first, just as a user's
    // typing would.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bo"));
    QCOMPARE(first->text(), QStringLiteral("Bo"));
}

void AdminPagesTest::doublePressSendsOneRequest_data()
{
    actionSendsItsRequest_data();
}

void AdminPagesTest::doublePressSendsOneRequest()
{
    QFETCH(QString, page);
    const ListPage kind = listPage(page);
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kind.listRoute, json(200, kind.listReply));
    // The delay keeps the first row busy during the second press. The refusal leaves both rows in
    // the list, so buttonAt(0) and buttonAt(1) go on meaning Ana and Bo.
    server.script(kind.actionRoute, json(403, R"({"message":"No"})", 100));

    zq::Screen *screen = open(kind.create());
    CandidateListView *list = kind.list(screen);
    list->buttonAt(0)->click();
    list->buttonAt(0)->click();
    // Only the pressed row waits; the other one takes its own press.
    QVERIFY(list->buttonAt(0)->isBusy());
    QVERIFY(!list->buttonAt(1)->isBusy());
    QVERIFY(list->buttonAt(1)->isEnabled());
    list->buttonAt(1)->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return !list->buttonAt(0)->isBusy() && !list->buttonAt(1)->isBusy(); },
        kServerWaitMs));
    // Lets work that is still queued run before the requests are counted.
    QCoreApplication::processEvents();
    const QList<LoggedRequest> actions = requestsTo(kind.actionRoute);
    // One request for each row, in whichever order they arrived.
    QCOMPARE(actions.size(), 2);
    // Bo's body is Ana's with the last id changed: {"tournament_id":12,"player_id":34} becomes
    // {"tournament_id":12,"player_id":35}. The colon and the brace tie the change to that place.
    QByteArray second = kind.actionBody;
    second.replace(":34}", ":35}");
    // Sets, because the two requests may arrive in either order. A set would hide a repeated body,
    // so the count of 2 above is needed as well.
    QCOMPARE((QSet<QByteArray>{actions[0].body, actions[1].body}),
        (QSet<QByteArray>{kind.actionBody, second}));
}

// The row depends on two things: "is_admin" being 1 and there being at least one candidate. The
// table changes one of them at a time, for both pages that offer the row.
void AdminPagesTest::allPlayersRow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("rows");

    const QByteArray two = R"([{"id":34,"display_name":"Ana"},{"id":35,"display_name":"Bo"}])";
    for (const char *page : {"suspend", "restore"}) {
        QTest::addRow("%s, organiser, two candidates", page)
            << page << (R"({"is_admin":1,"candidates":)" + two + "}")
            << QStringList{en().all_players_option(), "Ana", "Bo"};
        // An organiser gets no "all players" row when nobody is listed, so the page can show its
        // empty text and offers no action that would reach no one.
        QTest::addRow("%s, organiser, no candidate", page)
            << page << QByteArray(R"({"is_admin":1,"candidates":[]})") << QStringList{};
        QTest::addRow("%s, not an organiser", page)
            << page << (R"({"is_admin":0,"candidates":)" + two + "}") << QStringList{"Ana", "Bo"};
        // A missing "is_admin" is read as no, the choice that offers less.
        QTest::addRow("%s, is_admin absent", page)
            << page << (R"({"candidates":)" + two + "}") << QStringList{"Ana", "Bo"};
    }
    // Same reply as in the first row of the loop, so what differs is the page: suspending and
    // restoring can act on everyone, entering a payment cannot.
    QTest::newRow("enter payment never offers it")
        << "enter payment" << (R"({"is_admin":1,"candidates":)" + two + "}")
        << QStringList{"Ana", "Bo"};
}

void AdminPagesTest::allPlayersRow()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, rows);
    const ListPage kind = listPage(page);
    m_fixture->server().script(kind.listRoute, json(200, reply));

    zq::Screen *screen = open(kind.create());
    CandidateListView *list = kind.list(screen);
    QCOMPARE(rowTitles(list), rows);
    // The empty text has to appear exactly when there is no row, so it is compared both ways.
    QCOMPARE(list->showsEmptyText(), rows.isEmpty());
}

void AdminPagesTest::allPlayersRowSendsZero()
{
    m_fixture->server().script(
        "/zenqua/v1/disable-player-candidates", json(200, candidates(R"(,"is_admin":1)")));
    m_fixture->server().script(
        "/zenqua/v1/tournament-disable-player", json(200, R"({"action":"all_players_suspended"})"));

    auto *page = open<TemporaryDisablePlayerPage>(new TemporaryDisablePlayerPage);
    // With "is_admin" at 1 the rows are "all players", Ana and Bo, so button 0 is the one that
    // sends 0 in place of an id.
    page->list()->buttonAt(0)->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return !requestsTo("/zenqua/v1/tournament-disable-player").isEmpty(); },
        kServerWaitMs));
    QCOMPARE(requestsTo("/zenqua/v1/tournament-disable-player")[0].body,
        QByteArray(R"({"tournament_id":12,"disable_player":0})"));
}

void AdminPagesTest::listedIdZeroIsNeverSent()
{
    // A listed item whose id reads as 0 would act on every player: it is not
    // offered, and only the "all players" row can send 0.
    m_fixture->server().script("/zenqua/v1/disable-player-candidates",
        json(200,
            R"({"is_admin":0,"candidates":[{"id":"0","display_name":"Ghost"},)"
            R"({"display_name":"Nobody"},{"id":"x","display_name":"Typo"},)"
            R"({"id":"35","display_name":"Bo"}]})"));
    m_fixture->server().script("/zenqua/v1/tournament-disable-player",
        json(200, R"({"action":"single_player_suspended"})"));

    auto *page = open<TemporaryDisablePlayerPage>(new TemporaryDisablePlayerPage);
    // "0", a missing id and "x" all read as 0, so Ghost, Nobody and Typo are left out. Only Bo,
    // with "35", can be pressed.
    QCOMPARE(rowTitles(page->list()), QStringList{"Bo"});
    page->list()->buttonAt(0)->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return !requestsTo("/zenqua/v1/tournament-disable-player").isEmpty(); },
        kServerWaitMs));
    // The id came as a text and goes out as a number.
    QCOMPARE(requestsTo("/zenqua/v1/tournament-disable-player")[0].body,
        QByteArray(R"({"tournament_id":12,"disable_player":35})"));
}

void AdminPagesTest::searchNarrowsAndAnActionClearsIt()
{
    m_fixture->server().script("/zenqua/v1/payment-candidates",
        json(200,
            R"({"candidates":[{"id":34,"display_name":"Ana Lee"},{"id":35,"display_name":"Bo"},)"
            R"({"id":36,"display_name":"JOANNA"}]})"));
    m_fixture->server().script(
        "/zenqua/v1/tournament-enter-payment", json(200, R"({"action":"payment_recorded"})"));

    auto *page = open<TemporaryEnterPaymentPage>(new TemporaryEnterPaymentPage);
    // Upper and lower case count as the same, and the text may stand anywhere in the name: "AN"
    // finds "Ana Lee" and the middle of "JOANNA", but not "Bo".
    search(page->searchField(), "AN");
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 2; }, kServerWaitMs));
    QCOMPARE(rowTitles(page->list()), (QStringList{"Ana Lee", "JOANNA"}));

    // A search that finds nothing shows the same empty text as a list with no candidates.
    search(page->searchField(), "zz");
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 0; }, kServerWaitMs));
    QVERIFY(page->list()->showsEmptyText());

    // Bo was gone from the two results before. That he is found now shows that each search starts
    // from the full list and not from the last result.
    search(page->searchField(), "bo");
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 1; }, kServerWaitMs));
    page->list()->buttonAt(0)->click();
    // The second request alone is not enough: its reply may still be on the way, and isLoaded()
    // could still be true from the first load. So isLoadingList() is asked too.
    QVERIFY(zq::test::waitUntil(
        [&] {
            return requestsTo("/zenqua/v1/payment-candidates").size() == 2 && page->isLoaded()
                && !page->isLoadingList();
        },
        kServerWaitMs));
    // With the search text gone, the fetched list is shown whole, all three rows and not just Bo.
    QCOMPARE(page->searchField()->text(), QString());
    QCOMPARE(page->list()->rowCount(), 3);
}

void AdminPagesTest::addedPlayerLeavesAFilteredList()
{
    m_fixture->server().script("/zenqua/v1/users-all",
        json(200,
            R"({"players":[],"admin_users":[{"id":34,"display_name":"Ana"},)"
            R"({"id":35,"display_name":"Anton"},{"id":36,"display_name":"Bo"},)"
            R"({"id":37,"display_name":"Hanna"}]})"));
    m_fixture->server().script("/zenqua/v1/add-player",
        json(200,
            R"({"action":"player_added_to_tournament",)"
            R"("player_name":"  Anton  "})"));

    auto *page = open<AddPlayerPage>(new AddPlayerPage);
    search(page->searchField(), "an");
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 3; }, kServerWaitMs));
    // "an" leaves Ana, Anton and Hanna, so button 1 belongs to Anton, whose place in the full list
    // is the same. After the press Ana and Hanna remain.
    page->list()->buttonAt(1)->click();
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 2; }, kServerWaitMs));
    QCOMPARE(rowTitles(page->list()), (QStringList{"Ana", "Hanna"}));
    // This page does not fetch again, so the search stays as typed, unlike on the payment page
    // above.
    QCOMPARE(page->searchField()->text(), QStringLiteral("an"));
    // The full list goes from 4 to 3 as well. If only the shown rows had lost Anton, clearing the
    // search would bring him back.
    QCOMPARE(int(page->allUsers().size()), 3);
    // The name as the server sent it, nothing trimmed.
    QCOMPARE(
        m_fixture->bars().currentText(), en().player_added_to_tournament_successfully("  Anton  "));
}

void AdminPagesTest::userIdAsTextIsTheSamePlayer()
{
    m_fixture->server().script("/zenqua/v1/users-all",
        json(200,
            R"({"players":[12,"13"],"admin_users":[{"id":"12","display_name":"Registered"},)"
            R"({"id":13,"display_name":"Also registered"},{"id":"14","display_name":"New"}]})"));
    m_fixture->server().script("/zenqua/v1/add-player", json(200, R"({"message":"Added"})"));

    auto *page = open<AddPlayerPage>(new AddPlayerPage);
    // The two lists differ in type in both directions: 12 against "12" and "13" against 13. Both
    // pairs have to match, which leaves 14 as the one person who can be added.
    QCOMPARE(rowTitles(page->list()), QStringList{"New"});
    page->list()->buttonAt(0)->click();
    QVERIFY(zq::test::waitUntil([&] { return page->list()->rowCount() == 0; }, kServerWaitMs));
    QCOMPARE(requestsTo("/zenqua/v1/add-player")[0].body,
        QByteArray(R"({"tournament_id":12,"player_to_add":14})"));
}

void AdminPagesTest::refusedOrganiserListClosesThePage()
{
    m_fixture->server().script("/zenqua/v1/admin-candidates",
        json(200, R"({"success":false,"message":"Only organisers may do that"})"));
    // Pushed by hand, because open() would keep asking isLoaded() of a page that is about to
    // close.
    auto *page = new AddAdminPage;
    m_fixture->shell().navigator()->push(page);
    // The refusal comes with status 200, so it is "success" in the body that closes the page and
    // brings back the first screen.
    QVERIFY(zq::test::waitUntil(
        [this] { return m_fixture->shell().navigator()->current() == m_fixture->first(); },
        kServerWaitMs));
    QCOMPARE(m_fixture->bars().currentText(), QStringLiteral("Only organisers may do that"));
    // Not the failure colour, which the other tests see for a refusal that comes with an error
    // status.
    QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(BarColour::Default));
}

void AdminPagesTest::removalWithoutTournamentSendsNothing()
{
    // Takes back what init() stored, before the page is opened and looks for it.
    CoreFixture::wait(m_fixture->preferences().remove("selected_tournament_id"));
    auto *page = open<RemovePlayerPage>(new RemovePlayerPage);
    QCOMPARE(m_fixture->bars().currentText(), "Exception: " + en().no_tournament_selected_error());
    // The log is empty altogether: the page stopped before its load, and the shared state was not
    // reloaded either.
    QVERIFY(m_fixture->server().requests().isEmpty());
    QVERIFY(page->list()->showsEmptyText());
}

// A newly made user may be answered with either status, and both must lead on to the join.
void AdminPagesTest::createPlayerRegistersThenJoins_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("201 Created") << 201;
}

// One press starts a chain: the registration's reply gives the id 77, the join sends that id, and
// the page closes after the join's success.
void AdminPagesTest::createPlayerRegistersThenJoins()
{
    QFETCH(int, status);
    zq::test::StandInServer &server = m_fixture->server();
    server.script("/player/register",
        json(status, R"({"action":"registration_success","user":{"ID":77,"display_name":"A B"}})"));
    server.script("/zenqua/v1/add-player",
        json(200, R"({"action":"player_added_to_tournament","player_name":"Ana Bo"})"));

    auto *page = open<CreatePlayerPage>(new CreatePlayerPage);
    // Spaces and tabs around the typed values are dropped before sending: "  Ana " becomes "Ana"
    // and "Bo\t" becomes "Bo".
    page->firstNameField()->setText("  Ana ");
    page->lastNameField()->setText("Bo\t");
    page->emailField()->setText(" ana@example.org");
    page->createButton()->click();
    QVERIFY(zq::test::waitUntil(
        [this] { return m_fixture->shell().navigator()->current() == m_fixture->first(); },
        kServerWaitMs));

    const QList<LoggedRequest> registrations = requestsTo("/player/register");
    QCOMPARE(registrations.size(), 1);
    QCOMPARE(registrations[0].body,
        QByteArray(R"({"name":"Ana","surname":"Bo","email":"ana@example.org"})"));
    // The registration goes out without the organiser's token, while the join, which changes the
    // tournament, carries it.
    QVERIFY(registrations[0].header("Authorization").isEmpty());
    const QList<LoggedRequest> joins = requestsTo("/zenqua/v1/add-player");
    QCOMPARE(joins.size(), 1);
    QCOMPARE(joins[0].body, QByteArray(R"({"tournament_id":12,"player_to_add":77})"));
    QCOMPARE(joins[0].header("Authorization"), QByteArray("Bearer tok"));
    // The name is the one in the join's reply, "Ana Bo", not the "A B" that the registration gave.
    QCOMPARE(
        m_fixture->bars().currentText(), en().player_added_to_tournament_successfully("Ana Bo"));
    // The page may be gone before the reload of the tournament reaches the server, so the request
    // is waited for.
    QVERIFY(
        zq::test::waitUntil([&] { return requestsTo(kDetailRoute).size() == 1; }, kServerWaitMs));
}

void AdminPagesTest::createPlayerOutcomes_data()
{
    QTest::addColumn<QString>("outcome");
    // Whether a join request is expected at all: a registration that failed or gave no usable id
    // must not be followed by one.
    QTest::addColumn<bool>("joins");
    QTest::addColumn<QString>("text"); // the bar's text, or its start
    QTest::addColumn<BarColour>("colour");
    // Whether the bar says the outcome is not known.
    QTest::addColumn<bool>("unknown");

    QTest::newRow("registration refused")
        << "registration refused" << false << "Email in use" << BarColour::Failure << false;
    QTest::newRow("registration time-out")
        << "registration time-out" << false << en().network_error_registration(QString())
        << BarColour::Default << true;
    // A success without a user and one with the id 0 end alike. Passing 0 on has to be avoided,
    // and the message says that the user was not created.
    QTest::newRow("registration names no user")
        << "no user" << false << en().error_google_login_user_creation_failed()
        << BarColour::Default << false;
    QTest::newRow("registration id 0")
        << "id 0" << false << en().error_google_login_user_creation_failed() << BarColour::Default
        << false;
    QTest::newRow("join refused") << "join refused" << true << "Tournament full"
                                  << BarColour::Failure << false;
    QTest::newRow("join time-out")
        << "join time-out" << true << en().network_error_joining(QString()) << BarColour::Default
        << true;
    QTest::newRow("join of the wrong shape")
        << "join wrong shape" << true << en().network_error_joining(QString()) << BarColour::Default
        << false;
    // The text is empty because the test ends with the sign-out check, before it compares the
    // bar's text.
    QTest::newRow("join expired") << "join expired" << true << QString() << BarColour::Expired
                                  << false;
}

void AdminPagesTest::createPlayerOutcomes()
{
    QFETCH(QString, outcome);
    QFETCH(bool, joins);
    QFETCH(QString, text);
    QFETCH(BarColour, colour);
    QFETCH(bool, unknown);
    zq::test::StandInServer &server = m_fixture->server();
    // The user's id is the part that the join needs, so this short reply is enough to reach it.
    const QByteArray registered = R"({"user":{"ID":77}})";
    if (outcome == "registration refused")
        server.script("/player/register", json(400, R"({"message":"Email in use"})"));
    else if (outcome == "registration time-out")
        server.script("/player/register", json(200, registered, 20000));
    else if (outcome == "no user")
        server.script("/player/register", json(200, R"({"action":"registration_success"})"));
    else if (outcome == "id 0")
        server.script("/player/register", json(200, R"({"user":{"ID":0}})"));
    else
        server.script("/player/register", json(200, registered));
    // The rows that fail at the registration leave this route without a script, as no request
    // should arrive there.
    if (outcome == "join refused")
        server.script("/zenqua/v1/add-player", json(409, R"({"message":"Tournament full"})"));
    else if (outcome == "join time-out")
        server.script("/zenqua/v1/add-player", json(200, "{}", 20000));
    else if (outcome == "join wrong shape")
        server.script("/zenqua/v1/add-player", json(200, "[1,2]"));
    else if (outcome == "join expired")
        server.script("/zenqua/v1/add-player", json(401, "{}"));

    auto *page = open<CreatePlayerPage>(new CreatePlayerPage);
    // The first name alone is filled in. The press is still taken, as the busy button shows, so
    // the other two fields may stay empty.
    page->firstNameField()->setText("Ana");
    page->createButton()->click();
    QVERIFY(page->createButton()->isBusy());
    if (outcome == "registration time-out")
        runOutTimeout("/player/register");
    // runOutTimeout() waits until the join has arrived, so the registration is over by then and
    // the 2000 ms count for the join alone.
    if (outcome == "join time-out")
        runOutTimeout("/zenqua/v1/add-player");
    if (outcome == "join expired") {
        verifySignedOut();
        return;
    }
    QVERIFY(zq::test::waitUntil([&] { return !page->createButton()->isBusy(); }, kServerWaitMs));
    QCOMPARE(requestsTo("/zenqua/v1/add-player").size(), joins ? 1 : 0);
    const QString shown = m_fixture->bars().currentText();
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
    // Compared with the column in both directions: the note must be there after a time-out and
    // must be absent otherwise.
    QCOMPARE(shown.endsWith(QLatin1Char('\n') + en().outcome_not_known_message()), unknown);
    QCOMPARE(m_fixture->bars().currentColour(), std::optional<BarColour>(colour));
    // The page stays with what was typed. Only a join that may have happened
    // reloads the tournament, and the button waits for it.
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    QCOMPARE(page->firstNameField()->text(), QStringLiteral("Ana"));
    // Both time-outs leave the outcome unknown, but an unknown registration has not touched the
    // tournament. So the registration time-out expects 0 reloads and the join time-out 1.
    QCOMPARE(requestsTo(kDetailRoute).size(), unknown && joins ? 1 : 0);
    QVERIFY(!m_fixture->appState().tournament().isLoading());
}

// The form can be sent by the button and by Return in the e-mail field. Both ways have to respect
// the same request in progress, so three tries while the reply is delayed make one request.
void AdminPagesTest::createPlayerTakesOnePress()
{
    m_fixture->server().script("/player/register", json(400, R"({"message":"No"})", 100));
    auto *page = open<CreatePlayerPage>(new CreatePlayerPage);
    page->createButton()->click();
    page->createButton()->click();
    // The key goes to the line edit inside the form field, where a user would press it.
    QTest::keyClick(page->emailField()->input(), Qt::Key_Return);
    QVERIFY(zq::test::waitUntil([&] { return !page->createButton()->isBusy(); }, kServerWaitMs));
    QCOMPARE(requestsTo("/player/register").size(), 1);
}

QTEST_MAIN(AdminPagesTest)
#include "tst_admin_pages.moc"
