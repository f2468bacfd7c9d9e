/*
 * Builds a tabbed screen for one tournament: an information tab and nine settings tabs, each with
 * its own save. updateView() picks one of five views from the session and the provider, and
 * showTournament() hands a loaded detail to the tabs and the information lines. Edits flow back
 * through updateProgress(), which recalculates the estimate, and through the save coroutines,
 * which gather the values of all the tabs into one body. After a save that was taken, the provider
 * reloads, or the selection is cleared if the tournament was deleted. initState() must run before
 * build(), because build() ends in updateView(), which uses the provider.
 */
#include "app/tournament-view/tournament_detail_page.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "app/tournament-view/settings/tournament_description.h"
#include "app/tournament-view/tournament_setup_wizard.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/tabs.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

namespace {

// The texts are looked up on each call, so the language callbacks below read the current language
// instead of holding on to an old one.
const AppLocalizations &texts()
{
    return AppLocalizations::of(nullptr);
}

// Plain text format shows names and other tournament data literally, even where they contain
// characters that look like markup. The label has no parent yet; the layout the caller adds it to
// provides one.
QLabel *infoLine(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The settings a save sends after `tournament_id`, in the order the site
// reads them.
constexpr std::string_view kSettingsKeys[] = {keys::name, keys::courts_available,
    keys::tournament_type, keys::latitude, keys::longitude, keys::average_result,
    keys::announce_round_end, keys::games_hour, keys::whole_names, keys::visibility,
    keys::max_players, keys::allow_input_results, keys::two_special_group, keys::two_out_group,
    keys::special_group_can_win, keys::minimum_matches, keys::temp_suspend_winner,
    keys::min_not_playing, keys::play_final_match, keys::payment_display, keys::new_post,
    keys::invitation, keys::empty_tournament, keys::delete_tournament};

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    zq::Theme::setLook(line, zq::Theme::Look::DividerLine);
    return line;
}

} // namespace

TournamentDetailPage::TournamentDetailPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("tournament_detail_page"));
}

// Tab 0 is the information tab, so index 1 maps to m_settingsTabs[0] and index 9 to
// m_settingsTabs[8]. Index 0, index 10 and any index before build() has filled the list give null.
SettingsTab *TournamentDetailPage::settingsTab(int index) const
{
    return index >= 1 && index <= m_settingsTabs.size() ? m_settingsTabs[index - 1] : nullptr;
}

void TournamentDetailPage::initState()
{
    m_provider = &AppState::of(this)->tournament();
    watch(m_provider);
    setLoading(true);
}

// Equal stretches above and below keep the content in the vertical middle of whatever height the
// page has.
QWidget *TournamentDetailPage::makeCentredView(QWidget *content)
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->addStretch();
    // Full width, so that wrapped lines get the height they need.
    column->addWidget(content);
    column->addStretch();
    return view;
}

