// The host's top-level window filled with the engine's view: it starts the
// engine when its window is created, registers the platform plugins, shows
// itself when the engine's first frame is ready and offers every message to
// the engine first.
#pragma once

#include <memory>

#include "engine_project.h"
#include "engine_view_controller.h"
#include "win32_window.h"

class EngineWindow : public Win32Window
{
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool onCreate() override;
    void onDestroy() override;

private:
    EngineProject m_project;
    // Owns the engine and the view; absent before the window exists and after
    // it is destroyed.
    std::unique_ptr<EngineViewController> m_viewController;
};
