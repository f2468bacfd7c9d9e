// Installs a fresh preference store for one test: a settings file in a
// temporary folder and an in-memory credential store. The previous store is
// dropped; the next Preferences::instance() after this object goes makes the
// host's store again.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include "toolkit/services/preferences.h"

namespace zq::test {

class MemoryCredentialStore;

class TestPreferences
{
public:
    TestPreferences();
    ~TestPreferences();
    TestPreferences(const TestPreferences &) = delete;
    TestPreferences &operator=(const TestPreferences &) = delete;

    Preferences &preferences() const { return Preferences::instance(); }
    MemoryCredentialStore &credentials() const { return *m_credentials; }
    QString settingsFile() const;
    // The next run of the program: a new store over the same files and a
    // credential store that holds what this one held and answers as it did.
    void restart();

private:
    QTemporaryDir m_folder;
    MemoryCredentialStore *m_credentials;
};

} // namespace zq::test
