#pragma once

// The keys of the text catalogue as values: an enumeration generated from the
// key list, with each key's name and number of arguments, and the keys that
// answer with another key's text.

#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

namespace zq::app {

namespace l10n {

// Read-only texts first, then the operations, each group in the order of
// app_localization_keys.def.
enum class Key : int {
#define ZQ_L10N_TEXT(key) key,
#define ZQ_L10N_OPERATION_1(key, P1) key,
#define ZQ_L10N_OPERATION_2(key, P1, P2) key,
#include "app/l10n/app_localization_keys.def"
};

inline constexpr int kTextKeyCount = 0
#define ZQ_L10N_TEXT(key) +1
#define ZQ_L10N_OPERATION_1(key, P1)
#define ZQ_L10N_OPERATION_2(key, P1, P2)
#include "app/l10n/app_localization_keys.def"
    ;

inline constexpr int kOperationKeyCount = 0
#define ZQ_L10N_TEXT(key)
#define ZQ_L10N_OPERATION_1(key, P1) +1
#define ZQ_L10N_OPERATION_2(key, P1, P2) +1
#include "app/l10n/app_localization_keys.def"
    ;

inline constexpr int kKeyCount = kTextKeyCount + kOperationKeyCount;

constexpr int index(Key key)
{
    return static_cast<int>(key);
}
constexpr Key keyAt(int index)
{
    return static_cast<Key>(index);
}

// How many arguments the key's text takes: 0 for a read-only text.
inline constexpr std::array<int, kKeyCount> kArgumentCounts = {
#define ZQ_L10N_TEXT(key) 0,
#define ZQ_L10N_OPERATION_1(key, P1) 1,
#define ZQ_L10N_OPERATION_2(key, P1, P2) 2,
#include "app/l10n/app_localization_keys.def"
};

constexpr int argumentCount(Key key)
{
    return kArgumentCounts[index(key)];
}

inline constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
#define ZQ_L10N_TEXT(key) #key,
#define ZQ_L10N_OPERATION_1(key, P1) #key,
#define ZQ_L10N_OPERATION_2(key, P1, P2) #key,
#include "app/l10n/app_localization_keys.def"
};

constexpr std::string_view keyName(Key key)
{
    return kKeyNames[index(key)];
}

// The key of that exact name (letter case included), read-only texts and
// operations alike; none for any other name.
std::optional<Key> keyNamed(QStringView name);

// Keys that answer with the text of another key in every language. Language
// tables hold the text of the target only; the alias reads it from there, so
// the two can never drift apart.
struct Alias
{
    Key key;
    Key target;
};

inline constexpr std::array<Alias, 16> kAliases = {{
    {Key::add_organizer_title, Key::add_organizer_menu},
    {Key::create_tournament_menu, Key::confirm_create_tournament_dialog_title},
    {Key::create_tournament_page_title, Key::confirm_create_tournament_dialog_title},
    {Key::done_app_bar_button, Key::done_button},
    {Key::edit_final_result_title, Key::edit_final_result_tooltip},
    {Key::forgot_password_send_failed_message, Key::error_forgot_password_send_failed},
    {Key::help_example1_step2, Key::help_example2_step2},
    {Key::help_example3_step2, Key::help_example2_step2},
    {Key::help_example4_step2, Key::help_example2_step2},
    {Key::main_page_loading_title, Key::loading_title},
    {Key::no_tournament_selected_message, Key::no_tournament_selected_error},
    {Key::privacy_policy_menu, Key::privacy_policy},
    {Key::terms_of_service_menu, Key::terms_of_service},
    {Key::tournament_list_players_label, Key::players_bottom_nav},
    {Key::tournament_players_title, Key::players_bottom_nav},
    {Key::winner_singular, Key::tab_winner},
}};

constexpr std::optional<Key> aliasTarget(Key key)
{
    for (const Alias &alias : kAliases) {
        if (alias.key == key)
            return alias.target;
    }
    return std::nullopt;
}

constexpr bool isAlias(Key key)
{
    return aliasTarget(key).has_value();
}

} // namespace l10n

} // namespace zq::app
