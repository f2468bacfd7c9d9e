/*
 * Turns a tournament's detail into one guide card and swaps that card whenever the answer changes.
 * Each new detail enters through setTournament, which rereads the stored user and skip flag if the
 * tournament differs, then calls update; that asks chooseStep for the step and lets buildStep
 * replace the card only when what it shows would differ. Apart from the skip flag no progress is
 * remembered, so a detail that loses players leads back to an earlier step. The buttons open
 * pages, store the skip or send the request that closes registration, and after that request a
 * reload has to bring the new detail.
 */
#include "app/tournament-view/tournament_setup_wizard.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/unkept_changes.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "app/tournament-view/settings/wizard_pages.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

using zq::json::Json;

namespace {

// Looked up at every call, without a context widget. The language callbacks below call it each
// time they run, so they must not keep a text or this reference from an earlier run.
const AppLocalizations &texts()
{
    return AppLocalizations::of(nullptr);
}

struct StepLook
{
    QColor fill;
    QString icon;
    QColor iconColour;
};

// Shade 100 of the step's colour and its icon.
StepLook lookOf(TournamentSetupWizard::Step step)
{
    const zq::Theme &theme = zq::Theme::light();
    const auto look = [](const zq::Theme::Accent &accent, const QString &icon) {
        return StepLook{accent.fill, icon, accent.icon};
    };
    switch (step) {
    case TournamentSetupWizard::Step::JoinAsPlayer:
        return look(theme.orangeAccent, QStringLiteral("person_add"));
    case TournamentSetupWizard::Step::AddPlayers:
        return look(theme.blueAccent, QStringLiteral("group_add"));
    case TournamentSetupWizard::Step::CloseRegistration:
        return look(theme.greenAccent, QStringLiteral("lock_clock"));
    case TournamentSetupWizard::Step::StartGames:
        return look(theme.purpleAccent, QStringLiteral("sports_tennis"));
    case TournamentSetupWizard::Step::None:
        break;
    }
    // Reached only for None, which buildStep turns away before it asks for a look. The switch has
    // no default, so a compiler can warn when a new step is left out.
    return {};
}

// The toggle of registration; sent only while registration is open, it closes it.
QPushButton *actionButton(const QString &name, const QString &iconName)
{
    auto *button = new zq::WrapButton;
    button->setObjectName(name);
    // The skip button passes an empty name and so stays without an icon. The label is left to the
    // caller, which sets it in a language callback.
    if (!iconName.isEmpty())
        button->setIcon(zq::icon(iconName, 18));
    return button;
}

} // namespace

// The layout is made in the initialiser list because setTournament may build the first card at
// once, and buildStep adds it to m_layout.
TournamentSetupWizard::TournamentSetupWizard(
    std::shared_ptr<const Json> tournament, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("tournament_setup_wizard"));
    m_layout->setContentsMargins(0, 0, 0, 16);
    setTournament(std::move(tournament));
}

// The boundary belongs to the upper group: type 19 needs 2 players, type 20 needs 4.
int TournamentSetupWizard::minimumPlayers(qint64 tournamentType)
{
    return tournamentType < 20 ? 2 : 4;
}

// The order of the tests is the order of the steps, and the first that holds wins. Take type 20
// with the user among three players: 3 < 4 gives AddPlayers. With a fourth player and registration
// 1 it gives CloseRegistration; with registration 0 and 3 matches StartGames, with 4 matches None.
// Without a user id step 1 applies until it is skipped, and skipping it leaves the later tests as
// they are. A registration value other than 0 or 1 ends in None.
TournamentSetupWizard::Step TournamentSetupWizard::chooseStep(
    const Json &tournament, std::optional<qint64> userId, bool stepOneSkipped)
{
    const TournamentDetail detail(&tournament);
    const QList<qint64> players = detail.playerIds();
    if (!stepOneSkipped && !(userId && players.contains(*userId)))
        return Step::JoinAsPlayer;
    if (players.size() < minimumPlayers(detail.tournamentType()))
        return Step::AddPlayers;
    const qint64 registration = detail.intFromTextForm(tournament_keys::open_registration, 0);
    if (registration == 1)
        return Step::CloseRegistration;
    if (registration == 0 && detail.matchesListCount() <= 3)
        return Step::StartGames;
    return Step::None;
}

// Gives 0 when there is no tournament; _closeRegistration relies on that to send nothing.
qint64 TournamentSetupWizard::tournamentId() const
{
    return m_tournament ? TournamentDetail(m_tournament.get()).id() : 0;
}

void TournamentSetupWizard::setTournament(std::shared_ptr<const Json> tournament)
{
    m_tournament = std::move(tournament);
    // The user and the skipped step belong to the tournament shown: another
    // tournament starts its guide afresh.
    if (m_stateTournament != tournamentId())
        _loadState();
    update();
}

