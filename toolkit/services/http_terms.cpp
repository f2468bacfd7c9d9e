/*
 * Header look-up, the transport error and address comparison; HttpResponse::header rests on
 * findHeader, and sameOrigin on sameHost and defaultPort.
 */
#include "toolkit/services/http_terms.h"

namespace zq {

// The result points into `headers` itself, so it holds only while that list lives unchanged.
const QByteArray *findHeader(const HttpHeaders &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    const QByteArray *value = findHeader(headers, name);
    // A header with an empty value looks the same as a missing one here; findHeader tells them
    // apart.
    return value ? *value : QByteArray();
}

TransportError::TransportError(const QString &message, Kind kind)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_kind(kind)
{ }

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

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    // With https, no port and :443 both give 443; with an unknown scheme, two missing ports both
    // give -1 and match.
    return scheme == b.scheme().toLower() && sameHost(a, b)
        && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

} // namespace zq
