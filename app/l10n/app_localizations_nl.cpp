/*
 * Supplies the Dutch wording of the catalogue as compile-time data and hands it to the base class.
 * Each entry pairs a key with a UTF-16 text; the finished list is checked, turned into a language
 * table and passed to AppLocalizations together with the code "nl". The list, the check and the
 * table have to stay in that order, since each later step names kTexts. Keys come in unqualified
 * through the using-enum declaration, so a misspelt key stops the build. Long texts are split into
 * adjacent literals that the compiler joins without adding anything, so the space at the end of a
 * piece must be kept.
 */
#include "app/l10n/app_localizations_nl.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Uw sessie is verlopen. Log opnieuw in."},
    {change_not_kept_message,
        u"Deze wijziging kon niet worden opgeslagen en gaat verloren wanneer het programma wordt "
        u"gesloten."},
    {sign_out_not_kept_message,
        u"U bent voorlopig afgemeld, maar de aanmelding kon niet van deze computer worden "
        u"verwijderd: bij de volgende start bent u weer aangemeld."},
    {server_error_occurred, u"Er is een fout opgetreden op de server."},
    {operation_failed_message, u"Bewerking mislukt"},
    {action_completed_successfully, u"Actie succesvol voltooid."},
    {error_tournament_data_load_failed, u"De toernooigegevens konden niet worden geladen."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Kan geen organisator toevoegen: het toernooi is gesloten."},
    {error_add_player_forbidden, u"U heeft geen toestemming om spelers toe te voegen."},
    {error_add_player_tournament_closed,
        u"Het toernooi is gesloten. Er kunnen geen nieuwe spelers worden toegevoegd."},
    {error_auth_forbidden, u"Verboden."},
    {error_auth_insufficient_permissions, u"Onvoldoende rechten."},
    {error_auth_not_authenticated, u"Gebruiker niet geverifieerd."},
    {error_auth_not_authorized, u"Niet gemachtigd."},
    {error_auth_not_logged_in, u"Niet ingelogd."},
    {error_auth_unauthorized, u"Niet geautoriseerd."},
    {error_auth_unauthorized_or_expired, u"Niet geautoriseerd of token verlopen."},
    {error_bad_data, u"Onjuiste gegevens."},
    {error_create_failed, u"Het aanmaken van het toernooi is mislukt."},
    {error_create_missing_type, u"Ontbrekende tournament_type."},
    {error_db_save_result_failed, u"Databasefout bij het opslaan van het resultaat."},
    {error_db_update_failed, u"Het bijwerken van het toernooi is mislukt."},
    {error_delete_profile_admin_forbidden,
        u"Beheerders kunnen niet via dit eindpunt worden verwijderd."},
    {error_delete_profile_failed, u"Het verwijderen van het gebruikersprofiel is mislukt."},
    {error_delete_profile_not_logged_in, u"U moet ingelogd zijn om een profiel te verwijderen."},
    {error_edit_match_forbidden, u"U heeft geen toestemming om deze wedstrijd te bewerken."},
    {error_edit_match_results_closed,
        u"De mogelijkheid om wedstrijdresultaten te wijzigen is gesloten."},
    {error_example_tournament_not_found, u"Voorbeeldtoernooi niet gevonden."},
    {error_forgot_password_email_required, u"Een e-mailadres is verplicht."},
    {error_forgot_password_send_failed, u"Kan de resetlink niet verzenden."},
    {error_google_login_audience_mismatch, u"De doelgroep van het token komt niet overeen."},
    {error_google_login_invalid_token, u"Ongeldig Google ID-token."},
    {error_google_login_missing_email, u"E-mailadres ontbreekt in de tokengegevens."},
    {error_google_login_missing_token, u"Google ID-token ontbreekt."},
    {error_google_login_user_creation_failed, u"Kan het gebruikersaccount niet aanmaken."},
    {error_invalid_action, u"Ongeldige actie."},
    {error_invalid_data, u"Ongeldige gegevens."},
    {error_invalid_example_number, u"Ongeldig voorbeeldnummer."},
    {error_invalid_tournament_id, u"Ongeldig toernooi-ID."},
    {error_invalid_tournament_statistics, u"Ongeldige toernooistatistieken."},
    {error_login_invalid_credentials, u"Ongeldige inloggegevens."},
    {error_login_missing_credentials, u"E-mailadres en wachtwoord zijn verplicht."},
    {error_match_not_found, u"Wedstrijd niet gevonden."},
    {error_missing_tournament_id, u"Ontbrekende tournament_id."},
    {error_missing_tournament_or_player_id, u"Toernooi- of speler-ID ontbreekt."},
    {error_not_admin_permission, u"U heeft geen toestemming om dit toernooi te wijzigen."},
    {error_payment_not_found, u"Betaling niet gevonden."},
    {error_post_creation_forbidden,
        u"U heeft niet de benodigde rechten om een bericht aan te maken."},
    {error_profile_passwords_do_not_match, u"De wachtwoorden komen niet overeen."},
    {error_registration_creation_failed, u"Fout bij het aanmaken van het account."},
    {error_registration_email_exists, u"Er bestaat al een gebruiker met dit e-mailadres."},
    {error_registration_incomplete_data, u"Onvolledige gegevens."},
    {error_registration_is_closed, u"De registratie voor dit toernooi is gesloten."},
    {error_registration_max_players, u"Maximaal aantal spelers bereikt."},
    {error_remove_player_has_played,
        u"De speler heeft al een wedstrijd gespeeld en kan niet worden verwijderd."},
    {error_remove_player_not_in_tournament, u"De speler neemt niet deel aan het toernooi."},
    {error_special_group_add_closed,
        u"De mogelijkheid om spelers aan een speciale groep toe te voegen is gesloten."},
    {error_suspend_player_forbidden, u"U mag deze speler niet uitschakelen."},
    {error_suspend_player_tournament_closed,
        u"Tijdelijk uitschakelen is voor dit toernooi gesloten."},
    {error_toggle_reg_not_enough_players,
        u"Het toernooi heeft niet genoeg spelers om de registratie te sluiten."},
    {error_toggle_reg_when_tournament_closed,
        u"De registratie kan niet worden geopend als het toernooi gesloten is."},
    {error_toggle_tournament_when_reg_open,
        u"Een toernooi kan niet worden gesloten zolang de registratie van spelers open is."},
    {error_toggle_unknown_action, u"Onbekend type schakelactie."},
    {error_tournament_closed_for_changes,
        u"Het toernooi is al gesloten. Wijzigingen zijn niet toegestaan."},
    {error_tournament_is_closed, u"Het toernooi is gesloten."},
    {error_tournament_not_found, u"Toernooi niet gevonden."},
    {error_unregister_player_has_played,
        u"De speler kan niet worden verwijderd, omdat hij of zij al een wedstrijd heeft gespeeld."},
    {error_user_not_found, u"Gebruiker niet gevonden."},
    // Success texts
    {all_players_restored_successfully, u"Alle spelers hebben hun deelname hervat."},
    {all_players_suspended_successfully, u"Alle spelers hebben hun deelname tijdelijk opgeschort."},
    {example_organizer_added_successfully,
        u"Je bent toegevoegd als organisator. Toernooi wordt geladen..."},
    {google_login_successful, u"Inloggen met Google gelukt."},
    {login_successful, u"Inloggen is gelukt."},
    {match_result_changed_successfully, u"Het resultaat van wedstrijd nr. {1} is gewijzigd."},
    {match_result_updated_successfully, u"Wedstrijdresultaat opgeslagen."},
    {notification_hidden_successfully, u"Melding verborgen."},
    {organizer_added_successfully, u"Organisatorrechten toegekend."},
    {password_reset_sent_successfully,
        u"Als dit adres geregistreerd is, ontvang je een e-mail met instructies om je wachtwoord "
        u"te resetten."},
    {payment_recorded_successfully, u"Betaling geregistreerd."},
    {payment_removed_successfully, u"De betaling voor {1} is verwijderd."},
    {player_added_to_special_group_successfully, u"Speler toegevoegd aan de speciale groep."},
    {player_added_to_tournament_successfully, u"Speler {1} is aan het toernooi toegevoegd."},
    {player_already_in_special_group, u"De speler zit al in de speciale groep."},
    {player_not_in_special_group, u"De speler zat niet in de speciale groep."},
    {player_removed_from_special_group_successfully, u"Speler verwijderd uit de speciale groep."},
    {player_removed_from_tournament_successfully, u"Speler {1} is uit het toernooi verwijderd."},
    {profile_deleted_successfully, u"Profiel succesvol verwijderd."},
    {profile_updated_successfully, u"Profiel succesvol bijgewerkt."},
    {registration_toggled_successfully, u"Registratiestatus van het toernooi gewijzigd."},
    {round_continued_successfully, u"De ronde wordt voortgezet."},
    {single_player_restored_successfully, u"{1} heeft zijn/haar deelname hervat."},
    {single_player_suspended_successfully, u"{1} heeft zijn/haar deelname tijdelijk opgeschort."},
    {tokens_refreshed_successfully, u"Tokens succesvol vernieuwd."},
    {tournament_created_successfully, u"Toernooi succesvol aangemaakt."},
    {tournament_deleted_successfully, u"Het toernooi is verwijderd."},
    {tournament_ended_successfully, u"Het toernooi is nu beëindigd."},
    {tournament_registered_success, u"Je bent succesvol aangemeld voor het toernooi."},
    {tournament_state_toggled_successfully, u"Status open/gesloten van het toernooi gewijzigd."},
    {tournament_unregistered_success, u"Je bent uit het toernooi verwijderd."},
    {tournament_updated_successfully, u"Toernooi succesvol bijgewerkt."},
    {user_registered_successfully, u"Gebruiker succesvol geregistreerd en ingelogd."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua Toernooien"},
    {copy_address_tooltip, u"Adres kopiëren"},
    {filter_tournaments_tooltip, u"Toernooien filteren"},
    {next_page_tooltip, u"Volgende pagina"},
    {previous_page_tooltip, u"Vorige pagina"},
    {rating_star_label, u"{1} van 5 sterren"},
    {location_permission_title, u"Locatietoestemming"},
    {location_permission_content,
        u"Deze app gebruikt uw locatie om toernooien in de buurt aan te bevelen. Sta "
        u"locatietoegang toe in de instellingen van uw apparaat."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Het laden van toernooi-details is mislukt (statuscode: {1})"},
    // Language
    {select_language_dialog_title, u"Taal selecteren"},
    // Rating prompt
    {rate_us_content, u"Hoe zou u de Zenqua Tournament-app beoordelen?"},
    {submit_button, u"Verzenden"},
    // Website choice
    {pre_selection_title, u"Websiteselectie"},
    {pre_selection_info_text,
        u"U wordt nu gevraagd een website te selecteren. Als u niet zeker weet welke u moet "
        u"kiezen, selecteer dan gewoon de eerste in de lijst."},
    {which_website_question, u"Welke website moet ik hier kiezen?"},
    {help_title, u"Help"},
    {help_select_website_content,
        u"Dit is de website van uw club of van een particulier waarbij:\n- alle vermelde adressen "
        u"voldoen aan deze twee via de plug-in in te stellen voorwaarden:\n- Hun zichtbaarheid in "
        u"deze lijst is ingeschakeld\n- Iedereen kan zich als speler registreren\n\nWebsites zijn "
        u"gesorteerd op afstand tot uw locatie."},
    {website_list_prompt_start, u"Wilt u uw site hier ook vermeld hebben? Installeer dan de "},
    {website_list_prompt_link_text, u"Zenqua Toernooien"},
    {website_list_prompt_end, u" plug-in op uw website."},
    {search_websites_label, u"Zoek websites in de lijst hieronder"},
    {select_website_hint, u"Selecteer een website uit de lijst"},
    {or_separator, u"OF"},
    {enter_website_manual_label, u"Voer een website in die begint met https:// of http://"},
    {please_enter_website_error, u"Voer een websiteadres in of selecteer er een."},
    {selected_page_message, u"Geselecteerde pagina {1}"},
    {web_details_title, u"Webdetails"},
    {supported_games_label, u"Ondersteunde spellen:"},
    {location_label, u"Locatie"},
    {none_label, u"- Geen"},
    {close_button, u"Sluiten"},
    {location_services_disabled, u"Locatievoorzieningen zijn uitgeschakeld."},
    {location_timeout_message, u"Uw locatie kon niet op tijd worden bepaald."},
    {location_permission_denied, u"Locatietoestemming is geweigerd"},
    {location_permission_denied_forever, u"Locatietoestemming is permanent geweigerd."},
    {failed_to_reach_website,
        u"Kan de opgegeven website niet bereiken of de configuratie niet ophalen. Controleer het "
        u"adres."},
    {unexpected_error_website_reg,
        u"Er is een onverwachte fout opgetreden bij het registreren van de website."},
    // QR scanner
    {point_camera_at_qr_code, u"Richt de camera op de QR-code"},
    {no_camera_available, u"Er is geen camera beschikbaar."},
    // Tournament toggle button
    {close_registration_button, u"Registratie sluiten"},
    {reopen_registration_button, u"Registratie heropenen"},
    {start_final_match_button, u"De finale starten"},
    {reopen_tournament_button, u"Het toernooi heropenen"},
    {back_to_drawn_matches_button, u"Terug naar de gelote wedstrijden"},
    {processing_request, u"Verzoek wordt verwerkt..."},
    {finalizing_match_draw, u"Wedstrijdloting wordt afgerond, even geduld..."},
    {server_timeout_error,
        u"De server doet er te lang over om te reageren. Probeer het later opnieuw."},
    {finalization_error, u"Fout tijdens het afronden."},
    // Tournament log in/out
    {log_in_out_title, u"Aan-/afmelden"},
    {loading_data_message, u"Gegevens laden..."},
    {missing_token_or_id_error, u"Kan de actie niet uitvoeren. Token of toernooi-ID ontbreekt."},
    // Shared texts
    {cancel_button, u"Annuleren"},
    {save_button, u"Opslaan"},
    {continue_button, u"Doorgaan"},
    {skip_button, u"Overslaan"},
    {yes, u"Ja"},
    {no, u"Nee"},
    {error_prefix, u"Fout: "},
    {network_error, u"Netwerkfout: {1}"},
    {not_authenticated_error, u"Niet geverifieerd. Log in."},
    {could_not_load_config_message, u"Kan de configuratie niet van de website laden."},
    {sign_in_not_kept_message,
        u"U bent voorlopig aangemeld, maar de aanmelding kon niet op deze computer worden "
        u"opgeslagen: bij de volgende start moet u zich opnieuw aanmelden."},
    {unknown_player, u"Onbekende speler"},
    {email_label, u"E-mail"},
    {password_label, u"Wachtwoord"},
    {col_name, u"Naam"},
    {sign_in_menu, u"Inloggen"},
    {edit_profile_menu, u"Profiel bewerken"},
    {rate_us_title, u"Beoordeel ons"},
    {load_tournament_menu, u"Een toernooi uit de database laden"},
    {tournament_detail_title, u"Toernooidetails"},
    {end_tournament_button, u"Het toernooi beëindigen"},
    {filter_no_filter, u"Geen filter"},
    {app_name_styled, u"ZENQUA TOERNOOIEN"},
    {registration_open, u"open"},
    {registration_closed, u"gesloten"},
    {winner_plural, u"Winnaars"},
    {winner_category_ideal_couple, u"Winnaar in de categorie van het meest ideale koppel: "},
    {game_singles_tennis, u"Tennis enkel"},
    {game_doubles_tennis, u"Tennis dubbel"},
    {game_singles_badminton, u"Badminton enkel"},
    {game_doubles_badminton, u"Badminton dubbel"},
    {game_singles_table_tennis, u"Tafeltennis enkel"},
    {game_doubles_table_tennis, u"Tafeltennis dubbel"},
    {game_singles_padel, u"Padel enkel"},
    {game_doubles_padel, u"Padel dubbel"},
    {game_beach_volleyball, u"Beachvolleybal"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Toernooien"},
    {players_bottom_nav, u"Spelers"},
    {ongoing_bottom_nav, u"Lopend"},
    {played_bottom_nav, u"Gespeeld"},
    {ongoing_matches_title, u"Lopende wedstrijden"},
    {matches_played_title, u"Gespeelde wedstrijden"},
    {reload_tournament_data_tooltip, u"Toernooigegevens opnieuw laden"},
    {help_guides_menu_title, u"Hulpgidsen"},
    {run_intro_again_menu, u"Introductie opnieuw tonen"},
    {copy_link_menu, u"Link en instructies kopiëren"},
    {share_qr_menu, u"Delen via QR"},
    {scan_qr_gallery_menu, u"QR scannen uit galerij"},
    {scan_qr_camera_menu, u"QR scannen met camera"},
    {could_not_open_link, u"Kan de link niet openen: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Update beschikbaar"},
    {update_available_content,
        u"Er zijn nieuwe gegevens voor het toernooi beschikbaar. Wilt u deze opnieuw laden?"},
    {reload_button, u"Opnieuw laden"},
    {later_button, u"Later"},
    {tournament_data_reloaded, u"Toernooigegevens opnieuw geladen."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Taal wijzigen"},
    {change_club_website_menu, u"Clubwebsite wijzigen"},
    {about_app_menu, u"Over de app"},
    {sign_out_menu, u"Uitloggen"},
    {about_app_dialog_description,
        u"Zenqua Toernooien biedt een platform voor het organiseren van allerlei sportieve enkel- "
        u"en dubbelspeltoernooien."},
    {about_app_dialog_version, u"Versie: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instructies om het toernooi te bekijken:"},
    {copy_instructions_step1_app, u"1. Installeer de \"Zenqua Toernooi\"-app vanuit Google Play:"},
    {copy_instructions_step2_website, u"2. Stel in de app de juiste clubwebsite in:"},
    {copy_instructions_step3_load, u"3. Zoek en laad toernooi nr. {1}."},
    {copy_instructions_step4_weblink, u"Of bekijk het toernooi rechtstreeks op het web:"},
    {copy_instructions_success, u"Instructies met link gekopieerd naar het klembord."},
    {copy_instructions_no_tournament, u"Geen actief toernooi geselecteerd."},
    {share_tournament_dialog_title, u"Toernooi delen"},
    {share_tournament_dialog_content,
        u"Scan deze code om het toernooi direct in de app te openen."},
    {share_tournament_dialog_playstore, u"Of download de app via Google Play"},
    {playstore_link_copied_message, u"Play Store-link gekopieerd!"},
    {no_active_tournament_message, u"Geen actief toernooi geselecteerd."},
    {analyzing_image_message, u"Afbeelding wordt geanalyseerd..."},
    {no_qr_found_message, u"Geen QR-code gevonden in de geselecteerde afbeelding."},
    {failed_to_load_qr_message, u"Laden vanuit QR-code mislukt: {1}"},
    {switch_website_confirm_message,
        u"Dit toernooi staat op een andere clubwebsite: {1}. Overschakelen? Uw sessie op de "
        u"huidige website wordt beëindigd."},
    {tournament_loaded_successfully_message, u"Toernooi succesvol geladen!"},
    {tournament_loaded_from_link_message, u"Toernooi geladen via link!"},
    // Tournament options
    {add_organizer_menu, u"Organisator toevoegen"},
    {please_log_in_message, u"Log in op uw account."},
    // Home page
    {sign_in_with_email, u"Inloggen met e-mail"},
    {create_new_account, u"Nieuw account aanmaken"},
    {privacy_policy, u"Privacybeleid"},
    {terms_of_service, u"Servicevoorwaarden"},
    // Sign-in page and password reset
    {player_login_title, u"Inloggen speler"},
    {log_in_button, u"Inloggen"},
    {forgot_password_button, u"Wachtwoord vergeten?"},
    {failed_to_log_in, u"Inloggen mislukt."},
    {connection_error, u"Verbindingsfout: {1}"},
    {reset_password_title, u"Wachtwoord resetten"},
    {enter_your_email_label, u"Voer uw e-mailadres in"},
    {please_enter_email_error, u"Voer uw e-mailadres in."},
    {send_button, u"Versturen"},
    {forgot_password_success_message,
        u"Als dit adres geregistreerd is, ontvangt u een e-mail met instructies om uw wachtwoord "
        u"te resetten."},
    // Tournament list
    {tournaments_title, u"Toernooien ({1})"},
    {search_tournaments_hint, u"Zoeken op naam..."},
    {filter_open_registration, u"Alleen open registratie"},
    {filter_still_playing, u"Nog bezig"},
    {filter_only_closed, u"Alleen gesloten"},
    {filter_where_i_am_logged_in, u"Waar ik aangemeld ben"},
    {filter_where_i_am_not_logged_in, u"Waar ik niet aangemeld ben"},
    {filter_where_i_am_admin, u"Waar ik beheerder ben"},
    {filter_where_i_am_not_admin, u"Waar ik geen beheerder ben"},
    {tooltip_registration_open, u"Registratie open"},
    {tooltip_registration_closed, u"Registratie gesloten"},
    {tooltip_tournament_active, u"Toernooi actief"},
    {tooltip_tournament_closed, u"Toernooi gesloten"},
    {load_more_button, u"Meer laden"},
    {no_tournaments_for_filter, u"Geen toernooien gevonden voor dit filter."},
    {selected_tournament_id_message, u"Geselecteerd toernooi-ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistieken"},
    {error_title, u"Fout"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Naam & type"},
    {tab_match_results, u"Wedstrijdresultaten"},
    {tab_player_rights, u"Spelersrechten"},
    {tab_special_group, u"Speciale groep"},
    {tab_winner, u"Winnaar"},
    {tab_location, u"Locatie"},
    {tab_other, u"Overig"},
    {tab_post, u"Bericht"},
    {tab_test_delete, u"Test/Verwijderen"},
    {progress_label, u"Voortgang: {1} % voltooid."},
    {estimated_time_to_finish_label, u"Geschatte tijd tot voltooiing: {1} uur & {2} minuten."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Toernooi-ID: {1}"},
    {tournament_name_display, u"Naam: {1}"},
    {registered_players_with_max_label, u"Geregistreerde spelers: {1} van maximaal {2}"},
    {registered_players_label, u"Geregistreerde spelers: {1}"},
    {registration_status_display, u"Registratiestatus: {1}"},
    {tournament_status_label, u"Toernooistatus: {1}"},
    {tournament_status_playing, u"Het toernooi is nog bezig"},
    {tournament_status_closed, u"Het toernooi is gesloten"},
    {created_date_label, u"Gemaakt: {1}"},
    {organizer_label, u"Organisator: {1}"},
    {address_copied_message, u"Adres gekopieerd"},
    {latitude_label, u"Breedtegraad"},
    {longitude_label, u"Lengtegraad"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Toernooinaam:"},
    {tournament_type_label, u"Toernooitype:"},
    {number_of_courts_label, u"Aantal banen:"},
    {court_singular, u"baan"},
    {court_plural, u"banen"},
    {average_match_result_label, u"Gemiddeld wedstrijdresultaat:"},
    {games_per_hour_label, u"Wedstrijden per uur op één baan:"},
    {announce_end_of_round_label, u"Einde van de ronde aankondigen:"},
    {announce_option_no, u"1. Nee"},
    {announce_option_yes_no_service, u"2. Ja, zonder service"},
    {announce_option_yes_with_service, u"3. Ja, met service"},
    {players_can_enter_results_label, u"Mogen spelers wedstrijdresultaten invoeren?"},
    {other_players_can_see_tournament_label, u"Mogen andere spelers uw toernooi zien?"},
    {max_players_label, u"Maximaal aantal geregistreerde spelers:"},
    {max_players_no_limit, u"Geen limiet"},
    {player_name_display_label, u"Weergave van spelersnamen:"},
    {display_option_full, u"Volledige namen"},
    {display_option_abbreviated, u"Afgekorte namen"},
    {skip_matches_in_special_group_label,
        u"Wedstrijden overslaan waarin 2 spelers uit de speciale groep samen zouden spelen?"},
    {skip_matches_out_of_special_group_label,
        u"Wedstrijden overslaan waarin 2 spelers buiten de speciale groep samen zouden spelen?"},
    {winner_determination_label, u"De winnaar van het toernooi wordt bepaald door:"},
    {winner_option_from_all, u"1 uit alle spelers"},
    {winner_option_outside_special, u"1 buiten de speciale groep"},
    {winner_option_separately, u"2 afzonderlijk (1 uit de speciale groep en 1 daarbuiten)"},
    {min_matches_for_winner_label,
        u"Het minimale aantal wedstrijden dat een speler moet spelen om tot winnaar te worden "
        u"uitgeroepen:"},
    {can_suspended_player_win_label,
        u"Kan een speler die momenteel gepauzeerd is tot winnaar worden uitgeroepen?"},
    {location_tap_to_move_label, u"Locatie (tik op de kaart om te verplaatsen):"},
    {not_authorized_to_change_location, u"U bent niet bevoegd om de locatie te wijzigen."},
    {cannot_change_location_after_closing,
        u"De locatie kan niet meer worden gewijzigd als de sluiting meer dan 24 uur geleden is."},
    {show_payment_control_label, u"Controle over het betaalde inschrijfgeld tonen?"},
    {allow_final_match_label,
        u"Na het sluiten van het toernooi een finale toestaan om het beste koppel te bepalen?"},
    {when_enough_players_available_label, u"Wanneer er genoeg spelers beschikbaar zijn:"},
    {draw_immediately_option, u"Meteen een volgende wedstrijd loten (minder variatie)."},
    {wait_to_draw_option, u"Wachten met loten tot alle wedstrijden gespeeld zijn."},
    {create_post_label,
        u"Een apart bericht voor dit toernooi aanmaken (alleen voor websitebeheerders)"},
    {welcome_text_label, u"Welkomsttekst voor het toernooi. HTML toegestaan. (Alleen beheerders)"},
    {welcome_text_hint, u"Voer hier de welkomsttekst in..."},
    {reset_tournament_warning,
        u"Als u het vakje aanvinkt, worden alle wedstrijdresultaten verwijderd en wordt het "
        u"toernooi teruggezet naar open registratie. Dankzij deze optie kunt u het verloop van het "
        u"toernooi testen en daarna terugkeren naar de beginstand. (Onomkeerbare wijziging!)"},
    {delete_tournament_warning,
        u"Als u het vakje aanvinkt, wordt het toernooi na het opslaan verwijderd. (Onomkeerbare "
        u"wijziging!)"},
    {confirm_reset_title, u"Reset bevestigen"},
    {confirm_reset_content,
        u"Weet u zeker dat u alle wedstrijdresultaten wilt verwijderen en de registratie wilt "
        u"heropenen? Deze actie kan niet ongedaan worden gemaakt."},
    {confirm_deletion_title, u"Verwijderen bevestigen"},
    {confirm_deletion_content,
        u"Weet u zeker dat u het hele toernooi wilt verwijderen? Dit kan niet ongedaan worden "
        u"gemaakt!"},
    {confirm_button, u"Bevestigen"},
    {not_authorized_generic, u"U bent niet bevoegd om de parameters van dit toernooi te wijzigen."},
    {cannot_change_params_after_closing,
        u"Toernooiparameters kunnen niet meer worden gewijzigd als de sluiting meer dan 24 uur "
        u"geleden is."},
    {variables_for_estimation_note,
        u"– Variabelen voor het schatten van het einde van het toernooi."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"U bent niet bevoegd om de parameters van toernooi nr. {1} te wijzigen."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Meer lezen"},
    {read_less_button, u"Minder lezen"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Stap 1: Deelnemen aan het toernooi"},
    {wizard_step1_desc,
        u"Als organisator neemt u meestal zelf deel aan het toernooi. Als u het alleen beheert, "
        u"kunt u deze stap overslaan."},
    {wizard_btn_join, u"Deelnemen"},
    {wizard_btn_skip, u"Overslaan"},
    {wizard_step2_title, u"Stap 2: Spelers toevoegen"},
    {wizard_step2_desc, u"U heeft {1} spelers. U heeft minimaal {2} nodig om te starten."},
    {wizard_btn_add_from_db, u"Toevoegen uit DB"},
    {wizard_btn_register_new, u"Nieuwe registreren"},
    {wizard_step3_title, u"Stap 3: Registratie sluiten"},
    {wizard_step3_desc,
        u"U heeft genoeg spelers. Sluit de registratie om het toernooischema voor te bereiden."},
    {wizard_btn_close_registration, u"Registratie sluiten"},
    {wizard_step4_title, u"Stap 4: Wedstrijden starten"},
    {wizard_step4_desc,
        u"De registratie is gesloten. Ga naar het tabblad 'Lopend' om de eerste ronde wedstrijden "
        u"aan te maken."},
    {wizard_btn_go_to_ongoing, u"Naar lopende wedstrijden"},
    {wizard_snack_select_ongoing, u"Selecteer onderaan het tabblad 'Lopend'."},
    {wizard_error_msg, u"Fout: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"WEDSTRIJD-ID:{1} {2} begint als eerste te spelen."},
    {team_1_label, u"Team 1"},
    {team_2_label, u"Team 2"},
    {position_L1, u"L1"},
    {position_R1, u"R1"},
    {position_L2, u"L2"},
    {position_R2, u"R2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Resultaat invoeren"},
    {hide_checkbox_label, u"Verbergen"},
    {score_1_label, u"Score 1"},
    {score_2_label, u"Score 2"},
    {no_matches_to_play, u"Er zijn momenteel geen wedstrijden te spelen."},
    {matches_not_drawn_yet, u"De wedstrijden zijn nog niet geloot."},
    {close_registration_to_draw,
        u"Zodra u de registratie van spelers sluit, vindt de loting van de wedstrijden plaats."},
    {tournament_is_closed, u"Het toernooi is gesloten."},
    {error_during_request, u"Fout tijdens verzoek: {1}"},
    {an_error_occurred, u"Er is een fout opgetreden: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Als toernooiorganisator kunt u nu:"},
    {continue_to_next_round_button, u"Doorgaan naar de volgende ronde"},
    {hide_message_button, u"Dit bericht verbergen"},
    {special_group_notice_title,
        u"De instellingen vereisen dat voor elk team een speler uit een speciale groep wordt "
        u"gekozen. De speciale groep bevat niet genoeg spelers."},
    {special_group_notice_do_at_least, u"Doe ten minste één van de volgende dingen:"},
    {special_group_notice_option1,
        u"1. Voeg het benodigde aantal spelers toe aan de speciale groep."},
    {special_group_notice_option2,
        u"2. Wijzig de instelling van deze parameter: Toernooi bewerken ... ->Speciale groep "
        u"spelers->Wedstrijden overslaan waarin 2 spelers buiten de speciale groep samen zouden "
        u"spelen?"},
    // Final four
    {select_final_pairings_title, u"SELECTEER DEFINITIEVE PAREN"},
    {confirm_pairings_button, u"Paren bevestigen"},
    {final_match_title, u"Finale"},
    {points_label, u"Punten"},
    {save_result_button, u"Resultaat opslaan"},
    {final_result_label, u"Eindresultaat"},
    {edit_final_result_tooltip, u"Eindresultaat bewerken"},
    // Players table and player options
    {players_count_header, u"Spelers ({1})"},
    {registration_status, u"Registratie is {1}"},
    {registration_max_players_reached, u", maar het maximale aantal spelers is bereikt"},
    {no_players_yet, u"Er hebben zich nog geen spelers voor het toernooi geregistreerd."},
    {col_order, u"Volgorde"},
    {col_state, u"Status"},
    {col_match_count, u"Aantal\nwedstrijden"},
    {col_won, u"Gewonnen"},
    {col_lost, u"Verloren"},
    {col_ratio, u"Verhouding"},
    {col_trend, u"Trend"},
    {col_payment, u"Betaling"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Aanmelden voor het toernooi"},
    {log_out_tournament, u"Afmelden voor het toernooi"},
    {add_player_from_db, u"Een speler uit de database toevoegen"},
    {register_new_player, u"Een nieuwe speler registreren en toevoegen"},
    {remove_player_from_tournament, u"Een speler uit het toernooi verwijderen"},
    {suspend_player_game, u"De deelname van een speler opschorten"},
    {restore_player_game, u"De deelname van een speler hervatten"},
    {add_player_special_group, u"Een speler aan de speciale groep toevoegen"},
    {remove_player_special_group, u"Een speler uit de speciale groep verwijderen"},
    {confirm_payment, u"Een betaling bevestigen"},
    {remove_payment, u"Een betaling verwijderen"},
    // Played games
    {filter_by_player_label, u"Filteren op speler:"},
    {no_matches_played_yet, u"Er is nog geen enkele wedstrijd gespeeld."},
    {match_id_display, u"WEDSTRIJD-ID: {1}"},
    {edit_match_results_tooltip, u"Wedstrijdresultaten bewerken"},
    // Player statistics
    {please_select_a_player, u"Selecteer een speler:"},
    {statistical_data_for_player, u"Statistische gegevens voor {1}"},
    {no_players_for_statistics,
        u"Er zijn geen spelers in het toernooi om statistieken voor te tonen."},
    {col_header_player, u"Speler"},
    {col_header_team_left, u"Team\nlinks"},
    {col_header_team_right, u"Team\nrechts"},
    {col_header_opponent, u"Tegenstander"},
    {col_header_opponent_left, u"Tegenstander\nlinks"},
    {col_header_opponent_right, u"Tegenstander\nrechts"},
    {col_header_total, u"Totaal"},
    // Match result correction
    {edit_match_id_title, u"Wedstrijd-ID bewerken: {1}"},
    {please_enter_valid_scores, u"Voer geldige scores in."},
    {match_hidden_label, u"(Wedstrijd verborgen)"},
    {editing_not_allowed,
        u"Het bewerken van resultaten is momenteel niet toegestaan voor dit toernooi."},
    {no_played_matches_to_edit, u"Geen gespeelde wedstrijden om te bewerken."},
    // Shown by several match play screens
    {no_tournament_data, u"Geen toernooigegevens beschikbaar."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Betalingen bevestigen"},
    {all_payments_recorded, u"Alle betalingen zijn geregistreerd."},
    {remove_payments_title, u"Betalingen verwijderen"},
    {no_payments_to_remove, u"Geen betalingen om te verwijderen."},
    {add_to_special_group_title, u"Toevoegen aan speciale groep"},
    {no_players_to_select, u"Geen spelers om te selecteren."},
    {remove_from_special_group_title, u"Verwijderen uit speciale groep"},
    {special_group_is_empty, u"De speciale groep is leeg."},
    {suspend_player_title, u"Speler opschorten"},
    {no_active_players_to_suspend, u"Geen actieve spelers om op te schorten."},
    {restore_player_title, u"Speler hervatten"},
    {no_players_to_restore, u"Geen spelers om te hervatten."},
    {all_players_option, u"Alle spelers"},
    {search_player_label, u"Speler zoeken"},
    {request_failed_message, u"Verzoek mislukt: {1}"},
    // Add player page
    {add_player_title, u"Speler toevoegen"},
    {done_player_added_button, u"Klaar. Speler toegevoegd."},
    {loading_title, u"Laden..."},
    // Create player page
    {create_new_player_title, u"Nieuwe speler aanmaken"},
    {create_player_button, u"Speler aanmaken"},
    {first_name_label, u"Voornaam"},
    {last_name_label, u"Achternaam"},
    {network_error_registration, u"Netwerkfout tijdens registratie: {1}"},
    {outcome_not_known_message, u"De actie is mogelijk uitgevoerd; of dat zo is, is niet bekend."},
    {tournament_reload_failed,
        u"Het toernooi kon niet opnieuw worden geladen; de pagina toont het zoals het was: {1}"},
    {network_error_joining, u"Netwerkfout tijdens het deelnemen aan het toernooi: {1}"},
    // Remove player page
    {remove_player_title, u"Speler verwijderen"},
    {search_label, u"Zoeken"},
    {no_players_for_removal, u"Geen spelers beschikbaar om te verwijderen."},
    {selected_tournament_changed,
        u"Intussen is er een ander toernooi geselecteerd. Er is niets opgeslagen."},
    {no_tournament_selected_error, u"Geen toernooi geselecteerd."},
    // Registration page
    {player_registration_title, u"Registratie speler"},
    {surname_label, u"Achternaam"},
    {register_button, u"Registreren"},
    // Profile editing and deletion
    {display_name_label, u"Weergavenaam"},
    {new_password_label, u"Nieuw wachtwoord"},
    {repeat_password_label, u"Wachtwoord herhalen"},
    {save_changes_button, u"Wijzigingen opslaan"},
    {delete_profile_button, u"Profiel verwijderen"},
    {delete_profile_dialog_title, u"Profiel verwijderen?"},
    {delete_profile_dialog_content,
        u"Deze actie is onomkeerbaar. Al uw gegevens worden permanent verwijderd. Weet u zeker dat "
        u"u wilt doorgaan?"},
    {delete_button_label, u"VERWIJDEREN"},
    {first_name_required_error, u"Voornaam is verplicht"},
    {last_name_required_error, u"Achternaam is verplicht"},
    {display_name_required_error, u"Weergavenaam is verplicht"},
    {repeat_password_error, u"Herhaal het nieuwe wachtwoord"},
    {passwords_do_not_match_error, u"Wachtwoorden komen niet overeen"},
    {failed_to_load_profile, u"Kan het profiel niet laden."},
    {failed_to_delete_profile, u"Kan het profiel niet verwijderen."},
    // Create tournament page
    {create_a_new_tournament_title, u"Een nieuw toernooi aanmaken"},
    {unknown_type_label, u"Onbekend type"},
    {confirm_create_tournament_dialog_title, u"Toernooi aanmaken"},
    {confirm_create_tournament_dialog_content,
        u"Wilt u echt een nieuw toernooi van het type \"{1}\" aanmaken?"},
    {create_button_label, u"Aanmaken"},
    {error_loading_tournament_types, u"Fout bij het laden van toernooitypes: {1}"},
    // Add organizer page
    {search_user_label, u"Gebruiker zoeken"},
    {done_button, u"Klaar"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Algemene help"},
    {help_create_tournament_title, u"Hoe maak je een toernooi aan?"},
    {help_log_in_tournament_title, u"Hoe meld je je aan voor het toernooi?"},
    {help_basic_management_tournament_title, u"Basisbeheer van het toernooi"},
    {help_advanced_management_tournament_title, u"Geavanceerd toernooibeheer"},
    {help_example1_title, u"Voorbeeld 1: open registratie"},
    {help_example2_title, u"Voorbeeld 2: tijdens het toernooi"},
    {help_example3_title, u"Voorbeeld 3: enkelspel afgerond"},
    {help_example4_title, u"Voorbeeld 4: dubbelspel afgerond"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Wilt u het voorbeeldtoernooi openen en als beheerder worden toegewezen om het werken met "
        u"het toernooi uit te proberen?"},
    {next_steps_title, u"Volgende stappen"},
    {next_guides_prompt,
        u"Mooi! U kunt nu de handleidingen voor de twee meest voorkomende activiteiten doorlopen, "
        u"of direct doorgaan naar de app."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Als u hier nieuw bent, begin dan met de hulp onder het pictogram 'Help'.\n(2) Verken "
        u"anders zelf de app: open een bestaand toernooi uit de database of maak uw eigen toernooi "
        u"aan."},
    {help_general_step2,
        u"De applicatie heeft vier hoofdtabbladen:\n(1) 'Toernooien': toernooien kiezen en hun "
        u"instellingen.\n(2) 'Spelers': de spelers beheren.\n(3) 'Lopend': de huidige wedstrijden "
        u"en het invoeren van hun resultaten.\n(4) 'Gespeeld': de lijst met gespeelde "
        u"wedstrijden."},
    {help_create_tournament_step1,
        u"(1) Wanneer je de app voor het eerst start, is er geen toernooi geselecteerd.\n(2) Een "
        u"nieuw toernooi maak je aan in het tabblad 'Toernooien'.\n(3) Druk op de knop 'Meer'."},
    {help_create_tournament_step2,
        u"(1) Het menu biedt je aan een bestaand toernooi uit de database te laden.\n(2) Of je "
        u"eigen toernooi aan te maken."},
    {help_create_tournament_step3,
        u"(1) Druk op de knop van het toernooitype dat je wilt.\n(2) Bevestig dat het toernooi "
        u"moet worden aangemaakt."},
    {help_create_tournament_step4,
        u"(1) Je ziet het nieuwe toernooi in het tabblad 'Toernooien'.\n(2) Je ziet het ook in de "
        u"map 'Toernooidetails'.\n(3) Hier staat het nummer van het toernooi.\n(4) Hier staat de "
        u"organisator ervan."},
    {help_log_in_tournament_step1,
        u"(1) In deze handleiding gebruik je het voorbeeldtoernooi 'Voorbeeld 1'.\n(2) De "
        u"registratie voor dit toernooi is open.\n(3) De organisator sluit de registratie voordat "
        u"de wedstrijden beginnen.\n(4) Tot nu toe hebben 13 spelers zich geregistreerd."},
    {help_log_in_tournament_step2,
        u"(1) Het tabblad 'Spelers' toont de geregistreerde spelers.\n(2) Druk op deze knop om "
        u"jezelf te registreren; zodra de wedstrijden geloot zijn, vind je die van jou in het "
        u"tabblad 'Lopend'."},
    {help_log_in_tournament_step3,
        u"(1) Elke speler meldt zich afzonderlijk aan of af.\n(2) De organisator kan spelers uit "
        u"de database toevoegen, of nieuwe spelers registreren en toevoegen."},
    {help_basic_management_tournament_step1,
        u"(1) Dit is een voorbeeldtoernooi.\n(2) De registratie ervan is al gesloten."},
    {help_basic_management_tournament_step2,
        u"(1) De registratielink werkt niet zolang de registratie gesloten is.\n(2) De organisator "
        u"kan spelers een voor een uit de spelersdatabase toevoegen, ook tijdens het toernooi. De "
        u"beheerder van de website kan de toegang tot deze database om privacyredenen beperken."},
    {help_basic_management_tournament_step3,
        u"(1) Hier beslist de organisator of spelers zich kunnen registreren."},
    {help_basic_management_tournament_step4,
        u"(1) Alleen de beheerder van het toernooi kan deze aanpassingen doen."},
    {help_basic_management_tournament_step5,
        u"(1) Als er genoeg wedstrijden gespeeld zijn, beëindigt de organisator hier het "
        u"toernooi."},
    {help_advanced_management_tournament_step1,
        u"(1) Dit is een voorbeeldtoernooi.\n(2) Dit tabblad bevat alle instellingen van het "
        u"toernooi."},
    {help_advanced_management_tournament_step2,
        u"(1) Het aantal beschikbare banen.\n(2) De naam van het toernooi.\n(3) Het type van het "
        u"toernooi."},
    {help_advanced_management_tournament_step3,
        u"(1) De variabelen waarmee wordt geschat hoe lang het toernooi zal duren."},
    {help_advanced_management_tournament_step4,
        u"(1) Deze instellingen vormen gemengde paren (man + vrouw, volwassene + kind).\n(2) "
        u"Wijzigingen worden opgeslagen met de knop Opslaan, die alleen de beheerder mag "
        u"gebruiken."},
    {help_advanced_management_tournament_step5,
        u"(1) Beheerdersrechten kunnen aan meer personen worden gegeven."},
    {help_example1_step1,
        u"(1) 13 tennissers van wereldklasse, 7 mannen en 6 vrouwen, hebben zich "
        u"geregistreerd.\n(2) De registratie is nog open.\n(3) Elke gebruiker mag dit "
        u"voorbeeldtoernooi wijzigen. Klik op het tabblad 'Toernooien' om opnieuw te beginnen met "
        u"de begininstellingen."},
    {help_example1_step3, u"(1) U kunt zich via deze link ook voor dit toernooi registreren."},
    {help_example1_step4,
        u"(1) Hier staat de naam van de organisator, die elke instelling kan wijzigen."},
    {help_example1_step5,
        u"(1) Spelers kunnen op elk moment pauzeren en krijgen tijdens de pauze geen wedstrijden "
        u"(hier de 4e speler).\n(2) De organisator kan de betalingen van het inschrijfgeld "
        u"bijhouden (hier hebben de 2e, 4e en 6e speler betaald).\n(3) Pauzeren, spelers "
        u"toevoegen, de speciale groep en betalingen bereikt u via deze knop."},
    {help_example1_step6,
        u"(1) De beheerder kan elke speler pauzeren en laten hervatten, een speler alleen "
        u"zichzelf; pauzes worden in de tabel getoond.\n(2) De organisator kan spelers een voor "
        u"een uit de spelersdatabase toevoegen, ook tijdens het toernooi. De beheerder van de "
        u"website kan de toegang tot deze database om privacyredenen beperken.\n(3) De "
        u"registratielink staat alleen open voor andere spelers zolang de registratie open is."},
    {help_example1_step7,
        u"(1) De organisator kan spelers in een speciale groep plaatsen (hier alle vrouwen); hun "
        u"namen worden in kleur gemarkeerd.\n(2) Geregistreerde betalingen van het inschrijfgeld "
        u"worden hier beheerd."},
    {help_example2_step1,
        u"(1) Dezelfde 13 spelers als in het eerste voorbeeld.\n(2) De registratie is "
        u"gesloten.\n(3) Elke gebruiker mag dit voorbeeldtoernooi wijzigen. Klik op het tabblad "
        u"'Toernooien' om opnieuw te beginnen met de begininstellingen."},
    {help_example2_step2,
        u"(1) Open het tabblad 'Test/Verwijderen' om het voorbeeld te resetten.\n(2) Vink het "
        u"vakje aan waarmee het toernooi wordt verwijderd.\n(3) Sla de wijziging op.\n(4) Start "
        u"deze help opnieuw."},
    {help_example2_step3,
        u"(1) Elke speler heeft 3 of 4 wedstrijden gespeeld. Een \"!\" achter het getal markeert "
        u"een speler die nog niet genoeg wedstrijden heeft gespeeld om tot winnaar te worden "
        u"uitgeroepen."},
    {help_example2_step4,
        u"(1) Hier stelt u in hoeveel wedstrijden een speler gespeeld moet hebben om tot winnaar "
        u"te worden uitgeroepen."},
    {help_example2_step5,
        u"(1) Gewonnen games (of punten).\n(2) Verloren games (of punten).\n(3) Hun verhouding, "
        u"die de rangschikking bepaalt.\n(4) De trend: hoeveel wedstrijden op rij gewonnen of "
        u"verloren zijn.\n(5) Wanneer de ronde moet worden afgesloten: de wedstrijden die elke "
        u"speler nog moet spelen."},
    {help_example2_step6,
        u"(1) Als u om het einde van de toernooironde vraagt, wordt een geschatte tijd voor het "
        u"toernooi getoond."},
    {help_example2_step7,
        u"(1) Controleer voor een betrouwbare schatting de met * gemarkeerde parameters en pas ze "
        u"aan."},
    {help_example2_step8,
        u"(1) Er worden evenveel wedstrijden geloot als er banen beschikbaar zijn.\n(2) De "
        u"gemarkeerde regel toont het nummer en de naam van het toernooi en wie begint.\n(3) Team "
        u"1 links.\n(4) Team 1 rechts: deze speler serveert als eerste.\n(5) Team 2 links.\n(6) "
        u"Team 2 rechts."},
    {help_example2_step9,
        u"(1) Om een wedstrijd over te slaan, vinkt u dit vakje aan en drukt u op Opslaan.\n(2) "
        u"Het veld voor het resultaat.\n(3) De knop Opslaan loot de volgende wedstrijd volgens de "
        u"instellingen; alleen een speler van deze wedstrijd, de organisator of de beheerder van "
        u"de website mag deze knop gebruiken."},
    {help_example3_step1,
        u"(1) De 12 tennissers uit de vorige voorbeelden spelen badminton enkelspel, ongeacht hun "
        u"geslacht.\n(2) De registratie is gesloten.\n(3) Elke gebruiker mag dit voorbeeldtoernooi "
        u"wijzigen. Klik op het tabblad 'Toernooien' om opnieuw te beginnen met de "
        u"begininstellingen."},
    {help_example3_step3,
        u"(1) Het toernooi is afgelopen.\n(2) De winnaars in de categorie van het meest ideale "
        u"koppel en de winnaar in de categorie van de beste speler worden bekendgemaakt."},
    {help_example3_step4,
        u"(1) Spelers hebben verschillende aantallen wedstrijden gespeeld, omdat de "
        u"voorbeeldspelers Mila Varenko en Teodor Halvik het toernooi halverwege hebben "
        u"onderbroken.\n(2) Het vinkje naast de namen van Mila Varenko en Teodor Halvik laat zien "
        u"dat ze nog gepauzeerd zijn."},
    {help_example3_step5,
        u"(1) Het aantal gespeelde wedstrijden bepaalt de rangschikking niet, alleen de verhouding "
        u"tussen gewonnen en verloren punten.\n(2) De ronde hoeft niet te worden afgemaakt, "
        u"bijvoorbeeld als Mila Varenko en Teodor Halvik niet terugkomen en het round-robinschema "
        u"niet kan worden voltooid."},
    {help_example3_step6,
        u"(1) Deze optie kan voorkomen dat een afwezige speler tot winnaar wordt uitgeroepen."},
    {help_example3_step7,
        u"(1) De tabel met alle gespeelde wedstrijden.\n(2) Filteren op speler werkt alleen als u "
        u"bent ingelogd."},
    {help_example3_step8,
        u"(1) Met een ingesteld spelersfilter kunt u de gedetailleerde statistieken van die speler "
        u"openen."},
    {help_example3_step9, u"(1) De organisator kan een verkeerd ingevoerd resultaat corrigeren."},
    {help_example4_step1,
        u"(1) 6 tennissers, 3 mannen en 3 vrouwen, spelen beachvolleybal.\n(2) De registratie is "
        u"gesloten.\n(3) Het toernooi is al gesloten, omdat de ronde is afgelopen.\n(4) Elke "
        u"gebruiker mag dit voorbeeldtoernooi wijzigen. Klik op het tabblad 'Toernooien' om "
        u"opnieuw te beginnen met de begininstellingen."},
    {help_example4_step3,
        u"(1) Spelers hebben zeer verschillende aantallen wedstrijden gespeeld; dat komt door de "
        u"instellingen van de speciale groep."},
    {help_example4_step4,
        u"(1) Deze instelling voorkomt dat twee leden van de speciale groep één paar vormen (geen "
        u"paren vrouw + vrouw).\n(2) Deze instelling staat paren van twee spelers buiten de "
        u"speciale groep toe (paren man + man)."},
    {help_example4_step5,
        u"(1) Ga naar het tabblad 'Gespeeld'.\n(2) Als filter is een vrouw gekozen.\n(3) Zij "
        u"speelde alleen samen met mannen, terwijl haar tegenstanders paren man + vrouw of man + "
        u"man waren."},
    {help_example4_step6,
        u"(1) Haar statistieken, regel voor regel gelezen.\n(2) Elke regel begint met de naam van "
        u"de andere speler.\n(3) Deze kolom telt de wedstrijden met die speler als haar partner "
        u"links.\n(4) Deze kolom telt de wedstrijden met die speler als haar partner rechts."},
    {help_example4_step7,
        u"(1) Deze kolom telt de wedstrijden tegen die speler.\n(2) Deze kolom telt de aantallen "
        u"als partner en als tegenstander bij elkaar op.\n(3) De tabel laat zien dat zij nooit met "
        u"een vrouw samenspeelde en met elke man één keer speelde.\nZo werd de ronde van het "
        u"toernooi afgesloten, waarin iedereen met iedereen moest spelen voor zover de "
        u"instellingen dat toelaten."},
    {help_example4_step8,
        u"(1) Een ronde is afgelopen als geen enkele speler nog een wedstrijd over heeft. In het "
        u"dubbelspel kan de ronde ook eindigen als hoogstens 3 spelers nog 1 wedstrijd over hebben "
        u"en er geen 4 spelers te vinden zijn die nog niet samen hebben gespeeld."},
    {help_example4_step9,
        u"(1) Het filter staat op een van de mannen.\n(2) De mannen speelden 2 wedstrijden meer "
        u"dan de leden van de speciale groep (de vrouwen)."},
    {help_example4_step10,
        u"(1) Deze man speelde met elke speler, en de service wisselde gelijkmatig."},
    {help_example4_step11,
        u"(1) Hoeveel wedstrijden zouden er nog nodig zijn om elk paar twee keer tegen elkaar te "
        u"laten spelen, zodat de service afwisselt? Probeer deze parameter."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Deze app helpt je bij het beheren van Zenqua Toernooien."},
    {intro_slide1_subtitle,
        u"Je kunt ze organiseren in sporten als tennis, padel, badminton, squash of "
        u"beachvolleybal."},
    {intro_slide2_title, u"In Zenqua Toernooien wordt niemand geëlimineerd."},
    {intro_slide2_subtitle,
        u"Iedereen speelt tegen iedereen — soms meer dan eens, afhankelijk van het aantal "
        u"spelers."},
    {intro_slide3_title,
        u"Alle toernooigegevens worden in de cloud opgeslagen om ze met andere spelers te delen."},
    {intro_slide3_subtitle,
        u"In de instellingen kunt u kiezen waar in de cloud de gegevens worden opgeslagen."},
    {intro_slide4_title, u"Je kunt in deze app je eigen toernooi aanmaken."},
    {intro_slide4_subtitle,
        u"Elke cloud kan verschillende sporten ondersteunen en gebruikersrechten toekennen."},
    {intro_slide5_title, u"Elk toernooi kan anders zijn dankzij flexibele instellingen."},
    {intro_slide5_subtitle, u"U kunt het toernooi zelfs vooraf simuleren in de testmodus."},
    {intro_slide6_title, u"Definieer een speciale groep om de wedstrijdindelingen aan te passen."},
    {intro_slide6_subtitle,
        u"Sta bijvoorbeeld alleen gemengde paren of combinaties van volwassene + kind toe."},
    {intro_slide7_title,
        u"Spelers kunnen zich zelf registreren, resultaten doorgeven of hun deelname pauzeren."},
    {intro_slide7_subtitle,
        u"Deze acties hangen af van de rechten die in de cloud zijn ingesteld."},
    {intro_slide8_title, u"De winnaar is de speler met de beste winst-verliesverhouding."},
    {intro_slide8_subtitle,
        u"Er kunnen meerdere winnaars zijn, afhankelijk van de instellingen van de speciale groep "
        u"of een finale."},
    {intro_title_not_found, u"Titel niet gevonden"},
    {intro_subtitle_not_found, u"Ondertitel niet gevonden"},
    {intro_asset_not_found, u"Bestand niet gevonden:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Help en delen"},
    {player_options_button, u"Spelersopties"},
    {settings_menu_button, u"Instellingen"},
    {tournament_options_button, u"Toernooiopties"},
};

// Takes the whole array by name, so it has to stand after kTexts. At namespace scope only
// declarations are allowed, so this is no statement that runs at start-up; because kTexts is
// constexpr, its entries are already known to the compiler here. After adding, removing or
// rewording an entry, build this file to have the list go through the check again.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is worked out by the compiler: indexTexts must be able to finish as a
// constant expression for this list, and if it can't, the build fails instead of the program. No
// code has to run at start-up to fill the table, so it is ready even for an object constructed
// during static initialization. It has static storage duration and thus outlives the constructor
// call that receives it. The unnamed namespace keeps the name kTable local, so the other languages
// can use the same name without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The body is empty because the base constructor gets all that is specific to Dutch: the language
// code and the table. kTable has internal linkage, so this constructor is the one place where the
// texts leave this file; an entry such as the one pairing yes with "Ja" reaches callers by way of
// the base class. QStringLiteral lays out the string data for "nl" at compile time, which spares a
// conversion and an allocation each time an object is made. The code and the table must name the
// same language, as nothing here compares them.
AppLocalizationsNl::AppLocalizationsNl()
    : AppLocalizations(QStringLiteral("nl"), kTable)
{ }

} // namespace zq::app
