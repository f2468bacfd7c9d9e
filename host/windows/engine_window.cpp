#include "engine_window.h"

#include "plugin_registrant.h"

EngineWindow::EngineWindow(const EngineProject &project)
    : m_project(project)
{ }

EngineWindow::~EngineWindow()
{
    view_controller_.reset();
}

bool EngineWindow::OnCreate()
{
    if (!Win32Window::OnCreate()) {
        return false;
    }

    const RECT frame = ClientRect();
    view_controller_ = std::make_unique<EngineViewController>(
        frame.right - frame.left, frame.bottom - frame.top, m_project);
    if (view_controller_->engine() == nullptr || view_controller_->view() == nullptr) {
        return false;
    }
    RegisterPlatformPlugins(view_controller_->engine());
    AttachContent(static_cast<HWND>(ZqViewGetWindow(view_controller_->view())));

    // The window stays hidden until there is something to see in it.
    ZqEngineSetNextFrameCallback(
        view_controller_->engine(),
        [](void *context) { static_cast<EngineWindow *>(context)->Show(); }, this);

    // Makes the engine produce a first frame even before anything changes.
    view_controller_->ForceRedraw();
    return true;
}

void EngineWindow::OnDestroy()
{
    // Ends the engine and its view together with the window.
    view_controller_.reset();
    Win32Window::OnDestroy();
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The engine sees every message first; what it handles stays with it.
    if (view_controller_) {
        const std::optional<LRESULT> result
            = view_controller_->HandleTopLevelWindowProc(window, message, wparam, lparam);
        if (result) {
            return *result;
        }
    }

    switch (message) {
    case WM_FONTCHANGE:
        if (view_controller_ && view_controller_->engine() != nullptr) {
            ZqEngineReloadSystemFonts(view_controller_->engine());
        }
        break;
    }

    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
