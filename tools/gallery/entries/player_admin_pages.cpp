// The organisers' pages that manage who plays: the six candidate pages, add
// player, create player, remove player and add organiser. Each list page
// shows once with a long list and once with an empty one; the stand-in
// server gives the replies.
#include "../gallery_registry.h"

#include "app/player-mgmt/add_player_tournament.h"
#include "app/player-mgmt/create_player.h"
#include "app/player-mgmt/payment_entry.h"
#include "app/player-mgmt/payment_remove.h"
#include "app/player-mgmt/remove_player.h"
#include "app/player-mgmt/special_group_add.h"
#include "app/player-mgmt/special_group_remove.h"
#include "app/player-mgmt/temp_disable_player.h"
#include "app/player-mgmt/temp_restore_player.h"
#include "app/tournament-mgmt/add_admin_page.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace zq::app;

namespace zq::gallery {

namespace {

using Json = nlohmann::ordered_json;

// Names of the lengths and scripts a tournament list holds.
const char *const kNames[] = {
    "Jana Nováková",
    "Tomáš Černý",
    "Amélie Laurent",
    "Maximilian Alexander von Hohenberg-Schönfeld",
    "Łukasz Wiśniewski",
    "Søren Kierkegaard Østergaard",
    "Ιωάννης Παπαδόπουλος",
    "Анастасия Кузнецова",
    "محمد عبد الله",
    "דניאל כהן",
    "佐藤 花子",
    "Nguyễn Thị Minh Khai",
    "Zoë O'Sullivan",
    "Björn Åkesson",
    "Ana-Maria Popescu",
    "Kim Min-jun",
};

// Makes `count` rows with ids from 200 upwards and names taken from kNames in turn. The sixteen
// names repeat, the ids do not: row 16 is id 216 and "Jana Nováková" again, so a list of 24 ends
// with id 223 and two people can share a name.
Json candidates(int count)
{
    // Begun as an array so that a count of 0 gives []; a default Json is null and would be sent as
    // the word null.
    Json list = Json::array();
    for (int index = 0; index < count; ++index) {
        const int size = int(std::size(kNames));
        list.push_back({{"id", 200 + index}, {"display_name", kNames[index % size]}});
    }
    return list;
}

// The page on top of a plain first screen, so that its back arrow shows.
QCoro::Task<void> present(GalleryContext &context, Screen *page)
{
    // The plain screen has to be home before the push, so that `page` lands above it and not at
    // the bottom of the stack.
    context.shell.setHome(new Screen);
    context.shell.navigator()->push(page);
    co_await context.untilLoaded(page);
}

// Turns the body into text at once, so later changes to `body` do not reach the reply. The entries
// call it before present(), because the page may ask for its data as soon as it is shown.
void script(GalleryContext &context, const char *route, const Json &body)
{
    context.server.script(
        QString::fromUtf8(route), {.body = QByteArray::fromStdString(body.dump())});
}

// One candidate page to register. `create` is a function and not a finished page, because the
// table is filled during static initialisation, when no widget may be built yet, and because each
// run needs a page of its own.
struct CandidatePage
{
    const char *name;
    const char *route;
    std::function<Screen *()> create;
};

// Has to stand above candidateEntries: objects of one source file are initialised in the order
// they are defined, and that object's constructor walks this table.
const CandidatePage kCandidatePages[] = {
    {"temporary_enter_payment_page", "/zenqua/v1/payment-candidates",
        [] { return new TemporaryEnterPaymentPage; }},
    {"temporary_remove_payment_page", "/zenqua/v1/remove-payment-candidates",
        [] { return new TemporaryRemovePaymentPage; }},
    {"add_to_special_group_page", "/zenqua/v1/special-group-candidates",
        [] { return new AddToSpecialGroupPage; }},
    {"remove_from_special_group_page", "/zenqua/v1/remove-special-group-candidates",
        [] { return new RemoveFromSpecialGroupPage; }},
    {"temporary_disable_player_page", "/zenqua/v1/disable-player-candidates",
        [] { return new TemporaryDisablePlayerPage; }},
    {"temporary_restore_player_page", "/zenqua/v1/restore-player-candidates",
        [] { return new TemporaryRestorePlayerPage; }},
};

// Registers "<name>" (a long list, the organiser's "all players" row where
// the page has one) and "<name>_empty" for each candidate page.
struct CandidateEntries
{
    CandidateEntries()
    {
        for (const CandidatePage &page : kCandidatePages) {
            // `page` is captured by copy. The coroutine reads it from the stored function after
            // its first co_await, so that function has to outlive the run.
            GalleryRegistry::instance().add(
                QString::fromUtf8(page.name), [page](GalleryContext &context) -> QCoro::Task<void> {
                    co_await context.signInWithDemoTournament();
                    // Each inner pair starts with a string, so nlohmann makes an object of them.
                    // The list is the long one: 24 rows, ids 200 to 223.
                    script(context, page.route, {{"candidates", candidates(24)}, {"is_admin", 1}});
                    co_await present(context, page.create());
                });
            GalleryRegistry::instance().add(QString::fromUtf8(page.name) + QStringLiteral("_empty"),
                [page](GalleryContext &context) -> QCoro::Task<void> {
                    // The same steps as for the long list with no candidates at all; is_admin
                    // stays 1, so the two pictures differ by the list alone.
                    co_await context.signInWithDemoTournament();
                    script(context, page.route, {{"candidates", Json::array()}, {"is_admin", 1}});
                    co_await present(context, page.create());
                });
        }
    }
};
// Its constructor does the registering while statics are initialised. It may therefore store
// functions only; the pages are created when an entry runs.
const CandidateEntries candidateEntries;

// The reply for the add player page: `count` free users, then two special rows, next to the ids of
// players who already take part.
Json usersAll(int count)
{
    // The demo tournament's players (101 to 108) are not offered.
    Json users = candidates(count);
    // Id 101 is in "players" too, so this row is a user who must be left out although the list
    // contains them.
    users.push_back({{"id", 101}, {"display_name", "Jana Nováková"}});
    // A user without a display_name. Id 230 lies beyond the 200 to 223 of 24 generated rows; from
    // a count of 31 on, the generated ids would reach it.
    users.push_back({{"id", 230}});
    return {{"players", {101, 102, 103}}, {"admin_users", users}};
}

const GalleryEntry addPlayer("add_player_page", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await context.signInWithDemoTournament();
    script(context, "/zenqua/v1/users-all", usersAll(24));
    co_await present(context, new AddPlayerPage);
});
const GalleryEntry addPlayerEmpty(
    "add_player_page_empty", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        // The player list still holds 101, but there are no users to choose from, which gives the
        // empty page.
        script(
            context, "/zenqua/v1/users-all", {{"players", {101}}, {"admin_users", Json::array()}});
        co_await present(context, new AddPlayerPage);
    });

