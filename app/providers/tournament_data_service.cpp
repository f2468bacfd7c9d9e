#include "app/providers/tournament_data_service.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>

#include <exception>
#include <functional>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/navigation/screen_stack.h"
#include "app/services/common_functions.h"
#include "app/services/detail_cache_keys.h"
#include "app/services/session.h"
#include "toolkit/services/elsewhere.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

namespace {
Q_LOGGING_CATEGORY(lcTournamentData, "zq.app.tournament_data")

// The reading of a detail reply's body, made outside the coroutine that runs
// it (rule 1 in toolkit/ui/screen_task.h: it captures a counted value).
std::function<zq::json::Json()> detailReading(const zq::HttpResponse &response)
{
    return [response] { return TournamentDataService::readBody(response); };
}
} // namespace

TournamentDataError::TournamentDataError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{ }

TournamentDataService &TournamentDataService::instance()
{
    static TournamentDataService service;
    return service;
}

QString TournamentDataService::cacheKey(qint64 tournamentId)
{
    return cacheKeyPrefix() + QString::number(tournamentId);
}

QString TournamentDataService::stampKey(qint64 tournamentId)
{
    return stampKeyPrefix() + QString::number(tournamentId);
}

QString TournamentDataService::cacheKeyPrefix()
{
    return detail_cache_keys::cacheKeyPrefix();
}

QString TournamentDataService::stampKeyPrefix()
{
    return detail_cache_keys::stampKeyPrefix();
}

std::optional<qint64> TournamentDataService::readStamp(const QString &body)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = body.trimmed();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 stamp = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return stamp;
}

QCoro::Task<qint64> TournamentDataService::serverStamp(qint64 tournamentId)
{
    const api::Response response = co_await api::getCheckUpdate(tournamentId);
    if (!response.delivered || response.text.isEmpty())
        co_return 0;
    co_return readStamp(response.text).value_or(0);
}

zq::json::Json TournamentDataService::readBody(const zq::HttpResponse &response)
{
    try {
        return readReply(response).object();
    } catch (const zq::json::ReadError &error) {
        throw TournamentDataError(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<zq::json::Json> TournamentDataService::getTournamentDetail(
    qint64 tournamentId, bool forceRefresh, CacheWrite *deferredWrite)
{
    QWidget *context = navigatorKey.currentContext();
    if (!context)
        throw TournamentDataError(QStringLiteral("Failed to get context for localization."));

    zq::Preferences &preferences = zq::Preferences::instance();
    preferences.reload();
    // A stored site that is no web address says so (a zq::TransportError),
    // rather than passing for a missing sign-in.
    siteEndpoint(Session::instance().site());
    const QString token = Session::instance().accessToken();
    if (token.isEmpty()) {
        throw TournamentDataError(AppLocalizations::of(context).not_authenticated_error());
    }

    const qint64 stamp = co_await serverStamp(tournamentId);
    if (!forceRefresh) {
        const qint64 storedStamp = preferences.getInt(stampKey(tournamentId)).value_or(0);
        if (storedStamp >= stamp) {
            if (const auto cached = preferences.getString(cacheKey(tournamentId))) {
                // A cached detail that no longer reads (cut short, or not
                // JSON) counts as none: it is fetched again.
                try {
                    co_return zq::json::decodeObject(*cached);
                } catch (const zq::json::ReadError &) {
                    qCWarning(lcTournamentData) << "the cached detail of tournament" << tournamentId
                                                << "is damaged; fetched again";
                }
            }
        }
    }
    co_return co_await fetchAndCache(tournamentId, token, stamp, deferredWrite);
}

QCoro::Task<zq::json::Json> TournamentDataService::fetchAndCache(
    qint64 tournamentId, QString sessionToken, qint64 stamp, CacheWrite *deferredWrite)
{
    QWidget *context = navigatorKey.currentContext();
    if (!context) {
        throw TournamentDataError(
            QStringLiteral("Failed to load tournament details (status code: 500)"));
    }
    const api::Response response = co_await api::getTournamentDetail(tournamentId);
    const QUrl &url = response.url;
    if (!response.delivered) {
        qCDebug(lcTournamentData) << "tournament detail" << tournamentId << "answered"
                                  << response.status;
        // The screen that was current may be gone by now; the catalogue is the
        // application's, not the screen's.
        throw TournamentDataError(AppLocalizations::of(navigatorKey.currentContext())
                                      .failed_to_load_tournament_details(response.status));
    }

    CacheWrite write{
        tournamentId, response.text, stamp, url, sessionToken, true, qHash(response.text)};
    // A league's detail takes longer than a frame to read: it is read on
    // another thread, and the window goes on meanwhile. The reader takes its
    // own copy of the reply (the text is shared, and only read, on both
    // sides); the detail it makes comes back whole.
    std::function<zq::json::Json()> read = detailReading(response);
    QCoro::Task<zq::json::Json> reading = zq::computeElsewhere<zq::json::Json>(std::move(read));
    zq::json::Json detail = co_await std::move(reading);
    if (deferredWrite)
        *deferredWrite = std::move(write);
    else
        co_await writeCache(std::move(write));
    co_return detail;
}

QCoro::Task<void> TournamentDataService::writeCache(CacheWrite write)
{
    if (!write.pending)
        co_return;
    // A sign-out or a change of site while the reply was on its way (or
    // before this write) has dropped the cache; this body must not bring it
    // back.
    if (Session::instance().accessTokenFor(write.url) != write.sessionToken) {
        qCDebug(lcTournamentData) << "tournament detail" << write.tournamentId
                                  << "arrived after the session changed; not cached";
        co_return;
    }
    zq::Preferences &preferences = zq::Preferences::instance();
    const QString bodyKey = cacheKey(write.tournamentId);
    const QString numberKey = stampKey(write.tournamentId);
    // The same text as the one cached last needs no write: the cache holds it
    // already. Asked now, not when the body arrived: another fetch of this
    // tournament may have cached its own body while this one was read.
    if (!isLastCachedBody(write.tournamentId, write.body, write.bodyHash))
        co_await preferences.setString(bodyKey, write.body);
    if (preferences.getInt(numberKey) != write.stamp)
        co_await preferences.setInt(numberKey, write.stamp);
    rememberBody(write.tournamentId, write.body, write.bodyHash);
}

void TournamentDataService::rememberBody(qint64 tournamentId, const QString &body, std::size_t hash)
{
    m_last = LastBody{tournamentId, body.size(), hash};
}

bool TournamentDataService::isLastCachedBody(
    qint64 tournamentId, const QString &body, std::size_t hash) const
{
    // Another length or hash is another text; the same ones are confirmed
    // against the cache itself.
    if (!m_last || m_last->tournamentId != tournamentId || m_last->length != body.size()
        || m_last->hash != hash)
        return false;
    // Only while the cache still holds that very text: a sign-out, another
    // store or a damaged file mean it is written afresh.
    return zq::Preferences::instance().getString(cacheKey(tournamentId)) == body;
}

} // namespace zq::app
