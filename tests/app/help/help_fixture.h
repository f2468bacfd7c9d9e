// What the help tests share: the application's shell (its language state
// and catalogue), a fresh preference store, the fake clock, the stand-in
// server chosen as the site, a placeholder main page as the first screen and
// an assets folder of the test's own.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

#include "tests/support/fake_clock.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/fresh_preferences.h"

namespace zq::app {
class ImageHelpScreen;
}
namespace zq::app {
class MyApp;
}
namespace zq::app {
struct HelpGuide;
}

namespace zq {
class MessageBarHost;
class Navigator;
class Screen;
} // namespace zq

using namespace zq::app;

namespace zq::test {

class HelpFixture
{
public:
    HelpFixture();
    ~HelpFixture();

    MyApp &shell() { return *m_shell; }
    StandInServer &server() { return *m_server; }
    Preferences &preferences() { return m_prefs->preferences(); }
    FakeClock &clock() { return *m_clock; }
    Navigator &navigator();
    MessageBarHost &bars();
    Screen *first() const { return m_first; }
    // The assets folder the screens read their pictures from; empty at first.
    QString assetsFolder() const { return m_assets.path(); }

    // Writes a picture of `size` under `name` ("assets/help_guides/x.jpg").
    void addPicture(const QString &name, const QSize &size = QSize(400, 300));
    // Stores `token` as the access token the chosen site issued.
    void storeToken(const QString &token);
    // Pushes the guide over the first screen and lets it show.
    ImageHelpScreen *openGuide(const HelpGuide &guide);
    // Moves the clock on in frames until running animations have ended.
    void finishAnimations();

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<TestPreferences> m_prefs;
    std::unique_ptr<StandInServer> m_server;
    QTemporaryDir m_assets;
    std::unique_ptr<MyApp> m_shell;
    Screen *m_first = nullptr;
};

} // namespace zq::test
