#include "toolkit/ui/table_cell_delegate.h"

#include <tuple>

#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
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

// Whether the style would paint the cell as its background and a check box,
// with nothing else in it.
bool isTickCell(const QStyleOptionViewItem &option)
{
    constexpr auto others = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay
        | QStyleOptionViewItem::Alternate;
    return (option.features & QStyleOptionViewItem::HasCheckIndicator)
        && !(option.features & others) && option.text.isEmpty()
        && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing));
}

// The one colour a cell without a background of its own is painted over: its
// view's. None where the cell has a background (the style's check box does
// not come out the same to the pixel over it when copied) or the view's is not
// one solid colour.
QColor groundOf(const QStyleOptionViewItem &option)
{
    if (option.backgroundBrush.style() != Qt::NoBrush)
        return {};
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const QWidget *viewport = view ? view->viewport() : nullptr;
    if (!viewport || !viewport->autoFillBackground())
        return {};
    const QBrush ground = viewport->palette().brush(viewport->backgroundRole());
    return ground.style() == Qt::SolidPattern && ground.isOpaque() ? ground.color() : QColor();
}

} // namespace

bool TableCellDelegate::TickKey::operator<(const TickKey &other) const
{
    return std::tie(width, height, checkState, state, direction, ground, ratio)
        < std::tie(other.width, other.height, other.checkState, other.state, other.direction,
            other.ground, other.ratio);
}

void TableCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (isTickCell(cell)) {
        paintTick(painter, cell, style);
        return;
    }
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

void TableCellDelegate::paintTick(
    QPainter *painter, const QStyleOptionViewItem &cell, QStyle *style) const
{
    const QColor ground = groundOf(cell);
    if (!ground.isValid()) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        return;
    }
    constexpr auto drawn = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected
        | QStyle::State_MouseOver;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const TickKey key{cell.rect.width(), cell.rect.height(), int(cell.checkState),
        int(cell.state & drawn), int(cell.direction), ground.rgba(), ratio};
    auto picture = m_ticks.find(key);
    if (picture == m_ticks.end()) {
        QImage drawing(
            (QSizeF(cell.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(ground);
        QStyleOptionViewItem atOrigin = cell;
        atOrigin.rect.moveTo(0, 0);
        QPainter on(&drawing);
        style->drawControl(QStyle::CE_ItemViewItem, &atOrigin, &on, cell.widget);
        on.end();
        picture = m_ticks.emplace(key, std::move(drawing)).first;
    }
    painter->drawImage(cell.rect.topLeft(), picture->second);
}

} // namespace zq
