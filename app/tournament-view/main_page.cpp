/*
 * Hosts four tournament pages between one app bar and one bottom bar, and starts whatever the two
 * menus, the options sheet, QR codes and application links ask for. Loading a tournament from the
 * list, a code or a link first stores the choice in the preferences and then calls
 * _initializeAndStartChecks, which reads the id back, reloads the data and restarts the periodic
 * check for changes on the server. Each such start raises m_checkRound, so a check or start still
 * waiting from before sees that it is outdated and stops. initState has to create the timer and
 * the pages before the checks start, and build() needs those pages as well. The storing itself is
 * done by free coroutines that hold guarded pointers instead of the page.
 */
#include "app/tournament-view/main_page.h"

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/help/l10n_helper.h"
#include "app/help/post_help_options_page.h"
#include "app/l10n/app_localizations.h"
#include "app/navigation/screen_stack.h"
#include "app/providers/tournament_provider.h"
#include "app/providers/website_config_service.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/services/unkept_changes.h"
#include "app/state/app_state.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/hub/create_new_tournament.h"
#include "app/tournament-view/hub/main_page_destinations.h"
#include "app/tournament-view/hub/tournament_link.h"
#include "app/tournament-view/hub/update_dialog.h"
#include "app/tournament-view/intro_page.h"
#include "app/tournament-view/login_page.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/table_page.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "app/tournament-view/tournament_tabs_page.h"
#include "app/widgets/language_dialog.h"
#include "toolkit/platform/app_links.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/platform/file_selector.h"
#include "toolkit/platform/link_opener.h"
#include "toolkit/platform/package_info.h"
#include "toolkit/platform/qr_code_reader.h"
#include "toolkit/platform/qr_code_renderer.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcMainPage, "zq.app.main_page")

// The steps below run to their end even when the main page goes on the way:
// a change of site signs out, and the home page then replaces the stack, but
// the new site and its tournament must still be stored together.

// Makes `website` the chosen site with tournament `id` on it. The site goes
// first: choosing another site drops the old site's tournament.
QCoro::Task<void> storeTournamentChoice(qint64 id, QString website, QPointer<QWidget> context)
{
    co_await Session::instance().selectSite(website, context.data());
    co_await zq::Preferences::instance().setInt(preference_keys::selected_tournament_id, id);
    // The pointer is read again here because the page may have been destroyed during the two waits
    // above. context.data() is then null and not a dangling address.
    tellIfNotKept(context.data(), Change::Tournament, {preference_keys::selected_tournament_id});
}

// A QR code's choice: the tournament and its site, then the site's
// configuration. True when the configuration was read.
QCoro::Task<bool> applyQrChoice(qint64 id, QString website, QPointer<QWidget> context)
{
    co_await storeTournamentChoice(id, website, context);
    // False speaks of the configuration alone. The tournament and its site have been stored by
    // then and stay chosen, which is why the caller treats false as a warning and goes on.
    co_return co_await WebsiteConfigService::fetchAndSaveConfig(website);
}

// An application link's choice: the tournament, its site and the site's web
// pages when the link names them.
QCoro::Task<void> applyLinkChoice(TournamentLink link, QPointer<QWidget> context)
{
    co_await storeTournamentChoice(link.id, link.website, context);
    // A link that names no web pages writes nothing here, so this step does not overwrite the
    // stored address with an empty one.
    if (link.zenquaUrl) {
        co_await zq::Preferences::instance().setString(
            preference_keys::zenqua_url, *link.zenquaUrl);
        qCDebug(lcMainPage) << "web pages of the linked site stored";
    }
}

// The change of site from the settings menu: the new site, and the user
// signed out on the home page as the only screen.
QCoro::Task<void> changeSite(QPointer<MainPage> page, QString address)
{
    co_await Session::instance().selectSite(address, page.data());
    // Removed whatever address was picked, so that no tournament stays chosen even when the user
    // picks the site already in use.
    co_await zq::Preferences::instance().remove(preference_keys::selected_tournament_id);
    // A change to another site with somebody signed in has already left the
    // home page; otherwise the sign-out does it now.
    if (page && page->mounted())
        co_await Session::instance().signOut(page.data());
}

// The routines handed to other pages, made outside the coroutines that hand
// them over (rule 1 in toolkit/ui/screen_task.h).
destinations::WebsiteSelected siteChangeHandler(MainPage *page)
{
    // The closure may outlive the page, as it holds a guarded pointer. changeSite then runs with
    // null: it still stores the site and drops the tournament, and leaves out the sign-out. Both
    // arguments go into the coroutine by value, so its frame keeps them after the closure is gone.
    return
        [guard = QPointer<MainPage>(page)](QString address) { return changeSite(guard, address); };
}

// The host (and the port, when the address names one) that the user is asked
// to trust.
QString hostOf(const QString &address)
{
    const QUrl url(address);
    // QUrl::port() is -1 when the address names no port, so none is shown then. A host a-b with
    // port 8080 becomes a-b:8080, and without a port just a-b.
    const QString host
        = url.port() < 0 ? url.host() : url.host() + QLatin1Char(':') + QString::number(url.port());
    // Isolated left to right, so that a right-to-left text around it does not
    // reorder its parts, and with hyphens that do not break the line.
    return QChar(0x2066) + QString(host).replace(QLatin1Char('-'), QChar(0x2011)) + QChar(0x2069);
}

