// The local demo site: the standings and the draw it works out from the
// results it keeps, and its answers over HTTP to a program that signs in,
// toggles, enters results and reads the detail back.
#include <QtTest/QtTest>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QTcpSocket>

#include "demo_site.h"
#include "demo_tournament.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/wait_until.h"

using zq::demo::DemoSite;
using zq::demo::DemoTournament;
using zq::demo::Json;

namespace {

// Status 0 means that no answer came in time, which no real HTTP status can be confused with. The
// body is then null.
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
    // A player without a row gives null, on which at() throws, so a test cannot go on with made-up
    // numbers.
    return {};
}

// The players of the matches that wait for a result, which is told by both scores being 0. The ids
// are sorted so that two draws can be compared or searched without regard to places.
QList<qint64> drawnPlayers(const Json &detail)
{
    QList<qint64> players;
    for (const Json &match : detail.at("matches_list")) {
        if (match.at("result_1") == 0 && match.at("result_2") == 0) {
            for (const char *place : {"player_1", "player_2", "player_3", "player_4"}) {
                // A place holds 0 when nobody stands on it, as in a match of one against one; such
                // places are no players.
                if (match.at(place) != 0)
                    players.append(match.at(place).get<qint64>());
            }
        }
    }
    std::sort(players.begin(), players.end());
    return players;
}

// The bytes of a request that the site gets as they are, `pieces` one after
// the other, and what came back until the site closed the connection.
QByteArray exchange(const QString &address, const QList<QByteArray> &pieces)
{
    // Works on a bare socket, because QNetworkAccessManager would frame the body itself and leave
    // no say over chunks or a false length. An empty result means that the connection failed or
    // was not closed in time.
    const QUrl site(address);
    QTcpSocket socket;
    socket.connectToHost(site.host(), quint16(site.port()));
    if (!socket.waitForConnected(10000))
        return {};
    QByteArray answer;
    // Collects the bytes as they arrive during the wait below, so the answer is complete even if
    // it comes in several parts.
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
        [&socket, &answer] { answer += socket.readAll(); });
    // write() only queues the bytes; they leave while the wait below runs the event loop.
    for (const QByteArray &piece : pieces)
        socket.write(piece);
    // An answer counts once the site has closed the connection after it.
    if (!zq::test::waitUntil(
            [&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }, 60000))
        return {};
    return answer + socket.readAll();
}

// Skips the nine characters of "HTTP/1.1 " and reads the next three, here 413. An empty or foreign
// answer gives 0, so a failed exchange() never looks like a status.
int statusOf(const QByteArray &answer)
{
    // "HTTP/1.1 413 Payload Too Large"
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

// `framing` is the header that tells the body's length, with its own line end; the blank line that
// closes the head is added here. The route goes into the query encoded, so "/player/login" becomes
// "%2Fplayer%2Flogin".
QByteArray requestHead(const QByteArray &route, const QByteArray &framing)
{
    return "POST /index.php?rest_route=" + QUrl::toPercentEncoding(QString::fromLatin1(route))
        + "&ts=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + framing
        + "\r\n";
}

// `body` in chunks of 64 KiB, as a body of unknown length goes.
QList<QByteArray> chunked(const QByteArray &body)
{
    // A body of 1 MiB makes sixteen full pieces; one byte more starts a seventeenth.
    return zq::test::chunks(body, 65536);
}

} // namespace

// The tests build their own DemoSite or DemoTournament, and the data-driven ones do so again for
// each row. Results, sign-ins and directory entries therefore do not carry over, and only the
// network manager is shared.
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
    void wrongTypeIsRefused_data();
    void wrongTypeIsRefused();
    void textHoldingAnIntegerIsTaken_data();
    void textHoldingAnIntegerIsTaken();
    void bodyOverTheLimitIsRefused_data();
    void bodyOverTheLimitIsRefused();
    void oversizedRequestIsRefusedBeforeItIsWhole_data();
    void oversizedRequestIsRefusedBeforeItIsWhole();
    void consoleShowsOneLinePerRequest_data();
    void consoleShowsOneLinePerRequest();

private:
    Answer call(DemoSite &site, const QByteArray &method, const QString &route,
        const Json &body = Json(), const QString &token = QString(),
        const QString &query = QString());
    // The same with a body of these bytes.
    Answer send(DemoSite &site, const QByteArray &method, const QString &route,
        const QByteArray &bytes, const QString &token, const QString &query);
    // Gives the access token, or an empty string when the sign-in is refused or unanswered;
    // callers check for that before they go on.
    QString signIn(DemoSite &site);

    // A member, so that it outlives the replies, which the tests delete themselves.
    QNetworkAccessManager m_network;
};

// A null Json stands for no body at all; any other value is sent as its JSON text.
Answer DemoSiteTest::call(DemoSite &site, const QByteArray &method, const QString &route,
    const Json &body, const QString &token, const QString &more)
{
    return send(site, method, route,
        body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()), token, more);
}

