#include "app/services/unkept_changes.h"

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/services/common_functions.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

bool tellIfNotKept(QWidget *context, const QStringList &keys)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    if (std::all_of(keys.cbegin(), keys.cend(),
            [&preferences](const QString &key) { return preferences.isKept(key); }))
        return true;
    if (preferences.takeUnkeptNotice())
        showError(context, AppLocalizations::of(context).change_not_kept_message());
    return false;
}

} // namespace zq::app
