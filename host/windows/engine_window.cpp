#include "engine_window.h"

#include "plugin_registrant.h"

EngineWindow::EngineWindow(const EngineProject &project)
    : m_project(project)
{ }

EngineWindow::~EngineWindow()
{
    m_viewController.reset();
}

bool EngineWindow::onCreate()
{
    if (!Win32Window::onCreate()) {
        return false;
    }

    const RECT frame = clientRect();
    m_viewController = std::make_unique<EngineViewController>(
        frame.right - frame.left, frame.bottom - frame.top, m_project);
    if (m_viewController->engine() == nullptr || m_viewController->view() == nullptr) {
        return false;
    }
    registerPlatformPlugins(m_viewController->engine());
    attachContent(static_cast<HWND>(ZqViewGetWindow(m_viewController->view())));

    // The window stays hidden until there is something to see in it.
    ZqEngineSetNextFrameCallback(
        m_viewController->engine(),
        [](void *context) { static_cast<EngineWindow *>(context)->showWindow(); }, this);

    // Makes the engine produce a first frame even before anything changes.
    m_viewController->forceRedraw();
    return true;
}

void EngineWindow::onDestroy()
{
    // Ends the engine and its view together with the window.
    m_viewController.reset();
    Win32Window::onDestroy();
}

LRESULT EngineWindow::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The engine sees every message first; what it handles stays with it.
    if (m_viewController) {
        const std::optional<LRESULT> result
            = m_viewController->handleTopLevelWindowProc(window, message, wparam, lparam);
        if (result) {
            return *result;
        }
    }

    switch (message) {
    case WM_FONTCHANGE:
        if (m_viewController && m_viewController->engine() != nullptr) {
            ZqEngineReloadSystemFonts(m_viewController->engine());
        }
        break;
    }

    return Win32Window::handleMessage(window, message, wparam, lparam);
}
