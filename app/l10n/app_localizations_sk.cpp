/*
 * Supplies the Slovak texts of the catalogue as constant data and hands them to the common base
 * class under the language code "sk". Data flows one way: kTexts pairs each listed key with a
 * UTF-16 text, indexTexts turns that list into kTable during compilation, and the constructor
 * passes kTable on. The numbered argument places stay in the texts as plain characters, since
 * nothing here fills them in. Both tables sit in an unnamed namespace, so another source file can
 * use the same names without a clash at link time.
 */
#include "app/l10n/app_localizations_sk.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Vaša relácia vypršala. Prihláste sa znova."},
    {change_not_kept_message,
        u"Túto zmenu sa nepodarilo uložiť a po zatvorení programu sa stratí."},
    {sign_out_not_kept_message,
        u"Teraz ste odhlásení, ale prihlásenie sa nepodarilo z tohto počítača odstrániť: pri "
        u"ďalšom spustení budete opäť prihlásení."},
    {server_error_occurred, u"Na serveri sa vyskytla chyba."},
    {operation_failed_message, u"Operácia zlyhala"},
    {action_completed_successfully, u"Akcia bola úspešne dokončená."},
    {error_tournament_data_load_failed, u"Údaje turnaja sa nepodarilo načítať."},
    // Error texts
    {error_add_admin_tournament_closed, u"Nie je možné pridať organizátora: turnaj je uzavretý."},
    {error_add_player_forbidden, u"Nemáte oprávnenie pridávať hráčov."},
    {error_add_player_tournament_closed, u"Turnaj je uzavretý. Nie je možné pridať nových hráčov."},
    {error_auth_forbidden, u"Zakázané."},
    {error_auth_insufficient_permissions, u"Nedostatočné oprávnenia."},
    {error_auth_not_authenticated, u"Používateľ nie je overený."},
    {error_auth_not_authorized, u"Bez oprávnenia."},
    {error_auth_not_logged_in, u"Nie ste prihlásený."},
    {error_auth_unauthorized, u"Neautorizované."},
    {error_auth_unauthorized_or_expired, u"Neautorizovaný alebo expirovaný token."},
    {error_bad_data, u"Chybné údaje."},
    {error_create_failed, u"Vytvorenie turnaja zlyhalo."},
    {error_create_missing_type, u"Chýba typ_turnaja."},
    {error_db_save_result_failed, u"Chyba databázy pri ukladaní výsledku."},
    {error_db_update_failed, u"Turnaj sa nepodarilo aktualizovať."},
    {error_delete_profile_admin_forbidden,
        u"Administrátorov nie je možné vymazať cez toto rozhranie."},
    {error_delete_profile_failed, u"Používateľský profil sa nepodarilo vymazať."},
    {error_delete_profile_not_logged_in, u"Na vymazanie profilu musíte byť prihlásený."},
    {error_edit_match_forbidden, u"Nemáte oprávnenie upravovať tento zápas."},
    {error_edit_match_results_closed, u"Možnosť upravovať výsledky zápasov je uzavretá."},
    {error_example_tournament_not_found, u"Ukážkový turnaj sa nenašiel."},
    {error_forgot_password_email_required, u"E-mailová adresa je povinná."},
    {error_forgot_password_send_failed, u"Odkaz na obnovenie hesla sa nepodarilo odoslať."},
    {error_google_login_audience_mismatch, u"Príjemca tokenu sa nezhoduje."},
    {error_google_login_invalid_token, u"Neplatný Google ID token."},
    {error_google_login_missing_email, u"V obsahu tokenu chýba e-mail."},
    {error_google_login_missing_token, u"Chýba Google ID token."},
    {error_google_login_user_creation_failed, u"Používateľský účet sa nepodarilo vytvoriť."},
    {error_invalid_action, u"Neplatná akcia."},
    {error_invalid_data, u"Neplatné údaje."},
    {error_invalid_example_number, u"Neplatné číslo príkladu."},
    {error_invalid_tournament_id, u"Neplatné ID turnaja."},
    {error_invalid_tournament_statistics, u"Neplatná štatistika turnaja."},
    {error_login_invalid_credentials, u"Neplatné prihlasovacie údaje."},
    {error_login_missing_credentials, u"E-mail a heslo sú povinné."},
    {error_match_not_found, u"Zápas sa nenašiel."},
    {error_missing_tournament_id, u"Chýba ID_turnaja."},
    {error_missing_tournament_or_player_id, u"Chýba ID turnaja alebo hráča."},
    {error_not_admin_permission, u"Nemáte oprávnenie upravovať tento turnaj."},
    {error_payment_not_found, u"Platba sa nenašla."},
    {error_post_creation_forbidden, u"Nemáte potrebné práva na vytvorenie príspevku."},
    {error_profile_passwords_do_not_match, u"Heslá sa nezhodujú."},
    {error_registration_creation_failed, u"Chyba pri vytváraní účtu."},
    {error_registration_email_exists, u"Používateľ s týmto e-mailom už existuje."},
    {error_registration_incomplete_data, u"Neúplné údaje."},
    {error_registration_is_closed, u"Registrácia do tohto turnaja je uzavretá."},
    {error_registration_max_players, u"Bol dosiahnutý maximálny počet hráčov."},
    {error_remove_player_has_played, u"Hráč už odohral zápas a nie je možné ho odstrániť."},
    {error_remove_player_not_in_tournament, u"Hráč nie je v turnaji."},
    {error_special_group_add_closed, u"Možnosť pridávať do špeciálnej skupiny je uzavretá."},
    {error_suspend_player_forbidden, u"Nemáte povolené deaktivovať tohto hráča."},
    {error_suspend_player_tournament_closed, u"Dočasná deaktivácia je pre tento turnaj uzavretá."},
    {error_toggle_reg_not_enough_players, u"Turnaj nemá dostatok hráčov na uzavretie registrácie."},
    {error_toggle_reg_when_tournament_closed,
        u"Registráciu nie je možné otvoriť, ak je turnaj uzavretý."},
    {error_toggle_tournament_when_reg_open,
        u"Turnaj nie je možné uzavrieť, kým je registrácia hráčov otvorená."},
    {error_toggle_unknown_action, u"Neznámy typ prepínacej akcie."},
    {error_tournament_closed_for_changes, u"Turnaj je už uzavretý. Zmeny nie sú povolené."},
    {error_tournament_is_closed, u"Turnaj je uzavretý."},
    {error_tournament_not_found, u"Turnaj sa nenašiel."},
    {error_unregister_player_has_played,
        u"Hráča nie je možné odstrániť, pretože už odohral zápas."},
    {error_user_not_found, u"Používateľ sa nenašiel."},
    // Success texts
    {all_players_restored_successfully, u"Všetci hráči obnovili svoju účasť."},
    {all_players_suspended_successfully, u"Všetci hráči dočasne pozastavili účasť."},
    {example_organizer_added_successfully,
        u"Boli ste pridaný/á ako organizátor. Načítava sa turnaj..."},
    {google_login_successful, u"Prihlásenie cez Google bolo úspešné."},
    {login_successful, u"Prihlásenie bolo úspešné."},
    {match_result_changed_successfully, u"Výsledok zápasu č. {1} bol zmenený."},
    {match_result_updated_successfully, u"Výsledok zápasu bol uložený."},
    {notification_hidden_successfully, u"Upozornenie bolo skryté."},
    {organizer_added_successfully, u"Práva organizátora boli udelené."},
    {password_reset_sent_successfully,
        u"Ak je táto adresa zaregistrovaná, dostanete e-mail s pokynmi na obnovenie hesla."},
    {payment_recorded_successfully, u"Platba bola zaznamenaná."},
    {payment_removed_successfully, u"Platba pre hráča {1} bola odstránená."},
    {player_added_to_special_group_successfully, u"Hráč bol pridaný do špeciálnej skupiny."},
    {player_added_to_tournament_successfully, u"Hráč {1} bol pridaný do turnaja."},
    {player_already_in_special_group, u"Hráč už je v špeciálnej skupine."},
    {player_not_in_special_group, u"Hráč nebol v špeciálnej skupine."},
    {player_removed_from_special_group_successfully, u"Hráč bol odstránený zo špeciálnej skupiny."},
    {player_removed_from_tournament_successfully, u"Hráč {1} bol odstránený z turnaja."},
    {profile_deleted_successfully, u"Profil bol úspešne vymazaný."},
    {profile_updated_successfully, u"Profil bol úspešne aktualizovaný."},
    {registration_toggled_successfully, u"Stav registrácie turnaja bol zmenený."},
    {round_continued_successfully, u"Kolo bude pokračovať."},
    {single_player_restored_successfully, u"{1} obnovil(a) svoju účasť."},
    {single_player_suspended_successfully, u"{1} dočasne pozastavil(a) účasť."},
    {tokens_refreshed_successfully, u"Tokeny boli úspešne obnovené."},
    {tournament_created_successfully, u"Turnaj bol úspešne vytvorený."},
    {tournament_deleted_successfully, u"Turnaj bol vymazaný."},
    {tournament_ended_successfully, u"Turnaj je teraz ukončený."},
    {tournament_registered_success, u"Boli ste úspešne prihlásený/á do turnaja."},
    {tournament_state_toggled_successfully, u"Stav otvorenia/uzavretia turnaja bol zmenený."},
    {tournament_unregistered_success, u"Boli ste odhlásený/á z turnaja."},
    {tournament_updated_successfully, u"Turnaj bol úspešne aktualizovaný."},
    {user_registered_successfully, u"Používateľ bol úspešne zaregistrovaný a prihlásený."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua Turnaje"},
    {copy_address_tooltip, u"Kopírovať adresu"},
    {filter_tournaments_tooltip, u"Filtrovať turnaje"},
    {next_page_tooltip, u"Ďalšia strana"},
    {previous_page_tooltip, u"Predchádzajúca strana"},
    {rating_star_label, u"{1} z 5 hviezdičiek"},
    {location_permission_title, u"Povolenie Polohy"},
    {location_permission_content,
        u"Táto aplikácia používa vašu polohu na odporúčanie turnajov vo vašom okolí. Povoľte "
        u"prístup k polohe v nastaveniach zariadenia."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Nepodarilo sa načítať podrobnosti o turnaji (stavový kód: {1})"},
    // Language
    {select_language_dialog_title, u"Vyberte Jazyk"},
    // Rating prompt
    {rate_us_content, u"Ako by ste ohodnotili aplikáciu Zenqua Tournament?"},
    {submit_button, u"Odoslať"},
    // Website choice
    {pre_selection_title, u"Výber Webovej Stránky"},
    {pre_selection_info_text,
        u"Teraz budete požiadaný o výber webovej stránky. Ak si nie ste istý, ktorú zvoliť, "
        u"jednoducho vyberte prvú v zozname."},
    {which_website_question, u"Ktorú webovú stránku mám tu zvoliť?"},
    {help_title, u"Pomoc"},
    {help_select_website_content,
        u"Toto je webová stránka vášho klubu alebo súkromnej osoby, kde:\n- všetky uvedené adresy "
        u"spĺňajú tieto dve podmienky nastaviteľné v plugine:\n- majú zapnutú viditeľnosť v tomto "
        u"zozname\n- ktokoľvek sa môže zaregistrovať ako hráč\n\nWebové stránky sú zoradené podľa "
        u"vzdialenosti od vašej polohy."},
    {website_list_prompt_start,
        u"Chcete, aby bola vaša stránka tiež uvedená tu? Potom si nainštalujte plugin "},
    {website_list_prompt_link_text, u"Zenqua Turnaje"},
    {website_list_prompt_end, u" na vašu webovú stránku."},
    {search_websites_label, u"Vyhľadajte webové stránky v zozname nižšie"},
    {select_website_hint, u"Vyberte webovú stránku zo zoznamu"},
    {or_separator, u"ALEBO"},
    {enter_website_manual_label, u"Zadajte webovú stránku začínajúcu https:// alebo http://"},
    {please_enter_website_error, u"Zadajte alebo vyberte adresu webovej stránky."},
    {selected_page_message, u"Vybraná strana {1}"},
    {web_details_title, u"Podrobnosti webu"},
    {supported_games_label, u"Podporované hry:"},
    {location_label, u"Poloha"},
    {none_label, u"- Žiadne"},
    {close_button, u"Zavrieť"},
    {location_services_disabled, u"Služby určovania polohy sú vypnuté."},
    {location_timeout_message, u"Vašu polohu sa nepodarilo včas zistiť."},
    {location_permission_denied, u"Povolenia polohy boli zamietnuté"},
    {location_permission_denied_forever, u"Povolenia polohy boli natrvalo zamietnuté."},
    {failed_to_reach_website,
        u"Zadanú webovú stránku sa nepodarilo kontaktovať ani získať jej konfiguráciu. "
        u"Skontrolujte adresu."},
    {unexpected_error_website_reg,
        u"Počas registrácie webovej stránky sa vyskytla neočakávaná chyba."},
    // QR scanner
    {point_camera_at_qr_code, u"Namierte fotoaparát na QR kód"},
    {no_camera_available, u"Nie je k dispozícii žiadny fotoaparát."},
    // Tournament toggle button
    {close_registration_button, u"Uzavrieť registráciu"},
    {reopen_registration_button, u"Znova otvoriť registráciu"},
    {start_final_match_button, u"Začať finálový zápas"},
    {reopen_tournament_button, u"Znova otvoriť turnaj"},
    {back_to_drawn_matches_button, u"Späť na vyžrebované zápasy"},
    {processing_request, u"Spracúva sa požiadavka..."},
    {finalizing_match_draw, u"Dokončuje sa žrebovanie zápasov, počkajte..."},
    {server_timeout_error, u"Odpoveď servera trvá príliš dlho. Skúste to znova neskôr."},
    {finalization_error, u"Chyba pri dokončovaní."},
    // Tournament log in/out
    {log_in_out_title, u"Prihlásiť/odhlásiť"},
    {loading_data_message, u"Načítavajú sa údaje..."},
    {missing_token_or_id_error, u"Akciu nie je možné vykonať. Chýba token alebo ID turnaja."},
    // Shared texts
    {cancel_button, u"Zrušiť"},
    {save_button, u"Uložiť"},
    {continue_button, u"Pokračovať"},
    {skip_button, u"Preskočiť"},
    {yes, u"Áno"},
    {no, u"Nie"},
    {error_prefix, u"Chyba: "},
    {network_error, u"Chyba siete: {1}"},
    {not_authenticated_error, u"Nie ste overený. Prihláste sa."},
    {could_not_load_config_message, u"Konfiguráciu sa nepodarilo načítať z webovej stránky."},
    {sign_in_not_kept_message,
        u"Teraz ste prihlásení, ale prihlásenie sa nepodarilo na tomto počítači uložiť: pri ďalšom "
        u"spustení sa budete musieť prihlásiť znova."},
    {unknown_player, u"Neznámy Hráč"},
    {email_label, u"E-mail"},
    {password_label, u"Heslo"},
    {col_name, u"Meno"},
    {sign_in_menu, u"Prihlásiť sa"},
    {edit_profile_menu, u"Upraviť profil"},
    {rate_us_title, u"Ohodnoťte nás"},
    {load_tournament_menu, u"Načítať turnaj z databázy"},
    {tournament_detail_title, u"Detail Turnaja"},
    {end_tournament_button, u"Ukončiť turnaj"},
    {filter_no_filter, u"Bez Filtra"},
    {app_name_styled, u"ZENQUA TURNAJE"},
    {registration_open, u"otvorená"},
    {registration_closed, u"uzavretá"},
    {winner_plural, u"Víťazi"},
    {winner_category_ideal_couple, u"Víťaz v kategórii najideálnejší pár: "},
    {game_singles_tennis, u"Dvojhra Tenis"},
    {game_doubles_tennis, u"Štvorhra Tenis"},
    {game_singles_badminton, u"Dvojhra Bedminton"},
    {game_doubles_badminton, u"Štvorhra Bedminton"},
    {game_singles_table_tennis, u"Dvojhra Stolný Tenis"},
    {game_doubles_table_tennis, u"Štvorhra Stolný Tenis"},
    {game_singles_padel, u"Dvojhra Padel"},
    {game_doubles_padel, u"Štvorhra Padel"},
    {game_beach_volleyball, u"Plážový volejbal"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnaje"},
    {players_bottom_nav, u"Hráči"},
    {ongoing_bottom_nav, u"Prebiehajúce"},
    {played_bottom_nav, u"Odohrané"},
    {ongoing_matches_title, u"Prebiehajúce Zápasy"},
    {matches_played_title, u"Odohrané Zápasy"},
    {reload_tournament_data_tooltip, u"Načítať znova údaje o turnaji"},
    {help_guides_menu_title, u"Sprievodcovia pomocou"},
    {run_intro_again_menu, u"Spustiť úvod znova"},
    {copy_link_menu, u"Kopírovať odkaz a pokyny"},
    {share_qr_menu, u"Zdieľať cez QR"},
    {scan_qr_gallery_menu, u"Skenovať QR z galérie"},
    {scan_qr_camera_menu, u"Skenovať QR fotoaparátom"},
    {could_not_open_link, u"Nepodarilo sa otvoriť odkaz: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Dostupná Aktualizácia"},
    {update_available_content, u"Pre turnaj sú dostupné nové údaje. Chcete ich znova načítať?"},
    {reload_button, u"Načítať znova"},
    {later_button, u"Neskôr"},
    {tournament_data_reloaded, u"Údaje turnaja boli znova načítané."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Zmeniť Jazyk"},
    {change_club_website_menu, u"Zmeniť webovú stránku klubu"},
    {about_app_menu, u"O Aplikácii"},
    {sign_out_menu, u"Odhlásiť sa"},
    {about_app_dialog_description,
        u"Zenqua Turnaje poskytujú platformu na organizovanie všetkých druhov športových turnajov "
        u"vo dvojhre aj štvorhre."},
    {about_app_dialog_version, u"Verzia: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Pokyny na zobrazenie turnaja:"},
    {copy_instructions_step1_app, u"1. Nainštalujte si aplikáciu \"Zenqua Turnaj\" z Google Play:"},
    {copy_instructions_step2_website, u"2. V aplikácii nastavte správnu webovú stránku klubu:"},
    {copy_instructions_step3_load, u"3. Nájdite a načítajte turnaj č. {1}."},
    {copy_instructions_step4_weblink, u"Alebo si turnaj pozrite priamo na webe:"},
    {copy_instructions_success, u"Pokyny s odkazom boli skopírované do schránky."},
    {copy_instructions_no_tournament, u"Nie je vybraný žiadny aktívny turnaj."},
    {share_tournament_dialog_title, u"Zdieľať Turnaj"},
    {share_tournament_dialog_content, u"Naskenujte tento kód a otvorte turnaj priamo v aplikácii."},
    {share_tournament_dialog_playstore, u"Alebo si stiahnite aplikáciu z Google Play"},
    {playstore_link_copied_message, u"Odkaz na Obchod Play bol skopírovaný!"},
    {no_active_tournament_message, u"Nie je vybraný žiadny aktívny turnaj."},
    {analyzing_image_message, u"Analyzuje sa obrázok..."},
    {no_qr_found_message, u"Vo vybranom obrázku sa nenašiel žiadny QR kód."},
    {failed_to_load_qr_message, u"Nepodarilo sa načítať z QR kódu: {1}"},
    {switch_website_confirm_message,
        u"Tento turnaj je na inej webovej stránke klubu: {1}. Prepnúť na ňu? Vaše prihlásenie na "
        u"súčasnej webovej stránke sa skončí."},
    {tournament_loaded_successfully_message, u"Turnaj bol úspešne načítaný!"},
    {tournament_loaded_from_link_message, u"Turnaj bol načítaný z odkazu!"},
    // Tournament options
    {add_organizer_menu, u"Pridať Organizátora"},
    {please_log_in_message, u"Prihláste sa do svojho účtu."},
    // Home page
    {sign_in_with_email, u"Prihlásiť sa e-mailom"},
    {create_new_account, u"Vytvoriť nový účet"},
    {privacy_policy, u"Zásady ochrany osobných údajov"},
    {terms_of_service, u"Podmienky služby"},
    // Sign-in page and password reset
    {player_login_title, u"Prihlásenie hráča"},
    {log_in_button, u"Prihlásiť sa"},
    {forgot_password_button, u"Zabudli ste heslo?"},
    {failed_to_log_in, u"Prihlásenie zlyhalo."},
    {connection_error, u"Chyba pripojenia: {1}"},
    {reset_password_title, u"Obnoviť Heslo"},
    {enter_your_email_label, u"Zadajte svoj e-mail"},
    {please_enter_email_error, u"Zadajte svoj e-mail."},
    {send_button, u"Odoslať"},
    {forgot_password_success_message,
        u"Ak je táto adresa zaregistrovaná, dostanete e-mail s pokynmi na obnovenie hesla."},
    // Tournament list
    {tournaments_title, u"Turnaje ({1})"},
    {search_tournaments_hint, u"Hľadať podľa názvu..."},
    {filter_open_registration, u"Iba Otvorená Registrácia"},
    {filter_still_playing, u"Stále Prebiehajúce"},
    {filter_only_closed, u"Iba Uzavreté"},
    {filter_where_i_am_logged_in, u"Kde Som Prihlásený"},
    {filter_where_i_am_not_logged_in, u"Kde Nie Som Prihlásený"},
    {filter_where_i_am_admin, u"Kde Som Správca"},
    {filter_where_i_am_not_admin, u"Kde Nie Som Správca"},
    {tooltip_registration_open, u"Registrácia Otvorená"},
    {tooltip_registration_closed, u"Registrácia Uzavretá"},
    {tooltip_tournament_active, u"Turnaj Aktívny"},
    {tooltip_tournament_closed, u"Turnaj Uzavretý"},
    {load_more_button, u"Načítať Viac"},
    {no_tournaments_for_filter, u"Pre tento filter sa nenašli žiadne turnaje."},
    {selected_tournament_id_message, u"Vybrané ID turnaja: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Štatistiky"},
    {error_title, u"Chyba"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Názov a Typ"},
    {tab_match_results, u"Výsledky Zápasov"},
    {tab_player_rights, u"Práva Hráčov"},
    {tab_special_group, u"Špeciálna Skupina"},
    {tab_winner, u"Víťaz"},
    {tab_location, u"Poloha"},
    {tab_other, u"Ostatné"},
    {tab_post, u"Príspevok"},
    {tab_test_delete, u"Test/Vymazať"},
    {progress_label, u"Priebeh: dokončených {1} %."},
    {estimated_time_to_finish_label, u"Odhadovaný čas do konca: {1} hodín a {2} minút."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID Turnaja: {1}"},
    {tournament_name_display, u"Názov: {1}"},
    {registered_players_with_max_label, u"Registrovaní hráči: {1} z maximálne {2}"},
    {registered_players_label, u"Registrovaní hráči: {1}"},
    {registration_status_display, u"Stav registrácie: {1}"},
    {tournament_status_label, u"Stav Turnaja: {1}"},
    {tournament_status_playing, u"Turnaj stále prebieha"},
    {tournament_status_closed, u"Turnaj je uzavretý"},
    {created_date_label, u"Vytvorené: {1}"},
    {organizer_label, u"Organizátor: {1}"},
    {address_copied_message, u"Adresa skopírovaná"},
    {latitude_label, u"Zemepisná šírka"},
    {longitude_label, u"Zemepisná dĺžka"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Názov Turnaja:"},
    {tournament_type_label, u"Typ Turnaja:"},
    {number_of_courts_label, u"Počet Ihrísk:"},
    {court_singular, u"ihrisko"},
    {court_plural, u"ihrísk"},
    {average_match_result_label, u"Priemerný Výsledok Zápasu:"},
    {games_per_hour_label, u"Zápasov za Hodinu na Jednom Ihrisku:"},
    {announce_end_of_round_label, u"Oznámiť Koniec Kola:"},
    {announce_option_no, u"1. Nie"},
    {announce_option_yes_no_service, u"2. Áno, bez podania"},
    {announce_option_yes_with_service, u"3. Áno, s podaním"},
    {players_can_enter_results_label, u"Môžu hráči zadávať výsledky zápasov?"},
    {other_players_can_see_tournament_label, u"Môžu ostatní hráči vidieť váš turnaj?"},
    {max_players_label, u"Maximálny počet registrovaných hráčov:"},
    {max_players_no_limit, u"Bez obmedzenia"},
    {player_name_display_label, u"Zobrazenie Mien Hráčov:"},
    {display_option_full, u"Celé mená"},
    {display_option_abbreviated, u"Skrátené mená"},
    {skip_matches_in_special_group_label,
        u"Preskočiť zápasy, v ktorých by 2 hráči hrali spolu v špeciálnej skupine?"},
    {skip_matches_out_of_special_group_label,
        u"Preskočiť zápasy, v ktorých by spolu hrali 2 hráči mimo špeciálnej skupiny?"},
    {winner_determination_label, u"Víťaz turnaja bude určený takto:"},
    {winner_option_from_all, u"1 zo všetkých hráčov"},
    {winner_option_outside_special, u"1 mimo špeciálnej skupiny"},
    {winner_option_separately, u"2 oddelene (1 zo špeciálnej skupiny a 1 mimo nej)"},
    {min_matches_for_winner_label,
        u"Minimálny počet zápasov, ktoré musí hráč odohrať, aby mohol byť vyhlásený za víťaza:"},
    {can_suspended_player_win_label,
        u"Môže byť za víťaza vyhlásený hráč, ktorý má momentálne pozastavenú účasť?"},
    {location_tap_to_move_label, u"Poloha (ťuknutím na mapu ju presuniete):"},
    {not_authorized_to_change_location, u"Nie ste oprávnený meniť polohu."},
    {cannot_change_location_after_closing,
        u"Polohu nie je možné zmeniť viac ako 24 h po uzavretí."},
    {show_payment_control_label, u"Zobraziť kontrolu zaplateného štartovného?"},
    {allow_final_match_label,
        u"Po uzavretí turnaja povoliť finálový zápas na určenie najlepšieho páru?"},
    {when_enough_players_available_label, u"Keď je k dispozícii dostatok hráčov:"},
    {draw_immediately_option, u"Ďalší zápas vyžrebovať okamžite (menšia rozmanitosť)."},
    {wait_to_draw_option, u"So žrebovaním počkať, kým sa neodohrajú všetky zápasy."},
    {create_post_label,
        u"Vytvoriť samostatný príspevok pre tento turnaj (iba pre správcov webovej stránky)"},
    {welcome_text_label, u"Uvítací text turnaja. HTML je povolené. (Iba pre správcov)"},
    {welcome_text_hint, u"Sem zadajte uvítací text..."},
    {reset_tournament_warning,
        u"Začiarknutím políčka sa vymažú všetky výsledky zápasov a turnaj sa vráti do stavu "
        u"otvorenej registrácie. Vďaka tejto možnosti môžete otestovať priebeh turnaja s možnosťou "
        u"návratu do predvoleného stavu. (Nezvratná zmena!)"},
    {delete_tournament_warning,
        u"Začiarknutím políčka sa po uložení vymaže záznam turnaja. (Nezvratná zmena!)"},
    {confirm_reset_title, u"Potvrdiť Obnovenie"},
    {confirm_reset_content,
        u"Naozaj chcete vymazať všetky výsledky zápasov a znova otvoriť registráciu? Túto akciu "
        u"nie je možné vrátiť späť."},
    {confirm_deletion_title, u"Potvrdiť Vymazanie"},
    {confirm_deletion_content,
        u"Naozaj chcete vymazať celý turnaj? Túto akciu nie je možné vrátiť späť!"},
    {confirm_button, u"Potvrdiť"},
    {not_authorized_generic, u"Nie ste oprávnený meniť parametre tohto turnaja."},
    {cannot_change_params_after_closing,
        u"Parametre turnaja nie je možné zmeniť viac ako 24 hodín po uzavretí."},
    {variables_for_estimation_note, u"– Premenné použité na odhad konca turnaja."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"Nie ste oprávnený meniť parametre turnaja č. {1}."},
    {location_coordinates_label, u"Zem. šírka: {1}, Zem. dĺžka: {2}"},
    // Tournament description view
    {read_more_button, u"Čítať Viac"},
    {read_less_button, u"Čítať Menej"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Krok 1: Pripojte sa k turnaju"},
    {wizard_step1_desc,
        u"Ako organizátor sa turnaja zvyčajne zúčastňujete. Ak ho iba spravujete, môžete tento "
        u"krok preskočiť."},
    {wizard_btn_join, u"Pripojiť sa"},
    {wizard_btn_skip, u"Preskočiť"},
    {wizard_step2_title, u"Krok 2: Pridajte hráčov"},
    {wizard_step2_desc, u"Máte {1} hráčov. Na začatie potrebujete minimálne {2}."},
    {wizard_btn_add_from_db, u"Pridať z databázy"},
    {wizard_btn_register_new, u"Zaregistrovať nového"},
    {wizard_step3_title, u"Krok 3: Uzavrite registráciu"},
    {wizard_step3_desc, u"Máte dostatok hráčov. Uzavrite registráciu a pripravte rozpis turnaja."},
    {wizard_btn_close_registration, u"Ukončiť registráciu"},
    {wizard_step4_title, u"Krok 4: Začnite hry"},
    {wizard_step4_desc,
        u"Registrácia je uzavretá. Prejdite na kartu 'Prebiehajúce' a vygenerujte prvé kolo "
        u"zápasov."},
    {wizard_btn_go_to_ongoing, u"Prejsť na prebiehajúce zápasy"},
    {wizard_snack_select_ongoing, u"Vyberte dole kartu 'Prebiehajúce'."},
    {wizard_error_msg, u"Chyba: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID ZÁPASU:{1} {2} začína hrať ako prvý."},
    {team_1_label, u"Tím 1"},
    {team_2_label, u"Tím 2"},
    {position_L1, u"Ľ1"},
    {position_R1, u"P1"},
    {position_L2, u"Ľ2"},
    {position_R2, u"P2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Zadať Výsledok"},
    {hide_checkbox_label, u"Skryť"},
    {score_1_label, u"Skóre 1"},
    {score_2_label, u"Skóre 2"},
    {no_matches_to_play, u"Momentálne nie sú žiadne zápasy na odohranie."},
    {matches_not_drawn_yet, u"Zápasy ešte neboli vyžrebované."},
    {close_registration_to_draw,
        u"Hneď ako uzavriete registráciu hráčov, uskutoční sa žrebovanie zápasov."},
    {tournament_is_closed, u"Turnaj je uzavretý."},
    {error_during_request, u"Chyba počas požiadavky: {1}"},
    {an_error_occurred, u"Vyskytla sa chyba: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Ako organizátor turnaja teraz môžete:"},
    {continue_to_next_round_button, u"Pokračovať do ďalšieho kola"},
    {hide_message_button, u"Skryť túto správu"},
    {special_group_notice_title,
        u"Nastavenie vyžaduje, aby bol do každého tímu vybraný hráč zo Špeciálnej Skupiny. "
        u"Špeciálna Skupina neobsahuje dostatok hráčov."},
    {special_group_notice_do_at_least, u"Urobte aspoň jedno z nasledujúcich:"},
    {special_group_notice_option1, u"1. Pridajte do Špeciálnej Skupiny potrebný počet hráčov."},
    {special_group_notice_option2,
        u"2. Zmeňte nastavenie tohto parametra: Úprava Turnaja ... ->Špeciálna skupina "
        u"hráčov->Preskočiť zápasy, v ktorých by spolu hrali 2 hráči mimo špeciálnej skupiny?"},
    // Final four
    {select_final_pairings_title, u"VYBERTE FINÁLOVÉ PÁRY"},
    {confirm_pairings_button, u"Potvrdiť Páry"},
    {final_match_title, u"Finálový Zápas"},
    {points_label, u"Body"},
    {save_result_button, u"Uložiť Výsledok"},
    {final_result_label, u"Konečný Výsledok"},
    {edit_final_result_tooltip, u"Upraviť Konečný Výsledok"},
    // Players table and player options
    {players_count_header, u"Hráči ({1})"},
    {registration_status, u"Registrácia je {1}"},
    {registration_max_players_reached, u", ale bol dosiahnutý maximálny počet hráčov"},
    {no_players_yet, u"Do turnaja sa zatiaľ nezaregistrovali žiadni hráči."},
    {col_order, u"Poradie"},
    {col_state, u"Stav"},
    {col_match_count, u"Počet\nZápasov"},
    {col_won, u"Výhry"},
    {col_lost, u"Prehry"},
    {col_ratio, u"Pomer"},
    {col_trend, u"Trend"},
    {col_payment, u"Platba"},
    {col_residue, u"Zostatok"},
    {log_in_tournament, u"Prihlásiť sa do Turnaja"},
    {log_out_tournament, u"Odhlásiť sa z Turnaja"},
    {add_player_from_db, u"Pridať hráča z databázy"},
    {register_new_player, u"Zaregistrovať a pridať nového hráča"},
    {remove_player_from_tournament, u"Odstrániť hráča z turnaja"},
    {suspend_player_game, u"Pozastaviť hru hráča"},
    {restore_player_game, u"Obnoviť hru hráča"},
    {add_player_special_group, u"Pridať hráča do špeciálnej skupiny"},
    {remove_player_special_group, u"Odstrániť hráča zo špeciálnej skupiny"},
    {confirm_payment, u"Potvrdiť platbu"},
    {remove_payment, u"Odstrániť platbu"},
    // Played games
    {filter_by_player_label, u"Filtrovať podľa hráča:"},
    {no_matches_played_yet, u"Zatiaľ nebol odohraný ani jeden zápas."},
    {match_id_display, u"ID ZÁPASU: {1}"},
    {edit_match_results_tooltip, u"Upraviť výsledky zápasu"},
    // Player statistics
    {please_select_a_player, u"Vyberte hráča:"},
    {statistical_data_for_player, u"Štatistické údaje pre {1}"},
    {no_players_for_statistics,
        u"V turnaji nie sú žiadni hráči, pre ktorých by sa dali zobraziť štatistiky."},
    {col_header_player, u"Hráč"},
    {col_header_team_left, u"Tím\nVľavo"},
    {col_header_team_right, u"Tím\nVpravo"},
    {col_header_opponent, u"Súper"},
    {col_header_opponent_left, u"Súper\nVľavo"},
    {col_header_opponent_right, u"Súper\nVpravo"},
    {col_header_total, u"Spolu"},
    // Match result correction
    {edit_match_id_title, u"Upraviť ID Zápasu: {1}"},
    {please_enter_valid_scores, u"Zadajte platné skóre."},
    {match_hidden_label, u"(Zápas skrytý)"},
    {editing_not_allowed, u"Úprava výsledkov nie je pre tento turnaj momentálne povolená."},
    {no_played_matches_to_edit, u"Žiadne odohrané zápasy na úpravu."},
    // Shown by several match play screens
    {no_tournament_data, u"Nie sú k dispozícii žiadne údaje o turnaji."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Potvrdiť Platby"},
    {all_payments_recorded, u"Všetky platby boli zaznamenané."},
    {remove_payments_title, u"Odstrániť Platby"},
    {no_payments_to_remove, u"Žiadne platby na odstránenie."},
    {add_to_special_group_title, u"Pridať do Špeciálnej Skupiny"},
    {no_players_to_select, u"Žiadni hráči na výber."},
    {remove_from_special_group_title, u"Odstrániť zo Špeciálnej Skupiny"},
    {special_group_is_empty, u"Špeciálna skupina je prázdna."},
    {suspend_player_title, u"Pozastaviť Hráča"},
    {no_active_players_to_suspend, u"Žiadni aktívni hráči na pozastavenie."},
    {restore_player_title, u"Obnoviť Hráča"},
    {no_players_to_restore, u"Žiadni hráči na obnovenie."},
    {all_players_option, u"Všetci hráči"},
    {search_player_label, u"Hľadať hráča"},
    {request_failed_message, u"Požiadavka zlyhala: {1}"},
    // Add player page
    {add_player_title, u"Pridať Hráča"},
    {done_player_added_button, u"Hotovo. Hráč pridaný."},
    {loading_title, u"Načítava sa..."},
    // Create player page
    {create_new_player_title, u"Vytvoriť Nového Hráča"},
    {create_player_button, u"Vytvoriť Hráča"},
    {first_name_label, u"Krstné Meno"},
    {last_name_label, u"Priezvisko"},
    {network_error_registration, u"Chyba siete počas registrácie: {1}"},
    {outcome_not_known_message, u"Akcia možno bola vykonaná; či bola, nie je známe."},
    {tournament_reload_failed,
        u"Turnaj sa nepodarilo znova načítať a stránka ho zobrazuje tak, ako bol: {1}"},
    {network_error_joining, u"Chyba siete počas pripájania k turnaju: {1}"},
    // Remove player page
    {remove_player_title, u"Odstrániť Hráča"},
    {search_label, u"Hľadať"},
    {no_players_for_removal, u"Žiadni hráči na odstránenie."},
    {selected_tournament_changed, u"Medzitým bol vybraný iný turnaj. Nič sa neuložilo."},
    {no_tournament_selected_error, u"Nie je vybraný žiadny turnaj."},
    // Registration page
    {player_registration_title, u"Registrácia hráča"},
    {surname_label, u"Priezvisko"},
    {register_button, u"Zaregistrovať"},
    // Profile editing and deletion
    {display_name_label, u"Zobrazované Meno"},
    {new_password_label, u"Nové Heslo"},
    {repeat_password_label, u"Zopakujte Heslo"},
    {save_changes_button, u"Uložiť Zmeny"},
    {delete_profile_button, u"Vymazať Profil"},
    {delete_profile_dialog_title, u"Vymazať Profil?"},
    {delete_profile_dialog_content,
        u"Táto akcia je nezvratná. Všetky vaše údaje budú natrvalo vymazané. Naozaj chcete "
        u"pokračovať?"},
    {delete_button_label, u"VYMAZAŤ"},
    {first_name_required_error, u"Krstné meno je povinné"},
    {last_name_required_error, u"Priezvisko je povinné"},
    {display_name_required_error, u"Zobrazované meno je povinné"},
    {repeat_password_error, u"Zopakujte nové heslo"},
    {passwords_do_not_match_error, u"Heslá sa nezhodujú"},
    {failed_to_load_profile, u"Profil sa nepodarilo načítať."},
    {failed_to_delete_profile, u"Profil sa nepodarilo vymazať."},
    // Create tournament page
    {create_a_new_tournament_title, u"Vytvoriť Nový Turnaj"},
    {unknown_type_label, u"Neznámy Typ"},
    {confirm_create_tournament_dialog_title, u"Vytvoriť Turnaj"},
    {confirm_create_tournament_dialog_content, u"Naozaj chcete vytvoriť nový turnaj typu \"{1}\"?"},
    {create_button_label, u"Vytvoriť"},
    {error_loading_tournament_types, u"Chyba pri načítavaní typov turnajov: {1}"},
    // Add organizer page
    {search_user_label, u"Hľadať používateľa"},
    {done_button, u"Hotovo"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Všeobecná pomoc"},
    {help_create_tournament_title, u"Ako Vytvoriť Turnaj?"},
    {help_log_in_tournament_title, u"Ako sa prihlásiť do Turnaja?"},
    {help_basic_management_tournament_title, u"Základná správa Turnaja"},
    {help_advanced_management_tournament_title, u"Pokročilá správa Turnaja"},
    {help_example1_title, u"Príklad 1: otvorená registrácia"},
    {help_example2_title, u"Príklad 2: počas turnaja"},
    {help_example3_title, u"Príklad 3: dokončená dvojhra"},
    {help_example4_title, u"Príklad 4: dokončená štvorhra"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Chcete otvoriť ukážkový turnaj a byť priradený ako administrátor, aby ste si vyskúšali "
        u"prácu s turnajom?"},
    {next_steps_title, u"Ďalšie Kroky"},
    {next_guides_prompt,
        u"Výborne! Teraz môžete prejsť sprievodcami pre dve najčastejšie činnosti alebo pokračovať "
        u"rovno do aplikácie."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Ak ste tu nový, začnite pomocníkom pod ikonou 'Pomoc'.\n(2) Inak preskúmajte "
        u"aplikáciu sami: otvorte existujúci turnaj z databázy alebo vytvorte vlastný."},
    {help_general_step2,
        u"Aplikácia má štyri hlavné karty:\n(1) 'Turnaje': výber turnajov a ich nastavení.\n(2) "
        u"'Hráči': správa hráčov.\n(3) 'Prebiehajúce': aktuálne zápasy a zadávanie ich "
        u"výsledkov.\n(4) 'Odohrané': zoznam odohraných zápasov."},
    {help_create_tournament_step1,
        u"(1) Keď aplikáciu spustíte prvýkrát, nie je vybraný žiadny turnaj.\n(2) Nový turnaj sa "
        u"vytvára na karte 'Turnaje'.\n(3) Stlačte tlačidlo 'Viac'."},
    {help_create_tournament_step2,
        u"(1) Ponuka umožňuje načítať existujúci turnaj z databázy.\n(2) Alebo vytvoriť vlastný "
        u"turnaj."},
    {help_create_tournament_step3,
        u"(1) Stlačte tlačidlo požadovaného typu turnaja.\n(2) Potvrďte, že sa má turnaj "
        u"vytvoriť."},
    {help_create_tournament_step4,
        u"(1) Nový turnaj sa zobrazí na karte 'Turnaje'.\n(2) Zobrazí sa aj v priečinku 'Detail "
        u"Turnaja'.\n(3) Tu je číslo turnaja.\n(4) Tu je jeho organizátor."},
    {help_log_in_tournament_step1,
        u"(1) Tento sprievodca používa ukážkový turnaj 'Príklad 1'.\n(2) Registrácia do tohto "
        u"turnaja je otvorená.\n(3) Organizátor uzavrie registráciu pred začiatkom hier.\n(4) "
        u"Doteraz sa zaregistrovalo 13 hráčov."},
    {help_log_in_tournament_step2,
        u"(1) Karta 'Hráči' obsahuje zoznam registrovaných hráčov.\n(2) Stlačením tohto tlačidla "
        u"sa zaregistrujete; keď budú zápasy vyžrebované, nájdete tie svoje na karte "
        u"'Prebiehajúce'."},
    {help_log_in_tournament_step3,
        u"(1) Každý hráč sa prihlasuje alebo odhlasuje sám.\n(2) Organizátor môže pridávať hráčov "
        u"z databázy alebo zaregistrovať nových hráčov a pridať ich."},
    {help_basic_management_tournament_step1,
        u"(1) Toto je ukážkový turnaj.\n(2) Jeho registrácia je už uzavretá."},
    {help_basic_management_tournament_step2,
        u"(1) Registračný odkaz nefunguje, kým je registrácia uzavretá.\n(2) Organizátor môže "
        u"pridávať hráčov z databázy hráčov jedného po druhom, aj počas turnaja. Administrátor "
        u"webovej stránky môže z dôvodu ochrany súkromia obmedziť prístup k tejto databáze."},
    {help_basic_management_tournament_step3,
        u"(1) Tu organizátor rozhoduje, či sa hráči môžu registrovať."},
    {help_basic_management_tournament_step4,
        u"(1) Tieto úpravy môže robiť iba administrátor turnaja."},
    {help_basic_management_tournament_step5,
        u"(1) Keď sa odohrá dostatok zápasov, organizátor tu turnaj ukončí."},
    {help_advanced_management_tournament_step1,
        u"(1) Toto je ukážkový turnaj.\n(2) Táto karta obsahuje všetky nastavenia turnaja."},
    {help_advanced_management_tournament_step2,
        u"(1) Počet dostupných ihrísk.\n(2) Názov turnaja.\n(3) Typ turnaja."},
    {help_advanced_management_tournament_step3,
        u"(1) Premenné, podľa ktorých sa odhaduje, ako dlho bude turnaj trvať."},
    {help_advanced_management_tournament_step4,
        u"(1) Tieto nastavenia tvoria zmiešané páry (muž + žena, dospelý + dieťa).\n(2) Zmeny sa "
        u"ukladajú tlačidlom Uložiť, ktoré smie používať iba administrátor."},
    {help_advanced_management_tournament_step5,
        u"(1) Administrátorské práva je možné udeliť ďalším osobám."},
    {help_example1_step1,
        u"(1) Zaregistrovalo sa 13 tenistov svetovej triedy, 7 mužov a 6 žien.\n(2) Registrácia je "
        u"stále otvorená.\n(3) Tento ukážkový turnaj môže meniť každý používateľ. Ak chcete začať "
        u"znova od jeho počiatočných nastavení, kliknite na kartu 'Turnaje'."},
    {help_example1_step3, u"(1) Do tohto turnaja sa môžete zaregistrovať aj cez tento odkaz."},
    {help_example1_step4, u"(1) Tu je meno organizátora, ktorý môže meniť všetky nastavenia."},
    {help_example1_step5,
        u"(1) Hráči si môžu kedykoľvek dať prestávku a počas nej nedostávajú žiadne zápasy (tu 4. "
        u"hráč).\n(2) Organizátor môže sledovať platby štartovného (tu zaplatili 2., 4. a 6. "
        u"hráč).\n(3) Prestávky, pridávanie hráčov, špeciálna skupina a platby sú dostupné cez "
        u"toto tlačidlo."},
    {help_example1_step6,
        u"(1) Administrátor môže pozastaviť a obnoviť ktoréhokoľvek hráča, hráč iba sám seba; "
        u"prestávky sa zobrazujú v tabuľke.\n(2) Organizátor môže pridávať hráčov z databázy "
        u"hráčov jedného po druhom, aj počas turnaja. Administrátor webovej stránky môže z dôvodu "
        u"ochrany súkromia obmedziť prístup k tejto databáze.\n(3) Registračný odkaz je pre "
        u"ostatných hráčov otvorený iba počas otvorenej registrácie."},
    {help_example1_step7,
        u"(1) Organizátor môže zaradiť hráčov do špeciálnej skupiny (tu všetky ženy); ich mená sú "
        u"farebne zvýraznené.\n(2) Zaznamenané platby štartovného sa spravujú tu."},
    {help_example2_step1,
        u"(1) Tých istých 13 hráčov ako v prvom príklade.\n(2) Registrácia je uzavretá.\n(3) Tento "
        u"ukážkový turnaj môže meniť každý používateľ. Ak chcete začať znova od jeho počiatočných "
        u"nastavení, kliknite na kartu 'Turnaje'."},
    {help_example2_step2,
        u"(1) Ak chcete príklad obnoviť, otvorte kartu 'Test/Vymazať'.\n(2) Začiarknite políčko, "
        u"ktoré turnaj vymaže.\n(3) Uložte zmenu.\n(4) Spustite túto pomoc znova."},
    {help_example2_step3,
        u"(1) Každý hráč odohral 3 alebo 4 zápasy. Znak \"!\" za číslom označuje hráča, ktorý ešte "
        u"neodohral dosť zápasov na to, aby mohol byť vyhlásený za víťaza."},
    {help_example2_step4,
        u"(1) Tu nastavíte, koľko zápasov musí hráč odohrať, aby mohol byť vyhlásený za víťaza."},
    {help_example2_step5,
        u"(1) Vyhraté hry (alebo body).\n(2) Prehraté hry (alebo body).\n(3) Ich pomer, ktorý "
        u"rozhoduje o poradí.\n(4) Trend: koľko zápasov za sebou bolo vyhraných alebo "
        u"prehraných.\n(5) Keď sa má kolo uzavrieť: zápasy, ktoré musí každý hráč ešte odohrať."},
    {help_example2_step6,
        u"(1) Požiadavka na koniec kola turnaja zobrazí odhadovaný čas trvania turnaja."},
    {help_example2_step7, u"(1) Pre spoľahlivý odhad skontrolujte a upravte parametre označené *."},
    {help_example2_step8,
        u"(1) Zápasov sa žrebuje toľko, koľko je dostupných ihrísk.\n(2) Zvýraznený riadok ukazuje "
        u"číslo a názov turnaja a kto začína.\n(3) Tím 1 vľavo.\n(4) Tím 1 vpravo: tento hráč "
        u"podáva prvý.\n(5) Tím 2 vľavo.\n(6) Tím 2 vpravo."},
    {help_example2_step9,
        u"(1) Ak chcete zápas preskočiť, začiarknite toto políčko a stlačte Uložiť.\n(2) Pole pre "
        u"výsledok.\n(3) Tlačidlo Uložiť vyžrebuje ďalší zápas podľa nastavení; použiť ho smie iba "
        u"hráč tohto zápasu, organizátor alebo administrátor webovej stránky."},
    {help_example3_step1,
        u"(1) 12 tenistov z predchádzajúcich príkladov hrá bedminton vo dvojhre bez ohľadu na "
        u"pohlavie.\n(2) Registrácia je uzavretá.\n(3) Tento ukážkový turnaj môže meniť každý "
        u"používateľ. Ak chcete začať znova od jeho počiatočných nastavení, kliknite na kartu "
        u"'Turnaje'."},
    {help_example3_step3,
        u"(1) Turnaj sa skončil.\n(2) Vyhlasujú sa víťazi v kategórii najideálnejší pár a víťaz v "
        u"kategórii najlepší hráč."},
    {help_example3_step4,
        u"(1) Hráči odohrali rôzny počet zápasov, pretože ukážkoví hráči Mila Varenko a Teodor "
        u"Halvik prerušili turnaj v polovici.\n(2) Začiarkavacie políčko pri menách hráčov Mila "
        u"Varenko a Teodor Halvik ukazuje, že majú stále prestávku."},
    {help_example3_step5,
        u"(1) Počet odohraných zápasov nerozhoduje o poradí, rozhoduje iba pomer vyhraných a "
        u"prehraných bodov.\n(2) Kolo nemusí byť dokončené, napríklad keď sa Mila Varenko a Teodor "
        u"Halvik nevrátia a systém každý s každým sa nedá dohrať."},
    {help_example3_step6,
        u"(1) Táto možnosť môže zabrániť tomu, aby bol neprítomný hráč vyhlásený za víťaza."},
    {help_example3_step7,
        u"(1) Tabuľka všetkých odohraných zápasov.\n(2) Filtrovanie podľa hráča funguje iba vtedy, "
        u"keď ste prihlásený."},
    {help_example3_step8,
        u"(1) Pri nastavenom filtri hráča môžete otvoriť podrobné štatistiky tohto hráča."},
    {help_example3_step9, u"(1) Organizátor môže opraviť nesprávne zadaný výsledok."},
    {help_example4_step1,
        u"(1) 6 tenistov, 3 muži a 3 ženy, hrá plážový volejbal.\n(2) Registrácia je "
        u"uzavretá.\n(3) Turnaj je už uzavretý, pretože kolo sa skončilo.\n(4) Tento ukážkový "
        u"turnaj môže meniť každý používateľ. Ak chcete začať znova od jeho počiatočných "
        u"nastavení, kliknite na kartu 'Turnaje'."},
    {help_example4_step3,
        u"(1) Hráči odohrali veľmi rozdielny počet zápasov; spôsobili to nastavenia špeciálnej "
        u"skupiny."},
    {help_example4_step4,
        u"(1) Toto nastavenie zabraňuje tomu, aby dvaja členovia špeciálnej skupiny tvorili jeden "
        u"pár (žiadne páry žena + žena).\n(2) Toto nastavenie povoľuje páry dvoch hráčov mimo "
        u"špeciálnej skupiny (páry muž + muž)."},
    {help_example4_step5,
        u"(1) Prepnite na kartu 'Odohrané'.\n(2) Ako filter je zvolená žena.\n(3) Jej spoluhráčmi "
        u"boli vždy iba muži, zatiaľ čo jej súpermi boli páry muž + žena alebo muž + muž."},
    {help_example4_step6,
        u"(1) Jej štatistiky, čítané riadok po riadku.\n(2) Každý riadok začína menom druhého "
        u"hráča.\n(3) Tento stĺpec počíta zápasy, v ktorých bol tento hráč jej spoluhráčom "
        u"vľavo.\n(4) Tento stĺpec počíta zápasy, v ktorých bol tento hráč jej spoluhráčom "
        u"vpravo."},
    {help_example4_step7,
        u"(1) Tento stĺpec počíta zápasy proti tomuto hráčovi.\n(2) Tento stĺpec sčítava zápasy so "
        u"spoluhráčom a proti súperovi.\n(3) Tabuľka ukazuje, že nikdy nehrala so ženou a s každým "
        u"mužom hrala raz. Tým sa uzavrelo turnajové kolo, ktoré vyžadovalo, aby každý hral s "
        u"každým, nakoľko to nastavenia dovoľujú."},
    {help_example4_step8,
        u"(1) Kolo sa skončí, keď žiadnemu hráčovi nezostáva žiadny zápas. Vo štvorhre sa môže "
        u"skončiť aj vtedy, keď najviac 3 hráčom zostáva 1 zápas a nedajú sa nájsť 4 hráči, ktorí "
        u"spolu ešte nehrali."},
    {help_example4_step9,
        u"(1) Filter je nastavený na jedného z mužov.\n(2) Muži odohrali o 2 zápasy viac ako "
        u"členovia špeciálnej skupiny (ženy)."},
    {help_example4_step10,
        u"(1) Tento muž hral s každým hráčom a podanie sa rovnomerne striedalo."},
    {help_example4_step11,
        u"(1) Koľko ďalších zápasov by bolo potrebných, aby sa každý pár stretol dvakrát a podanie "
        u"sa striedalo? Vyskúšajte tento parameter."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Táto aplikácia vám pomáha spravovať Zenqua Turnaje."},
    {intro_slide1_subtitle,
        u"Môžete ich organizovať v športoch ako tenis, padel, bedminton, squash alebo plážový "
        u"volejbal."},
    {intro_slide2_title, u"V Zenqua Turnajoch nie je nikto vyradený."},
    {intro_slide2_subtitle,
        u"Každý hrá proti každému — niekedy aj viackrát, v závislosti od počtu hráčov."},
    {intro_slide3_title,
        u"Všetky údaje turnajov sú uložené v cloude, aby ste ich mohli zdieľať s ostatnými "
        u"hráčmi."},
    {intro_slide3_subtitle, u"Umiestnenie cloudového úložiska môžete zvoliť v nastaveniach."},
    {intro_slide4_title, u"V tejto aplikácii si môžete vytvoriť vlastný turnaj."},
    {intro_slide4_subtitle,
        u"Každý cloud môže podporovať rôzne športy a prideľovať používateľské oprávnenia."},
    {intro_slide5_title, u"Vďaka flexibilným nastaveniam môže byť každý turnaj iný."},
    {intro_slide5_subtitle, u"Turnaj môžete dokonca vopred nasimulovať v testovacom režime."},
    {intro_slide6_title, u"Definujte špeciálnu skupinu na prispôsobenie párovania zápasov."},
    {intro_slide6_subtitle,
        u"Povoľte napríklad iba zmiešané páry alebo kombinácie dospelý + dieťa."},
    {intro_slide7_title,
        u"Hráči sa môžu sami registrovať, hlásiť výsledky alebo pozastaviť účasť."},
    {intro_slide7_subtitle, u"Tieto akcie závisia od oprávnení nastavených v cloude."},
    {intro_slide8_title, u"Víťazom je hráč s najlepším pomerom výhier a prehier."},
    {intro_slide8_subtitle,
        u"Víťazov môže byť viac v závislosti od nastavení špeciálnej skupiny alebo finálového "
        u"zápasu."},
    {intro_title_not_found, u"Názov sa nenašiel"},
    {intro_subtitle_not_found, u"Podnadpis sa nenašiel"},
    {intro_asset_not_found, u"Položka nebola nájdená:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Pomocník a zdieľanie"},
    {player_options_button, u"Možnosti hráča"},
    {settings_menu_button, u"Nastavenia"},
    {tournament_options_button, u"Možnosti turnaja"},
};

// Takes the finished array by name, so it has to stay below kTexts. When editing a text above,
// keep its argument places and their meaning: in estimated_time_to_finish_label {1} stands before
// the hours and {2} before the minutes, so 2 and 15 read "Odhadovaný čas do konca: 2 hodín a 15
// minút." Spaces at the edges count too: website_list_prompt_start ends with one and
// website_list_prompt_end begins with one, which keeps the link text between them apart from its
// neighbours. Adjacent literals are joined with nothing between them, so a wrapped text carries
// its own space at the break.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Because the variable is constexpr, indexTexts has to run during compilation: if it cannot give a
// constant result for these entries, the build stops instead of the program failing at run time.
// Plain const would no longer guarantee that and could move the work to program start. The call
// reads kTexts, so the array must be defined first. At namespace scope the table has static
// storage duration and exists for the whole run of the program.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The base class receives everything that differs by language, so the body stays empty and a
// changed text needs no change here. kTable outlives every object of this class, so the argument
// stays valid whether the base copies it or keeps a reference. It is also constant-initialized, so
// the constructor does not depend on the order in which static objects of different source files
// are set up. QStringLiteral places the characters of "sk" in the program's read-only data, which
// avoids a conversion and a heap allocation at each construction.
AppLocalizationsSk::AppLocalizationsSk()
    : AppLocalizations(QStringLiteral("sk"), kTable)
{ }

} // namespace zq::app
