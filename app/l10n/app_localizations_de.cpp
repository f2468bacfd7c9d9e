/*
 * Supplies the German wording of the user interface as a table of key and UTF-16 text pairs, fixed
 * when the program is built. The pairs in kTexts are first passed to a check, then indexed into
 * kTable, and the constructor hands that table with the language code "de" to the base class. The
 * three steps must stay in this order, since each uses a name declared by an earlier one. Long
 * texts are split into adjacent literals that the language joins without adding anything, so the
 * space between two words must stand inside one of the pieces. Spaces at the very start or end of
 * a text, as in "Fehler: ", belong to it too.
 */
#include "app/l10n/app_localizations_de.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an."},
    {change_not_kept_message,
        u"Diese Änderung konnte nicht gespeichert werden und geht verloren, wenn das Programm "
        u"geschlossen wird."},
    {sign_out_not_kept_message,
        u"Sie sind vorerst abgemeldet, aber die Anmeldung konnte nicht von diesem Computer "
        u"entfernt werden: Beim nächsten Start sind Sie wieder angemeldet."},
    {server_error_occurred, u"Auf dem Server ist ein Fehler aufgetreten."},
    {operation_failed_message, u"Vorgang fehlgeschlagen"},
    {action_completed_successfully, u"Aktion erfolgreich abgeschlossen."},
    {error_tournament_data_load_failed, u"Die Turnierdaten konnten nicht geladen werden."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Organisator kann nicht hinzugefügt werden: Das Turnier ist geschlossen."},
    {error_add_player_forbidden, u"Sie haben keine Berechtigung, Spieler hinzuzufügen."},
    {error_add_player_tournament_closed,
        u"Das Turnier ist geschlossen. Es können keine neuen Spieler hinzugefügt werden."},
    {error_auth_forbidden, u"Zugriff verweigert."},
    {error_auth_insufficient_permissions, u"Unzureichende Berechtigungen."},
    {error_auth_not_authenticated, u"Benutzer nicht authentifiziert."},
    {error_auth_not_authorized, u"Nicht berechtigt."},
    {error_auth_not_logged_in, u"Nicht angemeldet."},
    {error_auth_unauthorized, u"Nicht autorisiert."},
    {error_auth_unauthorized_or_expired, u"Nicht autorisiert oder Token abgelaufen."},
    {error_bad_data, u"Fehlerhafte Daten."},
    {error_create_failed, u"Das Turnier konnte nicht erstellt werden."},
    {error_create_missing_type, u"Fehlender tournament_type."},
    {error_db_save_result_failed, u"Datenbankfehler beim Speichern des Ergebnisses."},
    {error_db_update_failed, u"Das Turnier konnte nicht aktualisiert werden."},
    {error_delete_profile_admin_forbidden,
        u"Administratoren können über diesen Endpunkt nicht gelöscht werden."},
    {error_delete_profile_failed, u"Das Benutzerprofil konnte nicht gelöscht werden."},
    {error_delete_profile_not_logged_in, u"Sie müssen angemeldet sein, um ein Profil zu löschen."},
    {error_edit_match_forbidden, u"Sie haben keine Berechtigung, dieses Spiel zu bearbeiten."},
    {error_edit_match_results_closed,
        u"Die Möglichkeit, Spielergebnisse zu ändern, ist geschlossen."},
    {error_example_tournament_not_found, u"Beispielturnier nicht gefunden."},
    {error_forgot_password_email_required, u"E-Mail-Adresse ist erforderlich."},
    {error_forgot_password_send_failed, u"Der Link zum Zurücksetzen konnte nicht gesendet werden."},
    {error_google_login_audience_mismatch, u"Die Zielgruppe des Tokens stimmt nicht überein."},
    {error_google_login_invalid_token, u"Ungültiges Google-ID-Token."},
    {error_google_login_missing_email, u"E-Mail-Adresse fehlt in den Token-Daten."},
    {error_google_login_missing_token, u"Google-ID-Token fehlt."},
    {error_google_login_user_creation_failed, u"Das Benutzerkonto konnte nicht erstellt werden."},
    {error_invalid_action, u"Ungültige Aktion."},
    {error_invalid_data, u"Ungültige Daten."},
    {error_invalid_example_number, u"Ungültige Beispielnummer."},
    {error_invalid_tournament_id, u"Ungültige Turnier-ID."},
    {error_invalid_tournament_statistics, u"Ungültige Turnierstatistik."},
    {error_login_invalid_credentials, u"Ungültige Anmeldedaten."},
    {error_login_missing_credentials, u"E-Mail-Adresse und Passwort sind erforderlich."},
    {error_match_not_found, u"Spiel nicht gefunden."},
    {error_missing_tournament_id, u"Fehlende tournament_id."},
    {error_missing_tournament_or_player_id, u"Turnier- oder Spieler-ID fehlt."},
    {error_not_admin_permission, u"Sie haben keine Berechtigung, dieses Turnier zu ändern."},
    {error_payment_not_found, u"Zahlung nicht gefunden."},
    {error_post_creation_forbidden,
        u"Sie haben nicht die erforderlichen Rechte, um einen Beitrag zu erstellen."},
    {error_profile_passwords_do_not_match, u"Die Passwörter stimmen nicht überein."},
    {error_registration_creation_failed, u"Fehler beim Erstellen des Kontos."},
    {error_registration_email_exists, u"Ein Benutzer mit dieser E-Mail-Adresse existiert bereits."},
    {error_registration_incomplete_data, u"Unvollständige Daten."},
    {error_registration_is_closed, u"Die Anmeldung für dieses Turnier ist geschlossen."},
    {error_registration_max_players, u"Maximale Spielerzahl erreicht."},
    {error_remove_player_has_played,
        u"Der Spieler hat bereits ein Spiel bestritten und kann nicht entfernt werden."},
    {error_remove_player_not_in_tournament, u"Der Spieler ist nicht im Turnier."},
    {error_special_group_add_closed,
        u"Die Möglichkeit, Spieler zur Sondergruppe hinzuzufügen, ist geschlossen."},
    {error_suspend_player_forbidden, u"Sie dürfen diesen Spieler nicht deaktivieren."},
    {error_suspend_player_tournament_closed,
        u"Das vorübergehende Deaktivieren ist für dieses Turnier geschlossen."},
    {error_toggle_reg_not_enough_players,
        u"Das Turnier hat nicht genügend Spieler, um die Anmeldung zu schließen."},
    {error_toggle_reg_when_tournament_closed,
        u"Die Anmeldung kann nicht geöffnet werden, wenn das Turnier geschlossen ist."},
    {error_toggle_tournament_when_reg_open,
        u"Ein Turnier kann nicht geschlossen werden, solange die Spieleranmeldung geöffnet ist."},
    {error_toggle_unknown_action, u"Unbekannte Art der Umschaltaktion."},
    {error_tournament_closed_for_changes,
        u"Das Turnier ist bereits geschlossen. Änderungen sind nicht erlaubt."},
    {error_tournament_is_closed, u"Das Turnier ist geschlossen."},
    {error_tournament_not_found, u"Turnier nicht gefunden."},
    {error_unregister_player_has_played,
        u"Der Spieler kann nicht entfernt werden, da er bereits ein Spiel bestritten hat."},
    {error_user_not_found, u"Benutzer nicht gefunden."},
    // Success texts
    {all_players_restored_successfully, u"Alle Spieler haben die Teilnahme wieder aufgenommen."},
    {all_players_suspended_successfully,
        u"Alle Spieler haben die Teilnahme vorübergehend ausgesetzt."},
    {example_organizer_added_successfully,
        u"Sie wurden als Organisator hinzugefügt. Turnier wird geladen..."},
    {google_login_successful, u"Google-Anmeldung erfolgreich."},
    {login_successful, u"Die Anmeldung war erfolgreich."},
    {match_result_changed_successfully, u"Ergebnis von Spiel Nr. {1} wurde geändert."},
    {match_result_updated_successfully, u"Spielergebnis gespeichert."},
    {notification_hidden_successfully, u"Benachrichtigung ausgeblendet."},
    {organizer_added_successfully, u"Organisatorrechte erteilt."},
    {password_reset_sent_successfully,
        u"Wenn diese Adresse registriert ist, erhalten Sie eine E-Mail mit Anweisungen zum "
        u"Zurücksetzen."},
    {payment_recorded_successfully, u"Zahlung erfasst."},
    {payment_removed_successfully, u"Zahlung für {1} wurde entfernt."},
    {player_added_to_special_group_successfully, u"Spieler zur Sondergruppe hinzugefügt."},
    {player_added_to_tournament_successfully, u"Spieler {1} wurde zum Turnier hinzugefügt."},
    {player_already_in_special_group, u"Der Spieler ist bereits in der Sondergruppe."},
    {player_not_in_special_group, u"Der Spieler war nicht in der Sondergruppe."},
    {player_removed_from_special_group_successfully, u"Spieler aus der Sondergruppe entfernt."},
    {player_removed_from_tournament_successfully, u"Spieler {1} wurde vom Turnier entfernt."},
    {profile_deleted_successfully, u"Profil erfolgreich gelöscht."},
    {profile_updated_successfully, u"Profil erfolgreich aktualisiert."},
    {registration_toggled_successfully, u"Anmeldestatus des Turniers geändert."},
    {round_continued_successfully, u"Die Runde wird fortgesetzt."},
    {single_player_restored_successfully, u"{1} hat die Teilnahme wieder aufgenommen."},
    {single_player_suspended_successfully, u"{1} hat die Teilnahme vorübergehend ausgesetzt."},
    {tokens_refreshed_successfully, u"Tokens erfolgreich erneuert."},
    {tournament_created_successfully, u"Turnier erfolgreich erstellt."},
    {tournament_deleted_successfully, u"Das Turnier wurde gelöscht."},
    {tournament_ended_successfully, u"Das Turnier ist jetzt beendet."},
    {tournament_registered_success, u"Sie haben sich erfolgreich für das Turnier angemeldet."},
    {tournament_state_toggled_successfully, u"Status offen/geschlossen des Turniers geändert."},
    {tournament_unregistered_success, u"Sie wurden aus dem Turnier entfernt."},
    {tournament_updated_successfully, u"Turnier erfolgreich aktualisiert."},
    {user_registered_successfully, u"Benutzer erfolgreich registriert und angemeldet."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-Turniere"},
    {copy_address_tooltip, u"Adresse kopieren"},
    {filter_tournaments_tooltip, u"Turniere filtern"},
    {next_page_tooltip, u"Nächste Seite"},
    {previous_page_tooltip, u"Vorherige Seite"},
    {rating_star_label, u"{1} von 5 Sternen"},
    {location_permission_title, u"Standortberechtigung"},
    {location_permission_content,
        u"Diese App verwendet Ihren Standort, um Turniere in Ihrer Nähe zu empfehlen. Bitte "
        u"erlauben Sie den Standortzugriff in den Einstellungen Ihres Geräts."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Fehler beim Laden der Turnierdetails (Statuscode: {1})"},
    // Language
    {select_language_dialog_title, u"Sprache auswählen"},
    // Rating prompt
    {rate_us_content, u"Wie würdest du die Zenqua Tournament App bewerten?"},
    {submit_button, u"Absenden"},
    // Website choice
    {pre_selection_title, u"Website-Auswahl"},
    {pre_selection_info_text,
        u"Sie werden nun gebeten, eine Website auszuwählen. Wenn Sie nicht sicher sind, welche Sie "
        u"wählen sollen, wählen Sie einfach die erste in der Liste."},
    {which_website_question, u"Welche Website soll ich hier wählen?"},
    {help_title, u"Hilfe"},
    {help_select_website_content,
        u"Dies ist die Website Ihres Vereins oder einer Privatperson, bei der:\n- alle "
        u"aufgeführten Adressen diese zwei im Plugin einstellbaren Bedingungen erfüllen:\n- Ihre "
        u"Sichtbarkeit in dieser Liste ist aktiviert\n- Jeder kann sich als Spieler "
        u"anmelden\n\nDie Websites sind nach der Entfernung von Ihrem Standort sortiert."},
    {website_list_prompt_start,
        u"Möchten Sie Ihre Seite auch hier gelistet haben? Dann installieren Sie das "},
    {website_list_prompt_link_text, u"Zenqua-Turniere"},
    {website_list_prompt_end, u" Plugin auf Ihrer Website."},
    {search_websites_label, u"Websites in der Liste unten durchsuchen"},
    {select_website_hint, u"Wählen Sie eine Website aus der Liste"},
    {or_separator, u"ODER"},
    {enter_website_manual_label, u"Website eingeben, beginnend mit https:// oder http://"},
    {please_enter_website_error,
        u"Bitte geben Sie eine Website-Adresse ein oder wählen Sie eine aus."},
    {selected_page_message, u"Ausgewählte Seite {1}"},
    {web_details_title, u"Website-Details"},
    {supported_games_label, u"Unterstützte Spiele:"},
    {location_label, u"Standort"},
    {none_label, u"- Keine"},
    {close_button, u"Schließen"},
    {location_services_disabled, u"Die Standortdienste sind deaktiviert."},
    {location_timeout_message, u"Ihr Standort konnte nicht rechtzeitig ermittelt werden."},
    {location_permission_denied, u"Standortberechtigungen wurden verweigert"},
    {location_permission_denied_forever, u"Standortberechtigungen wurden dauerhaft verweigert."},
    {failed_to_reach_website,
        u"Die angegebene Website konnte nicht erreicht oder ihre Konfiguration nicht abgerufen "
        u"werden. Bitte überprüfen Sie die Adresse."},
    {unexpected_error_website_reg,
        u"Bei der Registrierung der Website ist ein unerwarteter Fehler aufgetreten."},
    // QR scanner
    {point_camera_at_qr_code, u"Richten Sie die Kamera auf den QR-Code"},
    {no_camera_available, u"Es ist keine Kamera verfügbar."},
    // Tournament toggle button
    {close_registration_button, u"Anmeldung schließen"},
    {reopen_registration_button, u"Anmeldung wieder öffnen"},
    {start_final_match_button, u"Das Finalspiel starten"},
    {reopen_tournament_button, u"Das Turnier wieder öffnen"},
    {back_to_drawn_matches_button, u"Zurück zu den ausgelosten Spielen"},
    {processing_request, u"Anfrage wird bearbeitet..."},
    {finalizing_match_draw, u"Die Spielauslosung wird abgeschlossen, bitte warten..."},
    {server_timeout_error,
        u"Der Server braucht zu lange für eine Antwort. Bitte versuchen Sie es später erneut."},
    {finalization_error, u"Fehler beim Abschließen."},
    // Tournament log in/out
    {log_in_out_title, u"An-/Abmelden"},
    {loading_data_message, u"Daten werden geladen..."},
    {missing_token_or_id_error, u"Aktion nicht möglich. Token oder Turnier-ID fehlt."},
    // Shared texts
    {cancel_button, u"Abbrechen"},
    {save_button, u"Speichern"},
    {continue_button, u"Weiter"},
    {skip_button, u"Überspringen"},
    {yes, u"Ja"},
    {no, u"Nein"},
    {error_prefix, u"Fehler: "},
    {network_error, u"Netzwerkfehler: {1}"},
    {not_authenticated_error, u"Nicht authentifiziert. Bitte melden Sie sich an."},
    {could_not_load_config_message,
        u"Die Konfiguration konnte nicht von der Website geladen werden."},
    {sign_in_not_kept_message,
        u"Sie sind vorerst angemeldet, aber die Anmeldung konnte auf diesem Computer nicht "
        u"gespeichert werden: Beim nächsten Start müssen Sie sich erneut anmelden."},
    {unknown_player, u"Unbekannter Spieler"},
    {email_label, u"E-Mail"},
    {password_label, u"Passwort"},
    {col_name, u"Name"},
    {sign_in_menu, u"Anmelden"},
    {edit_profile_menu, u"Profil bearbeiten"},
    {rate_us_title, u"Bewerte uns"},
    {load_tournament_menu, u"Turnier aus der Datenbank laden"},
    {tournament_detail_title, u"Turnierdetails"},
    {end_tournament_button, u"Das Turnier beenden"},
    {filter_no_filter, u"Kein Filter"},
    {app_name_styled, u"ZENQUA-TURNIERE"},
    {registration_open, u"geöffnet"},
    {registration_closed, u"geschlossen"},
    {winner_plural, u"Sieger"},
    {winner_category_ideal_couple, u"Sieger in der Kategorie des idealsten Paares: "},
    {game_singles_tennis, u"Tennis Einzel"},
    {game_doubles_tennis, u"Tennis Doppel"},
    {game_singles_badminton, u"Badminton Einzel"},
    {game_doubles_badminton, u"Badminton Doppel"},
    {game_singles_table_tennis, u"Tischtennis Einzel"},
    {game_doubles_table_tennis, u"Tischtennis Doppel"},
    {game_singles_padel, u"Padel Einzel"},
    {game_doubles_padel, u"Padel Doppel"},
    {game_beach_volleyball, u"Beachvolleyball"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turniere"},
    {players_bottom_nav, u"Spieler"},
    {ongoing_bottom_nav, u"Laufend"},
    {played_bottom_nav, u"Gespielt"},
    {ongoing_matches_title, u"Laufende Spiele"},
    {matches_played_title, u"Gespielte Spiele"},
    {reload_tournament_data_tooltip, u"Turnierdaten neu laden"},
    {help_guides_menu_title, u"Hilfe-Anleitungen"},
    {run_intro_again_menu, u"Einführung erneut starten"},
    {copy_link_menu, u"Link und Anleitung kopieren"},
    {share_qr_menu, u"Per QR-Code teilen"},
    {scan_qr_gallery_menu, u"QR-Code aus der Galerie scannen"},
    {scan_qr_camera_menu, u"QR-Code mit der Kamera scannen"},
    {could_not_open_link, u"Der Link konnte nicht geöffnet werden: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Aktualisierung verfügbar"},
    {update_available_content,
        u"Für das Turnier sind neue Daten verfügbar. Möchten Sie sie neu laden?"},
    {reload_button, u"Neu laden"},
    {later_button, u"Später"},
    {tournament_data_reloaded, u"Turnierdaten neu geladen."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Sprache ändern"},
    {change_club_website_menu, u"Vereins-Website ändern"},
    {about_app_menu, u"Über die App"},
    {sign_out_menu, u"Abmelden"},
    {about_app_dialog_description,
        u"Zenqua-Turniere bietet eine Plattform zur Organisation von Einzel- und Doppelturnieren "
        u"in allen Sportarten."},
    {about_app_dialog_version, u"Version: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Anleitung zum Ansehen des Turniers:"},
    {copy_instructions_step1_app,
        u"1. Installieren Sie die App \"Zenqua-Turnier\" von Google Play:"},
    {copy_instructions_step2_website,
        u"2. Stellen Sie in der App die richtige Vereins-Website ein:"},
    {copy_instructions_step3_load, u"3. Turnier Nr. {1} suchen und laden."},
    {copy_instructions_step4_weblink, u"Oder sehen Sie sich das Turnier direkt im Web an:"},
    {copy_instructions_success, u"Anleitung mit Link in die Zwischenablage kopiert."},
    {copy_instructions_no_tournament, u"Kein aktives Turnier ausgewählt."},
    {share_tournament_dialog_title, u"Turnier teilen"},
    {share_tournament_dialog_content,
        u"Scannen Sie diesen Code, um das Turnier direkt in der App zu öffnen."},
    {share_tournament_dialog_playstore, u"Oder holen Sie sich die App bei Google Play"},
    {playstore_link_copied_message, u"Play-Store-Link kopiert!"},
    {no_active_tournament_message, u"Kein aktives Turnier ausgewählt."},
    {analyzing_image_message, u"Bild wird analysiert..."},
    {no_qr_found_message, u"Im ausgewählten Bild wurde kein QR-Code gefunden."},
    {failed_to_load_qr_message, u"Fehler beim Laden vom QR-Code: {1}"},
    {switch_website_confirm_message,
        u"Dieses Turnier liegt auf einer anderen Vereins-Website: {1}. Dorthin wechseln? Ihre "
        u"Sitzung auf der aktuellen Website endet."},
    {tournament_loaded_successfully_message, u"Turnier erfolgreich geladen!"},
    {tournament_loaded_from_link_message, u"Turnier über den Link geladen!"},
    // Tournament options
    {add_organizer_menu, u"Organisator hinzufügen"},
    {please_log_in_message, u"Bitte melden Sie sich in Ihrem Konto an."},
    // Home page
    {sign_in_with_email, u"Mit E-Mail anmelden"},
    {create_new_account, u"Neues Konto erstellen"},
    {privacy_policy, u"Datenschutzerklärung"},
    {terms_of_service, u"Nutzungsbedingungen"},
    // Sign-in page and password reset
    {player_login_title, u"Spieleranmeldung"},
    {log_in_button, u"Anmelden"},
    {forgot_password_button, u"Passwort vergessen?"},
    {failed_to_log_in, u"Anmeldung fehlgeschlagen."},
    {connection_error, u"Verbindungsfehler: {1}"},
    {reset_password_title, u"Passwort zurücksetzen"},
    {enter_your_email_label, u"Geben Sie Ihre E-Mail-Adresse ein"},
    {please_enter_email_error, u"Bitte geben Sie Ihre E-Mail-Adresse ein."},
    {send_button, u"Senden"},
    {forgot_password_success_message,
        u"Wenn diese Adresse registriert ist, erhalten Sie eine E-Mail mit Anweisungen zum "
        u"Zurücksetzen."},
    // Tournament list
    {tournaments_title, u"Turniere ({1})"},
    {search_tournaments_hint, u"Nach Namen suchen..."},
    {filter_open_registration, u"Nur offene Anmeldung"},
    {filter_still_playing, u"Noch laufend"},
    {filter_only_closed, u"Nur geschlossene"},
    {filter_where_i_am_logged_in, u"Wo ich angemeldet bin"},
    {filter_where_i_am_not_logged_in, u"Wo ich nicht angemeldet bin"},
    {filter_where_i_am_admin, u"Wo ich Admin bin"},
    {filter_where_i_am_not_admin, u"Wo ich kein Admin bin"},
    {tooltip_registration_open, u"Anmeldung geöffnet"},
    {tooltip_registration_closed, u"Anmeldung geschlossen"},
    {tooltip_tournament_active, u"Turnier aktiv"},
    {tooltip_tournament_closed, u"Turnier geschlossen"},
    {load_more_button, u"Mehr laden"},
    {no_tournaments_for_filter, u"Für diesen Filter wurden keine Turniere gefunden."},
    {selected_tournament_id_message, u"Ausgewählte Turnier-ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistik"},
    {error_title, u"Fehler"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Name & Typ"},
    {tab_match_results, u"Spielergebnisse"},
    {tab_player_rights, u"Spielerrechte"},
    {tab_special_group, u"Sondergruppe"},
    {tab_winner, u"Sieger"},
    {tab_location, u"Standort"},
    {tab_other, u"Sonstiges"},
    {tab_post, u"Beitrag"},
    {tab_test_delete, u"Testen/Löschen"},
    {progress_label, u"Fortschritt: abgeschlossen {1} %."},
    {estimated_time_to_finish_label, u"Geschätzte Zeit bis zum Ende: {1} Stunden & {2} Minuten."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnier-ID: {1}"},
    {tournament_name_display, u"Name: {1}"},
    {registered_players_with_max_label, u"Registrierte Spieler: {1} von maximal {2}"},
    {registered_players_label, u"Registrierte Spieler: {1}"},
    {registration_status_display, u"Anmeldestatus: {1}"},
    {tournament_status_label, u"Turnierstatus: {1}"},
    {tournament_status_playing, u"Das Turnier läuft noch"},
    {tournament_status_closed, u"Das Turnier ist geschlossen"},
    {created_date_label, u"Erstellt: {1}"},
    {organizer_label, u"Organisator: {1}"},
    {address_copied_message, u"Adresse kopiert"},
    {latitude_label, u"Breitengrad"},
    {longitude_label, u"Längengrad"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turniername:"},
    {tournament_type_label, u"Turniertyp:"},
    {number_of_courts_label, u"Anzahl der Plätze:"},
    {court_singular, u"platz"},
    {court_plural, u"plätze"},
    {average_match_result_label, u"Durchschnittliches Spielergebnis:"},
    {games_per_hour_label, u"Spiele pro Stunde auf einem Platz:"},
    {announce_end_of_round_label, u"Ende der Runde ankündigen:"},
    {announce_option_no, u"1. Nein"},
    {announce_option_yes_no_service, u"2. Ja, ohne Aufschlag"},
    {announce_option_yes_with_service, u"3. Ja, mit Aufschlag"},
    {players_can_enter_results_label, u"Dürfen Spieler Spielergebnisse eintragen?"},
    {other_players_can_see_tournament_label, u"Dürfen andere Spieler Ihr Turnier sehen?"},
    {max_players_label, u"Maximale Anzahl registrierter Spieler:"},
    {max_players_no_limit, u"Keine Begrenzung"},
    {player_name_display_label, u"Anzeige der Spielernamen:"},
    {display_option_full, u"Vollständige Namen"},
    {display_option_abbreviated, u"Abgekürzte Namen"},
    {skip_matches_in_special_group_label,
        u"Spiele überspringen, in denen 2 Spieler der Sondergruppe zusammen spielen würden?"},
    {skip_matches_out_of_special_group_label,
        u"Spiele überspringen, in denen 2 Spieler außerhalb der Sondergruppe zusammen spielen "
        u"würden?"},
    {winner_determination_label, u"Der Sieger des Turniers wird bestimmt durch:"},
    {winner_option_from_all, u"1 aus allen Spielern"},
    {winner_option_outside_special, u"1 außerhalb der Sondergruppe"},
    {winner_option_separately, u"2 getrennt (1 aus der Sondergruppe und 1 außerhalb)"},
    {min_matches_for_winner_label,
        u"Die Mindestanzahl an Spielen, die ein Spieler bestreiten muss, um zum Sieger erklärt zu "
        u"werden:"},
    {can_suspended_player_win_label,
        u"Kann ein derzeit pausierter Spieler zum Sieger erklärt werden?"},
    {location_tap_to_move_label, u"Standort (zum Verschieben auf die Karte tippen):"},
    {not_authorized_to_change_location, u"Sie sind nicht berechtigt, den Standort zu ändern."},
    {cannot_change_location_after_closing,
        u"Der Standort kann mehr als 24 Std. nach dem Schließen nicht mehr geändert werden."},
    {show_payment_control_label, u"Kontrolle über das bezahlte Startgeld anzeigen?"},
    {allow_final_match_label,
        u"Nach Abschluss des Turniers ein Finalspiel zur Ermittlung des besten Paares erlauben?"},
    {when_enough_players_available_label, u"Wenn genügend Spieler verfügbar sind:"},
    {draw_immediately_option, u"Nächstes Spiel sofort auslosen (weniger Abwechslung)."},
    {wait_to_draw_option, u"Mit der Auslosung warten, bis alle Spiele gespielt wurden."},
    {create_post_label,
        u"Einen eigenen Beitrag für dieses Turnier erstellen (nur für Website-Admins)"},
    {welcome_text_label, u"Begrüßungstext für das Turnier. HTML erlaubt. (Nur Admins)"},
    {welcome_text_hint, u"Begrüßungstext hier eingeben..."},
    {reset_tournament_warning,
        u"Wenn Sie das Kästchen ankreuzen, werden alle Spielergebnisse gelöscht und das Turnier "
        u"wird in die offene Anmeldung zurückversetzt. Dank dieser Option können Sie den Ablauf "
        u"des Turniers testen und anschließend zum Ausgangszustand zurückkehren. (Unumkehrbare "
        u"Änderung!)"},
    {delete_tournament_warning,
        u"Wenn Sie das Kästchen ankreuzen, wird der Turnierdatensatz nach dem Speichern gelöscht. "
        u"(Unumkehrbare Änderung!)"},
    {confirm_reset_title, u"Zurücksetzen bestätigen"},
    {confirm_reset_content,
        u"Sind Sie sicher, dass Sie alle Spielergebnisse löschen und die Anmeldung wieder öffnen "
        u"möchten? Diese Aktion kann nicht rückgängig gemacht werden."},
    {confirm_deletion_title, u"Löschen bestätigen"},
    {confirm_deletion_content,
        u"Sind Sie sicher, dass Sie das gesamte Turnier löschen möchten? Dies kann nicht "
        u"rückgängig gemacht werden!"},
    {confirm_button, u"Bestätigen"},
    {not_authorized_generic,
        u"Sie sind nicht berechtigt, die Parameter dieses Turniers zu ändern."},
    {cannot_change_params_after_closing,
        u"Die Turnierparameter können mehr als 24 Stunden nach dem Schließen nicht mehr geändert "
        u"werden."},
    {variables_for_estimation_note, u"– Variablen zur Schätzung des Turnierendes."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Sie sind nicht berechtigt, die Parameter des Turniers Nr. {1} zu ändern."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Mehr lesen"},
    {read_less_button, u"Weniger lesen"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Schritt 1: Dem Turnier beitreten"},
    {wizard_step1_desc,
        u"Als Organisator nehmen Sie in der Regel am Turnier teil. Wenn Sie es nur verwalten, "
        u"können Sie diesen Schritt überspringen."},
    {wizard_btn_join, u"Beitreten"},
    {wizard_btn_skip, u"Überspringen"},
    {wizard_step2_title, u"Schritt 2: Spieler hinzufügen"},
    {wizard_step2_desc, u"Sie haben {1} Spieler. Sie benötigen mindestens {2}, um zu starten."},
    {wizard_btn_add_from_db, u"Aus DB hinzufügen"},
    {wizard_btn_register_new, u"Neu registrieren"},
    {wizard_step3_title, u"Schritt 3: Anmeldung schließen"},
    {wizard_step3_desc,
        u"Sie haben genügend Spieler. Schließen Sie die Anmeldung, um den Turnierplan "
        u"vorzubereiten."},
    {wizard_btn_close_registration, u"Anmeldung schließen"},
    {wizard_step4_title, u"Schritt 4: Spiele starten"},
    {wizard_step4_desc,
        u"Die Anmeldung ist geschlossen. Wechseln Sie zum Tab 'Laufend', um die erste Spielrunde "
        u"zu erstellen."},
    {wizard_btn_go_to_ongoing, u"Zu den laufenden Spielen"},
    {wizard_snack_select_ongoing, u"Bitte wählen Sie unten den Tab 'Laufend' aus."},
    {wizard_error_msg, u"Fehler: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"SPIEL-ID:{1} {2} beginnt zuerst zu spielen."},
    {team_1_label, u"Team 1"},
    {team_2_label, u"Team 2"},
    {position_L1, u"L1"},
    {position_R1, u"R1"},
    {position_L2, u"L2"},
    {position_R2, u"R2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Ergebnis eingeben"},
    {hide_checkbox_label, u"Ausblenden"},
    {score_1_label, u"Punkte 1"},
    {score_2_label, u"Punkte 2"},
    {no_matches_to_play, u"Derzeit gibt es keine Spiele zu spielen."},
    {matches_not_drawn_yet, u"Die Spiele wurden noch nicht ausgelost."},
    {close_registration_to_draw,
        u"Sobald Sie die Spieleranmeldung schließen, findet die Spielauslosung statt."},
    {tournament_is_closed, u"Das Turnier ist geschlossen."},
    {error_during_request, u"Fehler während der Anfrage: {1}"},
    {an_error_occurred, u"Ein Fehler ist aufgetreten: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Als Turnierorganisator können Sie jetzt:"},
    {continue_to_next_round_button, u"Weiter zur nächsten Runde"},
    {hide_message_button, u"Diese Meldung ausblenden"},
    {special_group_notice_title,
        u"Die Einstellungen erfordern, dass für jedes Team ein Spieler aus einer Sondergruppe "
        u"ausgewählt wird. Die Sondergruppe enthält nicht genügend Spieler."},
    {special_group_notice_do_at_least, u"Führen Sie mindestens einen der folgenden Schritte aus:"},
    {special_group_notice_option1,
        u"1. Fügen Sie der Sondergruppe die erforderliche Anzahl an Spielern hinzu."},
    {special_group_notice_option2,
        u"2. Ändern Sie die Einstellung dieses Parameters: Turnierbearbeitung ... ->Sondergruppe "
        u"der Spieler->Spiele überspringen, in denen 2 Spieler außerhalb der Sondergruppe zusammen "
        u"spielen würden?"},
    // Final four
    {select_final_pairings_title, u"FINALPAARUNGEN AUSWÄHLEN"},
    {confirm_pairings_button, u"Paarungen bestätigen"},
    {final_match_title, u"Finalspiel"},
    {points_label, u"Punkte"},
    {save_result_button, u"Ergebnis speichern"},
    {final_result_label, u"Endergebnis"},
    {edit_final_result_tooltip, u"Endergebnis bearbeiten"},
    // Players table and player options
    {players_count_header, u"Spieler ({1})"},
    {registration_status, u"Anmeldung ist {1}"},
    {registration_max_players_reached, u", aber maximale Spielerzahl erreicht"},
    {no_players_yet, u"Für das Turnier haben sich noch keine Spieler angemeldet."},
    {col_order, u"Rang"},
    {col_state, u"Status"},
    {col_match_count, u"Spiele\nAnzahl"},
    {col_won, u"Gewonnen"},
    {col_lost, u"Verloren"},
    {col_ratio, u"Verhältnis"},
    {col_trend, u"Trend"},
    {col_payment, u"Zahlung"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Beim Turnier anmelden"},
    {log_out_tournament, u"Vom Turnier abmelden"},
    {add_player_from_db, u"Einen Spieler aus der Datenbank hinzufügen"},
    {register_new_player, u"Einen neuen Spieler registrieren und hinzufügen"},
    {remove_player_from_tournament, u"Einen Spieler aus dem Turnier entfernen"},
    {suspend_player_game, u"Die Teilnahme eines Spielers pausieren"},
    {restore_player_game, u"Die Teilnahme eines Spielers fortsetzen"},
    {add_player_special_group, u"Einen Spieler zur Sondergruppe hinzufügen"},
    {remove_player_special_group, u"Einen Spieler aus der Sondergruppe entfernen"},
    {confirm_payment, u"Eine Zahlung bestätigen"},
    {remove_payment, u"Eine Zahlung entfernen"},
    // Played games
    {filter_by_player_label, u"Nach Spieler filtern:"},
    {no_matches_played_yet, u"Es wurde noch kein einziges Spiel gespielt."},
    {match_id_display, u"SPIEL-ID: {1}"},
    {edit_match_results_tooltip, u"Spielergebnisse bearbeiten"},
    // Player statistics
    {please_select_a_player, u"Bitte wählen Sie einen Spieler:"},
    {statistical_data_for_player, u"Statistische Daten für {1}"},
    {no_players_for_statistics,
        u"Im Turnier gibt es keine Spieler, für die Statistiken angezeigt werden können."},
    {col_header_player, u"Spieler"},
    {col_header_team_left, u"Team\nLinks"},
    {col_header_team_right, u"Team\nRechts"},
    {col_header_opponent, u"Gegner"},
    {col_header_opponent_left, u"Gegner\nLinks"},
    {col_header_opponent_right, u"Gegner\nRechts"},
    {col_header_total, u"Gesamt"},
    // Match result correction
    {edit_match_id_title, u"Spiel-ID bearbeiten: {1}"},
    {please_enter_valid_scores, u"Bitte geben Sie gültige Ergebnisse ein."},
    {match_hidden_label, u"(Spiel ausgeblendet)"},
    {editing_not_allowed,
        u"Das Bearbeiten von Ergebnissen ist für dieses Turnier derzeit nicht erlaubt."},
    {no_played_matches_to_edit, u"Keine gespielten Spiele zum Bearbeiten."},
    // Shown by several match play screens
    {no_tournament_data, u"Keine Turnierdaten verfügbar."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Zahlungen bestätigen"},
    {all_payments_recorded, u"Alle Zahlungen wurden erfasst."},
    {remove_payments_title, u"Zahlungen entfernen"},
    {no_payments_to_remove, u"Keine Zahlungen zum Entfernen."},
    {add_to_special_group_title, u"Zur Sondergruppe hinzufügen"},
    {no_players_to_select, u"Keine Spieler zur Auswahl."},
    {remove_from_special_group_title, u"Aus der Sondergruppe entfernen"},
    {special_group_is_empty, u"Die Sondergruppe ist leer."},
    {suspend_player_title, u"Spieler pausieren"},
    {no_active_players_to_suspend, u"Keine aktiven Spieler zum Pausieren."},
    {restore_player_title, u"Spieler reaktivieren"},
    {no_players_to_restore, u"Keine Spieler zum Reaktivieren."},
    {all_players_option, u"Alle Spieler"},
    {search_player_label, u"Spieler suchen"},
    {request_failed_message, u"Anfrage fehlgeschlagen: {1}"},
    // Add player page
    {add_player_title, u"Spieler hinzufügen"},
    {done_player_added_button, u"Fertig. Spieler hinzugefügt."},
    {loading_title, u"Laden..."},
    // Create player page
    {create_new_player_title, u"Neuen Spieler erstellen"},
    {create_player_button, u"Spieler erstellen"},
    {first_name_label, u"Vorname"},
    {last_name_label, u"Nachname"},
    {network_error_registration, u"Netzwerkfehler bei der Registrierung: {1}"},
    {outcome_not_known_message,
        u"Die Aktion wurde möglicherweise ausgeführt; ob sie ausgeführt wurde, ist nicht bekannt."},
    {tournament_reload_failed,
        u"Das Turnier konnte nicht neu geladen werden; die Seite zeigt es wie zuvor: {1}"},
    {network_error_joining, u"Netzwerkfehler beim Beitritt zum Turnier: {1}"},
    // Remove player page
    {remove_player_title, u"Spieler entfernen"},
    {search_label, u"Suchen"},
    {no_players_for_removal, u"Keine Spieler zum Entfernen verfügbar."},
    {selected_tournament_changed,
        u"Inzwischen wurde ein anderes Turnier ausgewählt. Es wurde nichts gespeichert."},
    {no_tournament_selected_error, u"Kein Turnier ausgewählt."},
    // Registration page
    {player_registration_title, u"Spielerregistrierung"},
    {surname_label, u"Nachname"},
    {register_button, u"Registrieren"},
    // Profile editing and deletion
    {display_name_label, u"Anzeigename"},
    {new_password_label, u"Neues Passwort"},
    {repeat_password_label, u"Passwort wiederholen"},
    {save_changes_button, u"Änderungen speichern"},
    {delete_profile_button, u"Profil löschen"},
    {delete_profile_dialog_title, u"Profil löschen?"},
    {delete_profile_dialog_content,
        u"Diese Aktion ist unumkehrbar. Alle Ihre Daten werden dauerhaft gelöscht. Sind Sie "
        u"sicher, dass Sie fortfahren möchten?"},
    {delete_button_label, u"LÖSCHEN"},
    {first_name_required_error, u"Vorname ist erforderlich"},
    {last_name_required_error, u"Nachname ist erforderlich"},
    {display_name_required_error, u"Anzeigename ist erforderlich"},
    {repeat_password_error, u"Bitte wiederholen Sie das neue Passwort"},
    {passwords_do_not_match_error, u"Passwörter stimmen nicht überein"},
    {failed_to_load_profile, u"Das Profil konnte nicht geladen werden."},
    {failed_to_delete_profile, u"Das Profil konnte nicht gelöscht werden."},
    // Create tournament page
    {create_a_new_tournament_title, u"Ein neues Turnier erstellen"},
    {unknown_type_label, u"Unbekannter Typ"},
    {confirm_create_tournament_dialog_title, u"Turnier erstellen"},
    {confirm_create_tournament_dialog_content,
        u"Möchten Sie wirklich ein neues Turnier vom Typ \"{1}\" erstellen?"},
    {create_button_label, u"Erstellen"},
    {error_loading_tournament_types, u"Fehler beim Laden der Turniertypen: {1}"},
    // Add organizer page
    {search_user_label, u"Benutzer suchen"},
    {done_button, u"Fertig"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Allgemeine Hilfe"},
    {help_create_tournament_title, u"Wie erstellt man ein Turnier?"},
    {help_log_in_tournament_title, u"Wie meldet man sich beim Turnier an?"},
    {help_basic_management_tournament_title, u"Grundlegende Turnierverwaltung"},
    {help_advanced_management_tournament_title, u"Erweiterte Turnierverwaltung"},
    {help_example1_title, u"Beispiel 1: offene Anmeldung"},
    {help_example2_title, u"Beispiel 2: während des Turniers"},
    {help_example3_title, u"Beispiel 3: Einzel abgeschlossen"},
    {help_example4_title, u"Beispiel 4: Doppel abgeschlossen"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Möchten Sie das Beispielturnier öffnen und als Administrator eingetragen werden, um die "
        u"Arbeit mit dem Turnier auszuprobieren?"},
    {next_steps_title, u"Nächste Schritte"},
    {next_guides_prompt,
        u"Sehr gut! Sie können jetzt die Anleitungen zu den zwei häufigsten Tätigkeiten durchgehen "
        u"oder direkt zur App wechseln."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Wenn Sie neu hier sind, beginnen Sie mit der Hilfe unter dem Symbol 'Hilfe'.\n(2) "
        u"Andernfalls erkunden Sie die App selbst: Öffnen Sie ein vorhandenes Turnier aus der "
        u"Datenbank oder erstellen Sie Ihr eigenes."},
    {help_general_step2,
        u"Die Anwendung hat vier Haupttabs:\n(1) 'Turniere': Auswahl der Turniere und ihrer "
        u"Einstellungen.\n(2) 'Spieler': Verwaltung der Spieler.\n(3) 'Laufend': die aktuellen "
        u"Spiele und die Eingabe ihrer Ergebnisse.\n(4) 'Gespielt': die Liste der gespielten "
        u"Spiele."},
    {help_create_tournament_step1,
        u"(1) Wenn Sie die App zum ersten Mal starten, ist kein Turnier ausgewählt.\n(2) Ein neues "
        u"Turnier wird im Tab 'Turniere' erstellt.\n(3) Drücken Sie die Schaltfläche 'Mehr'."},
    {help_create_tournament_step2,
        u"(1) Das Menü bietet an, ein vorhandenes Turnier aus der Datenbank zu laden.\n(2) Oder "
        u"ein eigenes Turnier zu erstellen."},
    {help_create_tournament_step3,
        u"(1) Drücken Sie die Schaltfläche des gewünschten Turniertyps.\n(2) Bestätigen Sie, dass "
        u"das Turnier erstellt werden soll."},
    {help_create_tournament_step4,
        u"(1) Das neue Turnier wird im Tab 'Turniere' angezeigt.\n(2) Es wird auch im Ordner "
        u"'Turnierdetails' angezeigt.\n(3) Hier steht die Nummer des Turniers.\n(4) Hier steht "
        u"sein Organisator."},
    {help_log_in_tournament_step1,
        u"(1) Diese Anleitung verwendet das Beispielturnier 'Beispiel 1'.\n(2) Die Anmeldung für "
        u"dieses Turnier ist geöffnet.\n(3) Der Organisator schließt die Anmeldung, bevor die "
        u"Spiele beginnen.\n(4) Bisher haben sich 13 Spieler angemeldet."},
    {help_log_in_tournament_step2,
        u"(1) Der Tab 'Spieler' listet die angemeldeten Spieler auf.\n(2) Drücken Sie diese "
        u"Schaltfläche, um sich selbst anzumelden; sobald die Spiele ausgelost sind, finden Sie "
        u"Ihre im Tab 'Laufend'."},
    {help_log_in_tournament_step3,
        u"(1) Jeder Spieler meldet sich einzeln an oder ab.\n(2) Der Organisator kann Spieler aus "
        u"der Datenbank hinzufügen oder neue Spieler registrieren und hinzufügen."},
    {help_basic_management_tournament_step1,
        u"(1) Dies ist ein Beispielturnier.\n(2) Seine Anmeldung ist bereits geschlossen."},
    {help_basic_management_tournament_step2,
        u"(1) Der Anmeldelink funktioniert nicht, solange die Anmeldung geschlossen ist.\n(2) Der "
        u"Organisator kann Spieler einzeln aus der Spielerdatenbank hinzufügen, auch während des "
        u"Turniers. Der Administrator der Website kann den Zugriff auf diese Datenbank aus "
        u"Datenschutzgründen einschränken."},
    {help_basic_management_tournament_step3,
        u"(1) Hier entscheidet der Organisator, ob sich Spieler anmelden können."},
    {help_basic_management_tournament_step4,
        u"(1) Nur der Administrator des Turniers kann diese Anpassungen vornehmen."},
    {help_basic_management_tournament_step5,
        u"(1) Wenn genügend Spiele gespielt wurden, beendet der Organisator hier das Turnier."},
    {help_advanced_management_tournament_step1,
        u"(1) Dies ist ein Beispielturnier.\n(2) Dieser Tab enthält alle Einstellungen des "
        u"Turniers."},
    {help_advanced_management_tournament_step2,
        u"(1) Die Anzahl der verfügbaren Plätze.\n(2) Der Name des Turniers.\n(3) Der Typ des "
        u"Turniers."},
    {help_advanced_management_tournament_step3,
        u"(1) Die Variablen, mit denen geschätzt wird, wie lange das Turnier dauern wird."},
    {help_advanced_management_tournament_step4,
        u"(1) Diese Einstellungen bilden gemischte Paare (Mann + Frau, Erwachsener + Kind).\n(2) "
        u"Änderungen werden mit der Schaltfläche Speichern gesichert, die nur der Administrator "
        u"verwenden darf."},
    {help_advanced_management_tournament_step5,
        u"(1) Administratorrechte können weiteren Personen erteilt werden."},
    {help_example1_step1,
        u"(1) 13 Weltklasse-Tennisspieler, 7 Männer und 6 Frauen, haben sich angemeldet.\n(2) Die "
        u"Anmeldung ist noch geöffnet.\n(3) Jeder Benutzer darf dieses Beispielturnier ändern. Um "
        u"wieder mit den Ausgangseinstellungen zu beginnen, klicken Sie auf den Tab 'Turniere'."},
    {help_example1_step3,
        u"(1) Über diesen Link können Sie sich auch für dieses Turnier anmelden."},
    {help_example1_step4,
        u"(1) Hier steht der Name des Organisators, der jede Einstellung ändern kann."},
    {help_example1_step5,
        u"(1) Spieler können jederzeit pausieren und erhalten während der Pause keine Spiele (hier "
        u"der 4. Spieler).\n(2) Der Organisator kann die Zahlungen des Startgelds verfolgen (hier "
        u"haben der 2., 4. und 6. Spieler bezahlt).\n(3) Pausieren, das Hinzufügen von Spielern, "
        u"die Sondergruppe und die Zahlungen erreichen Sie über diese Schaltfläche."},
    {help_example1_step6,
        u"(1) Der Administrator kann jeden Spieler pausieren und wieder spielen lassen, ein "
        u"Spieler nur sich selbst; Pausen werden in der Tabelle angezeigt.\n(2) Der Organisator "
        u"kann Spieler einzeln aus der Spielerdatenbank hinzufügen, auch während des Turniers. Der "
        u"Administrator der Website kann den Zugriff auf diese Datenbank aus Datenschutzgründen "
        u"einschränken.\n(3) Der Anmeldelink steht anderen Spielern nur offen, solange die "
        u"Anmeldung geöffnet ist."},
    {help_example1_step7,
        u"(1) Der Organisator kann Spieler in eine Sondergruppe aufnehmen (hier alle Frauen); ihre "
        u"Namen werden farbig hervorgehoben.\n(2) Erfasste Zahlungen des Startgelds werden hier "
        u"verwaltet."},
    {help_example2_step1,
        u"(1) Dieselben 13 Spieler wie im ersten Beispiel.\n(2) Die Anmeldung ist "
        u"geschlossen.\n(3) Jeder Benutzer darf dieses Beispielturnier ändern. Um wieder mit den "
        u"Ausgangseinstellungen zu beginnen, klicken Sie auf den Tab 'Turniere'."},
    {help_example2_step2,
        u"(1) Um das Beispiel zurückzusetzen, öffnen Sie den Tab 'Testen/Löschen'.\n(2) Kreuzen "
        u"Sie das Kästchen an, mit dem das Turnier gelöscht wird.\n(3) Speichern Sie die "
        u"Änderung.\n(4) Starten Sie diese Hilfe erneut."},
    {help_example2_step3,
        u"(1) Jeder Spieler hat 3 oder 4 Spiele gespielt. Ein \"!\" nach der Zahl kennzeichnet "
        u"einen Spieler, der noch nicht genügend Spiele gespielt hat, um zum Sieger erklärt zu "
        u"werden."},
    {help_example2_step4,
        u"(1) Hier legen Sie fest, wie viele Spiele ein Spieler gespielt haben muss, um zum Sieger "
        u"erklärt zu werden."},
    {help_example2_step5,
        u"(1) Gewonnene Games (oder Punkte).\n(2) Verlorene Games (oder Punkte).\n(3) Ihr "
        u"Verhältnis, das über die Rangfolge entscheidet.\n(4) Der Trend: wie viele Spiele in "
        u"Folge gewonnen oder verloren wurden.\n(5) Wenn die Runde abgeschlossen werden soll: die "
        u"Spiele, die jeder Spieler noch spielen muss."},
    {help_example2_step6,
        u"(1) Wenn das Ende der Turnierrunde angefordert wird, wird eine geschätzte Dauer des "
        u"Turniers angezeigt."},
    {help_example2_step7,
        u"(1) Für eine verlässliche Schätzung überprüfen Sie die mit * markierten Parameter und "
        u"passen Sie sie an."},
    {help_example2_step8,
        u"(1) Es werden so viele Spiele ausgelost, wie Plätze verfügbar sind.\n(2) Die "
        u"hervorgehobene Zeile zeigt die Nummer und den Namen des Turniers sowie, wer "
        u"beginnt.\n(3) Team 1 links.\n(4) Team 1 rechts: Dieser Spieler schlägt zuerst auf.\n(5) "
        u"Team 2 links.\n(6) Team 2 rechts."},
    {help_example2_step9,
        u"(1) Um ein Spiel zu überspringen, kreuzen Sie dieses Kästchen an und drücken Sie "
        u"Speichern.\n(2) Das Feld für das Ergebnis.\n(3) Die Schaltfläche Speichern lost das "
        u"nächste Spiel gemäß den Einstellungen aus; nur ein Spieler dieses Spiels, der "
        u"Organisator oder der Administrator der Website darf sie verwenden."},
    {help_example3_step1,
        u"(1) Die 12 Tennisspieler der vorherigen Beispiele spielen Badminton Einzel, unabhängig "
        u"vom Geschlecht.\n(2) Die Anmeldung ist geschlossen.\n(3) Jeder Benutzer darf dieses "
        u"Beispielturnier ändern. Um wieder mit den Ausgangseinstellungen zu beginnen, klicken Sie "
        u"auf den Tab 'Turniere'."},
    {help_example3_step3,
        u"(1) Das Turnier ist beendet.\n(2) Die Sieger in der Kategorie des idealsten Paares und "
        u"der Sieger in der Kategorie des besten Spielers werden bekannt gegeben."},
    {help_example3_step4,
        u"(1) Die Spieler haben unterschiedlich viele Spiele gespielt, weil die Beispielspieler "
        u"Mila Varenko und Teodor Halvik das Turnier mittendrin unterbrochen haben.\n(2) Das "
        u"Kästchen neben den Namen von Mila Varenko und Teodor Halvik zeigt, dass sie noch "
        u"pausiert sind."},
    {help_example3_step5,
        u"(1) Die Anzahl der gespielten Spiele entscheidet nicht über die Rangfolge, sondern nur "
        u"das Verhältnis von gewonnenen und verlorenen Punkten.\n(2) Die Runde muss nicht "
        u"abgeschlossen werden, etwa wenn Mila Varenko und Teodor Halvik nicht zurückkommen und "
        u"das Jeder-gegen-jeden nicht beendet werden kann."},
    {help_example3_step6,
        u"(1) Diese Option kann verhindern, dass ein abwesender Spieler zum Sieger erklärt wird."},
    {help_example3_step7,
        u"(1) Die Tabelle aller gespielten Spiele.\n(2) Das Filtern nach Spieler funktioniert nur, "
        u"wenn Sie angemeldet sind."},
    {help_example3_step8,
        u"(1) Wenn ein Spielerfilter gesetzt ist, können Sie die detaillierte Statistik dieses "
        u"Spielers öffnen."},
    {help_example3_step9,
        u"(1) Der Organisator kann ein falsch eingegebenes Ergebnis korrigieren."},
    {help_example4_step1,
        u"(1) 6 Tennisspieler, 3 Männer und 3 Frauen, spielen Beachvolleyball.\n(2) Die Anmeldung "
        u"ist geschlossen.\n(3) Das Turnier ist bereits geschlossen, weil die Runde beendet "
        u"ist.\n(4) Jeder Benutzer darf dieses Beispielturnier ändern. Um wieder mit den "
        u"Ausgangseinstellungen zu beginnen, klicken Sie auf den Tab 'Turniere'."},
    {help_example4_step3,
        u"(1) Die Spieler haben sehr unterschiedlich viele Spiele gespielt; das liegt an den "
        u"Einstellungen der Sondergruppe."},
    {help_example4_step4,
        u"(1) Diese Einstellung verhindert, dass zwei Mitglieder der Sondergruppe ein Paar bilden "
        u"(keine Paare Frau + Frau).\n(2) Diese Einstellung erlaubt Paare aus zwei Spielern "
        u"außerhalb der Sondergruppe (Paare Mann + Mann)."},
    {help_example4_step5,
        u"(1) Wechseln Sie zum Tab 'Gespielt'.\n(2) Als Filter ist eine Frau gewählt.\n(3) Ihre "
        u"Partner waren immer Männer, während ihre Gegner Paare Mann + Frau oder Mann + Mann "
        u"waren."},
    {help_example4_step6,
        u"(1) Ihre Statistik, Zeile für Zeile gelesen.\n(2) Jede Zeile beginnt mit dem Namen des "
        u"anderen Spielers.\n(3) Diese Spalte zählt die Spiele mit diesem Spieler als ihrem "
        u"Partner auf der linken Seite.\n(4) Diese Spalte zählt die Spiele mit diesem Spieler als "
        u"ihrem Partner auf der rechten Seite."},
    {help_example4_step7,
        u"(1) Diese Spalte zählt die Spiele gegen diesen Spieler.\n(2) Diese Spalte addiert die "
        u"Zahlen als Partner und als Gegner.\n(3) Die Tabelle zeigt, dass sie nie mit einer Frau "
        u"und mit jedem Mann genau einmal zusammen gespielt hat. Somit wurde die Runde des "
        u"Turniers abgeschlossen, in der jeder mit jedem spielen sollte, soweit die Einstellungen "
        u"es zulassen."},
    {help_example4_step8,
        u"(1) Eine Runde ist beendet, wenn kein Spieler mehr ein Spiel offen hat. Im Doppel kann "
        u"sie auch enden, wenn höchstens 3 Spieler noch 1 Spiel offen haben und keine 4 Spieler "
        u"gefunden werden können, die noch nicht miteinander gespielt haben."},
    {help_example4_step9,
        u"(1) Der Filter ist auf einen der Männer gesetzt.\n(2) Die Männer haben 2 Spiele mehr "
        u"gespielt als die Mitglieder der Sondergruppe (die Frauen)."},
    {help_example4_step10,
        u"(1) Dieser Mann hat mit jedem Spieler gespielt, und der Aufschlag wechselte "
        u"gleichmäßig."},
    {help_example4_step11,
        u"(1) Wie viele Spiele wären zusätzlich nötig, damit sich jedes Paar zweimal trifft und "
        u"der Aufschlag abwechselt? Probieren Sie diesen Parameter aus."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Diese App hilft Ihnen bei der Verwaltung von Zenqua-Turnieren."},
    {intro_slide1_subtitle,
        u"Sie können sie in Sportarten wie Tennis, Padel, Badminton, Squash oder Beachvolleyball "
        u"organisieren."},
    {intro_slide2_title, u"Bei Zenqua-Turnieren scheidet niemand aus."},
    {intro_slide2_subtitle,
        u"Jeder spielt gegen jeden – je nach Anzahl der Spieler manchmal auch mehrmals."},
    {intro_slide3_title,
        u"Alle Turnierdaten werden in der Cloud gespeichert, damit Sie sie mit anderen Spielern "
        u"teilen können."},
    {intro_slide3_subtitle,
        u"Den Speicherort in der Cloud können Sie in den Einstellungen wählen."},
    {intro_slide4_title, u"Sie können Ihr eigenes Turnier in dieser App erstellen."},
    {intro_slide4_subtitle,
        u"Jede Cloud kann unterschiedliche Sportarten unterstützen und Benutzerberechtigungen "
        u"vergeben."},
    {intro_slide5_title, u"Dank flexibler Einstellungen kann jedes Turnier anders sein."},
    {intro_slide5_subtitle, u"Sie können das Turnier sogar vorab im Testmodus simulieren."},
    {intro_slide6_title, u"Legen Sie eine Sondergruppe fest, um die Spielpaarungen anzupassen."},
    {intro_slide6_subtitle,
        u"Erlauben Sie zum Beispiel nur gemischte Paare oder Kombinationen aus Erwachsenem + "
        u"Kind."},
    {intro_slide7_title,
        u"Spieler können sich selbst anmelden, Ergebnisse melden oder ihre Teilnahme pausieren."},
    {intro_slide7_subtitle,
        u"Diese Aktionen hängen von den in der Cloud festgelegten Berechtigungen ab."},
    {intro_slide8_title,
        u"Sieger ist der Spieler mit dem besten Verhältnis von Siegen zu Niederlagen."},
    {intro_slide8_subtitle,
        u"Je nach Einstellungen der Sondergruppe oder einem Finalspiel kann es mehrere Sieger "
        u"geben."},
    {intro_title_not_found, u"Titel nicht gefunden"},
    {intro_subtitle_not_found, u"Untertitel nicht gefunden"},
    {intro_asset_not_found, u"Asset nicht gefunden:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Hilfe und Teilen"},
    {player_options_button, u"Spieleroptionen"},
    {settings_menu_button, u"Einstellungen"},
    {tournament_options_button, u"Turnieroptionen"},
};

// Stands outside any function, so it has to expand to something allowed at namespace scope, a
// declaration and not a statement that runs. It takes the array by name and therefore has to come
// after kTexts. Because kTexts is constexpr, its keys and texts can be read in constant
// expressions here. After adding, removing or renaming an entry, build this source, as the array
// is local to it.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, this makes the compiler run indexTexts over the whole array: if the call can't
// be evaluated as a constant, the build fails instead of the program. No indexing work is left for
// startup, and the table is complete before any dynamic initialization, so even an
// AppLocalizationsDe created as a global object gets a filled table. The unnamed namespace gives
// kTexts and kTable internal linkage, so the same two names can be used in another language's
// source without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Does no work of its own: the language code and the finished table go straight to the base class,
// and the body stays empty. The definition has to be in this source and not in the header, because
// kTable is visible only here. kTable has static storage duration, so a pointer or reference to it
// stays valid until the program ends, however long this object lives. QStringLiteral builds the
// string data for "de" at compile time, which avoids an allocation and a conversion from char at
// run time.
AppLocalizationsDe::AppLocalizationsDe()
    : AppLocalizations(QStringLiteral("de"), kTable)
{ }

} // namespace zq::app
