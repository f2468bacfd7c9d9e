/*
 * Paints a rounded, borderless panel in a colour that can be changed, gives it a drop shadow
 * through a graphics effect, and passes a press on to an optional callback.
 */
#include "toolkit/ui/card.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/theme.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace zq {

Card::Card(QWidget *parent)
    : QFrame(parent)
    , m_colour(Theme::light().surface)
{
    // A group to a screen reader, named by what it shows (setAccessibleName).
    installAccessibility();
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(Theme::light().cardShadow);
    setGraphicsEffect(shadow);
    setContentsMargins(0, 0, 0, 0);
}

void Card::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void Card::press()
{
    // A press does nothing while the card is disabled or has no callback; calling an empty
    // std::function would throw.
    if (m_onPressed && isEnabled())
        m_onPressed();
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace zq
