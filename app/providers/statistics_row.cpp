/*
 * Turns the standings of a tournament detail into rows and answers questions about one row.
 * listOf() makes rows that point straight at the JSON items, while the public constructor makes a
 * row that owns its object; the readers go through the same pointer and do not care which it is.
 * The counts against other players all pass through one walk over a partner list, so the single
 * lookup and the whole table follow the same rules.
 */
#include "app/providers/statistics_row.h"

#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

StatisticsRow::StatisticsRow(Json object)
    : m_own(std::make_shared<const Json>(std::move(object)))
{
    // Set here and not in the initialiser list: m_object is declared before m_own, so it would be
    // initialised while m_own is still unset. Copies of the row share the same heap object, which
    // keeps this pointer good in each of them.
    m_object = m_own.get();
}

QList<StatisticsRow> StatisticsRow::listOf(const TournamentDetail &detail)
{
    QList<StatisticsRow> rows;
    // A list or an object is read in place: each row views its item.
    const Json *items = detail.value("statistics");
    if (!items || !(items->is_array() || items->is_object()))
        return rows;
    rows.reserve(qsizetype(items->size()));
    for (const Json &item : *items) {
        // The view constructor leaves m_own empty, so a row does not keep the detail's shared
        // holder alive either.
        if (item.is_object())
            rows.append(StatisticsRow(View(), item));
    }
    return rows;
}

qint64 StatisticsRow::playerId() const
{
    return zq::json::intFromTextForm(*m_object, statistics_keys::player_id, 0);
}

std::optional<qint64> StatisticsRow::exactPlayerId() const
{
    const Json *id = zq::json::find(*m_object, statistics_keys::player_id);
    return id ? zq::json::integer64(*id) : std::nullopt;
}

std::optional<QString> displayNameOf(const Json &row)
{
    const Json *name = zq::json::find(row, statistics_keys::display_name);
    if (!name || name->is_null())
        return std::nullopt;
    return zq::json::textForm(*name);
}

QString StatisticsRow::displayName() const
{
    return displayNameOf(*m_object).value_or(QString());
}

bool StatisticsRow::isActive() const
{
    return zq::json::equalsInteger(*m_object, statistics_keys::active, 1);
}

double StatisticsRow::ratio() const
{
    const Json *ratio = zq::json::find(*m_object, statistics_keys::ratio);
    // Unlike the counts, a ratio sent as text is not converted: "0.5" gives 0.0.
    if (!ratio || !ratio->is_number())
        return 0.0;
    return ratio->get<double>();
}

qint64 StatisticsRow::count(std::string_view key) const
{
    return zq::json::intFromTextForm(*m_object, key, 0);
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

namespace {

// Hands each item of the row's `list` that names another player by a JSON
// integer to `take`, in order, with its count (0 when it is no integer).
template <typename Take>
void forEachPartner(const Json &row, std::string_view list, Take take)
{
    const Json *items = zq::json::find(row, list);
    if (!items || !items->is_array())
        return;
    for (const Json &item : *items) {
        const Json *id = zq::json::find(item, statistics_keys::player_id);
        const std::optional<qint64> exact = id ? zq::json::integer64(*id) : std::nullopt;
        if (!exact)
            continue;
        const Json *count = zq::json::find(item, statistics_keys::count);
        // An unreadable count is still handed over as 0, so it also replaces an earlier good count
        // of the same player.
        take(*exact, count ? zq::json::integer64(*count).value_or(0) : 0);
    }
}

} // namespace

qint64 StatisticsRow::partnerCount(std::string_view list, qint64 otherId) const
{
    // Each match overwrites the last, with no early exit: counts of 2 and then 5 for one player
    // give 5, not 7. partnerCounts() must keep to the same rule.
    qint64 found = 0;
    forEachPartner(*m_object, list, [&](qint64 id, qint64 count) {
        if (id == otherId)
            found = count;
    });
    return found;
}

QHash<qint64, qint64> StatisticsRow::partnerCounts(std::string_view list) const
{
    QHash<qint64, qint64> counts;
    // A later item of the same player replaces the earlier one.
    forEachPartner(*m_object, list, [&](qint64 id, qint64 count) { counts.insert(id, count); });
    return counts;
}

} // namespace zq::app
