// Reports the first frame a window puts on screen, for the start-up measure
// (tools/startup). Off unless the environment asks for it, so a normal start
// pays one getenv.
#pragma once

#include <QtCore/QString>

class QObject;

namespace zq {

// With ZQ_STARTUP_PROBE set, writes "first-frame <CLOCK_MONOTONIC in
// milliseconds>" to standard output once the widget named `objectName`
// (or a widget inside it) has painted while its window is shown, and flushes it. Safe to call once
// per process; later calls do nothing.
void installStartupProbe(const QString &objectName);

} // namespace zq
