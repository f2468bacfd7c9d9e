#include "tests/support/memory_credential_store.h"

namespace zq::test {

QCoro::Task<SecretLookup> MemoryCredentialStore::read(const QString& key) {
  ++operations_;
  if (!available_) co_return SecretLookup{CredentialStatus::Unavailable, {}};
  const auto found = entries_.constFind(key);
  if (found == entries_.constEnd()) co_return SecretLookup{CredentialStatus::NotFound, {}};
  co_return SecretLookup{CredentialStatus::Ok, *found};
}

QCoro::Task<CredentialStatus> MemoryCredentialStore::write(const QString& key, const QString& value) {
  ++operations_;
  if (!available_) co_return CredentialStatus::Unavailable;
  entries_.insert(key, value);
  co_return CredentialStatus::Ok;
}

QCoro::Task<CredentialStatus> MemoryCredentialStore::remove(const QString& key) {
  ++operations_;
  if (!available_) co_return CredentialStatus::Unavailable;
  entries_.remove(key);
  co_return CredentialStatus::Ok;
}

}  // namespace zq::test
