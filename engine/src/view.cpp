#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtGui/QPixmap>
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
    // Hidden views paint nothing on their own: render one frame off screen.
    (void)grab();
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