// Sends the bytes as they are and never parses them, so a test can pass a body that is malformed
// or of the wrong types.
Answer DemoSiteTest::send(DemoSite &site, const QByteArray &method, const QString &route,
    const QByteArray &bytes, const QString &token, const QString &more)
{
    QUrl url(site.address() + QStringLiteral("/index.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rest_route"), route);
    query.addQueryItem(QStringLiteral("ts"), QStringLiteral("1"));
    // Takes further parameters as one query text: "filter=0&offset=1.5&limit=20" is split into
    // three pairs that follow the route and the time stamp.
    for (const auto &[name, value] : QUrlQuery(more).queryItems())
        query.addQueryItem(name, value);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Without a token the header is left out altogether, which is how a program that is not signed
    // in asks.
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The caller owns the reply that the manager returns; the unique_ptr deletes it on the timeout
    // path too.
    std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, bytes));
    if (!zq::test::waitUntil([&] { return reply->isFinished(); }, 10000))
        return {};
    // Refusals carry a JSON body as well, so the body is read whatever the status. With exceptions
    // switched off, a text that is no JSON gives a discarded value instead of throwing.
    const QByteArray text = reply->readAll();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        Json::parse(text.toStdString(), nullptr, false)};
}

QString DemoSiteTest::signIn(DemoSite &site)
{
    const Answer answer = call(site, "POST", QStringLiteral("/player/login"),
        {{"email", site.email().toStdString()}, {"password", site.password().toStdString()}});
    // The status comes first for a reason: value() throws on a body that is not an object, and a
    // timed-out call has a null one with status 0.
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
    // The ratio is the player's own points over all points of the match, to two decimals: 1 / (1 +
    // 6) = 0.1428..., hence 0.14. The row before gives 6 / 10 = 0.6.
    QTest::newRow("lost") << 1 << 6 << 0 << 1 << 0.14;
    // Equal scores count as a game played, but neither as won nor as lost, and the ratio is 5 /
    // 10.
    QTest::newRow("drawn score") << 5 << 5 << 0 << 0 << 0.5;
}

// Plays one match in a fresh tournament and reads the statistics of one of its players.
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
    // Closing the registration draws the first match, so it has to come after the players are
    // added and before the detail is read.
    tournament.setRegistrationOpen(false);
    const Json drawn = tournament.detail(1, {}, Json::object()).at("matches_list").at(0);
    // Who stands on which place is up to the draw. The test reads the player from the match
    // instead of assuming number 1, and the scores are then seen from that side.
    const qint64 onTeam1 = drawn.at("player_1").get<qint64>();
    QVERIFY(tournament.enterResult(drawn.at("match_number").get<qint64>(), score1, score2, false));

    const Json detail = tournament.detail(1, {}, Json::object());
    const Json row = rowOf(detail, onTeam1);
    QCOMPARE(row.at("games"), Json(1));
    QCOMPARE(row.at("won"), Json(won));
    QCOMPARE(row.at("lost"), Json(lost));
    // QCOMPARE compares doubles with a small tolerance, so 0.14 need not agree to the last bit.
    QCOMPARE(row.at("ratio").get<double>(), ratio);
    QCOMPARE(detail.at("matches_played_count"), Json(1));
    // The partner of the first place is counted on the right.
    QCOMPARE(
        row.at("playmates_P"), Json::array({{{"player_id", drawn.at("player_2")}, {"count", 1}}}));
    // The standings are in ranking order.
    double previous = 1.0;
    // 1.0 is the highest ratio there can be, so the first line passes, and each later one must not
    // exceed the line before it.
    for (const Json &line : detail.at("statistics")) {
        QVERIFY(line.at("ratio").get<double>() <= previous);
        previous = line.at("ratio").get<double>();
    }
}

// Checks fairness over two rounds: whoever sat out the first must be on court in the second.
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
    // Six players and one match of four leave two over, who are collected below with a rest count
    // of 1.
    QCOMPARE(playing.size(), 4);
    QList<qint64> resting;
    for (qint64 player = 1; player <= 6; ++player) {
        if (!playing.contains(player)) {
            resting.append(player);
            QCOMPARE(rowOf(first, player).at("rest"), Json(1));
        }
    }
    // Entering the only open result ends the round, and the next draw follows at once, so the
    // detail read below already shows it.
    QVERIFY(tournament.enterResult(
        first.at("matches_list").at(0).at("match_number").get<qint64>(), 6, 2, false));
    const QList<qint64> next = drawnPlayers(tournament.detail(1, {}, Json::object()));
    QCOMPARE(next.size(), 4);
    // Only the two rested players are certain to be drawn. The other two places may go to any of
    // the four who played, so nothing is asked of them.
    for (qint64 player : resting)
        QVERIFY2(next.contains(player), qPrintable(QString::number(player)));
}

