#include "toolkit/ui/row_list.h"

#include "toolkit/ui/focus_chain.h"

#include <QAccessible>
#include <QTimer>

namespace zq {

RowList::RowList(QWidget *parent)
    : QListView(parent)
{
    // A list that selects nothing offers a screen reader's action that does
    // nothing; selectionCommand keeps the hand and the keys from selecting.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void RowList::setOpen(std::function<void(const QModelIndex &)> open)
{
    m_open = open;
    openRowsWithEnter(this, std::move(open));
}

void RowList::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    // Once the reader's action has returned.
    connect(
        selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { openSelected(); },
        Qt::QueuedConnection);
}

QItemSelectionModel::SelectionFlags RowList::selectionCommand(
    const QModelIndex &, const QEvent *) const
{
    return QItemSelectionModel::NoUpdate;
}

void RowList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // After the focus event Qt tells of the list itself, which would cut
    // the row short.
    QTimer::singleShot(0, this, &RowList::tellCurrentRow);
}

void RowList::openSelected()
{
    const QModelIndexList chosen
        = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (chosen.isEmpty())
        return;
    selectionModel()->clearSelection();
    const QModelIndex row = chosen.first();
    setCurrentIndex(row);
    if (m_open)
        m_open(row);
}

void RowList::tellCurrentRow()
{
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent told(this, QAccessible::Focus);
    told.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&told);
}

} // namespace zq
