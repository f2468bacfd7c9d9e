#include "toolkit/services/http_client.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <memory>
#include <variant>
#include <vector>

#include <qcoro/qcorosignal.h>

#include "toolkit/services/clock.h"
#include "toolkit/services/diagnostic_text.h"
#include "toolkit/services/http_transfer.h"
#include "toolkit/services/reply_text.h"
#include "toolkit/services/services_log.h"
#include "toolkit/services/settings.h"

namespace zq {
namespace {

// As many redirects as a request follows before it gives up on a site that
// sends it round in a circle.
constexpr int kMaxRedirects = 50;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The connections a request makes to handlers that reach into its own frame.
// They go with the frame: the application outlives it, and its end may still
// be signalled after the request is over.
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

// Scheme, host and port alone: what a message may name of an address.
QString originOf(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
        | QUrl::RemoveFragment | QUrl::FullyEncoded);
}

// The transfer of the exchange under way. Every transfer under way is a child
// of the application, so that the requests under way are found among its
// children; the request deletes it once done with it, unless the application
// object has gone first and taken it along.
class ExchangeTransfer
{
public:
    ExchangeTransfer() = default;
    ExchangeTransfer(const ExchangeTransfer &) = delete;
    ExchangeTransfer &operator=(const ExchangeTransfer &) = delete;
    ~ExchangeTransfer() { delete m_transfer.data(); }

    // The transfer of the next exchange, in place of the last one.
    HttpTransfer &replace(const QByteArray &method, const QUrl &url, const HttpHeaders &headers,
        const QByteArray &body)
    {
        QCoreApplication *application = QCoreApplication::instance();
        auto *next = new HttpTransfer(method, url, headers, body, HttpClient::kMaxReplyBytes,
            application && application->thread() == QThread::currentThread() ? application
                                                                             : nullptr);
        delete m_transfer.data();
        m_transfer = next;
        return *next;
    }
    HttpTransfer *get() const { return m_transfer.data(); }

private:
    QPointer<HttpTransfer> m_transfer;
};

// What gives a request up while it waits, each by aborting the transfer it
// waits on: the application's end and the request's time limit. It stands in
// the request's frame after the transfer, so that it goes first.
struct AbortGuards
{
    AbortGuards(const ExchangeTransfer &watched, int limitMs);
    AbortGuards(const AbortGuards &) = delete;
    AbortGuards &operator=(const AbortGuards &) = delete;

    const ExchangeTransfer &transfer;
    FrameConnections connections;
    bool givenUp = false;
    bool timedOut = false;
    const std::unique_ptr<Timer> timer;
};

AbortGuards::AbortGuards(const ExchangeTransfer &watched, int limitMs)
    : transfer(watched)
    , timer(Clock::instance().createTimer())
{
    // A request still waiting when the application ends is given up then;
    // it ends as a failure once the posted events are delivered after the
    // loop (the host does it before it returns).
    if (const QCoreApplication *application = QCoreApplication::instance()) {
        connections.add(QObject::connect(application, &QCoreApplication::aboutToQuit, [this] {
            givenUp = true;
            if (HttpTransfer *running = transfer.get())
                running->abort();
        }));
    }

    timer->setSingleShot(true);
    QObject::connect(timer.get(), &Timer::timeout, timer.get(), [this] {
        timedOut = true;
        if (HttpTransfer *running = transfer.get())
            running->abort();
    });
    timer->start(limitMs);
}

// A request as its diagnostics and errors name it, and the ways each of its
// exchanges can end, judged in this order once the exchange has ended.
struct Request
{
    QByteArray method;
    QUrl url;
    QString shownUrl;
    int limitMs;

    // Given up by the application's end or by the time limit.
    void throwIfGivenUp(bool givenUp, bool timedOut) const;
    // Ended without a status, its headers and the whole body.
    void throwIfNoReply(const HttpTransfer &transfer) const;
    // A reply came: the address of a redirect to follow from `current`, or
    // the reply. A redirect that is not followed, one too many and a status
    // that is not final throw.
    std::variant<QUrl, HttpResponse> ending(
        const HttpTransfer &transfer, const QUrl &current, int redirects) const;
};

void Request::throwIfGivenUp(bool givenUp, bool timedOut) const
{
    if (givenUp) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "given up: the application ends";
        throw TransportError(
            QStringLiteral("The request to %1 was given up: the application is closing.")
                .arg(originOf(url)));
    }
    if (timedOut) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "timed out after" << limitMs << "ms";
        throw TransportError(
            QStringLiteral("No reply within %1 ms from %2").arg(limitMs).arg(shownUrl),
            TransportError::Kind::TimedOut);
    }
}

