#include "app/services/common_functions.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/navigator_key.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

namespace {

// Letters, digits and "-._~" stay; everything else travels as UTF-8 escapes,
// a space as "+".
QByteArray formEncoded(const QString &text)
{
    QByteArray encoded = QUrl::toPercentEncoding(text, QByteArray(" "));
    encoded.replace(' ', '+');
    return encoded;
}

QString siteAddress()
{
    const auto selected = zq::Preferences::instance().getString(QStringLiteral("selected_website"));
    return selected ? *selected : zq::Settings::defaultSite();
}

// The request path on the site: the site's own path without its leading
// slashes, then "/index.php"; a site without a path gives "index.php".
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

// The message for a failure reply without a sign-out: the text of its
// `error_code`, else its `message`, else the general failure text; a body that
// cannot be read gives the server-error text with the status code.
QString failureMessage(const zq::HttpResponse &response, const AppLocalizations &l10n)
{
    try {
        const ApiReply reply = ApiReply::decode(response.text);
        if (const auto code = reply.errorCode())
            return _translateErrorCode(*code, l10n);
        if (const auto message = reply.message())
            return *message;
        return l10n.operation_failed_message();
    } catch (const std::exception &) {
        return l10n.server_error_occurred() + QStringLiteral(" (Kód: ")
            + QString::number(response.status) + QStringLiteral(")");
    }
}

zq::Navigator *navigatorFor(QWidget *context)
{
    if (auto *navigator = zq::Navigator::of(context))
        return navigator;
    return navigatorKey.navigator();
}

} // namespace

QCoro::Task<QUrl> buildApiUri(QString route, QueryParams queryParams)
{
    const QUrl site(siteAddress(), QUrl::TolerantMode);
    if (!site.isValid())
        throw std::invalid_argument("the site address cannot be parsed");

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

    QUrl url;
    url.setScheme(site.scheme());
    url.setHost(site.host(QUrl::FullyEncoded), QUrl::StrictMode);
    if (site.port() != -1)
        url.setPort(site.port());
    QString path = requestPath(site);
    if (!url.host().isEmpty() && !path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    url.setPath(path, QUrl::StrictMode);

    QStringList pairs;
    for (const auto &[name, value] : std::as_const(query)) {
        pairs.append(QString::fromLatin1(formEncoded(name) + '=' + formEncoded(value)));
    }
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    co_return url;
}

QString storedAccessToken()
{
    return zq::Preferences::instance()
        .getString(QStringLiteral("access_token"))
        .value_or(QString());
}

QPair<QByteArray, QByteArray> bearerHeader(const QString &token)
{
    return {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()};
}

QPair<QByteArray, QByteArray> jsonContentType()
{
    return {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")};
}

QCoro::Task<bool> handleApiResponse(QWidget *context, zq::HttpResponse response)
{
    const zq::StillShown guard(context);
    if (!guard)
        co_return false;

    if (response.status < 200 || response.status > 299) {
        co_await handleHttpError(std::move(response), context);
        co_return false;
    }

    const AppLocalizations &l10n = AppLocalizations::of(context);
    // Throws for a body that is not a JSON object or outcome fields that are
    // not texts: the caller reports that like a transport failure.
    const ApiReply reply = ApiReply::decode(response.text);
    QString text;
    if (const auto code = reply.outcomeCode()) {
        text = _translateSuccessCode(*code, reply.object(), l10n);
    } else {
        text = reply.message().value_or(l10n.action_completed_successfully());
    }
    if (!text.isEmpty())
        zq::showMessageBar(context, text, zq::BarColour::Success);
    co_return true;
}

QCoro::Task<void> handleHttpError(zq::HttpResponse response, QWidget *context)
{
    const zq::StillShown guard(context);
    if (!guard)
        co_return;

    if (response.status == 401) {
        zq::Preferences &preferences = zq::Preferences::instance();
        co_await preferences.remove(QStringLiteral("access_token"));
        co_await preferences.remove(QStringLiteral("refresh_token"));
        co_await preferences.setBool(QStringLiteral("logged_in"), false);
        if (!guard)
            co_return;

        zq::Navigator *navigator = navigatorFor(context);
        if (!navigator)
            co_return;
        const QString text = AppLocalizations::of(context).session_expired_message();
        zq::Screen *home = createHomeScreen();
        // The stack's result is not needed: the home screen is the new first one.
        navigator->pushAndRemoveUntilEmpty(home);
        zq::showMessageBar(home, text, zq::BarColour::Expired);
        co_return;
    }

    showError(context, failureMessage(response, AppLocalizations::of(context)));
}

void showError(QWidget *context, const QString &message)
{
    zq::showMessageBar(context, message, zq::BarColour::Failure);
}
