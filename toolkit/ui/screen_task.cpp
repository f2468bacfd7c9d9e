/*
 * Carries a failed screen step to the user and keeps controls busy while a step runs. An exception
 * that leaves a step reaches unhandled_exception(), which drops the one for a screen that is gone
 * and hands the rest to reportFailure(). The step's locals are destroyed before that, so a busy
 * scope among them has already ended when the message shows.
 */
#include "toolkit/ui/screen_task.h"

#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QApplication>

#include <QtDebug>

#include <exception>

namespace zq {

namespace {

ScreenTask::FailureText &failureTextFunction()
{
    static ScreenTask::FailureText text;
    return text;
}

// `error` must not be null; rethrowing it is how the type behind the pointer is found.
QString ownMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

void ScreenTask::setFailureText(FailureText text)
{
    failureTextFunction() = std::move(text);
}

QString ScreenTask::failureText(std::exception_ptr error)
{
    const FailureText &text = failureTextFunction();
    return text ? text(error) : ownMessage(error);
}

void ScreenTask::reportFailure(const QWidget *context, std::exception_ptr error)
{
    Screen *screen = Screen::of(context);
    if (!screen || !screen->mounted())
        return;
    const QString text = failureText(error);
    qDebug().noquote() << "screen task failed:" << ownMessage(error);
    // A step that failed while loading never reached its own markLoaded(), so the wait ends here.
    screen->markLoaded();
    emit screen->taskFailed(text);
    showMessageBar(screen, text, BarColour::Failure);
}

void ScreenTask::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const detail::ScreenGone &) {
        // The screen went away while the step waited: nothing to report.
    } catch (...) {
        ScreenTask::reportFailure(m_guard.screen(), std::current_exception());
    }
}

// The button is also the owner, so the lambda's raw pointer is used only while the QPointer still
// holds.
BusyScope::BusyScope(BusyButton *button)
    : BusyScope(button, [button](bool busy) { button->setBusy(busy); })
{ }

BusyScope::BusyScope(QObject *owner, std::function<void(bool busy)> setBusy)
    : m_owner(owner)
    , m_setBusy(std::move(setBusy))
    , m_focused(QApplication::focusWidget())
{
    if (m_owner)
        m_setBusy(true);
}

BusyScope::~BusyScope()
{
    if (!m_owner)
        return;
    // Busy ends first: a control still disabled would fail the isEnabled() test below and not get
    // the focus back.
    m_setBusy(false);
    // Busy took the focus away to nowhere (or to the stack, which holds it
    // for no control): it comes back where it was.
    QWidget *control = m_focused.data();
    const QWidget *focused = QApplication::focusWidget();
    const bool nowhere = !focused || qobject_cast<const Navigator *>(focused);
    if (nowhere && control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace zq
