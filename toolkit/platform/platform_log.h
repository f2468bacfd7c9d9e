// Diagnostic category of the platform services.
#pragma once

#include <QtCore/QLoggingCategory>

namespace zq {
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
} // namespace zq
