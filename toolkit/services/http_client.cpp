#include "toolkit/services/http_client.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <memory>

#include <qcoro/qcoronetworkreply.h>

#include "toolkit/services/diagnostic_text.h"
#include "toolkit/services/reply_text.h"
#include "toolkit/services/services_log.h"

namespace zq {
namespace {

// Errors below 200 come from the connection (refused, closed, host not found,
// proxy); the others stand for an HTTP status, which is a reply.
bool isConnectionFailure(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// The manager (and the reply, its child) go once control is back in the event
// loop, whatever signal the request's coroutine was resumed from.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

QByteArray HttpResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

TransportError::TransportError(const QString &message, bool timeout)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_timeout(timeout)
{ }

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, HttpHeaders headers, int timeoutMs)
{
    co_return co_await send("GET", std::move(url), std::move(headers), {}, timeoutMs);
}

QCoro::Task<HttpResponse> HttpClient::post(
    QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs)
{
    co_return co_await send("POST", std::move(url), std::move(headers), std::move(body), timeoutMs);
}

QCoro::Task<HttpResponse> HttpClient::send(
    QByteArray method, QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs)
{
    const QString shownUrl = redactedUrl(url);

    // A manager of its own keeps this request off every other request's
    // connections; its connection closes when the manager goes at the end.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkReply *reply = method == "POST" ? manager->post(request, body) : manager->get(request);

    bool timedOut = false;
    QTimer timer;
    if (timeoutMs > 0) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
            timedOut = true;
            reply->abort();
        });
        timer.start(timeoutMs);
    }

    co_await qCoro(reply).waitForFinished();
    timer.stop();

    if (timedOut) {
        qCDebug(lcHttp).noquote() << method << shownUrl << "timed out after" << timeoutMs << "ms";
        throw TransportError(
            QStringLiteral("No reply within %1 ms from %2").arg(timeoutMs).arg(shownUrl), true);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isConnectionFailure(reply->error()) || !status.isValid()) {
        const QString reason = redactedText(reply->errorString());
        qCDebug(lcHttp).noquote() << method << shownUrl << "failed:" << reason;
        throw TransportError(reason, false);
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
