#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QPainter;

namespace zq {

// Shows which control has the keyboard focus: a ring in the Theme's focus
// colours round the focused stop of Tab (a button, an icon button, a tile, a
// row, a tick box, a tab bar...). Fields and drop-downs draw their own focused
// frame and get none.
//
// It shows while the keyboard leads, as on a Qt desktop: from a focus that
// came by Tab, Backtab or a shortcut, or from any key, until the next press
// of the mouse (or touch); a control focused by a click, or by a page as it
// opens before any key, gets no ring.
//
// It lies over `host` (the shell), above everything in it, follows the
// focused control when it moves, scrolls or changes size, and leaves out the
// part of it that a scroll area hides. Mouse presses go through it.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *host);

    // The control the ring is drawn round, or null when none shows.
    QWidget *target() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();
    void placeLater();
    void unwatch();

    QWidget *m_host;
    QPointer<QWidget> m_target;
    std::vector<QPointer<QWidget>> m_watched;
    QRect m_targetRect; // the whole control, in the ring's coordinates
    bool m_placeQueued = false;
    bool m_keyboardLeads = false;
};

// Paints the ring of the focus just inside `rect` (in the painter's
// coordinates): for what a control paints itself, the current row of a list.
void paintFocusRing(QPainter &painter, const QRect &rect);

} // namespace zq
