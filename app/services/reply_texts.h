// The texts a reply of the tournament interface is reported with, chosen from
// its status and body alone. The request core (common_functions.h) shows
// them; keeping the choice apart lets it be read without a window.
#pragma once

#include <QtCore/QString>

namespace zq::app {

class AppLocalizations;
class ApiReply;

// The success text of a 2xx reply: the text of its outcome code (`action`,
// else `success_code`), else its `message`, else the general success text.
// Empty when the code's text is empty: then nothing is shown. Throws
// zq::json::ReadError for a body that is not a JSON object or outcome fields
// that are not texts.
QString successReplyText(const QString &body, const AppLocalizations &l10n);
// The same for a reply already decoded; throws only for outcome fields that
// are not texts.
QString successReplyText(const ApiReply &reply, const AppLocalizations &l10n);

// The failure text of any other reply (a 401 aside, which signs out): the
// text of its `error_code`, else its `message`, else the general failure
// text; a body that cannot be read gives the server-error text with the
// status code. Never throws.
QString failureReplyText(int status, const QString &body, const AppLocalizations &l10n);

} // namespace zq::app
