// The keys of the preference store, each written once. The texts are what a
// store written by an earlier version holds, so they never change; the keys of
// the detail cache, which carry a tournament's id, are in detail_cache_keys.h.
#pragma once

#include <QtCore/QString>

namespace zq::app::preference_keys {

// The site chosen, its addresses and the session on it. The tokens go to the
// credential store where one answers (zq::Preferences decides).
inline const QString selected_website = QStringLiteral("selected_website");
inline const QString has_selected_website = QStringLiteral("hasSelectedWebsite");
inline const QString zenqua_url = QStringLiteral("zenqua_url");
inline const QString privacy_policy_url = QStringLiteral("privacy_policy_url");
inline const QString terms_of_service_url = QStringLiteral("terms_of_service_url");
inline const QString access_token = QStringLiteral("access_token");
inline const QString refresh_token = QStringLiteral("refresh_token");
// The request endpoint of the site that issued the tokens.
inline const QString token_site = QStringLiteral("token_site");
inline const QString logged_in = QStringLiteral("logged_in");
inline const QString user_id = QStringLiteral("user_id");
inline const QString user_email = QStringLiteral("user_email");

// The tournament shown, and what each page that filters by player keeps.
inline const QString selected_tournament_id = QStringLiteral("selected_tournament_id");
inline const QString selected_player_filter = QStringLiteral("selected_player_filter");
inline const QString zenqua_filter_results = QStringLiteral("zenqua_filter_results");
// Followed by the tournament's id: the wizard's first step was skipped there.
inline const QString wizard_step_1_skipped_prefix = QStringLiteral("wizard_step_1_skipped_");

// The first start, the language and the prompts.
inline const QString selected_language_code = QStringLiteral("selected_language_code");
inline const QString language_dialog_shown = QStringLiteral("language_dialog_shown");
inline const QString intro_seen = QStringLiteral("intro_seen");
inline const QString show_general_help_on_next_login
    = QStringLiteral("show_general_help_on_next_login");
inline const QString last_ad_show_time = QStringLiteral("last_ad_show_time");

} // namespace zq::app::preference_keys
