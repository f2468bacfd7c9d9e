#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

#include <qcoro/qcorotask.h>

#include "tests/support/await_task.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/http_client.h"
#include "toolkit/services/json_rules.h"

using zq::HttpClient;
using zq::test::ScriptedReply;
using zq::test::StandInServer;

namespace {

// The route's slashes are percent-encoded and the server has to decode them again. The extra ts
// value shows that other query names don't disturb the routing.
QUrl routeUrl(const StandInServer &server, const QString &route)
{
    return QUrl(server.baseUrl().toString()
        + "/index.php?rest_route=" + QString::fromLatin1(QUrl::toPercentEncoding(route)) + "&ts=1");
}

int statusOf(const QUrl &url)
{
    return zq::test::awaitTask(HttpClient::get(url)).status;
}

// One reply as it came over the wire, read by its own framing.
struct WireReply
{
    QByteArray head;
    QByteArray body;
    // The body ended by its framing: its announced length or its last chunk
    // (a body that ends at the close never is).
    bool framed = false;
};

// Called again and again on a growing buffer while a test waits, so it keeps no state and parses
// from the start each time. A reply that is still incomplete comes back with framed false.
WireReply readWire(const QByteArray &bytes)
{
    WireReply reply;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    // Without the blank line after the head, the framing isn't known yet.
    if (end < 0)
        return reply;
    // The head keeps the line end of its last header, so any header, the last one included, can be
    // searched for with a line end on both sides. Lower case makes the search independent of how
    // names are written, and turns the status line into "http/1.1 200 ok".
    reply.head = bytes.left(end + 2).toLower();
    const QByteArray rest = bytes.mid(end + 4);
    const qsizetype length = reply.head.indexOf("\r\ncontent-length: ");
    if (length >= 0) {
        const qsizetype from = length + int(strlen("\r\ncontent-length: "));
        const qint64 size
            = reply.head.mid(from, reply.head.indexOf("\r\n", from) - from).toLongLong();
        reply.body = rest.left(size);
        // With 9002 bytes announced and 4501 received, the body holds what came and framed stays
        // false.
        reply.framed = rest.size() >= size;
    } else if (reply.head.contains("\r\ntransfer-encoding: chunked\r\n")) {
        // Stands at the start of a chunk's size line on each round.
        qsizetype at = 0;
        for (;;) {
            const qsizetype line = rest.indexOf("\r\n", at);
            if (line < 0)
                break;
            bool ok = false;
            const qsizetype size = rest.mid(at, line - at).toLongLong(&ok, 16);
            // A chunk counts only once its size line, its data and its closing line end are all
            // there. For a first chunk headed 1000 (4096 bytes) the line ends at 4, so 4 + 2 +
            // 4096 + 2 = 4104 bytes are needed, and the next chunk starts at 4104.
            if (!ok || rest.size() < line + 2 + size + 2)
                break;
            // The check above has already made sure that the empty line after the 0 has arrived
            // too.
            if (size == 0) {
                reply.framed = true;
                break;
            }
            reply.body += rest.mid(line + 2, size);
            at = line + 2 + size + 2;
        }
    } else {
        // No header tells the length, so the body is whatever has come so far.
        reply.body = rest;
    }
    return reply;
}

// A client on a raw connection: what the server sent so far, and whether it
// closed the connection.
class RawClient
{
public:
    explicit RawClient(const QUrl &site)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket,
            [this] { m_bytes += m_socket.readAll(); });
        // Doesn't wait for the connection; a request written right afterwards stays in the
        // socket's buffer until the connection stands.
        m_socket.connectToHost(site.host(), quint16(site.port()));
    }
    void get(const QByteArray &route)
    {
        // Drops the previous reply, so that bytes() holds only the answer to this request. Call it
        // once that reply has been read to its end.
        m_bytes.clear();
        m_socket.write("GET " + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    const QByteArray &bytes() const { return m_bytes; }
    // Also true for a connection that never came about, so it doesn't prove on its own that a
    // reply arrived.
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_bytes;
};

} // namespace

class StandInServerTest : public QObject
{
    Q_OBJECT

private slots:
    void routesMatchTheLongestScriptedPrefix();
    void sequencesAnswerInTurnThenRepeatTheLast();
    void logsEveryRequest();
    void signalsEachReplyAsItLeaves();
    // QtTest fills the table from this slot and runs the test of the same name once for each row.
    void repliesInEachFraming_data();
    void repliesInEachFraming();
    void servesTheDemoTournament();
};

