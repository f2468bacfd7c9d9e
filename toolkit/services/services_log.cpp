/*
 * Defines both logging categories once for all code including the header.
 */
#include "toolkit/services/services_log.h"

namespace zq {
Q_LOGGING_CATEGORY(lcPreferences, "zq.preferences")
Q_LOGGING_CATEGORY(lcHttp, "zq.http")
} // namespace zq