// The question before a tournament of another site is taken.
zq::ConfirmTexts siteChangeTexts(const AppLocalizations &l10n, const QString &website)
{
    return zq::ConfirmTexts{l10n.change_club_website_menu(),
        l10n.switch_website_confirm_message(hostOf(website)), l10n.continue_button(),
        l10n.cancel_button()};
}

// A row of a sheet: an icon and a label across the whole width.
QToolButton *makeTile(const QString &iconName, const QString &text, QWidget *parent)
{
    auto *tile = new zq::WrapToolButton(parent);
    tile->setIcon(zq::icon(iconName, 24, zq::Theme::light().primary));
    tile->setIconSize(zq::textIconSize(24));
    tile->setText(text);
    tile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A minimum and not a fixed height, so that a tile can grow when its label needs more than one
    // line.
    tile->setMinimumHeight(56);
    tile->setAutoRaise(true);
    zq::Theme::setLook(tile, zq::Theme::Look::MenuTile);
    return tile;
}

// The picture files a QR code is read from.
QStringList pictureExtensions()
{
    // Written without dots, as the file selector in _scanFromGallery is given them. The extension
    // proves nothing about the content: a picked file that cannot be read as a picture is dealt
    // with there.
    return QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp")};
}

// The entry of `navigator` directly above the one that holds `below`.
zq::Screen *entryAbove(zq::Navigator *navigator, QWidget *below)
{
    zq::Screen *own = navigator->entryOf(below);
    // Stopping at i + 1 < depth keeps at(i + 1) inside the stack. With three entries and the own
    // one at 0 the result is entry 1; when the own entry is on top, nothing lies above it and the
    // loop ends without a match, giving null.
    for (int i = 0; i + 1 < navigator->depth(); ++i) {
        if (navigator->at(i) == own)
            return navigator->at(i + 1);
    }
    return nullptr;
}

// When the replayed introduction ends: the introduction closes and the
// general guide follows.
QCoro::Task<void> finishIntroduction(QPointer<MainPage> page)
{
    // Two different conditions: the guard is null once the page has been destroyed, while
    // mounted() covers a page that still exists but is no longer in use.
    if (!page || !page->mounted())
        co_return;
    zq::Navigator *navigator = zq::Navigator::of(page);
    if (!navigator)
        co_return;
    // The introduction is found by its place, directly above the main page, because the handler
    // was made before the introduction existed and has no pointer to it. Closing comes before the
    // guide is pushed; the other way round, the guide would lie on top of the introduction being
    // removed.
    if (zq::Screen *introduction = entryAbove(navigator, page))
        navigator->popEntry(introduction);
    page->openGuide(&generalGuide);
}

std::function<QCoro::Task<void>()> introductionEndHandler(MainPage *page)
{
    // The handler is kept by the introduction page, so it holds the main page through a guarded
    // pointer and does nothing when that page is gone.
    return [guard = QPointer<MainPage>(page)] { return finishIntroduction(guard); };
}

} // namespace

// Stores the flag and the object name and nothing more. The timer, the pages and the checks come
// in initState, the visible widgets in build().
MainPage::MainPage(bool showGeneralHelp, QWidget *parent)
    : zq::Screen(parent)
    , m_showGeneralHelp(showGeneralHelp)
{
    setObjectName(QStringLiteral("main_screen"));
}

MainPage::~MainPage() = default;

zq::Screen *MainPage::page(int index) const
{
    // The answer is null for an index out of range, before _initializePages has filled the list,
    // and for a page that has been destroyed. Negative values have to be caught before the cast to
    // size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= int(m_pages.size()))
        return nullptr;
    return m_pages[size_t(index)].data();
}

void MainPage::initState()
{
    // Has to come first: _initializeAndStartChecks below calls stop() and start() on this timer
    // without testing it for null.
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
        // Opening the help pushes onto the navigator, so it waits until the first frame is
        // through. The guard is taken now and tested in the callback, before the call touches the
        // page, which may have gone in between.
        addPostFrameCallback([guard = stillShown(), this] {
            if (guard)
                openGeneralHelp();
        });
    }
}

void MainPage::_initializePages()
{
    // The same pages every time, so each keeps its state, its position and
    // what it loaded.
    if (!m_pages.empty())
        return;
    // The page constants index this list, so their values must be the numbers 0 to 3, each used
    // once. The icons in build() stand in the same order, and a new page needs a place in both as
    // well as a title and a label.
    m_pages.resize(4);
    auto *settings = new TournamentDetailPage(this);
    // The creation dialog is opened on the detail page here, while the options sheet opens it on
    // the main page.
    connect(settings, &TournamentDetailPage::createTournamentRequested, this,
        [settings] { createNewTournamentDialog(settings); });
    connect(settings, &TournamentDetailPage::loadTournamentRequested, this,
        [this] { loadTournament(); });
    m_pages[TournamentSettings] = settings;
    m_pages[PlayersAndStatistics] = new TournamentTabsPage(this);
    m_pages[GamesToPlay] = new GamesToPlayPage(this);
    m_pages[PlayedGames] = new PlayedGamesPage(this);
    // The pages are direct children of this screen until build() hands them to the bottom bar. Qt
    // shows children together with their parent, so without hiding they would appear on top of one
    // another in the corner.
    for (const QPointer<zq::Screen> &page : m_pages)
        page->hide();
}

