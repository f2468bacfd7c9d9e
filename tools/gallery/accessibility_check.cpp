#include "accessibility_check.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QWidget>

#include <cstdio>

namespace zq::gallery {

namespace {

// Deeper than any screen nests; a tree that loops stops here.
constexpr int kDepthLimit = 64;

QString roleName(QAccessible::Role role)
{
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role), 16);
}

bool offersPress(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction())
        || names.contains(QAccessibleActionInterface::toggleAction());
}

// What a user presses, types in or chooses: by its role, or by the press it
// offers whatever its role (a row that opens a page, say).
bool isInteractive(QAccessibleInterface *iface)
{
    const QAccessible::State state = iface->state();
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::HotkeyField:
        return true;
    case QAccessible::EditableText:
        // A text shown to be read, not typed in.
        return !state.readOnly;
    case QAccessible::ListItem:
    case QAccessible::Row:
    case QAccessible::Cell:
    case QAccessible::TreeItem:
        return state.selectable || state.focusable || offersPress(iface);
    default:
        return offersPress(iface);
    }
}

// Roles that only hold other objects: the focus on one tells the user nothing.
bool isBareContainer(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Window:
    case QAccessible::Application:
    case QAccessible::Border:
    case QAccessible::Whitespace:
    case QAccessible::Separator:
    case QAccessible::Section:
        return true;
    default:
        return false;
    }
}

// What a reader calls the object: the text of the label that names it (a
// buddy) or its own name. A drop-down's own name on Linux is the value it
// shows, which says nothing of what it chooses: only its label names it.
QString nameOf(QAccessibleInterface *iface)
{
    for (const auto &[label, relation] : iface->relations(QAccessible::Label)) {
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    }
    if (iface->role() == QAccessible::ComboBox)
        return {};
    return iface->text(QAccessible::Name).trimmed();
}

// Role, class, object name and place of an object, with the screen that holds it.
QString describe(QAccessibleInterface *iface)
{
    QString text = roleName(iface->role());
    QObject *object = iface->object();
    // An item of a view has no object of its own: the view's names it.
    for (QAccessibleInterface *holder = iface; !object && holder; holder = holder->parent())
        object = holder->object();
    if (object) {
        text += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            text += QLatin1Char('#') + object->objectName();
        if (!iface->object())
            text += QStringLiteral(" (an item)");
    }
    const QRect place = iface->rect();
    text += QStringLiteral(" at %1,%2 %3x%4")
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
    for (QObject *up = object; up; up = up->parent()) {
        if (up->inherits("zq::Screen")) {
            text += QStringLiteral(" in ") + QString::fromLatin1(up->metaObject()->className());
            break;
        }
    }
    const QString description = iface->text(QAccessible::Description).trimmed();
    if (!description.isEmpty())
        text += QStringLiteral(" (described \"%1\")").arg(description);
    return text;
}

struct Walk
{
    QStringList failures;
    int controls = 0;
    int named = 0;
};

void walkTree(QAccessibleInterface *iface, Walk &walk, int depth)
{
    if (!iface || !iface->isValid() || depth > kDepthLimit)
        return;
    if (iface->state().invisible)
        return;
    if (isInteractive(iface)) {
        ++walk.controls;
        if (nameOf(iface).isEmpty())
            walk.failures.append(QStringLiteral("no name: %1").arg(describe(iface)));
        else
            ++walk.named;
    }
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i)
        walkTree(iface->child(i), walk, depth + 1);
}

// Every dialog and sheet shown is a dialog to a screen reader, named by its
// title or question.
void checkDialogs(QWidget *shell, Walk &walk)
{
    for (ModalRoute *route : shell->findChildren<ModalRoute *>()) {
        if (!route->isVisible())
            continue;
        QWidget *panel = route->panel() ? route->panel() : route;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel);
        if (!iface) {
            walk.failures.append(QStringLiteral("a %1 without an accessible object")
                                     .arg(QString::fromLatin1(route->metaObject()->className())));
            continue;
        }
        if (iface->role() != QAccessible::Dialog || nameOf(iface).isEmpty())
            walk.failures.append(
                QStringLiteral("not a named dialog: %1 of a %2")
                    .arg(describe(iface), QString::fromLatin1(route->metaObject()->className())));
    }
}

