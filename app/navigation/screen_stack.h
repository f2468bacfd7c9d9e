// The application's handle of its one screen stack, for code without a screen
// of its own.
#pragma once

#include "toolkit/ui/navigator_key.h"

namespace zq::app {

// The one handle of the application's screen stack; services without a
// screen of their own reach the current screen's context through it.
extern zq::NavigatorKey navigatorKey;

} // namespace zq::app
