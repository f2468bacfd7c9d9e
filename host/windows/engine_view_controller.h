// The engine's view controller as the host holds it: it starts an engine for
// a project in a view of a given size and owns engine and view from then on.
#pragma once

#include <windows.h>

#include <optional>

#include "engine/engine_api.h"
#include "engine_project.h"

class EngineViewController
{
public:
    // Starts the engine for the project in a view of width by height physical
    // pixels. When the engine library refuses, a line goes to the standard error
    // stream and the controller has no engine and no view.
    EngineViewController(int width, int height, const EngineProject &project);
    ~EngineViewController();

    EngineViewController(const EngineViewController &) = delete;
    EngineViewController &operator=(const EngineViewController &) = delete;

    ZqEngineRef engine() const { return m_engine; }
    ZqMessengerRef messenger() const { return m_messenger; }
    ZqViewRef view() const { return m_view; }

    void forceRedraw();

    // Offers a message of the top-level window to the engine; the result to
    // return when the engine handled it.
    std::optional<LRESULT> handleTopLevelWindowProc(
        HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    ZqViewControllerRef m_controller = nullptr;
    ZqEngineRef m_engine = nullptr;
    ZqMessengerRef m_messenger = nullptr;
    ZqViewRef m_view = nullptr;
};
