/*
 * Creates an engine together with its view controller and wraps the controller's calls for a Win32
 * window. Once the controller exists it owns the engine, so the destructor destroys the controller
 * alone. After a failed creation, redraws do nothing and messages are reported as unhandled.
 */
#include "engine_view_controller.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Creates an engine for the project; the C texts point into the project,
// which outlives the call, and the engine copies what it keeps.
ZqEngineRef createEngine(const EngineProject &project)
{
    std::vector<const char *> arguments;
    const ZqEngineProject description = project.view(arguments);
    return ZqEngineCreate(&description);
}

} // namespace

EngineViewController::EngineViewController(int width, int height, const EngineProject &project)
{
    ZqEngineRef engine = createEngine(project);
    if (engine != nullptr) {
        ZqMessengerRef messenger = ZqEngineGetMessenger(engine);
        m_controller = ZqViewControllerCreate(width, height, engine);
        if (m_controller != nullptr) {
            // Stored only once the controller exists, so a refusal leaves no handle to the engine
            // destroyed below.
            m_engine = engine;
            m_messenger = messenger;
        } else {
            // A refused controller leaves the engine with us.
            ZqEngineDestroy(engine);
        }
    }
    if (m_controller == nullptr) {
        std::cerr << "Failed to create view controller." << std::endl;
        return;
    }
    m_view = ZqViewControllerGetView(m_controller);
}

EngineViewController::~EngineViewController()
{
    if (m_controller != nullptr) {
        ZqViewControllerDestroy(m_controller);
    }
}

void EngineViewController::forceRedraw()
{
    if (m_controller != nullptr) {
        ZqViewControllerForceRedraw(m_controller);
    }
}

std::optional<LRESULT> EngineViewController::handleTopLevelWindowProc(
    HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (m_controller == nullptr) {
        return std::nullopt;
    }
    // A handled message may have the result 0, so the presence of a value, not the value itself,
    // tells the caller that the engine took the message.
    intptr_t result = 0;
    if (ZqViewControllerHandleTopLevelWindowProc(
            m_controller, window, message, wparam, lparam, &result)) {
        return static_cast<LRESULT>(result);
    }
    return std::nullopt;
}