void StandInServerTest::routesMatchTheLongestScriptedPrefix()
{
    StandInServer server;
    QVERIFY(server.listen());
    // The three scripts carry different codes, none of them 404, so the status alone tells which
    // one answered.
    server.script("/zenqua/v1/tournament-detail", {.status = 201});
    server.script("/zenqua/v1/tournament-detail/0", {.status = 202});
    server.script("/assets/tile.png", {.status = 203, .contentType = "image/png"});

    QCOMPARE(statusOf(routeUrl(server, "/zenqua/v1/tournament-detail")), 201);
    QCOMPARE(statusOf(routeUrl(server, "/zenqua/v1/tournament-detail/7")), 201);
    QCOMPARE(statusOf(routeUrl(server, "/zenqua/v1/tournament-detail/0")), 202);
    // Starts with a scripted route but goes on with a letter instead of a slash, so it isn't below
    // it.
    QCOMPARE(statusOf(routeUrl(server, "/zenqua/v1/tournament-details")), 404);
    QCOMPARE(statusOf(routeUrl(server, "/zenqua/v1/check-update/7")), 404);
    // Outside index.php the path is the route.
    QCOMPARE(statusOf(QUrl(server.baseUrl().toString() + "/assets/tile.png")), 203);
    // The same routing holds for a site in a subfolder and without a ts value.
    QCOMPARE(statusOf(QUrl(server.baseUrl().toString()
                 + "/club/index.php?rest_route=%2Fzenqua%2Fv1%2Ftournament-detail%2F3")),
        201);

    const zq::HttpResponse missing
        = zq::test::awaitTask(HttpClient::get(routeUrl(server, "/nothing")));
    QVERIFY(zq::json::decodeObject(missing.text).contains("message"));
}

void StandInServerTest::sequencesAnswerInTurnThenRepeatTheLast()
{
    StandInServer server;
    QVERIFY(server.listen());
    // Scripted without an id and asked for with one, so the sequence is also used up through a
    // longer route.
    server.scriptSequence("/zenqua/v1/check-update", {{.body = "5"}, {.body = "7"}, {.body = "9"}});
    QStringList bodies;
    // One request more than there are replies, to see the last one repeated.
    for (int i = 0; i < 4; ++i) {
        bodies << zq::test::awaitTask(
            HttpClient::get(routeUrl(server, "/zenqua/v1/check-update/7")))
                      .text;
    }
    QCOMPARE(bodies, QStringList({"5", "7", "9", "9"}));
}

void StandInServerTest::logsEveryRequest()
{
    StandInServer server;
    QVERIFY(server.listen());
    QSignalSpy logged(&server, &StandInServer::requestLogged);

    // The search value mixes percent-encoded UTF-8 with a plus for the blank; the log has to show
    // it decoded as one text.
    zq::test::awaitTask(HttpClient::get(QUrl(server.baseUrl().toString()
                                            + "/index.php?rest_route=%2Fzenqua%2Fv1%2Fwebsites&ts="
                                              "12&search=caf%C3%A9+bar&latitude=50.0"),
        {{"X-Probe", "one"}}));
    zq::test::awaitTask(HttpClient::post(routeUrl(server, "/zenqua/v1/websites/add"),
        {{"Content-Type", "application/json"}}, R"({"url":"u"})"));

    QCOMPARE(logged.count(), 2);
    QCOMPARE(server.requests().size(), 2);
    const auto &first = server.requests().at(0);
    QCOMPARE(first.method, "GET");
    QCOMPARE(first.route(), "/zenqua/v1/websites");
    const QList<QPair<QString, QString>> query{{"rest_route", "/zenqua/v1/websites"}, {"ts", "12"},
        {"search", QString::fromUtf8("café bar")}, {"latitude", "50.0"}};
    // Comparing lists also checks that the values kept the order they were sent in.
    QCOMPARE(first.query, query);
    // Sent as "X-Probe", so this also checks that case doesn't matter.
    QCOMPARE(first.header("x-probe"), QByteArray("one"));
    QCOMPARE(server.requests().at(1).method, "POST");
    QCOMPARE(server.requests().at(1).body, QByteArray(R"({"url":"u"})"));

    server.clearLog();
    QVERIFY(server.requests().isEmpty());
}

