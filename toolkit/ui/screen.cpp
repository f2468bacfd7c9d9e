#include "toolkit/ui/screen.h"

#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/observable.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zq {

StillShown::StillShown(const QWidget *context)
    : m_screen(Screen::of(context))
{ }

StillShown::operator bool() const
{
    return m_screen && m_screen->mounted();
}

bool isStillShown(const QWidget *context)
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
    connect(&LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this,
        &Screen::changeLanguage);
}

Screen::~Screen() = default;

void Screen::start()
{
    if (m_started)
        return;
    m_started = true;
    initState();
    build();
    // A loading view in the content makes the screen wait for it (the view
    // ends the wait when it leaves its loading state). A view of a screen
    // embedded in this one tells that screen, not this one.
    for (LoadStateView *view : findChildren<LoadStateView *>()) {
        if (view->state() == LoadStateView::State::Loading && Screen::of(view) == this)
            m_loading = true;
    }
    if (!m_loading)
        emit loaded();
}

void Screen::rebuild()
{
    if (m_started && !m_discarded)
        build();
}

void Screen::setLoading(bool loading)
{
    const bool wasLoaded = isLoaded();
    m_loading = loading;
    if (!wasLoaded && isLoaded())
        emit loaded();
}

bool Screen::mounted() const
{
    if (m_discarded)
        return false;
    if (m_onStack)
        return true;
    // An embedded screen is shown as long as the screen around it is.
    if (const Screen *outer = ancestorAbove<Screen>(this))
        return outer->mounted();
    return false;
}

QWidget *Screen::mainControl() const
{
    if (m_mainControl && isAncestorOf(m_mainControl) && m_mainControl->isVisibleTo(this)
        && m_mainControl->isEnabled())
        return m_mainControl;
    // A screen of pages under a bar of destinations: the page shown names it,
    // not the title bar above the pages.
    for (const BottomNavBar *bar : findChildren<BottomNavBar *>()) {
        if (of(bar) == this && bar->isVisibleTo(this))
            return bar->shownControl();
    }
    const QList<QWidget *> stops = tabStops(this);
    return stops.isEmpty() ? nullptr : stops.first();
}

Screen *Screen::of(const QWidget *context)
{
    return ancestorOf<Screen>(context);
}

Navigator *Screen::navigator() const
{
    return ancestorOf<Navigator>(this);
}

void Screen::watch(Observable *state)
{
    connect(state, &Observable::changed, this, [this] {
        if (m_started && mounted())
            refresh();
    });
}

void Screen::changeLanguage()
{
    if (m_started && mounted())
        retranslate();
}

void Screen::discard()
{
    m_discarded = true;
}

void Screen::setBody(QWidget *body)
{
    if (body == m_body)
        return;
    if (m_body) {
        // The screens inside the old content stop now: no guard of theirs
        // holds, and no change of language or state reaches them any more.
        for (Screen *inner : m_body->findChildren<Screen *>())
            inner->discard();
        if (auto *screen = qobject_cast<Screen *>(m_body))
            screen->discard();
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
    // The window went into another one (the host embeds the engine's view in
    // its own window after the application has built its first screen): the
    // frames now come from the new window.
    if (watched == m_frameSource && event->type() == QEvent::ParentChange
        && !m_postFrameCallbacks.empty()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_postFrameCallbacks.empty()) {
                    watchForNextFrame();
                    update();
                }
            },
            Qt::QueuedConnection);
    }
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
