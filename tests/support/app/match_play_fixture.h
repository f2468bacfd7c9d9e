// What the match-play tests share: the application core's fixture with a
// signed-in user who selected the demo tournament (id 7), a detail of our
// choosing served by the stand-in server and held by the tournament state,
// and the games page on the stack.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>

#include "tests/support/app/core_fixture.h"

#include <nlohmann/json.hpp>

namespace zq::app {
class GamesToPlayPage;
}

using namespace zq::app;

namespace zq::test {

class MatchPlayFixture
{
public:
    static constexpr qint64 kTournamentId = 7;
    static const QString kDetailRoute;

    MatchPlayFixture();
    ~MatchPlayFixture();

    CoreFixture &core() { return *m_core; }
    StandInServer &server() { return m_core->server(); }
    MessageBarHost &bars() { return m_core->bars(); }

    // The server answers the detail route with `detail` from now on.
    void serve(const nlohmann::ordered_json &detail);
    // Serves `detail` and waits until the tournament state holds it.
    void load(const nlohmann::ordered_json &detail);
    // Pushes a new games page and waits until it shows.
    GamesToPlayPage *openPage();
    // Pushes `screen` and waits until it shows.
    template <typename S>
    S *open(S *screen)
    {
        push(screen);
        return screen;
    }

    // The requests of `route`, in the order they came.
    QList<LoggedRequest> requestsTo(const QString &route) const;
    // Moves the fake clock past the request time-outs (a GET's and a POST's),
    // running the event loop.
    void passRequestTimeout();

private:
    void push(Screen *screen);

    std::unique_ptr<CoreFixture> m_core;
};

} // namespace zq::test
