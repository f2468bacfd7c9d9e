/*
 * Supplies the English wording of the application's texts and hands it to the shared localisation
 * base class. The wording lives in one constant array that pairs a catalogue key with a UTF-16
 * literal; the array is checked, then turned into a language table while the program is being
 * compiled, and the constructor passes that table on together with the language code. No text is
 * chosen or filled in here, so changing a wording means editing an array entry and nothing else.
 * The keys are enumerators brought in by the using declaration, so a misspelt key stops the build
 * instead of leaving a text unset at run time.
 */
#include "app/l10n/app_localizations_en.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Your session has expired. Please log in again."},
    {change_not_kept_message,
        u"This change could not be saved and will be lost when the program closes."},
    {sign_out_not_kept_message,
        u"You are signed out for now, but the sign-in could not be removed from this computer: the "
        u"next start will sign you in again."},
    {server_error_occurred, u"An error occurred on the server."},
    {operation_failed_message, u"Operation failed"},
    {action_completed_successfully, u"Action completed successfully."},
    {error_tournament_data_load_failed, u"Tournament data could not be loaded."},
    // Error texts
    {error_add_admin_tournament_closed, u"Cannot add organizer: tournament is closed."},
    {error_add_player_forbidden, u"You do not have permission to add players."},
    {error_add_player_tournament_closed, u"The tournament is closed. Cannot add new players."},
    {error_auth_forbidden, u"Forbidden."},
    {error_auth_insufficient_permissions, u"Insufficient permissions."},
    {error_auth_not_authenticated, u"User not authenticated."},
    {error_auth_not_authorized, u"Not authorized."},
    {error_auth_not_logged_in, u"Not logged in."},
    {error_auth_unauthorized, u"Unauthorized."},
    {error_auth_unauthorized_or_expired, u"Unauthorized or expired token."},
    {error_bad_data, u"Bad data."},
    {error_create_failed, u"Tournament creation failed."},
    {error_create_missing_type, u"Missing tournament_type."},
    {error_db_save_result_failed, u"Database error while saving the result."},
    {error_db_update_failed, u"Failed to update tournament."},
    {error_delete_profile_admin_forbidden,
        u"Administrators cannot be deleted through this endpoint."},
    {error_delete_profile_failed, u"Failed to delete user profile."},
    {error_delete_profile_not_logged_in, u"You must be logged in to delete a profile."},
    {error_edit_match_forbidden, u"You do not have permission to edit this match."},
    {error_edit_match_results_closed, u"The option to modify the match results is closed."},
    {error_example_tournament_not_found, u"Example tournament not found."},
    {error_forgot_password_email_required, u"Email address is required."},
    {error_forgot_password_send_failed, u"Unable to send reset link."},
    {error_google_login_audience_mismatch, u"Token audience does not match."},
    {error_google_login_invalid_token, u"Invalid Google ID token."},
    {error_google_login_missing_email, u"Email not present in token payload."},
    {error_google_login_missing_token, u"Missing Google ID token."},
    {error_google_login_user_creation_failed, u"Could not create user account."},
    {error_invalid_action, u"Invalid action."},
    {error_invalid_data, u"Invalid data."},
    {error_invalid_example_number, u"Invalid example number."},
    {error_invalid_tournament_id, u"Invalid tournament ID."},
    {error_invalid_tournament_statistics, u"Invalid tournament statistics."},
    {error_login_invalid_credentials, u"Invalid login details."},
    {error_login_missing_credentials, u"Email and password are required."},
    {error_match_not_found, u"Match not found."},
    {error_missing_tournament_id, u"Missing tournament_id."},
    {error_missing_tournament_or_player_id, u"Missing tournament or player ID."},
    {error_not_admin_permission, u"You do not have permission to modify this tournament."},
    {error_payment_not_found, u"Payment not found."},
    {error_post_creation_forbidden, u"You do not have the necessary rights to create a post."},
    {error_profile_passwords_do_not_match, u"Passwords do not match."},
    {error_registration_creation_failed, u"Error creating account."},
    {error_registration_email_exists, u"A user with this email already exists."},
    {error_registration_incomplete_data, u"Incomplete data."},
    {error_registration_is_closed, u"Registration for this tournament is closed."},
    {error_registration_max_players, u"Maximum number of players reached."},
    {error_remove_player_has_played, u"Player has already played a match and cannot be removed."},
    {error_remove_player_not_in_tournament, u"Player not in tournament."},
    {error_special_group_add_closed, u"The option to add to a special group is closed."},
    {error_suspend_player_forbidden, u"You are not allowed to disable this player."},
    {error_suspend_player_tournament_closed, u"Temporary disable is closed for this tournament."},
    {error_toggle_reg_not_enough_players,
        u"Tournament does not have enough players to close registration."},
    {error_toggle_reg_when_tournament_closed,
        u"Registration cannot be opened if the tournament is closed."},
    {error_toggle_tournament_when_reg_open,
        u"A tournament cannot be closed while player registration is open."},
    {error_toggle_unknown_action, u"Unknown toggle action type."},
    {error_tournament_closed_for_changes,
        u"Tournament is already closed. Changes are not allowed."},
    {error_tournament_is_closed, u"Tournament is closed."},
    {error_tournament_not_found, u"Tournament not found."},
    {error_unregister_player_has_played,
        u"The player cannot be removed because they have already played a match."},
    {error_user_not_found, u"User not found."},
    // Success texts
    {all_players_restored_successfully, u"All players have resumed participation."},
    {all_players_suspended_successfully, u"All players have temporarily suspended participation."},
    {example_organizer_added_successfully,
        u"You have been added as an organizer. Loading tournament..."},
    {google_login_successful, u"Google login successful."},
    {login_successful, u"Login was successful."},
    {match_result_changed_successfully, u"Result of match no. {1} was changed."},
    {match_result_updated_successfully, u"Match result saved."},
    {notification_hidden_successfully, u"Notification hidden."},
    {organizer_added_successfully, u"Organizer rights granted."},
    {password_reset_sent_successfully,
        u"If this address is registered, you’ll receive an email with reset instructions."},
    {payment_recorded_successfully, u"Payment recorded."},
    {payment_removed_successfully, u"Payment for {1} was removed."},
    {player_added_to_special_group_successfully, u"Player added to the special group."},
    {player_added_to_tournament_successfully, u"Player {1} was added to the tournament."},
    {player_already_in_special_group, u"Player is already in the special group."},
    {player_not_in_special_group, u"Player was not in the special group."},
    {player_removed_from_special_group_successfully, u"Player removed from the special group."},
    {player_removed_from_tournament_successfully, u"Player {1} was removed from the tournament."},
    {profile_deleted_successfully, u"Profile deleted successfully."},
    {profile_updated_successfully, u"Profile updated successfully."},
    {registration_toggled_successfully, u"Tournament registration status changed."},
    {round_continued_successfully, u"Round will be continued."},
    {single_player_restored_successfully, u"{1} has resumed participation."},
    {single_player_suspended_successfully, u"{1} has temporarily suspended participation."},
    {tokens_refreshed_successfully, u"Tokens refreshed successfully."},
    {tournament_created_successfully, u"Tournament created successfully."},
    {tournament_deleted_successfully, u"Tournament was deleted."},
    {tournament_ended_successfully, u"Tournament is now ended."},
    {tournament_registered_success, u"You have successfully logged into the tournament."},
    {tournament_state_toggled_successfully, u"Tournament open/closed status changed."},
    {tournament_unregistered_success, u"You have been removed from the tournament."},
    {tournament_updated_successfully, u"Tournament updated successfully."},
    {user_registered_successfully, u"User successfully registered and logged in."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua Tournaments"},
    {copy_address_tooltip, u"Copy address"},
    {filter_tournaments_tooltip, u"Filter tournaments"},
    {next_page_tooltip, u"Next page"},
    {previous_page_tooltip, u"Previous page"},
    {rating_star_label, u"{1} of 5 stars"},
    {location_permission_title, u"Location Permission"},
    {location_permission_content,
        u"This app uses your location to recommend nearby tournaments. Please allow location "
        u"access in your device settings."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Failed to load tournament details (status code: {1})"},
    // Language
    {select_language_dialog_title, u"Select Language"},
    // Rating prompt
    {rate_us_content, u"How would you rate the Zenqua Tournament app?"},
    {submit_button, u"Submit"},
    // Website choice
    {pre_selection_title, u"Website Selection"},
    {pre_selection_info_text,
        u"You will now be asked to select a website. If you are not sure which one to choose, "
        u"simply select the first one on the list."},
    {which_website_question, u"Which website should I choose here?"},
    {help_title, u"Help"},
    {help_select_website_content,
        u"This is the website of your club or a private individual where:\n- All the addresses "
        u"listed meet these two plugin-configurable conditions:\n- They have visibility enabled in "
        u"this list\n- Anyone can register as a player\n\nWebsites are sorted by distance from "
        u"your location."},
    {website_list_prompt_start, u"Do you also want your site listed here? Then install the "},
    {website_list_prompt_link_text, u"Zenqua Tournaments"},
    {website_list_prompt_end, u" plugin on your website."},
    {search_websites_label, u"Search websites from the list below"},
    {select_website_hint, u"Select a website from the list"},
    {or_separator, u"OR"},
    {enter_website_manual_label, u"Enter website starting https:// or http://"},
    {please_enter_website_error, u"Please enter or select a website address."},
    {selected_page_message, u"Selected page {1}"},
    {web_details_title, u"Web details"},
    {supported_games_label, u"Supported games:"},
    {location_label, u"Location"},
    {none_label, u"- None"},
    {close_button, u"Close"},
    {location_services_disabled, u"Location services are disabled."},
    {location_timeout_message, u"Your position could not be determined in time."},
    {location_permission_denied, u"Location permissions are denied"},
    {location_permission_denied_forever, u"Location permissions are permanently denied."},
    {failed_to_reach_website,
        u"Failed to reach the provided website or get configuration. Please check the address."},
    {unexpected_error_website_reg, u"An unexpected error occurred during website registration."},
    // QR scanner
    {point_camera_at_qr_code, u"Point camera at QR code"},
    {no_camera_available, u"No camera is available."},
    // Tournament toggle button
    {close_registration_button, u"Close registration"},
    {reopen_registration_button, u"Reopen registration"},
    {start_final_match_button, u"Start the final match"},
    {reopen_tournament_button, u"Reopen the tournament"},
    {back_to_drawn_matches_button, u"Back to drawn matches"},
    {processing_request, u"Processing request..."},
    {finalizing_match_draw, u"Finalizing match draw, please wait..."},
    {server_timeout_error, u"The server is taking too long to respond. Please try again later."},
    {finalization_error, u"Error during finalization."},
    // Tournament log in/out
    {log_in_out_title, u"Log in/out"},
    {loading_data_message, u"Loading data…"},
    {missing_token_or_id_error, u"Cannot perform action. Missing token or tournament ID."},
    // Shared texts
    {cancel_button, u"Cancel"},
    {save_button, u"Save"},
    {continue_button, u"Continue"},
    {skip_button, u"Skip"},
    {yes, u"Yes"},
    {no, u"No"},
    {error_prefix, u"Error: "},
    {network_error, u"Network error: {1}"},
    {not_authenticated_error, u"Not authenticated. Please log in."},
    {could_not_load_config_message, u"Could not load configuration from the website."},
    {sign_in_not_kept_message,
        u"You are signed in for now, but the sign-in could not be saved on this computer: the next "
        u"start will ask you to sign in again."},
    {unknown_player, u"Unknown Player"},
    {email_label, u"E-mail"},
    {password_label, u"Password"},
    {col_name, u"Name"},
    {sign_in_menu, u"Sign in"},
    {edit_profile_menu, u"Edit profile"},
    {rate_us_title, u"Rate us"},
    {load_tournament_menu, u"Load a tournament from database"},
    {tournament_detail_title, u"Tournament Detail"},
    {end_tournament_button, u"End the tournament"},
    {filter_no_filter, u"No Filter"},
    {app_name_styled, u"ZENQUA TOURNAMENTS"},
    {registration_open, u"open"},
    {registration_closed, u"closed"},
    {winner_plural, u"Winners"},
    {winner_category_ideal_couple, u"Winner in the category of the most ideal couple: "},
    {game_singles_tennis, u"Singles Tennis"},
    {game_doubles_tennis, u"Doubles Tennis"},
    {game_singles_badminton, u"Singles Badminton"},
    {game_doubles_badminton, u"Doubles Badminton"},
    {game_singles_table_tennis, u"Singles Table Tennis"},
    {game_doubles_table_tennis, u"Doubles Table Tennis"},
    {game_singles_padel, u"Singles Padel"},
    {game_doubles_padel, u"Doubles Padel"},
    {game_beach_volleyball, u"Beach Volleyball"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Tournaments"},
    {players_bottom_nav, u"Players"},
    {ongoing_bottom_nav, u"Ongoing"},
    {played_bottom_nav, u"Played"},
    {ongoing_matches_title, u"Ongoing Matches"},
    {matches_played_title, u"Matches Played"},
    {reload_tournament_data_tooltip, u"Reload Tournament Data"},
    {help_guides_menu_title, u"Help Guides"},
    {run_intro_again_menu, u"Run intro again"},
    {copy_link_menu, u"Copy link and instructions"},
    {share_qr_menu, u"Share via QR"},
    {scan_qr_gallery_menu, u"Scan QR from gallery"},
    {scan_qr_camera_menu, u"Scan QR with camera"},
    {could_not_open_link, u"Could not open the link: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Update Available"},
    {update_available_content,
        u"New data for the tournament is available. Would you like to reload it?"},
    {reload_button, u"Reload"},
    {later_button, u"Later"},
    {tournament_data_reloaded, u"Tournament data reloaded."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Change Language"},
    {change_club_website_menu, u"Change club website"},
    {about_app_menu, u"About App"},
    {sign_out_menu, u"Sign out"},
    {about_app_dialog_description,
        u"Zenqua Tournaments provides a platform for organizing all kinds of sports Singles and "
        u"Doubles Tournaments."},
    {about_app_dialog_version, u"Version: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instructions to view the tournament:"},
    {copy_instructions_step1_app, u"1. Install the \"Zenqua Tournament\" app from Google Play:"},
    {copy_instructions_step2_website, u"2. In the app, set the correct club website:"},
    {copy_instructions_step3_load, u"3. Find and load tournament no. {1}."},
    {copy_instructions_step4_weblink, u"Or view the tournament directly on the web:"},
    {copy_instructions_success, u"Instructions with link copied to clipboard."},
    {copy_instructions_no_tournament, u"No active tournament selected."},
    {share_tournament_dialog_title, u"Share Tournament"},
    {share_tournament_dialog_content,
        u"Scan this code to open the tournament directly in the app."},
    {share_tournament_dialog_playstore, u"Or get the app from Google Play"},
    {playstore_link_copied_message, u"Play Store link copied!"},
    {no_active_tournament_message, u"No active tournament selected."},
    {analyzing_image_message, u"Analyzing image..."},
    {no_qr_found_message, u"No QR code found in the selected image."},
    {failed_to_load_qr_message, u"Failed to load from QR code: {1}"},
    {switch_website_confirm_message,
        u"This tournament is on another club website: {1}. Switch to it? Your session on the "
        u"current website ends."},
    {tournament_loaded_successfully_message, u"Tournament loaded successfully!"},
    {tournament_loaded_from_link_message, u"Tournament loaded from link!"},
    // Tournament options
    {add_organizer_menu, u"Add Organizer"},
    {please_log_in_message, u"Please log in to your account."},
    // Home page
    {sign_in_with_email, u"Sign in with email"},
    {create_new_account, u"Create new account"},
    {privacy_policy, u"Privacy Policy"},
    {terms_of_service, u"Terms of Service"},
    // Sign-in page and password reset
    {player_login_title, u"Player login"},
    {log_in_button, u"Log in"},
    {forgot_password_button, u"Forgot your password?"},
    {failed_to_log_in, u"Failed to log in."},
    {connection_error, u"Connection error: {1}"},
    {reset_password_title, u"Reset Password"},
    {enter_your_email_label, u"Enter your email"},
    {please_enter_email_error, u"Please enter your email."},
    {send_button, u"Send"},
    {forgot_password_success_message,
        u"If this address is registered, you’ll receive an email with reset instructions."},
    // Tournament list
    {tournaments_title, u"Tournaments ({1})"},
    {search_tournaments_hint, u"Search by name..."},
    {filter_open_registration, u"Only Open Registration"},
    {filter_still_playing, u"Still Playing"},
    {filter_only_closed, u"Only Closed"},
    {filter_where_i_am_logged_in, u"Where I Am Logged In"},
    {filter_where_i_am_not_logged_in, u"Where I Am Not Logged In"},
    {filter_where_i_am_admin, u"Where I Am Admin"},
    {filter_where_i_am_not_admin, u"Where I Am Not Admin"},
    {tooltip_registration_open, u"Registration Open"},
    {tooltip_registration_closed, u"Registration Closed"},
    {tooltip_tournament_active, u"Tournament Active"},
    {tooltip_tournament_closed, u"Tournament Closed"},
    {load_more_button, u"Load More"},
    {no_tournaments_for_filter, u"No tournaments found for this filter."},
    {selected_tournament_id_message, u"Selected tournament ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistics"},
    {error_title, u"Error"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Name & Type"},
    {tab_match_results, u"Match Results"},
    {tab_player_rights, u"Player Rights"},
    {tab_special_group, u"Special Group"},
    {tab_winner, u"Winner"},
    {tab_location, u"Location"},
    {tab_other, u"Other"},
    {tab_post, u"Post"},
    {tab_test_delete, u"Test/Delete"},
    {progress_label, u"Progress: completed {1} %."},
    {estimated_time_to_finish_label, u"Estimated time to finish: {1} hours & {2} minutes."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Tournament ID: {1}"},
    {tournament_name_display, u"Name: {1}"},
    {registered_players_with_max_label, u"Registered players: {1} out of a maximum of {2}"},
    {registered_players_label, u"Registered players: {1}"},
    {registration_status_display, u"Registration status: {1}"},
    {tournament_status_label, u"Tournament Status: {1}"},
    {tournament_status_playing, u"Tournament is still playing"},
    {tournament_status_closed, u"Tournament is closed"},
    {created_date_label, u"Created: {1}"},
    {organizer_label, u"Organizer: {1}"},
    {address_copied_message, u"Address copied"},
    {latitude_label, u"Latitude"},
    {longitude_label, u"Longitude"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Tournament Name:"},
    {tournament_type_label, u"Tournament Type:"},
    {number_of_courts_label, u"Number of Courts:"},
    {court_singular, u"court"},
    {court_plural, u"courts"},
    {average_match_result_label, u"Average Match Result:"},
    {games_per_hour_label, u"Games Per Hour on One Court:"},
    {announce_end_of_round_label, u"Announce End of Round:"},
    {announce_option_no, u"1. No"},
    {announce_option_yes_no_service, u"2. Yes, w/o service"},
    {announce_option_yes_with_service, u"3. Yes, with service"},
    {players_can_enter_results_label, u"Can players enter game results?"},
    {other_players_can_see_tournament_label, u"Can other players see your tournament?"},
    {max_players_label, u"Maximum number of registered players:"},
    {max_players_no_limit, u"No limit"},
    {player_name_display_label, u"Player Name Display:"},
    {display_option_full, u"Full names"},
    {display_option_abbreviated, u"Abbreviated names"},
    {skip_matches_in_special_group_label,
        u"Skip matches where 2 players would play together in a special group?"},
    {skip_matches_out_of_special_group_label,
        u"Skip matches where 2 non-special group players would play together?"},
    {winner_determination_label, u"The winner of the tournament will be determined by:"},
    {winner_option_from_all, u"1 from all players"},
    {winner_option_outside_special, u"1 outside the special group"},
    {winner_option_separately, u"2 separately (1 from the special group and 1 outside)"},
    {min_matches_for_winner_label,
        u"The minimum number of matches a player must play to be declared the winner:"},
    {can_suspended_player_win_label,
        u"Can a player who is currently suspended be declared the winner?"},
    {location_tap_to_move_label, u"Location (tap on map to move):"},
    {not_authorized_to_change_location, u"You are not authorized to change location."},
    {cannot_change_location_after_closing,
        u"Location cannot be changed more than 24h after closing."},
    {show_payment_control_label, u"Show control over the paid entry fee?"},
    {allow_final_match_label,
        u"After the tournament closes, allow a final match to determine the best pair?"},
    {when_enough_players_available_label, u"When enough players are available:"},
    {draw_immediately_option, u"Draw a next match immediately. This option reduces variability."},
    {wait_to_draw_option, u"Wait to draw until all matches have been played."},
    {create_post_label, u"Create a dedicated post for this tournament (only for website admins)"},
    {welcome_text_label, u"Welcome text for the tournament. HTML allowed. (Admins only)"},
    {welcome_text_hint, u"Enter welcome text here..."},
    {reset_tournament_warning,
        u"Checking the box will delete all match results and put the tournament into open "
        u"registration. Thanks to this option, you can test the course of the tournament with the "
        u"option of returning to the default state. (Irreversible change!)"},
    {delete_tournament_warning,
        u"Checking the box will delete the tournament record after saving. (Irreversible change!)"},
    {confirm_reset_title, u"Confirm Reset"},
    {confirm_reset_content,
        u"Are you sure you want to delete all match results and reopen registration? This action "
        u"cannot be undone."},
    {confirm_deletion_title, u"Confirm Deletion"},
    {confirm_deletion_content,
        u"Are you sure you want to delete the entire tournament? This cannot be undone!"},
    {confirm_button, u"Confirm"},
    {not_authorized_generic,
        u"You are not authorized to change the parameters of this tournament."},
    {cannot_change_params_after_closing,
        u"Tournament parameters cannot be changed more than 24 hours after closing."},
    {variables_for_estimation_note, u"– Variables used for estimating the end of the tournament."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"You are not authorized to change the parameters of tournament no. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Read More"},
    {read_less_button, u"Read Less"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Step 1: Join Tournament"},
    {wizard_step1_desc,
        u"As an organizer, you usually participate in the tournament. If you are just managing it, "
        u"you can skip this step."},
    {wizard_btn_join, u"Join"},
    {wizard_btn_skip, u"Skip"},
    {wizard_step2_title, u"Step 2: Add Players"},
    {wizard_step2_desc, u"You have {1} players. You need at least {2} to start."},
    {wizard_btn_add_from_db, u"Add from DB"},
    {wizard_btn_register_new, u"Register New"},
    {wizard_step3_title, u"Step 3: Close Registration"},
    {wizard_step3_desc,
        u"You have enough players. Close registration to prepare the tournament schedule."},
    {wizard_btn_close_registration, u"Close Registration"},
    {wizard_step4_title, u"Step 4: Start Games"},
    {wizard_step4_desc,
        u"Registration is closed. Go to the 'Ongoing' tab to generate the first round of matches."},
    {wizard_btn_go_to_ongoing, u"Go to Ongoing Matches"},
    {wizard_snack_select_ongoing, u"Please select the 'Ongoing' tab at the bottom."},
    {wizard_error_msg, u"Error: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"MATCH ID:{1} {2} starts playing first."},
    {team_1_label, u"Team 1"},
    {team_2_label, u"Team 2"},
    {position_L1, u"L1"},
    {position_R1, u"R1"},
    {position_L2, u"L2"},
    {position_R2, u"R2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Enter Result"},
    {hide_checkbox_label, u"Hide"},
    {score_1_label, u"Score 1"},
    {score_2_label, u"Score 2"},
    {no_matches_to_play, u"There are currently no matches to play."},
    {matches_not_drawn_yet, u"The matches have not yet been drawn."},
    {close_registration_to_draw,
        u"Once you close player registration, the match draw will take place."},
    {tournament_is_closed, u"The Tournament is closed."},
    {error_during_request, u"Error during request: {1}"},
    {an_error_occurred, u"An error occurred: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"As tournament organizer you can now:"},
    {continue_to_next_round_button, u"Continue to next round"},
    {hide_message_button, u"Hide this message"},
    {special_group_notice_title,
        u"The setup requires a player from a Special Group to be selected for each team. The "
        u"Special Group does not contain enough players."},
    {special_group_notice_do_at_least, u"Do at least one of the following:"},
    {special_group_notice_option1, u"1. Add the required count of players to the Special Group."},
    {special_group_notice_option2,
        u"2. Change the setting of this parameter: Tournament Editing ... ->Special group of "
        u"players->Skip matches where 2 non-special group players would play together?"},
    // Final four
    {select_final_pairings_title, u"SELECT FINAL PAIRINGS"},
    {confirm_pairings_button, u"Confirm Pairings"},
    {final_match_title, u"Final Match"},
    {points_label, u"Points"},
    {save_result_button, u"Save Result"},
    {final_result_label, u"Final Result"},
    {edit_final_result_tooltip, u"Edit Final Result"},
    // Players table and player options
    {players_count_header, u"Players ({1})"},
    {registration_status, u"Registration is {1}"},
    {registration_max_players_reached, u", but max players reached"},
    {no_players_yet, u"No players have registered for the tournament yet."},
    {col_order, u"Order"},
    {col_state, u"State"},
    {col_match_count, u"Match\nCount"},
    {col_won, u"Won"},
    {col_lost, u"Lost"},
    {col_ratio, u"Ratio"},
    {col_trend, u"Trend"},
    {col_payment, u"Payment"},
    {col_residue, u"Residue"},
    {log_in_tournament, u"Log in to the Tournament"},
    {log_out_tournament, u"Log out from the Tournament"},
    {add_player_from_db, u"Add a player from database"},
    {register_new_player, u"Register and add a new player"},
    {remove_player_from_tournament, u"Remove a player from tournament"},
    {suspend_player_game, u"Suspend a player's game"},
    {restore_player_game, u"Restore a player's game"},
    {add_player_special_group, u"Add a player to special group"},
    {remove_player_special_group, u"Remove a player from special group"},
    {confirm_payment, u"Confirm a payment"},
    {remove_payment, u"Remove a payment"},
    // Played games
    {filter_by_player_label, u"Filter by player:"},
    {no_matches_played_yet, u"Not a single match has been played yet."},
    {match_id_display, u"MATCH ID: {1}"},
    {edit_match_results_tooltip, u"Edit match results"},
    // Player statistics
    {please_select_a_player, u"Please select a player:"},
    {statistical_data_for_player, u"Statistical data for {1}"},
    {no_players_for_statistics, u"No players in the tournament to display statistics for."},
    {col_header_player, u"Player"},
    {col_header_team_left, u"Team\nLeft"},
    {col_header_team_right, u"Team\nRight"},
    {col_header_opponent, u"Opponent"},
    {col_header_opponent_left, u"Opponent\nLeft"},
    {col_header_opponent_right, u"Opponent\nRight"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Edit Match ID: {1}"},
    {please_enter_valid_scores, u"Please enter valid scores."},
    {match_hidden_label, u"(Match hidden)"},
    {editing_not_allowed, u"Editing results is not currently allowed for this tournament."},
    {no_played_matches_to_edit, u"No played matches to edit."},
    // Shown by several match play screens
    {no_tournament_data, u"No tournament data available."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Confirm Payments"},
    {all_payments_recorded, u"All payments have been recorded."},
    {remove_payments_title, u"Remove Payments"},
    {no_payments_to_remove, u"No payments to remove."},
    {add_to_special_group_title, u"Add to Special Group"},
    {no_players_to_select, u"No players to select."},
    {remove_from_special_group_title, u"Remove from Special Group"},
    {special_group_is_empty, u"The special group is empty."},
    {suspend_player_title, u"Suspend Player"},
    {no_active_players_to_suspend, u"No active players to suspend."},
    {restore_player_title, u"Restore Player"},
    {no_players_to_restore, u"No players to restore."},
    {all_players_option, u"All players"},
    {search_player_label, u"Search player"},
    {request_failed_message, u"Request failed: {1}"},
    // Add player page
    {add_player_title, u"Add Player"},
    {done_player_added_button, u"Done. Player added."},
    {loading_title, u"Loading..."},
    // Create player page
    {create_new_player_title, u"Create New Player"},
    {create_player_button, u"Create Player"},
    {first_name_label, u"First Name"},
    {last_name_label, u"Last Name"},
    {network_error_registration, u"Network error during registration: {1}"},
    {outcome_not_known_message,
        u"The action may have been carried out; whether it was is not known."},
    {network_error_joining, u"Network error during joining tournament: {1}"},
    // Remove player page
    {remove_player_title, u"Remove Player"},
    {search_label, u"Search"},
    {no_players_for_removal, u"No players available for removal."},
    {selected_tournament_changed,
        u"Another tournament has been selected meanwhile. Nothing was saved."},
    {no_tournament_selected_error, u"No tournament selected."},
    // Registration page
    {player_registration_title, u"Player registration"},
    {surname_label, u"Surname"},
    {register_button, u"Register"},
    // Profile editing and deletion
    {display_name_label, u"Display Name"},
    {new_password_label, u"New Password"},
    {repeat_password_label, u"Repeat Password"},
    {save_changes_button, u"Save Changes"},
    {delete_profile_button, u"Delete Profile"},
    {delete_profile_dialog_title, u"Delete Profile?"},
    {delete_profile_dialog_content,
        u"This action is irreversible. All your data will be permanently deleted. Are you sure you "
        u"want to continue?"},
    {delete_button_label, u"DELETE"},
    {first_name_required_error, u"First name is required"},
    {last_name_required_error, u"Last name is required"},
    {display_name_required_error, u"Display name is required"},
    {repeat_password_error, u"Please repeat the new password"},
    {passwords_do_not_match_error, u"Passwords do not match"},
    {failed_to_load_profile, u"Failed to load profile."},
    {failed_to_delete_profile, u"Failed to delete profile."},
    // Create tournament page
    {create_a_new_tournament_title, u"Create a New Tournament"},
    {unknown_type_label, u"Unknown Type"},
    {confirm_create_tournament_dialog_title, u"Create Tournament"},
    {confirm_create_tournament_dialog_content,
        u"Do you really want to create a new tournament of type \"{1}\"?"},
    {create_button_label, u"Create"},
    {error_loading_tournament_types, u"Error loading tournament types: {1}"},
    // Add organizer page
    {search_user_label, u"Search user"},
    {done_button, u"Done"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"General help"},
    {help_create_tournament_title, u"How to Create a Tournament?"},
    {help_log_in_tournament_title, u"How to log in to the Tournament?"},
    {help_basic_management_tournament_title, u"Basic Tournament management"},
    {help_advanced_management_tournament_title, u"Advanced Tournament management"},
    {help_example1_title, u"Example 1: open registration"},
    {help_example2_title, u"Example 2: during the tournament"},
    {help_example3_title, u"Example 3: singles completed"},
    {help_example4_title, u"Example 4: doubles completed"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Do you wish to open the Example tournament and be assigned as an administrator to try "
        u"working with the tournament?"},
    {next_steps_title, u"Next Steps"},
    {next_guides_prompt,
        u"Great! You can now walk through the guides for the two most common activities, or "
        u"continue straight to the app."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) If you are new here, start with the help under the 'Help' icon.\n(2) Otherwise, "
        u"explore the app on your own: open an existing tournament from the database or create "
        u"your own."},
    {help_general_step2,
        u"The application has four main tabs:\n(1) 'Tournaments': choosing tournaments and their "
        u"settings.\n(2) 'Players': managing the players.\n(3) 'Ongoing': the current matches and "
        u"entering their results.\n(4) 'Played': the list of played matches."},
    {help_create_tournament_step1,
        u"(1) When you start the app for the first time, no tournament is selected.\n(2) A new "
        u"tournament is created in the 'Tournaments' tab.\n(3) Press the 'More' button."},
    {help_create_tournament_step2,
        u"(1) The menu offers to load an existing tournament from the database.\n(2) Or to create "
        u"a tournament of your own."},
    {help_create_tournament_step3,
        u"(1) Press the button of the tournament type you want.\n(2) Confirm that the tournament "
        u"should be created."},
    {help_create_tournament_step4,
        u"(1) The new tournament is shown in the 'Tournaments' tab.\n(2) It is also shown in the "
        u"'Tournament detail' folder.\n(3) Here is the number of the tournament.\n(4) Here is its "
        u"organizer."},
    {help_log_in_tournament_step1,
        u"(1) This guide uses the sample tournament 'Example 1'.\n(2) Registration for this "
        u"tournament is open.\n(3) The organizer closes registration before the games begin.\n(4) "
        u"So far, 13 players have registered."},
    {help_log_in_tournament_step2,
        u"(1) The 'Players' tab lists the registered players.\n(2) Press this button to register "
        u"yourself; once the matches are drawn, you will find yours in the 'Ongoing' tab."},
    {help_log_in_tournament_step3,
        u"(1) Each player registers or unregisters individually.\n(2) The organizer can add "
        u"players from the database, or register new players and add them."},
    {help_basic_management_tournament_step1,
        u"(1) This is a sample tournament.\n(2) Its registration is already closed."},
    {help_basic_management_tournament_step2,
        u"(1) The registration link does not work while registration is closed.\n(2) The organizer "
        u"can add players from the player database one by one, also during the tournament. The "
        u"administrator of the website may restrict access to this database for privacy reasons."},
    {help_basic_management_tournament_step3,
        u"(1) Here the organizer decides whether players can register."},
    {help_basic_management_tournament_step4,
        u"(1) Only the administrator of the tournament can make these adjustments."},
    {help_basic_management_tournament_step5,
        u"(1) When enough matches have been played, the organizer ends the tournament here."},
    {help_advanced_management_tournament_step1,
        u"(1) This is a sample tournament.\n(2) This tab holds all the settings of the "
        u"tournament."},
    {help_advanced_management_tournament_step2,
        u"(1) The number of available courts.\n(2) The name of the tournament.\n(3) The type of "
        u"the tournament."},
    {help_advanced_management_tournament_step3,
        u"(1) The variables used to estimate how long the tournament will take."},
    {help_advanced_management_tournament_step4,
        u"(1) These settings form mixed pairs (man + woman, adult + child).\n(2) Changes are saved "
        u"with the save button, which only the administrator may use."},
    {help_advanced_management_tournament_step5,
        u"(1) Administrator rights can be given to further people."},
    {help_example1_step1,
        u"(1) 13 world-class tennis players, 7 men and 6 women, have registered.\n(2) Registration "
        u"is still open.\n(3) Every user may change this sample tournament. To begin again from "
        u"its initial settings, click the 'Tournaments' tab."},
    {help_example1_step3, u"(1) You can also register for this tournament through this link."},
    {help_example1_step4, u"(1) Here is the name of the organizer, who can change every setting."},
    {help_example1_step5,
        u"(1) Players may pause at any time and get no matches while paused (here the 4th "
        u"player).\n(2) The organizer may keep track of entry fee payments (here the 2nd, 4th and "
        u"6th players have paid).\n(3) Pausing, adding players, the special group and payments are "
        u"reached through this button."},
    {help_example1_step6,
        u"(1) The administrator can pause and resume any player, a player only himself; pauses are "
        u"shown in the table.\n(2) The organizer can add players from the player database one by "
        u"one, also during the tournament. The administrator of the website may restrict access to "
        u"this database for privacy reasons.\n(3) The registration link is open to other players "
        u"only while registration is open."},
    {help_example1_step7,
        u"(1) The organizer can place players in a special group (here all the women); their names "
        u"are highlighted in colour.\n(2) Recorded entry fee payments are handled here."},
    {help_example2_step1,
        u"(1) The same 13 players as in the first example.\n(2) Registration is closed.\n(3) Every "
        u"user may change this sample tournament. To begin again from its initial settings, click "
        u"the 'Tournaments' tab."},
    {help_example2_step2,
        u"(1) To reset the example, open the 'Test/Delete' tab.\n(2) Tick the box that deletes the "
        u"tournament.\n(3) Save the change.\n(4) Run this help again."},
    {help_example2_step3,
        u"(1) Every player has played 3 or 4 matches. A \"!\" after the number marks a player who "
        u"has not yet played enough matches to be declared the winner."},
    {help_example2_step4,
        u"(1) Here you set how many matches a player must have played to be declared the winner."},
    {help_example2_step5,
        u"(1) Games (or points) won.\n(2) Games (or points) lost.\n(3) Their ratio, which decides "
        u"the ranking.\n(4) The trend: how many matches in a row were won or lost.\n(5) When the "
        u"round is to be closed: the matches each player still has to play."},
    {help_example2_step6,
        u"(1) Asking for the end of the tournament round shows an estimated time for the "
        u"tournament."},
    {help_example2_step7,
        u"(1) For a reliable estimate, review and adjust the parameters marked with *."},
    {help_example2_step8,
        u"(1) Matches are drawn in the number of available courts.\n(2) The highlighted line shows "
        u"the number and name of the tournament and who starts.\n(3) Team 1 left.\n(4) Team 1 "
        u"right: this player serves first.\n(5) Team 2 left.\n(6) Team 2 right."},
    {help_example2_step9,
        u"(1) To skip a match, tick this box and press Save.\n(2) The field for the result.\n(3) "
        u"The save button draws the next match according to the settings; only a player of this "
        u"match, the organizer or the administrator of the website may use it."},
    {help_example3_step1,
        u"(1) The 12 tennis players of the previous examples play singles badminton, regardless of "
        u"gender.\n(2) Registration is closed.\n(3) Every user may change this sample tournament. "
        u"To begin again from its initial settings, click the 'Tournaments' tab."},
    {help_example3_step3,
        u"(1) The tournament has ended.\n(2) The winners in the category of the most ideal couple "
        u"and the winner in the category of the best player are announced."},
    {help_example3_step4,
        u"(1) Players have played different numbers of matches because the sample players Mila "
        u"Varenko and Teodor Halvik interrupted the tournament midway.\n(2) The tick box beside "
        u"the names of Mila Varenko and Teodor Halvik shows that they are still paused."},
    {help_example3_step5,
        u"(1) The number of matches played does not decide the ranking, only the ratio of points "
        u"won and lost.\n(2) The round does not have to be completed, for instance when Mila "
        u"Varenko and Teodor Halvik do not come back and the round-robin cannot be finished."},
    {help_example3_step6,
        u"(1) This option can keep an absent player from being declared the winner."},
    {help_example3_step7,
        u"(1) The table of all played matches.\n(2) Filtering by player works only when you are "
        u"signed in."},
    {help_example3_step8,
        u"(1) With a player filter set, you can open that player's detailed statistics."},
    {help_example3_step9, u"(1) The organizer can correct a wrongly entered result."},
    {help_example4_step1,
        u"(1) 6 tennis players, 3 men and 3 women, play beach volleyball.\n(2) Registration is "
        u"closed.\n(3) The tournament is already closed because the round has ended.\n(4) Every "
        u"user may change this sample tournament. To begin again from its initial settings, click "
        u"the 'Tournaments' tab."},
    {help_example4_step3,
        u"(1) Players have played very different numbers of matches; this is caused by the "
        u"settings of the special group."},
    {help_example4_step4,
        u"(1) This setting keeps two members of the special group out of one pair (no woman + "
        u"woman pairs).\n(2) This setting allows pairs of two players outside the special group "
        u"(man + man pairs)."},
    {help_example4_step5,
        u"(1) Switch to the 'Played' tab.\n(2) A woman is chosen as the filter.\n(3) She only ever "
        u"partnered men, while her opponents were man + woman or man + man pairs."},
    {help_example4_step6,
        u"(1) Her statistics, read line by line.\n(2) Each line begins with the name of the other "
        u"player.\n(3) This column counts the matches with that player as her partner on the "
        u"left.\n(4) This column counts the matches with that player as her partner on the right."},
    {help_example4_step7,
        u"(1) This column counts the matches against that player.\n(2) This column adds up the "
        u"partner and opponent counts.\n(3) The table shows that she never partnered a woman and "
        u"played once with every man.\nThus the round of the tournament, which asked everyone to "
        u"play with everyone as far as the settings allow, was closed."},
    {help_example4_step8,
        u"(1) A round has ended when no player has a match left. In doubles it may also end with "
        u"at most 3 players having 1 match left, when no 4 players who have not yet played "
        u"together can be found."},
    {help_example4_step9,
        u"(1) The filter is set to one of the men.\n(2) The men played 2 more matches than the "
        u"members of the special group (the women)."},
    {help_example4_step10, u"(1) This man played with every player, and the serve rotated evenly."},
    {help_example4_step11,
        u"(1) How many more matches would be needed for every pair to meet twice, so that the "
        u"serve alternates? Try this parameter."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"This app helps you manage Zenqua Tournaments."},
    {intro_slide1_subtitle,
        u"You can organize them in sports like tennis, padel, badminton, squash, or beach "
        u"volleyball."},
    {intro_slide2_title, u"In Zenqua Tournaments, no one is eliminated."},
    {intro_slide2_subtitle,
        u"Everyone plays against everyone else — sometimes more than once depending on the number "
        u"of players."},
    {intro_slide3_title,
        u"All tournament data is stored in the cloud for sharing with other players."},
    {intro_slide3_subtitle, u"You can choose the cloud storage location in settings."},
    {intro_slide4_title, u"You can create your own tournament in this app."},
    {intro_slide4_subtitle,
        u"Each cloud may support different sports and assign user permissions."},
    {intro_slide5_title, u"Every tournament can be different thanks to flexible settings."},
    {intro_slide5_subtitle, u"You can even simulate the tournament beforehand in test mode."},
    {intro_slide6_title, u"Define a special group to customize match pairings."},
    {intro_slide6_subtitle, u"For example, allow only mixed pairs or adult + child combinations."},
    {intro_slide7_title,
        u"Players can register, report results, or pause participation on their own."},
    {intro_slide7_subtitle, u"These actions depend on permissions set in the cloud."},
    {intro_slide8_title, u"The winner is the player with the best win-loss ratio."},
    {intro_slide8_subtitle,
        u"There can be multiple winners depending on special group settings or a final match."},
    {intro_title_not_found, u"Title not found"},
    {intro_subtitle_not_found, u"Subtitle not found"},
    {intro_asset_not_found, u"Asset not found:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Help and sharing"},
    {player_options_button, u"Player options"},
    {settings_menu_button, u"Settings"},
    {tournament_options_button, u"Tournament options"},
};

// Names the array directly, so it has to stay below the definition of kTexts. When editing
// entries, keep the argument places: wizard_step2_desc with 3 and 4 reads "You have 3 players. You
// need at least 4 to start." Spaces at the edges of a text belong to it: website_list_prompt_start
// ends with one and website_list_prompt_end begins with one, so the link text between them does
// not run into its neighbours. Some wordings stand under two keys, such as
// password_reset_sent_successfully and forgot_password_success_message; changing one leaves the
// other as it was.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is computed by the compiler from kTexts: indexing costs nothing at
// program start, and an entry that indexTexts cannot process in a constant expression is a build
// error, not a fault met by a user. It also means the table is complete before any dynamic
// initialisation runs, so an AppLocalizationsEn created by a static object in another source file
// would still find it filled. Both the table and the literals it is built from last for the whole
// run of the program. The unnamed namespace keeps the names kTexts and kTable local, so another
// language's source file can use the same ones.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work is done by the base class constructor, which receives the language code and the
// finished table; the body stays empty because this class adds no setup of its own. The code "en"
// and the table must describe the same language, since nothing here compares them. kTable has
// static storage duration, so it outlives any object built from it, which would not hold for a
// table made locally in this constructor. QStringLiteral prepares the string data at compile time,
// so passing the code needs no conversion from a narrow string.
AppLocalizationsEn::AppLocalizationsEn()
    : AppLocalizations(QStringLiteral("en"), kTable)
{ }

} // namespace zq::app
