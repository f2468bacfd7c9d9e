// One match of the tournament detail (an item of `matches_list`).
//
// JSON integers are the canonical form of every value. The games page also
// accepts digits sent as text: the accessors read each value from its text
// form, 0 when it is absent or not an integer. Readers that compare with the
// integers 0 and 1 as they arrive use equalsInteger().
#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <memory>
#include <string_view>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class TournamentDetail;

namespace match_keys {
inline constexpr std::string_view match_number = "match_number";
inline constexpr std::string_view player_1 = "player_1";
inline constexpr std::string_view player_2 = "player_2";
inline constexpr std::string_view player_3 = "player_3";
inline constexpr std::string_view player_4 = "player_4";
inline constexpr std::string_view result_1 = "result_1";
inline constexpr std::string_view result_2 = "result_2";
inline constexpr std::string_view played = "played";
inline constexpr std::string_view hide = "hide";
} // namespace match_keys

// A match keeps its object alive: a page may hold it after the detail it
// came from has been replaced. Copies share the one object.
class MatchRecord
{
public:
    // An empty object.
    MatchRecord();
    explicit MatchRecord(zq::json::Json object);

    // The matches of the detail's `matches_list`, taken through the rule for
    // a list that may arrive serialised; items that are not objects are no
    // matches. In the order the server sent them. From a detail with its
    // holder each match shares the detail instead of copying its object.
    static QList<MatchRecord> listOf(const TournamentDetail &detail);
    // The match `item`, which `holder` keeps alive, sharing it.
    static MatchRecord sharing(
        const std::shared_ptr<const zq::json::Json> &holder, const zq::json::Json &item)
    {
        return MatchRecord(std::shared_ptr<const zq::json::Json>(holder, &item));
    }

    const zq::json::Json &object() const { return *m_object; }

    // The number of the match in the tournament, the key it is saved under.
    qint64 matchNumber() const { return read(match_keys::match_number); }
    // Doubles: player 1 at L1 and player 2 at R1 (team 1), player 3 at L2 and
    // player 4 at R2 (team 2). Singles: players 1 and 2.
    qint64 player1() const { return read(match_keys::player_1); }
    qint64 player2() const { return read(match_keys::player_2); }
    qint64 player3() const { return read(match_keys::player_3); }
    qint64 player4() const { return read(match_keys::player_4); }
    qint64 result1() const { return read(match_keys::result_1); }
    qint64 result2() const { return read(match_keys::result_2); }
    // 1: the match has been drawn.
    qint64 played() const { return read(match_keys::played); }
    // 1: the match is hidden.
    qint64 hide() const { return read(match_keys::hide); }

    // A match that waits for its score: drawn, not hidden, both scores 0,
    // and a match number that can be saved (greater than 0).
    bool isToPlay() const;

    // True only when `key` holds the JSON integer `expected`.
    bool equalsInteger(std::string_view key, qint64 expected) const;

private:
    explicit MatchRecord(std::shared_ptr<const zq::json::Json> object)
        : m_object(std::move(object))
    { }

    qint64 read(std::string_view key) const;

    std::shared_ptr<const zq::json::Json> m_object;
};

} // namespace zq::app
