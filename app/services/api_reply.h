// The common reply object of the tournament interface.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <string_view>
#include <utility>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// A decoded reply body. Every field is optional; a route's reply carries the
// ones it needs. The accessors give nullopt for an absent field and throw
// zq::json::ReadError for a field of another type, because a reply whose
// outcome fields cannot be read must not pass for a success.
class ApiReply
{
public:
    // `text` must decode to a JSON object; throws zq::json::ReadError otherwise.
    static ApiReply decode(const QString &text);
    explicit ApiReply(zq::json::Json object);

    const zq::json::Json &object() const & { return m_object; }
    // A reply read only to be kept hands its object over without a copy (a
    // tournament's detail runs to megabytes).
    zq::json::Json object() && { return std::move(m_object); }

    // The outcome texts. Servers written in PHP send null for a text they
    // have not got, so null counts as absent here; any other type throws.
    std::optional<QString> action() const { return optionalText("action"); }
    std::optional<QString> successCode() const { return optionalText("success_code"); }
    // `action`, or `success_code` when `action` is absent.
    std::optional<QString> outcomeCode() const;
    std::optional<QString> message() const { return optionalText("message"); }
    std::optional<QString> errorCode() const { return optionalText("error_code"); }
    std::optional<QString> error() const { return optionalText("error"); }
    // A name inserted into a success text: a text when present (null is none).
    std::optional<QString> playerName() const { return textField("player_name"); }
    // Integers of up to 64 bits; one of another type, or beyond 64 bits,
    // throws.
    std::optional<qint64> matchNumber() const { return integerField("match_number"); }
    std::optional<qint64> tournamentId() const { return integerField("tournament_id"); }
    std::optional<qint64> lastUpdate() const { return integerField("last_update"); }
    // True only when `success` is the JSON boolean `expected` (1 or "true" is
    // not true). Never throws.
    bool successIs(bool expected) const;

private:
    std::optional<QString> textField(std::string_view key) const;
    std::optional<QString> optionalText(std::string_view key) const;
    std::optional<qint64> integerField(std::string_view key) const;

    zq::json::Json m_object;
};

} // namespace zq::app
