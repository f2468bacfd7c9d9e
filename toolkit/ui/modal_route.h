#pragma once

#include "toolkit/ui/screen.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <functional>

namespace zq {

// An entry of the screen stack that shows over the screen below it behind a
// dimming scrim: the common part of dialogs and bottom sheets. A tap on the
// scrim (outside the panel) pops the entry when it is dismissible.
//
// The panel is made by `builder` at every build, so a dialog follows a change
// of language like any screen. A builder closes its entry with
// closeModalRoute(widget, result).
//
// The route is modal for the keyboard too: the focus moves into the panel when
// it opens, Tab and Backtab go round inside it, Esc (and Alt+Left) closes a
// dismissible route as a tap outside would, and Enter presses the focused
// button, or the panel's default button (a QPushButton with setDefault(true))
// when no button has the focus, unless a field used the key itself. The
// focus goes back where it was when the route closes.
class ModalRoute : public Screen
{
    Q_OBJECT

public:
    using Builder = std::function<QWidget *()>;

    ModalRoute(Builder builder, bool dismissible, QWidget *parent = nullptr);

    bool isOpaque() const override { return false; }
    bool isDismissible() const { return m_dismissible; }
    QWidget *panel() const { return m_panel; }
    // The stops of Tab in the panel, in reading order.
    QList<QWidget *> focusChain() const;

protected:
    void build() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Where the panel goes within the route's rectangle.
    virtual QRect panelGeometry(QWidget *panel) const = 0;
    // Lets a subclass wrap the builder's content (e.g. with a grab bar).
    virtual QWidget *wrap(QWidget *content) { return content; }

    void placePanel();

private:
    void focusPanel();

    Builder m_builder;
    bool m_dismissible;
    QWidget *m_panel = nullptr;
    QPointer<QWidget> m_focusBefore;
};

// Closes the modal route that holds `widget` (its own entry, wherever it
// stands on the stack) with `result`. False when `widget` is in none.
bool closeModalRoute(QWidget *widget, const QVariant &result = {});

// Pushes `route` on the navigator that holds `context` and awaits its result;
// without a navigator the route is dropped and the result is null.
QCoro::Task<QVariant> pushModalRoute(QWidget *context, ModalRoute *route);

} // namespace zq
