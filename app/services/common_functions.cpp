#include "app/services/common_functions.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/navigation/screen_stack.h"
#include "app/services/reply_texts.h"
#include "app/services/session.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/diagnostic_text.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/screen.h"

namespace zq::app {

namespace {

// Letters, digits and "-._~" stay; everything else travels as UTF-8 escapes,
// a space as "+".
QByteArray formEncoded(const QString &text)
{
    QByteArray encoded = QUrl::toPercentEncoding(text, QByteArray(" "));
    encoded.replace(' ', '+');
    return encoded;
}

// The request path on the site: the site's own path without its leading
// slashes, then "/index.php"; a site without a path gives "index.php". (So a
// site in a folder written with a trailing slash keeps it: /club//index.php.)
QString requestPath(const QUrl &site)
{
    QString path = site.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        return QStringLiteral("index.php");
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == QLatin1Char('/'))
        ++start;
    return path.mid(start) + QStringLiteral("/index.php");
}

} // namespace

QUrl siteEndpoint(const QString &siteAddress)
{
    const QUrl site(siteAddress, QUrl::TolerantMode);
    if (siteAddress.isEmpty() || !site.isValid() || site.host().isEmpty()) {
        throw zq::TransportError(
            QStringLiteral("The tournament site address \"%1\" is not a web address; choose the "
                           "site again.")
                .arg(zq::redactedText(siteAddress)));
    }

    QUrl endpoint;
    endpoint.setScheme(site.scheme());
    endpoint.setHost(site.host(QUrl::FullyEncoded), QUrl::StrictMode);
    if (site.port() != -1)
        endpoint.setPort(site.port());
    QString path = requestPath(site);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    endpoint.setPath(path, QUrl::StrictMode);
    return endpoint;
}

QUrl apiUriOn(const QString &siteAddress, QString route, QueryParams queryParams)
{
    QUrl url = siteEndpoint(siteAddress);

    if (!route.startsWith(QLatin1Char('/')))
        route.prepend(QLatin1Char('/'));

    QueryParams query{{QStringLiteral("rest_route"), route},
        {QStringLiteral("ts"), QString::number(zq::Clock::instance().nowMs())}};
    for (const auto &[name, value] : std::as_const(queryParams)) {
        auto existing = std::find_if(query.begin(), query.end(),
            [&name = name](const auto &entry) { return entry.first == name; });
        if (existing != query.end()) {
            existing->second = value;
        } else {
            query.append({name, value});
        }
    }

    QStringList pairs;
    for (const auto &[name, value] : std::as_const(query)) {
        pairs.append(QString::fromLatin1(formEncoded(name) + '=' + formEncoded(value)));
    }
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

QCoro::Task<QUrl> buildApiUri(QString route, QueryParams queryParams)
{
    co_return apiUriOn(Session::instance().site(), std::move(route), std::move(queryParams));
}

QPair<QByteArray, QByteArray> bearerHeader(const QUrl &request)
{
    return {QByteArrayLiteral("Authorization"),
        QByteArrayLiteral("Bearer ")
            + Session::instance().accessTokenFor(request).trimmed().toUtf8()};
}

QPair<QByteArray, QByteArray> jsonContentType()
{
    return {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")};
}

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

bool isSessionExpired(const zq::HttpResponse &response)
{
    return response.status == 401;
}

ApiReply readReply(const zq::HttpResponse &response)
{
    try {
        return ApiReply(zq::json::decodeObject(response.text));
    } catch (const zq::json::ReadError &error) {
        throw zq::json::ReadError(
            std::string(error.what()) + " (status " + std::to_string(response.status) + ")");
    }
}

QCoro::Task<bool> handleApiResponse(QWidget *context, zq::HttpResponse response)
{
    const zq::StillShown guard(context);
    if (!guard)
        co_return false;
    zq::Screen *screen = guard.screen();

    if (!isSuccessStatus(response.status)) {
        co_await handleHttpError(std::move(response), screen);
        co_return false;
    }

    // Throws for a body that is not a JSON object or outcome fields that are
    // not texts: the caller reports that like a transport failure.
    const QString text = successReplyText(readReply(response), AppLocalizations::of(screen));
    if (!text.isEmpty())
        zq::showMessageBar(screen, text, zq::BarColour::Success);
    co_return true;
}

QCoro::Task<void> handleHttpError(zq::HttpResponse response, QWidget *context)
{
    // From here on only the guarded screen is used: `context` may be a widget
    // inside it that is rebuilt (and deleted) while the sign-out runs.
    const zq::StillShown guard(context);
    if (!guard)
        co_return;

    if (isSessionExpired(response)) {
        // The token is gone on the server's side: the sign-out runs to its end
        // whatever happens to this screen meanwhile, so that no signed-in
        // screen stays up without a token.
        const bool first = co_await Session::instance().expire(guard.screen());
        if (!first)
            co_return; // another reply's sign-out runs and tells the user
        zq::showMessageBar(navigatorKey.currentContext(),
            AppLocalizations::of(nullptr).session_expired_message(), zq::BarColour::Expired);
        co_return;
    }

    showError(guard.screen(),
        failureReplyText(response.status, response.text, AppLocalizations::of(guard.screen())));
}

void showError(QWidget *context, const QString &message)
{
    zq::showMessageBar(context, message, zq::BarColour::Failure);
}

QString networkErrorText(const QWidget *context, const std::exception &error)
{
    return AppLocalizations::of(context).network_error(describeError(error));
}

bool outcomeUnknown(const std::exception &error)
{
    const auto *transport = dynamic_cast<const zq::TransportError *>(&error);
    return transport && transport->outcomeUnknown();
}

QString actionFailureText(
    const QWidget *context, const QString &failure, const std::exception &error)
{
    if (!outcomeUnknown(error))
        return failure;
    return failure + QLatin1Char('\n') + AppLocalizations::of(context).outcome_not_known_message();
}

QString describeError(const std::exception &error)
{
    if (const auto *transport = dynamic_cast<const zq::TransportError *>(&error))
        return transport->message();
    return QString::fromUtf8(error.what());
}

} // namespace zq::app
