/*
 * Answers HTTP requests from a table of scripted replies and writes the HTTP/1.1 bytes to the
 * socket itself, so that a test controls framing, delay and a cut or dropped connection.
 * handleRequest logs the request, asks the responder first and replyFor second, then encodes the
 * reply and sends it at once or from a timer. Serving changes the table: a sequence loses its
 * front reply with each request until one is left. listen has to succeed before baseUrl gives a
 * usable address.
 */
#include "tests/support/stand_in_server.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

#include "toolkit/services/http_terms.h"

// The fixtures are a resource of a static library; nothing refers to them by
// symbol, so they are registered by hand.
static void registerFixtures()
{
    // The macro doesn't work inside a namespace, so this function stays outside. Both the
    // constructor and demoTournament call it, as the latter is static and may run before a server
    // exists.
    Q_INIT_RESOURCE(fixtures);
}

namespace zq::test {
namespace {

const QString kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail");
const QString kCheckUpdateRoute = QStringLiteral("/zenqua/v1/check-update");

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("OTHER");
    }
}

// Form encoding: "+" is a blank, everything else percent-encoded UTF-8.
QString decodeQueryPart(QString part)
{
    // Done before the decoding, so that an encoded plus survives: "a+b%2Bc" gives "a b+c".
    part.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// Splits the query while it is still encoded, so an encoded "&" or "=" inside a value doesn't cut
// it. Only the first "=" of a part counts: "a=b=c&&d" gives a with "b=c" and d with an empty
// value, and the empty part between is skipped.
QList<QPair<QString, QString>> queryInOrder(const QUrl &url)
{
    QList<QPair<QString, QString>> items;
    if (!url.hasQuery())
        return items;
    for (const QString &pair :
        url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0) {
            items.append({decodeQueryPart(pair), QString()});
        } else {
            items.append(
                {decodeQueryPart(pair.left(equals)), decodeQueryPart(pair.mid(equals + 1))});
        }
    }
    return items;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    // A code not listed, such as 202, goes out with this filler; clients act on the number.
    default:
        return "Status";
    }
}

// The body in chunks of at most this many bytes, so that a longer body takes
// several of them.
constexpr qsizetype kChunkBytes = 4096;

QByteArray chunked(const QByteArray &body, bool lastChunk)
{
    return chunks(body, kChunkBytes, lastChunk).join();
}

// Whether the connection closes once the reply has left.
bool closesAfter(const ScriptedReply &reply)
{
    // The close is what ends an until-close body, so keepAlive can't hold that connection open.
    // After a cut body, an open connection would leave the client waiting for the missing half.
    return !reply.keepAlive || reply.cutMidBody || reply.framing == Framing::UntilClose;
}

QByteArray encodeReply(const ScriptedReply &reply)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        bytes += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &[name, value] : reply.headers)
        bytes += name + ": " + value + "\r\n";
    const bool cut = reply.cutMidBody && reply.framing != Framing::UntilClose;
    // Half is rounded down: of 9002 bytes 4501 go out, of a single byte none.
    const QByteArray sent = cut ? reply.body.left(reply.body.size() / 2) : reply.body;
    switch (reply.framing) {
    case Framing::ContentLength:
        // Takes the size of the whole body even when it is cut; the difference is what lets the
        // client notice the cut.
        bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        break;
    case Framing::Chunked:
        bytes += "Transfer-Encoding: chunked\r\n";
        break;
    case Framing::UntilClose:
        break;
    }
    // handleRequest asks the same function whether to close the socket, so the header and the
    // behaviour agree.
    if (closesAfter(reply))
        bytes += "Connection: close\r\n";
    bytes += "\r\n";
    // A cut chunked body still consists of whole chunks and lacks only the closing one: 4501 bytes
    // leave as 4096 and 405.
    bytes += reply.framing == Framing::Chunked ? chunked(sent, !cut) : sent;
    return bytes;
}

// False when the client has hung up and the bytes go nowhere.
bool send(QTcpSocket *socket, const QByteArray &bytes, bool close = true)
{
    // A delayed reply comes with a QPointer, which is null once the socket is deleted; a socket
    // that still exists but has closed is caught by its state.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    // True means that the socket took all the bytes, not that the client has read them.
    const bool written = socket->write(bytes) == bytes.size();
    // disconnectFromHost lets buffered bytes leave before it closes; abort would discard them.
    if (close)
        socket->disconnectFromHost();
    return written;
}

} // namespace

// With 4096 as the limit, 9002 bytes become chunks headed 1000, 1000 and 32a. An empty body gives
// the last chunk alone, or nothing without it. chunkBytes must be above 0, or the loop never moves
// on.
QList<QByteArray> chunks(const QByteArray &body, qsizetype chunkBytes, bool lastChunk)
{
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < body.size(); at += chunkBytes) {
        const QByteArray chunk = body.mid(at, chunkBytes);
        pieces.append(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
    }
    if (lastChunk)
        pieces.append("0\r\n\r\n");
    return pieces;
}

QString LoggedRequest::queryValue(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return {};
}

QByteArray LoggedRequest::header(const QByteArray &name) const
{
    // No match becomes an empty array, so an absent header and an empty one look alike here.
    const QByteArray *value = zq::findHeader(headers, name);
    return value ? *value : QByteArray();
}

