// Painting a table's cells as the style paints them, the text of a cell laid
// out once.
#pragma once

#include <QImage>
#include <QStyledItemDelegate>

#include <map>

namespace zq {

// Paints each cell as QStyledItemDelegate does. A cell of text alone (no
// check box, no icon, not current, not being edited, one line) is painted
// here: its background by the style, its text shaped once and drawn where the
// style would draw it. The style would lay that text out four times (three
// times to place the check box, the icon and the text, once more to elide
// it) before shaping it again to draw it, and a table paints every visible
// cell at its first frame. A cell of a check box alone, over one solid
// colour, is painted by the style once for each look it takes and copied
// from then on: the style's check box, with its rounded frame and its tick
// read from its file, costs more than a line of text. Any other cell is
// painted by the style.
class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    // What a cell of a check box alone looks like depends on.
    struct TickKey
    {
        int width;
        int height;
        int checkState;
        int state;
        int direction;
        QRgb ground;
        qreal ratio;
        bool operator<(const TickKey &other) const;
    };

    void paintTick(QPainter *painter, const QStyleOptionViewItem &cell, QStyle *style) const;

    mutable std::map<TickKey, QImage> m_ticks;
};

} // namespace zq
