#include "toolkit/ui/accessibility.h"

#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/zoomable_picture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace zq {

namespace {

const char kRefusedProperty[] = "invalid";
// The description a field had before a refusal, given back when it is cleared.
const char kDescriptionBeforeProperty[] = "zqDescriptionBeforeRefusal";

// The message bar: an alert whose name is the message it shows.
class MessageBarAccessible : public QAccessibleWidget
{
public:
    explicit MessageBarAccessible(MessageBarHost *bar)
        : QAccessibleWidget(bar, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<MessageBarHost *>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

// The panel of a dialog or a bottom sheet: a dialog named by its title (or
// by the name its sheet was given) and described by its question.
class DialogPanelAccessible : public QAccessibleWidget
{
public:
    explicit DialogPanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Dialog)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        const auto *alert = qobject_cast<const AlertDialog *>(widget());
        if (!own.isEmpty() || !alert)
            return own;
        if (t == QAccessible::Name)
            return alert->title();
        if (t == QAccessible::Description)
            return alert->question();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

// A control that a screen reader's Press action presses, offered only while
// the control can be pressed.
class PressableAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override
    {
        QStringList names;
        if (canPress())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && canPress()) {
            press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

protected:
    virtual bool canPress() const = 0;
    virtual void press() = 0;
};

// A destination of a bottom bar: a page tab, selected while its page shows.
// Pressing it (the mouse, the keyboard or a screen reader's action) shows its
// page; it is never a check box to tick.
class PageTabAccessible : public PressableAccessible
{
public:
    explicit PageTabAccessible(QAbstractButton *item)
        : PressableAccessible(item, QAccessible::PageTab)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        // The page that shows, not the tick of the button.
        state.selected = widget()->property("shown").toBool();
        return state;
    }

protected:
    bool canPress() const override { return widget()->isEnabled(); }
    void press() override { button()->click(); }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// A custom-painted widget of the toolkit that Qt would show as a bare
// container: a role of its own, and the name and description the widget was
// given.
class PaintedAccessible : public QAccessibleWidget
{
public:
    PaintedAccessible(QWidget *widget, QAccessible::Role role, bool busy = false)
        : QAccessibleWidget(widget, role)
        , m_busy(busy)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = m_busy;
        return state;
    }

private:
    bool m_busy;
};

// A card: a group named by what it shows, or, when it is chosen as a whole,
// a button that a press chooses.
class CardAccessible : public PressableAccessible
{
public:
    explicit CardAccessible(Card *card)
        : PressableAccessible(card, QAccessible::Grouping)
    { }

    QAccessible::Role role() const override
    {
        return card()->isPressable() ? QAccessible::PushButton : QAccessible::Grouping;
    }

protected:
    bool canPress() const override { return card()->isPressable() && widget()->isEnabled(); }
    void press() override { card()->press(); }

private:
    Card *card() const { return static_cast<Card *>(widget()); }
};

bool isRoutePanel(const QWidget *widget)
{
    const auto *route = qobject_cast<const ModalRoute *>(widget->parentWidget());
    return route && route->panel() == widget;
}

QAccessibleInterface *toolkitInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("zq::MessageBarHost"))
        return new MessageBarAccessible(static_cast<MessageBarHost *>(widget));
    // The panel a route holds, whatever made it (an alert dialog, a sheet's
    // frame, a page's own widget).
    if (className == QLatin1String("zq::AlertDialog")
        || className == QLatin1String("zq::SheetPanel") || isRoutePanel(widget))
        return new DialogPanelAccessible(widget);
    if (className == QLatin1String("zq::BottomNavItem"))
        return new PageTabAccessible(static_cast<QAbstractButton *>(widget));
    if (className == QLatin1String("zq::BottomNavStrip"))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className == QLatin1String("zq::Card"))
        return new CardAccessible(static_cast<Card *>(widget));
    if (className == QLatin1String("zq::ProgressRing"))
        return new PaintedAccessible(widget, QAccessible::ProgressBar, true);
    if (className == QLatin1String("zq::ZoomablePicture")
        || className == QLatin1String("zq::MapView"))
        return new PaintedAccessible(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void labelFor(QLabel *label, QWidget *control, const QString &name)
{
    label->setBuddy(control);
    control->setAccessibleName(name);
}

QString withoutMnemonic(QString text)
{
    // "&&" stands for one ampersand; a single one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void installAccessibility()
{
    // Installed after Qt's own factory of widgets (made with the
    // application), so that it is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(&toolkitInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void setEntryRefused(QWidget *field, const QString &reason)
{
    const bool refused = !reason.isEmpty();
    if (refused && !isEntryRefused(field))
        field->setProperty(kDescriptionBeforeProperty, field->accessibleDescription());
    const QString description
        = refused ? reason : field->property(kDescriptionBeforeProperty).toString();
    field->setProperty(kRefusedProperty, refused);
    if (field->accessibleDescription() != description)
        field->setAccessibleDescription(description);
}

bool isEntryRefused(const QWidget *field)
{
    return field->property(kRefusedProperty).toBool();
}

} // namespace zq
