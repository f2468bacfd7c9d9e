// Fetches a tournament's full detail and keeps the last body of each
// tournament in the preference store, under the server's change stamp.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>

#include <qcoro/qcorotask.h>

#include "toolkit/services/json_rules.h"

namespace zq {
struct HttpResponse;
}

namespace zq::app {

// A detail request that failed here (no screen yet, no token, a status other
// than 200, a body that is not a JSON object). Failures of the HTTP client
// arrive as zq::TransportError instead.
class TournamentDataError : public std::runtime_error
{
public:
    explicit TournamentDataError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A fetched body that still has to go to the cache, with the stamp asked for
// just before its fetch. Made by a detail request that leaves the write to
// its caller (see getTournamentDetail); empty when there is nothing to write.
struct CacheWrite
{
    qint64 tournamentId = 0;
    QString body;
    qint64 stamp = 0;
    QUrl url;
    QString sessionToken;
    bool pending = false;
    // qHash of the body, taken once for the check against the body cached
    // last and kept for the next.
    std::size_t bodyHash = 0;
};

class TournamentDataService
{
public:
    // The one service of the application.
    static TournamentDataService &instance();

    // The detail of `tournamentId`. Unforced, the cached body is served while
    // the server's change stamp is not newer than the stored one; forced, or
    // when the cache is stale or empty, the detail is fetched and cached with
    // the stamp. Id 0 gives the type catalogue alone. A body that arrives after
    // a sign-out or a change of site is not cached: it belongs to a session
    // that has gone. Throws TournamentDataError or zq::TransportError.
    //
    // With `deferredWrite`, a fetched body is not written here but described
    // there, so that the caller can show the detail first and write it with
    // writeCache() afterwards (a new stamp waits until the disk holds the
    // settings file). A body that is the same text as the one fetched last for
    // this tournament, and still in the cache, is not written again.
    QCoro::Task<zq::json::Json> getTournamentDetail(
        qint64 tournamentId, bool forceRefresh = false, CacheWrite *deferredWrite = nullptr);
    // Writes what getTournamentDetail left to write, body first, then the
    // stamp; nothing when the session that fetched it has gone since.
    QCoro::Task<void> writeCache(CacheWrite write);

    // The detail of a reply's body; throws TournamentDataError, naming the
    // reply's status, when it is no JSON object.
    static zq::json::Json readBody(const zq::HttpResponse &response);

    static QString cacheKey(qint64 tournamentId);
    static QString stampKey(qint64 tournamentId);
    // What every cache key and every stamp key begins with.
    static QString cacheKeyPrefix();
    static QString stampKeyPrefix();

    // The change stamp the server holds for `tournamentId`, asked with the
    // chosen site's token: 0 for a reply other than 200 or one that is not a
    // decimal integer. A transport failure throws zq::TransportError.
    static QCoro::Task<qint64> serverStamp(qint64 tournamentId);
    // A check-update body read as a decimal integer (blanks and a sign
    // allowed); none when it is not one.
    static std::optional<qint64> readStamp(const QString &body);

private:
    // What tells the body cached last apart, for one tournament: the one
    // last fetched. Its length and hash, not the text itself: a league's
    // detail is megabytes, and the cache holds the text already.
    struct LastBody
    {
        qint64 tournamentId = 0;
        qsizetype length = 0;
        std::size_t hash = 0;
    };

    TournamentDataService() = default;
    // `sessionToken`: the chosen site's token when the request began.
    QCoro::Task<zq::json::Json> fetchAndCache(
        qint64 tournamentId, QString sessionToken, qint64 stamp, CacheWrite *deferredWrite);
    // Whether `body` is the last body of that tournament and the cache still
    // holds it.
    bool isLastCachedBody(qint64 tournamentId, const QString &body, std::size_t hash) const;
    void rememberBody(qint64 tournamentId, const QString &body, std::size_t hash);

    std::optional<LastBody> m_last;
};

} // namespace zq::app
