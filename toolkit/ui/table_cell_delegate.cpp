#include "toolkit/ui/table_cell_delegate.h"

#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace zq {

namespace {

// Whether the style would paint the cell as its background and one line of
// text that fits, with nothing else in it.
bool isPlainTextCell(const QStyleOptionViewItem &option)
{
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator
        | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if (option.features & others)
        return false;
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    return !option.text.contains(QLatin1Char('\n')) && !option.text.contains(QChar::LineSeparator);
}

} // namespace

void TableCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (!isPlainTextCell(cell)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }

    // The text's room, as the style takes it: the cell less its margins.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // A text the style would cut short, with its ellipsis: the style paints it.
    if (line.isValid() && line.naturalTextWidth() > room.width()) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }

    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (line.isValid()) {
        QPalette::ColorGroup group
            = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(cell.palette.color(group,
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // Placed as the style places it: the laid out text's size, rounded,
        // aligned in the room.
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
            layout.boundingRect().size().toSize(), room);
        layout.draw(painter, QPointF(room.left(), placed.top()));
    }
    painter->restore();
}

} // namespace zq
