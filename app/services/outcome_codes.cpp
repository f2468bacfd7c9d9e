/*
 * Turns the outcome codes of a server reply into localized texts. Two constant tables, one for
 * failures and one for successes, pair codes with catalogue keys, and a lookup walks its table
 * from the top until a code matches. A failure key goes straight to the catalogue, while a success
 * key first passes a switch that fills a player's name or a match number from the same reply into
 * six of the texts. A code that matches no row ends in a general text. Nothing is kept between
 * calls: the tables are compile-time constants and the catalogue is passed in.
 */
#include "app/services/outcome_codes.h"

#include <string>
#include <string_view>

#include "app/l10n/app_localizations.h"
#include "app/l10n/localization_key.h"

namespace zq::app {

using l10n::Key;
using zq::json::Json;
using zq::json::ReadError;

namespace {

// One row of the failure table. The view refers to a string literal, which lives as long as the
// program, so a row owns no storage and the table can be constexpr.
struct ErrorEntry
{
    std::u16string_view code;
    Key key;
};

// Every failure code leads to the key "error_" + code.
#define ZQ_ERROR_CODE(code)                                                                        \
    {                                                                                              \
        u"" #code, Key::error_##code                                                               \
    }
// The macro makes both halves of a row from one word: `bad_data` becomes the text u"bad_data" and
// the key Key::error_bad_data. Code and key therefore cannot drift apart, and a code whose key is
// not declared in Key does not compile. The order of the rows carries no meaning.
constexpr ErrorEntry kErrorCodes[] = {
    ZQ_ERROR_CODE(not_admin_permission),
    ZQ_ERROR_CODE(missing_tournament_id),
    ZQ_ERROR_CODE(auth_unauthorized),
    ZQ_ERROR_CODE(missing_tournament_or_player_id),
    ZQ_ERROR_CODE(add_player_forbidden),
    ZQ_ERROR_CODE(add_player_tournament_closed),
    ZQ_ERROR_CODE(db_update_failed),
    ZQ_ERROR_CODE(remove_player_not_in_tournament),
    ZQ_ERROR_CODE(remove_player_has_played),
    ZQ_ERROR_CODE(invalid_data),
    ZQ_ERROR_CODE(edit_match_forbidden),
    ZQ_ERROR_CODE(auth_forbidden),
    ZQ_ERROR_CODE(invalid_action),
    ZQ_ERROR_CODE(auth_unauthorized_or_expired),
    ZQ_ERROR_CODE(toggle_reg_when_tournament_closed),
    ZQ_ERROR_CODE(toggle_reg_not_enough_players),
    ZQ_ERROR_CODE(toggle_tournament_when_reg_open),
    ZQ_ERROR_CODE(toggle_unknown_action),
    ZQ_ERROR_CODE(registration_incomplete_data),
    ZQ_ERROR_CODE(registration_email_exists),
    ZQ_ERROR_CODE(registration_creation_failed),
    ZQ_ERROR_CODE(login_missing_credentials),
    ZQ_ERROR_CODE(login_invalid_credentials),
    ZQ_ERROR_CODE(tournament_not_found),
    ZQ_ERROR_CODE(auth_not_logged_in),
    ZQ_ERROR_CODE(invalid_tournament_id),
    ZQ_ERROR_CODE(tournament_closed_for_changes),
    ZQ_ERROR_CODE(post_creation_forbidden),
    ZQ_ERROR_CODE(auth_not_authenticated),
    ZQ_ERROR_CODE(create_missing_type),
    ZQ_ERROR_CODE(auth_insufficient_permissions),
    ZQ_ERROR_CODE(create_failed),
    ZQ_ERROR_CODE(registration_is_closed),
    ZQ_ERROR_CODE(unregister_player_has_played),
    ZQ_ERROR_CODE(registration_max_players),
    ZQ_ERROR_CODE(add_admin_tournament_closed),
    ZQ_ERROR_CODE(tournament_is_closed),
    ZQ_ERROR_CODE(forgot_password_email_required),
    ZQ_ERROR_CODE(forgot_password_send_failed),
    ZQ_ERROR_CODE(google_login_missing_token),
    ZQ_ERROR_CODE(google_login_invalid_token),
    ZQ_ERROR_CODE(google_login_audience_mismatch),
    ZQ_ERROR_CODE(google_login_missing_email),
    ZQ_ERROR_CODE(google_login_user_creation_failed),
    ZQ_ERROR_CODE(user_not_found),
    ZQ_ERROR_CODE(profile_passwords_do_not_match),
    ZQ_ERROR_CODE(edit_match_results_closed),
    ZQ_ERROR_CODE(match_not_found),
    ZQ_ERROR_CODE(db_save_result_failed),
    ZQ_ERROR_CODE(delete_profile_not_logged_in),
    ZQ_ERROR_CODE(delete_profile_admin_forbidden),
    ZQ_ERROR_CODE(delete_profile_failed),
    ZQ_ERROR_CODE(auth_not_authorized),
    ZQ_ERROR_CODE(suspend_player_tournament_closed),
    ZQ_ERROR_CODE(suspend_player_forbidden),
    ZQ_ERROR_CODE(invalid_tournament_statistics),
    ZQ_ERROR_CODE(bad_data),
    ZQ_ERROR_CODE(payment_not_found),
    ZQ_ERROR_CODE(invalid_example_number),
    ZQ_ERROR_CODE(example_tournament_not_found),
    ZQ_ERROR_CODE(tournament_data_load_failed),
    ZQ_ERROR_CODE(special_group_add_closed),
};
#undef ZQ_ERROR_CODE

// The key does double duty: it names the text and, in successText(), decides whether that text
// takes a value from the reply.
struct SuccessEntry
{
    std::u16string_view code;
    Key key;
};

// Most success codes lead to the key code + "_successfully"; six name their
// own key. The six texts that insert a reply value are listed in
// successText().
#define ZQ_SUCCESS_CODE(code)                                                                      \
    {                                                                                              \
        u"" #code, Key::code##_successfully                                                        \
    }
#define ZQ_SUCCESS_CODE_KEY(code, key)                                                             \
    {                                                                                              \
        u"" #code, Key::key                                                                        \
    }
// `payment_recorded` uses the short macro and gets Key::payment_recorded_successfully;
// `registered` has to name its key, because tournament_registered_success does not follow that
// pattern. `login_successful` needs the long form although code and key are alike, since the short
// one would look for login_successful_successfully. Should a code be listed twice with different
// keys, the upper row wins.
constexpr SuccessEntry kSuccessCodes[] = {
    ZQ_SUCCESS_CODE(user_registered),
    ZQ_SUCCESS_CODE_KEY(login_successful, login_successful),
    ZQ_SUCCESS_CODE_KEY(google_login_successful, google_login_successful),
    ZQ_SUCCESS_CODE(tokens_refreshed),
    ZQ_SUCCESS_CODE(password_reset_sent),
    ZQ_SUCCESS_CODE(profile_updated),
    ZQ_SUCCESS_CODE(profile_deleted),
    ZQ_SUCCESS_CODE(tournament_deleted),
    ZQ_SUCCESS_CODE(tournament_updated),
    ZQ_SUCCESS_CODE(tournament_created),
    ZQ_SUCCESS_CODE(tournament_ended),
    ZQ_SUCCESS_CODE(registration_toggled),
    ZQ_SUCCESS_CODE(tournament_state_toggled),
    ZQ_SUCCESS_CODE_KEY(registered, tournament_registered_success),
    ZQ_SUCCESS_CODE_KEY(unregistered, tournament_unregistered_success),
    ZQ_SUCCESS_CODE(player_added_to_tournament),
    ZQ_SUCCESS_CODE(player_removed_from_tournament),
    ZQ_SUCCESS_CODE(all_players_suspended),
    ZQ_SUCCESS_CODE(single_player_suspended),
    ZQ_SUCCESS_CODE(all_players_restored),
    ZQ_SUCCESS_CODE(single_player_restored),
    ZQ_SUCCESS_CODE(organizer_added),
    ZQ_SUCCESS_CODE(player_added_to_special_group),
    ZQ_SUCCESS_CODE(player_removed_from_special_group),
    ZQ_SUCCESS_CODE_KEY(player_already_in_special_group, player_already_in_special_group),
    ZQ_SUCCESS_CODE_KEY(player_not_in_special_group, player_not_in_special_group),
    ZQ_SUCCESS_CODE(match_result_updated),
    ZQ_SUCCESS_CODE(match_result_changed),
    ZQ_SUCCESS_CODE(round_continued),
    ZQ_SUCCESS_CODE(notification_hidden),
    ZQ_SUCCESS_CODE(payment_recorded),
    ZQ_SUCCESS_CODE(payment_removed),
    ZQ_SUCCESS_CODE(example_organizer_added),
};
#undef ZQ_SUCCESS_CODE
#undef ZQ_SUCCESS_CODE_KEY

// Compares the UTF-16 units of both sides without copying or converting either. `Bad_data`, or
// `bad_data` with a trailing blank, does not match the row `bad_data`, and an empty code matches
// no row.
bool sameCode(const QString &code, std::u16string_view tableCode)
{
    // The view is built from pointer and length, as a string_view does not promise a terminating
    // null; the cast turns its unsigned size into Qt's signed one.
    return QStringView(code) == QStringView(tableCode.data(), qsizetype(tableCode.size()));
}

// `player_name`: a text when present, "" when absent.
QString playerName(const Json &reply)
{
    const Json *value = zq::json::find(reply, "player_name");
    if (!value)
        return QString();
    // Testing the type before the conversion makes a wrong one surface as a ReadError that names
    // the field: the number 7 throws here, while an empty text passes.
    if (!value->is_string())
        throw ReadError("reply field \"player_name\" is not a text");
    // fromStdString() decodes the bytes as UTF-8, so accented letters in a name survive.
    return QString::fromStdString(value->get<std::string>());
}

// `match_number`: an integer of up to 64 bits when present (a numeric text is
// not one), 0 when absent.
qint64 matchNumber(const Json &reply)
{
    const Json *value = zq::json::find(reply, "match_number");
    if (!value)
        return 0;
    // The condition tests whether there is a number, not its value, so a match number of 0 in the
    // reply is returned and does not throw.
    if (const auto number = zq::json::integer64(*value))
        return *number;
    throw ReadError("reply field \"match_number\" is not an integer of 64 bits");
}

// The reply is read only inside the six cases that need a value. A `player_name` of the wrong type
// therefore throws beside the code `payment_removed`, but goes unnoticed beside
// `tournament_deleted`.
QString successText(Key key, const Json &reply, const AppLocalizations &l10n)
{
    switch (key) {
    case Key::player_added_to_tournament_successfully:
        return l10n.player_added_to_tournament_successfully(playerName(reply));
    case Key::player_removed_from_tournament_successfully:
        return l10n.player_removed_from_tournament_successfully(playerName(reply));
    case Key::single_player_suspended_successfully:
        return l10n.single_player_suspended_successfully(playerName(reply));
    case Key::single_player_restored_successfully:
        return l10n.single_player_restored_successfully(playerName(reply));
    case Key::payment_removed_successfully:
        return l10n.payment_removed_successfully(playerName(reply));
    case Key::match_result_changed_successfully:
        return l10n.match_result_changed_successfully(matchNumber(reply));
    // Texts without an inserted value. A new key whose text takes a value needs a case of its own
    // above; otherwise it ends here and the reply's field never reaches the text.
    default:
        return l10n.text(key);
    }
}

} // namespace

// For `match_result_changed` with a `match_number` of 12, the table gives
// Key::match_result_changed_successfully and successText() hands 12 to that text; without the
// field the text gets 0. A ReadError from reading the field passes through to the caller.
QString translateSuccessCode(const QString &code, const Json &reply, const AppLocalizations &l10n)
{
    for (const SuccessEntry &entry : kSuccessCodes) {
        if (sameCode(code, entry.code))
            return successText(entry.key, reply, l10n);
    }
    // Reached for an unlisted or empty code. No reply field is read on this path, so a badly typed
    // one cannot throw here.
    return l10n.action_completed_successfully();
}

// Needs no reply, because no failure text takes a value: `match_not_found` simply gives the
// catalogue text of Key::error_match_not_found.
QString translateErrorCode(const QString &code, const AppLocalizations &l10n)
{
    for (const ErrorEntry &entry : kErrorCodes) {
        if (sameCode(code, entry.code))
            return l10n.text(entry.key);
    }
    return l10n.operation_failed_message();
}

} // namespace zq::app
