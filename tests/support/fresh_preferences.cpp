/*
 * Puts a preference store over a temporary file and in-memory credentials in place for the whole
 * process, and can replace it to imitate a restart.
 */
#include "tests/support/fresh_preferences.h"

#include <memory>

#include "tests/support/memory_credential_store.h"

namespace zq::test {

TestPreferences::TestPreferences()
{
    auto credentials = std::make_unique<MemoryCredentialStore>();
    // Taken before the move; the installed store owns the credentials, so this pointer must be
    // renewed whenever the store is replaced.
    m_credentials = credentials.get();
    Preferences::install(std::make_unique<Preferences>(settingsFile(), std::move(credentials)));
}

TestPreferences::~TestPreferences()
{
    Preferences::install(nullptr);
}

void TestPreferences::restart()
{
    // Copied while the old credentials still exist, since dropping the old store destroys them.
    auto credentials = std::make_unique<MemoryCredentialStore>(*m_credentials);
    m_credentials = credentials.get();
    // The old store goes first, as the old process ends before the new starts.
    Preferences::install(nullptr);
    Preferences::install(std::make_unique<Preferences>(settingsFile(), std::move(credentials)));
}

QString TestPreferences::settingsFile() const
{
    return m_folder.filePath(QStringLiteral("preferences.ini"));
}

} // namespace zq::test
