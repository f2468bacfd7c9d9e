#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "tests/support/await_task.h"
#include "tests/support/fake_clock.h"
#include "tests/support/leftover_work.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/diagnostic_text.h"
#include "toolkit/services/http_client.h"

using zq::HttpClient;
using zq::HttpResponse;
using zq::TransportError;
using zq::test::Framing;
using zq::test::ScriptedReply;
using zq::test::StandInServer;

namespace {

QStringList capturedLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines << message;
}

QUrl siteUrl(const StandInServer &server, const QString &route, const QString &extraQuery = {})
{
    QUrl url = server.baseUrl();
    url.setPath("/index.php");
    QString query
        = "rest_route=" + QString::fromLatin1(QUrl::toPercentEncoding(route)) + "&ts=1745330400000";
    if (!extraQuery.isEmpty())
        query += "&" + extraQuery;
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// The address of a port that nothing listens on any more.
QUrl refusingUrl()
{
    StandInServer closed;
    if (!closed.listen())
        return {};
    return QUrl(closed.baseUrl().toString() + "/index.php?email=jana%40example.org");
}

// A site of a test's own on loopback: each connection it takes is answered
// by answer(), the socket a child of the site.
class LoopbackSite
{
public:
    LoopbackSite()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            socket->setParent(&m_server);
            answer(socket);
        });
    }
    virtual ~LoopbackSite() = default;

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/index.php").arg(m_server.serverPort()));
    }

protected:
    virtual void answer(QTcpSocket *socket) = 0;

private:
    QTcpServer m_server;
};

// A site that announces a long body and then sends it one byte per second of
// the application's clock, for as long as the connection stays open.
class TricklingServer : public LoopbackSite
{
public:
    int bytesSent() const { return m_sent; }

private:
    void answer(QTcpSocket *socket) override
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                      "Content-Length: 100000\r\n\r\n");
        zq::Timer *timer = zq::Clock::instance().createTimer(socket);
        QObject::connect(timer, &zq::Timer::timeout, socket, [this, socket] {
            if (socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(m_sent == 0 ? "[" : "1");
                ++m_sent;
            }
        });
        timer->start(1000);
    }

    int m_sent = 0;
};

// A site that answers every request with the same bytes, once the request's
// head has come, and closes.
class RawSite : public LoopbackSite
{
public:
    explicit RawSite(QByteArray reply)
        : m_reply(std::move(reply))
    { }

    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket *socket) override
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_received[socket] += socket->readAll();
            if (!m_received[socket].contains("\r\n\r\n") || m_answered.contains(socket))
                return;
            m_answered.insert(socket);
            ++m_requests;
            socket->write(m_reply);
            socket->disconnectFromHost();
        });
    }

    QByteArray m_reply;
    QHash<QTcpSocket *, QByteArray> m_received;
    QSet<QTcpSocket *> m_answered;
    int m_requests = 0;
};

} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replyTextFollowsTheCharset_data();
    void replyTextFollowsTheCharset();
    void requestCarriesHeadersAndBody();
    void failureStatusIsAReply();
    void headerThatBreaksItsLineIsNotSent_data();
    void headerThatBreaksItsLineIsNotSent();
    void timeoutIsToldApartFromOtherFailures();
    void everyReplyCountsAndNothingGoesTwice_data();
    void everyReplyCountsAndNothingGoesTwice();
    void reachOfEachFailure_data();
    void reachOfEachFailure();
    void postOnADroppedConnectionGoesOnce_data();
    void postOnADroppedConnectionGoesOnce();
    void timeoutRunsOnTheApplicationClock_data();
    void timeoutRunsOnTheApplicationClock();
    void timeoutRunsUntilTheReplyIsHandedOn();
    void redirects_data();
    void redirects();
    void redirectRule_data();
    void redirectRule();
    void redirectToTheSecureAddressIsFollowed();
    void oversizedRepliesAreNotRead_data();
    void oversizedRepliesAreNotRead();
    void oversizedHeadersAreNotRead_data();
    void oversizedHeadersAreNotRead();
    void redirectLoopEnds();
    void tricklingReplyRunsIntoTheTimeout();
    void diagnosticsCarryNoSecrets();
    void redactedText_data();
    void redactedText();
    // Last: it ends the application's event loop.
    void requestWaitingAtTheEndIsGivenUp_data();
    void requestWaitingAtTheEndIsGivenUp();

private:
    std::unique_ptr<StandInServer> m_server;
};

void HttpClientTest::init()
{
    m_server = std::make_unique<StandInServer>();
    QVERIFY(m_server->listen());
}

