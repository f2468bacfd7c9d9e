// Qt tells its accessibility events only while a screen reader listens, as
// its platform layer says; on the off-screen platform of the tests nothing
// listens. A test that hears the events says, for its own length, that a
// reader listens, and keeps what the reader is told of the kinds it asks for.
#pragma once

#include <QtGui/QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QtCore/QList>
#include <QtCore/QString>

namespace zq::test {

class ScreenReaderListens
{
public:
    // One event told, with the role and the name its object had then: the
    // object may be gone when the test looks.
    struct Heard
    {
        QAccessible::Event type;
        QObject *object;
        QAccessible::Role role;
        QString name;
    };

    explicit ScreenReaderListens(QList<QAccessible::Event> kinds)
        : m_kinds(std::move(kinds))
    {
        set(true);
        s_listening = this;
        m_before = QAccessible::installUpdateHandler(&hear);
    }
    ~ScreenReaderListens()
    {
        QAccessible::installUpdateHandler(m_before);
        s_listening = nullptr;
        set(false);
    }
    ScreenReaderListens(const ScreenReaderListens &) = delete;
    ScreenReaderListens &operator=(const ScreenReaderListens &) = delete;

    // What was told so far, in order.
    const QList<Heard> &heard() const { return m_heard; }

private:
    static void set(bool listens)
    {
        if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility *accessibility = platform->accessibility())
                accessibility->setActive(listens);
        }
    }

    static void hear(QAccessibleEvent *event)
    {
        if (!s_listening || !s_listening->m_kinds.contains(event->type()))
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        s_listening->m_heard.append(
            {event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
                iface ? iface->text(QAccessible::Name) : QString()});
    }

    static inline ScreenReaderListens *s_listening = nullptr;
    const QList<QAccessible::Event> m_kinds;
    QList<Heard> m_heard;
    QAccessible::UpdateHandler m_before = nullptr;
};

} // namespace zq::test
