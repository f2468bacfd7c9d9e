#include "toolkit/ui/modal_route.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>

namespace zq {

ModalRoute::ModalRoute(Builder builder, bool dismissible, QWidget *parent)
    : Screen(parent)
    , m_builder(std::move(builder))
    , m_dismissible(dismissible)
{
    // The scrim is painted here; the screen below shows through it.
    setAutoFillBackground(false);
    // Keys reach the route even when its panel has nothing to focus.
    setFocusPolicy(Qt::StrongFocus);
    // Its panel is a dialog to a screen reader.
    installAccessibility();
}

namespace {

// A panel named by its builder had its accessible interface made then, as
// what it is alone (a progress ring, a label); made again now that it is the
// route's, it is the dialog a screen reader is told of.
void forgetEarlierInterface(QWidget *panel)
{
    QAccessibleInterface *earlier = QAccessible::queryAccessibleInterface(panel);
    if (earlier && earlier->role() != QAccessible::Dialog)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}

} // namespace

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
        forgetEarlierInterface(m_panel);
        m_panel->setAttribute(Qt::WA_NoMousePropagation);
        m_panel->installEventFilter(this);
        placePanel();
        m_panel->show();
        if (isVisible())
            focusPanel();
    }
}

void ModalRoute::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    if (!m_focusBefore) {
        QWidget *focused = QApplication::focusWidget();
        if (focused && !isAncestorOf(focused))
            m_focusBefore = focused;
    }
    focusPanel();
}

void ModalRoute::hideEvent(QHideEvent *event)
{
    Screen::hideEvent(event);
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> ModalRoute::focusChain() const
{
    return m_panel ? tabStops(m_panel) : QList<QWidget *>();
}

void ModalRoute::focusPanel()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && m_panel && m_panel->isAncestorOf(focused))
        return;
    const QList<QWidget *> chain = focusChain();
    // A field first, where there is one; else the default button, which
    // Enter presses before any Tab, as in a message box; else the first
    // control.
    for (QWidget *w : chain) {
        if (w->inherits("QLineEdit") || w->inherits("QTextEdit")
            || w->inherits("QAbstractSpinBox")) {
            w->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
    QWidget *first = chain.isEmpty() ? nullptr : chain.first();
    for (QWidget *w : chain) {
        if (auto *button = qobject_cast<QPushButton *>(w); button && button->isDefault()) {
            first = button;
            break;
        }
    }
    // A panel with nothing to press holds the focus itself: the dialog, by
    // its name, is what a screen reader then says the user is in. Where a
    // control takes it, the reader says the dialog (its title and question)
    // round the control, since the focus came into it from outside; the
    // focus is told once, last, so nothing cuts the control's word short.
    if (first)
        first->setFocus(Qt::PopupFocusReason);
    else if (m_panel)
        m_panel->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

bool ModalRoute::focusNextPrevChild(bool next)
{
    // A control that went busy keeps the focus (see focusIsOnDisabledControl).
    if (focusIsOnDisabledControl())
        return true;
    // The focus goes round inside the panel and never leaves the route.
    moveFocusAlong(focusChain(), next);
    return true;
}

void ModalRoute::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        if (m_dismissible)
            closeModalRoute(this);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_panel) {
            // A focused button is the one Enter presses; the default button
            // only stands in when the focus is on no button.
            QWidget *focused = QApplication::focusWidget();
            if (focused && m_panel->isAncestorOf(focused) && isPressedByEnter(focused)) {
                event->accept();
                if (focused->isEnabled())
                    static_cast<QAbstractButton *>(focused)->click();
                return;
            }
            for (QPushButton *button : m_panel->findChildren<QPushButton *>()) {
                if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                    event->accept();
                    button->click();
                    return;
                }
            }
        }
        break;
    default:
        break;
    }
    Screen::keyPressEvent(event);
}

bool closeModalRoute(QWidget *widget, const QVariant &result)
{
    auto *route = ancestorOf<ModalRoute>(widget);
    auto *navigator = route ? Navigator::of(route) : nullptr;
    return navigator && navigator->popEntry(route, result);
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
    // Only the top entry takes taps, and it closes itself alone.
    if (auto *navigator = Navigator::of(this); navigator && navigator->current() == this)
        navigator->popEntry(this);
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
