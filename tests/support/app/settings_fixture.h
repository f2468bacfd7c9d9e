// A signed-in administrator with a tournament detail of the test's choosing
// loaded into the application state, and the settings page on the stack.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

#include "tests/support/app/core_fixture.h"
#include "toolkit/services/json_rules.h"

namespace zq::app {
class TournamentDetailPage;
}

using namespace zq::app;

namespace zq::test {

class SettingsFixture
{
public:
    static constexpr qint64 kTournamentId = 7;
    static constexpr auto kSaveRoute = "/zenqua/v1/tournament-save";

    // The demo tournament, which `change` may alter before it is served.
    static zq::json::Json demo();

    explicit SettingsFixture(const zq::json::Json &detail = demo());
    // Lets a reload that a save started end before the state goes.
    ~SettingsFixture();

    CoreFixture &core() { return m_core; }
    StandInServer &server() { return m_core.server(); }
    // Serves `detail` from now on.
    void serve(const zq::json::Json &detail);
    // Reloads the tournament and waits for the reload's end.
    void reload();
    // Pushes the settings page and waits until it has loaded.
    TournamentDetailPage *openPage();

    // The requests of `route` logged so far.
    QList<LoggedRequest> requestsOf(const QString &route) const;
    // Waits until `count` requests of `route` have arrived.
    bool waitForRequests(const QString &route, int count);

private:
    CoreFixture m_core;
    // Every served detail is newer than the one before, so a reload fetches it.
    qint64 m_stamp = 1000;
};

} // namespace zq::test
