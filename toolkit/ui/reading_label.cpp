#include "toolkit/ui/reading_label.h"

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
    // The painter takes the widget's direction; no flag overrides it.
    QPainter painter(this);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(
        &painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

} // namespace zq