// `waiting` counts the matches that are drawn and open right after the last result of the round,
// and `notice` tells whether the detail then carries a text about the round's end.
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
    // The setting is applied before the first draw, so it holds for the round that ends below.
    QVERIFY(tournament.applySettings({{"announce_round_end", announce}}));
    tournament.addPlayer(1);
    tournament.addPlayer(2);
    tournament.setRegistrationOpen(false);
    // The first match drawn in a new tournament has number 1, and with two players it is the whole
    // round.
    QVERIFY(tournament.enterResult(1, 6, 3, false));
    const Json detail = tournament.detail(1, {}, Json::object());
    QCOMPARE(!detail.at("round_end_notice_html").get<std::string>().empty(), notice);
    // Two players stand in a match here, so one waiting match means two drawn players, and none
    // means an empty list.
    QCOMPARE(drawnPlayers(detail).size(), waiting * 2);
    // Only the value 1 holds the draw back until the organiser goes on. Doing so must clear the
    // notice and draw the next match, both in one step.
    if (announce == 1) {
        tournament.continueWithNextRound();
        const Json next = tournament.detail(1, {}, Json::object());
        QCOMPARE(next.at("round_end_notice_html"), Json(""));
        QCOMPARE(drawnPlayers(next).size(), 2);
    }
}

// An empty body makes the request a GET, and an empty code means that only the status is checked.
// Tournaments 7, 11 and 12 come with the site: 7 is being played, 11 is open for registration, 12
// is closed.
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
    // One row that succeeds, as a counterpart to the next: tournament 11 may close its
    // registration, but may not end while it is open. Both rows find it open, since a new site is
    // started for each.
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
    // Match 70 does not exist, while match 7 of the same tournament takes a result in
    // resultReadsBackInTheDetail(). The refusal is thus about the match, not about the body.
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
    QTest::newRow("a setting out of range")
        << "/zenqua/v1/tournament-save"
        << R"({"tournament_id":7,"tournament_type":30})" << true << 400 << "invalid_data";
    QTest::newRow("remove a player who has played")
        << "/zenqua/v1/remove-player"
        << R"({"tournament_id":7,"player_to_remove":102})" << true << 400
        << "remove_player_has_played";
    // The directory is asked without a sign-in. The address is well formed, and it is the scheme
    // that makes it unfit.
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
    // Without this check, a sign-in that failed would show up as a puzzling 401 in a row that
    // expects something else.
    QVERIFY(!signedIn || !token.isEmpty());
    const Answer answer = call(site, body.isEmpty() ? "GET" : "POST", route,
        body.isEmpty() ? Json() : Json::parse(body.toStdString()), token);
    QCOMPARE(answer.status, status);
    // Successful answers need not have an error code; value() then gives an empty text, and rows
    // without a code skip the comparison.
    if (!code.isEmpty())
        QCOMPARE(QString::fromStdString(answer.body.value("error_code", std::string())), code);
}

