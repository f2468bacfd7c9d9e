// The top-level window whose content is the engine's view.
#pragma once

#include "engine/engine_api.h"
#include "engine_project.h"
#include "top_level_window.h"

class EngineWindow : public TopLevelWindow
{
    Q_OBJECT
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;

protected:
    bool onCreate() override;
    void onDestroy() override;
    bool handleMessage(QEvent *event) override;

private:
    EngineProject m_project;
    ZqViewControllerRef m_controller = nullptr;
};
