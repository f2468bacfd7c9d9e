// Every route function against the stand-in server: what it sends (method,
// route, query in order, headers, body byte for byte), which replies carry
// what it delivers, and that an action reaches the site once when the
// connection drops before the reply.
#include <QtTest/QtTest>

#include <functional>

#include "app/api/account_routes.h"
#include "app/api/match_routes.h"
#include "app/api/player_routes.h"
#include "app/api/site_routes.h"
#include "app/api/tournament_routes.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/await_task.h"
#include "toolkit/services/http_terms.h"
#include "toolkit/services/settings.h"

namespace api = zq::app::api;
using zq::test::CoreFixture;

using RouteCall = std::function<QCoro::Task<api::Response>()>;
using Query = QList<QPair<QString, QString>>;
// Test data columns carry their values by meta type, so both aliases used as columns have to be
// declared.
Q_DECLARE_METATYPE(RouteCall)
Q_DECLARE_METATYPE(Query)

namespace {

// The fixture's constant time as text, the value expected for "ts" and "_" in the queries.
const QString kNow = QString::number(CoreFixture::kNowMs);

// Which headers a route sends; with both, "Authorization" comes first unless
// ContentTypeFirst.
enum Headers {
    // The values are bits to combine: Bearer | Json is 3, with ContentTypeFirst it is 7, and 0
    // means that neither header is sent. ContentTypeFirst is looked at only when both headers are
    // expected.
    Bearer = 1,
    Json = 2,
    ContentTypeFirst = 4
};

// What a 201 is to a route: an action's reply counts on any 2xx, a read's
// and a sign-in's on 200 alone.
enum On201 {
    Delivered,
    NotDelivered
};

// One route function with everything expected of it. The three tests each take the fields they
// need from the same table, so a new route function is covered by adding one entry.
struct Route
{
    // Tag of the data row. Several entries share a route, such as those of tournament-save, and
    // only this tells them apart in the test output.
    const char *name;
    // Kept as a function because the table is built before the row's fixture exists; the request
    // must start only when the test body calls it.
    RouteCall call;
    QString method;
    // Also the key under which the tests script the server's reply.
    QString route; // rest_route, or the path of a full address
    Query query; // after rest_route and ts
    int headers;
    // Compared as raw bytes, so key order, spacing and number format all count. Left empty where
    // no body is expected.
    QByteArray body;
    On201 on201;
};

// Builds the table anew for each data function. The calls run later, inside a row, so whatever
// they read, such as the default site, is read after init() has set it.
QList<Route> routes()
{
    // The expected body repeats these keys in this order, which is not alphabetical, so the row
    // passes only if the JSON type keeps the order it parsed.
    const zq::json::Json settings
        = zq::json::Json::parse(R"({"tournament_id":7,"name":"Cup","delete_tournament":0})");
    // The functions outlive this call, so the one that needs the settings captures them by copy.
    return {
        {"tournament-detail", [] { return api::getTournamentDetail(7); }, "GET",
            "/zenqua/v1/tournament-detail/7", {}, Bearer, {}, NotDelivered},
        {"check-update", [] { return api::getCheckUpdate(7); }, "GET", "/zenqua/v1/check-update/7",
            {}, Bearer, {}, NotDelivered},
        {"tournaments", [] { return api::getTournaments(2, 40, 20, QStringLiteral("cup a&b")); },
            "GET", "/zenqua/v1/tournaments",
            {{"filter", "2"}, {"offset", "40"}, {"limit", "20"}, {"search", "cup a&b"}}, Bearer, {},
            NotDelivered},
        {"tournament-save, settings", [settings] { return api::postTournamentSettings(settings); },
            "POST", "/zenqua/v1/tournament-save", {}, Bearer | Json,
            R"({"tournament_id":7,"name":"Cup","delete_tournament":0})", Delivered},
        {"tournament-save, location", [] { return api::postTournamentLocation(7, 50.5, 14.25); },
            "POST", "/zenqua/v1/tournament-save", {}, Bearer | Json,
            R"({"tournament_id":7,"latitude":50.5,"longitude":14.25})", Delivered},
        {"tournament-save, final pairing",
            [] {
                // The four ids fill l1, p1, l2 and p2 in the order given: 11 and 12 make the first
                // pair, 13 and 14 the second.
                return api::postFinalPairing(7, {11, 12, 13, 14});
            },
            "POST", "/zenqua/v1/tournament-save", {}, Bearer | Json,
            R"({"tournament_id":7,"l1":11,"p1":12,"l2":13,"p2":14})", Delivered},
        {"tournament-save, final result", [] { return api::postFinalResult(7, 6, 4); }, "POST",
            "/zenqua/v1/tournament-save", {}, Bearer | Json,
            R"({"tournament_id":7,"result_1":6,"result_2":4})", Delivered},
        {"tournament-toggle",
            [] { return api::postTournamentToggle(7, QStringLiteral("registration")); }, "POST",
            "/zenqua/v1/tournament-toggle", {}, Bearer | Json,
            R"({"tournament_id":7,"action_type":"registration"})", Delivered},
        {"tournament-register", [] { return api::postTournamentRegister(7); }, "POST",
            "/zenqua/v1/tournament-register/7", {}, Bearer | Json, {}, Delivered},
        {"add-tournament", [] { return api::postAddTournament(21); }, "POST",
            "/zenqua/v1/add-tournament", {}, Bearer | Json | ContentTypeFirst,
            R"({"tournament_type":21})", Delivered},
        {"setup-example-tournament", [] { return api::postSetupExampleTournament(2); }, "POST",
            "/zenqua/v1/setup-example-tournament", {}, Bearer | Json, R"({"example_number":2})",
            Delivered},
        {"match-result", [] { return api::postMatchResult(7, 3, 6, 2, true); }, "POST",
            "/zenqua/v1/match-result", {}, Bearer | Json,
            R"({"tournament_id":7,"match_number":3,"result_1":6,"result_2":2,"hide":1})",
            Delivered},
        {"change-match-result", [] { return api::postChangeMatchResult(7, 3, 2, 6); }, "POST",
            "/zenqua/v1/change-match-result", {}, Bearer | Json,
            R"({"tournament_id":7,"match_number":3,"result_1":2,"result_2":6})", Delivered},
        {"round-end-action", [] { return api::postRoundEndAction(7, QStringLiteral("new_round")); },
            "POST", "/zenqua/v1/round-end-action", {}, Bearer | Json,
            R"({"tournament_id":7,"action":"new_round"})", Delivered},
        {"candidates",
            [] { return api::getCandidates(QStringLiteral("/zenqua/v1/payment-candidates"), 7); },
            "GET", "/zenqua/v1/payment-candidates", {{"tournament_id", "7"}},
            Bearer | Json | ContentTypeFirst, {}, NotDelivered},
        {"users-all", [] { return api::getUsersAll(7); }, "GET", "/zenqua/v1/users-all",
            {{"tournament_id", "7"}, {"_", kNow}}, Bearer | Json, {}, NotDelivered},
        {"admin-candidates", [] { return api::getAdminCandidates(7); }, "GET",
            "/zenqua/v1/admin-candidates", {{"tournament_id", "7"}, {"_", kNow}}, Bearer | Json, {},
            NotDelivered},
        {"candidate action",
            [] {
                // The action's name becomes the key of the player's id: "confirm_payment" with 31
                // gives "confirm_payment":31 after the tournament's id.
                return api::postCandidateAction(
                    QStringLiteral("/zenqua/v1/tournament-enter-payment"), "confirm_payment", 7,
                    31);
            },
            "POST", "/zenqua/v1/tournament-enter-payment", {}, Bearer | Json | ContentTypeFirst,
            R"({"tournament_id":7,"confirm_payment":31})", Delivered},
        {"add-player", [] { return api::postAddPlayer(7, 31); }, "POST", "/zenqua/v1/add-player",
            {}, Bearer | Json | ContentTypeFirst, R"({"tournament_id":7,"player_to_add":31})",
            Delivered},
        {"remove-player", [] { return api::postRemovePlayer(7, 31); }, "POST",
            "/zenqua/v1/remove-player", {}, Bearer | Json | ContentTypeFirst,
            R"({"tournament_id":7,"player_to_remove":31})", Delivered},
        {"tournament-add-admin", [] { return api::postAddAdmin(7, 31); }, "POST",
            "/zenqua/v1/tournament-add-admin", {}, Bearer | Json | ContentTypeFirst,
            R"({"tournament_id":7,"player_id":31})", Delivered},
        {"login",
            [] {
                // The spaces around the password must arrive as typed; a route that trimmed it
                // would fail this row.
                return api::postLogin(QStringLiteral("jana@example.org"), QStringLiteral(" pw "));
            },
            "POST", "/player/login", {}, Json, R"({"email":"jana@example.org","password":" pw "})",
            NotDelivered},
        {"forgot-password",
            [] { return api::postForgotPassword(QStringLiteral("jana@example.org")); }, "POST",
            "/player/forgot-password", {}, Json, R"({"email":"jana@example.org"})", NotDelivered},
        {"register",
            [] {
                return api::postRegister(QStringLiteral("jana@example.org"), QStringLiteral("Jana"),
                    QStringLiteral("Nováková"), QStringLiteral("pw"));
            },
            "POST", "/player/register", {}, Json,
            R"({"email":"jana@example.org","name":"Jana","surname":"Nováková","password":"pw"})",
            Delivered},
        {"register a player",
            [] {
                // Shares its path with the entry before but sends no password and puts the address
                // last.
                return api::postRegisterPlayer(QStringLiteral("Jana"), QStringLiteral("Nová"),
                    QStringLiteral("jana@example.org"));
            },
            "POST", "/player/register", {}, Json,
            R"({"name":"Jana","surname":"Nová","email":"jana@example.org"})", Delivered},
        {"get-profile", [] { return api::getProfile(); }, "GET", "/zenqua/v1/get-profile", {},
            Bearer, {}, NotDelivered},
        {"edit-profile, names only",
            [] {
                // Passwords that are not given leave their keys out of the body altogether, rather
                // than sending them as null.
                return api::postEditProfile(QStringLiteral("Jana"), QStringLiteral("Nová"),
                    QStringLiteral("JN"), std::nullopt, std::nullopt);
            },
            "POST", "/zenqua/v1/edit-profile", {}, Bearer | Json,
            R"({"first_name":"Jana","last_name":"Nová","display_name":"JN"})", NotDelivered},
        {"edit-profile, with passwords",
            [] {
                // With both passwords given, both keys follow the names, and the spaces inside the
                // values stay.
                return api::postEditProfile(QStringLiteral("Jana"), QStringLiteral("Nová"),
                    QStringLiteral("JN"), QStringLiteral(" new "), QStringLiteral(" new "));
            },
            "POST", "/zenqua/v1/edit-profile", {}, Bearer | Json,
            R"({"first_name":"Jana","last_name":"Nová","display_name":"JN","password":" new ","password_repeat":" new "})",
            NotDelivered},
        {"delete-profile", [] { return api::postDeleteProfile(); }, "POST",
            "/zenqua/v1/delete-profile", {}, Bearer | Json, {}, NotDelivered},
        {"website-info", [] { return api::getWebsiteInfo(zq::Settings::defaultSite()); }, "GET",
            "/zenqua/v1/website-info", {}, 0, {}, NotDelivered},
        {"websites",
            [] {
                // The coordinates are passed as text and must not be reformatted: "50.0" keeps its
                // zero. The limit of 100 is no argument here; the route adds it itself.
                return api::getWebsites(
                    QStringLiteral("club"), QStringLiteral("50.0"), QStringLiteral("14.5"));
            },
            "GET", "/zenqua/v1/websites",
            {{"search", "club"}, {"latitude", "50.0"}, {"longitude", "14.5"}, {"limit", "100"}}, 0,
            {}, NotDelivered},
        {"websites/add",
            [] {
                // The one entry whose request carries no "ts"; routesSendTheirRequests makes the
                // exception by the end of the route.
                return api::postAddWebsite(
                    QStringLiteral("https://club.example.org"), QStringLiteral(""));
            },
            "POST", "/zenqua/v1/websites/add", {}, Json,
            R"({"url":"https://club.example.org","old_url":""})", Delivered},
    };
}

} // namespace

// Three data-driven tests over one table. Qt Test calls each _data function once and then runs
// init(), the test and cleanup() for each row, so a row starts with a fresh server log. The checks
// for exactly one request depend on that.
class RoutesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup();
    void routesSendTheirRequests_data();
    void routesSendTheirRequests();
    void routesDeliverByTheirRule_data();
    void routesDeliverByTheirRule();
    void actionsReachTheSiteOnceOnADroppedConnection_data();
    void actionsReachTheSiteOnceOnADroppedConnection();

private:
    // Lives from init() to cleanup() of one row and is null while the _data functions run.
    std::unique_ptr<CoreFixture> m_fixture;
};