// Follows one result through the site: the detail before, the saved result, the update stamp, and
// the detail after. The numbers are compared as differences, so the test does not depend on the
// results that the site starts with.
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

    // Match 7 is drawn but has no result yet, so this adds a played match rather than correcting
    // one.
    const Answer saved = call(site, "POST", QStringLiteral("/zenqua/v1/match-result"),
        {{"tournament_id", 7}, {"match_number", 7}, {"result_1", 6}, {"result_2", 4}, {"hide", 0}},
        token);
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.body, Json({{"action", "match_result_updated"}}));

    const Answer stamp
        = call(site, "GET", QStringLiteral("/zenqua/v1/check-update/7"), Json(), token);
    // The stamp has to rise strictly: a program that polls check-update compares it with the
    // last_update it holds and would miss the result if they were equal.
    QVERIFY(stamp.body.get<qint64>() > before.body.at("last_update").get<qint64>());
    const Json after = call(site, "GET", detailRoute, Json(), token).body;
    // Both routes must give the same stamp, or a program would take the detail it has just fetched
    // for outdated.
    QCOMPARE(after.at("last_update"), stamp.body);
    QCOMPARE(after.at("matches_played_count").get<int>(),
        before.body.at("matches_played_count").get<int>() + 1);
    // Match 7: players 101 and 104 against 106 and 107.
    const std::pair<int, int> wins[] = {{101, 1}, {104, 1}, {106, 0}, {107, 0}};
    // With 6 to 4 the first pair wins. All four players get one more game, but only 101 and 104
    // get one more win.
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
    // Asks the site anew at each call, so the same check can run before and after the entry is
    // added.
    const auto listed = [&] {
        QStringList sites;
        const Answer answer = call(site, "GET", route);
        for (const Json &entry : answer.body.at("websites"))
            sites.append(QString::fromStdString(entry.at("website").get<std::string>()));
        return sites;
    };
    // A fresh site lists itself and nothing else.
    QCOMPARE(listed(), QStringList({site.address()}));
    // The site's own address is given as the old one, yet its entry must stay: the new address is
    // added after it and does not take its place.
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
    // Connected before the first request, since a line that was emitted earlier would be lost.
    connect(&site, &DemoSite::requestAnswered, this,
        [&lines](const QString &line) { lines.append(line); });
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    call(site, "GET", QStringLiteral("/zenqua/v1/tournament-detail/7"), Json(), token);
    // The line and the answer reach the test separately, so it waits for both lines rather than
    // counting them as soon as the last reply is in.
    QVERIFY(zq::test::waitUntil([&] { return lines.size() == 2; }, 5000));
    // A line is made of the method, the route and the status. Neither the rest of the query nor a
    // header or body is part of it, and these are where the token and the password travel.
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
    // The script is given without the tournament's number, and the request below for
    // ".../check-update/7" still finds it.
    server.script(QStringLiteral("/zenqua/v1/check-update"), {.body = "42"});
    server.setResponder([](const zq::test::LoggedRequest &) { return std::nullopt; });
    QNetworkRequest request(QUrl(server.baseUrl().toString()
        + QStringLiteral("/index.php?rest_route=%2Fzenqua%2Fv1%2Fcheck-update%2F7")));
    std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    QVERIFY(zq::test::waitUntil([&] { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->readAll(), QByteArray("42"));
}

// Each row names the list an action is offered from, the list it can be undone from, the action
// itself, and the body field that carries the player. Only the suspension lists tell whether the
// asker is an administrator.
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
    // Fills a list that the caller passes instead of returning one, because QCOMPARE and QVERIFY
    // leave the enclosing function with a bare return. A failure in here therefore ends only the
    // lambda.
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
    // The full list of the tournament's players is the measure for the two lists below.
    QList<qint64> players;
    for (const Json &id : all.body.at("players"))
        players.append(id.get<qint64>());
    std::sort(players.begin(), players.end());
    QVERIFY(!players.isEmpty());

    QList<qint64> yes;
    QList<qint64> no;
    idsOf(offered, yes);
    idsOf(undone, no);
    // Needed because a failed check inside idsOf() does not stop the test; without it, the test
    // would go on with half-filled lists.
    if (QTest::currentTestFailed())
        return;
    // Joined and sorted, the two lists must equal the full one. This rules out a missing player
    // and also one who is in both lists, as that id would then appear twice.
    QList<qint64> both = yes + no;
    std::sort(both.begin(), both.end());
    QCOMPARE(both, players);
    QVERIFY(!yes.isEmpty());

    // Any player the action is offered for will do; the check above makes sure that there is one.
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
    // Together with the two checks above, the unchanged total shows that the move neither dropped
    // nor doubled anybody.
    QCOMPARE(yesAfter.size() + noAfter.size(), players.size());
}

