// A credential store in memory, for tests. It can also play a system without
// any credential store (setAvailable(false)).
#ifndef ZQ_TEST_MEMORY_CREDENTIAL_STORE_H
#define ZQ_TEST_MEMORY_CREDENTIAL_STORE_H

#include <QtCore/QHash>

#include "toolkit/services/credential_store.h"

namespace zq::test {

class MemoryCredentialStore final : public CredentialStore {
 public:
  QCoro::Task<SecretLookup> read(const QString& key) override;
  QCoro::Task<CredentialStatus> write(const QString& key, const QString& value) override;
  QCoro::Task<CredentialStatus> remove(const QString& key) override;

  void setAvailable(bool available) { available_ = available; }
  // What the store holds, and how many operations reached it.
  const QHash<QString, QString>& entries() const { return entries_; }
  int operationCount() const { return operations_; }

 private:
  QHash<QString, QString> entries_;
  bool available_ = true;
  int operations_ = 0;
};

}  // namespace zq::test

#endif  // ZQ_TEST_MEMORY_CREDENTIAL_STORE_H
