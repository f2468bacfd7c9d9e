#include "match_play_fixture.h"

#include <QtTest/QtTest>

#include <algorithm>

#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/games_to_play_page.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace zq::test {

const QString MatchPlayFixture::kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail");

MatchPlayFixture::MatchPlayFixture()
    : m_core(std::make_unique<CoreFixture>())
{
    m_core->storeToken(QStringLiteral("tok-1"));
    CoreFixture::wait(
        m_core->preferences().setInt(QStringLiteral("selected_tournament_id"), kTournamentId));
    server().script(QStringLiteral("/zenqua/v1/check-update"), {.body = "5"});
}

MatchPlayFixture::~MatchPlayFixture()
{
    // A save ends in a reload the page does not wait for; the tournament state
    // must not go while it still runs.
    TournamentProvider &tournament = m_core->appState().tournament();
    if (!zq::test::waitUntil([&tournament] { return !tournament.isLoading(); }))
        qFatal("a reload of the tournament did not end");
}

void MatchPlayFixture::serve(const nlohmann::ordered_json &detail)
{
    server().script(kDetailRoute, {.body = QByteArray::fromStdString(detail.dump())});
}

void MatchPlayFixture::load(const nlohmann::ordered_json &detail)
{
    serve(detail);
    TournamentProvider &tournament = m_core->appState().tournament();
    if (!QCoro::waitFor(tournament.reloadTournament(kTournamentId)))
        qFatal("the tournament detail did not load");
}

GamesToPlayPage *MatchPlayFixture::openPage()
{
    auto *page = new GamesToPlayPage;
    m_core->shell().navigator()->push(page);
    if (!zq::test::waitUntil([page] { return page->started() && page->isVisible(); }))
        qFatal("the games page did not show");
    return page;
}

void MatchPlayFixture::push(Screen *screen)
{
    // The push alone does not mean the screen is up, so the event loop runs until it has both
    // started and become visible.
    m_core->shell().navigator()->push(screen);
    if (!zq::test::waitUntil([screen] { return screen->started() && screen->isVisible(); }))
        qFatal("the screen did not show");
}

QList<LoggedRequest> MatchPlayFixture::requestsTo(const QString &route) const
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : m_core->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

void MatchPlayFixture::passRequestTimeout()
{
    // A request whose start is still queued gets its time-out running before time moves; started
    // afterwards, it would count from the later time and not run out.
    QCoreApplication::processEvents();
    // The longer time-out decides: with 10000 and 30000 ms the clock moves 31000 ms, so requests
    // of both kinds run out in one step.
    m_core->clock().advance(
        std::max(zq::Settings::requestTimeoutMs(), zq::Settings::postTimeoutMs()) + 1000);
    QCoreApplication::processEvents();
}

} // namespace zq::test