void StandInServerTest::signalsEachReplyAsItLeaves()
{
    StandInServer server;
    QVERIFY(server.listen());
    server.script("/now", {.status = 201});
    server.script("/later", {.status = 202, .delayMs = 200});
    QSignalSpy sent(&server, &StandInServer::replySent);

    // A reply at once, and a late one: each is signalled once it has left,
    // with its request and status.
    QCOMPARE(statusOf(routeUrl(server, "/now")), 201);
    // The server lives in this thread and signals in the same call that writes the reply, so the
    // count is settled before the awaited answer comes back.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<zq::test::LoggedRequest>().route(), "/now");
    QCOMPARE(sent.at(0).at(1).toInt(), 201);
    QCOMPARE(sent.at(0).at(2).toBool(), true);
    QCOMPARE(statusOf(routeUrl(server, "/later")), 202);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(1).at(0).value<zq::test::LoggedRequest>().route(), "/later");
    QCOMPARE(sent.at(1).at(2).toBool(), true);

    // A client that hangs up before its late reply: the reply's time still
    // comes and is signalled, as not delivered.
    QSignalSpy arrived(&server, &StandInServer::requestLogged);
    QTcpSocket client;
    client.connectToHost(server.baseUrl().host(), quint16(server.baseUrl().port()));
    // Works without the event loop: the system completes the connection on the listening port
    // before the server picks it up.
    QVERIFY(client.waitForConnected(5000));
    client.write("GET /index.php?rest_route=%2Flater HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QVERIFY(arrived.wait());
    // Still 2: the request is in but its 200 ms are not over, so the client hangs up before the
    // reply is due.
    QCOMPARE(sent.count(), 2);
    client.abort();
    // Runs the event loop, in which the server notices the closed connection and its timer then
    // fires. The default limit of five seconds is far above the delay.
    QVERIFY(sent.wait());
    QCOMPARE(sent.count(), 3);
    QCOMPARE(sent.at(2).at(0).value<zq::test::LoggedRequest>().route(), "/later");
    QCOMPARE(sent.at(2).at(2).toBool(), false);
}

void StandInServerTest::repliesInEachFraming_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QByteArray>("framingHeader"); // empty: neither length nor chunks
    QTest::addColumn<bool>("keptOpen");
    QTest::addColumn<bool>("framed");

    using zq::test::Framing;
    // Longer than a chunk, so that the chunked body takes several.
    const QByteArray body = "[" + QByteArray(9000, '7') + "]";
    // 9000 sevens and two brackets make 9002 bytes, which go out in chunks of 4096, 4096 and 810.
    const QByteArray length = "content-length: " + QByteArray::number(body.size());
    QTest::newRow("length, closed")
        << ScriptedReply{.body = body, .framing = Framing::ContentLength} << length << false
        << true;
    QTest::newRow("length, kept alive")
        << ScriptedReply{.body = body, .framing = Framing::ContentLength, .keepAlive = true}
        << length << true << true;
    QTest::newRow("chunked, closed") << ScriptedReply{.body = body, .framing = Framing::Chunked}
                                     << QByteArray("transfer-encoding: chunked") << false << true;
    QTest::newRow("chunked, kept alive")
        << ScriptedReply{.body = body, .framing = Framing::Chunked, .keepAlive = true}
        << QByteArray("transfer-encoding: chunked") << true << true;
    // Expects a close although keepAlive is set, as nothing else ends this body.
    QTest::newRow("until the close, kept alive asked")
        << ScriptedReply{.body = body, .framing = Framing::UntilClose, .keepAlive = true}
        << QByteArray() << false << false;
    // The header still announces 9002 bytes while 4501 arrive, so it matches but the body isn't
    // framed. The cut also overrules keepAlive.
    QTest::newRow("length, cut mid-body") << ScriptedReply{.body = body,
        .framing = Framing::ContentLength,
        .keepAlive = true,
        .cutMidBody = true} << length << false
                                          << false;
    // The first 4501 bytes arrive in complete chunks; only the missing last chunk shows the cut.
    QTest::newRow("chunked, cut mid-body")
        << ScriptedReply{.body = body, .framing = Framing::Chunked, .cutMidBody = true}
        << QByteArray("transfer-encoding: chunked") << false << false;
}

