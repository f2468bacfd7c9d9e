#include "app/navigator_key.h"

namespace zq::app {

zq::NavigatorKey navigatorKey;

} // namespace zq::app
