#include "marks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zq::pictures {

namespace {

const QColor kMarkColour(0xE5, 0x39, 0x35);
constexpr int kLineWidth = 3;
constexpr int kBadge = 26;
constexpr int kArrowLength = 72;

// A number in a filled circle, centred on `centre` but kept inside `bounds`.
void drawBadge(QPainter &painter, QPointF centre, int number, const QRect &bounds)
{
    const qreal half = kBadge / 2.0 + 2;
    centre.setX(std::clamp<qreal>(centre.x(), bounds.left() + half, bounds.right() - half));
    centre.setY(std::clamp<qreal>(centre.y(), bounds.top() + half, bounds.bottom() - half));
    const QRectF circle(centre - QPointF(kBadge / 2.0, kBadge / 2.0), QSizeF(kBadge, kBadge));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kMarkColour);
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QString::number(number));
}

void drawRing(QPainter &painter, const Mark &mark, const QRect &bounds)
{
    const QRectF target = mark.target;
    QRectF shape;
    // A long, low control (a row, a field, a heading) gets a rounded frame;
    // anything squarer an ellipse that clears its corners.
    const bool wide = target.width() > 3.5 * target.height();
    if (wide) {
        shape = target.adjusted(-6, -5, 6, 5);
        painter.setPen(QPen(kMarkColour, kLineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape, 8, 8);
    } else {
        const QPointF centre = target.center();
        const qreal rx = target.width() / 2.0 * 1.3 + 6;
        const qreal ry = target.height() / 2.0 * 1.3 + 6;
        shape = QRectF(centre - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry));
        painter.setPen(QPen(kMarkColour, kLineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(shape);
    }
    // The number sits on the ring's upper leading corner.
    const QPointF corner = wide
        ? shape.topLeft()
        : shape.center() + QPointF(-shape.width() / 2.0 * 0.7071, -shape.height() / 2.0 * 0.7071);
    drawBadge(painter, corner, mark.number, bounds);
}

void drawArrow(QPainter &painter, const Mark &mark, const QRect &bounds)
{
    // The arrow comes from the side with more room, aslant.
    const QPointF target = mark.target.center();
    const qreal dx = target.x() < bounds.center().x() ? 1 : -1;
    const qreal dy = target.y() < bounds.center().y() ? 1 : -1;
    const QPointF direction = QPointF(dx, dy) / std::sqrt(2.0);
    // The head stops at the control's edge.
    const qreal reach = std::min(mark.target.width(), mark.target.height()) / 2.0 + 4;
    const QPointF head = target + direction * reach;
    const QPointF tail = head + direction * kArrowLength;

    painter.setPen(QPen(kMarkColour, kLineWidth + 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tail, head);
    // The head's base lies back along the shaft.
    const QPointF base = head + direction * 16;
    const QPointF side = QPointF(-direction.y(), direction.x()) * 8;
    QPainterPath tip;
    tip.moveTo(head);
    tip.lineTo(base + side);
    tip.lineTo(base - side);
    tip.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    painter.drawPath(tip);
    drawBadge(painter, tail + direction * (kBadge / 2.0), mark.number, bounds);
}

} // namespace

void drawMark(QImage &picture, const Mark &mark)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bounds = picture.rect();
    if (mark.shape == MarkShape::Arrow)
        drawArrow(painter, mark, bounds);
    else
        drawRing(painter, mark, bounds);
}

} // namespace zq::pictures