// Creates every view once and keeps them all; later updates only switch between them and change
// their contents. This is why a reload or a change of language does not lose what the user has
// typed.
void TournamentDetailPage::build()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new zq::AppBar;
    column->addWidget(m_appBar);

    // Signed out.
    auto *signedOut = new QWidget;
    auto *signedOutColumn = new QVBoxLayout(signedOut);
    auto *signedOutText = infoLine(QStringLiteral("not_authenticated_error"));
    signedOutText->setAlignment(Qt::AlignCenter);
    zq::Theme::setLook(signedOutText, zq::Theme::Look::LargeText);
    auto *signIn = new QPushButton;
    signIn->setObjectName(QStringLiteral("sign_in_menu"));
    signedOutColumn->addWidget(signedOutText);
    signedOutColumn->addWidget(signIn, 0, Qt::AlignCenter);
    zq::onLanguageChange(signIn, [signIn, signedOutText] {
        signedOutText->setText(texts().not_authenticated_error());
        signIn->setText(texts().sign_in_menu());
    });
    // The navigator is asked for at the click, not while building, and may be null; then the click
    // does nothing.
    connect(signIn, &QPushButton::clicked, this, [this] {
        if (zq::Navigator *navigator = this->navigator())
            navigator->push(createHomeScreen());
    });
    m_signedOut = makeCentredView(signedOut);

    // No tournament.
    auto *none = new QWidget;
    auto *noneColumn = new QVBoxLayout(none);
    auto *noneText = infoLine(QStringLiteral("no_tournament_selected_message"));
    noneText->setAlignment(Qt::AlignCenter);
    auto *create = new zq::WrapButton;
    create->setObjectName(QStringLiteral("create_tournament_menu"));
    auto *load = new zq::WrapButton;
    load->setObjectName(QStringLiteral("load_tournament_menu"));
    noneColumn->addWidget(noneText);
    noneColumn->addWidget(create, 0, Qt::AlignCenter);
    noneColumn->addWidget(load, 0, Qt::AlignCenter);
    zq::onLanguageChange(none, [noneText, create, load] {
        noneText->setText(texts().no_tournament_selected_message());
        create->setText(texts().create_tournament_menu());
        load->setText(texts().load_tournament_menu());
    });
    connect(create, &QPushButton::clicked, this, &TournamentDetailPage::createTournamentRequested);
    connect(load, &QPushButton::clicked, this, &TournamentDetailPage::loadTournamentRequested);
    m_noTournament = makeCentredView(none);

    // The tournament.
    m_tabs = new zq::Tabs;
    m_tabs->setObjectName(QStringLiteral("tournament_tabs"));
    m_tabs->addTab(makeInformationTab(), QString());
    m_nameTab = new NameTypeCourtsTab;
    m_locationTab = new LocationTab;
    m_postTab = new PostTab;
    m_testDeleteTab = new TestDeleteTab;
    // This order fixes the position in the tab bar, the index settingsTab() takes and the order in
    // which settingsBody() merges values. A tab added or moved here needs its label at the
    // matching place in the list of labels below.
    m_settingsTabs
        = {m_nameTab, buildMatchResultOptionsTab(), buildPlayerRightsTab(), buildSpecialGroupTab(),
            buildWinnerTab(), m_locationTab, buildOtherSettingsTab(), m_postTab, m_testDeleteTab};
    for (SettingsTab *tab : m_settingsTabs) {
        m_tabs->addTab(tab, QString());
        // The location tab takes the two-step save only when it holds a place. Without one, it
        // saves the whole set like every other tab.
        connect(tab, &SettingsTab::saveRequested, this, [this, tab] {
            if (tab == m_locationTab && m_locationTab->location())
                _saveLocation(
                    m_locationTab->location()->latitude, m_locationTab->location()->longitude);
            else
                _saveTournament(tab);
        });
        // Edits in any tab can change the inputs of the estimate, so each one recalculates the
        // progress lines at once, without waiting for a save.
        connect(tab, &SettingsTab::edited, this, [this] { updateProgress(); });
    }
    // The tabs were added with empty titles, which are filled in here. Label 0 belongs to the
    // information tab and label i to m_settingsTabs[i - 1], so the ten labels must stay in step
    // with the ten addTab() calls.
    zq::onLanguageChange(m_tabs, [this] {
        const AppLocalizations &t = texts();
        const QStringList labels = {t.tournament_detail_title(), t.tab_name_type(),
            t.tab_match_results(), t.tab_player_rights(), t.tab_special_group(), t.tab_winner(),
            t.tab_location(), t.tab_other(), t.tab_post(), t.tab_test_delete()};
        for (int i = 0; i < labels.size(); ++i)
            m_tabs->setTabText(i, labels[i]);
    });
    // The ring while the first detail loads and a failed load are the loading
    // view's; the views without a tournament, with their buttons, the page's.
    m_loadState = new zq::LoadStateView(m_tabs);
    m_loadState->addWidget(m_signedOut);
    m_loadState->addWidget(m_noTournament);
    column->addWidget(m_loadState, 1);

    setBody(page);
    // Chooses the first view straight away, since the provider may already hold a tournament, an
    // error or neither.
    updateView();
}

