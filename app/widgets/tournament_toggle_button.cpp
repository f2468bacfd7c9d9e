#include "app/widgets/tournament_toggle_button.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/api_reply.h"
#include "app/services/common_functions.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/reading_label.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

using zq::json::Json;

namespace {

const QString kRegistration = QStringLiteral("registration");
const QString kTournament = QStringLiteral("tournament");

// The state flags are read through their text form, so that a flag the server
// sends as the text "1" means what the integer 1 means.
qint64 flag(const TournamentDetail &detail, std::string_view key)
{
    return detail.intFromTextForm(key, 0);
}

// The final's result counts as missing only when it is empty text or an empty
// list; absent, an object or anything else counts as a result.
bool finalResultEmpty(const TournamentDetail &detail)
{
    const Json *result = detail.value(tournament_keys::final_result);
    if (!result)
        return false;
    if (result->is_string())
        return result->get_ref<const std::string &>().empty();
    if (result->is_array())
        return result->empty();
    return false;
}

QString registrationLabel(const TournamentDetail &detail, const AppLocalizations &l10n)
{
    if (flag(detail, tournament_keys::open_registration) == 1)
        return l10n.close_registration_button();
    return l10n.reopen_registration_button();
}

QString tournamentLabel(const TournamentDetail &detail, const AppLocalizations &l10n)
{
    const bool closed = flag(detail, tournament_keys::close_tournament) == 1;
    if (flag(detail, tournament_keys::open_registration) == 1)
        return l10n.end_tournament_button();
    if (flag(detail, tournament_keys::play_final_match) == 1 && finalResultEmpty(detail)) {
        return closed ? l10n.back_to_drawn_matches_button() : l10n.start_final_match_button();
    }
    return closed ? l10n.reopen_tournament_button() : l10n.end_tournament_button();
}

// The stamp a successful toggle reply carries; throws zq::json::ReadError when
// it has none, or one that is not an integer.
qint64 stampOfToggleReply(const zq::HttpResponse &response)
{
    const ApiReply reply = readReply(response);
    const std::optional<qint64> stamp = reply.lastUpdate(); // throws for another type
    if (!stamp)
        throw zq::json::ReadError("the reply carries no last_update");
    return *stamp;
}

} // namespace

struct TournamentToggleButton::Poll
{
    qint64 tournamentId = 0;
    qint64 lastStamp = 0;
    QByteArray authorization;
    QPointer<TournamentProvider> state;
    QPointer<zq::Navigator> navigator;
    QPointer<zq::Screen> sheet;
    QPointer<zq::Timer> timer;
    // The press's busy state: it ends when a read fails, and otherwise lasts
    // until the button goes (the finish closes the sheet).
    std::shared_ptr<zq::BusyScope> busy;
    int ticks = 0;
    int readsWithoutChange = 0;
    bool ended = false;
};

TournamentToggleButton::TournamentToggleButton(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("tournament_toggle_button"));
}

TournamentToggleButton::~TournamentToggleButton()
{
    // A poll or a reload may still hold the press's busy state, and a poll's
    // goes with the button's members or its timer, while the button is half
    // destroyed: let go of it before anything else.
    if (const std::shared_ptr<zq::BusyScope> busy = m_busyScope.lock())
        busy->dismiss();
    // A poll still running ends with the button: its next tick finds it gone.
    if (m_poll)
        endPoll(*m_poll);
}

void TournamentToggleButton::initState()
{
    if (AppState *app = AppState::of(this)) {
        m_state = &app->tournament();
        watch(m_state);
    }
}

QString TournamentToggleButton::_getIconForLabel(const QString &label, const AppLocalizations &l10n)
{
    const std::pair<QString, const char *> icons[] = {
        {l10n.close_registration_button(), "lock"},
        {l10n.reopen_registration_button(), "lock_open"},
        {l10n.back_to_drawn_matches_button(), "undo"},
        {l10n.start_final_match_button(), "flag"},
        {l10n.reopen_tournament_button(), "replay"},
        {l10n.end_tournament_button(), "outlined_flag"},
    };
    for (const auto &[text, icon] : icons) {
        if (text == label)
            return QString::fromLatin1(icon);
    }
    return QStringLiteral("toggle_on");
}

