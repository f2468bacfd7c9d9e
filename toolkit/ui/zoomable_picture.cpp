/*
 * Draws a pixmap fitted to the widget and enlarges it by wheel or pinch. The view is held in
 * m_zoom, a factor over the fitted size, and m_pan, the offset of the picture's centre from the
 * widget's; pictureRect() works out the drawn rectangle from both. Wheel and pinches go through
 * zoomAt(), and zooming, dragging and resizing finish with clampPan() to keep the offset in range.
 */
#include "toolkit/ui/zoomable_picture.h"

#include "toolkit/ui/accessibility.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

// One notch of a mouse wheel (120) zooms by a fifth.
constexpr qreal kWheelStep = 1.2;

} // namespace

ZoomablePicture::ZoomablePicture(QWidget *parent)
    : QWidget(parent)
    , m_frame(0xE0, 0xE0, 0xE0)
{
    // A graphic to a screen reader, named as its page names it.
    installAccessibility();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Touch events have to be accepted for a pinch to be recognised on a touch screen.
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
}

void ZoomablePicture::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    // The old zoom and offset belong to the previous picture; the size hint follows the pixmap, so
    // the layout is told as well.
    resetZoom();
    updateGeometry();
}

void ZoomablePicture::setFrameColour(const QColor &colour)
{
    m_frame = colour;
    update();
}

QSize ZoomablePicture::sizeHint() const
{
    return m_pixmap.isNull() ? QSize(320, 240) : m_pixmap.deviceIndependentSize().toSize();
}

QSize ZoomablePicture::minimumSizeHint() const
{
    return {48, 48};
}

QRectF ZoomablePicture::fittedRect() const
{
    if (m_pixmap.isNull() || width() <= 2 || height() <= 2)
        return {};
    // One pixel on every side for the frame.
    const QSizeF area(width() - 2, height() - 2);
    // In a widget of 402 by 302 the area is 400 by 300; a picture of 800 by 400 becomes 400 by
    // 200, placed at (1, 51).
    const QSizeF fitted = m_pixmap.deviceIndependentSize().scaled(area, Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QRectF ZoomablePicture::pictureRect() const
{
    const QRectF fitted = fittedRect();
    if (fitted.isEmpty())
        return {};
    const QSizeF size = fitted.size() * m_zoom;
    const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + m_pan;
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

void ZoomablePicture::clampPan()
{
    const QRectF fitted = fittedRect();
    const QSizeF size = fitted.size() * m_zoom;
    // Half of what sticks out may be panned to either side: 800 pixels in a widget of 402 allow
    // 199. A picture that does not stick out gets 0 and is centred.
    const qreal spareX = std::max<qreal>(0, (size.width() - width()) / 2);
    const qreal spareY = std::max<qreal>(0, (size.height() - height()) / 2);
    m_pan.setX(std::clamp<qreal>(m_pan.x(), -spareX, spareX));
    m_pan.setY(std::clamp<qreal>(m_pan.y(), -spareY, spareY));
}

void ZoomablePicture::zoomAt(qreal zoom, const QPointF &anchor)
{
    zoom = std::clamp<qreal>(zoom, 1.0, kMaxZoom);
    if (zoom == m_zoom)
        return;
    // The anchor stays over the same point of the picture.
    const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + m_pan;
    const QPointF fromCentre = anchor - centre;
    // For an anchor 100 to the right of the centre and a zoom from 1 to 2, the centre moves by 100
    // - 200 = -100, leaving the anchor 200 from it. This needs the old m_zoom, so the new one is
    // stored afterwards.
    m_pan += fromCentre - fromCentre * (zoom / m_zoom);
    m_zoom = zoom;
    clampPan();
    update();
}

void ZoomablePicture::resetZoom()
{
    m_zoom = 1.0;
    m_pan = {};
    m_panning = false;
    update();
}

void ZoomablePicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clampPan();
}

void ZoomablePicture::paintEvent(QPaintEvent *)
{
    const QRectF target = pictureRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is in the pixmap's own pixels, not in device independent ones.
    painter.drawPixmap(target, m_pixmap, QRectF(QPointF(0, 0), m_pixmap.size()));
    painter.setPen(QPen(m_frame, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel outwards puts the one-pixel pen beside the picture, in the margin that
    // fittedRect() leaves.
    painter.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void ZoomablePicture::wheelEvent(QWheelEvent *event)
{
    const int notches = event->angleDelta().y();
    // A sideways scroll is not for the picture (a pager may turn by it).
    if (notches == 0 || std::abs(event->angleDelta().x()) > std::abs(notches)) {
        event->ignore();
        return;
    }
    // A power makes steps cancel out: 240 zooms by 1.44, and -240 takes it back.
    zoomAt(m_zoom * std::pow(kWheelStep, notches / 120.0), event->position());
    event->accept();
}

bool ZoomablePicture::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        // A trackpad's pinch.
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            zoomAt(m_zoom * (1.0 + gesture->value()), mapFromGlobal(gesture->globalPosition()));
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        // A pinch with two fingers on a touch screen.
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                // The factor is that of the latest step, so it multiplies the current zoom.
                zoomAt(m_zoom * pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
            }
            gestures->accept(pinch);
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomablePicture::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to the parent.
    if (m_zoom <= 1.0 || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_panning = true;
    m_lastPoint = event->position();
    event->accept();
}

void ZoomablePicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_panning) {
        event->ignore();
        return;
    }
    m_pan += event->position() - m_lastPoint;
    m_lastPoint = event->position();
    clampPan();
    update();
}

void ZoomablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_panning) {
        event->ignore();
        return;
    }
    m_panning = false;
}

} // namespace zq
