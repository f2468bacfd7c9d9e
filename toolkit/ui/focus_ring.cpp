#include "toolkit/ui/focus_ring.h"

#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

#include <functional>
#include <utility>

namespace zq {

namespace {

constexpr int kOuterWidth = 2;
constexpr int kInnerWidth = 2;

// Tells whether the keyboard leads after each key, press and focus: a focus
// by Tab, Backtab or a shortcut, or any key, says it does; a press of the
// mouse or a touch says it does not.
class InputWatch : public QObject
{
public:
    InputWatch(QObject *parent, std::function<void(bool leads)> tell)
        : QObject(parent)
        , m_tell(std::move(tell))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_tell(true);
            break;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason)
                m_tell(true);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            m_tell(false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool leads)> m_tell;
};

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
    // Every key and press of the application, to know whether the keyboard leads.
    qApp->installEventFilter(new InputWatch(this, [this](bool leads) {
        if (leads == m_keyboardLeads)
            return;
        m_keyboardLeads = leads;
        // After the focus has moved: the press or the key may move it yet.
        placeLater();
    }));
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
    if (!m_keyboardLeads || !target || !target->isVisible() || !target->hasFocus()) {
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
