/*
 * Keeps one fractional position that jumps, drags, sideways scrolls and animations change through
 * setPosition(), which lays the pages out again and tells the listeners. A drag or scroll first
 * stops a running turn; at its end settle() picks a whole page and startAnimation() glides there.
 * Each frame tick works out the position from the time passed on the application clock, so late
 * ticks make a turn coarser, not slower.
 */
#include "toolkit/ui/page_view.h"

#include "toolkit/services/clock.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace zq {

namespace {

constexpr int kFrameMs = 16;
constexpr int kSettleMs = 250;
constexpr int kWheelPauseMs = 150;
// A drag that ends faster than this (pages per second) turns towards where it
// was flung, even before it has passed the middle.
constexpr qreal kFlingVelocity = 1.2;

} // namespace

PageView::PageView(QWidget *parent)
    : QWidget(parent)
    , m_wheelPause(Clock::instance().createTimer(this))
    , m_frames(Clock::instance().createTimer(this))
{
    m_wheelPause->setSingleShot(true);
    connect(m_wheelPause, &Timer::timeout, this, [this] { settle(0); });
    connect(m_frames, &Timer::timeout, this, &PageView::animationTick);
}

int PageView::addPage(QWidget *page)
{
    page->setParent(this);
    m_pages.push_back(page);
    layoutPages();
    return count() - 1;
}

QWidget *PageView::page(int index) const
{
    return index >= 0 && index < count() ? m_pages[size_t(index)] : nullptr;
}

int PageView::currentPage() const
{
    // std::round rounds halves away from zero.
    return int(std::round(m_position));
}

bool PageView::isAnimating() const
{
    return m_frames->isActive();
}

void PageView::jumpToPage(int index)
{
    stopAnimation();
    // Without pages count() - 1 is -1, below the lower bound; qMax keeps the range valid and the
    // position at 0.
    setPosition(qBound(0, index, qMax(0, count() - 1)));
}

void PageView::animateToPage(int index, int durationMs)
{
    if (count() == 0)
        return;
    startAnimation(qBound(0, index, count() - 1), durationMs, Curve::EaseInOut);
}

void PageView::setPosition(qreal position)
{
    // An unchanged position tells nobody, as when a drag pushes on against the first or last page.
    if (position == m_position)
        return;
    m_position = position;
    layoutPages();
    emit positionChanged(m_position);
}

void PageView::layoutPages()
{
    const int w = width();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < count(); ++i) {
        QWidget *page = m_pages[size_t(i)];
        // At position 1.25 and a width of 400, page 1 lies at -100 and page 2 at 300;
        // right-to-left flips both signs.
        const qreal offset = (i - m_position) * w;
        const int x = int(std::lround(rtl ? -offset : offset));
        page->setGeometry(x, 0, w, height());
        // Pages out of sight are hidden, so they cost nothing to paint.
        page->setVisible(std::abs(i - m_position) < 1.0);
    }
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void PageView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutPages();
}

qreal PageView::pagesFor(qreal dx) const
{
    if (width() <= 0)
        return 0;
    // In a view 400 wide, dx = -100 gives 0.25 pages forward, or 0.25 back in a right-to-left
    // layout.
    const qreal pages = -dx / width();
    return layoutDirection() == Qt::RightToLeft ? -pages : pages;
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    // Presses synthesized from touch start a drag even while mouse drags are switched off.
    const bool byMouse = event->source() == Qt::MouseEventNotSynthesized;
    if (event->button() != Qt::LeftButton || (byMouse && !m_mouseDrag) || count() == 0) {
        event->ignore();
        return;
    }
    stopAnimation();
    m_wheelPause->stop();
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position();
    m_pressPosition = m_position;
    m_lastPoint = event->position();
    m_lastTime = event->timestamp();
    m_velocity = 0;
    event->accept();
}

void PageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    const QPointF moved = event->position() - m_pressPoint;
    if (!m_dragging) {
        // Until the sideways way reaches the drag distance and is no shorter than the upright one,
        // the pages stay put. Once begun, the drag goes on whatever its direction.
        if (std::abs(moved.x()) < QApplication::startDragDistance()
            || std::abs(moved.x()) < std::abs(moved.y()))
            return;
        m_dragging = true;
    }
    const qint64 elapsed = qint64(event->timestamp()) - m_lastTime;
    // Only the latest step counts: 8 pixels to the left in 16 ms at a width of 400 are 0.02 pages,
    // so 1.25 pages per second. Events with equal timestamps keep the earlier velocity, which
    // avoids dividing by zero.
    if (elapsed > 0)
        m_velocity = pagesFor(event->position().x() - m_lastPoint.x()) * 1000.0 / elapsed;
    m_lastPoint = event->position();
    m_lastTime = event->timestamp();
    setPosition(qBound<qreal>(0, m_pressPosition + pagesFor(moved.x()), count() - 1));
}

void PageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        settle(m_velocity);
    }
}

void PageView::wheelEvent(QWheelEvent *event)
{
    // A sideways swipe on a trackpad moves the pages like a drag; an upright
    // wheel is for the pages' content.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // Angle deltas come in eighths of a degree: without pixel deltas, 120 becomes 15 and is then
    // used as pixels.
    const qreal dx = !pixels.isNull() ? pixels.x() : angle.x() / 8.0;
    const qreal dy = !pixels.isNull() ? pixels.y() : angle.y() / 8.0;
    if (count() == 0 || std::abs(dx) <= std::abs(dy)) {
        event->ignore();
        return;
    }
    stopAnimation();
    // Qt reports the content's movement: a swipe to the left is a negative x.
    setPosition(qBound<qreal>(0, m_position + pagesFor(dx), count() - 1));
    if (event->phase() == Qt::ScrollEnd) {
        settle(0);
    } else {
        // Each event restarts the pause, so a scroll that reports no end settles 150 ms after its
        // last event.
        m_wheelPause->start(kWheelPauseMs);
    }
    event->accept();
}

void PageView::settle(qreal velocity)
{
    m_wheelPause->stop();
    // Released slowly at 1.3, the view returns to page 1. A velocity of 2 there gives floor + 1 =
    // 2, and -2 gives ceil - 1 = 1.
    int target = currentPage();
    if (velocity > kFlingVelocity)
        target = int(std::floor(m_position)) + 1;
    else if (velocity < -kFlingVelocity)
        target = int(std::ceil(m_position)) - 1;
    target = qBound(0, target, count() - 1);
    if (target == m_position)
        return;
    startAnimation(target, kSettleMs, Curve::EaseOut);
}

void PageView::startAnimation(qreal target, int durationMs, Curve curve)
{
    m_animationFrom = m_position;
    m_animationTo = target;
    m_animationStart = Clock::instance().nowMs();
    // animationTick() divides by this, so it is at least 1.
    m_animationMs = qMax(1, durationMs);
    m_curve = curve;
    if (target == m_position) {
        stopAnimation();
        return;
    }
    m_frames->start(kFrameMs);
}

void PageView::stopAnimation()
{
    m_frames->stop();
}

void PageView::animationTick()
{
    const qreal t
        = qBound<qreal>(0, qreal(Clock::instance().nowMs() - m_animationStart) / m_animationMs, 1);
    QEasingCurve easing(QEasingCurve::BezierSpline);
    if (m_curve == Curve::EaseInOut) {
        easing.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    } else {
        easing.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    }
    if (t >= 1) {
        // Stopping comes first: a listener that starts a new turn from positionChanged() would
        // otherwise have it stopped here. The target is set as it is, free of the curve's
        // rounding.
        stopAnimation();
        setPosition(m_animationTo);
        return;
    }
    setPosition(m_animationFrom + (m_animationTo - m_animationFrom) * easing.valueForProgress(t));
}

} // namespace zq