void MainPage::build()
{
    // Built once: the pages below live as long as the screen, and a change of
    // language sets the texts again (retranslate).
    if (m_scaffold)
        return;

    // Created before the other widgets, and it is also what retranslate() tests: a scaffold that
    // exists stands for the whole set, as retranslate() uses the bars and buttons without testing
    // them one by one.
    m_scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    m_appBar->setCenterTitle(true);
    m_settingsButton = m_appBar->addLeadingAction(
        QStringLiteral("settings"), QString(), [this] { showSettingsMenu(); });
    m_settingsButton->setObjectName(QStringLiteral("settings_menu_button"));
    m_reloadButton = m_appBar->addTrailingAction(
        QStringLiteral("refresh"), QString(), [this] { _refreshCurrentPage(); });
    m_reloadButton->setObjectName(QStringLiteral("reload_button"));
    m_informationButton = m_appBar->addTrailingAction(
        QStringLiteral("info_outline"), QString(), [this] { showInformationMenu(); });
    m_informationButton->setObjectName(QStringLiteral("information_menu_button"));
    m_scaffold->setAppBar(m_appBar);

    m_navigation = new zq::BottomNavBar;
    const char *const icons[] = {"leaderboard", "group", "play_arrow", "assignment"};
    // The loop runs over m_pages but also reads icons, so that array needs at least as many
    // entries as there are pages. The labels stay empty here and are set by retranslate().
    for (int index = 0; index < int(m_pages.size()); ++index)
        m_navigation->addPage(m_pages[size_t(index)], QString::fromLatin1(icons[index]), QString());
    // Set before the signal is connected, so that bringing the bar to the stored index does not
    // run _onItemTapped while the rest of the screen is still being put together.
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
    // Has to come last, when all the widgets exist: the buttons and bar entries above were made
    // with empty texts, and this call fills them and settles whether the floating button is
    // visible.
    retranslate();
}

void MainPage::retranslate()
{
    // A change of language can arrive before build() has made any widget. Nothing is lost by
    // leaving then, since build() ends with a call to this method.
    if (!m_scaffold)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(titleOf(m_selectedIndex));
    m_reloadButton->setToolTip(l10n.reload_tournament_data_tooltip());
    m_settingsButton->setAccessibleName(l10n.settings_menu_button());
    m_informationButton->setAccessibleName(l10n.information_menu_button());
    m_optionsButton->setAccessibleName(l10n.tournament_options_button());
    m_navigation->setLabel(TournamentSettings, l10n.tournaments_bottom_nav());
    m_navigation->setLabel(PlayersAndStatistics, l10n.players_bottom_nav());
    m_navigation->setLabel(GamesToPlay, l10n.ongoing_bottom_nav());
    m_navigation->setLabel(PlayedGames, l10n.played_bottom_nav());
    // What a screen reader says as the focus enters a page: the title shown
    // above it.
    for (int index = 0; index < int(m_pages.size()); ++index)
        m_pages[size_t(index)]->setAccessibleName(titleOf(index));
    // Visibility does not depend on the language, but build() relies on this call for the first
    // state of the button.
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
    // Covers the tournament settings page and any index that has no case of its own, so a title is
    // returned for every number.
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
    // Stored before the calls below because updateFloatingButton() reads the member and not the
    // parameter; later it would still judge by the page just left.
    m_selectedIndex = index;
    if (m_navigation)
        m_navigation->setCurrentIndex(index);
    if (m_appBar)
        m_appBar->setTitle(titleOf(index));
    updateFloatingButton();
}

// m_signedIn is a snapshot that settingsMenuEntries() uses to choose between signing in and
// signing out. It is taken anew when the checks start and when the sign-in page closes, and does
// not follow the session by itself.
void MainPage::_checkLoginStatus()
{
    // The token counts only when it belongs to the chosen site.
    m_signedIn = !Session::instance().accessToken().isEmpty();
}

void MainPage::_loadUrls()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    // A missing preference becomes an empty text, which settingsMenuEntries() takes as not set up.
    m_privacyUrl = preferences.getString(preference_keys::privacy_policy_url).value_or(QString());
    m_termsUrl = preferences.getString(preference_keys::terms_of_service_url).value_or(QString());
}

zq::ScreenTask MainPage::_initializeAndStartChecks()
{
    // Numbers this start. If start 1 still waits for its first check when start 2 begins, the
    // counter is 2 as start 1 resumes; 1 differs from 2, so it leaves the timer to start 2.
    const quint64 round = ++m_checkRound;
    _checkLoginStatus();
    _initializePages();
    // Set before the first check, so that its answer is taken as the starting point for the newly
    // chosen tournament and not as a change.
    m_firstCheck = true;
    // The id comes from the preferences and not from the caller. Whoever chooses a tournament must
    // therefore wait until it is stored before calling this method, or the checks go on with the
    // former one.
    m_currentTournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id);
    // Stopped before the test below, so that a start without a tournament also ends the ticks of
    // the one before.
    m_checkTimer->stop();

    if (!m_currentTournamentId || *m_currentTournamentId < 1) {
        qCDebug(lcMainPage) << "no tournament selected: no change checks";
        co_return;
    }
    const qint64 id = *m_currentTournamentId;
    if (AppState *state = AppState::of(this)) {
        // Not awaited: the checks start while the detail loads. A reload of
        // the same tournament under way already (the players page's, or the
        // one a QR code started) is joined, not sent again.
        state->tournament().joinOrReloadTournament(id);
    }
    co_await _performCheck();
    // A later start (another tournament chosen meanwhile) runs the timer now.
    if (round != m_checkRound)
        co_return;
    // The interval starts once the first check has ended, so no tick falls into the wait for the
    // starting point.
    m_checkTimer->start(kCheckIntervalMs);
}

