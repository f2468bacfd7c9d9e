/*
 * Defines the navigator handle that the header only declares as extern.
 */
#include "app/navigation/screen_stack.h"

namespace zq::app {

zq::NavigatorKey navigatorKey;

} // namespace zq::app