void RoutesTest::init()
{
    // Comes first because the lines below need the address of its server.
    m_fixture = std::make_unique<CoreFixture>();
    // The directory lives on the default site: the same stand-in server.
    qputenv("ZQ_DEFAULT_SITE", m_fixture->server().baseUrl().toString().toUtf8());
    // The token behind the "Bearer tok-1" that the header check expects.
    m_fixture->storeToken(QStringLiteral("tok-1"));
}

void RoutesTest::cleanup()
{
    // The variable belongs to the process, not to the fixture, and would otherwise go on naming a
    // server that is gone.
    qunsetenv("ZQ_DEFAULT_SITE");
    m_fixture.reset();
}

void RoutesTest::routesSendTheirRequests_data()
{
    // Names and types of the columns must match the QFETCH lines of the test, which look them up
    // by name at run time.
    QTest::addColumn<RouteCall>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("route");
    QTest::addColumn<Query>("query");
    QTest::addColumn<int>("headers");
    QTest::addColumn<QByteArray>("body");
    for (const Route &route : routes()) {
        QTest::newRow(route.name) << route.call << route.method << route.route << route.query
                                  << route.headers << route.body;
    }
}

void RoutesTest::routesSendTheirRequests()
{
    QFETCH(RouteCall, call);
    QFETCH(QString, method);
    QFETCH(QString, route);
    QFETCH(Query, query);
    QFETCH(int, headers);
    QFETCH(QByteArray, body);
    // The reply has to be scripted before the call starts. No status is given, and the test
    // expects the reply to arrive as 200.
    m_fixture->server().script(route, {.body = R"({"success":true})"});

    const api::Response response = zq::test::awaitTask(call());
    QCOMPARE(response.status, 200);
    QVERIFY(response.delivered);

    // Also guards the next line: a failed QCOMPARE leaves the function, so first() is not called
    // on an empty list.
    QCOMPARE(m_fixture->server().requests().size(), 1);
    const zq::test::LoggedRequest &sent = m_fixture->server().requests().first();
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.path, QStringLiteral("/index.php"));
    Query expected{{"rest_route", route}, {"ts", kNow}};
    // The directory's registration address is a setting that names only its
    // route.
    if (route.endsWith(QLatin1String("/websites/add")))
        expected = {{"rest_route", route}};
    // The comparison covers the order too. For users-all the full list is rest_route, ts,
    // tournament_id and then "_".
    expected.append(query);
    QCOMPARE(sent.query, expected);
    // An entry without the Bearer bit must not send the token, although one is stored for every
    // row.
    QCOMPARE(sent.header("Authorization"),
        (headers & Bearer) ? QByteArray("Bearer tok-1") : QByteArray());
    QCOMPARE(sent.header("Content-Type"),
        (headers & Json) ? QByteArray("application/json") : QByteArray());
    // The order means something only when both headers are sent. With flags 7 Content-Type must be
    // found before Authorization; with 3 it must come after.
    if ((headers & Bearer) && (headers & Json)) {
        // Both point into the list of headers sent, which keeps their order.
        QCOMPARE(zq::findHeader(sent.headers, "Content-Type")
                < zq::findHeader(sent.headers, "Authorization"),
            bool(headers & ContentTypeFirst));
    }
    QCOMPARE(sent.body, body);
    // The reply says where its request went (a sign-in keeps its tokens
    // with that site).
    QCOMPARE(response.url.host(), m_fixture->server().baseUrl().host());
    QCOMPARE(response.url.port(), m_fixture->server().baseUrl().port());
}