void HttpClientTest::replyTextFollowsTheCharset_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    const QString name = QString::fromUtf8("Jiří Dvořák");
    const QByteArray utf8 = name.toUtf8();
    QStringEncoder latin2("ISO-8859-2");
    const QByteArray inLatin2 = latin2.encode(name);
    QStringEncoder cp1250("windows-1250");
    const QByteArray inCp1250 = cp1250.encode(name);

    QTest::newRow("json utf-8 named")
        << QByteArray("application/json; charset=utf-8") << utf8 << name;
    QTest::newRow("json names none: utf-8") << QByteArray("application/json") << utf8 << name;
    QTest::newRow("json suffix names none: utf-8")
        << QByteArray("application/problem+json") << utf8 << name;
    QTest::newRow("text names none: latin-1")
        << QByteArray("text/html") << utf8 << QString::fromLatin1(utf8);
    QTest::newRow("no content type: latin-1") << QByteArray() << utf8 << QString::fromLatin1(utf8);
    QTest::newRow("iso-8859-2 named")
        << QByteArray("text/plain; charset=ISO-8859-2") << inLatin2 << name;
    QTest::newRow("quoted, odd case")
        << QByteArray("text/html; Charset=\"windows-1250\"") << inCp1250 << name;
    QTest::newRow("json latin-1 named") << QByteArray("application/json; charset=iso-8859-1")
                                        << QByteArray("caf\xe9") << QString::fromUtf8("café");
    QTest::newRow("unknown charset: latin-1") << QByteArray("text/plain; charset=x-unheard-of")
                                              << QByteArray("caf\xe9") << QString::fromUtf8("café");
}

void HttpClientTest::replyTextFollowsTheCharset()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    m_server->script("/zenqua/v1/tournament-detail", {.contentType = contentType, .body = body});

    if (QByteArray(QTest::currentDataTag()).startsWith("unknown")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown character set"));
    }
    const HttpResponse response = zq::test::awaitTask(
        HttpClient::get(siteUrl(*m_server, "/zenqua/v1/tournament-detail/7")));
    QCOMPARE(response.status, 200);
    QCOMPARE(response.body, body);
    QCOMPARE(response.text, text);
}

