/*
 * Supplies the Italian wording of the application's texts and hands it to the shared localization
 * base class. Each entry pairs a key with a UTF-16 literal, and the entries are grouped by the
 * screen or server reply that shows them. The data goes one way: the raw list is checked, then
 * turned into a language table in a constant expression, and the constructor passes that table
 * with the language code to the base. The list and the table have internal linkage, so the
 * constructor is the only way to them from other source files. Nothing here changes at run time,
 * so instances share the same constant data.
 */
#include "app/l10n/app_localizations_it.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"La tua sessione è scaduta. Accedi di nuovo."},
    {change_not_kept_message,
        u"Non è stato possibile salvare questa modifica, che andrà persa alla chiusura del "
        u"programma."},
    {sign_out_not_kept_message,
        u"La disconnessione vale solo fino alla chiusura del programma: non è stato possibile "
        u"rimuovere l'accesso da questo computer, quindi al prossimo avvio l'accesso sarà di nuovo "
        u"attivo."},
    {server_error_occurred, u"Si è verificato un errore sul server."},
    {operation_failed_message, u"Operazione non riuscita"},
    {action_completed_successfully, u"Azione completata con successo."},
    {error_tournament_data_load_failed, u"Non è stato possibile caricare i dati del torneo."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Impossibile aggiungere l'organizzatore: il torneo è chiuso."},
    {error_add_player_forbidden, u"Non hai il permesso di aggiungere giocatori."},
    {error_add_player_tournament_closed,
        u"Il torneo è chiuso. Impossibile aggiungere nuovi giocatori."},
    {error_auth_forbidden, u"Vietato."},
    {error_auth_insufficient_permissions, u"Permessi insufficienti."},
    {error_auth_not_authenticated, u"Utente non autenticato."},
    {error_auth_not_authorized, u"Non autorizzato."},
    {error_auth_not_logged_in, u"Accesso non effettuato."},
    {error_auth_unauthorized, u"Accesso non autorizzato."},
    {error_auth_unauthorized_or_expired, u"Token non autorizzato o scaduto."},
    {error_bad_data, u"Dati errati."},
    {error_create_failed, u"Creazione del torneo non riuscita."},
    {error_create_missing_type, u"tournament_type mancante."},
    {error_db_save_result_failed, u"Errore del database durante il salvataggio del risultato."},
    {error_db_update_failed, u"Impossibile aggiornare il torneo."},
    {error_delete_profile_admin_forbidden,
        u"Gli amministratori non possono essere eliminati tramite questo endpoint."},
    {error_delete_profile_failed, u"Impossibile eliminare il profilo utente."},
    {error_delete_profile_not_logged_in,
        u"Devi aver effettuato l'accesso per eliminare un profilo."},
    {error_edit_match_forbidden, u"Non hai il permesso di modificare questa partita."},
    {error_edit_match_results_closed,
        u"La possibilità di modificare i risultati delle partite è chiusa."},
    {error_example_tournament_not_found, u"Torneo di esempio non trovato."},
    {error_forgot_password_email_required, u"L'indirizzo e-mail è obbligatorio."},
    {error_forgot_password_send_failed, u"Impossibile inviare il link di reimpostazione."},
    {error_google_login_audience_mismatch, u"Il destinatario del token non corrisponde."},
    {error_google_login_invalid_token, u"Token ID Google non valido."},
    {error_google_login_missing_email, u"E-mail non presente nei dati del token."},
    {error_google_login_missing_token, u"Token ID Google mancante."},
    {error_google_login_user_creation_failed, u"Impossibile creare l'account utente."},
    {error_invalid_action, u"Azione non valida."},
    {error_invalid_data, u"Dati non validi."},
    {error_invalid_example_number, u"Numero di esempio non valido."},
    {error_invalid_tournament_id, u"ID torneo non valido."},
    {error_invalid_tournament_statistics, u"Statistiche del torneo non valide."},
    {error_login_invalid_credentials, u"Dati di accesso non validi."},
    {error_login_missing_credentials, u"E-mail e password sono obbligatorie."},
    {error_match_not_found, u"Partita non trovata."},
    {error_missing_tournament_id, u"tournament_id mancante."},
    {error_missing_tournament_or_player_id, u"ID del torneo o del giocatore mancante."},
    {error_not_admin_permission, u"Non hai il permesso di modificare questo torneo."},
    {error_payment_not_found, u"Pagamento non trovato."},
    {error_post_creation_forbidden, u"Non hai i diritti necessari per creare un post."},
    {error_profile_passwords_do_not_match, u"Le password non corrispondono."},
    {error_registration_creation_failed, u"Errore durante la creazione dell'account."},
    {error_registration_email_exists, u"Esiste già un utente con questa e-mail."},
    {error_registration_incomplete_data, u"Dati incompleti."},
    {error_registration_is_closed, u"La registrazione a questo torneo è chiusa."},
    {error_registration_max_players, u"Numero massimo di giocatori raggiunto."},
    {error_remove_player_has_played,
        u"Il giocatore ha già giocato una partita e non può essere rimosso."},
    {error_remove_player_not_in_tournament, u"Il giocatore non partecipa al torneo."},
    {error_special_group_add_closed, u"La possibilità di aggiungere al gruppo speciale è chiusa."},
    {error_suspend_player_forbidden, u"Non ti è consentito disattivare questo giocatore."},
    {error_suspend_player_tournament_closed,
        u"La disattivazione temporanea è chiusa per questo torneo."},
    {error_toggle_reg_not_enough_players,
        u"Il torneo non ha abbastanza giocatori per chiudere la registrazione."},
    {error_toggle_reg_when_tournament_closed,
        u"La registrazione non può essere aperta se il torneo è chiuso."},
    {error_toggle_tournament_when_reg_open,
        u"Un torneo non può essere chiuso mentre la registrazione dei giocatori è aperta."},
    {error_toggle_unknown_action, u"Tipo di azione di commutazione sconosciuto."},
    {error_tournament_closed_for_changes,
        u"Il torneo è già chiuso. Le modifiche non sono consentite."},
    {error_tournament_is_closed, u"Il torneo è chiuso."},
    {error_tournament_not_found, u"Torneo non trovato."},
    {error_unregister_player_has_played,
        u"Il giocatore non può essere rimosso perché ha già giocato una partita."},
    {error_user_not_found, u"Utente non trovato."},
    // Success texts
    {all_players_restored_successfully, u"Tutti i giocatori hanno ripreso la partecipazione."},
    {all_players_suspended_successfully,
        u"Tutti i giocatori hanno temporaneamente sospeso la partecipazione."},
    {example_organizer_added_successfully,
        u"Sei stato aggiunto come organizzatore. Caricamento del torneo..."},
    {google_login_successful, u"Accesso con Google riuscito."},
    {login_successful, u"Accesso riuscito."},
    {match_result_changed_successfully, u"Il risultato della partita n. {1} è stato modificato."},
    {match_result_updated_successfully, u"Risultato della partita salvato."},
    {notification_hidden_successfully, u"Notifica nascosta."},
    {organizer_added_successfully, u"Diritti di organizzatore concessi."},
    {password_reset_sent_successfully,
        u"Se questo indirizzo è registrato, riceverai un'e-mail con le istruzioni per la "
        u"reimpostazione."},
    {payment_recorded_successfully, u"Pagamento registrato."},
    {payment_removed_successfully, u"Il pagamento di {1} è stato rimosso."},
    {player_added_to_special_group_successfully, u"Giocatore aggiunto al gruppo speciale."},
    {player_added_to_tournament_successfully, u"Il giocatore {1} è stato aggiunto al torneo."},
    {player_already_in_special_group, u"Il giocatore è già nel gruppo speciale."},
    {player_not_in_special_group, u"Il giocatore non era nel gruppo speciale."},
    {player_removed_from_special_group_successfully, u"Giocatore rimosso dal gruppo speciale."},
    {player_removed_from_tournament_successfully, u"Il giocatore {1} è stato rimosso dal torneo."},
    {profile_deleted_successfully, u"Profilo eliminato con successo."},
    {profile_updated_successfully, u"Profilo aggiornato con successo."},
    {registration_toggled_successfully,
        u"Lo stato della registrazione al torneo è stato modificato."},
    {round_continued_successfully, u"Il girone proseguirà."},
    {single_player_restored_successfully, u"{1} ha ripreso la partecipazione."},
    {single_player_suspended_successfully, u"{1} ha temporaneamente sospeso la partecipazione."},
    {tokens_refreshed_successfully, u"Token aggiornati con successo."},
    {tournament_created_successfully, u"Torneo creato con successo."},
    {tournament_deleted_successfully, u"Il torneo è stato eliminato."},
    {tournament_ended_successfully, u"Il torneo è ora terminato."},
    {tournament_registered_success, u"Ti sei iscritto al torneo con successo."},
    {tournament_state_toggled_successfully,
        u"Lo stato aperto/chiuso del torneo è stato modificato."},
    {tournament_unregistered_success, u"Sei stato rimosso dal torneo."},
    {tournament_updated_successfully, u"Torneo aggiornato con successo."},
    {user_registered_successfully, u"Utente registrato e connesso con successo."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Tornei Zenqua"},
    {copy_address_tooltip, u"Copia indirizzo"},
    {filter_tournaments_tooltip, u"Filtra tornei"},
    {next_page_tooltip, u"Pagina successiva"},
    {previous_page_tooltip, u"Pagina precedente"},
    {rating_star_label, u"Valutazione {1} su 5"},
    {location_permission_title, u"Permesso di Localizzazione"},
    {location_permission_content,
        u"Questa app usa la tua posizione per consigliarti tornei nelle vicinanze. Consenti "
        u"l'accesso alla posizione nelle impostazioni del tuo dispositivo."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Impossibile caricare i dettagli del torneo (codice di stato: {1})"},
    // Language
    {select_language_dialog_title, u"Seleziona la Lingua"},
    // Rating prompt
    {rate_us_content, u"Come valuteresti l'app Zenqua Tournament?"},
    {submit_button, u"Invia"},
    // Website choice
    {pre_selection_title, u"Selezione del Sito Web"},
    {pre_selection_info_text,
        u"Ora ti verrà chiesto di selezionare un sito web. Se non sai quale scegliere, seleziona "
        u"semplicemente il primo dell'elenco."},
    {which_website_question, u"Quale sito web devo scegliere qui?"},
    {help_title, u"Aiuto"},
    {help_select_website_content,
        u"Questo è il sito web del tuo club o di un privato in cui:\n- Tutti gli indirizzi "
        u"elencati soddisfano queste due condizioni configurabili nel plugin:\n- Hanno la "
        u"visibilità attivata in questo elenco\n- Chiunque può registrarsi come giocatore\n\nI "
        u"siti web sono ordinati in base alla distanza dalla tua posizione."},
    {website_list_prompt_start,
        u"Vuoi che anche il tuo sito sia elencato qui? Allora installa il plugin "},
    {website_list_prompt_link_text, u"Tornei Zenqua"},
    {website_list_prompt_end, u" sul tuo sito web."},
    {search_websites_label, u"Cerca siti web nell'elenco qui sotto"},
    {select_website_hint, u"Seleziona un sito web dall'elenco"},
    {or_separator, u"OPPURE"},
    {enter_website_manual_label, u"Inserisci un sito web che inizi con https:// o http://"},
    {please_enter_website_error, u"Inserisci o seleziona l'indirizzo di un sito web."},
    {selected_page_message, u"Pagina selezionata {1}"},
    {web_details_title, u"Dettagli del sito"},
    {supported_games_label, u"Giochi supportati:"},
    {location_label, u"Posizione"},
    {none_label, u"- Nessuno"},
    {close_button, u"Chiudi"},
    {location_services_disabled, u"I servizi di localizzazione sono disattivati."},
    {location_timeout_message, u"Non è stato possibile determinare la tua posizione in tempo."},
    {location_permission_denied, u"I permessi di posizione sono negati"},
    {location_permission_denied_forever,
        u"I permessi di posizione sono negati in modo permanente."},
    {failed_to_reach_website,
        u"Impossibile raggiungere il sito web indicato o ottenere la configurazione. Controlla "
        u"l'indirizzo."},
    {unexpected_error_website_reg,
        u"Si è verificato un errore imprevisto durante la registrazione del sito web."},
    // QR scanner
    {point_camera_at_qr_code, u"Inquadra il codice QR con la fotocamera"},
    {no_camera_available, u"Nessuna fotocamera disponibile."},
    // Tournament toggle button
    {close_registration_button, u"Chiudi la registrazione"},
    {reopen_registration_button, u"Riapri la registrazione"},
    {start_final_match_button, u"Avvia la partita finale"},
    {reopen_tournament_button, u"Riapri il torneo"},
    {back_to_drawn_matches_button, u"Torna alle partite sorteggiate"},
    {processing_request, u"Elaborazione della richiesta..."},
    {finalizing_match_draw, u"Completamento del sorteggio delle partite, attendi..."},
    {server_timeout_error, u"Il server impiega troppo tempo a rispondere. Riprova più tardi."},
    {finalization_error, u"Errore durante il completamento."},
    // Tournament log in/out
    {log_in_out_title, u"Iscrizione/cancellazione"},
    {loading_data_message, u"Caricamento dati..."},
    {missing_token_or_id_error, u"Impossibile eseguire l'azione. Token o ID del torneo mancante."},
    // Shared texts
    {cancel_button, u"Annulla"},
    {save_button, u"Salva"},
    {continue_button, u"Continua"},
    {skip_button, u"Salta"},
    {yes, u"Sì"},
    {no, u"No"},
    {error_prefix, u"Errore: "},
    {network_error, u"Errore di rete: {1}"},
    {not_authenticated_error, u"Non autenticato. Effettua l'accesso."},
    {could_not_load_config_message, u"Impossibile caricare la configurazione dal sito web."},
    {sign_in_not_kept_message,
        u"L'accesso vale solo fino alla chiusura del programma: non è stato possibile salvarlo su "
        u"questo computer, quindi al prossimo avvio dovrai accedere di nuovo."},
    {unknown_player, u"Giocatore Sconosciuto"},
    {email_label, u"E-mail"},
    {password_label, u"Password"},
    {col_name, u"Nome"},
    {sign_in_menu, u"Accedi"},
    {edit_profile_menu, u"Modifica profilo"},
    {rate_us_title, u"Valutaci"},
    {load_tournament_menu, u"Carica un torneo dal database"},
    {tournament_detail_title, u"Dettaglio Torneo"},
    {end_tournament_button, u"Termina il torneo"},
    {filter_no_filter, u"Nessun Filtro"},
    {app_name_styled, u"TORNEI ZENQUA"},
    {registration_open, u"aperta"},
    {registration_closed, u"chiusa"},
    {winner_plural, u"Vincitori"},
    {winner_category_ideal_couple, u"Vincitore nella categoria della coppia più ideale: "},
    {game_singles_tennis, u"Tennis Singolo"},
    {game_doubles_tennis, u"Tennis Doppio"},
    {game_singles_badminton, u"Badminton Singolo"},
    {game_doubles_badminton, u"Badminton Doppio"},
    {game_singles_table_tennis, u"Tennistavolo Singolo"},
    {game_doubles_table_tennis, u"Tennistavolo Doppio"},
    {game_singles_padel, u"Padel Singolo"},
    {game_doubles_padel, u"Padel Doppio"},
    {game_beach_volleyball, u"Beach Volley"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Tornei"},
    {players_bottom_nav, u"Giocatori"},
    {ongoing_bottom_nav, u"In corso"},
    {played_bottom_nav, u"Giocate"},
    {ongoing_matches_title, u"Partite in Corso"},
    {matches_played_title, u"Partite Giocate"},
    {reload_tournament_data_tooltip, u"Ricarica i Dati del Torneo"},
    {help_guides_menu_title, u"Guide di Aiuto"},
    {run_intro_again_menu, u"Rivedi l'introduzione"},
    {copy_link_menu, u"Copia link e istruzioni"},
    {share_qr_menu, u"Condividi tramite QR"},
    {scan_qr_gallery_menu, u"Scansiona QR dalla galleria"},
    {scan_qr_camera_menu, u"Scansiona QR con la fotocamera"},
    {could_not_open_link, u"Impossibile aprire il link: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Aggiornamento Disponibile"},
    {update_available_content, u"Sono disponibili nuovi dati per il torneo. Vuoi ricaricarli?"},
    {reload_button, u"Ricarica"},
    {later_button, u"Più tardi"},
    {tournament_data_reloaded, u"Dati del torneo ricaricati."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Cambia Lingua"},
    {change_club_website_menu, u"Cambia il sito web del club"},
    {about_app_menu, u"Informazioni sull'App"},
    {sign_out_menu, u"Esci"},
    {about_app_dialog_description,
        u"Tornei Zenqua fornisce una piattaforma per organizzare tutti i tipi di tornei sportivi "
        u"di Singolo e Doppio."},
    {about_app_dialog_version, u"Versione: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Istruzioni per vedere il torneo:"},
    {copy_instructions_step1_app, u"1. Installa l'app \"Torneo Zenqua\" da Google Play:"},
    {copy_instructions_step2_website, u"2. Nell'app, imposta il sito web corretto del club:"},
    {copy_instructions_step3_load, u"3. Trova e carica il torneo n. {1}."},
    {copy_instructions_step4_weblink, u"Oppure guarda il torneo direttamente sul web:"},
    {copy_instructions_success, u"Istruzioni con il link copiate negli appunti."},
    {copy_instructions_no_tournament, u"Nessun torneo attivo selezionato."},
    {share_tournament_dialog_title, u"Condividi il Torneo"},
    {share_tournament_dialog_content,
        u"Scansiona questo codice per aprire il torneo direttamente nell'app."},
    {share_tournament_dialog_playstore, u"Oppure scarica l'app da Google Play"},
    {playstore_link_copied_message, u"Link del Play Store copiato!"},
    {no_active_tournament_message, u"Nessun torneo attivo selezionato."},
    {analyzing_image_message, u"Analisi dell'immagine..."},
    {no_qr_found_message, u"Nessun codice QR trovato nell'immagine selezionata."},
    {failed_to_load_qr_message, u"Impossibile caricare dal codice QR: {1}"},
    {switch_website_confirm_message,
        u"Questo torneo si trova su un altro sito web del club: {1}. Vuoi passare a quel sito? La "
        u"tua sessione sul sito attuale terminerà."},
    {tournament_loaded_successfully_message, u"Torneo caricato con successo!"},
    {tournament_loaded_from_link_message, u"Torneo caricato dal link!"},
    // Tournament options
    {add_organizer_menu, u"Aggiungi Organizzatore"},
    {please_log_in_message, u"Accedi al tuo account."},
    // Home page
    {sign_in_with_email, u"Accedi con l'e-mail"},
    {create_new_account, u"Crea un nuovo account"},
    {privacy_policy, u"Informativa sulla Privacy"},
    {terms_of_service, u"Termini di Servizio"},
    // Sign-in page and password reset
    {player_login_title, u"Accesso giocatore"},
    {log_in_button, u"Accedi"},
    {forgot_password_button, u"Hai dimenticato la password?"},
    {failed_to_log_in, u"Accesso non riuscito."},
    {connection_error, u"Errore di connessione: {1}"},
    {reset_password_title, u"Reimposta la Password"},
    {enter_your_email_label, u"Inserisci la tua e-mail"},
    {please_enter_email_error, u"Inserisci la tua e-mail."},
    {send_button, u"Invia"},
    {forgot_password_success_message,
        u"Se questo indirizzo è registrato, riceverai un'e-mail con le istruzioni per reimpostare "
        u"la password."},
    // Tournament list
    {tournaments_title, u"Tornei ({1})"},
    {search_tournaments_hint, u"Cerca per nome..."},
    {filter_open_registration, u"Solo Registrazione Aperta"},
    {filter_still_playing, u"Ancora in Gioco"},
    {filter_only_closed, u"Solo Chiusi"},
    {filter_where_i_am_logged_in, u"Dove Sono Iscritto"},
    {filter_where_i_am_not_logged_in, u"Dove Non Sono Iscritto"},
    {filter_where_i_am_admin, u"Dove Sono Amministratore"},
    {filter_where_i_am_not_admin, u"Dove Non Sono Amministratore"},
    {tooltip_registration_open, u"Registrazione Aperta"},
    {tooltip_registration_closed, u"Registrazione Chiusa"},
    {tooltip_tournament_active, u"Torneo Attivo"},
    {tooltip_tournament_closed, u"Torneo Chiuso"},
    {load_more_button, u"Carica Altri"},
    {no_tournaments_for_filter, u"Nessun torneo trovato per questo filtro."},
    {selected_tournament_id_message, u"ID torneo selezionato: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistiche"},
    {error_title, u"Errore"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nome e Tipo"},
    {tab_match_results, u"Risultati delle Partite"},
    {tab_player_rights, u"Diritti dei Giocatori"},
    {tab_special_group, u"Gruppo Speciale"},
    {tab_winner, u"Vincitore"},
    {tab_location, u"Posizione"},
    {tab_other, u"Altro"},
    {tab_post, u"Post"},
    {tab_test_delete, u"Test/Elimina"},
    {progress_label, u"Progresso: completato {1} %."},
    {estimated_time_to_finish_label, u"Tempo stimato per finire: {1} ore e {2} minuti."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID Torneo: {1}"},
    {tournament_name_display, u"Nome: {1}"},
    {registered_players_with_max_label, u"Giocatori registrati: {1} su un massimo di {2}"},
    {registered_players_label, u"Giocatori registrati: {1}"},
    {registration_status_display, u"Stato registrazione: {1}"},
    {tournament_status_label, u"Stato del Torneo: {1}"},
    {tournament_status_playing, u"Il torneo è ancora in corso"},
    {tournament_status_closed, u"Il torneo è chiuso"},
    {created_date_label, u"Creato il: {1}"},
    {organizer_label, u"Organizzatore: {1}"},
    {address_copied_message, u"Indirizzo copiato"},
    {latitude_label, u"Latitudine"},
    {longitude_label, u"Longitudine"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nome del Torneo:"},
    {tournament_type_label, u"Tipo di Torneo:"},
    {number_of_courts_label, u"Numero di Campi:"},
    {court_singular, u"campo"},
    {court_plural, u"campi"},
    {average_match_result_label, u"Risultato Medio della Partita:"},
    {games_per_hour_label, u"Game all'Ora su un Campo:"},
    {announce_end_of_round_label, u"Annuncia la Fine del Girone:"},
    {announce_option_no, u"1. No"},
    {announce_option_yes_no_service, u"2. Sì, senza servizio"},
    {announce_option_yes_with_service, u"3. Sì, con servizio"},
    {players_can_enter_results_label, u"I giocatori possono inserire i risultati delle partite?"},
    {other_players_can_see_tournament_label, u"Gli altri giocatori possono vedere il tuo torneo?"},
    {max_players_label, u"Numero massimo di giocatori registrati:"},
    {max_players_no_limit, u"Nessun limite"},
    {player_name_display_label, u"Visualizzazione del Nome dei Giocatori:"},
    {display_option_full, u"Nomi completi"},
    {display_option_abbreviated, u"Nomi abbreviati"},
    {skip_matches_in_special_group_label,
        u"Saltare le partite in cui 2 giocatori del gruppo speciale giocherebbero insieme?"},
    {skip_matches_out_of_special_group_label,
        u"Saltare le partite in cui 2 giocatori esterni al gruppo speciale giocherebbero insieme?"},
    {winner_determination_label, u"Il vincitore del torneo sarà determinato da:"},
    {winner_option_from_all, u"1 tra tutti i giocatori"},
    {winner_option_outside_special, u"1 al di fuori del gruppo speciale"},
    {winner_option_separately, u"2 separatamente (1 dal gruppo speciale e 1 al di fuori)"},
    {min_matches_for_winner_label,
        u"Il numero minimo di partite che un giocatore deve giocare per essere dichiarato "
        u"vincitore:"},
    {can_suspended_player_win_label,
        u"Un giocatore attualmente sospeso può essere dichiarato vincitore?"},
    {location_tap_to_move_label, u"Posizione (tocca la mappa per spostarla):"},
    {not_authorized_to_change_location, u"Non sei autorizzato a modificare la posizione."},
    {cannot_change_location_after_closing,
        u"La posizione non può essere modificata oltre 24 h dalla chiusura."},
    {show_payment_control_label, u"Mostrare il controllo della quota di iscrizione pagata?"},
    {allow_final_match_label,
        u"Dopo la chiusura del torneo, consentire una partita finale per determinare la coppia "
        u"migliore?"},
    {when_enough_players_available_label, u"Quando ci sono abbastanza giocatori disponibili:"},
    {draw_immediately_option, u"Sorteggia subito una nuova partita, riducendo la variabilità."},
    {wait_to_draw_option, u"Attendi la fine di tutte le partite prima del sorteggio."},
    {create_post_label,
        u"Crea un post dedicato a questo torneo (solo per gli amministratori del sito web)"},
    {welcome_text_label, u"Testo di benvenuto del torneo. HTML consentito. (Solo amministratori)"},
    {welcome_text_hint, u"Inserisci qui il testo di benvenuto..."},
    {reset_tournament_warning,
        u"Selezionando la casella verranno eliminati tutti i risultati delle partite e il torneo "
        u"tornerà in registrazione aperta. Grazie a questa opzione puoi provare lo svolgimento del "
        u"torneo con la possibilità di tornare allo stato iniziale. (Modifica irreversibile!)"},
    {delete_tournament_warning,
        u"Selezionando la casella il torneo verrà eliminato dopo il salvataggio. (Modifica "
        u"irreversibile!)"},
    {confirm_reset_title, u"Conferma il Ripristino"},
    {confirm_reset_content,
        u"Vuoi davvero eliminare tutti i risultati delle partite e riaprire la registrazione? "
        u"Questa azione non può essere annullata."},
    {confirm_deletion_title, u"Conferma l'Eliminazione"},
    {confirm_deletion_content,
        u"Vuoi davvero eliminare l'intero torneo? Non si può tornare indietro!"},
    {confirm_button, u"Conferma"},
    {not_authorized_generic, u"Non sei autorizzato a modificare i parametri di questo torneo."},
    {cannot_change_params_after_closing,
        u"I parametri del torneo non possono essere modificati oltre 24 ore dalla chiusura."},
    {variables_for_estimation_note, u"– Variabili usate per stimare la fine del torneo."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Non sei autorizzato a modificare i parametri del torneo n. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Leggi di Più"},
    {read_less_button, u"Mostra Meno"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Passo 1: Partecipa al Torneo"},
    {wizard_step1_desc,
        u"Come organizzatore, di solito partecipi al torneo. Se lo stai solo gestendo, puoi "
        u"saltare questo passo."},
    {wizard_btn_join, u"Partecipa"},
    {wizard_btn_skip, u"Salta"},
    {wizard_step2_title, u"Passo 2: Aggiungi Giocatori"},
    {wizard_step2_desc, u"Hai {1} giocatori. Hai bisogno di almeno {2} per iniziare."},
    {wizard_btn_add_from_db, u"Aggiungi dal DB"},
    {wizard_btn_register_new, u"Registra Nuovo"},
    {wizard_step3_title, u"Passo 3: Chiudi la Registrazione"},
    {wizard_step3_desc,
        u"Hai abbastanza giocatori. Chiudi la registrazione per preparare il calendario del "
        u"torneo."},
    {wizard_btn_close_registration, u"Chiudi la Registrazione"},
    {wizard_step4_title, u"Passo 4: Inizia le Partite"},
    {wizard_step4_desc,
        u"La registrazione è chiusa. Vai alla scheda 'In corso' per generare il primo girone di "
        u"partite."},
    {wizard_btn_go_to_ongoing, u"Vai alle Partite in Corso"},
    {wizard_snack_select_ongoing, u"Seleziona la scheda 'In corso' in basso."},
    {wizard_error_msg, u"Errore: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID PARTITA:{1} {2} inizia a giocare per primo."},
    {team_1_label, u"Squadra 1"},
    {team_2_label, u"Squadra 2"},
    {position_L1, u"S1"},
    {position_R1, u"D1"},
    {position_L2, u"S2"},
    {position_R2, u"D2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Inserisci il Risultato"},
    {hide_checkbox_label, u"Nascondi"},
    {score_1_label, u"Punteggio 1"},
    {score_2_label, u"Punteggio 2"},
    {no_matches_to_play, u"Al momento non ci sono partite da giocare."},
    {matches_not_drawn_yet, u"Le partite non sono ancora state sorteggiate."},
    {close_registration_to_draw,
        u"Quando chiuderai la registrazione dei giocatori, avrà luogo il sorteggio delle partite."},
    {tournament_is_closed, u"Il Torneo è chiuso."},
    {error_during_request, u"Errore durante la richiesta: {1}"},
    {an_error_occurred, u"Si è verificato un errore: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Come organizzatore del torneo ora puoi:"},
    {continue_to_next_round_button, u"Continua con il girone successivo"},
    {hide_message_button, u"Nascondi questo messaggio"},
    {special_group_notice_title,
        u"La configurazione richiede che per ogni squadra venga selezionato un giocatore del "
        u"Gruppo Speciale. Il Gruppo Speciale non contiene abbastanza giocatori."},
    {special_group_notice_do_at_least, u"Fai almeno una delle seguenti cose:"},
    {special_group_notice_option1,
        u"1. Aggiungi il numero necessario di giocatori al Gruppo Speciale."},
    {special_group_notice_option2,
        u"2. Cambia l'impostazione di questo parametro: Modifica del Torneo ... ->Gruppo speciale "
        u"di giocatori->Saltare le partite in cui 2 giocatori esterni al gruppo speciale "
        u"giocherebbero insieme?"},
    // Final four
    {select_final_pairings_title, u"SELEZIONA ACCOPPIAMENTI FINALI"},
    {confirm_pairings_button, u"Conferma gli Accoppiamenti"},
    {final_match_title, u"Partita Finale"},
    {points_label, u"Punti"},
    {save_result_button, u"Salva il Risultato"},
    {final_result_label, u"Risultato Finale"},
    {edit_final_result_tooltip, u"Modifica il Risultato Finale"},
    // Players table and player options
    {players_count_header, u"Giocatori ({1})"},
    {registration_status, u"La registrazione è {1}"},
    {registration_max_players_reached, u", ma è stato raggiunto il numero massimo di giocatori"},
    {no_players_yet, u"Nessun giocatore si è ancora registrato al torneo."},
    {col_order, u"Ordine"},
    {col_state, u"Stato"},
    {col_match_count, u"Numero\nPartite"},
    {col_won, u"Vinti"},
    {col_lost, u"Persi"},
    {col_ratio, u"Rapporto"},
    {col_trend, u"Tendenza"},
    {col_payment, u"Pagamento"},
    {col_residue, u"Residuo"},
    {log_in_tournament, u"Iscriviti al Torneo"},
    {log_out_tournament, u"Esci dal Torneo"},
    {add_player_from_db, u"Aggiungi un giocatore dal database"},
    {register_new_player, u"Registra e aggiungi un nuovo giocatore"},
    {remove_player_from_tournament, u"Rimuovi un giocatore dal torneo"},
    {suspend_player_game, u"Sospendi il gioco di un giocatore"},
    {restore_player_game, u"Ripristina il gioco di un giocatore"},
    {add_player_special_group, u"Aggiungi un giocatore al gruppo speciale"},
    {remove_player_special_group, u"Rimuovi un giocatore dal gruppo speciale"},
    {confirm_payment, u"Conferma un pagamento"},
    {remove_payment, u"Rimuovi un pagamento"},
    // Played games
    {filter_by_player_label, u"Filtra per giocatore:"},
    {no_matches_played_yet, u"Non è stata ancora giocata nessuna partita."},
    {match_id_display, u"ID PARTITA: {1}"},
    {edit_match_results_tooltip, u"Modifica i risultati della partita"},
    // Player statistics
    {please_select_a_player, u"Seleziona un giocatore:"},
    {statistical_data_for_player, u"Dati statistici per {1}"},
    {no_players_for_statistics, u"Nessun giocatore nel torneo di cui mostrare le statistiche."},
    {col_header_player, u"Giocatore"},
    {col_header_team_left, u"Squadra\nSinistra"},
    {col_header_team_right, u"Squadra\nDestra"},
    {col_header_opponent, u"Avversario"},
    {col_header_opponent_left, u"Avversario\nSinistra"},
    {col_header_opponent_right, u"Avversario\nDestra"},
    {col_header_total, u"Totale"},
    // Match result correction
    {edit_match_id_title, u"Modifica ID Partita: {1}"},
    {please_enter_valid_scores, u"Inserisci punteggi validi."},
    {match_hidden_label, u"(Partita nascosta)"},
    {editing_not_allowed,
        u"La modifica dei risultati al momento non è consentita per questo torneo."},
    {no_played_matches_to_edit, u"Nessuna partita giocata da modificare."},
    // Shown by several match play screens
    {no_tournament_data, u"Nessun dato del torneo disponibile."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Conferma i Pagamenti"},
    {all_payments_recorded, u"Tutti i pagamenti sono stati registrati."},
    {remove_payments_title, u"Rimuovi i Pagamenti"},
    {no_payments_to_remove, u"Nessun pagamento da rimuovere."},
    {add_to_special_group_title, u"Aggiungi al Gruppo Speciale"},
    {no_players_to_select, u"Nessun giocatore da selezionare."},
    {remove_from_special_group_title, u"Rimuovi dal Gruppo Speciale"},
    {special_group_is_empty, u"Il gruppo speciale è vuoto."},
    {suspend_player_title, u"Sospendi Giocatore"},
    {no_active_players_to_suspend, u"Nessun giocatore attivo da sospendere."},
    {restore_player_title, u"Ripristina Giocatore"},
    {no_players_to_restore, u"Nessun giocatore da ripristinare."},
    {all_players_option, u"Tutti i giocatori"},
    {search_player_label, u"Cerca giocatore"},
    {request_failed_message, u"Richiesta fallita: {1}"},
    // Add player page
    {add_player_title, u"Aggiungi Giocatore"},
    {done_player_added_button, u"Fatto. Giocatore aggiunto."},
    {loading_title, u"Caricamento..."},
    // Create player page
    {create_new_player_title, u"Crea Nuovo Giocatore"},
    {create_player_button, u"Crea Giocatore"},
    {first_name_label, u"Nome"},
    {last_name_label, u"Cognome"},
    {network_error_registration, u"Errore di rete durante la registrazione: {1}"},
    {outcome_not_known_message,
        u"L'azione potrebbe essere stata eseguita; non si sa se lo sia stata."},
    {tournament_reload_failed,
        u"Impossibile ricaricare il torneo; la pagina lo mostra com'era: {1}"},
    {network_error_joining, u"Errore di rete durante l'adesione al torneo: {1}"},
    // Remove player page
    {remove_player_title, u"Rimuovi Giocatore"},
    {search_label, u"Cerca"},
    {no_players_for_removal, u"Nessun giocatore disponibile per la rimozione."},
    {selected_tournament_changed,
        u"Nel frattempo è stato selezionato un altro torneo. Non è stato salvato nulla."},
    {no_tournament_selected_error, u"Nessun torneo selezionato."},
    // Registration page
    {player_registration_title, u"Registrazione giocatore"},
    {surname_label, u"Cognome"},
    {register_button, u"Registrati"},
    // Profile editing and deletion
    {display_name_label, u"Nome Visualizzato"},
    {new_password_label, u"Nuova Password"},
    {repeat_password_label, u"Ripeti la Password"},
    {save_changes_button, u"Salva le Modifiche"},
    {delete_profile_button, u"Elimina il Profilo"},
    {delete_profile_dialog_title, u"Eliminare il Profilo?"},
    {delete_profile_dialog_content,
        u"Questa azione è irreversibile. Tutti i tuoi dati verranno eliminati definitivamente. "
        u"Vuoi davvero continuare?"},
    {delete_button_label, u"ELIMINA"},
    {first_name_required_error, u"Il nome è obbligatorio"},
    {last_name_required_error, u"Il cognome è obbligatorio"},
    {display_name_required_error, u"Il nome visualizzato è obbligatorio"},
    {repeat_password_error, u"Ripeti la nuova password"},
    {passwords_do_not_match_error, u"Le password non corrispondono"},
    {failed_to_load_profile, u"Impossibile caricare il profilo."},
    {failed_to_delete_profile, u"Impossibile eliminare il profilo."},
    // Create tournament page
    {create_a_new_tournament_title, u"Crea un Nuovo Torneo"},
    {unknown_type_label, u"Tipo Sconosciuto"},
    {confirm_create_tournament_dialog_title, u"Crea Torneo"},
    {confirm_create_tournament_dialog_content,
        u"Vuoi davvero creare un nuovo torneo di tipo \"{1}\"?"},
    {create_button_label, u"Crea"},
    {error_loading_tournament_types, u"Errore nel caricamento dei tipi di torneo: {1}"},
    // Add organizer page
    {search_user_label, u"Cerca utente"},
    {done_button, u"Fatto"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Aiuto generale"},
    {help_create_tournament_title, u"Come Creare un Torneo?"},
    {help_log_in_tournament_title, u"Come iscriversi al Torneo?"},
    {help_basic_management_tournament_title, u"Gestione di base del Torneo"},
    {help_advanced_management_tournament_title, u"Gestione avanzata del Torneo"},
    {help_example1_title, u"Esempio 1: registrazione aperta"},
    {help_example2_title, u"Esempio 2: durante il torneo"},
    {help_example3_title, u"Esempio 3: singolo completato"},
    {help_example4_title, u"Esempio 4: doppio completato"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Vuoi aprire il torneo di esempio ed essere nominato amministratore per provare a "
        u"lavorare con il torneo?"},
    {next_steps_title, u"Prossimi Passi"},
    {next_guides_prompt,
        u"Ottimo! Ora puoi seguire le guide delle due attività più comuni oppure passare "
        u"direttamente all'app."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Se sei nuovo, inizia dall'aiuto sotto l'icona 'Aiuto'.\n(2) Altrimenti, esplora "
        u"l'app da solo: apri un torneo esistente dal database o creane uno tuo."},
    {help_general_step2,
        u"L'applicazione ha quattro schede principali:\n(1) 'Tornei': la scelta dei tornei e le "
        u"loro impostazioni.\n(2) 'Giocatori': la gestione dei giocatori.\n(3) 'In corso': le "
        u"partite in corso e l'inserimento dei loro risultati.\n(4) 'Giocate': l'elenco delle "
        u"partite giocate."},
    {help_create_tournament_step1,
        u"(1) Quando avvii l'app per la prima volta, nessun torneo è selezionato.\n(2) Un nuovo "
        u"torneo si crea nella scheda 'Tornei'.\n(3) Premi il pulsante 'Altro'."},
    {help_create_tournament_step2,
        u"(1) Il menu offre di caricare un torneo esistente dal database.\n(2) Oppure di creare un "
        u"torneo tuo."},
    {help_create_tournament_step3,
        u"(1) Premi il pulsante del tipo di torneo che desideri.\n(2) Conferma che il torneo deve "
        u"essere creato."},
    {help_create_tournament_step4,
        u"(1) Il nuovo torneo compare nella scheda 'Tornei'.\n(2) Compare anche nella cartella "
        u"'Dettaglio torneo'.\n(3) Qui c'è il numero del torneo.\n(4) Qui c'è il suo "
        u"organizzatore."},
    {help_log_in_tournament_step1,
        u"(1) Questa guida usa il torneo di esempio 'Esempio 1'.\n(2) La registrazione a questo "
        u"torneo è aperta.\n(3) L'organizzatore chiude la registrazione prima dell'inizio delle "
        u"partite.\n(4) Finora si sono registrati 13 giocatori."},
    {help_log_in_tournament_step2,
        u"(1) La scheda 'Giocatori' elenca i giocatori registrati.\n(2) Premi questo pulsante per "
        u"iscriverti; una volta sorteggiate le partite, troverai le tue nella scheda 'In corso'."},
    {help_log_in_tournament_step3,
        u"(1) Ogni giocatore si iscrive o annulla l'iscrizione individualmente.\n(2) "
        u"L'organizzatore può aggiungere giocatori dal database, oppure registrare nuovi giocatori "
        u"e aggiungerli."},
    {help_basic_management_tournament_step1,
        u"(1) Questo è un torneo di esempio.\n(2) La sua registrazione è già chiusa."},
    {help_basic_management_tournament_step2,
        u"(1) Il link di registrazione non funziona mentre la registrazione è chiusa.\n(2) "
        u"L'organizzatore può aggiungere giocatori dal database dei giocatori uno alla volta, "
        u"anche durante il torneo. L'amministratore del sito web può limitare l'accesso a questo "
        u"database per motivi di privacy."},
    {help_basic_management_tournament_step3,
        u"(1) Qui l'organizzatore decide se i giocatori possono registrarsi."},
    {help_basic_management_tournament_step4,
        u"(1) Solo l'amministratore del torneo può effettuare queste modifiche."},
    {help_basic_management_tournament_step5,
        u"(1) Quando sono state giocate abbastanza partite, l'organizzatore termina qui il "
        u"torneo."},
    {help_advanced_management_tournament_step1,
        u"(1) Questo è un torneo di esempio.\n(2) Questa scheda contiene tutte le impostazioni del "
        u"torneo."},
    {help_advanced_management_tournament_step2,
        u"(1) Il numero di campi disponibili.\n(2) Il nome del torneo.\n(3) Il tipo di torneo."},
    {help_advanced_management_tournament_step3,
        u"(1) Le variabili usate per stimare quanto durerà il torneo."},
    {help_advanced_management_tournament_step4,
        u"(1) Queste impostazioni formano coppie miste (uomo + donna, adulto + bambino).\n(2) Le "
        u"modifiche si salvano con il pulsante di salvataggio, che può usare solo "
        u"l'amministratore."},
    {help_advanced_management_tournament_step5,
        u"(1) I diritti di amministratore possono essere concessi ad altre persone."},
    {help_example1_step1,
        u"(1) Si sono registrati 13 tennisti di livello mondiale, 7 uomini e 6 donne.\n(2) La "
        u"registrazione è ancora aperta.\n(3) Ogni utente può modificare questo torneo di esempio. "
        u"Per ricominciare dalle impostazioni iniziali, fai clic sulla scheda 'Tornei'."},
    {help_example1_step3, u"(1) Puoi registrarti a questo torneo anche tramite questo link."},
    {help_example1_step4,
        u"(1) Qui c'è il nome dell'organizzatore, che può modificare ogni impostazione."},
    {help_example1_step5,
        u"(1) I giocatori possono mettersi in pausa in qualsiasi momento e durante la pausa non "
        u"ricevono partite (qui il 4° giocatore).\n(2) L'organizzatore può tenere traccia dei "
        u"pagamenti delle quote di iscrizione (qui hanno pagato il 2°, il 4° e il 6° "
        u"giocatore).\n(3) Pausa, aggiunta di giocatori, gruppo speciale e pagamenti si "
        u"raggiungono tramite questo pulsante."},
    {help_example1_step6,
        u"(1) L'amministratore può mettere in pausa e far riprendere qualsiasi giocatore, un "
        u"giocatore può farlo solo per sé stesso; le pause sono indicate nella tabella.\n(2) "
        u"L'organizzatore può aggiungere giocatori dal database dei giocatori uno alla volta, "
        u"anche durante il torneo. L'amministratore del sito web può limitare l'accesso a questo "
        u"database per motivi di privacy.\n(3) Il link di registrazione è aperto agli altri "
        u"giocatori solo finché la registrazione è aperta."},
    {help_example1_step7,
        u"(1) L'organizzatore può inserire dei giocatori in un gruppo speciale (qui tutte le "
        u"donne); i loro nomi sono evidenziati a colori.\n(2) Qui si gestiscono i pagamenti "
        u"registrati delle quote di iscrizione."},
    {help_example2_step1,
        u"(1) Gli stessi 13 giocatori del primo esempio.\n(2) La registrazione è chiusa.\n(3) Ogni "
        u"utente può modificare questo torneo di esempio. Per ricominciare dalle impostazioni "
        u"iniziali, fai clic sulla scheda 'Tornei'."},
    {help_example2_step2,
        u"(1) Per ripristinare l'esempio, apri la scheda 'Test/Elimina'.\n(2) Seleziona la casella "
        u"che elimina il torneo.\n(3) Salva la modifica.\n(4) Avvia di nuovo questo aiuto."},
    {help_example2_step3,
        u"(1) Ogni giocatore ha giocato 3 o 4 partite. Un \"!\" dopo il numero indica un giocatore "
        u"che non ha ancora giocato abbastanza partite per essere dichiarato vincitore."},
    {help_example2_step4,
        u"(1) Qui imposti quante partite un giocatore deve aver giocato per essere dichiarato "
        u"vincitore."},
    {help_example2_step5,
        u"(1) Game (o punti) vinti.\n(2) Game (o punti) persi.\n(3) Il loro rapporto, che decide "
        u"la classifica.\n(4) La tendenza: quante partite di fila sono state vinte o perse.\n(5) "
        u"Quando il girone deve essere chiuso: le partite che ogni giocatore deve ancora giocare."},
    {help_example2_step6,
        u"(1) Chiedendo la fine del girone del torneo viene mostrato un tempo stimato per il "
        u"torneo."},
    {help_example2_step7,
        u"(1) Per una stima affidabile, controlla e regola i parametri contrassegnati con *."},
    {help_example2_step8,
        u"(1) Le partite vengono sorteggiate in base al numero di campi disponibili.\n(2) La riga "
        u"evidenziata mostra il numero e il nome del torneo e chi inizia.\n(3) Squadra 1 a "
        u"sinistra.\n(4) Squadra 1 a destra: questo giocatore serve per primo.\n(5) Squadra 2 a "
        u"sinistra.\n(6) Squadra 2 a destra."},
    {help_example2_step9,
        u"(1) Per saltare una partita, seleziona questa casella e premi Salva.\n(2) Il campo per "
        u"il risultato.\n(3) Il pulsante di salvataggio sorteggia la partita successiva secondo le "
        u"impostazioni; possono usarlo solo un giocatore di questa partita, l'organizzatore o "
        u"l'amministratore del sito web."},
    {help_example3_step1,
        u"(1) I 12 tennisti degli esempi precedenti giocano a badminton singolo, senza distinzione "
        u"di genere.\n(2) La registrazione è chiusa.\n(3) Ogni utente può modificare questo torneo "
        u"di esempio. Per ricominciare dalle impostazioni iniziali, fai clic sulla scheda "
        u"'Tornei'."},
    {help_example3_step3,
        u"(1) Il torneo è terminato.\n(2) Vengono annunciati i vincitori nella categoria della "
        u"coppia più ideale e il vincitore nella categoria del miglior giocatore."},
    {help_example3_step4,
        u"(1) I giocatori hanno giocato un numero diverso di partite perché i giocatori di esempio "
        u"Mila Varenko e Teodor Halvik hanno interrotto il torneo a metà.\n(2) La casella accanto "
        u"ai nomi di Mila Varenko e Teodor Halvik indica che sono ancora in pausa."},
    {help_example3_step5,
        u"(1) Il numero di partite giocate non decide la classifica, conta solo il rapporto tra "
        u"punti vinti e persi.\n(2) Il girone non deve per forza essere completato, per esempio "
        u"quando Mila Varenko e Teodor Halvik non tornano e il girone all'italiana non può essere "
        u"concluso."},
    {help_example3_step6,
        u"(1) Questa opzione può impedire che un giocatore assente venga dichiarato vincitore."},
    {help_example3_step7,
        u"(1) La tabella di tutte le partite giocate.\n(2) Il filtro per giocatore funziona solo "
        u"quando hai effettuato l'accesso."},
    {help_example3_step8,
        u"(1) Con un filtro per giocatore impostato, puoi aprire le statistiche dettagliate di "
        u"quel giocatore."},
    {help_example3_step9, u"(1) L'organizzatore può correggere un risultato inserito per errore."},
    {help_example4_step1,
        u"(1) 6 tennisti, 3 uomini e 3 donne, giocano a beach volley.\n(2) La registrazione è "
        u"chiusa.\n(3) Il torneo è già chiuso perché il girone è terminato.\n(4) Ogni utente può "
        u"modificare questo torneo di esempio. Per ricominciare dalle impostazioni iniziali, fai "
        u"clic sulla scheda 'Tornei'."},
    {help_example4_step3,
        u"(1) I giocatori hanno giocato un numero di partite molto diverso; ciò dipende dalle "
        u"impostazioni del gruppo speciale."},
    {help_example4_step4,
        u"(1) Questa impostazione impedisce che due membri del gruppo speciale formino una coppia "
        u"(niente coppie donna + donna).\n(2) Questa impostazione consente coppie di due giocatori "
        u"esterni al gruppo speciale (coppie uomo + uomo)."},
    {help_example4_step5,
        u"(1) Passa alla scheda 'Giocate'.\n(2) Come filtro è scelta una donna.\n(3) Ha fatto "
        u"coppia solo con uomini, mentre i suoi avversari erano coppie uomo + donna o uomo + "
        u"uomo."},
    {help_example4_step6,
        u"(1) Le sue statistiche, da leggere riga per riga.\n(2) Ogni riga inizia con il nome "
        u"dell'altro giocatore.\n(3) Questa colonna conta le partite con quel giocatore come suo "
        u"compagno a sinistra.\n(4) Questa colonna conta le partite con quel giocatore come suo "
        u"compagno a destra."},
    {help_example4_step7,
        u"(1) Questa colonna conta le partite contro quel giocatore.\n(2) Questa colonna somma i "
        u"conteggi come compagno e come avversario.\n(3) La tabella mostra che non ha mai fatto "
        u"coppia con una donna e ha giocato una volta con ogni uomo. Così, il girone del torneo è "
        u"stato chiuso, un girone che chiedeva a ognuno di giocare con tutti per quanto le "
        u"impostazioni lo consentono."},
    {help_example4_step8,
        u"(1) Un girone è terminato quando a nessun giocatore resta una partita da giocare. Nel "
        u"doppio può terminare anche quando al massimo 3 giocatori hanno ancora 1 partita da "
        u"giocare, se non si trovano 4 giocatori che non abbiano ancora giocato insieme."},
    {help_example4_step9,
        u"(1) Il filtro è impostato su uno degli uomini.\n(2) Gli uomini hanno giocato 2 partite "
        u"in più dei membri del gruppo speciale (le donne)."},
    {help_example4_step10,
        u"(1) Quest'uomo ha giocato con ogni giocatore e il servizio è ruotato in modo uniforme."},
    {help_example4_step11,
        u"(1) Quante partite in più servirebbero perché ogni coppia si incontri due volte, così "
        u"che il servizio si alterni? Prova questo parametro."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Questa app ti aiuta a gestire i Tornei Zenqua."},
    {intro_slide1_subtitle,
        u"Puoi organizzarli in sport come tennis, padel, badminton, squash o beach volley."},
    {intro_slide2_title, u"Nei Tornei Zenqua, nessuno viene eliminato."},
    {intro_slide2_subtitle,
        u"Tutti giocano contro tutti — a volte più di una volta, a seconda del numero di "
        u"giocatori."},
    {intro_slide3_title,
        u"Tutti i dati del torneo sono salvati nel cloud per essere condivisi con gli altri "
        u"giocatori."},
    {intro_slide3_subtitle,
        u"Puoi scegliere la posizione di archiviazione nel cloud nelle impostazioni."},
    {intro_slide4_title, u"Puoi creare il tuo torneo in questa app."},
    {intro_slide4_subtitle,
        u"Ogni cloud può supportare sport diversi e assegnare permessi agli utenti."},
    {intro_slide5_title, u"Ogni torneo può essere diverso grazie a impostazioni flessibili."},
    {intro_slide5_subtitle, u"Puoi persino simulare il torneo in anticipo in modalità test."},
    {intro_slide6_title,
        u"Definisci un gruppo speciale per personalizzare gli abbinamenti delle partite."},
    {intro_slide6_subtitle,
        u"Per esempio, consenti solo coppie miste o combinazioni adulto + bambino."},
    {intro_slide7_title,
        u"I giocatori possono registrarsi, comunicare i risultati o sospendere la partecipazione "
        u"in autonomia."},
    {intro_slide7_subtitle, u"Queste azioni dipendono dai permessi impostati nel cloud."},
    {intro_slide8_title,
        u"Il vincitore è il giocatore con il miglior rapporto vittorie-sconfitte."},
    {intro_slide8_subtitle,
        u"Ci possono essere più vincitori a seconda delle impostazioni del gruppo speciale o di "
        u"una partita finale."},
    {intro_title_not_found, u"Titolo non trovato"},
    {intro_subtitle_not_found, u"Sottotitolo non trovato"},
    {intro_asset_not_found, u"Asset non trovato:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Aiuto e condivisione"},
    {player_options_button, u"Opzioni del giocatore"},
    {settings_menu_button, u"Impostazioni"},
    {tournament_options_button, u"Opzioni del torneo"},
};

// Stands after the closing brace of the list because it takes the finished array by name. When
// editing an entry, keep its argument numbers even if Italian word order moves them:
// estimated_time_to_finish_label has hours in {1} and minutes in {2}, so 3 and 20 read "3 ore e 20
// minuti". Adjacent literals are joined with nothing between them, so a wrapped text needs its
// space inside one of the pieces, as in "alla chiusura del " followed by "programma.". The outer
// spaces of website_list_prompt_start and website_list_prompt_end likewise keep the link text
// apart from its neighbours.
ZQ_L10N_CHECK_TEXTS(kTexts);

// The constexpr makes the compiler do the indexing, so there is no work at program start and no
// dependence on the initialization order of other source files; input that indexTexts cannot
// evaluate as a constant stops the build. The array takes its length from its initializer, so a
// new entry needs no count changed here. Keys are enumerators brought in by the using enum
// declaration, so a misspelled key fails to compile too. Both the list and the table have static
// storage duration and last until the program ends.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Defined here and not inline in the header because kTable is visible only in this source file.
// The base receives everything it needs through its constructor, which leaves the body empty. "it"
// is the ISO 639-1 code for Italian and must stay matched with the table beside it, since nothing
// in this constructor compares the two. QStringLiteral builds the string data at compile time, so
// creating the object does not allocate memory for the code. The table outlives every ordinary
// instance, so its lifetime needs no care here.
AppLocalizationsIt::AppLocalizationsIt()
    : AppLocalizations(QStringLiteral("it"), kTable)
{ }

} // namespace zq::app
