#include "toolkit/ui/navigator.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/screen.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <coroutine>
#include <utility>

namespace zq {

namespace detail {

// The outcome of one entry of the stack, shared between the navigator and the
// task that awaits it.
struct RouteResult
{
    bool done = false;
    QVariant value;
    std::coroutine_handle<> waiter;

    // Queued, so the navigation that completes an entry finishes before its
    // awaiter continues (and perhaps navigates again).
    static void complete(std::shared_ptr<RouteResult> result, QVariant value)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [result, value = std::move(value)] {
                if (result->done)
                    return;
                result->done = true;
                result->value = value;
                if (auto waiter = std::exchange(result->waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    }
};

struct RouteResultAwaiter
{
    std::shared_ptr<RouteResult> result;
    bool await_ready() const noexcept { return result->done; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { result->waiter = waiter; }
    QVariant await_resume() const { return result->value; }
};

} // namespace detail

namespace {

QCoro::Task<QVariant> awaitResult(std::shared_ptr<detail::RouteResult> result)
{
    // A named awaiter (rule 2 in screen_task.h): a temporary one released the
    // shared result once too often.
    detail::RouteResultAwaiter awaiter{std::move(result)};
    co_return co_await awaiter;
}

// Gives the focus back to the top entry once the events of the moment have
// run, unless it has gone elsewhere meanwhile.
void takeFocusSoon(Navigator *navigator)
{
    QMetaObject::invokeMethod(
        navigator,
        [navigator] {
            if (QApplication::focusWidget() == navigator)
                navigator->takeFocus();
        },
        Qt::QueuedConnection);
}

} // namespace

Navigator::Navigator(QWidget *parent)
    : QWidget(parent)
{
    // Some keys are seen before the focused control (see eventFilter).
    qApp->installEventFilter(this);
    // What lies under a dialog is out of a screen reader's reach too.
    installAccessibility();
}

Navigator::~Navigator()
{
    // Nobody awaits an entry for ever: the entries complete, without a value.
    std::vector<Entry> entries = std::exchange(m_entries, {});
    for (const Entry &entry : entries) {
        if (entry.screen)
            entry.screen->setMountedOnStack(false);
        detail::RouteResult::complete(entry.result, {});
    }
}

QCoro::Task<QVariant> Navigator::push(Screen *screen)
{
    return awaitResult(addEntry(screen));
}

QCoro::Task<QVariant> Navigator::pushReplacement(Screen *screen, QVariant resultOfReplaced)
{
    const Screen *focused = holdsFocus(current()) ? current() : nullptr;
    std::vector<Entry> replaced;
    if (!m_entries.empty()) {
        replaced.push_back(m_entries.back());
        m_entries.pop_back();
    }
    auto result = addEntry(screen);
    for (auto &entry : replaced)
        removeEntry(entry, resultOfReplaced, focused);
    return awaitResult(std::move(result));
}

QCoro::Task<QVariant> Navigator::pushAndRemoveUntilEmpty(Screen *screen)
{
    const Screen *focused = holdsFocus(current()) ? current() : nullptr;
    std::vector<Entry> removed = std::exchange(m_entries, {});
    auto result = addEntry(screen);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        removeEntry(*it, {}, focused);
    return awaitResult(std::move(result));
}

bool Navigator::pop(QVariant result)
{
    if (!canPop())
        return false;
    Entry top = m_entries.back();
    m_entries.pop_back();
    removeEntry(top, result);
    updateVisibility();
    emit stackChanged();
    return true;
}

void Navigator::popUntilFirst()
{
    popAbove(0);
}

void Navigator::popUntilEntryOf(const QWidget *context)
{
    const Screen *entry = entryOf(context);
    for (int i = 0; entry && i < depth(); ++i) {
        if (at(i) == entry) {
            popAbove(i);
            return;
        }
    }
}

void Navigator::popAbove(int index)
{
    bool popped = false;
    while (int(m_entries.size()) > index + 1 && canPop()) {
        Entry top = m_entries.back();
        m_entries.pop_back();
        removeEntry(top, {});
        popped = true;
    }
    if (!popped)
        return;
    updateVisibility();
    emit stackChanged();
}

Screen *Navigator::current() const
{
    return m_entries.empty() ? nullptr : m_entries.back().screen.data();
}

Screen *Navigator::at(int index) const
{
    if (index < 0 || index >= depth())
        return nullptr;
    return m_entries[size_t(index)].screen.data();
}

bool Navigator::popEntry(Screen *entry, QVariant result)
{
    if (!entry || !canPop())
        return false;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
        [entry](const Entry &candidate) { return candidate.screen == entry; });
    if (it == m_entries.end())
        return false;
    Entry removed = *it;
    m_entries.erase(it);
    removeEntry(removed, result);
    updateVisibility();
    emit stackChanged();
    return true;
}

Screen *Navigator::entryOf(const QWidget *context) const
{
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        if (w->parentWidget() == this) {
            for (const Entry &entry : m_entries) {
                if (entry.screen == w)
                    return entry.screen;
            }
            return nullptr;
        }
    }
    return nullptr;
}

bool Navigator::isUnderModal(const QWidget *widget) const
{
    const Screen *entry = entryOf(widget);
    for (auto it = m_entries.rbegin(); entry && it != m_entries.rend(); ++it) {
        if (it->screen == entry)
            return false;
        if (qobject_cast<ModalRoute *>(it->screen.data()))
            return true;
    }
    return false;
}

void Navigator::forgetWhatIsUnderModal()
{
    // Nothing was given when no screen reader listens.
    if (!QAccessible::isActive())
        return;
    for (const Entry &entry : m_entries) {
        if (!entry.screen || !isUnderModal(entry.screen))
            continue;
        QList<QWidget *> widgets = entry.screen->findChildren<QWidget *>();
        widgets.prepend(entry.screen);
        for (QWidget *widget : std::as_const(widgets)) {
            // Made anew when asked for again, under another id.
            if (QAccessibleInterface *given = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(given));
        }
    }
}

Navigator *Navigator::of(const QWidget *context)
{
    return ancestorOf<Navigator>(context);
}

bool Navigator::closeEntryOf(const QWidget *context, QVariant result)
{
    Navigator *navigator = of(context);
    return navigator && navigator->popEntry(navigator->entryOf(context), std::move(result));
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const auto &entry : m_entries) {
        if (entry.screen)
            entry.screen->setGeometry(rect());
    }
}

std::shared_ptr<detail::RouteResult> Navigator::addEntry(Screen *screen)
{
    auto result = std::make_shared<detail::RouteResult>();
    Q_ASSERT(screen);
    screen->setParent(this);
    screen->setGeometry(rect());
    m_entries.push_back({screen, result});
    screen->setMountedOnStack(true);
    screen->start();
    updateVisibility();
    emit stackChanged();
    return result;
}

void Navigator::removeEntry(Entry entry, const QVariant &result, const Screen *focusedPage)
{
    if (entry.screen) {
        // A screen reader says the newly focused control against the one it
        // heard focused before, and asks about that one only as it comes to the
        // new focus, after what the page change told it: the page the focus
        // left stays, hidden, until the next page the focus leaves goes.
        const bool keptForReader
            = QAccessible::isActive() && (entry.screen == focusedPage || holdsFocus(entry.screen));
        // Unmounted at once, deleted later: the removed screen may be the one
        // whose handler is running right now. It keeps its parent until then, so
        // a task that still holds it can reach the shell (e.g. for a message bar).
        entry.screen->setMountedOnStack(false);
        entry.screen->hide();
        if (!keptForReader) {
            entry.screen->deleteLater();
        } else {
            if (m_leftWithFocus)
                m_leftWithFocus->deleteLater();
            m_leftWithFocus = entry.screen;
        }
    }
    detail::RouteResult::complete(entry.result, result);
}

bool Navigator::isBackKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Back:
        return true;
    case Qt::Key_Left:
        return modifiers == Qt::AltModifier;
    default:
        return false;
    }
}

