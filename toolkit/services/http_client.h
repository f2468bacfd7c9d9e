// HTTP requests of the application: GET and POST with headers, a time-out,
// and the reply text decoded by its character set, carried by libcurl (see
// http_transfer.h).
//
// Every request gets a connection of its own, closed once its reply has been
// read. Diagnostic lines name the method, the redacted address and the
// outcome; headers and bodies are never written out.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <qcoro/qcorotask.h>

#include "toolkit/services/http_terms.h"

namespace zq {

class HttpClient
{
public:
    // The time-out a request takes when its caller names none: the setting
    // Settings::requestTimeoutMs() for a GET, Settings::postTimeoutMs() for a
    // POST.
    static constexpr int kDefaultTimeout = 0;
    // No reply of the tournament interface comes near this size; a larger one
    // is not read, so that a broken or hostile site cannot fill the memory.
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;

    // A reply of any status is a result; only a missing reply throws
    // TransportError: a header that holds a line break or a NUL (see
    // http_transfer.h), no connection, a connection that closed before the
    // whole reply had come by its framing, the time-out ran out (measured on
    // the application's clock, over the whole reply), a redirect that is not
    // followed (followsRedirect), more than 50 redirects (a circle), a body
    // larger than kMaxReplyBytes, no final status, or the application ending
    // (its event loop returning) while the reply is awaited. A reply that has
    // come whole by its framing (its length, its last chunk, or the close
    // where it gives neither) is the reply; no request is ever sent twice.
    static QCoro::Task<HttpResponse> get(
        QUrl url, HttpHeaders headers = {}, int timeoutMs = kDefaultTimeout);
    static QCoro::Task<HttpResponse> post(
        QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs = kDefaultTimeout);

    // Whether a request `method` to `from` follows a redirect to `to`. A GET
    // follows redirects within its own origin (scheme, host and port), and the
    // move of a plain address to the same host's secure one (http to https on
    // the port the address had, or https's own), as a site that serves only
    // https answers a plain address. Any other redirect is not followed, so
    // the request's headers (its bearer token among them) never reach another
    // site. A POST follows no redirect at all, since repeating it elsewhere,
    // or as a GET, would not be the action that was asked for.
    static bool followsRedirect(const QByteArray &method, const QUrl &from, const QUrl &to);

private:
    static QCoro::Task<HttpResponse> send(
        QByteArray method, QUrl url, HttpHeaders headers, QByteArray body, int timeoutMs);
};

} // namespace zq
