/*
 * Sets up the shell, clock, preferences and local server that a test needs, with English texts and
 * a first screen in place before the shell is shown.
 */
#include "core_fixture.h"

#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/main.h"

namespace zq::test {

CoreFixture::CoreFixture()
    : clock_(std::make_unique<FakeClock>(kNowMs)),
      prefs_(std::make_unique<TestPreferences>()),
      server_(std::make_unique<StandInServer>()),
      shell_(std::make_unique<AppShell>()) {
  installEnglish();
  if (!server_->listen()) qFatal("the stand-in server does not listen");
  // The address exists only once listen() has succeeded, and the wait makes sure it is stored
  // before the home screen is created.
  wait(preferences().setString(QStringLiteral("selected_website"), server_->baseUrl().toString()));
  shell_->setNavigatorKey(&navigatorKey);
  shell_->resize(400, 700);
  first_ = new NamedScreen(QStringLiteral("first"));
  shell_->setHome(first_);
  shell_->show();
}

CoreFixture::~CoreFixture() {
  // The shell goes while the server, preferences and clock still exist; members are destroyed only
  // after this body.
  shell_.reset();
  navigatorKey.attach(nullptr);
}

void CoreFixture::installEnglish() {
  if (!AppLocalizations::current() || AppLocalizations::current()->localeCode() != "en") {
    AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
  }
}

void CoreFixture::wait(QCoro::Task<void> task) { QCoro::waitFor(std::move(task)); }

void CoreFixture::storeToken(const QString& token) {
  wait(preferences().setString(QStringLiteral("access_token"), token));
}

}  // namespace zq::test