// The focus is where a screen reader says the user is: a control with a name.
void checkFocus(Walk &walk)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused) {
        walk.failures.append(QStringLiteral("the focus is on nothing"));
        return;
    }
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focused);
    // A view's focus is on its current item.
    for (int i = 0; iface && i < kDepthLimit; ++i) {
        QAccessibleInterface *inner = iface->focusChild();
        if (!inner || inner == iface)
            break;
        iface = inner;
    }
    if (!iface) {
        walk.failures.append(QStringLiteral("the focus is on an object without an accessible one"));
        return;
    }
    if (isBareContainer(iface->role()))
        walk.failures.append(
            QStringLiteral("the focus is on a bare container: %1").arg(describe(iface)));
    else if (nameOf(iface).isEmpty())
        walk.failures.append(
            QStringLiteral("the focus is on an unnamed object: %1").arg(describe(iface)));
}

// No character of what a password field holds reaches a screen reader: each
// field in password mode that shows is typed in, filled and emptied while the
// check listens, and gets its text back after.
void checkHiddenTexts(QWidget *shell, Walk &walk)
{
    const QString probe = QStringLiteral("Qz7#xK");
    for (QLineEdit *field : shell->findChildren<QLineEdit *>()) {
        if (!field->isVisible() || field->echoMode() == QLineEdit::Normal)
            continue;
        const QString before = field->text();
        QString carried;
        int told = 0;
        listenToAccessibility([field, &carried, &told](QAccessibleEvent *event) {
            if (event->object() != field)
                return;
            const QString text = textCarriedBy(event);
            carried += text;
            told += text.isEmpty() ? 0 : 1;
        });
        field->insert(probe);
        field->setText(probe);
        field->clear();
        listenToAccessibility({});
        field->setText(before);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        const bool leaked = std::any_of(
            probe.begin(), probe.end(), [&carried](QChar c) { return carried.contains(c); });
        if (leaked || (field->echoMode() != QLineEdit::NoEcho && told == 0))
            walk.failures.append(QStringLiteral("a password field tells what is typed in it: %1")
                                     .arg(describe(iface)));
    }
}

// A message bar is spoken as it appears: it shows as a notification, the role
// screen readers speak on its appearance, named by its text. A bar the screen
// showed goes first, so that the one the check shows appears at once.
void checkMessageBar(QWidget *shell, Walk &walk)
{
    MessageBarHost *bars = MessageBarHost::of(shell);
    if (!bars)
        return;
    while (bars->isShowing())
        bars->removeCurrent();
    const QString probe = QStringLiteral("Saved.");
    bool spoken = false;
    listenToAccessibility([bars, &probe, &spoken](QAccessibleEvent *event) {
        QAccessibleInterface *iface = event->accessibleInterface();
        spoken = spoken
            || (event->type() == QAccessible::ObjectShow && event->object() == bars && iface
                && iface->role() == QAccessible::Notification
                && iface->text(QAccessible::Name) == probe);
    });
    bars->showBar(probe);
    listenToAccessibility({});
    bars->removeCurrent();
    if (!spoken)
        walk.failures.append(QStringLiteral("a message bar appears unheard: %1")
                                 .arg(describe(QAccessible::queryAccessibleInterface(bars))));
}

} // namespace

QStringList checkAccessibility(QWidget *shell, bool embeddedPage)
{
    Walk result;
    // The shell's window, and any popup of its own shown over it (a menu).
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            walkTree(QAccessible::queryAccessibleInterface(window), result, 0);
    }
    checkDialogs(shell, result);
    if (embeddedPage && result.controls == 0)
        std::printf("focus: left to the page that holds this one, which has no control\n");
    else
        checkFocus(result);
    // After the focus: these change what the screen shows.
    checkHiddenTexts(shell, result);
    checkMessageBar(shell, result);
    std::printf("accessible controls: %d named of %d\n", result.named, result.controls);
    return result.failures;
}

} // namespace zq::gallery
