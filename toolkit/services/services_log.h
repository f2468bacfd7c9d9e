// Diagnostic categories of the services. Their lines go to the debug console
// only and never carry tokens, passwords or e-mail addresses.
#ifndef ZQ_SERVICES_LOG_H
#define ZQ_SERVICES_LOG_H

#include <QtCore/QLoggingCategory>

namespace zq {
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
}  // namespace zq

#endif  // ZQ_SERVICES_LOG_H