QPushButton *TournamentToggleButton::makeTile(
    const QString &label, const QString &actionType, bool enabled)
{
    const zq::Theme &theme = zq::Theme::light();
    const QColor colour = enabled ? theme.onSurface : theme.secondaryText;
    auto *tile = new zq::WrapButton(label);
    tile->setObjectName(actionType + QStringLiteral("_tile"));
    tile->setFlat(true);
    tile->setIcon(zq::icon(_getIconForLabel(label, AppLocalizations::of(this)), 24, colour));
    tile->setIconSize(zq::textIconSize(24));
    tile->setEnabled(enabled);
    tile->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    tile->setMinimumHeight(48);
    tile->setStyleSheet(zq::Theme::light().actionTileSheet(colour));
    connect(tile, &QPushButton::clicked, this, [this, actionType] { _onPressed(actionType); });
    return tile;
}

void TournamentToggleButton::build()
{
    m_registrationTile = nullptr;
    m_tournamentTile = nullptr;
    auto *body = new QWidget;
    const std::shared_ptr<Json> tournament = m_state ? m_state->tournament() : nullptr;
    if (!tournament) {
        // Nothing to switch: the button takes no room in the sheet.
        body->setFixedHeight(0);
        setBody(body);
        return;
    }
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const TournamentDetail detail(tournament.get());
    const zq::Theme &theme = zq::Theme::light();

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (m_busy) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(16, 8, 16, 8);
        row->setSpacing(12);
        row->addWidget(new zq::ProgressRing(20, 3, theme.primary), 0, Qt::AlignVCenter);
        auto *status = new QLabel(m_statusText);
        status->setObjectName(QStringLiteral("toggle_status"));
        status->setTextFormat(Qt::PlainText);
        status->setWordWrap(true);
        QFont bold = status->font();
        bold.setBold(true);
        status->setFont(bold);
        // At most two lines.
        status->setMaximumHeight(status->fontMetrics().lineSpacing() * 2 + 2);
        row->addWidget(status, 1);
        column->addLayout(row);
    }

    const bool usable = detail.isAdmin() && !m_busy;
    const QString registration = registrationLabel(detail, l10n);
    const QString finish = tournamentLabel(detail, l10n);
    m_registrationTile = makeTile(registration, kRegistration, usable && !registration.isEmpty());
    m_tournamentTile = makeTile(finish, kTournament, usable && !finish.isEmpty());
    column->addWidget(m_registrationTile);
    column->addWidget(m_tournamentTile);

    if (m_errorText) {
        // Spoken as it appears, as a message bar is.
        auto *error = new zq::SpokenLabel(*m_errorText);
        error->setObjectName(QStringLiteral("toggle_error"));
        error->setWordWrap(true);
        error->setAlignment(Qt::AlignCenter);
        error->setContentsMargins(16, 8, 16, 8);
        zq::Theme::setLook(error, zq::Theme::Look::BoldFailureText);
        column->addWidget(error);
    }
    setBody(body);
}

zq::ScreenTask TournamentToggleButton::_onPressed(QString actionType)
{
    if (m_busy || !m_state)
        co_return;
    const qint64 tournamentId = TournamentDetail(m_state->tournament().get()).id();
    if (tournamentId == 0)
        co_return;
    // The sheet this button stands in: the one entry the finish closes.
    QPointer<zq::Navigator> navigator = this->navigator();
    QPointer<zq::Screen> sheet = navigator ? navigator->entryOf(this) : nullptr;

    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_errorText.reset();
    m_statusText = l10n.processing_request();
    const std::shared_ptr<zq::BusyScope> busy = holdBusy();

    QCoro::Task<api::Response> sending = api::postTournamentToggle(tournamentId, actionType);
    ActionFailure failure{[this](const std::exception &error) {
                              const auto *transport
                                  = dynamic_cast<const zq::TransportError *>(&error);
                              return transport && transport->isTimeout()
                                  ? AppLocalizations::of(this).server_timeout_error()
                                  : networkErrorText(this, error);
                          },
        [this](const QString &text) {
            m_errorText = text;
            rebuild();
        }};
    qint64 stamp = 0;
    ReplyReading read = [this, &stamp](const api::Response &reply) {
        // The server has toggled and said so; a reply without a usable stamp
        // fails here, and the reload then shows the tiles the new state.
        m_statusText = AppLocalizations::of(this).finalizing_match_draw();
        rebuild();
        stamp = stampOfToggleReply(reply);
    };
    // A toggle whose outcome is not known reloads before the tiles come back,
    // so that a second press acts on what the server holds.
    const ActionOutcome outcome = co_await sendAction(
        this, tournamentId, std::move(sending), std::move(failure), std::move(read));
    if (outcome.taken) {
        // The poll reads the stamp with the token the toggle went with.
        const QPair<QByteArray, QByteArray> authorization = bearerHeader(outcome.reply->url);
        _pollUntilStable(
            tournamentId, stamp, authorization.second, m_state, navigator, sheet, busy);
        co_return;
    }
    // Refused, or never sent: the server's state is the one the tiles show,
    // and they come back as the busy state ends here. A success that could
    // not be read did toggle: the tiles wait for the new state.
    if (outcome.failed && outcome.reply)
        co_await reloadAfterFailure(this, tournamentId);
}

