// Where the secrets of the preference store are kept.
#pragma once

#include <QtCore/QString>

#include <qcoro/qcorotask.h>

namespace zq {

enum class CredentialStatus {
    Ok,
    NotFound,
    // No credential store answered (no service running, access refused, ...).
    Unavailable,
};

struct SecretLookup
{
    CredentialStatus status = CredentialStatus::NotFound;
    QString value;
};

// A store of secrets by key. Every operation is asynchronous because the
// system's store answers through a service of its own.
class CredentialStore
{
public:
    virtual ~CredentialStore();

    virtual QCoro::Task<SecretLookup> read(const QString &key) = 0;
    virtual QCoro::Task<CredentialStatus> write(const QString &key, const QString &value) = 0;
    // Removing a key that is not stored counts as Ok.
    virtual QCoro::Task<CredentialStatus> remove(const QString &key) = 0;
};

} // namespace zq
