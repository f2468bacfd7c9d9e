/*
 * Hosts the engine's view in a top-level window that is shown when the engine reports its next
 * frame. onCreate makes the engine and its controller, attaches the view and registers the frame
 * callback. That callback arms a one-time watch for the first paint, which runs the deferred step,
 * and then shows the window. Events are offered to the engine first and reach the base class when
 * the engine leaves them unhandled.
 */
#include "engine_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

#include <cstdio>
#include <utility>

#include "plugin_registrant.h"

EngineWindow::EngineWindow(const EngineProject &project)
    : m_project(project)
{ }

EngineWindow::~EngineWindow()
{
    // The base destructor tears down without calling onDestroy, so a controller still held at this
    // point has to be destroyed here.
    if (m_controller) {
        ZqViewControllerRef controller = m_controller;
        m_controller = nullptr;
        ZqViewControllerDestroy(controller);
    }
}

bool EngineWindow::onCreate()
{
    if (!TopLevelWindow::onCreate())
        return false;
    const QRect frame = clientRect();
    const qreal ratio = devicePixelRatioF();
    std::vector<const char *> argumentPointers;
    const ZqEngineProject project = m_project.view(argumentPointers);
    ZqViewControllerRef controller = nullptr;
    ZqEngineRef engine = ZqEngineCreate(&project);
    if (engine) {
        controller = ZqViewControllerCreate(
            qRound(frame.width() * ratio), qRound(frame.height() * ratio), engine);
        if (!controller)
            ZqEngineDestroy(engine);
    }
    if (!controller)
        std::fputs("Failed to create view controller.\n", stderr);
    if (m_controller)
        ZqViewControllerDestroy(m_controller);
    m_controller = controller;
    if (!m_controller || !ZqViewControllerGetEngine(m_controller)
        || !ZqViewControllerGetView(m_controller)) {
        return false;
    }
    registerPlatformPlugins(ZqViewControllerGetEngine(m_controller));
    attachContent(static_cast<QWidget *>(ZqViewGetWindow(ZqViewControllerGetView(m_controller))));
    // Registered before the redraw is forced, so the frame that redraw produces can trigger it.
    ZqEngineSetNextFrameCallback(
        ZqViewControllerGetEngine(m_controller),
        [](void *self) { static_cast<EngineWindow *>(self)->firstFrameReady(); }, this);
    ZqViewControllerForceRedraw(m_controller);
    return true;
}

namespace {

// Runs a step once, after the shown window's first paint: the application's
// widgets cover the view, so the paint may be any of theirs. The paint reaches
// the screen once its event is handled; the step runs on the next turn of the
// loop.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> step)
        : QObject(window)
        , m_window(window)
        , m_step(std::move(step))
    {
        // Installed on the application because a filter on the window itself would not see the
        // paints of its child widgets.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_painted || event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        m_painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // With `this` as context, the timer's step is dropped if the window, which owns the watch,
        // is deleted first.
        QTimer::singleShot(0, this, [this] {
            m_step();
            deleteLater();
        });
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_step;
    bool m_painted = false;
};

} // namespace

void EngineWindow::firstFrameReady()
{
    // The exchange empties the stored step, so a repeated call cannot run it twice. The watch is
    // in place before showWindow, or the first paint could pass unseen.
    if (std::function<void()> step = std::exchange(m_afterFirstFrame, {}))
        new FirstPaintWatch(this, std::move(step));
    showWindow();
}

void EngineWindow::onDestroy()
{
    if (m_controller) {
        ZqViewControllerRef controller = m_controller;
        // Cleared before the destruction, so an event arriving meanwhile finds no controller in
        // handleMessage and goes to the base class.
        m_controller = nullptr;
        ZqViewControllerDestroy(controller);
    }
    TopLevelWindow::onDestroy();
}

bool EngineWindow::handleMessage(QEvent *event)
{
    if (m_controller) {
        intptr_t result = 0;
        if (ZqViewControllerHandleTopLevelWindowProc(m_controller, this,
                static_cast<uint32_t>(event->type()), 0, reinterpret_cast<intptr_t>(event),
                &result)) {
            return result != 0;
        }
        if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange) {
            ZqEngineReloadSystemFonts(ZqViewControllerGetEngine(m_controller));
        }
    }
    return TopLevelWindow::handleMessage(event);
}
