/*
 * Runs one register request as soon as the page opens and lets its outcome decide how the page
 * ends. initState() starts the coroutine, which changes m_working and m_message and calls
 * rebuild(); build() turns those two into a progress ring or a text. Missing data closes the page
 * after a pause, a failure keeps it open, and an accepted reply starts a reload of the tournament
 * before the page closes.
 */
#include "app/widgets/tournament_log_in_out_page.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/ad_service.h"
#include "app/services/api_reply.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

TournamentLogInOutPage::TournamentLogInOutPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("tournament_log_in_out_page"));
    connect(this, &TournamentLogInOutPage::advertisementDue, this, &startShowAd);
}

void TournamentLogInOutPage::initState()
{
    // Loaded once the server answered (or there was nothing to send).
    setLoading(true);
    // The missing-data path calls markLoaded() before its first wait, so the loading state has to
    // be set ahead of this call.
    _logInOut();
}

void TournamentLogInOutPage::build()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    auto *scaffold = new zq::Scaffold;
    scaffold->setAppBar(new zq::AppBar(l10n.log_in_out_title()));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch();
    if (m_working) {
        column->addWidget(new zq::ProgressRing, 0, Qt::AlignCenter);
    } else {
        auto *message = new QLabel(m_message.value_or(l10n.loading_data_message()));
        message->setObjectName(QStringLiteral("log_in_out_message"));
        // Plain text shows the message literally, even if it holds characters that look like
        // markup.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setFont(zq::Theme::sized(zq::Theme::kHeadingPoints));
        column->addWidget(message);
    }
    column->addStretch();
    scaffold->setBody(content);
    setBody(scaffold);
}

zq::ScreenTask TournamentLogInOutPage::_logInOut()
{
    zq::Preferences &preferences = zq::Preferences::instance();
    const std::optional<QString> token = preferences.getString(preference_keys::access_token);
    // An absent id becomes 0, so the check below treats "never selected" and a stored 0 alike.
    const qint64 tournamentId
        = preferences.getInt(preference_keys::selected_tournament_id).value_or(0);
    if (!token || tournamentId == 0) {
        m_working = false;
        m_message = AppLocalizations::of(this).missing_token_or_id_error();
        rebuild();
        markLoaded();
        co_await zq::Clock::instance().delay(kCloseAfterMissingMs);
        closeSelf();
        co_return;
    }

    // Whether the site signed the user in or out may not be known: then the
    // tournament shows what it holds before the page offers anything, and
    // the failure shows after that.
    std::optional<QString> failure;
    // The lambda below writes into the local `failure`, which stays valid across the co_await
    // because it lives in the coroutine's frame.
    QCoro::Task<api::Response> sending = api::postTournamentRegister(tournamentId);
    ActionFailure onFailure{[this](const std::exception &error) {
                                return AppLocalizations::of(this).error_prefix()
                                    + describeError(error);
                            },
        [&failure](const QString &text) { failure = text; }};
    const ActionOutcome outcome
        = co_await sendAction(this, tournamentId, std::move(sending), std::move(onFailure));
    if (outcome.taken) {
        if (AppState *app = AppState::of(this))
            app->tournament().reloadTournament(tournamentId); // runs on after the page
        // Only these two exact texts raise the signal: "registered" leads to startShowAd() through
        // the constructor's connection, while an absent or different action passes silently.
        const std::optional<QString> action = ApiReply::decode(outcome.reply->text).action();
        if (action && (*action == u"registered" || *action == u"unregistered"))
            emit advertisementDue();
    }
    markLoaded();
    if (failure) {
        // The page stays until the user leaves it.
        zq::showMessageBar(this, *failure);
        m_working = false;
        rebuild();
        co_return;
    }
    // m_working is still true here, so the ring stays up for these 1000 ms.
    co_await zq::Clock::instance().delay(kCloseAfterReplyMs);
    closeSelf();
}

void TournamentLogInOutPage::closeSelf()
{
    // Popping by entry names this page itself, not whatever is on top; without a navigator nothing
    // happens.
    if (zq::Navigator *navigator = this->navigator())
        navigator->popEntry(this);
}

} // namespace zq::app
