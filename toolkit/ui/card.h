#pragma once

#include <QFrame>

#include <functional>

namespace zq {

// A white panel with rounded corners and a light shadow that groups related
// content. Give it a layout of its own. To a screen reader it is a group
// named by what it shows: give it that name with setAccessibleName().
class Card : public QFrame
{
    Q_OBJECT

public:
    explicit Card(QWidget *parent = nullptr);

    void setColour(const QColor &colour);

    // A card chosen as a whole (a row of a list): a screen reader's press
    // calls `onPressed`, as a click or a key does where the card's page
    // handles them, and the card is a button to the reader.
    void setOnPressed(std::function<void()> onPressed) { m_onPressed = std::move(onPressed); }
    bool isPressable() const { return bool(m_onPressed); }
    void press();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    std::function<void()> m_onPressed;
};

} // namespace zq
