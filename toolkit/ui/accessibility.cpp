#include "toolkit/ui/accessibility.h"

#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/zoomable_picture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <optional>

namespace zq {

namespace {

const char kRefusedProperty[] = "invalid";
// The description a field had before a refusal, given back when it is cleared.
const char kDescriptionBeforeProperty[] = "zqDescriptionBeforeRefusal";

// What screen readers speak as it appears (a message bar, a spoken label): a
// notification named by the text it shows, unless it was given a name.
class NotificationAccessible : public QAccessibleWidget
{
public:
    using ShownText = QString (*)(const QWidget *widget);

    NotificationAccessible(QWidget *widget, ShownText shown)
        : QAccessibleWidget(widget, QAccessible::Notification)
        , m_shown(shown)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_shown(widget());
        return QAccessibleWidget::text(t);
    }

private:
    ShownText m_shown;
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

// The stack of screens. While a dialog or sheet is open, the entries under
// it are not among its children: a screen reader reaches no more than the
// hand and the keyboard do, walking the tree or pointing at the window.
class StackAccessible : public QAccessibleWidget
{
public:
    explicit StackAccessible(Navigator *navigator)
        : QAccessibleWidget(navigator)
    { }

    int childCount() const override { return int(reachable().size()); }
    QAccessibleInterface *child(int index) const override { return reachable().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return reachable().indexOf(const_cast<QAccessibleInterface *>(child));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The topmost entry that holds the point, as the hand finds it.
        const QList<QAccessibleInterface *> children = reachable();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if ((*it)->rect().contains(x, y))
                return *it;
        }
        return nullptr;
    }

private:
    QList<QAccessibleInterface *> reachable() const
    {
        const auto *navigator = static_cast<const Navigator *>(widget());
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            const auto *shown = child ? qobject_cast<const QWidget *>(child->object()) : nullptr;
            if (child && !(shown && navigator->isUnderModal(shown)))
                children.append(child);
        }
        return children;
    }
};

// A screen: a panel named by its title, which a screen reader says as the
// focus enters it, so that the user hears which page is shown. A screen that
// holds pages under a bar of destinations is named only by the name it is
// given (its pages are named), and a panel without a name is passed over.
class ScreenAccessible : public QAccessibleWidget
{
public:
    explicit ScreenAccessible(Screen *screen)
        : QAccessibleWidget(screen, QAccessible::Pane)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return title();
        return QAccessibleWidget::text(t);
    }

private:
    QString title() const
    {
        const auto *screen = static_cast<const Screen *>(widget());
        if (!screen->accessibleName().isEmpty())
            return screen->accessibleName();
        for (const BottomNavBar *pages : screen->findChildren<BottomNavBar *>()) {
            if (Screen::of(pages) == screen)
                return {};
        }
        // Its own title bar's, not one of a screen embedded in it.
        for (const AppBar *bar : screen->findChildren<AppBar *>()) {
            if (Screen::of(bar) == screen)
                return bar->title();
        }
        return {};
    }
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
    if (className == QLatin1String("zq::Navigator"))
        return new StackAccessible(static_cast<Navigator *>(widget));
    if (className == QLatin1String("zq::Screen") && !qobject_cast<ModalRoute *>(widget))
        return new ScreenAccessible(static_cast<Screen *>(widget));
    if (className == QLatin1String("zq::MessageBarHost"))
        return new NotificationAccessible(widget, [](const QWidget *bar) {
            return static_cast<const MessageBarHost *>(bar)->currentText();
        });
    if (className == QLatin1String("zq::SpokenLabel"))
        return new NotificationAccessible(widget,
            [](const QWidget *label) { return static_cast<const QLabel *>(label)->text(); });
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

// Where Qt sends its events when nobody else takes them: the platform's
// bridge to screen readers.
QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    return platform ? platform->accessibility() : nullptr;
}

