#include "app/navigator_key.h"

zq::NavigatorKey navigatorKey;