void Request::throwIfNoReply(const HttpTransfer &transfer) const
{
    switch (transfer.outcome()) {
    case HttpTransfer::Outcome::TooLarge:
        qCDebug(lcHttp).noquote() << method << shownUrl << "reply larger than"
                                  << HttpClient::kMaxReplyBytes << "bytes, not read";
        throw TransportError(QStringLiteral("The reply from %1 is larger than %2 MB; it was "
                                            "not read.")
                                 .arg(originOf(url))
                                 .arg(HttpClient::kMaxReplyBytes / (1024 * 1024)),
            TransportError::Kind::MayHaveArrived);
    case HttpTransfer::Outcome::HeadersTooLarge:
        qCDebug(lcHttp).noquote() << method << shownUrl << "reply headers too large, not read";
        throw TransportError(QStringLiteral("The reply from %1 came with more headers than "
                                            "libcurl takes (300 KB in all, 100 KB a line); it "
                                            "was not read.")
                                 .arg(originOf(url)),
            TransportError::Kind::MayHaveArrived);
    case HttpTransfer::Outcome::MayHaveArrived:
        // Out, wholly or in part, and no whole reply back: a drop, or a
        // reply cut short of its length or its last chunk.
        qCDebug(lcHttp).noquote() << method << shownUrl
                                  << "failed after sending:" << redactedText(transfer.errorText())
                                  << "; not sent again";
        // The screen says in the user's language that the outcome is not
        // known; this says only what happened.
        throw TransportError(QStringLiteral("The connection to %1 closed before the whole "
                                            "reply had come; the request was not sent again.")
                                 .arg(originOf(url)),
            TransportError::Kind::MayHaveArrived);
    case HttpTransfer::Outcome::NotSent:
    case HttpTransfer::Outcome::Aborted:
    case HttpTransfer::Outcome::Running: {
        const QString reason = redactedText(transfer.errorText());
        qCDebug(lcHttp).noquote() << method << shownUrl << "failed:" << reason;
        throw TransportError(reason);
    }
    case HttpTransfer::Outcome::Replied:
        break;
    }
}

std::variant<QUrl, HttpResponse> Request::ending(
    const HttpTransfer &transfer, const QUrl &current, int redirects) const
{
    const int status = transfer.status();
    HttpResponse response;
    response.headers = transfer.headers();
    const QByteArray location = response.header("Location");
    if (isRedirect(status) && !location.isEmpty()) {
        const QUrl target = current.resolved(QUrl::fromEncoded(location));
        if (!HttpClient::followsRedirect(method, url, target)) {
            // The request has reached the site, which may have carried it out
            // before it answered so (as a 303 after a POST says it did).
            const QString notFollowed = method == "POST"
                ? QStringLiteral("a request that sends data is not sent on.")
                : QStringLiteral("the redirect was not followed.");
            const QString refused = sameOrigin(current, target)
                ? QStringLiteral("The server at %1 redirected the request to another address "
                                 "(status %2); %3")
                      .arg(originOf(current))
                      .arg(status)
                      .arg(notFollowed)
                : QStringLiteral("The server redirected the request to another site, %1; %2")
                      .arg(originOf(target), notFollowed);
            qCDebug(lcHttp).noquote() << method << shownUrl << "redirect refused:" << refused;
            throw TransportError(refused, TransportError::Kind::MayHaveArrived);
        }
        if (redirects < kMaxRedirects)
            return target;
        qCDebug(lcHttp).noquote() << method << shownUrl << "more than" << kMaxRedirects
                                  << "redirects";
        throw TransportError(QStringLiteral("The server at %1 redirected the request more "
                                            "than %2 times.")
                                 .arg(originOf(url))
                                 .arg(kMaxRedirects),
            TransportError::Kind::MayHaveArrived);
    }
    // An informational status is no reply.
    if (status < 200) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "no final status:" << status;
        throw TransportError(QStringLiteral("The server at %1 sent no complete reply (status %2).")
                                 .arg(originOf(url))
                                 .arg(status),
            TransportError::Kind::MayHaveArrived);
    }
    response.status = status;
    response.body = transfer.body();
    response.text = decodeReplyText(response.body, response.header("Content-Type"));
    qCDebug(lcHttp).noquote() << method << shownUrl << "->" << response.status;
    return response;
}

} // namespace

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
    const Request request{method, url, shownUrl, limitMs};

    // Each exchange, the request's own and each redirect it follows, is a
    // transfer on a connection of its own (see http_transfer.h).
    ExchangeTransfer exchange;
    AbortGuards guards(exchange, limitMs);

    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        HttpTransfer &transfer = exchange.replace(method, current, headers, body);
        transfer.start();
        co_await qCoro(&transfer, &HttpTransfer::finished);

        request.throwIfGivenUp(guards.givenUp, guards.timedOut);
        request.throwIfNoReply(transfer);
        std::variant<QUrl, HttpResponse> ending = request.ending(transfer, current, redirects);
        if (const QUrl *target = std::get_if<QUrl>(&ending)) {
            current = *target;
            continue;
        }
        co_return std::get<HttpResponse>(std::move(ending));
    }
}

} // namespace zq
