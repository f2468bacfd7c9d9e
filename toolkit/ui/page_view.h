#pragma once

#include <QWidget>

#include <vector>

namespace zq {

class Timer;

// Pages side by side, one filling the view at a time, turned by dragging or
// by animating to a page. The position is fractional while a page turns
// (1.5: halfway between the second and the third page). Page 0 is at the
// leading edge: in a right-to-left layout the next page lies to the left.
//
// Drags by touch and trackpad always turn pages; drags with the mouse do
// unless switched off. A child that takes the mouse press itself (a button,
// a zoomed picture being panned) keeps the drag. Animations run on the
// application clock.
class PageView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTurnMs = 300;

    explicit PageView(QWidget *parent = nullptr);

    // Adds `page` after the others; gives its index.
    int addPage(QWidget *page);
    int count() const { return int(m_pages.size()); }
    QWidget *page(int index) const;

    qreal position() const { return m_position; }
    // The page shown most: the position rounded, halves away from zero.
    int currentPage() const;
    bool isAnimating() const;

    // Shows `index` at once.
    void jumpToPage(int index);
    // Turns to `index` over `durationMs` with an ease-in-out curve.
    void animateToPage(int index, int durationMs = kTurnMs);

    void setMouseDragEnabled(bool enabled) { m_mouseDrag = enabled; }

signals:
    // On every change of the position, during drags and animations too.
    void positionChanged(qreal position);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Curve {
        EaseInOut,
        EaseOut
    };

    void setPosition(qreal position);
    void layoutPages();
    void startAnimation(qreal target, int durationMs, Curve curve);
    void stopAnimation();
    void animationTick();
    // Ends a drag that moved the pages by `velocity` pages per second at its end.
    void settle(qreal velocity);
    // The pages a leftward movement of `dx` pixels turns forward by.
    qreal pagesFor(qreal dx) const;

    std::vector<QWidget *> m_pages;
    qreal m_position = 0;
    bool m_mouseDrag = true;

    // A drag: where it started, and whether it has moved far enough to turn.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPoint;
    qreal m_pressPosition = 0;
    QPointF m_lastPoint;
    qint64 m_lastTime = 0;
    qreal m_velocity = 0;

    // A trackpad's sideways scroll, settled when it ends or pauses.
    Timer *m_wheelPause;

    Timer *m_frames;
    qreal m_animationFrom = 0;
    qreal m_animationTo = 0;
    qint64 m_animationStart = 0;
    int m_animationMs = 0;
    Curve m_curve = Curve::EaseInOut;
};

} // namespace zq
