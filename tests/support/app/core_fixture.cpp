/*
 * Builds and takes down the surroundings of an application-core test, and offers helpers that
 * drive them. The constructor brings up the server before it stores its address as the chosen
 * site, then builds the shell around a first screen. The destructor removes the shell first and
 * then runs the work this leaves in the event queue.
 */
#include "core_fixture.h"

#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/navigation/screen_stack.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "tests/support/leftover_work.h"

using namespace zq::app;

namespace zq::test {

CoreFixture::CoreFixture()
    : m_clock(std::make_unique<FakeClock>(kNowMs))
    , m_prefs(std::make_unique<TestPreferences>())
    , m_server(std::make_unique<StandInServer>())
    , m_shell(std::make_unique<AppShell>())
{
    installEnglish();
    if (!m_server->listen())
        qFatal("the stand-in server does not listen");
    wait(preferences().setString(
        QStringLiteral("selected_website"), m_server->baseUrl().toString()));
    m_shell->setNavigatorKey(&navigatorKey);
    m_appState = new AppState(m_shell.get());
    m_shell->resize(400, 700);
    m_first = new NamedScreen(QStringLiteral("first"));
    m_shell->setHome(m_first);
    m_shell->show();
}

CoreFixture::~CoreFixture()
{
    // The server, preferences and clock are still alive here, so resumed steps can use them.
    m_shell.reset();
    navigatorKey.attach(nullptr);
    // The routes of the gone shell complete through the event queue, and a
    // step they resume may queue the next (a reload writes the cache, then
    // lets the replaced detail go). They all run now, so no waiting step is
    // left parked when the test ends.
    deliverQueuedEvents();
}

void CoreFixture::installEnglish()
{
    if (!AppLocalizations::current() || AppLocalizations::current()->localeCode() != "en") {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }
}

void CoreFixture::wait(QCoro::Task<void> task)
{
    QCoro::waitFor(std::move(task));
}

// The token is stored together with the sign-in address, which is built from the chosen site, so a
// site must be selected before this is called.
void CoreFixture::storeToken(const QString &token)
{
    const QUrl signIn = QCoro::waitFor(buildApiUri(QStringLiteral("/player/login")));
    wait(Session::instance().storeTokens(signIn, token, QString()));
}

void CoreFixture::restartPreferences()
{
    m_prefs->restart();
    wait(preferences().load());
}

// Events run before each step of the clock, and once more at the end for what the last step made
// due. With steps of 10 ms that is at most 6000 rounds. `stepMs` must be above zero, or the limit
// is never reached.
bool CoreFixture::advanceUntil(const std::function<bool()> &done, int stepMs)
{
    for (int elapsed = 0; !done() && elapsed < 60000; elapsed += stepMs) {
        QCoreApplication::processEvents();
        m_clock->advance(stepMs);
    }
    QCoreApplication::processEvents();
    return done();
}

QStringList CoreFixture::takeBars(BarColour colour)
{
    QStringList texts;
    while (bars().isShowing()) {
        if (bars().currentColour() == colour)
            texts.append(bars().currentText());
        // Bars of another colour are removed too, since only the current bar can be read and the
        // next one has to move up.
        bars().removeCurrent();
    }
    return texts;
}

QString CoreFixture::reloadFailedText(int status)
{
    const AppLocalizations &l10n = *AppLocalizations::current();
    return l10n.tournament_reload_failed(
        QStringLiteral("Exception: ") + l10n.failed_to_load_tournament_details(status));
}

} // namespace zq::test