void StandInServerTest::repliesInEachFraming()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QByteArray, framingHeader);
    QFETCH(bool, keptOpen);
    QFETCH(bool, framed);
    StandInServer server;
    QVERIFY(server.listen());
    server.script("/framed", reply);

    RawClient client(server.baseUrl());
    client.get("/framed");
    // Cut and until-close replies never count as framed, so for them the close ends the wait.
    QVERIFY(
        zq::test::waitUntil([&] { return readWire(client.bytes()).framed || client.closed(); }));
    const WireReply wire = readWire(client.bytes());
    QVERIFY2(wire.head.startsWith("http/1.1 200 ok\r\n"), wire.head.constData());
    // Each of the two headers must be there exactly when the row names it. An empty framingHeader
    // starts with neither, so both must then be absent.
    for (const QByteArray header : {"content-length:", "transfer-encoding:"}) {
        QCOMPARE(wire.head.contains("\r\n" + header), framingHeader.startsWith(header));
    }
    if (!framingHeader.isEmpty())
        QVERIFY2(wire.head.contains("\r\n" + framingHeader + "\r\n"), wire.head.constData());
    QCOMPARE(wire.framed, framed);
    QCOMPARE(wire.head.contains("\r\nconnection: close\r\n"), !keptOpen);
    const bool cut = reply.cutMidBody && reply.framing != zq::test::Framing::UntilClose;
    QCOMPARE(wire.body, cut ? reply.body.left(reply.body.size() / 2) : reply.body);

    if (!keptOpen) {
        // A framed body can be complete before the close is noticed, so the close gets a wait of
        // its own.
        QVERIFY(zq::test::waitUntil([&] { return client.closed(); }));
        QCOMPARE(readWire(client.bytes()).body, wire.body); // nothing came after it
        return;
    }
    // The same connection takes the next request.
    QVERIFY(!client.closed());
    // Clears the first reply, so the wait below can only be met by the second. The single script
    // answers again.
    client.get("/framed");
    QVERIFY(zq::test::waitUntil([&] { return readWire(client.bytes()).framed; }));
    QCOMPARE(readWire(client.bytes()).body, reply.body);
    QCOMPARE(server.requests().size(), 2);
}

void StandInServerTest::servesTheDemoTournament()
{
    StandInServer server;
    QVERIFY(server.listen());
    server.serveDemoTournament();

    // Id 7 has no script of its own; the detail route above it answers.
    const zq::HttpResponse detail
        = zq::test::awaitTask(HttpClient::get(routeUrl(server, "/zenqua/v1/tournament-detail/7")));
    QCOMPARE(detail.status, 200);
    const zq::json::Json tournament = zq::json::decodeObject(detail.text);
    QCOMPARE(tournament, StandInServer::demoTournament());
    QCOMPARE(zq::json::strictList(tournament, "players").size(), 8u);
    QCOMPARE(zq::json::strictList(tournament, "statistics").size(), 8u);
    QVERIFY(zq::json::strictList(tournament, "matches_list").size() >= 6);
    QCOMPARE(tournament.at("type_variables").size(), 10u);
    QVERIFY(tournament.at("type_variables").contains("20"));
    QVERIFY(tournament.at("type_variables").contains("29"));
    // Accented names arrive intact.
    QVERIFY(detail.text.contains(QString::fromUtf8("Nováková")));

    const zq::HttpResponse stamp
        = zq::test::awaitTask(HttpClient::get(routeUrl(server, "/zenqua/v1/check-update/7")));
    QCOMPARE(stamp.text.trimmed().toLongLong(), tournament.at("last_update").get<qint64>());

    const zq::json::Json catalogue = zq::json::decodeObject(
        zq::test::awaitTask(HttpClient::get(routeUrl(server, "/zenqua/v1/tournament-detail/0")))
            .text);
    // Exactly the entries that serveDemoTournament copies, which shows that the longer route for
    // id 0 won over the detail route covering it too.
    QCOMPARE(catalogue.size(), 3u);
    QCOMPARE(catalogue.at("tournament_types"), tournament.at("tournament_types"));
}

// Makes a QCoreApplication, whose event loop the sockets and timers need, and asks for no display.
QTEST_GUILESS_MAIN(StandInServerTest)
#include "tst_stand_in_server.moc"