QCoro::Task<void> MainPage::_performCheck()
{
    if (!m_currentTournamentId || *m_currentTournamentId == 0)
        co_return;
    const qint64 id = *m_currentTournamentId;
    // The round is copied before the request goes out. Compared afterwards, it tells whether
    // another tournament was chosen while the server was answering.
    const quint64 round = m_checkRound;
    const zq::StillShown guard = stillShown();

    const bool changed = co_await m_updateService.checkForUpdate(id);
    // The guard must be tested first: when the page is gone, reading m_checkRound would touch a
    // destroyed object, and the short circuit prevents that. An outdated answer is dropped before
    // it can clear m_firstCheck, which belongs to the newer start by now.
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
    // The timer keeps ticking while the question is on the screen, so without this test an
    // unanswered dialog could be joined by another at a later tick.
    if (UpdateDialog::isOpen()) {
        qCDebug(lcMainPage) << "an update dialog is open already";
        co_return;
    }
    if (const AppState *state = AppState::of(this); state && state->tournament().isLoading()) {
        qCDebug(lcMainPage) << "a reload runs already and brings the change";
        co_return;
    }
    // The dialog is shown on the navigator's current context and not on this page, which may be
    // covered by another screen when the timer ticks.
    if (QWidget *context = navigatorKey.currentContext())
        showUpdateDialog(context);
}

zq::ScreenTask MainPage::showUpdateDialog(QWidget *context)
{
    const QVariant reload = co_await zq::pushModalRoute(context, new UpdateDialog);
    // A dialog closed without an answer yields an empty QVariant, which toBool() turns into false,
    // so the data is reloaded on an explicit yes alone.
    if (reload.toBool())
        _refreshCurrentPage();
}

// Reloads the whole selected tournament through the shared provider, whichever of the four pages
// is in front. The reload button, the update dialog and a changed profile all come here.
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
    // There are three outcomes: true is confirmed with a message, false with an error text shows
    // that text, and false without one stays silent.
    const bool reloaded = co_await tournament.reloadTournament(*m_currentTournamentId);
    if (reloaded) {
        zq::showMessageBar(this, AppLocalizations::of(this).tournament_data_reloaded());
    } else if (const auto error = tournament.errorMessage()) {
        showError(this, *error);
    }
}

zq::ScreenTask MainPage::openGeneralHelp()
{
    zq::Navigator *navigator = zq::Navigator::of(this);
    if (!navigator)
        co_return;
    // The wait lasts until the guide is closed. Without it the options page would be pushed
    // straight on top of the guide.
    co_await navigator->push(new ImageHelpScreen(generalGuide));
    // Not awaited: the help options page decides for itself when it goes.
    navigator->push(new PostHelpOptionsPage);
}

// The guide must not be null, as it is dereferenced without a test. Callers pass the general guide
// or an entry of the guide list.
zq::ScreenTask MainPage::openGuide(const HelpGuide *guide)
{
    if (zq::Navigator *navigator = zq::Navigator::of(this))
        co_await navigator->push(new ImageHelpScreen(*guide));
}

// The settings menu.

QList<MainPage::MenuEntry> MainPage::settingsMenuEntries() const
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // Ties the identifier to the visible item. onSettingsSelected compares the same texts, so an
    // identifier changed here alone leaves its menu entry without effect.
    const auto entry = [](const char *identifier, const char *iconName, const QString &text) {
        return MenuEntry{
            QString::fromLatin1(identifier), zq::MenuItem{text, QString::fromLatin1(iconName)}};
    };
    // A divider takes up an index like any other entry, which keeps the menu's numbering equal to
    // the list's. Its empty identifier matches no action.
    const MenuEntry divider{QString(), zq::MenuItem{QString(), QString(), true, true}};

    QList<MenuEntry> entries;
    entries << entry("change_website", "web", l10n.change_club_website_menu())
            << entry("change_language", "language", l10n.change_language_menu_item())
            << entry("edit_profile", "edit", l10n.edit_profile_menu());
    if (m_signedIn)
        entries << entry("sign_out", "logout", l10n.sign_out_menu());
    else
        entries << entry("sign_in", "login", l10n.sign_in_menu());
    entries << divider << entry("rate_app", "star", l10n.rate_us_title());
    // Both or neither: a site that names only one has not set them up.
    if (!m_privacyUrl.isEmpty() && !m_termsUrl.isEmpty()) {
        // These entries shift the ones after them. While they are listed, the about entry has
        // index 10; without them and their divider it has index 7. That is why the choice is
        // resolved through the identifier and not through a fixed number.
        entries << divider << entry("privacy_policy", "privacy_tip", l10n.privacy_policy_menu())
                << entry("terms_of_service", "gavel", l10n.terms_of_service_menu());
    }
    entries << divider << entry("about_app", "info_outline", l10n.about_app_menu());
    return entries;
}

