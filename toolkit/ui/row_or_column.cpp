/*
 * Arranges its items in a row or a column, decided at each resize by comparing the width with what
 * the row would need. The minimum width reported is the column's even while the row stands;
 * otherwise a parent layout would not let the widget get narrow enough to switch.
 */
#include "toolkit/ui/row_or_column.h"

#include <QResizeEvent>

#include <algorithm>

namespace zq {

RowOrColumn::RowOrColumn(Room room, QWidget *parent)
    : QWidget(parent)
    , m_room(room)
    , m_row(new QBoxLayout(QBoxLayout::LeftToRight, this))
{ }

QSize RowOrColumn::minimumSizeHint() const
{
    // One under the other, as narrow as the widest of them.
    int widest = 0;
    for (int i = 0; i < m_row->count(); ++i)
        widest = std::max(widest, m_row->itemAt(i)->minimumSize().width());
    const QMargins margins = m_row->contentsMargins();
    return {widest + margins.left() + margins.right(), QWidget::minimumSizeHint().height()};
}

void RowOrColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QBoxLayout::Direction direction
        = width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_row->direction() != direction)
        m_row->setDirection(direction);
}

int RowOrColumn::sideBySideWidth() const
{
    int width = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QLayoutItem *item = m_row->itemAt(i);
        // A gap keeps its own width; a stretch asks for none.
        if (item->spacerItem())
            width += item->sizeHint().width();
        else if (!item->isEmpty())
            width += m_room == Room::Least ? item->minimumSize().width() : item->sizeHint().width();
    }
    const QMargins margins = m_row->contentsMargins();
    // Items of 100 and 80 with spacing 8 and no margins need 188, so at 187 they stack. The max
    // keeps an empty box from subtracting a gap.
    return width + m_row->spacing() * std::max(0, m_row->count() - 1) + margins.left()
        + margins.right();
}

} // namespace zq
