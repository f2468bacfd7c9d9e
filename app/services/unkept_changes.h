// What the user hears when a change they asked for did not reach the
// preference file: it holds for this run and is gone at the next start.
#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace zq::app {

// True when every one of `keys` reached the preference store for good
// (zq::Preferences::isKept). Otherwise tells the user, in red and once per
// run, that the change will not last, and gives false.
bool tellIfNotKept(QWidget *context, const QStringList &keys);

} // namespace zq::app
