// What the user hears when a change they asked for did not reach the
// preference file: it holds for this run and is gone at the next start.
#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace zq::app {

// The changes the user asks for that the preference store keeps. A change
// that will not last is told once per run for each of them.
enum class Change {
    Language,
    Site,
    SignIn,
    SignOut,
    // The tournament chosen to be shown.
    Tournament,
    // The player a standings page is narrowed to.
    PlayerFilter,
    // The setup wizard's first step skipped for a tournament.
    WizardStep,
};

// True when every one of `keys` reached the preference store for good
// (zq::Preferences::isKept). Otherwise tells the user, in red and once per
// run for each kind of change, that `change` will not last, and gives false.
bool tellIfNotKept(QWidget *context, Change change, const QStringList &keys);

} // namespace zq::app
