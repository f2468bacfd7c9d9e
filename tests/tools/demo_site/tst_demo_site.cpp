// The local demo site: the standings and the draw it works out from the
// results it keeps, and its answers over HTTP to a program that signs in,
// toggles, enters results and reads the detail back.
#include <QtTest/QtTest>

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include "demo_site.h"
#include "demo_tournament.h"

using zq::demo::DemoSite;
using zq::demo::DemoTournament;
using zq::demo::Json;

namespace {

struct Answer
{
    int status = 0;
    Json body;
};

// The statistics row of `player` in `detail`.
Json rowOf(const Json &detail, qint64 player)
{
    for (const Json &row : detail.at("statistics")) {
        if (row.at("player_id") == player)
            return row;
    }
    return {};
}

QList<qint64> drawnPlayers(const Json &detail)
{
    QList<qint64> players;
    for (const Json &match : detail.at("matches_list")) {
        if (match.at("result_1") == 0 && match.at("result_2") == 0) {
            for (const char *place : {"player_1", "player_2", "player_3", "player_4"}) {
                if (match.at(place) != 0)
                    players.append(match.at(place).get<qint64>());
            }
        }
    }
    std::sort(players.begin(), players.end());
    return players;
}

} // namespace

class DemoSiteTest : public QObject
{
    Q_OBJECT

private slots:
    void standingsFollowTheResults_data();
    void standingsFollowTheResults();
    void drawTakesFewestGamesFirst();
    void roundEndFollowsTheSetting_data();
    void roundEndFollowsTheSetting();
    void refusals_data();
    void refusals();
    void resultReadsBackInTheDetail();
    void directoryKeepsARegisteredSite();
    void logLineCarriesNoSecret();
    void scriptsStillAnswerWhatTheSiteLeaves();
    void candidateListsSplitThePlayers_data();
    void candidateListsSplitThePlayers();

private:
    Answer call(DemoSite &site, const QByteArray &method, const QString &route,
        const Json &body = Json(), const QString &token = QString());
    QString signIn(DemoSite &site);

    QNetworkAccessManager m_network;
};

Answer DemoSiteTest::call(DemoSite &site, const QByteArray &method, const QString &route,
    const Json &body, const QString &token)
{
    QUrl url(site.address() + QStringLiteral("/index.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rest_route"), route);
    query.addQueryItem(QStringLiteral("ts"), QStringLiteral("1"));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    const QByteArray bytes = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
    std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, bytes));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return {};
    const QByteArray text = reply->readAll();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        Json::parse(text.toStdString(), nullptr, false)};
}

QString DemoSiteTest::signIn(DemoSite &site)
{
    const Answer answer = call(site, "POST", QStringLiteral("/player/login"),
        {{"email", site.email().toStdString()}, {"password", site.password().toStdString()}});
    if (answer.status != 200 || !answer.body.value("success", false))
        return {};
    return QString::fromStdString(answer.body.at("access_token").get<std::string>());
}

void DemoSiteTest::standingsFollowTheResults_data()
{
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("lost");
    QTest::addColumn<double>("ratio");
    // Player 1 and 2 against 3 and 4: player 1's line after one match.
    QTest::newRow("won") << 6 << 4 << 1 << 0 << 0.6;
    QTest::newRow("lost") << 1 << 6 << 0 << 1 << 0.14;
    QTest::newRow("drawn score") << 5 << 5 << 0 << 0 << 0.5;
}

void DemoSiteTest::standingsFollowTheResults()
{
    QFETCH(int, score1);
    QFETCH(int, score2);
    QFETCH(int, won);
    QFETCH(int, lost);
    QFETCH(double, ratio);
    DemoTournament tournament(1, 21, 1);
    for (qint64 player = 1; player <= 4; ++player)
        tournament.addPlayer(player);
    tournament.setRegistrationOpen(false);
    const Json drawn = tournament.detail(1, {}, Json::object()).at("matches_list").at(0);
    const qint64 onTeam1 = drawn.at("player_1").get<qint64>();
    QVERIFY(tournament.enterResult(drawn.at("match_number").get<qint64>(), score1, score2, false));

    const Json detail = tournament.detail(1, {}, Json::object());
    const Json row = rowOf(detail, onTeam1);
    QCOMPARE(row.at("games"), Json(1));
    QCOMPARE(row.at("won"), Json(won));
    QCOMPARE(row.at("lost"), Json(lost));
    QCOMPARE(row.at("ratio").get<double>(), ratio);
    QCOMPARE(detail.at("matches_played_count"), Json(1));
    // The partner of the first place is counted on the right.
    QCOMPARE(
        row.at("playmates_P"), Json::array({{{"player_id", drawn.at("player_2")}, {"count", 1}}}));
    // The standings are in ranking order.
    double previous = 1.0;
    for (const Json &line : detail.at("statistics")) {
        QVERIFY(line.at("ratio").get<double>() <= previous);
        previous = line.at("ratio").get<double>();
    }
}

