// The hub: the main page on each of its four pages, with the update dialog
// open and with the bar of a sign-in that did not last, the home page (also
// with the bar of a sign-out that did not last), the sign-in page (also with
// the confirmation of a password reset), the tournament picker with a long
// list, with none and with a reply it cannot read, and the players and
// statistics tabs.
#include "../gallery_registry.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-view/home_page.h"
#include "app/tournament-view/hub/update_dialog.h"
#include "app/tournament-view/login_page.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/table_page.h"
#include "app/tournament-view/tournament_tabs_page.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace zq::app;

namespace zq::gallery {

namespace {

// Waits until no reload of the tournament runs (the pages start some of
// their own).
QCoro::Task<void> untilTournamentSettled(GalleryContext &context)
{
    AppState *state = AppState::of(&context.shell);
    if (!state)
        co_return;
    QPointer<TournamentProvider> tournament = &state->tournament();
    // The pages' own reloads start from the event loop: give them a turn.
    co_await Clock::instance().delay(20);
    // Asked again and again rather than resumed from inside the state's own
    // signal, which the picture taking would then run under.
    while (tournament && tournament->isLoading())
        co_await Clock::instance().delay(20);
}

QCoro::Task<void> mainPageOn(GalleryContext &context, int index)
{
    co_await context.signInWithDemoTournament();
    auto *page = new MainPage;
    context.shell.setHome(page);
    page->_onItemTapped(index);
    co_await untilTournamentSettled(context);
}

// Twenty tournaments of every type and state, with long names among them.
QByteArray tournamentList()
{
    static const char *const names[] = {"Spring Doubles Cup",
        "Wednesday evening mixed doubles league of the riverside club, autumn season",
        "Badminton open", "Beach volleyball summer series", "Squash ladder",
        "Table tennis club championship", "Padel pairs", "Tennis singles for beginners"};
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (int i = 0; i < 20; ++i) {
        data.push_back({{"id", std::to_string(7 + i * 13)}, {"name", names[i % 8]},
            {"tournament_type", std::to_string(20 + (i * 3) % 11)},
            {"players", i % 4 == 3 ? "a:0:{}" : "a:3:{i:0;i:101;i:1;i:102;i:2;i:103;}"},
            {"max_players", i % 3 == 0 ? "0" : "24"}, {"open_registration", i % 2 ? "1" : "0"},
            {"close_tournament", i % 5 == 4 ? "1" : "0"}});
    }
    return QByteArray::fromStdString(nlohmann::ordered_json{{"total", 137}, {"data", data}}.dump());
}

const GalleryEntry mainPageSettings(
    "main_page", [](GalleryContext &context) { return mainPageOn(context, 0); });
const GalleryEntry mainPagePlayers("main_page_players",
    [](GalleryContext &context) { return mainPageOn(context, MainPage::PlayersAndStatistics); });
const GalleryEntry mainPageGames("main_page_games_to_play",
    [](GalleryContext &context) { return mainPageOn(context, MainPage::GamesToPlay); });
const GalleryEntry mainPagePlayed("main_page_played_games",
    [](GalleryContext &context) { return mainPageOn(context, MainPage::PlayedGames); });

// The main page after a sign-in that the preference file could not take.
const GalleryEntry mainPageSignInNotKept(
    "main_page_sign_in_not_kept", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await mainPageOn(context, 0);
        showError(context.shell.navigator()->current(),
            AppLocalizations::of(nullptr).sign_in_not_kept_message());
    });

const GalleryEntry updateDialog("update_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await mainPageOn(context, MainPage::PlayersAndStatistics);
    // Shown, not awaited: the picture is taken while it counts down.
    zq::pushModalRoute(context.shell.navigator()->current(), new UpdateDialog);
});

const GalleryEntry homePage("home_page", [](GalleryContext &context) -> QCoro::Task<void> {
    Preferences &preferences = Preferences::instance();
    co_await preferences.setString(zq::app::preference_keys::privacy_policy_url,
        context.site.toString() + QStringLiteral("/privacy"));
    co_await preferences.setString(zq::app::preference_keys::terms_of_service_url,
        context.site.toString() + QStringLiteral("/terms"));
    context.shell.setHome(new HomePage);
});

// The home page after a sign-out that the preference file could not take:
// the longer of the two texts that say a change will not last.
const GalleryEntry homePageSignOutNotKept(
    "home_page_sign_out_not_kept", [](GalleryContext &context) -> QCoro::Task<void> {
        context.shell.setHome(new HomePage);
        showError(context.shell.navigator()->current(),
            AppLocalizations::of(nullptr).sign_out_not_kept_message());
        co_return;
    });

const GalleryEntry loginPage("login_page", [](GalleryContext &context) -> QCoro::Task<void> {
    context.shell.setHome(new HomePage);
    context.shell.navigator()->push(new LoginPage);
    co_return;
});

// The sign-in page after the site refused the password, with its refusal
// under the button.
const GalleryEntry loginPageRefused(
    "login_page_refused", [](GalleryContext &context) -> QCoro::Task<void> {
        context.server.script(QStringLiteral("/player/login"), {.body = R"({"success":false})"});
        context.shell.setHome(new HomePage);
        auto *page = new LoginPage;
        context.shell.navigator()->push(page);
        while (!page->passwordField())
            co_await Clock::instance().delay(20);
        page->emailField()->setText(QStringLiteral("jana@example.org"));
        page->passwordField()->setText(QStringLiteral("not-the-password"));
        page->loginPlayer();
        while (page->statusText().isEmpty())
            co_await Clock::instance().delay(20);
    });

// The sign-in page once the site has taken a password reset.
const GalleryEntry loginPageResetSent(
    "login_page_reset_sent", [](GalleryContext &context) -> QCoro::Task<void> {
        context.server.script(
            QStringLiteral("/player/forgot-password"), {.body = R"({"success":true})"});
        context.shell.setHome(new HomePage);
        auto *page = new LoginPage;
        context.shell.navigator()->push(page);
        page->sendForgotPasswordRequest(QStringLiteral("jana@example.org"));
        while (!context.shell.messageBars()->isShowing())
            co_await Clock::instance().delay(20);
    });

// The picker with `reply` for its first page (an empty list, a reply that
// cannot be read).
QCoro::Task<void> pickerWith(GalleryContext &context, QByteArray reply)
{
    co_await context.signInWithDemoTournament();
    context.server.script(QStringLiteral("/zenqua/v1/tournaments"), {.body = std::move(reply)});
    context.shell.setHome(new MainPage);
    co_await untilTournamentSettled(context);
    auto *picker = new TablePage;
    context.shell.navigator()->push(picker);
    co_await context.untilLoaded(picker);
}

const GalleryEntry tablePage("table_page", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await pickerWith(context, tournamentList());
});
const GalleryEntry tablePageEmpty(
    "table_page_empty", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await pickerWith(context, QByteArrayLiteral(R"({"total":0,"data":[]})"));
    });
const GalleryEntry tablePageError(
    "table_page_error", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await pickerWith(context, QByteArrayLiteral("<html>"));
    });

const GalleryEntry tabsPage(
    "tournament_tabs_page", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        auto *page = new TournamentTabsPage;
        context.shell.setHome(page);
        co_await untilTournamentSettled(context);
    });

} // namespace

} // namespace zq::gallery
