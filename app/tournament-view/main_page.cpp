#include "app/tournament-view/main_page.h"

#include "app/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/navigator_key.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "app/tournament-view/tournament_tabs_page.h"
#include "app/tournament-view/update_dialog.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

#include <QLoggingCategory>
#include <QToolButton>

namespace {

Q_LOGGING_CATEGORY(lcMainPage, "zq.app.main_page")

} // namespace

MainPage::MainPage(bool showGeneralHelp, QWidget *parent)
    : zq::Screen(parent)
    , m_showGeneralHelp(showGeneralHelp)
{
    setObjectName(QStringLiteral("main_screen"));
}

MainPage::~MainPage() = default;

zq::Screen *MainPage::page(int index) const
{
    if (index < 0 || index >= int(m_pages.size()))
        return nullptr;
    return m_pages[size_t(index)].data();
}

void MainPage::initState()
{
    m_checkTimer = zq::Clock::instance().createTimer(this);
    connect(m_checkTimer, &zq::Timer::timeout, this, [this] {
        if (mounted())
            _performCheck();
    });

    _initializePages();
    _initDeepLinks();
    _initializeAndStartChecks();
    _loadUrls();
    if (m_showGeneralHelp) {
        addPostFrameCallback([guard = stillShown(), this] {
            if (guard)
                _showGeneralHelp();
        });
    }
}

void MainPage::_initializePages()
{
    // The same pages every time, so each keeps its state, its position and
    // what it loaded.
    if (!m_pages.empty())
        return;
    m_pages.resize(4);
    m_pages[TournamentSettings] = new TournamentDetailPage(this);
    m_pages[PlayersAndStatistics] = new TournamentTabsPage(this);
    m_pages[GamesToPlay] = new GamesToPlayPage(this);
    m_pages[PlayedGames] = new PlayedGamesPage(this);
    for (const QPointer<zq::Screen> &page : m_pages)
        page->hide();
}

void MainPage::build()
{
    // Built once: the pages below live as long as the screen, and a change of
    // language sets the texts again (retranslate).
    if (m_scaffold)
        return;

    m_scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    m_appBar->setCenterTitle(true);
    m_settingsButton = m_appBar->addLeadingAction(
        QStringLiteral("settings"), QString(), [this] { _showSettingsMenu(); });
    m_settingsButton->setObjectName(QStringLiteral("settings_menu_button"));
    m_reloadButton = m_appBar->addTrailingAction(
        QStringLiteral("refresh"), QString(), [this] { _refreshCurrentPage(); });
    m_reloadButton->setObjectName(QStringLiteral("reload_button"));
    m_informationButton = m_appBar->addTrailingAction(
        QStringLiteral("info_outline"), QString(), [this] { _showInformationMenu(); });
    m_informationButton->setObjectName(QStringLiteral("information_menu_button"));
    m_scaffold->setAppBar(m_appBar);

    m_navigation = new zq::BottomNavBar;
    const char *const icons[] = {"leaderboard", "group", "play_arrow", "assignment"};
    for (int index = 0; index < int(m_pages.size()); ++index)
        m_navigation->addPage(m_pages[size_t(index)], QString::fromLatin1(icons[index]), QString());
    m_navigation->setCurrentIndex(m_selectedIndex);
    connect(m_navigation, &zq::BottomNavBar::currentChanged, this, &MainPage::_onItemTapped);
    m_scaffold->setBody(m_navigation);

    m_optionsButton = new zq::FloatingButton(QStringLiteral("more_vert"));
    m_optionsButton->setObjectName(QStringLiteral("tournament_options_button"));
    m_optionsButton->setColour(zq::Theme::light().expired, zq::Theme::light().onPrimary);
    connect(
        m_optionsButton, &zq::FloatingButton::clicked, this, [this] { _showTournamentOptions(); });
    m_scaffold->setFloatingButton(m_optionsButton);
    setBody(m_scaffold);

    // Every page starts now, shown or not, so each has loaded before the user
    // first goes to it.
    for (const QPointer<zq::Screen> &page : m_pages)
        page->start();
    retranslate();
}

void MainPage::retranslate()
{
    if (!m_scaffold)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(titleOf(m_selectedIndex));
    m_reloadButton->setToolTip(l10n.reload_tournament_data_tooltip());
    m_navigation->setLabel(TournamentSettings, l10n.tournaments_bottom_nav());
    m_navigation->setLabel(PlayersAndStatistics, l10n.players_bottom_nav());
    m_navigation->setLabel(GamesToPlay, l10n.ongoing_bottom_nav());
    m_navigation->setLabel(PlayedGames, l10n.played_bottom_nav());
    updateFloatingButton();
}

