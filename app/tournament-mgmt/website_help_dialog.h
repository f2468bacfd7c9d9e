// The dialog that explains which website to choose, offered by both pages
// of the site choice.
#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

// Opens the help over the screen of `context` (dismissed by a tap outside,
// Esc or its button). Its link opens the server plugin's public page in the
// browser when the platform can open it. Completes when the dialog closes.
QCoro::Task<void> showWebsiteHelpDialog(QWidget *context);

} // namespace zq::app
