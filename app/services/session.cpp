/*
 * Keeps the session in the preference store, with one flag in memory against overlapping expiries.
 * A sign-in stores the tokens beside the endpoint that issued them, and reading the access token
 * compares that endpoint with the request's before handing it out. Sign-out, expiry and a change
 * of site all lead to forget(), which clears the stored data and emits signedOut() midway. The
 * coroutines wait on the store, so a screen needed after a wait is held through a QPointer.
 */
#include "app/services/session.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>

#include <exception>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/navigation/screen_stack.h"
#include "app/services/common_functions.h"
#include "app/services/detail_cache_keys.h"
#include "app/services/preference_keys.h"
#include "app/services/unkept_changes.h"
#include "toolkit/services/http_terms.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/navigator.h"

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcSession, "zq.app.session")

// The address a request goes to, without its query, fragment and user
// information: for a request built by apiUriOn() its site's endpoint.
QUrl endpointOf(const QUrl &request)
{
    return request.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

bool sameEndpoint(const QUrl &a, const QUrl &b)
{
    // Two invalid addresses do not count as equal, so a broken one matches nothing. Paths are
    // compared exactly: `/cup` and `/cup/` are different endpoints.
    return a.isValid() && b.isValid() && zq::sameOrigin(a, b)
        && a.path(QUrl::FullyEncoded) == b.path(QUrl::FullyEncoded);
}

} // namespace

Session &Session::instance()
{
    static Session session;
    return session;
}

QString Session::site() const
{
    return zq::Preferences::instance()
        .getString(preference_keys::selected_website)
        .value_or(zq::Settings::defaultSite());
}

bool Session::sameSite(const QString &a, const QString &b)
{
    try {
        return sameEndpoint(siteEndpoint(a), siteEndpoint(b));
    } catch (const std::exception &) {
        return a == b;
    }
}

QCoro::Task<void> Session::selectSite(QString address, QWidget *context)
{
    const QPointer<QWidget> guard(context);
    zq::Preferences &preferences = zq::Preferences::instance();
    // Read before the write below, because site() reads the same preference and would then give
    // the new address.
    const QString previous = site();
    co_await preferences.setString(preference_keys::selected_website, address);
    tellIfNotKept(guard.data(), Change::Site, {preference_keys::selected_website});
    if (sameSite(previous, address))
        co_return;

    qCDebug(lcSession) << "another site is chosen; what belonged to the old one goes";
    // Taken while the tokens are still stored, since forget() removes them; it decides whether the
    // home screen replaces the open ones.
    const bool signedIn = holdsTokens();
    co_await preferences.remove(preference_keys::selected_tournament_id);
    if (signedIn) {
        co_await signOut(guard.data());
    } else {
        co_await forget(guard);
    }
}

QCoro::Task<void> Session::storeTokens(QUrl issuedBy, QString accessToken, QString refreshToken)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // The site first: a token stored without it would go to no site at all.
    co_await preferences.setString(
        preference_keys::token_site, endpointOf(issuedBy).toString(QUrl::FullyEncoded));
    co_await preferences.setString(preference_keys::access_token, accessToken);
    co_await preferences.setString(preference_keys::refresh_token, refreshToken);
}

// storeTokens() does not write the last three keys, so they must be stored before this is called.
bool Session::tellIfSignInNotKept(QWidget *context) const
{
    return tellIfNotKept(context, Change::SignIn,
        {preference_keys::token_site, preference_keys::access_token, preference_keys::refresh_token,
            preference_keys::logged_in, preference_keys::user_id, preference_keys::user_email});
}

QString Session::accessTokenFor(const QUrl &request) const
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    const auto token = preferences.getString(preference_keys::access_token);
    const auto issuer = preferences.getString(preference_keys::token_site);
    if (!token || !issuer)
        return QString();
    // Strict parsing turns a malformed stored issuer into an invalid URL, which sameEndpoint()
    // refuses, so the token is withheld.
    if (!sameEndpoint(endpointOf(request), QUrl(*issuer, QUrl::StrictMode)))
        return QString();
    return *token;
}

QString Session::accessToken() const
{
    try {
        return accessTokenFor(siteEndpoint(site()));
    } catch (const std::exception &) {
        return QString();
    }
}

QCoro::Task<void> Session::signOut(QWidget *context)
{
    const QPointer<QWidget> guard(context);
    // Comes before the navigation so that the home screen is created when the tokens are already
    // gone.
    co_await forget(guard);
    if (zq::Navigator *navigator = navigatorKey.navigator()) {
        // The stack's result is not needed: the home screen is the new first one.
        navigator->pushAndRemoveUntilEmpty(createHomeScreen());
    }
    // Tokens that stay in the preference file sign the user in again at the
    // next start: the sign-out holds for this run only, and the user hears so.
    tellIfNotKept(navigatorKey.currentContext(), Change::SignOut,
        {preference_keys::access_token, preference_keys::refresh_token});
}

QCoro::Task<bool> Session::expire(QWidget *context)
{
    // The flag is tested and set with no wait in between, so a second report cannot slip past. The
    // scope guard clears it even when the sign-out throws; otherwise later expiries would be
    // ignored for the rest of the run.
    if (m_expiring)
        co_return false;
    m_expiring = true;
    const auto done = qScopeGuard([this] { m_expiring = false; });
    co_await signOut(context);
    co_return true;
}

QCoro::Task<void> Session::forget(QPointer<QWidget> context)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // Both tokens go before signedOut() is emitted, so a receiver that asks for the access token
    // gets none.
    co_await preferences.remove(preference_keys::access_token);
    co_await preferences.remove(preference_keys::refresh_token);
    co_await preferences.setBool(preference_keys::logged_in, false);
    // A null context (or one that went meanwhile) stands for the shell the
    // navigator key reaches.
    emit signedOut(context.data());
    co_await preferences.remove(preference_keys::token_site);
    co_await preferences.remove(preference_keys::user_id);
    co_await preferences.remove(preference_keys::user_email);

    // The keys are gathered before the first removal, so the loop walks its own list and not the
    // store it is changing. Tournament 12 has cached_tournament_detail_12 and
    // last_update_tournament_detail_12.
    QStringList cached = preferences.keysWithPrefix(detail_cache_keys::cacheKeyPrefix());
    cached += preferences.keysWithPrefix(detail_cache_keys::stampKeyPrefix());
    for (const QString &key : std::as_const(cached))
        co_await preferences.remove(key);
}

bool Session::holdsTokens() const
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    // One non-empty token is enough, whichever site issued it: a refresh token alone counts here,
    // although accessToken() is then empty.
    return !preferences.getString(preference_keys::access_token).value_or(QString()).isEmpty()
        || !preferences.getString(preference_keys::refresh_token).value_or(QString()).isEmpty();
}

} // namespace zq::app
