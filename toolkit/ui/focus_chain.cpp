#include "toolkit/ui/focus_chain.h"

#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <utility>
#include <vector>

namespace zq {

bool isTabStop(const QWidget *widget, const QWidget *root)
{
    if (!widget || !root || widget == root || !root->isAncestorOf(widget))
        return false;
    if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || widget->focusProxy())
        return false;
    // A screen takes the focus to hear its keys; what it holds are the stops.
    if (qobject_cast<const Screen *>(widget))
        return false;
    if (qobject_cast<const QAbstractScrollArea *>(widget)
        && !qobject_cast<const QAbstractItemView *>(widget)
        && !qobject_cast<const QTextEdit *>(widget)
        && !qobject_cast<const QPlainTextEdit *>(widget))
        return false;
    // A tab bar is one stop: its scroll arrows are its own.
    if (qobject_cast<const QTabBar *>(widget->parentWidget()))
        return false;
    // Popups (a drop-down's list) are windows of their own.
    if (widget->window() != root->window())
        return false;
    // The focused control stays a stop while it is disabled (it went busy),
    // so that Tab goes on from its place.
    return widget->isVisibleTo(root) && (widget->isEnabled() || widget->hasFocus())
        && !widget->size().isEmpty();
}

namespace {

// Where `widget` stands in `root` with every scroll area at its start: the
// order of reading does not change when the user scrolls (the rows scrolled
// away above a list still come after the title bar).
QPoint readingPlace(const QWidget *widget, const QWidget *root)
{
    QPoint place;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const auto *area
            = parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
        if (!area || area->viewport() != parent)
            place += w->pos();
    }
    return place;
}

} // namespace

QList<QWidget *> tabStops(const QWidget *root)
{
    struct Stop
    {
        QWidget *widget;
        QRect place;
    };
    std::vector<Stop> stops;
    if (!root)
        return {};
    // The order is that of the places the controls take: layouts that are
    // still due (a page that has just opened) are done first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (isTabStop(widget, root))
            stops.push_back({widget, QRect(readingPlace(widget, root), widget->size())});
    }
    std::stable_sort(stops.begin(), stops.end(),
        [](const Stop &a, const Stop &b) { return a.place.top() < b.place.top(); });

    // Lines: a stop whose middle lies above the bottom of the line so far
    // stands beside the stops of that line, not under them.
    const bool rightToLeft = root->layoutDirection() == Qt::RightToLeft;
    QList<QWidget *> ordered;
    for (size_t first = 0; first < stops.size();) {
        size_t end = first + 1;
        int bottom = stops[first].place.bottom();
        while (end < stops.size() && stops[end].place.center().y() <= bottom) {
            bottom = qMax(bottom, stops[end].place.bottom());
            ++end;
        }
        std::stable_sort(stops.begin() + qsizetype(first), stops.begin() + qsizetype(end),
            [rightToLeft](const Stop &a, const Stop &b) {
                return rightToLeft ? a.place.right() > b.place.right()
                                   : a.place.left() < b.place.left();
            });
        for (size_t i = first; i < end; ++i)
            ordered.append(stops[i].widget);
        first = end;
    }
    return ordered;
}

bool moveFocusAlong(const QList<QWidget *> &chain, bool next)
{
    if (chain.isEmpty())
        return false;
    QWidget *focused = QApplication::focusWidget();
    qsizetype at = chain.indexOf(focused);
    for (qsizetype i = 0; at < 0 && focused && i < chain.size(); ++i) {
        if (chain.at(i)->isAncestorOf(focused))
            at = i;
    }
    qsizetype target = at < 0 ? (next ? 0 : chain.size() - 1) : (next ? at + 1 : at - 1);
    target = (target + chain.size()) % chain.size();
    QWidget *widget = chain.at(target);
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scrollIntoView(widget);
    return true;
}

void scrollIntoView(QWidget *widget)
{
    for (QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(holder)) {
            if (scroll->widget() && scroll->widget()->isAncestorOf(widget))
                scroll->ensureWidgetVisible(widget, 8, 8);
        }
    }
}

void focusWhenOpened(QWidget *field)
{
    QMetaObject::invokeMethod(
        field,
        [field = QPointer<QWidget>(field)] {
            Navigator *navigator = field ? Navigator::of(field) : nullptr;
            Screen *entry = navigator ? navigator->entryOf(field) : nullptr;
            if (!entry || navigator->current() != entry || !field->isVisibleTo(entry)
                || !field->isEnabled())
                return;
            QWidget *focused = QApplication::focusWidget();
            if (focused && entry->isAncestorOf(focused) && !isPlacedFocus(entry, focused))
                return;
            field->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

namespace {

const char kPlacedFocusProperty[] = "zqPlacedFocus";

} // namespace

void markPlacedFocus(QWidget *page, const QWidget *control)
{
    // Only compared with the focused control, never followed.
    page->setProperty(kPlacedFocusProperty, quintptr(control));
}

bool isPlacedFocus(const QWidget *page, const QWidget *control)
{
    return control && page->property(kPlacedFocusProperty).value<quintptr>() == quintptr(control);
}

bool holdsFocus(const QWidget *widget)
{
    const QWidget *focused = QApplication::focusWidget();
    return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

bool focusIsOnDisabledControl()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && focused->isVisible() && !focused->isEnabled();
}

void handFocusOver(QWidget *successor, const QWidget *context)
{
    // Already there (a control that went busy keeps the focus).
    if (successor && successor->hasFocus())
        return;
    const auto shows = [](const QWidget *widget) {
        return widget && widget->isVisible() && widget->isEnabled();
    };
    Screen *page = Screen::of(context);
    if (!shows(successor))
        successor = page ? page->mainControl() : nullptr;
    if (!shows(successor)) {
        const auto *bar = ancestorOf<BottomNavBar>(page);
        successor = bar ? bar->destinationOf(page) : nullptr;
    }
    if (shows(successor))
        successor->setFocus(Qt::OtherFocusReason);
}

bool drawsOwnFocus(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget);
}

namespace {

// Hears Enter on a list before the list itself, which would only signal it
// and let the key go on to the page.
class RowOpener : public QObject
{
public:
    RowOpener(QAbstractItemView *view, std::function<void(const QModelIndex &)> open)
        : QObject(view)
        , m_view(view)
        , m_open(std::move(open))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QModelIndex current = m_view->currentIndex();
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && current.isValid()) {
                m_open(current);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_view;
    std::function<void(const QModelIndex &)> m_open;
};

} // namespace

void openRowsWithEnter(QAbstractItemView *view, std::function<void(const QModelIndex &)> open)
{
    new RowOpener(view, std::move(open));
}

bool isPressedByEnter(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QCheckBox *>(widget)
        && !qobject_cast<const QRadioButton *>(widget);
}

} // namespace zq