void HttpClientTest::requestCarriesHeadersAndBody()
{
    m_server->script("/zenqua/v1/match-result", {.body = R"({"action":"match_result_updated"})"});
    const QByteArray body = R"({"tournament_id":7,"match_number":3,"result_1":6,"result_2":2})";

    const HttpResponse response = zq::test::awaitTask(
        HttpClient::post(siteUrl(*m_server, "/zenqua/v1/match-result", "note=a+b%2Bc"),
            {{"Authorization", "Bearer tok-1"}, {"Content-Type", "application/json"}}, body));

    QCOMPARE(response.status, 200);
    QCOMPARE(response.header("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(m_server->requests().size(), 1);
    const zq::test::LoggedRequest &logged = m_server->requests().first();
    QCOMPARE(logged.method, "POST");
    QCOMPARE(logged.path, "/index.php");
    const QList<QPair<QString, QString>> query{
        {"rest_route", "/zenqua/v1/match-result"}, {"ts", "1745330400000"}, {"note", "a b+c"}};
    QCOMPARE(logged.query, query);
    QCOMPARE(logged.header("authorization"), QByteArray("Bearer tok-1"));
    QCOMPARE(logged.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(logged.body, body);
    // What the request names, what HTTP/1.1 needs to carry it and the
    // client's own agent, languages and encodings: no "Accept".
    QStringList names;
    for (const auto &[name, value] : logged.headers)
        names << QString::fromLatin1(name).toLower();
    names.sort();
    QCOMPARE(names,
        QStringList({"accept-encoding", "accept-language", "authorization", "content-length",
            "content-type", "host", "user-agent"}));
}

void HttpClientTest::failureStatusIsAReply()
{
    m_server->script("/zenqua/v1/tournament-save",
        {.status = 403, .body = R"({"error_code":"not_admin_permission"})"});
    const HttpResponse response
        = zq::test::awaitTask(HttpClient::post(siteUrl(*m_server, "/zenqua/v1/tournament-save"),
            {{"Content-Type", "application/json"}}, "{}"));
    QCOMPARE(response.status, 403);
    QCOMPARE(response.text, R"({"error_code":"not_admin_permission"})");
}

void HttpClientTest::headerThatBreaksItsLineIsNotSent_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("a token that smuggles a header and a request")
        << QByteArray("Authorization")
        << QByteArray("Bearer tok123\r\nX-Injected: yes\r\n\r\nGET /smuggled HTTP/1.1\r\nHost: x");
    QTest::newRow("a line feed in a value")
        << QByteArray("Authorization") << QByteArray("Bearer tok123\nX-Injected: yes");
    QTest::newRow("a carriage return in a value")
        << QByteArray("Content-Type") << QByteArray("application/json\rX-Injected: yes");
    QTest::newRow("a NUL in a value")
        << QByteArray("Authorization") << QByteArray("Bearer tok123") + '\0' + "X-Injected: yes";
    QTest::newRow("a line break in a name")
        << QByteArray("X-Injected: yes\r\nAuthorization") << QByteArray("Bearer tok123");
    QTest::newRow("a NUL in a name") << QByteArray("X-Injected") + '\0' << QByteArray("yes");
}

// A header line that a CR, LF or NUL would end early is never sent, nor
// anything of the request: the request fails as not sent, and the site hears
// nothing of it, neither a header nor a request smuggled in its value.
void HttpClientTest::headerThatBreaksItsLineIsNotSent()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    m_server->script("/zenqua/v1/match-result", {.body = R"({"action":"match_result_updated"})"});
    m_server->script("/zenqua/v1/check-update", {.body = "7"});

    std::optional<TransportError> failure;
    try {
        zq::test::awaitTask(HttpClient::post(siteUrl(*m_server, "/zenqua/v1/match-result"),
            {{name, value}, {"Content-Type", "application/json"}}, R"({"tournament_id":7})"));
    } catch (const TransportError &error) {
        failure = error;
    }
    // The next request is the first the site hears of.
    zq::test::awaitTask(HttpClient::get(siteUrl(*m_server, "/zenqua/v1/check-update/7")));
    QStringList heard;
    for (const zq::test::LoggedRequest &logged : m_server->requests()) {
        heard << logged.method + " " + logged.route() + " " + logged.header("X-Injected");
    }

    QVERIFY2(failure, qPrintable("sent; the site heard: " + heard.join(", ")));
    QCOMPARE(failure->kind(), TransportError::Kind::NotSent);
    QVERIFY2(failure->message().contains("header"), qPrintable(failure->message()));
    QVERIFY2(!failure->message().contains("tok123"), qPrintable(failure->message()));
    QCOMPARE(heard, QStringList{"GET /zenqua/v1/check-update/7 "});
}

void HttpClientTest::timeoutIsToldApartFromOtherFailures()
{
    m_server->script("/zenqua/v1/tournament-toggle", {.body = "{}", .delayMs = 2000});
    try {
        zq::test::awaitTask(HttpClient::post(siteUrl(*m_server, "/zenqua/v1/tournament-toggle"),
            {{"Content-Type", "application/json"}}, "{}", 50));
        QFAIL("a reply arrived despite the delay");
    } catch (const TransportError &error) {
        QVERIFY(error.isTimeout());
    }

    // With the default time-out the same delayed route still answers.
    m_server->script("/zenqua/v1/tournament-toggle", {.body = "{}", .delayMs = 20});
    QCOMPARE(
        zq::test::awaitTask(HttpClient::get(siteUrl(*m_server, "/zenqua/v1/tournament-toggle")))
            .status,
        200);

    const QUrl refusing = refusingUrl();
    QVERIFY(refusing.isValid());
    try {
        zq::test::awaitTask(HttpClient::get(refusing, {}, 5000));
        QFAIL("a closed port answered");
    } catch (const TransportError &error) {
        QVERIFY(!error.isTimeout());
        QVERIFY(!error.message().isEmpty());
    }
}

void HttpClientTest::everyReplyCountsAndNothingGoesTwice_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("answers"); // else the reply is dropped or cut

    const QByteArray body = R"({"action":"match_result_updated","tournament_id":7})";
    const struct
    {
        const char *name;
        ScriptedReply reply;
        bool answers;
    } sites[] = {
        {"length, closed", {.body = body}, true},
        {"length, kept alive", {.body = body, .keepAlive = true}, true},
        {"chunked, closed", {.body = body, .framing = Framing::Chunked}, true},
        {"chunked, kept alive", {.body = body, .framing = Framing::Chunked, .keepAlive = true},
            true},
        {"until the close", {.body = body, .framing = Framing::UntilClose}, true},
        {"dropped before the reply", {.dropConnection = true}, false},
        {"length, cut mid-body", {.body = body, .cutMidBody = true}, false},
        {"chunked, cut mid-body", {.body = body, .framing = Framing::Chunked, .cutMidBody = true},
            false},
    };
    for (const QByteArray method : {"POST", "GET"}) {
        for (const auto &site : sites) {
            QTest::addRow("%s, %s", method.constData(), site.name)
                << method << site.reply << site.answers;
        }
    }
}