// Reads what chooseStep needs besides the detail. m_stateTournament starts at -1 while a missing
// tournament counts as 0, so the first setTournament gets here even with a null detail. The id is
// noted so that reloads of the same tournament keep the values read here.
void TournamentSetupWizard::_loadState()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    m_stateTournament = tournamentId();
    m_userId = preferences.getInt(preference_keys::user_id);
    // The user id may be stored as a number or as text. Text that is no number, the empty one
    // included, leaves m_userId unset rather than 0, so no player with id 0 can be taken for the
    // user.
    if (!m_userId) {
        bool ok = false;
        const qint64 id
            = preferences.getString(preference_keys::user_id).value_or(QString()).toLongLong(&ok);
        if (ok)
            m_userId = id;
    }
    const QString idText = m_tournament
        ? TournamentDetail(m_tournament.get()).textForm(tournament_keys::id)
        : QString();
    m_stepOneSkipped = preferences.getBool(preference_keys::wizard_step_1_skipped_prefix + idText)
                           .value_or(false);
}

// Hides QWidget::update within this class: a plain update() here chooses the step again and does
// not ask for a repaint. It is cheap to call after any change, since an unchanged card stays,
// along with its focus and button state.
void TournamentSetupWizard::update()
{
    const Step step
        = m_tournament ? chooseStep(*m_tournament, m_userId, m_stepOneSkipped) : Step::None;
    // Step 2 tells the player count, which a reload may change.
    const QPair<qint64, qint64> counts = m_tournament
        ? QPair<qint64, qint64>(TournamentDetail(m_tournament.get()).playerIds().size(),
            minimumPlayers(TournamentDetail(m_tournament.get()).tournamentType()))
        : QPair<qint64, qint64>();
    // m_built lets the first call through: m_step already starts as None, and without the flag a
    // first result of None would return before buildStep hides the widget. In step 2 a change from
    // 2 to 3 players of 4 rebuilds the card although the step is the same; in other steps the
    // counts do not matter.
    if (m_built && step == m_step && (step != Step::AddPlayers || counts == m_shownCounts))
        return;
    m_step = step;
    m_shownCounts = counts;
    m_built = true;
    buildStep();
}

// The title comes as a function, not as a string, so that the label can fetch it again in the new
// language. The header has no parent yet; adding it to the card's column gives it one.
QWidget *TournamentSetupWizard::_buildHeader(
    const QString &iconName, const QColor &iconColour, std::function<QString()> title)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(zq::MaterialIcons::instance().pixmap(
        iconName, zq::Theme::besideText(28), iconColour, devicePixelRatioF()));
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("wizard_title"));
    text->setWordWrap(true);
    zq::Theme::setLook(text, zq::Theme::Look::HeadingText);
    zq::onLanguageChange(text, [text, title] { text->setText(title()); });
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return header;
}