bool Navigator::stepBack()
{
    Screen *top = current();
    if (!top)
        return false;
    if (auto *route = qobject_cast<ModalRoute *>(top))
        return route->isDismissible() && popEntry(route);
    // The same step as a press of the arrow or the button, whatever it does
    // (a guide that ends, a page that asks first).
    for (AppBar *bar : top->findChildren<AppBar *>()) {
        QToolButton *back = bar->backButton();
        if (back && back->isVisible() && back->isEnabled()) {
            back->click();
            return true;
        }
    }
    return false;
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    // The stack holds the focus only while the page shown has nothing to
    // take it: once its content is laid out (it has just opened, or what it
    // loaded has come), its main control takes it.
    if (event->type() == QEvent::LayoutRequest && QApplication::focusWidget() == this)
        takeFocusSoon(this);
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()
        || !isAncestorOf(static_cast<QWidget *>(watched)))
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Alt+Left is seen before the focused control: a button would take it to
    // move the focus.
    if (key->key() == Qt::Key_Left && isBackKey(key) && stepBack())
        return true;
    // A text box would take Tab as a character and never let the focus go on;
    // a control that went busy takes no key, and Tab goes on from its place.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && (qobject_cast<QPlainTextEdit *>(watched) || qobject_cast<QTextEdit *>(watched)
            || focusIsOnDisabledControl())) {
        const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        auto *route = qobject_cast<ModalRoute *>(current());
        moveFocusAlong(route ? route->focusChain() : tabStops(current()), next);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Navigator::keyPressEvent(QKeyEvent *event)
{
    // Keys come here that the focused control and the entry left alone.
    if (isBackKey(event) && stepBack()) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        QWidget *focused = QApplication::focusWidget();
        if (focused && isAncestorOf(focused) && isPressedByEnter(focused) && focused->isEnabled()) {
            event->accept();
            static_cast<QAbstractButton *>(focused)->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Navigator::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a control that has just been disabled; it
    // stays (see focusIsOnDisabledControl). Keys never come here for it:
    // the event filter takes Tab first.
    if (focusIsOnDisabledControl())
        return true;
    // Qt moves the focus on from a control whose page is being hidden; the
    // navigator holds it instead, and focusTop() puts it where it belongs.
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused != this && isAncestorOf(focused) && !focused->isVisible()) {
        setFocus(Qt::OtherFocusReason);
        // Where a page hands it on itself (handFocusOver), it does so before
        // this runs; else the page's main control takes it.
        takeFocusSoon(this);
        return true;
    }
    Screen *top = current();
    if (!top)
        return QWidget::focusNextPrevChild(next);
    auto *route = qobject_cast<ModalRoute *>(top);
    moveFocusAlong(route ? route->focusChain() : tabStops(top), next);
    return true;
}

void Navigator::focusTop()
{
    Screen *top = current();
    // A dialog or sheet puts the focus into its panel itself.
    if (!top || qobject_cast<ModalRoute *>(top) || !top->isVisibleTo(this))
        return;
    QWidget *focused = QApplication::focusWidget();
    if (focused && top->isAncestorOf(focused))
        return;
    takeFocus();
}

void Navigator::takeFocus()
{
    Screen *top = current();
    QWidget *last = top ? top->focusWidget() : nullptr;
    if (last && last != top && top->isAncestorOf(last) && last->isVisibleTo(top)
        && last->isEnabled()) {
        last->setFocus(Qt::OtherFocusReason);
    } else if (qobject_cast<ModalRoute *>(top)) {
        top->setFocus(Qt::OtherFocusReason);
    } else if (QWidget *main = top ? top->mainControl() : nullptr) {
        // A page the focus has not been in yet: its main control, so that a
        // screen reader says where the user is rather than naming nothing.
        // A form's first field still takes it over (focusWhenOpened).
        main->setFocus(Qt::OtherFocusReason);
        markPlacedFocus(top, main);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void Navigator::updateVisibility()
{
    // Everything from the topmost opaque entry upwards shows; the rest is hidden.
    int firstVisible = 0;
    for (int i = depth() - 1; i >= 0; --i) {
        Screen *screen = at(i);
        if (screen && screen->isOpaque()) {
            firstVisible = i;
            break;
        }
    }
    for (int i = 0; i < depth(); ++i) {
        Screen *screen = at(i);
        if (!screen)
            continue;
        if (i >= firstVisible) {
            screen->show();
            screen->raise();
        } else {
            screen->hide();
        }
    }
    focusTop();
    // Once the press or the key that opened a dialog has been handled: the
    // interface it came through may be among those dropped.
    if (qobject_cast<ModalRoute *>(current()))
        QTimer::singleShot(0, this, &Navigator::forgetWhatIsUnderModal);
}

} // namespace zq
