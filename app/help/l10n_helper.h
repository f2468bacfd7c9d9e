// The texts of the help guides, found by the key names the guides carry.
#pragma once

#include <QString>
#include <QStringView>

namespace zq::app {

class AppLocalizations;

class L10nHelper
{
public:
    // The text of the key named `name` in `localizations`. Only the names the
    // guides use are known: the nine guide titles, their 55 step texts, the
    // closing question and its "yes" and "no". Any other name, compared
    // exactly, gives "Key not found: " followed by the name, in every language.
    static QString getString(const AppLocalizations &localizations, QStringView name);
};

} // namespace zq::app
