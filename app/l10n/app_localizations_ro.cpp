/*
 * Supplies the Romanian texts of the application and hands them to the shared localization base
 * class. Each row of a constant array pairs a key with a UTF-16 text; the array is turned into a
 * lookup table at compile time, and the constructor passes that table on together with the
 * language code "ro". The order in the file matters: the enum keys are brought into scope first,
 * then come the rows, the check over them, the table built from them and the constructor that uses
 * it. The data is constant, so instances share it without locking.
 */
#include "app/l10n/app_localizations_ro.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Sesiunea dvs. a expirat. Vă rugăm să vă autentificați din nou."},
    {change_not_kept_message,
        u"Această modificare nu a putut fi salvată și se va pierde la închiderea programului."},
    {sign_out_not_kept_message,
        u"Deconectarea este valabilă doar până la închiderea programului: autentificarea nu a "
        u"putut fi eliminată de pe acest computer, așa că la următoarea pornire programul se va "
        u"autentifica din nou."},
    {server_error_occurred, u"A apărut o eroare pe server."},
    {operation_failed_message, u"Operațiunea a eșuat"},
    {action_completed_successfully, u"Acțiunea a fost finalizată cu succes."},
    {error_tournament_data_load_failed, u"Datele turneului nu au putut fi încărcate."},
    // Error texts
    {error_add_admin_tournament_closed, u"Organizatorul nu poate fi adăugat: turneul este închis."},
    {error_add_player_forbidden, u"Nu aveți permisiunea de a adăuga jucători."},
    {error_add_player_tournament_closed, u"Turneul este închis. Nu se pot adăuga jucători noi."},
    {error_auth_forbidden, u"Interzis."},
    {error_auth_insufficient_permissions, u"Permisiuni insuficiente."},
    {error_auth_not_authenticated, u"Utilizator neautentificat."},
    {error_auth_not_authorized, u"Neautorizat."},
    {error_auth_not_logged_in, u"Nu sunteți autentificat."},
    {error_auth_unauthorized, u"Acces neautorizat."},
    {error_auth_unauthorized_or_expired, u"Token neautorizat sau expirat."},
    {error_bad_data, u"Date eronate."},
    {error_create_failed, u"Crearea turneului a eșuat."},
    {error_create_missing_type, u"tournament_type lipsă."},
    {error_db_save_result_failed, u"Eroare a bazei de date la salvarea rezultatului."},
    {error_db_update_failed, u"Actualizarea turneului a eșuat."},
    {error_delete_profile_admin_forbidden,
        u"Administratorii nu pot fi șterși prin acest punct de acces."},
    {error_delete_profile_failed, u"Ștergerea profilului de utilizator a eșuat."},
    {error_delete_profile_not_logged_in,
        u"Trebuie să fiți autentificat pentru a șterge un profil."},
    {error_edit_match_forbidden, u"Nu aveți permisiunea de a edita acest meci."},
    {error_edit_match_results_closed,
        u"Opțiunea de modificare a rezultatelor meciurilor este închisă."},
    {error_example_tournament_not_found, u"Turneul exemplu nu a fost găsit."},
    {error_forgot_password_email_required, u"Adresa de e-mail este obligatorie."},
    {error_forgot_password_send_failed, u"Linkul de resetare nu a putut fi trimis."},
    {error_google_login_audience_mismatch, u"Audiența tokenului nu corespunde."},
    {error_google_login_invalid_token, u"Token Google ID nevalid."},
    {error_google_login_missing_email, u"E-mailul lipsește din conținutul tokenului."},
    {error_google_login_missing_token, u"Tokenul Google ID lipsește."},
    {error_google_login_user_creation_failed, u"Contul de utilizator nu a putut fi creat."},
    {error_invalid_action, u"Acțiune nevalidă."},
    {error_invalid_data, u"Date nevalide."},
    {error_invalid_example_number, u"Număr de exemplu nevalid."},
    {error_invalid_tournament_id, u"ID de turneu nevalid."},
    {error_invalid_tournament_statistics, u"Statistici de turneu nevalide."},
    {error_login_invalid_credentials, u"Date de autentificare nevalide."},
    {error_login_missing_credentials, u"E-mailul și parola sunt obligatorii."},
    {error_match_not_found, u"Meciul nu a fost găsit."},
    {error_missing_tournament_id, u"tournament_id lipsă."},
    {error_missing_tournament_or_player_id, u"Lipsește ID-ul turneului sau al jucătorului."},
    {error_not_admin_permission, u"Nu aveți permisiunea de a modifica acest turneu."},
    {error_payment_not_found, u"Plata nu a fost găsită."},
    {error_post_creation_forbidden, u"Nu aveți drepturile necesare pentru a crea o postare."},
    {error_profile_passwords_do_not_match, u"Parolele nu se potrivesc."},
    {error_registration_creation_failed, u"Eroare la crearea contului."},
    {error_registration_email_exists, u"Există deja un utilizator cu acest e-mail."},
    {error_registration_incomplete_data, u"Date incomplete."},
    {error_registration_is_closed, u"Înregistrarea la acest turneu este închisă."},
    {error_registration_max_players, u"A fost atins numărul maxim de jucători."},
    {error_remove_player_has_played, u"Jucătorul a jucat deja un meci și nu poate fi eliminat."},
    {error_remove_player_not_in_tournament, u"Jucătorul nu este în turneu."},
    {error_special_group_add_closed, u"Opțiunea de adăugare în grupul special este închisă."},
    {error_suspend_player_forbidden, u"Nu aveți permisiunea de a dezactiva acest jucător."},
    {error_suspend_player_tournament_closed,
        u"Dezactivarea temporară este închisă pentru acest turneu."},
    {error_toggle_reg_not_enough_players,
        u"Turneul nu are suficienți jucători pentru a închide înregistrarea."},
    {error_toggle_reg_when_tournament_closed,
        u"Înregistrarea nu poate fi deschisă dacă turneul este închis."},
    {error_toggle_tournament_when_reg_open,
        u"Un turneu nu poate fi închis cât timp înregistrarea jucătorilor este deschisă."},
    {error_toggle_unknown_action, u"Tip necunoscut de acțiune de comutare."},
    {error_tournament_closed_for_changes,
        u"Turneul este deja închis. Modificările nu sunt permise."},
    {error_tournament_is_closed, u"Turneul este închis."},
    {error_tournament_not_found, u"Turneul nu a fost găsit."},
    {error_unregister_player_has_played,
        u"Jucătorul nu poate fi eliminat deoarece a jucat deja un meci."},
    {error_user_not_found, u"Utilizatorul nu a fost găsit."},
    // Success texts
    {all_players_restored_successfully, u"Toți jucătorii și-au reluat participarea."},
    {all_players_suspended_successfully, u"Toți jucătorii și-au suspendat temporar participarea."},
    {example_organizer_added_successfully,
        u"Ați fost adăugat ca organizator. Se încarcă turneul..."},
    {google_login_successful, u"Autentificarea Google a reușit."},
    {login_successful, u"Autentificarea a reușit."},
    {match_result_changed_successfully, u"Rezultatul meciului nr. {1} a fost modificat."},
    {match_result_updated_successfully, u"Rezultatul meciului a fost salvat."},
    {notification_hidden_successfully, u"Notificarea a fost ascunsă."},
    {organizer_added_successfully, u"Drepturile de organizator au fost acordate."},
    {password_reset_sent_successfully,
        u"Dacă această adresă este înregistrată, veți primi un e-mail cu instrucțiuni de "
        u"resetare."},
    {payment_recorded_successfully, u"Plata a fost înregistrată."},
    {payment_removed_successfully, u"Plata pentru {1} a fost eliminată."},
    {player_added_to_special_group_successfully, u"Jucătorul a fost adăugat în grupul special."},
    {player_added_to_tournament_successfully, u"Jucătorul {1} a fost adăugat la turneu."},
    {player_already_in_special_group, u"Jucătorul este deja în grupul special."},
    {player_not_in_special_group, u"Jucătorul nu era în grupul special."},
    {player_removed_from_special_group_successfully,
        u"Jucătorul a fost eliminat din grupul special."},
    {player_removed_from_tournament_successfully, u"Jucătorul {1} a fost eliminat din turneu."},
    {profile_deleted_successfully, u"Profilul a fost șters cu succes."},
    {profile_updated_successfully, u"Profilul a fost actualizat cu succes."},
    {registration_toggled_successfully, u"Starea înregistrării la turneu a fost modificată."},
    {round_continued_successfully, u"Runda va continua."},
    {single_player_restored_successfully, u"{1} a reluat participarea."},
    {single_player_suspended_successfully, u"{1} și-a suspendat temporar participarea."},
    {tokens_refreshed_successfully, u"Tokenurile au fost reîmprospătate cu succes."},
    {tournament_created_successfully, u"Turneul a fost creat cu succes."},
    {tournament_deleted_successfully, u"Turneul a fost șters."},
    {tournament_ended_successfully, u"Turneul s-a încheiat."},
    {tournament_registered_success, u"Te-ai înscris cu succes la turneu."},
    {tournament_state_toggled_successfully,
        u"Starea deschis/închis a turneului a fost modificată."},
    {tournament_unregistered_success, u"Ai fost eliminat din turneu."},
    {tournament_updated_successfully, u"Turneul a fost actualizat cu succes."},
    {user_registered_successfully, u"Utilizatorul a fost înregistrat și autentificat cu succes."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Turnee Zenqua"},
    {copy_address_tooltip, u"Copiază adresa"},
    {filter_tournaments_tooltip, u"Filtrează turneele"},
    {next_page_tooltip, u"Pagina următoare"},
    {previous_page_tooltip, u"Pagina anterioară"},
    {rating_star_label, u"{1} din 5 stele"},
    {location_permission_title, u"Permisiune de localizare"},
    {location_permission_content,
        u"Această aplicație folosește locația dvs. pentru a vă recomanda turnee din apropiere. Vă "
        u"rugăm să permiteți accesul la locație în setările dispozitivului."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Nu s-au putut încărca detaliile turneului (cod de stare: {1})"},
    // Language
    {select_language_dialog_title, u"Selectați limba"},
    // Rating prompt
    {rate_us_content, u"Cum ai evalua aplicația Zenqua Tournament?"},
    {submit_button, u"Trimiteți"},
    // Website choice
    {pre_selection_title, u"Selectarea site-ului web"},
    {pre_selection_info_text,
        u"Vi se va cere acum să selectați un site web. Dacă nu sunteți sigur pe care să îl "
        u"alegeți, selectați pur și simplu primul din listă."},
    {which_website_question, u"Ce site web ar trebui să aleg aici?"},
    {help_title, u"Ajutor"},
    {help_select_website_content,
        u"Acesta este site-ul web al clubului dvs. sau al unei persoane private, unde:\n- Toate "
        u"adresele listate îndeplinesc aceste două condiții configurabile din plugin:\n- Au "
        u"vizibilitatea activată în această listă\n- Oricine se poate înregistra ca "
        u"jucător\n\nSite-urile web sunt sortate după distanța față de locația dvs."},
    {website_list_prompt_start,
        u"Doriți ca și site-ul dvs. să apară aici? Atunci instalați pluginul "},
    {website_list_prompt_link_text, u"Turnee Zenqua"},
    {website_list_prompt_end, u" pe site-ul dvs. web."},
    {search_websites_label, u"Căutați site-uri web în lista de mai jos"},
    {select_website_hint, u"Selectați un site web din listă"},
    {or_separator, u"SAU"},
    {enter_website_manual_label, u"Introduceți site-ul web începând cu https:// sau http://"},
    {please_enter_website_error, u"Vă rugăm să introduceți sau să selectați adresa unui site web."},
    {selected_page_message, u"Pagina selectată {1}"},
    {web_details_title, u"Detalii web"},
    {supported_games_label, u"Jocuri acceptate:"},
    {location_label, u"Locație"},
    {none_label, u"- Niciunul"},
    {close_button, u"Închide"},
    {location_services_disabled, u"Serviciile de localizare sunt dezactivate."},
    {location_timeout_message, u"Locația dvs. nu a putut fi determinată la timp."},
    {location_permission_denied, u"Permisiunile de localizare sunt refuzate"},
    {location_permission_denied_forever, u"Permisiunile de localizare sunt refuzate permanent."},
    {failed_to_reach_website,
        u"Site-ul web indicat nu a putut fi accesat sau configurația nu a putut fi obținută. Vă "
        u"rugăm să verificați adresa."},
    {unexpected_error_website_reg,
        u"A apărut o eroare neașteptată la înregistrarea site-ului web."},
    // QR scanner
    {point_camera_at_qr_code, u"Îndreptați camera spre codul QR"},
    {no_camera_available, u"Nu este disponibilă nicio cameră."},
    // Tournament toggle button
    {close_registration_button, u"Închideți înregistrarea"},
    {reopen_registration_button, u"Redeschideți înregistrarea"},
    {start_final_match_button, u"Începeți meciul final"},
    {reopen_tournament_button, u"Redeschideți turneul"},
    {back_to_drawn_matches_button, u"Înapoi la meciurile trase la sorți"},
    {processing_request, u"Se procesează solicitarea..."},
    {finalizing_match_draw,
        u"Se finalizează tragerea la sorți a meciurilor, vă rugăm să așteptați..."},
    {server_timeout_error,
        u"Serverul răspunde prea încet. Vă rugăm să încercați din nou mai târziu."},
    {finalization_error, u"Eroare la finalizare."},
    // Tournament log in/out
    {log_in_out_title, u"Înscriere/retragere"},
    {loading_data_message, u"Se încarcă datele..."},
    {missing_token_or_id_error,
        u"Acțiunea nu poate fi efectuată. Lipsește tokenul sau ID-ul turneului."},
    // Shared texts
    {cancel_button, u"Anulați"},
    {save_button, u"Salvați"},
    {continue_button, u"Continuați"},
    {skip_button, u"Omiteți"},
    {yes, u"Da"},
    {no, u"Nu"},
    {error_prefix, u"Eroare: "},
    {network_error, u"Eroare de rețea: {1}"},
    {not_authenticated_error, u"Nu sunteți autentificat. Vă rugăm să vă autentificați."},
    {could_not_load_config_message, u"Configurația nu a putut fi încărcată de pe site-ul web."},
    {sign_in_not_kept_message,
        u"Autentificarea este valabilă doar până la închiderea programului: nu a putut fi salvată "
        u"pe acest computer, așa că la următoarea pornire va trebui să vă autentificați din nou."},
    {unknown_player, u"Jucător necunoscut"},
    {email_label, u"E-mail"},
    {password_label, u"Parolă"},
    {col_name, u"Nume"},
    {sign_in_menu, u"Autentificare"},
    {edit_profile_menu, u"Editați profilul"},
    {rate_us_title, u"Evaluați-ne"},
    {load_tournament_menu, u"Încărcați un turneu din baza de date"},
    {tournament_detail_title, u"Detalii turneu"},
    {end_tournament_button, u"Încheiați turneul"},
    {filter_no_filter, u"Fără filtru"},
    {app_name_styled, u"TURNEE ZENQUA"},
    {registration_open, u"deschisă"},
    {registration_closed, u"închisă"},
    {winner_plural, u"Câștigători"},
    {winner_category_ideal_couple, u"Câștigător la categoria celui mai ideal cuplu: "},
    {game_singles_tennis, u"Tenis simplu"},
    {game_doubles_tennis, u"Tenis dublu"},
    {game_singles_badminton, u"Badminton simplu"},
    {game_doubles_badminton, u"Badminton dublu"},
    {game_singles_table_tennis, u"Tenis de masă simplu"},
    {game_doubles_table_tennis, u"Tenis de masă dublu"},
    {game_singles_padel, u"Padel simplu"},
    {game_doubles_padel, u"Padel dublu"},
    {game_beach_volleyball, u"Volei pe plajă"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnee"},
    {players_bottom_nav, u"Jucători"},
    {ongoing_bottom_nav, u"În desfășurare"},
    {played_bottom_nav, u"Jucate"},
    {ongoing_matches_title, u"Meciuri în desfășurare"},
    {matches_played_title, u"Meciuri jucate"},
    {reload_tournament_data_tooltip, u"Reîncărcați datele turneului"},
    {help_guides_menu_title, u"Ghiduri de ajutor"},
    {run_intro_again_menu, u"Rulați din nou introducerea"},
    {copy_link_menu, u"Copiați linkul și instrucțiunile"},
    {share_qr_menu, u"Distribuiți prin QR"},
    {scan_qr_gallery_menu, u"Scanați QR din galerie"},
    {scan_qr_camera_menu, u"Scanați QR cu camera"},
    {could_not_open_link, u"Nu s-a putut deschide linkul: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Actualizare disponibilă"},
    {update_available_content,
        u"Sunt disponibile date noi pentru turneu. Doriți să le reîncărcați?"},
    {reload_button, u"Reîncărcați"},
    {later_button, u"Mai târziu"},
    {tournament_data_reloaded, u"Datele turneului au fost reîncărcate."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Schimbați limba"},
    {change_club_website_menu, u"Schimbați site-ul clubului"},
    {about_app_menu, u"Despre aplicație"},
    {sign_out_menu, u"Deconectare"},
    {about_app_dialog_description,
        u"Turneele Zenqua oferă o platformă pentru organizarea tuturor tipurilor de turnee de "
        u"simplu și dublu."},
    {about_app_dialog_version, u"Versiune: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instrucțiuni pentru vizualizarea turneului:"},
    {copy_instructions_step1_app, u"1. Instalați aplicația \"Turneu Zenqua\" din Google Play:"},
    {copy_instructions_step2_website, u"2. În aplicație, setați site-ul corect al clubului:"},
    {copy_instructions_step3_load, u"3. Găsiți și încărcați turneul nr. {1}."},
    {copy_instructions_step4_weblink, u"Sau vizualizați turneul direct pe web:"},
    {copy_instructions_success, u"Instrucțiunile cu linkul au fost copiate în clipboard."},
    {copy_instructions_no_tournament, u"Niciun turneu activ selectat."},
    {share_tournament_dialog_title, u"Distribuiți turneul"},
    {share_tournament_dialog_content,
        u"Scanați acest cod pentru a deschide turneul direct în aplicație."},
    {share_tournament_dialog_playstore, u"Sau obțineți aplicația din Google Play"},
    {playstore_link_copied_message, u"Linkul Play Store a fost copiat!"},
    {no_active_tournament_message, u"Niciun turneu activ selectat."},
    {analyzing_image_message, u"Se analizează imaginea..."},
    {no_qr_found_message, u"Nu a fost găsit niciun cod QR în imaginea selectată."},
    {failed_to_load_qr_message, u"Nu s-a putut încărca din codul QR: {1}"},
    {switch_website_confirm_message,
        u"Acest turneu se află pe alt site al clubului: {1}. Treceți la acesta? Sesiunea de pe "
        u"site-ul actual se va încheia."},
    {tournament_loaded_successfully_message, u"Turneul a fost încărcat cu succes!"},
    {tournament_loaded_from_link_message, u"Turneul a fost încărcat din link!"},
    // Tournament options
    {add_organizer_menu, u"Adaugă organizator"},
    {please_log_in_message, u"Vă rugăm să vă autentificați în contul dvs."},
    // Home page
    {sign_in_with_email, u"Autentificare cu e-mail"},
    {create_new_account, u"Creați un cont nou"},
    {privacy_policy, u"Politica de confidențialitate"},
    {terms_of_service, u"Termenii serviciului"},
    // Sign-in page and password reset
    {player_login_title, u"Autentificare jucător"},
    {log_in_button, u"Conectare"},
    {forgot_password_button, u"Ați uitat parola?"},
    {failed_to_log_in, u"Autentificarea a eșuat."},
    {connection_error, u"Eroare de conexiune: {1}"},
    {reset_password_title, u"Resetare parolă"},
    {enter_your_email_label, u"Introduceți adresa de e-mail"},
    {please_enter_email_error, u"Vă rugăm să introduceți adresa de e-mail."},
    {send_button, u"Trimite"},
    {forgot_password_success_message,
        u"Dacă această adresă este înregistrată, veți primi un e-mail cu instrucțiuni de "
        u"resetare."},
    // Tournament list
    {tournaments_title, u"Turnee ({1})"},
    {search_tournaments_hint, u"Căutați după nume..."},
    {filter_open_registration, u"Doar cu înregistrare deschisă"},
    {filter_still_playing, u"Încă în desfășurare"},
    {filter_only_closed, u"Doar închise"},
    {filter_where_i_am_logged_in, u"Unde sunt înscris"},
    {filter_where_i_am_not_logged_in, u"Unde nu sunt înscris"},
    {filter_where_i_am_admin, u"Unde sunt administrator"},
    {filter_where_i_am_not_admin, u"Unde nu sunt administrator"},
    {tooltip_registration_open, u"Înregistrare deschisă"},
    {tooltip_registration_closed, u"Înregistrare închisă"},
    {tooltip_tournament_active, u"Turneu activ"},
    {tooltip_tournament_closed, u"Turneu închis"},
    {load_more_button, u"Încărcați mai multe"},
    {no_tournaments_for_filter, u"Nu s-au găsit turnee pentru acest filtru."},
    {selected_tournament_id_message, u"ID turneu selectat: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistici"},
    {error_title, u"Eroare"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nume și tip"},
    {tab_match_results, u"Rezultatele meciurilor"},
    {tab_player_rights, u"Drepturile jucătorilor"},
    {tab_special_group, u"Grup special"},
    {tab_winner, u"Câștigător"},
    {tab_location, u"Locație"},
    {tab_other, u"Altele"},
    {tab_post, u"Postare"},
    {tab_test_delete, u"Test/Ștergere"},
    {progress_label, u"Progres: {1} % finalizat."},
    {estimated_time_to_finish_label, u"Timp estimat pentru finalizare: {1} ore și {2} minute."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID turneu: {1}"},
    {tournament_name_display, u"Nume: {1}"},
    {registered_players_with_max_label, u"Jucători înregistrați: {1} dintr-un maxim de {2}"},
    {registered_players_label, u"Jucători înregistrați: {1}"},
    {registration_status_display, u"Stare înregistrare: {1}"},
    {tournament_status_label, u"Stare turneu: {1}"},
    {tournament_status_playing, u"Turneul este încă în desfășurare"},
    {tournament_status_closed, u"Turneul este închis"},
    {created_date_label, u"Creat: {1}"},
    {organizer_label, u"Organizator: {1}"},
    {address_copied_message, u"Adresa a fost copiată"},
    {latitude_label, u"Latitudine"},
    {longitude_label, u"Longitudine"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Numele turneului:"},
    {tournament_type_label, u"Tipul turneului:"},
    {number_of_courts_label, u"Numărul de terenuri:"},
    {court_singular, u"teren"},
    {court_plural, u"terenuri"},
    {average_match_result_label, u"Rezultatul mediu al meciului:"},
    {games_per_hour_label, u"Game-uri pe oră pe un teren:"},
    {announce_end_of_round_label, u"Anunțarea sfârșitului rundei:"},
    {announce_option_no, u"1. Nu"},
    {announce_option_yes_no_service, u"2. Da, fără serviciu"},
    {announce_option_yes_with_service, u"3. Da, cu serviciu"},
    {players_can_enter_results_label, u"Pot jucătorii introduce rezultatele meciurilor?"},
    {other_players_can_see_tournament_label, u"Pot alți jucători să vă vadă turneul?"},
    {max_players_label, u"Numărul maxim de jucători înregistrați:"},
    {max_players_no_limit, u"Fără limită"},
    {player_name_display_label, u"Afișarea numelui jucătorului:"},
    {display_option_full, u"Nume complete"},
    {display_option_abbreviated, u"Nume abreviate"},
    {skip_matches_in_special_group_label,
        u"Omiteți meciurile în care 2 jucători din grupul special ar juca împreună?"},
    {skip_matches_out_of_special_group_label,
        u"Omiteți meciurile în care 2 jucători din afara grupului special ar juca împreună?"},
    {winner_determination_label, u"Câștigătorul turneului va fi stabilit astfel:"},
    {winner_option_from_all, u"1 dintre toți jucătorii"},
    {winner_option_outside_special, u"1 din afara grupului special"},
    {winner_option_separately, u"2 separat (1 din grupul special și 1 din afara lui)"},
    {min_matches_for_winner_label,
        u"Numărul minim de meciuri pe care un jucător trebuie să le joace pentru a fi declarat "
        u"câștigător:"},
    {can_suspended_player_win_label,
        u"Poate fi declarat câștigător un jucător care este suspendat în prezent?"},
    {location_tap_to_move_label, u"Locație (atingeți harta pentru a o muta):"},
    {not_authorized_to_change_location, u"Nu sunteți autorizat să modificați locația."},
    {cannot_change_location_after_closing,
        u"Locația nu poate fi modificată la mai mult de 24 h după închidere."},
    {show_payment_control_label, u"Afișați controlul asupra taxei de participare plătite?"},
    {allow_final_match_label,
        u"După închiderea turneului, permiteți un meci final pentru stabilirea celei mai bune "
        u"perechi?"},
    {when_enough_players_available_label, u"Când sunt disponibili suficienți jucători:"},
    {draw_immediately_option,
        u"Trageți imediat la sorți următorul meci. Această opțiune reduce variabilitatea."},
    {wait_to_draw_option, u"Așteptați cu tragerea la sorți până se joacă toate meciurile."},
    {create_post_label,
        u"Creați o postare dedicată acestui turneu (doar pentru administratorii site-ului)"},
    {welcome_text_label, u"Text de bun venit pentru turneu. HTML permis. (Doar administratori)"},
    {welcome_text_hint, u"Introduceți aici textul de bun venit..."},
    {reset_tournament_warning,
        u"Bifarea casetei va șterge toate rezultatele meciurilor și va readuce turneul la "
        u"înregistrare deschisă. Datorită acestei opțiuni, puteți testa desfășurarea turneului cu "
        u"posibilitatea de a reveni la starea implicită. (Modificare ireversibilă!)"},
    {delete_tournament_warning,
        u"Bifarea casetei va șterge înregistrarea turneului după salvare. (Modificare "
        u"ireversibilă!)"},
    {confirm_reset_title, u"Confirmați resetarea"},
    {confirm_reset_content,
        u"Sigur doriți să ștergeți toate rezultatele meciurilor și să redeschideți înregistrarea? "
        u"Această acțiune nu poate fi anulată."},
    {confirm_deletion_title, u"Confirmați ștergerea"},
    {confirm_deletion_content,
        u"Sigur doriți să ștergeți întregul turneu? Acest lucru nu poate fi anulat!"},
    {confirm_button, u"Confirmați"},
    {not_authorized_generic, u"Nu sunteți autorizat să modificați parametrii acestui turneu."},
    {cannot_change_params_after_closing,
        u"Parametrii turneului nu pot fi modificați la mai mult de 24 de ore după închidere."},
    {variables_for_estimation_note,
        u"– Variabile folosite pentru estimarea sfârșitului turneului."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Nu sunteți autorizat să modificați parametrii turneului nr. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Citiți mai mult"},
    {read_less_button, u"Citiți mai puțin"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Pasul 1: Înscrieți-vă în turneu"},
    {wizard_step1_desc,
        u"Ca organizator, de obicei participați la turneu. Dacă doar îl administrați, puteți omite "
        u"acest pas."},
    {wizard_btn_join, u"Înscrieți-vă"},
    {wizard_btn_skip, u"Omiteți"},
    {wizard_step2_title, u"Pasul 2: Adăugați jucători"},
    {wizard_step2_desc, u"Aveți {1} jucători. Aveți nevoie de minim {2} pentru a începe."},
    {wizard_btn_add_from_db, u"Adăugați din BD"},
    {wizard_btn_register_new, u"Înregistrați unul nou"},
    {wizard_step3_title, u"Pasul 3: Închideți înregistrarea"},
    {wizard_step3_desc,
        u"Aveți suficienți jucători. Închideți înregistrarea pentru a pregăti programul "
        u"turneului."},
    {wizard_btn_close_registration, u"Închideți înregistrarea"},
    {wizard_step4_title, u"Pasul 4: Începeți jocurile"},
    {wizard_step4_desc,
        u"Înregistrarea este închisă. Accesați fila 'În desfășurare' pentru a genera prima rundă "
        u"de meciuri."},
    {wizard_btn_go_to_ongoing, u"Mergeți la meciurile în desfășurare"},
    {wizard_snack_select_ongoing,
        u"Vă rugăm să selectați fila 'În desfășurare' din partea de jos."},
    {wizard_error_msg, u"Eroare: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID MECI:{1} {2} începe să joace primul."},
    {team_1_label, u"Echipa 1"},
    {team_2_label, u"Echipa 2"},
    {position_L1, u"S1"},
    {position_R1, u"D1"},
    {position_L2, u"S2"},
    {position_R2, u"D2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Introduceți rezultatul"},
    {hide_checkbox_label, u"Ascundeți"},
    {score_1_label, u"Scor 1"},
    {score_2_label, u"Scor 2"},
    {no_matches_to_play, u"Momentan nu există meciuri de jucat."},
    {matches_not_drawn_yet, u"Meciurile nu au fost încă trase la sorți."},
    {close_registration_to_draw,
        u"După ce închideți înregistrarea jucătorilor, va avea loc tragerea la sorți a "
        u"meciurilor."},
    {tournament_is_closed, u"Turneul este închis."},
    {error_during_request, u"Eroare în timpul solicitării: {1}"},
    {an_error_occurred, u"A apărut o eroare: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Ca organizator al turneului, acum puteți:"},
    {continue_to_next_round_button, u"Continuați cu runda următoare"},
    {hide_message_button, u"Ascundeți acest mesaj"},
    {special_group_notice_title,
        u"Configurația necesită ca pentru fiecare echipă să fie selectat un jucător din grupul "
        u"special. Grupul special nu conține suficienți jucători."},
    {special_group_notice_do_at_least, u"Efectuați cel puțin una dintre următoarele acțiuni:"},
    {special_group_notice_option1, u"1. Adăugați numărul necesar de jucători în grupul special."},
    {special_group_notice_option2,
        u"2. Modificați setarea acestui parametru: Editarea turneului ... ->Grup special->Omiteți "
        u"meciurile în care 2 jucători din afara grupului special ar juca împreună?"},
    // Final four
    {select_final_pairings_title, u"SELECTAȚI PERECHILE FINALE"},
    {confirm_pairings_button, u"Confirmați perechile"},
    {final_match_title, u"Meci final"},
    {points_label, u"Puncte"},
    {save_result_button, u"Salvați rezultatul"},
    {final_result_label, u"Rezultat final"},
    {edit_final_result_tooltip, u"Editați rezultatul final"},
    // Players table and player options
    {players_count_header, u"Jucători ({1})"},
    {registration_status, u"Înregistrarea este {1}"},
    {registration_max_players_reached, u", dar a fost atins numărul maxim de jucători"},
    {no_players_yet, u"Încă nu s-a înregistrat niciun jucător la turneu."},
    {col_order, u"Ordine"},
    {col_state, u"Stare"},
    {col_match_count, u"Nr. meciuri"},
    {col_won, u"Câștigate"},
    {col_lost, u"Pierdute"},
    {col_ratio, u"Raport"},
    {col_trend, u"Trend"},
    {col_payment, u"Plată"},
    {col_residue, u"Rest"},
    {log_in_tournament, u"Înscrieți-vă în turneu"},
    {log_out_tournament, u"Retrageți-vă din turneu"},
    {add_player_from_db, u"Adăugați un jucător din baza de date"},
    {register_new_player, u"Înregistrați și adăugați un jucător nou"},
    {remove_player_from_tournament, u"Eliminați un jucător din turneu"},
    {suspend_player_game, u"Suspendați jocul unui jucător"},
    {restore_player_game, u"Reluați jocul unui jucător"},
    {add_player_special_group, u"Adăugați un jucător în grupul special"},
    {remove_player_special_group, u"Eliminați un jucător din grupul special"},
    {confirm_payment, u"Confirmați o plată"},
    {remove_payment, u"Eliminați o plată"},
    // Played games
    {filter_by_player_label, u"Filtrați după jucător:"},
    {no_matches_played_yet, u"Încă nu s-a jucat niciun meci."},
    {match_id_display, u"ID MECI: {1}"},
    {edit_match_results_tooltip, u"Editați rezultatele meciului"},
    // Player statistics
    {please_select_a_player, u"Vă rugăm să selectați un jucător:"},
    {statistical_data_for_player, u"Date statistice pentru {1}"},
    {no_players_for_statistics,
        u"Nu există jucători în turneu pentru care să se afișeze statistici."},
    {col_header_player, u"Jucător"},
    {col_header_team_left, u"Echipă\nStânga"},
    {col_header_team_right, u"Echipă\nDreapta"},
    {col_header_opponent, u"Adversar"},
    {col_header_opponent_left, u"Adversar\nStânga"},
    {col_header_opponent_right, u"Adversar\nDreapta"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Editați ID-ul meciului: {1}"},
    {please_enter_valid_scores, u"Vă rugăm să introduceți scoruri valide."},
    {match_hidden_label, u"(Meci ascuns)"},
    {editing_not_allowed, u"Editarea rezultatelor nu este permisă momentan pentru acest turneu."},
    {no_played_matches_to_edit, u"Nu există meciuri jucate de editat."},
    // Shown by several match play screens
    {no_tournament_data, u"Nu există date despre turneu."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Confirmați plățile"},
    {all_payments_recorded, u"Toate plățile au fost înregistrate."},
    {remove_payments_title, u"Eliminați plățile"},
    {no_payments_to_remove, u"Nu există plăți de eliminat."},
    {add_to_special_group_title, u"Adăugați în grupul special"},
    {no_players_to_select, u"Nu există jucători de selectat."},
    {remove_from_special_group_title, u"Eliminați din grupul special"},
    {special_group_is_empty, u"Grupul special este gol."},
    {suspend_player_title, u"Suspendați jucătorul"},
    {no_active_players_to_suspend, u"Nu există jucători activi de suspendat."},
    {restore_player_title, u"Reactivați jucătorul"},
    {no_players_to_restore, u"Nu există jucători de reactivat."},
    {all_players_option, u"Toți jucătorii"},
    {search_player_label, u"Căutați un jucător"},
    {request_failed_message, u"Solicitare eșuată: {1}"},
    // Add player page
    {add_player_title, u"Adăugați jucător"},
    {done_player_added_button, u"Gata. Jucătorul a fost adăugat."},
    {loading_title, u"Se încarcă..."},
    // Create player page
    {create_new_player_title, u"Creați un jucător nou"},
    {create_player_button, u"Creați jucătorul"},
    {first_name_label, u"Prenume"},
    {last_name_label, u"Nume de familie"},
    {network_error_registration, u"Eroare de rețea în timpul înregistrării: {1}"},
    {outcome_not_known_message,
        u"Este posibil ca acțiunea să fi fost efectuată; nu se știe dacă a fost."},
    {tournament_reload_failed,
        u"Turneul nu a putut fi reîncărcat, iar pagina îl arată așa cum era: {1}"},
    {network_error_joining, u"Eroare de rețea la înscrierea în turneu: {1}"},
    // Remove player page
    {remove_player_title, u"Eliminați jucătorul"},
    {search_label, u"Căutare"},
    {no_players_for_removal, u"Nu există jucători disponibili pentru eliminare."},
    {selected_tournament_changed, u"Între timp a fost selectat alt turneu. Nu s-a salvat nimic."},
    {no_tournament_selected_error, u"Niciun turneu selectat."},
    // Registration page
    {player_registration_title, u"Înregistrare jucător"},
    {surname_label, u"Nume de familie"},
    {register_button, u"Înregistrați-vă"},
    // Profile editing and deletion
    {display_name_label, u"Nume afișat"},
    {new_password_label, u"Parolă nouă"},
    {repeat_password_label, u"Repetați parola"},
    {save_changes_button, u"Salvați modificările"},
    {delete_profile_button, u"Ștergeți profilul"},
    {delete_profile_dialog_title, u"Ștergeți profilul?"},
    {delete_profile_dialog_content,
        u"Această acțiune este ireversibilă. Toate datele dvs. vor fi șterse definitiv. Sigur "
        u"doriți să continuați?"},
    {delete_button_label, u"ȘTERGEȚI"},
    {first_name_required_error, u"Prenumele este obligatoriu"},
    {last_name_required_error, u"Numele de familie este obligatoriu"},
    {display_name_required_error, u"Numele afișat este obligatoriu"},
    {repeat_password_error, u"Vă rugăm să repetați parola nouă"},
    {passwords_do_not_match_error, u"Parolele nu se potrivesc"},
    {failed_to_load_profile, u"Profilul nu a putut fi încărcat."},
    {failed_to_delete_profile, u"Profilul nu a putut fi șters."},
    // Create tournament page
    {create_a_new_tournament_title, u"Creați un turneu nou"},
    {unknown_type_label, u"Tip necunoscut"},
    {confirm_create_tournament_dialog_title, u"Creare turneu"},
    {confirm_create_tournament_dialog_content,
        u"Sigur doriți să creați un nou turneu de tipul \"{1}\"?"},
    {create_button_label, u"Creează"},
    {error_loading_tournament_types, u"Eroare la încărcarea tipurilor de turneu: {1}"},
    // Add organizer page
    {search_user_label, u"Căutați un utilizator"},
    {done_button, u"Gata"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Ajutor general"},
    {help_create_tournament_title, u"Cum se creează un turneu?"},
    {help_log_in_tournament_title, u"Cum vă înscrieți în turneu?"},
    {help_basic_management_tournament_title, u"Gestionarea de bază a turneului"},
    {help_advanced_management_tournament_title, u"Gestionarea avansată a turneului"},
    {help_example1_title, u"Exemplul 1: înregistrare deschisă"},
    {help_example2_title, u"Exemplul 2: în timpul turneului"},
    {help_example3_title, u"Exemplul 3: simplu încheiat"},
    {help_example4_title, u"Exemplul 4: dublu încheiat"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Doriți să deschideți turneul exemplu și să fiți desemnat administrator, ca să încercați "
        u"să lucrați cu turneul?"},
    {next_steps_title, u"Pașii următori"},
    {next_guides_prompt,
        u"Excelent! Acum puteți parcurge ghidurile pentru cele mai frecvente două activități sau "
        u"puteți continua direct în aplicație."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Dacă sunteți nou aici, începeți cu ajutorul de sub pictograma 'Ajutor'.\n(2) Altfel, "
        u"explorați singur aplicația: deschideți un turneu existent din baza de date sau creați-vă "
        u"propriul turneu."},
    {help_general_step2,
        u"Aplicația are patru file principale:\n(1) 'Turnee': alegerea turneelor și setările "
        u"lor.\n(2) 'Jucători': gestionarea jucătorilor.\n(3) 'În desfășurare': meciurile curente "
        u"și introducerea rezultatelor lor.\n(4) 'Jucate': lista meciurilor jucate."},
    {help_create_tournament_step1,
        u"(1) Când porniți aplicația pentru prima dată, niciun turneu nu este selectat.\n(2) Un "
        u"turneu nou se creează în fila 'Turnee'.\n(3) Apăsați butonul 'Mai mult'."},
    {help_create_tournament_step2,
        u"(1) Meniul vă oferă încărcarea unui turneu existent din baza de date.\n(2) Sau crearea "
        u"unui turneu propriu."},
    {help_create_tournament_step3,
        u"(1) Apăsați butonul tipului de turneu dorit.\n(2) Confirmați că turneul trebuie creat."},
    {help_create_tournament_step4,
        u"(1) Turneul nou este afișat în fila 'Turnee'.\n(2) Este afișat și în dosarul 'Detalii "
        u"turneu'.\n(3) Aici este numărul turneului.\n(4) Aici este organizatorul său."},
    {help_log_in_tournament_step1,
        u"(1) Acest ghid folosește turneul exemplu 'Exemplul 1'.\n(2) Înregistrarea la acest "
        u"turneu este deschisă.\n(3) Organizatorul închide înregistrarea înainte de începerea "
        u"jocurilor.\n(4) Până acum s-au înregistrat 13 jucători."},
    {help_log_in_tournament_step2,
        u"(1) Fila 'Jucători' listează jucătorii înregistrați.\n(2) Apăsați acest buton pentru a "
        u"vă înscrie; după tragerea la sorți a meciurilor, le veți găsi pe ale dvs. în fila 'În "
        u"desfășurare'."},
    {help_log_in_tournament_step3,
        u"(1) Fiecare jucător se înscrie sau se retrage individual.\n(2) Organizatorul poate "
        u"adăuga jucători din baza de date sau poate înregistra jucători noi și îi poate adăuga."},
    {help_basic_management_tournament_step1,
        u"(1) Acesta este un turneu exemplu.\n(2) Înregistrarea sa este deja închisă."},
    {help_basic_management_tournament_step2,
        u"(1) Linkul de înregistrare nu funcționează cât timp înregistrarea este închisă.\n(2) "
        u"Organizatorul poate adăuga jucători din baza de date a jucătorilor unul câte unul, și în "
        u"timpul turneului. Administratorul site-ului web poate restricționa accesul la această "
        u"bază de date din motive de confidențialitate."},
    {help_basic_management_tournament_step3,
        u"(1) Aici organizatorul decide dacă jucătorii se pot înregistra."},
    {help_basic_management_tournament_step4,
        u"(1) Doar administratorul turneului poate face aceste ajustări."},
    {help_basic_management_tournament_step5,
        u"(1) Când s-au jucat suficiente meciuri, organizatorul încheie turneul aici."},
    {help_advanced_management_tournament_step1,
        u"(1) Acesta este un turneu exemplu.\n(2) Această filă conține toate setările turneului."},
    {help_advanced_management_tournament_step2,
        u"(1) Numărul de terenuri disponibile.\n(2) Numele turneului.\n(3) Tipul turneului."},
    {help_advanced_management_tournament_step3,
        u"(1) Variabilele folosite pentru a estima cât va dura turneul."},
    {help_advanced_management_tournament_step4,
        u"(1) Aceste setări formează perechi mixte (bărbat + femeie, adult + copil).\n(2) "
        u"Modificările se salvează cu butonul de salvare, pe care îl poate folosi doar "
        u"administratorul."},
    {help_advanced_management_tournament_step5,
        u"(1) Drepturile de administrator pot fi acordate și altor persoane."},
    {help_example1_step1,
        u"(1) S-au înregistrat 13 jucători de tenis de clasă mondială, 7 bărbați și 6 femei.\n(2) "
        u"Înregistrarea este încă deschisă.\n(3) Orice utilizator poate modifica acest turneu "
        u"exemplu. Pentru a reîncepe de la setările lui inițiale, faceți clic pe fila 'Turnee'."},
    {help_example1_step3, u"(1) Vă puteți înregistra la acest turneu și prin acest link."},
    {help_example1_step4,
        u"(1) Aici este numele organizatorului, care poate modifica orice setare."},
    {help_example1_step5,
        u"(1) Jucătorii pot lua o pauză oricând și nu primesc meciuri cât timp sunt în pauză (aici "
        u"al 4-lea jucător).\n(2) Organizatorul poate ține evidența plăților taxei de participare "
        u"(aici au plătit al 2-lea, al 4-lea și al 6-lea jucător).\n(3) Pauzele, adăugarea "
        u"jucătorilor, grupul special și plățile sunt accesibile prin acest buton."},
    {help_example1_step6,
        u"(1) Administratorul poate pune în pauză și relua orice jucător, un jucător doar pe sine; "
        u"pauzele sunt afișate în tabel.\n(2) Organizatorul poate adăuga jucători din baza de date "
        u"a jucătorilor unul câte unul, și în timpul turneului. Administratorul site-ului web "
        u"poate restricționa accesul la această bază de date din motive de confidențialitate.\n(3) "
        u"Linkul de înregistrare este deschis altor jucători doar cât timp înregistrarea este "
        u"deschisă."},
    {help_example1_step7,
        u"(1) Organizatorul poate plasa jucători într-un grup special (aici toate femeile); numele "
        u"lor sunt evidențiate color.\n(2) Plățile înregistrate ale taxei de participare sunt "
        u"gestionate aici."},
    {help_example2_step1,
        u"(1) Aceiași 13 jucători ca în primul exemplu.\n(2) Înregistrarea este închisă.\n(3) "
        u"Orice utilizator poate modifica acest turneu exemplu. Pentru a reîncepe de la setările "
        u"lui inițiale, faceți clic pe fila 'Turnee'."},
    {help_example2_step2,
        u"(1) Pentru a reseta exemplul, deschideți fila 'Test/Ștergere'.\n(2) Bifați caseta care "
        u"șterge turneul.\n(3) Salvați modificarea.\n(4) Rulați din nou acest ajutor."},
    {help_example2_step3,
        u"(1) Fiecare jucător a jucat 3 sau 4 meciuri. Un \"!\" după număr marchează un jucător "
        u"care nu a jucat încă suficiente meciuri pentru a fi declarat câștigător."},
    {help_example2_step4,
        u"(1) Aici setați câte meciuri trebuie să fi jucat un jucător pentru a fi declarat "
        u"câștigător."},
    {help_example2_step5,
        u"(1) Game-uri (sau puncte) câștigate.\n(2) Game-uri (sau puncte) pierdute.\n(3) Raportul "
        u"lor, care decide clasamentul.\n(4) Tendința: câte meciuri la rând au fost câștigate sau "
        u"pierdute.\n(5) Când runda urmează să fie închisă: meciurile pe care fiecare jucător le "
        u"mai are de jucat."},
    {help_example2_step6,
        u"(1) Cererea de încheiere a rundei turneului afișează un timp estimat pentru turneu."},
    {help_example2_step7,
        u"(1) Pentru o estimare fiabilă, verificați și ajustați parametrii marcați cu *."},
    {help_example2_step8,
        u"(1) Meciurile sunt trase la sorți după numărul de terenuri disponibile.\n(2) Linia "
        u"evidențiată arată numărul și numele turneului și cine începe.\n(3) Echipa 1 stânga.\n(4) "
        u"Echipa 1 dreapta: acest jucător servește primul.\n(5) Echipa 2 stânga.\n(6) Echipa 2 "
        u"dreapta."},
    {help_example2_step9,
        u"(1) Pentru a omite un meci, bifați această casetă și apăsați Salvați.\n(2) Câmpul pentru "
        u"rezultat.\n(3) Butonul de salvare trage la sorți următorul meci conform setărilor; îl "
        u"poate folosi doar un jucător din acest meci, organizatorul sau administratorul site-ului "
        u"web."},
    {help_example3_step1,
        u"(1) Cei 12 jucători de tenis din exemplele anterioare joacă badminton simplu, indiferent "
        u"de sex.\n(2) Înregistrarea este închisă.\n(3) Orice utilizator poate modifica acest "
        u"turneu exemplu. Pentru a reîncepe de la setările lui inițiale, faceți clic pe fila "
        u"'Turnee'."},
    {help_example3_step3,
        u"(1) Turneul s-a încheiat.\n(2) Sunt anunțați câștigătorii la categoria celui mai ideal "
        u"cuplu și câștigătorul la categoria celui mai bun jucător."},
    {help_example3_step4,
        u"(1) Jucătorii au jucat un număr diferit de meciuri deoarece jucătorii exemplu Mila "
        u"Varenko și Teodor Halvik au întrerupt turneul la jumătate.\n(2) Caseta bifată de lângă "
        u"numele Milei Varenko și al lui Teodor Halvik arată că aceștia sunt încă în pauză."},
    {help_example3_step5,
        u"(1) Numărul de meciuri jucate nu decide clasamentul, ci doar raportul dintre punctele "
        u"câștigate și cele pierdute.\n(2) Runda nu trebuie neapărat finalizată, de exemplu când "
        u"Mila Varenko și Teodor Halvik nu mai revin și sistemul fiecare cu fiecare nu poate fi "
        u"încheiat."},
    {help_example3_step6,
        u"(1) Această opțiune poate împiedica declararea unui jucător absent drept câștigător."},
    {help_example3_step7,
        u"(1) Tabelul tuturor meciurilor jucate.\n(2) Filtrarea după jucător funcționează doar "
        u"când sunteți autentificat."},
    {help_example3_step8,
        u"(1) Cu un filtru de jucător setat, puteți deschide statisticile detaliate ale acelui "
        u"jucător."},
    {help_example3_step9, u"(1) Organizatorul poate corecta un rezultat introdus greșit."},
    {help_example4_step1,
        u"(1) 6 jucători de tenis, 3 bărbați și 3 femei, joacă volei pe plajă.\n(2) Înregistrarea "
        u"este închisă.\n(3) Turneul este deja închis, deoarece runda s-a încheiat.\n(4) Orice "
        u"utilizator poate modifica acest turneu exemplu. Pentru a reîncepe de la setările lui "
        u"inițiale, faceți clic pe fila 'Turnee'."},
    {help_example4_step3,
        u"(1) Jucătorii au jucat un număr foarte diferit de meciuri; acest lucru se datorează "
        u"setărilor grupului special."},
    {help_example4_step4,
        u"(1) Această setare împiedică doi membri ai grupului special să formeze o pereche (fără "
        u"perechi femeie + femeie).\n(2) Această setare permite perechi formate din doi jucători "
        u"din afara grupului special (perechi bărbat + bărbat)."},
    {help_example4_step5,
        u"(1) Treceți la fila 'Jucate'.\n(2) O femeie este aleasă ca filtru.\n(3) Ea a făcut "
        u"pereche doar cu bărbați, în timp ce adversarii ei au fost perechi bărbat + femeie sau "
        u"bărbat + bărbat."},
    {help_example4_step6,
        u"(1) Statisticile ei, citite rând cu rând.\n(2) Fiecare rând începe cu numele celuilalt "
        u"jucător.\n(3) Această coloană numără meciurile în care acel jucător i-a fost partener în "
        u"stânga.\n(4) Această coloană numără meciurile în care acel jucător i-a fost partener în "
        u"dreapta."},
    {help_example4_step7,
        u"(1) Această coloană numără meciurile împotriva acelui jucător.\n(2) Această coloană "
        u"adună meciurile ca partener și ca adversar.\n(3) Tabelul arată că ea nu a făcut "
        u"niciodată pereche cu o femeie și a jucat o dată cu fiecare bărbat.\nAstfel, runda "
        u"turneului, care cerea ca fiecare să joace cu fiecare în măsura în care permit setările, "
        u"a fost închisă."},
    {help_example4_step8,
        u"(1) O rundă s-a încheiat când niciun jucător nu mai are de jucat niciun meci. La dublu "
        u"se poate încheia și când cel mult 3 jucători mai au câte 1 meci de jucat, dacă nu se pot "
        u"găsi 4 jucători care să nu fi jucat încă împreună."},
    {help_example4_step9,
        u"(1) Filtrul este setat pe unul dintre bărbați.\n(2) Bărbații au jucat cu 2 meciuri mai "
        u"mult decât membrii grupului special (femeile)."},
    {help_example4_step10,
        u"(1) Acest bărbat a jucat cu fiecare jucător, iar serviciul s-a rotit uniform."},
    {help_example4_step11,
        u"(1) Câte meciuri în plus ar fi necesare pentru ca fiecare pereche să se întâlnească de "
        u"două ori, astfel încât serviciul să alterneze? Încercați acest parametru."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Această aplicație vă ajută să gestionați turneele Zenqua."},
    {intro_slide1_subtitle,
        u"Le puteți organiza în sporturi precum tenis, padel, badminton, squash sau volei pe "
        u"plajă."},
    {intro_slide2_title, u"În turneele Zenqua, nimeni nu este eliminat."},
    {intro_slide2_subtitle,
        u"Fiecare joacă împotriva tuturor celorlalți — uneori de mai multe ori, în funcție de "
        u"numărul de jucători."},
    {intro_slide3_title,
        u"Toate datele turneului sunt stocate în cloud pentru a fi partajate cu alți jucători."},
    {intro_slide3_subtitle, u"Puteți alege locația de stocare în cloud din setări."},
    {intro_slide4_title, u"Vă puteți crea propriul turneu în această aplicație."},
    {intro_slide4_subtitle,
        u"Fiecare cloud poate accepta sporturi diferite și poate atribui permisiuni "
        u"utilizatorilor."},
    {intro_slide5_title, u"Fiecare turneu poate fi diferit datorită setărilor flexibile."},
    {intro_slide5_subtitle, u"Puteți chiar simula turneul dinainte, în modul de testare."},
    {intro_slide6_title,
        u"Definiți un grup special pentru a personaliza formarea perechilor în meciuri."},
    {intro_slide6_subtitle,
        u"De exemplu, permiteți doar perechi mixte sau combinații adult + copil."},
    {intro_slide7_title,
        u"Jucătorii se pot înregistra, pot raporta rezultate sau își pot întrerupe singuri "
        u"participarea."},
    {intro_slide7_subtitle, u"Aceste acțiuni depind de permisiunile setate în cloud."},
    {intro_slide8_title, u"Câștigătorul este jucătorul cu cel mai bun raport victorii-înfrângeri."},
    {intro_slide8_subtitle,
        u"Pot exista mai mulți câștigători, în funcție de setările grupului special sau de un meci "
        u"final."},
    {intro_title_not_found, u"Titlul nu a fost găsit"},
    {intro_subtitle_not_found, u"Subtitlul nu a fost găsit"},
    {intro_asset_not_found, u"Resursă negăsită:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Ajutor și partajare"},
    {player_options_button, u"Opțiunile jucătorului"},
    {settings_menu_button, u"Setări"},
    {tournament_options_button, u"Opțiunile turneului"},
};

// The check takes the array by name, so it has to stay below the closing brace of kTexts and
// inside the same unnamed namespace. When editing a row, keep the blank at the end of a split
// literal: the compiler joins the pieces with nothing between them, so u"autentificarea nu a "
// followed by u"putut fi" needs it. Blanks and punctuation at the edge of a whole text matter too.
// For example, registration_status with "deschisă" for {1}, followed by
// registration_max_players_reached, reads "Înregistrarea este deschisă, dar a fost atins numărul
// maxim de jucători".
ZQ_L10N_CHECK_TEXTS(kTexts);

// Because the table is constexpr, indexTexts runs during compilation, and a row it cannot process
// in a constant expression stops the build instead of failing at run time. No start-up code fills
// the table, so it is complete even if an AppLocalizationsRo object is constructed while other
// globals are still being initialised. The length of kTexts follows from its rows, so adding or
// removing one needs no count to be updated here. The unnamed namespace gives both constants
// internal linkage, so other source files can use the names kTexts and kTable without a clash at
// link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work is done in the base-class initialiser, which is why the body is empty: the base
// receives the language code and the finished table, and nothing is loaded or parsed here. kTable
// has static storage duration, so it outlives an instance created during normal program execution
// and does not depend on the constructor call for its lifetime. QStringLiteral builds the string
// data for "ro" at compile time, which avoids converting a narrow literal on each construction.
// The code and the table have to name the same language, since this call is what ties them
// together.
AppLocalizationsRo::AppLocalizationsRo()
    : AppLocalizations(QStringLiteral("ro"), kTable)
{ }

} // namespace zq::app
