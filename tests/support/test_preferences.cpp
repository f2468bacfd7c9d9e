/*
 * Puts Preferences on a file in a temporary folder and an in-memory credential store.
 */
#include "tests/support/test_preferences.h"

#include <memory>

#include "tests/support/memory_credential_store.h"

namespace zq::test {

TestPreferences::TestPreferences()
{
    auto credentials = std::make_unique<MemoryCredentialStore>();
    m_credentials = credentials.get();
    Preferences::install(std::make_unique<Preferences>(settingsFile(), std::move(credentials)));
}

TestPreferences::~TestPreferences()
{
    // Runs before the members are destroyed, so the temporary folder still exists at this point.
    Preferences::install(nullptr);
}

QString TestPreferences::settingsFile() const
{
    return m_folder.filePath(QStringLiteral("preferences.ini"));
}

} // namespace zq::test
