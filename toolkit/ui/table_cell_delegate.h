// Painting a table's cells as the style paints them, the text of a cell laid
// out once.
#pragma once

#include <QStyledItemDelegate>

namespace zq {

// Paints each cell as QStyledItemDelegate does. A cell of text alone (no
// check box, no icon, not current, not being edited, one line) is painted
// here: its background by the style, its text shaped once and drawn where the
// style would draw it. The style would lay that text out four times (three
// times to place the check box, the icon and the text, once more to elide
// it) before shaping it again to draw it, and a table paints every visible
// cell at its first frame. Any other cell is painted by the style.
class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

} // namespace zq
