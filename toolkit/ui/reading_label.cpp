#include "toolkit/ui/reading_label.h"

#include "toolkit/ui/accessibility.h"

#include <QPainter>
#include <QStyle>

namespace zq {

ReadingLabel::ReadingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void ReadingLabel::paintEvent(QPaintEvent *)
{
    // A painter does not take the widget's direction (it starts left to right,
    // or "automatic" when the widget is rendered into a picture, which reads
    // the direction off the text's first letter): it is given it here.
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(
        &painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

SpokenLabel::SpokenLabel(const QString &text, QWidget *parent)
    : ReadingLabel(text, parent)
{
    installAccessibility();
}

} // namespace zq
