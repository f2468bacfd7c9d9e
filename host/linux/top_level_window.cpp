#include "top_level_window.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include "engine/engine_api.h"
#include "system_theme.h"
#include "window_geometry.h"

namespace {
int g_liveWindows = 0;
}

TopLevelWindow::TopLevelWindow() { ++g_liveWindows; }

TopLevelWindow::~TopLevelWindow() {
  --g_liveWindows;
  // The derived part is gone already: only the base's own tear-down runs.
  destroyWindow(false);
}

int TopLevelWindow::LiveWindowCount() { return g_liveWindows; }

bool TopLevelWindow::Create(const QString& title, QPoint origin, QSize size) {
  Destroy();
  QScreen* screen = QGuiApplication::screenAt(origin);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const uint32_t dpi = ZqGetDpiForMonitor(screen);
  const ScaledGeometry physical =
      ScaleToMonitor(origin.x(), origin.y(), size.width(), size.height(), dpi);
  // Qt places widgets in device-independent pixels and applies the screen's
  // own ratio on top, so the physical size is handed over divided by it.
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  setWindowTitle(title);
  move(qRound(physical.x / ratio), qRound(physical.y / ratio));
  outerSize_ = QSize(qRound(physical.width / ratio), qRound(physical.height / ratio));
  resize(outerSize_);
  created_ = true;
  ApplySystemTheme(this);
  return OnCreate();
}

void TopLevelWindow::Show() { show(); }

void TopLevelWindow::Destroy() { destroyWindow(true); }

void TopLevelWindow::destroyWindow(bool runHooks) {
  if (runHooks) OnDestroy();
  if (!created_) return;
  created_ = false;
  hide();
  // Ends the event loop as such; quit() would first try to close every other
  // window and give up while any of them still shows.
  if (quitOnDestroy_) QCoreApplication::exit(0);
}

void TopLevelWindow::AttachContent(QWidget* content) {
  content_ = content;
  if (!content) return;
  content->setParent(this);
  content->setGeometry(ClientRect());
  content->show();
  content->setFocus();
}

void TopLevelWindow::applyOuterSize() {
  // The size asked for is the outer size, frame and title bar included; the
  // frame is known only once the window is mapped.
  const QSize frame = frameGeometry().size() - geometry().size();
  if (!frame.isEmpty()) resize(outerSize_ - frame);
}

bool TopLevelWindow::HandleMessage(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      if (content_) content_->setGeometry(ClientRect());
      break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      if (content_) content_->setFocus();
      break;
    case QEvent::Show:
      applyOuterSize();
      break;
    case QEvent::Close:
      // Closing the window destroys it.
      event->accept();
      Destroy();
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

bool TopLevelWindow::event(QEvent* event) { return HandleMessage(event); }
