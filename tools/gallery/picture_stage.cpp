#include "picture_stage.h"

#include "app/main.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "tests/support/leftover_work.h"
#include "toolkit/platform/assets.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThreadPool>
#include <QtTest/QTest>

namespace zq::gallery {

using app::MyApp;

PictureStage::PictureStage() = default;

PictureStage::~PictureStage() = default;

QString PictureStage::open(const QSize &size, const QString &language)
{
    m_server.serveDemoTournament();
    if (!m_server.listen())
        return QStringLiteral("the stand-in server could not listen on loopback");
    qputenv("ZQ_DEFAULT_SITE", m_server.baseUrl().toString().toUtf8());

    Assets::setFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets"));

    // The pointer rests outside the window, so no control shows as hovered.
    QCursor::setPos(-1000, -1000);
    // The application's own shell: its catalogue follows the language.
    m_shell = std::make_unique<MyApp>();
    MyApp &shell = *m_shell;
    shell.resize(size);
    shell.state().locale().setLocale(language);
    shell.show();
    if (!QTest::qWaitForWindowExposed(&shell))
        return QStringLiteral("the window was never shown");
    return QString();
}

void PictureStage::closeShell()
{
    // The gone shell's routes complete through the event queue; they run
    // before the program ends, so no awaiting step is left parked. So does
    // a reload whose detail is still being read on Qt's pool, once the read
    // is done.
    m_shell.reset();
    do {
        QThreadPool::globalInstance()->waitForDone();
        test::deliverQueuedEvents();
    } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
}

} // namespace zq::gallery
