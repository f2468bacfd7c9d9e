/*
 * Supplies the Norwegian (Bokmål) wording of the application's user-facing messages, labels and
 * help guides, and hands it to the shared localization base class. Each text is paired with a key
 * in one constant array, which is passed through a check and then turned into a lookup table while
 * the program is being compiled. The constructor gives that finished table to the base together
 * with the language code, so the class adds no lookup code or state of its own here. Changing a
 * wording therefore means editing the array alone; the table follows from it at the next build.
 */
#include "app/l10n/app_localizations_no.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Økten din har utløpt. Logg inn på nytt."},
    {change_not_kept_message,
        u"Denne endringen kunne ikke lagres og går tapt når programmet lukkes."},
    {sign_out_not_kept_message,
        u"Du er logget ut inntil videre, men påloggingen kunne ikke fjernes fra denne "
        u"datamaskinen: ved neste oppstart er du logget inn igjen."},
    {server_error_occurred, u"Det oppstod en feil på serveren."},
    {operation_failed_message, u"Operasjonen mislyktes"},
    {action_completed_successfully, u"Handlingen ble fullført."},
    {error_tournament_data_load_failed, u"Turneringsdataene kunne ikke lastes inn."},
    // Error texts
    {error_add_admin_tournament_closed, u"Kan ikke legge til arrangør: turneringen er lukket."},
    {error_add_player_forbidden, u"Du har ikke tillatelse til å legge til spillere."},
    {error_add_player_tournament_closed,
        u"Turneringen er lukket. Kan ikke legge til nye spillere."},
    {error_auth_forbidden, u"Forbudt."},
    {error_auth_insufficient_permissions, u"Utilstrekkelige tillatelser."},
    {error_auth_not_authenticated, u"Brukeren er ikke autentisert."},
    {error_auth_not_authorized, u"Ikke autorisert."},
    {error_auth_not_logged_in, u"Ikke logget inn."},
    {error_auth_unauthorized, u"Uautorisert."},
    {error_auth_unauthorized_or_expired, u"Uautorisert eller utløpt token."},
    {error_bad_data, u"Feilaktige data."},
    {error_create_failed, u"Opprettelsen av turneringen mislyktes."},
    {error_create_missing_type, u"Mangler tournament_type."},
    {error_db_save_result_failed, u"Databasefeil ved lagring av resultatet."},
    {error_db_update_failed, u"Kunne ikke oppdatere turneringen."},
    {error_delete_profile_admin_forbidden,
        u"Administratorer kan ikke slettes via dette endepunktet."},
    {error_delete_profile_failed, u"Kunne ikke slette brukerprofilen."},
    {error_delete_profile_not_logged_in, u"Du må være logget inn for å slette en profil."},
    {error_edit_match_forbidden, u"Du har ikke tillatelse til å redigere denne kampen."},
    {error_edit_match_results_closed, u"Muligheten til å endre kampresultatene er stengt."},
    {error_example_tournament_not_found, u"Fant ikke eksempelturneringen."},
    {error_forgot_password_email_required, u"E-postadresse er påkrevd."},
    {error_forgot_password_send_failed, u"Kunne ikke sende lenken for tilbakestilling."},
    {error_google_login_audience_mismatch, u"Tokenets målgruppe samsvarer ikke."},
    {error_google_login_invalid_token, u"Ugyldig Google ID-token."},
    {error_google_login_missing_email, u"Tokenets data inneholder ingen e-post."},
    {error_google_login_missing_token, u"Mangler Google ID-token."},
    {error_google_login_user_creation_failed, u"Kunne ikke opprette brukerkonto."},
    {error_invalid_action, u"Ugyldig handling."},
    {error_invalid_data, u"Ugyldige data."},
    {error_invalid_example_number, u"Ugyldig eksempelnummer."},
    {error_invalid_tournament_id, u"Ugyldig turnerings-ID."},
    {error_invalid_tournament_statistics, u"Ugyldig turneringsstatistikk."},
    {error_login_invalid_credentials, u"Ugyldige innloggingsopplysninger."},
    {error_login_missing_credentials, u"E-post og passord er påkrevd."},
    {error_match_not_found, u"Fant ikke kampen."},
    {error_missing_tournament_id, u"Mangler tournament_id."},
    {error_missing_tournament_or_player_id, u"Mangler turnerings-ID eller spiller-ID."},
    {error_not_admin_permission, u"Du har ikke tillatelse til å endre denne turneringen."},
    {error_payment_not_found, u"Fant ikke betalingen."},
    {error_post_creation_forbidden,
        u"Du har ikke de nødvendige rettighetene til å opprette et innlegg."},
    {error_profile_passwords_do_not_match, u"Passordene samsvarer ikke."},
    {error_registration_creation_failed, u"Feil ved oppretting av konto."},
    {error_registration_email_exists, u"Det finnes allerede en bruker med denne e-postadressen."},
    {error_registration_incomplete_data, u"Ufullstendige data."},
    {error_registration_is_closed, u"Registreringen til denne turneringen er stengt."},
    {error_registration_max_players, u"Maksimalt antall spillere er nådd."},
    {error_remove_player_has_played, u"Spilleren har allerede spilt en kamp og kan ikke fjernes."},
    {error_remove_player_not_in_tournament, u"Spilleren er ikke med i turneringen."},
    {error_special_group_add_closed, u"Muligheten til å legge til i en spesialgruppe er stengt."},
    {error_suspend_player_forbidden, u"Du har ikke lov til å deaktivere denne spilleren."},
    {error_suspend_player_tournament_closed,
        u"Midlertidig deaktivering er stengt for denne turneringen."},
    {error_toggle_reg_not_enough_players,
        u"Turneringen har ikke nok spillere til å stenge registreringen."},
    {error_toggle_reg_when_tournament_closed,
        u"Registreringen kan ikke åpnes hvis turneringen er lukket."},
    {error_toggle_tournament_when_reg_open,
        u"En turnering kan ikke lukkes mens registreringen av spillere er åpen."},
    {error_toggle_unknown_action, u"Ukjent type vekslingshandling."},
    {error_tournament_closed_for_changes,
        u"Turneringen er allerede lukket. Endringer er ikke tillatt."},
    {error_tournament_is_closed, u"Turneringen er lukket."},
    {error_tournament_not_found, u"Fant ikke turneringen."},
    {error_unregister_player_has_played,
        u"Spilleren kan ikke fjernes fordi vedkommende allerede har spilt en kamp."},
    {error_user_not_found, u"Fant ikke brukeren."},
    // Success texts
    {all_players_restored_successfully, u"Alle spillere har gjenopptatt deltakelsen."},
    {all_players_suspended_successfully, u"Alle spillere har midlertidig suspendert deltakelsen."},
    {example_organizer_added_successfully, u"Du er lagt til som arrangør. Laster inn turnering..."},
    {google_login_successful, u"Google-innloggingen var vellykket."},
    {login_successful, u"Innloggingen var vellykket."},
    {match_result_changed_successfully, u"Resultatet for kamp nr. {1} ble endret."},
    {match_result_updated_successfully, u"Kampresultatet er lagret."},
    {notification_hidden_successfully, u"Varselet er skjult."},
    {organizer_added_successfully, u"Arrangørrettigheter er gitt."},
    {password_reset_sent_successfully,
        u"Hvis denne adressen er registrert, får du en e-post med instruksjoner for "
        u"tilbakestilling."},
    {payment_recorded_successfully, u"Betalingen er registrert."},
    {payment_removed_successfully, u"Betalingen for {1} ble fjernet."},
    {player_added_to_special_group_successfully, u"Spilleren er lagt til i spesialgruppen."},
    {player_added_to_tournament_successfully, u"Spilleren {1} ble lagt til i turneringen."},
    {player_already_in_special_group, u"Spilleren er allerede i spesialgruppen."},
    {player_not_in_special_group, u"Spilleren var ikke i spesialgruppen."},
    {player_removed_from_special_group_successfully, u"Spilleren er fjernet fra spesialgruppen."},
    {player_removed_from_tournament_successfully, u"Spilleren {1} ble fjernet fra turneringen."},
    {profile_deleted_successfully, u"Profilen ble slettet."},
    {profile_updated_successfully, u"Profilen er oppdatert."},
    {registration_toggled_successfully, u"Registreringsstatusen for turneringen er endret."},
    {round_continued_successfully, u"Runden blir videreført."},
    {single_player_restored_successfully, u"{1} har gjenopptatt deltakelsen."},
    {single_player_suspended_successfully, u"{1} har midlertidig suspendert deltakelsen."},
    {tokens_refreshed_successfully, u"Tokenene er fornyet."},
    {tournament_created_successfully, u"Turneringen ble opprettet."},
    {tournament_deleted_successfully, u"Turneringen ble slettet."},
    {tournament_ended_successfully, u"Turneringen er nå avsluttet."},
    {tournament_registered_success, u"Du er nå påmeldt turneringen."},
    {tournament_state_toggled_successfully, u"Turneringens status åpen/lukket er endret."},
    {tournament_unregistered_success, u"Du er fjernet fra turneringen."},
    {tournament_updated_successfully, u"Turneringen er oppdatert."},
    {user_registered_successfully, u"Brukeren er registrert og logget inn."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-turneringer"},
    {copy_address_tooltip, u"Kopier adresse"},
    {filter_tournaments_tooltip, u"Filtrer turneringer"},
    {next_page_tooltip, u"Neste side"},
    {previous_page_tooltip, u"Forrige side"},
    {rating_star_label, u"{1} av 5 stjerner"},
    {location_permission_title, u"Posisjonstillatelse"},
    {location_permission_content,
        u"Denne appen bruker posisjonen din til å anbefale turneringer i nærheten. Gi tilgang til "
        u"posisjon i innstillingene på enheten."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Kunne ikke laste inn turneringsdetaljer (statuskode: {1})"},
    // Language
    {select_language_dialog_title, u"Velg språk"},
    // Rating prompt
    {rate_us_content, u"Hvordan vil du vurdere Zenqua Tournament-appen?"},
    {submit_button, u"Send inn"},
    // Website choice
    {pre_selection_title, u"Valg av nettsted"},
    {pre_selection_info_text,
        u"Du blir nå bedt om å velge et nettsted. Hvis du ikke er sikker på hvilket du skal velge, "
        u"velger du bare det første på listen."},
    {which_website_question, u"Hvilket nettsted skal jeg velge her?"},
    {help_title, u"Hjelp"},
    {help_select_website_content,
        u"Dette er nettstedet til klubben din eller til en privatperson der:\n- Alle adressene som "
        u"vises, oppfyller disse to betingelsene som stilles inn i pluginet:\n- De har synlighet "
        u"slått på i denne listen\n- Alle kan registrere seg som spiller\n\nNettstedene er sortert "
        u"etter avstand fra posisjonen din."},
    {website_list_prompt_start, u"Vil du også ha nettstedet ditt oppført her? Installer da "},
    {website_list_prompt_link_text, u"Zenqua-turneringer"},
    {website_list_prompt_end, u"-pluginet på nettstedet ditt."},
    {search_websites_label, u"Søk etter nettsteder i listen nedenfor"},
    {select_website_hint, u"Velg et nettsted fra listen"},
    {or_separator, u"ELLER"},
    {enter_website_manual_label, u"Skriv inn et nettsted som begynner med https:// eller http://"},
    {please_enter_website_error, u"Skriv inn eller velg en nettstedsadresse."},
    {selected_page_message, u"Valgt side {1}"},
    {web_details_title, u"Nettstedsdetaljer"},
    {supported_games_label, u"Støttede spill:"},
    {location_label, u"Sted"},
    {none_label, u"- Ingen"},
    {close_button, u"Lukk"},
    {location_services_disabled, u"Posisjonstjenester er slått av."},
    {location_timeout_message, u"Posisjonen din kunne ikke fastslås i tide."},
    {location_permission_denied, u"Tilgang til posisjon er avslått"},
    {location_permission_denied_forever, u"Tilgang til posisjon er permanent avslått."},
    {failed_to_reach_website,
        u"Kunne ikke nå det oppgitte nettstedet eller hente konfigurasjonen. Kontroller adressen."},
    {unexpected_error_website_reg,
        u"Det oppstod en uventet feil under registreringen av nettstedet."},
    // QR scanner
    {point_camera_at_qr_code, u"Rett kameraet mot QR-koden"},
    {no_camera_available, u"Det er ikke noe kamera tilgjengelig."},
    // Tournament toggle button
    {close_registration_button, u"Steng registreringen"},
    {reopen_registration_button, u"Åpne registreringen igjen"},
    {start_final_match_button, u"Start finalekampen"},
    {reopen_tournament_button, u"Åpne turneringen igjen"},
    {back_to_drawn_matches_button, u"Tilbake til de trukne kampene"},
    {processing_request, u"Behandler forespørselen..."},
    {finalizing_match_draw, u"Fullfører trekningen av kamper, vent litt..."},
    {server_timeout_error, u"Serveren bruker for lang tid på å svare. Prøv igjen senere."},
    {finalization_error, u"Feil under fullføringen."},
    // Tournament log in/out
    {log_in_out_title, u"Påmelding/avmelding"},
    {loading_data_message, u"Laster data..."},
    {missing_token_or_id_error, u"Kan ikke utføre handlingen. Token eller turnerings-ID mangler."},
    // Shared texts
    {cancel_button, u"Avbryt"},
    {save_button, u"Lagre"},
    {continue_button, u"Fortsett"},
    {skip_button, u"Hopp over"},
    {yes, u"Ja"},
    {no, u"Nei"},
    {error_prefix, u"Feil: "},
    {network_error, u"Nettverksfeil: {1}"},
    {not_authenticated_error, u"Ikke autentisert. Logg inn."},
    {could_not_load_config_message, u"Kunne ikke laste inn konfigurasjonen fra nettstedet."},
    {sign_in_not_kept_message,
        u"Du er logget inn inntil videre, men påloggingen kunne ikke lagres på denne datamaskinen: "
        u"ved neste oppstart må du logge inn igjen."},
    {unknown_player, u"Ukjent spiller"},
    {email_label, u"E-post"},
    {password_label, u"Passord"},
    {col_name, u"Navn"},
    {sign_in_menu, u"Logg inn"},
    {edit_profile_menu, u"Rediger profil"},
    {rate_us_title, u"Vurder oss"},
    {load_tournament_menu, u"Last inn en turnering fra databasen"},
    {tournament_detail_title, u"Turneringsdetaljer"},
    {end_tournament_button, u"Avslutt turneringen"},
    {filter_no_filter, u"Uten filter"},
    {app_name_styled, u"ZENQUA-TURNERINGER"},
    {registration_open, u"åpen"},
    {registration_closed, u"stengt"},
    {winner_plural, u"Vinnere"},
    {winner_category_ideal_couple, u"Vinner i kategorien for det mest ideelle paret: "},
    {game_singles_tennis, u"Tennis singel"},
    {game_doubles_tennis, u"Tennis dobbel"},
    {game_singles_badminton, u"Badminton singel"},
    {game_doubles_badminton, u"Badminton dobbel"},
    {game_singles_table_tennis, u"Bordtennis singel"},
    {game_doubles_table_tennis, u"Bordtennis dobbel"},
    {game_singles_padel, u"Padel singel"},
    {game_doubles_padel, u"Padel dobbel"},
    {game_beach_volleyball, u"Sandvolleyball"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turneringer"},
    {players_bottom_nav, u"Spillere"},
    {ongoing_bottom_nav, u"Pågående"},
    {played_bottom_nav, u"Spilte"},
    {ongoing_matches_title, u"Pågående kamper"},
    {matches_played_title, u"Spilte kamper"},
    {reload_tournament_data_tooltip, u"Last inn turneringsdata på nytt"},
    {help_guides_menu_title, u"Hjelpeveiledninger"},
    {run_intro_again_menu, u"Vis introduksjonen igjen"},
    {copy_link_menu, u"Kopier lenke og instruksjoner"},
    {share_qr_menu, u"Del via QR"},
    {scan_qr_gallery_menu, u"Skann QR fra galleriet"},
    {scan_qr_camera_menu, u"Skann QR med kameraet"},
    {could_not_open_link, u"Kunne ikke åpne lenken: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Oppdatering tilgjengelig"},
    {update_available_content,
        u"Nye data for turneringen er tilgjengelige. Vil du laste dem inn på nytt?"},
    {reload_button, u"Last inn på nytt"},
    {later_button, u"Senere"},
    {tournament_data_reloaded, u"Turneringsdataene er lastet inn på nytt."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Bytt språk"},
    {change_club_website_menu, u"Bytt klubbens nettsted"},
    {about_app_menu, u"Om appen"},
    {sign_out_menu, u"Logg ut"},
    {about_app_dialog_description,
        u"Zenqua-turneringer gir en plattform for å organisere alle slags singel- og "
        u"dobbelturneringer i idrett."},
    {about_app_dialog_version, u"Versjon: {1} (Bygg: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instruksjoner for å se turneringen:"},
    {copy_instructions_step1_app, u"1. Installer \"Zenqua-turnering\"-appen fra Google Play:"},
    {copy_instructions_step2_website, u"2. Angi riktig klubbnettsted i appen:"},
    {copy_instructions_step3_load, u"3. Finn og last inn turnering nr. {1}."},
    {copy_instructions_step4_weblink, u"Eller se turneringen direkte på nettet:"},
    {copy_instructions_success, u"Instruksjonene med lenke er kopiert til utklippstavlen."},
    {copy_instructions_no_tournament, u"Ingen aktiv turnering valgt."},
    {share_tournament_dialog_title, u"Del turnering"},
    {share_tournament_dialog_content, u"Skann denne koden for å åpne turneringen direkte i appen."},
    {share_tournament_dialog_playstore, u"Eller hent appen fra Google Play"},
    {playstore_link_copied_message, u"Lenken til Play Butikk er kopiert!"},
    {no_active_tournament_message, u"Ingen aktiv turnering valgt."},
    {analyzing_image_message, u"Analyserer bildet..."},
    {no_qr_found_message, u"Fant ingen QR-kode i det valgte bildet."},
    {failed_to_load_qr_message, u"Kunne ikke laste inn fra QR-kode: {1}"},
    {switch_website_confirm_message,
        u"Denne turneringen ligger på et annet klubbnettsted: {1}. Bytte til det? Økten din på det "
        u"nåværende nettstedet avsluttes."},
    {tournament_loaded_successfully_message, u"Turneringen er lastet inn!"},
    {tournament_loaded_from_link_message, u"Turneringen er lastet inn fra lenken!"},
    // Tournament options
    {add_organizer_menu, u"Legg til arrangør"},
    {please_log_in_message, u"Logg inn på kontoen din."},
    // Home page
    {sign_in_with_email, u"Logg inn med e-post"},
    {create_new_account, u"Opprett ny konto"},
    {privacy_policy, u"Personvernerklæring"},
    {terms_of_service, u"Tjenestevilkår"},
    // Sign-in page and password reset
    {player_login_title, u"Spillerinnlogging"},
    {log_in_button, u"Logg inn"},
    {forgot_password_button, u"Har du glemt passordet?"},
    {failed_to_log_in, u"Innloggingen mislyktes."},
    {connection_error, u"Tilkoblingsfeil: {1}"},
    {reset_password_title, u"Tilbakestill passord"},
    {enter_your_email_label, u"Skriv inn e-postadressen din"},
    {please_enter_email_error, u"Skriv inn e-postadressen din."},
    {send_button, u"Send"},
    {forgot_password_success_message,
        u"Hvis denne adressen er registrert, får du en e-post med instruksjoner for "
        u"tilbakestilling."},
    // Tournament list
    {tournaments_title, u"Turneringer ({1})"},
    {search_tournaments_hint, u"Søk etter navn..."},
    {filter_open_registration, u"Bare åpen registrering"},
    {filter_still_playing, u"Spilles fortsatt"},
    {filter_only_closed, u"Bare lukkede"},
    {filter_where_i_am_logged_in, u"Der jeg er påmeldt"},
    {filter_where_i_am_not_logged_in, u"Der jeg ikke er påmeldt"},
    {filter_where_i_am_admin, u"Der jeg er admin"},
    {filter_where_i_am_not_admin, u"Der jeg ikke er admin"},
    {tooltip_registration_open, u"Registrering åpen"},
    {tooltip_registration_closed, u"Registrering stengt"},
    {tooltip_tournament_active, u"Turnering aktiv"},
    {tooltip_tournament_closed, u"Turnering lukket"},
    {load_more_button, u"Last inn flere"},
    {no_tournaments_for_filter, u"Fant ingen turneringer for dette filteret."},
    {selected_tournament_id_message, u"Valgt turnerings-ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistikk"},
    {error_title, u"Feil"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Navn & type"},
    {tab_match_results, u"Kampresultater"},
    {tab_player_rights, u"Spillerrettigheter"},
    {tab_special_group, u"Spesialgruppe"},
    {tab_winner, u"Vinner"},
    {tab_location, u"Sted"},
    {tab_other, u"Annet"},
    {tab_post, u"Innlegg"},
    {tab_test_delete, u"Test/Slett"},
    {progress_label, u"Fremgang: {1} % fullført."},
    {estimated_time_to_finish_label,
        u"Estimert tid til ferdigstillelse: {1} timer og {2} minutter."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnerings-ID: {1}"},
    {tournament_name_display, u"Navn: {1}"},
    {registered_players_with_max_label, u"Registrerte spillere: {1} av maksimalt {2}"},
    {registered_players_label, u"Registrerte spillere: {1}"},
    {registration_status_display, u"Registreringsstatus: {1}"},
    {tournament_status_label, u"Turneringsstatus: {1}"},
    {tournament_status_playing, u"Turneringen pågår fortsatt"},
    {tournament_status_closed, u"Turneringen er lukket"},
    {created_date_label, u"Opprettet: {1}"},
    {organizer_label, u"Arrangør: {1}"},
    {address_copied_message, u"Adressen er kopiert"},
    {latitude_label, u"Breddegrad"},
    {longitude_label, u"Lengdegrad"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turneringsnavn:"},
    {tournament_type_label, u"Turneringstype:"},
    {number_of_courts_label, u"Antall baner:"},
    {court_singular, u"bane"},
    {court_plural, u"baner"},
    {average_match_result_label, u"Gjennomsnittlig kampresultat:"},
    {games_per_hour_label, u"Partier per time på én bane:"},
    {announce_end_of_round_label, u"Kunngjør slutten på runden:"},
    {announce_option_no, u"1. Nei"},
    {announce_option_yes_no_service, u"2. Ja, uten serve"},
    {announce_option_yes_with_service, u"3. Ja, med serve"},
    {players_can_enter_results_label, u"Kan spillerne legge inn kampresultater?"},
    {other_players_can_see_tournament_label, u"Kan andre spillere se turneringen din?"},
    {max_players_label, u"Maksimalt antall registrerte spillere:"},
    {max_players_no_limit, u"Ingen grense"},
    {player_name_display_label, u"Visning av spillernavn:"},
    {display_option_full, u"Fulle navn"},
    {display_option_abbreviated, u"Forkortede navn"},
    {skip_matches_in_special_group_label,
        u"Hoppe over kamper der 2 spillere fra spesialgruppen ville spilt sammen?"},
    {skip_matches_out_of_special_group_label,
        u"Hoppe over kamper der 2 spillere utenfor spesialgruppen ville spilt sammen?"},
    {winner_determination_label, u"Vinneren av turneringen avgjøres slik:"},
    {winner_option_from_all, u"1 blant alle spillere"},
    {winner_option_outside_special, u"1 utenfor spesialgruppen"},
    {winner_option_separately, u"2 hver for seg (1 fra spesialgruppen og 1 utenfor)"},
    {min_matches_for_winner_label,
        u"Minste antall kamper en spiller må spille for å bli kåret til vinner:"},
    {can_suspended_player_win_label,
        u"Kan en spiller som for øyeblikket er suspendert, bli kåret til vinner?"},
    {location_tap_to_move_label, u"Sted (trykk på kartet for å flytte):"},
    {not_authorized_to_change_location, u"Du har ikke tillatelse til å endre stedet."},
    {cannot_change_location_after_closing,
        u"Stedet kan ikke endres mer enn 24 timer etter lukkingen."},
    {show_payment_control_label, u"Vise kontroll over betalt deltakeravgift?"},
    {allow_final_match_label,
        u"Tillate en finalekamp etter at turneringen er lukket, for å finne det beste paret?"},
    {when_enough_players_available_label, u"Når nok spillere er tilgjengelige:"},
    {draw_immediately_option,
        u"Trekk en ny kamp med en gang. Dette alternativet reduserer variasjonen."},
    {wait_to_draw_option, u"Vent med trekningen til alle kamper er spilt."},
    {create_post_label,
        u"Opprett et eget innlegg for denne turneringen (bare for administratorer av nettstedet)"},
    {welcome_text_label, u"Velkomsttekst for turneringen. HTML er tillatt. (Bare administratorer)"},
    {welcome_text_hint, u"Skriv inn velkomstteksten her..."},
    {reset_tournament_warning,
        u"Hvis du krysser av i boksen, slettes alle kampresultater, og turneringen settes tilbake "
        u"til åpen registrering. Med dette alternativet kan du teste hvordan turneringen forløper, "
        u"og deretter gå tilbake til utgangstilstanden. (Endringen kan ikke angres!)"},
    {delete_tournament_warning,
        u"Hvis du krysser av i boksen, slettes turneringen når du lagrer. (Endringen kan ikke "
        u"angres!)"},
    {confirm_reset_title, u"Bekreft tilbakestilling"},
    {confirm_reset_content,
        u"Er du sikker på at du vil slette alle kampresultater og åpne registreringen igjen? Denne "
        u"handlingen kan ikke angres."},
    {confirm_deletion_title, u"Bekreft sletting"},
    {confirm_deletion_content,
        u"Er du sikker på at du vil slette hele turneringen? Dette kan ikke angres!"},
    {confirm_button, u"Bekreft"},
    {not_authorized_generic,
        u"Du har ikke tillatelse til å endre parameterne for denne turneringen."},
    {cannot_change_params_after_closing,
        u"Turneringsparameterne kan ikke endres mer enn 24 timer etter lukkingen."},
    {variables_for_estimation_note,
        u"– Variabler som brukes til å anslå når turneringen blir ferdig."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Du har ikke tillatelse til å endre parameterne for turnering nr. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Les mer"},
    {read_less_button, u"Les mindre"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Trinn 1: Bli med i turneringen"},
    {wizard_step1_desc,
        u"Som arrangør deltar du vanligvis i turneringen. Hvis du bare administrerer den, kan du "
        u"hoppe over dette trinnet."},
    {wizard_btn_join, u"Bli med"},
    {wizard_btn_skip, u"Hopp over"},
    {wizard_step2_title, u"Trinn 2: Legg til spillere"},
    {wizard_step2_desc, u"Du har {1} spillere. Du trenger minst {2} for å starte."},
    {wizard_btn_add_from_db, u"Legg til fra DB"},
    {wizard_btn_register_new, u"Registrer ny"},
    {wizard_step3_title, u"Trinn 3: Steng registreringen"},
    {wizard_step3_desc,
        u"Du har nok spillere. Steng registreringen for å forberede kampprogrammet for "
        u"turneringen."},
    {wizard_btn_close_registration, u"Steng registreringen"},
    {wizard_step4_title, u"Trinn 4: Start kampene"},
    {wizard_step4_desc,
        u"Registreringen er stengt. Gå til fanen 'Pågående' for å sette opp første runde med "
        u"kamper."},
    {wizard_btn_go_to_ongoing, u"Gå til pågående kamper"},
    {wizard_snack_select_ongoing, u"Velg fanen 'Pågående' nederst."},
    {wizard_error_msg, u"Feil: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"KAMP-ID:{1} {2} starter å spille først."},
    {team_1_label, u"Lag 1"},
    {team_2_label, u"Lag 2"},
    {position_L1, u"V1"},
    {position_R1, u"H1"},
    {position_L2, u"V2"},
    {position_R2, u"H2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Legg inn resultat"},
    {hide_checkbox_label, u"Skjul"},
    {score_1_label, u"Poeng 1"},
    {score_2_label, u"Poeng 2"},
    {no_matches_to_play, u"Det er ingen kamper å spille for øyeblikket."},
    {matches_not_drawn_yet, u"Kampene er ikke trukket ennå."},
    {close_registration_to_draw,
        u"Når du stenger registreringen av spillere, blir kampene trukket."},
    {tournament_is_closed, u"Turneringen er lukket."},
    {error_during_request, u"Feil under forespørsel: {1}"},
    {an_error_occurred, u"Det oppstod en feil: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Som turneringsarrangør kan du nå:"},
    {continue_to_next_round_button, u"Fortsett til neste runde"},
    {hide_message_button, u"Skjul denne meldingen"},
    {special_group_notice_title,
        u"Oppsettet krever at det velges en spiller fra en spesialgruppe til hvert lag. "
        u"Spesialgruppen har ikke nok spillere."},
    {special_group_notice_do_at_least, u"Gjør minst én av følgende:"},
    {special_group_notice_option1,
        u"1. Legg til det nødvendige antallet spillere i spesialgruppen."},
    {special_group_notice_option2,
        u"2. Endre innstillingen for denne parameteren: Redigering av turnering ... "
        u"->Spesialgruppe av spillere->Hoppe over kamper der 2 spillere utenfor spesialgruppen "
        u"ville spilt sammen?"},
    // Final four
    {select_final_pairings_title, u"VELG FINALEPAR"},
    {confirm_pairings_button, u"Bekreft parene"},
    {final_match_title, u"Finalekamp"},
    {points_label, u"Poeng"},
    {save_result_button, u"Lagre resultat"},
    {final_result_label, u"Sluttresultat"},
    {edit_final_result_tooltip, u"Rediger sluttresultat"},
    // Players table and player options
    {players_count_header, u"Spillere ({1})"},
    {registration_status, u"Registrering er {1}"},
    {registration_max_players_reached, u", men maksimalt antall spillere er nådd"},
    {no_players_yet, u"Ingen spillere har registrert seg for turneringen ennå."},
    {col_order, u"Rekkefølge"},
    {col_state, u"Status"},
    {col_match_count, u"Antall\nkamper"},
    {col_won, u"Vunnet"},
    {col_lost, u"Tapt"},
    {col_ratio, u"Forhold"},
    {col_trend, u"Trend"},
    {col_payment, u"Betaling"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Meld deg på turneringen"},
    {log_out_tournament, u"Meld deg av turneringen"},
    {add_player_from_db, u"Legg til en spiller fra databasen"},
    {register_new_player, u"Registrer og legg til en ny spiller"},
    {remove_player_from_tournament, u"Fjern en spiller fra turneringen"},
    {suspend_player_game, u"Sett en spiller på pause"},
    {restore_player_game, u"La en spiller fortsette"},
    {add_player_special_group, u"Legg til en spiller i spesialgruppen"},
    {remove_player_special_group, u"Fjern en spiller fra spesialgruppen"},
    {confirm_payment, u"Bekreft en betaling"},
    {remove_payment, u"Fjern en betaling"},
    // Played games
    {filter_by_player_label, u"Filtrer etter spiller:"},
    {no_matches_played_yet, u"Det er ikke spilt en eneste kamp ennå."},
    {match_id_display, u"KAMP-ID: {1}"},
    {edit_match_results_tooltip, u"Rediger kampresultater"},
    // Player statistics
    {please_select_a_player, u"Velg en spiller:"},
    {statistical_data_for_player, u"Statistiske data for {1}"},
    {no_players_for_statistics, u"Det er ingen spillere i turneringen å vise statistikk for."},
    {col_header_player, u"Spiller"},
    {col_header_team_left, u"Lag\nVenstre"},
    {col_header_team_right, u"Lag\nHøyre"},
    {col_header_opponent, u"Motstander"},
    {col_header_opponent_left, u"Motstander\nVenstre"},
    {col_header_opponent_right, u"Motstander\nHøyre"},
    {col_header_total, u"Totalt"},
    // Match result correction
    {edit_match_id_title, u"Rediger kamp-ID: {1}"},
    {please_enter_valid_scores, u"Skriv inn gyldige resultater."},
    {match_hidden_label, u"(Kamp skjult)"},
    {editing_not_allowed,
        u"Redigering av resultater er ikke tillatt for denne turneringen for øyeblikket."},
    {no_played_matches_to_edit, u"Ingen spilte kamper å redigere."},
    // Shown by several match play screens
    {no_tournament_data, u"Ingen turneringsdata tilgjengelig."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Bekreft betalinger"},
    {all_payments_recorded, u"Alle betalinger er registrert."},
    {remove_payments_title, u"Fjern betalinger"},
    {no_payments_to_remove, u"Ingen betalinger å fjerne."},
    {add_to_special_group_title, u"Legg til i spesialgruppe"},
    {no_players_to_select, u"Ingen spillere å velge."},
    {remove_from_special_group_title, u"Fjern fra spesialgruppe"},
    {special_group_is_empty, u"Spesialgruppen er tom."},
    {suspend_player_title, u"Suspender spiller"},
    {no_active_players_to_suspend, u"Ingen aktive spillere å suspendere."},
    {restore_player_title, u"Gjeninnsett spiller"},
    {no_players_to_restore, u"Ingen spillere å gjeninnsette."},
    {all_players_option, u"Alle spillere"},
    {search_player_label, u"Søk etter spiller"},
    {request_failed_message, u"Forespørselen mislyktes: {1}"},
    // Add player page
    {add_player_title, u"Legg til spiller"},
    {done_player_added_button, u"Ferdig. Spiller lagt til."},
    {loading_title, u"Laster..."},
    // Create player page
    {create_new_player_title, u"Opprett ny spiller"},
    {create_player_button, u"Opprett spiller"},
    {first_name_label, u"Fornavn"},
    {last_name_label, u"Etternavn"},
    {network_error_registration, u"Nettverksfeil under registrering: {1}"},
    {outcome_not_known_message, u"Handlingen kan ha blitt utført; om den ble det, er ikke kjent."},
    {tournament_reload_failed,
        u"Turneringen kunne ikke lastes inn på nytt, og siden viser den slik den var: {1}"},
    {network_error_joining, u"Nettverksfeil under tilslutning til turnering: {1}"},
    // Remove player page
    {remove_player_title, u"Fjern spiller"},
    {search_label, u"Søk"},
    {no_players_for_removal, u"Ingen spillere å fjerne."},
    {selected_tournament_changed,
        u"En annen turnering er valgt i mellomtiden. Ingenting ble lagret."},
    {no_tournament_selected_error, u"Ingen turnering valgt."},
    // Registration page
    {player_registration_title, u"Spillerregistrering"},
    {surname_label, u"Etternavn"},
    {register_button, u"Registrer deg"},
    // Profile editing and deletion
    {display_name_label, u"Visningsnavn"},
    {new_password_label, u"Nytt passord"},
    {repeat_password_label, u"Gjenta passordet"},
    {save_changes_button, u"Lagre endringer"},
    {delete_profile_button, u"Slett profil"},
    {delete_profile_dialog_title, u"Slette profilen?"},
    {delete_profile_dialog_content,
        u"Denne handlingen kan ikke angres. Alle dataene dine blir slettet permanent. Er du sikker "
        u"på at du vil fortsette?"},
    {delete_button_label, u"SLETT"},
    {first_name_required_error, u"Fornavn er påkrevd"},
    {last_name_required_error, u"Etternavn er påkrevd"},
    {display_name_required_error, u"Visningsnavn er påkrevd"},
    {repeat_password_error, u"Gjenta det nye passordet"},
    {passwords_do_not_match_error, u"Passordene samsvarer ikke"},
    {failed_to_load_profile, u"Kunne ikke laste inn profilen."},
    {failed_to_delete_profile, u"Kunne ikke slette profilen."},
    // Create tournament page
    {create_a_new_tournament_title, u"Opprett en ny turnering"},
    {unknown_type_label, u"Ukjent type"},
    {confirm_create_tournament_dialog_title, u"Opprett turnering"},
    {confirm_create_tournament_dialog_content,
        u"Vil du virkelig lage en ny turnering av typen \"{1}\"?"},
    {create_button_label, u"Opprett"},
    {error_loading_tournament_types, u"Feil ved lasting av turneringstyper: {1}"},
    // Add organizer page
    {search_user_label, u"Søk etter bruker"},
    {done_button, u"Ferdig"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Generell hjelp"},
    {help_create_tournament_title, u"Hvordan oppretter man en turnering?"},
    {help_log_in_tournament_title, u"Hvordan melder man seg på turneringen?"},
    {help_basic_management_tournament_title, u"Grunnleggende turneringsadministrasjon"},
    {help_advanced_management_tournament_title, u"Avansert turneringsadministrasjon"},
    {help_example1_title, u"Eksempel 1: åpen registrering"},
    {help_example2_title, u"Eksempel 2: under turneringen"},
    {help_example3_title, u"Eksempel 3: singel fullført"},
    {help_example4_title, u"Eksempel 4: dobbel fullført"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Vil du åpne eksempelturneringen og få rollen som administrator, slik at du kan prøve å "
        u"arbeide med turneringen?"},
    {next_steps_title, u"Neste trinn"},
    {next_guides_prompt,
        u"Flott! Nå kan du gå gjennom veiledningene for de to vanligste aktivitetene, eller "
        u"fortsette rett til appen."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Hvis du er ny her, kan du begynne med hjelpen under ikonet 'Hjelp'.\n(2) Ellers kan "
        u"du utforske appen på egen hånd: åpne en eksisterende turnering fra databasen, eller "
        u"opprett din egen."},
    {help_general_step2,
        u"Appen har fire hovedfaner:\n(1) 'Turneringer': valg av turneringer og innstillingene "
        u"deres.\n(2) 'Spillere': administrasjon av spillerne.\n(3) 'Pågående': de aktuelle "
        u"kampene og registrering av resultatene.\n(4) 'Spilte': listen over spilte kamper."},
    {help_create_tournament_step1,
        u"(1) Når du starter appen for første gang, er ingen turnering valgt.\n(2) En ny turnering "
        u"opprettes i fanen 'Turneringer'.\n(3) Trykk på knappen 'Mer'."},
    {help_create_tournament_step2,
        u"(1) Menyen tilbyr å laste inn en eksisterende turnering fra databasen.\n(2) Eller å "
        u"opprette din egen turnering."},
    {help_create_tournament_step3,
        u"(1) Trykk på knappen for ønsket turneringstype.\n(2) Bekreft at turneringen skal "
        u"opprettes."},
    {help_create_tournament_step4,
        u"(1) Den nye turneringen vises i fanen 'Turneringer'.\n(2) Den vises også i mappen "
        u"'Turneringsdetaljer'.\n(3) Her står turneringens nummer.\n(4) Her står arrangøren."},
    {help_log_in_tournament_step1,
        u"(1) Denne veiledningen bruker eksempelturneringen 'Eksempel 1'.\n(2) Registreringen til "
        u"denne turneringen er åpen.\n(3) Arrangøren stenger registreringen før kampene "
        u"begynner.\n(4) Så langt har 13 spillere registrert seg."},
    {help_log_in_tournament_step2,
        u"(1) Fanen 'Spillere' viser de registrerte spillerne.\n(2) Trykk på denne knappen for å "
        u"registrere deg; når kampene er trukket, finner du dine i fanen 'Pågående'."},
    {help_log_in_tournament_step3,
        u"(1) Hver spiller melder seg på eller av selv.\n(2) Arrangøren kan legge til spillere fra "
        u"databasen, eller registrere nye spillere og legge dem til."},
    {help_basic_management_tournament_step1,
        u"(1) Dette er en eksempelturnering.\n(2) Registreringen er allerede stengt."},
    {help_basic_management_tournament_step2,
        u"(1) Registreringslenken fungerer ikke mens registreringen er stengt.\n(2) Arrangøren kan "
        u"legge til spillere fra spillerdatabasen én etter én, også under turneringen. "
        u"Administratoren av nettstedet kan begrense tilgangen til denne databasen av "
        u"personvernhensyn."},
    {help_basic_management_tournament_step3,
        u"(1) Her bestemmer arrangøren om spillere kan registrere seg."},
    {help_basic_management_tournament_step4,
        u"(1) Bare administratoren av turneringen kan gjøre disse justeringene."},
    {help_basic_management_tournament_step5,
        u"(1) Når nok kamper er spilt, avslutter arrangøren turneringen her."},
    {help_advanced_management_tournament_step1,
        u"(1) Dette er en eksempelturnering.\n(2) Denne fanen inneholder alle innstillingene for "
        u"turneringen."},
    {help_advanced_management_tournament_step2,
        u"(1) Antall tilgjengelige baner.\n(2) Navnet på turneringen.\n(3) Turneringstypen."},
    {help_advanced_management_tournament_step3,
        u"(1) Variablene som brukes til å anslå hvor lang tid turneringen vil ta."},
    {help_advanced_management_tournament_step4,
        u"(1) Disse innstillingene danner blandede par (mann + kvinne, voksen + barn).\n(2) "
        u"Endringer lagres med lagreknappen, som bare administratoren kan bruke."},
    {help_advanced_management_tournament_step5,
        u"(1) Administratorrettigheter kan gis til flere personer."},
    {help_example1_step1,
        u"(1) 13 tennisspillere i verdensklasse, 7 menn og 6 kvinner, har registrert seg.\n(2) "
        u"Registreringen er fortsatt åpen.\n(3) Alle brukere kan endre denne eksempelturneringen. "
        u"Klikk på fanen 'Turneringer' for å begynne på nytt med de opprinnelige innstillingene."},
    {help_example1_step3,
        u"(1) Du kan også registrere deg for denne turneringen via denne lenken."},
    {help_example1_step4, u"(1) Her står navnet på arrangøren, som kan endre alle innstillinger."},
    {help_example1_step5,
        u"(1) Spillere kan ta pause når som helst og får ingen kamper mens de har pause (her den "
        u"4. spilleren).\n(2) Arrangøren kan holde oversikt over betalingen av deltakeravgift (her "
        u"har den 2., 4. og 6. spilleren betalt).\n(3) Via denne knappen kan du sette spillere "
        u"på pause, legge til spillere og håndtere spesialgruppen og betalinger."},
    {help_example1_step6,
        u"(1) Administratoren kan sette enhver spiller på pause og la vedkommende fortsette, en "
        u"spiller bare seg selv; pauser vises i tabellen.\n(2) Arrangøren kan legge til spillere "
        u"fra spillerdatabasen én etter én, også under turneringen. Administratoren av nettstedet "
        u"kan begrense tilgangen til denne databasen av personvernhensyn.\n(3) Registreringslenken "
        u"er bare åpen for andre spillere mens registreringen er åpen."},
    {help_example1_step7,
        u"(1) Arrangøren kan plassere spillere i en spesialgruppe (her alle kvinnene); navnene "
        u"deres er uthevet i farge.\n(2) Registrerte betalinger av deltakeravgift håndteres her."},
    {help_example2_step1,
        u"(1) De samme 13 spillerne som i det første eksemplet.\n(2) Registreringen er "
        u"stengt.\n(3) Alle brukere kan endre denne eksempelturneringen. Klikk på fanen "
        u"'Turneringer' for å begynne på nytt med de opprinnelige innstillingene."},
    {help_example2_step2,
        u"(1) For å tilbakestille eksemplet åpner du fanen 'Test/Slett'.\n(2) Kryss av i boksen "
        u"som sletter turneringen.\n(3) Lagre endringen.\n(4) Kjør denne hjelpen på nytt."},
    {help_example2_step3,
        u"(1) Hver spiller har spilt 3 eller 4 kamper. Et \"!\" etter tallet markerer en spiller "
        u"som ennå ikke har spilt nok kamper til å bli kåret til vinner."},
    {help_example2_step4,
        u"(1) Her angir du hvor mange kamper en spiller må ha spilt for å bli kåret til vinner."},
    {help_example2_step5,
        u"(1) Vunne partier (eller poeng).\n(2) Tapte partier (eller poeng).\n(3) Forholdet mellom "
        u"dem, som avgjør rangeringen.\n(4) Trenden: hvor mange kamper på rad som er vunnet eller "
        u"tapt.\n(5) Når runden skal avsluttes: kampene hver spiller fortsatt har igjen å spille."},
    {help_example2_step6,
        u"(1) Når du ber om slutten på turneringsrunden, vises en anslått tid for turneringen."},
    {help_example2_step7,
        u"(1) For et pålitelig anslag bør du gå gjennom og justere parameterne merket med *."},
    {help_example2_step8,
        u"(1) Det trekkes like mange kamper som det er tilgjengelige baner.\n(2) Den uthevede "
        u"linjen viser turneringens nummer og navn og hvem som starter.\n(3) Lag 1 venstre.\n(4) "
        u"Lag 1 høyre: denne spilleren server først.\n(5) Lag 2 venstre.\n(6) Lag 2 høyre."},
    {help_example2_step9,
        u"(1) For å hoppe over en kamp krysser du av i denne boksen og trykker på Lagre.\n(2) "
        u"Feltet for resultatet.\n(3) Lagreknappen trekker neste kamp i henhold til "
        u"innstillingene; bare en spiller i denne kampen, arrangøren eller administratoren av "
        u"nettstedet kan bruke den."},
    {help_example3_step1,
        u"(1) De 12 tennisspillerne fra de forrige eksemplene spiller badminton singel, uavhengig "
        u"av kjønn.\n(2) Registreringen er stengt.\n(3) Alle brukere kan endre denne "
        u"eksempelturneringen. Klikk på fanen 'Turneringer' for å begynne på nytt med de "
        u"opprinnelige innstillingene."},
    {help_example3_step3,
        u"(1) Turneringen er avsluttet.\n(2) Vinnerne i kategorien for det mest ideelle paret og "
        u"vinneren i kategorien for beste spiller kunngjøres."},
    {help_example3_step4,
        u"(1) Spillerne har spilt ulikt antall kamper fordi eksempelspillerne Mila Varenko og "
        u"Teodor Halvik avbrøt turneringen underveis.\n(2) Avkrysningsboksen ved siden av navnene "
        u"til Mila Varenko og Teodor Halvik viser at de fortsatt har pause."},
    {help_example3_step5,
        u"(1) Antall spilte kamper avgjør ikke rangeringen, bare forholdet mellom vunne og tapte "
        u"poeng.\n(2) Runden trenger ikke å fullføres, for eksempel når Mila Varenko og Teodor "
        u"Halvik ikke kommer tilbake og alle-mot-alle-runden ikke kan gjøres ferdig."},
    {help_example3_step6,
        u"(1) Dette alternativet kan hindre at en fraværende spiller blir kåret til vinner."},
    {help_example3_step7,
        u"(1) Tabellen over alle spilte kamper.\n(2) Filtrering etter spiller fungerer bare når du "
        u"er logget inn."},
    {help_example3_step8,
        u"(1) Med et spillerfilter valgt kan du åpne den detaljerte statistikken til spilleren."},
    {help_example3_step9, u"(1) Arrangøren kan rette et feilregistrert resultat."},
    {help_example4_step1,
        u"(1) 6 tennisspillere, 3 menn og 3 kvinner, spiller sandvolleyball.\n(2) Registreringen "
        u"er stengt.\n(3) Turneringen er allerede lukket fordi runden er avsluttet.\n(4) Alle "
        u"brukere kan endre denne eksempelturneringen. Klikk på fanen 'Turneringer' for å begynne "
        u"på nytt med de opprinnelige innstillingene."},
    {help_example4_step3,
        u"(1) Spillerne har spilt svært ulikt antall kamper; dette skyldes innstillingene for "
        u"spesialgruppen."},
    {help_example4_step4,
        u"(1) Denne innstillingen holder to medlemmer av spesialgruppen utenfor samme par (ingen "
        u"kvinne + kvinne-par).\n(2) Denne innstillingen tillater par av to spillere utenfor "
        u"spesialgruppen (mann + mann-par)."},
    {help_example4_step5,
        u"(1) Bytt til fanen 'Spilte'.\n(2) En kvinne er valgt som filter.\n(3) Hun spilte bare "
        u"sammen med menn, mens motstanderne hennes var mann + kvinne- eller mann + mann-par."},
    {help_example4_step6,
        u"(1) Statistikken hennes, lest linje for linje.\n(2) Hver linje begynner med navnet på "
        u"den andre spilleren.\n(3) Denne kolonnen teller kampene med den spilleren som makkeren "
        u"hennes til venstre.\n(4) Denne kolonnen teller kampene med den spilleren som makkeren "
        u"hennes til høyre."},
    {help_example4_step7,
        u"(1) Denne kolonnen teller kampene mot den spilleren.\n(2) Denne kolonnen legger sammen "
        u"antallet som makker og som motstander.\n(3) Tabellen viser at hun aldri spilte sammen "
        u"med en kvinne og spilte én gang med hver mann.\nDermed ble turneringsrunden, som gikk ut "
        u"på at alle skulle spille med alle så langt innstillingene tillater det, avsluttet."},
    {help_example4_step8,
        u"(1) En runde er avsluttet når ingen spiller har en kamp igjen. I dobbel kan den også "
        u"avsluttes med høyst 3 spillere som har 1 kamp igjen, når det ikke finnes 4 spillere som "
        u"ennå ikke har spilt sammen."},
    {help_example4_step9,
        u"(1) Filteret er satt til en av mennene.\n(2) Mennene spilte 2 kamper mer enn medlemmene "
        u"av spesialgruppen (kvinnene)."},
    {help_example4_step10,
        u"(1) Denne mannen spilte med alle spillerne, og serven gikk jevnt på omgang."},
    {help_example4_step11,
        u"(1) Hvor mange flere kamper skulle til for at hvert par møtes to ganger, slik at serven "
        u"veksler? Prøv denne parameteren."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Denne appen hjelper deg med å administrere zenqua-turneringer."},
    {intro_slide1_subtitle,
        u"Du kan arrangere dem i idretter som tennis, padel, badminton, squash eller "
        u"sandvolleyball."},
    {intro_slide2_title, u"I zenqua-turneringer blir ingen eliminert."},
    {intro_slide2_subtitle,
        u"Alle spiller mot alle – noen ganger mer enn én gang, avhengig av antall spillere."},
    {intro_slide3_title,
        u"Alle turneringsdata lagres i skyen slik at de kan deles med andre spillere."},
    {intro_slide3_subtitle, u"Du kan velge lagringssted i skyen i innstillingene."},
    {intro_slide4_title, u"Du kan opprette din egen turnering i denne appen."},
    {intro_slide4_subtitle, u"Hver sky kan støtte ulike idretter og tildele brukerrettigheter."},
    {intro_slide5_title,
        u"Hver turnering kan være forskjellig takket være fleksible innstillinger."},
    {intro_slide5_subtitle, u"Du kan til og med simulere turneringen på forhånd i testmodus."},
    {intro_slide6_title, u"Definer en spesialgruppe for å tilpasse sammensetningen av kamper."},
    {intro_slide6_subtitle,
        u"Tillat for eksempel bare blandede par eller kombinasjoner av voksen + barn."},
    {intro_slide7_title,
        u"Spillerne kan selv registrere seg, rapportere resultater eller sette deltakelsen på "
        u"pause."},
    {intro_slide7_subtitle, u"Disse handlingene avhenger av tillatelsene som er satt i skyen."},
    {intro_slide8_title, u"Vinneren er spilleren med best forhold mellom seire og tap."},
    {intro_slide8_subtitle,
        u"Det kan være flere vinnere, avhengig av innstillingene for spesialgruppen eller en "
        u"finalekamp."},
    {intro_title_not_found, u"Tittel ikke funnet"},
    {intro_subtitle_not_found, u"Undertittel ikke funnet"},
    {intro_asset_not_found, u"Ressurs ikke funnet:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Hjelp og deling"},
    {player_options_button, u"Spillervalg"},
    {settings_menu_button, u"Innstillinger"},
    {tournament_options_button, u"Turneringsvalg"},
};

// Stands at namespace scope, so it is part of the build and no caller has to run it. Rules to keep
// when editing the entries: the keys are bare enumerators, so a misspelled one does not compile.
// Adjacent literals are joined with nothing between them, so a piece that ends mid-sentence
// carries its own space, as in "fra denne " followed by "datamaskinen". Spaces and hyphens at the
// edge of a whole text count too: "Installer da ", "Zenqua-turneringer" and "-pluginet på
// nettstedet ditt." read as one sentence only with them in place.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table must be computed entirely by the compiler: if indexing the entries is
// not a constant expression, the build stops here. Nothing is left to do at program start, so an
// object constructed during static initialization elsewhere still finds the table complete. The
// table and the string literals behind it have static storage and last until the program ends, so
// they outlive an instance of the class built on them. The name stays private to this translation
// unit through the unnamed namespace.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Passes the language code and the ready table to the base and has nothing left to do in its body.
// Each instance is given the same constant table, so constructing another one does not index the
// texts again. QStringLiteral builds the string data for "no" at compile time, which spares a
// conversion and an allocation at run time. The code is the general one for Norwegian, a different
// string from "nb", although the wording is Bokmål; code that compares language codes has to use
// "no".
AppLocalizationsNo::AppLocalizationsNo()
    : AppLocalizations(QStringLiteral("no"), kTable)
{ }

} // namespace zq::app
