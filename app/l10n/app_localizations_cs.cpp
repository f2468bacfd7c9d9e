/*
 * Holds the Czech texts of the catalogue and hands them to the base class. The entries pair a key
 * with its text, an index is built from them at compile time, and the constructor passes that
 * index on with the language code, so the reading and the filling of {1} and {2} stay in
 * AppLocalizations. A long text is split into adjacent literals that the compiler joins with
 * nothing between them, so the space at the end of a piece must stay: without it "při " and
 * "příštím" would run together. The texts can be edited freely, but the argument places must stay
 * in them.
 */
#include "app/l10n/app_localizations_cs.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Vaše relace vypršela. Přihlaste se prosím znovu."},
    {change_not_kept_message, u"Tuto změnu nebylo možné uložit a po zavření programu se ztratí."},
    {sign_out_not_kept_message,
        u"Nyní jste odhlášeni, ale přihlášení se nepodařilo z tohoto počítače odstranit: při "
        u"příštím spuštění budete opět přihlášeni."},
    {server_error_occurred, u"Na serveru došlo k chybě."},
    {operation_failed_message, u"Operace selhala"},
    {action_completed_successfully, u"Akce byla úspěšně dokončena."},
    {error_tournament_data_load_failed, u"Data turnaje se nepodařilo načíst."},
    // Error texts
    {error_add_admin_tournament_closed, u"Nelze přidat organizátora: turnaj je uzavřen."},
    {error_add_player_forbidden, u"Nemáte oprávnění přidávat hráče."},
    {error_add_player_tournament_closed, u"Turnaj je uzavřen. Nové hráče nelze přidat."},
    {error_auth_forbidden, u"Přístup zakázán."},
    {error_auth_insufficient_permissions, u"Nedostatečná oprávnění."},
    {error_auth_not_authenticated, u"Uživatel není ověřen."},
    {error_auth_not_authorized, u"Bez oprávnění."},
    {error_auth_not_logged_in, u"Nejste přihlášeni."},
    {error_auth_unauthorized, u"Neautorizováno."},
    {error_auth_unauthorized_or_expired, u"Neautorizovaný nebo prošlý token."},
    {error_bad_data, u"Chybná data."},
    {error_create_failed, u"Vytvoření turnaje selhalo."},
    {error_create_missing_type, u"Chybí tournament_type."},
    {error_db_save_result_failed, u"Chyba databáze při ukládání výsledku."},
    {error_db_update_failed, u"Turnaj se nepodařilo aktualizovat."},
    {error_delete_profile_admin_forbidden,
        u"Administrátory nelze smazat prostřednictvím tohoto rozhraní."},
    {error_delete_profile_failed, u"Uživatelský profil se nepodařilo smazat."},
    {error_delete_profile_not_logged_in, u"Ke smazání profilu musíte být přihlášeni."},
    {error_edit_match_forbidden, u"Nemáte oprávnění upravovat tento zápas."},
    {error_edit_match_results_closed, u"Možnost měnit výsledky zápasů je uzavřena."},
    {error_example_tournament_not_found, u"Ukázkový turnaj nebyl nalezen."},
    {error_forgot_password_email_required, u"E-mailová adresa je povinná."},
    {error_forgot_password_send_failed, u"Odkaz pro obnovení hesla se nepodařilo odeslat."},
    {error_google_login_audience_mismatch, u"Příjemce tokenu nesouhlasí."},
    {error_google_login_invalid_token, u"Neplatný Google ID token."},
    {error_google_login_missing_email, u"V obsahu tokenu chybí e-mail."},
    {error_google_login_missing_token, u"Chybí Google ID token."},
    {error_google_login_user_creation_failed, u"Uživatelský účet se nepodařilo vytvořit."},
    {error_invalid_action, u"Neplatná akce."},
    {error_invalid_data, u"Neplatná data."},
    {error_invalid_example_number, u"Neplatné číslo příkladu."},
    {error_invalid_tournament_id, u"Neplatné ID turnaje."},
    {error_invalid_tournament_statistics, u"Neplatné statistiky turnaje."},
    {error_login_invalid_credentials, u"Neplatné přihlašovací údaje."},
    {error_login_missing_credentials, u"E-mail a heslo jsou povinné."},
    {error_match_not_found, u"Zápas nebyl nalezen."},
    {error_missing_tournament_id, u"Chybí tournament_id."},
    {error_missing_tournament_or_player_id, u"Chybí ID turnaje nebo hráče."},
    {error_not_admin_permission, u"Nemáte oprávnění měnit tento turnaj."},
    {error_payment_not_found, u"Platba nebyla nalezena."},
    {error_post_creation_forbidden, u"Nemáte potřebná práva k vytvoření příspěvku."},
    {error_profile_passwords_do_not_match, u"Hesla se neshodují."},
    {error_registration_creation_failed, u"Chyba při vytváření účtu."},
    {error_registration_email_exists, u"Uživatel s tímto e-mailem již existuje."},
    {error_registration_incomplete_data, u"Neúplná data."},
    {error_registration_is_closed, u"Registrace do tohoto turnaje je uzavřena."},
    {error_registration_max_players, u"Bylo dosaženo maximálního počtu hráčů."},
    {error_remove_player_has_played, u"Hráč již odehrál zápas a nelze jej odebrat."},
    {error_remove_player_not_in_tournament, u"Hráč není v turnaji."},
    {error_special_group_add_closed, u"Možnost přidávat do speciální skupiny je uzavřena."},
    {error_suspend_player_forbidden, u"Nemáte povoleno deaktivovat tohoto hráče."},
    {error_suspend_player_tournament_closed, u"Dočasná deaktivace je pro tento turnaj uzavřena."},
    {error_toggle_reg_not_enough_players, u"Turnaj nemá dost hráčů na uzavření registrace."},
    {error_toggle_reg_when_tournament_closed,
        u"Registraci nelze otevřít, pokud je turnaj uzavřen."},
    {error_toggle_tournament_when_reg_open,
        u"Turnaj nelze uzavřít, dokud je registrace hráčů otevřená."},
    {error_toggle_unknown_action, u"Neznámý typ přepínací akce."},
    {error_tournament_closed_for_changes, u"Turnaj je již uzavřen. Změny nejsou povoleny."},
    {error_tournament_is_closed, u"Turnaj je uzavřen."},
    {error_tournament_not_found, u"Turnaj nebyl nalezen."},
    {error_unregister_player_has_played, u"Hráče nelze odebrat, protože již odehrál zápas."},
    {error_user_not_found, u"Uživatel nebyl nalezen."},
    // Success texts
    {all_players_restored_successfully, u"Všichni hráči obnovili účast."},
    {all_players_suspended_successfully, u"Všichni hráči dočasně pozastavili účast."},
    {example_organizer_added_successfully,
        u"Byli jste přidáni jako organizátor. Načítá se turnaj..."},
    {google_login_successful, u"Přihlášení přes Google proběhlo úspěšně."},
    {login_successful, u"Přihlášení proběhlo úspěšně."},
    {match_result_changed_successfully, u"Výsledek zápasu č. {1} byl změněn."},
    {match_result_updated_successfully, u"Výsledek zápasu byl uložen."},
    {notification_hidden_successfully, u"Oznámení bylo skryto."},
    {organizer_added_successfully, u"Práva organizátora byla udělena."},
    {password_reset_sent_successfully,
        u"Pokud je tato adresa registrována, obdržíte e-mail s pokyny k obnovení hesla."},
    {payment_recorded_successfully, u"Platba byla zaznamenána."},
    {payment_removed_successfully, u"Platba pro hráče {1} byla odstraněna."},
    {player_added_to_special_group_successfully, u"Hráč byl přidán do speciální skupiny."},
    {player_added_to_tournament_successfully, u"Hráč {1} byl přidán do turnaje."},
    {player_already_in_special_group, u"Hráč už je ve speciální skupině."},
    {player_not_in_special_group, u"Hráč nebyl ve speciální skupině."},
    {player_removed_from_special_group_successfully, u"Hráč byl odebrán ze speciální skupiny."},
    {player_removed_from_tournament_successfully, u"Hráč {1} byl odebrán z turnaje."},
    {profile_deleted_successfully, u"Profil byl úspěšně smazán."},
    {profile_updated_successfully, u"Profil byl úspěšně aktualizován."},
    {registration_toggled_successfully, u"Stav registrace turnaje byl změněn."},
    {round_continued_successfully, u"Kolo bude pokračovat."},
    {single_player_restored_successfully, u"{1} obnovil(a) účast."},
    {single_player_suspended_successfully, u"{1} dočasně pozastavil(a) účast."},
    {tokens_refreshed_successfully, u"Tokeny byly úspěšně obnoveny."},
    {tournament_created_successfully, u"Turnaj byl úspěšně vytvořen."},
    {tournament_deleted_successfully, u"Turnaj byl smazán."},
    {tournament_ended_successfully, u"Turnaj je nyní ukončen."},
    {tournament_registered_success, u"Úspěšně jste se přihlásili do turnaje."},
    {tournament_state_toggled_successfully, u"Stav otevření/uzavření turnaje byl změněn."},
    {tournament_unregistered_success, u"Byli jste odebráni z turnaje."},
    {tournament_updated_successfully, u"Turnaj byl úspěšně aktualizován."},
    {user_registered_successfully, u"Uživatel byl úspěšně zaregistrován a přihlášen."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua Turnaje"},
    {copy_address_tooltip, u"Kopírovat adresu"},
    {filter_tournaments_tooltip, u"Filtrovat turnaje"},
    {next_page_tooltip, u"Další stránka"},
    {previous_page_tooltip, u"Předchozí stránka"},
    {rating_star_label, u"{1} z 5 hvězdiček"},
    {location_permission_title, u"Oprávnění k poloze"},
    {location_permission_content,
        u"Tato aplikace používá vaši polohu k doporučení turnajů ve vašem okolí. Povolte prosím "
        u"přístup k poloze v nastavení zařízení."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Nepodařilo se načíst detaily turnaje (stavový kód: {1})"},
    // Language
    {select_language_dialog_title, u"Zvolte jazyk"},
    // Rating prompt
    {rate_us_content, u"Jak byste ohodnotil aplikaci Zenqua Tournament?"},
    {submit_button, u"Odeslat"},
    // Website choice
    {pre_selection_title, u"Výběr webu"},
    {pre_selection_info_text,
        u"Nyní budete požádáni o výběr webu. Pokud si nejste jisti, který zvolit, vyberte "
        u"jednoduše první v seznamu."},
    {which_website_question, u"Který web mám zde zvolit?"},
    {help_title, u"Nápověda"},
    {help_select_website_content,
        u"Jde o web vašeho klubu nebo soukromé osoby, kde:\n- všechny uvedené adresy splňují tyto "
        u"dvě podmínky nastavitelné v pluginu:\n- mají zapnutou viditelnost v tomto seznamu\n- "
        u"kdokoli se může registrovat jako hráč\n\nWeby jsou seřazeny podle vzdálenosti od vaší "
        u"polohy."},
    {website_list_prompt_start,
        u"Chcete mít také svoji stránku uvedenou v tomto seznamu? Pak si na svůj web nainstalujte "
        u"plugin "},
    {website_list_prompt_link_text, u"Zenqua Tournaments"},
    {website_list_prompt_end, u"."},
    {search_websites_label, u"Hledejte weby v seznamu níže"},
    {select_website_hint, u"Vyberte web ze seznamu"},
    {or_separator, u"NEBO"},
    {enter_website_manual_label, u"Zadejte web začínající https:// nebo http://"},
    {please_enter_website_error, u"Zadejte nebo vyberte adresu webu."},
    {selected_page_message, u"Vybrána stránka {1}"},
    {web_details_title, u"Podrobnosti webu"},
    {supported_games_label, u"Podporované hry:"},
    {location_label, u"Poloha"},
    {none_label, u"- Žádné"},
    {close_button, u"Zavřít"},
    {location_services_disabled, u"Služby určování polohy jsou vypnuté."},
    {location_timeout_message, u"Vaši polohu se nepodařilo včas zjistit."},
    {location_permission_denied, u"Oprávnění k poloze byla zamítnuta"},
    {location_permission_denied_forever, u"Oprávnění k poloze byla trvale zamítnuta."},
    {failed_to_reach_website,
        u"Zadaný web se nepodařilo kontaktovat ani získat jeho konfiguraci. Zkontrolujte prosím "
        u"adresu."},
    {unexpected_error_website_reg, u"Při registraci webu došlo k neočekávané chybě."},
    // QR scanner
    {point_camera_at_qr_code, u"Namiřte fotoaparát na QR kód"},
    {no_camera_available, u"Není k dispozici žádný fotoaparát."},
    // Tournament toggle button
    {close_registration_button, u"Uzavřít registraci"},
    {reopen_registration_button, u"Znovu otevřít registraci"},
    {start_final_match_button, u"Zahájit finálový zápas"},
    {reopen_tournament_button, u"Znovu otevřít turnaj"},
    {back_to_drawn_matches_button, u"Zpět k vylosovaným zápasům"},
    {processing_request, u"Zpracovává se požadavek..."},
    {finalizing_match_draw, u"Dokončuje se losování zápasů, čekejte prosím..."},
    {server_timeout_error, u"Odpověď serveru trvá příliš dlouho. Zkuste to prosím později."},
    {finalization_error, u"Chyba při dokončování."},
    // Tournament log in/out
    {log_in_out_title, u"Přihlášení/odhlášení"},
    {loading_data_message, u"Načítání dat…"},
    {missing_token_or_id_error, u"Akci nelze provést. Chybí token nebo ID turnaje."},
    // Shared texts
    {cancel_button, u"Zrušit"},
    {save_button, u"Uložit"},
    {continue_button, u"Pokračovat"},
    {skip_button, u"Přeskočit"},
    {yes, u"Ano"},
    {no, u"Ne"},
    {error_prefix, u"Chyba: "},
    {network_error, u"Chyba sítě: {1}"},
    {not_authenticated_error, u"Nejste ověřeni. Přihlaste se prosím."},
    {could_not_load_config_message, u"Konfiguraci se nepodařilo načíst z webu."},
    {sign_in_not_kept_message,
        u"Nyní jste přihlášeni, ale přihlášení se nepodařilo na tomto počítači uložit: při příštím "
        u"spuštění se budete muset přihlásit znovu."},
    {unknown_player, u"Neznámý hráč"},
    {email_label, u"E-mail"},
    {password_label, u"Heslo"},
    {col_name, u"Jméno"},
    {sign_in_menu, u"Přihlásit se"},
    {edit_profile_menu, u"Upravit profil"},
    {rate_us_title, u"Ohodnoťte nás"},
    {load_tournament_menu, u"Načíst turnaj z databáze"},
    {tournament_detail_title, u"Detail turnaje"},
    {end_tournament_button, u"Ukončit turnaj"},
    {filter_no_filter, u"Bez filtru"},
    {app_name_styled, u"ZENQUA TURNAJE"},
    {registration_open, u"otevřená"},
    {registration_closed, u"uzavřená"},
    {winner_plural, u"Vítězové"},
    {winner_category_ideal_couple, u"Vítěz v kategorii nejideálnější dvojice: "},
    {game_singles_tennis, u"Tenis dvouhra"},
    {game_doubles_tennis, u"Tenis čtyřhra"},
    {game_singles_badminton, u"Badminton dvouhra"},
    {game_doubles_badminton, u"Badminton čtyřhra"},
    {game_singles_table_tennis, u"Stolní tenis dvouhra"},
    {game_doubles_table_tennis, u"Stolní tenis čtyřhra"},
    {game_singles_padel, u"Padel dvouhra"},
    {game_doubles_padel, u"Padel čtyřhra"},
    {game_beach_volleyball, u"Plážový volejbal"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnaje"},
    {players_bottom_nav, u"Hráči"},
    {ongoing_bottom_nav, u"Probíhající"},
    {played_bottom_nav, u"Odehrané"},
    {ongoing_matches_title, u"Probíhající zápasy"},
    {matches_played_title, u"Odehrané zápasy"},
    {reload_tournament_data_tooltip, u"Znovu načíst data turnaje"},
    {help_guides_menu_title, u"Průvodci nápovědou"},
    {run_intro_again_menu, u"Spustit úvod znovu"},
    {copy_link_menu, u"Kopírovat odkaz a pokyny"},
    {share_qr_menu, u"Sdílet přes QR"},
    {scan_qr_gallery_menu, u"Skenovat QR z galerie"},
    {scan_qr_camera_menu, u"Skenovat QR fotoaparátem"},
    {could_not_open_link, u"Nepodařilo se otevřít odkaz: {1}"},
    // Main page: change check and reload
    {update_available_title, u"K dispozici je aktualizace"},
    {update_available_content, u"Pro turnaj jsou k dispozici nová data. Chcete je znovu načíst?"},
    {reload_button, u"Znovu načíst"},
    {later_button, u"Později"},
    {tournament_data_reloaded, u"Data turnaje byla znovu načtena."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Změnit jazyk"},
    {change_club_website_menu, u"Změnit web klubu"},
    {about_app_menu, u"O aplikaci"},
    {sign_out_menu, u"Odhlásit se"},
    {about_app_dialog_description,
        u"Zenqua Turnaje poskytují platformu pro organizaci všech druhů sportovních turnajů ve "
        u"dvouhře i čtyřhře."},
    {about_app_dialog_version, u"Verze: {1} (Sestavení: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Pokyny k zobrazení turnaje:"},
    {copy_instructions_step1_app,
        u"1. Nainstalujte si aplikaci \"Zenqua Tournament\" z Google Play:"},
    {copy_instructions_step2_website, u"2. V aplikaci nastavte správný web klubu:"},
    {copy_instructions_step3_load, u"3. Najděte a načtěte turnaj č. {1}."},
    {copy_instructions_step4_weblink, u"Nebo si turnaj zobrazte přímo na webu:"},
    {copy_instructions_success, u"Pokyny s odkazem byly zkopírovány do schránky."},
    {copy_instructions_no_tournament, u"Není vybrán žádný aktivní turnaj."},
    {share_tournament_dialog_title, u"Sdílet turnaj"},
    {share_tournament_dialog_content, u"Naskenujte tento kód a otevřete turnaj přímo v aplikaci."},
    {share_tournament_dialog_playstore, u"Nebo si stáhněte aplikaci z Google Play"},
    {playstore_link_copied_message, u"Odkaz na Obchod Play byl zkopírován!"},
    {no_active_tournament_message, u"Není vybrán žádný aktivní turnaj."},
    {analyzing_image_message, u"Analyzuje se obrázek..."},
    {no_qr_found_message, u"Ve vybraném obrázku nebyl nalezen žádný QR kód."},
    {failed_to_load_qr_message, u"Nepodařilo se načíst z QR kódu: {1}"},
    {switch_website_confirm_message,
        u"Tento turnaj je na jiném webu klubu: {1}. Přepnout na něj? Vaše přihlášení na současném "
        u"webu skončí."},
    {tournament_loaded_successfully_message, u"Turnaj byl úspěšně načten!"},
    {tournament_loaded_from_link_message, u"Turnaj byl načten z odkazu!"},
    // Tournament options
    {add_organizer_menu, u"Přidat organizátora"},
    {please_log_in_message, u"Přihlaste se prosím ke svému účtu."},
    // Home page
    {sign_in_with_email, u"Přihlásit se e-mailem"},
    {create_new_account, u"Vytvořit nový účet"},
    {privacy_policy, u"Zásady ochrany osobních údajů"},
    {terms_of_service, u"Podmínky služby"},
    // Sign-in page and password reset
    {player_login_title, u"Přihlášení hráče"},
    {log_in_button, u"Přihlásit se"},
    {forgot_password_button, u"Zapomněli jste heslo?"},
    {failed_to_log_in, u"Přihlášení se nezdařilo."},
    {connection_error, u"Chyba připojení: {1}"},
    {reset_password_title, u"Obnovení hesla"},
    {enter_your_email_label, u"Zadejte svůj e-mail"},
    {please_enter_email_error, u"Zadejte prosím svůj e-mail."},
    {send_button, u"Odeslat"},
    {forgot_password_success_message,
        u"Pokud je tato adresa registrována, obdržíte e-mail s pokyny k obnovení hesla."},
    // Tournament list
    {tournaments_title, u"Turnaje ({1})"},
    {search_tournaments_hint, u"Hledat podle názvu..."},
    {filter_open_registration, u"Jen otevřená registrace"},
    {filter_still_playing, u"Stále se hraje"},
    {filter_only_closed, u"Jen uzavřené"},
    {filter_where_i_am_logged_in, u"Kde jsem přihlášen"},
    {filter_where_i_am_not_logged_in, u"Kde nejsem přihlášen"},
    {filter_where_i_am_admin, u"Kde jsem správce"},
    {filter_where_i_am_not_admin, u"Kde nejsem správce"},
    {tooltip_registration_open, u"Registrace otevřená"},
    {tooltip_registration_closed, u"Registrace uzavřená"},
    {tooltip_tournament_active, u"Turnaj aktivní"},
    {tooltip_tournament_closed, u"Turnaj uzavřen"},
    {load_more_button, u"Načíst další"},
    {no_tournaments_for_filter, u"Pro tento filtr nebyly nalezeny žádné turnaje."},
    {selected_tournament_id_message, u"Vybrán turnaj s ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistiky"},
    {error_title, u"Chyba"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Název a typ"},
    {tab_match_results, u"Výsledky zápasů"},
    {tab_player_rights, u"Práva hráčů"},
    {tab_special_group, u"Speciální skupina"},
    {tab_winner, u"Vítěz"},
    {tab_location, u"Poloha"},
    {tab_other, u"Ostatní"},
    {tab_post, u"Příspěvek"},
    {tab_test_delete, u"Test/Smazat"},
    {progress_label, u"Průběh: dokončeno {1} %."},
    {estimated_time_to_finish_label, u"Odhadovaný čas do konce: {1} hodin a {2} minut."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID turnaje: {1}"},
    {tournament_name_display, u"Název: {1}"},
    {registered_players_with_max_label, u"Registrovaní hráči: {1} z maxima {2}"},
    {registered_players_label, u"Registrovaní hráči: {1}"},
    {registration_status_display, u"Stav registrace: {1}"},
    {tournament_status_label, u"Stav turnaje: {1}"},
    {tournament_status_playing, u"Turnaj se stále hraje"},
    {tournament_status_closed, u"Turnaj je uzavřen"},
    {created_date_label, u"Vytvořeno: {1}"},
    {organizer_label, u"Organizátor: {1}"},
    {address_copied_message, u"Adresa zkopírována"},
    {latitude_label, u"Zeměpisná šířka"},
    {longitude_label, u"Zeměpisná délka"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Název turnaje:"},
    {tournament_type_label, u"Typ turnaje:"},
    {number_of_courts_label, u"Počet kurtů:"},
    {court_singular, u"kurt"},
    {court_plural, u"kurty"},
    {average_match_result_label, u"Průměrný výsledek zápasu:"},
    {games_per_hour_label, u"Počet zápasů za hodinu na jednom kurtu:"},
    {announce_end_of_round_label, u"Oznámit konec kola:"},
    {announce_option_no, u"1. Ne"},
    {announce_option_yes_no_service, u"2. Ano, bez podání"},
    {announce_option_yes_with_service, u"3. Ano, s podáním"},
    {players_can_enter_results_label, u"Mohou hráči zadávat výsledky zápasů?"},
    {other_players_can_see_tournament_label, u"Mohou ostatní hráči vidět váš turnaj?"},
    {max_players_label, u"Maximální počet registrovaných hráčů:"},
    {max_players_no_limit, u"Bez omezení"},
    {player_name_display_label, u"Zobrazení jmen hráčů:"},
    {display_option_full, u"Celá jména"},
    {display_option_abbreviated, u"Zkrácená jména"},
    {skip_matches_in_special_group_label,
        u"Přeskočit zápasy, ve kterých by spolu hráli 2 hráči ze speciální skupiny?"},
    {skip_matches_out_of_special_group_label,
        u"Přeskočit zápasy, ve kterých by spolu hráli 2 hráči mimo speciální skupinu?"},
    {winner_determination_label, u"Vítěz turnaje bude určen takto:"},
    {winner_option_from_all, u"1 ze všech hráčů"},
    {winner_option_outside_special, u"1 mimo speciální skupinu"},
    {winner_option_separately, u"2 odděleně (1 ze speciální skupiny a 1 mimo ni)"},
    {min_matches_for_winner_label,
        u"Minimální počet zápasů, které musí hráč odehrát, aby mohl být vyhlášen vítězem:"},
    {can_suspended_player_win_label,
        u"Může být vítězem vyhlášen hráč, který má právě pozastavenou účast?"},
    {location_tap_to_move_label, u"Poloha (klepnutím na mapu ji přesunete):"},
    {not_authorized_to_change_location, u"Nejste oprávněni měnit polohu."},
    {cannot_change_location_after_closing, u"Polohu nelze změnit déle než 24 h po uzavření."},
    {show_payment_control_label, u"Zobrazit kontrolu zaplaceného startovného?"},
    {allow_final_match_label, u"Povolit po uzavření turnaje finálový zápas o nejlepší dvojici?"},
    {when_enough_players_available_label, u"Když je k dispozici dost hráčů:"},
    {draw_immediately_option, u"Další zápas vylosovat ihned (menší rozmanitost)."},
    {wait_to_draw_option, u"S losováním počkat, až budou odehrány všechny zápasy."},
    {create_post_label, u"Vytvořit pro tento turnaj samostatný příspěvek (jen pro správce webu)"},
    {welcome_text_label, u"Uvítací text turnaje. HTML je povoleno. (Jen pro správce)"},
    {welcome_text_hint, u"Sem zadejte uvítací text..."},
    {reset_tournament_warning,
        u"Zaškrtnutím políčka smažete všechny výsledky zápasů a turnaj se vrátí do stavu otevřené "
        u"registrace. Díky této možnosti můžete vyzkoušet průběh turnaje s možností návratu do "
        u"výchozího stavu. (Nevratná změna!)"},
    {delete_tournament_warning,
        u"Zaškrtnutím políčka bude záznam turnaje po uložení smazán. (Nevratná změna!)"},
    {confirm_reset_title, u"Potvrdit obnovení"},
    {confirm_reset_content,
        u"Opravdu chcete smazat všechny výsledky zápasů a znovu otevřít registraci? Tuto akci "
        u"nelze vrátit zpět."},
    {confirm_deletion_title, u"Potvrdit smazání"},
    {confirm_deletion_content, u"Opravdu chcete smazat celý turnaj? Tuto akci nelze vrátit zpět!"},
    {confirm_button, u"Potvrdit"},
    {not_authorized_generic, u"Nejste oprávněni měnit parametry tohoto turnaje."},
    {cannot_change_params_after_closing,
        u"Parametry turnaje nelze změnit déle než 24 hodin po uzavření."},
    {variables_for_estimation_note, u"– Proměnné použité k odhadu konce turnaje."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"Nejste oprávněni měnit parametry turnaje č. {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Číst dále"},
    {read_less_button, u"Zobrazit méně"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Krok 1: Připojte se k turnaji"},
    {wizard_step1_desc,
        u"Jako organizátor se turnaje obvykle účastníte. Pokud jej pouze spravujete, můžete tento "
        u"krok přeskočit."},
    {wizard_btn_join, u"Připojit se"},
    {wizard_btn_skip, u"Přeskočit"},
    {wizard_step2_title, u"Krok 2: Přidejte hráče"},
    {wizard_step2_desc, u"Máte {1} hráčů. Potřebujete minimálně {2} k zahájení."},
    {wizard_btn_add_from_db, u"Přidat z DB"},
    {wizard_btn_register_new, u"Registrovat nového"},
    {wizard_step3_title, u"Krok 3: Uzavřete registraci"},
    {wizard_step3_desc, u"Máte dost hráčů. Uzavřete registraci a připravte rozpis turnaje."},
    {wizard_btn_close_registration, u"Uzavřít registraci"},
    {wizard_step4_title, u"Krok 4: Zahajte hry"},
    {wizard_step4_desc,
        u"Registrace je uzavřena. Přejděte na kartu 'Probíhající' a vygenerujte první kolo "
        u"zápasů."},
    {wizard_btn_go_to_ongoing, u"Přejít na probíhající zápasy"},
    {wizard_snack_select_ongoing, u"Vyberte prosím dole kartu 'Probíhající'."},
    {wizard_error_msg, u"Chyba: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ZÁPAS ID:{1} {2} začíná hrát jako první."},
    {team_1_label, u"Tým 1"},
    {team_2_label, u"Tým 2"},
    {position_L1, u"L1"},
    {position_R1, u"P1"},
    {position_L2, u"L2"},
    {position_R2, u"P2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Zadat výsledek"},
    {hide_checkbox_label, u"Skrýt"},
    {score_1_label, u"Skóre 1"},
    {score_2_label, u"Skóre 2"},
    {no_matches_to_play, u"Momentálně nejsou žádné zápasy k odehrání."},
    {matches_not_drawn_yet, u"Zápasy ještě nebyly vylosovány."},
    {close_registration_to_draw, u"Jakmile uzavřete registraci hráčů, proběhne losování zápasů."},
    {tournament_is_closed, u"Turnaj je uzavřen."},
    {error_during_request, u"Chyba během požadavku: {1}"},
    {an_error_occurred, u"Vyskytla se chyba: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Jako organizátor turnaje nyní můžete:"},
    {continue_to_next_round_button, u"Pokračovat do dalšího kola"},
    {hide_message_button, u"Skrýt tuto zprávu"},
    {special_group_notice_title,
        u"Nastavení vyžaduje, aby byl do každého týmu vybrán hráč ze Speciální skupiny. Speciální "
        u"skupina neobsahuje dost hráčů."},
    {special_group_notice_do_at_least, u"Proveďte alespoň jedno z následujících:"},
    {special_group_notice_option1, u"1. Přidejte do Speciální skupiny potřebný počet hráčů."},
    {special_group_notice_option2,
        u"2. Změňte nastavení tohoto parametru: Úprava turnaje ... ->Speciální skupina "
        u"hráčů->Přeskočit zápasy, ve kterých by spolu hráli 2 hráči mimo speciální skupinu?"},
    // Final four
    {select_final_pairings_title, u"VÝBĚR FINÁLOVÝCH DVOJIC"},
    {confirm_pairings_button, u"Potvrdit dvojice"},
    {final_match_title, u"Finálový zápas"},
    {points_label, u"Body"},
    {save_result_button, u"Uložit výsledek"},
    {final_result_label, u"Konečný výsledek"},
    {edit_final_result_tooltip, u"Upravit konečný výsledek"},
    // Players table and player options
    {players_count_header, u"Hráči ({1})"},
    {registration_status, u"Registrace je {1}"},
    {registration_max_players_reached, u", ale bylo dosaženo maxima hráčů"},
    {no_players_yet, u"Do turnaje se zatím nezaregistrovali žádní hráči."},
    {col_order, u"Pořadí"},
    {col_state, u"Stav"},
    {col_match_count, u"Počet\nzápasů"},
    {col_won, u"Výhry"},
    {col_lost, u"Prohry"},
    {col_ratio, u"Poměr"},
    {col_trend, u"Trend"},
    {col_payment, u"Platba"},
    {col_residue, u"Zbývá"},
    {log_in_tournament, u"Přihlásit se do turnaje"},
    {log_out_tournament, u"Odhlásit se z turnaje"},
    {add_player_from_db, u"Přidat hráče z databáze"},
    {register_new_player, u"Registrovat a přidat nového hráče"},
    {remove_player_from_tournament, u"Odebrat hráče z turnaje"},
    {suspend_player_game, u"Pozastavit hru hráče"},
    {restore_player_game, u"Obnovit hru hráče"},
    {add_player_special_group, u"Přidat hráče do speciální skupiny"},
    {remove_player_special_group, u"Odebrat hráče ze speciální skupiny"},
    {confirm_payment, u"Potvrdit platbu"},
    {remove_payment, u"Odebrat platbu"},
    // Played games
    {filter_by_player_label, u"Filtrovat podle hráče:"},
    {no_matches_played_yet, u"Zatím nebyl odehrán ani jeden zápas."},
    {match_id_display, u"ZÁPAS ID: {1}"},
    {edit_match_results_tooltip, u"Upravit výsledky zápasu"},
    // Player statistics
    {please_select_a_player, u"Vyberte prosím hráče:"},
    {statistical_data_for_player, u"Statistická data pro hráče {1}"},
    {no_players_for_statistics,
        u"V turnaji nejsou žádní hráči, pro které by bylo možné zobrazit statistiky."},
    {col_header_player, u"Hráč"},
    {col_header_team_left, u"Tým\nvlevo"},
    {col_header_team_right, u"Tým\nvpravo"},
    {col_header_opponent, u"Soupeř"},
    {col_header_opponent_left, u"Soupeř\nvlevo"},
    {col_header_opponent_right, u"Soupeř\nvpravo"},
    {col_header_total, u"Celkem"},
    // Match result correction
    {edit_match_id_title, u"Upravit Zápas ID: {1}"},
    {please_enter_valid_scores, u"Zadejte prosím platné skóre."},
    {match_hidden_label, u"(Zápas skryt)"},
    {editing_not_allowed, u"Úprava výsledků není pro tento turnaj momentálně povolena."},
    {no_played_matches_to_edit, u"Žádné odehrané zápasy k úpravě."},
    // Shown by several match play screens
    {no_tournament_data, u"Nejsou k dispozici žádná data turnaje."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Potvrdit platby"},
    {all_payments_recorded, u"Všechny platby byly zaznamenány."},
    {remove_payments_title, u"Odebrat platby"},
    {no_payments_to_remove, u"Žádné platby k odebrání."},
    {add_to_special_group_title, u"Přidat do speciální skupiny"},
    {no_players_to_select, u"Žádní hráči k výběru."},
    {remove_from_special_group_title, u"Odebrat ze speciální skupiny"},
    {special_group_is_empty, u"Speciální skupina je prázdná."},
    {suspend_player_title, u"Pozastavit hráče"},
    {no_active_players_to_suspend, u"Žádní aktivní hráči k pozastavení."},
    {restore_player_title, u"Obnovit hráče"},
    {no_players_to_restore, u"Žádní hráči k obnovení."},
    {all_players_option, u"Všichni hráči"},
    {search_player_label, u"Hledat hráče"},
    {request_failed_message, u"Požadavek selhal: {1}"},
    // Add player page
    {add_player_title, u"Přidat hráče"},
    {done_player_added_button, u"Hotovo. Hráč přidán."},
    {loading_title, u"Načítání..."},
    // Create player page
    {create_new_player_title, u"Vytvořit nového hráče"},
    {create_player_button, u"Vytvořit hráče"},
    {first_name_label, u"Jméno"},
    {last_name_label, u"Příjmení"},
    {network_error_registration, u"Chyba sítě během registrace: {1}"},
    {outcome_not_known_message, u"Akce možná byla provedena; zda byla, není známo."},
    {tournament_reload_failed,
        u"Turnaj se nepodařilo znovu načíst a stránka ho ukazuje tak, jak byl: {1}"},
    {network_error_joining, u"Chyba sítě při připojování k turnaji: {1}"},
    // Remove player page
    {remove_player_title, u"Odebrat hráče"},
    {search_label, u"Hledat"},
    {no_players_for_removal, u"Žádní hráči k odebrání."},
    {selected_tournament_changed, u"Mezitím byl vybrán jiný turnaj. Nic nebylo uloženo."},
    {no_tournament_selected_error, u"Není vybrán žádný turnaj."},
    // Registration page
    {player_registration_title, u"Registrace hráče"},
    {surname_label, u"Příjmení"},
    {register_button, u"Registrovat"},
    // Profile editing and deletion
    {display_name_label, u"Zobrazované jméno"},
    {new_password_label, u"Nové heslo"},
    {repeat_password_label, u"Zopakujte heslo"},
    {save_changes_button, u"Uložit změny"},
    {delete_profile_button, u"Smazat profil"},
    {delete_profile_dialog_title, u"Smazat profil?"},
    {delete_profile_dialog_content,
        u"Tato akce je nevratná. Všechna vaše data budou trvale smazána. Opravdu chcete "
        u"pokračovat?"},
    {delete_button_label, u"SMAZAT"},
    {first_name_required_error, u"Jméno je povinné"},
    {last_name_required_error, u"Příjmení je povinné"},
    {display_name_required_error, u"Zobrazované jméno je povinné"},
    {repeat_password_error, u"Zopakujte prosím nové heslo"},
    {passwords_do_not_match_error, u"Hesla se neshodují"},
    {failed_to_load_profile, u"Profil se nepodařilo načíst."},
    {failed_to_delete_profile, u"Profil se nepodařilo smazat."},
    // Create tournament page
    {create_a_new_tournament_title, u"Vytvořit nový turnaj"},
    {unknown_type_label, u"Neznámý typ"},
    {confirm_create_tournament_dialog_title, u"Vytvořit turnaj"},
    {confirm_create_tournament_dialog_content,
        u"Opravdu si přejete vytvořit nový turnaj typu \"{1}\"?"},
    {create_button_label, u"Vytvořit"},
    {error_loading_tournament_types, u"Chyba při načítání typů turnajů: {1}"},
    // Add organizer page
    {search_user_label, u"Hledat uživatele"},
    {done_button, u"Hotovo"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Obecná nápověda"},
    {help_create_tournament_title, u"Jak vytvořit turnaj?"},
    {help_log_in_tournament_title, u"Jak se přihlásit do turnaje?"},
    {help_basic_management_tournament_title, u"Základní správa turnaje"},
    {help_advanced_management_tournament_title, u"Pokročilá správa turnaje"},
    {help_example1_title, u"Příklad 1: otevřená registrace"},
    {help_example2_title, u"Příklad 2: během turnaje"},
    {help_example3_title, u"Příklad 3: dokončená dvouhra"},
    {help_example4_title, u"Příklad 4: dokončená čtyřhra"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Přejete si otevřít ukázkový turnaj a být přiřazeni jako administrátor, abyste si "
        u"vyzkoušeli práci s turnajem?"},
    {next_steps_title, u"Další kroky"},
    {next_guides_prompt,
        u"Výborně! Nyní můžete projít průvodce dvěma nejčastějšími činnostmi, nebo pokračovat "
        u"rovnou do aplikace."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Pokud jste tu noví, začněte nápovědou pod ikonou 'Help'.\n(2) Jinak prozkoumejte "
        u"aplikaci sami: otevřete existující turnaj z databáze, nebo vytvořte vlastní."},
    {help_general_step2,
        u"Aplikace má čtyři hlavní karty:\n(1) 'Tournaments': výběr turnajů a jejich "
        u"nastavení.\n(2) 'Players': správa hráčů.\n(3) 'Ongoing': aktuální zápasy a zadávání "
        u"jejich výsledků.\n(4) 'Played': seznam odehraných zápasů."},
    {help_create_tournament_step1,
        u"(1) Když aplikaci spustíte poprvé, není vybrán žádný turnaj.\n(2) Nový turnaj se vytváří "
        u"na kartě 'Tournaments'.\n(3) Stiskněte tlačítko 'Více'."},
    {help_create_tournament_step2,
        u"(1) Nabídka umožňuje načíst existující turnaj z databáze.\n(2) Nebo vytvořit vlastní "
        u"turnaj."},
    {help_create_tournament_step3,
        u"(1) Stiskněte tlačítko požadovaného typu turnaje.\n(2) Potvrďte, že má být turnaj "
        u"vytvořen."},
    {help_create_tournament_step4,
        u"(1) Nový turnaj se zobrazí na kartě 'Tournaments'.\n(2) Zobrazí se také ve složce "
        u"'Tournament detail'.\n(3) Zde je číslo turnaje.\n(4) Zde je jeho organizátor."},
    {help_log_in_tournament_step1,
        u"(1) Tento průvodce používá ukázkový turnaj 'Example 1'.\n(2) Registrace do tohoto "
        u"turnaje je otevřená.\n(3) Organizátor uzavře registraci před začátkem her.\n(4) Dosud se "
        u"zaregistrovalo 13 hráčů."},
    {help_log_in_tournament_step2,
        u"(1) Karta 'Players' obsahuje seznam registrovaných hráčů.\n(2) Stisknutím tohoto "
        u"tlačítka se zaregistrujete; jakmile budou zápasy vylosovány, najdete ty své na kartě "
        u"'Ongoing'."},
    {help_log_in_tournament_step3,
        u"(1) Každý hráč se přihlašuje nebo odhlašuje sám.\n(2) Organizátor může přidávat hráče z "
        u"databáze, nebo registrovat nové hráče a přidat je."},
    {help_basic_management_tournament_step1,
        u"(1) Toto je ukázkový turnaj.\n(2) Jeho registrace je již uzavřena."},
    {help_basic_management_tournament_step2,
        u"(1) Registrační odkaz nefunguje, dokud je registrace uzavřena.\n(2) Organizátor může "
        u"přidávat hráče z databáze hráčů jednoho po druhém, i během turnaje. Administrátor webu "
        u"může z důvodu ochrany soukromí omezit přístup k této databázi."},
    {help_basic_management_tournament_step3,
        u"(1) Zde organizátor rozhoduje, zda se hráči mohou registrovat."},
    {help_basic_management_tournament_step4,
        u"(1) Tyto úpravy může provádět pouze administrátor turnaje."},
    {help_basic_management_tournament_step5,
        u"(1) Když je odehráno dost zápasů, organizátor zde turnaj ukončí."},
    {help_advanced_management_tournament_step1,
        u"(1) Toto je ukázkový turnaj.\n(2) Tato karta obsahuje všechna nastavení turnaje."},
    {help_advanced_management_tournament_step2,
        u"(1) Počet dostupných kurtů.\n(2) Název turnaje.\n(3) Typ turnaje."},
    {help_advanced_management_tournament_step3,
        u"(1) Proměnné, podle kterých se odhaduje, jak dlouho turnaj potrvá."},
    {help_advanced_management_tournament_step4,
        u"(1) Tato nastavení tvoří smíšené dvojice (muž + žena, dospělý + dítě).\n(2) Změny se "
        u"ukládají tlačítkem Uložit, které smí používat jen administrátor."},
    {help_advanced_management_tournament_step5,
        u"(1) Administrátorská práva lze udělit dalším osobám."},
    {help_example1_step1,
        u"(1) Zaregistrovalo se 13 tenistů světové třídy, 7 mužů a 6 žen.\n(2) Registrace je stále "
        u"otevřená.\n(3) Tento ukázkový turnaj může měnit každý uživatel. Chcete-li začít znovu od "
        u"jeho výchozího nastavení, klikněte na kartu 'Tournaments'."},
    {help_example1_step3,
        u"(1) Do tohoto turnaje se můžete zaregistrovat také prostřednictvím tohoto odkazu."},
    {help_example1_step4, u"(1) Zde je jméno organizátora, který může měnit všechna nastavení."},
    {help_example1_step5,
        u"(1) Hráči si mohou kdykoli dát pauzu a během ní nedostávají žádné zápasy (zde 4. "
        u"hráč).\n(2) Organizátor může sledovat platby startovného (zde zaplatili 2., 4. a 6. "
        u"hráč).\n(3) Pauzy, přidávání hráčů, speciální skupina a platby jsou dostupné přes toto "
        u"tlačítko."},
    {help_example1_step6,
        u"(1) Administrátor může pozastavit a obnovit kteréhokoli hráče, hráč jen sám sebe; pauzy "
        u"jsou zobrazeny v tabulce.\n(2) Organizátor může přidávat hráče z databáze hráčů jednoho "
        u"po druhém, i během turnaje. Administrátor webu může z důvodu ochrany soukromí omezit "
        u"přístup k této databázi.\n(3) Registrační odkaz je pro ostatní hráče otevřený jen po "
        u"dobu otevřené registrace."},
    {help_example1_step7,
        u"(1) Organizátor může zařadit hráče do speciální skupiny (zde všechny ženy); jejich jména "
        u"jsou barevně zvýrazněna.\n(2) Zaznamenané platby startovného se spravují zde."},
    {help_example2_step1,
        u"(1) Stejných 13 hráčů jako v prvním příkladu.\n(2) Registrace je uzavřena.\n(3) Tento "
        u"ukázkový turnaj může měnit každý uživatel. Chcete-li začít znovu od jeho výchozího "
        u"nastavení, klikněte na kartu 'Tournaments'."},
    {help_example2_step2,
        u"(1) Chcete-li příklad obnovit, otevřete kartu 'Test/Delete'.\n(2) Zaškrtněte políčko, "
        u"které turnaj smaže.\n(3) Uložte změnu.\n(4) Spusťte tuto nápovědu znovu."},
    {help_example2_step3,
        u"(1) Každý hráč odehrál 3 nebo 4 zápasy. Znak \"!\" za číslem označuje hráče, který ještě "
        u"neodehrál dost zápasů, aby mohl být vyhlášen vítězem."},
    {help_example2_step4,
        u"(1) Zde nastavíte, kolik zápasů musí hráč odehrát, aby mohl být vyhlášen vítězem."},
    {help_example2_step5,
        u"(1) Vyhrané hry (nebo body).\n(2) Prohrané hry (nebo body).\n(3) Jejich poměr, který "
        u"rozhoduje o pořadí.\n(4) Trend: kolik zápasů v řadě bylo vyhráno nebo prohráno.\n(5) "
        u"Když se má kolo uzavřít: zápasy, které musí každý hráč ještě odehrát."},
    {help_example2_step6,
        u"(1) Požadavek na konec kola turnaje zobrazí odhadovanou dobu trvání turnaje."},
    {help_example2_step7, u"(1) Pro spolehlivý odhad zkontrolujte a upravte parametry označené *."},
    {help_example2_step8,
        u"(1) Zápasů se losuje tolik, kolik je dostupných kurtů.\n(2) Zvýrazněný řádek ukazuje "
        u"číslo a název turnaje a kdo začíná.\n(3) Tým 1 vlevo.\n(4) Tým 1 vpravo: tento hráč "
        u"podává první.\n(5) Tým 2 vlevo.\n(6) Tým 2 vpravo."},
    {help_example2_step9,
        u"(1) Chcete-li zápas přeskočit, zaškrtněte toto políčko a stiskněte Uložit.\n(2) Pole pro "
        u"výsledek.\n(3) Tlačítko Uložit vylosuje další zápas podle nastavení; použít jej smí jen "
        u"hráč tohoto zápasu, organizátor nebo administrátor webu."},
    {help_example3_step1,
        u"(1) 12 tenistů z předchozích příkladů hraje badminton ve dvouhře bez ohledu na "
        u"pohlaví.\n(2) Registrace je uzavřena.\n(3) Tento ukázkový turnaj může měnit každý "
        u"uživatel. Chcete-li začít znovu od jeho výchozího nastavení, klikněte na kartu "
        u"'Tournaments'."},
    {help_example3_step3,
        u"(1) Turnaj skončil.\n(2) Jsou vyhlášeni vítězové v kategorii nejideálnější dvojice a "
        u"vítěz v kategorii nejlepšího hráče."},
    {help_example3_step4,
        u"(1) Hráči odehráli různý počet zápasů, protože ukázkoví hráči Mila Varenko a Teodor "
        u"Halvik turnaj v polovině přerušili.\n(2) Zaškrtávací políčko u jmen hráčů Mila Varenko a "
        u"Teodor Halvik ukazuje, že mají stále pauzu."},
    {help_example3_step5,
        u"(1) Počet odehraných zápasů nerozhoduje o pořadí, rozhoduje jen poměr vyhraných a "
        u"prohraných bodů.\n(2) Kolo nemusí být dokončeno, například když se Mila Varenko a Teodor "
        u"Halvik nevrátí a systém každý s každým nelze dohrát."},
    {help_example3_step6,
        u"(1) Tato možnost může zabránit tomu, aby byl nepřítomný hráč vyhlášen vítězem."},
    {help_example3_step7,
        u"(1) Tabulka všech odehraných zápasů.\n(2) Filtrování podle hráče funguje jen tehdy, když "
        u"jste přihlášeni."},
    {help_example3_step8,
        u"(1) Při nastaveném filtru hráče můžete otevřít podrobné statistiky tohoto hráče."},
    {help_example3_step9, u"(1) Organizátor může opravit chybně zadaný výsledek."},
    {help_example4_step1,
        u"(1) 6 tenistů, 3 muži a 3 ženy, hraje plážový volejbal.\n(2) Registrace je "
        u"uzavřena.\n(3) Turnaj je již uzavřen, protože kolo skončilo.\n(4) Tento ukázkový turnaj "
        u"může měnit každý uživatel. Chcete-li začít znovu od jeho výchozího nastavení, klikněte "
        u"na kartu 'Tournaments'."},
    {help_example4_step3,
        u"(1) Hráči odehráli velmi rozdílný počet zápasů; způsobilo to nastavení speciální "
        u"skupiny."},
    {help_example4_step4,
        u"(1) Toto nastavení zabraňuje tomu, aby dva členové speciální skupiny tvořili jednu "
        u"dvojici (žádné dvojice žena + žena).\n(2) Toto nastavení povoluje dvojice dvou hráčů "
        u"mimo speciální skupinu (dvojice muž + muž)."},
    {help_example4_step5,
        u"(1) Přepněte na kartu 'Played'.\n(2) Jako filtr je zvolena žena.\n(3) Jejími spoluhráči "
        u"byli vždy jen muži, zatímco jejími soupeři byly dvojice muž + žena nebo muž + muž."},
    {help_example4_step6,
        u"(1) Její statistiky, čtené řádek po řádku.\n(2) Každý řádek začíná jménem druhého "
        u"hráče.\n(3) Tento sloupec počítá zápasy, v nichž byl tento hráč jejím spoluhráčem "
        u"vlevo.\n(4) Tento sloupec počítá zápasy, v nichž byl tento hráč jejím spoluhráčem "
        u"vpravo."},
    {help_example4_step7,
        u"(1) Tento sloupec počítá zápasy proti tomuto hráči.\n(2) Tento sloupec sčítá zápasy se "
        u"spoluhráčem a proti soupeři.\n(3) Tabulka ukazuje, že nikdy nehrála se ženou a s každým "
        u"mužem hrála jednou.\nTím bylo uzavřeno kolo turnaje, které vyžadovalo, aby každý hrál s "
        u"každým, nakolik to nastavení dovoluje."},
    {help_example4_step8,
        u"(1) Kolo skončí, když žádnému hráči nezbývá žádný zápas. Ve čtyřhře může skončit také "
        u"tehdy, když nejvýše 3 hráčům zbývá 1 zápas a nelze najít 4 hráče, kteří spolu ještě "
        u"nehráli."},
    {help_example4_step9,
        u"(1) Filtr je nastaven na jednoho z mužů.\n(2) Muži odehráli o 2 zápasy více než členové "
        u"speciální skupiny (ženy)."},
    {help_example4_step10, u"(1) Tento muž hrál s každým hráčem a podání se rovnoměrně střídalo."},
    {help_example4_step11,
        u"(1) Kolik dalších zápasů by bylo třeba, aby se každá dvojice setkala dvakrát a podání se "
        u"střídalo? Vyzkoušejte tento parametr."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Tato aplikace vám pomůže spravovat Zenqua Turnaje."},
    {intro_slide1_subtitle,
        u"Můžete je pořádat ve sportech, jako je tenis, padel, badminton, squash nebo plážový "
        u"volejbal."},
    {intro_slide2_title, u"V Zenqua Turnajích není nikdo vyřazen."},
    {intro_slide2_subtitle, u"Každý hraje proti každému — někdy i vícekrát, podle počtu hráčů."},
    {intro_slide3_title,
        u"Všechna data turnajů jsou uložena v cloudu, abyste je mohli sdílet s ostatními hráči."},
    {intro_slide3_subtitle, u"Umístění cloudového úložiště můžete zvolit v nastavení."},
    {intro_slide4_title, u"V této aplikaci si můžete vytvořit vlastní turnaj."},
    {intro_slide4_subtitle,
        u"Každý cloud může podporovat jiné sporty a přidělovat uživatelská oprávnění."},
    {intro_slide5_title, u"Díky flexibilnímu nastavení může být každý turnaj jiný."},
    {intro_slide5_subtitle, u"Turnaj můžete dokonce předem nasimulovat v testovacím režimu."},
    {intro_slide6_title, u"Definujte speciální skupinu a přizpůsobte si párování zápasů."},
    {intro_slide6_subtitle,
        u"Povolte například jen smíšené dvojice nebo kombinace dospělý + dítě."},
    {intro_slide7_title,
        u"Hráči se mohou sami registrovat, hlásit výsledky nebo pozastavit účast."},
    {intro_slide7_subtitle, u"Tyto akce závisí na oprávněních nastavených v cloudu."},
    {intro_slide8_title, u"Vítězem je hráč s nejlepším poměrem výher a proher."},
    {intro_slide8_subtitle,
        u"Vítězů může být více, podle nastavení speciální skupiny nebo finálového zápasu."},
    {intro_title_not_found, u"Název nenalezen"},
    {intro_subtitle_not_found, u"Podtitul nenalezen"},
    {intro_asset_not_found, u"Soubor nenalezen:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Nápověda a sdílení"},
    {player_options_button, u"Možnosti hráče"},
    {settings_menu_button, u"Nastavení"},
    {tournament_options_button, u"Možnosti turnaje"},
};

// Stands after the closing brace because it takes the whole array, and at namespace scope, so it
// adds no step to the constructor. A key absent from the array is not by itself an omission, since
// aliases and the texts common to all languages are left out on purpose. The entries name their
// keys without a qualifier through the using enum above, so a misspelled or removed key already
// stops the build at its own entry.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the index is computed by the compiler, so no catalogue pays for building it and
// an input that indexTexts cannot evaluate as a constant stops the build. It needs static storage:
// AppLocalizations keeps only a reference to the table in m_texts, and a table local to the
// constructor would leave that reference dangling as soon as the constructor returned. Constant
// initialisation also means the table is filled before any code of the program runs, whatever the
// order in which the source files initialise their own objects.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The constructor is defined here and not in the header because kTable sits in the unnamed
// namespace and can be named only in this file. The base stores the code as its own string, which
// localeCode() returns, but binds the table by reference, so every Czech catalogue shares one
// table, and dropping a catalogue through setCurrent() leaves the table in place for the next. The
// code is the bare language part, without a region: for a locale text such as "cs_CZ",
// languageCodeOf cuts at the "_" and gives the same "cs".
AppLocalizationsCs::AppLocalizationsCs()
    : AppLocalizations(QStringLiteral("cs"), kTable)
{ }

} // namespace zq::app
