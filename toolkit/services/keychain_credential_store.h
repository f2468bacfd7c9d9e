// The system's credential store, reached through QtKeychain.
#ifndef ZQ_SERVICES_KEYCHAIN_CREDENTIAL_STORE_H
#define ZQ_SERVICES_KEYCHAIN_CREDENTIAL_STORE_H

#include "toolkit/services/credential_store.h"

namespace zq {

class KeychainCredentialStore final : public CredentialStore {
 public:
  // `service` names this application's entries in the system's store.
  explicit KeychainCredentialStore(QString service);

  QCoro::Task<SecretLookup> read(const QString& key) override;
  QCoro::Task<CredentialStatus> write(const QString& key, const QString& value) override;
  QCoro::Task<CredentialStatus> remove(const QString& key) override;

 private:
  QString service_;
};

}  // namespace zq

#endif  // ZQ_SERVICES_KEYCHAIN_CREDENTIAL_STORE_H