zq::ScreenTask MainPage::showSettingsMenu()
{
    // The list is kept across the wait and used again for the lookup. Building it a second time
    // afterwards could give other positions if the sign-in state changed meanwhile, and the index
    // would then point to the wrong entry.
    const QList<MenuEntry> entries = settingsMenuEntries();
    QList<zq::MenuItem> items;
    for (const MenuEntry &entry : entries)
        items << entry.item;
    const int chosen = co_await zq::showMenu(m_settingsButton, items);
    // A negative result means that nothing was chosen. The identifier is handed over by value,
    // since the list ends with this coroutine while the action may go on.
    if (chosen >= 0 && chosen < entries.size())
        onSettingsSelected(entries.at(chosen).identifier);
}

zq::ScreenTask MainPage::onSettingsSelected(QString identifier)
{
    zq::Navigator *navigator = zq::Navigator::of(this);
    if (identifier == QLatin1String("sign_out")) {
        _signOut();
    } else if (identifier == QLatin1String("sign_in")) {
        if (navigator)
            co_await navigator->push(new LoginPage);
        // Read from the session again however the sign-in page was closed, so the next menu fits
        // the real state without needing a result from that page.
        _checkLoginStatus();
    } else if (identifier == QLatin1String("change_language")) {
        co_await showLanguageSelectionDialog(this);
    } else if (identifier == QLatin1String("change_website")) {
        co_await destinations::openSiteChoicePage(navigator, siteChangeHandler(this));
    } else if (identifier == QLatin1String("edit_profile")) {
        const QVariant changed = co_await destinations::openProfilePage(navigator);
        // The reload follows a reported change alone; leaving the profile page without one gives
        // false.
        if (changed.toBool())
            _refreshCurrentPage();
    } else if (identifier == QLatin1String("rate_app")) {
        co_await destinations::openRatingDialog(this);
    } else if (identifier == QLatin1String("privacy_policy")) {
        _launchURL(m_privacyUrl);
    } else if (identifier == QLatin1String("terms_of_service")) {
        _launchURL(m_termsUrl);
    } else if (identifier == QLatin1String("about_app")) {
        showAboutDialog();
    }
}

zq::ScreenTask MainPage::_signOut()
{
    co_await Session::instance().signOut(this);
}

zq::ScreenTask MainPage::_launchURL(QString address)
{
    if (address.isEmpty())
        co_return;
    const QUrl url(address);
    // Only web addresses reach the browser; the opener refuses the rest.
    if (co_await zq::LinkOpener::canOpen(url) && co_await zq::LinkOpener::open(url))
        co_return;
    zq::showMessageBar(this, AppLocalizations::of(this).could_not_open_link(address));
}

zq::ScreenTask MainPage::showAboutDialog()
{
    const zq::PackageInfo info = zq::PackageInfo::fromApplication();
    co_await zq::showDialog(this, aboutDialogBuilder(info));
}

// The information menu.

QList<MainPage::MenuEntry> MainPage::informationMenuEntries() const
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const auto entry = [](const char *identifier, const char *iconName, const QString &text) {
        return MenuEntry{
            QString::fromLatin1(identifier), zq::MenuItem{text, QString::fromLatin1(iconName)}};
    };
    const MenuEntry divider{QString(), zq::MenuItem{QString(), QString(), true, true}};
    // The position in this list is what the menu returns, dividers included: sharing the QR code
    // has index 3 because the first divider takes index 2. The identifiers must agree with those
    // in onInformationSelected.
    return {entry("scan_qr_camera", "qr_code_scanner", l10n.scan_qr_camera_menu()),
        entry("scan_qr_gallery", "image", l10n.scan_qr_gallery_menu()), divider,
        entry("share_qr", "qr_code", l10n.share_qr_menu()),
        entry("copy_link", "content_copy", l10n.copy_link_menu()),
        entry("run_intro_again", "restart_alt", l10n.run_intro_again_menu()), divider,
        entry("help_guides", "help_outline", l10n.help_guides_menu_title())};
}

zq::ScreenTask MainPage::showInformationMenu()
{
    const QList<MenuEntry> entries = informationMenuEntries();
    QList<zq::MenuItem> items;
    for (const MenuEntry &entry : entries)
        items << entry.item;
    const int chosen = co_await zq::showMenu(m_informationButton, items);
    if (chosen >= 0 && chosen < entries.size())
        onInformationSelected(entries.at(chosen).identifier);
}

zq::ScreenTask MainPage::onInformationSelected(QString identifier)
{
    if (identifier == QLatin1String("scan_qr_camera"))
        _scanWithCamera();
    else if (identifier == QLatin1String("scan_qr_gallery"))
        _scanFromGallery();
    else if (identifier == QLatin1String("share_qr"))
        _showQrCodeDialog();
    else if (identifier == QLatin1String("copy_link"))
        _copyLinkToClipboard();
    else if (identifier == QLatin1String("run_intro_again"))
        _runIntroAgain();
    else if (identifier == QLatin1String("help_guides"))
        _showHelpGuidesMenu();
    // This is the one coroutine keyword in the method. Without it the body would be that of an
    // ordinary function that ends without returning its ScreenTask.
    co_return;
}

// Sharing a tournament.