QString LoggedRequest::route() const
{
    // Only the end of the path counts, so a site in a subfolder ("/club/index.php") works too.
    // Without a rest_route the path itself is the route.
    if (path.endsWith(QLatin1String("index.php"))) {
        for (const auto &[key, value] : query) {
            if (key == QLatin1String("rest_route"))
                return value;
        }
    }
    return path;
}

StandInServer::StandInServer(QObject *parent)
    : QAbstractHttpServer(parent)
{
    registerFixtures();
}

StandInServer::~StandInServer() = default;

bool StandInServer::listen()
{
    // Port 0 lets the system pick a free port; the base class returns the one chosen, or 0 on
    // failure.
    m_port = QAbstractHttpServer::listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl StandInServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void StandInServer::script(const QString &route, const ScriptedReply &reply)
{
    // Replaces whatever the route had, with a sequence of one, which never runs out.
    m_scripts.insert(route, {reply});
}

void StandInServer::scriptSequence(const QString &route, const QList<ScriptedReply> &replies)
{
    m_scripts.insert(route, replies);
}

nlohmann::ordered_json StandInServer::demoTournament()
{
    registerFixtures();
    QFile file(QStringLiteral(":/zq/test/demo_tournament.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The demo tournament fixture is missing");
    return nlohmann::ordered_json::parse(file.readAll().toStdString());
}

void StandInServer::serveDemoTournament()
{
    const nlohmann::ordered_json detail = demoTournament();
    nlohmann::ordered_json catalogue = nlohmann::ordered_json::object();
    for (const char *key : {"type_variables", "tournament_types", "zenqua_settings"}) {
        catalogue[key] = detail.at(key);
    }
    script(kDetailRoute, {.body = QByteArray::fromStdString(detail.dump())});
    // Longer than the detail route, so it wins for id 0, while id 7 still gets the whole
    // tournament.
    script(
        kDetailRoute + QStringLiteral("/0"), {.body = QByteArray::fromStdString(catalogue.dump())});
    script(kCheckUpdateRoute, {.body = QByteArray::number(detail.at("last_update").get<qint64>())});
}

bool StandInServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    LoggedRequest logged;
    logged.method = methodName(request.method());
    logged.path = request.url().path();
    logged.query = queryInOrder(request.url());
    logged.headers = request.headers();
    logged.body = request.body();
    // Logged before the reply is worked out, so a responder that looks at requests() finds this
    // one there.
    m_requests.append(logged);

    const std::optional<ScriptedReply> worked = m_responder ? m_responder(logged) : std::nullopt;
    // The script is asked only when the responder passes, so the responder's replies use up
    // nothing of a sequence.
    const ScriptedReply reply = worked ? *worked : replyFor(logged.route());
    if (reply.dropConnection) {
        // Read and logged, then the connection closes without a byte back.
        logged.dropped = true;
        // The log holds a copy, so both are marked, and before the signal, so that its receivers
        // see the mark.
        m_requests.last().dropped = true;
        emit requestLogged(logged);
        QTimer::singleShot(
            reply.delayMs, this, [this, socket = QPointer<QTcpSocket>(socket), logged] {
                if (socket)
                    socket->disconnectFromHost();
                emit replySent(logged, 0, false);
            });
        return true;
    }
    const QByteArray bytes = encodeReply(reply);
    const bool close = closesAfter(reply);
    emit requestLogged(logged);

    if (reply.delayMs <= 0) {
        // send runs as an argument of the signal, so the bytes are written before any receiver
        // hears of them.
        emit replySent(logged, reply.status, send(socket, bytes, close));
    } else {
        // The client may give up (and the socket go) before the delay is over.
        QTimer::singleShot(reply.delayMs, this,
            [this, socket = QPointer<QTcpSocket>(socket), bytes, close, logged,
                status = reply.status] {
                emit replySent(logged, status, send(socket, bytes, close));
            });
    }
    // True tells the base class that the request is taken, even while its reply waits on a timer.
    return true;
}

void StandInServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // handleRequest answers every request; this is only here for the base class.
    send(socket,
        encodeReply({.status = 404, .body = R"({"message":"No route matches the request."})"}));
}

ScriptedReply StandInServer::replyFor(const QString &route)
{
    QString best;
    bool found = false;
    // The hash has no order, so every key is tried and the longest that covers the route is kept.
    for (auto it = m_scripts.cbegin(); it != m_scripts.cend(); ++it) {
        const QString &scripted = it.key();
        // Below "/a" lies "/a/7" but not "/ab": the character after the prefix has to be a slash.
        // Equality is tested first, so a route that starts with the key is longer than it here and
        // at() stays in range.
        const bool covers = route == scripted
            || (route.startsWith(scripted)
                && (scripted.endsWith(QLatin1Char('/'))
                    || route.at(scripted.size()) == QLatin1Char('/')));
        if (covers && (!found || scripted.size() > best.size())) {
            best = scripted;
            found = true;
        }
    }
    if (!found) {
        return {.status = 404, .body = R"({"message":"No route matches the request."})"};
    }
    // A reference, as taking a reply has to shorten the stored list.
    QList<ScriptedReply> &replies = m_scripts[best];
    if (replies.isEmpty())
        return {.status = 404, .body = R"({"message":"No route matches the request."})"};
    return replies.size() > 1 ? replies.takeFirst() : replies.first();
}

} // namespace zq::test
