/*
 * Checks a request body against a table of fields: misfit() looks up each field in table order and
 * lets hasKind() judge the value found, stopping at the first that fails. An absent field passes.
 */
#include "field_kinds.h"

#include <QtCore/QString>

#include "toolkit/services/json_rules.h"

namespace zq::demo {

bool hasKind(const Json &value, Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        return zq::json::integer64(value).has_value();
    case Kind::Text:
        return value.is_string();
    case Kind::Number:
        if (value.is_number())
            return true;
        if (value.is_string()) {
            bool ok = false;
            // Only ok matters, the number is dropped; the C locale applies, so "2.5" passes while
            // "2,5" and an empty text fail.
            QString::fromStdString(value.get<std::string>()).toDouble(&ok);
            return ok;
        }
        return false;
    case Kind::IntegerOrText:
        return zq::json::integerFromTextForm(value).has_value();
    case Kind::NumberOrNull:
        return value.is_null() || hasKind(value, Kind::Number);
    }
    return false;
}

const Field *misfit(const Json &body, std::span<const Field> fields)
{
    for (const Field &field : fields) {
        const Json *value = zq::json::find(body, field.name);
        // A null pointer means absent; a JSON null is still tested, and passes only as
        // NumberOrNull.
        if (value && !hasKind(*value, field.kind))
            return &field;
    }
    return nullptr;
}

} // namespace zq::demo
