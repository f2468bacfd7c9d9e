#include "toolkit/ui/modal_route.h"

#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace zq {

ModalRoute::ModalRoute(Builder builder, bool dismissible, QWidget *parent)
    : Screen(parent)
    , m_builder(std::move(builder))
    , m_dismissible(dismissible)
{
    // The scrim is painted here; the screen below shows through it.
    setAutoFillBackground(false);
}

void ModalRoute::build()
{
    // The panel floats freely over the scrim rather than filling the route.
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    QWidget *content = m_builder ? m_builder() : nullptr;
    m_panel = content ? wrap(content) : nullptr;
    if (m_panel) {
        m_panel->setParent(this);
        m_panel->setAttribute(Qt::WA_NoMousePropagation);
        m_panel->installEventFilter(this);
        placePanel();
        m_panel->show();
    }
}

void ModalRoute::placePanel()
{
    if (m_panel)
        m_panel->setGeometry(panelGeometry(m_panel));
}

void ModalRoute::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    placePanel();
}

bool ModalRoute::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's size follows its content.
    if (watched == m_panel && event->type() == QEvent::LayoutRequest)
        placePanel();
    return Screen::eventFilter(watched, event);
}

void ModalRoute::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::light().scrim);
}

void ModalRoute::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_panel && m_panel->geometry().contains(event->position().toPoint()))
        return;
    if (!m_dismissible)
        return;
    // Only the top entry takes taps; pop() removes exactly this one.
    if (auto *navigator = Navigator::of(this); navigator && navigator->current() == this)
        navigator->pop();
}

QCoro::Task<QVariant> pushModalRoute(QWidget *context, ModalRoute *route)
{
    Navigator *navigator = Navigator::of(context);
    if (!navigator) {
        qWarning("%s: the context is not inside a navigator", route->metaObject()->className());
        delete route;
        co_return QVariant();
    }
    co_return co_await navigator->push(route);
}

} // namespace zq
