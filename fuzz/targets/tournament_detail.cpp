// A tournament's detail read by every key the pages read, by each rule.
#include "app/providers/tournament_detail.h"
#include "fuzz_input.h"

using namespace zq::app;

namespace {

// Each key is put through each rule whatever kind of value it normally holds: 32 keys by 9 rules
// makes 288 reads per input. A key left out of this table is not covered by the loop.
constexpr std::string_view kKeys[] = {tournament_keys::id, tournament_keys::name,
    tournament_keys::is_admin, tournament_keys::current_user_id, tournament_keys::open_registration,
    tournament_keys::close_tournament, tournament_keys::close_date,
    tournament_keys::play_final_match, tournament_keys::final_four, tournament_keys::final_result,
    tournament_keys::players, tournament_keys::statistics, tournament_keys::matches_list,
    tournament_keys::winners, tournament_keys::special_group, tournament_keys::payment_done,
    tournament_keys::trend, tournament_keys::users, tournament_keys::players_on_court,
    tournament_keys::matches_played_count, tournament_keys::round_end_notice_html,
    tournament_keys::last_update, tournament_keys::create_date, tournament_keys::admin_names,
    tournament_keys::planned_combinations, tournament_keys::rest_combinations,
    tournament_keys::is_doubles, tournament_keys::winner_type, tournament_keys::debug,
    tournament_keys::type_variables, tournament_keys::tournament_types,
    tournament_keys::zenqua_settings};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zq::json::Json value = zq::fuzz::valueOf(zq::fuzz::bytesOf(data, size));
    // The detail is built on a pointer to the value, so the value is declared first and outlives
    // it.
    const TournamentDetail detail(&value);
    zq::fuzz::keep(detail.id());
    zq::fuzz::keep(detail.name());
    zq::fuzz::keep(detail.isAdmin());
    zq::fuzz::keep(detail.currentUserId());
    // These two keys are read with their own fallbacks for an absent value; the loop reads them
    // again without naming one.
    zq::fuzz::keep(
        detail.intFromTextForm(tournament_keys::play_final_match, kPlayFinalMatchWhenAbsent));
    zq::fuzz::keep(
        detail.intFromTextForm(tournament_keys::players_on_court, kPlayersOnCourtWhenAbsent));
    // The reads outside the try block must cope with a value of any type, since an exception from
    // one would leave the function and end the run.
    for (const std::string_view key : kKeys) {
        zq::fuzz::keep(detail.has(key));
        zq::fuzz::keep(detail.intFromTextForm(key));
        zq::fuzz::keep(detail.equalsInteger(key, 1));
        zq::fuzz::keep(detail.integerOr(key));
        zq::fuzz::keep(detail.textForm(key));
        zq::fuzz::keep(detail.maybeDeserialize(key));
        zq::fuzz::keep(detail.listOrObjectValues(key));
        zq::fuzz::keep(detail.objectOrEmpty(key));
        // Refusing a value is a valid outcome for this rule alone. Catching it inside the loop
        // lets the remaining keys still be read.
        try {
            zq::fuzz::keep(detail.strictList(key));
        } catch (const zq::json::ReadError &) { }
    }
    return 0;
}