zq::ScreenTask MainPage::_showQrCodeDialog()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    const std::optional<qint64> id = preferences.getInt(preference_keys::selected_tournament_id);
    const std::optional<QString> site = preferences.getString(preference_keys::selected_website);
    // A link needs both parts, so a missing site counts the same as a missing tournament. An id of
    // 0 also stands for no selection.
    if (!id || *id == 0 || !site) {
        zq::showMessageBar(this, AppLocalizations::of(this).no_active_tournament_message());
        co_return;
    }
    const QString link = tournamentLinkFor(*site, *id);
    co_await zq::showDialog(this, shareDialogBuilder(link));
}

QString MainPage::instructionText(const AppLocalizations &l10n, const QString &storePage,
    const QString &site, qint64 id, const QString &zenquaUrl)
{
    // Twelve entries become twelve lines, the empty ones serving as gaps between the steps. When
    // zenquaUrl is empty the last entry is empty too, so the number of lines does not change.
    const QStringList lines{l10n.copy_instructions_title(), QString(),
        l10n.copy_instructions_step1_app(), storePage, QString(),
        l10n.copy_instructions_step2_website(), site, QString(),
        l10n.copy_instructions_step3_load(id), QString(), l10n.copy_instructions_step4_weblink(),
        zenquaUrl.isEmpty() ? QString() : webLinkFor(zenquaUrl, id)};
    return lines.join(QLatin1Char('\n'));
}

zq::ScreenTask MainPage::_copyLinkToClipboard()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    const std::optional<qint64> id = preferences.getInt(preference_keys::selected_tournament_id);
    const std::optional<QString> site = preferences.getString(preference_keys::selected_website);
    // Unlike the id and the site, this address is optional: without it the instructions are still
    // copied, with no web link in them.
    const QString zenquaUrl
        = preferences.getString(preference_keys::zenqua_url).value_or(QString());
    const AppLocalizations &l10n = AppLocalizations::of(this);
    if (!id || *id == 0 || !site) {
        zq::showMessageBar(this, l10n.copy_instructions_no_tournament());
        co_return;
    }
    zq::Clipboard::setText(instructionText(l10n, zq::Settings::storePage(), *site, *id, zenquaUrl));
    zq::showMessageBar(this, l10n.copy_instructions_success());
}

// Reading a tournament.

zq::ScreenTask MainPage::_scanWithCamera()
{
    const QVariant scanned = co_await destinations::openQrScannerPage(zq::Navigator::of(this));
    // The type is tested, not just the text, because toString() would also turn other values into
    // text, such as the number 7 into "7". A scanner page closed without a text ends here.
    if (scanned.typeId() == QMetaType::QString)
        _processQrCodeValue(scanned.toString());
}

zq::ScreenTask MainPage::_scanFromGallery()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const std::optional<QString> path
        = co_await zq::FileSelector::openFile(l10n.scan_qr_gallery_menu(), pictureExtensions());
    if (!path)
        co_return;
    // The localizations are fetched again and not taken from the reference above, as the language
    // may have changed while the file selector was open.
    zq::showMessageBar(this, AppLocalizations::of(this).analyzing_image_message());
    QList<zq::ScannedCode> codes;
    try {
        // A failure leaves codes empty, so an unreadable file and a picture without a code take
        // the same way to the message at the end.
        codes = co_await zq::QrCodeReader::analyzeFile(*path);
    } catch (const std::exception &error) {
        // A file that is no picture holds no code either.
        qCDebug(lcMainPage) << "the picked file could not be read:" << error.what();
    }
    // Takes the notice about the running analysis away before the outcome is shown, in both cases,
    // so that it does not stay in front of the result.
    if (zq::MessageBarHost *bars = zq::MessageBarHost::of(this))
        bars->removeCurrent();
    // The first code decides; further ones in the same picture are not looked at. Its text is
    // optional and has to be tested before it is read.
    if (!codes.isEmpty() && codes.first().text) {
        _processQrCodeValue(*codes.first().text);
        co_return;
    }
    showError(this, AppLocalizations::of(this).no_qr_found_message());
}

zq::ScreenTask MainPage::_processQrCodeValue(QString text)
{
    const LinkReading reading = readTournamentLink(text, LinkSource::QrCode);
    // Without a link, reading.problem holds the reason, which goes to the log. The user gets an
    // error message here, whereas _handleLink ignores an unusable application link without showing
    // anything.
    if (!reading.link) {
        qCDebug(lcMainPage) << "a scanned code is no tournament link:" << reading.problem;
        const AppLocalizations &l10n = AppLocalizations::of(this);
        showError(this,
            l10n.failed_to_load_qr_message(
                QStringLiteral("QR code is not a valid tournament link.")));
        co_return;
    }
    _handleQrCodeData(reading.link->id, reading.link->website);
}

QCoro::Task<bool> MainPage::confirmSiteChange(QString website)
{
    // When the site stays the same there is nothing to ask, and true lets the caller go on at
    // once. False means that the user declined, and both callers then leave without storing
    // anything.
    if (Session::sameSite(Session::instance().site(), website))
        co_return true;
    // A named value, not a temporary in the co_await (rule 2 in toolkit/ui/screen_task.h).
    zq::ConfirmTexts texts = siteChangeTexts(AppLocalizations::of(this), website);
    co_return co_await zq::confirm(this, std::move(texts));
}

