/*
 * Compares the change stamp the server gives with the one in the preferences, and stores the
 * server's when it is larger. A check first passes two refusals that cost no request, then holds a
 * shared flag until it ends. Standard exceptions from the request or the store are logged and
 * answered with false.
 */
#include "app/providers/update_service.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QScopeGuard>

#include "app/api/tournament_routes.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/providers/tournament_data_service.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

namespace {
Q_LOGGING_CATEGORY(lcUpdate, "zq.app.update")
} // namespace

UpdateService::UpdateService()
    : m_checking(std::make_shared<bool>(false))
{ }

QCoro::Task<bool> UpdateService::checkForUpdate(qint64 tournamentId)
{
    // The coroutine keeps its own hold on the flag: the service may be gone after a co_await, so
    // nothing below touches a member.
    const std::shared_ptr<bool> checking = m_checking;
    if (*checking) {
        qCDebug(lcUpdate) << "a change check is under way: this one of tournament" << tournamentId
                          << "skipped";
        co_return false;
    }
    if (Session::instance().accessToken().isEmpty()) {
        qCDebug(lcUpdate) << "no access token: change check of tournament" << tournamentId
                          << "skipped";
        co_return false;
    }
    *checking = true;
    // Clears the flag on every way out, exceptions included. It is set up after the early returns,
    // so a skipped check cannot clear the flag of the running one.
    const auto done = qScopeGuard([checking] { *checking = false; });

    zq::Preferences &preferences = zq::Preferences::instance();
    const QString stampKey = TournamentDataService::stampKey(tournamentId);
    const qint64 storedStamp = preferences.getInt(stampKey).value_or(0);

    try {
        const api::Response response = co_await api::getCheckUpdate(tournamentId);
        if (!response.delivered || response.text.isEmpty())
            co_return false;
        const auto serverStamp = TournamentDataService::readStamp(response.text);
        // An equal stamp is no change: with 100 stored, 100 gives false, while 101 is stored and
        // gives true. With none stored, the comparison is against 0.
        if (!serverStamp || *serverStamp <= storedStamp)
            co_return false;
        co_await preferences.setInt(stampKey, *serverStamp);
        co_return true;
    } catch (const std::exception &error) {
        qCDebug(lcUpdate) << "change check of tournament" << tournamentId
                          << "failed:" << error.what();
        co_return false;
    }
}

} // namespace zq::app