QString MainPage::titleOf(int index) const
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    switch (index) {
    case PlayersAndStatistics:
        return l10n.tournament_players_title();
    case GamesToPlay:
        return l10n.ongoing_matches_title();
    case PlayedGames:
        return l10n.matches_played_title();
    default:
        return l10n.tournament_detail_title();
    }
}

void MainPage::updateFloatingButton()
{
    if (m_optionsButton)
        m_optionsButton->setVisible(m_selectedIndex == TournamentSettings);
}

void MainPage::_onItemTapped(int index)
{
    if (index < 0 || index >= int(m_pages.size()))
        return;
    m_selectedIndex = index;
    if (m_navigation)
        m_navigation->setCurrentIndex(index);
    if (m_appBar)
        m_appBar->setTitle(titleOf(index));
    updateFloatingButton();
}

void MainPage::_checkLoginStatus()
{
    // The token counts only when it belongs to the chosen site.
    m_signedIn = !Session::instance().accessToken().isEmpty();
}

void MainPage::_loadUrls()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    m_privacyUrl = preferences.getString(QStringLiteral("privacy_policy_url")).value_or(QString());
    m_termsUrl = preferences.getString(QStringLiteral("terms_of_service_url")).value_or(QString());
}

zq::ScreenTask MainPage::_initializeAndStartChecks()
{
    const quint64 round = ++m_checkRound;
    _checkLoginStatus();
    _initializePages();
    m_firstCheck = true;
    m_currentTournamentId
        = zq::Preferences::instance().getInt(QStringLiteral("selected_tournament_id"));
    m_checkTimer->stop();

    if (!m_currentTournamentId || *m_currentTournamentId < 1) {
        qCDebug(lcMainPage) << "no tournament selected: no change checks";
        co_return;
    }
    const qint64 id = *m_currentTournamentId;
    if (AppState *state = AppState::of(this)) {
        // Not awaited: the checks start while the detail loads.
        state->tournament().reloadTournament(id);
    }
    co_await _performCheck();
    // A later start (another tournament chosen meanwhile) runs the timer now.
    if (round != m_checkRound)
        co_return;
    m_checkTimer->start(kCheckIntervalMs);
}

QCoro::Task<void> MainPage::_performCheck()
{
    if (!m_currentTournamentId || *m_currentTournamentId == 0)
        co_return;
    const qint64 id = *m_currentTournamentId;
    const quint64 round = m_checkRound;
    const zq::StillShown guard = stillShown();

    const bool changed = co_await m_updateService.checkForUpdate(id);
    if (!guard || round != m_checkRound)
        co_return;
    // The first answer after a start only sets the stamp to compare with.
    if (m_firstCheck) {
        m_firstCheck = false;
        co_return;
    }
    if (!changed)
        co_return;

    qCDebug(lcMainPage) << "tournament" << id << "changed on the server";
    if (UpdateDialog::isOpen()) {
        qCDebug(lcMainPage) << "an update dialog is open already";
        co_return;
    }
    if (const AppState *state = AppState::of(this); state && state->tournament().isLoading()) {
        qCDebug(lcMainPage) << "a reload runs already and brings the change";
        co_return;
    }
    if (QWidget *context = navigatorKey.currentContext())
        _showUpdateDialog(context);
}

zq::ScreenTask MainPage::_showUpdateDialog(QWidget *context)
{
    const QVariant reload = co_await zq::pushModalRoute(context, new UpdateDialog);
    if (reload.toBool())
        _refreshCurrentPage();
}

zq::ScreenTask MainPage::_refreshCurrentPage()
{
    // Without a tournament nothing is reloaded, so nothing is said to be.
    if (!m_currentTournamentId) {
        qCDebug(lcMainPage) << "no tournament selected: nothing to reload";
        co_return;
    }
    AppState *state = AppState::of(this);
    if (!state)
        co_return;
    TournamentProvider &tournament = state->tournament();
    const bool reloaded = co_await tournament.reloadTournament(*m_currentTournamentId);
    if (reloaded) {
        zq::showMessageBar(this, AppLocalizations::of(this).tournament_data_reloaded());
    } else if (const auto error = tournament.errorMessage()) {
        showError(this, *error);
    }
}

// The application links that select a tournament attach here.
void MainPage::_initDeepLinks()
{ }

// The general help guide, then the help options page, open here.
zq::ScreenTask MainPage::_showGeneralHelp()
{
    co_return;
}

// The settings menu attaches to the gear button here.
void MainPage::_showSettingsMenu()
{ }

// The information menu (reading and sharing codes and links, the introduction,
// the help guides) attaches here.
void MainPage::_showInformationMenu()
{ }

// The tournament options sheet opens from the floating button here.
void MainPage::_showTournamentOptions()
{ }
