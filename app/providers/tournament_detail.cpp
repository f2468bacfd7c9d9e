#include "app/providers/tournament_detail.h"

using zq::json::Json;

const Json &TournamentDetail::object() const
{
    static const Json kEmpty = Json::object();
    return m_detail ? *m_detail : kEmpty;
}

const Json *TournamentDetail::value(std::string_view key) const
{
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
    return found && found->is_object() ? *found : Json::object();
}
