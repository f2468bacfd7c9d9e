// Qt tells its accessibility events only while a screen reader listens, as
// its platform layer says; on the off-screen platform of the tests nothing
// listens. A test that hears the events listens, for its own length, where a
// screen reader would, and keeps what the reader is told of the kinds it asks
// for.
#pragma once

#include "toolkit/ui/accessibility.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

#include <QtCore/QList>
#include <QtCore/QString>

namespace zq::test {

class ScreenReaderListens
{
public:
    // One event told, with the role and the name its object had then and
    // whether it showed, and what the object was (its class and its object
    // name: the object may be gone when the test looks), and the text it
    // carries: what a text event says was inserted, removed or replaced.
    struct Heard
    {
        QAccessible::Event type;
        QObject *object;
        QAccessible::Role role;
        QString name;
        QString carried;
        bool shown;
        QString teller;
    };

    // Keeps the events of the kinds in `kinds`, or of every kind when it is
    // empty.
    explicit ScreenReaderListens(QList<QAccessible::Event> kinds = {})
        : m_kinds(std::move(kinds))
    {
        zq::listenToAccessibility([this](QAccessibleEvent *event) { hear(event); });
    }
    ~ScreenReaderListens() { zq::listenToAccessibility({}); }
    ScreenReaderListens(const ScreenReaderListens &) = delete;
    ScreenReaderListens &operator=(const ScreenReaderListens &) = delete;

    // What was told so far, in order.
    const QList<Heard> &heard() const { return m_heard; }

private:
    void hear(QAccessibleEvent *event)
    {
        if (!m_kinds.isEmpty() && !m_kinds.contains(event->type()))
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        const auto *widget = qobject_cast<const QWidget *>(event->object());
        m_heard.append({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
            iface ? iface->text(QAccessible::Name) : QString(), zq::textCarriedBy(event),
            !widget || widget->isVisible(),
            event->object() ? QString::fromLatin1(event->object()->metaObject()->className())
                    + QLatin1Char('#') + event->object()->objectName()
                            : QStringLiteral("nothing")});
    }

    const QList<QAccessible::Event> m_kinds;
    QList<Heard> m_heard;
};

} // namespace zq::test
