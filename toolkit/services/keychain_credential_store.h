// The system's credential store, reached through QtKeychain.
#pragma once

#include "toolkit/services/credential_store.h"

namespace zq {

class KeychainCredentialStore final : public CredentialStore
{
public:
    // `service` names this application's entries in the system's store.
    explicit KeychainCredentialStore(QString service);

    QCoro::Task<SecretLookup> read(const QString &key) override;
    QCoro::Task<CredentialStatus> write(const QString &key, const QString &value) override;
    QCoro::Task<CredentialStatus> remove(const QString &key) override;

private:
    QString m_service;
};

} // namespace zq
