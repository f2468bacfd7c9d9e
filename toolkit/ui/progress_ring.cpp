/*
 * Draws a turning arc as a busy indicator and places it in a push button instead of the label. A
 * looping animation supplies a phase from 0 to 1, from which each repaint derives the arc's angle
 * and length. Show and hide events start and stop the animation, so the button controls it merely
 * by toggling the ring's visibility. While busy, the button's text is empty and m_label holds the
 * label to put back.
 */
#include "toolkit/ui/progress_ring.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/theme.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace zq {

ProgressRing::ProgressRing(QWidget *parent)
    : ProgressRing(36, 4, Theme::light().primary, parent)
{ }

ProgressRing::ProgressRing(int diameter, int strokeWidth, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_strokeWidth(strokeWidth)
    , m_colour(colour)
    , m_animation(new QVariantAnimation(this))
{
    // A busy indicator to a screen reader, not a bare area.
    installAccessibility();
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(1400);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ProgressRing *ProgressRing::small(const QColor &colour, QWidget *parent)
{
    return new ProgressRing(20, 2, colour, parent);
}

QSize ProgressRing::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_animation->start();
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    m_animation->stop();
    QWidget::hideEvent(event);
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    const qreal phase = m_animation->currentValue().toReal();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen paints half its width on either side of its path. With 36 and 4 the inset is 2 and the
    // path 32 wide, so the stroke just reaches the edges uncut.
    const qreal inset = m_strokeWidth / 2.0;
    const int side = qMin(width(), height());
    const QRectF ring(QPointF((width() - side) / 2.0 + inset, (height() - side) / 2.0 + inset),
        QSizeF(side - m_strokeWidth, side - m_strokeWidth));
    QPen pen(m_colour, m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The arc turns and breathes between a short and a three-quarter sweep.
    const qreal sweep = 90.0 + 180.0 * (0.5 - 0.5 * std::cos(phase * 2.0 * M_PI));
    // Two clockwise turns per loop: phase 1 gives -630 degrees, the same angle as 90, and the
    // sweep is back at 90 too, so the restart does not jump.
    const qreal start = 90.0 - phase * 720.0;
    painter.drawArc(ring, int(start * 16), int(-sweep * 16));
}

BusyButton::BusyButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_label(text)
    , m_ring(ProgressRing::small(Theme::light().primary, this))
{
    // A child that is not hidden explicitly would appear along with the button.
    m_ring->hide();
    nameAfterLabel();
}

void BusyButton::setBusy(bool busy)
{
    // A repeated setBusy(true) would take the emptied text for the label and lose it.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_label = text();
        nameAfterLabel();
        setText(QString());
    } else {
        setText(m_label);
    }
    setEnabled(!busy);
    m_ring->setVisible(busy);
}

void BusyButton::setLabel(const QString &label)
{
    m_label = label;
    nameAfterLabel();
    if (!m_busy)
        setText(label);
    // While busy no setText announces a new size, yet sizeHint depends on m_label.
    updateGeometry();
}

void BusyButton::nameAfterLabel()
{
    // A name the button was given stays.
    if (accessibleName() != m_nameFromLabel)
        return;
    m_nameFromLabel = withoutMnemonic(m_label);
    nameForReaders(this, m_nameFromLabel);
}

QSize BusyButton::sizeHint() const
{
    // Keeps the label's size while busy, so the layout does not jump.
    QSize hint = QPushButton::sizeHint();
    if (m_busy) {
        const QFontMetrics metrics(font());
        hint.setWidth(qMax(hint.width(), metrics.horizontalAdvance(m_label) + 32));
    }
    return hint;
}

void BusyButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    const QSize ring = m_ring->sizeHint();
    m_ring->setGeometry(
        QRect(QPoint((width() - ring.width()) / 2, (height() - ring.height()) / 2), ring));
}

} // namespace zq
