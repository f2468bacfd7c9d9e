/*
 * Sets up the application shell for the help tests and drives it on their behalf. The constructor
 * stores the server's address as the selected site and points the assets at a temporary folder
 * before it creates the shell, so the shell starts with both in place. Setup steps that fail end
 * the run through qFatal, since no test could go on without them.
 */
#include "help_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "app/help/image_help_screen.h"
#include "app/main.h"
#include "app/navigation/screen_stack.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/assets.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace zq::test {

namespace {

class NamedScreen : public Screen
{
public:
    explicit NamedScreen(const QString &name) { setObjectName(name); }
};

} // namespace

HelpFixture::HelpFixture()
    : m_clock(std::make_unique<FakeClock>())
    , m_prefs(std::make_unique<TestPreferences>())
    , m_server(std::make_unique<StandInServer>())
{
    // The server must listen before its address is stored below.
    if (!m_server->listen())
        qFatal("the stand-in server does not listen");
    QCoro::waitFor(preferences().setString(
        QStringLiteral("selected_website"), m_server->baseUrl().toString()));
    Assets::setFolder(m_assets.path());
    m_shell = std::make_unique<MyApp>();
    m_shell->resize(480, 800);
    m_first = new NamedScreen(QStringLiteral("main_screen"));
    m_shell->setHome(m_first);
    m_shell->show();
    if (!QTest::qWaitForWindowExposed(m_shell.get()))
        qFatal("the shell was never shown");
}

HelpFixture::~HelpFixture()
{
    // Reset by hand because the steps below need the shell gone while the other members still
    // exist.
    m_shell.reset();
    navigatorKey.attach(nullptr);
    // The routes of the gone shell complete through the event queue; they
    // run now, so no waiting step is left parked when the test ends.
    QCoreApplication::sendPostedEvents();
}

Navigator &HelpFixture::navigator()
{
    return *m_shell->navigator();
}

MessageBarHost &HelpFixture::bars()
{
    return *m_shell->messageBars();
}

void HelpFixture::addPicture(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x90, 0xCA, 0xF9));
    QPainter painter(&image);
    // Half of each side, so the darker part covers the top left quarter: 200 by 150 of the default
    // 400 by 300.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(0x19, 0x76, 0xD2));
    painter.end();
    // The assets folder holds what the program names below "assets/".
    QString relative = name;
    // "assets/help_guides/x.jpg" becomes "help_guides/x.jpg"; 7 is the length of the prefix.
    if (relative.startsWith(QLatin1String("assets/")))
        relative = relative.mid(7);
    const QString file = m_assets.filePath(relative);
    // Saving an image does not create missing folders.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file))
        qFatal("could not write a test picture");
}

void HelpFixture::storeToken(const QString &token)
{
    const QUrl signIn = QCoro::waitFor(buildApiUri(QStringLiteral("/player/login")));
    QCoro::waitFor(Session::instance().storeTokens(signIn, token, QString()));
}

ImageHelpScreen *HelpFixture::openGuide(const HelpGuide &guide)
{
    auto *screen = new ImageHelpScreen(guide);
    navigator().push(screen);
    QCoreApplication::processEvents();
    // The focus is on the screen or on one of its controls.
    if (!zq::test::waitUntil([screen] {
            // May be null while the focus moves; isAncestorOf then returns false and the wait goes
            // on.
            QWidget *focused = QApplication::focusWidget();
            return screen->isVisible() && (focused == screen || screen->isAncestorOf(focused));
        }))
        qFatal("the guide did not show with the focus in it");
    return screen;
}

void HelpFixture::finishAnimations()
{
    // At most 60 steps of 16 ms, 960 ms in all, so a timer that never ends cannot hang the test.
    for (int i = 0; i < 60 && m_clock->activeTimerCount() > 0; ++i) {
        m_clock->advance(16);
        QCoreApplication::processEvents();
    }
}

} // namespace zq::test
