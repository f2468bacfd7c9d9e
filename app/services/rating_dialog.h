// The dialog that asks the user to rate the application.
#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

// Asks for one to five stars over the screen of `context` (dismissed by a tap
// outside or Esc). Five stars go on to the platform's review prompt where the
// platform has one; fewer, or no choice, end there. Completes when done.
QCoro::Task<void> showRatingDialog(QWidget *context);

} // namespace zq::app
