// Installs a fresh preference store for one test: a settings file in a
// temporary folder and an in-memory credential store. The previous store is
// dropped; the next Preferences::instance() after this object goes makes the
// host's store again.
#ifndef ZQ_TEST_TEST_PREFERENCES_H
#define ZQ_TEST_TEST_PREFERENCES_H

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include "toolkit/services/preferences.h"

namespace zq::test {

class MemoryCredentialStore;

class TestPreferences {
 public:
  TestPreferences();
  ~TestPreferences();
  TestPreferences(const TestPreferences&) = delete;
  TestPreferences& operator=(const TestPreferences&) = delete;

  Preferences& preferences() const { return Preferences::instance(); }
  MemoryCredentialStore& credentials() const { return *credentials_; }
  QString settingsFile() const;

 private:
  QTemporaryDir folder_;
  MemoryCredentialStore* credentials_;
};

}  // namespace zq::test

#endif  // ZQ_TEST_TEST_PREFERENCES_H
