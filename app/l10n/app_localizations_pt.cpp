/*
 * Supplies the Portuguese texts of the application as one compile-time table and hands it to the
 * base class together with the language code "pt". Each entry of kTexts pairs a key with a UTF-16
 * literal; indexTexts turns that list into kTable, and the constructor passes kTable on, so the
 * class adds no lookup code here. The steps depend on each other in that order: the list, then its
 * index, then the constructor that uses it. The array and the table are constants in an unnamed
 * namespace, so they are private to this translation unit and nothing changes them at run time.
 */
#include "app/l10n/app_localizations_pt.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"A sua sessão expirou. Inicie sessão novamente."},
    {change_not_kept_message,
        u"Não foi possível guardar esta alteração; será perdida quando o programa for fechado."},
    {sign_out_not_kept_message,
        u"Terminou a sessão por agora, mas não foi possível remover o início de sessão deste "
        u"computador: no próximo arranque, a sessão estará novamente iniciada."},
    {server_error_occurred, u"Ocorreu um erro no servidor."},
    {operation_failed_message, u"A operação falhou"},
    {action_completed_successfully, u"Ação concluída com êxito."},
    {error_tournament_data_load_failed, u"Não foi possível carregar os dados do torneio."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Não é possível adicionar o organizador: o torneio está fechado."},
    {error_add_player_forbidden, u"Não tem permissão para adicionar jogadores."},
    {error_add_player_tournament_closed,
        u"O torneio está fechado. Não é possível adicionar novos jogadores."},
    {error_auth_forbidden, u"Proibido."},
    {error_auth_insufficient_permissions, u"Permissões insuficientes."},
    {error_auth_not_authenticated, u"Utilizador não autenticado."},
    {error_auth_not_authorized, u"Não autorizado."},
    {error_auth_not_logged_in, u"Sessão não iniciada."},
    {error_auth_unauthorized, u"Acesso não autorizado."},
    {error_auth_unauthorized_or_expired, u"Token não autorizado ou expirado."},
    {error_bad_data, u"Dados incorretos."},
    {error_create_failed, u"A criação do torneio falhou."},
    {error_create_missing_type, u"tournament_type em falta."},
    {error_db_save_result_failed, u"Erro da base de dados ao guardar o resultado."},
    {error_db_update_failed, u"Falha ao atualizar o torneio."},
    {error_delete_profile_admin_forbidden,
        u"Os administradores não podem ser eliminados através deste ponto de acesso."},
    {error_delete_profile_failed, u"Falha ao eliminar o perfil do utilizador."},
    {error_delete_profile_not_logged_in, u"Tem de iniciar sessão para eliminar um perfil."},
    {error_edit_match_forbidden, u"Não tem permissão para editar este jogo."},
    {error_edit_match_results_closed,
        u"A opção de modificar os resultados dos jogos está fechada."},
    {error_example_tournament_not_found, u"Torneio de exemplo não encontrado."},
    {error_forgot_password_email_required, u"O endereço de e-mail é obrigatório."},
    {error_forgot_password_send_failed, u"Não foi possível enviar a ligação de redefinição."},
    {error_google_login_audience_mismatch, u"O público do token não corresponde."},
    {error_google_login_invalid_token, u"Token de ID Google inválido."},
    {error_google_login_missing_email, u"E-mail ausente nos dados do token."},
    {error_google_login_missing_token, u"Token de ID Google em falta."},
    {error_google_login_user_creation_failed, u"Não foi possível criar a conta de utilizador."},
    {error_invalid_action, u"Ação inválida."},
    {error_invalid_data, u"Dados inválidos."},
    {error_invalid_example_number, u"Número de exemplo inválido."},
    {error_invalid_tournament_id, u"ID de torneio inválido."},
    {error_invalid_tournament_statistics, u"Estatísticas do torneio inválidas."},
    {error_login_invalid_credentials, u"Dados de início de sessão inválidos."},
    {error_login_missing_credentials, u"O e-mail e a palavra-passe são obrigatórios."},
    {error_match_not_found, u"Jogo não encontrado."},
    {error_missing_tournament_id, u"tournament_id em falta."},
    {error_missing_tournament_or_player_id, u"ID do torneio ou do jogador em falta."},
    {error_not_admin_permission, u"Não tem permissão para modificar este torneio."},
    {error_payment_not_found, u"Pagamento não encontrado."},
    {error_post_creation_forbidden, u"Não tem os direitos necessários para criar uma publicação."},
    {error_profile_passwords_do_not_match, u"As palavras-passe não coincidem."},
    {error_registration_creation_failed, u"Erro ao criar a conta."},
    {error_registration_email_exists, u"Já existe um utilizador com este e-mail."},
    {error_registration_incomplete_data, u"Dados incompletos."},
    {error_registration_is_closed, u"O registo neste torneio está fechado."},
    {error_registration_max_players, u"Número máximo de jogadores atingido."},
    {error_remove_player_has_played, u"O jogador já disputou um jogo e não pode ser removido."},
    {error_remove_player_not_in_tournament, u"O jogador não está no torneio."},
    {error_special_group_add_closed, u"A opção de adicionar ao grupo especial está fechada."},
    {error_suspend_player_forbidden, u"Não tem permissão para desativar este jogador."},
    {error_suspend_player_tournament_closed,
        u"A desativação temporária está fechada para este torneio."},
    {error_toggle_reg_not_enough_players,
        u"O torneio não tem jogadores suficientes para fechar o registo."},
    {error_toggle_reg_when_tournament_closed,
        u"O registo não pode ser aberto se o torneio estiver fechado."},
    {error_toggle_tournament_when_reg_open,
        u"Um torneio não pode ser fechado enquanto o registo de jogadores estiver aberto."},
    {error_toggle_unknown_action, u"Tipo de ação de alternância desconhecido."},
    {error_tournament_closed_for_changes,
        u"O torneio já está fechado. Não são permitidas alterações."},
    {error_tournament_is_closed, u"O torneio está fechado."},
    {error_tournament_not_found, u"Torneio não encontrado."},
    {error_unregister_player_has_played,
        u"O jogador não pode ser removido porque já disputou um jogo."},
    {error_user_not_found, u"Utilizador não encontrado."},
    // Success texts
    {all_players_restored_successfully, u"Todos os jogadores retomaram a participação."},
    {all_players_suspended_successfully,
        u"Todos os jogadores suspenderam temporariamente a participação."},
    {example_organizer_added_successfully,
        u"Você foi adicionado como organizador. Carregando torneio..."},
    {google_login_successful, u"Login com o Google realizado com sucesso."},
    {login_successful, u"Login realizado com sucesso."},
    {match_result_changed_successfully, u"O resultado da partida nº {1} foi alterado."},
    {match_result_updated_successfully, u"Resultado da partida salvo."},
    {notification_hidden_successfully, u"Notificação ocultada."},
    {organizer_added_successfully, u"Direitos de organizador concedidos."},
    {password_reset_sent_successfully,
        u"Se este endereço estiver cadastrado, você receberá um e-mail com as instruções de "
        u"redefinição."},
    {payment_recorded_successfully, u"Pagamento registrado."},
    {payment_removed_successfully, u"O pagamento de {1} foi removido."},
    {player_added_to_special_group_successfully, u"Jogador adicionado ao grupo especial."},
    {player_added_to_tournament_successfully, u"O jogador {1} foi adicionado ao torneio."},
    {player_already_in_special_group, u"O jogador já está no grupo especial."},
    {player_not_in_special_group, u"O jogador não estava no grupo especial."},
    {player_removed_from_special_group_successfully, u"Jogador removido do grupo especial."},
    {player_removed_from_tournament_successfully, u"O jogador {1} foi removido do torneio."},
    {profile_deleted_successfully, u"Perfil eliminado com êxito."},
    {profile_updated_successfully, u"Perfil atualizado com êxito."},
    {registration_toggled_successfully, u"O status de inscrição do torneio foi alterado."},
    {round_continued_successfully, u"A rodada vai continuar."},
    {single_player_restored_successfully, u"{1} retomou a participação."},
    {single_player_suspended_successfully, u"{1} suspendeu temporariamente a participação."},
    {tokens_refreshed_successfully, u"Tokens atualizados com êxito."},
    {tournament_created_successfully, u"Torneio criado com êxito."},
    {tournament_deleted_successfully, u"O torneio foi excluído."},
    {tournament_ended_successfully, u"O torneio está agora terminado."},
    {tournament_registered_success, u"Você se inscreveu com sucesso no torneio."},
    {tournament_state_toggled_successfully, u"O status aberto/fechado do torneio foi alterado."},
    {tournament_unregistered_success, u"Você foi removido do torneio."},
    {tournament_updated_successfully, u"Torneio atualizado com êxito."},
    {user_registered_successfully, u"Usuário registrado e logado com sucesso."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Torneios Zenqua"},
    {copy_address_tooltip, u"Copiar endereço"},
    {filter_tournaments_tooltip, u"Filtrar torneios"},
    {next_page_tooltip, u"Próxima página"},
    {previous_page_tooltip, u"Página anterior"},
    {rating_star_label, u"{1} de 5 estrelas"},
    {location_permission_title, u"Permissão de Localização"},
    {location_permission_content,
        u"Esta aplicação utiliza a sua localização para recomendar torneios próximos. Permita o "
        u"acesso à localização nas definições do seu dispositivo."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Falha ao carregar detalhes do torneio (código de estado: {1})"},
    // Language
    {select_language_dialog_title, u"Selecionar Idioma"},
    // Rating prompt
    {rate_us_content, u"Como você avaliaria o aplicativo Zenqua Tournament?"},
    {submit_button, u"Submeter"},
    // Website choice
    {pre_selection_title, u"Seleção do Site"},
    {pre_selection_info_text,
        u"Ser-lhe-á agora pedido que selecione um site. Se não tiver a certeza de qual escolher, "
        u"selecione simplesmente o primeiro da lista."},
    {which_website_question, u"Que site devo escolher aqui?"},
    {help_title, u"Ajuda"},
    {help_select_website_content,
        u"Este é o site do seu clube ou de um particular onde:\n- Todos os endereços listados "
        u"cumprem estas duas condições configuráveis no plugin:\n- Têm a visibilidade ativada "
        u"nesta lista\n- Qualquer pessoa se pode registar como jogador\n\nOs sites estão ordenados "
        u"pela distância à sua localização."},
    {website_list_prompt_start,
        u"Também quer que o seu site apareça aqui? Então instale o plugin "},
    {website_list_prompt_link_text, u"Torneios Zenqua"},
    {website_list_prompt_end, u" no seu site."},
    {search_websites_label, u"Pesquise sites na lista abaixo"},
    {select_website_hint, u"Selecione um site da lista"},
    {or_separator, u"OU"},
    {enter_website_manual_label, u"Introduza um site que comece por https:// ou http://"},
    {please_enter_website_error, u"Introduza ou selecione o endereço de um site."},
    {selected_page_message, u"Página selecionada {1}"},
    {web_details_title, u"Detalhes do site"},
    {supported_games_label, u"Jogos suportados:"},
    {location_label, u"Localização"},
    {none_label, u"- Nenhum"},
    {close_button, u"Fechar"},
    {location_services_disabled, u"Os serviços de localização estão desativados."},
    {location_timeout_message, u"Não foi possível determinar a sua localização a tempo."},
    {location_permission_denied, u"As permissões de localização foram recusadas"},
    {location_permission_denied_forever,
        u"As permissões de localização foram recusadas permanentemente."},
    {failed_to_reach_website,
        u"Não foi possível aceder ao site indicado nem obter a configuração. Verifique o "
        u"endereço."},
    {unexpected_error_website_reg, u"Ocorreu um erro inesperado durante o registo do site."},
    // QR scanner
    {point_camera_at_qr_code, u"Aponte a câmara para o código QR"},
    {no_camera_available, u"Não há nenhuma câmara disponível."},
    // Tournament toggle button
    {close_registration_button, u"Fechar o registo"},
    {reopen_registration_button, u"Reabrir o registo"},
    {start_final_match_button, u"Iniciar o jogo final"},
    {reopen_tournament_button, u"Reabrir o torneio"},
    {back_to_drawn_matches_button, u"Voltar aos jogos sorteados"},
    {processing_request, u"A processar o pedido..."},
    {finalizing_match_draw, u"A concluir o sorteio dos jogos, aguarde..."},
    {server_timeout_error,
        u"O servidor está a demorar demasiado a responder. Tente novamente mais tarde."},
    {finalization_error, u"Erro durante a conclusão."},
    // Tournament log in/out
    {log_in_out_title, u"Inscrever/sair"},
    {loading_data_message, u"A carregar dados…"},
    {missing_token_or_id_error,
        u"Não é possível executar a ação. Token ou ID do torneio em falta."},
    // Shared texts
    {cancel_button, u"Cancelar"},
    {save_button, u"Guardar"},
    {continue_button, u"Continuar"},
    {skip_button, u"Saltar"},
    {yes, u"Sim"},
    {no, u"Não"},
    {error_prefix, u"Erro: "},
    {network_error, u"Erro de rede: {1}"},
    {not_authenticated_error, u"Não autenticado. Inicie sessão."},
    {could_not_load_config_message, u"Não foi possível carregar a configuração a partir do site."},
    {sign_in_not_kept_message,
        u"Iniciou sessão por agora, mas não foi possível guardar o início de sessão neste "
        u"computador: no próximo arranque terá de iniciar sessão novamente."},
    {unknown_player, u"Jogador Desconhecido"},
    {email_label, u"E-mail"},
    {password_label, u"Palavra-passe"},
    {col_name, u"Nome"},
    {sign_in_menu, u"Iniciar sessão"},
    {edit_profile_menu, u"Editar perfil"},
    {rate_us_title, u"Avalie-nos"},
    {load_tournament_menu, u"Carregar um torneio da base de dados"},
    {tournament_detail_title, u"Detalhe do Torneio"},
    {end_tournament_button, u"Terminar o torneio"},
    {filter_no_filter, u"Sem Filtro"},
    {app_name_styled, u"TORNEIOS ZENQUA"},
    {registration_open, u"aberto"},
    {registration_closed, u"fechado"},
    {winner_plural, u"Vencedores"},
    {winner_category_ideal_couple, u"Vencedor na categoria do par mais ideal: "},
    {game_singles_tennis, u"Ténis Singulares"},
    {game_doubles_tennis, u"Ténis Pares"},
    {game_singles_badminton, u"Badminton Singulares"},
    {game_doubles_badminton, u"Badminton Pares"},
    {game_singles_table_tennis, u"Ténis de Mesa Singulares"},
    {game_doubles_table_tennis, u"Ténis de Mesa Pares"},
    {game_singles_padel, u"Padel Singulares"},
    {game_doubles_padel, u"Padel Pares"},
    {game_beach_volleyball, u"Voleibol de Praia"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Torneios"},
    {players_bottom_nav, u"Jogadores"},
    {ongoing_bottom_nav, u"Em curso"},
    {played_bottom_nav, u"Jogados"},
    {ongoing_matches_title, u"Jogos em Curso"},
    {matches_played_title, u"Jogos Disputados"},
    {reload_tournament_data_tooltip, u"Recarregar Dados do Torneio"},
    {help_guides_menu_title, u"Guias de Ajuda"},
    {run_intro_again_menu, u"Rever a introdução"},
    {copy_link_menu, u"Copiar ligação e instruções"},
    {share_qr_menu, u"Partilhar por QR"},
    {scan_qr_gallery_menu, u"Digitalizar QR da galeria"},
    {scan_qr_camera_menu, u"Digitalizar QR com a câmara"},
    {could_not_open_link, u"Não foi possível abrir o link: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Atualização Disponível"},
    {update_available_content,
        u"Estão disponíveis novos dados para o torneio. Pretende recarregá-los?"},
    {reload_button, u"Recarregar"},
    {later_button, u"Mais tarde"},
    {tournament_data_reloaded, u"Dados do torneio recarregados."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Alterar Idioma"},
    {change_club_website_menu, u"Alterar o site do clube"},
    {about_app_menu, u"Sobre a Aplicação"},
    {sign_out_menu, u"Terminar sessão"},
    {about_app_dialog_description,
        u"Os Torneios Zenqua fornecem uma plataforma para organizar todo o tipo de Torneios de "
        u"Singulares e Pares de desportos."},
    {about_app_dialog_version, u"Versão: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instruções para ver o torneio:"},
    {copy_instructions_step1_app, u"1. Instale a aplicação \"Torneio Zenqua\" do Google Play:"},
    {copy_instructions_step2_website, u"2. Na aplicação, defina o site correto do clube:"},
    {copy_instructions_step3_load, u"3. Encontre e carregue o torneio nº {1}."},
    {copy_instructions_step4_weblink, u"Ou veja o torneio diretamente na web:"},
    {copy_instructions_success, u"Instruções com a ligação copiadas para a área de transferência."},
    {copy_instructions_no_tournament, u"Nenhum torneio ativo selecionado."},
    {share_tournament_dialog_title, u"Partilhar Torneio"},
    {share_tournament_dialog_content,
        u"Digitalize este código para abrir o torneio diretamente na aplicação."},
    {share_tournament_dialog_playstore, u"Ou obtenha a aplicação no Google Play"},
    {playstore_link_copied_message, u"Ligação da Play Store copiada!"},
    {no_active_tournament_message, u"Nenhum torneio ativo selecionado."},
    {analyzing_image_message, u"A analisar a imagem..."},
    {no_qr_found_message, u"Nenhum código QR encontrado na imagem selecionada."},
    {failed_to_load_qr_message, u"Falha ao carregar a partir do código QR: {1}"},
    {switch_website_confirm_message,
        u"Este torneio está noutro site do clube: {1}. Mudar para esse site? A sua sessão no site "
        u"atual terminará."},
    {tournament_loaded_successfully_message, u"Torneio carregado com êxito!"},
    {tournament_loaded_from_link_message, u"Torneio carregado a partir da ligação!"},
    // Tournament options
    {add_organizer_menu, u"Adicionar Organizador"},
    {please_log_in_message, u"Inicie sessão na sua conta."},
    // Home page
    {sign_in_with_email, u"Iniciar sessão com e-mail"},
    {create_new_account, u"Criar nova conta"},
    {privacy_policy, u"Política de Privacidade"},
    {terms_of_service, u"Termos de Serviço"},
    // Sign-in page and password reset
    {player_login_title, u"Início de sessão do jogador"},
    {log_in_button, u"Iniciar sessão"},
    {forgot_password_button, u"Esqueceu-se da palavra-passe?"},
    {failed_to_log_in, u"Falha ao iniciar sessão."},
    {connection_error, u"Erro de ligação: {1}"},
    {reset_password_title, u"Redefinir Palavra-passe"},
    {enter_your_email_label, u"Introduza o seu e-mail"},
    {please_enter_email_error, u"Introduza o seu e-mail."},
    {send_button, u"Enviar"},
    {forgot_password_success_message,
        u"Se este endereço estiver registado, receberá um e-mail com as instruções de "
        u"redefinição."},
    // Tournament list
    {tournaments_title, u"Torneios ({1})"},
    {search_tournaments_hint, u"Pesquisar por nome..."},
    {filter_open_registration, u"Apenas Registo Aberto"},
    {filter_still_playing, u"Ainda em Jogo"},
    {filter_only_closed, u"Apenas Fechados"},
    {filter_where_i_am_logged_in, u"Onde Estou Inscrito"},
    {filter_where_i_am_not_logged_in, u"Onde Não Estou Inscrito"},
    {filter_where_i_am_admin, u"Onde Sou Administrador"},
    {filter_where_i_am_not_admin, u"Onde Não Sou Administrador"},
    {tooltip_registration_open, u"Registo Aberto"},
    {tooltip_registration_closed, u"Registo Fechado"},
    {tooltip_tournament_active, u"Torneio Ativo"},
    {tooltip_tournament_closed, u"Torneio Fechado"},
    {load_more_button, u"Carregar Mais"},
    {no_tournaments_for_filter, u"Nenhum torneio encontrado para este filtro."},
    {selected_tournament_id_message, u"ID do torneio selecionado: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Estatísticas"},
    {error_title, u"Erro"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nome e Tipo"},
    {tab_match_results, u"Resultados dos Jogos"},
    {tab_player_rights, u"Direitos dos Jogadores"},
    {tab_special_group, u"Grupo Especial"},
    {tab_winner, u"Vencedor"},
    {tab_location, u"Localização"},
    {tab_other, u"Outros"},
    {tab_post, u"Publicação"},
    {tab_test_delete, u"Testar/Eliminar"},
    {progress_label, u"Progresso: concluído {1} %."},
    {estimated_time_to_finish_label, u"Tempo estimado para terminar: {1} horas e {2} minutos."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID do Torneio: {1}"},
    {tournament_name_display, u"Nome: {1}"},
    {registered_players_with_max_label, u"Jogadores registados: {1} de um máximo de {2}"},
    {registered_players_label, u"Jogadores registados: {1}"},
    {registration_status_display, u"Estado do registo: {1}"},
    {tournament_status_label, u"Estado do Torneio: {1}"},
    {tournament_status_playing, u"O torneio ainda está a decorrer"},
    {tournament_status_closed, u"O torneio está fechado"},
    {created_date_label, u"Criado em: {1}"},
    {organizer_label, u"Organizador: {1}"},
    {address_copied_message, u"Endereço copiado"},
    {latitude_label, u"Latitude (°)"},
    {longitude_label, u"Longitude (°)"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nome do Torneio:"},
    {tournament_type_label, u"Tipo de Torneio:"},
    {number_of_courts_label, u"Número de Campos:"},
    {court_singular, u"campo"},
    {court_plural, u"campos"},
    {average_match_result_label, u"Resultado Médio do Jogo:"},
    {games_per_hour_label, u"Jogos por Hora num Campo:"},
    {announce_end_of_round_label, u"Anunciar o Fim da Ronda:"},
    {announce_option_no, u"1. Não"},
    {announce_option_yes_no_service, u"2. Sim, s/ serviço"},
    {announce_option_yes_with_service, u"3. Sim, c/ serviço"},
    {players_can_enter_results_label, u"Os jogadores podem introduzir os resultados dos jogos?"},
    {other_players_can_see_tournament_label, u"Os outros jogadores podem ver o seu torneio?"},
    {max_players_label, u"Número máximo de jogadores registados:"},
    {max_players_no_limit, u"Sem limite"},
    {player_name_display_label, u"Apresentação do Nome do Jogador:"},
    {display_option_full, u"Nomes completos"},
    {display_option_abbreviated, u"Nomes abreviados"},
    {skip_matches_in_special_group_label,
        u"Ignorar os jogos em que 2 jogadores do grupo especial jogariam juntos?"},
    {skip_matches_out_of_special_group_label,
        u"Ignorar os jogos em que 2 jogadores fora do grupo especial jogariam juntos?"},
    {winner_determination_label, u"O vencedor do torneio será determinado por:"},
    {winner_option_from_all, u"1 de entre todos os jogadores"},
    {winner_option_outside_special, u"1 fora do grupo especial"},
    {winner_option_separately, u"2 separadamente (1 do grupo especial e 1 de fora)"},
    {min_matches_for_winner_label,
        u"O número mínimo de jogos que um jogador tem de disputar para ser declarado vencedor:"},
    {can_suspended_player_win_label,
        u"Um jogador atualmente suspenso pode ser declarado vencedor?"},
    {location_tap_to_move_label, u"Localização (toque no mapa para mover):"},
    {not_authorized_to_change_location, u"Não está autorizado a alterar a localização."},
    {cannot_change_location_after_closing,
        u"A localização não pode ser alterada mais de 24 h após o fecho."},
    {show_payment_control_label, u"Mostrar o controlo da taxa de inscrição paga?"},
    {allow_final_match_label,
        u"Depois de o torneio fechar, permitir um jogo final para determinar o melhor par?"},
    {when_enough_players_available_label, u"Quando houver jogadores suficientes disponíveis:"},
    {draw_immediately_option, u"Sortear de imediato outro jogo, o que reduz a variabilidade."},
    {wait_to_draw_option, u"Esperar que todos os jogos sejam disputados para sortear."},
    {create_post_label,
        u"Criar uma publicação dedicada a este torneio (apenas para administradores do site)"},
    {welcome_text_label,
        u"Texto de boas-vindas do torneio. HTML permitido. (Apenas administradores)"},
    {welcome_text_hint, u"Introduza aqui o texto de boas-vindas..."},
    {reset_tournament_warning,
        u"Ao marcar a caixa, todos os resultados dos jogos serão eliminados e o torneio voltará ao "
        u"registo aberto. Graças a esta opção, pode testar o decorrer do torneio com a "
        u"possibilidade de voltar ao estado inicial. (Alteração irreversível!)"},
    {delete_tournament_warning,
        u"Ao marcar a caixa, o registo do torneio será eliminado depois de guardar. (Alteração "
        u"irreversível!)"},
    {confirm_reset_title, u"Confirmar Reposição"},
    {confirm_reset_content,
        u"Tem a certeza de que pretende eliminar todos os resultados dos jogos e reabrir o "
        u"registo? Esta ação não pode ser anulada."},
    {confirm_deletion_title, u"Confirmar Eliminação"},
    {confirm_deletion_content,
        u"Tem a certeza de que pretende eliminar todo o torneio? Isto não pode ser anulado!"},
    {confirm_button, u"Confirmar"},
    {not_authorized_generic, u"Não está autorizado a alterar os parâmetros deste torneio."},
    {cannot_change_params_after_closing,
        u"Os parâmetros do torneio não podem ser alterados mais de 24 horas após o fecho."},
    {variables_for_estimation_note, u"– Variáveis utilizadas para estimar o fim do torneio."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Não está autorizado a alterar os parâmetros do torneio nº {1}."},
    {location_coordinates_label, u"Lat: {1}, Lon: {2}"},
    // Tournament description view
    {read_more_button, u"Ler Mais"},
    {read_less_button, u"Ler Menos"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Passo 1: Juntar-se ao Torneio"},
    {wizard_step1_desc,
        u"Como organizador, você geralmente participa do torneio. Se você está apenas gerenciando, "
        u"pode pular esta etapa."},
    {wizard_btn_join, u"Juntar-se"},
    {wizard_btn_skip, u"Saltar"},
    {wizard_step2_title, u"Passo 2: Adicionar Jogadores"},
    {wizard_step2_desc, u"Você tem {1} jogadores. Precisa de um mínimo de {2} para começar."},
    {wizard_btn_add_from_db, u"Adicionar da BD"},
    {wizard_btn_register_new, u"Registar Novo"},
    {wizard_step3_title, u"Passo 3: Fechar o Registo"},
    {wizard_step3_desc,
        u"Você tem jogadores suficientes. Feche as inscrições para preparar a programação do "
        u"torneio."},
    {wizard_btn_close_registration, u"Fechar o Registo"},
    {wizard_step4_title, u"Passo 4: Iniciar os Jogos"},
    {wizard_step4_desc,
        u"O registo está fechado. Vá ao separador 'Em curso' para gerar a primeira ronda de "
        u"jogos."},
    {wizard_btn_go_to_ongoing, u"Ir para Jogos em Curso"},
    {wizard_snack_select_ongoing, u"Selecione o separador 'Em curso' na parte inferior."},
    {wizard_error_msg, u"Erro: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID DO JOGO:{1} {2} começa a jogar primeiro."},
    {team_1_label, u"Equipa 1"},
    {team_2_label, u"Equipa 2"},
    {position_L1, u"E1"},
    {position_R1, u"D1"},
    {position_L2, u"E2"},
    {position_R2, u"D2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Introduzir Resultado"},
    {hide_checkbox_label, u"Ocultar"},
    {score_1_label, u"Pontuação 1"},
    {score_2_label, u"Pontuação 2"},
    {no_matches_to_play, u"De momento não há jogos para disputar."},
    {matches_not_drawn_yet, u"Os jogos ainda não foram sorteados."},
    {close_registration_to_draw,
        u"Assim que fechar o registo de jogadores, será feito o sorteio dos jogos."},
    {tournament_is_closed, u"O Torneio está fechado."},
    {error_during_request, u"Erro durante o pedido: {1}"},
    {an_error_occurred, u"Ocorreu um erro: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Como organizador do torneio, pode agora:"},
    {continue_to_next_round_button, u"Continuar para a ronda seguinte"},
    {hide_message_button, u"Ocultar esta mensagem"},
    {special_group_notice_title,
        u"A configuração exige que seja selecionado um jogador do Grupo Especial para cada equipa. "
        u"O Grupo Especial não tem jogadores suficientes."},
    {special_group_notice_do_at_least, u"Faça pelo menos uma das seguintes ações:"},
    {special_group_notice_option1,
        u"1. Adicione o número necessário de jogadores ao Grupo Especial."},
    {special_group_notice_option2,
        u"2. Altere a definição deste parâmetro: Edição do Torneio ... ->Grupo especial de "
        u"jogadores->Ignorar os jogos em que 2 jogadores fora do grupo especial jogariam juntos?"},
    // Final four
    {select_final_pairings_title, u"SELECIONAR PARES FINAIS"},
    {confirm_pairings_button, u"Confirmar Pares"},
    {final_match_title, u"Jogo Final"},
    {points_label, u"Pontos"},
    {save_result_button, u"Guardar Resultado"},
    {final_result_label, u"Resultado Final"},
    {edit_final_result_tooltip, u"Editar Resultado Final"},
    // Players table and player options
    {players_count_header, u"Jogadores ({1})"},
    {registration_status, u"O registo está {1}"},
    {registration_max_players_reached, u", mas o número máximo de jogadores foi atingido"},
    {no_players_yet, u"Ainda nenhum jogador se registou no torneio."},
    {col_order, u"Ordem"},
    {col_state, u"Estado"},
    {col_match_count, u"Nº Jogos"},
    {col_won, u"Ganhos"},
    {col_lost, u"Perdidos"},
    {col_ratio, u"Rácio"},
    {col_trend, u"Tendência"},
    {col_payment, u"Pagamento"},
    {col_residue, u"Restante"},
    {log_in_tournament, u"Inscrever-se no Torneio"},
    {log_out_tournament, u"Sair do Torneio"},
    {add_player_from_db, u"Adicionar um jogador da base de dados"},
    {register_new_player, u"Registar e adicionar um novo jogador"},
    {remove_player_from_tournament, u"Remover um jogador do torneio"},
    {suspend_player_game, u"Suspender o jogo de um jogador"},
    {restore_player_game, u"Retomar o jogo de um jogador"},
    {add_player_special_group, u"Adicionar um jogador ao grupo especial"},
    {remove_player_special_group, u"Remover um jogador do grupo especial"},
    {confirm_payment, u"Confirmar um pagamento"},
    {remove_payment, u"Remover um pagamento"},
    // Played games
    {filter_by_player_label, u"Filtrar por jogador:"},
    {no_matches_played_yet, u"Ainda não foi disputado nenhum jogo."},
    {match_id_display, u"ID DO JOGO: {1}"},
    {edit_match_results_tooltip, u"Editar resultados do jogo"},
    // Player statistics
    {please_select_a_player, u"Selecione um jogador:"},
    {statistical_data_for_player, u"Dados estatísticos para {1}"},
    {no_players_for_statistics, u"Não há jogadores no torneio para apresentar estatísticas."},
    {col_header_player, u"Jogador"},
    {col_header_team_left, u"Equipa\nEsquerda"},
    {col_header_team_right, u"Equipa\nDireita"},
    {col_header_opponent, u"Adversário"},
    {col_header_opponent_left, u"Adversário\nEsquerda"},
    {col_header_opponent_right, u"Adversário\nDireita"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Editar ID do Jogo: {1}"},
    {please_enter_valid_scores, u"Introduza pontuações válidas."},
    {match_hidden_label, u"(Jogo oculto)"},
    {editing_not_allowed, u"De momento não é permitido editar os resultados deste torneio."},
    {no_played_matches_to_edit, u"Não há jogos disputados para editar."},
    // Shown by several match play screens
    {no_tournament_data, u"Não há dados do torneio disponíveis."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Confirmar Pagamentos"},
    {all_payments_recorded, u"Todos os pagamentos foram registados."},
    {remove_payments_title, u"Remover Pagamentos"},
    {no_payments_to_remove, u"Não há pagamentos para remover."},
    {add_to_special_group_title, u"Adicionar ao Grupo Especial"},
    {no_players_to_select, u"Não há jogadores para selecionar."},
    {remove_from_special_group_title, u"Remover do Grupo Especial"},
    {special_group_is_empty, u"O grupo especial está vazio."},
    {suspend_player_title, u"Suspender Jogador"},
    {no_active_players_to_suspend, u"Não há jogadores ativos para suspender."},
    {restore_player_title, u"Retomar Jogador"},
    {no_players_to_restore, u"Não há jogadores para retomar."},
    {all_players_option, u"Todos os jogadores"},
    {search_player_label, u"Pesquisar jogador"},
    {request_failed_message, u"O pedido falhou: {1}"},
    // Add player page
    {add_player_title, u"Adicionar Jogador"},
    {done_player_added_button, u"Concluído. Jogador adicionado."},
    {loading_title, u"A carregar..."},
    // Create player page
    {create_new_player_title, u"Criar Novo Jogador"},
    {create_player_button, u"Criar Jogador"},
    {first_name_label, u"Nome Próprio"},
    {last_name_label, u"Apelido"},
    {network_error_registration, u"Erro de rede durante o registo: {1}"},
    {outcome_not_known_message, u"A ação pode ter sido realizada; não se sabe se foi."},
    {tournament_reload_failed,
        u"Não foi possível recarregar o torneio; a página mostra-o como estava: {1}"},
    {network_error_joining, u"Erro de rede ao juntar-se ao torneio: {1}"},
    // Remove player page
    {remove_player_title, u"Remover Jogador"},
    {search_label, u"Pesquisar"},
    {no_players_for_removal, u"Não há jogadores disponíveis para remoção."},
    {selected_tournament_changed, u"Entretanto foi selecionado outro torneio. Nada foi guardado."},
    {no_tournament_selected_error, u"Nenhum torneio selecionado."},
    // Registration page
    {player_registration_title, u"Registo de jogador"},
    {surname_label, u"Apelido"},
    {register_button, u"Registar"},
    // Profile editing and deletion
    {display_name_label, u"Nome Apresentado"},
    {new_password_label, u"Nova Palavra-passe"},
    {repeat_password_label, u"Repetir Palavra-passe"},
    {save_changes_button, u"Guardar Alterações"},
    {delete_profile_button, u"Eliminar Perfil"},
    {delete_profile_dialog_title, u"Eliminar o Perfil?"},
    {delete_profile_dialog_content,
        u"Esta ação é irreversível. Todos os seus dados serão eliminados permanentemente. Tem a "
        u"certeza de que pretende continuar?"},
    {delete_button_label, u"ELIMINAR"},
    {first_name_required_error, u"O nome próprio é obrigatório"},
    {last_name_required_error, u"O apelido é obrigatório"},
    {display_name_required_error, u"O nome apresentado é obrigatório"},
    {repeat_password_error, u"Repita a nova palavra-passe"},
    {passwords_do_not_match_error, u"As palavras-passe não coincidem"},
    {failed_to_load_profile, u"Falha ao carregar o perfil."},
    {failed_to_delete_profile, u"Falha ao eliminar o perfil."},
    // Create tournament page
    {create_a_new_tournament_title, u"Criar um Novo Torneio"},
    {unknown_type_label, u"Tipo Desconhecido"},
    {confirm_create_tournament_dialog_title, u"Criar Torneio"},
    {confirm_create_tournament_dialog_content,
        u"Deseja realmente criar um novo torneio do tipo \"{1}\"?"},
    {create_button_label, u"Criar"},
    {error_loading_tournament_types, u"Erro ao carregar tipos de torneio: {1}"},
    // Add organizer page
    {search_user_label, u"Pesquisar utilizador"},
    {done_button, u"Concluído"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Ajuda geral"},
    {help_create_tournament_title, u"Como Criar um Torneio?"},
    {help_log_in_tournament_title, u"Como se inscrever no Torneio?"},
    {help_basic_management_tournament_title, u"Gestão básica do Torneio"},
    {help_advanced_management_tournament_title, u"Gestão avançada do Torneio"},
    {help_example1_title, u"Exemplo 1: registo aberto"},
    {help_example2_title, u"Exemplo 2: durante o torneio"},
    {help_example3_title, u"Exemplo 3: singulares concluído"},
    {help_example4_title, u"Exemplo 4: pares concluído"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Pretende abrir o torneio de exemplo e ser designado administrador para experimentar "
        u"trabalhar com o torneio?"},
    {next_steps_title, u"Próximos Passos"},
    {next_guides_prompt,
        u"Ótimo! Pode agora percorrer os guias das duas atividades mais comuns ou avançar "
        u"diretamente para a aplicação."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Se é novo aqui, comece pela ajuda no ícone 'Ajuda'.\n(2) Caso contrário, explore a "
        u"aplicação por si: abra um torneio existente da base de dados ou crie o seu."},
    {help_general_step2,
        u"A aplicação tem quatro separadores principais:\n(1) 'Torneios': a escolha dos torneios e "
        u"as suas definições.\n(2) 'Jogadores': a gestão dos jogadores.\n(3) 'Em curso': os jogos "
        u"atuais e a introdução dos seus resultados.\n(4) 'Jogados': a lista dos jogos "
        u"disputados."},
    {help_create_tournament_step1,
        u"(1) Quando inicia a aplicação pela primeira vez, não está selecionado nenhum "
        u"torneio.\n(2) Um novo torneio é criado no separador 'Torneios'.\n(3) Prima o botão "
        u"'Mais'."},
    {help_create_tournament_step2,
        u"(1) O menu permite carregar um torneio existente da base de dados.\n(2) Ou criar um "
        u"torneio seu."},
    {help_create_tournament_step3,
        u"(1) Prima o botão do tipo de torneio pretendido.\n(2) Confirme que o torneio deve ser "
        u"criado."},
    {help_create_tournament_step4,
        u"(1) O novo torneio aparece no separador 'Torneios'.\n(2) Aparece também na pasta "
        u"'Detalhe do torneio'.\n(3) Aqui está o número do torneio.\n(4) Aqui está o seu "
        u"organizador."},
    {help_log_in_tournament_step1,
        u"(1) Este guia utiliza o torneio de exemplo 'Exemplo 1'.\n(2) O registo neste torneio "
        u"está aberto.\n(3) O organizador fecha o registo antes do início dos jogos.\n(4) Até "
        u"agora, registaram-se 13 jogadores."},
    {help_log_in_tournament_step2,
        u"(1) O separador 'Jogadores' lista os jogadores registados.\n(2) Prima este botão para se "
        u"registar; depois de os jogos serem sorteados, encontrará os seus no separador 'Em "
        u"curso'."},
    {help_log_in_tournament_step3,
        u"(1) Cada jogador inscreve-se ou sai individualmente.\n(2) O organizador pode adicionar "
        u"jogadores da base de dados, ou registar novos jogadores e adicioná-los."},
    {help_basic_management_tournament_step1,
        u"(1) Este é um torneio de exemplo.\n(2) O seu registo já está fechado."},
    {help_basic_management_tournament_step2,
        u"(1) A ligação de registo não funciona enquanto o registo estiver fechado.\n(2) O "
        u"organizador pode adicionar jogadores um a um a partir da base de dados de jogadores, "
        u"também durante o torneio. O administrador do site pode restringir o acesso a esta base "
        u"de dados por motivos de privacidade."},
    {help_basic_management_tournament_step3,
        u"(1) Aqui o organizador decide se os jogadores se podem registar."},
    {help_basic_management_tournament_step4,
        u"(1) Só o administrador do torneio pode fazer estes ajustes."},
    {help_basic_management_tournament_step5,
        u"(1) Quando já foram disputados jogos suficientes, o organizador termina aqui o torneio."},
    {help_advanced_management_tournament_step1,
        u"(1) Este é um torneio de exemplo.\n(2) Este separador contém todas as definições do "
        u"torneio."},
    {help_advanced_management_tournament_step2,
        u"(1) O número de campos disponíveis.\n(2) O nome do torneio.\n(3) O tipo do torneio."},
    {help_advanced_management_tournament_step3,
        u"(1) As variáveis utilizadas para estimar quanto tempo o torneio vai durar."},
    {help_advanced_management_tournament_step4,
        u"(1) Estas definições formam pares mistos (homem + mulher, adulto + criança).\n(2) As "
        u"alterações são guardadas com o botão de guardar, que só o administrador pode utilizar."},
    {help_advanced_management_tournament_step5,
        u"(1) Os direitos de administrador podem ser atribuídos a outras pessoas."},
    {help_example1_step1,
        u"(1) Registaram-se 13 tenistas de classe mundial, 7 homens e 6 mulheres.\n(2) O registo "
        u"ainda está aberto.\n(3) Qualquer utilizador pode alterar este torneio de exemplo. Para "
        u"recomeçar a partir das definições iniciais, clique no separador 'Torneios'."},
    {help_example1_step3, u"(1) Também se pode registar neste torneio através desta ligação."},
    {help_example1_step4,
        u"(1) Aqui está o nome do organizador, que pode alterar todas as definições."},
    {help_example1_step5,
        u"(1) Os jogadores podem fazer uma pausa a qualquer momento e não recebem jogos enquanto "
        u"estão em pausa (aqui o 4.º jogador).\n(2) O organizador pode acompanhar os pagamentos da "
        u"taxa de inscrição (aqui pagaram o 2.º, o 4.º e o 6.º jogadores).\n(3) A pausa, a adição "
        u"de jogadores, o grupo especial e os pagamentos são acedidos através deste botão."},
    {help_example1_step6,
        u"(1) O administrador pode pôr em pausa e retomar qualquer jogador, um jogador apenas a si "
        u"próprio; as pausas são apresentadas na tabela.\n(2) O organizador pode adicionar "
        u"jogadores um a um a partir da base de dados de jogadores, também durante o torneio. O "
        u"administrador do site pode restringir o acesso a esta base de dados por motivos de "
        u"privacidade.\n(3) A ligação de registo só está aberta a outros jogadores enquanto o "
        u"registo estiver aberto."},
    {help_example1_step7,
        u"(1) O organizador pode colocar jogadores num grupo especial (aqui todas as mulheres); os "
        u"seus nomes são realçados a cores.\n(2) Os pagamentos registados da taxa de inscrição são "
        u"geridos aqui."},
    {help_example2_step1,
        u"(1) Os mesmos 13 jogadores do primeiro exemplo.\n(2) O registo está fechado.\n(3) "
        u"Qualquer utilizador pode alterar este torneio de exemplo. Para recomeçar a partir das "
        u"definições iniciais, clique no separador 'Torneios'."},
    {help_example2_step2,
        u"(1) Para repor o exemplo, abra o separador 'Testar/Eliminar'.\n(2) Marque a caixa que "
        u"elimina o torneio.\n(3) Guarde a alteração.\n(4) Execute novamente esta ajuda."},
    {help_example2_step3,
        u"(1) Cada jogador disputou 3 ou 4 jogos. Um \"!\" depois do número assinala um jogador "
        u"que ainda não disputou jogos suficientes para ser declarado vencedor."},
    {help_example2_step4,
        u"(1) Aqui define quantos jogos um jogador tem de ter disputado para ser declarado "
        u"vencedor."},
    {help_example2_step5,
        u"(1) Jogos (ou pontos) ganhos.\n(2) Jogos (ou pontos) perdidos.\n(3) O seu rácio, que "
        u"decide a classificação.\n(4) A tendência: quantos jogos seguidos foram ganhos ou "
        u"perdidos.\n(5) Quando a ronda estiver para fechar: os jogos que cada jogador ainda tem "
        u"de disputar."},
    {help_example2_step6,
        u"(1) Pedir o fim da ronda do torneio mostra um tempo estimado para o torneio."},
    {help_example2_step7,
        u"(1) Para uma estimativa fiável, reveja e ajuste os parâmetros assinalados com *."},
    {help_example2_step8,
        u"(1) Os jogos são sorteados de acordo com o número de campos disponíveis.\n(2) A linha "
        u"realçada mostra o número e o nome do torneio e quem começa.\n(3) Equipa 1 à "
        u"esquerda.\n(4) Equipa 1 à direita: este jogador serve primeiro.\n(5) Equipa 2 à "
        u"esquerda.\n(6) Equipa 2 à direita."},
    {help_example2_step9,
        u"(1) Para ignorar um jogo, marque esta caixa e prima Guardar.\n(2) O campo do "
        u"resultado.\n(3) O botão de guardar sorteia o jogo seguinte de acordo com as definições; "
        u"só um jogador deste jogo, o organizador ou o administrador do site o podem utilizar."},
    {help_example3_step1,
        u"(1) Os 12 tenistas dos exemplos anteriores jogam badminton em singulares, "
        u"independentemente do sexo.\n(2) O registo está fechado.\n(3) Qualquer utilizador pode "
        u"alterar este torneio de exemplo. Para recomeçar a partir das definições iniciais, clique "
        u"no separador 'Torneios'."},
    {help_example3_step3,
        u"(1) O torneio terminou.\n(2) São anunciados os vencedores na categoria do par mais ideal "
        u"e o vencedor na categoria do melhor jogador."},
    {help_example3_step4,
        u"(1) Os jogadores disputaram números diferentes de jogos porque os jogadores de exemplo "
        u"Mila Varenko e Teodor Halvik interromperam o torneio a meio.\n(2) A caixa ao lado dos "
        u"nomes de Mila Varenko e Teodor Halvik mostra que continuam em pausa."},
    {help_example3_step5,
        u"(1) O número de jogos disputados não decide a classificação, apenas o rácio entre pontos "
        u"ganhos e perdidos.\n(2) A ronda não tem de ser concluída, por exemplo quando Mila "
        u"Varenko e Teodor Halvik não regressam e o sistema de todos contra todos não pode ser "
        u"terminado."},
    {help_example3_step6,
        u"(1) Esta opção pode impedir que um jogador ausente seja declarado vencedor."},
    {help_example3_step7,
        u"(1) A tabela de todos os jogos disputados.\n(2) A filtragem por jogador só funciona "
        u"quando tem sessão iniciada."},
    {help_example3_step8,
        u"(1) Com um filtro de jogador definido, pode abrir as estatísticas detalhadas desse "
        u"jogador."},
    {help_example3_step9, u"(1) O organizador pode corrigir um resultado introduzido por engano."},
    {help_example4_step1,
        u"(1) 6 tenistas, 3 homens e 3 mulheres, jogam voleibol de praia.\n(2) O registo está "
        u"fechado.\n(3) O torneio já está fechado porque a ronda terminou.\n(4) Qualquer "
        u"utilizador pode alterar este torneio de exemplo. Para recomeçar a partir das definições "
        u"iniciais, clique no separador 'Torneios'."},
    {help_example4_step3,
        u"(1) Os jogadores disputaram números de jogos muito diferentes; isto deve-se às "
        u"definições do grupo especial."},
    {help_example4_step4,
        u"(1) Esta definição impede que dois membros do grupo especial formem um par (sem pares "
        u"mulher + mulher).\n(2) Esta definição permite pares de dois jogadores fora do grupo "
        u"especial (pares homem + homem)."},
    {help_example4_step5,
        u"(1) Mude para o separador 'Jogados'.\n(2) É escolhida uma mulher como filtro.\n(3) Ela "
        u"só fez par com homens, enquanto os seus adversários foram pares homem + mulher ou homem "
        u"+ homem."},
    {help_example4_step6,
        u"(1) As estatísticas dela, lidas linha a linha.\n(2) Cada linha começa com o nome do "
        u"outro jogador.\n(3) Esta coluna conta os jogos com esse jogador como parceiro dela à "
        u"esquerda.\n(4) Esta coluna conta os jogos com esse jogador como parceiro dela à "
        u"direita."},
    {help_example4_step7,
        u"(1) Esta coluna conta os jogos contra esse jogador.\n(2) Esta coluna soma as contagens "
        u"como parceiro e como adversário.\n(3) A tabela mostra que ela nunca fez par com uma "
        u"mulher e que jogou uma vez com cada homem. Assim, a ronda do torneio, que pedia que "
        u"todos jogassem com todos na medida em que as definições o permitem, foi fechada."},
    {help_example4_step8,
        u"(1) Uma ronda termina quando nenhum jogador tem jogos por disputar. Em pares pode também "
        u"terminar com, no máximo, 3 jogadores com 1 jogo por disputar, quando não é possível "
        u"encontrar 4 jogadores que ainda não tenham jogado juntos."},
    {help_example4_step9,
        u"(1) O filtro está definido para um dos homens.\n(2) Os homens disputaram mais 2 jogos do "
        u"que os membros do grupo especial (as mulheres)."},
    {help_example4_step10,
        u"(1) Este homem jogou com todos os jogadores e o serviço rodou de forma equilibrada."},
    {help_example4_step11,
        u"(1) Quantos jogos a mais seriam necessários para que cada par se defrontasse duas vezes, "
        u"de modo que o serviço alterne? Experimente este parâmetro."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Esta aplicação ajuda-o a gerir Torneios Zenqua."},
    {intro_slide1_subtitle,
        u"Pode organizá-los em desportos como ténis, padel, badminton, squash ou voleibol de "
        u"praia."},
    {intro_slide2_title, u"Nos Torneios Zenqua, ninguém é eliminado."},
    {intro_slide2_subtitle,
        u"Todos jogam contra todos — por vezes mais do que uma vez, consoante o número de "
        u"jogadores."},
    {intro_slide3_title,
        u"Todos os dados dos torneios são guardados na nuvem para serem partilhados com outros "
        u"jogadores."},
    {intro_slide3_subtitle, u"Pode escolher o local de armazenamento na nuvem nas definições."},
    {intro_slide4_title, u"Pode criar o seu próprio torneio nesta aplicação."},
    {intro_slide4_subtitle,
        u"Cada nuvem pode suportar desportos diferentes e atribuir permissões aos utilizadores."},
    {intro_slide5_title, u"Cada torneio pode ser diferente graças a definições flexíveis."},
    {intro_slide5_subtitle, u"Pode até simular o torneio antecipadamente no modo de teste."},
    {intro_slide6_title,
        u"Defina um grupo especial para personalizar os emparelhamentos dos jogos."},
    {intro_slide6_subtitle,
        u"Por exemplo, permita apenas pares mistos ou combinações adulto + criança."},
    {intro_slide7_title,
        u"Os jogadores podem registar-se, comunicar resultados ou pausar a participação por si "
        u"próprios."},
    {intro_slide7_subtitle, u"Estas ações dependem das permissões definidas na nuvem."},
    {intro_slide8_title, u"O vencedor é o jogador com o melhor rácio de vitórias e derrotas."},
    {intro_slide8_subtitle,
        u"Pode haver vários vencedores, consoante as definições do grupo especial ou um jogo "
        u"final."},
    {intro_title_not_found, u"Título não encontrado"},
    {intro_subtitle_not_found, u"Subtítulo não encontrado"},
    {intro_asset_not_found, u"Recurso não encontrado:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Ajuda e partilha"},
    {player_options_button, u"Opções do jogador"},
    {settings_menu_button, u"Definições"},
    {tournament_options_button, u"Opções do torneio"},
};

// Stands after the closing brace because it takes the whole array, whose length the compiler
// deduces from the entries. When editing an entry, keep its argument places: wizard_step2_desc
// holds {1} and {2}, so with 3 and 4 it reads "Você tem 3 jogadores. Precisa de um mínimo de 4
// para começar." Adjacent literals join with nothing between them, so a text split over lines
// needs its space inside the quotes. Edge spaces and punctuation also count in fragments such as
// website_list_prompt_start, which ends in a space, and registration_max_players_reached, which
// begins with a comma.
ZQ_L10N_CHECK_TEXTS(kTexts);

// The constexpr initializer makes indexTexts run during compilation, so building the table costs
// nothing at program start and cannot depend on the initialization order of other translation
// units. An input that indexTexts cannot process as a constant expression stops the build instead
// of failing at run time. The call needs kTexts to be defined above it, and a text added to that
// list reaches the table through this call with no further edit here.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work is done by the base constructor, which gets the language code and the table; the
// body is empty because nothing is left to set up. kTable has static storage duration, so it
// outlives each object of this class created in the running program, whether the base refers to it
// or copies it. QStringLiteral lays out the string data for "pt" at compile time, which spares a
// conversion and a heap allocation when the object is constructed.
AppLocalizationsPt::AppLocalizationsPt()
    : AppLocalizations(QStringLiteral("pt"), kTable)
{ }

} // namespace zq::app