// Many requests in a row, so that a race between the end of a reply and the
// close of its connection shows: a reply that arrived whole by its framing is
// the answer, a dropped or cut one is a failure whose outcome is not known,
// and no request reaches the site twice.
void HttpClientTest::everyReplyCountsAndNothingGoesTwice()
{
    QFETCH(QByteArray, method);
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, answers);
    constexpr int kRequests = 200;
    m_server->setResponder([reply](const zq::test::LoggedRequest &) { return reply; });

    int answered = 0;
    int notKnown = 0;
    QStringList wrong;
    for (int n = 0; n < kRequests; ++n) {
        const QUrl url
            = siteUrl(*m_server, "/zenqua/v1/match-result", QStringLiteral("n=%1").arg(n));
        try {
            const HttpResponse response = zq::test::awaitTask(method == "POST"
                    ? HttpClient::post(url, {{"Content-Type", "application/json"}}, "{}")
                    : HttpClient::get(url));
            if (answers && response.status == 200 && response.body == reply.body)
                ++answered;
            else
                wrong << QStringLiteral("%1: status %2").arg(n).arg(response.status);
        } catch (const TransportError &error) {
            if (!answers && error.outcomeUnknown() && !error.isTimeout())
                ++notKnown;
            else
                wrong << QStringLiteral("%1: %2").arg(n).arg(error.message());
        }
    }
    QHash<QString, int> arrivals;
    for (const zq::test::LoggedRequest &logged : m_server->requests())
        ++arrivals[logged.queryValue("n")];
    QStringList twice;
    for (auto it = arrivals.cbegin(); it != arrivals.cend(); ++it) {
        if (it.value() > 1)
            twice << it.key();
    }

    QVERIFY2(wrong.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2, first %3")
                       .arg(wrong.size())
                       .arg(kRequests)
                       .arg(wrong.value(0))));
    QCOMPARE(answered + notKnown, kRequests);
    QVERIFY2(twice.isEmpty(),
        qPrintable(QStringLiteral("%1 reached the site twice, first %2")
                       .arg(twice.size())
                       .arg(twice.value(0))));
    QCOMPARE(arrivals.size(), kRequests);
}

void HttpClientTest::reachOfEachFailure_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("site"); // "stand-in", "refusing", "secure" or an address
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("mayHaveArrived");
    // How many requests the stand-in logs.
    QTest::addColumn<int>("arrived");

    const ScriptedReply answer{.body = "{}"};
    QTest::newRow("refused") << QByteArray("POST") << "refusing" << answer << false << 0;
    QTest::newRow("no web address")
        << QByteArray("POST") << "ftp://127.0.0.1/index.php" << answer << false << 0;
    QTest::newRow("TLS handshake failed") << QByteArray("POST") << "secure" << answer << false << 0;
    QTest::newRow("dropped before the reply")
        << QByteArray("POST") << "stand-in" << ScriptedReply{.dropConnection = true} << true << 1;
    QTest::newRow("GET dropped before the reply")
        << QByteArray("GET") << "stand-in" << ScriptedReply{.dropConnection = true} << true << 1;
    QTest::newRow("cut short of its length")
        << QByteArray("POST") << "stand-in" << ScriptedReply{.body = "[1,2,3]", .cutMidBody = true}
        << true << 1;
    QTest::newRow("cut before its last chunk")
        << QByteArray("POST") << "stand-in"
        << ScriptedReply{.body = "[1,2,3]", .framing = Framing::Chunked, .cutMidBody = true} << true
        << 1;
}

void HttpClientTest::reachOfEachFailure()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, site);
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, mayHaveArrived);
    QFETCH(int, arrived);
    m_server->script("/zenqua/v1/tournament-toggle", reply);
    QUrl url = siteUrl(*m_server, "/zenqua/v1/tournament-toggle");
    if (site == "refusing") {
        url = refusingUrl();
    } else if (site == "secure") {
        url.setScheme("https");
    } else if (site != "stand-in") {
        url = QUrl(site);
    }

    std::optional<TransportError> failure;
    try {
        zq::test::awaitTask(method == "POST"
                ? HttpClient::post(url, {{"Content-Type", "application/json"}}, "{}")
                : HttpClient::get(url));
    } catch (const TransportError &error) {
        failure = error;
    }
    QVERIFY(failure);
    QCOMPARE(failure->outcomeUnknown(), mayHaveArrived);
    QVERIFY(!failure->isTimeout());
    QVERIFY(!failure->message().isEmpty());
    QCOMPARE(m_server->requests().size(), arrived);
}

void HttpClientTest::postOnADroppedConnectionGoesOnce_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("dropAfterMs");

    QTest::newRow("empty body, dropped at once") << QByteArray() << 0;
    QTest::newRow("JSON body, dropped at once")
        << QByteArray(R"({"tournament_id":7,"match_number":3,"result_1":6,"result_2":2})") << 0;
    QTest::newRow("JSON body, dropped after 500 ms")
        << QByteArray(R"({"tournament_id":7,"match_number":3,"result_1":6,"result_2":2})") << 500;
    // Large enough to leave in several writes.
    QTest::newRow("large body, dropped at once")
        << ("{\"announcement\":\"" + QByteArray(300 * 1024, 'x') + "\"}") << 0;
}

