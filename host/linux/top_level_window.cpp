#include "top_level_window.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <xcb/xcb.h>

#include "engine/engine_api.h"
#include "system_theme.h"
#include "window_geometry.h"

namespace {
int g_liveWindows = 0;
}

TopLevelWindow::TopLevelWindow()
{
    ++g_liveWindows;
}

TopLevelWindow::~TopLevelWindow()
{
    --g_liveWindows;
    // The derived part is gone already: only the base's own tear-down runs.
    tearDown(false);
}

int TopLevelWindow::liveWindowCount()
{
    return g_liveWindows;
}

bool TopLevelWindow::createWindow(const QString &title, QPoint origin, QSize size)
{
    destroyWindow();
    QScreen *screen = QGuiApplication::screenAt(origin);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const uint32_t dpi = ZqGetDpiForMonitor(screen);
    const ScaledGeometry physical
        = scaleToMonitor(origin.x(), origin.y(), size.width(), size.height(), dpi);
    // Qt places widgets in device-independent pixels and applies the screen's
    // own ratio on top, so the physical size is handed over divided by it.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const ScaledGeometry wanted = {qRound(physical.x / ratio), qRound(physical.y / ratio),
        qRound(physical.width / ratio), qRound(physical.height / ratio)};
    // Never larger than the part of the screen that windows may take: with
    // large text the screen has fewer logical pixels than the window asks for.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const ScaledGeometry logical
        = fitIntoArea(wanted, {area.x(), area.y(), area.width(), area.height()});
    setWindowTitle(title);
    move(logical.x, logical.y);
    m_outerSize = QSize(logical.width, logical.height);
    resize(m_outerSize);
    // An origin the area moved is in logical pixels; the one asked for keeps
    // its physical place.
    const bool moved = logical.x != wanted.x || logical.y != wanted.y;
    placeNatively(moved ? QPoint(qRound(logical.x * ratio), qRound(logical.y * ratio))
                        : QPoint(physical.x, physical.y));
    m_created = true;
    applySystemTheme(this);
    return onCreate();
}

void TopLevelWindow::showWindow()
{
    show();
}

void TopLevelWindow::destroyWindow()
{
    tearDown(true);
}

void TopLevelWindow::tearDown(bool runHooks)
{
    if (runHooks)
        onDestroy();
    if (!m_created)
        return;
    m_created = false;
    hide();
    // Ends the event loop as such; quit() would first try to close every other
    // window and give up while any of them still shows.
    if (m_quitOnDestroy)
        QCoreApplication::exit(0);
}

void TopLevelWindow::attachContent(QWidget *content)
{
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    content->setGeometry(clientRect());
    content->show();
    content->setFocus();
}

void TopLevelWindow::applyOuterSize()
{
    // The size asked for is the outer size, frame and title bar included; the
    // frame is known only once the window is mapped.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (!frame.isEmpty())
        resize(m_outerSize - frame);
}

void TopLevelWindow::placeNatively(QPoint physicalOrigin)
{
    // Qt keeps a window's position in whole logical pixels and multiplies it
    // by the screen's ratio when it places the native window, so a physical
    // origin that is no multiple of the ratio comes out rounded a second time
    // (12 becomes 9.6, then 10, then 12.5 and 13 at 125 %). On X the native
    // window goes to the physical origin itself; elsewhere Qt's place stays.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    // X carries the signed coordinates in 32-bit value slots.
    const uint32_t origin[]
        = {static_cast<uint32_t>(physicalOrigin.x()), static_cast<uint32_t>(physicalOrigin.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(winId()),
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, origin);
    xcb_flush(connection);
}

bool TopLevelWindow::handleMessage(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (m_content)
            m_content->setGeometry(clientRect());
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (m_content)
            m_content->setFocus();
        break;
    case QEvent::Show:
        applyOuterSize();
        break;
    case QEvent::Close:
        // Closing the window destroys it.
        event->accept();
        destroyWindow();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TopLevelWindow::event(QEvent *event)
{
    return handleMessage(event);
}
