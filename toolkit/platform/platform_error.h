// A platform service that answered with an error instead of a result.
#pragma once

#include <QtCore/QString>

#include <stdexcept>

namespace zq {

class PlatformError : public std::runtime_error
{
public:
    PlatformError(QString code, QString message);

    // The service's error code, e.g. "location_services_disabled".
    const QString &code() const { return m_code; }
    // The service's own description; the code when the service gave none.
    const QString &message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

} // namespace zq
