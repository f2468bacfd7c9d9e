#include "app/providers/tournament_provider.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "app/providers/tournament_data_service.h"
#include "toolkit/services/http_terms.h"

#include <coroutine>

namespace zq::app {

namespace {

struct BehindQueuedEvents
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};

// The fetched body goes to the cache after the screens have painted the new
// detail, before the reload completes. Free of the state: the write outlives
// a state that goes while the fetch runs.
QCoro::Task<void> writeAfterShown(CacheWrite write)
{
    if (!write.pending)
        co_return;
    // The screens rebuilt on the notification paint when their queued update
    // requests are handled; the write of the body and stamp is queued behind
    // them. A queued call, not a timer: the calls still queued when the loop
    // ends are run before the program does, so the write is never dropped.
    co_await BehindQueuedEvents{};
    co_await TournamentDataService::instance().writeCache(std::move(write));
}

// Lets go of a detail once the screens have painted: freeing a league's tree
// of JSON at once holds the window for longer than a frame, so the state's
// release takes it apart in slices. A detail that a screen still holds is
// freed by the last one to let go; a state that is gone meanwhile leaves it
// to be freed here.
QCoro::Task<void> releaseAfterShown(
    std::shared_ptr<zq::json::Json> detail, QPointer<zq::json::SlicedRelease> release)
{
    if (!detail)
        co_return;
    co_await BehindQueuedEvents{};
    if (release && detail.use_count() == 1)
        release->release(std::move(*detail));
    detail.reset();
}

} // namespace

struct TournamentProvider::UnderWay
{
    qint64 tournamentId = 0;
    bool ended = false;
    bool succeeded = false;
    // The starts that joined it, resumed at its end.
    std::vector<std::coroutine_handle<>> joined;
};

// Waits for the end of a reload under way and gives its answer.
class TournamentProvider::Joining
{
public:
    explicit Joining(std::shared_ptr<UnderWay> reload)
        : m_reload(std::move(reload))
    { }
    bool await_ready() const noexcept { return m_reload->ended; }
    void await_suspend(std::coroutine_handle<> handle) { m_reload->joined.push_back(handle); }
    bool await_resume() const noexcept { return m_reload->succeeded; }

private:
    std::shared_ptr<UnderWay> m_reload;
};

void TournamentProvider::endReload(UnderWay &reload, bool succeeded)
{
    reload.ended = true;
    reload.succeeded = succeeded;
    // No start joins once it has ended; those that did go on now.
    const std::vector<std::coroutine_handle<>> joined = std::exchange(reload.joined, {});
    for (std::coroutine_handle<> handle : joined)
        handle.resume();
}

TournamentProvider::TournamentProvider(QObject *parent)
    : zq::Observable(parent)
    , m_service(TournamentDataService::instance())
    , m_release(kReleasedValuesPerSlice, this)
{ }

QCoro::Task<bool> TournamentProvider::reloadTournament(
    qint64 tournamentId, ReloadFailure onFailure, QString *failureText)
{
    const bool shown = onFailure == ReloadFailure::Shown;
    if (tournamentId == 0) {
        // Says so and stops. It takes no number, so a valid reload still under
        // way keeps its right to put its detail in place.
        const QString invalid = QStringLiteral("Cannot reload data: Invalid Tournament ID.");
        if (shown)
            m_errorMessage = invalid;
        if (failureText)
            *failureText = invalid;
        notifyListeners();
        co_return false;
    }

    const zq::LatestTicket::Ticket change = m_changes.take();
    m_latestFetch = change;
    m_isLoading = true;
    if (shown)
        m_errorMessage.reset();
    // A start may join this reload while it is the newest, unless its failure
    // is kept from the pages that the start would show it on.
    std::shared_ptr<UnderWay> underWay;
    if (shown) {
        underWay = std::make_shared<UnderWay>();
        underWay->tournamentId = tournamentId;
    }
    m_underWay = underWay;

    // The state may go (the shell closes) while the fetch runs.
    const QPointer<TournamentProvider> self(this);
    std::shared_ptr<zq::json::Json> detail;
    std::optional<QString> failure;
    CacheWrite cacheWrite;
    try {
        detail = std::make_shared<zq::json::Json>(co_await m_service.getTournamentDetail(
            tournamentId, /*forceRefresh=*/true, &cacheWrite));
    } catch (const zq::TransportError &error) {
        failure = error.message();
    } catch (const TournamentDataError &error) {
        failure = QStringLiteral("Exception: ") + error.message();
    } catch (const std::exception &error) {
        failure = QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
    }

    if (failure && failureText)
        *failureText = *failure;
    if (!self) {
        co_await writeAfterShown(std::move(cacheWrite));
        if (underWay)
            endReload(*underWay, false);
        co_return false;
    }
    // The state may go while the cache is written, too.
    const QPointer<zq::json::SlicedRelease> release(&m_release);

    // A reply older than the newest reload (or a reset) must not overwrite the
    // newer detail or its error text.
    if (m_changes.isLatest(change)) {
        if (detail) {
            detail = std::exchange(m_tournament, std::move(detail));
            m_errorMessage.reset();
        } else if (shown) {
            m_errorMessage = failure;
        }
    }
    if (change == m_latestFetch)
        m_isLoading = false;
    notifyListeners();
    co_await writeAfterShown(std::move(cacheWrite));
    // What is let go now: the detail replaced, or one that came too late.
    co_await releaseAfterShown(std::move(detail), release);
    // The memory the reload let go of goes back once that detail is freed.
    if (release)
        release->settle();
    if (underWay) {
        if (self && m_underWay == underWay)
            m_underWay.reset();
        endReload(*underWay, !failure);
    }
    co_return !failure;
}

QCoro::Task<bool> TournamentProvider::joinOrReloadTournament(qint64 tournamentId)
{
    if (m_underWay && m_underWay->tournamentId == tournamentId) {
        Joining joining(m_underWay);
        co_return co_await joining;
    }
    co_return co_await reloadTournament(tournamentId);
}

void TournamentProvider::reset()
{
    m_changes.invalidate();
    // A reload under way belongs to the state before: nothing joins it.
    m_underWay.reset();
    m_tournament.reset();
    m_errorMessage.reset();
    m_isLoading = false;
    notifyListeners();
}

} // namespace zq::app
