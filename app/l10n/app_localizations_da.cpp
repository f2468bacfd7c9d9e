/*
 * Supplies the Danish texts of the application and hands them to the common localization base
 * class. Each entry of the array pairs a key with a UTF-16 literal, long texts being split into
 * adjacent literals that the compiler joins without adding a space, so the space at a break must
 * stay inside one of the pieces. The array goes through a check macro and is then indexed into a
 * constant table, which the constructor passes on together with the language code. No text is
 * looked up and no argument place is filled here. To change a wording, edit the array alone, as
 * the table is derived from it.
 */
#include "app/l10n/app_localizations_da.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Din session er udløbet. Log venligst ind igen."},
    {change_not_kept_message,
        u"Denne ændring kunne ikke gemmes og går tabt, når programmet lukkes."},
    {sign_out_not_kept_message,
        u"Du er logget ud for nu, men login kunne ikke fjernes fra denne computer: ved næste start "
        u"bliver du logget ind igen."},
    {server_error_occurred, u"Der opstod en fejl på serveren."},
    {operation_failed_message, u"Handlingen mislykkedes"},
    {action_completed_successfully, u"Handlingen blev gennemført."},
    {error_tournament_data_load_failed, u"Turneringsdata kunne ikke indlæses."},
    // Error texts
    {error_add_admin_tournament_closed, u"Kan ikke tilføje arrangør: turneringen er lukket."},
    {error_add_player_forbidden, u"Du har ikke tilladelse til at tilføje spillere."},
    {error_add_player_tournament_closed,
        u"Turneringen er lukket. Der kan ikke tilføjes nye spillere."},
    {error_auth_forbidden, u"Forbudt."},
    {error_auth_insufficient_permissions, u"Utilstrækkelige rettigheder."},
    {error_auth_not_authenticated, u"Brugeren er ikke godkendt."},
    {error_auth_not_authorized, u"Ikke autoriseret."},
    {error_auth_not_logged_in, u"Ikke logget ind."},
    {error_auth_unauthorized, u"Uautoriseret."},
    {error_auth_unauthorized_or_expired, u"Uautoriseret eller udløbet token."},
    {error_bad_data, u"Fejlagtige data."},
    {error_create_failed, u"Oprettelsen af turneringen mislykkedes."},
    {error_create_missing_type, u"Mangler tournament_type."},
    {error_db_save_result_failed, u"Databasefejl ved lagring af resultatet."},
    {error_db_update_failed, u"Turneringen kunne ikke opdateres."},
    {error_delete_profile_admin_forbidden,
        u"Administratorer kan ikke slettes via dette slutpunkt."},
    {error_delete_profile_failed, u"Brugerprofilen kunne ikke slettes."},
    {error_delete_profile_not_logged_in, u"Du skal være logget ind for at slette en profil."},
    {error_edit_match_forbidden, u"Du har ikke tilladelse til at redigere denne kamp."},
    {error_edit_match_results_closed, u"Muligheden for at ændre kampresultaterne er lukket."},
    {error_example_tournament_not_found, u"Eksempelturneringen blev ikke fundet."},
    {error_forgot_password_email_required, u"E-mailadresse er påkrævet."},
    {error_forgot_password_send_failed, u"Linket til nulstilling kunne ikke sendes."},
    {error_google_login_audience_mismatch, u"Tokenets målgruppe stemmer ikke overens."},
    {error_google_login_invalid_token, u"Ugyldigt Google ID-token."},
    {error_google_login_missing_email, u"Tokenets data indeholder ingen e-mail."},
    {error_google_login_missing_token, u"Google ID-token mangler."},
    {error_google_login_user_creation_failed, u"Brugerkontoen kunne ikke oprettes."},
    {error_invalid_action, u"Ugyldig handling."},
    {error_invalid_data, u"Ugyldige data."},
    {error_invalid_example_number, u"Ugyldigt eksempelnummer."},
    {error_invalid_tournament_id, u"Ugyldigt turnerings-ID."},
    {error_invalid_tournament_statistics, u"Ugyldig turneringsstatistik."},
    {error_login_invalid_credentials, u"Ugyldige loginoplysninger."},
    {error_login_missing_credentials, u"E-mail og adgangskode er påkrævet."},
    {error_match_not_found, u"Kampen blev ikke fundet."},
    {error_missing_tournament_id, u"Mangler tournament_id."},
    {error_missing_tournament_or_player_id, u"Mangler turnerings- eller spiller-ID."},
    {error_not_admin_permission, u"Du har ikke tilladelse til at ændre denne turnering."},
    {error_payment_not_found, u"Betalingen blev ikke fundet."},
    {error_post_creation_forbidden,
        u"Du har ikke de nødvendige rettigheder til at oprette et indlæg."},
    {error_profile_passwords_do_not_match, u"Adgangskoderne stemmer ikke overens."},
    {error_registration_creation_failed, u"Fejl ved oprettelse af konto."},
    {error_registration_email_exists, u"Der findes allerede en bruger med denne e-mail."},
    {error_registration_incomplete_data, u"Ufuldstændige data."},
    {error_registration_is_closed, u"Tilmeldingen til denne turnering er lukket."},
    {error_registration_max_players, u"Det maksimale antal spillere er nået."},
    {error_remove_player_has_played,
        u"Spilleren har allerede spillet en kamp og kan ikke fjernes."},
    {error_remove_player_not_in_tournament, u"Spilleren deltager ikke i turneringen."},
    {error_special_group_add_closed, u"Muligheden for at tilføje til en specialgruppe er lukket."},
    {error_suspend_player_forbidden, u"Du har ikke tilladelse til at deaktivere denne spiller."},
    {error_suspend_player_tournament_closed,
        u"Midlertidig deaktivering er lukket for denne turnering."},
    {error_toggle_reg_not_enough_players,
        u"Turneringen har ikke nok spillere til at lukke tilmeldingen."},
    {error_toggle_reg_when_tournament_closed,
        u"Tilmeldingen kan ikke åbnes, hvis turneringen er lukket."},
    {error_toggle_tournament_when_reg_open,
        u"En turnering kan ikke lukkes, mens tilmeldingen af spillere er åben."},
    {error_toggle_unknown_action, u"Ukendt type skiftehandling."},
    {error_tournament_closed_for_changes,
        u"Turneringen er allerede lukket. Ændringer er ikke tilladt."},
    {error_tournament_is_closed, u"Turneringen er lukket."},
    {error_tournament_not_found, u"Turneringen blev ikke fundet."},
    {error_unregister_player_has_played,
        u"Spilleren kan ikke fjernes, fordi vedkommende allerede har spillet en kamp."},
    {error_user_not_found, u"Brugeren blev ikke fundet."},
    // Success texts
    {all_players_restored_successfully, u"Alle spillere har genoptaget deres deltagelse."},
    {all_players_suspended_successfully,
        u"Alle spillere har midlertidigt suspenderet deres deltagelse."},
    {example_organizer_added_successfully,
        u"Du er blevet tilføjet som arrangør. Indlæser turnering..."},
    {google_login_successful, u"Google-login lykkedes."},
    {login_successful, u"Login lykkedes."},
    {match_result_changed_successfully, u"Resultatet af kamp nr. {1} blev ændret."},
    {match_result_updated_successfully, u"Kampresultatet er gemt."},
    {notification_hidden_successfully, u"Notifikationen er skjult."},
    {organizer_added_successfully, u"Arrangørrettigheder tildelt."},
    {password_reset_sent_successfully,
        u"Hvis denne adresse er registreret, modtager du en e-mail med instruktioner til "
        u"nulstilling."},
    {payment_recorded_successfully, u"Betalingen er registreret."},
    {payment_removed_successfully, u"Betaling for {1} blev fjernet."},
    {player_added_to_special_group_successfully, u"Spilleren er føjet til specialgruppen."},
    {player_added_to_tournament_successfully, u"Spilleren {1} blev føjet til turneringen."},
    {player_already_in_special_group, u"Spilleren er allerede i specialgruppen."},
    {player_not_in_special_group, u"Spilleren var ikke i specialgruppen."},
    {player_removed_from_special_group_successfully, u"Spilleren er fjernet fra specialgruppen."},
    {player_removed_from_tournament_successfully, u"Spilleren {1} blev fjernet fra turneringen."},
    {profile_deleted_successfully, u"Profilen er slettet."},
    {profile_updated_successfully, u"Profilen er opdateret."},
    {registration_toggled_successfully, u"Turneringens tilmeldingsstatus er ændret."},
    {round_continued_successfully, u"Runden fortsætter."},
    {single_player_restored_successfully, u"{1} har genoptaget sin deltagelse."},
    {single_player_suspended_successfully, u"{1} har midlertidigt suspenderet sin deltagelse."},
    {tokens_refreshed_successfully, u"Tokens er fornyet."},
    {tournament_created_successfully, u"Turneringen er oprettet."},
    {tournament_deleted_successfully, u"Turneringen blev slettet."},
    {tournament_ended_successfully, u"Turneringen er nu afsluttet."},
    {tournament_registered_success, u"Du er nu tilmeldt turneringen."},
    {tournament_state_toggled_successfully, u"Turneringens status åben/lukket er ændret."},
    {tournament_unregistered_success, u"Du er blevet fjernet fra turneringen."},
    {tournament_updated_successfully, u"Turneringen er opdateret."},
    {user_registered_successfully, u"Brugeren er registreret og logget ind."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-turneringer"},
    {copy_address_tooltip, u"Kopiér adresse"},
    {filter_tournaments_tooltip, u"Filtrer turneringer"},
    {next_page_tooltip, u"Næste side"},
    {previous_page_tooltip, u"Forrige side"},
    {rating_star_label, u"{1} af 5 stjerner"},
    {location_permission_title, u"Placeringstilladelse"},
    {location_permission_content,
        u"Denne app bruger din placering til at anbefale turneringer i nærheden. Tillad venligst "
        u"adgang til placering i enhedens indstillinger."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Kunne ikke indlæse turneringsdetaljer (statuskode: {1})"},
    // Language
    {select_language_dialog_title, u"Vælg sprog"},
    // Rating prompt
    {rate_us_content, u"Hvordan vil du bedømme Zenqua Tournament-appen?"},
    {submit_button, u"Indsend"},
    // Website choice
    {pre_selection_title, u"Valg af hjemmeside"},
    {pre_selection_info_text,
        u"Du bliver nu bedt om at vælge en hjemmeside. Hvis du ikke er sikker på, hvilken du skal "
        u"vælge, så vælg blot den første på listen."},
    {which_website_question, u"Hvilken hjemmeside skal jeg vælge her?"},
    {help_title, u"Hjælp"},
    {help_select_website_content,
        u"Dette er hjemmesiden for din klub eller en privatperson, hvor:\n- Alle de viste adresser "
        u"opfylder disse to betingelser, som kan indstilles i pluginet:\n- De har synlighed slået "
        u"til i denne liste\n- Alle kan tilmelde sig som spiller\n\nHjemmesiderne er sorteret "
        u"efter afstand fra din placering."},
    {website_list_prompt_start, u"Vil du også have din side listet her? Så installer "},
    {website_list_prompt_link_text, u"Zenqua-turneringer"},
    {website_list_prompt_end, u" pluginet på din hjemmeside."},
    {search_websites_label, u"Søg efter hjemmesider på listen nedenfor"},
    {select_website_hint, u"Vælg en hjemmeside på listen"},
    {or_separator, u"ELLER"},
    {enter_website_manual_label, u"Indtast en hjemmeside, der begynder med https:// eller http://"},
    {please_enter_website_error, u"Indtast eller vælg venligst en hjemmesideadresse."},
    {selected_page_message, u"Valgt side {1}"},
    {web_details_title, u"Webdetaljer"},
    {supported_games_label, u"Understøttede spil:"},
    {location_label, u"Placering"},
    {none_label, u"- Ingen"},
    {close_button, u"Luk"},
    {location_services_disabled, u"Placeringstjenester er slået fra."},
    {location_timeout_message, u"Din placering kunne ikke bestemmes i tide."},
    {location_permission_denied, u"Adgang til placering er afvist"},
    {location_permission_denied_forever, u"Adgang til placering er permanent afvist."},
    {failed_to_reach_website,
        u"Kunne ikke nå den angivne hjemmeside eller hente konfigurationen. Kontrollér venligst "
        u"adressen."},
    {unexpected_error_website_reg,
        u"Der opstod en uventet fejl under registreringen af hjemmesiden."},
    // QR scanner
    {point_camera_at_qr_code, u"Ret kameraet mod QR-koden"},
    {no_camera_available, u"Der er intet kamera tilgængeligt."},
    // Tournament toggle button
    {close_registration_button, u"Luk tilmeldingen"},
    {reopen_registration_button, u"Genåbn tilmeldingen"},
    {start_final_match_button, u"Start finalekampen"},
    {reopen_tournament_button, u"Genåbn turneringen"},
    {back_to_drawn_matches_button, u"Tilbage til de udtrukne kampe"},
    {processing_request, u"Behandler anmodning..."},
    {finalizing_match_draw, u"Færdiggør lodtrækningen af kampe, vent venligst..."},
    {server_timeout_error, u"Serveren er for længe om at svare. Prøv igen senere."},
    {finalization_error, u"Fejl under færdiggørelsen."},
    // Tournament log in/out
    {log_in_out_title, u"Tilmeld/afmeld"},
    {loading_data_message, u"Indlæser data..."},
    {missing_token_or_id_error, u"Handlingen kan ikke udføres. Token eller turnerings-ID mangler."},
    // Shared texts
    {cancel_button, u"Annuller"},
    {save_button, u"Gem"},
    {continue_button, u"Fortsæt"},
    {skip_button, u"Spring over"},
    {yes, u"Ja"},
    {no, u"Nej"},
    {error_prefix, u"Fejl: "},
    {network_error, u"Netværksfejl: {1}"},
    {not_authenticated_error, u"Ikke godkendt. Log venligst ind."},
    {could_not_load_config_message, u"Kunne ikke indlæse konfigurationen fra hjemmesiden."},
    {sign_in_not_kept_message,
        u"Du er logget ind for nu, men login kunne ikke gemmes på denne computer: ved næste start "
        u"skal du logge ind igen."},
    {unknown_player, u"Ukendt spiller"},
    {email_label, u"E-mail"},
    {password_label, u"Adgangskode"},
    {col_name, u"Navn"},
    {sign_in_menu, u"Log ind"},
    {edit_profile_menu, u"Rediger profil"},
    {rate_us_title, u"Bedøm os"},
    {load_tournament_menu, u"Indlæs en turnering fra databasen"},
    {tournament_detail_title, u"Turneringsdetaljer"},
    {end_tournament_button, u"Afslut turneringen"},
    {filter_no_filter, u"Intet filter"},
    {app_name_styled, u"ZENQUA-TURNERINGER"},
    {registration_open, u"åben"},
    {registration_closed, u"lukket"},
    {winner_plural, u"Vindere"},
    {winner_category_ideal_couple, u"Vinder i kategorien for det mest ideelle par: "},
    {game_singles_tennis, u"Tennis single"},
    {game_doubles_tennis, u"Tennis double"},
    {game_singles_badminton, u"Badminton single"},
    {game_doubles_badminton, u"Badminton double"},
    {game_singles_table_tennis, u"Bordtennis single"},
    {game_doubles_table_tennis, u"Bordtennis double"},
    {game_singles_padel, u"Padel single"},
    {game_doubles_padel, u"Padel double"},
    {game_beach_volleyball, u"Beachvolley"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turneringer"},
    {players_bottom_nav, u"Spillere"},
    {ongoing_bottom_nav, u"Igangværende"},
    {played_bottom_nav, u"Spillede"},
    {ongoing_matches_title, u"Igangværende kampe"},
    {matches_played_title, u"Spillede kampe"},
    {reload_tournament_data_tooltip, u"Genindlæs turneringsdata"},
    {help_guides_menu_title, u"Hjælpeguider"},
    {run_intro_again_menu, u"Vis introduktionen igen"},
    {copy_link_menu, u"Kopier link og instruktioner"},
    {share_qr_menu, u"Del via QR"},
    {scan_qr_gallery_menu, u"Scan QR fra galleriet"},
    {scan_qr_camera_menu, u"Scan QR med kameraet"},
    {could_not_open_link, u"Kunne ikke åbne linket: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Opdatering tilgængelig"},
    {update_available_content, u"Der er nye data for turneringen. Vil du genindlæse dem?"},
    {reload_button, u"Genindlæs"},
    {later_button, u"Senere"},
    {tournament_data_reloaded, u"Turneringsdata er genindlæst."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Skift sprog"},
    {change_club_website_menu, u"Skift klubbens hjemmeside"},
    {about_app_menu, u"Om appen"},
    {sign_out_menu, u"Log ud"},
    {about_app_dialog_description,
        u"Zenqua-turneringer tilbyder en platform til at organisere alle slags single- og "
        u"doubleturneringer i sport."},
    {about_app_dialog_version, u"Version: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instruktioner til at se turneringen:"},
    {copy_instructions_step1_app, u"1. Installer appen \"Zenqua-turnering\" fra Google Play:"},
    {copy_instructions_step2_website, u"2. Indstil den rigtige klubhjemmeside i appen:"},
    {copy_instructions_step3_load, u"3. Find og indlæs turnering nr. {1}."},
    {copy_instructions_step4_weblink, u"Eller se turneringen direkte på nettet:"},
    {copy_instructions_success, u"Instruktioner med link er kopieret til udklipsholderen."},
    {copy_instructions_no_tournament, u"Ingen aktiv turnering valgt."},
    {share_tournament_dialog_title, u"Del turnering"},
    {share_tournament_dialog_content, u"Scan denne kode for at åbne turneringen direkte i appen."},
    {share_tournament_dialog_playstore, u"Eller hent appen fra Google Play"},
    {playstore_link_copied_message, u"Link til Play Butik kopieret!"},
    {no_active_tournament_message, u"Ingen aktiv turnering valgt."},
    {analyzing_image_message, u"Analyserer billede..."},
    {no_qr_found_message, u"Der blev ikke fundet nogen QR-kode i det valgte billede."},
    {failed_to_load_qr_message, u"Kunne ikke indlæse fra QR-kode: {1}"},
    {switch_website_confirm_message,
        u"Denne turnering ligger på en anden klubhjemmeside: {1}. Skift til den? Din session på "
        u"den nuværende hjemmeside afsluttes."},
    {tournament_loaded_successfully_message, u"Turneringen er indlæst!"},
    {tournament_loaded_from_link_message, u"Turneringen er indlæst fra linket!"},
    // Tournament options
    {add_organizer_menu, u"Tilføj arrangør"},
    {please_log_in_message, u"Log venligst ind på din konto."},
    // Home page
    {sign_in_with_email, u"Log ind med e-mail"},
    {create_new_account, u"Opret ny konto"},
    {privacy_policy, u"Privatlivspolitik"},
    {terms_of_service, u"Servicevilkår"},
    // Sign-in page and password reset
    {player_login_title, u"Spillerlogin"},
    {log_in_button, u"Log ind"},
    {forgot_password_button, u"Har du glemt din adgangskode?"},
    {failed_to_log_in, u"Login mislykkedes."},
    {connection_error, u"Forbindelsesfejl: {1}"},
    {reset_password_title, u"Nulstil adgangskode"},
    {enter_your_email_label, u"Indtast din e-mail"},
    {please_enter_email_error, u"Indtast venligst din e-mail."},
    {send_button, u"Send"},
    {forgot_password_success_message,
        u"Hvis denne adresse er registreret, modtager du en e-mail med instruktioner til "
        u"nulstilling."},
    // Tournament list
    {tournaments_title, u"Turneringer ({1})"},
    {search_tournaments_hint, u"Søg efter navn..."},
    {filter_open_registration, u"Kun åben tilmelding"},
    {filter_still_playing, u"Spilles stadig"},
    {filter_only_closed, u"Kun lukkede"},
    {filter_where_i_am_logged_in, u"Hvor jeg er tilmeldt"},
    {filter_where_i_am_not_logged_in, u"Hvor jeg ikke er tilmeldt"},
    {filter_where_i_am_admin, u"Hvor jeg er admin"},
    {filter_where_i_am_not_admin, u"Hvor jeg ikke er admin"},
    {tooltip_registration_open, u"Tilmelding åben"},
    {tooltip_registration_closed, u"Tilmelding lukket"},
    {tooltip_tournament_active, u"Turnering aktiv"},
    {tooltip_tournament_closed, u"Turnering lukket"},
    {load_more_button, u"Indlæs flere"},
    {no_tournaments_for_filter, u"Der blev ikke fundet nogen turneringer med dette filter."},
    {selected_tournament_id_message, u"Valgt turnerings-ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistik"},
    {error_title, u"Fejl"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Navn & type"},
    {tab_match_results, u"Kampresultater"},
    {tab_player_rights, u"Spillerrettigheder"},
    {tab_special_group, u"Specialgruppe"},
    {tab_winner, u"Vinder"},
    {tab_location, u"Spillested"},
    {tab_other, u"Andet"},
    {tab_post, u"Indlæg"},
    {tab_test_delete, u"Test/Slet"},
    {progress_label, u"Fremskridt: fuldført {1} %."},
    {estimated_time_to_finish_label, u"Estimeret tid til afslutning: {1} timer & {2} minutter."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnerings-ID: {1}"},
    {tournament_name_display, u"Navn: {1}"},
    {registered_players_with_max_label, u"Tilmeldte spillere: {1} ud af et maksimum på {2}"},
    {registered_players_label, u"Tilmeldte spillere: {1}"},
    {registration_status_display, u"Tilmeldingsstatus: {1}"},
    {tournament_status_label, u"Turneringsstatus: {1}"},
    {tournament_status_playing, u"Turneringen er stadig i gang"},
    {tournament_status_closed, u"Turneringen er afsluttet"},
    {created_date_label, u"Oprettet: {1}"},
    {organizer_label, u"Arrangør: {1}"},
    {address_copied_message, u"Adressen er kopieret"},
    {latitude_label, u"Breddegrad"},
    {longitude_label, u"Længdegrad"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turneringens navn:"},
    {tournament_type_label, u"Turneringstype:"},
    {number_of_courts_label, u"Antal baner:"},
    {court_singular, u"bane"},
    {court_plural, u"baner"},
    {average_match_result_label, u"Gennemsnitligt kampresultat:"},
    {games_per_hour_label, u"Partier pr. time på én bane:"},
    {announce_end_of_round_label, u"Annoncér rundens afslutning:"},
    {announce_option_no, u"1. Nej"},
    {announce_option_yes_no_service, u"2. Ja, uden serv"},
    {announce_option_yes_with_service, u"3. Ja, med serv"},
    {players_can_enter_results_label, u"Kan spillerne indtaste kampresultater?"},
    {other_players_can_see_tournament_label, u"Kan andre spillere se din turnering?"},
    {max_players_label, u"Maksimalt antal tilmeldte spillere:"},
    {max_players_no_limit, u"Ingen grænse"},
    {player_name_display_label, u"Visning af spillernavne:"},
    {display_option_full, u"Fulde navne"},
    {display_option_abbreviated, u"Forkortede navne"},
    {skip_matches_in_special_group_label,
        u"Spring kampe over, hvor 2 spillere fra specialgruppen ville spille sammen?"},
    {skip_matches_out_of_special_group_label,
        u"Spring kampe over, hvor 2 spillere uden for specialgruppen ville spille sammen?"},
    {winner_determination_label, u"Turneringens vinder findes således:"},
    {winner_option_from_all, u"1 blandt alle spillere"},
    {winner_option_outside_special, u"1 uden for specialgruppen"},
    {winner_option_separately, u"2 hver for sig (1 fra specialgruppen og 1 uden for den)"},
    {min_matches_for_winner_label,
        u"Det mindste antal kampe, en spiller skal spille for at blive erklæret vinder:"},
    {can_suspended_player_win_label,
        u"Kan en spiller, der i øjeblikket er suspenderet, blive erklæret vinder?"},
    {location_tap_to_move_label, u"Spillested (tryk på kortet for at flytte):"},
    {not_authorized_to_change_location, u"Du har ikke tilladelse til at ændre spillestedet."},
    {cannot_change_location_after_closing,
        u"Spillestedet kan ikke ændres mere end 24 timer efter lukningen."},
    {show_payment_control_label, u"Vis kontrol med betalt deltagergebyr?"},
    {allow_final_match_label,
        u"Tillad en finalekamp efter turneringens lukning for at finde det bedste par?"},
    {when_enough_players_available_label, u"Når der er nok ledige spillere:"},
    {draw_immediately_option, u"Udtræk straks en ny kamp. Denne mulighed mindsker variationen."},
    {wait_to_draw_option, u"Vent med lodtrækningen, til alle kampe er spillet."},
    {create_post_label,
        u"Opret et særskilt indlæg for denne turnering (kun for hjemmesidens administratorer)"},
    {welcome_text_label, u"Velkomsttekst til turneringen. HTML er tilladt. (Kun administratorer)"},
    {welcome_text_hint, u"Skriv velkomstteksten her..."},
    {reset_tournament_warning,
        u"Hvis feltet markeres, slettes alle kampresultater, og turneringen sættes tilbage til "
        u"åben tilmelding. Med denne mulighed kan du afprøve turneringens forløb og derefter vende "
        u"tilbage til udgangstilstanden. (Uigenkaldelig ændring!)"},
    {delete_tournament_warning,
        u"Hvis feltet markeres, slettes turneringen, når du gemmer. (Uigenkaldelig ændring!)"},
    {confirm_reset_title, u"Bekræft nulstilling"},
    {confirm_reset_content,
        u"Er du sikker på, at du vil slette alle kampresultater og genåbne tilmeldingen? "
        u"Handlingen kan ikke fortrydes."},
    {confirm_deletion_title, u"Bekræft sletning"},
    {confirm_deletion_content,
        u"Er du sikker på, at du vil slette hele turneringen? Det kan ikke fortrydes!"},
    {confirm_button, u"Bekræft"},
    {not_authorized_generic,
        u"Du er ikke autoriseret til at ændre parametrene for denne turnering."},
    {cannot_change_params_after_closing,
        u"Turneringens parametre kan ikke ændres mere end 24 timer efter lukningen."},
    {variables_for_estimation_note,
        u"– Variabler, der bruges til at anslå turneringens afslutning."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Du er ikke autoriseret til at ændre parametrene for turnering nr. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Læs mere"},
    {read_less_button, u"Vis mindre"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Trin 1: Deltag i turneringen"},
    {wizard_step1_desc,
        u"Som arrangør deltager du normalt i turneringen. Hvis du kun styrer den, kan du springe "
        u"dette trin over."},
    {wizard_btn_join, u"Deltag"},
    {wizard_btn_skip, u"Spring over"},
    {wizard_step2_title, u"Trin 2: Tilføj spillere"},
    {wizard_step2_desc, u"Du har {1} spillere. Du skal bruge mindst {2} for at starte."},
    {wizard_btn_add_from_db, u"Tilføj fra DB"},
    {wizard_btn_register_new, u"Registrer ny"},
    {wizard_step3_title, u"Trin 3: Luk tilmeldingen"},
    {wizard_step3_desc,
        u"Du har nok spillere. Luk tilmeldingen for at forberede turneringens kampprogram."},
    {wizard_btn_close_registration, u"Luk tilmeldingen"},
    {wizard_step4_title, u"Trin 4: Start kampene"},
    {wizard_step4_desc,
        u"Tilmeldingen er lukket. Gå til fanen 'Igangværende' for at danne første runde af kampe."},
    {wizard_btn_go_to_ongoing, u"Gå til igangværende kampe"},
    {wizard_snack_select_ongoing, u"Vælg venligst fanen 'Igangværende' nederst."},
    {wizard_error_msg, u"Fejl: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"KAMP-ID:{1} {2} starter med at spille."},
    {team_1_label, u"Hold 1"},
    {team_2_label, u"Hold 2"},
    {position_L1, u"V1"},
    {position_R1, u"H1"},
    {position_L2, u"V2"},
    {position_R2, u"H2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Indtast resultat"},
    {hide_checkbox_label, u"Skjul"},
    {score_1_label, u"Score 1"},
    {score_2_label, u"Score 2"},
    {no_matches_to_play, u"Der er ingen kampe at spille lige nu."},
    {matches_not_drawn_yet, u"Kampene er endnu ikke udtrukket."},
    {close_registration_to_draw,
        u"Når du lukker tilmeldingen af spillere, foretages lodtrækningen af kampe."},
    {tournament_is_closed, u"Turneringen er lukket."},
    {error_during_request, u"Fejl under anmodning: {1}"},
    {an_error_occurred, u"Der opstod en fejl: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Som turneringsarrangør kan du nu:"},
    {continue_to_next_round_button, u"Fortsæt til næste runde"},
    {hide_message_button, u"Skjul denne besked"},
    {special_group_notice_title,
        u"Opsætningen kræver, at der vælges en spiller fra en specialgruppe til hvert hold. "
        u"Specialgruppen har ikke nok spillere."},
    {special_group_notice_do_at_least, u"Gør mindst én af følgende ting:"},
    {special_group_notice_option1, u"1. Tilføj det nødvendige antal spillere til specialgruppen."},
    {special_group_notice_option2,
        u"2. Skift indstillingen af denne parameter: Redigering af turnering ... ->Specialgruppe "
        u"af spillere->Spring kampe over, hvor 2 spillere uden for specialgruppen ville spille "
        u"sammen?"},
    // Final four
    {select_final_pairings_title, u"VÆLG FINALEPAR"},
    {confirm_pairings_button, u"Bekræft parrene"},
    {final_match_title, u"Finalekamp"},
    {points_label, u"Point"},
    {save_result_button, u"Gem resultat"},
    {final_result_label, u"Slutresultat"},
    {edit_final_result_tooltip, u"Rediger slutresultat"},
    // Players table and player options
    {players_count_header, u"Spillere ({1})"},
    {registration_status, u"Tilmelding er {1}"},
    {registration_max_players_reached, u", men maksimalt antal spillere er nået"},
    {no_players_yet, u"Der er endnu ingen spillere tilmeldt turneringen."},
    {col_order, u"Rækkefølge"},
    {col_state, u"Status"},
    {col_match_count, u"Antal\nkampe"},
    {col_won, u"Vundet"},
    {col_lost, u"Tabt"},
    {col_ratio, u"Forhold"},
    {col_trend, u"Tendens"},
    {col_payment, u"Betaling"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Tilmeld dig turneringen"},
    {log_out_tournament, u"Afmeld dig turneringen"},
    {add_player_from_db, u"Tilføj en spiller fra databasen"},
    {register_new_player, u"Registrer og tilføj en ny spiller"},
    {remove_player_from_tournament, u"Fjern en spiller fra turneringen"},
    {suspend_player_game, u"Sæt en spiller på pause"},
    {restore_player_game, u"Lad en spiller fortsætte"},
    {add_player_special_group, u"Tilføj en spiller til specialgruppen"},
    {remove_player_special_group, u"Fjern en spiller fra specialgruppen"},
    {confirm_payment, u"Bekræft en betaling"},
    {remove_payment, u"Fjern en betaling"},
    // Played games
    {filter_by_player_label, u"Filtrer efter spiller:"},
    {no_matches_played_yet, u"Der er endnu ikke spillet en eneste kamp."},
    {match_id_display, u"KAMP-ID: {1}"},
    {edit_match_results_tooltip, u"Rediger kampresultater"},
    // Player statistics
    {please_select_a_player, u"Vælg venligst en spiller:"},
    {statistical_data_for_player, u"Statistiske data for {1}"},
    {no_players_for_statistics, u"Der er ingen spillere i turneringen at vise statistik for."},
    {col_header_player, u"Spiller"},
    {col_header_team_left, u"Hold\nVenstre"},
    {col_header_team_right, u"Hold\nHøjre"},
    {col_header_opponent, u"Modstander"},
    {col_header_opponent_left, u"Modstander\nVenstre"},
    {col_header_opponent_right, u"Modstander\nHøjre"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Rediger kamp-ID: {1}"},
    {please_enter_valid_scores, u"Indtast venligst gyldige resultater."},
    {match_hidden_label, u"(Kamp skjult)"},
    {editing_not_allowed,
        u"Redigering af resultater er i øjeblikket ikke tilladt for denne turnering."},
    {no_played_matches_to_edit, u"Ingen spillede kampe at redigere."},
    // Shown by several match play screens
    {no_tournament_data, u"Ingen turneringsdata tilgængelige."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Bekræft betalinger"},
    {all_payments_recorded, u"Alle betalinger er registreret."},
    {remove_payments_title, u"Fjern betalinger"},
    {no_payments_to_remove, u"Ingen betalinger at fjerne."},
    {add_to_special_group_title, u"Tilføj til specialgruppe"},
    {no_players_to_select, u"Ingen spillere at vælge."},
    {remove_from_special_group_title, u"Fjern fra specialgruppe"},
    {special_group_is_empty, u"Specialgruppen er tom."},
    {suspend_player_title, u"Suspender spiller"},
    {no_active_players_to_suspend, u"Ingen aktive spillere at suspendere."},
    {restore_player_title, u"Genindsæt spiller"},
    {no_players_to_restore, u"Ingen spillere at genindsætte."},
    {all_players_option, u"Alle spillere"},
    {search_player_label, u"Søg efter spiller"},
    {request_failed_message, u"Anmodning mislykkedes: {1}"},
    // Add player page
    {add_player_title, u"Tilføj spiller"},
    {done_player_added_button, u"Færdig. Spiller tilføjet."},
    {loading_title, u"Indlæser..."},
    // Create player page
    {create_new_player_title, u"Opret ny spiller"},
    {create_player_button, u"Opret spiller"},
    {first_name_label, u"Fornavn"},
    {last_name_label, u"Efternavn"},
    {network_error_registration, u"Netværksfejl under registrering: {1}"},
    {outcome_not_known_message, u"Handlingen kan være udført; om den blev det, vides ikke."},
    {tournament_reload_failed,
        u"Turneringen kunne ikke genindlæses, og siden viser den, som den var: {1}"},
    {network_error_joining, u"Netværksfejl under tilmelding til turnering: {1}"},
    // Remove player page
    {remove_player_title, u"Fjern spiller"},
    {search_label, u"Søg"},
    {no_players_for_removal, u"Ingen spillere kan fjernes."},
    {selected_tournament_changed,
        u"Der er valgt en anden turnering i mellemtiden. Intet blev gemt."},
    {no_tournament_selected_error, u"Ingen turnering valgt."},
    // Registration page
    {player_registration_title, u"Spillerregistrering"},
    {surname_label, u"Efternavn"},
    {register_button, u"Registrer"},
    // Profile editing and deletion
    {display_name_label, u"Visningsnavn"},
    {new_password_label, u"Ny adgangskode"},
    {repeat_password_label, u"Gentag adgangskode"},
    {save_changes_button, u"Gem ændringer"},
    {delete_profile_button, u"Slet profil"},
    {delete_profile_dialog_title, u"Slet profil?"},
    {delete_profile_dialog_content,
        u"Denne handling kan ikke fortrydes. Alle dine data bliver slettet permanent. Er du sikker "
        u"på, at du vil fortsætte?"},
    {delete_button_label, u"SLET"},
    {first_name_required_error, u"Fornavn er påkrævet"},
    {last_name_required_error, u"Efternavn er påkrævet"},
    {display_name_required_error, u"Visningsnavn er påkrævet"},
    {repeat_password_error, u"Gentag venligst den nye adgangskode"},
    {passwords_do_not_match_error, u"Adgangskoderne stemmer ikke overens"},
    {failed_to_load_profile, u"Profilen kunne ikke indlæses."},
    {failed_to_delete_profile, u"Profilen kunne ikke slettes."},
    // Create tournament page
    {create_a_new_tournament_title, u"Opret en ny turnering"},
    {unknown_type_label, u"Ukendt type"},
    {confirm_create_tournament_dialog_title, u"Opret turnering"},
    {confirm_create_tournament_dialog_content,
        u"Vil du virkelig oprette en ny turnering af typen \"{1}\"?"},
    {create_button_label, u"Opret"},
    {error_loading_tournament_types, u"Fejl ved indlæsning af turneringstyper: {1}"},
    // Add organizer page
    {search_user_label, u"Søg efter bruger"},
    {done_button, u"Færdig"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Generel hjælp"},
    {help_create_tournament_title, u"Hvordan opretter man en turnering?"},
    {help_log_in_tournament_title, u"Hvordan tilmelder man sig turneringen?"},
    {help_basic_management_tournament_title, u"Grundlæggende turneringsstyring"},
    {help_advanced_management_tournament_title, u"Avanceret turneringsstyring"},
    {help_example1_title, u"Eksempel 1: åben tilmelding"},
    {help_example2_title, u"Eksempel 2: under turneringen"},
    {help_example3_title, u"Eksempel 3: single afsluttet"},
    {help_example4_title, u"Eksempel 4: double afsluttet"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Vil du åbne eksempelturneringen og få rollen som administrator, så du kan prøve at "
        u"arbejde med turneringen?"},
    {next_steps_title, u"Næste trin"},
    {next_guides_prompt,
        u"Flot! Du kan nu gennemgå guiderne til de to mest almindelige aktiviteter eller gå "
        u"direkte videre til appen."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Hvis du er ny her, så start med hjælpen under ikonet 'Hjælp'.\n(2) Ellers kan du "
        u"udforske appen på egen hånd: åbn en eksisterende turnering fra databasen, eller opret "
        u"din egen."},
    {help_general_step2,
        u"Appen har fire hovedfaner:\n(1) 'Turneringer': valg af turneringer og deres "
        u"indstillinger.\n(2) 'Spillere': administration af spillerne.\n(3) 'Igangværende': de "
        u"aktuelle kampe og indtastning af deres resultater.\n(4) 'Spillede': listen over spillede "
        u"kampe."},
    {help_create_tournament_step1,
        u"(1) Når du starter appen første gang, er der ikke valgt nogen turnering.\n(2) En ny "
        u"turnering oprettes under fanen 'Turneringer'.\n(3) Tryk på knappen 'Mere'."},
    {help_create_tournament_step2,
        u"(1) Menuen giver mulighed for at indlæse en eksisterende turnering fra databasen.\n(2) "
        u"Eller for at oprette din egen turnering."},
    {help_create_tournament_step3,
        u"(1) Tryk på knappen for den ønskede turneringstype.\n(2) Bekræft, at turneringen skal "
        u"oprettes."},
    {help_create_tournament_step4,
        u"(1) Den nye turnering vises under fanen 'Turneringer'.\n(2) Den vises også i mappen "
        u"'Turneringsdetaljer'.\n(3) Her står turneringens nummer.\n(4) Her står dens arrangør."},
    {help_log_in_tournament_step1,
        u"(1) Denne guide bruger eksempelturneringen 'Eksempel 1'.\n(2) Tilmeldingen til denne "
        u"turnering er åben.\n(3) Arrangøren lukker tilmeldingen, før kampene begynder.\n(4) "
        u"Indtil videre har 13 spillere tilmeldt sig."},
    {help_log_in_tournament_step2,
        u"(1) Fanen 'Spillere' viser de tilmeldte spillere.\n(2) Tryk på denne knap for at "
        u"tilmelde dig; når kampene er udtrukket, finder du dine under fanen 'Igangværende'."},
    {help_log_in_tournament_step3,
        u"(1) Hver spiller tilmelder eller afmelder sig selv.\n(2) Arrangøren kan tilføje spillere "
        u"fra databasen eller registrere nye spillere og tilføje dem."},
    {help_basic_management_tournament_step1,
        u"(1) Dette er en eksempelturnering.\n(2) Tilmeldingen til den er allerede lukket."},
    {help_basic_management_tournament_step2,
        u"(1) Tilmeldingslinket virker ikke, mens tilmeldingen er lukket.\n(2) Arrangøren kan "
        u"tilføje spillere fra spillerdatabasen én ad gangen, også under turneringen. Hjemmesidens "
        u"administrator kan begrænse adgangen til denne database af hensyn til privatlivet."},
    {help_basic_management_tournament_step3,
        u"(1) Her bestemmer arrangøren, om spillerne kan tilmelde sig."},
    {help_basic_management_tournament_step4,
        u"(1) Kun turneringens administrator kan foretage disse justeringer."},
    {help_basic_management_tournament_step5,
        u"(1) Når der er spillet nok kampe, afslutter arrangøren turneringen her."},
    {help_advanced_management_tournament_step1,
        u"(1) Dette er en eksempelturnering.\n(2) Denne fane indeholder alle turneringens "
        u"indstillinger."},
    {help_advanced_management_tournament_step2,
        u"(1) Antallet af ledige baner.\n(2) Turneringens navn.\n(3) Turneringens type."},
    {help_advanced_management_tournament_step3,
        u"(1) De variabler, der bruges til at anslå, hvor lang tid turneringen vil tage."},
    {help_advanced_management_tournament_step4,
        u"(1) Disse indstillinger danner blandede par (mand + kvinde, voksen + barn).\n(2) "
        u"Ændringer gemmes med knappen Gem, som kun administratoren må bruge."},
    {help_advanced_management_tournament_step5,
        u"(1) Administratorrettigheder kan gives til flere personer."},
    {help_example1_step1,
        u"(1) 13 tennisspillere i verdensklasse, 7 mænd og 6 kvinder, har tilmeldt sig.\n(2) "
        u"Tilmeldingen er stadig åben.\n(3) Alle brugere kan ændre denne eksempelturnering. Klik "
        u"på fanen 'Turneringer' for at begynde forfra med de oprindelige indstillinger."},
    {help_example1_step3, u"(1) Du kan også tilmelde dig denne turnering via dette link."},
    {help_example1_step4, u"(1) Her står navnet på arrangøren, som kan ændre alle indstillinger."},
    {help_example1_step5,
        u"(1) Spillere kan holde pause når som helst og får ingen kampe, mens de holder pause (her "
        u"den 4. spiller).\n(2) Arrangøren kan holde styr på betalingen af deltagergebyr (her har "
        u"den 2., 4. og 6. spiller betalt).\n(3) Pause, tilføjelse af spillere, specialgruppen og "
        u"betalinger findes via denne knap."},
    {help_example1_step6,
        u"(1) Administratoren kan sætte enhver spiller på pause og lade vedkommende fortsætte, en "
        u"spiller kun sig selv; pauser vises i tabellen.\n(2) Arrangøren kan tilføje spillere fra "
        u"spillerdatabasen én ad gangen, også under turneringen. Hjemmesidens administrator kan "
        u"begrænse adgangen til denne database af hensyn til privatlivet.\n(3) Tilmeldingslinket "
        u"er kun åbent for andre spillere, mens tilmeldingen er åben."},
    {help_example1_step7,
        u"(1) Arrangøren kan placere spillere i en specialgruppe (her alle kvinderne); deres navne "
        u"er fremhævet med farve.\n(2) Registrerede betalinger af deltagergebyr håndteres her."},
    {help_example2_step1,
        u"(1) De samme 13 spillere som i det første eksempel.\n(2) Tilmeldingen er lukket.\n(3) "
        u"Alle brugere kan ændre denne eksempelturnering. Klik på fanen 'Turneringer' for at "
        u"begynde forfra med de oprindelige indstillinger."},
    {help_example2_step2,
        u"(1) For at nulstille eksemplet skal du åbne fanen 'Test/Slet'.\n(2) Markér feltet, der "
        u"sletter turneringen.\n(3) Gem ændringen.\n(4) Kør denne hjælp igen."},
    {help_example2_step3,
        u"(1) Hver spiller har spillet 3 eller 4 kampe. Et \"!\" efter tallet markerer en spiller, "
        u"der endnu ikke har spillet nok kampe til at blive erklæret vinder."},
    {help_example2_step4,
        u"(1) Her angiver du, hvor mange kampe en spiller skal have spillet for at blive erklæret "
        u"vinder."},
    {help_example2_step5,
        u"(1) Vundne partier (eller point).\n(2) Tabte partier (eller point).\n(3) Forholdet "
        u"mellem dem, som afgør placeringen.\n(4) Tendensen: hvor mange kampe i træk der er vundet "
        u"eller tabt.\n(5) Når runden skal lukkes: de kampe, hver spiller stadig mangler at "
        u"spille."},
    {help_example2_step6,
        u"(1) Når du beder om afslutning af turneringsrunden, vises en anslået tid for "
        u"turneringen."},
    {help_example2_step7,
        u"(1) For at få et pålideligt skøn skal du gennemgå og justere parametrene markeret med "
        u"*."},
    {help_example2_step8,
        u"(1) Der udtrækkes lige så mange kampe, som der er ledige baner.\n(2) Den fremhævede "
        u"linje viser turneringens nummer og navn, og hvem der starter.\n(3) Hold 1 venstre.\n(4) "
        u"Hold 1 højre: denne spiller server først.\n(5) Hold 2 venstre.\n(6) Hold 2 højre."},
    {help_example2_step9,
        u"(1) For at springe en kamp over skal du markere dette felt og trykke på Gem.\n(2) Feltet "
        u"til resultatet.\n(3) Knappen Gem udtrækker den næste kamp i henhold til indstillingerne; "
        u"kun en spiller fra denne kamp, arrangøren eller hjemmesidens administrator må bruge "
        u"den."},
    {help_example3_step1,
        u"(1) De 12 tennisspillere fra de tidligere eksempler spiller badminton single uanset "
        u"køn.\n(2) Tilmeldingen er lukket.\n(3) Alle brugere kan ændre denne eksempelturnering. "
        u"Klik på fanen 'Turneringer' for at begynde forfra med de oprindelige indstillinger."},
    {help_example3_step3,
        u"(1) Turneringen er afsluttet.\n(2) Vinderne i kategorien for det mest ideelle par og "
        u"vinderen i kategorien for den bedste spiller offentliggøres."},
    {help_example3_step4,
        u"(1) Spillerne har spillet forskelligt antal kampe, fordi eksempelspillerne Mila Varenko "
        u"og Teodor Halvik afbrød turneringen midtvejs.\n(2) Afkrydsningsfeltet ved siden af "
        u"navnene på Mila Varenko og Teodor Halvik viser, at de stadig holder pause."},
    {help_example3_step5,
        u"(1) Antallet af spillede kampe afgør ikke placeringen, kun forholdet mellem vundne og "
        u"tabte point.\n(2) Runden behøver ikke at blive gennemført, f.eks. når Mila Varenko og "
        u"Teodor Halvik ikke kommer tilbage, og alle-mod-alle-runden ikke kan afsluttes."},
    {help_example3_step6,
        u"(1) Denne mulighed kan forhindre, at en fraværende spiller bliver erklæret vinder."},
    {help_example3_step7,
        u"(1) Tabellen over alle spillede kampe.\n(2) Filtrering efter spiller virker kun, når du "
        u"er logget ind."},
    {help_example3_step8,
        u"(1) Når et spillerfilter er valgt, kan du åbne den spillers detaljerede statistik."},
    {help_example3_step9, u"(1) Arrangøren kan rette et forkert indtastet resultat."},
    {help_example4_step1,
        u"(1) 6 tennisspillere, 3 mænd og 3 kvinder, spiller beachvolley.\n(2) Tilmeldingen er "
        u"lukket.\n(3) Turneringen er allerede lukket, fordi runden er afsluttet.\n(4) Alle "
        u"brugere kan ændre denne eksempelturnering. Klik på fanen 'Turneringer' for at begynde "
        u"forfra med de oprindelige indstillinger."},
    {help_example4_step3,
        u"(1) Spillerne har spillet meget forskelligt antal kampe; det skyldes indstillingerne for "
        u"specialgruppen."},
    {help_example4_step4,
        u"(1) Denne indstilling holder to medlemmer af specialgruppen ude af samme par (ingen "
        u"kvinde + kvinde-par).\n(2) Denne indstilling tillader par af to spillere uden for "
        u"specialgruppen (mand + mand-par)."},
    {help_example4_step5,
        u"(1) Skift til fanen 'Spillede'.\n(2) En kvinde er valgt som filter.\n(3) Hun spillede "
        u"kun sammen med mænd, mens hendes modstandere var mand + kvinde- eller mand + mand-par."},
    {help_example4_step6,
        u"(1) Hendes statistik, læst linje for linje.\n(2) Hver linje begynder med navnet på den "
        u"anden spiller.\n(3) Denne kolonne tæller kampene med den spiller som hendes makker til "
        u"venstre.\n(4) Denne kolonne tæller kampene med den spiller som hendes makker til højre."},
    {help_example4_step7,
        u"(1) Denne kolonne tæller kampene mod den spiller.\n(2) Denne kolonne lægger antallet som "
        u"makker og som modstander sammen.\n(3) Tabellen viser, at hun aldrig spillede sammen med "
        u"en kvinde og spillede én gang med hver mand.\nDermed blev turneringens runde, der gik ud "
        u"på, at alle skulle spille med alle, så vidt indstillingerne tillader det, lukket."},
    {help_example4_step8,
        u"(1) En runde er afsluttet, når ingen spiller har en kamp tilbage. I double kan den også "
        u"slutte med højst 3 spillere, der har 1 kamp tilbage, når der ikke kan findes 4 spillere, "
        u"som endnu ikke har spillet sammen."},
    {help_example4_step9,
        u"(1) Filteret er sat til en af mændene.\n(2) Mændene spillede 2 kampe mere end "
        u"medlemmerne af specialgruppen (kvinderne)."},
    {help_example4_step10,
        u"(1) Denne mand spillede med alle spillere, og serven gik jævnt på skift."},
    {help_example4_step11,
        u"(1) Hvor mange flere kampe skulle der til, for at hvert par mødes to gange, så serven "
        u"skifter? Prøv denne parameter."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Denne app hjælper dig med at administrere zenqua-turneringer."},
    {intro_slide1_subtitle,
        u"Du kan arrangere dem i sportsgrene som tennis, padel, badminton, squash eller "
        u"beachvolley."},
    {intro_slide2_title, u"I zenqua-turneringer bliver ingen slået ud."},
    {intro_slide2_subtitle,
        u"Alle spiller mod alle – nogle gange mere end én gang, afhængigt af antallet af "
        u"spillere."},
    {intro_slide3_title,
        u"Alle turneringsdata gemmes i skyen, så de kan deles med andre spillere."},
    {intro_slide3_subtitle, u"Du kan vælge, hvor i skyen dataene gemmes, under indstillinger."},
    {intro_slide4_title, u"Du kan oprette din egen turnering i denne app."},
    {intro_slide4_subtitle,
        u"Hver sky kan understøtte forskellige sportsgrene og tildele brugerrettigheder."},
    {intro_slide5_title,
        u"Hver turnering kan være anderledes takket være fleksible indstillinger."},
    {intro_slide5_subtitle, u"Du kan endda simulere turneringen på forhånd i testtilstand."},
    {intro_slide6_title, u"Definer en specialgruppe for at tilpasse sammensætningen af kampene."},
    {intro_slide6_subtitle,
        u"Tillad f.eks. kun blandede par eller kombinationer af voksen + barn."},
    {intro_slide7_title,
        u"Spillerne kan selv tilmelde sig, indberette resultater eller sætte deres deltagelse på "
        u"pause."},
    {intro_slide7_subtitle,
        u"Disse handlinger afhænger af de rettigheder, der er indstillet i skyen."},
    {intro_slide8_title,
        u"Vinderen er den spiller, der har det bedste forhold mellem sejre og nederlag."},
    {intro_slide8_subtitle,
        u"Der kan være flere vindere afhængigt af indstillingerne for specialgruppen eller en "
        u"finalekamp."},
    {intro_title_not_found, u"Titel ikke fundet"},
    {intro_subtitle_not_found, u"Undertitel ikke fundet"},
    {intro_asset_not_found, u"Aktiv ikke fundet:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Hjælp og deling"},
    {player_options_button, u"Spillerindstillinger"},
    {settings_menu_button, u"Indstillinger"},
    {tournament_options_button, u"Turneringsindstillinger"},
};

// Works on the array as written, before it is indexed, so it must stay below kTexts, whose name it
// uses. Because kTexts is constexpr, its keys and texts are constants that can be examined while
// compiling. The key names are bare enumerators brought in by the using enum line, so a misspelled
// key already stops the build at its entry. An edited text has to keep its argument places:
// match_id_header uses both {1} and {2}, and they may change order in a sentence because they are
// numbered. Edge spaces, as in error_prefix and website_list_prompt_end, are part of the text.
ZQ_L10N_CHECK_TEXTS(kTexts);

// The constexpr makes the compiler run indexTexts over the array, so the table is complete before
// the program starts and an entry that the function cannot process in a constant expression breaks
// the build instead of a running program. The table has static storage duration, as do the
// literals, so it outlives every localization object built from it. The unnamed namespace gives
// kTexts and kTable internal linkage, which lets another source file use the same two names for
// its own language without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work is done by the base class constructor, which receives the language code "da" and
// the finished table; the body is empty because this class sets up nothing of its own. The code
// and the table must belong together, since nothing in this constructor compares them. The table
// is initialized at compile time, so it is already filled even if an object is created while other
// static objects are still being set up. QStringLiteral builds the string data at compile time,
// which avoids a conversion from a narrow string on each construction.
AppLocalizationsDa::AppLocalizationsDa()
    : AppLocalizations(QStringLiteral("da"), kTable)
{ }

} // namespace zq::app