QWidget *TournamentDetailPage::makeInformationTab()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("information_tab"));
    // The content follows the width of the scroll area, so long lines wrap instead of running out
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    m_wizard = new TournamentSetupWizard(nullptr);
    column->addWidget(m_wizard);

    auto *addressRow = new QHBoxLayout;
    auto *globe = new QLabel;
    // The pixmap is drawn for the screen's pixel ratio, so that it stays sharp on dense displays.
    globe->setPixmap(zq::MaterialIcons::instance().pixmap(QStringLiteral("public"),
        zq::Theme::besideText(20), zq::Theme::light().iconDefault, devicePixelRatioF()));
    m_address = infoLine(QStringLiteral("address"));
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copy = new QPushButton;
    m_copy->setObjectName(QStringLiteral("copy_button"));
    m_copy->setIcon(zq::icon(QStringLiteral("content_copy"), 20));
    m_copy->setFlat(true);
    connect(m_copy, &QPushButton::clicked, this, &TournamentDetailPage::copyAddress);
    // The button shows only an icon, so a screen reader depends on this name, which has to follow
    // the language.
    zq::onLanguageChange(
        m_copy, [this] { m_copy->setAccessibleName(texts().copy_address_tooltip()); });
    addressRow->addWidget(globe, 0, Qt::AlignTop);
    addressRow->addWidget(m_address, 1);
    addressRow->addWidget(m_copy, 0, Qt::AlignTop);
    column->addLayout(addressRow);

    m_idLine = infoLine(QStringLiteral("tournament_id_label"));
    m_nameLine = infoLine(QStringLiteral("tournament_name_display"));
    column->addWidget(m_idLine);
    column->addWidget(m_nameLine);

    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("description_box"));
    zq::Theme::setLook(box, zq::Theme::Look::DescriptionBox);
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(10, 8, 10, 8);
    m_description = new TournamentDescription(QString());
    boxColumn->addWidget(m_description);
    column->addWidget(box);

    m_playersLine = infoLine(QStringLiteral("players_line"));
    m_createdLine = infoLine(QStringLiteral("created_date_label"));
    m_statusLine = infoLine(QStringLiteral("tournament_status_label"));
    m_registrationLine = infoLine(QStringLiteral("registration_status_display"));
    m_organizerLine = infoLine(QStringLiteral("organizer_label"));
    for (QLabel *line :
        {m_playersLine, m_createdLine, m_statusLine, m_registrationLine, m_organizerLine})
        column->addWidget(line);

    // Divider, trophy and both winner lines share one parent, so a single setVisible() hides them
    // together while there are no winners.
    m_winnersBlock = new QWidget;
    auto *winnersColumn = new QVBoxLayout(m_winnersBlock);
    winnersColumn->setContentsMargins(0, 0, 0, 0);
    winnersColumn->addWidget(divider());
    auto *winnersRow = new QHBoxLayout;
    auto *trophy = new QLabel;
    trophy->setPixmap(zq::MaterialIcons::instance().pixmap(QStringLiteral("emoji_events"),
        zq::Theme::besideText(22), zq::Theme::light().trophyDark, devicePixelRatioF()));
    m_winnersLine = infoLine(QStringLiteral("winners_line"));
    zq::Theme::setLook(m_winnersLine, zq::Theme::Look::BoldText);
    winnersRow->addWidget(trophy, 0, Qt::AlignTop);
    winnersRow->addWidget(m_winnersLine, 1);
    winnersColumn->addLayout(winnersRow);
    m_idealCoupleLine = infoLine(QStringLiteral("ideal_couple_line"));
    // This line takes the markup that buildIdealCoupleWinner() returns, so it replaces the plain
    // text format set by infoLine().
    m_idealCoupleLine->setTextFormat(Qt::RichText);
    winnersColumn->addWidget(m_idealCoupleLine);
    column->addWidget(m_winnersBlock);

    column->addWidget(divider());
    m_progressLine = infoLine(QStringLiteral("progress_label"));
    m_estimateLine = infoLine(QStringLiteral("estimated_time_to_finish_label"));
    column->addWidget(m_progressLine);
    column->addWidget(m_estimateLine);
    column->addStretch(1);

    scroll->setWidget(content);
    return scroll;
}