void DemoSiteTest::drawTakesFewestGamesFirst()
{
    // Six players on one doubles court: two sit out the first round and
    // are drawn first in the next.
    DemoTournament tournament(1, 21, 1);
    for (qint64 player = 1; player <= 6; ++player)
        tournament.addPlayer(player);
    tournament.setRegistrationOpen(false);
    const Json first = tournament.detail(1, {}, Json::object());
    const QList<qint64> playing = drawnPlayers(first);
    QCOMPARE(playing.size(), 4);
    QList<qint64> resting;
    for (qint64 player = 1; player <= 6; ++player) {
        if (!playing.contains(player)) {
            resting.append(player);
            QCOMPARE(rowOf(first, player).at("rest"), Json(1));
        }
    }
    QVERIFY(tournament.enterResult(
        first.at("matches_list").at(0).at("match_number").get<qint64>(), 6, 2, false));
    const QList<qint64> next = drawnPlayers(tournament.detail(1, {}, Json::object()));
    QCOMPARE(next.size(), 4);
    for (qint64 player : resting)
        QVERIFY2(next.contains(player), qPrintable(QString::number(player)));
}

void DemoSiteTest::roundEndFollowsTheSetting_data()
{
    QTest::addColumn<int>("announce");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<int>("waiting");
    QTest::newRow("no announcement: the next round at once") << 0 << false << 1;
    QTest::newRow("announced: the organiser decides") << 1 << true << 0;
    QTest::newRow("announced with service: drawn and told") << 2 << true << 1;
}

void DemoSiteTest::roundEndFollowsTheSetting()
{
    QFETCH(int, announce);
    QFETCH(bool, notice);
    QFETCH(int, waiting);
    DemoTournament tournament(1, 20, 1);
    QVERIFY(tournament.applySettings({{"announce_round_end", announce}}));
    tournament.addPlayer(1);
    tournament.addPlayer(2);
    tournament.setRegistrationOpen(false);
    QVERIFY(tournament.enterResult(1, 6, 3, false));
    const Json detail = tournament.detail(1, {}, Json::object());
    QCOMPARE(!detail.at("round_end_notice_html").get<std::string>().empty(), notice);
    QCOMPARE(drawnPlayers(detail).size(), waiting * 2);
    if (announce == 1) {
        tournament.continueWithNextRound();
        const Json next = tournament.detail(1, {}, Json::object());
        QCOMPARE(next.at("round_end_notice_html"), Json(""));
        QCOMPARE(drawnPlayers(next).size(), 2);
    }
}

void DemoSiteTest::refusals_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::newRow("detail without a sign-in") << "/zenqua/v1/tournament-detail/7"
                                              << "" << false << 401 << "auth_not_logged_in";
    QTest::newRow("unknown tournament") << "/zenqua/v1/tournament-detail/999"
                                        << "" << true << 404 << "tournament_not_found";
    QTest::newRow("closing the open registration draws")
        << "/zenqua/v1/tournament-toggle"
        << R"({"tournament_id":11,"action_type":"registration"})" << true << 200 << "";
    QTest::newRow("end while registration is open")
        << "/zenqua/v1/tournament-toggle"
        << R"({"tournament_id":11,"action_type":"tournament"})" << true << 400
        << "toggle_tournament_when_reg_open";
    QTest::newRow("unknown toggle") << "/zenqua/v1/tournament-toggle"
                                    << R"({"tournament_id":7,"action_type":"everything"})" << true
                                    << 400 << "toggle_unknown_action";
    QTest::newRow("result of a match never drawn")
        << "/zenqua/v1/match-result"
        << R"({"tournament_id":7,"match_number":70,"result_1":6,"result_2":4,"hide":0})" << true
        << 404 << "match_not_found";
    QTest::newRow("negative score")
        << "/zenqua/v1/match-result"
        << R"({"tournament_id":7,"match_number":7,"result_1":-6,"result_2":4,"hide":0})" << true
        << 400 << "invalid_data";
    QTest::newRow("correction in a closed tournament")
        << "/zenqua/v1/change-match-result"
        << R"({"tournament_id":12,"match_number":1,"result_1":6,"result_2":4})" << true << 400
        << "edit_match_results_closed";
    QTest::newRow("a setting of the wrong type")
        << "/zenqua/v1/tournament-save"
        << R"({"tournament_id":7,"courts_available":"2"})" << true << 400 << "invalid_data";
    QTest::newRow("remove a player who has played")
        << "/zenqua/v1/remove-player"
        << R"({"tournament_id":7,"player_to_remove":102})" << true << 400
        << "remove_player_has_played";
    QTest::newRow("a directory entry that is no web address")
        << "/zenqua/v1/websites/add"
        << R"({"url":"ftp://club.example","old_url":""})" << false << 400 << "";
    QTest::newRow("example number out of range")
        << "/zenqua/v1/setup-example-tournament"
        << R"({"example_number":5})" << true << 400 << "invalid_example_number";
}

