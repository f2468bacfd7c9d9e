// The matches of a detail, every value of each.
#include "app/providers/match_record.h"
#include "app/providers/tournament_detail.h"
#include "fuzz_input.h"

using namespace zq::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Kept in a named variable because the detail is given its address, and the matches are read
    // from that detail.
    const zq::json::Json value = zq::fuzz::valueOf(zq::fuzz::bytesOf(data, size));
    for (const MatchRecord &match : MatchRecord::listOf(TournamentDetail(&value))) {
        // The braced list needs its reads to share one type, so an accessor returning another type
        // cannot simply be added to it.
        for (const qint64 read :
            {match.matchNumber(), match.player1(), match.player2(), match.player3(),
                match.player4(), match.result1(), match.result2(), match.played(), match.hide()}) {
            zq::fuzz::keep(read);
        }
        zq::fuzz::keep(match.isToPlay());
        zq::fuzz::keep(match.equalsInteger(match_keys::played, 1));
        zq::fuzz::keep(match.equalsInteger(match_keys::hide, 0));
    }
    return 0;
}