void HttpClientTest::postOnADroppedConnectionGoesOnce()
{
    QFETCH(QByteArray, body);
    QFETCH(int, dropAfterMs);
    m_server->script(
        "/zenqua/v1/tournament-toggle", {.delayMs = dropAfterMs, .dropConnection = true});

    std::optional<TransportError> failure;
    try {
        zq::test::awaitTask(HttpClient::post(siteUrl(*m_server, "/zenqua/v1/tournament-toggle"),
            {{"Content-Type", "application/json"}}, body));
    } catch (const TransportError &error) {
        failure = error;
    }
    QVERIFY2(failure, "a dropped connection passed for a reply");
    QVERIFY(!failure->isTimeout());
    QVERIFY(!failure->message().isEmpty());
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(m_server->requests().first().dropped);
    QCOMPARE(m_server->requests().first().body, body);
}

void HttpClientTest::timeoutRunsOnTheApplicationClock_data()
{
    QTest::addColumn<QByteArray>("setting"); // ZQ_REQUEST_TIMEOUT_S; empty: unset
    QTest::addColumn<int>("timeoutMs"); // given by the caller; 0: the default
    QTest::addColumn<int>("limitMs");
    QTest::newRow("default: 30 s") << QByteArray() << 0 << 30000;
    QTest::newRow("setting of 5 s") << QByteArray("5") << 0 << 5000;
    QTest::newRow("the caller's own") << QByteArray("5") << 90000 << 90000;
}

void HttpClientTest::timeoutRunsOnTheApplicationClock()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, timeoutMs);
    QFETCH(int, limitMs);
    if (!setting.isEmpty())
        qputenv("ZQ_REQUEST_TIMEOUT_S", setting);
    const auto unset = qScopeGuard([] { qunsetenv("ZQ_REQUEST_TIMEOUT_S"); });

    zq::test::FakeClock clock;
    // The server would answer only long after the test is over.
    m_server->script("/zenqua/v1/tournaments", {.body = "{}", .delayMs = 600000});
    QSignalSpy arrived(m_server.get(), &StandInServer::requestLogged);
    bool finished = false;
    std::optional<TransportError> failure;
    // The closure outlives the request it starts: the coroutine refers to it.
    const auto run = [&]() -> QCoro::Task<void> {
        try {
            co_await HttpClient::get(siteUrl(*m_server, "/zenqua/v1/tournaments"), {}, timeoutMs);
        } catch (const TransportError &error) {
            failure = error;
        }
        finished = true;
    };
    auto request = run();
    QVERIFY(arrived.wait());

    clock.advance(limitMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(!finished);
    clock.advance(1);
    QVERIFY(zq::test::waitUntil([&] { return finished; }));
    QVERIFY(failure);
    QVERIFY(failure->isTimeout());
    QVERIFY(failure->outcomeUnknown());
}

void HttpClientTest::timeoutRunsUntilTheReplyIsHandedOn()
{
    // The tests count the requests still out by their time-outs on the clock.
    zq::test::FakeClock clock;
    constexpr int kLimitMs = 7000;
    m_server->script("/zenqua/v1/tournaments", {.body = "{}", .delayMs = 100});
    std::optional<int> status;
    int runningWhenHandedOn = -1;
    const auto run = [&]() -> QCoro::Task<void> {
        const zq::HttpResponse response
            = co_await HttpClient::get(siteUrl(*m_server, "/zenqua/v1/tournaments"), {}, kLimitMs);
        runningWhenHandedOn = clock.activeTimerCount(kLimitMs);
        status = response.status;
    };
    auto request = run();
    QCOMPARE(clock.activeTimerCount(kLimitMs), 1);
    QCOMPARE(clock.activeTimerCount(kLimitMs + 1), 0);
    QVERIFY(zq::test::waitUntil([&] { return status; }));
    QCOMPARE(*status, 200);
    QCOMPARE(runningWhenHandedOn, 0);
    QCOMPARE(clock.activeTimerCount(kLimitMs), 0);
}

void HttpClientTest::redirects_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("elsewhere"); // to the other server, another origin
    QTest::addColumn<bool>("followed");

    QTest::newRow("GET, 302 within the site") << QByteArray("GET") << 302 << false << true;
    QTest::newRow("GET, 301 to another site") << QByteArray("GET") << 301 << true << false;
    QTest::newRow("GET, 307 to another site") << QByteArray("GET") << 307 << true << false;
    QTest::newRow("POST, 302 to another site") << QByteArray("POST") << 302 << true << false;
    QTest::newRow("POST, 303 to another site") << QByteArray("POST") << 303 << true << false;
    QTest::newRow("POST, 307 within the site") << QByteArray("POST") << 307 << false << false;
}

