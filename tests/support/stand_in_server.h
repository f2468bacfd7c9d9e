// A tournament server for tests: answers on loopback with scripted replies
// and keeps a log of every request it received; it signals each request's
// arrival and each reply's departure.
//
// A request's route is the `rest_route` query value of a request to
// index.php, and the path of any other request. A reply scripted for a route
// also answers the routes below it ("/zenqua/v1/tournament-detail" answers
// "/zenqua/v1/tournament-detail/7"); the longest scripted route wins. A route
// with nothing scripted answers 404 with a JSON message.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtHttpServer/QAbstractHttpServer>

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace zq::test {

// How the end of a reply's body is told, as HTTP/1.1 allows: by its announced
// length, by its last chunk, or by the close of the connection.
enum class Framing {
    ContentLength,
    Chunked,
    UntilClose,
};

// `body` in chunks of at most `chunkBytes` bytes, each with its size in hex
// in front, in the order they go; the last chunk (a size of 0) after them
// unless `lastChunk` is false, as a reply cut short leaves it out. How the
// server sends a chunked reply, and how a test sends a body of unknown length.
QList<QByteArray> chunks(const QByteArray &body, qsizetype chunkBytes, bool lastChunk = true);

struct ScriptedReply
{
    int status = 200;
    // Sent as "Content-Type" unless empty.
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body = {};
    // The reply leaves this long after the request arrived.
    int delayMs = 0;
    // More headers of the reply, such as "Location" for a redirect.
    QList<QPair<QByteArray, QByteArray>> headers = {};
    // No reply at all: the connection is closed once the request has been
    // read, as a connection that drops between the request and its reply.
    // The request stays in the log, marked `dropped`.
    bool dropConnection = false;
    Framing framing = Framing::ContentLength;
    // The connection stays open after the reply, for the client to close or to
    // use again (not with Framing::UntilClose, which ends the body by closing).
    bool keepAlive = false;
    // The headers and the first half of the body go out, then the connection
    // closes, as a reply cut in the middle: short of its announced length, or
    // of its last chunk (not with Framing::UntilClose, where a cut body is a
    // whole one).
    bool cutMidBody = false;
};

struct LoggedRequest
{
    QString method;
    QString path;
    // Decoded names and values, in the order they were sent.
    QList<QPair<QString, QString>> query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The connection was closed instead of answering (dropConnection).
    bool dropped = false;

    // The first query value or header of that name (headers without regard to
    // case); empty when there is none.
    QString queryValue(const QString &name) const;
    QByteArray header(const QByteArray &name) const;
    // The `rest_route` of an index.php request, else the path.
    QString route() const;
};

class StandInServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit StandInServer(QObject *parent = nullptr);
    ~StandInServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    // "http://127.0.0.1:<port>", the address to use as the site.
    QUrl baseUrl() const;

    void script(const QString &route, const ScriptedReply &reply);
    // Successive requests of the route take these replies in turn; the last
    // one keeps answering.
    void scriptSequence(const QString &route, const QList<ScriptedReply> &replies);
    // A site that works its replies out answers here: a reply from the
    // responder goes before any script, a request it leaves (nullopt) takes
    // the scripted reply.
    using Responder = std::function<std::optional<ScriptedReply>(const LoggedRequest &)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

    // The demo tournament: its detail at "/zenqua/v1/tournament-detail" (the
    // type catalogue alone for id 0) and its change stamp at
    // "/zenqua/v1/check-update".
    void serveDemoTournament();
    static nlohmann::ordered_json demoTournament();

    const QList<LoggedRequest> &requests() const { return m_requests; }
    void clearLog() { m_requests.clear(); }

signals:
    // A request has arrived (and is in the log).
    void requestLogged(const zq::test::LoggedRequest &request);
    // The reply to `request` has left (`delivered`), or its time came after
    // the client had hung up and it went nowhere (not `delivered`). A test
    // that checks that a reply changed nothing waits for this, then looks.
    void replySent(const zq::test::LoggedRequest &request, int status, bool delivered);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    ScriptedReply replyFor(const QString &route);

    quint16 m_port = 0;
    QHash<QString, QList<ScriptedReply>> m_scripts;
    QList<LoggedRequest> m_requests;
    Responder m_responder;
};

} // namespace zq::test
