// A one-line label that cuts its text with an ellipsis when the room is too
// small, for names that may be long; and the cut by length of the lists that
// show a name whole up to a number of characters.
#pragma once

#include <QLabel>

namespace zq::app {

// `name` as it is when it has at most `length` characters, else its first
// `length` and "..." (one fewer where the cut would halve a character outside
// the basic plane).
QString truncatedName(const QString &name, qsizetype length);

class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text = {}, QWidget *parent = nullptr);

    // Narrow enough for any layout: the text gives way, not the layout.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zq::app
