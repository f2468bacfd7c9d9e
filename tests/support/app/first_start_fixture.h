// What the first-start tests share: the English catalogue, a fresh
// preference store, the fake clock and plugins, a stand-in server that is the
// default site (and so the directory), and the application's own shell.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "tests/support/fake_clock.h"
#include "tests/support/fake_plugins.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/fresh_preferences.h"

namespace zq::app {
class MyApp;
}

namespace zq {
class Navigator;
class Screen;
} // namespace zq

using namespace zq::app;

namespace zq::test {

class FirstStartFixture
{
public:
    static constexpr qint64 kNowMs = 1745330400000;

    FirstStartFixture();
    ~FirstStartFixture();

    // The default site: it serves the directory and takes the registrations.
    StandInServer &directory() { return *m_directory; }
    QString defaultSite() const { return m_directory->baseUrl().toString(); }
    Preferences &preferences() { return m_prefs->preferences(); }
    TestPreferences &store() { return *m_prefs; }
    // The program quits and starts again: the shell goes, and the preference
    // store is made again over the same files. The next shell() is new.
    void restart();
    FakeClock &clock() { return *m_clock; }
    FakePlugins &plugins() { return *m_plugins; }

    // The application's shell, made on first use. Showing it starts the
    // launch flow unless `home` takes the launch page's place first.
    MyApp &shell();
    void show(Screen *home = nullptr);
    Navigator *navigator();
    // The top entry of the stack.
    Screen *current();
    static void wait(QCoro::Task<void> task);

    // The directory's reply with these sites, each at 49.0, 16.0.
    static QByteArray directoryOf(const QStringList &sites);

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<TestPreferences> m_prefs;
    std::unique_ptr<FakePlugins> m_plugins;
    std::unique_ptr<StandInServer> m_directory;
    std::unique_ptr<MyApp> m_shell;
};

} // namespace zq::test
