/*
 * Reads typed values out of a tournament's detail by key. Lookups start from object(), which puts
 * an empty object in place of a missing detail, so the readers need no null check of their own.
 * Most methods pass a key on to a shared JSON rule; the rest combine several keys to work out a
 * location, whether changes are still allowed, and which types are on offer. Nothing here changes
 * the detail.
 */
#include "app/providers/tournament_detail.h"

#include <QtCore/QDateTime>

#include <cmath>
#include <limits>

namespace zq::app {

using zq::json::Json;

const Json &TournamentDetail::object() const
{
    // Static because a reference to it is returned and has to stay valid after the call.
    static const Json kEmpty = Json::object();
    return m_detail ? *m_detail : kEmpty;
}

const Json *TournamentDetail::value(std::string_view key) const
{
    // The pointer leads into the detail itself, so it is good only as long as that object lives
    // unchanged.
    return zq::json::find(object(), key);
}

qint64 TournamentDetail::intFromTextForm(std::string_view key, qint64 absent) const
{
    return zq::json::intFromTextForm(object(), key, absent);
}

bool TournamentDetail::equalsInteger(std::string_view key, qint64 expected) const
{
    return zq::json::equalsInteger(object(), key, expected);
}

qint64 TournamentDetail::integerOr(std::string_view key, qint64 absent) const
{
    return zq::json::integerOr(object(), key, absent);
}

QString TournamentDetail::textForm(std::string_view key, const QString &absent) const
{
    const Json *found = value(key);
    return found ? zq::json::textForm(*found) : absent;
}

Json TournamentDetail::maybeDeserialize(std::string_view key) const
{
    return zq::json::maybeDeserialize(object(), key);
}

Json TournamentDetail::listOrObjectValues(std::string_view key) const
{
    return zq::json::listOrObjectValues(object(), key);
}

Json TournamentDetail::strictList(std::string_view key) const
{
    return zq::json::strictList(object(), key);
}

Json TournamentDetail::objectOrEmpty(std::string_view key) const
{
    const Json *found = value(key);
    // The result is a copy, so the caller may keep it after the detail has gone.
    return found && found->is_object() ? *found : Json::object();
}

namespace {

// A coordinate from a number or its text; none when it is no finite number.
std::optional<double> degrees(const Json *value)
{
    if (!value || !(value->is_number() || value->is_string()))
        return std::nullopt;
    bool ok = false;
    const double number = zq::json::textForm(*value).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QList<qint64> idsOf(const Json *list)
{
    QList<qint64> ids;
    if (!list || !list->is_array())
        return ids;
    for (const Json &item : *list) {
        // The smallest qint64 marks an unreadable item. With 0 as the marker, a real id of 0 could
        // not be told from a bad one.
        const qint64 id = zq::json::intFromTextForm(item, std::numeric_limits<qint64>::min());
        if (id != std::numeric_limits<qint64>::min())
            ids.append(id);
    }
    return ids;
}

} // namespace

std::optional<GeoPoint> TournamentDetail::location() const
{
    const std::optional<double> latitude = degrees(value(tournament_keys::latitude));
    const std::optional<double> longitude = degrees(value(tournament_keys::longitude));
    // The limits themselves are valid, and so is 0, 0; one bad coordinate discards both.
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180)
        return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

bool TournamentDetail::isOpenForChanges(qint64 nowMs) const
{
    // An absent flag reads as 0 and so leaves the tournament open.
    const qint64 closed = intFromTextForm(tournament_keys::close_tournament, 0);
    if (closed == 0)
        return true;
    if (closed != 1)
        return false;
    QString closeDate = textForm(tournament_keys::close_date);
    // Only the first blank is replaced, giving the ISO form: "2024-05-01 18:30:00" becomes
    // "2024-05-01T18:30:00".
    const qsizetype blank = closeDate.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        closeDate[blank] = QLatin1Char('T');
    QDateTime closedAt = QDateTime::fromString(closeDate, Qt::ISODate);
    if (!closedAt.isValid())
        return false;
    // Keeps the date and clock time as written and takes them as local, even if the text carried a
    // zone of its own.
    closedAt.setTimeSpec(Qt::LocalTime);
    // Whole hours, truncated toward zero: a closing in the future is 0 hours back.
    const qint64 hours = (nowMs - closedAt.toMSecsSinceEpoch()) / (3600 * 1000);
    // A closing 23 hours 59 minutes ago gives 23 and is still open; exactly 24 hours gives 24 and
    // is not. A closing in the future never reaches the limit.
    return hours < 24;
}

std::vector<OfferedType> TournamentDetail::offeredTypes() const
{
    std::vector<OfferedType> offered;
    // Named copies, not temporaries: items() in the loop below refers to the object it is called
    // on, which must live until the loop ends.
    const Json variables = objectOrEmpty(tournament_keys::type_variables);
    const Json labels = objectOrEmpty(tournament_keys::tournament_types);
    const Json switches = objectOrEmpty(tournament_keys::zenqua_settings);
    for (const auto &[key, variable] : variables.items()) {
        bool ok = false;
        const qint64 id = QString::fromStdString(key).toLongLong(&ok);
        if (!ok)
            continue;
        // The switch is found in two steps. If type_variables holds "21": "abc", type 21 is
        // offered only when zenqua_settings has "abc" equal to 1.
        const std::string name = zq::json::textForm(variable).toStdString();
        if (!zq::json::equalsInteger(switches, name, 1))
            continue;
        QString label = QString::number(id);
        // Labels are looked up by the same text key as the type; without one, the variable's name
        // serves as the label.
        if (const Json *text = zq::json::find(labels, key))
            label = zq::json::textForm(*text);
        else
            label = zq::json::textForm(variable);
        offered.push_back({id, label});
    }
    return offered;
}

QList<qint64> TournamentDetail::playerIds() const
{
    return idsOf(value(tournament_keys::players));
}

int TournamentDetail::matchesListCount() const
{
    const Json *list = value(tournament_keys::matches_list);
    return list && list->is_array() ? int(list->size()) : 0;
}

QList<qint64> TournamentDetail::winnerIds() const
{
    return idsOf(value(tournament_keys::winners));
}

} // namespace zq::app
