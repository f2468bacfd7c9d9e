// The current tournament of the whole application: its detail, whether a
// reload runs, and the text of the last reload failure. Screens watch it and
// rebuild on every changed().
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "toolkit/services/json_release.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/latest_ticket.h"
#include "toolkit/ui/observable.h"

namespace zq::app {

class TournamentDataService;

class TournamentProvider : public zq::Observable
{
    Q_OBJECT

public:
    explicit TournamentProvider(QObject *parent = nullptr);

    // The detail, shared rather than copied: the settings tabs edit it in place
    // before they save, and every reader sees the change. A reload puts a new
    // object in its place. Null when none is loaded.
    std::shared_ptr<zq::json::Json> tournament() const { return m_tournament; }
    bool isLoading() const { return m_isLoading; }
    // Absent at creation, after a successful reload and after reset().
    std::optional<QString> errorMessage() const { return m_errorMessage; }

    // Where a reload's failure goes.
    enum class ReloadFailure {
        // To errorMessage(), which the pages show in place of the tournament.
        Shown,
        // Nowhere in the state: the detail, the error text and so every page
        // with the user's edits stay as they were, and the caller says so
        // itself. For a reload that the program starts after an action failed,
        // so that the user can press again.
        Kept,
    };

    // Fetches the detail of `tournamentId` afresh and notifies exactly once, at
    // its end; gives whether the fetch succeeded. A failure keeps the previous
    // detail and ends as `onFailure` says, its text in `failureText` when one
    // is given; it is never thrown. When reloads overlap, the newest one
    // decides: an older reply that arrives later changes nothing (and still
    // gives true when its fetch succeeded). Id 0 only sets the error text (when
    // shown) and notifies: the detail, the loading flag and a reload under
    // way stay as they were.
    QCoro::Task<bool> reloadTournament(qint64 tournamentId,
        ReloadFailure onFailure = ReloadFailure::Shown, QString *failureText = nullptr);

    // For a screen that loads the tournament as it starts: joins the reload
    // of `tournamentId` under way, when the newest reload is one and its
    // failure shows, so that screens that start together fetch it once (each
    // sees the reload end, the listeners are told once, and all get its
    // answer); otherwise reloads as reloadTournament() does. A press that
    // must see the site after its own action reloads afresh instead.
    QCoro::Task<bool> joinOrReloadTournament(qint64 tournamentId);

    // Empties the state and notifies once.
    void reset();

private:
    // The newest reload while it runs, for a start to join.
    struct UnderWay;
    class Joining;
    static void endReload(UnderWay &reload, bool succeeded);

    TournamentDataService &m_service;
    std::shared_ptr<zq::json::Json> m_tournament;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    // Every reload takes a ticket and a reset makes them all stale; only the
    // holder of the newest may change the detail or the error text.
    zq::LatestTicket m_changes;
    // The ticket of the newest reload that fetches; the loading flag follows it.
    zq::LatestTicket::Ticket m_latestFetch = 0;
    // That reload, while it runs and shows its failure; none otherwise.
    std::shared_ptr<UnderWay> m_underWay;
    // Takes the details a reload replaced apart, a slice per turn of the
    // event loop; what is left when the state goes is freed with it. A child
    // of the state as well, which it leaves before the state's QObject goes.
    static constexpr std::size_t kReleasedValuesPerSlice = 20000;
    zq::json::SlicedRelease m_release;
};

} // namespace zq::app
