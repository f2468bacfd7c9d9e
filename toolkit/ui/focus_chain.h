#pragma once

#include <QList>

#include <functional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace zq {

// The keyboard's way through a screen, shared by the navigator (pages), the
// modal routes (dialogs and sheets) and the focus ring.

// Whether `widget` is a stop of Tab and Backtab: it takes the focus with Tab,
// shows and is enabled below `root`. Frames that only scroll (a scroll area
// around a page's content) are no stop; lists and text boxes are, and so is
// a control whose focus goes to a proxy (the proxy is the stop).
bool isTabStop(const QWidget *widget, const QWidget *root);

// The tab stops below `root` in reading order: line by line from the top,
// each line from the reading start (the left, or the right on a right-to-left
// screen). Screens embedded in `root` count as part of it.
QList<QWidget *> tabStops(const QWidget *root);

// Moves the focus to the next (or previous) stop of `chain` from the focused
// widget, round at the ends, and scrolls the new one into view. False when
// the chain is empty.
bool moveFocusAlong(const QList<QWidget *> &chain, bool next);

// Scrolls every scroll area round `widget` so that it shows, the innermost first.
void scrollIntoView(QWidget *widget);

// Puts the focus in `field` once the current navigation has finished, when
// its page (or dialog) is the top entry of the stack and the focus is not in
// it yet: how a form opens with its first field focused, without taking the
// focus from where the user has already put it.
void focusWhenOpened(QWidget *field);

// Notes that the navigator put the focus on `control` of `page` by itself
// (its main control, as the page opened); whether `control` is the one it
// put there. A form's first field takes the focus from such a control.
void markPlacedFocus(QWidget *page, const QWidget *control);
bool isPlacedFocus(const QWidget *page, const QWidget *control);

// Whether the focus is on `widget` or on a control inside it.
bool holdsFocus(const QWidget *widget);

// Whether the focused control shows but is disabled: it has just gone busy
// (a Save whose request runs). Qt would move the focus on from it, to the
// window's first control as often as not, with the ring of a Tab; it stays
// there instead, where the user is, and the control takes keys again once
// it is free. Tab and Backtab go on from it as from any stop.
bool focusIsOnDisabledControl();

// Hands the focus to `successor`, the control that takes the place of one
// that has gone or is about to go (the next card's first score field after a
// card whose match was saved), or, when that does not show, to the main
// control of the page that holds `context` (Screen::mainControl), or, on a
// page with no control left, to its destination in the bar of destinations
// it stands under; never to the window's first control. A page calls it
// after laying its content anew when holdsFocus() said the focus was in
// what went.
void handFocusOver(QWidget *successor, const QWidget *context);

// Whether `widget` draws its own focus (a text field's or a drop-down's frame),
// so that no focus ring goes round it.
bool drawsOwnFocus(const QWidget *widget);

// Enter on the current row of `view` (the one a delegate shows focused)
// calls `open` with it: for lists whose rows a click opens or edits, so that
// the keyboard does the same. A list without a current row lets Enter go on.
void openRowsWithEnter(QAbstractItemView *view, std::function<void(const QModelIndex &)> open);

// Whether Enter presses `widget`: a push, tool or floating button, not a tick
// box or a choice of a group (Enter in a dialog then presses its default).
bool isPressedByEnter(const QWidget *widget);

} // namespace zq
