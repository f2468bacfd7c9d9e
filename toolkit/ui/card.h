#pragma once

#include <QFrame>

namespace zq {

// A white panel with rounded corners and a light shadow that groups related
// content. Give it a layout of its own.
class Card : public QFrame
{
    Q_OBJECT

public:
    explicit Card(QWidget *parent = nullptr);

    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace zq
