#include "field_kinds.h"

#include <QtCore/QString>

namespace zq::demo {

bool hasKind(const Json &value, Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        return value.is_number_integer();
    case Kind::Text:
        return value.is_string();
    case Kind::Number:
        if (value.is_number())
            return true;
        if (value.is_string()) {
            bool ok = false;
            QString::fromStdString(value.get<std::string>()).toDouble(&ok);
            return ok;
        }
        return false;
    }
    return false;
}

} // namespace zq::demo
