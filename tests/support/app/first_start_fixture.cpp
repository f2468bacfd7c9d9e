#include "first_start_fixture.h"

#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/navigation/screen_stack.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace zq::test {

FirstStartFixture::FirstStartFixture()
    : m_clock(std::make_unique<FakeClock>(kNowMs))
    , m_prefs(std::make_unique<TestPreferences>())
    , m_plugins(std::make_unique<FakePlugins>())
    , m_directory(std::make_unique<StandInServer>())
{
    if (!AppLocalizations::current() || AppLocalizations::current()->localeCode() != "en")
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    if (!m_directory->listen())
        qFatal("the stand-in server does not listen");
    qputenv("ZQ_DEFAULT_SITE", m_directory->baseUrl().toString().toUtf8());
    // The map asks the stand-in site for its tiles, which has none.
    qputenv("ZQ_TILE_HOST", m_directory->baseUrl().toString().toUtf8());
    // Until a test scripts another reply, the directory lists no sites: {"websites": []}.
    m_directory->script(QStringLiteral("/zenqua/v1/websites"), {.body = directoryOf({})});
}

FirstStartFixture::~FirstStartFixture()
{
    m_shell.reset();
    navigatorKey.attach(nullptr);
    // The routes of the gone shell complete through the event queue; they
    // run now, so no waiting step is left parked when the test ends.
    QCoreApplication::sendPostedEvents();
    // The variables belong to the whole process and would otherwise name a server that is gone.
    qunsetenv("ZQ_DEFAULT_SITE");
    qunsetenv("ZQ_TILE_HOST");
}

void FirstStartFixture::restart()
{
    // The shell goes and its queued work runs before the store is made again, so that late steps
    // do not run after the restart.
    m_shell.reset();
    navigatorKey.attach(nullptr);
    QCoreApplication::sendPostedEvents();
    m_prefs->restart();
}

MyApp &FirstStartFixture::shell()
{
    if (!m_shell) {
        m_shell = std::make_unique<MyApp>();
        m_shell->resize(480, 900);
    }
    return *m_shell;
}

void FirstStartFixture::show(Screen *home)
{
    // The home is replaced before the shell is shown, because showing it starts the launch flow.
    if (home)
        shell().setHome(home);
    shell().show();
    if (!QTest::qWaitForWindowExposed(&shell()))
        qFatal("the shell was never shown");
}

// Makes the shell if there is none yet, as does current().
Navigator *FirstStartFixture::navigator()
{
    return shell().navigator();
}

Screen *FirstStartFixture::current()
{
    return navigator()->current();
}

void FirstStartFixture::wait(QCoro::Task<void> task)
{
    QCoro::waitFor(std::move(task));
}

// Sites are put into the JSON as they stand, so they must hold no quotes or backslashes.
QByteArray FirstStartFixture::directoryOf(const QStringList &sites)
{
    QStringList entries;
    for (const QString &site : sites) {
        entries << QStringLiteral(R"({"website": "%1", "description": "About %1",)"
                                  R"( "latitude": 49.0, "longitude": 16.0})")
                       .arg(site);
    }
    return QStringLiteral(R"({"websites": [%1]})").arg(entries.join(u',')).toUtf8();
}

} // namespace zq::test
