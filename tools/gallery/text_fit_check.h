// Whether every text of the screen shown is seen whole: the gallery's check
// for larger text, when a label or a button is too small for what it says.
#pragma once

#include <QStringList>

class QWidget;

namespace zq::gallery {

// What does not show whole, one line each, naming the widget and its text: a
// label or button narrower or lower than its text asks (a label that wraps
// its lines: lower than its lines, or narrower than its longest word), one
// (or a field, or a drop-down) that reaches out of what holds it, and a page
// that has to be scrolled sideways to be read. Texts that a widget cuts with
// an ellipsis by design, and the cells of tables, are not judged. Prints how
// many texts it looked at.
QStringList cutTexts(QWidget *shell);

} // namespace zq::gallery
