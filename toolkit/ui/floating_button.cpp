/*
 * Draws a fixed-size round button with an icon in its middle. The setters only store the icon name
 * and colours and ask for a repaint; paintEvent() reads them each time, together with the pressed
 * state.
 */
#include "toolkit/ui/floating_button.h"

#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace zq {

namespace {

constexpr int kDiameter = 56;

} // namespace

FloatingButton::FloatingButton(const QString &iconName, QWidget *parent)
    : QAbstractButton(parent)
    , m_iconName(iconName)
    , m_background(Theme::light().primary)
    , m_foreground(Theme::light().onPrimary)
{
    setFixedSize(kDiameter, kDiameter);
    setCursor(Qt::PointingHandCursor);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    shadow->setColor(Theme::light().raisedShadow);
    // The button takes ownership of the effect here.
    setGraphicsEffect(shadow);
}

void FloatingButton::setIconName(const QString &iconName)
{
    m_iconName = iconName;
    update();
}

void FloatingButton::setColour(const QColor &background, const QColor &foreground)
{
    m_background = background;
    m_foreground = foreground;
    update();
}

QSize FloatingButton::sizeHint() const
{
    return {kDiameter, kDiameter};
}

void FloatingButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // darker(115) divides the fill's brightness by 1.15 while the button is held down.
    painter.setBrush(isDown() ? m_background.darker(115) : m_background);
    painter.drawEllipse(rect());
    const QPixmap glyph
        = MaterialIcons::instance().pixmap(m_iconName, 24, m_foreground, devicePixelRatioF());
    // Centres the 24-wide glyph: (56 - 24) / 2 leaves 16 on each side.
    painter.drawPixmap(QPoint((width() - 24) / 2, (height() - 24) / 2), glyph);
}

} // namespace zq