void HttpClientTest::redirects()
{
    QFETCH(QByteArray, method);
    QFETCH(int, status);
    QFETCH(bool, elsewhere);
    QFETCH(bool, followed);

    StandInServer other;
    QVERIFY(other.listen());
    StandInServer &target = elsewhere ? other : *m_server;
    const QUrl moved = siteUrl(target, "/zenqua/v1/moved");
    m_server->script("/zenqua/v1/match-result",
        {.status = status, .body = "", .headers = {{"Location", moved.toEncoded()}}});
    target.script("/zenqua/v1/moved", {.body = R"({"action":"match_result_updated"})"});

    const QUrl url = siteUrl(*m_server, "/zenqua/v1/match-result");
    const zq::HttpHeaders headers{{"Authorization", "Bearer tok-1"}};
    std::optional<HttpResponse> response;
    std::optional<TransportError> failure;
    try {
        response = zq::test::awaitTask(method == "POST"
                ? HttpClient::post(url, headers, R"({"tournament_id":7})")
                : HttpClient::get(url, headers));
    } catch (const TransportError &error) {
        failure = error;
    }

    // Nothing ever reaches the other site, least of all the token.
    if (elsewhere)
        QVERIFY(other.requests().isEmpty());
    if (followed) {
        QVERIFY(response);
        QCOMPARE(response->status, 200);
        QCOMPARE(target.requests().size(), 2);
        QCOMPARE(target.requests().last().route(), "/zenqua/v1/moved");
        QCOMPARE(target.requests().last().header("Authorization"), QByteArray("Bearer tok-1"));
    } else {
        // The request reached the site, whose reply is not taken: whether
        // the site carried it out is not known, and no text says it did not.
        QVERIFY(failure);
        QCOMPARE(failure->kind(), TransportError::Kind::MayHaveArrived);
        QVERIFY2(failure->message().contains(target.baseUrl().toString()),
            qPrintable(failure->message()));
        QVERIFY(!failure->message().contains("moved"));
        QVERIFY2(!failure->message().contains("not carried out"), qPrintable(failure->message()));
        QVERIFY2(failure->message().contains("another site") == elsewhere,
            qPrintable(failure->message()));
        QCOMPARE(m_server->requests().size(), 1);
    }
}

void HttpClientTest::redirectRule_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("followed");

    const QString plain = "http://site.example/zenqua/v1/a";
    const QString secure = "https://site.example/zenqua/v1/a";
    QTest::newRow("within the origin")
        << QByteArray("GET") << plain << "http://SITE.example:80/b" << true;
    QTest::newRow("plain to secure") << QByteArray("GET") << plain << secure << true;
    QTest::newRow("plain to secure, own port") << QByteArray("GET") << "http://site.example:8080/a"
                                               << "https://site.example:8080/b" << true;
    QTest::newRow("plain to secure, another port")
        << QByteArray("GET") << plain << "https://site.example:8443/b" << false;
    QTest::newRow("plain to secure, another host")
        << QByteArray("GET") << plain << "https://other.example/b" << false;
    QTest::newRow("secure to plain") << QByteArray("GET") << secure << plain << false;
    QTest::newRow("plain, another port")
        << QByteArray("GET") << plain << "http://site.example:81/b" << false;
    QTest::newRow("POST, plain to secure") << QByteArray("POST") << plain << secure << false;
    QTest::newRow("POST, within the origin") << QByteArray("POST") << secure << secure << false;
}

void HttpClientTest::redirectRule()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, followed);
    QCOMPARE(HttpClient::followsRedirect(method, QUrl(from), QUrl(to)), followed);
}

void HttpClientTest::redirectToTheSecureAddressIsFollowed()
{
    // The stand-in speaks no TLS, so the secure address fails in its
    // handshake: what matters is that the client went there.
    QUrl secure = siteUrl(*m_server, "/zenqua/v1/moved");
    secure.setScheme("https");
    m_server->script("/zenqua/v1/tournament-detail",
        {.status = 301, .body = "", .headers = {{"Location", secure.toEncoded()}}});

    std::optional<TransportError> failure;
    try {
        zq::test::awaitTask(HttpClient::get(siteUrl(*m_server, "/zenqua/v1/tournament-detail")));
    } catch (const TransportError &error) {
        failure = error;
    }
    QVERIFY(failure);
    QVERIFY2(!failure->message().contains("redirect"), qPrintable(failure->message()));
    QVERIFY(!failure->isTimeout());
}

