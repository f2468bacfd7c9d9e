#include "app/providers/match_record.h"

#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

MatchRecord::MatchRecord(Json object)
    : m_object(std::move(object))
{ }

QList<MatchRecord> MatchRecord::listOf(const TournamentDetail &detail)
{
    QList<MatchRecord> matches;
    auto take = [&matches](const Json &items) {
        matches.reserve(qsizetype(items.size()));
        for (const Json &item : items) {
            if (item.is_object())
                matches.append(MatchRecord(item));
        }
    };
    // A list is read in place, so each match is copied once; a list sent as
    // text is decoded first.
    const Json *list = detail.value(tournament_keys::matches_list);
    if (list && list->is_array())
        take(*list);
    else
        take(detail.maybeDeserialize(tournament_keys::matches_list));
    return matches;
}

qint64 MatchRecord::read(std::string_view key) const
{
    return zq::json::intFromTextForm(m_object, key, 0);
}

bool MatchRecord::isToPlay() const
{
    return matchNumber() > 0 && played() == 1 && hide() == 0 && result1() == 0 && result2() == 0;
}

bool MatchRecord::equalsInteger(std::string_view key, qint64 expected) const
{
    return zq::json::equalsInteger(m_object, key, expected);
}

} // namespace zq::app
