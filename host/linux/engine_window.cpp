#include "engine_window.h"

#include <QtCore/QEvent>

#include <cstdio>

#include "plugin_registrant.h"

EngineWindow::EngineWindow(const EngineProject &project)
    : m_project(project)
{ }

EngineWindow::~EngineWindow()
{
    if (m_controller) {
        ZqViewControllerRef controller = m_controller;
        m_controller = nullptr;
        ZqViewControllerDestroy(controller);
    }
}

bool EngineWindow::onCreate()
{
    if (!TopLevelWindow::onCreate())
        return false;
    const QRect frame = clientRect();
    const qreal ratio = devicePixelRatioF();
    std::vector<const char *> argumentPointers;
    const ZqEngineProject project = m_project.view(argumentPointers);
    ZqViewControllerRef controller = nullptr;
    ZqEngineRef engine = ZqEngineCreate(&project);
    if (engine) {
        controller = ZqViewControllerCreate(
            qRound(frame.width() * ratio), qRound(frame.height() * ratio), engine);
        if (!controller)
            ZqEngineDestroy(engine);
    }
    if (!controller)
        std::fputs("Failed to create view controller.\n", stderr);
    if (m_controller)
        ZqViewControllerDestroy(m_controller);
    m_controller = controller;
    if (!m_controller || !ZqViewControllerGetEngine(m_controller)
        || !ZqViewControllerGetView(m_controller)) {
        return false;
    }
    registerPlatformPlugins(ZqViewControllerGetEngine(m_controller));
    attachContent(static_cast<QWidget *>(ZqViewGetWindow(ZqViewControllerGetView(m_controller))));
    ZqEngineSetNextFrameCallback(
        ZqViewControllerGetEngine(m_controller),
        [](void *self) { static_cast<EngineWindow *>(self)->showWindow(); }, this);
    ZqViewControllerForceRedraw(m_controller);
    return true;
}

void EngineWindow::onDestroy()
{
    if (m_controller) {
        ZqViewControllerRef controller = m_controller;
        m_controller = nullptr;
        ZqViewControllerDestroy(controller);
    }
    TopLevelWindow::onDestroy();
}

bool EngineWindow::handleMessage(QEvent *event)
{
    if (m_controller) {
        intptr_t result = 0;
        if (ZqViewControllerHandleTopLevelWindowProc(m_controller, this,
                static_cast<uint32_t>(event->type()), 0, reinterpret_cast<intptr_t>(event),
                &result)) {
            return result != 0;
        }
        if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange) {
            ZqEngineReloadSystemFonts(ZqViewControllerGetEngine(m_controller));
        }
    }
    return TopLevelWindow::handleMessage(event);
}
