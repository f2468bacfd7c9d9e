#pragma once

#include <QLabel>

namespace zq {

// A plain-text label laid out in the screen's direction. QLabel takes the
// direction of the text's first letter, so on a right-to-left screen a text
// that begins with a Latin name or a number ("Player A has paused") would
// start on the left and read backwards.
class ReadingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReadingLabel(const QString &text = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A text that a screen reader speaks as it appears, as a sighted user sees it
// come (a refusal under a form, a notice over a page): a notification named
// by its text. It is spoken each time it is shown; a new text on a label that
// already shows is not spoken.
class SpokenLabel : public ReadingLabel
{
    Q_OBJECT

public:
    explicit SpokenLabel(const QString &text = {}, QWidget *parent = nullptr);
};

} // namespace zq
