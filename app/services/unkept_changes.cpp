/*
 * Asks the preference store whether the keys behind a change are kept and, when one is not, shows
 * the notice that fits the change; the store also tracks which notices were given, so nothing is
 * remembered here.
 */
#include "app/services/unkept_changes.h"

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/services/common_functions.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

namespace {

// The store counts notices by this text, so each change needs its own: a sign-in notice leaves the
// sign-out notice still to come.
QString kindOf(Change change)
{
    switch (change) {
    case Change::Language:
        return QStringLiteral("language");
    case Change::Site:
        return QStringLiteral("site");
    case Change::SignIn:
        return QStringLiteral("sign-in");
    case Change::SignOut:
        return QStringLiteral("sign-out");
    case Change::Tournament:
        return QStringLiteral("tournament");
    case Change::PlayerFilter:
        return QStringLiteral("player filter");
    case Change::WizardStep:
        return QStringLiteral("wizard step");
    }
    return QString();
}

// A sign-in or a sign-out says what the next start does; any other change
// only that it will be lost.
QString noticeOf(Change change, const AppLocalizations &l10n)
{
    switch (change) {
    case Change::SignIn:
        return l10n.sign_in_not_kept_message();
    case Change::SignOut:
        return l10n.sign_out_not_kept_message();
    default:
        return l10n.change_not_kept_message();
    }
}

} // namespace

bool tellIfNotKept(QWidget *context, Change change, const QStringList &keys)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // An empty list of keys counts as kept.
    if (std::all_of(keys.cbegin(), keys.cend(),
            [&preferences](const QString &key) { return preferences.isKept(key); }))
        return true;
    // Taking the notice uses it up, so it is asked for only after a key has failed; a repeat shows
    // nothing but still gives false.
    if (preferences.takeUnkeptNotice(kindOf(change)))
        showError(context, noticeOf(change, AppLocalizations::of(context)));
    return false;
}

} // namespace zq::app
