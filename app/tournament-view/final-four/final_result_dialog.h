// The dialog in which an organiser corrects the final's stored score.
#pragma once

#include <QtCore/QtGlobal>

#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

class FinalResult;

// Opens the dialog over the screen of `context`, its two fields holding the
// stored scores. Save closes it only when both fields hold a valid score
// (a field that does not says so) and gives the two scores; Cancel, Esc or a
// tap outside give none.
QCoro::Task<std::optional<std::pair<qint64, qint64>>> showEditFinalResultDialog(
    QWidget *context, const FinalResult &stored);

} // namespace zq::app
