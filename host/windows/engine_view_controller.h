// The engine's view controller as the host holds it: it starts an engine for
// a project in a view of a given size and owns engine and view from then on.
#ifndef ZQ_HOST_WINDOWS_ENGINE_VIEW_CONTROLLER_H
#define ZQ_HOST_WINDOWS_ENGINE_VIEW_CONTROLLER_H

#include <windows.h>

#include <optional>

#include "engine/engine_api.h"
#include "engine_project.h"

class EngineViewController {
 public:
  // Starts the engine for the project in a view of width by height physical
  // pixels. When the engine library refuses, a line goes to the standard error
  // stream and the controller has no engine and no view.
  EngineViewController(int width, int height, const EngineProject& project);
  ~EngineViewController();

  EngineViewController(const EngineViewController&) = delete;
  EngineViewController& operator=(const EngineViewController&) = delete;

  ZqEngineRef engine() const { return engine_; }
  ZqMessengerRef messenger() const { return messenger_; }
  ZqViewRef view() const { return view_; }

  void ForceRedraw();

  // Offers a message of the top-level window to the engine; the result to
  // return when the engine handled it.
  std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                  LPARAM lparam);

 private:
  ZqViewControllerRef controller_ = nullptr;
  ZqEngineRef engine_ = nullptr;
  ZqMessengerRef messenger_ = nullptr;
  ZqViewRef view_ = nullptr;
};

#endif
