/*
 * Shortens long names in two ways: truncatedName by a count of characters, ElidedLabel by the
 * width it has when painted, leaving text() whole.
 */
#include "app/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace zq::app {

QString truncatedName(const QString &name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    // The dots come on top of the length: "Roberta" cut at 3 gives "Rob...", six characters. Sizes
    // count UTF-16 units, and a non-empty name needs a length of at least 1.
    qsizetype cut = length;
    // Never half a character outside the basic plane.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + QStringLiteral("...");
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(text);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a lone ellipsis.
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
        QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    // Only the first line counts: the label shows one.
    const QString line = text().section(QLatin1Char('\n'), 0, 0);
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, room.width());
    // visualAlignment mirrors left and right in right-to-left layouts.
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
        palette(), isEnabled(), shown, foregroundRole());
}

} // namespace zq::app
