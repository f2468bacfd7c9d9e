/*
 * Supplies the Hungarian texts of the application as a table fixed at compile time and hands it to
 * the shared localization base class. Data moves in one direction: pairs of key and UTF-16 text go
 * into an array, the array is passed to the check and then to the indexing function, and the
 * constructor gives the resulting table to the base together with the language code. The
 * constructor itself does no more than this, so changing a wording means editing the array alone.
 * The array, the index and the key names brought in by the using-declaration stay local to this
 * source file.
 */
#include "app/l10n/app_localizations_hu.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"A munkamenet lejárt. Kérjük, jelentkezzen be újra."},
    {change_not_kept_message,
        u"Ezt a módosítást nem sikerült menteni, és a program bezárásakor elvész."},
    {sign_out_not_kept_message,
        u"Most kijelentkezett, de a bejelentkezést nem sikerült eltávolítani erről a "
        u"számítógépről: a következő indításkor ismét be lesz jelentkezve."},
    {server_error_occurred, u"Hiba történt a szerveren."},
    {operation_failed_message, u"A művelet sikertelen"},
    {action_completed_successfully, u"A művelet sikeresen befejeződött."},
    {error_tournament_data_load_failed, u"A verseny adatait nem sikerült betölteni."},
    // Error texts
    {error_add_admin_tournament_closed, u"Nem adható hozzá szervező: a verseny lezárult."},
    {error_add_player_forbidden, u"Nincs jogosultsága játékosok hozzáadásához."},
    {error_add_player_tournament_closed, u"A verseny lezárult. Új játékosok nem adhatók hozzá."},
    {error_auth_forbidden, u"Hozzáférés megtagadva."},
    {error_auth_insufficient_permissions, u"Nincs elegendő jogosultság."},
    {error_auth_not_authenticated, u"A felhasználó nincs hitelesítve."},
    {error_auth_not_authorized, u"Nincs jogosultság."},
    {error_auth_not_logged_in, u"Nincs bejelentkezve."},
    {error_auth_unauthorized, u"Jogosulatlan hozzáférés."},
    {error_auth_unauthorized_or_expired, u"Jogosulatlan vagy lejárt token."},
    {error_bad_data, u"Hibás adatok."},
    {error_create_failed, u"A verseny létrehozása sikertelen."},
    {error_create_missing_type, u"Hiányzó verseny_típus."},
    {error_db_save_result_failed, u"Adatbázishiba az eredmény mentésekor."},
    {error_db_update_failed, u"Nem sikerült frissíteni a versenyt."},
    {error_delete_profile_admin_forbidden,
        u"Adminisztrátorok nem törölhetők ezen a végponton keresztül."},
    {error_delete_profile_failed, u"Nem sikerült törölni a felhasználói profilt."},
    {error_delete_profile_not_logged_in, u"A profil törléséhez be kell jelentkeznie."},
    {error_edit_match_forbidden, u"Nincs jogosultsága a mérkőzés szerkesztéséhez."},
    {error_edit_match_results_closed, u"A mérkőzéseredmények módosításának lehetősége lezárult."},
    {error_example_tournament_not_found, u"A példaverseny nem található."},
    {error_forgot_password_email_required, u"Az e-mail-cím megadása kötelező."},
    {error_forgot_password_send_failed, u"Nem sikerült elküldeni a visszaállító linket."},
    {error_google_login_audience_mismatch, u"A token célközönsége nem egyezik."},
    {error_google_login_invalid_token, u"Érvénytelen Google ID token."},
    {error_google_login_missing_email, u"Az e-mail-cím hiányzik a token tartalmából."},
    {error_google_login_missing_token, u"Hiányzó Google ID token."},
    {error_google_login_user_creation_failed, u"Nem sikerült létrehozni a felhasználói fiókot."},
    {error_invalid_action, u"Érvénytelen művelet."},
    {error_invalid_data, u"Érvénytelen adatok."},
    {error_invalid_example_number, u"Érvénytelen példaszám."},
    {error_invalid_tournament_id, u"Érvénytelen versenyazonosító."},
    {error_invalid_tournament_statistics, u"Érvénytelen versenystatisztika."},
    {error_login_invalid_credentials, u"Érvénytelen bejelentkezési adatok."},
    {error_login_missing_credentials, u"Az e-mail-cím és a jelszó megadása kötelező."},
    {error_match_not_found, u"A mérkőzés nem található."},
    {error_missing_tournament_id, u"Hiányzó verseny_azonosító."},
    {error_missing_tournament_or_player_id, u"Hiányzó verseny- vagy játékosazonosító."},
    {error_not_admin_permission, u"Nincs jogosultsága a verseny módosításához."},
    {error_payment_not_found, u"A fizetés nem található."},
    {error_post_creation_forbidden,
        u"Nincs meg a szükséges jogosultsága bejegyzés létrehozásához."},
    {error_profile_passwords_do_not_match, u"A jelszavak nem egyeznek."},
    {error_registration_creation_failed, u"Hiba a fiók létrehozásakor."},
    {error_registration_email_exists, u"Ezzel az e-mail-címmel már létezik felhasználó."},
    {error_registration_incomplete_data, u"Hiányos adatok."},
    {error_registration_is_closed, u"A versenyre való regisztráció lezárult."},
    {error_registration_max_players, u"A játékosok száma elérte a maximumot."},
    {error_remove_player_has_played,
        u"A játékos már játszott mérkőzést, ezért nem távolítható el."},
    {error_remove_player_not_in_tournament, u"A játékos nem szerepel a versenyben."},
    {error_special_group_add_closed, u"A speciális csoporthoz való hozzáadás lehetősége lezárult."},
    {error_suspend_player_forbidden, u"Ön nem tilthatja le ezt a játékost."},
    {error_suspend_player_tournament_closed,
        u"Ebben a versenyben az ideiglenes letiltás lehetősége lezárult."},
    {error_toggle_reg_not_enough_players,
        u"A versenyben nincs elég játékos a regisztráció lezárásához."},
    {error_toggle_reg_when_tournament_closed,
        u"A regisztráció nem nyitható meg, ha a verseny lezárult."},
    {error_toggle_tournament_when_reg_open,
        u"A verseny nem zárható le, amíg a játékosok regisztrációja nyitva van."},
    {error_toggle_unknown_action, u"Ismeretlen váltási művelettípus."},
    {error_tournament_closed_for_changes, u"A verseny már lezárult. Módosítás nem lehetséges."},
    {error_tournament_is_closed, u"A verseny lezárult."},
    {error_tournament_not_found, u"A verseny nem található."},
    {error_unregister_player_has_played,
        u"A játékos nem távolítható el, mert már játszott mérkőzést."},
    {error_user_not_found, u"A felhasználó nem található."},
    // Success texts
    {all_players_restored_successfully, u"Minden játékos folytatta a részvételt."},
    {all_players_suspended_successfully,
        u"Minden játékos ideiglenesen felfüggesztette a részvételét."},
    {example_organizer_added_successfully, u"Hozzáadtuk Önt szervezőként. A verseny betöltése..."},
    {google_login_successful, u"Sikeres bejelentkezés Google-fiókkal."},
    {login_successful, u"A bejelentkezés sikeres volt."},
    {match_result_changed_successfully, u"A(z) {1}. számú mérkőzés eredménye megváltozott."},
    {match_result_updated_successfully, u"A mérkőzés eredménye elmentve."},
    {notification_hidden_successfully, u"Értesítés elrejtve."},
    {organizer_added_successfully, u"Szervezői jogok megadva."},
    {password_reset_sent_successfully,
        u"Ha ez a cím regisztrálva van, e-mailt kap a visszaállítási útmutatóval."},
    {payment_recorded_successfully, u"Fizetés rögzítve."},
    {payment_removed_successfully, u"{1} fizetése eltávolítva."},
    {player_added_to_special_group_successfully, u"A játékos hozzáadva a speciális csoporthoz."},
    {player_added_to_tournament_successfully, u"A játékos ({1}) hozzáadva a tornához."},
    {player_already_in_special_group, u"A játékos már a speciális csoportban van."},
    {player_not_in_special_group, u"A játékos nem volt a speciális csoportban."},
    {player_removed_from_special_group_successfully,
        u"A játékos eltávolítva a speciális csoportból."},
    {player_removed_from_tournament_successfully, u"A játékos ({1}) eltávolítva a tornáról."},
    {profile_deleted_successfully, u"A profil sikeresen törölve."},
    {profile_updated_successfully, u"A profil sikeresen frissítve."},
    {registration_toggled_successfully, u"A verseny regisztrációs állapota megváltozott."},
    {round_continued_successfully, u"A forduló folytatódik."},
    {single_player_restored_successfully, u"{1} folytatta a részvételt."},
    {single_player_suspended_successfully, u"{1} ideiglenesen felfüggesztette a részvételét."},
    {tokens_refreshed_successfully, u"A tokenek sikeresen frissítve."},
    {tournament_created_successfully, u"A verseny sikeresen létrehozva."},
    {tournament_deleted_successfully, u"A verseny törölve."},
    {tournament_ended_successfully, u"A verseny befejeződött."},
    {tournament_registered_success, u"Sikeresen bejelentkezett a versenybe."},
    {tournament_state_toggled_successfully, u"A verseny nyitott/lezárt állapota megváltozott."},
    {tournament_unregistered_success, u"Eltávolítottuk Önt a versenyből."},
    {tournament_updated_successfully, u"A verseny sikeresen frissítve."},
    {user_registered_successfully, u"A felhasználó sikeresen regisztrált és bejelentkezett."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-versenyek"},
    {copy_address_tooltip, u"Cím másolása"},
    {filter_tournaments_tooltip, u"Versenyek szűrése"},
    {next_page_tooltip, u"Következő oldal"},
    {previous_page_tooltip, u"Előző oldal"},
    {rating_star_label, u"{1}/5 csillag"},
    {location_permission_title, u"Helymeghatározási engedély"},
    {location_permission_content,
        u"Az alkalmazás az Ön helyadatait használja a közeli versenyek ajánlásához. Kérjük, "
        u"engedélyezze a helyhozzáférést az eszköz beállításaiban."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Nem sikerült betölteni a verseny részleteit (állapotkód: {1})"},
    // Language
    {select_language_dialog_title, u"Nyelv kiválasztása"},
    // Rating prompt
    {rate_us_content, u"Hogyan értékelnéd a Zenqua Tournament alkalmazást?"},
    {submit_button, u"Küldés"},
    // Website choice
    {pre_selection_title, u"Weboldal kiválasztása"},
    {pre_selection_info_text,
        u"Most ki kell választania egy weboldalt. Ha nem biztos benne, melyiket válassza, "
        u"egyszerűen válassza a lista első elemét."},
    {which_website_question, u"Melyik weboldalt válasszam itt?"},
    {help_title, u"Súgó"},
    {help_select_website_content,
        u"Ez az Ön klubjának vagy egy magánszemélynek a weboldala, ahol:\n- Minden felsorolt cím "
        u"megfelel a bővítményben beállítható két feltételnek:\n- Láthatóságuk engedélyezve van "
        u"ebben a listában\n- Bárki regisztrálhat játékosként\n\nA weboldalak az Ön helyétől való "
        u"távolság szerint vannak rendezve."},
    {website_list_prompt_start,
        u"Szeretné, hogy az Ön oldala is szerepeljen itt? Akkor telepítse a "},
    {website_list_prompt_link_text, u"Zenqua-versenyek"},
    {website_list_prompt_end, u" bővítményt a weboldalára."},
    {search_websites_label, u"Keresés az alábbi lista weboldalai között"},
    {select_website_hint, u"Válasszon weboldalt a listából"},
    {or_separator, u"VAGY"},
    {enter_website_manual_label, u"Adja meg a https:// vagy http:// kezdetű weboldalcímet"},
    {please_enter_website_error, u"Kérjük, adjon meg vagy válasszon ki egy weboldalcímet."},
    {selected_page_message, u"Kiválasztott oldal {1}"},
    {web_details_title, u"Weboldal adatai"},
    {supported_games_label, u"Támogatott játékok:"},
    {location_label, u"Helyszín"},
    {none_label, u"- Nincs"},
    {close_button, u"Bezárás"},
    {location_services_disabled, u"A helymeghatározás ki van kapcsolva."},
    {location_timeout_message, u"A tartózkodási helyét nem sikerült időben meghatározni."},
    {location_permission_denied, u"A helyhozzáférés megtagadva"},
    {location_permission_denied_forever, u"A helyhozzáférés véglegesen megtagadva."},
    {failed_to_reach_website,
        u"Nem sikerült elérni a megadott weboldalt vagy lekérni a konfigurációt. Kérjük, "
        u"ellenőrizze a címet."},
    {unexpected_error_website_reg, u"Váratlan hiba történt a weboldal regisztrálása során."},
    // QR scanner
    {point_camera_at_qr_code, u"Irányítsa a kamerát a QR-kódra"},
    {no_camera_available, u"Nem áll rendelkezésre kamera."},
    // Tournament toggle button
    {close_registration_button, u"Regisztráció lezárása"},
    {reopen_registration_button, u"Regisztráció újranyitása"},
    {start_final_match_button, u"A döntő mérkőzés indítása"},
    {reopen_tournament_button, u"A verseny újranyitása"},
    {back_to_drawn_matches_button, u"Vissza a kisorsolt mérkőzésekhez"},
    {processing_request, u"Kérés feldolgozása..."},
    {finalizing_match_draw, u"A mérkőzéssorsolás véglegesítése, kérjük, várjon..."},
    {server_timeout_error, u"A szerver túl lassan válaszol. Kérjük, próbálja újra később."},
    {finalization_error, u"Hiba a véglegesítés során."},
    // Tournament log in/out
    {log_in_out_title, u"Be-/kijelentkezés"},
    {loading_data_message, u"Adatok betöltése…"},
    {missing_token_or_id_error,
        u"A művelet nem hajtható végre. Hiányzó token vagy versenyazonosító."},
    // Shared texts
    {cancel_button, u"Mégse"},
    {save_button, u"Mentés"},
    {continue_button, u"Folytatás"},
    {skip_button, u"Kihagyás"},
    {yes, u"Igen"},
    {no, u"Nem"},
    {error_prefix, u"Hiba: "},
    {network_error, u"Hálózati hiba: {1}"},
    {not_authenticated_error, u"Nincs hitelesítve. Kérjük, jelentkezzen be."},
    {could_not_load_config_message, u"Nem sikerült betölteni a konfigurációt a weboldalról."},
    {sign_in_not_kept_message,
        u"Most be van jelentkezve, de a bejelentkezést nem sikerült menteni ezen a számítógépen: a "
        u"következő indításkor újra be kell jelentkeznie."},
    {unknown_player, u"Ismeretlen játékos"},
    {email_label, u"E-mail"},
    {password_label, u"Jelszó"},
    {col_name, u"Név"},
    {sign_in_menu, u"Bejelentkezés"},
    {edit_profile_menu, u"Profil szerkesztése"},
    {rate_us_title, u"Értékelj minket"},
    {load_tournament_menu, u"Verseny betöltése az adatbázisból"},
    {tournament_detail_title, u"Verseny részletei"},
    {end_tournament_button, u"A verseny befejezése"},
    {filter_no_filter, u"Nincs szűrő"},
    {app_name_styled, u"ZENQUA-VERSENYEK"},
    {registration_open, u"nyitva"},
    {registration_closed, u"zárva"},
    {winner_plural, u"Győztesek"},
    {winner_category_ideal_couple, u"A legideálisabb pár kategória győztese: "},
    {game_singles_tennis, u"Egyéni tenisz"},
    {game_doubles_tennis, u"Páros tenisz"},
    {game_singles_badminton, u"Egyéni tollaslabda"},
    {game_doubles_badminton, u"Páros tollaslabda"},
    {game_singles_table_tennis, u"Egyéni asztalitenisz"},
    {game_doubles_table_tennis, u"Páros asztalitenisz"},
    {game_singles_padel, u"Egyéni padel"},
    {game_doubles_padel, u"Páros padel"},
    {game_beach_volleyball, u"Strandröplabda"},
    {game_squash, u"Fallabda"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Versenyek"},
    {players_bottom_nav, u"Játékosok"},
    {ongoing_bottom_nav, u"Folyamatban"},
    {played_bottom_nav, u"Lejátszott"},
    {ongoing_matches_title, u"Zajló mérkőzések"},
    {matches_played_title, u"Lejátszott mérkőzések"},
    {reload_tournament_data_tooltip, u"Versenyadatok újratöltése"},
    {help_guides_menu_title, u"Útmutatók"},
    {run_intro_again_menu, u"Bemutató újraindítása"},
    {copy_link_menu, u"Link és útmutató másolása"},
    {share_qr_menu, u"Megosztás QR-kóddal"},
    {scan_qr_gallery_menu, u"QR-kód beolvasása a galériából"},
    {scan_qr_camera_menu, u"QR-kód beolvasása kamerával"},
    {could_not_open_link, u"Nem sikerült megnyitni a linket: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Frissítés érhető el"},
    {update_available_content, u"Új adatok érhetők el a versenyhez. Szeretné újratölteni?"},
    {reload_button, u"Újratöltés"},
    {later_button, u"Később"},
    {tournament_data_reloaded, u"A versenyadatok újratöltve."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Nyelv módosítása"},
    {change_club_website_menu, u"Klub weboldalának módosítása"},
    {about_app_menu, u"Az alkalmazásról"},
    {sign_out_menu, u"Kijelentkezés"},
    {about_app_dialog_description,
        u"A zenqua-versenyek platformot biztosítanak mindenféle egyéni és páros sportverseny "
        u"szervezéséhez."},
    {about_app_dialog_version, u"Verzió: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Útmutató a verseny megtekintéséhez:"},
    {copy_instructions_step1_app,
        u"1. Telepítse a \"zenqua-verseny\" alkalmazást a Google Playről:"},
    {copy_instructions_step2_website, u"2. Az alkalmazásban állítsa be a megfelelő klubweboldalt:"},
    {copy_instructions_step3_load, u"3. Keresse meg és töltse be a(z) {1}. számú versenyt."},
    {copy_instructions_step4_weblink, u"Vagy tekintse meg a versenyt közvetlenül a weben:"},
    {copy_instructions_success, u"A linket tartalmazó útmutató a vágólapra másolva."},
    {copy_instructions_no_tournament, u"Nincs kiválasztott aktív verseny."},
    {share_tournament_dialog_title, u"Verseny megosztása"},
    {share_tournament_dialog_content,
        u"Olvassa be ezt a kódot, hogy a versenyt közvetlenül az alkalmazásban nyissa meg."},
    {share_tournament_dialog_playstore, u"Vagy töltse le az alkalmazást a Google Playről"},
    {playstore_link_copied_message, u"A Play Store-link másolva!"},
    {no_active_tournament_message, u"Nincs kiválasztott aktív verseny."},
    {analyzing_image_message, u"Kép elemzése..."},
    {no_qr_found_message, u"A kiválasztott képen nem található QR-kód."},
    {failed_to_load_qr_message, u"Nem sikerült betölteni a QR-kódból: {1}"},
    {switch_website_confirm_message,
        u"Ez a verseny egy másik klub weboldalán van: {1}. Átvált rá? A jelenlegi weboldalon a "
        u"munkamenete véget ér."},
    {tournament_loaded_successfully_message, u"A verseny sikeresen betöltve!"},
    {tournament_loaded_from_link_message, u"A verseny betöltve a linkről!"},
    // Tournament options
    {add_organizer_menu, u"Szervező hozzáadása"},
    {please_log_in_message, u"Kérjük, jelentkezzen be a fiókjába."},
    // Home page
    {sign_in_with_email, u"Bejelentkezés e-maillel"},
    {create_new_account, u"Új fiók létrehozása"},
    {privacy_policy, u"Adatvédelmi irányelvek"},
    {terms_of_service, u"Felhasználási feltételek"},
    // Sign-in page and password reset
    {player_login_title, u"Játékos bejelentkezése"},
    {log_in_button, u"Bejelentkezés"},
    {forgot_password_button, u"Elfelejtette a jelszavát?"},
    {failed_to_log_in, u"A bejelentkezés sikertelen."},
    {connection_error, u"Kapcsolati hiba: {1}"},
    {reset_password_title, u"Jelszó visszaállítása"},
    {enter_your_email_label, u"Adja meg az e-mail-címét"},
    {please_enter_email_error, u"Kérjük, adja meg az e-mail-címét."},
    {send_button, u"Küldés"},
    {forgot_password_success_message,
        u"Ha ez a cím regisztrálva van, e-mailt kap a visszaállítási útmutatóval."},
    // Tournament list
    {tournaments_title, u"Versenyek ({1})"},
    {search_tournaments_hint, u"Keresés név szerint..."},
    {filter_open_registration, u"Csak nyitott regisztráció"},
    {filter_still_playing, u"Még folyamatban"},
    {filter_only_closed, u"Csak lezártak"},
    {filter_where_i_am_logged_in, u"Ahol be vagyok jelentkezve"},
    {filter_where_i_am_not_logged_in, u"Ahol nem vagyok bejelentkezve"},
    {filter_where_i_am_admin, u"Ahol adminisztrátor vagyok"},
    {filter_where_i_am_not_admin, u"Ahol nem vagyok adminisztrátor"},
    {tooltip_registration_open, u"Regisztráció nyitva"},
    {tooltip_registration_closed, u"Regisztráció lezárva"},
    {tooltip_tournament_active, u"Verseny aktív"},
    {tooltip_tournament_closed, u"Verseny lezárva"},
    {load_more_button, u"Továbbiak betöltése"},
    {no_tournaments_for_filter, u"Ehhez a szűrőhöz nem található verseny."},
    {selected_tournament_id_message, u"Kiválasztott versenyazonosító: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statisztika"},
    {error_title, u"Hiba"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Név és típus"},
    {tab_match_results, u"Mérkőzéseredmények"},
    {tab_player_rights, u"Játékosjogok"},
    {tab_special_group, u"Speciális csoport"},
    {tab_winner, u"Győztes"},
    {tab_location, u"Helyszín"},
    {tab_other, u"Egyéb"},
    {tab_post, u"Bejegyzés"},
    {tab_test_delete, u"Teszt/Törlés"},
    {progress_label, u"Haladás: {1} % kész."},
    {estimated_time_to_finish_label, u"Becsült befejezési idő: {1} óra és {2} perc."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Versenyazonosító: {1}"},
    {tournament_name_display, u"Név: {1}"},
    {registered_players_with_max_label, u"Regisztrált játékosok: {1} a maximum {2} főből"},
    {registered_players_label, u"Regisztrált játékosok: {1}"},
    {registration_status_display, u"Regisztráció állapota: {1}"},
    {tournament_status_label, u"Verseny állapota: {1}"},
    {tournament_status_playing, u"A verseny még folyik"},
    {tournament_status_closed, u"A verseny lezárult"},
    {created_date_label, u"Létrehozva: {1}"},
    {organizer_label, u"Szervező: {1}"},
    {address_copied_message, u"Cím másolva"},
    {latitude_label, u"Szélesség"},
    {longitude_label, u"Hosszúság"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Verseny neve:"},
    {tournament_type_label, u"Verseny típusa:"},
    {number_of_courts_label, u"Pályák száma:"},
    {court_singular, u"pálya"},
    {court_plural, u"pálya"},
    {average_match_result_label, u"Átlagos mérkőzéseredmény:"},
    {games_per_hour_label, u"Játszmák óránként egy pályán:"},
    {announce_end_of_round_label, u"Forduló végének bejelentése:"},
    {announce_option_no, u"1. Nem"},
    {announce_option_yes_no_service, u"2. Igen, adogatás nélkül"},
    {announce_option_yes_with_service, u"3. Igen, adogatással"},
    {players_can_enter_results_label, u"Beírhatják-e a játékosok a mérkőzések eredményét?"},
    {other_players_can_see_tournament_label, u"Láthatják-e más játékosok az Ön versenyét?"},
    {max_players_label, u"Regisztrált játékosok maximális száma:"},
    {max_players_no_limit, u"Nincs korlát"},
    {player_name_display_label, u"Játékosnevek megjelenítése:"},
    {display_option_full, u"Teljes nevek"},
    {display_option_abbreviated, u"Rövidített nevek"},
    {skip_matches_in_special_group_label,
        u"Kihagyja azokat a mérkőzéseket, ahol 2 speciális csoportbeli játékos játszana együtt?"},
    {skip_matches_out_of_special_group_label,
        u"Kihagyja azokat a mérkőzéseket, ahol 2 nem speciális csoportbeli játékos játszana "
        u"együtt?"},
    {winner_determination_label, u"A verseny győztesének meghatározása:"},
    {winner_option_from_all, u"1 az összes játékos közül"},
    {winner_option_outside_special, u"1 a speciális csoporton kívülről"},
    {winner_option_separately, u"2 külön (1 a speciális csoportból és 1 azon kívülről)"},
    {min_matches_for_winner_label,
        u"A győztesnek nyilvánításhoz szükséges lejátszott mérkőzések minimális száma:"},
    {can_suspended_player_win_label,
        u"Nyilvánítható-e győztesnek az a játékos, akinek a részvétele jelenleg fel van "
        u"függesztve?"},
    {location_tap_to_move_label, u"Helyszín (koppintson a térképre az áthelyezéshez):"},
    {not_authorized_to_change_location, u"Nincs jogosultsága a helyszín módosításához."},
    {cannot_change_location_after_closing,
        u"A helyszín a lezárás után 24 órán túl már nem módosítható."},
    {show_payment_control_label, u"Megjelenjen a nevezési díj befizetésének nyilvántartása?"},
    {allow_final_match_label,
        u"A verseny lezárása után engedélyezi a döntő mérkőzést a legjobb pár meghatározására?"},
    {when_enough_players_available_label, u"Ha elegendő játékos áll rendelkezésre:"},
    {draw_immediately_option,
        u"Azonnal sorsoljon új mérkőzést. Ez a lehetőség csökkenti a változatosságot."},
    {wait_to_draw_option, u"Várjon a sorsolással az összes mérkőzés végéig."},
    {create_post_label,
        u"Külön bejegyzés létrehozása ehhez a versenyhez (csak a weboldal adminisztrátorainak)"},
    {welcome_text_label,
        u"A verseny üdvözlőszövege. HTML engedélyezett. (Csak adminisztrátoroknak)"},
    {welcome_text_hint, u"Írja ide az üdvözlőszöveget..."},
    {reset_tournament_warning,
        u"A jelölőnégyzet bejelölésével minden mérkőzéseredmény törlődik, és a verseny visszakerül "
        u"nyitott regisztrációs állapotba. Ennek köszönhetően kipróbálhatja a verseny menetét, és "
        u"visszatérhet az alapállapothoz. (Visszavonhatatlan változtatás!)"},
    {delete_tournament_warning,
        u"A jelölőnégyzet bejelölésével a verseny rekordja mentéskor törlődik. (Visszavonhatatlan "
        u"változtatás!)"},
    {confirm_reset_title, u"Visszaállítás megerősítése"},
    {confirm_reset_content,
        u"Biztosan törölni szeretné az összes mérkőzéseredményt, és újra megnyitni a "
        u"regisztrációt? Ez a művelet nem vonható vissza."},
    {confirm_deletion_title, u"Törlés megerősítése"},
    {confirm_deletion_content,
        u"Biztosan törölni szeretné a teljes versenyt? Ez nem vonható vissza!"},
    {confirm_button, u"Megerősítés"},
    {not_authorized_generic, u"Nincs jogosultsága a verseny paramétereinek módosításához."},
    {cannot_change_params_after_closing,
        u"A verseny paraméterei a lezárás után 24 órán túl már nem módosíthatók."},
    {variables_for_estimation_note, u"– A verseny végének becsléséhez használt változók."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Nincs jogosultsága a(z) {1}. számú verseny paramétereinek módosításához."},
    {location_coordinates_label, u"Szél: {1}, Hossz: {2}"},
    // Tournament description view
    {read_more_button, u"Több megjelenítése"},
    {read_less_button, u"Kevesebb megjelenítése"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"1. lépés: Csatlakozás a versenyhez"},
    {wizard_step1_desc,
        u"Szervezőként általában Ön is részt vesz a versenyen. Ha csak irányítja, ezt a lépést "
        u"kihagyhatja."},
    {wizard_btn_join, u"Csatlakozás"},
    {wizard_btn_skip, u"Kihagyás"},
    {wizard_step2_title, u"2. lépés: Játékosok hozzáadása"},
    {wizard_step2_desc, u"Önnek {1} játékosa van. Legalább {2} szükséges a kezdéshez."},
    {wizard_btn_add_from_db, u"Hozzáadás adatbázisból"},
    {wizard_btn_register_new, u"Új regisztrálása"},
    {wizard_step3_title, u"3. lépés: Regisztráció lezárása"},
    {wizard_step3_desc,
        u"Elegendő játékosa van. Zárja le a regisztrációt a verseny menetrendjének "
        u"előkészítéséhez."},
    {wizard_btn_close_registration, u"Regisztráció lezárása"},
    {wizard_step4_title, u"4. lépés: Játékok indítása"},
    {wizard_step4_desc,
        u"A regisztráció lezárult. Lépjen a 'Folyamatban' fülre az első mérkőzésforduló "
        u"létrehozásához."},
    {wizard_btn_go_to_ongoing, u"Ugrás a folyamatban lévő mérkőzésekhez"},
    {wizard_snack_select_ongoing, u"Kérjük, válassza ki alul a 'Folyamatban' fület."},
    {wizard_error_msg, u"Hiba: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"MÉRKŐZÉS AZONOSÍTÓJA:{1} {2} kezdi a játékot."},
    {team_1_label, u"1. csapat"},
    {team_2_label, u"2. csapat"},
    {position_L1, u"B1"},
    {position_R1, u"J1"},
    {position_L2, u"B2"},
    {position_R2, u"J2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Eredmény megadása"},
    {hide_checkbox_label, u"Elrejtés"},
    {score_1_label, u"1. pontszám"},
    {score_2_label, u"2. pontszám"},
    {no_matches_to_play, u"Jelenleg nincs lejátszandó mérkőzés."},
    {matches_not_drawn_yet, u"A mérkőzéseket még nem sorsolták ki."},
    {close_registration_to_draw,
        u"Amint lezárja a játékosok regisztrációját, megtörténik a mérkőzések sorsolása."},
    {tournament_is_closed, u"A verseny lezárult."},
    {error_during_request, u"Hiba a kérés során: {1}"},
    {an_error_occurred, u"Hiba történt: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"A verseny szervezőjeként most a következőket teheti:"},
    {continue_to_next_round_button, u"Tovább a következő fordulóra"},
    {hide_message_button, u"Üzenet elrejtése"},
    {special_group_notice_title,
        u"A beállítások szerint minden csapatba ki kell választani egy játékost a speciális "
        u"csoportból. A speciális csoportban nincs elég játékos."},
    {special_group_notice_do_at_least, u"Tegye meg legalább az egyiket az alábbiak közül:"},
    {special_group_notice_option1,
        u"1. Adja hozzá a szükséges számú játékost a speciális csoporthoz."},
    {special_group_notice_option2,
        u"2. Módosítsa ennek a paraméternek a beállítását: Verseny szerkesztése ... ->Játékosok "
        u"speciális csoportja->Kihagyja azokat a mérkőzéseket, ahol 2 nem speciális csoportbeli "
        u"játékos játszana együtt?"},
    // Final four
    {select_final_pairings_title, u"VÉGSŐ PÁROSÍTÁSOK KIVÁLASZTÁSA"},
    {confirm_pairings_button, u"Párosítások megerősítése"},
    {final_match_title, u"Döntő mérkőzés"},
    {points_label, u"Pontok"},
    {save_result_button, u"Eredmény mentése"},
    {final_result_label, u"Végeredmény"},
    {edit_final_result_tooltip, u"Végeredmény szerkesztése"},
    // Players table and player options
    {players_count_header, u"Játékosok ({1})"},
    {registration_status, u"A regisztráció {1}"},
    {registration_max_players_reached, u", de elérte a maximális játékosszámot"},
    {no_players_yet, u"Még egy játékos sem regisztrált a versenyre."},
    {col_order, u"Sorrend"},
    {col_state, u"Állapot"},
    {col_match_count, u"Mérkőzések\nszáma"},
    {col_won, u"Nyert"},
    {col_lost, u"Vesztett"},
    {col_ratio, u"Arány"},
    {col_trend, u"Trend"},
    {col_payment, u"Fizetés"},
    {col_residue, u"Hátralévő"},
    {log_in_tournament, u"Bejelentkezés a versenybe"},
    {log_out_tournament, u"Kijelentkezés a versenyből"},
    {add_player_from_db, u"Játékos hozzáadása az adatbázisból"},
    {register_new_player, u"Új játékos regisztrálása és hozzáadása"},
    {remove_player_from_tournament, u"Játékos eltávolítása a versenyből"},
    {suspend_player_game, u"Játékos játékának felfüggesztése"},
    {restore_player_game, u"Játékos játékának visszaállítása"},
    {add_player_special_group, u"Játékos hozzáadása a speciális csoporthoz"},
    {remove_player_special_group, u"Játékos eltávolítása a speciális csoportból"},
    {confirm_payment, u"Fizetés megerősítése"},
    {remove_payment, u"Fizetés eltávolítása"},
    // Played games
    {filter_by_player_label, u"Szűrés játékos szerint:"},
    {no_matches_played_yet, u"Még egyetlen mérkőzést sem játszottak le."},
    {match_id_display, u"MÉRKŐZÉS AZONOSÍTÓJA: {1}"},
    {edit_match_results_tooltip, u"Mérkőzéseredmények szerkesztése"},
    // Player statistics
    {please_select_a_player, u"Kérjük, válasszon játékost:"},
    {statistical_data_for_player, u"Statisztikai adatok {1} számára"},
    {no_players_for_statistics,
        u"A versenyben nincsenek játékosok, akiknek a statisztikáját meg lehetne jeleníteni."},
    {col_header_player, u"Játékos"},
    {col_header_team_left, u"Csapat\nBal"},
    {col_header_team_right, u"Csapat\nJobb"},
    {col_header_opponent, u"Ellenfél"},
    {col_header_opponent_left, u"Ellenfél\nBal"},
    {col_header_opponent_right, u"Ellenfél\nJobb"},
    {col_header_total, u"Összesen"},
    // Match result correction
    {edit_match_id_title, u"Mérkőzésazonosító szerkesztése: {1}"},
    {please_enter_valid_scores, u"Kérjük, adjon meg érvényes pontszámokat."},
    {match_hidden_label, u"(Mérkőzés elrejtve)"},
    {editing_not_allowed,
        u"Az eredmények szerkesztése jelenleg nem engedélyezett ebben a versenyben."},
    {no_played_matches_to_edit, u"Nincs szerkeszthető lejátszott mérkőzés."},
    // Shown by several match play screens
    {no_tournament_data, u"Nincsenek elérhető versenyadatok."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Fizetések megerősítése"},
    {all_payments_recorded, u"Minden fizetés rögzítve van."},
    {remove_payments_title, u"Fizetések eltávolítása"},
    {no_payments_to_remove, u"Nincs eltávolítható fizetés."},
    {add_to_special_group_title, u"Hozzáadás a speciális csoporthoz"},
    {no_players_to_select, u"Nincs kiválasztható játékos."},
    {remove_from_special_group_title, u"Eltávolítás a speciális csoportból"},
    {special_group_is_empty, u"A speciális csoport üres."},
    {suspend_player_title, u"Játékos felfüggesztése"},
    {no_active_players_to_suspend, u"Nincs felfüggeszthető aktív játékos."},
    {restore_player_title, u"Játékos visszaállítása"},
    {no_players_to_restore, u"Nincs visszaállítható játékos."},
    {all_players_option, u"Minden játékos"},
    {search_player_label, u"Játékos keresése"},
    {request_failed_message, u"A kérés sikertelen: {1}"},
    // Add player page
    {add_player_title, u"Játékos hozzáadása"},
    {done_player_added_button, u"Kész. A játékos hozzáadva."},
    {loading_title, u"Betöltés..."},
    // Create player page
    {create_new_player_title, u"Új játékos létrehozása"},
    {create_player_button, u"Játékos létrehozása"},
    {first_name_label, u"Keresztnév"},
    {last_name_label, u"Vezetéknév"},
    {network_error_registration, u"Hálózati hiba a regisztráció során: {1}"},
    {outcome_not_known_message, u"A művelet talán végrehajtódott; nem tudni, hogy megtörtént-e."},
    {tournament_reload_failed,
        u"A versenyt nem sikerült újratölteni, az oldal a korábbi állapotában mutatja: {1}"},
    {network_error_joining, u"Hálózati hiba a versenyhez való csatlakozás során: {1}"},
    // Remove player page
    {remove_player_title, u"Játékos eltávolítása"},
    {search_label, u"Keresés"},
    {no_players_for_removal, u"Nincs eltávolítható játékos."},
    {selected_tournament_changed,
        u"Időközben egy másik verseny lett kiválasztva. Semmi sem lett mentve."},
    {no_tournament_selected_error, u"Nincs kiválasztott verseny."},
    // Registration page
    {player_registration_title, u"Játékos regisztrációja"},
    {surname_label, u"Vezetéknév"},
    {register_button, u"Regisztráció"},
    // Profile editing and deletion
    {display_name_label, u"Megjelenített név"},
    {new_password_label, u"Új jelszó"},
    {repeat_password_label, u"Jelszó megismétlése"},
    {save_changes_button, u"Változtatások mentése"},
    {delete_profile_button, u"Profil törlése"},
    {delete_profile_dialog_title, u"Törli a profilt?"},
    {delete_profile_dialog_content,
        u"Ez a művelet visszavonhatatlan. Minden adata véglegesen törlődik. Biztosan folytatja?"},
    {delete_button_label, u"TÖRLÉS"},
    {first_name_required_error, u"A keresztnév megadása kötelező"},
    {last_name_required_error, u"A vezetéknév megadása kötelező"},
    {display_name_required_error, u"A megjelenített név megadása kötelező"},
    {repeat_password_error, u"Kérjük, ismételje meg az új jelszót"},
    {passwords_do_not_match_error, u"A jelszavak nem egyeznek"},
    {failed_to_load_profile, u"Nem sikerült betölteni a profilt."},
    {failed_to_delete_profile, u"Nem sikerült törölni a profilt."},
    // Create tournament page
    {create_a_new_tournament_title, u"Új verseny létrehozása"},
    {unknown_type_label, u"Ismeretlen típus"},
    {confirm_create_tournament_dialog_title, u"Verseny létrehozása"},
    {confirm_create_tournament_dialog_content,
        u"Biztosan létre szeretne hozni egy új, \"{1}\" típusú versenyt?"},
    {create_button_label, u"Létrehozás"},
    {error_loading_tournament_types, u"Hiba a versenytípusok betöltésekor: {1}"},
    // Add organizer page
    {search_user_label, u"Felhasználó keresése"},
    {done_button, u"Kész"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Általános súgó"},
    {help_create_tournament_title, u"Hogyan hozhat létre versenyt?"},
    {help_log_in_tournament_title, u"Hogyan jelentkezhet be a versenybe?"},
    {help_basic_management_tournament_title, u"A verseny alapvető kezelése"},
    {help_advanced_management_tournament_title, u"A verseny haladó kezelése"},
    {help_example1_title, u"1. példa: nyitott regisztráció"},
    {help_example2_title, u"2. példa: a verseny közben"},
    {help_example3_title, u"3. példa: befejezett egyéni verseny"},
    {help_example4_title, u"4. példa: befejezett páros verseny"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Szeretné megnyitni a példaversenyt adminisztrátori joggal, hogy kipróbálhassa a "
        u"verseny kezelését?"},
    {next_steps_title, u"Következő lépések"},
    {next_guides_prompt,
        u"Nagyszerű! Most végigmehet a két leggyakoribb tevékenység útmutatóján, vagy egyenesen az "
        u"alkalmazásra léphet."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Ha új itt, kezdje a 'Súgó' ikon alatti súgóval.\n(2) Ellenkező esetben fedezze fel "
        u"az alkalmazást önállóan: nyisson meg egy meglévő versenyt az adatbázisból, vagy hozzon "
        u"létre sajátot."},
    {help_general_step2,
        u"Az alkalmazásnak négy fő füle van:\n(1) 'Versenyek': a versenyek kiválasztása és "
        u"beállításaik.\n(2) 'Játékosok': a játékosok kezelése.\n(3) 'Folyamatban': az aktuális "
        u"mérkőzések és eredményeik megadása.\n(4) 'Lejátszott': a lejátszott mérkőzések listája."},
    {help_create_tournament_step1,
        u"(1) Az alkalmazás első indításakor nincs kiválasztott verseny.\n(2) Új versenyt a "
        u"'Versenyek' fülön lehet létrehozni.\n(3) Nyomja meg a 'Továbbiak' gombot."},
    {help_create_tournament_step2,
        u"(1) A menü felajánlja egy meglévő verseny betöltését az adatbázisból.\n(2) Vagy egy "
        u"saját verseny létrehozását."},
    {help_create_tournament_step3,
        u"(1) Nyomja meg a kívánt versenytípus gombját.\n(2) Erősítse meg, hogy a versenyt létre "
        u"kell hozni."},
    {help_create_tournament_step4,
        u"(1) Az új verseny megjelenik a 'Versenyek' fülön.\n(2) A 'Verseny részletei' mappában is "
        u"megjelenik.\n(3) Itt látható a verseny száma.\n(4) Itt látható a szervezője."},
    {help_log_in_tournament_step1,
        u"(1) Ez az útmutató az '1. példa' mintaversenyt használja.\n(2) A versenyre a "
        u"regisztráció nyitva van.\n(3) A szervező a játékok kezdete előtt lezárja a "
        u"regisztrációt.\n(4) Eddig 13 játékos regisztrált."},
    {help_log_in_tournament_step2,
        u"(1) A 'Játékosok' fül a regisztrált játékosokat listázza.\n(2) Nyomja meg ezt a gombot, "
        u"hogy regisztráljon; a mérkőzések kisorsolása után a sajátjait a 'Folyamatban' fülön "
        u"találja."},
    {help_log_in_tournament_step3,
        u"(1) Minden játékos egyénileg regisztrál vagy jelentkezik ki.\n(2) A szervező hozzáadhat "
        u"játékosokat az adatbázisból, vagy új játékosokat regisztrálhat és adhat hozzá."},
    {help_basic_management_tournament_step1,
        u"(1) Ez egy mintaverseny.\n(2) A regisztrációja már lezárult."},
    {help_basic_management_tournament_step2,
        u"(1) A regisztrációs link nem működik, amíg a regisztráció lezárva van.\n(2) A szervező "
        u"egyenként adhat hozzá játékosokat a játékosadatbázisból, a verseny alatt is. A weboldal "
        u"adminisztrátora adatvédelmi okokból korlátozhatja a hozzáférést ehhez az adatbázishoz."},
    {help_basic_management_tournament_step3,
        u"(1) Itt dönti el a szervező, hogy a játékosok regisztrálhatnak-e."},
    {help_basic_management_tournament_step4,
        u"(1) Ezeket a módosításokat csak a verseny adminisztrátora végezheti el."},
    {help_basic_management_tournament_step5,
        u"(1) Ha elég mérkőzést lejátszottak, a szervező itt fejezi be a versenyt."},
    {help_advanced_management_tournament_step1,
        u"(1) Ez egy mintaverseny.\n(2) Ezen a fülön található a verseny összes beállítása."},
    {help_advanced_management_tournament_step2,
        u"(1) A rendelkezésre álló pályák száma.\n(2) A verseny neve.\n(3) A verseny típusa."},
    {help_advanced_management_tournament_step3,
        u"(1) A verseny várható időtartamának becsléséhez használt változók."},
    {help_advanced_management_tournament_step4,
        u"(1) Ezek a beállítások vegyes párokat alkotnak (férfi + nő, felnőtt + gyerek).\n(2) A "
        u"változtatások a mentés gombbal menthetők, amelyet csak az adminisztrátor használhat."},
    {help_advanced_management_tournament_step5,
        u"(1) Adminisztrátori jogok további személyeknek is adhatók."},
    {help_example1_step1,
        u"(1) 13 világklasszis teniszező, 7 férfi és 6 nő regisztrált.\n(2) A regisztráció még "
        u"nyitva van.\n(3) Ezt a mintaversenyt bármely felhasználó módosíthatja. Ha a kezdeti "
        u"beállításokkal szeretné újrakezdeni, kattintson a 'Versenyek' fülre."},
    {help_example1_step3, u"(1) Erre a versenyre ezen a linken keresztül is regisztrálhat."},
    {help_example1_step4, u"(1) Itt látható a szervező neve, aki minden beállítást módosíthat."},
    {help_example1_step5,
        u"(1) A játékosok bármikor szünetet tarthatnak, és a szünet alatt nem kapnak mérkőzést "
        u"(itt a 4. játékos).\n(2) A szervező nyilvántarthatja a nevezési díjak befizetését (itt a "
        u"2., a 4. és a 6. játékos fizetett).\n(3) A szüneteltetés, a játékosok hozzáadása, a "
        u"speciális csoport és a fizetések ezzel a gombbal érhetők el."},
    {help_example1_step6,
        u"(1) Az adminisztrátor bármely játékost szüneteltethet és visszaállíthat, a játékos csak "
        u"önmagát; a szünetek a táblázatban látszanak.\n(2) A szervező egyenként adhat hozzá "
        u"játékosokat a játékosadatbázisból, a verseny alatt is. A weboldal adminisztrátora "
        u"adatvédelmi okokból korlátozhatja a hozzáférést ehhez az adatbázishoz.\n(3) A "
        u"regisztrációs link csak addig érhető el más játékosok számára, amíg a regisztráció "
        u"nyitva van."},
    {help_example1_step7,
        u"(1) A szervező játékosokat helyezhet a speciális csoportba (itt az összes nőt); a nevük "
        u"színnel kiemelve jelenik meg.\n(2) A rögzített nevezésidíj-befizetések itt kezelhetők."},
    {help_example2_step1,
        u"(1) Ugyanaz a 13 játékos, mint az első példában.\n(2) A regisztráció lezárult.\n(3) Ezt "
        u"a mintaversenyt bármely felhasználó módosíthatja. Ha a kezdeti beállításokkal szeretné "
        u"újrakezdeni, kattintson a 'Versenyek' fülre."},
    {help_example2_step2,
        u"(1) A példa visszaállításához nyissa meg a 'Teszt/Törlés' fület.\n(2) Jelölje be a "
        u"versenyt törlő jelölőnégyzetet.\n(3) Mentse a változtatást.\n(4) Indítsa újra ezt a "
        u"súgót."},
    {help_example2_step3,
        u"(1) Minden játékos 3 vagy 4 mérkőzést játszott. A szám utáni \"!\" azt a játékost "
        u"jelöli, aki még nem játszott elég mérkőzést ahhoz, hogy győztesnek nyilvánítsák."},
    {help_example2_step4,
        u"(1) Itt állíthatja be, hány mérkőzést kell egy játékosnak lejátszania ahhoz, hogy "
        u"győztesnek nyilvánítsák."},
    {help_example2_step5,
        u"(1) Megnyert játszmák (vagy pontok).\n(2) Elvesztett játszmák (vagy pontok).\n(3) Ezek "
        u"aránya, amely a rangsort eldönti.\n(4) A trend: hány mérkőzést nyert vagy vesztett "
        u"zsinórban.\n(5) Amikor a fordulót le kell zárni: az egyes játékosok még hátralévő "
        u"mérkőzései."},
    {help_example2_step6,
        u"(1) A versenyforduló végének lekérése megmutatja a verseny becsült időtartamát."},
    {help_example2_step7,
        u"(1) A megbízható becsléshez ellenőrizze és igazítsa ki a *-gal jelölt paramétereket."},
    {help_example2_step8,
        u"(1) A mérkőzéseket a rendelkezésre álló pályák számának megfelelően sorsolják.\n(2) A "
        u"kiemelt sor a verseny számát és nevét, valamint a kezdő játékost mutatja.\n(3) 1. "
        u"csapat, bal oldal.\n(4) 1. csapat, jobb oldal: ez a játékos adogat először.\n(5) 2. "
        u"csapat, bal oldal.\n(6) 2. csapat, jobb oldal."},
    {help_example2_step9,
        u"(1) Egy mérkőzés kihagyásához jelölje be ezt a négyzetet, és nyomja meg a Mentés "
        u"gombot.\n(2) Az eredmény mezője.\n(3) A mentés gomb a beállításoknak megfelelően "
        u"kisorsolja a következő mérkőzést; csak a mérkőzés egyik játékosa, a szervező vagy a "
        u"weboldal adminisztrátora használhatja."},
    {help_example3_step1,
        u"(1) Az előző példák 12 teniszezője egyéni tollaslabdát játszik, nemtől függetlenül.\n(2) "
        u"A regisztráció lezárult.\n(3) Ezt a mintaversenyt bármely felhasználó módosíthatja. Ha a "
        u"kezdeti beállításokkal szeretné újrakezdeni, kattintson a 'Versenyek' fülre."},
    {help_example3_step3,
        u"(1) A verseny véget ért.\n(2) Kihirdetik a legideálisabb pár kategória győzteseit és a "
        u"legjobb játékos kategória győztesét."},
    {help_example3_step4,
        u"(1) A játékosok eltérő számú mérkőzést játszottak, mert a mintajátékosok, Mila Varenko "
        u"és Teodor Halvik, félúton megszakították a versenyt.\n(2) Mila Varenko és Teodor Halvik "
        u"neve mellett a jelölőnégyzet mutatja, hogy még mindig szüneteltetnek."},
    {help_example3_step5,
        u"(1) A rangsort nem a lejátszott mérkőzések száma dönti el, hanem a nyert és vesztett "
        u"pontok aránya.\n(2) A fordulót nem kell befejezni, például ha Mila Varenko és Teodor "
        u"Halvik nem tér vissza, és a körmérkőzés nem fejezhető be."},
    {help_example3_step6,
        u"(1) Ezzel a beállítással megakadályozható, hogy egy távol lévő játékost győztesnek "
        u"nyilvánítsanak."},
    {help_example3_step7,
        u"(1) Az összes lejátszott mérkőzés táblázata.\n(2) A játékos szerinti szűrés csak "
        u"bejelentkezve működik."},
    {help_example3_step8,
        u"(1) Játékosszűrő beállításával megnyithatja az adott játékos részletes statisztikáját."},
    {help_example3_step9, u"(1) A szervező kijavíthatja a hibásan megadott eredményt."},
    {help_example4_step1,
        u"(1) 6 teniszező, 3 férfi és 3 nő strandröplabdázik.\n(2) A regisztráció lezárult.\n(3) A "
        u"verseny már lezárult, mert a forduló véget ért.\n(4) Ezt a mintaversenyt bármely "
        u"felhasználó módosíthatja. Ha a kezdeti beállításokkal szeretné újrakezdeni, kattintson a "
        u"'Versenyek' fülre."},
    {help_example4_step3,
        u"(1) A játékosok nagyon eltérő számú mérkőzést játszottak; ezt a speciális csoport "
        u"beállításai okozzák."},
    {help_example4_step4,
        u"(1) Ez a beállítás nem enged két speciális csoportbeli tagot egy párba (nincs nő + nő "
        u"pár).\n(2) Ez a beállítás megengedi a két speciális csoporton kívüli játékosból álló "
        u"párokat (férfi + férfi párok)."},
    {help_example4_step5,
        u"(1) Váltson a 'Lejátszott' fülre.\n(2) Szűrőként egy nő van kiválasztva.\n(3) Ő mindig "
        u"csak férfiakkal játszott párban, ellenfelei pedig férfi + nő vagy férfi + férfi párok "
        u"voltak."},
    {help_example4_step6,
        u"(1) Az ő statisztikája, soronként olvasva.\n(2) Minden sor a másik játékos nevével "
        u"kezdődik.\n(3) Ez az oszlop azokat a mérkőzéseket számolja, amelyeken az a játékos volt "
        u"a bal oldali partnere.\n(4) Ez az oszlop azokat a mérkőzéseket számolja, amelyeken az a "
        u"játékos volt a jobb oldali partnere."},
    {help_example4_step7,
        u"(1) Ez az oszlop az adott játékos elleni mérkőzéseket számolja.\n(2) Ez az oszlop "
        u"összeadja a partnerként és ellenfélként játszott mérkőzéseket.\n(3) A táblázatból "
        u"látszik, hogy soha nem játszott nővel párban, és minden férfival egyszer játszott.\nÍgy "
        u"a verseny fordulója, amely azt kérte, hogy a beállítások által megengedett mértékben "
        u"mindenki mindenkivel játsszon, lezárult."},
    {help_example4_step8,
        u"(1) Egy forduló akkor ér véget, ha egyik játékosnak sincs hátralévő mérkőzése. Párosban "
        u"akkor is véget érhet, ha legfeljebb 3 játékosnak marad 1 mérkőzése, és nem található 4 "
        u"olyan játékos, akik még nem játszottak együtt."},
    {help_example4_step9,
        u"(1) A szűrő az egyik férfira van állítva.\n(2) A férfiak 2 mérkőzéssel többet "
        u"játszottak, mint a speciális csoport tagjai (a nők)."},
    {help_example4_step10,
        u"(1) Ez a férfi minden játékossal játszott, és az adogatás egyenletesen váltakozott."},
    {help_example4_step11,
        u"(1) Hány további mérkőzésre lenne szükség ahhoz, hogy minden pár kétszer találkozzon, és "
        u"így az adogatás váltakozzon? Próbálja ki ezt a paramétert."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Ez az alkalmazás segít a zenqua-versenyek kezelésében."},
    {intro_slide1_subtitle,
        u"Olyan sportágakban szervezheti őket, mint a tenisz, a padel, a tollaslabda, a fallabda "
        u"vagy a strandröplabda."},
    {intro_slide2_title, u"A zenqua-versenyeken senki sem esik ki."},
    {intro_slide2_subtitle,
        u"Mindenki mindenki ellen játszik — a játékosok számától függően néha többször is."},
    {intro_slide3_title,
        u"A verseny minden adata a felhőben tárolódik, hogy megosztható legyen más játékosokkal."},
    {intro_slide3_subtitle, u"A felhőtárhely helyét a beállításokban választhatja ki."},
    {intro_slide4_title, u"Ebben az alkalmazásban saját versenyt hozhat létre."},
    {intro_slide4_subtitle,
        u"Minden felhő más-más sportágakat támogathat, és eltérő felhasználói jogosultságokat "
        u"adhat."},
    {intro_slide5_title, u"A rugalmas beállításoknak köszönhetően minden verseny más lehet."},
    {intro_slide5_subtitle, u"A versenyt előre, tesztmódban akár szimulálhatja is."},
    {intro_slide6_title,
        u"Határozzon meg egy speciális csoportot a mérkőzéspárosítások testreszabásához."},
    {intro_slide6_subtitle,
        u"Például csak vegyes párokat vagy felnőtt + gyerek párosításokat engedélyezhet."},
    {intro_slide7_title,
        u"A játékosok maguk regisztrálhatnak, jelenthetnek eredményt vagy szüneteltethetik a "
        u"részvételüket."},
    {intro_slide7_subtitle, u"Ezek a műveletek a felhőben beállított jogosultságoktól függenek."},
    {intro_slide8_title, u"A győztes a legjobb győzelem–vereség arányú játékos."},
    {intro_slide8_subtitle,
        u"A speciális csoport beállításaitól vagy egy döntő mérkőzéstől függően több győztes is "
        u"lehet."},
    {intro_title_not_found, u"A cím nem található"},
    {intro_subtitle_not_found, u"Az alcím nem található"},
    {intro_asset_not_found, u"Eszköz nem található:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Súgó és megosztás"},
    {player_options_button, u"Játékos beállításai"},
    {settings_menu_button, u"Beállítások"},
    {tournament_options_button, u"Verseny beállításai"},
};

// Receives the whole array, so it has to stand after the last entry. Some entries depend on
// details that are easy to lose in an edit. Adjacent literals are joined without a separator, so
// the space ending a piece is part of the sentence. The three website_list_prompt texts carry
// their own spaces at the joins: "telepítse a " + "Zenqua-versenyek" + " bővítményt a
// weboldalára." The form "a(z)" before {1} covers both Hungarian articles, since the right one
// depends on the sound that follows. court_singular and court_plural are both "pálya" because a
// Hungarian noun stays singular after a number.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the index is computed during compilation, so an array that indexTexts cannot
// evaluate as a constant expression stops the build instead of failing at run time. It also needs
// no start-up code and is ready even if an object of this class is constructed while other globals
// are still being initialized. Both kTexts and kTable have static storage duration and last until
// the program ends. Making either one a local variable would end that guarantee for whatever
// refers to it. The index is derived from the array, so a new or changed entry needs no second
// edit here.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work happens in the initializer list: the base gets "hu", the ISO 639-1 code for
// Hungarian, and the finished table, and nothing is left for the body. The code and the table must
// name the same language, because nothing in this constructor compares them; with a different code
// here, the Hungarian texts would be registered under another language. QStringLiteral lays out
// the string data at compile time, so passing the code needs no conversion from a narrow string.
// Constructing several objects is cheap on this side, since each passes the same kTable and builds
// no index of its own.
AppLocalizationsHu::AppLocalizationsHu()
    : AppLocalizations(QStringLiteral("hu"), kTable)
{ }

} // namespace zq::app