void TournamentDetailPage::refresh()
{
    updateView();
}

// Tests the conditions in a fixed order, and the first that holds wins. A missing session hides
// even a loaded tournament. Loading counts only while there is no tournament, so a reload leaves
// the tabs visible instead of replacing them with the ring. An error message takes precedence over
// a tournament that is still held.
void TournamentDetailPage::updateView()
{
    // Until build() has created the views there is nothing to switch.
    if (!m_loadState)
        return;
    const std::shared_ptr<Json> tournament = m_provider->tournament();
    if (Session::instance().accessToken().isEmpty())
        m_view = View::SignedOut;
    else if (m_provider->isLoading() && !tournament)
        m_view = View::Loading;
    else if (m_provider->errorMessage())
        m_view = View::Error;
    else if (!tournament)
        m_view = View::NoTournament;
    else
        m_view = View::Tournament;

    switch (m_view) {
    case View::SignedOut:
        m_loadState->showEmpty(m_signedOut);
        break;
    case View::Loading:
        m_loadState->showLoading();
        break;
    case View::Error:
        m_loadState->showError(*m_provider->errorMessage());
        break;
    case View::NoTournament:
        m_loadState->showEmpty(m_noTournament);
        break;
    case View::Tournament:
        m_loadState->showContent();
        break;
    }
    if (m_view == View::Tournament) {
        showTournament(tournament);
    } else {
        // The other views have no tournament to name, so the bar goes back to the general title.
        m_appBar->setTitle(texts().tournament_detail_title());
    }
}

// Decides how much of the page a detail may overwrite. A different id replaces everything in the
// tabs, a new detail with the same id spares unsaved edits, and the same detail again loads
// nothing into them. The information lines are refilled each time, which also brings them into the
// current language.
void TournamentDetailPage::showTournament(const std::shared_ptr<Json> &tournament)
{
    const TournamentDetail detail(tournament.get());
    const Json *idValue = detail.value(keys::id);
    std::optional<qint64> id;
    if (idValue) {
        // The smallest qint64 serves as the mark for an unreadable id, so that a real id of 0 is
        // not mistaken for one. An unreadable id leaves `id` empty.
        const qint64 read = zq::json::intFromTextForm(*idValue, std::numeric_limits<qint64>::min());
        if (read != std::numeric_limits<qint64>::min())
            id = read;
    }
    // The outer optional is empty only before the first tournament; the inner one is empty when a
    // detail has no readable id. Two such details in a row therefore count as the same tournament.
    // The comparison must come before m_currentId is overwritten.
    const bool anotherTournament = !m_currentId || *m_currentId != id;
    m_currentId = id;
    // The tabs take a detail once: a rebuild with the same one (a change of
    // language, the loading flag) changes no control.
    const bool newDetail = anotherTournament || tournament != m_loadedDetail;
    // Details are compared by pointer, not by content. Holding the shared pointer also keeps the
    // old object alive, so a new detail cannot appear at the same address and pass for the old
    // one.
    m_loadedDetail = tournament;
    _processTournamentData(detail, anotherTournament, newDetail);

    m_appBar->setTitle(
        QStringLiteral("ID: ") + detail.textForm(keys::id) + QStringLiteral(" · ") + detail.name());
    _buildTournamentDetailTab(detail);
}