// One row breaks one field and leaves the rest of its body usable, so a refusal can be traced to
// that field. The helpers below build the rows, and their names give the route and the field.
void DemoSiteTest::wrongTypeIsRefused_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("signedIn");
    // For a body sent by POST. Most routes want a sign-in, so that is the default, and the sign-in
    // and registration routes pass false.
    const auto row
        = [](const char *name, const char *route, const char *body, bool signedIn = true) {
              QTest::newRow(name) << QString::fromLatin1(route) << QString()
                                  << QString::fromUtf8(body) << signedIn;
          };
    // For a route that is asked through its query; the empty body turns the request into a GET.
    const auto queried = [](const char *name, const char *route, const char *query) {
        QTest::newRow(name) << QString::fromLatin1(route) << QString::fromLatin1(query) << QString()
                            << true;
    };
    // Every field that a route reads, of a type that the program never sends
    // there.
    row("websites/add url", "/zenqua/v1/websites/add", R"({"url":5,"old_url":""})", false);
    row("websites/add old_url", "/zenqua/v1/websites/add",
        R"({"url":"https://club.example","old_url":[1]})", false);
    row("login email", "/player/login", R"({"email":5,"password":"x"})", false);
    row("login password", "/player/login", R"({"email":"a@example.org","password":true})", false);
    row("register email", "/player/register",
        R"({"email":1,"name":"A","surname":"B","password":"p"})", false);
    row("register name", "/player/register",
        R"({"email":"n@example.org","name":[],"surname":"B","password":"p"})", false);
    row("register surname", "/player/register",
        R"({"email":"n@example.org","name":"A","surname":{},"password":"p"})", false);
    row("register password", "/player/register",
        R"({"email":"n@example.org","name":"A","surname":"B","password":7})", false);
    row("forgot-password email", "/player/forgot-password", R"({"email":1})", false);
    for (const char *field :
        {"first_name", "last_name", "display_name", "password", "password_repeat"}) {
        const QByteArray name = QByteArray("edit-profile ") + field;
        // Gives a body such as {"first_name":1}, with nothing in it but the wrong field.
        const QByteArray body = QByteArray(R"({")") + field + R"(":1})";
        row(name.constData(), "/zenqua/v1/edit-profile", body.constData());
    }
    row("add-tournament tournament_type", "/zenqua/v1/add-tournament",
        R"({"tournament_type":"21"})");
    // Text is not taken for this number even though it holds one. The fields where such text is
    // accepted are in textHoldingAnIntegerIsTaken_data().
    row("save tournament_id", "/zenqua/v1/tournament-save", R"({"tournament_id":"11","name":"X"})");
    row("save name", "/zenqua/v1/tournament-save", R"({"tournament_id":11,"name":5})");
    row("save courts_available", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"courts_available":"2"})");
    row("save tournament_type", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"tournament_type":"25"})");
    row("save latitude", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"latitude":true,"longitude":14.4})");
    row("save longitude", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"latitude":50.1,"longitude":[14.4]})");
    // 1.5 is wrong for all of these: some settings are accepted as text that holds an integer, so
    // "20" would not do as a bad value, but a fraction is no integer in either form.
    for (const char *setting : {"average_result", "announce_round_end", "games_hour", "whole_names",
             "visibility", "max_players", "allow_input_results", "two_special_group",
             "two_out_group", "special_group_can_win", "minimum_matches", "temp_suspend_winner",
             "min_not_playing", "play_final_match", "payment_display", "new_post"}) {
        const QByteArray name = QByteArray("save ") + setting;
        const QByteArray body = QByteArray(R"({"tournament_id":11,")") + setting + R"(":1.5})";
        row(name.constData(), "/zenqua/v1/tournament-save", body.constData());
    }
    row("save invitation", "/zenqua/v1/tournament-save", R"({"tournament_id":11,"invitation":7})");
    row("save empty_tournament", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"empty_tournament":[1]})");
    row("save delete_tournament", "/zenqua/v1/tournament-save",
        R"({"tournament_id":11,"delete_tournament":"1"})");
    // Each field in turn as text or as a list: the same value in a form the
    // program never sends.
    const auto eachAs = [&row](const char *route, const Json &body,
                            std::initializer_list<const char *> fields, bool asText) {
        // Starts from the good body for each field, so the errors do not add up. With asText a 6
        // becomes "6", otherwise it becomes [6].
        for (const char *field : fields) {
            Json wrong = body;
            wrong[field] = asText ? Json(std::to_string(body.at(field).get<qint64>()))
                                  : Json::array({body.at(field)});
            // Cuts off the 11 characters of "/zenqua/v1/", so that "/zenqua/v1/match-result" and
            // "hide" give the row name "match-result hide".
            const QByteArray name = QByteArray(route).mid(11) + " " + field;
            row(name.constData(), route, wrong.dump().c_str());
        }
    };
    eachAs("/zenqua/v1/tournament-save",
        {{"tournament_id", 12}, {"l1", 101}, {"p1", 102}, {"l2", 103}, {"p2", 104}},
        {"l1", "p1", "l2", "p2"}, true);
    row("final result_1", "/zenqua/v1/tournament-save",
        R"({"tournament_id":12,"result_1":"21","result_2":18})");
    row("final result_2", "/zenqua/v1/tournament-save",
        R"({"tournament_id":12,"result_1":21,"result_2":[18]})");
    row("toggle tournament_id", "/zenqua/v1/tournament-toggle",
        R"({"tournament_id":[11],"action_type":"registration"})");
    row("toggle action_type", "/zenqua/v1/tournament-toggle",
        R"({"tournament_id":11,"action_type":1})");
    eachAs("/zenqua/v1/match-result",
        {{"tournament_id", 7}, {"match_number", 7}, {"result_1", 6}, {"result_2", 4}, {"hide", 0}},
        {"tournament_id", "match_number", "result_1", "result_2", "hide"}, true);
    // Here the values go as lists, so that [6] is covered on a result route as well as "6".
    eachAs("/zenqua/v1/change-match-result",
        {{"tournament_id", 7}, {"match_number", 1}, {"result_1", 6}, {"result_2", 4}},
        {"tournament_id", "match_number", "result_1", "result_2"}, false);
    row("round-end-action tournament_id", "/zenqua/v1/round-end-action",
        R"({"tournament_id":"7","action":"hide"})");
    row("round-end-action action", "/zenqua/v1/round-end-action",
        R"({"tournament_id":7,"action":["next"]})");
    row("add-player tournament_id", "/zenqua/v1/add-player",
        R"({"tournament_id":"11","player_to_add":108})");
    // A list and not the text "108", because this field does take text that holds an integer.
    row("add-player player_to_add", "/zenqua/v1/add-player",
        R"({"tournament_id":11,"player_to_add":[108]})");
    row("remove-player tournament_id", "/zenqua/v1/remove-player",
        R"({"tournament_id":"11","player_to_remove":106})");
    row("remove-player player_to_remove", "/zenqua/v1/remove-player",
        R"({"tournament_id":11,"player_to_remove":"106"})");
    row("add-admin tournament_id", "/zenqua/v1/tournament-add-admin",
        R"({"tournament_id":"11","player_id":102})");
    row("add-admin player_id", "/zenqua/v1/tournament-add-admin",
        R"({"tournament_id":11,"player_id":"102"})");
    // Routes that share one body shape, a tournament and a player, and differ only in the name of
    // the player's field.
    const std::pair<const char *, const char *> actions[] = {
        {"/zenqua/v1/tournament-enter-payment", "confirm_payment"},
        {"/zenqua/v1/tournament-remove-payment", "remove_payment"},
        {"/zenqua/v1/add-to-special-group", "player_id"},
        {"/zenqua/v1/remove-from-special-group", "player_id"},
        {"/zenqua/v1/tournament-disable-player", "disable_player"},
        {"/zenqua/v1/tournament-restore-player", "restore_player"},
    };
    // Makes two rows for each route: first the player as text beside a good tournament number,
    // then the tournament as text beside a good player.
    for (const auto &[route, field] : actions) {
        const QByteArray name = QByteArray(route).mid(11) + " " + field;
        const QByteArray body = QByteArray(R"({"tournament_id":7,")") + field + R"(":"102"})";
        row(name.constData(), route, body.constData());
        const QByteArray idName = QByteArray(route).mid(11) + " tournament_id";
        const QByteArray idBody = QByteArray(R"({"tournament_id":"7",")") + field + R"(":102})";
        row(idName.constData(), route, idBody.constData());
    }
    row("setup-example-tournament example_number", "/zenqua/v1/setup-example-tournament",
        R"({"example_number":"1"})");
    // The lists take the tournament from the query, as decimal text.
    for (const char *route :
        {"/zenqua/v1/payment-candidates", "/zenqua/v1/remove-payment-candidates",
            "/zenqua/v1/special-group-candidates", "/zenqua/v1/remove-special-group-candidates",
            "/zenqua/v1/disable-player-candidates", "/zenqua/v1/restore-player-candidates",
            "/zenqua/v1/users-all", "/zenqua/v1/admin-candidates"}) {
        // The query can only carry text, so the wrong value is one that does not read as a decimal
        // number.
        const QByteArray name = QByteArray(route).mid(11) + " tournament_id";
        queried(name.constData(), route, "tournament_id=seven");
    }
    // The three rows break the filter, the offset and the limit in turn and leave the other two
    // readable.
    queried("tournaments filter", "/zenqua/v1/tournaments", "filter=open&offset=0&limit=20");
    queried("tournaments offset", "/zenqua/v1/tournaments", "filter=0&offset=1.5&limit=20");
    queried("tournaments limit", "/zenqua/v1/tournaments", "filter=0&offset=0&limit=twenty");
    // Nested deeper than any reader of the program takes.
    static const QByteArray deep = R"({"email":)" + QByteArray(100000, '[')
        + QByteArray(100000, ']') + R"(,"password":"x"})";
    // The brackets are balanced and the JSON is well formed, so only its depth of 100000 lists can
    // be the reason for the refusal.
    row("nested too deeply", "/player/login", deep.constData(), false);
}

void DemoSiteTest::wrongTypeIsRefused()
{
    // A field of the wrong type is refused as a bad body, and changes
    // nothing: the site stays up with its tournaments as they were.
    QFETCH(QString, route);
    QFETCH(QString, query);
    QFETCH(QString, body);
    QFETCH(bool, signedIn);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    // Signs in for every row, since the stamps below need a token. Whether the tested request
    // itself carries it is decided by signedIn.
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    // Reads the last_update of the three tournaments that come with the site. A detail that cannot
    // be read gives -1, so a tournament that is lost between the two readings shows as a
    // difference.
    const auto stamps = [&] {
        QList<qint64> seen;
        for (qint64 id : {DemoSite::kPlayingTournamentId, DemoSite::kOpenTournamentId,
                 DemoSite::kClosedTournamentId}) {
            const Answer detail = call(site, "GET",
                QStringLiteral("/zenqua/v1/tournament-detail/%1").arg(id), Json(), token);
            seen.append(detail.status == 200 ? detail.body.at("last_update").get<qint64>() : -1);
        }
        return seen;
    };
    const QList<qint64> before = stamps();

    // Uses send() and not call(), so that the body reaches the site byte for byte.
    const Answer answer = send(site, body.isEmpty() ? "GET" : "POST", route, body.toUtf8(),
        signedIn ? token : QString(), query);
    QCOMPARE(answer.status, 400);
    // The whole body is compared, so the answer may carry nothing beside the code.
    QCOMPARE(answer.body, Json({{"error_code", "bad_data"}}));
    // A change raises last_update, so equal stamps mean that no part of the request was carried
    // out before the bad field was met.
    QCOMPARE(stamps(), before);
}

// The counterpart to the wrong types above: forms that look wrong but are sent by the program, and
// so have to be taken.
void DemoSiteTest::textHoldingAnIntegerIsTaken_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("body");
    QTest::addColumn<qint64>("tournament");
    QTest::addColumn<QString>("key");
    // Empty: the value the detail held before.
    QTest::addColumn<QString>("expected");
    // The settings go back as the site delivered them, and a site may deliver
    // them as texts; the create-player page passes the id that the
    // registration answered on unchanged.
    QTest::newRow("a setting as the site may deliver it")
        << "/zenqua/v1/tournament-save"
        << R"({"tournament_id":7,"max_players":"20"})" << DemoSite::kPlayingTournamentId
        << "max_players"
        << "20";
    // The id goes in as the text "108" and must come out as a number at the end of the players, so
    // the site converts it instead of storing it as it came.
    QTest::newRow("a registered user's id as text")
        << "/zenqua/v1/add-player"
        << R"({"tournament_id":11,"player_to_add":"108"})" << DemoSite::kOpenTournamentId
        << "players"
        << "[101,102,103,104,105,106,108]";
    // The settings page sends null while it holds no location.
    QTest::newRow("no location held")
        << "/zenqua/v1/tournament-save"
        << R"({"tournament_id":7,"latitude":null,"longitude":null,"name":"Spring"})"
        << DemoSite::kPlayingTournamentId << "latitude"
        << "";
}