zq::ScreenTask MainPage::_handleQrCodeData(qint64 id, QString website)
{
    // Another site is trusted only when the user says so.
    if (!co_await confirmSiteChange(website))
        co_return;
    // Has to be finished before the checks start below, because they read the tournament id from
    // the preferences that this call writes.
    const bool configured = co_await applyQrChoice(id, website, this);
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The tournament and its site are chosen either way; a configuration
    // that could not be read is a warning before that.
    if (!configured)
        zq::showMessageBar(this, l10n.could_not_load_config_message(), zq::BarColour::Expired);
    zq::showMessageBar(this, l10n.tournament_loaded_successfully_message());
    // The start of the checks joins this reload.
    if (AppState *state = AppState::of(this))
        state->tournament().joinOrReloadTournament(id);
    _initializeAndStartChecks();
}

zq::ScreenTask MainPage::_initDeepLinks()
{
    m_appLinks = new zq::AppLinks(this);
    // Connected before the wait for the initial link, so that a link arriving during that wait is
    // not missed. Both ways end in _handleLink.
    connect(m_appLinks, &zq::AppLinks::linkReceived, this,
        [this](const QUrl &link) { _handleLink(link); });
    if (const std::optional<QUrl> initial = co_await zq::AppLinks::getInitialLink())
        _handleLink(*initial);
}

zq::ScreenTask MainPage::_handleLink(QUrl link)
{
    // The fully encoded form keeps a space as %20, where the default form of toString() would
    // write it as a plain space and change the text that is read.
    const LinkReading reading
        = readTournamentLink(link.toString(QUrl::FullyEncoded), LinkSource::AppLink);
    if (!reading.link) {
        qCDebug(lcMainPage) << "an application link is ignored:" << reading.problem;
        co_return;
    }
    qCDebug(lcMainPage) << "an application link chooses tournament" << reading.link->id;
    if (!co_await confirmSiteChange(reading.link->website))
        co_return;
    co_await applyLinkChoice(*reading.link, this);
    zq::showMessageBar(this, AppLocalizations::of(this).tournament_loaded_from_link_message());
    // Starts the reload as well. The way through a QR code asks for it beforehand and also reads
    // the site's configuration, which a link does not do.
    _initializeAndStartChecks();
}

// The options sheet and the help.

zq::ScreenTask MainPage::_showTournamentOptions()
{
    const zq::BottomSheetOptions sheet{
        true, false, AppLocalizations::of(this).tournament_options_button()};
    const QVariant chosen = co_await zq::showBottomSheet(this, optionsSheetBuilder(), sheet);
    // The text is the one the tapped tile closed the sheet with, as set in optionsSheetBuilder().
    // A sheet dismissed without a choice gives an empty text, which matches none of the actions.
    const QString action = chosen.toString();
    if (action == QLatin1String("create_tournament"))
        createNewTournamentDialog(this);
    else if (action == QLatin1String("load_tournament"))
        loadTournament();
    else if (action == QLatin1String("add_organizer"))
        co_await destinations::openAddAdministratorPage(zq::Navigator::of(this));
}

zq::ScreenTask MainPage::loadTournament()
{
    zq::Navigator *navigator = zq::Navigator::of(this);
    if (!navigator)
        co_return;
    const QVariant chosen = co_await navigator->push(new TablePage);
    // The result says just whether a choice was made. Which tournament it was is read from the
    // preferences when the checks start again.
    if (!chosen.toBool())
        co_return;
    qCDebug(lcMainPage) << "another tournament was chosen in the list";
    _initializeAndStartChecks();
}

zq::ScreenTask MainPage::_showHelpGuidesMenu()
{
    // The first eight guides; the general one follows a first sign-in.
    const QList<const HelpGuide *> guides = allHelpGuides().mid(0, 8);
    const zq::BottomSheetOptions sheet{
        true, true, AppLocalizations::of(this).help_guides_menu_title()};
    const QVariant chosen = co_await zq::showBottomSheet(this, helpGuidesBuilder(guides), sheet);
    bool ok = false;
    // toInt() alone gives 0 for a dismissed sheet, and 0 is also the index of the first guide. The
    // ok flag and the null test tell the two apart, so closing the sheet does not open that guide.
    const int index = chosen.toInt(&ok);
    if (ok && !chosen.isNull() && index >= 0 && index < guides.size())
        openGuide(guides.at(index));
}

zq::ScreenTask MainPage::_runIntroAgain()
{
    // What happens at the end is left to the handler given to the introduction, which closes it
    // and opens the general guide; the end of this push has no further step.
    if (zq::Navigator *navigator = zq::Navigator::of(this))
        co_await navigator->push(new IntroPage(introductionEndHandler(this)));
}