void TournamentDetailPage::_processTournamentData(
    const TournamentDetail &detail, bool anotherTournament, bool newDetail)
{
    const bool administrator = detail.isAdmin();
    const bool open = detail.isOpenForChanges(zq::Clock::instance().nowMs());
    for (SettingsTab *tab : m_settingsTabs) {
        // A change the user has not saved stays; every other value follows
        // the server.
        if (newDetail)
            tab->load(detail, !anotherTournament);
        // Permissions are set on every pass, even without a new detail, because whether the
        // tournament is open for changes depends on the current time.
        tab->setPermissions(administrator, open, detail.id());
    }
}

// Refills the information tab from the detail. The address is the exception: it comes from the
// preferences through shareableAddress(), just as the copy button reads it.
void TournamentDetailPage::_buildTournamentDetailTab(const TournamentDetail &detail)
{
    const AppLocalizations &t = texts();
    m_wizard->setTournament(m_provider->tournament());

    const QString address = shareableAddress();
    m_address->setText(address);

    m_idLine->setText(t.tournament_id_label(detail.textForm(keys::id)));
    m_nameLine->setText(t.tournament_name_display(detail.name()));
    m_description->setWelcomeText(detail.invitation());

    const qint64 players = detail.playerIds().size();
    const Json *maximum = detail.value(keys::max_players);
    // A missing or unreadable maximum becomes 0, and 0 selects the label without a limit. With 12
    // players and a maximum of 16 both numbers are shown.
    const qint64 maxPlayers = maximum ? zq::json::intFromTextForm(*maximum, 0) : 0;
    m_playersLine->setText(maxPlayers > 0
            ? t.registered_players_with_max_label(players, QString::number(maxPlayers))
            : t.registered_players_label(players));
    m_createdLine->setText(t.created_date_label(detail.textForm(keys::create_date)));
    m_statusLine->setText(t.tournament_status_label(detail.equalsInteger(keys::close_tournament, 1)
            ? t.tournament_status_closed()
            : t.tournament_status_playing()));
    m_registrationLine->setText(t.registration_status_display(
        detail.equalsInteger(keys::open_registration, 1) ? t.registration_open()
                                                         : t.registration_closed()));
    m_organizerLine->setText(t.organizer_label(detail.textForm(keys::admin_names)));

    const QList<qint64> winners = detail.winnerIds();
    m_winnersBlock->setVisible(!winners.isEmpty());
    // Without winners the lines keep their old text, which stays unseen because the block around
    // them is hidden.
    if (!winners.isEmpty()) {
        const Json *winnerList = detail.value(tournament_keys::winners);
        m_winnersLine->setText(winnersLine(winnerList ? *winnerList : Json(),
            detail.maybeDeserialize(tournament_keys::statistics), t));
        // No ideal couple hides just this line; the winners above it remain.
        const std::optional<QString> idealCouple = buildIdealCoupleWinner(detail, t);
        m_idealCoupleLine->setVisible(idealCouple.has_value());
        m_idealCoupleLine->setText(idealCouple.value_or(QString()));
    }
    updateProgress();
}

// Lays the edits of all the tabs over a copy of the tournament, so the provider's own object stays
// as the server sent it. Runs after each edit and at the end of every refill of the information
// tab, and does nothing while no tournament is held.
void TournamentDetailPage::updateProgress()
{
    const std::shared_ptr<Json> tournament = m_provider ? m_provider->tournament() : nullptr;
    if (!tournament || !m_progressLine)
        return;
    // The estimate follows what the tabs show, unsaved changes included.
    Json shown = *tournament;
    for (SettingsTab *tab : m_settingsTabs) {
        const Json edits = tab->edits();
        for (const auto &[key, value] : edits.items())
            shown[key] = value;
    }
    // The number of courts is passed separately, read from its tab, so the estimate uses the value
    // on screen.
    const auto [progress, estimate] = _buildTournamentProgress(shown, m_nameTab->courts());
    m_progressLine->setText(progress);
    m_progressLine->setVisible(!progress.isEmpty());
    m_estimateLine->setText(estimate);
    m_estimateLine->setVisible(!estimate.isEmpty());
}

