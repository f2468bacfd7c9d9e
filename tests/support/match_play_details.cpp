#include "tests/support/match_play_details.h"

#include "tests/support/stand_in_server.h"

#include <string>

namespace zq::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char *kFirstNames[]
    = {"Noor", "Elif", "Kai", "Priya", "Luca", "Mei", "Tomasz", "Ingrid"};
constexpr const char *kLastNames[] = {"Haddad", "Yılmaz", "Okafor", "Sharma", "Rossi", "Lindgren"};

// The first name changes with each index and the last name every eighth, which gives 48 different
// names; index 48 repeats index 0.
std::string generatedName(int index)
{
    return std::string(kFirstNames[index % 8]) + " " + kLastNames[(index / 8) % 6];
}

void scoreEveryDrawnMatch(Json &detail)
{
    int round = 0;
    for (Json &match : detail["matches_list"]) {
        // A match at 0:0 counts as not yet played. Such matches get 6:4 and 3:6 in turn, so both
        // sides win some; results already entered stay.
        if (match["result_1"] == 0 && match["result_2"] == 0) {
            match["result_1"] = round % 2 ? 3 : 6;
            match["result_2"] = round % 2 ? 6 : 4;
            ++round;
        }
    }
    detail["matches_played_count"] = detail["matches_list"].size();
}

} // namespace

Json demoRoundOnCourts(int courts)
{
    Json detail = StandInServer::demoTournament();
    const int players = courts * 4;
    Json &statistics = detail["statistics"];
    // Starts after the rows the demo already has, so only missing players are added; a small
    // number of courts removes none.
    for (int index = int(statistics.size()); index < players; ++index) {
        statistics.push_back({{"player_id", 101 + index}, {"display_name", generatedName(index)},
            {"active", 1}, {"ratio", 0}, {"games", 0}, {"won", 0}, {"lost", 0}, {"rest", 1}});
        detail["players"].push_back(101 + index);
    }

    // The six played matches stay; the round to play has one match a court.
    Json matches = Json::array();
    for (const Json &match : detail["matches_list"]) {
        if (match["match_number"].get<int>() <= 6)
            matches.push_back(match);
    }
    for (int court = 0; court < courts; ++court) {
        // Four neighbouring ids share a court, so nobody is drawn twice: court 0 gets 101 to 104
        // as match 7, court 1 gets 105 to 108 as match 8.
        const int first = 101 + court * 4;
        matches.push_back({{"match_number", 7 + court}, {"player_1", first},
            {"player_2", first + 1}, {"player_3", first + 2}, {"player_4", first + 3},
            {"result_1", 0}, {"result_2", 0}, {"played", 1}, {"hide", 0}});
    }
    detail["matches_list"] = matches;
    detail["courts_available"] = courts;
    return detail;
}

Json demoAtRoundEnd(int announceRoundEnd)
{
    Json detail = StandInServer::demoTournament();
    scoreEveryDrawnMatch(detail);
    detail["round_end_notice_html"] = "<p>Round 4 is complete.</p>";
    detail["announce_round_end"] = announceRoundEnd;
    return detail;
}

Json demoClosedForFinal(FinalStage stage)
{
    Json detail = StandInServer::demoTournament();
    scoreEveryDrawnMatch(detail);
    detail["close_tournament"] = 1;
    detail["play_final_match"] = 1;
    detail["close_date"] = "2025-04-22 18:00:00";
    // The stages build on each other: Selection has no finalists, later stages have them, and
    // Winner adds the result as well.
    if (stage != FinalStage::Selection)
        detail["final_four"] = Json::array({{{"l1", 101}, {"p1", 106}, {"l2", 102}, {"p2", 103}}});
    // The result is a string that holds JSON text, not a nested object, so its reader has to parse
    // it a second time.
    if (stage == FinalStage::Winner)
        detail["final_result"] = R"({"result_1":6,"result_2":4})";
    return detail;
}

Json demoWithPlayers(int players, int games)
{
    Json detail = StandInServer::demoTournament();
    detail["max_players"] = players;
    Json &statistics = detail["statistics"];
    Json &registered = detail["players"];
    for (int i = int(statistics.size()); i < players; ++i) {
        const qint64 id = 101 + i;
        const int won = i % 7;
        const int lost = (i * 3) % 5;
        // The figures make a varied table but are not derived from one another: index 20 gives 6
        // won, 0 lost and a ratio of 0.43, which index 21 shares because i / 2 drops the
        // remainder. Each index divisible by 13 is inactive.
        statistics.push_back({{"player_id", id}, {"display_name", generatedName(i)},
            {"active", i % 13 ? 1 : 0}, {"ratio", 0.45 - 0.002 * (i / 2)}, {"games", won + lost},
            {"won", won}, {"lost", lost}, {"rest", i % 3},
            {"playmates_L", Json::array({{{"player_id", 101}, {"count", 1 + i % 2}}})},
            {"playmates_P", Json::array()}, {"opponents", Json::array()}});
        registered.push_back(id);
        detail["trend"][std::to_string(id)] = {{"trend", (i % 5) - 2}};
    }
    Json &matches = detail["matches_list"];
    // Numbering goes on from the number of matches present, and a demo that already has enough
    // gets none added.
    for (int n = int(matches.size()) + 1; n <= games; ++n) {
        // The four ids wrap round the end of the list: with 10 players, match 12 starts at base 8
        // and takes 109, 110, 101 and 102. It needs at least four players to keep them distinct,
        // and zero would divide by zero.
        const int base = (n * 4) % players;
        matches.push_back({{"match_number", n}, {"player_1", 101 + base},
            {"player_2", 101 + (base + 1) % players}, {"player_3", 101 + (base + 2) % players},
            {"player_4", 101 + (base + 3) % players}, {"result_1", 6}, {"result_2", n % 6},
            {"played", 1}, {"hide", 0}});
    }
    // Counted after the loop, so it covers the demo's own matches as well as the added ones.
    detail["matches_played_count"] = matches.size();
    return detail;
}

} // namespace zq::test
