#include "app/providers/tournament_provider.h"

#include <QtCore/QPointer>

#include <exception>

#include "app/services/tournament_data_service.h"
#include "toolkit/services/http_client.h"

namespace zq::app {

TournamentProvider::TournamentProvider(QObject *parent)
    : zq::Observable(parent)
    , m_service(TournamentDataService::instance())
{ }

QCoro::Task<bool> TournamentProvider::reloadTournament(qint64 tournamentId)
{
    if (tournamentId == 0) {
        // Says so and stops. It takes no number, so a valid reload still under
        // way keeps its right to put its detail in place.
        m_errorMessage = QStringLiteral("Cannot reload data: Invalid Tournament ID.");
        notifyListeners();
        co_return false;
    }

    const zq::LatestTicket::Ticket change = m_changes.take();
    m_latestFetch = change;
    m_isLoading = true;
    m_errorMessage.reset();

    // The state may go (the shell closes) while the fetch runs.
    const QPointer<TournamentProvider> self(this);
    std::shared_ptr<zq::json::Json> detail;
    std::optional<QString> failure;
    try {
        detail = std::make_shared<zq::json::Json>(
            co_await m_service.getTournamentDetail(tournamentId, /*forceRefresh=*/true));
    } catch (const zq::TransportError &error) {
        failure = error.message();
    } catch (const TournamentDataError &error) {
        failure = QStringLiteral("Exception: ") + error.message();
    } catch (const std::exception &error) {
        failure = QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
    }

    if (!self)
        co_return false;

    // A reply older than the newest reload (or a reset) must not overwrite the
    // newer detail or its error text.
    if (m_changes.isLatest(change)) {
        if (detail) {
            m_tournament = std::move(detail);
            m_errorMessage.reset();
        } else {
            m_errorMessage = failure;
        }
    }
    if (change == m_latestFetch)
        m_isLoading = false;
    notifyListeners();
    co_return !failure;
}

void TournamentProvider::reset()
{
    m_changes.invalidate();
    m_tournament.reset();
    m_errorMessage.reset();
    m_isLoading = false;
    notifyListeners();
}

} // namespace zq::app
