// Fetches a tournament's full detail and keeps the last body of each
// tournament in the preference store, under the server's change stamp.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <stdexcept>

#include <qcoro/qcorotask.h>

#include "toolkit/services/json_rules.h"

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
    QCoro::Task<zq::json::Json> getTournamentDetail(qint64 tournamentId, bool forceRefresh = false);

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
    TournamentDataService() = default;
    // `sessionToken`: the chosen site's token when the request began.
    QCoro::Task<zq::json::Json> fetchAndCache(
        qint64 tournamentId, QString sessionToken, qint64 stamp);
};

} // namespace zq::app
