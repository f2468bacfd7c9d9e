/*
 * Supplies the Spanish texts of the catalogue and hands them to the shared base class. The texts
 * stand in one constant list that pairs each key with a UTF-16 string and is grouped by the
 * screens that show them. That list passes through a check, is turned into a table by the
 * compiler, and the constructor gives the table to the base together with the language code. The
 * order is fixed: list, check, table, constructor, as each step names the one before. Nothing here
 * changes at run time, so a new wording means editing the list and rebuilding.
 */
#include "app/l10n/app_localizations_es.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Su sesión ha caducado. Vuelva a iniciar sesión."},
    {change_not_kept_message,
        u"No se ha podido guardar este cambio y se perderá al cerrar el programa."},
    {sign_out_not_kept_message,
        u"Ha cerrado la sesión por ahora, pero no se ha podido eliminar el inicio de sesión de "
        u"este equipo: en el próximo inicio volverá a tener la sesión iniciada."},
    {server_error_occurred, u"Se produjo un error en el servidor."},
    {operation_failed_message, u"La operación falló"},
    {action_completed_successfully, u"Acción completada correctamente."},
    {error_tournament_data_load_failed, u"No se pudieron cargar los datos del torneo."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"No se puede añadir el organizador: el torneo está cerrado."},
    {error_add_player_forbidden, u"No tiene permiso para añadir jugadores."},
    {error_add_player_tournament_closed,
        u"El torneo está cerrado. No se pueden añadir nuevos jugadores."},
    {error_auth_forbidden, u"Prohibido."},
    {error_auth_insufficient_permissions, u"Permisos insuficientes."},
    {error_auth_not_authenticated, u"Usuario no autenticado."},
    {error_auth_not_authorized, u"No autorizado."},
    {error_auth_not_logged_in, u"No ha iniciado sesión."},
    {error_auth_unauthorized, u"Acceso no autorizado."},
    {error_auth_unauthorized_or_expired, u"Token no autorizado o caducado."},
    {error_bad_data, u"Datos incorrectos."},
    {error_create_failed, u"No se pudo crear el torneo."},
    {error_create_missing_type, u"Falta tournament_type."},
    {error_db_save_result_failed, u"Error de la base de datos al guardar el resultado."},
    {error_db_update_failed, u"No se pudo actualizar el torneo."},
    {error_delete_profile_admin_forbidden,
        u"Los administradores no se pueden eliminar a través de este punto de acceso."},
    {error_delete_profile_failed, u"No se pudo eliminar el perfil de usuario."},
    {error_delete_profile_not_logged_in, u"Debe iniciar sesión para eliminar un perfil."},
    {error_edit_match_forbidden, u"No tiene permiso para editar este partido."},
    {error_edit_match_results_closed,
        u"La opción de modificar los resultados de los partidos está cerrada."},
    {error_example_tournament_not_found, u"No se encontró el torneo de ejemplo."},
    {error_forgot_password_email_required, u"La dirección de correo electrónico es obligatoria."},
    {error_forgot_password_send_failed, u"No se pudo enviar el enlace de restablecimiento."},
    {error_google_login_audience_mismatch, u"La audiencia del token no coincide."},
    {error_google_login_invalid_token, u"Token de ID de Google no válido."},
    {error_google_login_missing_email, u"El correo electrónico no figura en los datos del token."},
    {error_google_login_missing_token, u"Falta el token de ID de Google."},
    {error_google_login_user_creation_failed, u"No se pudo crear la cuenta de usuario."},
    {error_invalid_action, u"Acción no válida."},
    {error_invalid_data, u"Datos no válidos."},
    {error_invalid_example_number, u"Número de ejemplo no válido."},
    {error_invalid_tournament_id, u"ID de torneo no válido."},
    {error_invalid_tournament_statistics, u"Estadísticas del torneo no válidas."},
    {error_login_invalid_credentials, u"Datos de inicio de sesión no válidos."},
    {error_login_missing_credentials, u"El correo electrónico y la contraseña son obligatorios."},
    {error_match_not_found, u"No se encontró el partido."},
    {error_missing_tournament_id, u"Falta tournament_id."},
    {error_missing_tournament_or_player_id, u"Falta el ID del torneo o del jugador."},
    {error_not_admin_permission, u"No tiene permiso para modificar este torneo."},
    {error_payment_not_found, u"No se encontró el pago."},
    {error_post_creation_forbidden,
        u"No tiene los derechos necesarios para crear una publicación."},
    {error_profile_passwords_do_not_match, u"Las contraseñas no coinciden."},
    {error_registration_creation_failed, u"Error al crear la cuenta."},
    {error_registration_email_exists, u"Ya existe un usuario con este correo electrónico."},
    {error_registration_incomplete_data, u"Datos incompletos."},
    {error_registration_is_closed, u"El registro para este torneo está cerrado."},
    {error_registration_max_players, u"Se alcanzó el número máximo de jugadores."},
    {error_remove_player_has_played, u"El jugador ya ha jugado un partido y no se puede eliminar."},
    {error_remove_player_not_in_tournament, u"El jugador no está en el torneo."},
    {error_special_group_add_closed, u"La opción de añadir al grupo especial está cerrada."},
    {error_suspend_player_forbidden, u"No tienes permitido desactivar a este jugador."},
    {error_suspend_player_tournament_closed,
        u"La desactivación temporal está cerrada para este torneo."},
    {error_toggle_reg_not_enough_players,
        u"El torneo no tiene suficientes jugadores para cerrar el registro."},
    {error_toggle_reg_when_tournament_closed,
        u"El registro no se puede abrir si el torneo está cerrado."},
    {error_toggle_tournament_when_reg_open,
        u"Un torneo no se puede cerrar mientras el registro de jugadores está abierto."},
    {error_toggle_unknown_action, u"Tipo de acción de cambio desconocido."},
    {error_tournament_closed_for_changes, u"El torneo ya está cerrado. No se permiten cambios."},
    {error_tournament_is_closed, u"El torneo está cerrado."},
    {error_tournament_not_found, u"No se encontró el torneo."},
    {error_unregister_player_has_played,
        u"El jugador no se puede eliminar porque ya ha jugado un partido."},
    {error_user_not_found, u"No se encontró el usuario."},
    // Success texts
    {all_players_restored_successfully, u"Todos los jugadores han reanudado su participación."},
    {all_players_suspended_successfully,
        u"Todos los jugadores han suspendido temporalmente su participación."},
    {example_organizer_added_successfully,
        u"Ha sido añadido como organizador. Cargando el torneo..."},
    {google_login_successful, u"Inicio de sesión con Google correcto."},
    {login_successful, u"El inicio de sesión se realizó correctamente."},
    {match_result_changed_successfully, u"El resultado del partido n.º {1} ha sido modificado."},
    {match_result_updated_successfully, u"Resultado del partido guardado."},
    {notification_hidden_successfully, u"Notificación ocultada."},
    {organizer_added_successfully, u"Derechos de organizador concedidos."},
    {password_reset_sent_successfully,
        u"Si esta dirección está registrada, recibirá un correo electrónico con instrucciones para "
        u"restablecer la contraseña."},
    {payment_recorded_successfully, u"Pago registrado."},
    {payment_removed_successfully, u"El pago de {1} ha sido eliminado."},
    {player_added_to_special_group_successfully, u"Jugador añadido al grupo especial."},
    {player_added_to_tournament_successfully, u"El jugador {1} ha sido añadido al torneo."},
    {player_already_in_special_group, u"El jugador ya está en el grupo especial."},
    {player_not_in_special_group, u"El jugador no estaba en el grupo especial."},
    {player_removed_from_special_group_successfully, u"Jugador eliminado del grupo especial."},
    {player_removed_from_tournament_successfully, u"El jugador {1} ha sido eliminado del torneo."},
    {profile_deleted_successfully, u"Perfil eliminado correctamente."},
    {profile_updated_successfully, u"Perfil actualizado correctamente."},
    {registration_toggled_successfully, u"Se cambió el estado del registro del torneo."},
    {round_continued_successfully, u"La ronda continuará."},
    {single_player_restored_successfully, u"{1} ha reanudado su participación."},
    {single_player_suspended_successfully, u"{1} ha suspendido temporalmente su participación."},
    {tokens_refreshed_successfully, u"Tokens renovados correctamente."},
    {tournament_created_successfully, u"Torneo creado correctamente."},
    {tournament_deleted_successfully, u"El torneo ha sido eliminado."},
    {tournament_ended_successfully, u"El torneo ha finalizado."},
    {tournament_registered_success, u"Te has inscrito correctamente en el torneo."},
    {tournament_state_toggled_successfully, u"Se cambió el estado abierto/cerrado del torneo."},
    {tournament_unregistered_success, u"Ha sido retirado del torneo."},
    {tournament_updated_successfully, u"Torneo actualizado correctamente."},
    {user_registered_successfully, u"Usuario registrado y con sesión iniciada correctamente."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Torneos Zenqua"},
    {copy_address_tooltip, u"Copiar dirección"},
    {filter_tournaments_tooltip, u"Filtrar torneos"},
    {next_page_tooltip, u"Página siguiente"},
    {previous_page_tooltip, u"Página anterior"},
    {rating_star_label, u"{1} de 5 estrellas"},
    {location_permission_title, u"Permiso de Ubicación"},
    {location_permission_content,
        u"Esta aplicación usa su ubicación para recomendarle torneos cercanos. Permita el acceso a "
        u"la ubicación en los ajustes de su dispositivo."},
    {ok_button, u"Aceptar"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Error al cargar los detalles del torneo (código de estado: {1})"},
    // Language
    {select_language_dialog_title, u"Seleccionar Idioma"},
    // Rating prompt
    {rate_us_content, u"¿Cómo calificarías la aplicación Zenqua Tournament?"},
    {submit_button, u"Enviar"},
    // Website choice
    {pre_selection_title, u"Selección del Sitio Web"},
    {pre_selection_info_text,
        u"A continuación se le pedirá que seleccione un sitio web. Si no está seguro de cuál "
        u"elegir, seleccione simplemente el primero de la lista."},
    {which_website_question, u"¿Qué sitio web debo elegir aquí?"},
    {help_title, u"Ayuda"},
    {help_select_website_content,
        u"Este es el sitio web de su club o de un particular en el que:\n- Todas las direcciones "
        u"listadas cumplen estas dos condiciones configurables en el plugin:\n- Tienen la "
        u"visibilidad activada en esta lista\n- Cualquiera puede registrarse como jugador\n\nLos "
        u"sitios web están ordenados por distancia a su ubicación."},
    {website_list_prompt_start,
        u"¿También quiere que su sitio aparezca aquí? Entonces instale el "},
    {website_list_prompt_link_text, u"plugin de Torneos Zenqua"},
    {website_list_prompt_end, u" en su sitio web."},
    {search_websites_label, u"Busque sitios web en la lista siguiente"},
    {select_website_hint, u"Seleccione un sitio web de la lista"},
    {or_separator, u"O"},
    {enter_website_manual_label, u"Introduzca un sitio web que empiece por https:// o http://"},
    {please_enter_website_error, u"Introduzca o seleccione la dirección de un sitio web."},
    {selected_page_message, u"Página seleccionada {1}"},
    {web_details_title, u"Detalles del sitio"},
    {supported_games_label, u"Juegos admitidos:"},
    {location_label, u"Ubicación"},
    {none_label, u"- Ninguno"},
    {close_button, u"Cerrar"},
    {location_services_disabled, u"Los servicios de ubicación están desactivados."},
    {location_timeout_message, u"No se pudo determinar su ubicación a tiempo."},
    {location_permission_denied, u"Los permisos de ubicación están denegados"},
    {location_permission_denied_forever,
        u"Los permisos de ubicación están denegados de forma permanente."},
    {failed_to_reach_website,
        u"No se pudo acceder al sitio web indicado ni obtener su configuración. Compruebe la "
        u"dirección."},
    {unexpected_error_website_reg,
        u"Se produjo un error inesperado durante el registro del sitio web."},
    // QR scanner
    {point_camera_at_qr_code, u"Apunte la cámara al código QR"},
    {no_camera_available, u"No hay ninguna cámara disponible."},
    // Tournament toggle button
    {close_registration_button, u"Cerrar registro"},
    {reopen_registration_button, u"Reabrir registro"},
    {start_final_match_button, u"Iniciar el partido final"},
    {reopen_tournament_button, u"Reabrir el torneo"},
    {back_to_drawn_matches_button, u"Volver a los partidos sorteados"},
    {processing_request, u"Procesando la solicitud..."},
    {finalizing_match_draw, u"Finalizando el sorteo de partidos, espere..."},
    {server_timeout_error,
        u"El servidor tarda demasiado en responder. Inténtelo de nuevo más tarde."},
    {finalization_error, u"Error durante la finalización."},
    // Tournament log in/out
    {log_in_out_title, u"Inscribirse/retirarse"},
    {loading_data_message, u"Cargando datos..."},
    {missing_token_or_id_error,
        u"No se puede realizar la acción. Falta el token o el ID del torneo."},
    // Shared texts
    {cancel_button, u"Cancelar"},
    {save_button, u"Guardar"},
    {continue_button, u"Continuar"},
    {skip_button, u"Omitir"},
    {yes, u"Sí"},
    {no, u"No"},
    {error_prefix, u"Error: "},
    {network_error, u"Error de red: {1}"},
    {not_authenticated_error, u"No autenticado. Inicie sesión."},
    {could_not_load_config_message, u"No se pudo cargar la configuración del sitio web."},
    {sign_in_not_kept_message,
        u"Ha iniciado sesión por ahora, pero no se ha podido guardar el inicio de sesión en este "
        u"equipo: en el próximo inicio tendrá que volver a iniciar sesión."},
    {unknown_player, u"Jugador Desconocido"},
    {email_label, u"Correo electrónico"},
    {password_label, u"Contraseña"},
    {col_name, u"Nombre"},
    {sign_in_menu, u"Iniciar sesión"},
    {edit_profile_menu, u"Editar perfil"},
    {rate_us_title, u"Valórenos"},
    {load_tournament_menu, u"Cargar un torneo desde la base de datos"},
    {tournament_detail_title, u"Detalle del Torneo"},
    {end_tournament_button, u"Finalizar el torneo"},
    {filter_no_filter, u"Sin Filtro"},
    {app_name_styled, u"TORNEOS ZENQUA"},
    {registration_open, u"abierto"},
    {registration_closed, u"cerrado"},
    {winner_plural, u"Ganadores"},
    {winner_category_ideal_couple, u"Ganador en la categoría de la pareja más ideal: "},
    {game_singles_tennis, u"Tenis Individual"},
    {game_doubles_tennis, u"Tenis Dobles"},
    {game_singles_badminton, u"Bádminton Individual"},
    {game_doubles_badminton, u"Bádminton Dobles"},
    {game_singles_table_tennis, u"Tenis de Mesa Individual"},
    {game_doubles_table_tennis, u"Tenis de Mesa Dobles"},
    {game_singles_padel, u"Pádel Individual"},
    {game_doubles_padel, u"Pádel Dobles"},
    {game_beach_volleyball, u"Vóley Playa"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Torneos"},
    {players_bottom_nav, u"Jugadores"},
    {ongoing_bottom_nav, u"En curso"},
    {played_bottom_nav, u"Jugados"},
    {ongoing_matches_title, u"Partidos en Curso"},
    {matches_played_title, u"Partidos Jugados"},
    {reload_tournament_data_tooltip, u"Recargar Datos del Torneo"},
    {help_guides_menu_title, u"Guías de Ayuda"},
    {run_intro_again_menu, u"Ver de nuevo la introducción"},
    {copy_link_menu, u"Copiar enlace e instrucciones"},
    {share_qr_menu, u"Compartir por QR"},
    {scan_qr_gallery_menu, u"Escanear QR desde la galería"},
    {scan_qr_camera_menu, u"Escanear QR con la cámara"},
    {could_not_open_link, u"No se pudo abrir el enlace: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Actualización Disponible"},
    {update_available_content, u"Hay nuevos datos disponibles para el torneo. ¿Desea recargarlos?"},
    {reload_button, u"Recargar"},
    {later_button, u"Más tarde"},
    {tournament_data_reloaded, u"Datos del torneo recargados."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Cambiar Idioma"},
    {change_club_website_menu, u"Cambiar el sitio web del club"},
    {about_app_menu, u"Acerca de la Aplicación"},
    {sign_out_menu, u"Cerrar sesión"},
    {about_app_dialog_description,
        u"Zenqua Tournaments proporciona una plataforma para organizar todo tipo de Torneos de "
        u"Individuales y Dobles deportivos."},
    {about_app_dialog_version, u"Versión: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instrucciones para ver el torneo:"},
    {copy_instructions_step1_app,
        u"1. Instale la aplicación \"Zenqua Tournament\" desde Google Play:"},
    {copy_instructions_step2_website,
        u"2. En la aplicación, configure el sitio web correcto del club:"},
    {copy_instructions_step3_load, u"3. Busque y cargue el torneo n.º {1}."},
    {copy_instructions_step4_weblink, u"O vea el torneo directamente en la web:"},
    {copy_instructions_success, u"Instrucciones con enlace copiadas al portapapeles."},
    {copy_instructions_no_tournament, u"No hay ningún torneo activo seleccionado."},
    {share_tournament_dialog_title, u"Compartir Torneo"},
    {share_tournament_dialog_content,
        u"Escanee este código para abrir el torneo directamente en la aplicación."},
    {share_tournament_dialog_playstore, u"O descargue la aplicación desde Google Play"},
    {playstore_link_copied_message, u"¡Enlace de Play Store copiado!"},
    {no_active_tournament_message, u"No hay ningún torneo activo seleccionado."},
    {analyzing_image_message, u"Analizando la imagen..."},
    {no_qr_found_message, u"No se encontró ningún código QR en la imagen seleccionada."},
    {failed_to_load_qr_message, u"Error al cargar desde el código QR: {1}"},
    {switch_website_confirm_message,
        u"Este torneo está en otro sitio web del club: {1}. ¿Cambiar a él? Su sesión en el sitio "
        u"web actual terminará."},
    {tournament_loaded_successfully_message, u"¡Torneo cargado correctamente!"},
    {tournament_loaded_from_link_message, u"¡Torneo cargado desde el enlace!"},
    // Tournament options
    {add_organizer_menu, u"Añadir Organizador"},
    {please_log_in_message, u"Inicie sesión en su cuenta."},
    // Home page
    {sign_in_with_email, u"Iniciar sesión con correo electrónico"},
    {create_new_account, u"Crear nueva cuenta"},
    {privacy_policy, u"Política de Privacidad"},
    {terms_of_service, u"Condiciones del Servicio"},
    // Sign-in page and password reset
    {player_login_title, u"Inicio de sesión del jugador"},
    {log_in_button, u"Iniciar sesión"},
    {forgot_password_button, u"¿Olvidó su contraseña?"},
    {failed_to_log_in, u"No se pudo iniciar sesión."},
    {connection_error, u"Error de conexión: {1}"},
    {reset_password_title, u"Restablecer Contraseña"},
    {enter_your_email_label, u"Introduzca su correo electrónico"},
    {please_enter_email_error, u"Introduzca su correo electrónico."},
    {send_button, u"Enviar"},
    {forgot_password_success_message,
        u"Si esta dirección está registrada, recibirá un correo electrónico con las instrucciones "
        u"para restablecer la contraseña."},
    // Tournament list
    {tournaments_title, u"Torneos ({1})"},
    {search_tournaments_hint, u"Buscar por nombre..."},
    {filter_open_registration, u"Solo Registro Abierto"},
    {filter_still_playing, u"Todavía en Juego"},
    {filter_only_closed, u"Solo Cerrados"},
    {filter_where_i_am_logged_in, u"Donde Estoy Inscrito"},
    {filter_where_i_am_not_logged_in, u"Donde No Estoy Inscrito"},
    {filter_where_i_am_admin, u"Donde Soy Administrador"},
    {filter_where_i_am_not_admin, u"Donde No Soy Administrador"},
    {tooltip_registration_open, u"Registro Abierto"},
    {tooltip_registration_closed, u"Registro Cerrado"},
    {tooltip_tournament_active, u"Torneo Activo"},
    {tooltip_tournament_closed, u"Torneo Cerrado"},
    {load_more_button, u"Cargar Más"},
    {no_tournaments_for_filter, u"No se encontraron torneos para este filtro."},
    {selected_tournament_id_message, u"ID del torneo seleccionado: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Estadísticas"},
    {error_title, u"Error"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nombre y Tipo"},
    {tab_match_results, u"Resultados de Partidos"},
    {tab_player_rights, u"Derechos de Jugadores"},
    {tab_special_group, u"Grupo Especial"},
    {tab_winner, u"Ganador"},
    {tab_location, u"Ubicación"},
    {tab_other, u"Otros"},
    {tab_post, u"Publicación"},
    {tab_test_delete, u"Probar/Eliminar"},
    {progress_label, u"Progreso: completado {1} %."},
    {estimated_time_to_finish_label, u"Tiempo estimado para finalizar: {1} horas y {2} minutos."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID del Torneo: {1}"},
    {tournament_name_display, u"Nombre: {1}"},
    {registered_players_with_max_label, u"Jugadores registrados: {1} de un máximo de {2}"},
    {registered_players_label, u"Jugadores registrados: {1}"},
    {registration_status_display, u"Estado del registro: {1}"},
    {tournament_status_label, u"Estado del Torneo: {1}"},
    {tournament_status_playing, u"El torneo sigue en juego"},
    {tournament_status_closed, u"El torneo está cerrado"},
    {created_date_label, u"Creado: {1}"},
    {organizer_label, u"Organizador: {1}"},
    {address_copied_message, u"Dirección copiada"},
    {latitude_label, u"Latitud"},
    {longitude_label, u"Longitud"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nombre del Torneo:"},
    {tournament_type_label, u"Tipo de Torneo:"},
    {number_of_courts_label, u"Número de Pistas:"},
    {court_singular, u"pista"},
    {court_plural, u"pistas"},
    {average_match_result_label, u"Resultado Medio del Partido:"},
    {games_per_hour_label, u"Juegos por Hora en una Pista:"},
    {announce_end_of_round_label, u"Anunciar el Final de la Ronda:"},
    {announce_option_no, u"1. No"},
    {announce_option_yes_no_service, u"2. Sí, sin servicio"},
    {announce_option_yes_with_service, u"3. Sí, con servicio"},
    {players_can_enter_results_label,
        u"¿Pueden los jugadores introducir los resultados de los partidos?"},
    {other_players_can_see_tournament_label, u"¿Pueden otros jugadores ver su torneo?"},
    {max_players_label, u"Número máximo de jugadores registrados:"},
    {max_players_no_limit, u"Sin límite"},
    {player_name_display_label, u"Visualización del Nombre del Jugador:"},
    {display_option_full, u"Nombres completos"},
    {display_option_abbreviated, u"Nombres abreviados"},
    {skip_matches_in_special_group_label,
        u"¿Omitir los partidos en los que 2 jugadores del grupo especial jugarían juntos?"},
    {skip_matches_out_of_special_group_label,
        u"¿Omitir los partidos en los que 2 jugadores fuera del grupo especial jugarían juntos?"},
    {winner_determination_label, u"El ganador del torneo se determinará por:"},
    {winner_option_from_all, u"1 entre todos los jugadores"},
    {winner_option_outside_special, u"1 fuera del grupo especial"},
    {winner_option_separately, u"2 por separado (1 del grupo especial y 1 de fuera)"},
    {min_matches_for_winner_label,
        u"El número mínimo de partidos que un jugador debe jugar para ser declarado ganador:"},
    {can_suspended_player_win_label,
        u"¿Puede ser declarado ganador un jugador que está suspendido actualmente?"},
    {location_tap_to_move_label, u"Ubicación (toque el mapa para moverla):"},
    {not_authorized_to_change_location, u"No está autorizado para cambiar la ubicación."},
    {cannot_change_location_after_closing,
        u"La ubicación no se puede cambiar una vez pasadas 24 h desde el cierre."},
    {show_payment_control_label, u"¿Mostrar el control de la cuota de inscripción pagada?"},
    {allow_final_match_label,
        u"Tras el cierre del torneo, ¿permitir un partido final para determinar la mejor pareja?"},
    {when_enough_players_available_label, u"Cuando haya suficientes jugadores disponibles:"},
    {draw_immediately_option, u"Sortear otro partido de inmediato. Reduce la variabilidad."},
    {wait_to_draw_option, u"Esperar a que se jueguen todos los partidos para sortear."},
    {create_post_label,
        u"Crear una publicación dedicada a este torneo (solo para administradores del sitio web)"},
    {welcome_text_label,
        u"Texto de bienvenida del torneo. Se permite HTML. (Solo administradores)"},
    {welcome_text_hint, u"Introduzca aquí el texto de bienvenida..."},
    {reset_tournament_warning,
        u"Al marcar la casilla se eliminarán todos los resultados de los partidos y el torneo "
        u"volverá a tener el registro abierto. Gracias a esta opción, puede probar el desarrollo "
        u"del torneo con la posibilidad de volver al estado inicial. (¡Cambio irreversible!)"},
    {delete_tournament_warning,
        u"Al marcar la casilla se eliminará el registro del torneo después de guardar. (¡Cambio "
        u"irreversible!)"},
    {confirm_reset_title, u"Confirmar Restablecimiento"},
    {confirm_reset_content,
        u"¿Está seguro de que desea eliminar todos los resultados de los partidos y reabrir el "
        u"registro? Esta acción no se puede deshacer."},
    {confirm_deletion_title, u"Confirmar Eliminación"},
    {confirm_deletion_content,
        u"¿Está seguro de que desea eliminar todo el torneo? ¡Esto no se puede deshacer!"},
    {confirm_button, u"Confirmar"},
    {not_authorized_generic, u"No está autorizado para cambiar los parámetros de este torneo."},
    {cannot_change_params_after_closing,
        u"Los parámetros del torneo no se pueden cambiar una vez pasadas 24 horas desde el "
        u"cierre."},
    {variables_for_estimation_note, u"– Variables utilizadas para estimar el final del torneo."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"No está autorizado para cambiar los parámetros del torneo n.º {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Leer Más"},
    {read_less_button, u"Leer Menos"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Paso 1: Unirse al Torneo"},
    {wizard_step1_desc,
        u"Como organizador, normalmente participas en el torneo. Si solo lo gestionas, puedes "
        u"omitir este paso."},
    {wizard_btn_join, u"Unirse"},
    {wizard_btn_skip, u"Omitir"},
    {wizard_step2_title, u"Paso 2: Añadir Jugadores"},
    {wizard_step2_desc, u"Tienes {1} jugadores. Necesitas un mínimo de {2} para empezar."},
    {wizard_btn_add_from_db, u"Añadir desde la BD"},
    {wizard_btn_register_new, u"Registrar Nuevo"},
    {wizard_step3_title, u"Paso 3: Cerrar Registro"},
    {wizard_step3_desc,
        u"Tienes suficientes jugadores. Cierra el registro para preparar el calendario del "
        u"torneo."},
    {wizard_btn_close_registration, u"Cerrar Registro"},
    {wizard_step4_title, u"Paso 4: Empezar los Partidos"},
    {wizard_step4_desc,
        u"El registro está cerrado. Ve a la pestaña 'En curso' para generar la primera ronda de "
        u"partidos."},
    {wizard_btn_go_to_ongoing, u"Ir a Partidos en Curso"},
    {wizard_snack_select_ongoing,
        u"Por favor, selecciona la pestaña 'En curso' en la parte inferior."},
    {wizard_error_msg, u"Error: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID DE PARTIDO:{1} {2} comienza a jugar primero."},
    {team_1_label, u"Equipo 1"},
    {team_2_label, u"Equipo 2"},
    {position_L1, u"I1"},
    {position_R1, u"D1"},
    {position_L2, u"I2"},
    {position_R2, u"D2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Introducir Resultado"},
    {hide_checkbox_label, u"Ocultar"},
    {score_1_label, u"Puntuación 1"},
    {score_2_label, u"Puntuación 2"},
    {no_matches_to_play, u"Actualmente no hay partidos por jugar."},
    {matches_not_drawn_yet, u"Los partidos aún no se han sorteado."},
    {close_registration_to_draw,
        u"En cuanto cierre el registro de jugadores, se realizará el sorteo de los partidos."},
    {tournament_is_closed, u"El Torneo está cerrado."},
    {error_during_request, u"Error durante la solicitud: {1}"},
    {an_error_occurred, u"Ocurrió un error: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Como organizador del torneo, ahora puede:"},
    {continue_to_next_round_button, u"Continuar a la siguiente ronda"},
    {hide_message_button, u"Ocultar este mensaje"},
    {special_group_notice_title,
        u"La configuración exige seleccionar un jugador del Grupo Especial para cada equipo. El "
        u"Grupo Especial no tiene suficientes jugadores."},
    {special_group_notice_do_at_least, u"Haga al menos una de las siguientes acciones:"},
    {special_group_notice_option1, u"1. Añada el número necesario de jugadores al Grupo Especial."},
    {special_group_notice_option2,
        u"2. Cambie el ajuste de este parámetro: Edición del Torneo ... ->Grupo especial de "
        u"jugadores->¿Omitir los partidos en los que 2 jugadores fuera del grupo especial jugarían "
        u"juntos?"},
    // Final four
    {select_final_pairings_title, u"SELECCIONAR PAREJAS FINALES"},
    {confirm_pairings_button, u"Confirmar Parejas"},
    {final_match_title, u"Partido Final"},
    {points_label, u"Puntos"},
    {save_result_button, u"Guardar Resultado"},
    {final_result_label, u"Resultado Final"},
    {edit_final_result_tooltip, u"Editar Resultado Final"},
    // Players table and player options
    {players_count_header, u"Jugadores ({1})"},
    {registration_status, u"El registro está {1}"},
    {registration_max_players_reached, u", pero se alcanzó el máximo de jugadores"},
    {no_players_yet, u"Todavía no se ha registrado ningún jugador en el torneo."},
    {col_order, u"Orden"},
    {col_state, u"Estado"},
    {col_match_count, u"Nº de\nPartidos"},
    {col_won, u"Ganados"},
    {col_lost, u"Perdidos"},
    {col_ratio, u"Ratio"},
    {col_trend, u"Tendencia"},
    {col_payment, u"Pago"},
    {col_residue, u"Restante"},
    {log_in_tournament, u"Iniciar Sesión en el Torneo"},
    {log_out_tournament, u"Salir del Torneo"},
    {add_player_from_db, u"Añadir un jugador desde la base de datos"},
    {register_new_player, u"Registrar y añadir un nuevo jugador"},
    {remove_player_from_tournament, u"Eliminar un jugador del torneo"},
    {suspend_player_game, u"Suspender el juego de un jugador"},
    {restore_player_game, u"Restablecer el juego de un jugador"},
    {add_player_special_group, u"Añadir un jugador al grupo especial"},
    {remove_player_special_group, u"Eliminar un jugador del grupo especial"},
    {confirm_payment, u"Confirmar un pago"},
    {remove_payment, u"Eliminar un pago"},
    // Played games
    {filter_by_player_label, u"Filtrar por jugador:"},
    {no_matches_played_yet, u"Todavía no se ha jugado ningún partido."},
    {match_id_display, u"ID DE PARTIDO: {1}"},
    {edit_match_results_tooltip, u"Editar los resultados del partido"},
    // Player statistics
    {please_select_a_player, u"Seleccione un jugador:"},
    {statistical_data_for_player, u"Datos estadísticos para {1}"},
    {no_players_for_statistics, u"No hay jugadores en el torneo para mostrar estadísticas."},
    {col_header_player, u"Jugador"},
    {col_header_team_left, u"Equipo\nIzquierda"},
    {col_header_team_right, u"Equipo\nDerecha"},
    {col_header_opponent, u"Oponente"},
    {col_header_opponent_left, u"Oponente\nIzquierda"},
    {col_header_opponent_right, u"Oponente\nDerecha"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Editar ID de Partido: {1}"},
    {please_enter_valid_scores, u"Introduzca puntuaciones válidas."},
    {match_hidden_label, u"(Partido oculto)"},
    {editing_not_allowed, u"Actualmente no se permite editar los resultados de este torneo."},
    {no_played_matches_to_edit, u"No hay partidos jugados que editar."},
    // Shown by several match play screens
    {no_tournament_data, u"No hay datos del torneo disponibles."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Confirmar Pagos"},
    {all_payments_recorded, u"Se han registrado todos los pagos."},
    {remove_payments_title, u"Eliminar Pagos"},
    {no_payments_to_remove, u"No hay pagos que eliminar."},
    {add_to_special_group_title, u"Añadir al Grupo Especial"},
    {no_players_to_select, u"No hay jugadores que seleccionar."},
    {remove_from_special_group_title, u"Eliminar del Grupo Especial"},
    {special_group_is_empty, u"El grupo especial está vacío."},
    {suspend_player_title, u"Suspender Jugador"},
    {no_active_players_to_suspend, u"No hay jugadores activos que suspender."},
    {restore_player_title, u"Restablecer Jugador"},
    {no_players_to_restore, u"No hay jugadores que restablecer."},
    {all_players_option, u"Todos los jugadores"},
    {search_player_label, u"Buscar jugador"},
    {request_failed_message, u"Solicitud fallida: {1}"},
    // Add player page
    {add_player_title, u"Añadir Jugador"},
    {done_player_added_button, u"Hecho. Jugador añadido."},
    {loading_title, u"Cargando..."},
    // Create player page
    {create_new_player_title, u"Crear Nuevo Jugador"},
    {create_player_button, u"Crear Jugador"},
    {first_name_label, u"Nombre"},
    {last_name_label, u"Apellido"},
    {network_error_registration, u"Error de red durante el registro: {1}"},
    {outcome_not_known_message,
        u"Es posible que la acción se haya realizado; no se sabe si se realizó."},
    {tournament_reload_failed,
        u"No se pudo volver a cargar el torneo y la página lo muestra como estaba: {1}"},
    {network_error_joining, u"Error de red al unirse al torneo: {1}"},
    // Remove player page
    {remove_player_title, u"Eliminar Jugador"},
    {search_label, u"Buscar"},
    {no_players_for_removal, u"No hay jugadores disponibles para eliminar."},
    {selected_tournament_changed,
        u"Mientras tanto se ha seleccionado otro torneo. No se ha guardado nada."},
    {no_tournament_selected_error, u"No hay ningún torneo seleccionado."},
    // Registration page
    {player_registration_title, u"Registro de jugador"},
    {surname_label, u"Apellidos"},
    {register_button, u"Registrarse"},
    // Profile editing and deletion
    {display_name_label, u"Nombre Visible"},
    {new_password_label, u"Nueva Contraseña"},
    {repeat_password_label, u"Repetir Contraseña"},
    {save_changes_button, u"Guardar Cambios"},
    {delete_profile_button, u"Eliminar Perfil"},
    {delete_profile_dialog_title, u"¿Eliminar el Perfil?"},
    {delete_profile_dialog_content,
        u"Esta acción es irreversible. Todos sus datos se eliminarán de forma permanente. ¿Está "
        u"seguro de que desea continuar?"},
    {delete_button_label, u"ELIMINAR"},
    {first_name_required_error, u"El nombre es obligatorio"},
    {last_name_required_error, u"El apellido es obligatorio"},
    {display_name_required_error, u"El nombre visible es obligatorio"},
    {repeat_password_error, u"Repita la nueva contraseña"},
    {passwords_do_not_match_error, u"Las contraseñas no coinciden"},
    {failed_to_load_profile, u"No se pudo cargar el perfil."},
    {failed_to_delete_profile, u"No se pudo eliminar el perfil."},
    // Create tournament page
    {create_a_new_tournament_title, u"Crear un Nuevo Torneo"},
    {unknown_type_label, u"Tipo Desconocido"},
    {confirm_create_tournament_dialog_title, u"Crear Torneo"},
    {confirm_create_tournament_dialog_content,
        u"¿Realmente quieres crear un nuevo torneo de tipo \"{1}\"?"},
    {create_button_label, u"Crear"},
    {error_loading_tournament_types, u"Error al cargar los tipos de torneo: {1}"},
    // Add organizer page
    {search_user_label, u"Buscar usuario"},
    {done_button, u"Hecho"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Ayuda general"},
    {help_create_tournament_title, u"¿Cómo Crear un Torneo?"},
    {help_log_in_tournament_title, u"¿Cómo inscribirse en el Torneo?"},
    {help_basic_management_tournament_title, u"Gestión básica del Torneo"},
    {help_advanced_management_tournament_title, u"Gestión avanzada del Torneo"},
    {help_example1_title, u"Ejemplo 1: registro abierto"},
    {help_example2_title, u"Ejemplo 2: durante el torneo"},
    {help_example3_title, u"Ejemplo 3: individuales terminado"},
    {help_example4_title, u"Ejemplo 4: dobles terminado"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"¿Desea abrir el torneo de ejemplo y ser asignado como administrador para probar a "
        u"trabajar con el torneo?"},
    {next_steps_title, u"Próximos Pasos"},
    {next_guides_prompt,
        u"¡Genial! Ahora puede recorrer las guías de las dos actividades más habituales o pasar "
        u"directamente a la aplicación."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Si es nuevo aquí, empiece por la ayuda del icono 'Ayuda'.\n(2) Si no, explore la "
        u"aplicación por su cuenta: abra un torneo existente desde la base de datos o cree el suyo "
        u"propio."},
    {help_general_step2,
        u"La aplicación tiene cuatro pestañas principales:\n(1) 'Torneos': la elección de torneos "
        u"y sus ajustes.\n(2) 'Jugadores': la gestión de los jugadores.\n(3) 'En curso': los "
        u"partidos actuales y la introducción de sus resultados.\n(4) 'Jugados': la lista de "
        u"partidos jugados."},
    {help_create_tournament_step1,
        u"(1) Cuando inicias la aplicación por primera vez, no hay ningún torneo "
        u"seleccionado.\n(2) Los torneos nuevos se crean en la pestaña 'Torneos'.\n(3) Pulsa el "
        u"botón 'Más'."},
    {help_create_tournament_step2,
        u"(1) El menú ofrece cargar un torneo existente desde la base de datos.\n(2) O crear tu "
        u"propio torneo."},
    {help_create_tournament_step3,
        u"(1) Pulsa el botón del tipo de torneo que quieras.\n(2) Confirma que quieres crear el "
        u"torneo."},
    {help_create_tournament_step4,
        u"(1) El nuevo torneo aparece en la pestaña 'Torneos'.\n(2) También aparece en la carpeta "
        u"'Detalle del torneo'.\n(3) Aquí está el número del torneo.\n(4) Aquí está su "
        u"organizador."},
    {help_log_in_tournament_step1,
        u"(1) Esta guía usa el torneo de ejemplo 'Ejemplo 1'.\n(2) El registro de este torneo está "
        u"abierto.\n(3) El organizador cierra el registro antes de que empiecen los partidos.\n(4) "
        u"Hasta ahora se han registrado 13 jugadores."},
    {help_log_in_tournament_step2,
        u"(1) La pestaña 'Jugadores' muestra los jugadores registrados.\n(2) Pulsa este botón para "
        u"inscribirte; una vez sorteados los partidos, encontrarás los tuyos en la pestaña 'En "
        u"curso'."},
    {help_log_in_tournament_step3,
        u"(1) Cada jugador se inscribe o se retira individualmente.\n(2) El organizador puede "
        u"añadir jugadores desde la base de datos, o registrar jugadores nuevos y añadirlos."},
    {help_basic_management_tournament_step1,
        u"(1) Este es un torneo de ejemplo.\n(2) Su registro ya está cerrado."},
    {help_basic_management_tournament_step2,
        u"(1) El enlace de registro no funciona mientras el registro está cerrado.\n(2) El "
        u"organizador puede añadir jugadores uno a uno desde la base de datos de jugadores, "
        u"también durante el torneo. El administrador del sitio web puede restringir el acceso a "
        u"esta base de datos por motivos de privacidad."},
    {help_basic_management_tournament_step3,
        u"(1) Aquí el organizador decide si los jugadores pueden registrarse."},
    {help_basic_management_tournament_step4,
        u"(1) Solo el administrador del torneo puede hacer estos ajustes."},
    {help_basic_management_tournament_step5,
        u"(1) Cuando se han jugado suficientes partidos, el organizador finaliza aquí el torneo."},
    {help_advanced_management_tournament_step1,
        u"(1) Este es un torneo de ejemplo.\n(2) Esta pestaña reúne todos los ajustes del torneo."},
    {help_advanced_management_tournament_step2,
        u"(1) El número de pistas disponibles.\n(2) El nombre del torneo.\n(3) El tipo de torneo."},
    {help_advanced_management_tournament_step3,
        u"(1) Las variables que se usan para estimar cuánto durará el torneo."},
    {help_advanced_management_tournament_step4,
        u"(1) Estos ajustes forman parejas mixtas (hombre + mujer, adulto + niño).\n(2) Los "
        u"cambios se guardan con el botón de guardar, que solo puede usar el administrador."},
    {help_advanced_management_tournament_step5,
        u"(1) Puedes dar derechos de administrador a más personas."},
    {help_example1_step1,
        u"(1) Se han registrado 13 tenistas de talla mundial, 7 hombres y 6 mujeres.\n(2) El "
        u"registro sigue abierto.\n(3) Cualquier usuario puede cambiar este torneo de ejemplo. "
        u"Para volver a empezar desde sus ajustes iniciales, haga clic en la pestaña 'Torneos'."},
    {help_example1_step3, u"(1) También puede registrarse en este torneo mediante este enlace."},
    {help_example1_step4,
        u"(1) Aquí aparece el nombre del organizador, que puede cambiar todos los ajustes."},
    {help_example1_step5,
        u"(1) Los jugadores pueden hacer una pausa en cualquier momento y no reciben partidos "
        u"mientras están en pausa (aquí el 4.º jugador).\n(2) El organizador puede llevar el "
        u"control de los pagos de la cuota de inscripción (aquí han pagado el 2.º, el 4.º y el 6.º "
        u"jugador).\n(3) A la pausa, la adición de jugadores, el grupo especial y los pagos se "
        u"accede con este botón."},
    {help_example1_step6,
        u"(1) El administrador puede pausar y reanudar a cualquier jugador, y un jugador solo a sí "
        u"mismo; las pausas se muestran en la tabla.\n(2) El organizador puede añadir jugadores "
        u"uno a uno desde la base de datos de jugadores, también durante el torneo. El "
        u"administrador del sitio web puede restringir el acceso a esta base de datos por motivos "
        u"de privacidad.\n(3) El enlace de registro está abierto a otros jugadores solo mientras "
        u"el registro esté abierto."},
    {help_example1_step7,
        u"(1) El organizador puede colocar jugadores en un grupo especial (aquí todas las "
        u"mujeres); sus nombres se resaltan en color.\n(2) Los pagos registrados de la cuota de "
        u"inscripción se gestionan aquí."},
    {help_example2_step1,
        u"(1) Los mismos 13 jugadores que en el primer ejemplo.\n(2) El registro está "
        u"cerrado.\n(3) Cualquier usuario puede cambiar este torneo de ejemplo. Para volver a "
        u"empezar desde sus ajustes iniciales, haga clic en la pestaña 'Torneos'."},
    {help_example2_step2,
        u"(1) Para restablecer el ejemplo, abra la pestaña 'Probar/Eliminar'.\n(2) Marque la "
        u"casilla que elimina el torneo.\n(3) Guarde el cambio.\n(4) Vuelva a abrir esta ayuda."},
    {help_example2_step3,
        u"(1) Cada jugador ha jugado 3 o 4 partidos. Un \"!\" tras el número marca a un jugador "
        u"que aún no ha jugado suficientes partidos para ser declarado ganador."},
    {help_example2_step4,
        u"(1) Aquí se establece cuántos partidos debe haber jugado un jugador para ser declarado "
        u"ganador."},
    {help_example2_step5,
        u"(1) Juegos (o puntos) ganados.\n(2) Juegos (o puntos) perdidos.\n(3) Su proporción, que "
        u"decide la clasificación.\n(4) La tendencia: cuántos partidos seguidos se ganaron o se "
        u"perdieron.\n(5) Cuando se va a cerrar la ronda: los partidos que cada jugador aún tiene "
        u"que jugar."},
    {help_example2_step6,
        u"(1) Al solicitar el final de la ronda del torneo se muestra un tiempo estimado para el "
        u"torneo."},
    {help_example2_step7,
        u"(1) Para una estimación fiable, revise y ajuste los parámetros marcados con *."},
    {help_example2_step8,
        u"(1) Los partidos se sortean según el número de pistas disponibles.\n(2) La línea "
        u"resaltada muestra el número y el nombre del torneo y quién empieza.\n(3) Equipo 1 "
        u"izquierda.\n(4) Equipo 1 derecha: este jugador saca primero.\n(5) Equipo 2 "
        u"izquierda.\n(6) Equipo 2 derecha."},
    {help_example2_step9,
        u"(1) Para omitir un partido, marque esta casilla y pulse Guardar.\n(2) El campo del "
        u"resultado.\n(3) El botón de guardar sortea el siguiente partido según los ajustes; solo "
        u"pueden usarlo un jugador de este partido, el organizador o el administrador del sitio "
        u"web."},
    {help_example3_step1,
        u"(1) Los 12 tenistas de los ejemplos anteriores juegan bádminton individual, sin "
        u"distinción de sexo.\n(2) El registro está cerrado.\n(3) Cualquier usuario puede cambiar "
        u"este torneo de ejemplo. Para volver a empezar desde sus ajustes iniciales, haga clic en "
        u"la pestaña 'Torneos'."},
    {help_example3_step3,
        u"(1) El torneo ha terminado.\n(2) Se anuncian los ganadores en la categoría de la pareja "
        u"más ideal y el ganador en la categoría del mejor jugador."},
    {help_example3_step4,
        u"(1) Los jugadores han jugado distinto número de partidos porque los jugadores de ejemplo "
        u"Mila Varenko y Teodor Halvik interrumpieron el torneo a mitad.\n(2) La casilla junto a "
        u"los nombres de Mila Varenko y Teodor Halvik indica que siguen en pausa."},
    {help_example3_step5,
        u"(1) El número de partidos jugados no decide la clasificación, solo la proporción de "
        u"puntos ganados y perdidos.\n(2) No es necesario completar la ronda, por ejemplo cuando "
        u"Mila Varenko y Teodor Halvik no vuelven y la liguilla de todos contra todos no se puede "
        u"terminar."},
    {help_example3_step6,
        u"(1) Esta opción puede impedir que un jugador ausente sea declarado ganador."},
    {help_example3_step7,
        u"(1) La tabla de todos los partidos jugados.\n(2) El filtro por jugador solo funciona si "
        u"ha iniciado sesión."},
    {help_example3_step8,
        u"(1) Con un filtro de jugador activo, puede abrir las estadísticas detalladas de ese "
        u"jugador."},
    {help_example3_step9, u"(1) El organizador puede corregir un resultado introducido por error."},
    {help_example4_step1,
        u"(1) 6 tenistas, 3 hombres y 3 mujeres, juegan vóley playa.\n(2) El registro está "
        u"cerrado.\n(3) El torneo ya está cerrado porque la ronda ha terminado.\n(4) Cualquier "
        u"usuario puede cambiar este torneo de ejemplo. Para volver a empezar desde sus ajustes "
        u"iniciales, haga clic en la pestaña 'Torneos'."},
    {help_example4_step3,
        u"(1) Los jugadores han jugado un número de partidos muy distinto; esto se debe a los "
        u"ajustes del grupo especial."},
    {help_example4_step4,
        u"(1) Este ajuste impide que dos miembros del grupo especial formen pareja (sin parejas "
        u"mujer + mujer).\n(2) Este ajuste permite parejas de dos jugadores fuera del grupo "
        u"especial (parejas hombre + hombre)."},
    {help_example4_step5,
        u"(1) Cambie a la pestaña 'Jugados'.\n(2) Se elige a una mujer como filtro.\n(3) Solo ha "
        u"formado pareja con hombres, mientras que sus rivales eran parejas hombre + mujer u "
        u"hombre + hombre."},
    {help_example4_step6,
        u"(1) Sus estadísticas, leídas línea por línea.\n(2) Cada línea empieza con el nombre del "
        u"otro jugador.\n(3) Esta columna cuenta los partidos con ese jugador como su compañero a "
        u"la izquierda.\n(4) Esta columna cuenta los partidos con ese jugador como su compañero a "
        u"la derecha."},
    {help_example4_step7,
        u"(1) Esta columna cuenta los partidos contra ese jugador.\n(2) Esta columna suma los "
        u"recuentos como compañero y como oponente.\n(3) La tabla muestra que nunca formó pareja "
        u"con una mujer y que jugó una vez con cada hombre. Así, se cerró la ronda del torneo, que "
        u"pedía que todos jugaran con todos en la medida en que lo permiten los ajustes."},
    {help_example4_step8,
        u"(1) Una ronda ha terminado cuando a ningún jugador le queda un partido. En dobles "
        u"también puede terminar con un máximo de 3 jugadores a los que les queda 1 partido, "
        u"cuando no se pueden encontrar 4 jugadores que aún no hayan jugado juntos."},
    {help_example4_step9,
        u"(1) El filtro está puesto en uno de los hombres.\n(2) Los hombres jugaron 2 partidos más "
        u"que los miembros del grupo especial (las mujeres)."},
    {help_example4_step10,
        u"(1) Este hombre jugó con todos los jugadores y el saque rotó de forma equilibrada."},
    {help_example4_step11,
        u"(1) ¿Cuántos partidos más se necesitarían para que cada pareja se enfrente dos veces, de "
        u"modo que el saque se alterne? Pruebe este parámetro."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Esta aplicación te ayuda a gestionar Torneos Zenqua."},
    {intro_slide1_subtitle,
        u"Puedes organizarlos en deportes como tenis, pádel, bádminton, squash o vóley playa."},
    {intro_slide2_title, u"En los Torneos Zenqua, nadie queda eliminado."},
    {intro_slide2_subtitle,
        u"Todos juegan contra todos — a veces más de una vez, según el número de jugadores."},
    {intro_slide3_title,
        u"Todos los datos del torneo se guardan en la nube para compartirlos con otros jugadores."},
    {intro_slide3_subtitle,
        u"Puedes elegir la ubicación del almacenamiento en la nube en los ajustes."},
    {intro_slide4_title, u"Puedes crear tu propio torneo en esta aplicación."},
    {intro_slide4_subtitle,
        u"Cada nube puede admitir deportes distintos y asignar permisos a los usuarios."},
    {intro_slide5_title, u"Cada torneo puede ser diferente gracias a sus ajustes flexibles."},
    {intro_slide5_subtitle, u"Incluso puedes simular el torneo de antemano en modo de prueba."},
    {intro_slide6_title,
        u"Define un grupo especial para personalizar los emparejamientos de los partidos."},
    {intro_slide6_subtitle,
        u"Por ejemplo, permite solo parejas mixtas o combinaciones adulto + niño."},
    {intro_slide7_title,
        u"Los jugadores pueden registrarse, comunicar resultados o pausar su participación por su "
        u"cuenta."},
    {intro_slide7_subtitle, u"Estas acciones dependen de los permisos configurados en la nube."},
    {intro_slide8_title,
        u"El ganador es el jugador con la mejor proporción de victorias y derrotas."},
    {intro_slide8_subtitle,
        u"Puede haber varios ganadores según los ajustes del grupo especial o un partido final."},
    {intro_title_not_found, u"Título no encontrado"},
    {intro_subtitle_not_found, u"Subtítulo no encontrado"},
    {intro_asset_not_found, u"Recurso no encontrado:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Ayuda y compartir"},
    {player_options_button, u"Opciones del jugador"},
    {settings_menu_button, u"Ajustes"},
    {tournament_options_button, u"Opciones del torneo"},
};

// Takes the whole list, so it has to stand after the closing brace. Key names resolve through the
// using enum line, so a misspelt key stops the build. Long texts are adjacent literals that the
// compiler joins without adding anything: the space before a closing quote is part of the
// sentence, and dropping it fuses two words. Argument places must survive rewording: with 13 and
// 16, "Jugadores registrados: {1} de un máximo de {2}" reads "13 de un máximo de 16". Some texts
// are fragments, such as the one starting with a comma, and keep their edge spaces and
// punctuation.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Because the variable is constexpr, indexTexts has to finish during compilation, and a list it
// cannot process as a constant expression is a build error, not a failure at startup. Entries can
// therefore stay grouped by screen for the translator while the program works with the indexed
// form. The table has static storage duration, so it exists for the whole run and a reference or
// pointer to it does not dangle. The unnamed namespace gives it and the list internal linkage, so
// another language's source can reuse the names kTexts and kTable without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Everything specific to Spanish reaches the base through these two arguments, which is why the
// body is empty. The code "es" and the table belong together: a file copied for a new language
// needs both replaced, or the object would report one language and carry the texts of another. The
// table is a compile-time constant, so it is already complete even if an object is constructed
// during the static initialization of another source file. QStringLiteral builds the string data
// at compile time, so making the code string needs no conversion from a narrow literal at run
// time.
AppLocalizationsEs::AppLocalizationsEs()
    : AppLocalizations(QStringLiteral("es"), kTable)
{ }

} // namespace zq::app
