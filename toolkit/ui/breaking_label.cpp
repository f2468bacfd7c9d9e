/*
 * Measures and paints plain text in which a single word may be wider than the label.
 * heightForWidth() and paintEvent() both ask wordsFit() first: when it says yes, QLabel does the
 * work, otherwise a QTextLayout filled by layOut() does. Because both take the same test and the
 * same line breaking, the height a parent layout reserves agrees with the lines painted later.
 */
#include "toolkit/ui/breaking_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

// The least width: a few letters, so that a long word still shows some on
// each line.
constexpr int kLeastLetters = 8;

// Lays the text of `layout` out in lines `width` wide, broken between words
// and, within a word longer than a line, between letters.
void layOut(QTextLayout &layout, int width, Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    QTextOption option(QStyle::visualAlignment(direction, alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

} // namespace

BreakingLabel::BreakingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // The words are measured and laid out from the raw text(), so rich text would have its markup
    // counted as letters.
    setTextFormat(Qt::PlainText);
    // Word wrap also makes the size policy depend on width, so that a layout asks
    // heightForWidth().
    setWordWrap(true);
}

int BreakingLabel::textWidthAt(int width) const
{
    const QMargins margins = contentsMargins();
    return width - margins.left() - margins.right() - 2 * margin();
}

bool BreakingLabel::wordsFit(int width) const
{
    // Whitespace of any kind, line breaks included, parts the words. An empty text has none, so it
    // counts as fitting and stays with QLabel.
    const QFontMetricsF metrics(font());
    const QStringList words
        = text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(),
        [&](const QString &word) { return metrics.horizontalAdvance(word) <= width; });
}

QSize BreakingLabel::minimumSizeHint() const
{
    const QSize natural = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    // With letters 7 px wide on average and no margins this is 56 px: a natural width of 200 drops
    // to 56, one of 40 stays 40.
    const int least = fontMetrics().averageCharWidth() * kLeastLetters + margins.left()
        + margins.right() + 2 * margin();
    return {std::min(natural.width(), least), natural.height()};
}

int BreakingLabel::heightForWidth(int width) const
{
    const int room = textWidthAt(width);
    if (wordsFit(room))
        return QLabel::heightForWidth(width);
    QTextLayout layout(text(), font());
    layOut(layout, room, layoutDirection(), alignment());
    const QMargins margins = contentsMargins();
    // Rounded up, so that 37.2 px of lines get 38 and the last one is not cut.
    return int(std::ceil(layout.boundingRect().height())) + margins.top() + margins.bottom()
        + 2 * margin();
}

void BreakingLabel::paintEvent(QPaintEvent *event)
{
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (wordsFit(room.width())) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(text(), font());
    layOut(layout, room.width(), layoutDirection(), alignment());
    // Placed in the room as the label places its lines: by its vertical
    // alignment.
    const qreal height = layout.boundingRect().height();
    // Top alignment keeps this value; in a room 100 px high, 60 px of text start 20 lower when
    // centred and 40 lower at the bottom.
    qreal top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}

} // namespace zq
