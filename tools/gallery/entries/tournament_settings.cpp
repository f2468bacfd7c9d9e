// The tournament settings page: its information tab and each settings tab,
// the information tab at each step of the setup wizard, the page signed out,
// with no tournament and after a failed load, and the welcome text closed
// and opened.
#include "../gallery_registry.h"

#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-view/settings/tournament_description.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/tabs.h"

#include <QVBoxLayout>

using namespace zq::app;

namespace zq::gallery {

namespace {

using Json = nlohmann::ordered_json;

// The map's tiles come from the stand-in server, which has none: the map
// shows its plain background, as it does without a network.
void tilesFromStandIn(GalleryContext &context)
{
    qputenv("ZQ_TILE_HOST", context.server.baseUrl().toString().toUtf8());
}

void serve(GalleryContext &context, const Json &detail)
{
    context.server.script(QStringLiteral("/zenqua/v1/tournament-detail"),
        {.body = QByteArray::fromStdString(detail.dump())});
}

// The stand-in server is the chosen site, and the token goes with the
// address that sign-in requests are sent to.
QCoro::Task<void> signIn(GalleryContext &context)
{
    co_await Session::instance().selectSite(context.site.toString());
    const QUrl signInAddress = co_await buildApiUri(QStringLiteral("/player/login"));
    co_await Session::instance().storeTokens(
        signInAddress, QStringLiteral("gallery-access-token"), QString());
}

QCoro::Task<void> showPage(GalleryContext &context, int tab, Json detail)
{
    tilesFromStandIn(context);
    serve(context, detail);
    co_await signIn(context);
    co_await context.signInWithDemoTournament();
    auto *page = new TournamentDetailPage;
    context.shell.setHome(page);
    co_await context.untilLoaded(page);
    page->tabs()->setCurrentIndex(tab);
}

GallerySetup tabEntry(int tab)
{
    return [tab](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(context, tab, test::StandInServer::demoTournament());
    };
}

GallerySetup wizardEntry(std::function<void(Json &)> change)
{
    return [change](GalleryContext &context) -> QCoro::Task<void> {
        Json detail = test::StandInServer::demoTournament();
        change(detail);
        co_await showPage(context, 0, detail);
    };
}

const GalleryEntry info("tournament_settings_info", tabEntry(0));
const GalleryEntry nameType("tournament_settings_name_type", tabEntry(1));
const GalleryEntry matchResults("tournament_settings_match_results", tabEntry(2));
const GalleryEntry playerRights("tournament_settings_player_rights", tabEntry(3));
const GalleryEntry specialGroup("tournament_settings_special_group", tabEntry(4));
const GalleryEntry winner("tournament_settings_winner", tabEntry(5));
const GalleryEntry location("tournament_settings_location", tabEntry(6));
const GalleryEntry other("tournament_settings_other", tabEntry(7));
const GalleryEntry post("tournament_settings_post", tabEntry(8));
const GalleryEntry testDelete("tournament_settings_test_delete", tabEntry(9));

const GalleryEntry readOnly(
    "tournament_settings_read_only", [](GalleryContext &context) -> QCoro::Task<void> {
        Json detail = test::StandInServer::demoTournament();
        detail["is_admin"] = 0;
        co_await showPage(context, 2, detail);
    });

// The page before it has a tournament to show: `how` puts the session and
// the tournament state in place. The program shows the page inside the main
// page, whose controls take the focus when the page has none.
GallerySetup withoutTournament(std::function<QCoro::Task<void>(GalleryContext &)> how)
{
    return [how](GalleryContext &context) -> QCoro::Task<void> {
        context.embeddedPage = true;
        co_await how(context);
        auto *page = new TournamentDetailPage;
        context.shell.setHome(page);
        co_await context.untilLoaded(page);
    };
}

const GalleryEntry signedOut("tournament_settings_signed_out",
    withoutTournament([](GalleryContext &) -> QCoro::Task<void> { co_return; }));
const GalleryEntry noTournament("tournament_settings_no_tournament", withoutTournament(signIn));
const GalleryEntry loadFailed("tournament_settings_load_failed",
    withoutTournament([](GalleryContext &context) -> QCoro::Task<void> {
        context.server.script(QStringLiteral("/zenqua/v1/tournament-detail"), {.status = 500});
        co_await signIn(context);
        co_await Preferences::instance().setInt(
            preference_keys::selected_tournament_id, GalleryContext::kDemoTournamentId);
        if (AppState *state = AppState::of(&context.shell))
            co_await state->tournament().reloadTournament(GalleryContext::kDemoTournamentId);
    }));

const GalleryEntry wizardJoin("setup_wizard_step1_join", wizardEntry([](Json &detail) {
    detail["players"] = Json::array({102, 103, 104, 105});
}));
const GalleryEntry wizardPlayers("setup_wizard_step2_players", wizardEntry([](Json &detail) {
    detail["players"] = Json::array({101, 102, 103});
}));
const GalleryEntry wizardClose("setup_wizard_step3_close_registration",
    wizardEntry([](Json &detail) { detail["open_registration"] = 1; }));
const GalleryEntry wizardStart("setup_wizard_step4_start",
    wizardEntry([](Json &detail) { detail["matches_list"] = Json::array(); }));

// The welcome text of the demo tournament with two more paragraphs, alone on
// a page.
class DescriptionScreen : public Screen
{
public:
    explicit DescriptionScreen(bool expanded)
        : m_expanded(expanded)
    { }

protected:
    void build() override
    {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(16, 16, 16, 16);
        const Json demo = test::StandInServer::demoTournament();
        const QString text = QString::fromStdString(demo.at("invitation").get<std::string>())
            + QStringLiteral("<p>Bring your own racket; balls are provided. Matches start at "
                             "nine o'clock sharp and the last round ends before six.</p>"
                             "<p>Refreshments are served in the club house all day.</p>");
        auto *description = new TournamentDescription(text);
        if (m_expanded)
            description->toggle();
        column->addWidget(description);
        column->addStretch();
        setBody(body);
    }

private:
    bool m_expanded;
};

GallerySetup descriptionEntry(bool expanded)
{
    return [expanded](GalleryContext &context) -> QCoro::Task<void> {
        auto *screen = new DescriptionScreen(expanded);
        context.shell.setHome(screen);
        co_await context.untilLoaded(screen);
    };
}

const GalleryEntry descriptionClosed("tournament_description", descriptionEntry(false));
const GalleryEntry descriptionOpen("tournament_description_expanded", descriptionEntry(true));

} // namespace

} // namespace zq::gallery
