#include "app/tournament-view/tournament_tabs_page.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-view/tournament_player_statistics_page.h"
#include "app/tournament-view/tournament_players_page.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/tabs.h"

namespace zq::app {

TournamentTabsPage::TournamentTabsPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("tournament_tabs_page"));
}

void TournamentTabsPage::initState()
{
    if (AppState *state = AppState::of(this))
        watch(&state->tournament());
    // Once the page is up (it may not be the page on show), the selected
    // tournament is fetched afresh.
    QMetaObject::invokeMethod(
        this, [this] { reloadSelectedTournament(); }, Qt::QueuedConnection);
}

void TournamentTabsPage::reloadSelectedTournament()
{
    const auto id = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id);
    if (!id || *id < 1 || !mounted())
        return;
    if (AppState *state = AppState::of(this)) {
        // Not awaited: the page follows the state as it changes. The state
        // says nothing when a reload begins, so the page shows it itself. The
        // main page's reload at its start is joined, not sent again.
        state->tournament().joinOrReloadTournament(*id);
        showState();
    }
}

void TournamentTabsPage::build()
{
    if (m_view)
        return;
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    // A page of the main screen: its own bar never leads back.
    m_appBar->setAutomaticBackButton(false);
    scaffold->setAppBar(m_appBar);

    m_tabs = new zq::Tabs;
    m_tabs->addTab(new TournamentPlayersPage, QString());
    m_tabs->addTab(new TournamentPlayerStatisticsPage, QString());
    m_view = new zq::LoadStateView(m_tabs);
    scaffold->setBody(m_view);
    setBody(scaffold);
    showState();
}

QString TournamentTabsPage::title() const
{
    return m_appBar ? m_appBar->title() : QString();
}

void TournamentTabsPage::showState()
{
    if (!m_view)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_tabs->setTabText(PlayersTab, l10n.tournament_players_title());
    m_tabs->setTabText(StatisticsTab, l10n.statistics_tab());

    const AppState *state = AppState::of(this);
    const TournamentProvider *tournament = state ? &state->tournament() : nullptr;
    const auto detail = tournament ? tournament->tournament() : nullptr;
    if (tournament && tournament->isLoading()) {
        m_appBar->setTitle(l10n.tournament_players_title());
        m_view->showLoading();
    } else if (const auto error = tournament ? tournament->errorMessage() : std::nullopt) {
        m_appBar->setTitle(l10n.error_title());
        m_view->showError(*error);
    } else if (detail) {
        const TournamentDetail view(detail.get());
        m_appBar->setTitle(
            QStringLiteral("ID: %1 \u00b7 %2")
                .arg(view.textForm(tournament_keys::id), view.textForm(tournament_keys::name)));
        m_view->showContent();
    } else {
        m_appBar->setTitle(l10n.tournament_players_title());
        m_view->showEmpty(l10n.no_tournament_selected_message());
    }
}

} // namespace zq::app
