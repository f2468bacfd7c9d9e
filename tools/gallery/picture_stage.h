// The stage on which the gallery and the help pictures photograph the
// program's screens: a preference store of its own in a temporary folder, the
// stand-in server on loopback serving the demo tournament as the default
// site, the application's pictures, and the application's shell shown in a
// window. Nothing of the user's real settings is read or written.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

#include "tests/support/fresh_preferences.h"
#include "tests/support/stand_in_server.h"

namespace zq::app {
class MyApp;
}

namespace zq::gallery {

class PictureStage
{
public:
    PictureStage();
    ~PictureStage();
    PictureStage(const PictureStage &) = delete;
    PictureStage &operator=(const PictureStage &) = delete;

    // Starts the server and shows the shell at `size` in `language`; what
    // failed, or an empty text when the stage stands.
    QString open(const QSize &size, const QString &language);

    test::StandInServer &server() { return m_server; }
    app::MyApp &shell() const { return *m_shell; }

    // Ends the shell before the program ends.
    void closeShell();

private:
    test::TestPreferences m_preferences;
    test::StandInServer m_server;
    std::unique_ptr<app::MyApp> m_shell;
};

} // namespace zq::gallery
