// The details of one site of the directory: where it is, on a map, what it
// says about itself and which games it offers.
#pragma once

#include <QtCore/QVariant>

#include <qcoro/qcorotask.h>

class QWidget;
namespace zq::app {

struct WebsiteEntry;

// Opens the details over the screen of `context` (dismissed by a tap
// outside, Esc or its button); completes when the dialog closes.
QCoro::Task<QVariant> showWebsiteDetailsDialog(QWidget *context, const WebsiteEntry &entry);

} // namespace zq::app
