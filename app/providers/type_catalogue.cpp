/*
 * Turns three maps of a tournament detail into a catalogue that is looked up by type id. read()
 * fills all of it in one pass and throws at the first malformed part, so a caller gets a whole
 * catalogue or none. offeredTypes() then chains two of the maps: from type id to switch name, and
 * from that name to the switch's value.
 */
#include "app/providers/type_catalogue.h"

#include <string>

namespace zq::app {

using zq::json::Json;
using zq::json::ReadError;

namespace {

const Json &objectOf(const Json &detail, std::string_view key)
{
    // Static because a reference to it is returned: a local object would be gone before the caller
    // walks it.
    static const Json empty = Json::object();
    const Json *value = zq::json::find(detail, key);
    if (!value)
        return empty;
    if (!value->is_object())
        throw ReadError("\"" + std::string(key) + "\" is not a JSON object");
    return *value;
}

qint64 typeId(const std::string &key)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(key).toLongLong(&ok, 10);
    if (!ok)
        throw ReadError("the tournament type \"" + key + "\" is not a decimal integer");
    return id;
}

} // namespace

TypeCatalogue TypeCatalogue::read(const Json &detail)
{
    if (!detail.is_object())
        throw ReadError("the type catalogue is not a JSON object");
    TypeCatalogue catalogue;
    for (const auto &[key, value] : objectOf(detail, "type_variables").items()) {
        const qint64 id = typeId(key);
        // Two keys can spell one id, as "7" and "07" do. The id is then listed once, at its first
        // place, while the insert below keeps the later name.
        if (!catalogue.m_variables.contains(id))
            catalogue.m_typeIds.append(id);
        catalogue.m_variables.insert(id, zq::json::textForm(value));
    }
    for (const auto &[key, value] : objectOf(detail, "tournament_types").items())
        catalogue.m_labels.insert(typeId(key), zq::json::textForm(value));
    // A copy, so the catalogue does not depend on how long `detail` lives.
    catalogue.m_switches = objectOf(detail, "zenqua_settings");
    return catalogue;
}

std::optional<QString> TypeCatalogue::variable(qint64 typeId) const
{
    const auto found = m_variables.constFind(typeId);
    return found == m_variables.cend() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<QString> TypeCatalogue::label(qint64 typeId) const
{
    const auto found = m_labels.constFind(typeId);
    return found == m_labels.cend() ? std::nullopt : std::optional<QString>(*found);
}

QList<qint64> TypeCatalogue::offeredTypes() const
{
    QList<qint64> offered;
    for (const qint64 id : m_typeIds) {
        // With type 3 named "cup", the switches {"cup": 1} offer 3.
        const std::string name = m_variables.value(id).toStdString();
        if (zq::json::equalsInteger(m_switches, name, 1))
            offered.append(id);
    }
    return offered;
}

} // namespace zq::app
