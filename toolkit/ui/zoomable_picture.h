#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

namespace zq {

// A picture scaled to fit its area without cropping or distortion, framed by
// a thin border, which the user can zoom (the wheel, a pinch on a touch screen
// or a trackpad) and, while zoomed, pan by dragging. Unzoomed it leaves the
// mouse to its parent, so a pager around it still turns by drags.
class ZoomablePicture : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kMaxZoom = 4.0;

    explicit ZoomablePicture(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setFrameColour(const QColor &colour);

    qreal zoom() const { return m_zoom; }
    // Zooms to `zoom` (1 to kMaxZoom) keeping the point `anchor` of the widget
    // where it is.
    void zoomAt(qreal zoom, const QPointF &anchor);
    void resetZoom();

    // Where the picture is drawn, zoom and pan included.
    QRectF pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture at zoom 1: fitted and centred.
    QRectF fittedRect() const;
    // Keeps the zoomed picture over the widget (no empty margin beside it
    // where it is larger than the widget; centred where it is smaller).
    void clampPan();

    QPixmap m_pixmap;
    QColor m_frame;
    qreal m_zoom = 1.0;
    // The zoomed picture's offset from its centred place.
    QPointF m_pan;
    bool m_panning = false;
    QPointF m_lastPoint;
};

} // namespace zq