void HttpClientTest::oversizedRepliesAreNotRead_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << QByteArray("GET") << HttpClient::kMaxReplyBytes << true;
    QTest::newRow("one byte more") << QByteArray("GET") << HttpClient::kMaxReplyBytes + 1 << false;
    QTest::newRow("50 MB") << QByteArray("GET") << qint64(50) * 1024 * 1024 << false;
    QTest::newRow("POST, one byte more")
        << QByteArray("POST") << HttpClient::kMaxReplyBytes + 1 << false;
}

void HttpClientTest::oversizedRepliesAreNotRead()
{
    QFETCH(QByteArray, method);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    m_server->script("/zenqua/v1/tournament-detail", {.body = QByteArray(size, ' ')});

    const QUrl url = siteUrl(*m_server, "/zenqua/v1/tournament-detail");
    std::optional<HttpResponse> response;
    std::optional<TransportError> failure;
    try {
        response = zq::test::awaitTask(
            method == "POST" ? HttpClient::post(url, {}, "{}") : HttpClient::get(url));
    } catch (const TransportError &error) {
        failure = error;
    }
    if (read) {
        QVERIFY(response);
        QCOMPARE(response->body.size(), size);
    } else {
        // The request reached the site; its reply is not taken.
        QVERIFY(failure);
        QCOMPARE(failure->kind(), TransportError::Kind::MayHaveArrived);
        QVERIFY2(failure->message().contains(m_server->baseUrl().toString())
                && failure->message().contains("16 MB"),
            qPrintable(failure->message()));
    }
    QCOMPARE(m_server->requests().size(), 1);
}

void HttpClientTest::oversizedHeadersAreNotRead_data()
{
    QTest::addColumn<QByteArray>("headers");

    QByteArray many;
    for (int n = 0; n < 400; ++n)
        many += "X-Filler-" + QByteArray::number(n) + ": " + QByteArray(1000, 'a') + "\r\n";
    QTest::newRow("more than 300 KB in all") << many;
    QTest::newRow("a line of more than 100 KB")
        << "X-Filler: " + QByteArray(200 * 1024, 'a') + "\r\n";
}

// libcurl takes no more than 300 KB of a reply's headers, and no line of more
// than 100 KB: a reply with more is not read, and says so; the request has
// reached the site.
void HttpClientTest::oversizedHeadersAreNotRead()
{
    QFETCH(QByteArray, headers);
    RawSite site("HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 2\r\n\r\n{}");
    QVERIFY(site.listen());

    std::optional<TransportError> failure;
    try {
        zq::test::awaitTask(HttpClient::post(site.url(), {}, "{}"));
    } catch (const TransportError &error) {
        failure = error;
    }
    QVERIFY(failure);
    QCOMPARE(failure->kind(), TransportError::Kind::MayHaveArrived);
    QVERIFY2(failure->message().contains("headers") && failure->message().contains("300 KB")
            && failure->message().contains("127.0.0.1"),
        qPrintable(failure->message()));
    QCOMPARE(site.requests(), 1);
}

// A site whose GET redirects go round in a circle: the request and the 50
// redirects it follows go once each, then it ends with an error that names
// the site.
void HttpClientTest::redirectLoopEnds()
{
    const QUrl url = siteUrl(*m_server, "/zenqua/v1/tournament-detail");
    const QUrl other = siteUrl(*m_server, "/zenqua/v1/other");
    m_server->script("/zenqua/v1/tournament-detail",
        {.status = 302, .body = "", .headers = {{"Location", other.toEncoded()}}});
    m_server->script("/zenqua/v1/other",
        {.status = 302, .body = "", .headers = {{"Location", url.toEncoded()}}});

    std::optional<TransportError> failure;
    try {
        const HttpResponse response = zq::test::awaitTask(HttpClient::get(url, {}, 60000));
        QFAIL(qPrintable(QStringLiteral("a reply, status %1").arg(response.status)));
    } catch (const TransportError &error) {
        failure = error;
    }
    QVERIFY(failure);
    QCOMPARE(failure->kind(), TransportError::Kind::MayHaveArrived);
    QVERIFY2(failure->message().contains(m_server->baseUrl().toString())
            && failure->message().contains("more than 50 times"),
        qPrintable(failure->message()));
    QCOMPARE(m_server->requests().size(), 51);
    for (qsizetype n = 0; n < m_server->requests().size(); ++n) {
        QCOMPARE(m_server->requests().at(n).route(),
            n % 2 ? QStringLiteral("/zenqua/v1/other")
                  : QStringLiteral("/zenqua/v1/tournament-detail"));
    }
}

