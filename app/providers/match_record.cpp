#include "app/providers/match_record.h"

#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

MatchRecord::MatchRecord()
{
    // Every empty match shares one object.
    static const std::shared_ptr<const Json> kEmpty = std::make_shared<const Json>(Json::object());
    m_object = kEmpty;
}

MatchRecord::MatchRecord(Json object)
    : m_object(std::make_shared<const Json>(std::move(object)))
{ }

QList<MatchRecord> MatchRecord::listOf(const TournamentDetail &detail)
{
    QList<MatchRecord> matches;
    // `holder` keeps the items alive: each match shares it, pointing at its item.
    auto take = [&matches](const Json &items, const std::shared_ptr<const Json> &holder) {
        matches.reserve(qsizetype(items.size()));
        for (const Json &item : items) {
            if (!item.is_object())
                continue;
            if (holder)
                matches.append(sharing(holder, item));
            else
                matches.append(MatchRecord(item));
        }
    };
    // A list is read in place: from a detail with its holder no match is
    // copied, from a plain view each once. A list sent as text is decoded
    // first, and its matches share the decoded list.
    const Json *list = detail.value(tournament_keys::matches_list);
    if (list && list->is_array()) {
        take(*list, detail.holder());
    } else {
        const auto decoded
            = std::make_shared<const Json>(detail.maybeDeserialize(tournament_keys::matches_list));
        take(*decoded, decoded);
    }
    return matches;
}

qint64 MatchRecord::read(std::string_view key) const
{
    return zq::json::intFromTextForm(*m_object, key, 0);
}

bool MatchRecord::isToPlay() const
{
    return matchNumber() > 0 && played() == 1 && hide() == 0 && result1() == 0 && result2() == 0;
}

bool MatchRecord::equalsInteger(std::string_view key, qint64 expected) const
{
    return zq::json::equalsInteger(*m_object, key, expected);
}

} // namespace zq::app
