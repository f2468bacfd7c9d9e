#pragma once

#include <QString>
#include <QStringView>

namespace zq::app {

namespace l10n {

// A whole number written as the decimal pattern of a catalogue language
// writes it: ASCII digits, the language's group separator before every third
// digit counted from the right (Hindi: the last group of three, every further
// group of two), four-digit numbers grouped too, "-" before a negative value,
// no decimal separator. The separators are our own table of the 28 catalogue
// languages, not the system's locale data, so the result is the same on every
// machine. An unknown code writes the English form.
QString groupedDecimal(qint64 value, QStringView languageCode);

} // namespace l10n

} // namespace zq::app
