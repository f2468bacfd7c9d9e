/*
 * Supplies the Polish wording of the user interface as data fixed at compile time and hands it to
 * the shared catalogue class. Each entry pairs a key with a UTF-16 text; the array is checked,
 * turned into a table by l10n::indexTexts, and that table goes to the AppLocalizations constructor
 * together with the language code "pl". No lookup or argument filling happens here, so changing a
 * text means editing its entry and nothing else. The keys come in unqualified through "using
 * enum", so an entry whose key is not in l10n::Key does not compile. The order is fixed: entries
 * first, then check and table, then the constructor that uses the table.
 */
#include "app/l10n/app_localizations_pl.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Twoja sesja wygasła. Zaloguj się ponownie."},
    {change_not_kept_message,
        u"Nie udało się zapisać tej zmiany; zostanie utracona po zamknięciu programu."},
    {sign_out_not_kept_message,
        u"Wylogowanie obowiązuje tylko do zamknięcia programu: nie udało się usunąć danych "
        u"logowania z tego komputera, więc przy następnym uruchomieniu program znów się zaloguje."},
    {server_error_occurred, u"Wystąpił błąd na serwerze."},
    {operation_failed_message, u"Operacja nie powiodła się"},
    {action_completed_successfully, u"Akcja zakończona pomyślnie."},
    {error_tournament_data_load_failed, u"Nie udało się załadować danych turnieju."},
    // Error texts
    {error_add_admin_tournament_closed, u"Nie można dodać organizatora: turniej jest zamknięty."},
    {error_add_player_forbidden, u"Nie masz uprawnień do dodawania graczy."},
    {error_add_player_tournament_closed, u"Turniej jest zamknięty. Nie można dodać nowych graczy."},
    {error_auth_forbidden, u"Dostęp zabroniony."},
    {error_auth_insufficient_permissions, u"Niewystarczające uprawnienia."},
    {error_auth_not_authenticated, u"Użytkownik nie jest uwierzytelniony."},
    {error_auth_not_authorized, u"Brak autoryzacji."},
    {error_auth_not_logged_in, u"Nie jesteś zalogowany."},
    {error_auth_unauthorized, u"Nieautoryzowany dostęp."},
    {error_auth_unauthorized_or_expired, u"Brak autoryzacji lub token wygasł."},
    {error_bad_data, u"Błędne dane."},
    {error_create_failed, u"Nie udało się utworzyć turnieju."},
    {error_create_missing_type, u"Brak typu turnieju."},
    {error_db_save_result_failed, u"Błąd bazy danych podczas zapisywania wyniku."},
    {error_db_update_failed, u"Nie udało się zaktualizować turnieju."},
    {error_delete_profile_admin_forbidden,
        u"Administratorów nie można usuwać za pomocą tego punktu końcowego."},
    {error_delete_profile_failed, u"Nie udało się usunąć profilu użytkownika."},
    {error_delete_profile_not_logged_in, u"Musisz być zalogowany, aby usunąć profil."},
    {error_edit_match_forbidden, u"Nie masz uprawnień do edycji tego meczu."},
    {error_edit_match_results_closed, u"Możliwość zmiany wyników meczów jest zamknięta."},
    {error_example_tournament_not_found, u"Nie znaleziono przykładowego turnieju."},
    {error_forgot_password_email_required, u"Adres e-mail jest wymagany."},
    {error_forgot_password_send_failed, u"Nie można wysłać linku do resetowania hasła."},
    {error_google_login_audience_mismatch, u"Odbiorca tokenu się nie zgadza."},
    {error_google_login_invalid_token, u"Nieprawidłowy token Google ID."},
    {error_google_login_missing_email, u"Brak adresu e-mail w danych tokenu."},
    {error_google_login_missing_token, u"Brak tokenu Google ID."},
    {error_google_login_user_creation_failed, u"Nie można utworzyć konta użytkownika."},
    {error_invalid_action, u"Nieprawidłowa akcja."},
    {error_invalid_data, u"Nieprawidłowe dane."},
    {error_invalid_example_number, u"Nieprawidłowy numer przykładu."},
    {error_invalid_tournament_id, u"Nieprawidłowe ID turnieju."},
    {error_invalid_tournament_statistics, u"Nieprawidłowe statystyki turnieju."},
    {error_login_invalid_credentials, u"Nieprawidłowe dane logowania."},
    {error_login_missing_credentials, u"Adres e-mail i hasło są wymagane."},
    {error_match_not_found, u"Nie znaleziono meczu."},
    {error_missing_tournament_id, u"Brak ID turnieju."},
    {error_missing_tournament_or_player_id, u"Brak ID turnieju lub gracza."},
    {error_not_admin_permission, u"Nie masz uprawnień do modyfikowania tego turnieju."},
    {error_payment_not_found, u"Nie znaleziono płatności."},
    {error_post_creation_forbidden, u"Nie masz wymaganych uprawnień do utworzenia wpisu."},
    {error_profile_passwords_do_not_match, u"Hasła nie są zgodne."},
    {error_registration_creation_failed, u"Błąd podczas tworzenia konta."},
    {error_registration_email_exists, u"Użytkownik z tym adresem e-mail już istnieje."},
    {error_registration_incomplete_data, u"Niekompletne dane."},
    {error_registration_is_closed, u"Rejestracja do tego turnieju jest zamknięta."},
    {error_registration_max_players, u"Osiągnięto maksymalną liczbę graczy."},
    {error_remove_player_has_played, u"Gracz rozegrał już mecz i nie może zostać usunięty."},
    {error_remove_player_not_in_tournament, u"Gracz nie bierze udziału w turnieju."},
    {error_special_group_add_closed, u"Możliwość dodawania do grupy specjalnej jest zamknięta."},
    {error_suspend_player_forbidden, u"Nie możesz wyłączyć tego gracza."},
    {error_suspend_player_tournament_closed,
        u"Tymczasowe wyłączanie graczy jest w tym turnieju zamknięte."},
    {error_toggle_reg_not_enough_players,
        u"Turniej nie ma wystarczającej liczby graczy, aby zamknąć rejestrację."},
    {error_toggle_reg_when_tournament_closed,
        u"Nie można otworzyć rejestracji, jeśli turniej jest zamknięty."},
    {error_toggle_tournament_when_reg_open,
        u"Nie można zamknąć turnieju, gdy rejestracja graczy jest otwarta."},
    {error_toggle_unknown_action, u"Nieznany typ akcji przełączania."},
    {error_tournament_closed_for_changes, u"Turniej jest już zamknięty. Zmiany są niedozwolone."},
    {error_tournament_is_closed, u"Turniej jest zamknięty."},
    {error_tournament_not_found, u"Nie znaleziono turnieju."},
    {error_unregister_player_has_played, u"Nie można usunąć gracza, ponieważ rozegrał już mecz."},
    {error_user_not_found, u"Nie znaleziono użytkownika."},
    // Success texts
    {all_players_restored_successfully, u"Wszyscy gracze wznowili udział."},
    {all_players_suspended_successfully, u"Wszyscy gracze tymczasowo zawiesili udział."},
    {example_organizer_added_successfully,
        u"Zostałeś/aś dodany/a jako organizator. Wczytywanie turnieju..."},
    {google_login_successful, u"Logowanie przez Google powiodło się."},
    {login_successful, u"Logowanie powiodło się."},
    {match_result_changed_successfully, u"Wynik meczu nr {1} został zmieniony."},
    {match_result_updated_successfully, u"Wynik meczu został zapisany."},
    {notification_hidden_successfully, u"Powiadomienie zostało ukryte."},
    {organizer_added_successfully, u"Przyznano uprawnienia organizatora."},
    {password_reset_sent_successfully,
        u"Jeśli ten adres jest zarejestrowany, otrzymasz e-mail z instrukcjami resetowania hasła."},
    {payment_recorded_successfully, u"Płatność została zarejestrowana."},
    {payment_removed_successfully, u"Płatność dla {1} została usunięta."},
    {player_added_to_special_group_successfully, u"Gracz został dodany do grupy specjalnej."},
    {player_added_to_tournament_successfully, u"Gracz {1} został dodany do turnieju."},
    {player_already_in_special_group, u"Gracz jest już w grupie specjalnej."},
    {player_not_in_special_group, u"Gracz nie był w grupie specjalnej."},
    {player_removed_from_special_group_successfully, u"Gracz został usunięty z grupy specjalnej."},
    {player_removed_from_tournament_successfully, u"Gracz {1} został usunięty z turnieju."},
    {profile_deleted_successfully, u"Profil został usunięty."},
    {profile_updated_successfully, u"Profil został zaktualizowany."},
    {registration_toggled_successfully, u"Status rejestracji do turnieju został zmieniony."},
    {round_continued_successfully, u"Runda będzie kontynuowana."},
    {single_player_restored_successfully, u"{1} wznowił(a) udział."},
    {single_player_suspended_successfully, u"{1} tymczasowo zawiesił(a) udział."},
    {tokens_refreshed_successfully, u"Tokeny zostały odświeżone."},
    {tournament_created_successfully, u"Turniej został utworzony."},
    {tournament_deleted_successfully, u"Turniej został usunięty."},
    {tournament_ended_successfully, u"Turniej został zakończony."},
    {tournament_registered_success, u"Pomyślnie zalogowałeś się do turnieju."},
    {tournament_state_toggled_successfully,
        u"Status otwarcia/zamknięcia turnieju został zmieniony."},
    {tournament_unregistered_success, u"Zostałeś/aś usunięty/a z turnieju."},
    {tournament_updated_successfully, u"Turniej został zaktualizowany."},
    {user_registered_successfully, u"Użytkownik został zarejestrowany i zalogowany."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Turnieje Zenqua"},
    {copy_address_tooltip, u"Kopiuj adres"},
    {filter_tournaments_tooltip, u"Filtruj turnieje"},
    {next_page_tooltip, u"Następna strona"},
    {previous_page_tooltip, u"Poprzednia strona"},
    {rating_star_label, u"{1} z 5 gwiazdek"},
    {location_permission_title, u"Dostęp do Lokalizacji"},
    {location_permission_content,
        u"Ta aplikacja używa Twojej lokalizacji, aby polecać pobliskie turnieje. Zezwól na dostęp "
        u"do lokalizacji w ustawieniach urządzenia."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Nie udało się załadować szczegółów turnieju (kod stanu: {1})"},
    // Language
    {select_language_dialog_title, u"Wybierz Język"},
    // Rating prompt
    {rate_us_content, u"Jak oceniasz aplikację Zenqua Tournament?"},
    {submit_button, u"Wyślij"},
    // Website choice
    {pre_selection_title, u"Wybór Strony"},
    {pre_selection_info_text,
        u"Za chwilę zostaniesz poproszony o wybranie strony internetowej. Jeśli nie wiesz, którą "
        u"wybrać, po prostu wybierz pierwszą z listy."},
    {which_website_question, u"Którą stronę powinienem tu wybrać?"},
    {help_title, u"Pomoc"},
    {help_select_website_content,
        u"To strona Twojego klubu lub osoby prywatnej, na której:\n- Wszystkie wymienione adresy "
        u"spełniają te dwa warunki konfigurowane we wtyczce:\n- Mają włączoną widoczność na tej "
        u"liście\n- Każdy może zarejestrować się jako gracz\n\nStrony są posortowane według "
        u"odległości od Twojej lokalizacji."},
    {website_list_prompt_start,
        u"Chcesz, aby Twoja strona również była na tej liście? Zainstaluj więc wtyczkę "},
    {website_list_prompt_link_text, u"Turnieje Zenqua"},
    {website_list_prompt_end, u" na swojej stronie internetowej."},
    {search_websites_label, u"Szukaj stron z poniższej listy"},
    {select_website_hint, u"Wybierz stronę z listy"},
    {or_separator, u"LUB"},
    {enter_website_manual_label, u"Wpisz adres strony zaczynający się od https:// lub http://"},
    {please_enter_website_error, u"Proszę wpisać lub wybrać adres strony internetowej."},
    {selected_page_message, u"Wybrana strona {1}"},
    {web_details_title, u"Szczegóły Strony"},
    {supported_games_label, u"Obsługiwane gry:"},
    {location_label, u"Lokalizacja"},
    {none_label, u"- Brak"},
    {close_button, u"Zamknij"},
    {location_services_disabled, u"Usługi lokalizacji są wyłączone."},
    {location_timeout_message, u"Nie udało się na czas ustalić Twojej lokalizacji."},
    {location_permission_denied, u"Odmówiono dostępu do lokalizacji"},
    {location_permission_denied_forever, u"Dostęp do lokalizacji został trwale zablokowany."},
    {failed_to_reach_website,
        u"Nie udało się połączyć z podaną stroną ani pobrać konfiguracji. Sprawdź adres."},
    {unexpected_error_website_reg, u"Wystąpił nieoczekiwany błąd podczas rejestracji strony."},
    // QR scanner
    {point_camera_at_qr_code, u"Skieruj aparat na kod QR"},
    {no_camera_available, u"Brak dostępnego aparatu."},
    // Tournament toggle button
    {close_registration_button, u"Zamknij rejestrację"},
    {reopen_registration_button, u"Otwórz ponownie rejestrację"},
    {start_final_match_button, u"Rozpocznij mecz finałowy"},
    {reopen_tournament_button, u"Otwórz ponownie turniej"},
    {back_to_drawn_matches_button, u"Wróć do wylosowanych meczów"},
    {processing_request, u"Przetwarzanie żądania..."},
    {finalizing_match_draw, u"Finalizowanie losowania meczów, proszę czekać..."},
    {server_timeout_error, u"Serwer zbyt długo nie odpowiada. Spróbuj ponownie później."},
    {finalization_error, u"Błąd podczas finalizacji."},
    // Tournament log in/out
    {log_in_out_title, u"Zaloguj/Wyloguj"},
    {loading_data_message, u"Ładowanie danych..."},
    {missing_token_or_id_error, u"Nie można wykonać akcji. Brak tokenu lub ID turnieju."},
    // Shared texts
    {cancel_button, u"Anuluj"},
    {save_button, u"Zapisz"},
    {continue_button, u"Kontynuuj"},
    {skip_button, u"Pomiń"},
    {yes, u"Tak"},
    {no, u"Nie"},
    {error_prefix, u"Błąd: "},
    {network_error, u"Błąd sieci: {1}"},
    {not_authenticated_error, u"Brak uwierzytelnienia. Zaloguj się."},
    {could_not_load_config_message, u"Nie udało się wczytać konfiguracji ze strony."},
    {sign_in_not_kept_message,
        u"Zalogowanie obowiązuje tylko do zamknięcia programu: nie udało się zapisać danych "
        u"logowania na tym komputerze, więc przy następnym uruchomieniu trzeba będzie zalogować "
        u"się ponownie."},
    {unknown_player, u"Nieznany Gracz"},
    {email_label, u"E-mail"},
    {password_label, u"Hasło"},
    {col_name, u"Nazwa"},
    {sign_in_menu, u"Zaloguj się"},
    {edit_profile_menu, u"Edytuj profil"},
    {rate_us_title, u"Oceń nas"},
    {load_tournament_menu, u"Wczytaj turniej z bazy danych"},
    {tournament_detail_title, u"Szczegóły Turnieju"},
    {end_tournament_button, u"Zakończ turniej"},
    {filter_no_filter, u"Bez Filtra"},
    {app_name_styled, u"TURNIEJE ZENQUA"},
    {registration_open, u"otwarta"},
    {registration_closed, u"zamknięta"},
    {winner_plural, u"Zwycięzcy"},
    {winner_category_ideal_couple, u"Zwycięzca w kategorii najbardziej idealnej pary: "},
    {game_singles_tennis, u"Tenis Singiel"},
    {game_doubles_tennis, u"Tenis Debel"},
    {game_singles_badminton, u"Badminton Singiel"},
    {game_doubles_badminton, u"Badminton Debel"},
    {game_singles_table_tennis, u"Tenis Stołowy Singiel"},
    {game_doubles_table_tennis, u"Tenis Stołowy Debel"},
    {game_singles_padel, u"Padel Singiel"},
    {game_doubles_padel, u"Padel Debel"},
    {game_beach_volleyball, u"Siatkówka Plażowa"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnieje"},
    {players_bottom_nav, u"Gracze"},
    {ongoing_bottom_nav, u"Trwające"},
    {played_bottom_nav, u"Rozegrane"},
    {ongoing_matches_title, u"Trwające Mecze"},
    {matches_played_title, u"Rozegrane Mecze"},
    {reload_tournament_data_tooltip, u"Odśwież Dane Turnieju"},
    {help_guides_menu_title, u"Przewodniki Pomocy"},
    {run_intro_again_menu, u"Uruchom ponownie wprowadzenie"},
    {copy_link_menu, u"Kopiuj link i instrukcje"},
    {share_qr_menu, u"Udostępnij przez QR"},
    {scan_qr_gallery_menu, u"Skanuj QR z galerii"},
    {scan_qr_camera_menu, u"Skanuj QR aparatem"},
    {could_not_open_link, u"Nie można otworzyć linku: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Dostępna Aktualizacja"},
    {update_available_content, u"Dostępne są nowe dane turnieju. Czy chcesz je wczytać ponownie?"},
    {reload_button, u"Odśwież"},
    {later_button, u"Później"},
    {tournament_data_reloaded, u"Dane turnieju zostały odświeżone."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Zmień Język"},
    {change_club_website_menu, u"Zmień stronę klubu"},
    {about_app_menu, u"O Aplikacji"},
    {sign_out_menu, u"Wyloguj się"},
    {about_app_dialog_description,
        u"Turnieje Zenqua zapewniają platformę do organizowania wszelkiego rodzaju turniejów "
        u"sportowych w singlu i deblu."},
    {about_app_dialog_version, u"Wersja: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instrukcje, jak wyświetlić turniej:"},
    {copy_instructions_step1_app, u"1. Zainstaluj aplikację \"Turniej Zenqua\" z Google Play:"},
    {copy_instructions_step2_website, u"2. W aplikacji ustaw właściwą stronę klubu:"},
    {copy_instructions_step3_load, u"3. Znajdź i załaduj turniej nr {1}."},
    {copy_instructions_step4_weblink, u"Lub zobacz turniej bezpośrednio w internecie:"},
    {copy_instructions_success, u"Instrukcje z linkiem skopiowano do schowka."},
    {copy_instructions_no_tournament, u"Nie wybrano aktywnego turnieju."},
    {share_tournament_dialog_title, u"Udostępnij Turniej"},
    {share_tournament_dialog_content,
        u"Zeskanuj ten kod, aby otworzyć turniej bezpośrednio w aplikacji."},
    {share_tournament_dialog_playstore, u"Lub pobierz aplikację z Google Play"},
    {playstore_link_copied_message, u"Link do Play Store skopiowany!"},
    {no_active_tournament_message, u"Nie wybrano aktywnego turnieju."},
    {analyzing_image_message, u"Analizowanie obrazu..."},
    {no_qr_found_message, u"Nie znaleziono kodu QR na wybranym obrazie."},
    {failed_to_load_qr_message, u"Nie udało się załadować z kodu QR: {1}"},
    {switch_website_confirm_message,
        u"Ten turniej jest na innej stronie klubu: {1}. Przełączyć się na nią? Twoja sesja na "
        u"obecnej stronie zostanie zakończona."},
    {tournament_loaded_successfully_message, u"Turniej został wczytany!"},
    {tournament_loaded_from_link_message, u"Turniej wczytany z linku!"},
    // Tournament options
    {add_organizer_menu, u"Dodaj Organizatora"},
    {please_log_in_message, u"Proszę zalogować się na swoje konto."},
    // Home page
    {sign_in_with_email, u"Zaloguj się przez e-mail"},
    {create_new_account, u"Utwórz nowe konto"},
    {privacy_policy, u"Polityka Prywatności"},
    {terms_of_service, u"Warunki Korzystania"},
    // Sign-in page and password reset
    {player_login_title, u"Logowanie gracza"},
    {log_in_button, u"Zaloguj się"},
    {forgot_password_button, u"Nie pamiętasz hasła?"},
    {failed_to_log_in, u"Logowanie nie powiodło się."},
    {connection_error, u"Błąd połączenia: {1}"},
    {reset_password_title, u"Resetuj Hasło"},
    {enter_your_email_label, u"Wpisz swój e-mail"},
    {please_enter_email_error, u"Proszę wpisać swój e-mail."},
    {send_button, u"Wyślij"},
    {forgot_password_success_message,
        u"Jeśli ten adres jest zarejestrowany, otrzymasz e-mail z instrukcjami resetowania hasła."},
    // Tournament list
    {tournaments_title, u"Turnieje ({1})"},
    {search_tournaments_hint, u"Szukaj po nazwie..."},
    {filter_open_registration, u"Tylko Otwarta Rejestracja"},
    {filter_still_playing, u"Wciąż Trwające"},
    {filter_only_closed, u"Tylko Zamknięte"},
    {filter_where_i_am_logged_in, u"Gdzie Jestem Zalogowany"},
    {filter_where_i_am_not_logged_in, u"Gdzie Nie Jestem Zalogowany"},
    {filter_where_i_am_admin, u"Gdzie Jestem Adminem"},
    {filter_where_i_am_not_admin, u"Gdzie Nie Jestem Adminem"},
    {tooltip_registration_open, u"Rejestracja Otwarta"},
    {tooltip_registration_closed, u"Rejestracja Zamknięta"},
    {tooltip_tournament_active, u"Turniej Aktywny"},
    {tooltip_tournament_closed, u"Turniej Zamknięty"},
    {load_more_button, u"Wczytaj Więcej"},
    {no_tournaments_for_filter, u"Nie znaleziono turniejów dla tego filtra."},
    {selected_tournament_id_message, u"Wybrane ID turnieju: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statystyki"},
    {error_title, u"Błąd"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nazwa i Typ"},
    {tab_match_results, u"Wyniki Meczów"},
    {tab_player_rights, u"Uprawnienia Graczy"},
    {tab_special_group, u"Grupa Specjalna"},
    {tab_winner, u"Zwycięzca"},
    {tab_location, u"Lokalizacja"},
    {tab_other, u"Inne"},
    {tab_post, u"Post"},
    {tab_test_delete, u"Test/Usuń"},
    {progress_label, u"Postęp: ukończono {1} %."},
    {estimated_time_to_finish_label, u"Szacowany czas do zakończenia: {1} godzin i {2} minut."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID Turnieju: {1}"},
    {tournament_name_display, u"Nazwa: {1}"},
    {registered_players_with_max_label, u"Zarejestrowani gracze: {1} z maksymalnie {2}"},
    {registered_players_label, u"Zarejestrowani gracze: {1}"},
    {registration_status_display, u"Status rejestracji: {1}"},
    {tournament_status_label, u"Status Turnieju: {1}"},
    {tournament_status_playing, u"Turniej wciąż trwa"},
    {tournament_status_closed, u"Turniej jest zamknięty"},
    {created_date_label, u"Utworzono: {1}"},
    {organizer_label, u"Organizator: {1}"},
    {address_copied_message, u"Adres skopiowany"},
    {latitude_label, u"Szerokość"},
    {longitude_label, u"Długość"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nazwa Turnieju:"},
    {tournament_type_label, u"Typ Turnieju:"},
    {number_of_courts_label, u"Liczba Kortów:"},
    {court_singular, u"kort"},
    {court_plural, u"kortów"},
    {average_match_result_label, u"Średni Wynik Meczu:"},
    {games_per_hour_label, u"Gemy na Godzinę na Jednym Korcie:"},
    {announce_end_of_round_label, u"Ogłoś Koniec Rundy:"},
    {announce_option_no, u"1. Nie"},
    {announce_option_yes_no_service, u"2. Tak, bez serwisu"},
    {announce_option_yes_with_service, u"3. Tak, z serwisem"},
    {players_can_enter_results_label, u"Czy gracze mogą wpisywać wyniki meczów?"},
    {other_players_can_see_tournament_label, u"Czy inni gracze mogą widzieć Twój turniej?"},
    {max_players_label, u"Maksymalna liczba zarejestrowanych graczy:"},
    {max_players_no_limit, u"Bez limitu"},
    {player_name_display_label, u"Wyświetlanie Nazw Graczy:"},
    {display_option_full, u"Pełne imiona i nazwiska"},
    {display_option_abbreviated, u"Skrócone imiona i nazwiska"},
    {skip_matches_in_special_group_label,
        u"Pomijać mecze, w których 2 graczy z grupy specjalnej grałoby razem?"},
    {skip_matches_out_of_special_group_label,
        u"Pomijać mecze, w których 2 graczy spoza grupy specjalnej grałoby razem?"},
    {winner_determination_label, u"Sposób wyłonienia zwycięzcy turnieju:"},
    {winner_option_from_all, u"1 spośród wszystkich graczy"},
    {winner_option_outside_special, u"1 spoza grupy specjalnej"},
    {winner_option_separately, u"2 osobno (1 z grupy specjalnej i 1 spoza niej)"},
    {min_matches_for_winner_label,
        u"Minimalna liczba meczów, które gracz musi rozegrać, aby zostać zwycięzcą:"},
    {can_suspended_player_win_label,
        u"Czy gracz, który jest obecnie zawieszony, może zostać zwycięzcą?"},
    {location_tap_to_move_label, u"Lokalizacja (dotknij mapy, aby przesunąć):"},
    {not_authorized_to_change_location, u"Nie masz uprawnień do zmiany lokalizacji."},
    {cannot_change_location_after_closing,
        u"Lokalizacji nie można zmienić później niż 24 h po zamknięciu."},
    {show_payment_control_label, u"Pokazać kontrolę opłaconego wpisowego?"},
    {allow_final_match_label,
        u"Po zamknięciu turnieju zezwolić na mecz finałowy, aby wyłonić najlepszą parę?"},
    {when_enough_players_available_label, u"Gdy dostępna jest wystarczająca liczba graczy:"},
    {draw_immediately_option, u"Losuj kolejny mecz od razu. Ta opcja zmniejsza różnorodność."},
    {wait_to_draw_option, u"Czekaj z losowaniem, aż wszystkie mecze zostaną rozegrane."},
    {create_post_label, u"Utwórz osobny wpis dla tego turnieju (tylko dla administratorów strony)"},
    {welcome_text_label, u"Tekst powitalny turnieju. Dozwolony HTML. (Tylko administratorzy)"},
    {welcome_text_hint, u"Wpisz tutaj tekst powitalny..."},
    {reset_tournament_warning,
        u"Zaznaczenie pola usunie wszystkie wyniki meczów i przywróci turniej do stanu otwartej "
        u"rejestracji. Dzięki tej opcji możesz przetestować przebieg turnieju z możliwością "
        u"powrotu do stanu domyślnego. (Nieodwracalna zmiana!)"},
    {delete_tournament_warning,
        u"Zaznaczenie pola usunie rekord turnieju po zapisaniu. (Nieodwracalna zmiana!)"},
    {confirm_reset_title, u"Potwierdź Reset"},
    {confirm_reset_content,
        u"Czy na pewno chcesz usunąć wszystkie wyniki meczów i ponownie otworzyć rejestrację? Tej "
        u"operacji nie można cofnąć."},
    {confirm_deletion_title, u"Potwierdź Usunięcie"},
    {confirm_deletion_content, u"Czy na pewno chcesz usunąć cały turniej? Tego nie można cofnąć!"},
    {confirm_button, u"Potwierdź"},
    {not_authorized_generic, u"Nie masz uprawnień do zmiany parametrów tego turnieju."},
    {cannot_change_params_after_closing,
        u"Parametrów turnieju nie można zmienić później niż 24 godziny po zamknięciu."},
    {variables_for_estimation_note, u"– Zmienne używane do szacowania końca turnieju."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"Nie masz uprawnień do zmiany parametrów turnieju nr {1}."},
    {location_coordinates_label, u"Szer: {1}, Dł: {2}"},
    // Tournament description view
    {read_more_button, u"Czytaj Więcej"},
    {read_less_button, u"Pokaż Mniej"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Krok 1: Dołącz do Turnieju"},
    {wizard_step1_desc,
        u"Jako organizator zwykle bierzesz udział w turnieju. Jeśli tylko nim zarządzasz, możesz "
        u"pominąć ten krok."},
    {wizard_btn_join, u"Dołącz"},
    {wizard_btn_skip, u"Pomiń"},
    {wizard_step2_title, u"Krok 2: Dodaj Graczy"},
    {wizard_step2_desc, u"Masz {1} graczy. Potrzebujesz co najmniej {2}, aby zacząć."},
    {wizard_btn_add_from_db, u"Dodaj z Bazy"},
    {wizard_btn_register_new, u"Zarejestruj Nowego"},
    {wizard_step3_title, u"Krok 3: Zamknij Rejestrację"},
    {wizard_step3_desc,
        u"Masz wystarczającą liczbę graczy. Zamknij rejestrację, aby przygotować harmonogram "
        u"turnieju."},
    {wizard_btn_close_registration, u"Zamknij Rejestrację"},
    {wizard_step4_title, u"Krok 4: Rozpocznij Gry"},
    {wizard_step4_desc,
        u"Rejestracja jest zamknięta. Przejdź do zakładki „Trwające”, aby wygenerować pierwszą "
        u"rundę meczów."},
    {wizard_btn_go_to_ongoing, u"Przejdź do Trwających Meczów"},
    {wizard_snack_select_ongoing, u"Proszę wybrać zakładkę „Trwające” na dole."},
    {wizard_error_msg, u"Błąd: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID MECZU:{1} {2} zaczyna grać jako pierwszy."},
    {team_1_label, u"Drużyna 1"},
    {team_2_label, u"Drużyna 2"},
    {position_L1, u"L1"},
    {position_R1, u"P1"},
    {position_L2, u"L2"},
    {position_R2, u"P2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Wpisz Wynik"},
    {hide_checkbox_label, u"Ukryj"},
    {score_1_label, u"Wynik 1"},
    {score_2_label, u"Wynik 2"},
    {no_matches_to_play, u"Obecnie nie ma meczów do rozegrania."},
    {matches_not_drawn_yet, u"Mecze nie zostały jeszcze wylosowane."},
    {close_registration_to_draw, u"Po zamknięciu rejestracji graczy nastąpi losowanie meczów."},
    {tournament_is_closed, u"Turniej jest zamknięty."},
    {error_during_request, u"Błąd podczas żądania: {1}"},
    {an_error_occurred, u"Wystąpił błąd: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Jako organizator turnieju możesz teraz:"},
    {continue_to_next_round_button, u"Przejdź do następnej rundy"},
    {hide_message_button, u"Ukryj tę wiadomość"},
    {special_group_notice_title,
        u"Ustawienia wymagają wybrania do każdej drużyny gracza z Grupy Specjalnej. Grupa "
        u"Specjalna nie zawiera wystarczającej liczby graczy."},
    {special_group_notice_do_at_least, u"Wykonaj co najmniej jedną z poniższych czynności:"},
    {special_group_notice_option1, u"1. Dodaj wymaganą liczbę graczy do Grupy Specjalnej."},
    {special_group_notice_option2,
        u"2. Zmień ustawienie tego parametru: Edycja Turnieju ... ->Grupa specjalna "
        u"graczy->Pomijać mecze, w których 2 graczy spoza grupy specjalnej grałoby razem?"},
    // Final four
    {select_final_pairings_title, u"WYBIERZ PARY FINAŁOWE"},
    {confirm_pairings_button, u"Potwierdź Pary"},
    {final_match_title, u"Mecz Finałowy"},
    {points_label, u"Punkty"},
    {save_result_button, u"Zapisz Wynik"},
    {final_result_label, u"Wynik Finałowy"},
    {edit_final_result_tooltip, u"Edytuj Wynik Finałowy"},
    // Players table and player options
    {players_count_header, u"Gracze ({1})"},
    {registration_status, u"Rejestracja jest {1}"},
    {registration_max_players_reached, u", ale osiągnięto maksymalną liczbę graczy"},
    {no_players_yet, u"Do turnieju nie zarejestrował się jeszcze żaden gracz."},
    {col_order, u"Kolejność"},
    {col_state, u"Stan"},
    {col_match_count, u"Liczba\nMeczów"},
    {col_won, u"Wygrane"},
    {col_lost, u"Przegrane"},
    {col_ratio, u"Stosunek"},
    {col_trend, u"Trend"},
    {col_payment, u"Płatność"},
    {col_residue, u"Pozostało"},
    {log_in_tournament, u"Zaloguj się do Turnieju"},
    {log_out_tournament, u"Wyloguj się z Turnieju"},
    {add_player_from_db, u"Dodaj gracza z bazy danych"},
    {register_new_player, u"Zarejestruj i dodaj nowego gracza"},
    {remove_player_from_tournament, u"Usuń gracza z turnieju"},
    {suspend_player_game, u"Zawieś grę gracza"},
    {restore_player_game, u"Przywróć grę gracza"},
    {add_player_special_group, u"Dodaj gracza do grupy specjalnej"},
    {remove_player_special_group, u"Usuń gracza z grupy specjalnej"},
    {confirm_payment, u"Potwierdź płatność"},
    {remove_payment, u"Usuń płatność"},
    // Played games
    {filter_by_player_label, u"Filtruj według gracza:"},
    {no_matches_played_yet, u"Nie rozegrano jeszcze żadnego meczu."},
    {match_id_display, u"ID MECZU: {1}"},
    {edit_match_results_tooltip, u"Edytuj wyniki meczu"},
    // Player statistics
    {please_select_a_player, u"Proszę wybrać gracza:"},
    {statistical_data_for_player, u"Dane statystyczne dla {1}"},
    {no_players_for_statistics,
        u"Brak graczy w turnieju, dla których można wyświetlić statystyki."},
    {col_header_player, u"Gracz"},
    {col_header_team_left, u"Drużyna\nLewa"},
    {col_header_team_right, u"Drużyna\nPrawa"},
    {col_header_opponent, u"Przeciwnik"},
    {col_header_opponent_left, u"Przeciwnik\nLewy"},
    {col_header_opponent_right, u"Przeciwnik\nPrawy"},
    {col_header_total, u"Razem"},
    // Match result correction
    {edit_match_id_title, u"Edytuj ID Meczu: {1}"},
    {please_enter_valid_scores, u"Proszę wpisać prawidłowe wyniki."},
    {match_hidden_label, u"(Mecz ukryty)"},
    {editing_not_allowed, u"Edycja wyników nie jest obecnie dozwolona w tym turnieju."},
    {no_played_matches_to_edit, u"Brak rozegranych meczów do edycji."},
    // Shown by several match play screens
    {no_tournament_data, u"Brak dostępnych danych turnieju."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Potwierdź Płatności"},
    {all_payments_recorded, u"Wszystkie płatności zostały zarejestrowane."},
    {remove_payments_title, u"Usuń Płatności"},
    {no_payments_to_remove, u"Brak płatności do usunięcia."},
    {add_to_special_group_title, u"Dodaj do Grupy Specjalnej"},
    {no_players_to_select, u"Brak graczy do wyboru."},
    {remove_from_special_group_title, u"Usuń z Grupy Specjalnej"},
    {special_group_is_empty, u"Grupa specjalna jest pusta."},
    {suspend_player_title, u"Zawieś Gracza"},
    {no_active_players_to_suspend, u"Brak aktywnych graczy do zawieszenia."},
    {restore_player_title, u"Przywróć Gracza"},
    {no_players_to_restore, u"Brak graczy do przywrócenia."},
    {all_players_option, u"Wszyscy gracze"},
    {search_player_label, u"Szukaj gracza"},
    {request_failed_message, u"Żądanie nie powiodło się: {1}"},
    // Add player page
    {add_player_title, u"Dodaj Gracza"},
    {done_player_added_button, u"Gotowe. Gracz dodany."},
    {loading_title, u"Ładowanie..."},
    // Create player page
    {create_new_player_title, u"Utwórz Nowego Gracza"},
    {create_player_button, u"Utwórz Gracza"},
    {first_name_label, u"Imię"},
    {last_name_label, u"Nazwisko"},
    {network_error_registration, u"Błąd sieci podczas rejestracji: {1}"},
    {outcome_not_known_message, u"Działanie mogło zostać wykonane; nie wiadomo, czy zostało."},
    {tournament_reload_failed,
        u"Nie udało się ponownie załadować turnieju; strona pokazuje go tak, jak był: {1}"},
    {network_error_joining, u"Błąd sieci podczas dołączania do turnieju: {1}"},
    // Remove player page
    {remove_player_title, u"Usuń Gracza"},
    {search_label, u"Szukaj"},
    {no_players_for_removal, u"Brak graczy, których można usunąć."},
    {selected_tournament_changed,
        u"W międzyczasie wybrano inny turniej. Nic nie zostało zapisane."},
    {no_tournament_selected_error, u"Nie wybrano turnieju."},
    // Registration page
    {player_registration_title, u"Rejestracja gracza"},
    {surname_label, u"Nazwisko"},
    {register_button, u"Zarejestruj"},
    // Profile editing and deletion
    {display_name_label, u"Wyświetlana Nazwa"},
    {new_password_label, u"Nowe Hasło"},
    {repeat_password_label, u"Powtórz Hasło"},
    {save_changes_button, u"Zapisz Zmiany"},
    {delete_profile_button, u"Usuń Profil"},
    {delete_profile_dialog_title, u"Usunąć Profil?"},
    {delete_profile_dialog_content,
        u"Ta operacja jest nieodwracalna. Wszystkie Twoje dane zostaną trwale usunięte. Czy na "
        u"pewno chcesz kontynuować?"},
    {delete_button_label, u"USUŃ"},
    {first_name_required_error, u"Imię jest wymagane"},
    {last_name_required_error, u"Nazwisko jest wymagane"},
    {display_name_required_error, u"Wyświetlana nazwa jest wymagana"},
    {repeat_password_error, u"Proszę powtórzyć nowe hasło"},
    {passwords_do_not_match_error, u"Hasła nie są zgodne"},
    {failed_to_load_profile, u"Nie udało się wczytać profilu."},
    {failed_to_delete_profile, u"Nie udało się usunąć profilu."},
    // Create tournament page
    {create_a_new_tournament_title, u"Utwórz Nowy Turniej"},
    {unknown_type_label, u"Nieznany Typ"},
    {confirm_create_tournament_dialog_title, u"Utwórz Turniej"},
    {confirm_create_tournament_dialog_content,
        u"Czy na pewno chcesz utworzyć nowy turniej typu \"{1}\"?"},
    {create_button_label, u"Utwórz"},
    {error_loading_tournament_types, u"Błąd ładowania typów turniejów: {1}"},
    // Add organizer page
    {search_user_label, u"Szukaj użytkownika"},
    {done_button, u"Gotowe"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Pomoc ogólna"},
    {help_create_tournament_title, u"Jak utworzyć turniej?"},
    {help_log_in_tournament_title, u"Jak zalogować się do turnieju?"},
    {help_basic_management_tournament_title, u"Podstawowe zarządzanie turniejem"},
    {help_advanced_management_tournament_title, u"Zaawansowane zarządzanie turniejem"},
    {help_example1_title, u"Przykład 1: otwarta rejestracja"},
    {help_example2_title, u"Przykład 2: w trakcie turnieju"},
    {help_example3_title, u"Przykład 3: zakończony singiel"},
    {help_example4_title, u"Przykład 4: zakończony debel"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Czy chcesz otworzyć przykładowy turniej i zostać jego administratorem, aby wypróbować "
        u"pracę z turniejem?"},
    {next_steps_title, u"Następne Kroki"},
    {next_guides_prompt,
        u"Świetnie! Możesz teraz przejść przez przewodniki po dwóch najczęstszych czynnościach "
        u"albo od razu przejść do aplikacji."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Jeśli jesteś tu nowy, zacznij od pomocy pod ikoną 'Pomoc'.\n(2) W przeciwnym razie "
        u"poznaj aplikację samodzielnie: otwórz istniejący turniej z bazy danych lub utwórz "
        u"własny."},
    {help_general_step2,
        u"Aplikacja ma cztery główne zakładki:\n(1) 'Turnieje': wybór turniejów i ich "
        u"ustawienia.\n(2) 'Gracze': zarządzanie graczami.\n(3) 'Trwające': bieżące mecze i "
        u"wpisywanie ich wyników.\n(4) 'Rozegrane': lista rozegranych meczów."},
    {help_create_tournament_step1,
        u"(1) Przy pierwszym uruchomieniu aplikacji żaden turniej nie jest wybrany.\n(2) Nowy "
        u"turniej tworzy się w zakładce 'Turnieje'.\n(3) Naciśnij przycisk 'Więcej'."},
    {help_create_tournament_step2,
        u"(1) Menu pozwala wczytać istniejący turniej z bazy danych.\n(2) Albo utworzyć własny "
        u"turniej."},
    {help_create_tournament_step3,
        u"(1) Naciśnij przycisk wybranego typu turnieju.\n(2) Potwierdź, że turniej ma zostać "
        u"utworzony."},
    {help_create_tournament_step4,
        u"(1) Nowy turniej jest widoczny w zakładce 'Turnieje'.\n(2) Jest też widoczny w folderze "
        u"'Szczegóły Turnieju'.\n(3) Tutaj jest numer turnieju.\n(4) Tutaj jest jego organizator."},
    {help_log_in_tournament_step1,
        u"(1) Ten przewodnik korzysta z przykładowego turnieju 'Przykład 1'.\n(2) Rejestracja do "
        u"tego turnieju jest otwarta.\n(3) Organizator zamyka rejestrację przed rozpoczęciem "
        u"gier.\n(4) Do tej pory zarejestrowało się 13 graczy."},
    {help_log_in_tournament_step2,
        u"(1) Zakładka 'Gracze' zawiera listę zarejestrowanych graczy.\n(2) Naciśnij ten przycisk, "
        u"aby się zarejestrować; po wylosowaniu meczów znajdziesz swoje w zakładce 'Trwające'."},
    {help_log_in_tournament_step3,
        u"(1) Każdy gracz zapisuje się lub wypisuje samodzielnie.\n(2) Organizator może dodawać "
        u"graczy z bazy danych albo rejestrować nowych graczy i ich dodawać."},
    {help_basic_management_tournament_step1,
        u"(1) To jest przykładowy turniej.\n(2) Jego rejestracja jest już zamknięta."},
    {help_basic_management_tournament_step2,
        u"(1) Link rejestracyjny nie działa, gdy rejestracja jest zamknięta.\n(2) Organizator może "
        u"dodawać graczy z bazy graczy pojedynczo, także w trakcie turnieju. Administrator strony "
        u"może ograniczyć dostęp do tej bazy ze względu na prywatność."},
    {help_basic_management_tournament_step3,
        u"(1) Tutaj organizator decyduje, czy gracze mogą się rejestrować."},
    {help_basic_management_tournament_step4,
        u"(1) Tylko administrator turnieju może wprowadzać te zmiany."},
    {help_basic_management_tournament_step5,
        u"(1) Gdy rozegrano wystarczająco dużo meczów, organizator kończy tutaj turniej."},
    {help_advanced_management_tournament_step1,
        u"(1) To jest przykładowy turniej.\n(2) Ta zakładka zawiera wszystkie ustawienia "
        u"turnieju."},
    {help_advanced_management_tournament_step2,
        u"(1) Liczba dostępnych kortów.\n(2) Nazwa turnieju.\n(3) Typ turnieju."},
    {help_advanced_management_tournament_step3,
        u"(1) Zmienne używane do oszacowania, ile potrwa turniej."},
    {help_advanced_management_tournament_step4,
        u"(1) Te ustawienia tworzą pary mieszane (mężczyzna + kobieta, dorosły + dziecko).\n(2) "
        u"Zmiany zapisuje się przyciskiem zapisu, z którego może korzystać tylko administrator."},
    {help_advanced_management_tournament_step5,
        u"(1) Uprawnienia administratora można nadać kolejnym osobom."},
    {help_example1_step1,
        u"(1) Zarejestrowało się 13 tenisistów światowej klasy, 7 mężczyzn i 6 kobiet.\n(2) "
        u"Rejestracja jest nadal otwarta.\n(3) Każdy użytkownik może zmieniać ten przykładowy "
        u"turniej. Aby zacząć od nowa od jego ustawień początkowych, kliknij zakładkę 'Turnieje'."},
    {help_example1_step3, u"(1) Do tego turnieju możesz też zarejestrować się przez ten link."},
    {help_example1_step4,
        u"(1) Tutaj jest nazwisko organizatora, który może zmieniać wszystkie ustawienia."},
    {help_example1_step5,
        u"(1) Gracze mogą w każdej chwili zrobić przerwę i w czasie przerwy nie dostają meczów "
        u"(tutaj 4. gracz).\n(2) Organizator może śledzić wpłaty wpisowego (tutaj zapłacili gracze "
        u"nr 2, 4 i 6).\n(3) Do przerw, dodawania graczy, grupy specjalnej i płatności przechodzi "
        u"się tym przyciskiem."},
    {help_example1_step6,
        u"(1) Administrator może wstrzymać i wznowić grę każdego gracza, a gracz tylko własną; "
        u"przerwy są widoczne w tabeli.\n(2) Organizator może dodawać graczy z bazy graczy "
        u"pojedynczo, także w trakcie turnieju. Administrator strony może ograniczyć dostęp do tej "
        u"bazy ze względu na prywatność.\n(3) Link rejestracyjny jest dostępny dla innych graczy "
        u"tylko wtedy, gdy rejestracja jest otwarta."},
    {help_example1_step7,
        u"(1) Organizator może umieścić graczy w grupie specjalnej (tutaj wszystkie kobiety); ich "
        u"nazwiska są wyróżnione kolorem.\n(2) Tutaj obsługuje się zarejestrowane wpłaty "
        u"wpisowego."},
    {help_example2_step1,
        u"(1) Tych samych 13 graczy co w pierwszym przykładzie.\n(2) Rejestracja jest "
        u"zamknięta.\n(3) Każdy użytkownik może zmieniać ten przykładowy turniej. Aby zacząć od "
        u"nowa od jego ustawień początkowych, kliknij zakładkę 'Turnieje'."},
    {help_example2_step2,
        u"(1) Aby zresetować przykład, otwórz zakładkę 'Test/Usuń'.\n(2) Zaznacz pole, które usuwa "
        u"turniej.\n(3) Zapisz zmianę.\n(4) Uruchom ponownie tę pomoc."},
    {help_example2_step3,
        u"(1) Każdy gracz rozegrał 3 lub 4 mecze. \"!\" po liczbie oznacza gracza, który nie "
        u"rozegrał jeszcze wystarczającej liczby meczów, aby zostać zwycięzcą."},
    {help_example2_step4,
        u"(1) Tutaj ustawiasz, ile meczów musi rozegrać gracz, aby zostać zwycięzcą."},
    {help_example2_step5,
        u"(1) Wygrane gemy (lub punkty).\n(2) Przegrane gemy (lub punkty).\n(3) Ich stosunek, "
        u"który decyduje o rankingu.\n(4) Trend: ile meczów z rzędu zostało wygranych lub "
        u"przegranych.\n(5) Kiedy runda ma zostać zamknięta: mecze, które każdy gracz musi jeszcze "
        u"rozegrać."},
    {help_example2_step6,
        u"(1) Zapytanie o koniec rundy turnieju pokazuje szacowany czas trwania turnieju."},
    {help_example2_step7,
        u"(1) Aby uzyskać wiarygodne oszacowanie, sprawdź i dostosuj parametry oznaczone *."},
    {help_example2_step8,
        u"(1) Mecze są losowane według liczby dostępnych kortów.\n(2) Wyróżniony wiersz pokazuje "
        u"numer i nazwę turnieju oraz to, kto zaczyna.\n(3) Drużyna 1, lewa strona.\n(4) Drużyna "
        u"1, prawa strona: ten gracz serwuje pierwszy.\n(5) Drużyna 2, lewa strona.\n(6) Drużyna "
        u"2, prawa strona."},
    {help_example2_step9,
        u"(1) Aby pominąć mecz, zaznacz to pole i naciśnij Zapisz.\n(2) Pole na wynik.\n(3) "
        u"Przycisk zapisu losuje kolejny mecz zgodnie z ustawieniami; może go użyć tylko gracz "
        u"tego meczu, organizator lub administrator strony."},
    {help_example3_step1,
        u"(1) 12 tenisistów z poprzednich przykładów gra w badmintona w singlu, bez względu na "
        u"płeć.\n(2) Rejestracja jest zamknięta.\n(3) Każdy użytkownik może zmieniać ten "
        u"przykładowy turniej. Aby zacząć od nowa od jego ustawień początkowych, kliknij zakładkę "
        u"'Turnieje'."},
    {help_example3_step3,
        u"(1) Turniej się zakończył.\n(2) Ogłaszani są zwycięzcy w kategorii najbardziej idealnej "
        u"pary oraz zwycięzca w kategorii najlepszego gracza."},
    {help_example3_step4,
        u"(1) Gracze rozegrali różną liczbę meczów, ponieważ przykładowi gracze Mila Varenko i "
        u"Teodor Halvik przerwali turniej w połowie.\n(2) Pole wyboru obok nazwisk Mili Varenko i "
        u"Teodora Halvika pokazuje, że nadal mają przerwę."},
    {help_example3_step5,
        u"(1) O rankingu nie decyduje liczba rozegranych meczów, tylko stosunek punktów wygranych "
        u"do przegranych.\n(2) Runda nie musi zostać ukończona, na przykład gdy Mila Varenko i "
        u"Teodor Halvik nie wrócą i nie da się dokończyć rozgrywek systemem każdy z każdym."},
    {help_example3_step6, u"(1) Ta opcja może zapobiec ogłoszeniu nieobecnego gracza zwycięzcą."},
    {help_example3_step7,
        u"(1) Tabela wszystkich rozegranych meczów.\n(2) Filtrowanie według gracza działa tylko "
        u"wtedy, gdy jesteś zalogowany."},
    {help_example3_step8,
        u"(1) Po ustawieniu filtra gracza możesz otworzyć szczegółowe statystyki tego gracza."},
    {help_example3_step9, u"(1) Organizator może poprawić błędnie wpisany wynik."},
    {help_example4_step1,
        u"(1) 6 tenisistów, 3 mężczyzn i 3 kobiety, gra w siatkówkę plażową.\n(2) Rejestracja jest "
        u"zamknięta.\n(3) Turniej jest już zamknięty, ponieważ runda dobiegła końca.\n(4) Każdy "
        u"użytkownik może zmieniać ten przykładowy turniej. Aby zacząć od nowa od jego ustawień "
        u"początkowych, kliknij zakładkę 'Turnieje'."},
    {help_example4_step3,
        u"(1) Gracze rozegrali bardzo różną liczbę meczów; wynika to z ustawień grupy specjalnej."},
    {help_example4_step4,
        u"(1) To ustawienie nie dopuszcza dwóch członków grupy specjalnej w jednej parze (brak par "
        u"kobieta + kobieta).\n(2) To ustawienie dopuszcza pary dwóch graczy spoza grupy "
        u"specjalnej (pary mężczyzna + mężczyzna)."},
    {help_example4_step5,
        u"(1) Przejdź do zakładki 'Rozegrane'.\n(2) Jako filtr wybrana jest kobieta.\n(3) Jej "
        u"partnerami byli wyłącznie mężczyźni, a jej przeciwnikami pary mężczyzna + kobieta lub "
        u"mężczyzna + mężczyzna."},
    {help_example4_step6,
        u"(1) Jej statystyki, czytane wiersz po wierszu.\n(2) Każdy wiersz zaczyna się od nazwiska "
        u"drugiego gracza.\n(3) Ta kolumna liczy mecze, w których ten gracz był jej partnerem po "
        u"lewej stronie.\n(4) Ta kolumna liczy mecze, w których ten gracz był jej partnerem po "
        u"prawej stronie."},
    {help_example4_step7,
        u"(1) Ta kolumna liczy mecze przeciwko temu graczowi.\n(2) Ta kolumna sumuje mecze jako "
        u"partner i jako przeciwnik.\n(3) Tabela pokazuje, że nigdy nie grała w parze z kobietą, a "
        u"z każdym mężczyzną zagrała raz. W ten sposób runda turnieju, w której każdy miał zagrać "
        u"z każdym, na ile pozwalają ustawienia, została zamknięta."},
    {help_example4_step8,
        u"(1) Runda kończy się, gdy żaden gracz nie ma już meczu do rozegrania. W deblu może się "
        u"też zakończyć, gdy co najwyżej 3 graczom pozostał 1 mecz, a nie da się znaleźć 4 graczy, "
        u"którzy jeszcze nie grali razem."},
    {help_example4_step9,
        u"(1) Filtr jest ustawiony na jednego z mężczyzn.\n(2) Mężczyźni rozegrali o 2 mecze "
        u"więcej niż członkowie grupy specjalnej (kobiety)."},
    {help_example4_step10,
        u"(1) Ten mężczyzna grał z każdym graczem, a serwis zmieniał się równomiernie."},
    {help_example4_step11,
        u"(1) Ile jeszcze meczów byłoby potrzebnych, aby każda para spotkała się dwa razy i serwis "
        u"się zmieniał? Wypróbuj ten parametr."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Ta aplikacja pomaga zarządzać Turniejami Zenqua."},
    {intro_slide1_subtitle,
        u"Możesz je organizować w takich sportach jak tenis, padel, badminton, squash czy "
        u"siatkówka plażowa."},
    {intro_slide2_title, u"W Turniejach Zenqua nikt nie odpada."},
    {intro_slide2_subtitle,
        u"Każdy gra z każdym — czasem więcej niż raz, w zależności od liczby graczy."},
    {intro_slide3_title,
        u"Wszystkie dane turnieju są przechowywane w chmurze, aby można je było udostępniać innym "
        u"graczom."},
    {intro_slide3_subtitle, u"Miejsce przechowywania w chmurze możesz wybrać w ustawieniach."},
    {intro_slide4_title, u"W tej aplikacji możesz utworzyć własny turniej."},
    {intro_slide4_subtitle,
        u"Każda chmura może obsługiwać inne sporty i nadawać inne uprawnienia użytkownikom."},
    {intro_slide5_title, u"Każdy turniej może być inny dzięki elastycznym ustawieniom."},
    {intro_slide5_subtitle, u"Możesz nawet wcześniej zasymulować turniej w trybie testowym."},
    {intro_slide6_title, u"Zdefiniuj grupę specjalną, aby dostosować dobór par w meczach."},
    {intro_slide6_subtitle,
        u"Na przykład zezwól tylko na pary mieszane lub połączenia dorosły + dziecko."},
    {intro_slide7_title,
        u"Gracze mogą samodzielnie się rejestrować, zgłaszać wyniki lub wstrzymywać udział."},
    {intro_slide7_subtitle, u"Te działania zależą od uprawnień ustawionych w chmurze."},
    {intro_slide8_title, u"Zwycięzcą jest gracz z najlepszym stosunkiem zwycięstw do porażek."},
    {intro_slide8_subtitle,
        u"Zwycięzców może być kilku, w zależności od ustawień grupy specjalnej lub meczu "
        u"finałowego."},
    {intro_title_not_found, u"Nie znaleziono tytułu"},
    {intro_subtitle_not_found, u"Nie znaleziono podtytułu"},
    {intro_asset_not_found, u"Nie znaleziono zasobu:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Pomoc i udostępnianie"},
    {player_options_button, u"Opcje gracza"},
    {settings_menu_button, u"Ustawienia"},
    {tournament_options_button, u"Opcje turnieju"},
};

// Stands below the closing brace because it needs the finished array, whose length is deduced from
// the entries. Some rules of the texts rest on care in editing. Long texts are adjacent literals
// joined without a separator, so the space ending a piece must stay: "danych " and "logowania"
// give "danych logowania". Places are filled by number: wizard_step2_desc with 3 and 4 reads "Masz
// 3 graczy. Potrzebujesz co najmniej 4, aby zacząć." Fragments keep their outer spaces and
// grammar: website_list_prompt_start ends with a space, and registration_open is the feminine
// "otwarta", which agrees with "Rejestracja jest {1}".
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is computed by the compiler: indexing costs nothing at start-up, and
// the table is ready before any constructor runs, even that of a global object in another source
// file. If indexTexts cannot finish as a constant expression for these entries, the build stops
// here. The table is constant and has static storage, so it lasts for the whole run. The unnamed
// namespace keeps kTexts and kTable local to this source file, so another language can use the
// same names without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Passes the language code and the table to the base class and does nothing more, so the two must
// belong together: "pl" is the ISO 639-1 code for Polish, and kTable holds the Polish entries.
// Constructing a second object does not index the texts again, since both start from the same
// constant table. QStringLiteral stores the code as ready UTF-16 data, which avoids converting a
// narrow string at run time.
AppLocalizationsPl::AppLocalizationsPl()
    : AppLocalizations(QStringLiteral("pl"), kTable)
{ }

} // namespace zq::app
