#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QLayout>

#include "engine_internal.h"

ZqViewWidget::ZqViewWidget(ZqEngine_ *engine)
    : m_engine(engine)
{
    setObjectName(QStringLiteral("zq_engine_view"));
    setFocusPolicy(Qt::StrongFocus);
}

void ZqViewWidget::renderFrame()
{
    ensurePolished();
    if (layout())
        layout()->activate();
    if (isVisible()) {
        update();
        return;
    }
    // A hidden view is ready once it is polished and laid out: the system
    // paints a window when it is first exposed, and nothing it could draw
    // before that reaches the screen. A frame rendered off screen here was
    // thrown away and drawn again, a whole window's paint and pixmap, before
    // the window could show.
    if (m_engine)
        m_engine->frameRendered();
}

void ZqViewWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_engine)
        m_engine->frameRendered();
}

bool ZqViewWidget::event(QEvent *event)
{
    // A child's resize must reach the application's root widget.
    if (event->type() == QEvent::Resize) {
        for (QObject *child : children()) {
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !layout()) {
                widget->setGeometry(rect());
            }
        }
    }
    return QWidget::event(event);
}