// Works out the percentage from planned and remaining combinations, then the remaining time from
// the games still to play, their average length in points, the playing rate and the courts. It
// reads only its arguments and the texts, so it can be called without a page.
QPair<QString, QString> TournamentDetailPage::_buildTournamentProgress(
    const Json &tournament, qint64 courts)
{
    const TournamentDetail detail(&tournament);
    const AppLocalizations &t = texts();
    const qint64 announce = detail.intFromTextForm(keys::announce_round_end, 0);
    const qint64 planned = detail.intFromTextForm(keys::planned_combinations, 0);
    const qint64 rest = detail.intFromTextForm(keys::rest_combinations, 0);
    // Without a plan there is nothing to measure, and a planned count of 0 would also divide by
    // zero below. The empty texts make updateProgress() hide both lines.
    if (announce == 0 || planned == 0)
        return {};
    // With 60 planned and 15 remaining, this gives 45 * 100 / 60 = 75. Division rounds down, so 59
    // of 60 shows 98. The clamp gives 0 when more remain than were planned.
    qint64 percent = std::clamp<qint64>((planned - rest) * 100 / planned, 0, 100);
    // A closed tournament counts as finished even if combinations remain, and needs no estimate.
    if (detail.intFromTextForm(keys::close_tournament, 0) == 1)
        return {t.progress_label(100), QString()};

    const qint64 notPlaying = detail.intFromTextForm(keys::min_not_playing, 0);
    const qint64 perHour = detail.intFromTextForm(keys::games_hour, 1);
    const qint64 average = detail.intFromTextForm(keys::average_result, 10);
    const qint64 final = detail.intFromTextForm(keys::play_final_match, 0);
    const qint64 pair = detail.equalsInteger(keys::is_doubles, 1) ? 2 : 1;
    // At least one court is assumed, which keeps a court count of 0 out of the divisor.
    const qint64 usedCourts = std::max<qint64>(courts, 1);
    // The factor 0.7 lengthens the estimate, and applies only when min_not_playing is 0 and at
    // least 5 combinations remain.
    const double tempo = notPlaying != 0 || rest < 5 ? 1.0 : 0.7;
    // With an average of 10, 15 remaining, no final, singles, 20 per hour, 2 courts and tempo 1.0,
    // this is 150 / 40 = 3.75 hours. At tempo 0.7 it becomes 150 / 28, about 5.36 hours.
    const double hours
        = double(average * (rest + final * pair)) / (double(perHour * pair * usedCourts) * tempo);
    QString estimate;
    // A rate of 0 per hour makes the quotient infinite or undefined, and nothing left to play
    // makes it 0. Both leave the estimate empty, while the percentage is still shown.
    if (std::isfinite(hours) && hours > 0) {
        // Splits the hours into whole hours and minutes, both rounded down: 3.75 becomes 3 hours
        // and 45 minutes.
        const double whole = std::floor(hours);
        estimate = t.estimated_time_to_finish_label(
            qint64(whole), qint64(std::floor((hours - whole) * 60)));
    }
    return {t.progress_label(percent), estimate};
}

QString TournamentDetailPage::shareableAddress()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    QString address = preferences.getString(preference_keys::zenqua_url).value_or(QString());
    const qint64 id = preferences.getInt(preference_keys::selected_tournament_id).value_or(0);
    // Without a selected tournament the site's address is returned as it is. A stored id of 0,
    // which a deletion leaves behind, counts as none.
    if (address.isEmpty() || id <= 0)
        return address;
    // The query below starts with its own slash, so one at the end is removed to avoid a double
    // slash.
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address + QStringLiteral("/?tournament_id=") + QString::number(id);
}

void TournamentDetailPage::copyAddress()
{
    // An empty address is copied and confirmed like any other.
    zq::Clipboard::setText(shareableAddress());
    zq::showMessageBar(this, texts().address_copied_message());
}

