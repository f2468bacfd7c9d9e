// HTTP requests of the application: GET and POST with headers, an optional
// time-out, and the reply text decoded by its character set.
//
// Every request gets a connection of its own, closed once its reply has been
// read. Diagnostic lines name the method, the redacted address and the
// outcome; headers and bodies are never written out.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <stdexcept>

#include <qcoro/qcorotask.h>

namespace zq {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpResponse
{
    int status = 0;
    QByteArray body;
    // The body read in the character set of "Content-Type" (see reply_text.h).
    QString text;
    HttpHeaders headers;

    // The first header of that name, compared without regard to case; empty
    // when there is none.
    QByteArray header(const QByteArray &name) const;
};

// The request did not produce a reply: no connection, a refused or broken
// one, or the time-out ran out. Its message carries no secrets.
class TransportError : public std::runtime_error
{
public:
    TransportError(const QString &message, bool timeout);

    QString message() const { return m_message; }
    bool isTimeout() const { return m_timeout; }

private:
    QString m_message;
    bool m_timeout;
};

class HttpClient
{
public:
    // `timeoutMs` 0 waits for as long as the reply takes. A reply of any status
    // is a result; only a missing reply throws TransportError.
    static QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers = {}, int timeoutMs = 0);
    static QCoro::Task<HttpResponse> post(
        QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs = 0);

private:
    static QCoro::Task<HttpResponse> send(
        QByteArray method, QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs);
};

} // namespace zq
