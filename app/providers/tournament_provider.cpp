#include "app/providers/tournament_provider.h"

#include <exception>

#include "app/services/tournament_data_service.h"
#include "toolkit/services/http_client.h"

TournamentProvider::TournamentProvider(QObject* parent)
    : zq::Observable(parent), service_(TournamentDataService::instance()) {}

QCoro::Task<void> TournamentProvider::reloadTournament(qint64 tournamentId) {
  const quint64 change = ++latestChange_;
  if (tournamentId == 0) {
    errorMessage_ = QStringLiteral("Cannot reload data: Invalid Tournament ID.");
    notifyListeners();
    co_return;
  }

  latestFetch_ = change;
  isLoading_ = true;
  errorMessage_.reset();

  std::shared_ptr<zq::json::Json> detail;
  std::optional<QString> failure;
  try {
    detail = std::make_shared<zq::json::Json>(
        co_await service_.getTournamentDetail(tournamentId, /*forceRefresh=*/true));
  } catch (const zq::TransportError& error) {
    failure = error.message();
  } catch (const TournamentDataError& error) {
    failure = QStringLiteral("Exception: ") + error.message();
  } catch (const std::exception& error) {
    failure = QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
  }

  // A reply older than the newest reload (or a reset) must not overwrite the
  // newer detail or its error text.
  if (change == latestChange_) {
    if (detail) {
      tournament_ = std::move(detail);
    } else {
      errorMessage_ = failure;
    }
  }
  if (change == latestFetch_) isLoading_ = false;
  notifyListeners();
}

void TournamentProvider::reset() {
  ++latestChange_;
  tournament_.reset();
  errorMessage_.reset();
  isLoading_ = false;
  notifyListeners();
}
