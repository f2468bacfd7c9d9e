#include "size_limited_listener.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QTcpSocket>

#include <algorithm>

namespace zq::demo {
namespace {

QByteArray refusal(int status)
{
    const QByteArray reason
        = status == 413 ? "Payload Too Large" : "Request Header Fields Too Large";
    const QByteArray body = R"({"message":"The request is larger than this site takes."})";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The method, path and query of a request line ("POST /index.php?... HTTP/1.1").
zq::test::LoggedRequest requestOf(const QByteArray &head)
{
    const qsizetype lineEnd = head.indexOf('\n');
    const QList<QByteArray> parts = (lineEnd < 0 ? head : head.left(lineEnd)).trimmed().split(' ');
    zq::test::LoggedRequest request;
    request.method = QString::fromLatin1(parts.value(0));
    const QUrl target = QUrl::fromEncoded(parts.value(1));
    request.path = target.path();
    request.query = QUrlQuery(target).queryItems(QUrl::FullyDecoded);
    return request;
}

// Follows the framing of the requests of one connection through the bytes
// as they arrive, before the HTTP server reads them, and refuses a request
// that grows over the limits. A request whose framing it cannot follow is
// left to the HTTP server, which answers a broken one itself.
class RequestWatch : public QObject
{
public:
    RequestWatch(QTcpSocket *socket, qint64 maxBodyBytes, SizeLimitedListener *listener)
        : QObject(socket)
        , m_socket(socket)
        , m_maxBodyBytes(maxBodyBytes)
        , m_listener(listener)
    {
        connect(socket, &QIODevice::readyRead, this, &RequestWatch::arrived);
    }

private:
    enum class Part {
        Head,
        Body,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Unwatched
    };

    struct Step
    {
        // What the request is refused with, 0 while it keeps to the limits.
        int status = 0;
        // The bytes followed, up to the one that made it too large.
        qsizetype used = 0;
    };

    void arrived()
    {
        // The bytes that the HTTP server has not read yet: it reads them
        // after this, on the same signal.
        const QByteArray fresh = m_socket->peek(m_socket->bytesAvailable());
        const Step step = follow(fresh);
        if (step.status != 0)
            refuse(step);
    }

    void refuse(const Step &step)
    {
        // The HTTP server reads nothing more of this connection, and drops
        // what it has read of the request.
        disconnect(m_socket, &QIODevice::readyRead, nullptr, nullptr);
        if (m_socket->isTransactionStarted())
            m_socket->commitTransaction();
        m_socket->skip(step.used);
        m_socket->write(refusal(step.status));
        emit m_listener->refused(requestOf(m_head.isEmpty() ? m_line : m_head), step.status);
        if (step.status != 413)
            m_part = Part::Unwatched;
        m_line.clear();
        connect(m_socket, &QIODevice::readyRead, this, &RequestWatch::drain);
        drain();
    }

    // The rest of a refused request is read and dropped, so that the client
    // reads the answer; once it is over, the connection closes.
    void drain()
    {
        while (m_socket->bytesAvailable() > 0) {
            const QByteArray bytes = m_socket->read(64 * 1024);
            if (m_part == Part::Unwatched)
                continue;
            for (qsizetype at = 0; at < bytes.size() && m_part != Part::Head;)
                at += follow(bytes.mid(at)).used;
            if (m_part == Part::Head) {
                m_socket->disconnectFromHost();
                return;
            }
        }
    }

    Step follow(const QByteArray &bytes)
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            switch (m_part) {
            case Part::Head: {
                const qsizetype before = m_line.size();
                if (before == 0)
                    m_head.clear();
                m_line += bytes.mid(at);
                const qsizetype end
                    = m_line.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
                if (end < 0) {
                    if (m_line.size() > SizeLimitedListener::kMaxHeadBytes)
                        return {431, bytes.size()};
                    return {0, bytes.size()};
                }
                at += end + 4 - before;
                m_head = m_line.left(end + 4);
                m_line.clear();
                if (const int status = headEnded())
                    return {status, at};
                break;
            }
            case Part::Body:
            case Part::ChunkData: {
                const qint64 taken = std::min<qint64>(m_left, bytes.size() - at);
                m_left -= taken;
                at += taken;
                if (m_left == 0)
                    m_part = m_part == Part::Body ? Part::Head : Part::ChunkEnd;
                break;
            }
            case Part::ChunkSize:
            case Part::ChunkEnd:
            case Part::Trailer: {
                const qsizetype end = bytes.indexOf('\n', at);
                m_line += bytes.mid(at, end < 0 ? -1 : end - at);
                at = end < 0 ? bytes.size() : end + 1;
                if (m_line.size() > SizeLimitedListener::kMaxHeadBytes)
                    return {413, at};
                if (end < 0)
                    break;
                const QByteArray line = m_line.trimmed();
                m_line.clear();
                if (const int status = lineEnded(line))
                    return {status, at};
                break;
            }
            case Part::Unwatched:
                return {0, bytes.size()};
            }
        }
        return {0, at};
    }

    // The framing that the head names; a status when the body it announces
    // is too large.
    int headEnded()
    {
        qint64 length = 0;
        bool chunked = false;
        for (const QByteArray &field : m_head.split('\n').mid(1)) {
            const qsizetype colon = field.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = field.left(colon).trimmed().toLower();
            const QByteArray value = field.mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                chunked = value.toLower().contains("chunked");
            } else if (name == "content-length") {
                bool ok = false;
                length = value.toLongLong(&ok);
                if (!ok || length < 0) {
                    m_part = Part::Unwatched;
                    return 0;
                }
            }
        }
        if (chunked) {
            m_part = Part::ChunkSize;
            m_body = 0;
            return 0;
        }
        m_part = length > 0 ? Part::Body : Part::Head;
        m_left = length;
        return length > m_maxBodyBytes ? 413 : 0;
    }

    int lineEnded(const QByteArray &line)
    {
        switch (m_part) {
        case Part::ChunkEnd:
            m_part = Part::ChunkSize;
            return 0;
        case Part::Trailer:
            // An empty line ends the trailer, and the request.
            if (line.isEmpty())
                m_part = Part::Head;
            return 0;
        default:
            break;
        }
        // The size in hexadecimal, before any extension.
        const qsizetype extension = line.indexOf(';');
        bool ok = false;
        const qint64 size
            = (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            m_part = Part::Unwatched;
            return 0;
        }
        if (size == 0) {
            m_part = Part::Trailer;
            return 0;
        }
        m_part = Part::ChunkData;
        m_left = size;
        m_body += size;
        return m_body > m_maxBodyBytes ? 413 : 0;
    }

    QTcpSocket *m_socket;
    qint64 m_maxBodyBytes;
    SizeLimitedListener *m_listener;
    Part m_part = Part::Head;
    // The head so far, or the chunk line so far.
    QByteArray m_line;
    // The head of the request, once it is whole.
    QByteArray m_head;
    // The bytes of the body, or of the chunk, still to come.
    qint64 m_left = 0;
    // The bytes of a chunked body so far.
    qint64 m_body = 0;
};

} // namespace

SizeLimitedListener::SizeLimitedListener(qint64 maxBodyBytes, QObject *parent)
    : QTcpServer(parent)
    , m_maxBodyBytes(maxBodyBytes)
{ }

void SizeLimitedListener::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Watching first, so that it sees every byte before the HTTP server
    // reads it.
    new RequestWatch(socket, m_maxBodyBytes, this);
    addPendingConnection(socket);
}

} // namespace zq::demo
