#include "app/providers/statistics_row.h"

#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

StatisticsRow::StatisticsRow(Json object)
    : m_object(std::move(object))
{ }

QList<StatisticsRow> StatisticsRow::listOf(const TournamentDetail &detail)
{
    QList<StatisticsRow> rows;
    // A list or an object is read in place: each row is copied once.
    const Json *items = detail.value("statistics");
    if (!items || !(items->is_array() || items->is_object()))
        return rows;
    rows.reserve(qsizetype(items->size()));
    for (const Json &item : *items) {
        if (item.is_object())
            rows.append(StatisticsRow(item));
    }
    return rows;
}

qint64 StatisticsRow::playerId() const
{
    return zq::json::intFromTextForm(m_object, statistics_keys::player_id, 0);
}

std::optional<qint64> StatisticsRow::exactPlayerId() const
{
    const Json *id = zq::json::find(m_object, statistics_keys::player_id);
    return id ? zq::json::integer64(*id) : std::nullopt;
}

QString StatisticsRow::displayName() const
{
    const Json *name = zq::json::find(m_object, statistics_keys::display_name);
    if (!name || name->is_null())
        return {};
    return zq::json::textForm(*name);
}

bool StatisticsRow::isActive() const
{
    return zq::json::equalsInteger(m_object, statistics_keys::active, 1);
}

double StatisticsRow::ratio() const
{
    const Json *ratio = zq::json::find(m_object, statistics_keys::ratio);
    if (!ratio || !ratio->is_number())
        return 0.0;
    return ratio->get<double>();
}

qint64 StatisticsRow::count(std::string_view key) const
{
    return zq::json::intFromTextForm(m_object, key, 0);
}

qint64 StatisticsRow::leftCountWith(qint64 otherId) const
{
    return partnerCount(statistics_keys::playmates_L, otherId);
}

qint64 StatisticsRow::rightCountWith(qint64 otherId) const
{
    return partnerCount(statistics_keys::playmates_P, otherId);
}

qint64 StatisticsRow::opponentCountWith(qint64 otherId) const
{
    return partnerCount(statistics_keys::opponents, otherId);
}

qint64 StatisticsRow::partnerCount(std::string_view list, qint64 otherId) const
{
    const Json *items = zq::json::find(m_object, list);
    if (!items || !items->is_array())
        return 0;
    qint64 found = 0;
    for (const Json &item : *items) {
        const Json *id = zq::json::find(item, statistics_keys::player_id);
        if (!id || zq::json::integer64(*id) != otherId)
            continue;
        const Json *count = zq::json::find(item, statistics_keys::count);
        found = count ? zq::json::integer64(*count).value_or(0) : 0;
    }
    return found;
}

} // namespace zq::app
