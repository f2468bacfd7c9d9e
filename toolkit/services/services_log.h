// Diagnostic categories of the services. Their lines go to the debug console
// only and never carry tokens, passwords or e-mail addresses.
#pragma once

#include <QtCore/QLoggingCategory>

namespace zq {
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
} // namespace zq
