/*
 * Stacks a page's bars and body in a column without gaps and floats a button over them. The button
 * is outside the layout, so its position is computed again after a resize, a layout request, a
 * direction change, or a new body or button. The slots are QPointers, which turn null when their
 * widget is destroyed elsewhere.
 */
#include "toolkit/ui/scaffold.h"

#include "toolkit/ui/bottom_nav_bar.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zq {

namespace {

constexpr int kFloatingMargin = 16;

} // namespace

Scaffold::Scaffold(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void Scaffold::replace(QPointer<QWidget> &slot, QWidget *widget, int position)
{
    if (slot) {
        m_column->removeWidget(slot);
        // Deletion waits for the event loop; hiding keeps the old widget from showing until then.
        slot->hide();
        slot->deleteLater();
    }
    slot = widget;
    if (widget)
        m_column->insertWidget(position, widget);
}

void Scaffold::setAppBar(QWidget *appBar)
{
    replace(m_appBar, appBar, 0);
}

void Scaffold::setBody(QWidget *body)
{
    if (m_body) {
        m_column->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    if (body)
        m_column->insertWidget(m_appBar ? 1 : 0, body, 1);
    placeFloatingButton();
}

void Scaffold::setBottomBar(QWidget *bottomBar)
{
    replace(m_bottomBar, bottomBar, m_column->count());
}

void Scaffold::setFloatingButton(QWidget *button)
{
    if (m_floating && m_floating != button) {
        m_floating->hide();
        m_floating->deleteLater();
    }
    m_floating = button;
    if (button) {
        // Changing the parent hides a widget, so show() has to come after it.
        button->setParent(this);
        button->show();
        button->raise();
        placeFloatingButton();
    }
}

void Scaffold::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFloatingButton();
}

bool Scaffold::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The body's bars settle only once the layout has run.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::LayoutDirectionChange)
        placeFloatingButton();
    return handled;
}

void Scaffold::placeFloatingButton()
{
    if (!m_floating)
        return;
    int bottom = height();
    if (m_bottomBar && m_bottomBar->isVisible())
        bottom = m_bottomBar->geometry().top();
    // This body contains a bar of its own, whose top is mapped into the scaffold's coordinates;
    // the higher limit wins.
    if (auto *nav = qobject_cast<BottomNavBar *>(m_body.data())) {
        bottom = qMin(bottom, nav->bar()->mapTo(this, QPoint(0, 0)).y());
    }
    const QSize size = m_floating->sizeHint();
    // With bottom at 544 and a button 56 square, y is 472; at width 400, x is 328, or 16 when
    // right to left.
    const int y = bottom - kFloatingMargin - size.height();
    const int x = layoutDirection() == Qt::RightToLeft ? kFloatingMargin
                                                       : width() - kFloatingMargin - size.width();
    m_floating->setGeometry(QRect(QPoint(x, y), size));
    m_floating->raise();
}

} // namespace zq
