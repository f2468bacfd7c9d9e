/*
 * Keeps secrets in a hash for tests. Each operation counts itself first, then waits out the set
 * latency, then checks whether the store is available, so a refused call is counted and delayed
 * like one that succeeds.
 */
#include "tests/support/memory_credential_store.h"

#include "toolkit/services/clock.h"

namespace zq::test {

QCoro::Task<SecretLookup> MemoryCredentialStore::read(const QString &key)
{
    ++m_operations;
    if (m_latencyMs > 0)
        co_await Clock::instance().delay(m_latencyMs);
    // Checked after the wait, so a switch made while an operation is waiting decides its answer.
    if (!m_available)
        co_return SecretLookup{CredentialStatus::Unavailable, {}};
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        co_return SecretLookup{CredentialStatus::NotFound, {}};
    co_return SecretLookup{CredentialStatus::Ok, *found};
}

QCoro::Task<CredentialStatus> MemoryCredentialStore::write(const QString &key, const QString &value)
{
    ++m_operations;
    if (m_latencyMs > 0)
        co_await Clock::instance().delay(m_latencyMs);
    if (!m_available)
        co_return CredentialStatus::Unavailable;
    m_entries.insert(key, value);
    co_return CredentialStatus::Ok;
}

QCoro::Task<CredentialStatus> MemoryCredentialStore::remove(const QString &key)
{
    ++m_operations;
    if (m_latencyMs > 0)
        co_await Clock::instance().delay(m_latencyMs);
    if (!m_available)
        co_return CredentialStatus::Unavailable;
    // Removing a key that isn't there also answers Ok.
    m_entries.remove(key);
    co_return CredentialStatus::Ok;
}

} // namespace zq::test