void DemoSiteTest::refusals()
{
    QFETCH(QString, route);
    QFETCH(QString, body);
    QFETCH(bool, signedIn);
    QFETCH(int, status);
    QFETCH(QString, code);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QString token = signedIn ? signIn(site) : QString();
    QVERIFY(!signedIn || !token.isEmpty());
    const Answer answer = call(site, body.isEmpty() ? "GET" : "POST", route,
        body.isEmpty() ? Json() : Json::parse(body.toStdString()), token);
    QCOMPARE(answer.status, status);
    if (!code.isEmpty())
        QCOMPARE(QString::fromStdString(answer.body.value("error_code", std::string())), code);
}

void DemoSiteTest::resultReadsBackInTheDetail()
{
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    const QString detailRoute = QStringLiteral("/zenqua/v1/tournament-detail/7");
    const Answer before = call(site, "GET", detailRoute, Json(), token);
    QCOMPARE(before.status, 200);
    QCOMPARE(before.body.at("is_admin"), Json(1));

    const Answer saved = call(site, "POST", QStringLiteral("/zenqua/v1/match-result"),
        {{"tournament_id", 7}, {"match_number", 7}, {"result_1", 6}, {"result_2", 4}, {"hide", 0}},
        token);
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.body, Json({{"action", "match_result_updated"}}));

    const Answer stamp
        = call(site, "GET", QStringLiteral("/zenqua/v1/check-update/7"), Json(), token);
    QVERIFY(stamp.body.get<qint64>() > before.body.at("last_update").get<qint64>());
    const Json after = call(site, "GET", detailRoute, Json(), token).body;
    QCOMPARE(after.at("last_update"), stamp.body);
    QCOMPARE(after.at("matches_played_count").get<int>(),
        before.body.at("matches_played_count").get<int>() + 1);
    // Match 7: players 101 and 104 against 106 and 107.
    const std::pair<int, int> wins[] = {{101, 1}, {104, 1}, {106, 0}, {107, 0}};
    for (const auto &[player, won] : wins) {
        const Json was = rowOf(before.body, player);
        const Json now = rowOf(after, player);
        QCOMPARE(now.at("games").get<int>(), was.at("games").get<int>() + 1);
        QCOMPARE(now.at("won").get<int>(), was.at("won").get<int>() + won);
    }
}

void DemoSiteTest::directoryKeepsARegisteredSite()
{
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QString route = QStringLiteral("/zenqua/v1/websites");
    const auto listed = [&] {
        QStringList sites;
        const Answer answer = call(site, "GET", route);
        for (const Json &entry : answer.body.at("websites"))
            sites.append(QString::fromStdString(entry.at("website").get<std::string>()));
        return sites;
    };
    QCOMPARE(listed(), QStringList({site.address()}));
    const Answer added = call(site, "POST", route + QStringLiteral("/add"),
        {{"url", "https://club.example"}, {"old_url", site.address().toStdString()}});
    QCOMPARE(added.body, Json({{"success", true}}));
    QCOMPARE(listed(), QStringList({site.address(), QStringLiteral("https://club.example")}));
}

