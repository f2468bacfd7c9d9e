/*
 * Supplies the Ukrainian texts of the catalogue as a table fixed at compile time. Each entry of
 * kTexts pairs an l10n::Key enumerator with a UTF-16 literal, and using enum lets the entries name
 * the keys without a qualifier, so a misspelt key stops the build. Data flows one way: kTexts goes
 * through a check, l10n::indexTexts turns it into kTable, and the constructor hands kTable to the
 * AppLocalizations base together with the language code. The tables are constants with internal
 * linkage, so nothing here changes at run time and their names cannot clash with tables in other
 * source files.
 */
#include "app/l10n/app_localizations_uk.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Ваш сеанс завершився. Будь ласка, увійдіть знову."},
    {change_not_kept_message,
        u"Не вдалося зберегти цю зміну; її буде втрачено після закриття програми."},
    {sign_out_not_kept_message,
        u"Ви вийшли з системи, але лише до закриття програми: дані входу не вдалося видалити з "
        u"цього комп'ютера, тож під час наступного запуску вхід буде виконано знову."},
    {server_error_occurred, u"На сервері сталася помилка."},
    {operation_failed_message, u"Операція не вдалася"},
    {action_completed_successfully, u"Дію успішно виконано."},
    {error_tournament_data_load_failed, u"Не вдалося завантажити дані турніру."},
    // Error texts
    {error_add_admin_tournament_closed, u"Неможливо додати організатора: турнір закрито."},
    {error_add_player_forbidden, u"У вас немає дозволу на додавання гравців."},
    {error_add_player_tournament_closed, u"Турнір закрито. Додати нових гравців неможливо."},
    {error_auth_forbidden, u"Доступ заборонено."},
    {error_auth_insufficient_permissions, u"Недостатньо прав."},
    {error_auth_not_authenticated, u"Користувача не автентифіковано."},
    {error_auth_not_authorized, u"Немає авторизації."},
    {error_auth_not_logged_in, u"Вхід не виконано."},
    {error_auth_unauthorized, u"Не авторизовано."},
    {error_auth_unauthorized_or_expired, u"Немає авторизації або термін дії токена минув."},
    {error_bad_data, u"Хибні дані."},
    {error_create_failed, u"Не вдалося створити турнір."},
    {error_create_missing_type, u"Відсутній tournament_type."},
    {error_db_save_result_failed, u"Помилка бази даних під час збереження результату."},
    {error_db_update_failed, u"Не вдалося оновити турнір."},
    {error_delete_profile_admin_forbidden,
        u"Адміністраторів не можна видалити через цю кінцеву точку."},
    {error_delete_profile_failed, u"Не вдалося видалити профіль користувача."},
    {error_delete_profile_not_logged_in, u"Щоб видалити профіль, потрібно увійти."},
    {error_edit_match_forbidden, u"У вас немає дозволу на редагування цього матчу."},
    {error_edit_match_results_closed, u"Можливість змінювати результати матчів закрито."},
    {error_example_tournament_not_found, u"Приклад турніру не знайдено."},
    {error_forgot_password_email_required, u"Потрібно вказати адресу електронної пошти."},
    {error_forgot_password_send_failed, u"Не вдалося надіслати посилання для скидання."},
    {error_google_login_audience_mismatch, u"Аудиторія токена не збігається."},
    {error_google_login_invalid_token, u"Недійсний токен Google ID."},
    {error_google_login_missing_email, u"Електронна пошта відсутня в даних токена."},
    {error_google_login_missing_token, u"Відсутній токен Google ID."},
    {error_google_login_user_creation_failed, u"Не вдалося створити обліковий запис користувача."},
    {error_invalid_action, u"Недійсна дія."},
    {error_invalid_data, u"Недійсні дані."},
    {error_invalid_example_number, u"Недійсний номер прикладу."},
    {error_invalid_tournament_id, u"Недійсний ідентифікатор турніру."},
    {error_invalid_tournament_statistics, u"Недійсна статистика турніру."},
    {error_login_invalid_credentials, u"Неправильні дані для входу."},
    {error_login_missing_credentials, u"Потрібно вказати електронну пошту та пароль."},
    {error_match_not_found, u"Матч не знайдено."},
    {error_missing_tournament_id, u"Відсутній tournament_id."},
    {error_missing_tournament_or_player_id, u"Відсутній ідентифікатор турніру або гравця."},
    {error_not_admin_permission, u"У вас немає дозволу на зміну цього турніру."},
    {error_payment_not_found, u"Оплату не знайдено."},
    {error_post_creation_forbidden, u"У вас немає необхідних прав для створення допису."},
    {error_profile_passwords_do_not_match, u"Паролі не збігаються."},
    {error_registration_creation_failed, u"Помилка під час створення облікового запису."},
    {error_registration_email_exists, u"Користувач із цією електронною поштою вже існує."},
    {error_registration_incomplete_data, u"Неповні дані."},
    {error_registration_is_closed, u"Реєстрацію на цей турнір закрито."},
    {error_registration_max_players, u"Досягнуто максимальної кількості гравців."},
    {error_remove_player_has_played, u"Гравець уже зіграв матч і не може бути видалений."},
    {error_remove_player_not_in_tournament, u"Гравець не бере участі в турнірі."},
    {error_special_group_add_closed, u"Можливість додавання до спеціальної групи закрито."},
    {error_suspend_player_forbidden, u"Вам не дозволено вимикати цього гравця."},
    {error_suspend_player_tournament_closed, u"Тимчасове вимкнення для цього турніру закрито."},
    {error_toggle_reg_not_enough_players,
        u"У турнірі недостатньо гравців, щоб закрити реєстрацію."},
    {error_toggle_reg_when_tournament_closed,
        u"Реєстрацію не можна відкрити, якщо турнір закрито."},
    {error_toggle_tournament_when_reg_open,
        u"Турнір не можна закрити, поки реєстрація гравців відкрита."},
    {error_toggle_unknown_action, u"Невідомий тип дії перемикання."},
    {error_tournament_closed_for_changes, u"Турнір уже закрито. Зміни не дозволені."},
    {error_tournament_is_closed, u"Турнір закрито."},
    {error_tournament_not_found, u"Турнір не знайдено."},
    {error_unregister_player_has_played,
        u"Гравця не можна видалити, оскільки він уже зіграв матч."},
    {error_user_not_found, u"Користувача не знайдено."},
    // Success texts
    {all_players_restored_successfully, u"Усі гравці відновили участь."},
    {all_players_suspended_successfully, u"Усі гравці тимчасово призупинили участь."},
    {example_organizer_added_successfully, u"Вас додано як організатора. Завантаження турніру..."},
    {google_login_successful, u"Вхід через Google виконано успішно."},
    {login_successful, u"Вхід виконано успішно."},
    {match_result_changed_successfully, u"Результат матчу № {1} було змінено."},
    {match_result_updated_successfully, u"Результат матчу збережено."},
    {notification_hidden_successfully, u"Сповіщення приховано."},
    {organizer_added_successfully, u"Права організатора надано."},
    {password_reset_sent_successfully,
        u"Якщо ця адреса зареєстрована, ви отримаєте лист з інструкціями для скидання пароля."},
    {payment_recorded_successfully, u"Оплату зареєстровано."},
    {payment_removed_successfully, u"Оплату для {1} було видалено."},
    {player_added_to_special_group_successfully, u"Гравця додано до спеціальної групи."},
    {player_added_to_tournament_successfully, u"Гравця {1} було додано до турніру."},
    {player_already_in_special_group, u"Гравець уже в спеціальній групі."},
    {player_not_in_special_group, u"Гравця не було в спеціальній групі."},
    {player_removed_from_special_group_successfully, u"Гравця видалено зі спеціальної групи."},
    {player_removed_from_tournament_successfully, u"Гравця {1} було видалено з турніру."},
    {profile_deleted_successfully, u"Профіль успішно видалено."},
    {profile_updated_successfully, u"Профіль успішно оновлено."},
    {registration_toggled_successfully, u"Статус реєстрації на турнір змінено."},
    {round_continued_successfully, u"Раунд буде продовжено."},
    {single_player_restored_successfully, u"{1} відновив(ла) участь."},
    {single_player_suspended_successfully, u"{1} тимчасово призупинив(ла) участь."},
    {tokens_refreshed_successfully, u"Токени успішно оновлено."},
    {tournament_created_successfully, u"Турнір успішно створено."},
    {tournament_deleted_successfully, u"Турнір видалено."},
    {tournament_ended_successfully, u"Турнір завершено."},
    {tournament_registered_success, u"Ви успішно увійшли до турніру."},
    {tournament_state_toggled_successfully, u"Статус турніру (відкритий/закритий) змінено."},
    {tournament_unregistered_success, u"Вас видалено з турніру."},
    {tournament_updated_successfully, u"Турнір успішно оновлено."},
    {user_registered_successfully, u"Користувача успішно зареєстровано, вхід виконано."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Турніри Zenqua"},
    {copy_address_tooltip, u"Копіювати адресу"},
    {filter_tournaments_tooltip, u"Фільтр турнірів"},
    {next_page_tooltip, u"Наступна сторінка"},
    {previous_page_tooltip, u"Попередня сторінка"},
    {rating_star_label, u"{1} з 5 зірок"},
    {location_permission_title, u"Дозвіл на геолокацію"},
    {location_permission_content,
        u"Ця програма використовує ваше місцезнаходження, щоб рекомендувати турніри поблизу. Будь "
        u"ласка, дозвольте доступ до місцезнаходження в налаштуваннях пристрою."},
    {ok_button, u"ОК"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Не вдалося завантажити деталі турніру (код стану: {1})"},
    // Language
    {select_language_dialog_title, u"Вибір мови"},
    // Rating prompt
    {rate_us_content, u"Як би ви оцінили додаток Zenqua Tournament?"},
    {submit_button, u"Надіслати"},
    // Website choice
    {pre_selection_title, u"Вибір веб-сайту"},
    {pre_selection_info_text,
        u"Зараз вам буде запропоновано вибрати веб-сайт. Якщо ви не впевнені, який вибрати, просто "
        u"виберіть перший у списку."},
    {which_website_question, u"Який веб-сайт мені тут вибрати?"},
    {help_title, u"Довідка"},
    {help_select_website_content,
        u"Це веб-сайт вашого клубу або приватної особи, де:\n- Усі наведені адреси відповідають "
        u"двом умовам, що налаштовуються в плагіні:\n- Для них увімкнено видимість у цьому "
        u"списку\n- Будь-хто може зареєструватися як гравець\n\nВеб-сайти впорядковано за "
        u"відстанню від вашого місцезнаходження."},
    {website_list_prompt_start,
        u"Ви також хочете, щоб ваш сайт був у цьому списку? Тоді встановіть плагін "},
    {website_list_prompt_link_text, u"Турніри Zenqua"},
    {website_list_prompt_end, u" на своєму веб-сайті."},
    {search_websites_label, u"Пошук веб-сайтів у списку нижче"},
    {select_website_hint, u"Виберіть веб-сайт зі списку"},
    {or_separator, u"АБО"},
    {enter_website_manual_label,
        u"Введіть адресу веб-сайту, що починається з https:// або http://"},
    {please_enter_website_error, u"Будь ласка, введіть або виберіть адресу веб-сайту."},
    {selected_page_message, u"Вибрана сторінка {1}"},
    {web_details_title, u"Відомості про веб-сайт"},
    {supported_games_label, u"Підтримувані ігри:"},
    {location_label, u"Місцезнаходження"},
    {none_label, u"- Немає"},
    {close_button, u"Закрити"},
    {location_services_disabled, u"Служби геолокації вимкнено."},
    {location_timeout_message, u"Не вдалося вчасно визначити ваше місцезнаходження."},
    {location_permission_denied, u"Доступ до місцезнаходження заборонено"},
    {location_permission_denied_forever, u"Доступ до місцезнаходження заборонено назавжди."},
    {failed_to_reach_website,
        u"Не вдалося зв'язатися з указаним веб-сайтом або отримати конфігурацію. Будь ласка, "
        u"перевірте адресу."},
    {unexpected_error_website_reg, u"Під час реєстрації веб-сайту сталася неочікувана помилка."},
    // QR scanner
    {point_camera_at_qr_code, u"Наведіть камеру на QR-код"},
    {no_camera_available, u"Камера недоступна."},
    // Tournament toggle button
    {close_registration_button, u"Закрити реєстрацію"},
    {reopen_registration_button, u"Знову відкрити реєстрацію"},
    {start_final_match_button, u"Почати фінальний матч"},
    {reopen_tournament_button, u"Знову відкрити турнір"},
    {back_to_drawn_matches_button, u"Повернутися до матчів жеребкування"},
    {processing_request, u"Обробка запиту..."},
    {finalizing_match_draw, u"Завершення жеребкування матчів, будь ласка, зачекайте..."},
    {server_timeout_error, u"Сервер відповідає надто довго. Будь ласка, спробуйте пізніше."},
    {finalization_error, u"Помилка під час завершення."},
    // Tournament log in/out
    {log_in_out_title, u"Вхід/вихід"},
    {loading_data_message, u"Завантаження даних…"},
    {missing_token_or_id_error,
        u"Неможливо виконати дію. Відсутній токен або ідентифікатор турніру."},
    // Shared texts
    {cancel_button, u"Скасувати"},
    {save_button, u"Зберегти"},
    {continue_button, u"Продовжити"},
    {skip_button, u"Пропустити"},
    {yes, u"Так"},
    {no, u"Ні"},
    {error_prefix, u"Помилка: "},
    {network_error, u"Помилка мережі: {1}"},
    {not_authenticated_error, u"Вас не автентифіковано. Будь ласка, увійдіть."},
    {could_not_load_config_message, u"Не вдалося завантажити конфігурацію з веб-сайту."},
    {sign_in_not_kept_message,
        u"Ви увійшли в систему, але лише до закриття програми: дані входу не вдалося зберегти на "
        u"цьому комп'ютері, тож під час наступного запуску потрібно буде увійти знову."},
    {unknown_player, u"Невідомий гравець"},
    {email_label, u"Ел. пошта"},
    {password_label, u"Пароль"},
    {col_name, u"Ім'я"},
    {sign_in_menu, u"Увійти"},
    {edit_profile_menu, u"Редагувати профіль"},
    {rate_us_title, u"Оцінити нас"},
    {load_tournament_menu, u"Завантажити турнір з бази даних"},
    {tournament_detail_title, u"Деталі турніру"},
    {end_tournament_button, u"Завершити турнір"},
    {filter_no_filter, u"Без фільтра"},
    {app_name_styled, u"ТУРНІРИ ZENQUA"},
    {registration_open, u"відкрита"},
    {registration_closed, u"закрита"},
    {winner_plural, u"Переможці"},
    {winner_category_ideal_couple, u"Переможець у категорії найідеальнішої пари: "},
    {game_singles_tennis, u"Одиночний теніс"},
    {game_doubles_tennis, u"Парний теніс"},
    {game_singles_badminton, u"Одиночний бадмінтон"},
    {game_doubles_badminton, u"Парний бадмінтон"},
    {game_singles_table_tennis, u"Одиночний настільний теніс"},
    {game_doubles_table_tennis, u"Парний настільний теніс"},
    {game_singles_padel, u"Одиночний падел"},
    {game_doubles_padel, u"Парний падел"},
    {game_beach_volleyball, u"Пляжний волейбол"},
    {game_squash, u"Сквош"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Турніри"},
    {players_bottom_nav, u"Гравці"},
    {ongoing_bottom_nav, u"Тривають"},
    {played_bottom_nav, u"Зіграні"},
    {ongoing_matches_title, u"Поточні матчі"},
    {matches_played_title, u"Зіграні матчі"},
    {reload_tournament_data_tooltip, u"Перезавантажити дані турніру"},
    {help_guides_menu_title, u"Посібники"},
    {run_intro_again_menu, u"Показати вступ знову"},
    {copy_link_menu, u"Копіювати посилання та інструкції"},
    {share_qr_menu, u"Поділитися через QR"},
    {scan_qr_gallery_menu, u"Сканувати QR з галереї"},
    {scan_qr_camera_menu, u"Сканувати QR камерою"},
    {could_not_open_link, u"Не вдалося відкрити посилання: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Доступне оновлення"},
    {update_available_content, u"Доступні нові дані турніру. Бажаєте перезавантажити їх?"},
    {reload_button, u"Перезавантажити"},
    {later_button, u"Пізніше"},
    {tournament_data_reloaded, u"Дані турніру перезавантажено."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Змінити мову"},
    {change_club_website_menu, u"Змінити веб-сайт клубу"},
    {about_app_menu, u"Про програму"},
    {sign_out_menu, u"Вийти"},
    {about_app_dialog_description,
        u"Турніри Zenqua надають платформу для організації одиночних і парних турнірів з усіх "
        u"видів спорту."},
    {about_app_dialog_version, u"Версія: {1} (Збірка: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Інструкції для перегляду турніру:"},
    {copy_instructions_step1_app, u"1. Встановіть програму \"Турнір Zenqua\" з Google Play:"},
    {copy_instructions_step2_website, u"2. У програмі вкажіть правильний веб-сайт клубу:"},
    {copy_instructions_step3_load, u"3. Знайдіть і завантажте турнір № {1}."},
    {copy_instructions_step4_weblink, u"Або перегляньте турнір безпосередньо в інтернеті:"},
    {copy_instructions_success, u"Інструкції з посиланням скопійовано в буфер обміну."},
    {copy_instructions_no_tournament, u"Активний турнір не вибрано."},
    {share_tournament_dialog_title, u"Поділитися турніром"},
    {share_tournament_dialog_content,
        u"Відскануйте цей код, щоб відкрити турнір безпосередньо в програмі."},
    {share_tournament_dialog_playstore, u"Або завантажте програму з Google Play"},
    {playstore_link_copied_message, u"Посилання на Play Store скопійовано!"},
    {no_active_tournament_message, u"Активний турнір не вибрано."},
    {analyzing_image_message, u"Аналіз зображення..."},
    {no_qr_found_message, u"На вибраному зображенні не знайдено QR-код."},
    {failed_to_load_qr_message, u"Не вдалося завантажити з QR-коду: {1}"},
    {switch_website_confirm_message,
        u"Цей турнір розміщено на іншому сайті клубу: {1}. Перейти на нього? Ваш сеанс на "
        u"поточному сайті завершиться."},
    {tournament_loaded_successfully_message, u"Турнір успішно завантажено!"},
    {tournament_loaded_from_link_message, u"Турнір завантажено за посиланням!"},
    // Tournament options
    {add_organizer_menu, u"Додати організатора"},
    {please_log_in_message, u"Будь ласка, увійдіть у свій обліковий запис."},
    // Home page
    {sign_in_with_email, u"Увійти за допомогою електронної пошти"},
    {create_new_account, u"Створити новий обліковий запис"},
    {privacy_policy, u"Політика конфіденційності"},
    {terms_of_service, u"Умови використання"},
    // Sign-in page and password reset
    {player_login_title, u"Вхід гравця"},
    {log_in_button, u"Увійти"},
    {forgot_password_button, u"Забули пароль?"},
    {failed_to_log_in, u"Не вдалося увійти."},
    {connection_error, u"Помилка з'єднання: {1}"},
    {reset_password_title, u"Скидання пароля"},
    {enter_your_email_label, u"Введіть свою електронну пошту"},
    {please_enter_email_error, u"Будь ласка, введіть свою електронну пошту."},
    {send_button, u"Надіслати"},
    {forgot_password_success_message,
        u"Якщо ця адреса зареєстрована, ви отримаєте лист з інструкціями для скидання пароля."},
    // Tournament list
    {tournaments_title, u"Турніри ({1})"},
    {search_tournaments_hint, u"Пошук за назвою..."},
    {filter_open_registration, u"Лише з відкритою реєстрацією"},
    {filter_still_playing, u"Ще тривають"},
    {filter_only_closed, u"Лише закриті"},
    {filter_where_i_am_logged_in, u"Де я увійшов"},
    {filter_where_i_am_not_logged_in, u"Де я не увійшов"},
    {filter_where_i_am_admin, u"Де я адміністратор"},
    {filter_where_i_am_not_admin, u"Де я не адміністратор"},
    {tooltip_registration_open, u"Реєстрація відкрита"},
    {tooltip_registration_closed, u"Реєстрація закрита"},
    {tooltip_tournament_active, u"Турнір активний"},
    {tooltip_tournament_closed, u"Турнір закритий"},
    {load_more_button, u"Завантажити більше"},
    {no_tournaments_for_filter, u"Для цього фільтра турнірів не знайдено."},
    {selected_tournament_id_message, u"Вибраний ідентифікатор турніру: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Статистика"},
    {error_title, u"Помилка"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Назва і тип"},
    {tab_match_results, u"Результати матчів"},
    {tab_player_rights, u"Права гравців"},
    {tab_special_group, u"Спеціальна група"},
    {tab_winner, u"Переможець"},
    {tab_location, u"Місцезнаходження"},
    {tab_other, u"Інше"},
    {tab_post, u"Допис"},
    {tab_test_delete, u"Тест/Видалити"},
    {progress_label, u"Прогрес: виконано {1} %."},
    {estimated_time_to_finish_label, u"Орієнтовний час до завершення: {1} годин і {2} хвилин."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Ідентифікатор турніру: {1}"},
    {tournament_name_display, u"Назва: {1}"},
    {registered_players_with_max_label, u"Зареєстровані гравці: {1} з максимальних {2}"},
    {registered_players_label, u"Зареєстровані гравці: {1}"},
    {registration_status_display, u"Статус реєстрації: {1}"},
    {tournament_status_label, u"Статус турніру: {1}"},
    {tournament_status_playing, u"Турнір ще триває"},
    {tournament_status_closed, u"Турнір закрито"},
    {created_date_label, u"Створено: {1}"},
    {organizer_label, u"Організатор: {1}"},
    {address_copied_message, u"Адресу скопійовано"},
    {latitude_label, u"Широта"},
    {longitude_label, u"Довгота"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Назва турніру:"},
    {tournament_type_label, u"Тип турніру:"},
    {number_of_courts_label, u"Кількість кортів:"},
    {court_singular, u"корт"},
    {court_plural, u"кортів"},
    {average_match_result_label, u"Середній результат матчу:"},
    {games_per_hour_label, u"Геймів на годину на одному корті:"},
    {announce_end_of_round_label, u"Оголошувати кінець раунду:"},
    {announce_option_no, u"1. Ні"},
    {announce_option_yes_no_service, u"2. Так, без подачі"},
    {announce_option_yes_with_service, u"3. Так, з подачею"},
    {players_can_enter_results_label, u"Чи можуть гравці вводити результати ігор?"},
    {other_players_can_see_tournament_label, u"Чи можуть інші гравці бачити ваш турнір?"},
    {max_players_label, u"Максимальна кількість зареєстрованих гравців:"},
    {max_players_no_limit, u"Без обмежень"},
    {player_name_display_label, u"Відображення імен гравців:"},
    {display_option_full, u"Повні імена"},
    {display_option_abbreviated, u"Скорочені імена"},
    {skip_matches_in_special_group_label,
        u"Пропускати матчі, у яких 2 гравці спеціальної групи грали б разом?"},
    {skip_matches_out_of_special_group_label,
        u"Пропускати матчі, у яких 2 гравці поза спеціальною групою грали б разом?"},
    {winner_determination_label, u"Переможця турніру буде визначено так:"},
    {winner_option_from_all, u"1 з усіх гравців"},
    {winner_option_outside_special, u"1 поза спеціальною групою"},
    {winner_option_separately, u"2 окремо (1 зі спеціальної групи та 1 поза нею)"},
    {min_matches_for_winner_label,
        u"Мінімальна кількість матчів, яку гравець має зіграти, щоб бути оголошеним переможцем:"},
    {can_suspended_player_win_label,
        u"Чи може гравець, участь якого зараз призупинено, бути оголошений переможцем?"},
    {location_tap_to_move_label, u"Місцезнаходження (торкніться карти, щоб перемістити):"},
    {not_authorized_to_change_location, u"У вас немає дозволу на зміну місцезнаходження."},
    {cannot_change_location_after_closing,
        u"Місцезнаходження не можна змінити пізніше ніж через 24 год після закриття."},
    {show_payment_control_label, u"Показувати контроль сплати вступного внеску?"},
    {allow_final_match_label,
        u"Після закриття турніру дозволити фінальний матч для визначення найкращої пари?"},
    {when_enough_players_available_label, u"Коли доступно достатньо гравців:"},
    {draw_immediately_option,
        u"Одразу жеребкувати наступний матч. Цей варіант зменшує різноманітність."},
    {wait_to_draw_option, u"Чекати з жеребкуванням, доки не буде зіграно всі матчі."},
    {create_post_label,
        u"Створити окремий допис для цього турніру (лише для адміністраторів веб-сайту)"},
    {welcome_text_label,
        u"Вітальний текст для турніру. HTML дозволено. (Лише для адміністраторів)"},
    {welcome_text_hint, u"Введіть вітальний текст тут..."},
    {reset_tournament_warning,
        u"Якщо позначити цей прапорець, усі результати матчів буде видалено, а турнір повернеться "
        u"до відкритої реєстрації. Завдяки цій опції ви можете випробувати перебіг турніру з "
        u"можливістю повернутися до початкового стану. (Незворотна зміна!)"},
    {delete_tournament_warning,
        u"Якщо позначити цей прапорець, запис турніру буде видалено після збереження. (Незворотна "
        u"зміна!)"},
    {confirm_reset_title, u"Підтвердження скидання"},
    {confirm_reset_content,
        u"Ви впевнені, що хочете видалити всі результати матчів і знову відкрити реєстрацію? Цю "
        u"дію не можна скасувати."},
    {confirm_deletion_title, u"Підтвердження видалення"},
    {confirm_deletion_content,
        u"Ви впевнені, що хочете видалити весь турнір? Це не можна скасувати!"},
    {confirm_button, u"Підтвердити"},
    {not_authorized_generic, u"У вас немає дозволу на зміну параметрів цього турніру."},
    {cannot_change_params_after_closing,
        u"Параметри турніру не можна змінити пізніше ніж через 24 години після закриття."},
    {variables_for_estimation_note,
        u"– Змінні, що використовуються для оцінки завершення турніру."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"У вас немає дозволу на зміну параметрів турніру № {1}."},
    {location_coordinates_label, u"Шир: {1}, Дов: {2}"},
    // Tournament description view
    {read_more_button, u"Читати далі"},
    {read_less_button, u"Згорнути"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Крок 1: Приєднатися до турніру"},
    {wizard_step1_desc,
        u"Як організатор, ви зазвичай берете участь у турнірі. Якщо ви лише керуєте ним, цей крок "
        u"можна пропустити."},
    {wizard_btn_join, u"Приєднатися"},
    {wizard_btn_skip, u"Пропустити"},
    {wizard_step2_title, u"Крок 2: Додати гравців"},
    {wizard_step2_desc, u"У вас {1} гравців. Щоб розпочати, вам потрібно мінімум {2}."},
    {wizard_btn_add_from_db, u"Додати з БД"},
    {wizard_btn_register_new, u"Зареєструвати нового"},
    {wizard_step3_title, u"Крок 3: Закрити реєстрацію"},
    {wizard_step3_desc,
        u"У вас достатньо гравців. Закрийте реєстрацію, щоб підготувати розклад турніру."},
    {wizard_btn_close_registration, u"Закрити реєстрацію"},
    {wizard_step4_title, u"Крок 4: Почати ігри"},
    {wizard_step4_desc,
        u"Реєстрацію закрито. Перейдіть на вкладку «Тривають», щоб згенерувати перший раунд "
        u"матчів."},
    {wizard_btn_go_to_ongoing, u"Перейти до поточних матчів"},
    {wizard_snack_select_ongoing, u"Будь ласка, виберіть вкладку «Тривають» унизу."},
    {wizard_error_msg, u"Помилка: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID МАТЧУ:{1} {2} починає грати першим."},
    {team_1_label, u"Команда 1"},
    {team_2_label, u"Команда 2"},
    {position_L1, u"Л1"},
    {position_R1, u"П1"},
    {position_L2, u"Л2"},
    {position_R2, u"П2"},
    {versus_abbreviation, u"проти"},
    {enter_result_label, u"Ввести результат"},
    {hide_checkbox_label, u"Приховати"},
    {score_1_label, u"Рахунок 1"},
    {score_2_label, u"Рахунок 2"},
    {no_matches_to_play, u"Зараз немає матчів для гри."},
    {matches_not_drawn_yet, u"Жеребкування матчів ще не проведено."},
    {close_registration_to_draw,
        u"Щойно ви закриєте реєстрацію гравців, відбудеться жеребкування матчів."},
    {tournament_is_closed, u"Турнір закрито."},
    {error_during_request, u"Помилка під час запиту: {1}"},
    {an_error_occurred, u"Сталася помилка: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Як організатор турніру, ви тепер можете:"},
    {continue_to_next_round_button, u"Перейти до наступного раунду"},
    {hide_message_button, u"Приховати це повідомлення"},
    {special_group_notice_title,
        u"Налаштування вимагають вибрати до кожної команди гравця зі спеціальної групи. У "
        u"спеціальній групі недостатньо гравців."},
    {special_group_notice_do_at_least, u"Виконайте принаймні одну з таких дій:"},
    {special_group_notice_option1, u"1. Додайте потрібну кількість гравців до спеціальної групи."},
    {special_group_notice_option2,
        u"2. Змініть значення цього параметра: Редагування турніру ... ->Спеціальна група "
        u"гравців->Пропускати матчі, у яких 2 гравці поза спеціальною групою грали б разом?"},
    // Final four
    {select_final_pairings_title, u"ОБЕРІТЬ ФІНАЛЬНІ ПАРИ"},
    {confirm_pairings_button, u"Підтвердити пари"},
    {final_match_title, u"Фінальний матч"},
    {points_label, u"Очки"},
    {save_result_button, u"Зберегти результат"},
    {final_result_label, u"Фінальний результат"},
    {edit_final_result_tooltip, u"Редагувати фінальний результат"},
    // Players table and player options
    {players_count_header, u"Гравці ({1})"},
    {registration_status, u"Реєстрація {1}"},
    {registration_max_players_reached, u", але досягнуто максимальної кількості гравців"},
    {no_players_yet, u"На турнір ще не зареєструвався жоден гравець."},
    {col_order, u"Порядок"},
    {col_state, u"Стан"},
    {col_match_count, u"Кількість\nматчів"},
    {col_won, u"Виграно"},
    {col_lost, u"Програно"},
    {col_ratio, u"Співвідношення"},
    {col_trend, u"Тренд"},
    {col_payment, u"Оплата"},
    {col_residue, u"Залишок"},
    {log_in_tournament, u"Увійти до турніру"},
    {log_out_tournament, u"Вийти з турніру"},
    {add_player_from_db, u"Додати гравця з бази даних"},
    {register_new_player, u"Зареєструвати й додати нового гравця"},
    {remove_player_from_tournament, u"Видалити гравця з турніру"},
    {suspend_player_game, u"Призупинити гру гравця"},
    {restore_player_game, u"Відновити гру гравця"},
    {add_player_special_group, u"Додати гравця до спеціальної групи"},
    {remove_player_special_group, u"Видалити гравця зі спеціальної групи"},
    {confirm_payment, u"Підтвердити оплату"},
    {remove_payment, u"Видалити оплату"},
    // Played games
    {filter_by_player_label, u"Фільтр за гравцем:"},
    {no_matches_played_yet, u"Ще не зіграно жодного матчу."},
    {match_id_display, u"ID МАТЧУ: {1}"},
    {edit_match_results_tooltip, u"Редагувати результати матчу"},
    // Player statistics
    {please_select_a_player, u"Будь ласка, виберіть гравця:"},
    {statistical_data_for_player, u"Статистичні дані для {1}"},
    {no_players_for_statistics, u"У турнірі немає гравців для відображення статистики."},
    {col_header_player, u"Гравець"},
    {col_header_team_left, u"Команда\nЛіворуч"},
    {col_header_team_right, u"Команда\nПраворуч"},
    {col_header_opponent, u"Суперник"},
    {col_header_opponent_left, u"Суперник\nЛіворуч"},
    {col_header_opponent_right, u"Суперник\nПраворуч"},
    {col_header_total, u"Усього"},
    // Match result correction
    {edit_match_id_title, u"Редагувати ID матчу: {1}"},
    {please_enter_valid_scores, u"Будь ласка, введіть коректний рахунок."},
    {match_hidden_label, u"(Матч приховано)"},
    {editing_not_allowed, u"Редагування результатів у цьому турнірі зараз не дозволено."},
    {no_played_matches_to_edit, u"Немає зіграних матчів для редагування."},
    // Shown by several match play screens
    {no_tournament_data, u"Дані турніру недоступні."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Підтвердити оплати"},
    {all_payments_recorded, u"Усі оплати зареєстровано."},
    {remove_payments_title, u"Видалити оплати"},
    {no_payments_to_remove, u"Немає оплат для видалення."},
    {add_to_special_group_title, u"Додати до спеціальної групи"},
    {no_players_to_select, u"Немає гравців для вибору."},
    {remove_from_special_group_title, u"Видалити зі спеціальної групи"},
    {special_group_is_empty, u"Спеціальна група порожня."},
    {suspend_player_title, u"Призупинити гравця"},
    {no_active_players_to_suspend, u"Немає активних гравців для призупинення."},
    {restore_player_title, u"Відновити гравця"},
    {no_players_to_restore, u"Немає гравців для відновлення."},
    {all_players_option, u"Усі гравці"},
    {search_player_label, u"Пошук гравця"},
    {request_failed_message, u"Запит не вдався: {1}"},
    // Add player page
    {add_player_title, u"Додати гравця"},
    {done_player_added_button, u"Готово. Гравця додано."},
    {loading_title, u"Завантаження..."},
    // Create player page
    {create_new_player_title, u"Створити нового гравця"},
    {create_player_button, u"Створити гравця"},
    {first_name_label, u"Ім'я"},
    {last_name_label, u"Прізвище"},
    {network_error_registration, u"Помилка мережі під час реєстрації: {1}"},
    {outcome_not_known_message, u"Можливо, дію виконано; чи виконано її, невідомо."},
    {network_error_joining, u"Помилка мережі під час приєднання до турніру: {1}"},
    // Remove player page
    {remove_player_title, u"Видалити гравця"},
    {search_label, u"Пошук"},
    {no_players_for_removal, u"Немає гравців, доступних для видалення."},
    {selected_tournament_changed, u"Тим часом було вибрано інший турнір. Нічого не збережено."},
    {no_tournament_selected_error, u"Турнір не вибрано."},
    // Registration page
    {player_registration_title, u"Реєстрація гравця"},
    {surname_label, u"Прізвище"},
    {register_button, u"Зареєструватися"},
    // Profile editing and deletion
    {display_name_label, u"Відображуване ім'я"},
    {new_password_label, u"Новий пароль"},
    {repeat_password_label, u"Повторіть пароль"},
    {save_changes_button, u"Зберегти зміни"},
    {delete_profile_button, u"Видалити профіль"},
    {delete_profile_dialog_title, u"Видалити профіль?"},
    {delete_profile_dialog_content,
        u"Ця дія незворотна. Усі ваші дані буде остаточно видалено. Ви впевнені, що хочете "
        u"продовжити?"},
    {delete_button_label, u"ВИДАЛИТИ"},
    {first_name_required_error, u"Ім'я є обов'язковим"},
    {last_name_required_error, u"Прізвище є обов'язковим"},
    {display_name_required_error, u"Відображуване ім'я є обов'язковим"},
    {repeat_password_error, u"Будь ласка, повторіть новий пароль"},
    {passwords_do_not_match_error, u"Паролі не збігаються"},
    {failed_to_load_profile, u"Не вдалося завантажити профіль."},
    {failed_to_delete_profile, u"Не вдалося видалити профіль."},
    // Create tournament page
    {create_a_new_tournament_title, u"Створити новий турнір"},
    {unknown_type_label, u"Невідомий тип"},
    {confirm_create_tournament_dialog_title, u"Створити турнір"},
    {confirm_create_tournament_dialog_content,
        u"Ви дійсно хочете створити новий турнір типу \"{1}\"?"},
    {create_button_label, u"Створити"},
    {error_loading_tournament_types, u"Помилка завантаження типів турнірів: {1}"},
    // Add organizer page
    {search_user_label, u"Пошук користувача"},
    {done_button, u"Готово"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Загальна довідка"},
    {help_create_tournament_title, u"Як створити турнір?"},
    {help_log_in_tournament_title, u"Як увійти до турніру?"},
    {help_basic_management_tournament_title, u"Основне керування турніром"},
    {help_advanced_management_tournament_title, u"Розширене керування турніром"},
    {help_example1_title, u"Приклад 1: відкрита реєстрація"},
    {help_example2_title, u"Приклад 2: під час турніру"},
    {help_example3_title, u"Приклад 3: одиночний розряд завершено"},
    {help_example4_title, u"Приклад 4: парний розряд завершено"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Бажаєте відкрити приклад турніру і стати його адміністратором, щоб спробувати "
        u"попрацювати з турніром?"},
    {next_steps_title, u"Наступні кроки"},
    {next_guides_prompt,
        u"Чудово! Тепер ви можете переглянути посібники щодо двох найпоширеніших дій або одразу "
        u"перейти до програми."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Якщо ви тут уперше, почніть із довідки під значком 'Довідка'.\n(2) Інакше "
        u"ознайомтеся з програмою самостійно: відкрийте наявний турнір з бази даних або створіть "
        u"власний."},
    {help_general_step2,
        u"Програма має чотири основні вкладки:\n(1) 'Турніри': вибір турнірів та їхні "
        u"налаштування.\n(2) 'Гравці': керування гравцями.\n(3) 'Тривають': поточні матчі та "
        u"введення їхніх результатів.\n(4) 'Зіграні': список зіграних матчів."},
    {help_create_tournament_step1,
        u"(1) Під час першого запуску програми жоден турнір не вибрано.\n(2) Новий турнір "
        u"створюється на вкладці 'Турніри'.\n(3) Натисніть кнопку 'Більше'."},
    {help_create_tournament_step2,
        u"(1) Меню пропонує завантажити наявний турнір з бази даних.\n(2) Або створити власний "
        u"турнір."},
    {help_create_tournament_step3,
        u"(1) Натисніть кнопку потрібного типу турніру.\n(2) Підтвердьте, що турнір слід "
        u"створити."},
    {help_create_tournament_step4,
        u"(1) Новий турнір відображається на вкладці 'Турніри'.\n(2) Він також відображається в "
        u"папці 'Деталі турніру'.\n(3) Тут указано номер турніру.\n(4) Тут указано його "
        u"організатора."},
    {help_log_in_tournament_step1,
        u"(1) У цьому посібнику використовується приклад турніру 'Приклад 1'.\n(2) Реєстрація на "
        u"цей турнір відкрита.\n(3) Організатор закриває реєстрацію перед початком ігор.\n(4) "
        u"Наразі зареєструвалися 13 гравців."},
    {help_log_in_tournament_step2,
        u"(1) На вкладці 'Гравці' наведено зареєстрованих гравців.\n(2) Натисніть цю кнопку, щоб "
        u"зареєструватися; після жеребкування ви знайдете свої матчі на вкладці 'Тривають'."},
    {help_log_in_tournament_step3,
        u"(1) Кожен гравець реєструється або скасовує реєстрацію самостійно.\n(2) Організатор може "
        u"додавати гравців з бази даних або реєструвати нових гравців і додавати їх."},
    {help_basic_management_tournament_step1,
        u"(1) Це приклад турніру.\n(2) Реєстрацію на нього вже закрито."},
    {help_basic_management_tournament_step2,
        u"(1) Посилання для реєстрації не працює, поки реєстрацію закрито.\n(2) Організатор може "
        u"додавати гравців з бази гравців по одному, зокрема під час турніру. Адміністратор "
        u"веб-сайту може обмежити доступ до цієї бази з міркувань конфіденційності."},
    {help_basic_management_tournament_step3,
        u"(1) Тут організатор вирішує, чи можуть гравці реєструватися."},
    {help_basic_management_tournament_step4,
        u"(1) Лише адміністратор турніру може вносити ці зміни."},
    {help_basic_management_tournament_step5,
        u"(1) Коли зіграно достатньо матчів, організатор завершує турнір тут."},
    {help_advanced_management_tournament_step1,
        u"(1) Це приклад турніру.\n(2) На цій вкладці зібрано всі налаштування турніру."},
    {help_advanced_management_tournament_step2,
        u"(1) Кількість доступних кортів.\n(2) Назва турніру.\n(3) Тип турніру."},
    {help_advanced_management_tournament_step3,
        u"(1) Змінні, що використовуються для оцінки тривалості турніру."},
    {help_advanced_management_tournament_step4,
        u"(1) Ці налаштування формують змішані пари (чоловік + жінка, дорослий + дитина).\n(2) "
        u"Зміни зберігаються кнопкою збереження, якою може користуватися лише адміністратор."},
    {help_advanced_management_tournament_step5,
        u"(1) Права адміністратора можна надати й іншим людям."},
    {help_example1_step1,
        u"(1) Зареєструвалися 13 тенісистів світового класу: 7 чоловіків і 6 жінок.\n(2) "
        u"Реєстрація досі відкрита.\n(3) Будь-який користувач може змінювати цей приклад турніру. "
        u"Щоб почати знову з початкових налаштувань, натисніть вкладку 'Турніри'."},
    {help_example1_step3, u"(1) Зареєструватися на цей турнір можна також за цим посиланням."},
    {help_example1_step4,
        u"(1) Тут указано ім'я організатора, який може змінювати будь-які налаштування."},
    {help_example1_step5,
        u"(1) Гравці можуть будь-коли взяти паузу і під час паузи не отримують матчів (тут 4-й "
        u"гравець).\n(2) Організатор може відстежувати сплату вступних внесків (тут заплатили 2-й, "
        u"4-й і 6-й гравці).\n(3) Пауза, додавання гравців, спеціальна група та оплати доступні "
        u"через цю кнопку."},
    {help_example1_step6,
        u"(1) Адміністратор може поставити на паузу й відновити будь-якого гравця, а гравець — "
        u"лише себе; паузи відображаються в таблиці.\n(2) Організатор може додавати гравців з бази "
        u"гравців по одному, зокрема під час турніру. Адміністратор веб-сайту може обмежити доступ "
        u"до цієї бази з міркувань конфіденційності.\n(3) Посилання для реєстрації відкрите для "
        u"інших гравців, лише поки реєстрація відкрита."},
    {help_example1_step7,
        u"(1) Організатор може помістити гравців до спеціальної групи (тут усі жінки); їхні імена "
        u"виділено кольором.\n(2) Тут опрацьовуються зареєстровані оплати вступних внесків."},
    {help_example2_step1,
        u"(1) Ті самі 13 гравців, що й у першому прикладі.\n(2) Реєстрацію закрито.\n(3) Будь-який "
        u"користувач може змінювати цей приклад турніру. Щоб почати знову з початкових "
        u"налаштувань, натисніть вкладку 'Турніри'."},
    {help_example2_step2,
        u"(1) Щоб скинути приклад, відкрийте вкладку 'Тест/Видалити'.\n(2) Позначте прапорець, що "
        u"видаляє турнір.\n(3) Збережіть зміну.\n(4) Знову запустіть цю довідку."},
    {help_example2_step3,
        u"(1) Кожен гравець зіграв 3 або 4 матчі. Знак \"!\" після числа позначає гравця, який ще "
        u"не зіграв достатньо матчів, щоб бути оголошеним переможцем."},
    {help_example2_step4,
        u"(1) Тут ви задаєте, скільки матчів має зіграти гравець, щоб бути оголошеним переможцем."},
    {help_example2_step5,
        u"(1) Виграні гейми (або очки).\n(2) Програні гейми (або очки).\n(3) Їхнє співвідношення, "
        u"що визначає місце в рейтингу.\n(4) Тренд: скільки матчів поспіль виграно чи "
        u"програно.\n(5) Коли раунд слід закрити: матчі, які кожному гравцеві ще належить "
        u"зіграти."},
    {help_example2_step6,
        u"(1) Запит на завершення раунду турніру показує орієнтовний час турніру."},
    {help_example2_step7,
        u"(1) Для надійної оцінки перевірте й скоригуйте параметри, позначені *."},
    {help_example2_step8,
        u"(1) Матчі жеребкуються відповідно до кількості доступних кортів.\n(2) Виділений рядок "
        u"показує номер і назву турніру та того, хто починає.\n(3) Команда 1 ліворуч.\n(4) Команда "
        u"1 праворуч: цей гравець подає першим.\n(5) Команда 2 ліворуч.\n(6) Команда 2 праворуч."},
    {help_example2_step9,
        u"(1) Щоб пропустити матч, позначте цей прапорець і натисніть Зберегти.\n(2) Поле для "
        u"результату.\n(3) Кнопка збереження жеребкує наступний матч відповідно до налаштувань; "
        u"користуватися нею можуть лише гравець цього матчу, організатор або адміністратор "
        u"веб-сайту."},
    {help_example3_step1,
        u"(1) 12 тенісистів з попередніх прикладів грають в одиночний бадмінтон незалежно від "
        u"статі.\n(2) Реєстрацію закрито.\n(3) Будь-який користувач може змінювати цей приклад "
        u"турніру. Щоб почати знову з початкових налаштувань, натисніть вкладку 'Турніри'."},
    {help_example3_step3,
        u"(1) Турнір завершено.\n(2) Оголошено переможців у категорії найідеальнішої пари та "
        u"переможця в категорії найкращого гравця."},
    {help_example3_step4,
        u"(1) Гравці зіграли різну кількість матчів, бо гравці з прикладу Міла Варенко і Теодор "
        u"Халвік перервали турнір на півдорозі.\n(2) Прапорець біля імен Міли Варенко і Теодора "
        u"Халвіка показує, що вони досі на паузі."},
    {help_example3_step5,
        u"(1) Місце в рейтингу визначає не кількість зіграних матчів, а лише співвідношення "
        u"виграних і програних очок.\n(2) Раунд не обов'язково завершувати, наприклад якщо Міла "
        u"Варенко і Теодор Халвік не повернуться і коловий турнір не можна буде закінчити."},
    {help_example3_step6,
        u"(1) Ця опція може не допустити, щоб відсутнього гравця оголосили переможцем."},
    {help_example3_step7,
        u"(1) Таблиця всіх зіграних матчів.\n(2) Фільтр за гравцем працює, лише якщо ви увійшли."},
    {help_example3_step8,
        u"(1) Установивши фільтр за гравцем, ви можете відкрити детальну статистику цього гравця."},
    {help_example3_step9, u"(1) Організатор може виправити неправильно введений результат."},
    {help_example4_step1,
        u"(1) 6 тенісистів, 3 чоловіки і 3 жінки, грають у пляжний волейбол.\n(2) Реєстрацію "
        u"закрито.\n(3) Турнір уже закрито, бо раунд завершився.\n(4) Будь-який користувач може "
        u"змінювати цей приклад турніру. Щоб почати знову з початкових налаштувань, натисніть "
        u"вкладку 'Турніри'."},
    {help_example4_step3,
        u"(1) Гравці зіграли дуже різну кількість матчів; це спричинено налаштуваннями спеціальної "
        u"групи."},
    {help_example4_step4,
        u"(1) Це налаштування не допускає двох учасників спеціальної групи в одній парі (немає пар "
        u"жінка + жінка).\n(2) Це налаштування допускає пари з двох гравців поза спеціальною "
        u"групою (пари чоловік + чоловік)."},
    {help_example4_step5,
        u"(1) Перейдіть на вкладку 'Зіграні'.\n(2) Як фільтр вибрано жінку.\n(3) Її партнерами "
        u"були лише чоловіки, а суперниками — пари чоловік + жінка або чоловік + чоловік."},
    {help_example4_step6,
        u"(1) Її статистика, рядок за рядком.\n(2) Кожен рядок починається з імені іншого "
        u"гравця.\n(3) Цей стовпець рахує матчі, у яких цей гравець був її партнером ліворуч.\n(4) "
        u"Цей стовпець рахує матчі, у яких цей гравець був її партнером праворуч."},
    {help_example4_step7,
        u"(1) Цей стовпець рахує матчі проти цього гравця.\n(2) Цей стовпець додає кількість "
        u"матчів у ролі партнера й суперника.\n(3) Таблиця показує, що вона жодного разу не грала "
        u"в парі з жінкою і зіграла по одному разу з кожним чоловіком.\nОтже, раунд турніру, у "
        u"якому кожен мав зіграти з кожним, наскільки дозволяють налаштування, було закрито."},
    {help_example4_step8,
        u"(1) Раунд завершено, коли в жодного гравця не залишилося матчів. У парному розряді він "
        u"може завершитися й тоді, коли щонайбільше 3 гравцям залишився 1 матч, а знайти 4 "
        u"гравців, які ще не грали разом, неможливо."},
    {help_example4_step9,
        u"(1) Фільтр установлено на одного з чоловіків.\n(2) Чоловіки зіграли на 2 матчі більше, "
        u"ніж учасники спеціальної групи (жінки)."},
    {help_example4_step10,
        u"(1) Цей чоловік зіграв з кожним гравцем, і подача переходила рівномірно."},
    {help_example4_step11,
        u"(1) Скільки ще матчів знадобилося б, щоб кожна пара зустрілася двічі й подача "
        u"чергувалася? Спробуйте цей параметр."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Ця програма допомагає керувати турнірами Zenqua."},
    {intro_slide1_subtitle,
        u"Ви можете організовувати їх у таких видах спорту, як теніс, падел, бадмінтон, сквош або "
        u"пляжний волейбол."},
    {intro_slide2_title, u"У турнірах Zenqua ніхто не вибуває."},
    {intro_slide2_subtitle,
        u"Кожен грає з кожним — іноді більше одного разу, залежно від кількості гравців."},
    {intro_slide3_title,
        u"Усі дані турніру зберігаються в хмарі, щоб ними можна було ділитися з іншими гравцями."},
    {intro_slide3_subtitle, u"Місце зберігання в хмарі можна вибрати в налаштуваннях."},
    {intro_slide4_title, u"У цій програмі ви можете створити власний турнір."},
    {intro_slide4_subtitle,
        u"Кожна хмара може підтримувати різні види спорту та призначати права користувачів."},
    {intro_slide5_title, u"Завдяки гнучким налаштуванням кожен турнір може бути особливим."},
    {intro_slide5_subtitle, u"Ви навіть можете заздалегідь змоделювати турнір у тестовому режимі."},
    {intro_slide6_title, u"Визначте спеціальну групу, щоб налаштувати складання пар у матчах."},
    {intro_slide6_subtitle,
        u"Наприклад, дозвольте лише змішані пари або поєднання дорослий + дитина."},
    {intro_slide7_title,
        u"Гравці можуть самостійно реєструватися, повідомляти результати або призупиняти участь."},
    {intro_slide7_subtitle, u"Ці дії залежать від прав, заданих у хмарі."},
    {intro_slide8_title, u"Переможець — гравець із найкращим співвідношенням перемог і поразок."},
    {intro_slide8_subtitle,
        u"Переможців може бути кілька залежно від налаштувань спеціальної групи або фінального "
        u"матчу."},
    {intro_title_not_found, u"Заголовок не знайдено"},
    {intro_subtitle_not_found, u"Підзаголовок не знайдено"},
    {intro_asset_not_found, u"Ресурс не знайдено:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Довідка та поширення"},
    {player_options_button, u"Параметри гравця"},
    {settings_menu_button, u"Налаштування"},
    {tournament_options_button, u"Параметри турніру"},
};

// Stands after the closing brace because it works on the finished array. When editing a text
// above, keep its edge spaces: error_prefix ends in one, and website_list_prompt_start and
// website_list_prompt_end carry the spaces around the link text between them. Long texts are
// adjacent literals joined with nothing added, so the space between two words must sit inside one
// of the pieces. Guides quote tab names: 'Тривають' repeats ongoing_bottom_nav and 'Тест/Видалити'
// repeats tab_test_delete, so a renamed tab must be changed in those guides too.
ZQ_L10N_CHECK_TEXTS(kTexts);

// The constexpr forces indexTexts to run during compilation, so building the index costs nothing
// at start-up, and an entry it cannot evaluate as a constant is a build error and not a run-time
// failure. It also means kTable is ready before any dynamic initialization, so even a global
// object in another source file that creates this language during start-up finds the table
// complete. It must follow kTexts, which it takes as its input.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The base class receives everything it needs here, and the body stays empty because this
// constructor adds no step of its own. "uk" is the ISO 639-1 code of the Ukrainian language, not a
// country code (Ukraine as a country is UA), so it must not be swapped for one. QStringLiteral
// builds the string data at compile time, which avoids a conversion and an allocation on
// construction. kTable has static storage duration, so it remains valid for as long as an object
// of this class could refer to it, however many are created.
AppLocalizationsUk::AppLocalizationsUk()
    : AppLocalizations(QStringLiteral("uk"), kTable)
{ }

} // namespace zq::app
