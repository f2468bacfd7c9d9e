/*
 * Turns the final's pairing and score, which may come as JSON, as JSON text or in PHP-serialised
 * form, into FinalPairing and FinalResult values. parseFinalResult tries its strict readers first
 * and falls back to a lenient list reading, so a later form is reached only when the earlier ones
 * gave no pair of scores. winningPair then picks the ids from both values, and idealCoupleLine
 * formats two names that its caller has looked up.
 */
#include "app/providers/final_result.h"

#include <QtCore/QRegularExpression>

#include "app/l10n/app_localizations.h"

namespace zq::app {

using zq::json::Json;

namespace {

constexpr std::string_view kResult1 = "result_1";
constexpr std::string_view kResult2 = "result_2";

// A present score of a decoded object must be a JSON integer; absent or null
// reads as 0. None when the value is anything else.
std::optional<qint64> strictScore(const Json &object, std::string_view key)
{
    const Json *value = zq::json::find(object, key);
    if (!value || value->is_null())
        return 0;
    return zq::json::integer64(*value);
}

// The digits of `key` in a PHP-serialised array, e.g. s:8:"result_1";i:21;
// None when the entry is missing or its number does not fit in 64 bits.
std::optional<qint64> serialisedScore(const QString &text, const QString &key)
{
    // The 8 is the byte length PHP writes before a string, so this pattern fits only keys of eight
    // characters such as result_1. A negative number has no match, since only digits are accepted.
    const QRegularExpression entry(
        QStringLiteral("s:8:\"%1\";i:([0-9]+);").arg(QRegularExpression::escape(key)));
    const QRegularExpressionMatch match = entry.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 score = match.captured(1).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(score) : std::nullopt;
}

} // namespace

std::optional<FinalPairing> FinalPairing::fromFinalFour(const Json &finalFour)
{
    const Json list = zq::json::maybeDeserialize(finalFour);
    if (list.empty() || !list.front().is_object())
        return std::nullopt;
    const Json &first = list.front();
    return FinalPairing{zq::json::intFromTextForm(first, "l1", 0),
        zq::json::intFromTextForm(first, "p1", 0), zq::json::intFromTextForm(first, "l2", 0),
        zq::json::intFromTextForm(first, "p2", 0)};
}

FinalResult parseFinalResult(const Json &value)
{
    bool searchSerialised = false;
    if (value.is_string() && !value.get_ref<const std::string &>().empty()) {
        const std::string &text = value.get_ref<const std::string &>();
        // Parsing is told not to throw, so broken text and text nested too deeply both end up as a
        // discarded value.
        const Json decoded = zq::json::nestsTooDeeply(text) ? Json(Json::value_t::discarded)
                                                            : Json::parse(text, nullptr, false);
        if (decoded.is_discarded()) {
            searchSerialised = true;
        } else if (decoded.is_object()) {
            const auto result1 = strictScore(decoded, kResult1);
            const auto result2 = strictScore(decoded, kResult2);
            if (result1 && result2)
                return FinalResult(*result1, *result2);
            searchSerialised = true;
        }
    }

    // The flag is set only for a string value, so get_ref cannot throw here. Text that decodes to
    // an array or a plain number skips this search and goes on to the list reading.
    if (searchSerialised) {
        const QString text = QString::fromStdString(value.get_ref<const std::string &>());
        const auto result1 = serialisedScore(text, QString::fromLatin1(kResult1));
        const auto result2 = serialisedScore(text, QString::fromLatin1(kResult2));
        if (result1 && result2)
            return FinalResult(*result1, *result2);
    }

    const Json list = zq::json::maybeDeserialize(value);
    if (!list.empty() && list.front().is_object()) {
        const Json &first = list.front();
        return FinalResult(zq::json::intFromTextForm(first, kResult1, 0),
            zq::json::intFromTextForm(first, kResult2, 0));
    }
    return {};
}

std::pair<qint64, qint64> winningPair(const FinalPairing &pairing, const FinalResult &result)
{
    // 21:15 gives l1 and p1, 15:21 gives l2 and p2. An empty result reads as 0:0 and so also names
    // pair 2; a caller that must tell the two apart checks isEmpty() first.
    if (result.pairOneWins())
        return {pairing.l1, pairing.p1};
    return {pairing.l2, pairing.p2};
}

QString idealCoupleLine(const AppLocalizations &l10n, const QString &first, const QString &second)
{
    return l10n.winner_category_ideal_couple().toHtmlEscaped() + QStringLiteral("<b>")
        + first.toHtmlEscaped() + QStringLiteral("</b> &amp; <b>") + second.toHtmlEscaped()
        + QStringLiteral("</b>!");
}

} // namespace zq::app
