// A platform service that answered with an error instead of a result.
#ifndef ZQ_PLATFORM_ERROR_H
#define ZQ_PLATFORM_ERROR_H

#include <QtCore/QString>

#include <stdexcept>

namespace zq {

class PlatformError : public std::runtime_error {
 public:
  PlatformError(QString code, QString message);

  // The service's error code, e.g. "location_services_disabled".
  const QString& code() const { return code_; }
  // The service's own description; the code when the service gave none.
  const QString& message() const { return message_; }

 private:
  QString code_;
  QString message_;
};

}  // namespace zq

#endif  // ZQ_PLATFORM_ERROR_H