// The time-out covers the whole reply: bytes that keep arriving, one a
// second, do not hold the request open past it.
void HttpClientTest::tricklingReplyRunsIntoTheTimeout()
{
    zq::test::FakeClock clock;
    TricklingServer site;
    QVERIFY(site.listen());
    constexpr int kLimitMs = 5000;

    bool finished = false;
    std::optional<TransportError> failure;
    const auto run = [&]() -> QCoro::Task<void> {
        try {
            co_await HttpClient::get(site.url(), {}, kLimitMs);
        } catch (const TransportError &error) {
            failure = error;
        }
        finished = true;
    };
    auto request = run();
    QVERIFY(zq::test::waitUntil(
        [&] { return clock.activeTimerCount() >= 2; })); // the request's time-out and the drip

    for (int second = 1; second < kLimitMs / 1000; ++second) {
        const int sent = site.bytesSent();
        clock.advance(1000);
        QCOMPARE(site.bytesSent(), sent + 1);
        QCoreApplication::processEvents();
        QVERIFY(!finished);
    }
    clock.advance(1000);
    QVERIFY(zq::test::waitUntil([&] { return finished; }));
    QVERIFY(failure);
    QVERIFY(failure->isTimeout());
}

void HttpClientTest::diagnosticsCarryNoSecrets()
{
    m_server->script("/player/login", {.body = R"({"success":true,"access_token":"tok-7c2d"})"});
    QLoggingCategory::setFilterRules("zq.*=true");
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

    QString failure;
    zq::test::awaitTask(
        HttpClient::post(siteUrl(*m_server, "/player/login", "email=jana%40example.org"),
            {{"Authorization", "Bearer tok-7c2d"}, {"Content-Type", "application/json"}},
            R"({"email":"jana@example.org","password":"hunter2"})"));
    try {
        zq::test::awaitTask(HttpClient::get(refusingUrl(), {{"Authorization", "Bearer tok-7c2d"}}));
    } catch (const TransportError &error) {
        failure = error.message();
    }

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(!failure.isEmpty());
    capturedLines << failure;
    QVERIFY(capturedLines.size() >= 3); // lines were written
    const QString all = capturedLines.join('\n');
    QVERIFY2(all.contains("rest_route=%2Fplayer%2Flogin"), qPrintable(all));
    for (const char *secret : {"tok-7c2d", "jana", "hunter2"}) {
        QVERIFY2(!all.contains(secret), qPrintable(all));
    }
}

void HttpClientTest::redactedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("redacted");

    QTest::newRow("query values other than route and time")
        << "Error transferring "
           "http://127.0.0.1:8080/index.php?rest_route=%2Fplayer%2Flogin&ts=17&email=a%40b.org"
           " - server replied: Not Found"
        << "Error transferring "
           "http://127.0.0.1:8080/index.php?rest_route=%2Fplayer%2Flogin&ts=17&email=…"
           " - server replied: Not Found";
    QTest::newRow("user information") << "see https://jana:hunter2@site.example/club/"
                                      << "see https://site.example/club/";
    QTest::newRow("bearer token") << "Authorization: Bearer abc.def-123"
                                  << "Authorization: Bearer …";
    QTest::newRow("e-mail address") << "no user jana.novak+club@mail.example.org here"
                                    << "no user <e-mail> here";
    QTest::newRow("nothing secret") << "Connection refused"
                                    << "Connection refused";
}

void HttpClientTest::redactedText()
{
    QFETCH(QString, text);
    QFETCH(QString, redacted);
    QCOMPARE(zq::redactedText(text), redacted);
}

void HttpClientTest::requestWaitingAtTheEndIsGivenUp_data()
{
    // false: what the tests call at their end, so that the request ends
    // before the next test starts.
    QTest::addColumn<bool>("applicationsEnd");
    QTest::newRow("the application's end") << true;
    QTest::newRow("a test's end") << false;
}

void HttpClientTest::requestWaitingAtTheEndIsGivenUp()
{
    QFETCH(bool, applicationsEnd);
    m_server->script("/zenqua/v1/check-update", {.body = "{}", .delayMs = 600000});
    QSignalSpy arrived(m_server.get(), &StandInServer::requestLogged);
    bool finished = false;
    std::optional<TransportError> failure;
    auto request = [&]() -> QCoro::Task<void> {
        try {
            co_await HttpClient::get(siteUrl(*m_server, "/zenqua/v1/check-update"));
        } catch (const TransportError &error) {
            failure = error;
        }
        finished = true;
    };
    auto running = request();
    QVERIFY(arrived.wait());
    QVERIFY(!finished);

    if (applicationsEnd) {
        // The application's own end: its event loop returns with the reply
        // still owed, and the events posted by then are delivered, as the
        // host does before it returns.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        QCoreApplication::sendPostedEvents();
    } else {
        QVERIFY(zq::test::endLeftoverWork());
    }

    QVERIFY(finished);
    QVERIFY(failure);
    QVERIFY(!failure->isTimeout());
    if (applicationsEnd)
        QVERIFY(failure->message().contains("closing"));
}

QTEST_GUILESS_MAIN(HttpClientTest)
#include "tst_http_client.moc"
