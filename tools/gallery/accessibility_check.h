// What a screen reader finds on the screen shown: the gallery's walk of the
// accessibility tree, in process, from each window shown down.
#pragma once

#include <QStringList>

class QWidget;

namespace zq::gallery {

// What fails, one line each, naming every offender by its role, its class,
// its object name and its place: a control that shows and can be pressed,
// typed in or chosen (or offers a press) but has no name; a dialog or bottom
// sheet that is not exposed as a dialog with a name; the focus on an object
// without a name, on a bare container, or on nothing. Prints how many
// controls it went through. Where the screen is a page the program shows
// only inside another one (`embeddedPage`) and it has no control at all, the
// focus is that page's to place, so it is not judged here. Then, changing
// what the screen shows: a password field whose events carry what is typed
// in it, and a message bar that does not appear as a notification named by
// its text.
QStringList checkAccessibility(QWidget *shell, bool embeddedPage);

} // namespace zq::gallery