// Made outside the coroutine that shows it (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder MainPage::aboutDialogBuilder(zq::PackageInfo info)
{
    // The package information is copied into the closure, but the page is held by a plain pointer,
    // so it must still exist when the builder runs. The texts are looked up at that moment, in the
    // language then in use.
    return [this, info] {
        const AppLocalizations &l10n = AppLocalizations::of(this);
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(info.appName);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("about_dialog"));
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *version = new QLabel(l10n.about_app_dialog_version(info.version, info.buildNumber));
        version->setObjectName(QStringLiteral("about_version"));
        version->setWordWrap(true);
        column->addWidget(version);
        column->addSpacing(24);
        auto *description = new QLabel(l10n.about_app_dialog_description());
        description->setWordWrap(true);
        column->addWidget(description);
        column->addSpacing(16);
        auto *legalese = new QLabel(l10n.about_app_dialog_legalese());
        legalese->setWordWrap(true);
        QFont small = legalese->font();
        // A 10 point font becomes 8.5 points. This relies on a font sized in points, since
        // pointSizeF() gives -1 for one sized in pixels.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        legalese->setFont(small);
        column->addWidget(legalese);
        dialog->setContent(content);
        // Looks the word up in Qt's own translation context for standard buttons, so the label
        // comes from Qt's catalogue and not from the texts of this application.
        QPushButton *close
            = dialog->addClosingAction(QCoreApplication::translate("QPlatformTheme", "Close"));
        close->setDefault(true);
        return dialog;
    };
}

// Made outside the coroutine that shows it (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder MainPage::shareDialogBuilder(QString link)
{
    return [this, link] {
        const AppLocalizations &l10n = AppLocalizations::of(this);
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(l10n.share_tournament_dialog_title());
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("share_tournament_dialog"));
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        zq::QrRenderOptions options;
        // Level L is the lowest error correction of QR codes. The same link then needs fewer
        // modules, so each is larger within the fixed 200 by 200 area and easier for a camera to
        // read.
        options.errorLevel = zq::QrErrorLevel::L;
        options.size = 200;
        options.border = 10;
        options.background = Qt::transparent;
        // Tells the renderer how dense the screen is. With a ratio of 2, the 200 logical pixels of
        // the label cover 400 physical ones, and a picture made for 200 would look blurred.
        options.devicePixelRatio = devicePixelRatioF();
        auto *code = new QLabel;
        code->setObjectName(QStringLiteral("tournament_qr_code"));
        code->setFixedSize(200, 200);
        code->setPixmap(QPixmap::fromImage(zq::QrCodeRenderer::render(link, options)));
        column->addWidget(code, 0, Qt::AlignHCenter);
        column->addSpacing(16);

        auto *text = new QLabel(l10n.share_tournament_dialog_content());
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        text->setFont(zq::Theme::sized(zq::Theme::kBodyPoints));
        column->addWidget(text);
        column->addSpacing(8);

        auto *store = new zq::WrapButton(l10n.share_tournament_dialog_playstore());
        store->setObjectName(QStringLiteral("store_page_button"));
        store->setFlat(true);
        zq::Theme::setLook(store, zq::Theme::Look::StoreLinkButton);
        // The button is both the receiver and the captured object, so the connection ends with it.
        // The localizations are fetched at the click and not captured by reference, and the dialog
        // stays open after copying.
        connect(store, &QPushButton::clicked, store, [store] {
            zq::Clipboard::setText(zq::Settings::storePage());
            zq::showMessageBar(store, AppLocalizations::of(store).playstore_link_copied_message());
        });
        column->addWidget(store, 0, Qt::AlignHCenter);
        dialog->setContent(content);
        return dialog;
    };
}

// Made outside the coroutine that shows it (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder MainPage::optionsSheetBuilder()
{
    return [this]() -> QWidget * {
        const AppLocalizations &l10n = AppLocalizations::of(this);
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("tournament_options_sheet"));
        auto *column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(0);
        // The result serves as object name and as the value the sheet closes with, so it must
        // equal the text compared in _showTournamentOptions. The closure keeps the bare character
        // pointer until a click, so pass string literals, which last as long as the program.
        const auto addTile
            = [sheet, column](const char *iconName, const QString &text, const char *result) {
                  QToolButton *tile = makeTile(QString::fromLatin1(iconName), text, sheet);
                  tile->setObjectName(QString::fromLatin1(result));
                  connect(tile, &QToolButton::clicked, tile,
                      [tile, result] { zq::closeModalRoute(tile, QString::fromLatin1(result)); });
                  column->addWidget(tile);
              };
        addTile("add", l10n.create_tournament_menu(), "create_tournament");
        addTile("table_chart", l10n.load_tournament_menu(), "load_tournament");
        addTile("admin_panel_settings", l10n.add_organizer_menu(), "add_organizer");
        column->addWidget(destinations::makeTournamentToggleTiles(sheet));
        return sheet;
    };
}

// Made outside the coroutine that shows it (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder MainPage::helpGuidesBuilder(QList<const HelpGuide *> guides)
{
    return [this, guides]() -> QWidget * {
        auto *list = new QWidget;
        list->setObjectName(QStringLiteral("help_guides_menu"));
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 8);
        column->setSpacing(0);
        for (int i = 0; i < guides.size(); ++i) {
            QToolButton *tile = makeTile(QStringLiteral("help_outline"),
                L10nHelper::getString(AppLocalizations::of(this), guides.at(i)->titleKey), list);
            // The sheet closes with the position in guides. _showHelpGuidesMenu looks it up in the
            // list it passed to this builder, so both have to use the same list in the same order.
            // The index is captured by value, giving each tile its own number.
            connect(tile, &QToolButton::clicked, tile, [tile, i] { zq::closeModalRoute(tile, i); });
            column->addWidget(tile);
        }
        return list;
    };
}

} // namespace zq::app
