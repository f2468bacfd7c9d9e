/*
 * Builds the error, an empty message replaced by the code: by m_code once code is moved from.
 */
#include "toolkit/platform/platform_error.h"

namespace zq {

PlatformError::PlatformError(QString code, QString message)
    : std::runtime_error((message.isEmpty() ? code : message).toStdString())
    , m_code(std::move(code))
    , m_message(message.isEmpty() ? m_code : std::move(message))
{ }

} // namespace zq
