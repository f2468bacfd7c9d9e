#include "app/providers/match_record.h"

#include "app/providers/tournament_detail.h"

using zq::json::Json;

MatchRecord::MatchRecord(Json object)
    : m_object(std::move(object))
{ }

QList<MatchRecord> MatchRecord::listOf(const TournamentDetail &detail)
{
    QList<MatchRecord> matches;
    for (const Json &item : detail.maybeDeserialize(tournament_keys::matches_list)) {
        if (item.is_object())
            matches.append(MatchRecord(item));
    }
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