const GalleryEntry createPlayer(
    "create_player_page", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        co_await present(context, new CreatePlayerPage);
    });

// The demo tournament with `count` more players who have not played yet.
Json detailWithUnplayed(int count)
{
    // A copy of its own, so the added players stay out of the demo data that other entries use.
    Json detail = test::StandInServer::demoTournament();
    for (const Json &entry : candidates(count)) {
        const qint64 id = entry.at("id").get<qint64>();
        // A new player goes into three lists under one id, and the key differs: "ID" among the
        // users, a bare number among the players, "player_id" in the statistics. Zero games is
        // what makes the player one who has not played. A count of 20 adds ids 200 to 219.
        detail["users"].push_back({{"ID", id}, {"display_name", entry.at("display_name")}});
        detail["players"].push_back(id);
        detail["statistics"].push_back({{"player_id", id}, {"games", 0}});
    }
    return detail;
}

const GalleryEntry removePlayer(
    "remove_player_page", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        // Scripted after the sign-in has finished, so only requests made from here on can get the
        // longer list.
        script(context, "/zenqua/v1/tournament-detail/7", detailWithUnplayed(20));
        co_await present(context, new RemovePlayerPage);
    });
// Scripts no detail of its own: the page has just the demo tournament's players to work with.
const GalleryEntry removePlayerEmpty(
    "remove_player_page_empty", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        co_await present(context, new RemovePlayerPage);
    });

const GalleryEntry addAdmin("add_admin_page", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await context.signInWithDemoTournament();
    Json list = candidates(24);
    // A candidate without a name; 240 is clear of the generated ids 200 to 223.
    list.push_back({{"id", 240}});
    // Unlike the other candidate replies, this one wraps its list with a success flag and a
    // message.
    script(context, "/zenqua/v1/admin-candidates",
        {{"success", true}, {"message", ""}, {"candidates", list}});
    co_await present(context, new AddAdminPage);
});
const GalleryEntry addAdminEmpty(
    "add_admin_page_empty", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.signInWithDemoTournament();
        script(context, "/zenqua/v1/admin-candidates",
            {{"success", true}, {"message", ""}, {"candidates", Json::array()}});
        co_await present(context, new AddAdminPage);
    });

} // namespace

} // namespace zq::gallery