void RoutesTest::routesDeliverByTheirRule_data()
{
    QTest::addColumn<RouteCall>("call");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("deliveredOn201");
    // The enum is reduced to a bool here, which the test can compare directly with the reply's
    // delivered flag.
    for (const Route &route : routes())
        QTest::newRow(route.name) << route.call << route.route << (route.on201 == Delivered);
}

void RoutesTest::routesDeliverByTheirRule()
{
    QFETCH(RouteCall, call);
    QFETCH(QString, route);
    QFETCH(bool, deliveredOn201);
    // 201 is the status that separates the two rules: it is a 2xx but not 200.
    m_fixture->server().script(route, {.status = 201, .body = R"({"success":true})"});

    const api::Response response = zq::test::awaitTask(call());
    // The status must come through unchanged under either rule; only the delivered flag differs,
    // true for add-player and false for tournament-detail.
    QCOMPARE(response.status, 201);
    QCOMPARE(response.delivered, deliveredOn201);
}

void RoutesTest::actionsReachTheSiteOnceOnADroppedConnection_data()
{
    QTest::addColumn<RouteCall>("call");
    QTest::addColumn<QString>("route");
    for (const Route &route : routes()) {
        // Chosen by method and not by on201, so login and edit-profile are included although a 201
        // does not count as delivered for them.
        if (route.method == QLatin1String("POST"))
            QTest::newRow(route.name) << route.call << route.route;
    }
}

void RoutesTest::actionsReachTheSiteOnceOnADroppedConnection()
{
    QFETCH(RouteCall, call);
    QFETCH(QString, route);
    m_fixture->server().script(route, {.dropConnection = true});

    // The call is meant to fail, so failureOf turns what the task throws into a value that the
    // test can examine.
    const zq::test::Failure failure = zq::test::awaitTask(zq::test::failureOf(call()));
    const std::optional<zq::TransportError> error = zq::test::caught<zq::TransportError>(failure);
    // Has to come before the error is used, since the optional is empty when the call succeeded or
    // failed in another way.
    QVERIFY2(error, "a dropped connection passed for a reply");
    // A dropped connection must stay distinguishable from a reply that took too long.
    QVERIFY(!error->isTimeout());
    // An automatic retry would show here as 2 requests, which for an action could mean doing it
    // twice.
    QCOMPARE(m_fixture->server().requests().size(), 1);
    // Shows that the request did reach the server before the connection went, so the case tested
    // is a lost reply.
    QVERIFY(m_fixture->server().requests().first().dropped);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(RoutesTest)
#include "tst_routes.moc"