void DemoSiteTest::logLineCarriesNoSecret()
{
    const QString password = DemoSite::randomPassword();
    DemoSite site(QStringLiteral("demo@example.org"), password);
    QVERIFY(site.listen());
    QStringList lines;
    connect(&site, &DemoSite::requestAnswered, this,
        [&lines](const QString &line) { lines.append(line); });
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    call(site, "GET", QStringLiteral("/zenqua/v1/tournament-detail/7"), Json(), token);
    QVERIFY(QTest::qWaitFor([&] { return lines.size() == 2; }, 5000));
    QCOMPARE(lines,
        QStringList({QStringLiteral("POST /player/login 200"),
            QStringLiteral("GET /zenqua/v1/tournament-detail/7 200")}));
    for (const QString &line : lines) {
        QVERIFY(!line.contains(password));
        QVERIFY(!line.contains(token));
    }
}

void DemoSiteTest::scriptsStillAnswerWhatTheSiteLeaves()
{
    // A responder that answers nothing leaves the scripted replies in place.
    zq::test::StandInServer server;
    QVERIFY(server.listen());
    server.script(QStringLiteral("/zenqua/v1/check-update"), {.body = "42"});
    server.setResponder([](const zq::test::LoggedRequest &) { return std::nullopt; });
    QNetworkRequest request(QUrl(server.baseUrl().toString()
        + QStringLiteral("/index.php?rest_route=%2Fzenqua%2Fv1%2Fcheck-update%2F7")));
    std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->readAll(), QByteArray("42"));
}

void DemoSiteTest::candidateListsSplitThePlayers_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("withIsAdmin");
    QTest::newRow("payment") << "/zenqua/v1/payment-candidates"
                             << "/zenqua/v1/remove-payment-candidates"
                             << "/zenqua/v1/tournament-enter-payment"
                             << "confirm_payment" << false;
    QTest::newRow("special group") << "/zenqua/v1/special-group-candidates"
                                   << "/zenqua/v1/remove-special-group-candidates"
                                   << "/zenqua/v1/add-to-special-group"
                                   << "player_id" << false;
    QTest::newRow("suspension") << "/zenqua/v1/disable-player-candidates"
                                << "/zenqua/v1/restore-player-candidates"
                                << "/zenqua/v1/tournament-disable-player"
                                << "disable_player" << true;
}

void DemoSiteTest::candidateListsSplitThePlayers()
{
    // Each pair of lists splits the tournament's players between those the
    // action is offered for and those it can be undone for, and a player the
    // action is taken for moves from the one to the other.
    QFETCH(QString, offered);
    QFETCH(QString, undone);
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(bool, withIsAdmin);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    const Json ofTournament = {{"tournament_id", 7}};
    const auto idsOf = [&](const QString &route, QList<qint64> &ids) {
        const Answer answer = call(site, "POST", route, ofTournament, token);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body.contains("is_admin"), withIsAdmin);
        if (withIsAdmin)
            QCOMPARE(answer.body.at("is_admin"), Json(1));
        ids.clear();
        for (const Json &entry : answer.body.at("candidates")) {
            QVERIFY(!entry.at("display_name").get<std::string>().empty());
            ids.append(entry.at("id").get<qint64>());
        }
        std::sort(ids.begin(), ids.end());
    };
    const Answer all
        = call(site, "POST", QStringLiteral("/zenqua/v1/users-all"), ofTournament, token);
    QCOMPARE(all.status, 200);
    QList<qint64> players;
    for (const Json &id : all.body.at("players"))
        players.append(id.get<qint64>());
    std::sort(players.begin(), players.end());
    QVERIFY(!players.isEmpty());

    QList<qint64> yes;
    QList<qint64> no;
    idsOf(offered, yes);
    idsOf(undone, no);
    if (QTest::currentTestFailed())
        return;
    QList<qint64> both = yes + no;
    std::sort(both.begin(), both.end());
    QCOMPARE(both, players);
    QVERIFY(!yes.isEmpty());

    const qint64 moved = yes.first();
    Json body = ofTournament;
    body[field.toStdString()] = moved;
    QCOMPARE(call(site, "POST", action, body, token).status, 200);
    QList<qint64> yesAfter;
    QList<qint64> noAfter;
    idsOf(offered, yesAfter);
    idsOf(undone, noAfter);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!yesAfter.contains(moved));
    QVERIFY(noAfter.contains(moved));
    QCOMPARE(yesAfter.size() + noAfter.size(), players.size());
}

QTEST_GUILESS_MAIN(DemoSiteTest)
#include "tst_demo_site.moc"
