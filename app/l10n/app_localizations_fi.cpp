/*
 * Supplies the Finnish texts of the application as one table fixed at compile time and hands it to
 * the shared localization base class. Each row of kTexts pairs a catalogue key with a UTF-16
 * literal; indexTexts turns the rows into kTable, and the constructor passes that table on with
 * the language code "fi". Data runs one way, from rows to table to base class, and nothing here
 * changes at run time. The unnamed namespace keeps the general names kTexts and kTable private to
 * this translation unit. Because of the using enum declaration, keys stand unqualified, and a key
 * that l10n::Key doesn't have fails to compile.
 */
#include "app/l10n/app_localizations_fi.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Istuntosi on vanhentunut. Kirjaudu sisään uudelleen."},
    {change_not_kept_message,
        u"Tätä muutosta ei voitu tallentaa, ja se menetetään, kun ohjelma suljetaan."},
    {sign_out_not_kept_message,
        u"Olet nyt kirjautunut ulos, mutta kirjautumistietoja ei voitu poistaa tältä "
        u"tietokoneelta: seuraavalla käynnistyskerralla olet taas kirjautuneena sisään."},
    {server_error_occurred, u"Palvelimella tapahtui virhe."},
    {operation_failed_message, u"Toiminto epäonnistui"},
    {action_completed_successfully, u"Toiminto suoritettiin onnistuneesti."},
    {error_tournament_data_load_failed, u"Turnauksen tietoja ei voitu ladata."},
    // Error texts
    {error_add_admin_tournament_closed, u"Järjestäjää ei voi lisätä: turnaus on suljettu."},
    {error_add_player_forbidden, u"Sinulla ei ole lupaa lisätä pelaajia."},
    {error_add_player_tournament_closed, u"Turnaus on suljettu. Uusia pelaajia ei voi lisätä."},
    {error_auth_forbidden, u"Kielletty."},
    {error_auth_insufficient_permissions, u"Riittämättömät oikeudet."},
    {error_auth_not_authenticated, u"Käyttäjää ei ole todennettu."},
    {error_auth_not_authorized, u"Ei valtuutettu."},
    {error_auth_not_logged_in, u"Et ole kirjautunut sisään."},
    {error_auth_unauthorized, u"Luvaton pääsy."},
    {error_auth_unauthorized_or_expired, u"Luvaton tai vanhentunut tunniste."},
    {error_bad_data, u"Viallisia tietoja."},
    {error_create_failed, u"Turnauksen luominen epäonnistui."},
    {error_create_missing_type, u"Puuttuva tournament_type."},
    {error_db_save_result_failed, u"Tietokantavirhe tuloksen tallennuksessa."},
    {error_db_update_failed, u"Turnauksen päivittäminen epäonnistui."},
    {error_delete_profile_admin_forbidden, u"Ylläpitäjiä ei voi poistaa tämän rajapinnan kautta."},
    {error_delete_profile_failed, u"Käyttäjäprofiilin poistaminen epäonnistui."},
    {error_delete_profile_not_logged_in,
        u"Sinun on kirjauduttava sisään, jotta voit poistaa profiilin."},
    {error_edit_match_forbidden, u"Sinulla ei ole lupaa muokata tätä ottelua."},
    {error_edit_match_results_closed, u"Mahdollisuus muuttaa ottelutuloksia on suljettu."},
    {error_example_tournament_not_found, u"Esimerkkiturnausta ei löytynyt."},
    {error_forgot_password_email_required, u"Sähköpostiosoite vaaditaan."},
    {error_forgot_password_send_failed, u"Palautuslinkkiä ei voitu lähettää."},
    {error_google_login_audience_mismatch, u"Tunnisteen kohdeyleisö ei täsmää."},
    {error_google_login_invalid_token, u"Virheellinen Google ID -tunniste."},
    {error_google_login_missing_email, u"Tunnisteen tiedoissa ei ole sähköpostiosoitetta."},
    {error_google_login_missing_token, u"Google ID -tunniste puuttuu."},
    {error_google_login_user_creation_failed, u"Käyttäjätiliä ei voitu luoda."},
    {error_invalid_action, u"Virheellinen toiminto."},
    {error_invalid_data, u"Virheelliset tiedot."},
    {error_invalid_example_number, u"Virheellinen esimerkin numero."},
    {error_invalid_tournament_id, u"Virheellinen turnauksen tunnus."},
    {error_invalid_tournament_statistics, u"Virheelliset turnaustilastot."},
    {error_login_invalid_credentials, u"Virheelliset kirjautumistiedot."},
    {error_login_missing_credentials, u"Sähköpostiosoite ja salasana vaaditaan."},
    {error_match_not_found, u"Ottelua ei löytynyt."},
    {error_missing_tournament_id, u"Puuttuva tournament_id."},
    {error_missing_tournament_or_player_id, u"Turnauksen tai pelaajan tunnus puuttuu."},
    {error_not_admin_permission, u"Sinulla ei ole lupaa muokata tätä turnausta."},
    {error_payment_not_found, u"Maksua ei löytynyt."},
    {error_post_creation_forbidden, u"Sinulla ei ole tarvittavia oikeuksia julkaisun luomiseen."},
    {error_profile_passwords_do_not_match, u"Salasanat eivät täsmää."},
    {error_registration_creation_failed, u"Virhe tilin luomisessa."},
    {error_registration_email_exists, u"Tällä sähköpostiosoitteella on jo käyttäjä."},
    {error_registration_incomplete_data, u"Puutteelliset tiedot."},
    {error_registration_is_closed, u"Ilmoittautuminen tähän turnaukseen on suljettu."},
    {error_registration_max_players, u"Pelaajien enimmäismäärä on saavutettu."},
    {error_remove_player_has_played, u"Pelaaja on jo pelannut ottelun, eikä häntä voi poistaa."},
    {error_remove_player_not_in_tournament, u"Pelaaja ei ole turnauksessa."},
    {error_special_group_add_closed, u"Mahdollisuus lisätä erikoisryhmään on suljettu."},
    {error_suspend_player_forbidden, u"Sinulla ei ole lupaa poistaa tätä pelaajaa käytöstä."},
    {error_suspend_player_tournament_closed,
        u"Tilapäinen käytöstä poisto on suljettu tässä turnauksessa."},
    {error_toggle_reg_not_enough_players,
        u"Turnauksessa ei ole tarpeeksi pelaajia ilmoittautumisen sulkemiseen."},
    {error_toggle_reg_when_tournament_closed,
        u"Ilmoittautumista ei voi avata, jos turnaus on suljettu."},
    {error_toggle_tournament_when_reg_open,
        u"Turnausta ei voi sulkea, kun pelaajien ilmoittautuminen on avoinna."},
    {error_toggle_unknown_action, u"Tuntematon vaihtotoiminnon tyyppi."},
    {error_tournament_closed_for_changes,
        u"Turnaus on jo suljettu. Muutokset eivät ole sallittuja."},
    {error_tournament_is_closed, u"Turnaus on suljettu."},
    {error_tournament_not_found, u"Turnausta ei löytynyt."},
    {error_unregister_player_has_played,
        u"Pelaajaa ei voi poistaa, koska hän on jo pelannut ottelun."},
    {error_user_not_found, u"Käyttäjää ei löytynyt."},
    // Success texts
    {all_players_restored_successfully, u"Kaikki pelaajat ovat jatkaneet osallistumistaan."},
    {all_players_suspended_successfully,
        u"Kaikki pelaajat ovat väliaikaisesti keskeyttäneet osallistumisensa."},
    {example_organizer_added_successfully,
        u"Sinut on lisätty järjestäjäksi. Ladataan turnausta..."},
    {google_login_successful, u"Google-kirjautuminen onnistui."},
    {login_successful, u"Kirjautuminen onnistui."},
    {match_result_changed_successfully, u"Ottelun nro {1} tulosta muutettiin."},
    {match_result_updated_successfully, u"Ottelun tulos tallennettu."},
    {notification_hidden_successfully, u"Ilmoitus piilotettu."},
    {organizer_added_successfully, u"Järjestäjän oikeudet myönnetty."},
    {password_reset_sent_successfully,
        u"Jos tämä osoite on rekisteröity, saat sähköpostiviestin, jossa on palautusohjeet."},
    {payment_recorded_successfully, u"Maksu kirjattu."},
    {payment_removed_successfully, u"Pelaajan {1} maksu poistettiin."},
    {player_added_to_special_group_successfully, u"Pelaaja lisätty erikoisryhmään."},
    {player_added_to_tournament_successfully, u"Pelaaja {1} lisättiin turnaukseen."},
    {player_already_in_special_group, u"Pelaaja on jo erikoisryhmässä."},
    {player_not_in_special_group, u"Pelaaja ei ollut erikoisryhmässä."},
    {player_removed_from_special_group_successfully, u"Pelaaja poistettu erikoisryhmästä."},
    {player_removed_from_tournament_successfully, u"Pelaaja {1} poistettiin turnauksesta."},
    {profile_deleted_successfully, u"Profiili poistettu onnistuneesti."},
    {profile_updated_successfully, u"Profiili päivitetty onnistuneesti."},
    {registration_toggled_successfully, u"Turnauksen ilmoittautumisen tila muutettu."},
    {round_continued_successfully, u"Kierrosta jatketaan."},
    {single_player_restored_successfully, u"{1} on jatkanut osallistumistaan."},
    {single_player_suspended_successfully, u"{1} on väliaikaisesti keskeyttänyt osallistumisensa."},
    {tokens_refreshed_successfully, u"Tunnisteet päivitetty onnistuneesti."},
    {tournament_created_successfully, u"Turnaus luotu onnistuneesti."},
    {tournament_deleted_successfully, u"Turnaus poistettiin."},
    {tournament_ended_successfully, u"Turnaus on nyt päättynyt."},
    {tournament_registered_success, u"Olet ilmoittautunut turnaukseen onnistuneesti."},
    {tournament_state_toggled_successfully, u"Turnauksen avoin/suljettu-tila muutettu."},
    {tournament_unregistered_success, u"Sinut on poistettu turnauksesta."},
    {tournament_updated_successfully, u"Turnaus päivitetty onnistuneesti."},
    {user_registered_successfully, u"Käyttäjä rekisteröity ja kirjautunut sisään onnistuneesti."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua-turnaukset"},
    {copy_address_tooltip, u"Kopioi osoite"},
    {filter_tournaments_tooltip, u"Suodata turnauksia"},
    {next_page_tooltip, u"Seuraava sivu"},
    {previous_page_tooltip, u"Edellinen sivu"},
    {rating_star_label, u"{1}/5 tähteä"},
    {location_permission_title, u"Sijaintilupa"},
    {location_permission_content,
        u"Tämä sovellus käyttää sijaintiasi suositellakseen lähellä olevia turnauksia. Salli "
        u"sijainnin käyttö laitteen asetuksissa."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Turnauksen tietojen lataaminen epäonnistui (tilakoodi: {1})"},
    // Language
    {select_language_dialog_title, u"Valitse kieli"},
    // Rating prompt
    {rate_us_content, u"Miten arvostelisit Zenqua Tournament -sovelluksen?"},
    {submit_button, u"Lähetä"},
    // Website choice
    {pre_selection_title, u"Verkkosivuston valinta"},
    {pre_selection_info_text,
        u"Sinua pyydetään nyt valitsemaan verkkosivusto. Jos et ole varma, minkä valitsisit, "
        u"valitse vain luettelon ensimmäinen."},
    {which_website_question, u"Minkä verkkosivuston valitsen tässä?"},
    {help_title, u"Ohje"},
    {help_select_website_content,
        u"Tämä on seurasi tai yksityishenkilön verkkosivusto, jossa:\n- Kaikki luetellut osoitteet "
        u"täyttävät nämä kaksi lisäosassa määritettävää ehtoa:\n- Niiden näkyvyys tässä "
        u"luettelossa on käytössä\n- Kuka tahansa voi rekisteröityä pelaajaksi\n\nVerkkosivustot "
        u"on lajiteltu etäisyyden mukaan sijainnistasi."},
    {website_list_prompt_start, u"Haluatko myös sivustosi tähän luetteloon? Asenna sitten "},
    {website_list_prompt_link_text, u"Zenqua-turnaukset"},
    {website_list_prompt_end, u"-lisäosa verkkosivustollesi."},
    {search_websites_label, u"Hae verkkosivustoja alla olevasta luettelosta"},
    {select_website_hint, u"Valitse verkkosivusto luettelosta"},
    {or_separator, u"TAI"},
    {enter_website_manual_label, u"Kirjoita verkkosivusto, joka alkaa https:// tai http://"},
    {please_enter_website_error, u"Kirjoita tai valitse verkkosivuston osoite."},
    {selected_page_message, u"Valittu sivu {1}"},
    {web_details_title, u"Sivuston tiedot"},
    {supported_games_label, u"Tuetut lajit:"},
    {location_label, u"Sijainti"},
    {none_label, u"- Ei mitään"},
    {close_button, u"Sulje"},
    {location_services_disabled, u"Sijaintipalvelut ovat pois käytöstä."},
    {location_timeout_message, u"Sijaintiasi ei voitu määrittää ajoissa."},
    {location_permission_denied, u"Sijaintiluvat on evätty"},
    {location_permission_denied_forever, u"Sijaintiluvat on evätty pysyvästi."},
    {failed_to_reach_website,
        u"Annettuun verkkosivustoon ei saatu yhteyttä tai sen asetuksia ei saatu haettua. Tarkista "
        u"osoite."},
    {unexpected_error_website_reg, u"Verkkosivuston rekisteröinnissä tapahtui odottamaton virhe."},
    // QR scanner
    {point_camera_at_qr_code, u"Osoita kameralla QR-koodia"},
    {no_camera_available, u"Kameraa ei ole saatavilla."},
    // Tournament toggle button
    {close_registration_button, u"Sulje ilmoittautuminen"},
    {reopen_registration_button, u"Avaa ilmoittautuminen uudelleen"},
    {start_final_match_button, u"Aloita loppuottelu"},
    {reopen_tournament_button, u"Avaa turnaus uudelleen"},
    {back_to_drawn_matches_button, u"Takaisin arvottuihin otteluihin"},
    {processing_request, u"Käsitellään pyyntöä..."},
    {finalizing_match_draw, u"Viimeistellään otteluiden arvontaa, odota..."},
    {server_timeout_error, u"Palvelin vastaa liian hitaasti. Yritä myöhemmin uudelleen."},
    {finalization_error, u"Virhe viimeistelyn aikana."},
    // Tournament log in/out
    {log_in_out_title, u"Ilmoittautuminen/peruutus"},
    {loading_data_message, u"Ladataan tietoja..."},
    {missing_token_or_id_error,
        u"Toimintoa ei voi suorittaa. Tunniste tai turnauksen tunnus puuttuu."},
    // Shared texts
    {cancel_button, u"Peruuta"},
    {save_button, u"Tallenna"},
    {continue_button, u"Jatka"},
    {skip_button, u"Ohita"},
    {yes, u"Kyllä"},
    {no, u"Ei"},
    {error_prefix, u"Virhe: "},
    {network_error, u"Verkkovirhe: {1}"},
    {not_authenticated_error, u"Ei todennettu. Kirjaudu sisään."},
    {could_not_load_config_message, u"Asetuksia ei voitu ladata verkkosivustolta."},
    {sign_in_not_kept_message,
        u"Olet nyt kirjautunut sisään, mutta kirjautumistietoja ei voitu tallentaa tälle "
        u"tietokoneelle: seuraavalla käynnistyskerralla sinun on kirjauduttava uudelleen."},
    {unknown_player, u"Tuntematon pelaaja"},
    {email_label, u"Sähköposti"},
    {password_label, u"Salasana"},
    {col_name, u"Nimi"},
    {sign_in_menu, u"Kirjaudu sisään"},
    {edit_profile_menu, u"Muokkaa profiilia"},
    {rate_us_title, u"Arvioi meidät"},
    {load_tournament_menu, u"Lataa turnaus tietokannasta"},
    {tournament_detail_title, u"Turnauksen tiedot"},
    {end_tournament_button, u"Päätä turnaus"},
    {filter_no_filter, u"Ei suodatinta"},
    {app_name_styled, u"ZENQUA-TURNAUKSET"},
    {registration_open, u"avoinna"},
    {registration_closed, u"suljettu"},
    {winner_plural, u"Voittajat"},
    {winner_category_ideal_couple, u"Ihanteellisimman parin kategorian voittaja: "},
    {game_singles_tennis, u"Tennis, kaksinpeli"},
    {game_doubles_tennis, u"Tennis, nelinpeli"},
    {game_singles_badminton, u"Sulkapallo, kaksinpeli"},
    {game_doubles_badminton, u"Sulkapallo, nelinpeli"},
    {game_singles_table_tennis, u"Pöytätennis, kaksinpeli"},
    {game_doubles_table_tennis, u"Pöytätennis, nelinpeli"},
    {game_singles_padel, u"Padel, kaksinpeli"},
    {game_doubles_padel, u"Padel, nelinpeli"},
    {game_beach_volleyball, u"Rantalentopallo"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnaukset"},
    {players_bottom_nav, u"Pelaajat"},
    {ongoing_bottom_nav, u"Käynnissä"},
    {played_bottom_nav, u"Pelatut"},
    {ongoing_matches_title, u"Käynnissä olevat ottelut"},
    {matches_played_title, u"Pelatut ottelut"},
    {reload_tournament_data_tooltip, u"Lataa turnauksen tiedot uudelleen"},
    {help_guides_menu_title, u"Ohjeoppaat"},
    {run_intro_again_menu, u"Näytä esittely uudelleen"},
    {copy_link_menu, u"Kopioi linkki ja ohjeet"},
    {share_qr_menu, u"Jaa QR-koodilla"},
    {scan_qr_gallery_menu, u"Skannaa QR-koodi galleriasta"},
    {scan_qr_camera_menu, u"Skannaa QR-koodi kameralla"},
    {could_not_open_link, u"Linkkiä ei voitu avata: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Päivitys saatavilla"},
    {update_available_content,
        u"Turnaukselle on saatavilla uusia tietoja. Haluatko ladata ne uudelleen?"},
    {reload_button, u"Lataa uudelleen"},
    {later_button, u"Myöhemmin"},
    {tournament_data_reloaded, u"Turnauksen tiedot ladattu uudelleen."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Vaihda kieli"},
    {change_club_website_menu, u"Vaihda seuran verkkosivusto"},
    {about_app_menu, u"Tietoja sovelluksesta"},
    {sign_out_menu, u"Kirjaudu ulos"},
    {about_app_dialog_description,
        u"Zenqua-turnaukset tarjoaa alustan kaikenlaisten urheilulajien kaksin- ja "
        u"nelinpeliturnausten järjestämiseen."},
    {about_app_dialog_version, u"Versio: {1} (Koontiversio: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Ohjeet turnauksen katsomiseen:"},
    {copy_instructions_step1_app, u"1. Asenna \"Zenqua-turnaus\"-sovellus Google Play -kaupasta:"},
    {copy_instructions_step2_website, u"2. Aseta sovelluksessa oikea seuran verkkosivusto:"},
    {copy_instructions_step3_load, u"3. Etsi ja lataa turnaus nro {1}."},
    {copy_instructions_step4_weblink, u"Tai katso turnausta suoraan verkossa:"},
    {copy_instructions_success, u"Ohjeet ja linkki kopioitu leikepöydälle."},
    {copy_instructions_no_tournament, u"Aktiivista turnausta ei ole valittu."},
    {share_tournament_dialog_title, u"Jaa turnaus"},
    {share_tournament_dialog_content,
        u"Skannaa tämä koodi, niin turnaus avautuu suoraan sovelluksessa."},
    {share_tournament_dialog_playstore, u"Tai hanki sovellus Google Play -kaupasta"},
    {playstore_link_copied_message, u"Play Kauppa -linkki kopioitu!"},
    {no_active_tournament_message, u"Aktiivista turnausta ei ole valittu."},
    {analyzing_image_message, u"Analysoidaan kuvaa..."},
    {no_qr_found_message, u"Valitusta kuvasta ei löytynyt QR-koodia."},
    {failed_to_load_qr_message, u"QR-koodista lataaminen epäonnistui: {1}"},
    {switch_website_confirm_message,
        u"Tämä turnaus on toisella seuran verkkosivustolla: {1}. Vaihdetaanko siihen? Istuntosi "
        u"nykyisellä sivustolla päättyy."},
    {tournament_loaded_successfully_message, u"Turnaus ladattu onnistuneesti!"},
    {tournament_loaded_from_link_message, u"Turnaus ladattu linkistä!"},
    // Tournament options
    {add_organizer_menu, u"Lisää järjestäjä"},
    {please_log_in_message, u"Kirjaudu sisään tilillesi."},
    // Home page
    {sign_in_with_email, u"Kirjaudu sähköpostilla"},
    {create_new_account, u"Luo uusi tili"},
    {privacy_policy, u"Tietosuojakäytäntö"},
    {terms_of_service, u"Käyttöehdot"},
    // Sign-in page and password reset
    {player_login_title, u"Pelaajan kirjautuminen"},
    {log_in_button, u"Kirjaudu sisään"},
    {forgot_password_button, u"Unohditko salasanasi?"},
    {failed_to_log_in, u"Kirjautuminen epäonnistui."},
    {connection_error, u"Yhteysvirhe: {1}"},
    {reset_password_title, u"Palauta salasana"},
    {enter_your_email_label, u"Anna sähköpostiosoitteesi"},
    {please_enter_email_error, u"Anna sähköpostiosoitteesi."},
    {send_button, u"Lähetä"},
    {forgot_password_success_message,
        u"Jos tämä osoite on rekisteröity, saat sähköpostiviestin, jossa on palautusohjeet."},
    // Tournament list
    {tournaments_title, u"Turnaukset ({1})"},
    {search_tournaments_hint, u"Hae nimellä..."},
    {filter_open_registration, u"Vain avoin ilmoittautuminen"},
    {filter_still_playing, u"Vielä käynnissä"},
    {filter_only_closed, u"Vain suljetut"},
    {filter_where_i_am_logged_in, u"Joihin olen ilmoittautunut"},
    {filter_where_i_am_not_logged_in, u"Joihin en ole ilmoittautunut"},
    {filter_where_i_am_admin, u"Joissa olen ylläpitäjä"},
    {filter_where_i_am_not_admin, u"Joissa en ole ylläpitäjä"},
    {tooltip_registration_open, u"Ilmoittautuminen avoinna"},
    {tooltip_registration_closed, u"Ilmoittautuminen suljettu"},
    {tooltip_tournament_active, u"Turnaus käynnissä"},
    {tooltip_tournament_closed, u"Turnaus suljettu"},
    {load_more_button, u"Lataa lisää"},
    {no_tournaments_for_filter, u"Tällä suodattimella ei löytynyt turnauksia."},
    {selected_tournament_id_message, u"Valitun turnauksen tunnus: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Tilastot"},
    {error_title, u"Virhe"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nimi ja tyyppi"},
    {tab_match_results, u"Ottelutulokset"},
    {tab_player_rights, u"Pelaajien oikeudet"},
    {tab_special_group, u"Erikoisryhmä"},
    {tab_winner, u"Voittaja"},
    {tab_location, u"Sijainti"},
    {tab_other, u"Muut"},
    {tab_post, u"Julkaisu"},
    {tab_test_delete, u"Testaa/Poista"},
    {progress_label, u"Edistyminen: {1} % valmis."},
    {estimated_time_to_finish_label, u"Arvioitu valmistumisaika: {1} tuntia ja {2} minuuttia."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnauksen tunnus: {1}"},
    {tournament_name_display, u"Nimi: {1}"},
    {registered_players_with_max_label, u"Rekisteröityneitä pelaajia: {1} enintään {2}"},
    {registered_players_label, u"Rekisteröityneitä pelaajia: {1}"},
    {registration_status_display, u"Ilmoittautumisen tila: {1}"},
    {tournament_status_label, u"Turnauksen tila: {1}"},
    {tournament_status_playing, u"Turnaus on vielä käynnissä"},
    {tournament_status_closed, u"Turnaus on suljettu"},
    {created_date_label, u"Luotu: {1}"},
    {organizer_label, u"Järjestäjä: {1}"},
    {address_copied_message, u"Osoite kopioitu"},
    {latitude_label, u"Leveysaste"},
    {longitude_label, u"Pituusaste"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turnauksen nimi:"},
    {tournament_type_label, u"Turnauksen tyyppi:"},
    {number_of_courts_label, u"Kenttien määrä:"},
    {court_singular, u"kenttä"},
    {court_plural, u"kenttää"},
    {average_match_result_label, u"Ottelun keskimääräinen tulos:"},
    {games_per_hour_label, u"Pelejä tunnissa yhdellä kentällä:"},
    {announce_end_of_round_label, u"Ilmoita kierroksen päättymisestä:"},
    {announce_option_no, u"1. Ei"},
    {announce_option_yes_no_service, u"2. Kyllä, ilman syöttöä"},
    {announce_option_yes_with_service, u"3. Kyllä, syötön kanssa"},
    {players_can_enter_results_label, u"Voivatko pelaajat syöttää ottelutuloksia?"},
    {other_players_can_see_tournament_label, u"Voivatko muut pelaajat nähdä turnauksesi?"},
    {max_players_label, u"Rekisteröityneiden pelaajien enimmäismäärä:"},
    {max_players_no_limit, u"Ei rajaa"},
    {player_name_display_label, u"Pelaajien nimien näyttö:"},
    {display_option_full, u"Koko nimet"},
    {display_option_abbreviated, u"Lyhennetyt nimet"},
    {skip_matches_in_special_group_label,
        u"Ohitetaanko ottelut, joissa 2 erikoisryhmän pelaajaa pelaisi yhdessä?"},
    {skip_matches_out_of_special_group_label,
        u"Ohitetaanko ottelut, joissa 2 erikoisryhmään kuulumatonta pelaajaa pelaisi yhdessä?"},
    {winner_determination_label, u"Turnauksen voittaja määräytyy seuraavasti:"},
    {winner_option_from_all, u"1 kaikista pelaajista"},
    {winner_option_outside_special, u"1 erikoisryhmän ulkopuolelta"},
    {winner_option_separately, u"2 erikseen (1 erikoisryhmästä ja 1 sen ulkopuolelta)"},
    {min_matches_for_winner_label,
        u"Otteluiden vähimmäismäärä, joka pelaajan on pelattava, jotta hänet voidaan julistaa "
        u"voittajaksi:"},
    {can_suspended_player_win_label,
        u"Voidaanko tällä hetkellä keskeytetty pelaaja julistaa voittajaksi?"},
    {location_tap_to_move_label, u"Sijainti (siirrä napauttamalla karttaa):"},
    {not_authorized_to_change_location, u"Sinulla ei ole lupaa muuttaa sijaintia."},
    {cannot_change_location_after_closing,
        u"Sijaintia ei voi muuttaa yli 24 tuntia sulkemisen jälkeen."},
    {show_payment_control_label, u"Näytetäänkö maksettujen osallistumismaksujen seuranta?"},
    {allow_final_match_label,
        u"Sallitaanko turnauksen sulkemisen jälkeen loppuottelu parhaan parin ratkaisemiseksi?"},
    {when_enough_players_available_label, u"Kun vapaita pelaajia on riittävästi:"},
    {draw_immediately_option, u"Arvo seuraava ottelu heti. Tämä vaihtoehto vähentää vaihtelua."},
    {wait_to_draw_option, u"Arvo vasta, kun kaikki ottelut on pelattu."},
    {create_post_label, u"Luo turnaukselle oma julkaisu (vain verkkosivuston ylläpitäjille)"},
    {welcome_text_label, u"Turnauksen tervetuloteksti. HTML sallittu. (Vain ylläpitäjät)"},
    {welcome_text_hint, u"Kirjoita tervetuloteksti tähän..."},
    {reset_tournament_warning,
        u"Valintaruudun valitseminen poistaa kaikki ottelutulokset ja palauttaa turnauksen "
        u"avoimeen ilmoittautumiseen. Tämän vaihtoehdon ansiosta voit testata turnauksen kulkua ja "
        u"palata sen jälkeen oletustilaan. (Peruuttamaton muutos!)"},
    {delete_tournament_warning,
        u"Valintaruudun valitseminen poistaa turnauksen tiedot tallennuksen jälkeen. "
        u"(Peruuttamaton muutos!)"},
    {confirm_reset_title, u"Vahvista nollaus"},
    {confirm_reset_content,
        u"Haluatko varmasti poistaa kaikki ottelutulokset ja avata ilmoittautumisen uudelleen? "
        u"Tätä toimintoa ei voi kumota."},
    {confirm_deletion_title, u"Vahvista poisto"},
    {confirm_deletion_content, u"Haluatko varmasti poistaa koko turnauksen? Tätä ei voi kumota!"},
    {confirm_button, u"Vahvista"},
    {not_authorized_generic, u"Sinulla ei ole lupaa muuttaa tämän turnauksen parametreja."},
    {cannot_change_params_after_closing,
        u"Turnauksen parametreja ei voi muuttaa yli 24 tuntia sulkemisen jälkeen."},
    {variables_for_estimation_note,
        u"– Muuttujat, joita käytetään turnauksen päättymisen arviointiin."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Sinulla ei ole lupaa muuttaa turnauksen nro {1} parametreja."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Lue lisää"},
    {read_less_button, u"Näytä vähemmän"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Vaihe 1: Liity turnaukseen"},
    {wizard_step1_desc,
        u"Järjestäjänä osallistut yleensä turnaukseen. Jos vain hallinnoit sitä, voit ohittaa "
        u"tämän vaiheen."},
    {wizard_btn_join, u"Liity"},
    {wizard_btn_skip, u"Ohita"},
    {wizard_step2_title, u"Vaihe 2: Lisää pelaajia"},
    {wizard_step2_desc, u"Sinulla on {1} pelaajaa. Tarvitset vähintään {2} aloittaaksesi."},
    {wizard_btn_add_from_db, u"Lisää tietokannasta"},
    {wizard_btn_register_new, u"Rekisteröi uusi"},
    {wizard_step3_title, u"Vaihe 3: Sulje ilmoittautuminen"},
    {wizard_step3_desc,
        u"Sinulla on tarpeeksi pelaajia. Sulje ilmoittautuminen, niin turnauksen otteluohjelma "
        u"voidaan valmistella."},
    {wizard_btn_close_registration, u"Sulje ilmoittautuminen"},
    {wizard_step4_title, u"Vaihe 4: Aloita pelit"},
    {wizard_step4_desc,
        u"Ilmoittautuminen on suljettu. Siirry 'Käynnissä' -välilehdelle luodaksesi ensimmäisen "
        u"kierroksen ottelut."},
    {wizard_btn_go_to_ongoing, u"Siirry käynnissä oleviin otteluihin"},
    {wizard_snack_select_ongoing, u"Valitse 'Käynnissä' -välilehti alhaalta."},
    {wizard_error_msg, u"Virhe: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"OTTELUN TUNNUS:{1} {2} aloittaa pelaamisen ensimmäisenä."},
    {team_1_label, u"Joukkue 1"},
    {team_2_label, u"Joukkue 2"},
    {position_L1, u"V1"},
    {position_R1, u"O1"},
    {position_L2, u"V2"},
    {position_R2, u"O2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Syötä tulos"},
    {hide_checkbox_label, u"Piilota"},
    {score_1_label, u"Pisteet 1"},
    {score_2_label, u"Pisteet 2"},
    {no_matches_to_play, u"Pelattavia otteluita ei ole tällä hetkellä."},
    {matches_not_drawn_yet, u"Otteluita ei ole vielä arvottu."},
    {close_registration_to_draw, u"Kun suljet pelaajien ilmoittautumisen, ottelut arvotaan."},
    {tournament_is_closed, u"Turnaus on suljettu."},
    {error_during_request, u"Virhe pyynnön aikana: {1}"},
    {an_error_occurred, u"Tapahtui virhe: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Turnauksen järjestäjänä voit nyt:"},
    {continue_to_next_round_button, u"Jatka seuraavalle kierrokselle"},
    {hide_message_button, u"Piilota tämä viesti"},
    {special_group_notice_title,
        u"Asetukset edellyttävät, että jokaiseen joukkueeseen valitaan pelaaja erikoisryhmästä. "
        u"Erikoisryhmässä ei ole tarpeeksi pelaajia."},
    {special_group_notice_do_at_least, u"Tee vähintään yksi seuraavista:"},
    {special_group_notice_option1, u"1. Lisää erikoisryhmään tarvittava määrä pelaajia."},
    {special_group_notice_option2,
        u"2. Muuta tämän parametrin asetusta: Turnauksen muokkaus ... ->Pelaajien "
        u"erikoisryhmä->Ohitetaanko ottelut, joissa 2 erikoisryhmään kuulumatonta pelaajaa pelaisi "
        u"yhdessä?"},
    // Final four
    {select_final_pairings_title, u"VALITSE LOPULLISET PARIT"},
    {confirm_pairings_button, u"Vahvista parit"},
    {final_match_title, u"Loppuottelu"},
    {points_label, u"Pisteet"},
    {save_result_button, u"Tallenna tulos"},
    {final_result_label, u"Lopputulos"},
    {edit_final_result_tooltip, u"Muokkaa lopputulosta"},
    // Players table and player options
    {players_count_header, u"Pelaajat ({1})"},
    {registration_status, u"Ilmoittautuminen on {1}"},
    {registration_max_players_reached, u", mutta enimmäispelaajamäärä on saavutettu"},
    {no_players_yet, u"Turnaukseen ei ole vielä ilmoittautunut pelaajia."},
    {col_order, u"Järjestys"},
    {col_state, u"Tila"},
    {col_match_count, u"Otteluita"},
    {col_won, u"Voitot"},
    {col_lost, u"Tappiot"},
    {col_ratio, u"Suhde"},
    {col_trend, u"Trendi"},
    {col_payment, u"Maksu"},
    {col_residue, u"Jäljellä"},
    {log_in_tournament, u"Ilmoittaudu turnaukseen"},
    {log_out_tournament, u"Peru ilmoittautuminen turnaukseen"},
    {add_player_from_db, u"Lisää pelaaja tietokannasta"},
    {register_new_player, u"Rekisteröi ja lisää uusi pelaaja"},
    {remove_player_from_tournament, u"Poista pelaaja turnauksesta"},
    {suspend_player_game, u"Keskeytä pelaajan pelaaminen"},
    {restore_player_game, u"Palauta pelaajan pelaaminen"},
    {add_player_special_group, u"Lisää pelaaja erikoisryhmään"},
    {remove_player_special_group, u"Poista pelaaja erikoisryhmästä"},
    {confirm_payment, u"Vahvista maksu"},
    {remove_payment, u"Poista maksu"},
    // Played games
    {filter_by_player_label, u"Suodata pelaajan mukaan:"},
    {no_matches_played_yet, u"Yhtään ottelua ei ole vielä pelattu."},
    {match_id_display, u"OTTELUN TUNNUS: {1}"},
    {edit_match_results_tooltip, u"Muokkaa ottelun tuloksia"},
    // Player statistics
    {please_select_a_player, u"Valitse pelaaja:"},
    {statistical_data_for_player, u"Tilastotiedot pelaajalle {1}"},
    {no_players_for_statistics, u"Turnauksessa ei ole pelaajia, joiden tilastoja voisi näyttää."},
    {col_header_player, u"Pelaaja"},
    {col_header_team_left, u"Joukkue\nVasen"},
    {col_header_team_right, u"Joukkue\nOikea"},
    {col_header_opponent, u"Vastustaja"},
    {col_header_opponent_left, u"Vastustaja\nVasen"},
    {col_header_opponent_right, u"Vastustaja\nOikea"},
    {col_header_total, u"Yhteensä"},
    // Match result correction
    {edit_match_id_title, u"Muokkaa ottelun tunnusta: {1}"},
    {please_enter_valid_scores, u"Anna kelvolliset tulokset."},
    {match_hidden_label, u"(Ottelu piilotettu)"},
    {editing_not_allowed,
        u"Tulosten muokkaaminen ei ole tällä hetkellä sallittua tässä turnauksessa."},
    {no_played_matches_to_edit, u"Ei pelattuja otteluita muokattavaksi."},
    // Shown by several match play screens
    {no_tournament_data, u"Turnauksen tietoja ei ole saatavilla."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Vahvista maksut"},
    {all_payments_recorded, u"Kaikki maksut on kirjattu."},
    {remove_payments_title, u"Poista maksuja"},
    {no_payments_to_remove, u"Ei poistettavia maksuja."},
    {add_to_special_group_title, u"Lisää erikoisryhmään"},
    {no_players_to_select, u"Ei valittavia pelaajia."},
    {remove_from_special_group_title, u"Poista erikoisryhmästä"},
    {special_group_is_empty, u"Erikoisryhmä on tyhjä."},
    {suspend_player_title, u"Keskeytä pelaaja"},
    {no_active_players_to_suspend, u"Ei aktiivisia pelaajia keskeytettäväksi."},
    {restore_player_title, u"Palauta pelaaja"},
    {no_players_to_restore, u"Ei palautettavia pelaajia."},
    {all_players_option, u"Kaikki pelaajat"},
    {search_player_label, u"Hae pelaajaa"},
    {request_failed_message, u"Pyyntö epäonnistui: {1}"},
    // Add player page
    {add_player_title, u"Lisää pelaaja"},
    {done_player_added_button, u"Valmis. Pelaaja lisätty."},
    {loading_title, u"Ladataan..."},
    // Create player page
    {create_new_player_title, u"Luo uusi pelaaja"},
    {create_player_button, u"Luo pelaaja"},
    {first_name_label, u"Etunimi"},
    {last_name_label, u"Sukunimi"},
    {network_error_registration, u"Verkkovirhe rekisteröinnin aikana: {1}"},
    {outcome_not_known_message, u"Toiminto on ehkä suoritettu; ei tiedetä, suoritettiinko se."},
    {tournament_reload_failed,
        u"Turnausta ei voitu ladata uudelleen, ja sivu näyttää sen sellaisena kuin se oli: {1}"},
    {network_error_joining, u"Verkkovirhe turnaukseen liittymisen aikana: {1}"},
    // Remove player page
    {remove_player_title, u"Poista pelaaja"},
    {search_label, u"Hae"},
    {no_players_for_removal, u"Ei poistettavia pelaajia."},
    {selected_tournament_changed, u"Sillä välin on valittu toinen turnaus. Mitään ei tallennettu."},
    {no_tournament_selected_error, u"Turnausta ei ole valittu."},
    // Registration page
    {player_registration_title, u"Pelaajan rekisteröinti"},
    {surname_label, u"Sukunimi"},
    {register_button, u"Rekisteröidy"},
    // Profile editing and deletion
    {display_name_label, u"Näyttönimi"},
    {new_password_label, u"Uusi salasana"},
    {repeat_password_label, u"Toista salasana"},
    {save_changes_button, u"Tallenna muutokset"},
    {delete_profile_button, u"Poista profiili"},
    {delete_profile_dialog_title, u"Poistetaanko profiili?"},
    {delete_profile_dialog_content,
        u"Tätä toimintoa ei voi peruuttaa. Kaikki tietosi poistetaan pysyvästi. Haluatko varmasti "
        u"jatkaa?"},
    {delete_button_label, u"POISTA"},
    {first_name_required_error, u"Etunimi vaaditaan"},
    {last_name_required_error, u"Sukunimi vaaditaan"},
    {display_name_required_error, u"Näyttönimi vaaditaan"},
    {repeat_password_error, u"Toista uusi salasana"},
    {passwords_do_not_match_error, u"Salasanat eivät täsmää"},
    {failed_to_load_profile, u"Profiilin lataaminen epäonnistui."},
    {failed_to_delete_profile, u"Profiilin poistaminen epäonnistui."},
    // Create tournament page
    {create_a_new_tournament_title, u"Luo uusi turnaus"},
    {unknown_type_label, u"Tuntematon tyyppi"},
    {confirm_create_tournament_dialog_title, u"Luo turnaus"},
    {confirm_create_tournament_dialog_content,
        u"Haluatko todella luoda uuden turnauksen tyyppiä \"{1}\"?"},
    {create_button_label, u"Luo"},
    {error_loading_tournament_types, u"Virhe ladattaessa turnaustyyppejä: {1}"},
    // Add organizer page
    {search_user_label, u"Hae käyttäjää"},
    {done_button, u"Valmis"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Yleinen ohje"},
    {help_create_tournament_title, u"Miten luon turnauksen?"},
    {help_log_in_tournament_title, u"Miten ilmoittaudun turnaukseen?"},
    {help_basic_management_tournament_title, u"Turnauksen perushallinta"},
    {help_advanced_management_tournament_title, u"Turnauksen edistynyt hallinta"},
    {help_example1_title, u"Esimerkki 1: avoin ilmoittautuminen"},
    {help_example2_title, u"Esimerkki 2: turnauksen aikana"},
    {help_example3_title, u"Esimerkki 3: kaksinpeli päättynyt"},
    {help_example4_title, u"Esimerkki 4: nelinpeli päättynyt"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Haluatko avata esimerkkiturnauksen ja saada ylläpitäjän oikeudet, jotta voit kokeilla "
        u"turnauksen käsittelyä?"},
    {next_steps_title, u"Seuraavat vaiheet"},
    {next_guides_prompt,
        u"Hienoa! Voit nyt käydä läpi kahden yleisimmän toiminnon oppaat tai siirtyä suoraan "
        u"sovellukseen."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Jos olet uusi täällä, aloita 'Ohje'-kuvakkeen takaa löytyvästä ohjeesta.\n(2) Muussa "
        u"tapauksessa tutustu sovellukseen omin päin: avaa olemassa oleva turnaus tietokannasta "
        u"tai luo oma."},
    {help_general_step2,
        u"Sovelluksessa on neljä päävälilehteä:\n(1) 'Turnaukset': turnausten valinta ja niiden "
        u"asetukset.\n(2) 'Pelaajat': pelaajien hallinta.\n(3) 'Käynnissä': meneillään olevat "
        u"ottelut ja niiden tulosten syöttäminen.\n(4) 'Pelatut': pelattujen otteluiden luettelo."},
    {help_create_tournament_step1,
        u"(1) Kun käynnistät sovelluksen ensimmäistä kertaa, mitään turnausta ei ole valittu.\n(2) "
        u"Uusi turnaus luodaan 'Turnaukset'-välilehdellä.\n(3) Paina 'Lisää'-painiketta."},
    {help_create_tournament_step2,
        u"(1) Valikosta voi ladata olemassa olevan turnauksen tietokannasta.\n(2) Tai luoda oman "
        u"turnauksen."},
    {help_create_tournament_step3,
        u"(1) Paina haluamasi turnaustyypin painiketta.\n(2) Vahvista, että turnaus luodaan."},
    {help_create_tournament_step4,
        u"(1) Uusi turnaus näkyy 'Turnaukset'-välilehdellä.\n(2) Se näkyy myös 'Turnauksen tiedot' "
        u"-kansiossa.\n(3) Tässä on turnauksen numero.\n(4) Tässä on sen järjestäjä."},
    {help_log_in_tournament_step1,
        u"(1) Tässä oppaassa käytetään esimerkkiturnausta 'Esimerkki 1'.\n(2) Tämän turnauksen "
        u"ilmoittautuminen on avoinna.\n(3) Järjestäjä sulkee ilmoittautumisen ennen pelien "
        u"alkua.\n(4) Tähän mennessä 13 pelaajaa on ilmoittautunut."},
    {help_log_in_tournament_step2,
        u"(1) 'Pelaajat'-välilehti luettelee ilmoittautuneet pelaajat.\n(2) Paina tätä painiketta "
        u"ilmoittautuaksesi; kun ottelut on arvottu, löydät omasi 'Käynnissä' -välilehdeltä."},
    {help_log_in_tournament_step3,
        u"(1) Jokainen pelaaja ilmoittautuu tai peruu ilmoittautumisensa itse.\n(2) Järjestäjä voi "
        u"lisätä pelaajia tietokannasta tai rekisteröidä uusia pelaajia ja lisätä heidät."},
    {help_basic_management_tournament_step1,
        u"(1) Tämä on esimerkkiturnaus.\n(2) Sen ilmoittautuminen on jo suljettu."},
    {help_basic_management_tournament_step2,
        u"(1) Ilmoittautumislinkki ei toimi, kun ilmoittautuminen on suljettu.\n(2) Järjestäjä voi "
        u"lisätä pelaajia pelaajatietokannasta yksi kerrallaan myös turnauksen aikana. "
        u"Verkkosivuston ylläpitäjä voi rajoittaa pääsyä tähän tietokantaan tietosuojasyistä."},
    {help_basic_management_tournament_step3,
        u"(1) Tässä järjestäjä päättää, voivatko pelaajat ilmoittautua."},
    {help_basic_management_tournament_step4,
        u"(1) Vain turnauksen ylläpitäjä voi tehdä nämä muutokset."},
    {help_basic_management_tournament_step5,
        u"(1) Kun otteluita on pelattu riittävästi, järjestäjä päättää turnauksen tästä."},
    {help_advanced_management_tournament_step1,
        u"(1) Tämä on esimerkkiturnaus.\n(2) Tällä välilehdellä ovat kaikki turnauksen asetukset."},
    {help_advanced_management_tournament_step2,
        u"(1) Käytettävissä olevien kenttien määrä.\n(2) Turnauksen nimi.\n(3) Turnauksen tyyppi."},
    {help_advanced_management_tournament_step3,
        u"(1) Muuttujat, joilla arvioidaan turnauksen kestoa."},
    {help_advanced_management_tournament_step4,
        u"(1) Nämä asetukset muodostavat sekapareja (mies + nainen, aikuinen + lapsi).\n(2) "
        u"Muutokset tallennetaan tallennuspainikkeella, jota vain ylläpitäjä voi käyttää."},
    {help_advanced_management_tournament_step5,
        u"(1) Ylläpitäjän oikeudet voi antaa myös muille henkilöille."},
    {help_example1_step1,
        u"(1) 13 maailmanluokan tennispelaajaa, 7 miestä ja 6 naista, on ilmoittautunut.\n(2) "
        u"Ilmoittautuminen on yhä avoinna.\n(3) Jokainen käyttäjä voi muuttaa tätä "
        u"esimerkkiturnausta. Jos haluat aloittaa alusta alkuperäisillä asetuksilla, napsauta "
        u"'Turnaukset'-välilehteä."},
    {help_example1_step3, u"(1) Voit myös ilmoittautua tähän turnaukseen tämän linkin kautta."},
    {help_example1_step4,
        u"(1) Tässä on järjestäjän nimi; järjestäjä voi muuttaa kaikkia asetuksia."},
    {help_example1_step5,
        u"(1) Pelaajat voivat pitää taukoa milloin tahansa, eivätkä he saa otteluita tauon aikana "
        u"(tässä 4. pelaaja).\n(2) Järjestäjä voi seurata osallistumismaksujen maksamista (tässä "
        u"2., 4. ja 6. pelaaja ovat maksaneet).\n(3) Tauot, pelaajien lisääminen, erikoisryhmä ja "
        u"maksut löytyvät tämän painikkeen kautta."},
    {help_example1_step6,
        u"(1) Ylläpitäjä voi asettaa minkä tahansa pelaajan tauolle ja palauttaa hänet peliin, "
        u"pelaaja vain itsensä; tauot näkyvät taulukossa.\n(2) Järjestäjä voi lisätä pelaajia "
        u"pelaajatietokannasta yksi kerrallaan myös turnauksen aikana. Verkkosivuston ylläpitäjä "
        u"voi rajoittaa pääsyä tähän tietokantaan tietosuojasyistä.\n(3) Ilmoittautumislinkki on "
        u"muiden pelaajien käytettävissä vain, kun ilmoittautuminen on avoinna."},
    {help_example1_step7,
        u"(1) Järjestäjä voi sijoittaa pelaajia erikoisryhmään (tässä kaikki naiset); heidän "
        u"nimensä on korostettu värillä.\n(2) Kirjattuja osallistumismaksuja käsitellään täällä."},
    {help_example2_step1,
        u"(1) Samat 13 pelaajaa kuin ensimmäisessä esimerkissä.\n(2) Ilmoittautuminen on "
        u"suljettu.\n(3) Jokainen käyttäjä voi muuttaa tätä esimerkkiturnausta. Jos haluat "
        u"aloittaa alusta alkuperäisillä asetuksilla, napsauta 'Turnaukset'-välilehteä."},
    {help_example2_step2,
        u"(1) Esimerkki palautetaan 'Testaa/Poista'-välilehdellä.\n(2) Valitse ruutu, joka poistaa "
        u"turnauksen.\n(3) Tallenna muutos.\n(4) Suorita tämä ohje uudelleen."},
    {help_example2_step3,
        u"(1) Jokainen pelaaja on pelannut 3 tai 4 ottelua. Numeron perässä oleva \"!\" merkitsee "
        u"pelaajaa, joka ei ole vielä pelannut tarpeeksi otteluita, jotta hänet voitaisiin "
        u"julistaa voittajaksi."},
    {help_example2_step4,
        u"(1) Tässä asetetaan, kuinka monta ottelua pelaajan on täytynyt pelata, jotta hänet "
        u"voidaan julistaa voittajaksi."},
    {help_example2_step5,
        u"(1) Voitetut pelit (tai pisteet).\n(2) Hävityt pelit (tai pisteet).\n(3) Niiden suhde, "
        u"joka ratkaisee sijoituksen.\n(4) Trendi: kuinka monta ottelua peräkkäin on voitettu tai "
        u"hävitty.\n(5) Kun kierros on määrä sulkea: ottelut, jotka kunkin pelaajan on vielä "
        u"pelattava."},
    {help_example2_step6,
        u"(1) Kun pyydät turnauskierroksen päättämistä, turnaukselle näytetään arvioitu aika."},
    {help_example2_step7,
        u"(1) Saat luotettavan arvion, kun tarkistat ja säädät tähdellä * merkityt parametrit."},
    {help_example2_step8,
        u"(1) Otteluita arvotaan käytettävissä olevien kenttien määrän verran.\n(2) Korostettu "
        u"rivi näyttää turnauksen numeron ja nimen sekä sen, kuka aloittaa.\n(3) Joukkue 1 "
        u"vasen.\n(4) Joukkue 1 oikea: tämä pelaaja syöttää ensin.\n(5) Joukkue 2 vasen.\n(6) "
        u"Joukkue 2 oikea."},
    {help_example2_step9,
        u"(1) Jos haluat ohittaa ottelun, valitse tämä ruutu ja paina Tallenna.\n(2) Tuloksen "
        u"kenttä.\n(3) Tallennuspainike arpoo seuraavan ottelun asetusten mukaisesti; sitä saavat "
        u"käyttää vain tämän ottelun pelaaja, järjestäjä tai verkkosivuston ylläpitäjä."},
    {help_example3_step1,
        u"(1) Aiempien esimerkkien 12 tennispelaajaa pelaavat sulkapallon kaksinpelejä "
        u"sukupuolesta riippumatta.\n(2) Ilmoittautuminen on suljettu.\n(3) Jokainen käyttäjä voi "
        u"muuttaa tätä esimerkkiturnausta. Jos haluat aloittaa alusta alkuperäisillä asetuksilla, "
        u"napsauta 'Turnaukset'-välilehteä."},
    {help_example3_step3,
        u"(1) Turnaus on päättynyt.\n(2) Ihanteellisimman parin kategorian voittajat ja parhaan "
        u"pelaajan kategorian voittaja julkistetaan."},
    {help_example3_step4,
        u"(1) Pelaajat ovat pelanneet eri määrän otteluita, koska esimerkkipelaajat Mila Varenko "
        u"ja Teodor Halvik keskeyttivät turnauksen puolivälissä.\n(2) Mila Varenkon ja Teodor "
        u"Halvikin nimien vieressä oleva valintaruutu osoittaa, että he ovat yhä tauolla."},
    {help_example3_step5,
        u"(1) Pelattujen otteluiden määrä ei ratkaise sijoitusta, vaan ainoastaan voitettujen ja "
        u"hävittyjen pisteiden suhde.\n(2) Kierrosta ei tarvitse pelata loppuun esimerkiksi "
        u"silloin, kun Mila Varenko ja Teodor Halvik eivät palaa eikä kaikki vastaan kaikki "
        u"-kierrosta voida viedä päätökseen."},
    {help_example3_step6,
        u"(1) Tällä vaihtoehdolla voidaan estää poissa olevan pelaajan julistaminen voittajaksi."},
    {help_example3_step7,
        u"(1) Kaikkien pelattujen otteluiden taulukko.\n(2) Suodatus pelaajan mukaan toimii vain, "
        u"kun olet kirjautunut sisään."},
    {help_example3_step8,
        u"(1) Kun pelaajasuodatin on asetettu, voit avata kyseisen pelaajan yksityiskohtaiset "
        u"tilastot."},
    {help_example3_step9, u"(1) Järjestäjä voi korjata väärin syötetyn tuloksen."},
    {help_example4_step1,
        u"(1) 6 tennispelaajaa, 3 miestä ja 3 naista, pelaa rantalentopalloa.\n(2) "
        u"Ilmoittautuminen on suljettu.\n(3) Turnaus on jo suljettu, koska kierros on "
        u"päättynyt.\n(4) Jokainen käyttäjä voi muuttaa tätä esimerkkiturnausta. Jos haluat "
        u"aloittaa alusta alkuperäisillä asetuksilla, napsauta 'Turnaukset'-välilehteä."},
    {help_example4_step3,
        u"(1) Pelaajat ovat pelanneet hyvin eri määrän otteluita; tämä johtuu erikoisryhmän "
        u"asetuksista."},
    {help_example4_step4,
        u"(1) Tämä asetus estää kahta erikoisryhmän jäsentä muodostamasta paria (ei nainen + "
        u"nainen -pareja).\n(2) Tämä asetus sallii parit, joissa on kaksi erikoisryhmän "
        u"ulkopuolista pelaajaa (mies + mies -parit)."},
    {help_example4_step5,
        u"(1) Siirry 'Pelatut'-välilehdelle.\n(2) Suodattimeksi on valittu nainen.\n(3) Hänen "
        u"parinaan oli aina mies, kun taas hänen vastustajansa olivat mies + nainen -pareja tai "
        u"mies + mies -pareja."},
    {help_example4_step6,
        u"(1) Hänen tilastonsa rivi riviltä luettuna.\n(2) Jokainen rivi alkaa toisen pelaajan "
        u"nimellä.\n(3) Tämä sarake laskee ottelut, joissa kyseinen pelaaja oli hänen parinsa "
        u"vasemmalla.\n(4) Tämä sarake laskee ottelut, joissa kyseinen pelaaja oli hänen parinsa "
        u"oikealla."},
    {help_example4_step7,
        u"(1) Tämä sarake laskee ottelut kyseistä pelaajaa vastaan.\n(2) Tämä sarake laskee yhteen "
        u"pari- ja vastustajamäärät.\n(3) Taulukosta näkyy, ettei hänen parinaan ollut koskaan "
        u"nainen ja että hän pelasi kerran jokaisen miehen kanssa.\nNäin suljettiin turnauksen "
        u"kierros, jossa jokaisen piti pelata jokaisen kanssa sikäli kuin asetukset sallivat."},
    {help_example4_step8,
        u"(1) Kierros on päättynyt, kun kenelläkään pelaajalla ei ole otteluita jäljellä. "
        u"Nelinpelissä se voi päättyä myös niin, että enintään 3 pelaajalla on 1 ottelu jäljellä, "
        u"kun ei löydy 4 pelaajaa, jotka eivät ole vielä pelanneet yhdessä."},
    {help_example4_step9,
        u"(1) Suodattimeksi on asetettu yksi miehistä.\n(2) Miehet pelasivat 2 ottelua enemmän "
        u"kuin erikoisryhmän jäsenet (naiset)."},
    {help_example4_step10,
        u"(1) Tämä mies pelasi jokaisen pelaajan kanssa, ja syöttövuoro kiersi tasaisesti."},
    {help_example4_step11,
        u"(1) Kuinka monta ottelua lisää tarvittaisiin, jotta jokainen pari kohtaisi kahdesti ja "
        u"syöttövuoro vuorottelisi? Kokeile tätä parametria."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Tämä sovellus auttaa sinua hallitsemaan zenqua-turnauksia."},
    {intro_slide1_subtitle,
        u"Voit järjestää niitä esimerkiksi tenniksessä, padelissa, sulkapallossa, squashissa tai "
        u"rantalentopallossa."},
    {intro_slide2_title, u"Zenqua-turnauksissa ketään ei pudoteta."},
    {intro_slide2_subtitle,
        u"Kaikki pelaavat kaikkia vastaan – joskus useammin kuin kerran pelaajien lukumäärästä "
        u"riippuen."},
    {intro_slide3_title,
        u"Kaikki turnauksen tiedot tallennetaan pilveen, jotta ne voidaan jakaa muiden pelaajien "
        u"kanssa."},
    {intro_slide3_subtitle, u"Voit valita pilvitallennuksen sijainnin asetuksista."},
    {intro_slide4_title, u"Voit luoda oman turnauksesi tässä sovelluksessa."},
    {intro_slide4_subtitle,
        u"Jokainen pilvi voi tukea eri urheilulajeja ja määrittää käyttäjien oikeudet."},
    {intro_slide5_title, u"Jokainen turnaus voi olla erilainen joustavien asetusten ansiosta."},
    {intro_slide5_subtitle, u"Voit jopa simuloida turnauksen etukäteen testitilassa."},
    {intro_slide6_title, u"Määritä erikoisryhmä, niin voit muokata otteluparien muodostusta."},
    {intro_slide6_subtitle, u"Salli esimerkiksi vain sekaparit tai aikuinen + lapsi -yhdistelmät."},
    {intro_slide7_title,
        u"Pelaajat voivat itse ilmoittautua, ilmoittaa tuloksia tai keskeyttää osallistumisensa "
        u"tilapäisesti."},
    {intro_slide7_subtitle, u"Nämä toiminnot riippuvat pilvessä määritetyistä oikeuksista."},
    {intro_slide8_title, u"Voittaja on pelaaja, jolla on paras voittojen ja tappioiden suhde."},
    {intro_slide8_subtitle,
        u"Voittajia voi olla useita erikoisryhmän asetuksista tai loppuottelusta riippuen."},
    {intro_title_not_found, u"Otsikkoa ei löytynyt"},
    {intro_subtitle_not_found, u"Alaotsikkoa ei löytynyt"},
    {intro_asset_not_found, u"Aineistoa ei löytynyt:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Ohje ja jakaminen"},
    {player_options_button, u"Pelaajan valinnat"},
    {settings_menu_button, u"Asetukset"},
    {tournament_options_button, u"Turnauksen valinnat"},
};

// Needs the complete array, so it stays below the last row. Rows follow some rules of form:
// adjacent literals are joined with nothing between them, so a text split over lines carries its
// space at the end of a fragment, as "tältä " before "tietokoneelta" does. Some texts keep an
// outer space or a leading hyphen because they are parts of a sentence: "Asenna sitten " +
// "Zenqua-turnaukset" + "-lisäosa verkkosivustollesi." reads correctly only with these kept.
// Argument places must survive rewording: with 12 for {1} and 16 for {2},
// registered_players_with_max_label reads "Rekisteröityneitä pelaajia: 12 enintään 16".
ZQ_L10N_CHECK_TEXTS(kTexts);

// The constexpr variable forces indexTexts to run during compilation, so no indexing is left for
// start-up, and a row that can't be handled in a constant expression stops the build. This also
// requires kTexts itself to stay constexpr. Both objects are at namespace scope and so have static
// storage duration: they outlive each AppLocalizationsFi made during the run of the program, and
// all such objects are built from the same table.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Has an empty body because the language is wholly described by the two arguments for the base
// class: the code "fi" and the finished table. Neither depends on run-time state, so construction
// has no order to keep with other code in this namespace. QStringLiteral lays out the string data
// at compile time, which avoids converting and allocating the code at each construction. Code and
// table belong together: a different code here would present the Finnish texts under another
// language.
AppLocalizationsFi::AppLocalizationsFi()
    : AppLocalizations(QStringLiteral("fi"), kTable)
{ }

} // namespace zq::app
