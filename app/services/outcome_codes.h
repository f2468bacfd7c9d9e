// The server's outcome codes and the catalogue texts they are shown as.
//
// A code is compared as an exact, case-sensitive text. A code outside the
// tables is no error: it shows the catalogue's general success or failure
// text.
#pragma once

#include <QtCore/QString>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class AppLocalizations;

// The success text of `code` from `action` or `success_code`. Six texts name
// a value of the same reply (`player_name`, a text, or `match_number`, an
// integer); such a field of another type throws zq::json::ReadError.
QString translateSuccessCode(
    const QString &code, const zq::json::Json &reply, const AppLocalizations &l10n);

// The failure text of `code` from `error_code`.
QString translateErrorCode(const QString &code, const AppLocalizations &l10n);

} // namespace zq::app
