#include "startup_probe.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zq {
namespace {

// The measure reads the same clock when it starts the process and subtracts.
double monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

class FirstFrameFilter : public QObject
{
public:
    explicit FirstFrameFilter(const QString &objectName)
        : QObject(QCoreApplication::instance())
        , m_objectName(objectName)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->window()->isVisible() || !withinNamed(widget))
            return false;
        m_done = true;
        // The paint is flushed to the window once this event is handled;
        // the next turn of the loop comes after it.
        QTimer::singleShot(0, this, [this] {
            std::printf("first-frame %.3f\n", monotonicMilliseconds());
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        });
        return false;
    }

private:
    // The named widget may be covered by opaque children, which then paint
    // in its place.
    bool withinNamed(const QWidget *widget) const
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget->objectName() == m_objectName)
                return true;
        }
        return false;
    }

    QString m_objectName;
    bool m_done = false;
};

bool g_installed = false;

} // namespace

void installStartupProbe(const QString &objectName)
{
    if (g_installed || !std::getenv("ZQ_STARTUP_PROBE") || !QCoreApplication::instance())
        return;
    g_installed = true;
    QCoreApplication::instance()->installEventFilter(new FirstFrameFilter(objectName));
}

} // namespace zq