// Collects the values of all the tabs, whichever one is saving, then copies them out in the order
// of kSettingsKeys. If two tabs give the same key, the later tab wins. Every key of the list must
// be present by then, because at() does not supply missing ones; a new key therefore needs a tab
// that returns it.
Json TournamentDetailPage::settingsBody(
    qint64 tournamentId, const TournamentDetail &detail, bool withRequests) const
{
    Json parts = Json::object();
    for (SettingsTab *tab : m_settingsTabs) {
        const Json values = tab->values(detail);
        for (const auto &[key, value] : values.items())
            parts[key] = value;
    }
    // An armed reset or deletion goes only with the test tab's own save.
    if (!withRequests) {
        parts[std::string(keys::empty_tournament)] = 0;
        parts[std::string(keys::delete_tournament)] = 0;
    }
    Json body = Json::object();
    body[std::string("tournament_id")] = tournamentId;
    for (std::string_view key : kSettingsKeys)
        body[std::string(key)] = parts.at(std::string(key));
    return body;
}

// Sends all the settings for the selected tournament and, once they are taken, reloads it or
// clears it after a deletion. `tab` supplies the button, the permission to save and, if it is the
// test tab, the right to send a reset or deletion.
zq::ScreenTask TournamentDetailPage::_saveTournament(SettingsTab *tab)
{
    // Lives in the coroutine's frame, so it covers the whole request and ends on every way out.
    zq::BusyScope busy(tab->saveButton());
    zq::Preferences &preferences = zq::Preferences::instance();
    const std::optional<qint64> id = preferences.getInt(preference_keys::selected_tournament_id);
    const std::shared_ptr<Json> tournament = m_provider->tournament();
    if (!id || !tournament || !tab->canSave())
        co_return;

    // What goes out is taken now: a change made while the request runs is
    // not part of it, and stays a change.
    const Json body = settingsBody(*id, TournamentDetail(tournament.get()), tab == m_testDeleteTab);
    // Read from the body that is sent, not from the tab afterwards, since the user may change the
    // switch while the request runs.
    const bool deletion = body.at(std::string(keys::delete_tournament)) == Json(1);

    // A save whose outcome is not known reloads before it can go again; the
    // edits stay either way.
    QCoro::Task<api::Response> sending = api::postTournamentSettings(body);
    ActionFailure failure;
    const ActionOutcome outcome
        = co_await sendAction(this, *id, std::move(sending), std::move(failure));
    // If the save was not taken, no tab is marked as sent, so the edits still count as unsaved.
    if (!outcome.taken)
        co_return;
    // Every tab is told, not just the one that was saved, because the body carried values from all
    // of them.
    for (SettingsTab *each : m_settingsTabs)
        each->markSent(body);
    if (deletion) {
        // The tournament is gone: nothing of it stays selected or shown, and
        // the main screen shows, whatever lies under it.
        co_await preferences.setInt(preference_keys::selected_tournament_id, 0);
        m_provider->reset();
        if (zq::Navigator *navigator = this->navigator())
            navigator->popUntilEntryOf(this);
        co_return;
    }
    // The reload brings back the values as the server stored them; showTournament() then sees a
    // new detail with the same id and keeps edits made in the meantime.
    m_provider->reloadTournament(*id);
}

zq::ScreenTask TournamentDetailPage::_saveLocation(double latitude, double longitude)
{
    {
        // The enclosing block ends this scope before _saveTournament() opens its own on the same
        // button.
        zq::BusyScope busy(m_locationTab->saveButton());
        zq::Preferences &preferences = zq::Preferences::instance();
        const qint64 id = preferences.getInt(preference_keys::selected_tournament_id).value_or(0);
        QCoro::Task<api::Response> sending = api::postTournamentLocation(id, latitude, longitude);
        ActionFailure failure;
        const ActionOutcome outcome
            = co_await sendAction(this, id, std::move(sending), std::move(failure));
        // Reloads only when the place was taken; the save of the whole set follows in either case.
        if (outcome.taken)
            m_provider->reloadTournament(id);
    }
    // Then the whole set, which the site writes from the body it gets.
    _saveTournament(m_locationTab);
}

} // namespace zq::app
