#include "toolkit/platform/platform_error.h"

namespace zq {

PlatformError::PlatformError(QString code, QString message)
    : std::runtime_error((message.isEmpty() ? code : message).toStdString()),
      code_(std::move(code)),
      message_(message.isEmpty() ? code_ : std::move(message)) {}

}  // namespace zq
