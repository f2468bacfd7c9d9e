// Details of the demo tournament at the moments of match play: a round on a
// number of courts, the end of a round, and the final four in each of its
// steps. Built from the demo tournament, which itself stays as it is.
#pragma once

#include <nlohmann/json.hpp>

namespace zq::test {

// The demo with one match to play on each of `courts` courts, four players
// each (the demo's eight first, then more), after its first six matches.
nlohmann::ordered_json demoRoundOnCourts(int courts);

// The demo once its round is over: every drawn match scored, and the server
// asking the organiser what comes next.
nlohmann::ordered_json demoAtRoundEnd(int announceRoundEnd = 1);

enum class FinalStage {
    Selection, // no pairing yet
    ScoreEntry, // a pairing without a result
    Winner // a pairing and its result
};

// The demo closed with a final match, at `stage`. The pairing is 101 and 106
// against 102 and 103, and the final ended 6 to 4.
nlohmann::ordered_json demoClosedForFinal(FinalStage stage);

// The demo grown to `players` players in the standings (the demo's eight
// first) with `games` played matches among them: the size of a large club
// tournament, for the standings screens.
nlohmann::ordered_json demoWithPlayers(int players, int games);

} // namespace zq::test
