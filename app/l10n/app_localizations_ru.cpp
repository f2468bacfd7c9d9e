/*
 * Supplies the Russian texts of the application as a fixed list that pairs each catalogue key with
 * a UTF-16 literal. The list goes through a check, is turned into an index table by a constant
 * expression, and the constructor at the end hands that table to the base class together with the
 * language code. Nothing here changes at run time, so objects of the class share one constant
 * table. Some entries are sentence parts rather than whole sentences: website_list_prompt_start
 * ends with a space and website_list_prompt_end begins with one, and
 * registration_max_players_reached opens with a comma, so trimming or capitalising them would
 * spoil the joined text.
 */
#include "app/l10n/app_localizations_ru.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Ваша сессия истекла. Пожалуйста, войдите снова."},
    {change_not_kept_message,
        u"Не удалось сохранить это изменение; оно будет потеряно при закрытии программы."},
    {sign_out_not_kept_message,
        u"Вы вышли из системы, но только до закрытия программы: данные входа не удалось удалить с "
        u"этого компьютера, поэтому при следующем запуске вход будет выполнен снова."},
    {server_error_occurred, u"На сервере произошла ошибка."},
    {operation_failed_message, u"Операция не удалась"},
    {action_completed_successfully, u"Действие успешно выполнено."},
    {error_tournament_data_load_failed, u"Не удалось загрузить данные турнира."},
    // Error texts
    {error_add_admin_tournament_closed, u"Невозможно добавить организатора: турнир закрыт."},
    {error_add_player_forbidden, u"У вас нет прав на добавление игроков."},
    {error_add_player_tournament_closed, u"Турнир закрыт. Добавить новых игроков нельзя."},
    {error_auth_forbidden, u"Доступ запрещен."},
    {error_auth_insufficient_permissions, u"Недостаточно прав."},
    {error_auth_not_authenticated, u"Пользователь не аутентифицирован."},
    {error_auth_not_authorized, u"Нет авторизации."},
    {error_auth_not_logged_in, u"Вход не выполнен."},
    {error_auth_unauthorized, u"Не авторизован."},
    {error_auth_unauthorized_or_expired, u"Нет авторизации или срок действия токена истек."},
    {error_bad_data, u"Неверные данные."},
    {error_create_failed, u"Не удалось создать турнир."},
    {error_create_missing_type, u"Не указан тип турнира."},
    {error_db_save_result_failed, u"Ошибка базы данных при сохранении результата."},
    {error_db_update_failed, u"Не удалось обновить турнир."},
    {error_delete_profile_admin_forbidden, u"Администраторов нельзя удалить через этот эндпоинт."},
    {error_delete_profile_failed, u"Не удалось удалить профиль пользователя."},
    {error_delete_profile_not_logged_in, u"Чтобы удалить профиль, необходимо войти в систему."},
    {error_edit_match_forbidden, u"У вас нет прав на редактирование этого матча."},
    {error_edit_match_results_closed, u"Возможность изменять результаты матчей закрыта."},
    {error_example_tournament_not_found, u"Пример турнира не найден."},
    {error_forgot_password_email_required, u"Требуется адрес электронной почты."},
    {error_forgot_password_send_failed, u"Не удалось отправить ссылку для сброса."},
    {error_google_login_audience_mismatch, u"Аудитория токена не совпадает."},
    {error_google_login_invalid_token, u"Недействительный токен Google ID."},
    {error_google_login_missing_email, u"В данных токена отсутствует email."},
    {error_google_login_missing_token, u"Отсутствует токен Google ID."},
    {error_google_login_user_creation_failed, u"Не удалось создать учетную запись пользователя."},
    {error_invalid_action, u"Недопустимое действие."},
    {error_invalid_data, u"Недопустимые данные."},
    {error_invalid_example_number, u"Недопустимый номер примера."},
    {error_invalid_tournament_id, u"Недействительный ID турнира."},
    {error_invalid_tournament_statistics, u"Недопустимая статистика турнира."},
    {error_login_invalid_credentials, u"Неверные данные для входа."},
    {error_login_missing_credentials, u"Требуется email и пароль."},
    {error_match_not_found, u"Матч не найден."},
    {error_missing_tournament_id, u"Отсутствует ID турнира."},
    {error_missing_tournament_or_player_id, u"Отсутствует ID турнира или игрока."},
    {error_not_admin_permission, u"У вас нет прав на изменение этого турнира."},
    {error_payment_not_found, u"Оплата не найдена."},
    {error_post_creation_forbidden, u"У вас нет необходимых прав для создания записи."},
    {error_profile_passwords_do_not_match, u"Пароли не совпадают."},
    {error_registration_creation_failed, u"Ошибка при создании учетной записи."},
    {error_registration_email_exists, u"Пользователь с таким email уже существует."},
    {error_registration_incomplete_data, u"Неполные данные."},
    {error_registration_is_closed, u"Регистрация на этот турнир закрыта."},
    {error_registration_max_players, u"Достигнуто максимальное количество игроков."},
    {error_remove_player_has_played, u"Игрок уже сыграл матч и не может быть удален."},
    {error_remove_player_not_in_tournament, u"Игрок не участвует в турнире."},
    {error_special_group_add_closed, u"Возможность добавления в специальную группу закрыта."},
    {error_suspend_player_forbidden, u"Вам не разрешено отключать этого игрока."},
    {error_suspend_player_tournament_closed, u"Временное отключение для этого турнира закрыто."},
    {error_toggle_reg_not_enough_players,
        u"В турнире недостаточно игроков, чтобы закрыть регистрацию."},
    {error_toggle_reg_when_tournament_closed, u"Регистрацию нельзя открыть, если турнир закрыт."},
    {error_toggle_tournament_when_reg_open,
        u"Турнир нельзя закрыть, пока открыта регистрация игроков."},
    {error_toggle_unknown_action, u"Неизвестный тип действия переключения."},
    {error_tournament_closed_for_changes, u"Турнир уже закрыт. Изменения не допускаются."},
    {error_tournament_is_closed, u"Турнир закрыт."},
    {error_tournament_not_found, u"Турнир не найден."},
    {error_unregister_player_has_played, u"Игрока нельзя удалить, так как он уже сыграл матч."},
    {error_user_not_found, u"Пользователь не найден."},
    // Success texts
    {all_players_restored_successfully, u"Все игроки возобновили участие."},
    {all_players_suspended_successfully, u"Все игроки временно приостановили участие."},
    {example_organizer_added_successfully, u"Вы добавлены как организатор. Загрузка турнира..."},
    {google_login_successful, u"Вход через Google выполнен успешно."},
    {login_successful, u"Вход выполнен успешно."},
    {match_result_changed_successfully, u"Результат матча № {1} был изменен."},
    {match_result_updated_successfully, u"Результат матча сохранен."},
    {notification_hidden_successfully, u"Уведомление скрыто."},
    {organizer_added_successfully, u"Права организатора предоставлены."},
    {password_reset_sent_successfully,
        u"Если этот адрес зарегистрирован, вы получите письмо с инструкциями по сбросу пароля."},
    {payment_recorded_successfully, u"Оплата зарегистрирована."},
    {payment_removed_successfully, u"Оплата для {1} была удалена."},
    {player_added_to_special_group_successfully, u"Игрок добавлен в специальную группу."},
    {player_added_to_tournament_successfully, u"Игрок {1} был добавлен в турнир."},
    {player_already_in_special_group, u"Игрок уже находится в специальной группе."},
    {player_not_in_special_group, u"Игрок не был в специальной группе."},
    {player_removed_from_special_group_successfully, u"Игрок удален из специальной группы."},
    {player_removed_from_tournament_successfully, u"Игрок {1} был удален из турнира."},
    {profile_deleted_successfully, u"Профиль успешно удален."},
    {profile_updated_successfully, u"Профиль успешно обновлен."},
    {registration_toggled_successfully, u"Статус регистрации на турнир изменен."},
    {round_continued_successfully, u"Раунд будет продолжен."},
    {single_player_restored_successfully, u"{1} возобновил(а) участие."},
    {single_player_suspended_successfully, u"{1} временно приостановил(а) участие."},
    {tokens_refreshed_successfully, u"Токены успешно обновлены."},
    {tournament_created_successfully, u"Турнир успешно создан."},
    {tournament_deleted_successfully, u"Турнир удален."},
    {tournament_ended_successfully, u"Турнир завершен."},
    {tournament_registered_success, u"Вы успешно вошли в турнир."},
    {tournament_state_toggled_successfully, u"Статус турнира (открыт/закрыт) изменен."},
    {tournament_unregistered_success, u"Вы удалены из турнира."},
    {tournament_updated_successfully, u"Турнир успешно обновлен."},
    {user_registered_successfully, u"Пользователь успешно зарегистрирован и вошел в систему."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Турниры Zenqua"},
    {copy_address_tooltip, u"Копировать адрес"},
    {filter_tournaments_tooltip, u"Фильтр турниров"},
    {next_page_tooltip, u"Следующая страница"},
    {previous_page_tooltip, u"Предыдущая страница"},
    {rating_star_label, u"{1} из 5 звёзд"},
    {location_permission_title, u"Доступ к местоположению"},
    {location_permission_content,
        u"Это приложение использует ваше местоположение, чтобы рекомендовать ближайшие турниры. "
        u"Пожалуйста, разрешите доступ к местоположению в настройках устройства."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Не удалось загрузить детали турнира (код состояния: {1})"},
    // Language
    {select_language_dialog_title, u"Выбор языка"},
    // Rating prompt
    {rate_us_content, u"Как бы вы оценили приложение Zenqua Tournament?"},
    {submit_button, u"Отправить"},
    // Website choice
    {pre_selection_title, u"Выбор сайта"},
    {pre_selection_info_text,
        u"Сейчас вам будет предложено выбрать сайт. Если вы не уверены, какой выбрать, просто "
        u"выберите первый в списке."},
    {which_website_question, u"Какой сайт мне здесь выбрать?"},
    {help_title, u"Справка"},
    {help_select_website_content,
        u"Это сайт вашего клуба или частного лица, где:\n- Все перечисленные адреса отвечают двум "
        u"условиям, настраиваемым в плагине:\n- Для них включена видимость в этом списке\n- Любой "
        u"может зарегистрироваться как игрок\n\nСайты отсортированы по расстоянию от вашего "
        u"местоположения."},
    {website_list_prompt_start,
        u"Хотите, чтобы ваш сайт тоже был здесь в списке? Тогда установите плагин "},
    {website_list_prompt_link_text, u"Турниры Zenqua"},
    {website_list_prompt_end, u" на вашем веб-сайте."},
    {search_websites_label, u"Поиск сайтов в списке ниже"},
    {select_website_hint, u"Выберите сайт из списка"},
    {or_separator, u"ИЛИ"},
    {enter_website_manual_label, u"Введите адрес сайта, начинающийся с https:// или http://"},
    {please_enter_website_error, u"Пожалуйста, введите или выберите адрес сайта."},
    {selected_page_message, u"Выбрана страница {1}"},
    {web_details_title, u"Сведения о сайте"},
    {supported_games_label, u"Поддерживаемые игры:"},
    {location_label, u"Местоположение"},
    {none_label, u"- Нет"},
    {close_button, u"Закрыть"},
    {location_services_disabled, u"Службы геолокации отключены."},
    {location_timeout_message, u"Не удалось вовремя определить ваше местоположение."},
    {location_permission_denied, u"Доступ к местоположению запрещен"},
    {location_permission_denied_forever, u"Доступ к местоположению запрещен навсегда."},
    {failed_to_reach_website,
        u"Не удалось связаться с указанным сайтом или получить конфигурацию. Пожалуйста, проверьте "
        u"адрес."},
    {unexpected_error_website_reg, u"При регистрации сайта произошла непредвиденная ошибка."},
    // QR scanner
    {point_camera_at_qr_code, u"Наведите камеру на QR-код"},
    {no_camera_available, u"Камера недоступна."},
    // Tournament toggle button
    {close_registration_button, u"Закрыть регистрацию"},
    {reopen_registration_button, u"Снова открыть регистрацию"},
    {start_final_match_button, u"Начать финальный матч"},
    {reopen_tournament_button, u"Снова открыть турнир"},
    {back_to_drawn_matches_button, u"Вернуться к матчам жеребьевки"},
    {processing_request, u"Обработка запроса..."},
    {finalizing_match_draw, u"Завершение жеребьевки матчей, пожалуйста, подождите..."},
    {server_timeout_error, u"Сервер слишком долго не отвечает. Пожалуйста, попробуйте позже."},
    {finalization_error, u"Ошибка при завершении."},
    // Tournament log in/out
    {log_in_out_title, u"Вход/выход"},
    {loading_data_message, u"Загрузка данных…"},
    {missing_token_or_id_error,
        u"Невозможно выполнить действие. Отсутствует токен или ID турнира."},
    // Shared texts
    {cancel_button, u"Отмена"},
    {save_button, u"Сохранить"},
    {continue_button, u"Продолжить"},
    {skip_button, u"Пропустить"},
    {yes, u"Да"},
    {no, u"Нет"},
    {error_prefix, u"Ошибка: "},
    {network_error, u"Сетевая ошибка: {1}"},
    {not_authenticated_error, u"Вы не аутентифицированы. Пожалуйста, войдите."},
    {could_not_load_config_message, u"Не удалось загрузить конфигурацию с сайта."},
    {sign_in_not_kept_message,
        u"Вы вошли в систему, но только до закрытия программы: данные входа не удалось сохранить "
        u"на этом компьютере, поэтому при следующем запуске потребуется войти снова."},
    {unknown_player, u"Неизвестный игрок"},
    {email_label, u"Эл. почта"},
    {password_label, u"Пароль"},
    {col_name, u"Имя"},
    {sign_in_menu, u"Войти"},
    {edit_profile_menu, u"Редактировать профиль"},
    {rate_us_title, u"Оцените нас"},
    {load_tournament_menu, u"Загрузить турнир из базы данных"},
    {tournament_detail_title, u"Детали турнира"},
    {end_tournament_button, u"Завершить турнир"},
    {filter_no_filter, u"Без фильтра"},
    {app_name_styled, u"ТУРНИРЫ ZENQUA"},
    {registration_open, u"открыта"},
    {registration_closed, u"закрыта"},
    {winner_plural, u"Победители"},
    {winner_category_ideal_couple, u"Победитель в категории самой идеальной пары: "},
    {game_singles_tennis, u"Одиночный теннис"},
    {game_doubles_tennis, u"Парный теннис"},
    {game_singles_badminton, u"Одиночный бадминтон"},
    {game_doubles_badminton, u"Парный бадминтон"},
    {game_singles_table_tennis, u"Одиночный настольный теннис"},
    {game_doubles_table_tennis, u"Парный настольный теннис"},
    {game_singles_padel, u"Одиночный падел"},
    {game_doubles_padel, u"Парный падел"},
    {game_beach_volleyball, u"Пляжный волейбол"},
    {game_squash, u"Сквош"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Турниры"},
    {players_bottom_nav, u"Игроки"},
    {ongoing_bottom_nav, u"Текущие"},
    {played_bottom_nav, u"Сыграно"},
    {ongoing_matches_title, u"Текущие матчи"},
    {matches_played_title, u"Сыгранные матчи"},
    {reload_tournament_data_tooltip, u"Перезагрузить данные турнира"},
    {help_guides_menu_title, u"Руководства"},
    {run_intro_again_menu, u"Показать вступление снова"},
    {copy_link_menu, u"Скопировать ссылку и инструкции"},
    {share_qr_menu, u"Поделиться через QR"},
    {scan_qr_gallery_menu, u"Сканировать QR из галереи"},
    {scan_qr_camera_menu, u"Сканировать QR камерой"},
    {could_not_open_link, u"Не удалось открыть ссылку: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Доступно обновление"},
    {update_available_content, u"Доступны новые данные турнира. Хотите перезагрузить их?"},
    {reload_button, u"Перезагрузить"},
    {later_button, u"Позже"},
    {tournament_data_reloaded, u"Данные турнира перезагружены."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Изменить язык"},
    {change_club_website_menu, u"Изменить сайт клуба"},
    {about_app_menu, u"О приложении"},
    {sign_out_menu, u"Выйти"},
    {about_app_dialog_description,
        u"Турниры Zenqua предоставляют платформу для организации всех видов спортивных турниров в "
        u"одиночном и парном разрядах."},
    {about_app_dialog_version, u"Версия: {1} (Сборка: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Инструкции для просмотра турнира:"},
    {copy_instructions_step1_app, u"1. Установите приложение \"Турнир Zenqua\" из Google Play:"},
    {copy_instructions_step2_website, u"2. В приложении укажите правильный сайт клуба:"},
    {copy_instructions_step3_load, u"3. Найдите и загрузите турнир № {1}."},
    {copy_instructions_step4_weblink, u"Или посмотрите турнир прямо в интернете:"},
    {copy_instructions_success, u"Инструкции со ссылкой скопированы в буфер обмена."},
    {copy_instructions_no_tournament, u"Активный турнир не выбран."},
    {share_tournament_dialog_title, u"Поделиться турниром"},
    {share_tournament_dialog_content,
        u"Отсканируйте этот код, чтобы открыть турнир прямо в приложении."},
    {share_tournament_dialog_playstore, u"Или скачайте приложение в Google Play"},
    {playstore_link_copied_message, u"Ссылка на Play Store скопирована!"},
    {no_active_tournament_message, u"Активный турнир не выбран."},
    {analyzing_image_message, u"Анализ изображения..."},
    {no_qr_found_message, u"На выбранном изображении не найден QR-код."},
    {failed_to_load_qr_message, u"Не удалось загрузить из QR-кода: {1}"},
    {switch_website_confirm_message,
        u"Этот турнир находится на другом сайте клуба: {1}. Перейти на него? Ваш сеанс на текущем "
        u"сайте завершится."},
    {tournament_loaded_successfully_message, u"Турнир успешно загружен!"},
    {tournament_loaded_from_link_message, u"Турнир загружен по ссылке!"},
    // Tournament options
    {add_organizer_menu, u"Добавить организатора"},
    {please_log_in_message, u"Пожалуйста, войдите в свою учетную запись."},
    // Home page
    {sign_in_with_email, u"Войти с помощью email"},
    {create_new_account, u"Создать новую учетную запись"},
    {privacy_policy, u"Политика конфиденциальности"},
    {terms_of_service, u"Условия использования"},
    // Sign-in page and password reset
    {player_login_title, u"Вход игрока"},
    {log_in_button, u"Войти"},
    {forgot_password_button, u"Забыли пароль?"},
    {failed_to_log_in, u"Не удалось войти."},
    {connection_error, u"Ошибка подключения: {1}"},
    {reset_password_title, u"Сброс пароля"},
    {enter_your_email_label, u"Введите ваш email"},
    {please_enter_email_error, u"Пожалуйста, введите ваш email."},
    {send_button, u"Отправить"},
    {forgot_password_success_message,
        u"Если этот адрес зарегистрирован, вы получите письмо с инструкциями по сбросу пароля."},
    // Tournament list
    {tournaments_title, u"Турниры ({1})"},
    {search_tournaments_hint, u"Поиск по названию..."},
    {filter_open_registration, u"Только с открытой регистрацией"},
    {filter_still_playing, u"Еще идут"},
    {filter_only_closed, u"Только закрытые"},
    {filter_where_i_am_logged_in, u"Где я вошел в систему"},
    {filter_where_i_am_not_logged_in, u"Где я не вошел в систему"},
    {filter_where_i_am_admin, u"Где я администратор"},
    {filter_where_i_am_not_admin, u"Где я не администратор"},
    {tooltip_registration_open, u"Регистрация открыта"},
    {tooltip_registration_closed, u"Регистрация закрыта"},
    {tooltip_tournament_active, u"Турнир активен"},
    {tooltip_tournament_closed, u"Турнир закрыт"},
    {load_more_button, u"Загрузить еще"},
    {no_tournaments_for_filter, u"Для этого фильтра турниры не найдены."},
    {selected_tournament_id_message, u"Выбран ID турнира: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Статистика"},
    {error_title, u"Ошибка"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Название и тип"},
    {tab_match_results, u"Результаты матчей"},
    {tab_player_rights, u"Права игроков"},
    {tab_special_group, u"Специальная группа"},
    {tab_winner, u"Победитель"},
    {tab_location, u"Местоположение"},
    {tab_other, u"Другое"},
    {tab_post, u"Запись"},
    {tab_test_delete, u"Тест/Удаление"},
    {progress_label, u"Прогресс: завершено {1} %."},
    {estimated_time_to_finish_label, u"Предполагаемое время до окончания: {1} часов и {2} минут."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID турнира: {1}"},
    {tournament_name_display, u"Название: {1}"},
    {registered_players_with_max_label, u"Зарегистрированные игроки: {1} из максимум {2}"},
    {registered_players_label, u"Зарегистрированные игроки: {1}"},
    {registration_status_display, u"Статус регистрации: {1}"},
    {tournament_status_label, u"Статус турнира: {1}"},
    {tournament_status_playing, u"Турнир еще идет"},
    {tournament_status_closed, u"Турнир закрыт"},
    {created_date_label, u"Создано: {1}"},
    {organizer_label, u"Организатор: {1}"},
    {address_copied_message, u"Адрес скопирован"},
    {latitude_label, u"Широта"},
    {longitude_label, u"Долгота"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Название турнира:"},
    {tournament_type_label, u"Тип турнира:"},
    {number_of_courts_label, u"Количество кортов:"},
    {court_singular, u"корт"},
    {court_plural, u"кортов"},
    {average_match_result_label, u"Средний результат матча:"},
    {games_per_hour_label, u"Геймов в час на одном корте:"},
    {announce_end_of_round_label, u"Объявлять конец раунда:"},
    {announce_option_no, u"1. Нет"},
    {announce_option_yes_no_service, u"2. Да, без подачи"},
    {announce_option_yes_with_service, u"3. Да, с подачей"},
    {players_can_enter_results_label, u"Могут ли игроки вводить результаты игр?"},
    {other_players_can_see_tournament_label, u"Могут ли другие игроки видеть ваш турнир?"},
    {max_players_label, u"Максимальное количество зарегистрированных игроков:"},
    {max_players_no_limit, u"Без ограничений"},
    {player_name_display_label, u"Отображение имен игроков:"},
    {display_option_full, u"Полные имена"},
    {display_option_abbreviated, u"Сокращенные имена"},
    {skip_matches_in_special_group_label,
        u"Пропускать матчи, в которых 2 игрока специальной группы играли бы вместе?"},
    {skip_matches_out_of_special_group_label,
        u"Пропускать матчи, в которых 2 игрока вне специальной группы играли бы вместе?"},
    {winner_determination_label, u"Победитель турнира будет определен так:"},
    {winner_option_from_all, u"1 из всех игроков"},
    {winner_option_outside_special, u"1 вне специальной группы"},
    {winner_option_separately, u"2 отдельно (1 из специальной группы и 1 вне ее)"},
    {min_matches_for_winner_label,
        u"Минимальное количество матчей, которое игрок должен сыграть, чтобы быть объявленным "
        u"победителем:"},
    {can_suspended_player_win_label,
        u"Может ли игрок, участие которого сейчас приостановлено, быть объявлен победителем?"},
    {location_tap_to_move_label, u"Местоположение (коснитесь карты, чтобы переместить):"},
    {not_authorized_to_change_location, u"У вас нет прав на изменение местоположения."},
    {cannot_change_location_after_closing,
        u"Местоположение нельзя изменить позже чем через 24 ч после закрытия."},
    {show_payment_control_label, u"Показывать контроль оплаты вступительного взноса?"},
    {allow_final_match_label,
        u"После закрытия турнира разрешить финальный матч для определения лучшей пары?"},
    {when_enough_players_available_label, u"Когда доступно достаточно игроков:"},
    {draw_immediately_option,
        u"Сразу проводить жеребьевку следующего матча. Это уменьшает разнообразие."},
    {wait_to_draw_option, u"Ждать с жеребьевкой, пока не будут сыграны все матчи."},
    {create_post_label,
        u"Создать отдельную запись для этого турнира (только для администраторов сайта)"},
    {welcome_text_label,
        u"Приветственный текст для турнира. Разрешен HTML. (Только для администраторов)"},
    {welcome_text_hint, u"Введите приветственный текст здесь..."},
    {reset_tournament_warning,
        u"Если отметить этот флажок, все результаты матчей будут удалены, а турнир вернется к "
        u"открытой регистрации. Благодаря этой опции вы можете протестировать ход турнира с "
        u"возможностью вернуться к исходному состоянию. (Необратимое изменение!)"},
    {delete_tournament_warning,
        u"Если отметить этот флажок, запись турнира будет удалена после сохранения. (Необратимое "
        u"изменение!)"},
    {confirm_reset_title, u"Подтверждение сброса"},
    {confirm_reset_content,
        u"Вы уверены, что хотите удалить все результаты матчей и снова открыть регистрацию? Это "
        u"действие нельзя отменить."},
    {confirm_deletion_title, u"Подтверждение удаления"},
    {confirm_deletion_content, u"Вы уверены, что хотите удалить весь турнир? Это нельзя отменить!"},
    {confirm_button, u"Подтвердить"},
    {not_authorized_generic, u"Вы не авторизованы изменять параметры этого турнира."},
    {cannot_change_params_after_closing,
        u"Параметры турнира нельзя изменить позже чем через 24 часа после закрытия."},
    {variables_for_estimation_note, u"– Переменные, используемые для оценки окончания турнира."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"Вы не авторизованы изменять параметры турнира № {1}."},
    {location_coordinates_label, u"Шир: {1}, Дол: {2}"},
    // Tournament description view
    {read_more_button, u"Читать далее"},
    {read_less_button, u"Свернуть"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Шаг 1: Присоединиться к турниру"},
    {wizard_step1_desc,
        u"Как организатор, вы обычно участвуете в турнире. Если вы только управляете им, этот шаг "
        u"можно пропустить."},
    {wizard_btn_join, u"Присоединиться"},
    {wizard_btn_skip, u"Пропустить"},
    {wizard_step2_title, u"Шаг 2: Добавить игроков"},
    {wizard_step2_desc, u"У вас {1} игроков. Для начала вам нужно минимум {2}."},
    {wizard_btn_add_from_db, u"Добавить из БД"},
    {wizard_btn_register_new, u"Зарегистрировать нового"},
    {wizard_step3_title, u"Шаг 3: Закрыть регистрацию"},
    {wizard_step3_desc,
        u"У вас достаточно игроков. Закройте регистрацию, чтобы подготовить расписание турнира."},
    {wizard_btn_close_registration, u"Закрыть регистрацию"},
    {wizard_step4_title, u"Шаг 4: Начать игры"},
    {wizard_step4_desc,
        u"Регистрация закрыта. Перейдите на вкладку «Текущие» для генерации первого раунда "
        u"матчей."},
    {wizard_btn_go_to_ongoing, u"Перейти к текущим матчам"},
    {wizard_snack_select_ongoing, u"Пожалуйста, выберите вкладку «Текущие» внизу."},
    {wizard_error_msg, u"Ошибка: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID МАТЧА:{1} {2} начинает игру первым."},
    {team_1_label, u"Команда 1"},
    {team_2_label, u"Команда 2"},
    {position_L1, u"Л1"},
    {position_R1, u"П1"},
    {position_L2, u"Л2"},
    {position_R2, u"П2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Ввести результат"},
    {hide_checkbox_label, u"Скрыть"},
    {score_1_label, u"Счет 1"},
    {score_2_label, u"Счет 2"},
    {no_matches_to_play, u"Сейчас нет матчей для игры."},
    {matches_not_drawn_yet, u"Жеребьевка матчей еще не проведена."},
    {close_registration_to_draw,
        u"Как только вы закроете регистрацию игроков, состоится жеребьевка матчей."},
    {tournament_is_closed, u"Турнир закрыт."},
    {error_during_request, u"Ошибка во время запроса: {1}"},
    {an_error_occurred, u"Произошла ошибка: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Как организатор турнира, вы теперь можете:"},
    {continue_to_next_round_button, u"Перейти к следующему раунду"},
    {hide_message_button, u"Скрыть это сообщение"},
    {special_group_notice_title,
        u"Настройки требуют выбрать в каждую команду игрока из специальной группы. В специальной "
        u"группе недостаточно игроков."},
    {special_group_notice_do_at_least, u"Выполните хотя бы одно из следующих действий:"},
    {special_group_notice_option1,
        u"1. Добавьте необходимое количество игроков в специальную группу."},
    {special_group_notice_option2,
        u"2. Измените значение этого параметра: Редактирование турнира ... ->Специальная группа "
        u"игроков->Пропускать матчи, в которых 2 игрока вне специальной группы играли бы вместе?"},
    // Final four
    {select_final_pairings_title, u"ВЫБЕРИТЕ ФИНАЛЬНЫЕ ПАРЫ"},
    {confirm_pairings_button, u"Подтвердить пары"},
    {final_match_title, u"Финальный матч"},
    {points_label, u"Очки"},
    {save_result_button, u"Сохранить результат"},
    {final_result_label, u"Финальный результат"},
    {edit_final_result_tooltip, u"Изменить финальный результат"},
    // Players table and player options
    {players_count_header, u"Игроки ({1})"},
    {registration_status, u"Регистрация {1}"},
    {registration_max_players_reached, u", но достигнуто максимальное количество игроков"},
    {no_players_yet, u"На турнир еще не зарегистрировался ни один игрок."},
    {col_order, u"Порядок"},
    {col_state, u"Состояние"},
    {col_match_count, u"Кол-во\nматчей"},
    {col_won, u"Выиграно"},
    {col_lost, u"Проиграно"},
    {col_ratio, u"Соотношение"},
    {col_trend, u"Тренд"},
    {col_payment, u"Оплата"},
    {col_residue, u"Остаток"},
    {log_in_tournament, u"Войти в турнир"},
    {log_out_tournament, u"Выйти из турнира"},
    {add_player_from_db, u"Добавить игрока из базы данных"},
    {register_new_player, u"Зарегистрировать и добавить нового игрока"},
    {remove_player_from_tournament, u"Удалить игрока из турнира"},
    {suspend_player_game, u"Приостановить игру игрока"},
    {restore_player_game, u"Возобновить игру игрока"},
    {add_player_special_group, u"Добавить игрока в специальную группу"},
    {remove_player_special_group, u"Удалить игрока из специальной группы"},
    {confirm_payment, u"Подтвердить оплату"},
    {remove_payment, u"Удалить оплату"},
    // Played games
    {filter_by_player_label, u"Фильтр по игроку:"},
    {no_matches_played_yet, u"Еще не сыграно ни одного матча."},
    {match_id_display, u"ID МАТЧА: {1}"},
    {edit_match_results_tooltip, u"Редактировать результаты матча"},
    // Player statistics
    {please_select_a_player, u"Пожалуйста, выберите игрока:"},
    {statistical_data_for_player, u"Статистические данные для {1}"},
    {no_players_for_statistics, u"В турнире нет игроков для отображения статистики."},
    {col_header_player, u"Игрок"},
    {col_header_team_left, u"Команда\nСлева"},
    {col_header_team_right, u"Команда\nСправа"},
    {col_header_opponent, u"Соперник"},
    {col_header_opponent_left, u"Соперник\nСлева"},
    {col_header_opponent_right, u"Соперник\nСправа"},
    {col_header_total, u"Всего"},
    // Match result correction
    {edit_match_id_title, u"Редактировать ID матча: {1}"},
    {please_enter_valid_scores, u"Пожалуйста, введите корректный счет."},
    {match_hidden_label, u"(Матч скрыт)"},
    {editing_not_allowed, u"Редактирование результатов в этом турнире сейчас не разрешено."},
    {no_played_matches_to_edit, u"Нет сыгранных матчей для редактирования."},
    // Shown by several match play screens
    {no_tournament_data, u"Данные турнира недоступны."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Подтверждение оплат"},
    {all_payments_recorded, u"Все оплаты зарегистрированы."},
    {remove_payments_title, u"Удаление оплат"},
    {no_payments_to_remove, u"Нет оплат для удаления."},
    {add_to_special_group_title, u"Добавить в специальную группу"},
    {no_players_to_select, u"Нет игроков для выбора."},
    {remove_from_special_group_title, u"Удалить из специальной группы"},
    {special_group_is_empty, u"Специальная группа пуста."},
    {suspend_player_title, u"Приостановить игрока"},
    {no_active_players_to_suspend, u"Нет активных игроков для приостановки."},
    {restore_player_title, u"Восстановить игрока"},
    {no_players_to_restore, u"Нет игроков для восстановления."},
    {all_players_option, u"Все игроки"},
    {search_player_label, u"Поиск игрока"},
    {request_failed_message, u"Запрос не удался: {1}"},
    // Add player page
    {add_player_title, u"Добавить игрока"},
    {done_player_added_button, u"Готово. Игрок добавлен."},
    {loading_title, u"Загрузка..."},
    // Create player page
    {create_new_player_title, u"Создать нового игрока"},
    {create_player_button, u"Создать игрока"},
    {first_name_label, u"Имя"},
    {last_name_label, u"Фамилия"},
    {network_error_registration, u"Сетевая ошибка при регистрации: {1}"},
    {outcome_not_known_message, u"Возможно, действие выполнено; выполнено ли оно, неизвестно."},
    {tournament_reload_failed,
        u"Не удалось перезагрузить турнир; страница показывает его в прежнем виде: {1}"},
    {network_error_joining, u"Сетевая ошибка при присоединении к турниру: {1}"},
    // Remove player page
    {remove_player_title, u"Удалить игрока"},
    {search_label, u"Поиск"},
    {no_players_for_removal, u"Нет игроков, доступных для удаления."},
    {selected_tournament_changed, u"Тем временем был выбран другой турнир. Ничего не сохранено."},
    {no_tournament_selected_error, u"Турнир не выбран."},
    // Registration page
    {player_registration_title, u"Регистрация игрока"},
    {surname_label, u"Фамилия"},
    {register_button, u"Зарегистрироваться"},
    // Profile editing and deletion
    {display_name_label, u"Отображаемое имя"},
    {new_password_label, u"Новый пароль"},
    {repeat_password_label, u"Повторите пароль"},
    {save_changes_button, u"Сохранить изменения"},
    {delete_profile_button, u"Удалить профиль"},
    {delete_profile_dialog_title, u"Удалить профиль?"},
    {delete_profile_dialog_content,
        u"Это действие необратимо. Все ваши данные будут удалены навсегда. Вы уверены, что хотите "
        u"продолжить?"},
    {delete_button_label, u"УДАЛИТЬ"},
    {first_name_required_error, u"Имя обязательно"},
    {last_name_required_error, u"Фамилия обязательна"},
    {display_name_required_error, u"Отображаемое имя обязательно"},
    {repeat_password_error, u"Пожалуйста, повторите новый пароль"},
    {passwords_do_not_match_error, u"Пароли не совпадают"},
    {failed_to_load_profile, u"Не удалось загрузить профиль."},
    {failed_to_delete_profile, u"Не удалось удалить профиль."},
    // Create tournament page
    {create_a_new_tournament_title, u"Создать новый турнир"},
    {unknown_type_label, u"Неизвестный тип"},
    {confirm_create_tournament_dialog_title, u"Создать турнир"},
    {confirm_create_tournament_dialog_content,
        u"Вы действительно хотите создать новый турнир типа \"{1}\"?"},
    {create_button_label, u"Создать"},
    {error_loading_tournament_types, u"Ошибка загрузки типов турниров: {1}"},
    // Add organizer page
    {search_user_label, u"Поиск пользователя"},
    {done_button, u"Готово"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Общая справка"},
    {help_create_tournament_title, u"Как создать турнир?"},
    {help_log_in_tournament_title, u"Как войти в турнир?"},
    {help_basic_management_tournament_title, u"Основное управление турниром"},
    {help_advanced_management_tournament_title, u"Расширенное управление турниром"},
    {help_example1_title, u"Пример 1: открытая регистрация"},
    {help_example2_title, u"Пример 2: во время турнира"},
    {help_example3_title, u"Пример 3: одиночный разряд завершен"},
    {help_example4_title, u"Пример 4: парный разряд завершен"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Хотите ли вы открыть турнир 'Пример' и быть назначенным администратором, чтобы "
        u"попробовать поработать с турниром?"},
    {next_steps_title, u"Следующие шаги"},
    {next_guides_prompt,
        u"Отлично! Теперь вы можете пройти руководства по двум самым частым действиям или сразу "
        u"перейти к приложению."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Если вы здесь впервые, начните со справки под значком 'Справка'.\n(2) В противном "
        u"случае изучите приложение самостоятельно: откройте существующий турнир из базы данных "
        u"или создайте свой."},
    {help_general_step2,
        u"В приложении четыре основные вкладки:\n(1) 'Турниры': выбор турниров и их "
        u"настройки.\n(2) 'Игроки': управление игроками.\n(3) 'Текущие': текущие матчи и ввод их "
        u"результатов.\n(4) 'Сыграно': список сыгранных матчей."},
    {help_create_tournament_step1,
        u"(1) При первом запуске приложения турнир не выбран.\n(2) Новый турнир создается на "
        u"вкладке 'Турниры'.\n(3) Нажмите кнопку 'Еще'."},
    {help_create_tournament_step2,
        u"(1) Меню предлагает загрузить существующий турнир из базы данных.\n(2) Или создать "
        u"собственный турнир."},
    {help_create_tournament_step3,
        u"(1) Нажмите кнопку нужного типа турнира.\n(2) Подтвердите, что турнир нужно создать."},
    {help_create_tournament_step4,
        u"(1) Новый турнир отображается на вкладке 'Турниры'.\n(2) Он также отображается в папке "
        u"'Детали турнира'.\n(3) Здесь указан номер турнира.\n(4) Здесь указан его организатор."},
    {help_log_in_tournament_step1,
        u"(1) В этом руководстве используется пример турнира 'Пример 1'.\n(2) Регистрация на этот "
        u"турнир открыта.\n(3) Организатор закрывает регистрацию перед началом игр.\n(4) На данный "
        u"момент зарегистрировались 13 игроков."},
    {help_log_in_tournament_step2,
        u"(1) На вкладке 'Игроки' перечислены зарегистрированные игроки.\n(2) Нажмите эту кнопку, "
        u"чтобы зарегистрироваться; после жеребьевки вы найдете свои матчи на вкладке 'Текущие'."},
    {help_log_in_tournament_step3,
        u"(1) Каждый игрок регистрируется или отменяет регистрацию самостоятельно.\n(2) "
        u"Организатор может добавлять игроков из базы данных или регистрировать новых игроков и "
        u"добавлять их."},
    {help_basic_management_tournament_step1,
        u"(1) Это пример турнира.\n(2) Регистрация на него уже закрыта."},
    {help_basic_management_tournament_step2,
        u"(1) Ссылка для регистрации не работает, пока регистрация закрыта.\n(2) Организатор может "
        u"добавлять игроков из базы игроков по одному, в том числе во время турнира. Администратор "
        u"сайта может ограничить доступ к этой базе из соображений конфиденциальности."},
    {help_basic_management_tournament_step3,
        u"(1) Здесь организатор решает, могут ли игроки регистрироваться."},
    {help_basic_management_tournament_step4,
        u"(1) Только администратор турнира может вносить эти изменения."},
    {help_basic_management_tournament_step5,
        u"(1) Когда сыграно достаточно матчей, организатор завершает турнир здесь."},
    {help_advanced_management_tournament_step1,
        u"(1) Это пример турнира.\n(2) На этой вкладке собраны все настройки турнира."},
    {help_advanced_management_tournament_step2,
        u"(1) Количество доступных кортов.\n(2) Название турнира.\n(3) Тип турнира."},
    {help_advanced_management_tournament_step3,
        u"(1) Переменные, используемые для оценки продолжительности турнира."},
    {help_advanced_management_tournament_step4,
        u"(1) Эти настройки формируют смешанные пары (мужчина + женщина, взрослый + ребенок).\n(2) "
        u"Изменения сохраняются кнопкой сохранения, которой может пользоваться только "
        u"администратор."},
    {help_advanced_management_tournament_step5,
        u"(1) Права администратора можно предоставить и другим людям."},
    {help_example1_step1,
        u"(1) Зарегистрировались 13 теннисистов мирового класса: 7 мужчин и 6 женщин.\n(2) "
        u"Регистрация все еще открыта.\n(3) Любой пользователь может изменять этот пример турнира. "
        u"Чтобы начать заново с исходных настроек, нажмите на вкладку 'Турниры'."},
    {help_example1_step3, u"(1) Зарегистрироваться на этот турнир можно также по этой ссылке."},
    {help_example1_step4,
        u"(1) Здесь указано имя организатора, который может изменять любые настройки."},
    {help_example1_step5,
        u"(1) Игроки могут в любой момент взять паузу и во время паузы не получают матчей (здесь "
        u"4-й игрок).\n(2) Организатор может отслеживать оплату вступительных взносов (здесь "
        u"заплатили 2-й, 4-й и 6-й игроки).\n(3) Пауза, добавление игроков, специальная группа и "
        u"оплаты доступны через эту кнопку."},
    {help_example1_step6,
        u"(1) Администратор может поставить на паузу и возобновить любого игрока, а игрок — только "
        u"себя; паузы отображаются в таблице.\n(2) Организатор может добавлять игроков из базы "
        u"игроков по одному, в том числе во время турнира. Администратор сайта может ограничить "
        u"доступ к этой базе из соображений конфиденциальности.\n(3) Ссылка для регистрации "
        u"открыта для других игроков, только пока открыта регистрация."},
    {help_example1_step7,
        u"(1) Организатор может поместить игроков в специальную группу (здесь все женщины); их "
        u"имена выделены цветом.\n(2) Здесь обрабатываются зарегистрированные оплаты вступительных "
        u"взносов."},
    {help_example2_step1,
        u"(1) Те же 13 игроков, что и в первом примере.\n(2) Регистрация закрыта.\n(3) Любой "
        u"пользователь может изменять этот пример турнира. Чтобы начать заново с исходных "
        u"настроек, нажмите на вкладку 'Турниры'."},
    {help_example2_step2,
        u"(1) Чтобы сбросить пример, откройте вкладку 'Тест/Удаление'.\n(2) Отметьте флажок, "
        u"который удаляет турнир.\n(3) Сохраните изменение.\n(4) Снова запустите эту справку."},
    {help_example2_step3,
        u"(1) Каждый игрок сыграл 3 или 4 матча. Знак \"!\" после числа отмечает игрока, который "
        u"еще не сыграл достаточно матчей, чтобы быть объявленным победителем."},
    {help_example2_step4,
        u"(1) Здесь вы задаете, сколько матчей должен сыграть игрок, чтобы быть объявленным "
        u"победителем."},
    {help_example2_step5,
        u"(1) Выигранные геймы (или очки).\n(2) Проигранные геймы (или очки).\n(3) Их соотношение, "
        u"которое определяет место в рейтинге.\n(4) Тренд: сколько матчей подряд выиграно или "
        u"проиграно.\n(5) Когда раунд нужно закрыть: матчи, которые каждому игроку еще предстоит "
        u"сыграть."},
    {help_example2_step6,
        u"(1) Запрос на окончание раунда турнира показывает расчетное время турнира."},
    {help_example2_step7,
        u"(1) Для надежной оценки проверьте и скорректируйте параметры, отмеченные *."},
    {help_example2_step8,
        u"(1) Жеребьевкой определяется столько матчей, сколько доступно кортов.\n(2) Выделенная "
        u"строка показывает номер и название турнира и того, кто начинает.\n(3) Команда 1 "
        u"слева.\n(4) "
        u"Команда 1 справа: этот игрок подает первым.\n(5) Команда 2 слева.\n(6) Команда 2 "
        u"справа."},
    {help_example2_step9,
        u"(1) Чтобы пропустить матч, отметьте этот флажок и нажмите Сохранить.\n(2) Поле для "
        u"результата.\n(3) Кнопка сохранения проводит жеребьевку следующего матча согласно "
        u"настройкам; пользоваться ею могут только игрок этого матча, организатор или "
        u"администратор сайта."},
    {help_example3_step1,
        u"(1) 12 теннисистов из предыдущих примеров играют в бадминтон в одиночном разряде, "
        u"независимо от пола.\n(2) Регистрация закрыта.\n(3) Любой пользователь может изменять "
        u"этот пример турнира. Чтобы начать заново с исходных настроек, нажмите на вкладку "
        u"'Турниры'."},
    {help_example3_step3,
        u"(1) Турнир завершен.\n(2) Объявлены победители в категории самой идеальной пары и "
        u"победитель в категории лучшего игрока."},
    {help_example3_step4,
        u"(1) Игроки сыграли разное количество матчей, потому что игроки из примера Мила Варенко и "
        u"Теодор Халвик прервали турнир на середине.\n(2) Флажок рядом с именами Милы Варенко и "
        u"Теодора Халвика показывает, что они все еще на паузе."},
    {help_example3_step5,
        u"(1) Место в рейтинге определяет не количество сыгранных матчей, а только соотношение "
        u"выигранных и проигранных очков.\n(2) Раунд не обязательно завершать, например если Мила "
        u"Варенко и Теодор Халвик не вернутся и круговой турнир нельзя будет закончить."},
    {help_example3_step6,
        u"(1) Эта опция может не допустить, чтобы отсутствующий игрок был объявлен победителем."},
    {help_example3_step7,
        u"(1) Таблица всех сыгранных матчей.\n(2) Фильтр по игроку работает, только если вы вошли "
        u"в систему."},
    {help_example3_step8,
        u"(1) Установив фильтр по игроку, вы можете открыть подробную статистику этого игрока."},
    {help_example3_step9, u"(1) Организатор может исправить неверно введенный результат."},
    {help_example4_step1,
        u"(1) 6 теннисистов, 3 мужчины и 3 женщины, играют в пляжный волейбол.\n(2) Регистрация "
        u"закрыта.\n(3) Турнир уже закрыт, так как раунд завершился.\n(4) Любой пользователь может "
        u"изменять этот пример турнира. Чтобы начать заново с исходных настроек, нажмите на "
        u"вкладку 'Турниры'."},
    {help_example4_step3,
        u"(1) Игроки сыграли очень разное количество матчей; это вызвано настройками специальной "
        u"группы."},
    {help_example4_step4,
        u"(1) Эта настройка не допускает двух участников специальной группы в одной паре (нет пар "
        u"женщина + женщина).\n(2) Эта настройка допускает пары из двух игроков вне специальной "
        u"группы (пары мужчина + мужчина)."},
    {help_example4_step5,
        u"(1) Перейдите на вкладку 'Сыграно'.\n(2) В качестве фильтра выбрана женщина.\n(3) Ее "
        u"партнерами были только мужчины, а соперниками — пары мужчина + женщина или мужчина + "
        u"мужчина."},
    {help_example4_step6,
        u"(1) Ее статистика, строка за строкой.\n(2) Каждая строка начинается с имени другого "
        u"игрока.\n(3) Этот столбец считает матчи, в которых этот игрок был ее партнером "
        u"слева.\n(4) Этот столбец считает матчи, в которых этот игрок был ее партнером справа."},
    {help_example4_step7,
        u"(1) Этот столбец считает матчи против этого игрока.\n(2) Этот столбец складывает "
        u"количество матчей в роли партнера и соперника.\n(3) Таблица показывает, что она ни разу "
        u"не играла в паре с женщиной и сыграла по одному разу с каждым мужчиной. Таким образом, "
        u"раунд турнира, в котором каждый должен был сыграть с каждым, насколько позволяют "
        u"настройки, был закрыт."},
    {help_example4_step8,
        u"(1) Раунд завершен, когда ни у одного игрока не осталось матчей. В парном разряде он "
        u"может завершиться и тогда, когда не более чем у 3 игроков остался 1 матч, а найти 4 "
        u"игроков, которые еще не играли вместе, невозможно."},
    {help_example4_step9,
        u"(1) Фильтр установлен на одного из мужчин.\n(2) Мужчины сыграли на 2 матча больше, чем "
        u"участники специальной группы (женщины)."},
    {help_example4_step10,
        u"(1) Этот мужчина сыграл с каждым игроком, и подача переходила равномерно."},
    {help_example4_step11,
        u"(1) Сколько еще матчей потребовалось бы, чтобы каждая пара встретилась дважды и подача "
        u"чередовалась? Попробуйте этот параметр."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Это приложение помогает управлять турнирами Zenqua."},
    {intro_slide1_subtitle,
        u"Вы можете организовывать их в таких видах спорта, как теннис, падел, бадминтон, сквош "
        u"или пляжный волейбол."},
    {intro_slide2_title, u"В турнирах Zenqua никто не выбывает."},
    {intro_slide2_subtitle,
        u"Каждый играет с каждым — иногда больше одного раза, в зависимости от количества "
        u"игроков."},
    {intro_slide3_title,
        u"Все данные турнира хранятся в облаке, чтобы ими можно было делиться с другими игроками."},
    {intro_slide3_subtitle, u"Место хранения в облаке можно выбрать в настройках."},
    {intro_slide4_title, u"Вы можете создать свой собственный турнир в этом приложении."},
    {intro_slide4_subtitle,
        u"Каждое облако может поддерживать разные виды спорта и назначать права пользователей."},
    {intro_slide5_title, u"Благодаря гибким настройкам каждый турнир может быть особенным."},
    {intro_slide5_subtitle, u"Вы даже можете заранее смоделировать турнир в тестовом режиме."},
    {intro_slide6_title,
        u"Определите специальную группу, чтобы настроить составление пар в матчах."},
    {intro_slide6_subtitle,
        u"Например, разрешите только смешанные пары или сочетания взрослый + ребенок."},
    {intro_slide7_title,
        u"Игроки могут самостоятельно регистрироваться, сообщать результаты или приостанавливать "
        u"участие."},
    {intro_slide7_subtitle, u"Эти действия зависят от прав, заданных в облаке."},
    {intro_slide8_title, u"Победитель — игрок с лучшим соотношением побед и поражений."},
    {intro_slide8_subtitle,
        u"Победителей может быть несколько в зависимости от настроек специальной группы или "
        u"финального матча."},
    {intro_title_not_found, u"Заголовок не найден"},
    {intro_subtitle_not_found, u"Подзаголовок не найден"},
    {intro_asset_not_found, u"Ресурс не найден:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Справка и общий доступ"},
    {player_options_button, u"Параметры игрока"},
    {settings_menu_button, u"Настройки"},
    {tournament_options_button, u"Параметры турнира"},
};

// Stands after the closing brace because it needs the finished array, and ahead of the table so
// that the list is checked in the form in which it gets indexed. Since kTexts is constexpr, its
// keys and texts can be examined during compilation. When editing an entry, keep its numbered
// places: estimated_time_to_finish_label takes hours as {1} and minutes as {2}, so the Russian
// sentence may be reordered freely, but swapping the numbers would show 2 hours 15 minutes as 15
// hours 2 minutes.
ZQ_L10N_CHECK_TEXTS(kTexts);

// constexpr forces the indexing to happen while compiling: if indexTexts cannot produce a constant
// from this list, the build stops instead of the program starting with a bad table. It also means
// that no start-up code runs for the table, so it is ready even for an object constructed during
// the static initialisation of another source file. Both kTexts and kTable have static storage and
// last until the program ends, so neither the table nor the list behind it can disappear while a
// localization object is in use.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The base class receives everything that is specific to Russian here, which is why the body stays
// empty. The code "ru" and the table have to describe the same language, since nothing in this
// constructor compares them. QStringLiteral lays out the string data at compile time, so creating
// the object needs no conversion of the code from a narrow string. kTable has internal linkage,
// which leaves this constructor as the one place where the table is passed out of the source file.
AppLocalizationsRu::AppLocalizationsRu()
    : AppLocalizations(QStringLiteral("ru"), kTable)
{ }

} // namespace zq::app
