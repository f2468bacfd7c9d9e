// The one dialog in which the user chooses the interface language.
#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

struct LanguageOption
{
    QString label; // the language's own name, the same in every interface language
    QString code;
};

// The languages the dialog offers, in its order: English first, then the
// others by their English names. Ukrainian has its texts but is not offered.
const QList<LanguageOption> &languageOptions();

// Opens the language dialog over the screen of `context` (dismissed by a tap
// outside or Esc); a chosen language becomes the locale of the shell that
// holds `context`. Completes when the dialog has closed, chosen or not.
QCoro::Task<void> showLanguageSelectionDialog(QWidget *context);

} // namespace zq::app
