/*
 * Ties a page to the held tournament: initState() watches its state, and showStateBefore() decides
 * whether loading, an error or missing data takes the place of the page's content.
 * PlayerFilterPage adds a stored player, read at the start and saved with each choice, and redraws
 * after both.
 */
#include "app/tournament-view/standings/held_tournament_page.h"

#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/ad_service.h"
#include "app/services/unkept_changes.h"
#include "app/state/app_state.h"
#include "toolkit/ui/load_state.h"

namespace zq::app {

HeldTournamentPage::HeldTournamentPage(QWidget *parent)
    : zq::Screen(parent)
{ }

void HeldTournamentPage::initState()
{
    if (TournamentProvider *state = AppState::tournamentOf(this))
        watch(state);
}

QString HeldTournamentPage::messageText() const
{
    return m_view ? m_view->message() : QString();
}

// The order matters: loading counts only while nothing is held, so a reload does not hide the
// content, whereas an error replaces even a held detail. `m_view` must exist before this is
// called.
bool HeldTournamentPage::showStateBefore(const std::shared_ptr<zq::json::Json> &held)
{
    TournamentProvider *state = AppState::tournamentOf(this);
    if (state && state->isLoading() && !held) {
        m_content = Content::Loading;
        m_view->showLoading();
    } else if (const auto error = state ? state->errorMessage() : std::nullopt) {
        m_content = Content::Error;
        m_view->showError(*error);
    } else if (!held) {
        m_content = Content::NoData;
        m_view->showEmpty(AppLocalizations::of(this).no_tournament_data());
    } else {
        return false;
    }
    return true;
}

PlayerFilterPage::PlayerFilterPage(QString filterKey, QWidget *parent)
    : HeldTournamentPage(parent)
    , m_filter(std::move(filterKey))
{ }

void PlayerFilterPage::initState()
{
    // The base class starts watching first; the stored choice then triggers a redraw.
    HeldTournamentPage::initState();
    _loadFilterPreference();
}

zq::ScreenTask PlayerFilterPage::_loadFilterPreference()
{
    // The store reads at once; the step stays a task like every other.
    m_selectedPlayerId = m_filter.load();
    render();
    co_return;
}

zq::ScreenTask PlayerFilterPage::choosePlayer(qint64 playerId)
{
    startShowAd();
    // The page stays on the previous player until the save has finished. The new choice is then
    // taken over even if it could not be kept.
    co_await m_filter.save(playerId);
    tellIfNotKept(this, Change::PlayerFilter, {m_filter.key()});
    m_selectedPlayerId = playerId;
    render();
}

} // namespace zq::app
