// Diagnostic category of the platform services.
#ifndef ZQ_PLATFORM_LOG_H
#define ZQ_PLATFORM_LOG_H

#include <QtCore/QLoggingCategory>

namespace zq {
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
}  // namespace zq

#endif  // ZQ_PLATFORM_LOG_H
