// A credential store in memory, for tests. It can also play a system without
// any credential store (setAvailable(false)), and one that takes its time.
#pragma once

#include <QtCore/QHash>

#include "toolkit/services/credential_store.h"

namespace zq::test {

class MemoryCredentialStore final : public CredentialStore
{
public:
    QCoro::Task<SecretLookup> read(const QString &key) override;
    QCoro::Task<CredentialStatus> write(const QString &key, const QString &value) override;
    QCoro::Task<CredentialStatus> remove(const QString &key) override;

    void setAvailable(bool available) { m_available = available; }
    // Every answer takes `ms` of the application clock's time from now on, as
    // the system's store answers through a service of its own (0: at once).
    void setLatency(int ms) { m_latencyMs = ms; }
    // What the store holds, and how many operations reached it.
    const QHash<QString, QString> &entries() const { return m_entries; }
    int operationCount() const { return m_operations; }

private:
    QHash<QString, QString> m_entries;
    bool m_available = true;
    int m_latencyMs = 0;
    int m_operations = 0;
};

} // namespace zq::test
