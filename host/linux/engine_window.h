// The top-level window whose content is the engine's view.
#pragma once

#include <functional>

#include "engine/engine_api.h"
#include "engine_project.h"
#include "top_level_window.h"

class EngineWindow : public TopLevelWindow
{
    Q_OBJECT
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;

    // Runs `step` once the window's first frame is on screen: work that the
    // first frame does not show waits for it.
    void afterFirstFrame(std::function<void()> step) { m_afterFirstFrame = std::move(step); }

protected:
    bool onCreate() override;
    void onDestroy() override;
    bool handleMessage(QEvent *event) override;

private:
    void firstFrameReady();

    EngineProject m_project;
    std::function<void()> m_afterFirstFrame;
    ZqViewControllerRef m_controller = nullptr;
};
