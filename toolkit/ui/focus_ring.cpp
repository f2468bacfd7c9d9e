#include "toolkit/ui/focus_ring.h"

#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int kOuterWidth = 2;
constexpr int kInnerWidth = 2;

} // namespace

FocusRing::FocusRing(QWidget *host)
    : QWidget(host)
    , m_host(host)
{
    setObjectName(QStringLiteral("zqFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    host->installEventFilter(this);
}

QWidget *FocusRing::target() const
{
    return isVisibleTo(m_host) ? m_target.data() : nullptr;
}

void FocusRing::unwatch()
{
    for (const QPointer<QWidget> &widget : m_watched) {
        if (widget && widget != m_host)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
}

void FocusRing::follow(QWidget *focused)
{
    unwatch();
    m_target = nullptr;
    if (focused && isTabStop(focused, m_host) && !drawsOwnFocus(focused)) {
        m_target = focused;
        // The control moves when anything around it moves (a scroll, say).
        for (QWidget *w = focused; w && w != m_host; w = w->parentWidget()) {
            w->installEventFilter(this);
            m_watched.emplace_back(w);
        }
    }
    place();
}

void FocusRing::placeLater()
{
    if (m_placeQueued)
        return;
    m_placeQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placeQueued = false;
            place();
        },
        Qt::QueuedConnection);
}

void FocusRing::place()
{
    QWidget *target = m_target.data();
    if (!target || !target->isVisible() || !target->hasFocus()) {
        hide();
        return;
    }
    const QRect whole(target->mapTo(m_host, QPoint(0, 0)), target->size());
    // What the scroll areas and frames around it leave in sight.
    QRect seen = whole;
    for (QWidget *w = target->parentWidget(); w && w != m_host; w = w->parentWidget())
        seen &= QRect(w->mapTo(m_host, QPoint(0, 0)), w->size());
    seen &= m_host->rect();
    if (seen.isEmpty()) {
        hide();
        return;
    }
    m_targetRect = whole.translated(-seen.topLeft());
    setGeometry(seen);
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
    case QEvent::LayoutDirectionChange:
        if (watched == m_host || m_target)
            placeLater();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFocusRing(painter, m_targetRect);
}

void paintFocusRing(QPainter &painter, const QRect &rect)
{
    const Theme &theme = Theme::light();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Two rings, dark outside and light inside, so that the focus shows on a
    // light page as well as on the primary colour of a bar or a button.
    const bool round = qAbs(rect.width() - rect.height()) <= 2;
    const auto ring = [&](const QColor &colour, int inset, int width) {
        painter.setPen(QPen(colour, width));
        const qreal half = width / 2.0;
        const QRectF path
            = QRectF(rect).adjusted(inset + half, inset + half, -(inset + half), -(inset + half));
        if (round)
            painter.drawEllipse(path);
        else
            painter.drawRoundedRect(path, 4, 4);
    };
    ring(theme.focusRing, 0, kOuterWidth);
    ring(theme.focusRingInner, kOuterWidth, kInnerWidth);
    painter.restore();
}

} // namespace zq
