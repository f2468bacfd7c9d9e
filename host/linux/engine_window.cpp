#include "engine_window.h"

#include <QtCore/QEvent>

#include <cstdio>

#include "plugin_registrant.h"

EngineWindow::EngineWindow(const EngineProject& project) : project_(project) {}

EngineWindow::~EngineWindow() {
  if (controller_) {
    ZqViewControllerRef controller = controller_;
    controller_ = nullptr;
    ZqViewControllerDestroy(controller);
  }
}

bool EngineWindow::OnCreate() {
  if (!TopLevelWindow::OnCreate()) return false;
  const QRect frame = ClientRect();
  const qreal ratio = devicePixelRatioF();
  std::vector<const char*> argumentPointers;
  const ZqEngineProject project = toEngineProject(project_, argumentPointers);
  ZqViewControllerRef controller = nullptr;
  ZqEngineRef engine = ZqEngineCreate(&project);
  if (engine) {
    controller = ZqViewControllerCreate(qRound(frame.width() * ratio),
                                        qRound(frame.height() * ratio), engine);
    if (!controller) ZqEngineDestroy(engine);
  }
  if (!controller) std::fputs("Failed to create view controller.\n", stderr);
  if (controller_) ZqViewControllerDestroy(controller_);
  controller_ = controller;
  if (!controller_ || !ZqViewControllerGetEngine(controller_) || !ZqViewControllerGetView(controller_)) {
    return false;
  }
  RegisterPlatformPlugins(ZqViewControllerGetEngine(controller_));
  AttachContent(static_cast<QWidget*>(ZqViewGetWindow(ZqViewControllerGetView(controller_))));
  ZqEngineSetNextFrameCallback(
      ZqViewControllerGetEngine(controller_),
      [](void* self) { static_cast<EngineWindow*>(self)->Show(); }, this);
  ZqViewControllerForceRedraw(controller_);
  return true;
}

void EngineWindow::OnDestroy() {
  if (controller_) {
    ZqViewControllerRef controller = controller_;
    controller_ = nullptr;
    ZqViewControllerDestroy(controller);
  }
  TopLevelWindow::OnDestroy();
}

bool EngineWindow::HandleMessage(QEvent* event) {
  if (controller_) {
    intptr_t result = 0;
    if (ZqViewControllerHandleTopLevelWindowProc(controller_, this, static_cast<uint32_t>(event->type()),
                                                 0, reinterpret_cast<intptr_t>(event), &result)) {
      return result != 0;
    }
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange) {
      ZqEngineReloadSystemFonts(ZqViewControllerGetEngine(controller_));
    }
  }
  return TopLevelWindow::HandleMessage(event);
}