void DemoSiteTest::textHoldingAnIntegerIsTaken()
{
    QFETCH(QString, route);
    QFETCH(QString, body);
    QFETCH(qint64, tournament);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QString token = signIn(site);
    QVERIFY(!token.isEmpty());
    const QString detailRoute = QStringLiteral("/zenqua/v1/tournament-detail/%1").arg(tournament);
    // Kept for the row without an expected value, which compares the field with this earlier
    // state.
    const Json before = call(site, "GET", detailRoute, Json(), token).body;

    const Answer answer = call(site, "POST", route, Json::parse(body.toStdString()), token);
    QCOMPARE(answer.status, 200);
    const Answer after = call(site, "GET", detailRoute, Json(), token);
    QCOMPARE(after.status, 200);
    // The expected text is read as JSON, so "20" in the row stands for the number 20. A setting
    // that came back as a text would fail here.
    QCOMPARE(after.body.at(key.toStdString()),
        expected.isEmpty() ? before.at(key.toStdString()) : Json::parse(expected.toStdString()));
    // Shows that the request was carried out, not just answered. The row with null needs this
    // most, as its location is the same before and after.
    QVERIFY(after.body.at("last_update").get<qint64>() > before.at("last_update").get<qint64>());
}

void DemoSiteTest::bodyOverTheLimitIsRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("inChunks");
    QTest::addColumn<int>("status");
    // The site takes bodies of up to 1 MiB.
    const qint64 limit = 1024 * 1024;
    // The limit itself is still allowed: 1048576 bytes pass and 1048577 are refused. Both are
    // tried with a stated length and in chunks, where the site learns the size only by counting.
    QTest::newRow("at the limit") << limit << false << 200;
    QTest::newRow("one byte over") << limit + 1 << false << 413;
    QTest::newRow("in chunks, at the limit") << limit << true << 200;
    QTest::newRow("in chunks, one byte over") << limit + 1 << true << 413;
    // Far more than the site may keep, to see that it still answers a client that is busy sending.
    QTest::newRow("a hundred megabytes") << qint64(100000000) << false << 413;
}

