/*
 * Turns a key's name into its enumeration value through a hash over the header's name table.
 */
#include "app/l10n/localization_key.h"

#include <QHash>
#include <QString>

namespace zq::app {

namespace l10n {

std::optional<Key> keyNamed(QStringView name)
{
    // Filled by the first call and constant afterwards; the position i in kKeyNames is also the
    // key's value.
    static const QHash<QString, Key> byName = [] {
        QHash<QString, Key> names;
        names.reserve(kKeyCount);
        for (int i = 0; i < kKeyCount; ++i) {
            const std::string_view keyName = kKeyNames[i];
            names.insert(QString::fromLatin1(keyName.data(), qsizetype(keyName.size())), keyAt(i));
        }
        return names;
    }();
    const auto found = byName.constFind(name.toString());
    if (found == byName.cend())
        return std::nullopt;
    return *found;
}

} // namespace l10n

} // namespace zq::app
