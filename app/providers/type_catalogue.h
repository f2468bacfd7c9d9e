// The tournament types a site offers: three maps of the tournament detail
// (the whole detail of id 0 is this catalogue alone).
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class TypeCatalogue
{
public:
    // Reads `type_variables` (type id to the name of its switch),
    // `tournament_types` (type id to its label) and `zenqua_settings` (the
    // switches). Each is an empty object when absent; a value that is not an
    // object, or a type id that is not a decimal integer, throws
    // zq::json::ReadError. Names and labels are taken in their text form.
    static TypeCatalogue read(const zq::json::Json &detail);

    // The type ids of `type_variables`, in the order the site sent them.
    const QList<qint64> &typeIds() const { return m_typeIds; }
    std::optional<QString> variable(qint64 typeId) const;
    std::optional<QString> label(qint64 typeId) const;
    const zq::json::Json &switches() const { return m_switches; }

    // The types a new tournament may have: those whose switch holds the JSON
    // integer 1 (true and "1" do not count), in the order of typeIds().
    QList<qint64> offeredTypes() const;

private:
    QList<qint64> m_typeIds;
    QMap<qint64, QString> m_variables;
    QMap<qint64, QString> m_labels;
    zq::json::Json m_switches = zq::json::Json::object();
};

} // namespace zq::app