std::shared_ptr<zq::BusyScope> TournamentToggleButton::holdBusy()
{
    auto busy = std::make_shared<zq::BusyScope>(this, [this](bool on) { setBusy(on); });
    m_busyScope = busy;
    return busy;
}

void TournamentToggleButton::setBusy(bool busy)
{
    m_busy = busy;
    rebuild();
}

void TournamentToggleButton::_pollUntilStable(qint64 tournamentId, qint64 stamp,
    QByteArray authorization, TournamentProvider *state, QPointer<zq::Navigator> navigator,
    QPointer<zq::Screen> sheet, std::shared_ptr<zq::BusyScope> busy)
{
    auto poll = std::make_shared<Poll>();
    poll->tournamentId = tournamentId;
    poll->lastStamp = stamp;
    poll->authorization = std::move(authorization);
    poll->state = state;
    poll->navigator = std::move(navigator);
    poll->sheet = std::move(sheet);
    poll->busy = std::move(busy);
    if (m_poll)
        endPoll(*m_poll);
    m_poll = poll;

    zq::Timer *timer = zq::Clock::instance().createTimer(this);
    poll->timer = timer;
    connect(timer, &zq::Timer::timeout, this, [this, poll] {
        if (poll->ended)
            return;
        if (!isStillShown(this)) {
            endPoll(*poll);
            return;
        }
        if (++poll->ticks > kMaxPollReads) {
            endPoll(*poll);
            finishPoll(poll);
            return;
        }
        // A tick does not wait for the previous tick's read.
        readStamp(poll);
    });
    timer->start(kPollIntervalMs);
}

zq::ScreenTask TournamentToggleButton::readStamp(std::shared_ptr<Poll> poll)
{
    bool failed = false;
    try {
        const api::Response response
            = co_await api::getCheckUpdate(poll->tournamentId, poll->authorization);
        if (poll->ended)
            co_return;
        if (!response.delivered)
            co_return; // the next tick reads again
        const qint64 stamp = TournamentDataService::readStamp(response.text).value_or(0);
        if (stamp > poll->lastStamp) {
            poll->lastStamp = stamp;
            poll->readsWithoutChange = 0;
        } else if (++poll->readsWithoutChange >= kStableReads) {
            endPoll(*poll);
            finishPoll(poll);
        }
        co_return;
    } catch (const std::exception &) {
        failed = true;
    }
    if (!failed || poll->ended)
        co_return;
    // The sheet stays open with the tiles back; nothing is reloaded.
    endPoll(*poll);
    m_errorText = AppLocalizations::of(this).finalization_error();
    poll->busy.reset();
}

zq::ScreenTask TournamentToggleButton::finishPoll(std::shared_ptr<Poll> poll)
{
    if (poll->state)
        co_await poll->state->reloadTournament(poll->tournamentId);
    // Back one step: the sheet's own entry, never whatever opened over it.
    if (poll->navigator && poll->sheet)
        poll->navigator->popEntry(poll->sheet);
}

void TournamentToggleButton::endPoll(Poll &poll)
{
    poll.ended = true;
    if (poll.timer) {
        poll.timer->stop();
        poll.timer->deleteLater();
    }
}

} // namespace zq::app
