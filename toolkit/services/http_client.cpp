#include "toolkit/services/http_client.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcoronetworkreply.h>

#include "toolkit/services/clock.h"
#include "toolkit/services/diagnostic_text.h"
#include "toolkit/services/reply_text.h"
#include "toolkit/services/services_log.h"
#include "toolkit/services/settings.h"

namespace zq {
namespace {

// Errors below 200 come from the connection (refused, closed, host not found,
// proxy); the others stand for an HTTP status, which is a reply.
bool isConnectionFailure(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Whether a request that failed with `error` may have reached the site: all
// but the failures that come before anything is sent.
TransportError::Reach reachOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return TransportError::Reach::NotSent;
    default:
        return TransportError::Reach::MayHaveArrived;
    }
}

// The manager (and the reply, its child) go once control is back in the event
// loop, whatever signal the request's coroutine was resumed from.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

// The connections a request makes to handlers that reach into its own frame.
// They go with the frame: the reply and the application outlive it, and the
// application's end may still be signalled after the request is over.
class FrameConnections
{
public:
    FrameConnections() = default;
    FrameConnections(const FrameConnections &) = delete;
    FrameConnections &operator=(const FrameConnections &) = delete;
    ~FrameConnections()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    void add(QMetaObject::Connection connection) { m_connections.push_back(std::move(connection)); }

private:
    std::vector<QMetaObject::Connection> m_connections;
};

// The body of a request that must not be repeated. Qt's HTTP layer sends a
// request again by itself when the connection closes before the first byte of
// the reply, and it does so only after rewinding the body. This body cannot be
// rewound, so the request ends there with ContentReSendError instead: it went
// out once, and whether the site carried it out is not known.
class OnceOnlyBody : public QIODevice
{
public:
    OnceOnlyBody(QByteArray data, QObject *parent)
        : QIODevice(parent)
        , m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override
    {
        return m_data.size() - m_read + QIODevice::bytesAvailable();
    }
    qint64 size() const override { return m_data.size(); }
    bool atEnd() const override { return m_read >= m_data.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_data.size()) - m_read);
        if (count <= 0)
            return m_read >= m_data.size() ? -1 : 0;
        std::memcpy(data, m_data.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

bool sameHost(const QUrl &a, const QUrl &b)
{
    return a.host(QUrl::FullyEncoded).compare(b.host(QUrl::FullyEncoded), Qt::CaseInsensitive) == 0;
}

// Scheme, host and port alone: what a message may name of an address.
QString originOf(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
        | QUrl::RemoveFragment | QUrl::FullyEncoded);
}

} // namespace

QByteArray HttpResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

TransportError::TransportError(const QString &message, bool timeout, Reach reach)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_timeout(timeout)
    , m_reach(reach)
{ }

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, HttpHeaders headers, int timeoutMs)
{
    co_return co_await send("GET", std::move(url), std::move(headers), {}, timeoutMs);
}

QCoro::Task<HttpResponse> HttpClient::post(
    QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs)
{
    // A POST asks the site to carry out an action: its own, longer limit by
    // default, so that a slow site that does it is not taken for one that failed.
    const int limitMs = timeoutMs > 0 ? timeoutMs : Settings::postTimeoutMs();
    co_return co_await send("POST", std::move(url), std::move(headers), std::move(body), limitMs);
}

bool HttpClient::sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    return scheme == b.scheme().toLower() && sameHost(a, b)
        && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

bool HttpClient::followsRedirect(const QByteArray &method, const QUrl &from, const QUrl &to)
{
    if (method == "POST")
        return false;
    if (sameOrigin(from, to))
        return true;
    // The same host made secure.
    const int securePort = defaultPort(QStringLiteral("https"));
    const int toPort = to.port(securePort);
    return from.scheme().toLower() == QLatin1String("http")
        && to.scheme().toLower() == QLatin1String("https") && sameHost(from, to)
        && (toPort == securePort || toPort == from.port(defaultPort(QStringLiteral("http"))));
}