void DemoSiteTest::bodyOverTheLimitIsRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, inChunks);
    QFETCH(int, status);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    QStringList lines;
    connect(&site, &DemoSite::requestAnswered, this,
        [&lines](const QString &line) { lines.append(line); });
    // A sign-in, filled up with blanks after its last brace.
    QByteArray body = QByteArray::fromStdString(
        Json({{"email", site.email().toStdString()}, {"password", site.password().toStdString()}})
            .dump());
    // JSON allows blanks after the value, so the body stays a good sign-in and has exactly `size`
    // bytes. At the limit it must therefore succeed with 200, not merely avoid a 413.
    body.append(QByteArray(size - body.size(), ' '));
    // A chunked body states no length; otherwise the head gives the exact size, which lets the
    // site refuse before any of the body arrives.
    const QByteArray head = requestHead("/player/login",
        inChunks ? "Transfer-Encoding: chunked\r\n"
                 : "Content-Length: " + QByteArray::number(size) + "\r\n");
    const QByteArray answer = exchange(site.address(),
        QList<QByteArray>{head} + (inChunks ? chunked(body) : QList<QByteArray>{body}));
    QCOMPARE(statusOf(answer), status);
    // A refused request is logged like any other, with its route and once only.
    QCOMPARE(lines, QStringList{QStringLiteral("POST /player/login %1").arg(status)});
    // Nothing of the request stays with the site once it is answered.
    QVERIFY(site.server().requests().isEmpty());
    // The site goes on answering.
    QVERIFY(!signIn(site).isEmpty());
}

