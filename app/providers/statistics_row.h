// One player's row of the standings (an item of the detail's `statistics`)
// and the partner and opponent counts inside it.
//
// The rows of listOf() are views into the detail they were read from, as
// TournamentDetail is: they copy nothing, so the detail must outlive them. A
// standings of a thousand rows, each with its partner lists, is then read
// without a copy.
//
// The server sends the rows in ranking order; listOf() keeps that order.
// JSON integers are the canonical form of the ids and counts. The standings
// screens read the counts from their text form (not an integer: 0), so a
// count sent as digits in text still shows; the id is also offered exactly
// as it arrives, for the readers that compare it with JSON integers.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <optional>
#include <string_view>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class TournamentDetail;

namespace statistics_keys {
inline constexpr std::string_view player_id = "player_id";
inline constexpr std::string_view display_name = "display_name";
inline constexpr std::string_view active = "active";
inline constexpr std::string_view ratio = "ratio";
inline constexpr std::string_view games = "games";
inline constexpr std::string_view won = "won";
inline constexpr std::string_view lost = "lost";
inline constexpr std::string_view rest = "rest";
inline constexpr std::string_view playmates_L = "playmates_L";
inline constexpr std::string_view playmates_P = "playmates_P";
inline constexpr std::string_view opponents = "opponents";
inline constexpr std::string_view count = "count";
} // namespace statistics_keys

// The `display_name` of a standings row in its text form; none when it is
// absent or null.
std::optional<QString> displayNameOf(const zq::json::Json &row);

class StatisticsRow
{
public:
    // A row of its own copy of `object`.
    explicit StatisticsRow(zq::json::Json object);

    // The rows of the detail's `statistics`: a list as it is, an object's
    // values; anything else is no rows. Items that are not objects are left
    // out. In the server's order.
    static QList<StatisticsRow> listOf(const TournamentDetail &detail);

    const zq::json::Json &object() const { return *m_object; }

    // The player's id from its text form (not an integer: 0).
    qint64 playerId() const;
    // The id only when it arrived as a JSON integer.
    std::optional<qint64> exactPlayerId() const;
    // The name in its text form; empty when absent or null.
    QString displayName() const;
    // Only the integer 1 is active.
    bool isActive() const;
    // The ranking ratio as a real; 0 when it is not a number.
    double ratio() const;
    qint64 games() const { return count(statistics_keys::games); }
    qint64 won() const { return count(statistics_keys::won); }
    qint64 lost() const { return count(statistics_keys::lost); }
    qint64 rest() const { return count(statistics_keys::rest); }

    // How often the player met `otherId` on the left of a team, on the right
    // of one, and as an opponent. A list that names the other player more
    // than once counts its last item; none gives 0. A list in any other form
    // than a JSON list counts as empty.
    qint64 leftCountWith(qint64 otherId) const;
    qint64 rightCountWith(qint64 otherId) const;
    qint64 opponentCountWith(qint64 otherId) const;
    // The same counts for every other player at once, by id (one absent: 0),
    // so that a table of all players reads each list once.
    QHash<qint64, qint64> leftCounts() const { return partnerCounts(statistics_keys::playmates_L); }
    QHash<qint64, qint64> rightCounts() const
    {
        return partnerCounts(statistics_keys::playmates_P);
    }
    QHash<qint64, qint64> opponentCounts() const
    {
        return partnerCounts(statistics_keys::opponents);
    }

private:
    qint64 count(std::string_view key) const;
    qint64 partnerCount(std::string_view list, qint64 otherId) const;
    QHash<qint64, qint64> partnerCounts(std::string_view list) const;

    // A view of `object`, which must outlive the row.
    struct View
    { };
    StatisticsRow(View, const zq::json::Json &object)
        : m_object(&object)
    { }

    const zq::json::Json *m_object;
    // Only a row made from a value of its own holds it.
    std::shared_ptr<const zq::json::Json> m_own;
};

} // namespace zq::app