struct Listening
{
    AccessibilityListener listener;
    // Whether Qt's accessibility was on before the listener came.
    std::optional<bool> activeBefore;
};

Listening &listening()
{
    static Listening state;
    return state;
}

void tell(QAccessibleEvent *event)
{
    if (QPlatformAccessibility *platform = platformAccessibility())
        platform->notifyAccessibilityUpdate(event);
    if (listening().listener)
        listening().listener(event);
}

// The field whose text the event is about, when that text is hidden.
const QLineEdit *hidingField(const QAccessibleEvent *event)
{
    const auto *field = qobject_cast<const QLineEdit *>(event->object());
    return field && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

// What `field` shows for `text`: a mask character for each of its characters,
// or nothing.
QString shownFor(const QLineEdit *field, const QString &text)
{
    if (field->echoMode() == QLineEdit::NoEcho)
        return {};
    const QChar mask(
        field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
    return QString(text.size(), mask);
}

// A text insertion or removal of `field` told with what the field shows in
// place of its `text`.
template <typename TextEvent>
void tellShown(const QLineEdit *field, const TextEvent *event, const QString &text)
{
    TextEvent masked(event->object(), event->changePosition(), shownFor(field, text));
    masked.setCursorPosition(event->cursorPosition());
    tell(&masked);
}

// Whether `event` tells of a change to a widget that does not show, other
// than its going, its new name or description, or a change of the tree. A
// screen reader hears a widget whole when it shows; until then nothing of it
// is read, and a page that fills its hidden tabs and pages (as it starts, as
// it reloads) would tell a reader hundreds of changes at once, which floods
// it: it drops what it was told before unread. Names and the tree still
// reach it, since a reader keeps what it was told of them.
bool changeOfHidden(const QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (!widget || widget->isVisible())
        return false;
    switch (event->type()) {
    case QAccessible::ObjectHide:
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectReorder:
    case QAccessible::ParentChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        return false;
    default:
        return true;
    }
}

void fitForReaders(QAccessibleEvent *event)
{
    if (changeOfHidden(event))
        return;
    const QLineEdit *field = hidingField(event);
    if (!field) {
        tell(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        tellShown(field, inserted, inserted->textInserted());
        return;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        tellShown(field, removed, removed->textRemoved());
        return;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent masked(event->object(), updated->changePosition(),
            shownFor(field, updated->textRemoved()), shownFor(field, updated->textInserted()));
        masked.setCursorPosition(updated->cursorPosition());
        tell(&masked);
        return;
    }
    default:
        tell(event);
        return;
    }
}

} // namespace

QString textCarriedBy(const QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
        return static_cast<const QAccessibleTextInsertEvent *>(event)->textInserted();
    case QAccessible::TextRemoved:
        return static_cast<const QAccessibleTextRemoveEvent *>(event)->textRemoved();
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<const QAccessibleTextUpdateEvent *>(event);
        return update->textRemoved() + update->textInserted();
    }
    default:
        return {};
    }
}

void nameForReaders(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void labelFor(QLabel *label, QWidget *control, const QString &name)
{
    label->setBuddy(control);
    nameForReaders(control, name);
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
    // application), so that it is asked first. The handler takes every event
    // in place of the platform, and hands it on.
    static const bool installed = [] {
        QAccessible::installFactory(&toolkitInterface);
        QAccessible::installUpdateHandler(&fitForReaders);
        return true;
    }();
    Q_UNUSED(installed);
}

void listenToAccessibility(AccessibilityListener listener)
{
    installAccessibility();
    Listening &state = listening();
    QPlatformAccessibility *platform = platformAccessibility();
    if (listener && !state.activeBefore && platform) {
        state.activeBefore = platform->isActive();
        platform->setActive(true);
    } else if (!listener && state.activeBefore && platform) {
        platform->setActive(*state.activeBefore);
        state.activeBefore.reset();
    }
    state.listener = std::move(listener);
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
