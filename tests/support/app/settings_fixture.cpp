/*
 * Builds a core whose server already answers the detail, update and save routes, then signs in,
 * selects the tournament and loads it, so a test starts with the state filled. Serving another
 * detail changes only the server; the state follows at the next reload(). Requests are checked
 * through the server's log, either at once or by waiting for a number of them.
 */
#include "settings_fixture.h"

#include <QtTest/QtTest>

#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace zq::test {

zq::json::Json SettingsFixture::demo()
{
    return StandInServer::demoTournament();
}

SettingsFixture::SettingsFixture(const zq::json::Json &detail)
{
    // Map tiles are asked of the stand-in server, which has none.
    qputenv("ZQ_TILE_HOST", server().baseUrl().toString().toUtf8());
    serve(detail);
    server().script(QString::fromLatin1(kSaveRoute), {.body = R"({"message":"Saved."})"});
    m_core.storeToken(QStringLiteral("token-7"));
    CoreFixture::wait(
        m_core.preferences().setInt(QStringLiteral("selected_tournament_id"), kTournamentId));
    reload();
}

SettingsFixture::~SettingsFixture()
{
    // Members are destroyed after this body, so the core is still whole while the wait runs.
    TournamentProvider &provider = m_core.appState().tournament();
    if (!zq::test::waitUntil([&] { return !provider.isLoading(); }))
        qFatal("a reload of the tournament did not end");
}

void SettingsFixture::serve(const zq::json::Json &detail)
{
    server().script(QStringLiteral("/zenqua/v1/tournament-detail"),
        {.body = QByteArray::fromStdString(detail.dump())});
    // The stamp rises before it is sent, so the first detail goes with 1001 and the second with
    // 1002.
    server().script(
        QStringLiteral("/zenqua/v1/check-update"), {.body = QByteArray::number(++m_stamp)});
}

void SettingsFixture::reload()
{
    QCoro::waitFor(m_core.appState().tournament().reloadTournament(kTournamentId));
}

TournamentDetailPage *SettingsFixture::openPage()
{
    auto *page = new TournamentDetailPage;
    m_core.shell().navigator()->push(page);
    if (!zq::test::waitUntil([page] { return page->isLoaded(); }))
        qFatal("the detail page did not load");
    return page;
}

QList<LoggedRequest> SettingsFixture::requestsOf(const QString &route) const
{
    QList<LoggedRequest> found;
    // The cast is needed because server() is not const; the loop only reads the log.
    for (const LoggedRequest &request : const_cast<SettingsFixture *>(this)->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

bool SettingsFixture::waitForRequests(const QString &route, int count)
{
    // The whole log counts, not just what arrives after this call: with one save already logged,
    // waiting for the next takes a count of 2.
    return zq::test::waitUntil([&] { return requestsOf(route).size() >= count; });
}

} // namespace zq::test