QCoro::Task<HttpResponse> HttpClient::send(
    QByteArray method, QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs)
{
    const QString shownUrl = redactedUrl(url);
    const int limitMs = timeoutMs > 0 ? timeoutMs : Settings::requestTimeoutMs();

    // A manager of its own keeps this request off every other request's
    // connections; its connection closes when the manager goes at the end.
    // It belongs to the application too: a manager whose deletion is still
    // pending when the event loop is over goes, with its thread, as the
    // application goes, and not after it.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(
        new QNetworkAccessManager(QCoreApplication::instance()));
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt would follow a redirect to any other site and take the headers along;
    // every redirect is judged here instead.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkReply *reply = nullptr;
    if (method == "POST") {
        // Streamed as it stands, never buffered by Qt: a buffered copy is what
        // Qt would send again after a dropped connection.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *upload = new OnceOnlyBody(std::move(body), manager.get());
        reply = manager->post(request, upload);
    } else {
        reply = manager->get(request);
    }

    FrameConnections connections;
    std::optional<QString> refusedRedirect;
    connections.add(QObject::connect(reply, &QNetworkReply::redirected, reply,
        [&refusedRedirect, &method, &url, reply](const QUrl &location) {
            const QUrl target = reply->url().resolved(location);
            if (followsRedirect(method, url, target)) {
                emit reply->redirectAllowed();
                return;
            }
            if (method == "POST") {
                refusedRedirect = QStringLiteral("The server redirected the request to %1; a "
                                                 "request that sends data is not repeated "
                                                 "elsewhere, so the action was not carried out.")
                                      .arg(originOf(target));
            } else {
                refusedRedirect = QStringLiteral("The server redirected the request to another "
                                                 "site, %1; the redirect was not followed.")
                                      .arg(originOf(target));
            }
            reply->abort();
        }));

    // The size is judged as the body arrives, from its announced length and
    // from what came so far, so an oversized body is never held whole.
    bool tooLarge = false;
    connections.add(QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
        [&tooLarge, reply](qint64 received, qint64 total) {
            if (tooLarge || (received <= kMaxReplyBytes && total <= kMaxReplyBytes))
                return;
            tooLarge = true;
            reply->abort();
        }));

    // A request still waiting when the application ends is given up then.
    // Each manager runs a thread of its own; left waiting, that thread goes
    // on while the application and Qt's own tables are taken down, and what
    // it hands over afterwards reaches objects that are gone (the program
    // then dies on its way out). Given up, the request ends as a failed
    // connection once the posted events are delivered after the loop (the
    // host does it before it returns).
    bool givenUp = false;
    if (const QCoreApplication *application = QCoreApplication::instance()) {
        connections.add(
            QObject::connect(application, &QCoreApplication::aboutToQuit, reply, [&givenUp, reply] {
                givenUp = true;
                reply->abort();
            }));
    }

    bool timedOut = false;
    const std::unique_ptr<Timer> timer(Clock::instance().createTimer());
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &Timer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    timer->start(limitMs);

    co_await qCoro(reply).waitForFinished();
    timer->stop();

    if (refusedRedirect) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "redirect refused:" << *refusedRedirect;
        throw TransportError(*refusedRedirect, false);
    }
    if (tooLarge) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "reply larger than" << kMaxReplyBytes
                                  << "bytes, not read";
        throw TransportError(QStringLiteral("The reply from %1 is larger than %2 MB; it was not "
                                            "read.")
                                 .arg(originOf(url))
                                 .arg(kMaxReplyBytes / (1024 * 1024)),
            false);
    }
    if (givenUp) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "given up: the application ends";
        // After the event loop no deletion posted now would be carried out
        // before the application goes. Resumed through the event queue, not
        // from inside a signal of the reply, the manager can go at once, and
        // its thread stops while everything it reaches is still there.
        delete manager.release();
        throw TransportError(
            QStringLiteral("The request to %1 was given up: the application is closing.")
                .arg(originOf(url)),
            false);
    }
    if (timedOut) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "timed out after" << limitMs << "ms";
        throw TransportError(
            QStringLiteral("No reply within %1 ms from %2").arg(limitMs).arg(shownUrl), true,
            TransportError::Reach::MayHaveArrived);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() == QNetworkReply::ContentReSendError) {
        // Qt wanted to send the body again; see OnceOnlyBody.
        qCDebug(lcHttp).noquote() << method << shownUrl
                                  << "connection closed before the reply; not sent again";
        throw TransportError(QStringLiteral("The connection to %1 closed before the site "
                                            "replied. The request was not sent again; whether "
                                            "it was carried out is not known.")
                                 .arg(originOf(url)),
            false, TransportError::Reach::MayHaveArrived);
    }
    if (isConnectionFailure(reply->error()) || !status.isValid()) {
        const QString reason = redactedText(reply->errorString());
        qCDebug(lcHttp).noquote() << method << shownUrl << "failed:" << reason;
        throw TransportError(reason, false, reachOf(reply->error()));
    }

    // An informational status is no reply; the network layer ends a GET that
    // goes round in redirects with one.
    if (status.toInt() < 200) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "no final status:" << status.toInt();
        throw TransportError(QStringLiteral("The server at %1 sent no complete reply (status %2).")
                                 .arg(originOf(url))
                                 .arg(status.toInt()),
            false);
    }

    HttpResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
    response.text = decodeReplyText(response.body, response.header("Content-Type"));
    qCDebug(lcHttp).noquote() << method << shownUrl << "->" << response.status;
    co_return response;
}

} // namespace zq