void DemoSiteTest::oversizedRequestIsRefusedBeforeItIsWhole_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("status");
    // The head is complete and announces 104857600 bytes, which is 100 MiB, but not one byte of
    // the body follows. A site that waited for it would never answer.
    QTest::newRow("a body announced over the limit")
        << requestHead("/zenqua/v1/tournament-save", "Content-Length: 104857600\r\n") << 413;
    // No blank line ends this head, so it is still unfinished after 100 KiB, and the site has to
    // give up on its size alone.
    QTest::newRow("a head over its limit")
        << "POST /index.php?rest_route=%2Fplayer%2Flogin&ts=1 HTTP/1.1\r\nX-Note: "
            + QByteArray(100 * 1024, 'x')
        << 431;
}

void DemoSiteTest::oversizedRequestIsRefusedBeforeItIsWhole()
{
    // The site answers on what it has of the request: the client has not
    // sent the rest of it.
    QFETCH(QByteArray, sent);
    QFETCH(int, status);
    DemoSite site(QStringLiteral("demo@example.org"), DemoSite::randomPassword());
    QVERIFY(site.listen());
    const QUrl address(site.address());
    // Does not go through exchange(), which waits for the connection to close; here the first
    // bytes of the answer are enough.
    QTcpSocket socket;
    socket.connectToHost(address.host(), quint16(address.port()));
    QVERIFY(socket.waitForConnected(10000));
    socket.write(sent);
    // "HTTP/1.1 413" is 12 characters long, so with more than that the whole status is there for
    // statusOf().
    QVERIFY(zq::test::waitUntil([&socket] { return socket.bytesAvailable() > 12; }, 10000));
    QCOMPARE(statusOf(socket.readAll()), status);
}

// Rows set the logging rules through the environment or through the user's rules file, and give
// the number of console lines that one request should leave.
void DemoSiteTest::consoleShowsOneLinePerRequest_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("ownRules");
    QTest::addColumn<int>("lines");
    // The site's line alone; the program's own line of the same request
    // shows only where its developer asks for it.
    QTest::newRow("as started") << QStringList() << QString() << 1;
    QTest::newRow("the program's lines asked for in the environment")
        << QStringList{QStringLiteral("QT_LOGGING_RULES=zq.http.debug=true")} << QString() << 2;
    QTest::newRow("the program's lines asked for in the user's logging rules")
        << QStringList() << QStringLiteral("[Rules]\nzq.http.debug=true\n") << 2;
}

// Starts the real demo site as a process of its own, which in turn runs the probe for a single
// request, and counts the lines on the console they share.
void DemoSiteTest::consoleShowsOneLinePerRequest()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, ownRules);
    QFETCH(int, lines);
    const QString demoSite = qEnvironmentVariable("ZQ_DEMO_SITE");
    const QString probe = qEnvironmentVariable("ZQ_SITE_PROBE");
    // Both paths come from the environment. An unset variable gives an empty path, which does not
    // exist, so the test fails here with a clear text instead of at the start of the process.
    QVERIFY2(QFile::exists(demoSite) && QFile::exists(probe), "the demo site and the probe");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Logging settings of the machine that runs the test would change the count, so the two
    // variables are taken out and the configuration folder is an empty temporary one.
    variables.remove(QStringLiteral("QT_LOGGING_RULES"));
    variables.remove(QStringLiteral("QT_LOGGING_CONF"));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // Splits at the first equals sign only: "QT_LOGGING_RULES=zq.http.debug=true" gives the name
    // QT_LOGGING_RULES and the value "zq.http.debug=true".
    for (const QString &setting : environment)
        variables.insert(
            setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    if (!ownRules.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("QtProject")));
        // Qt looks for a user's logging rules in QtProject/qtlogging.ini under the configuration
        // folder, which XDG_CONFIG_HOME points to the temporary one here.
        QFile rules(home.filePath(QStringLiteral("QtProject/qtlogging.ini")));
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write(ownRules.toUtf8());
    }
    QProcess run;
    run.setProcessEnvironment(variables);
    // Log lines may go to the error channel, so the two channels are joined and read as one
    // console.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(demoSite, {probe});
    QVERIFY(run.waitForFinished(60000));
    const QString console = QString::fromUtf8(run.readAll());
    QCOMPARE(run.exitCode(), 0);
    // The route's name appears once in a line about the request, so counting the name counts the
    // lines.
    QCOMPARE(console.count(QStringLiteral("website-info")), lines);
    // The count alone would not tell whose line it is; this makes sure that the site's own is
    // among them, and prints the console if it is not.
    QVERIFY2(
        console.contains(QStringLiteral("GET /zenqua/v1/website-info 200")), qPrintable(console));
}

// Runs without a GUI application, as networking and processes only need the event loop of
// QCoreApplication.
QTEST_GUILESS_MAIN(DemoSiteTest)
#include "tst_demo_site.moc"