// Puts the card for m_step in place of the old one. It reads m_step and m_tournament, so update
// sets the step first.
void TournamentSetupWizard::buildStep()
{
    if (m_card) {
        // Its own button may have started this: it goes once the event is over.
        m_card->hide();
        // Detaching takes the old card out of the layout and out of reach of findChild at once,
        // though it is deleted later. Otherwise _closeRegistration could find the button of a card
        // on its way out.
        m_card->setParent(nullptr);
        m_card->deleteLater();
        m_card = nullptr;
    }
    // The whole widget is hidden, not just left without a card, so its bottom margin takes no room
    // either.
    setVisible(m_step != Step::None);
    if (m_step == Step::None)
        return;

    const StepLook look = lookOf(m_step);
    m_card = new zq::Card;
    m_card->setColour(look.fill);
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto *description = new QLabel;
    description->setObjectName(QStringLiteral("wizard_description"));
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);

    switch (m_step) {
    case Step::JoinAsPlayer: {
        column->addWidget(
            _buildHeader(look.icon, look.iconColour, [] { return texts().wizard_step1_title(); }));
        zq::onLanguageChange(
            description, [description] { description->setText(texts().wizard_step1_desc()); });
        auto *skip = actionButton(QStringLiteral("wizard_btn_skip"), {});
        skip->setFlat(true);
        zq::Theme::setLook(skip, zq::Theme::Look::HintText);
        auto *join = actionButton(QStringLiteral("wizard_btn_join"), QStringLiteral("login"));
        zq::onLanguageChange(skip, [skip, join] {
            skip->setText(texts().wizard_btn_skip());
            join->setText(texts().wizard_btn_join());
        });
        connect(skip, &QPushButton::clicked, this, [this] { _skipStep1(); });
        connect(join, &QPushButton::clicked, this, [this] {
            if (zq::Navigator *navigator = zq::Navigator::of(this))
                navigator->push(createTournamentLogInOutPage());
        });
        actions->addWidget(skip);
        actions->addStretch();
        actions->addWidget(join);
        break;
    }
    case Step::AddPlayers: {
        column->addWidget(
            _buildHeader(look.icon, look.iconColour, [] { return texts().wizard_step2_title(); }));
        const TournamentDetail detail(m_tournament.get());
        // The callback gets copies of both numbers, since detail ends with this block. They stay
        // right because update rebuilds the card when either changes.
        const qint64 count = detail.playerIds().size();
        const qint64 minimum = minimumPlayers(detail.tournamentType());
        zq::onLanguageChange(description, [description, count, minimum] {
            description->setText(texts().wizard_step2_desc(count, minimum));
        });
        auto *fromDb
            = actionButton(QStringLiteral("wizard_btn_add_from_db"), QStringLiteral("person_add"));
        auto *registerNew
            = actionButton(QStringLiteral("wizard_btn_register_new"), QStringLiteral("edit"));
        zq::onLanguageChange(fromDb, [fromDb, registerNew] {
            fromDb->setText(texts().wizard_btn_add_from_db());
            registerNew->setText(texts().wizard_btn_register_new());
        });
        connect(fromDb, &QPushButton::clicked, this, [this] {
            if (zq::Navigator *navigator = zq::Navigator::of(this))
                navigator->push(createAddPlayerPage());
        });
        connect(registerNew, &QPushButton::clicked, this, [this] {
            if (zq::Navigator *navigator = zq::Navigator::of(this))
                navigator->push(createCreatePlayerPage());
        });
        actions->addWidget(fromDb);
        actions->addWidget(registerNew);
        actions->addStretch();
        break;
    }
    case Step::CloseRegistration: {
        column->addWidget(
            _buildHeader(look.icon, look.iconColour, [] { return texts().wizard_step3_title(); }));
        zq::onLanguageChange(
            description, [description] { description->setText(texts().wizard_step3_desc()); });
        auto *close = new zq::BusyButton(QString());
        close->setObjectName(QStringLiteral("wizard_btn_close_registration"));
        close->setIcon(zq::icon(QStringLiteral("lock"), 18));
        zq::onLanguageChange(
            close, [close] { close->setLabel(texts().wizard_btn_close_registration()); });
        close->setBusy(m_closing);
        connect(close, &QPushButton::clicked, this, [this] { _closeRegistration(); });
        actions->addWidget(close);
        actions->addStretch();
        break;
    }
    case Step::StartGames: {
        column->addWidget(
            _buildHeader(look.icon, look.iconColour, [] { return texts().wizard_step4_title(); }));
        zq::onLanguageChange(
            description, [description] { description->setText(texts().wizard_step4_desc()); });
        auto *go = actionButton(
            QStringLiteral("wizard_btn_go_to_ongoing"), QStringLiteral("play_arrow"));
        zq::onLanguageChange(go, [go] { go->setText(texts().wizard_btn_go_to_ongoing()); });
        // Nothing is sent here: the button only leads back and tells the user what to select. The
        // card itself goes when a later detail no longer gives StartGames, for instance with more
        // than 3 matches.
        connect(go, &QPushButton::clicked, this, [this] {
            zq::Navigator *navigator = zq::Navigator::of(this);
            // Back to the main screen, whatever lies under it.
            if (navigator)
                navigator->popUntilEntryOf(this);
            zq::showMessageBar(navigator, texts().wizard_snack_select_ongoing());
        });
        actions->addWidget(go);
        actions->addStretch();
        break;
    }
    case Step::None:
        break;
    }
    column->addWidget(description);
    column->addLayout(actions);
    m_layout->addWidget(m_card);
}

// Stores the skip under the same key that _loadState reads, prefix plus the id's text form, so it
// holds for this tournament alone and is found again when the wizard is next made. Both places
// must build the key alike.
zq::ScreenTask TournamentSetupWizard::_skipStep1()
{
    const QString idText = TournamentDetail(m_tournament.get()).textForm(tournament_keys::id);
    const QString key = preference_keys::wizard_step_1_skipped_prefix + idText;
    co_await zq::Preferences::instance().setBool(key, true);
    tellIfNotKept(this, Change::WizardStep, {key});
    // Has to be set by hand before update: chooseStep is given this field, not the preference, and
    // _loadState does not run again for the same tournament.
    m_stepOneSkipped = true;
    update();
}

// The request names the toggle but not the wanted state, so a second one must not go out while the
// first is under way; m_closing sees to that. The two scopes end with the coroutine, on the early
// return as well as after the reload.
zq::ScreenTask TournamentSetupWizard::_closeRegistration()
{
    if (m_closing)
        co_return;
    auto *button = findChild<zq::BusyButton *>(QStringLiteral("wizard_btn_close_registration"));
    // The wizard's flag: it takes no second press, and a card built meanwhile
    // shows its button busy.
    zq::BusyScope closing(this, [this](bool on) { m_closing = on; });
    zq::BusyScope busy(button);

    const qint64 id = tournamentId();
    if (id == 0)
        co_return;
    QCoro::Task<api::Response> sending
        = api::postTournamentToggle(id, QStringLiteral("registration"));
    // The text is put together only when an error is reported, and so in the language of that
    // moment.
    ActionFailure failure{
        [](const std::exception &error) { return texts().wizard_error_msg(describeError(error)); }};
    const ActionOutcome outcome
        = co_await sendAction(this, id, std::move(sending), std::move(failure));
    // The card moves on only through the reloaded detail. Awaiting the reload keeps m_closing set
    // until then, so the button takes no press while the old detail still says that registration
    // is open.
    if (outcome.taken)
        co_await AppState::of(this)->tournament().reloadTournament(id);
}

} // namespace zq::app
