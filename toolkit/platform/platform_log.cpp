/*
 * Defines the log category that filter rules address as "zq.platform".
 */
#include "toolkit/platform/platform_log.h"

namespace zq {
Q_LOGGING_CATEGORY(lcPlatform, "zq.platform")
} // namespace zq
