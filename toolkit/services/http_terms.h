// What code outside the HTTP client names of a request without sending one:
// the reply and its headers, the error of a request that got no reply, and
// the comparison of two addresses' origins. The client itself is
// http_client.h.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <stdexcept>

namespace zq {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// The value of the first header of that name, compared without regard to
// case as HTTP compares names; null when there is none.
const QByteArray *findHeader(const HttpHeaders &headers, const QByteArray &name);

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
    // How far the request went before it failed.
    enum class Kind {
        // Not sent at all: no connection, a refused one, an address that is
        // no web address.
        NotSent,
        // Out, wholly or in part, with no reply that counts come back (a
        // drop, a reply cut short, or one that is not taken: too large, a
        // redirect not followed, no final status), so that the site may
        // have carried it out.
        MayHaveArrived,
        // The time limit ran out while the reply was awaited; the site may
        // have carried the request out too.
        TimedOut,
    };

    explicit TransportError(const QString &message, Kind kind = Kind::NotSent);

    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool isTimeout() const { return m_kind == Kind::TimedOut; }
    // Whether the site may have carried the request out: nobody knows.
    bool outcomeUnknown() const { return m_kind != Kind::NotSent; }

private:
    QString m_message;
    Kind m_kind;
};

// The port an address of `scheme` has when it names none: 443 for https, 80
// for http, -1 for any other scheme.
int defaultPort(const QString &scheme);

// True when both addresses name the same host, compared without regard to
// case.
bool sameHost(const QUrl &a, const QUrl &b);

// True when both addresses have the same scheme, host and port (a port left
// out counts as the scheme's own).
bool sameOrigin(const QUrl &a, const QUrl &b);

} // namespace zq
