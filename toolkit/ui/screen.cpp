#include "toolkit/ui/screen.h"

#include "toolkit/ui/navigator.h"
#include "toolkit/ui/observable.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zq {

StillShown::StillShown(QWidget *context)
    : m_screen(Screen::of(context))
{ }

StillShown::operator bool() const
{
    return m_screen && m_screen->mounted();
}

bool isStillShown(QWidget *context)
{
    return bool(StillShown(context));
}

Screen::Screen(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // A page hides what lies below it on the stack.
    setAutoFillBackground(true);
}

Screen::~Screen() = default;

void Screen::start()
{
    if (m_started)
        return;
    m_started = true;
    initState();
    build();
}

void Screen::rebuild()
{
    if (m_started)
        build();
}

bool Screen::mounted() const
{
    if (m_onStack)
        return true;
    // An embedded screen is shown as long as the screen around it is.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *outer = qobject_cast<Screen *>(w))
            return outer->mounted();
    }
    return false;
}

Screen *Screen::of(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *screen = qobject_cast<Screen *>(w))
            return screen;
    }
    return nullptr;
}

Navigator *Screen::navigator() const
{
    return Navigator::of(const_cast<Screen *>(this));
}

void Screen::watch(Observable *state)
{
    connect(state, &Observable::changed, this, &Screen::rebuild);
}

void Screen::setBody(QWidget *body)
{
    if (body == m_body)
        return;
    if (m_body) {
        m_layout->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    if (m_body)
        m_layout->addWidget(m_body);
}

void Screen::setMountedOnStack(bool mounted)
{
    m_onStack = mounted;
}

void Screen::addPostFrameCallback(std::function<void()> callback)
{
    m_postFrameCallbacks.push_back(std::move(callback));
    watchForNextFrame();
    update();
}

// A frame of a widget window is painted while its top-level widget handles an
// UpdateRequest; a call queued from there runs after that frame.
void Screen::watchForNextFrame()
{
    QWidget *source = window();
    if (m_frameSource == source)
        return;
    if (m_frameSource)
        m_frameSource->removeEventFilter(this);
    m_frameSource = source;
    source->installEventFilter(this);
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frameSource && event->type() == QEvent::UpdateRequest && isVisible()
        && !m_postFrameCallbacks.empty()) {
        m_frameSource->removeEventFilter(this);
        m_frameSource = nullptr;
        QMetaObject::invokeMethod(this, &Screen::runPostFrameCallbacks, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void Screen::runPostFrameCallbacks()
{
    auto callbacks = std::move(m_postFrameCallbacks);
    m_postFrameCallbacks.clear();
    for (auto &callback : callbacks)
        callback();
}

bool Screen::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        start();
        break;
    case QEvent::ParentChange:
        // The frames to wait for are now those of the new window.
        if (!m_postFrameCallbacks.empty())
            watchForNextFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace zq
