#include "toolkit/ui/popup_menu.h"

#include "toolkit/ui/material_icons.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace zq {

namespace {

QPointer<QMenu> &currentMenu()
{
    static QPointer<QMenu> menu;
    return menu;
}

// Tells once how the menu ended: a choice, or -1 after the menu closed
// without one. A chosen action is triggered right after the menu hides, so
// the closing waits a turn of the event loop for it.
class MenuOutcome : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void finish(int index)
    {
        if (m_finished)
            return;
        m_finished = true;
        emit finished(index);
    }

signals:
    void finished(int index);

private:
    bool m_finished = false;
};

// Where a menu of `size` opens for `anchor`, in global coordinates: under the
// anchor at its leading edge, above it where the window has no room below,
// and moved along so that it stays inside the anchor's window.
QPoint menuPosition(const QWidget *anchor, const QSize &size)
{
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QWidget *window = anchor->window();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    int x = rtl ? anchorRect.right() + 1 - size.width() : anchorRect.left();
    int y = anchorRect.bottom() + 1;
    if (y + size.height() > area.bottom() + 1 && anchorRect.top() - size.height() >= area.top())
        y = anchorRect.top() - size.height();
    x = qMax(area.left(), qMin(x, area.right() + 1 - size.width()));
    y = qMax(area.top(), qMin(y, area.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

QCoro::Task<int> showMenu(QWidget *anchor, QList<MenuItem> items)
{
    if (!anchor)
        co_return -1;
    auto *menu = new QMenu(anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Not the menu's child: a menu that the user closes, with a choice or
    // without, goes before its outcome is heard.
    auto *outcome = new MenuOutcome(anchor);
    for (int i = 0; i < items.size(); ++i) {
        const MenuItem &item = items.at(i);
        if (item.divider) {
            menu->addSeparator();
            continue;
        }
        QAction *action = item.iconName.isEmpty()
            ? menu->addAction(item.text)
            : menu->addAction(icon(item.iconName, 20), item.text);
        action->setEnabled(item.enabled);
        QObject::connect(
            action, &QAction::triggered, outcome, [outcome, i] { outcome->finish(i); });
    }
    QObject::connect(menu, &QMenu::aboutToHide, outcome,
        [outcome] { QTimer::singleShot(0, outcome, [outcome] { outcome->finish(-1); }); });
    currentMenu() = menu;
    menu->popup(menuPosition(anchor, menu->sizeHint()));
    QPointer<QMenu> shown(menu);
    const int index = co_await qCoro(outcome, &MenuOutcome::finished);
    outcome->deleteLater();
    if (shown)
        shown->close();
    co_return index;
}

QMenu *openMenu()
{
    return currentMenu().data();
}

} // namespace zq

#include "popup_menu.moc"
