/*
 * Picks the one text that reports a reply: a code wins over the reply's `message`, and a general
 * text fills in when both are missing. A code that the tables do not list still hides the
 * `message`.
 */
#include "app/services/reply_texts.h"

#include <exception>

#include "app/l10n/app_localizations.h"
#include "app/services/api_reply.h"
#include "app/services/outcome_codes.h"

namespace zq::app {

QString successReplyText(const QString &body, const AppLocalizations &l10n)
{
    return successReplyText(ApiReply::decode(body), l10n);
}

QString successReplyText(const ApiReply &reply, const AppLocalizations &l10n)
{
    if (const auto code = reply.outcomeCode())
        return translateSuccessCode(*code, reply.object(), l10n);
    return reply.message().value_or(l10n.action_completed_successfully());
}

QString failureReplyText(int status, const QString &body, const AppLocalizations &l10n)
{
    try {
        const ApiReply reply = ApiReply::decode(body);
        if (const auto code = reply.errorCode())
            return translateErrorCode(*code, l10n);
        if (const auto message = reply.message())
            return *message;
        return l10n.operation_failed_message();
    } catch (const std::exception &) {
        // Reached when decoding or reading a field throws: an HTML page sent with status 500 ends
        // in "(Kód: 500)".
        return l10n.server_error_occurred() + QStringLiteral(" (Kód: ") + QString::number(status)
            + QStringLiteral(")");
    }
}

} // namespace zq::app
