/*
 * Builds a synthetic tournament by taking the demo tournament and replacing its player-dependent
 * keys with generated data. Matches are drawn first and counted per player, and those counts then
 * fill the statistics rows; the partner and opponent lists are separate random draws that do not
 * follow from the matches. All draws share one fixed-seed generator, so adding or reordering a
 * draw changes everything generated after it.
 */
#include "large_detail.h"

#include <random>
#include <string>

#include "tests/support/stand_in_server.h"

namespace zq::bench {

nlohmann::ordered_json largeDetail(int players, int games)
{
    nlohmann::ordered_json detail = zq::test::StandInServer::demoTournament();
    std::mt19937 random(20261216); // the same tournament every run
    const qint64 firstId = 1001;
    // Both bounds are inclusive: 200 players give ids 1001 to 1200.
    auto anyPlayer
        = [&] { return firstId + std::uniform_int_distribution<int>(0, players - 1)(random); };

    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    nlohmann::ordered_json users = nlohmann::ordered_json::array();
    for (int i = 0; i < players; ++i) {
        const qint64 id = firstId + i;
        const std::string name = "Player " + std::to_string(i + 1) + " Nováková";
        ids.push_back(id);
        users.push_back({{"ID", id}, {"display_name", name},
            {"email", "player" + std::to_string(i + 1) + "@example.org"}, {"first_name", "Player"},
            {"last_name", std::to_string(i + 1)}});
    }

    std::vector<int> won(players), lost(players), played(players);
    nlohmann::ordered_json matches = nlohmann::ordered_json::array();
    for (int number = 1; number <= games; ++number) {
        qint64 four[4];
        for (int k = 0; k < 4; ++k) {
            bool repeated = true;
            // Redraws this seat until it differs from the seats already filled, so a match has
            // four distinct players. With games to generate, at least four players are needed, or
            // the loop cannot end.
            while (repeated) {
                four[k] = anyPlayer();
                repeated = false;
                for (int j = 0; j < k; ++j)
                    repeated = repeated || four[j] == four[k];
            }
        }
        const int first = std::uniform_int_distribution<int>(0, 7)(random);
        const int second = first == 6 ? 4 : 6;
        matches.push_back({{"match_number", number}, {"player_1", four[0]}, {"player_2", four[1]},
            {"player_3", four[2]}, {"player_4", four[3]}, {"result_1", second}, {"result_2", first},
            {"played", 1}, {"hide", 0}});
        for (int k = 0; k < 4; ++k) {
            // Undoes the id offset, so id 1001 counts in slot 0.
            const int index = int(four[k] - firstId);
            ++played[index];
            (k < 2 ? won : lost)[index] += 1;
        }
    }

    nlohmann::ordered_json statistics = nlohmann::ordered_json::array();
    for (int i = 0; i < players; ++i) {
        nlohmann::ordered_json partners = nlohmann::ordered_json::array();
        nlohmann::ordered_json opponents = nlohmann::ordered_json::array();
        for (int k = 0; k < 6; ++k) {
            // The counts cycle with k: 1, 2, 3, 1, 2, 3 for partners and 1, 2, 3, 4, 1, 2 for
            // opponents.
            partners.push_back({{"player_id", anyPlayer()}, {"count", 1 + k % 3}});
            opponents.push_back({{"player_id", anyPlayer()}, {"count", 1 + k % 4}});
        }
        // Hides the parameter inside this loop; matches_played_count below uses the total again. A
        // player drawn for no match has 0 here and gets ratio 0.0 instead of a division by zero.
        const int games = played[i];
        statistics.push_back(
            {{"player_id", firstId + i}, {"display_name", users[i]["display_name"]}, {"active", 1},
                {"ratio", games ? double(won[i]) / games : 0.0}, {"games", games}, {"won", won[i]},
                {"lost", lost[i]}, {"rest", i % 3}, {"playmates_L", partners},
                {"playmates_P", partners}, {"opponents", opponents}});
    }

    // Assigning replaces the demo's value under a key; keys not assigned here keep what the demo
    // has.
    detail["players"] = ids;
    detail["users"] = users;
    detail["statistics"] = statistics;
    detail["matches_list"] = matches;
    detail["matches_played_count"] = games;
    detail["special_group"] = nlohmann::ordered_json::array({firstId, firstId + 1});
    detail["payment_done"] = nlohmann::ordered_json::array({firstId, firstId + 2});
    detail["winners"] = nlohmann::ordered_json::array();
    return detail;
}

QByteArray largeDetailBytes(int players, int games)
{
    return QByteArray::fromStdString(largeDetail(players, games).dump());
}

} // namespace zq::bench
