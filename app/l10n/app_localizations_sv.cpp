/*
 * Supplies the Swedish texts of the application as pairs of a message key and a UTF-16 literal,
 * fixed at compile time. The pairs pass through a check and are then indexed into one constant
 * table, which the constructor hands to the base class together with the language code "sv". No
 * text is built or changed at run time here, so a wording is changed by editing its entry alone.
 * Several entries are pieces of a longer sentence, such as the three parts of the website list
 * prompt, and their leading or trailing spaces and punctuation belong to the text.
 */
#include "app/l10n/app_localizations_sv.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Din session har gått ut. Logga in igen."},
    {change_not_kept_message,
        u"Ändringen kunde inte sparas och går förlorad när programmet stängs."},
    {sign_out_not_kept_message,
        u"Du är utloggad för tillfället, men inloggningen kunde inte tas bort från den här datorn: "
        u"vid nästa start är du inloggad igen."},
    {server_error_occurred, u"Ett fel uppstod på servern."},
    {operation_failed_message, u"Åtgärden misslyckades"},
    {action_completed_successfully, u"Åtgärden har slutförts."},
    {error_tournament_data_load_failed, u"Turneringsdata kunde inte laddas."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Det går inte att lägga till arrangör: turneringen är stängd."},
    {error_add_player_forbidden, u"Du har inte behörighet att lägga till spelare."},
    {error_add_player_tournament_closed,
        u"Turneringen är stängd. Det går inte att lägga till nya spelare."},
    {error_auth_forbidden, u"Förbjudet."},
    {error_auth_insufficient_permissions, u"Otillräcklig behörighet."},
    {error_auth_not_authenticated, u"Användaren är inte autentiserad."},
    {error_auth_not_authorized, u"Inte behörig."},
    {error_auth_not_logged_in, u"Inte inloggad."},
    {error_auth_unauthorized, u"Obehörig."},
    {error_auth_unauthorized_or_expired, u"Obehörig eller utgången token."},
    {error_bad_data, u"Felaktiga data."},
    {error_create_failed, u"Det gick inte att skapa turneringen."},
    {error_create_missing_type, u"tournament_type saknas."},
    {error_db_save_result_failed, u"Databasfel när resultatet skulle sparas."},
    {error_db_update_failed, u"Det gick inte att uppdatera turneringen."},
    {error_delete_profile_admin_forbidden,
        u"Administratörer kan inte tas bort via den här slutpunkten."},
    {error_delete_profile_failed, u"Det gick inte att ta bort användarprofilen."},
    {error_delete_profile_not_logged_in, u"Du måste vara inloggad för att ta bort en profil."},
    {error_edit_match_forbidden, u"Du har inte behörighet att redigera den här matchen."},
    {error_edit_match_results_closed, u"Möjligheten att ändra matchresultaten är stängd."},
    {error_example_tournament_not_found, u"Exempelturneringen hittades inte."},
    {error_forgot_password_email_required, u"E-postadress krävs."},
    {error_forgot_password_send_failed, u"Det gick inte att skicka återställningslänken."},
    {error_google_login_audience_mismatch, u"Tokenets målgrupp stämmer inte."},
    {error_google_login_invalid_token, u"Ogiltig Google ID-token."},
    {error_google_login_missing_email, u"E-postadressen saknas i tokenets innehåll."},
    {error_google_login_missing_token, u"Google ID-token saknas."},
    {error_google_login_user_creation_failed, u"Det gick inte att skapa användarkontot."},
    {error_invalid_action, u"Ogiltig åtgärd."},
    {error_invalid_data, u"Ogiltiga data."},
    {error_invalid_example_number, u"Ogiltigt exempelnummer."},
    {error_invalid_tournament_id, u"Ogiltigt turnerings-ID."},
    {error_invalid_tournament_statistics, u"Ogiltig turneringsstatistik."},
    {error_login_invalid_credentials, u"Ogiltiga inloggningsuppgifter."},
    {error_login_missing_credentials, u"E-post och lösenord krävs."},
    {error_match_not_found, u"Matchen hittades inte."},
    {error_missing_tournament_id, u"tournament_id saknas."},
    {error_missing_tournament_or_player_id, u"Turnerings- eller spelar-ID saknas."},
    {error_not_admin_permission, u"Du har inte behörighet att ändra den här turneringen."},
    {error_payment_not_found, u"Betalningen hittades inte."},
    {error_post_creation_forbidden,
        u"Du har inte den behörighet som krävs för att skapa ett inlägg."},
    {error_profile_passwords_do_not_match, u"Lösenorden stämmer inte överens."},
    {error_registration_creation_failed, u"Fel när kontot skulle skapas."},
    {error_registration_email_exists, u"Det finns redan en användare med den här e-postadressen."},
    {error_registration_incomplete_data, u"Ofullständiga data."},
    {error_registration_is_closed, u"Anmälan till den här turneringen är stängd."},
    {error_registration_max_players, u"Max antal spelare har uppnåtts."},
    {error_remove_player_has_played, u"Spelaren har redan spelat en match och kan inte tas bort."},
    {error_remove_player_not_in_tournament, u"Spelaren är inte med i turneringen."},
    {error_special_group_add_closed, u"Möjligheten att lägga till i en specialgrupp är stängd."},
    {error_suspend_player_forbidden, u"Du får inte inaktivera den här spelaren."},
    {error_suspend_player_tournament_closed,
        u"Tillfällig inaktivering är stängd för den här turneringen."},
    {error_toggle_reg_not_enough_players,
        u"Turneringen har inte tillräckligt många spelare för att stänga anmälan."},
    {error_toggle_reg_when_tournament_closed, u"Anmälan kan inte öppnas om turneringen är stängd."},
    {error_toggle_tournament_when_reg_open,
        u"En turnering kan inte stängas medan anmälan av spelare är öppen."},
    {error_toggle_unknown_action, u"Okänd typ av växlingsåtgärd."},
    {error_tournament_closed_for_changes,
        u"Turneringen är redan stängd. Ändringar är inte tillåtna."},
    {error_tournament_is_closed, u"Turneringen är stängd."},
    {error_tournament_not_found, u"Turneringen hittades inte."},
    {error_unregister_player_has_played,
        u"Spelaren kan inte tas bort eftersom hen redan har spelat en match."},
    {error_user_not_found, u"Användaren hittades inte."},
    // Success texts
    {all_players_restored_successfully, u"Alla spelare har återupptagit sitt deltagande."},
    {all_players_suspended_successfully, u"Alla spelare har tillfälligt avbrutit sitt deltagande."},
    {example_organizer_added_successfully, u"Du har lagts till som arrangör. Laddar turnering..."},
    {google_login_successful, u"Google-inloggningen lyckades."},
    {login_successful, u"Inloggningen lyckades."},
    {match_result_changed_successfully, u"Resultatet för match nr {1} har ändrats."},
    {match_result_updated_successfully, u"Matchresultatet har sparats."},
    {notification_hidden_successfully, u"Aviseringen har dolts."},
    {organizer_added_successfully, u"Arrangörsbehörighet har beviljats."},
    {password_reset_sent_successfully,
        u"Om den här adressen är registrerad får du ett e-postmeddelande med instruktioner för "
        u"återställning."},
    {payment_recorded_successfully, u"Betalningen har registrerats."},
    {payment_removed_successfully, u"Betalningen för {1} har tagits bort."},
    {player_added_to_special_group_successfully, u"Spelaren har lagts till i specialgruppen."},
    {player_added_to_tournament_successfully, u"Spelaren {1} lades till i turneringen."},
    {player_already_in_special_group, u"Spelaren finns redan i specialgruppen."},
    {player_not_in_special_group, u"Spelaren fanns inte i specialgruppen."},
    {player_removed_from_special_group_successfully,
        u"Spelaren har tagits bort från specialgruppen."},
    {player_removed_from_tournament_successfully, u"Spelaren {1} togs bort från turneringen."},
    {profile_deleted_successfully, u"Profilen har tagits bort."},
    {profile_updated_successfully, u"Profilen har uppdaterats."},
    {registration_toggled_successfully, u"Turneringens anmälningsstatus har ändrats."},
    {round_continued_successfully, u"Omgången fortsätter."},
    {single_player_restored_successfully, u"{1} har återupptagit sitt deltagande."},
    {single_player_suspended_successfully, u"{1} har tillfälligt avbrutit sitt deltagande."},
    {tokens_refreshed_successfully, u"Tokens har förnyats."},
    {tournament_created_successfully, u"Turneringen har skapats."},
    {tournament_deleted_successfully, u"Turneringen har tagits bort."},
    {tournament_ended_successfully, u"Turneringen är nu avslutad."},
    {tournament_registered_success, u"Du har loggat in i turneringen."},
    {tournament_state_toggled_successfully, u"Turneringens status öppen/stängd har ändrats."},
    {tournament_unregistered_success, u"Du har tagits bort från turneringen."},
    {tournament_updated_successfully, u"Turneringen har uppdaterats."},
    {user_registered_successfully, u"Användaren har registrerats och loggats in."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-turneringar"},
    {copy_address_tooltip, u"Kopiera adress"},
    {filter_tournaments_tooltip, u"Filtrera turneringar"},
    {next_page_tooltip, u"Nästa sida"},
    {previous_page_tooltip, u"Föregående sida"},
    {rating_star_label, u"{1} av 5 stjärnor"},
    {location_permission_title, u"Platsbehörighet"},
    {location_permission_content,
        u"Den här appen använder din plats för att rekommendera turneringar i närheten. Tillåt "
        u"platsåtkomst i enhetens inställningar."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Det gick inte att ladda turneringsdetaljer (statuskod: {1})"},
    // Language
    {select_language_dialog_title, u"Välj språk"},
    // Rating prompt
    {rate_us_content, u"Hur skulle du betygsätta appen Zenqua Tournament?"},
    {submit_button, u"Skicka in"},
    // Website choice
    {pre_selection_title, u"Val av webbplats"},
    {pre_selection_info_text,
        u"Du kommer nu att ombes välja en webbplats. Om du inte är säker på vilken du ska välja "
        u"väljer du helt enkelt den första i listan."},
    {which_website_question, u"Vilken webbplats ska jag välja här?"},
    {help_title, u"Hjälp"},
    {help_select_website_content,
        u"Det här är webbplatsen för din klubb eller en privatperson där:\n- Alla adresser i "
        u"listan uppfyller dessa två villkor som ställs in i pluginet:\n- De har synlighet "
        u"aktiverad i den här listan\n- Vem som helst kan registrera sig som "
        u"spelare\n\nWebbplatserna sorteras efter avstånd från din plats."},
    {website_list_prompt_start, u"Vill du också att din webbplats ska listas här? Installera då "},
    {website_list_prompt_link_text, u"Zenqua-turneringar"},
    {website_list_prompt_end, u"-pluginet på din webbplats."},
    {search_websites_label, u"Sök webbplatser i listan nedan"},
    {select_website_hint, u"Välj en webbplats i listan"},
    {or_separator, u"ELLER"},
    {enter_website_manual_label, u"Ange en webbplats som börjar med https:// eller http://"},
    {please_enter_website_error, u"Ange eller välj en webbplatsadress."},
    {selected_page_message, u"Vald sida {1}"},
    {web_details_title, u"Webbplatsinformation"},
    {supported_games_label, u"Sporter som stöds:"},
    {location_label, u"Plats"},
    {none_label, u"- Inga"},
    {close_button, u"Stäng"},
    {location_services_disabled, u"Platstjänster är inaktiverade."},
    {location_timeout_message, u"Din plats kunde inte fastställas i tid."},
    {location_permission_denied, u"Platsbehörigheten har nekats"},
    {location_permission_denied_forever, u"Platsbehörigheten har nekats permanent."},
    {failed_to_reach_website,
        u"Det gick inte att nå den angivna webbplatsen eller hämta konfigurationen. Kontrollera "
        u"adressen."},
    {unexpected_error_website_reg, u"Ett oväntat fel uppstod vid registreringen av webbplatsen."},
    // QR scanner
    {point_camera_at_qr_code, u"Rikta kameran mot QR-koden"},
    {no_camera_available, u"Det finns ingen tillgänglig kamera."},
    // Tournament toggle button
    {close_registration_button, u"Stäng anmälan"},
    {reopen_registration_button, u"Öppna anmälan igen"},
    {start_final_match_button, u"Starta finalmatchen"},
    {reopen_tournament_button, u"Öppna turneringen igen"},
    {back_to_drawn_matches_button, u"Tillbaka till lottade matcher"},
    {processing_request, u"Behandlar begäran..."},
    {finalizing_match_draw, u"Slutför matchlottningen, vänta..."},
    {server_timeout_error, u"Servern tar för lång tid på sig att svara. Försök igen senare."},
    {finalization_error, u"Fel vid slutförandet."},
    // Tournament log in/out
    {log_in_out_title, u"Logga in/ut"},
    {loading_data_message, u"Laddar data..."},
    {missing_token_or_id_error, u"Åtgärden kan inte utföras. Token eller turnerings-ID saknas."},
    // Shared texts
    {cancel_button, u"Avbryt"},
    {save_button, u"Spara"},
    {continue_button, u"Fortsätt"},
    {skip_button, u"Hoppa över"},
    {yes, u"Ja"},
    {no, u"Nej"},
    {error_prefix, u"Fel: "},
    {network_error, u"Nätverksfel: {1}"},
    {not_authenticated_error, u"Inte autentiserad. Logga in."},
    {could_not_load_config_message, u"Det gick inte att ladda konfigurationen från webbplatsen."},
    {sign_in_not_kept_message,
        u"Du är inloggad för tillfället, men inloggningen kunde inte sparas på den här datorn: vid "
        u"nästa start måste du logga in igen."},
    {unknown_player, u"Okänd spelare"},
    {email_label, u"E-post"},
    {password_label, u"Lösenord"},
    {col_name, u"Namn"},
    {sign_in_menu, u"Logga in"},
    {edit_profile_menu, u"Redigera profil"},
    {rate_us_title, u"Betygsätt oss"},
    {load_tournament_menu, u"Ladda en turnering från databasen"},
    {tournament_detail_title, u"Turneringsdetaljer"},
    {end_tournament_button, u"Avsluta turneringen"},
    {filter_no_filter, u"Inget filter"},
    {app_name_styled, u"ZENQUA-TURNERINGAR"},
    {registration_open, u"öppen"},
    {registration_closed, u"stängd"},
    {winner_plural, u"Vinnare"},
    {winner_category_ideal_couple, u"Vinnare i kategorin för det mest idealiska paret: "},
    {game_singles_tennis, u"Tennis singel"},
    {game_doubles_tennis, u"Tennis dubbel"},
    {game_singles_badminton, u"Badminton singel"},
    {game_doubles_badminton, u"Badminton dubbel"},
    {game_singles_table_tennis, u"Bordtennis singel"},
    {game_doubles_table_tennis, u"Bordtennis dubbel"},
    {game_singles_padel, u"Padel singel"},
    {game_doubles_padel, u"Padel dubbel"},
    {game_beach_volleyball, u"Beachvolleyboll"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turneringar"},
    {players_bottom_nav, u"Spelare"},
    {ongoing_bottom_nav, u"Pågående"},
    {played_bottom_nav, u"Spelade"},
    {ongoing_matches_title, u"Pågående matcher"},
    {matches_played_title, u"Spelade matcher"},
    {reload_tournament_data_tooltip, u"Ladda om turneringsdata"},
    {help_guides_menu_title, u"Hjälpguider"},
    {run_intro_again_menu, u"Visa introduktionen igen"},
    {copy_link_menu, u"Kopiera länk och instruktioner"},
    {share_qr_menu, u"Dela via QR"},
    {scan_qr_gallery_menu, u"Skanna QR från galleriet"},
    {scan_qr_camera_menu, u"Skanna QR med kameran"},
    {could_not_open_link, u"Det gick inte att öppna länken: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Uppdatering tillgänglig"},
    {update_available_content,
        u"Nya data för turneringen finns tillgängliga. Vill du ladda om dem?"},
    {reload_button, u"Ladda om"},
    {later_button, u"Senare"},
    {tournament_data_reloaded, u"Turneringsdata har laddats om."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Byt språk"},
    {change_club_website_menu, u"Byt klubbens webbplats"},
    {about_app_menu, u"Om appen"},
    {sign_out_menu, u"Logga ut"},
    {about_app_dialog_description,
        u"Zenqua-turneringar erbjuder en plattform för att organisera alla slags sportturneringar "
        u"i singel och dubbel."},
    {about_app_dialog_version, u"Version: {1} (Bygge: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instruktioner för att visa turneringen:"},
    {copy_instructions_step1_app, u"1. Installera appen \"Zenqua-turnering\" från Google Play:"},
    {copy_instructions_step2_website, u"2. Ställ in rätt klubbwebbplats i appen:"},
    {copy_instructions_step3_load, u"3. Hitta och ladda turnering nr {1}."},
    {copy_instructions_step4_weblink, u"Eller visa turneringen direkt på webben:"},
    {copy_instructions_success, u"Instruktionerna med länk har kopierats till urklipp."},
    {copy_instructions_no_tournament, u"Ingen aktiv turnering har valts."},
    {share_tournament_dialog_title, u"Dela turnering"},
    {share_tournament_dialog_content,
        u"Skanna den här koden för att öppna turneringen direkt i appen."},
    {share_tournament_dialog_playstore, u"Eller hämta appen från Google Play"},
    {playstore_link_copied_message, u"Länken till Play Butik har kopierats!"},
    {no_active_tournament_message, u"Ingen aktiv turnering har valts."},
    {analyzing_image_message, u"Analyserar bilden..."},
    {no_qr_found_message, u"Ingen QR-kod hittades i den valda bilden."},
    {failed_to_load_qr_message, u"Det gick inte att ladda från QR-kod: {1}"},
    {switch_website_confirm_message,
        u"Den här turneringen finns på en annan klubbwebbplats: {1}. Byta till den? Din session på "
        u"den nuvarande webbplatsen avslutas."},
    {tournament_loaded_successfully_message, u"Turneringen har laddats!"},
    {tournament_loaded_from_link_message, u"Turneringen har laddats från länken!"},
    // Tournament options
    {add_organizer_menu, u"Lägg till arrangör"},
    {please_log_in_message, u"Logga in på ditt konto."},
    // Home page
    {sign_in_with_email, u"Logga in med e-post"},
    {create_new_account, u"Skapa nytt konto"},
    {privacy_policy, u"Integritetspolicy"},
    {terms_of_service, u"Användarvillkor"},
    // Sign-in page and password reset
    {player_login_title, u"Spelarinloggning"},
    {log_in_button, u"Logga in"},
    {forgot_password_button, u"Har du glömt ditt lösenord?"},
    {failed_to_log_in, u"Inloggningen misslyckades."},
    {connection_error, u"Anslutningsfel: {1}"},
    {reset_password_title, u"Återställ lösenord"},
    {enter_your_email_label, u"Ange din e-postadress"},
    {please_enter_email_error, u"Ange din e-postadress."},
    {send_button, u"Skicka"},
    {forgot_password_success_message,
        u"Om den här adressen är registrerad får du ett e-postmeddelande med instruktioner för "
        u"återställning."},
    // Tournament list
    {tournaments_title, u"Turneringar ({1})"},
    {search_tournaments_hint, u"Sök efter namn..."},
    {filter_open_registration, u"Endast öppen anmälan"},
    {filter_still_playing, u"Spelas fortfarande"},
    {filter_only_closed, u"Endast stängda"},
    {filter_where_i_am_logged_in, u"Där jag är inloggad"},
    {filter_where_i_am_not_logged_in, u"Där jag inte är inloggad"},
    {filter_where_i_am_admin, u"Där jag är admin"},
    {filter_where_i_am_not_admin, u"Där jag inte är admin"},
    {tooltip_registration_open, u"Anmälan öppen"},
    {tooltip_registration_closed, u"Anmälan stängd"},
    {tooltip_tournament_active, u"Turnering aktiv"},
    {tooltip_tournament_closed, u"Turnering stängd"},
    {load_more_button, u"Ladda fler"},
    {no_tournaments_for_filter, u"Inga turneringar hittades för det här filtret."},
    {selected_tournament_id_message, u"Valt turnerings-ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistik"},
    {error_title, u"Fel"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Namn & Typ"},
    {tab_match_results, u"Matchresultat"},
    {tab_player_rights, u"Spelarbehörigheter"},
    {tab_special_group, u"Specialgrupp"},
    {tab_winner, u"Vinnare"},
    {tab_location, u"Plats"},
    {tab_other, u"Övrigt"},
    {tab_post, u"Inlägg"},
    {tab_test_delete, u"Testa/Ta bort"},
    {progress_label, u"Framsteg: {1} % slutfört."},
    {estimated_time_to_finish_label, u"Beräknad tid till slutförande: {1} timmar & {2} minuter."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnerings-ID: {1}"},
    {tournament_name_display, u"Namn: {1}"},
    {registered_players_with_max_label, u"Anmälda spelare: {1} av maximalt {2}"},
    {registered_players_label, u"Anmälda spelare: {1}"},
    {registration_status_display, u"Anmälningsstatus: {1}"},
    {tournament_status_label, u"Turneringsstatus: {1}"},
    {tournament_status_playing, u"Turneringen pågår fortfarande"},
    {tournament_status_closed, u"Turneringen är stängd"},
    {created_date_label, u"Skapad: {1}"},
    {organizer_label, u"Arrangör: {1}"},
    {address_copied_message, u"Adressen har kopierats"},
    {latitude_label, u"Latitud"},
    {longitude_label, u"Longitud"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turneringens namn:"},
    {tournament_type_label, u"Turneringstyp:"},
    {number_of_courts_label, u"Antal banor:"},
    {court_singular, u"bana"},
    {court_plural, u"banor"},
    {average_match_result_label, u"Genomsnittligt matchresultat:"},
    {games_per_hour_label, u"Gem per timme på en bana:"},
    {announce_end_of_round_label, u"Meddela slutet på omgången:"},
    {announce_option_no, u"1. Nej"},
    {announce_option_yes_no_service, u"2. Ja, utan serve"},
    {announce_option_yes_with_service, u"3. Ja, med serve"},
    {players_can_enter_results_label, u"Kan spelarna ange matchresultat?"},
    {other_players_can_see_tournament_label, u"Kan andra spelare se din turnering?"},
    {max_players_label, u"Max antal anmälda spelare:"},
    {max_players_no_limit, u"Ingen gräns"},
    {player_name_display_label, u"Visning av spelarnamn:"},
    {display_option_full, u"Fullständiga namn"},
    {display_option_abbreviated, u"Förkortade namn"},
    {skip_matches_in_special_group_label,
        u"Hoppa över matcher där 2 spelare från specialgruppen skulle spela tillsammans?"},
    {skip_matches_out_of_special_group_label,
        u"Hoppa över matcher där 2 spelare utanför specialgruppen skulle spela tillsammans?"},
    {winner_determination_label, u"Turneringens vinnare utses så här:"},
    {winner_option_from_all, u"1 bland alla spelare"},
    {winner_option_outside_special, u"1 utanför specialgruppen"},
    {winner_option_separately, u"2 var för sig (1 från specialgruppen och 1 utanför)"},
    {min_matches_for_winner_label,
        u"Minsta antal matcher en spelare måste spela för att utses till vinnare:"},
    {can_suspended_player_win_label,
        u"Kan en spelare som för närvarande är pausad utses till vinnare?"},
    {location_tap_to_move_label, u"Plats (tryck på kartan för att flytta):"},
    {not_authorized_to_change_location, u"Du har inte behörighet att ändra platsen."},
    {cannot_change_location_after_closing,
        u"Platsen kan inte ändras mer än 24 h efter stängningen."},
    {show_payment_control_label, u"Visa kontroll över betald anmälningsavgift?"},
    {allow_final_match_label,
        u"Tillåta en finalmatch efter att turneringen har stängts för att avgöra det bästa paret?"},
    {when_enough_players_available_label, u"När tillräckligt många spelare är lediga:"},
    {draw_immediately_option,
        u"Lotta nästa match direkt. Det här alternativet minskar variationen."},
    {wait_to_draw_option, u"Vänta med lottningen tills alla matcher har spelats."},
    {create_post_label,
        u"Skapa ett eget inlägg för den här turneringen (endast för webbplatsens administratörer)"},
    {welcome_text_label,
        u"Välkomsttext för turneringen. HTML är tillåtet. (Endast administratörer)"},
    {welcome_text_hint, u"Skriv välkomsttexten här..."},
    {reset_tournament_warning,
        u"Om rutan markeras raderas alla matchresultat och turneringen återgår till öppen anmälan. "
        u"Tack vare det här alternativet kan du testa turneringens förlopp och sedan återgå till "
        u"standardläget. (Oåterkallelig ändring!)"},
    {delete_tournament_warning,
        u"Om rutan markeras raderas turneringen när du sparar. (Oåterkallelig ändring!)"},
    {confirm_reset_title, u"Bekräfta återställning"},
    {confirm_reset_content,
        u"Är du säker på att du vill radera alla matchresultat och öppna anmälan igen? Åtgärden "
        u"kan inte ångras."},
    {confirm_deletion_title, u"Bekräfta borttagning"},
    {confirm_deletion_content,
        u"Är du säker på att du vill ta bort hela turneringen? Det kan inte ångras!"},
    {confirm_button, u"Bekräfta"},
    {not_authorized_generic,
        u"Du har inte behörighet att ändra parametrarna för den här turneringen."},
    {cannot_change_params_after_closing,
        u"Turneringens parametrar kan inte ändras mer än 24 timmar efter stängningen."},
    {variables_for_estimation_note,
        u"– Variabler som används för att uppskatta när turneringen slutar."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Du har inte behörighet att ändra parametrarna för turnering nr {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Läs mer"},
    {read_less_button, u"Visa mindre"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Steg 1: Gå med i turneringen"},
    {wizard_step1_desc,
        u"Som arrangör deltar du oftast i turneringen. Om du bara administrerar den kan du hoppa "
        u"över det här steget."},
    {wizard_btn_join, u"Gå med"},
    {wizard_btn_skip, u"Hoppa över"},
    {wizard_step2_title, u"Steg 2: Lägg till spelare"},
    {wizard_step2_desc, u"Du har {1} spelare. Du behöver minst {2} för att starta."},
    {wizard_btn_add_from_db, u"Lägg till från DB"},
    {wizard_btn_register_new, u"Registrera ny"},
    {wizard_step3_title, u"Steg 3: Stäng anmälan"},
    {wizard_step3_desc,
        u"Du har tillräckligt många spelare. Stäng anmälan för att förbereda turneringens "
        u"spelschema."},
    {wizard_btn_close_registration, u"Stäng anmälan"},
    {wizard_step4_title, u"Steg 4: Starta matcherna"},
    {wizard_step4_desc,
        u"Anmälan är stängd. Gå till fliken 'Pågående' för att skapa den första omgångens "
        u"matcher."},
    {wizard_btn_go_to_ongoing, u"Gå till pågående matcher"},
    {wizard_snack_select_ongoing, u"Välj fliken 'Pågående' längst ned."},
    {wizard_error_msg, u"Fel: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"MATCH-ID:{1} {2} börjar spela först."},
    {team_1_label, u"Lag 1"},
    {team_2_label, u"Lag 2"},
    {position_L1, u"V1"},
    {position_R1, u"H1"},
    {position_L2, u"V2"},
    {position_R2, u"H2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Ange resultat"},
    {hide_checkbox_label, u"Dölj"},
    {score_1_label, u"Poäng 1"},
    {score_2_label, u"Poäng 2"},
    {no_matches_to_play, u"Det finns inga matcher att spela just nu."},
    {matches_not_drawn_yet, u"Matcherna har inte lottats än."},
    {close_registration_to_draw, u"När du stänger spelaranmälan sker matchlottningen."},
    {tournament_is_closed, u"Turneringen är stängd."},
    {error_during_request, u"Fel under begäran: {1}"},
    {an_error_occurred, u"Ett fel inträffade: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Som turneringsarrangör kan du nu:"},
    {continue_to_next_round_button, u"Fortsätt till nästa omgång"},
    {hide_message_button, u"Dölj det här meddelandet"},
    {special_group_notice_title,
        u"Inställningarna kräver att en spelare från en specialgrupp väljs till varje lag. "
        u"Specialgruppen innehåller inte tillräckligt många spelare."},
    {special_group_notice_do_at_least, u"Gör minst en av följande saker:"},
    {special_group_notice_option1, u"1. Lägg till det antal spelare som krävs i specialgruppen."},
    {special_group_notice_option2,
        u"2. Ändra inställningen för den här parametern: Redigering av turnering ... "
        u"->Specialgrupp av spelare->Hoppa över matcher där 2 spelare utanför specialgruppen "
        u"skulle spela tillsammans?"},
    // Final four
    {select_final_pairings_title, u"VÄLJ FINALPAR"},
    {confirm_pairings_button, u"Bekräfta paren"},
    {final_match_title, u"Finalmatch"},
    {points_label, u"Poäng"},
    {save_result_button, u"Spara resultat"},
    {final_result_label, u"Slutresultat"},
    {edit_final_result_tooltip, u"Redigera slutresultat"},
    // Players table and player options
    {players_count_header, u"Spelare ({1})"},
    {registration_status, u"Anmälan är {1}"},
    {registration_max_players_reached, u", men max antal spelare har uppnåtts"},
    {no_players_yet, u"Inga spelare har anmält sig till turneringen än."},
    {col_order, u"Ordning"},
    {col_state, u"Status"},
    {col_match_count, u"Antal\nmatcher"},
    {col_won, u"Vunna"},
    {col_lost, u"Förlorade"},
    {col_ratio, u"Kvot"},
    {col_trend, u"Trend"},
    {col_payment, u"Betalning"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Logga in i turneringen"},
    {log_out_tournament, u"Logga ut från turneringen"},
    {add_player_from_db, u"Lägg till en spelare från databasen"},
    {register_new_player, u"Registrera och lägg till en ny spelare"},
    {remove_player_from_tournament, u"Ta bort en spelare från turneringen"},
    {suspend_player_game, u"Pausa en spelares spel"},
    {restore_player_game, u"Återaktivera en spelares spel"},
    {add_player_special_group, u"Lägg till en spelare i specialgruppen"},
    {remove_player_special_group, u"Ta bort en spelare från specialgruppen"},
    {confirm_payment, u"Bekräfta en betalning"},
    {remove_payment, u"Ta bort en betalning"},
    // Played games
    {filter_by_player_label, u"Filtrera efter spelare:"},
    {no_matches_played_yet, u"Inte en enda match har spelats än."},
    {match_id_display, u"MATCH-ID: {1}"},
    {edit_match_results_tooltip, u"Redigera matchresultat"},
    // Player statistics
    {please_select_a_player, u"Välj en spelare:"},
    {statistical_data_for_player, u"Statistiska data för {1}"},
    {no_players_for_statistics, u"Det finns inga spelare i turneringen att visa statistik för."},
    {col_header_player, u"Spelare"},
    {col_header_team_left, u"Lag\nVänster"},
    {col_header_team_right, u"Lag\nHöger"},
    {col_header_opponent, u"Motståndare"},
    {col_header_opponent_left, u"Motståndare\nVänster"},
    {col_header_opponent_right, u"Motståndare\nHöger"},
    {col_header_total, u"Totalt"},
    // Match result correction
    {edit_match_id_title, u"Redigera match-ID: {1}"},
    {please_enter_valid_scores, u"Ange giltiga resultat."},
    {match_hidden_label, u"(Match dold)"},
    {editing_not_allowed,
        u"Det är för närvarande inte tillåtet att redigera resultat i den här turneringen."},
    {no_played_matches_to_edit, u"Inga spelade matcher att redigera."},
    // Shown by several match play screens
    {no_tournament_data, u"Inga turneringsdata tillgängliga."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Bekräfta betalningar"},
    {all_payments_recorded, u"Alla betalningar har registrerats."},
    {remove_payments_title, u"Ta bort betalningar"},
    {no_payments_to_remove, u"Inga betalningar att ta bort."},
    {add_to_special_group_title, u"Lägg till i specialgrupp"},
    {no_players_to_select, u"Inga spelare att välja."},
    {remove_from_special_group_title, u"Ta bort från specialgrupp"},
    {special_group_is_empty, u"Specialgruppen är tom."},
    {suspend_player_title, u"Pausa spelare"},
    {no_active_players_to_suspend, u"Inga aktiva spelare att pausa."},
    {restore_player_title, u"Återaktivera spelare"},
    {no_players_to_restore, u"Inga spelare att återaktivera."},
    {all_players_option, u"Alla spelare"},
    {search_player_label, u"Sök spelare"},
    {request_failed_message, u"Begäran misslyckades: {1}"},
    // Add player page
    {add_player_title, u"Lägg till spelare"},
    {done_player_added_button, u"Klart. Spelaren har lagts till."},
    {loading_title, u"Laddar..."},
    // Create player page
    {create_new_player_title, u"Skapa ny spelare"},
    {create_player_button, u"Skapa spelare"},
    {first_name_label, u"Förnamn"},
    {last_name_label, u"Efternamn"},
    {network_error_registration, u"Nätverksfel under registrering: {1}"},
    {outcome_not_known_message, u"Åtgärden kan ha utförts; om den gjorde det är inte känt."},
    {tournament_reload_failed,
        u"Turneringen kunde inte laddas om, och sidan visar den som den var: {1}"},
    {network_error_joining, u"Nätverksfel vid anslutning till turnering: {1}"},
    // Remove player page
    {remove_player_title, u"Ta bort spelare"},
    {search_label, u"Sök"},
    {no_players_for_removal, u"Inga spelare kan tas bort."},
    {selected_tournament_changed, u"En annan turnering har valts under tiden. Inget sparades."},
    {no_tournament_selected_error, u"Ingen turnering har valts."},
    // Registration page
    {player_registration_title, u"Spelarregistrering"},
    {surname_label, u"Efternamn"},
    {register_button, u"Registrera"},
    // Profile editing and deletion
    {display_name_label, u"Visningsnamn"},
    {new_password_label, u"Nytt lösenord"},
    {repeat_password_label, u"Upprepa lösenordet"},
    {save_changes_button, u"Spara ändringar"},
    {delete_profile_button, u"Ta bort profil"},
    {delete_profile_dialog_title, u"Ta bort profilen?"},
    {delete_profile_dialog_content,
        u"Den här åtgärden kan inte ångras. Alla dina data raderas permanent. Är du säker på att "
        u"du vill fortsätta?"},
    {delete_button_label, u"TA BORT"},
    {first_name_required_error, u"Förnamn krävs"},
    {last_name_required_error, u"Efternamn krävs"},
    {display_name_required_error, u"Visningsnamn krävs"},
    {repeat_password_error, u"Upprepa det nya lösenordet"},
    {passwords_do_not_match_error, u"Lösenorden stämmer inte överens"},
    {failed_to_load_profile, u"Det gick inte att ladda profilen."},
    {failed_to_delete_profile, u"Det gick inte att ta bort profilen."},
    // Create tournament page
    {create_a_new_tournament_title, u"Skapa en ny turnering"},
    {unknown_type_label, u"Okänd typ"},
    {confirm_create_tournament_dialog_title, u"Skapa turnering"},
    {confirm_create_tournament_dialog_content,
        u"Vill du verkligen skapa en ny turnering av typen \"{1}\"?"},
    {create_button_label, u"Skapa"},
    {error_loading_tournament_types, u"Fel vid laddning av turneringstyper: {1}"},
    // Add organizer page
    {search_user_label, u"Sök användare"},
    {done_button, u"Klar"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Allmän hjälp"},
    {help_create_tournament_title, u"Hur skapar man en turnering?"},
    {help_log_in_tournament_title, u"Hur loggar man in i turneringen?"},
    {help_basic_management_tournament_title, u"Grundläggande turneringshantering"},
    {help_advanced_management_tournament_title, u"Avancerad turneringshantering"},
    {help_example1_title, u"Exempel 1: öppen anmälan"},
    {help_example2_title, u"Exempel 2: under turneringen"},
    {help_example3_title, u"Exempel 3: singel avslutad"},
    {help_example4_title, u"Exempel 4: dubbel avslutad"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Vill du öppna exempelturneringen och få rollen som administratör för att prova att "
        u"arbeta med turneringen?"},
    {next_steps_title, u"Nästa steg"},
    {next_guides_prompt,
        u"Bra! Nu kan du gå igenom guiderna för de två vanligaste aktiviteterna eller fortsätta "
        u"direkt till appen."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Om du är ny här kan du börja med hjälpen under 'Hjälp'-ikonen.\n(2) Annars kan du "
        u"utforska appen på egen hand: öppna en befintlig turnering från databasen eller skapa en "
        u"egen."},
    {help_general_step2,
        u"Appen har fyra huvudflikar:\n(1) 'Turneringar': val av turneringar och deras "
        u"inställningar.\n(2) 'Spelare': hantering av spelarna.\n(3) 'Pågående': de aktuella "
        u"matcherna och inmatning av deras resultat.\n(4) 'Spelade': listan över spelade matcher."},
    {help_create_tournament_step1,
        u"(1) När du startar appen första gången är ingen turnering vald.\n(2) En ny turnering "
        u"skapas på fliken 'Turneringar'.\n(3) Börja genom att trycka på 'Mer'-knappen."},
    {help_create_tournament_step2,
        u"(1) Menyn erbjuder att ladda en befintlig turnering från databasen.\n(2) Eller att skapa "
        u"en egen turnering."},
    {help_create_tournament_step3,
        u"(1) Tryck på knappen för den turneringstyp du vill ha.\n(2) Bekräfta att turneringen ska "
        u"skapas."},
    {help_create_tournament_step4,
        u"(1) Den nya turneringen visas på fliken 'Turneringar'.\n(2) Den visas också i mappen "
        u"'Turneringsdetaljer'.\n(3) Här står turneringens nummer.\n(4) Här står dess arrangör."},
    {help_log_in_tournament_step1,
        u"(1) Den här guiden använder exempelturneringen 'Exempel 1'.\n(2) Anmälan till den här "
        u"turneringen är öppen.\n(3) Arrangören stänger anmälan innan matcherna börjar.\n(4) "
        u"Hittills har 13 spelare anmält sig."},
    {help_log_in_tournament_step2,
        u"(1) Fliken 'Spelare' listar de anmälda spelarna.\n(2) Tryck på den här knappen för att "
        u"anmäla dig; när matcherna har lottats hittar du dina på fliken 'Pågående'."},
    {help_log_in_tournament_step3,
        u"(1) Varje spelare anmäler eller avanmäler sig själv.\n(2) Arrangören kan lägga till "
        u"spelare från databasen eller registrera nya spelare och lägga till dem."},
    {help_basic_management_tournament_step1,
        u"(1) Det här är en exempelturnering.\n(2) Anmälan till den är redan stängd."},
    {help_basic_management_tournament_step2,
        u"(1) Anmälningslänken fungerar inte medan anmälan är stängd.\n(2) Arrangören kan lägga "
        u"till spelare från spelardatabasen en i taget, även under turneringen. Webbplatsens "
        u"administratör kan begränsa åtkomsten till databasen av integritetsskäl."},
    {help_basic_management_tournament_step3,
        u"(1) Här bestämmer arrangören om spelare kan anmäla sig."},
    {help_basic_management_tournament_step4,
        u"(1) Endast turneringens administratör kan göra dessa justeringar."},
    {help_basic_management_tournament_step5,
        u"(1) När tillräckligt många matcher har spelats avslutar arrangören turneringen här."},
    {help_advanced_management_tournament_step1,
        u"(1) Det här är en exempelturnering.\n(2) Den här fliken innehåller alla turneringens "
        u"inställningar."},
    {help_advanced_management_tournament_step2,
        u"(1) Antalet tillgängliga banor.\n(2) Turneringens namn.\n(3) Turneringens typ."},
    {help_advanced_management_tournament_step3,
        u"(1) Variablerna som används för att uppskatta hur lång tid turneringen tar."},
    {help_advanced_management_tournament_step4,
        u"(1) Dessa inställningar bildar blandade par (man + kvinna, vuxen + barn).\n(2) Ändringar "
        u"sparas med spara-knappen, som bara administratören får använda."},
    {help_advanced_management_tournament_step5,
        u"(1) Administratörsbehörighet kan ges till fler personer."},
    {help_example1_step1,
        u"(1) 13 tennisspelare i världsklass, 7 män och 6 kvinnor, har anmält sig.\n(2) Anmälan är "
        u"fortfarande öppen.\n(3) Alla användare får ändra den här exempelturneringen. Klicka på "
        u"fliken 'Turneringar' för att börja om från de ursprungliga inställningarna."},
    {help_example1_step3,
        u"(1) Du kan också anmäla dig till den här turneringen via den här länken."},
    {help_example1_step4, u"(1) Här står namnet på arrangören, som kan ändra alla inställningar."},
    {help_example1_step5,
        u"(1) Spelare kan pausa när som helst och får inga matcher medan de pausar (här den 4:e "
        u"spelaren).\n(2) Arrangören kan hålla koll på betalningar av anmälningsavgiften (här har "
        u"den 2:a, 4:e och 6:e spelaren betalat).\n(3) Via den här knappen kan du pausa "
        u"spelare, lägga till spelare och hantera specialgruppen och betalningar."},
    {help_example1_step6,
        u"(1) Administratören kan pausa och återaktivera vilken spelare som helst, en spelare bara "
        u"sig själv; pauser visas i tabellen.\n(2) Arrangören kan lägga till spelare från "
        u"spelardatabasen en i taget, även under turneringen. Webbplatsens administratör kan "
        u"begränsa åtkomsten till databasen av integritetsskäl.\n(3) Anmälningslänken är öppen för "
        u"andra spelare bara medan anmälan är öppen."},
    {help_example1_step7,
        u"(1) Arrangören kan placera spelare i en specialgrupp (här alla kvinnor); deras namn "
        u"markeras med färg.\n(2) Registrerade betalningar av anmälningsavgiften hanteras här."},
    {help_example2_step1,
        u"(1) Samma 13 spelare som i det första exemplet.\n(2) Anmälan är stängd.\n(3) Alla "
        u"användare får ändra den här exempelturneringen. Klicka på fliken 'Turneringar' för att "
        u"börja om från de ursprungliga inställningarna."},
    {help_example2_step2,
        u"(1) Öppna fliken 'Testa/Ta bort' för att återställa exemplet.\n(2) Markera rutan som tar "
        u"bort turneringen.\n(3) Spara ändringen.\n(4) Kör den här hjälpen igen."},
    {help_example2_step3,
        u"(1) Varje spelare har spelat 3 eller 4 matcher. Ett \"!\" efter siffran markerar en "
        u"spelare som ännu inte har spelat tillräckligt många matcher för att utses till vinnare."},
    {help_example2_step4,
        u"(1) Här anger du hur många matcher en spelare måste ha spelat för att utses till "
        u"vinnare."},
    {help_example2_step5,
        u"(1) Vunna gem (eller poäng).\n(2) Förlorade gem (eller poäng).\n(3) Kvoten mellan dem, "
        u"som avgör placeringen.\n(4) Trenden: hur många matcher i rad som har vunnits eller "
        u"förlorats.\n(5) När omgången ska stängas: de matcher som varje spelare fortfarande har "
        u"kvar att spela."},
    {help_example2_step6,
        u"(1) När du begär att turneringsomgången ska avslutas visas en uppskattad tid för "
        u"turneringen."},
    {help_example2_step7,
        u"(1) För en tillförlitlig uppskattning bör du granska och justera parametrarna som är "
        u"markerade med *."},
    {help_example2_step8,
        u"(1) Det lottas lika många matcher som det finns tillgängliga banor.\n(2) Den markerade "
        u"raden visar turneringens nummer och namn samt vem som börjar.\n(3) Lag 1 vänster.\n(4) "
        u"Lag 1 höger: den här spelaren servar först.\n(5) Lag 2 vänster.\n(6) Lag 2 höger."},
    {help_example2_step9,
        u"(1) Om du vill hoppa över en match markerar du den här rutan och trycker på Spara.\n(2) "
        u"Fältet för resultatet.\n(3) Spara-knappen lottar nästa match enligt inställningarna; "
        u"bara en spelare i den här matchen, arrangören eller webbplatsens administratör får "
        u"använda den."},
    {help_example3_step1,
        u"(1) De 12 tennisspelarna från de tidigare exemplen spelar badminton singel oavsett "
        u"kön.\n(2) Anmälan är stängd.\n(3) Alla användare får ändra den här exempelturneringen. "
        u"Klicka på fliken 'Turneringar' för att börja om från de ursprungliga inställningarna."},
    {help_example3_step3,
        u"(1) Turneringen har avslutats.\n(2) Vinnarna i kategorin för det mest idealiska paret "
        u"och vinnaren i kategorin för bästa spelare tillkännages."},
    {help_example3_step4,
        u"(1) Spelarna har spelat olika många matcher eftersom exempelspelarna Mila Varenko och "
        u"Teodor Halvik avbröt turneringen halvvägs.\n(2) Kryssrutan bredvid namnen Mila Varenko "
        u"och Teodor Halvik visar att de fortfarande pausar."},
    {help_example3_step5,
        u"(1) Antalet spelade matcher avgör inte placeringen, bara kvoten mellan vunna och "
        u"förlorade poäng.\n(2) Omgången behöver inte slutföras, till exempel när Mila Varenko och "
        u"Teodor Halvik inte kommer tillbaka och alla-mot-alla-omgången inte kan avslutas."},
    {help_example3_step6,
        u"(1) Det här alternativet kan hindra att en frånvarande spelare utses till vinnare."},
    {help_example3_step7,
        u"(1) Tabellen över alla spelade matcher.\n(2) Filtrering efter spelare fungerar bara när "
        u"du är inloggad."},
    {help_example3_step8,
        u"(1) När ett spelarfilter är valt kan du öppna den spelarens detaljerade statistik."},
    {help_example3_step9, u"(1) Arrangören kan rätta ett felaktigt angivet resultat."},
    {help_example4_step1,
        u"(1) 6 tennisspelare, 3 män och 3 kvinnor, spelar beachvolleyboll.\n(2) Anmälan är "
        u"stängd.\n(3) Turneringen är redan stängd eftersom omgången är avslutad.\n(4) Alla "
        u"användare får ändra den här exempelturneringen. Klicka på fliken 'Turneringar' för att "
        u"börja om från de ursprungliga inställningarna."},
    {help_example4_step3,
        u"(1) Spelarna har spelat mycket olika många matcher; det beror på inställningarna för "
        u"specialgruppen."},
    {help_example4_step4,
        u"(1) Den här inställningen håller två medlemmar i specialgruppen borta från samma par "
        u"(inga kvinna + kvinna-par).\n(2) Den här inställningen tillåter par av två spelare "
        u"utanför specialgruppen (man + man-par)."},
    {help_example4_step5,
        u"(1) Byt till fliken 'Spelade'.\n(2) En kvinna är vald som filter.\n(3) Hon spelade bara "
        u"tillsammans med män, medan hennes motståndare var man + kvinna- eller man + man-par."},
    {help_example4_step6,
        u"(1) Hennes statistik, läst rad för rad.\n(2) Varje rad börjar med namnet på den andra "
        u"spelaren.\n(3) Den här kolumnen räknar matcherna med den spelaren som hennes partner "
        u"till vänster.\n(4) Den här kolumnen räknar matcherna med den spelaren som hennes partner "
        u"till höger."},
    {help_example4_step7,
        u"(1) Den här kolumnen räknar matcherna mot den spelaren.\n(2) Den här kolumnen summerar "
        u"antalet som partner och som motståndare.\n(3) Tabellen visar att hon aldrig spelade med "
        u"en kvinna och spelade en gång med varje man.\nDärmed stängdes turneringens omgång, där "
        u"alla skulle spela med alla så långt inställningarna tillåter."},
    {help_example4_step8,
        u"(1) En omgång är avslutad när ingen spelare har någon match kvar. I dubbel kan den också "
        u"avslutas när högst 3 spelare har 1 match kvar, om det inte går att hitta 4 spelare som "
        u"ännu inte har spelat tillsammans."},
    {help_example4_step9,
        u"(1) Filtret är inställt på en av männen.\n(2) Männen spelade 2 matcher fler än "
        u"medlemmarna i specialgruppen (kvinnorna)."},
    {help_example4_step10,
        u"(1) Den här mannen spelade med alla spelare, och serven roterade jämnt."},
    {help_example4_step11,
        u"(1) Hur många fler matcher skulle behövas för att varje par ska mötas två gånger, så att "
        u"serven växlar? Prova den här parametern."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Den här appen hjälper dig att hantera zenqua-turneringar."},
    {intro_slide1_subtitle,
        u"Du kan arrangera dem i sporter som tennis, padel, badminton, squash eller "
        u"beachvolleyboll."},
    {intro_slide2_title, u"I zenqua-turneringar blir ingen utslagen."},
    {intro_slide2_subtitle,
        u"Alla spelar mot alla – ibland mer än en gång beroende på antalet spelare."},
    {intro_slide3_title,
        u"All turneringsdata lagras i molnet så att den kan delas med andra spelare."},
    {intro_slide3_subtitle, u"Du kan välja lagringsplats i molnet i inställningarna."},
    {intro_slide4_title, u"Du kan skapa din egen turnering i den här appen."},
    {intro_slide4_subtitle,
        u"Varje moln kan stödja olika sporter och tilldela användarbehörigheter."},
    {intro_slide5_title, u"Varje turnering kan se olika ut tack vare flexibla inställningar."},
    {intro_slide5_subtitle, u"Du kan till och med simulera turneringen i förväg i testläge."},
    {intro_slide6_title, u"Definiera en specialgrupp för att anpassa hur matcherna paras ihop."},
    {intro_slide6_subtitle,
        u"Tillåt till exempel bara blandade par eller kombinationer av vuxen + barn."},
    {intro_slide7_title,
        u"Spelarna kan själva anmäla sig, rapportera resultat eller pausa sitt deltagande."},
    {intro_slide7_subtitle,
        u"Dessa åtgärder beror på de behörigheter som har ställts in i molnet."},
    {intro_slide8_title,
        u"Vinnaren är den spelare som har bäst kvot mellan vinster och förluster."},
    {intro_slide8_subtitle,
        u"Det kan finnas flera vinnare beroende på inställningarna för specialgruppen eller en "
        u"finalmatch."},
    {intro_title_not_found, u"Titeln hittades inte"},
    {intro_subtitle_not_found, u"Underrubriken hittades inte"},
    {intro_asset_not_found, u"Resursen hittades inte:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Hjälp och delning"},
    {player_options_button, u"Spelaralternativ"},
    {settings_menu_button, u"Inställningar"},
    {tournament_options_button, u"Turneringsalternativ"},
};

// Needs the complete array, so it stands after the last entry and ahead of the table built from
// it. The array's size is deduced from its entries, so adding a text needs no count to be updated.
// Long texts are split into adjacent literals that the compiler joins without a separator: each
// piece must carry its own space at the join, as in "Tillåt " followed by "platsåtkomst", or the
// two words would run together. A number place such as {1} must survive a rewording, though its
// position may move: "Du har {1} spelare. Du behöver minst {2} för att starta." shows 5 and 8 as
// "Du har 5 spelare. Du behöver minst 8 för att starta."
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is computed entirely by the compiler: if indexTexts cannot evaluate
// the entries as a constant expression, the build stops instead of the program failing at start.
// It also has static storage duration, so it lives as long as the program and outlasts each object
// constructed with it. The unnamed namespace keeps the names kTexts and kTable local to this
// translation unit, so another language can use the same names without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The body is empty because the base class receives everything that is specific to Swedish. "sv"
// is the ISO 639-1 code of the language, not the country code "se", and QStringLiteral creates its
// string data at compile time, so no text is converted or allocated for it here. The table is
// constant-initialized and therefore ready before any dynamic initialization runs, which means an
// object of this class can be constructed even from a static initializer elsewhere without
// depending on the order of translation units for kTable.
AppLocalizationsSv::AppLocalizationsSv()
    : AppLocalizations(QStringLiteral("sv"), kTable)
{ }

} // namespace zq::app
