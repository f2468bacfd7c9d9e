// A one-line label that cuts its text with an ellipsis when the room is too
// small, for names that may be long.
#pragma once

#include <QLabel>

namespace zq::app {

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
