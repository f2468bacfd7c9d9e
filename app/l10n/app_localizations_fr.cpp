/*
 * Supplies the French texts of the catalogue as data fixed at compile time, with no lookup logic
 * of its own. Each entry pairs a key with a UTF-16 text, and the entries are grouped by the screen
 * or task they serve. The finished array first goes through the catalogue's check macro, then
 * indexTexts turns it into a language table, and the constructor hands that table to the base
 * class together with the language code. The order of these steps matters, because each one names
 * the result of an earlier one. Array and table sit in an unnamed namespace, so the constructor is
 * the way by which the texts leave this source.
 */
#include "app/l10n/app_localizations_fr.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Votre session a expiré. Veuillez vous reconnecter."},
    {change_not_kept_message,
        u"Cette modification n'a pas pu être enregistrée et sera perdue à la fermeture du "
        u"programme."},
    {sign_out_not_kept_message,
        u"La déconnexion ne vaut que jusqu'à la fermeture du programme : la connexion n'a pas pu "
        u"être supprimée de cet ordinateur, et le prochain démarrage vous reconnectera."},
    {server_error_occurred, u"Une erreur s'est produite sur le serveur."},
    {operation_failed_message, u"L'opération a échoué"},
    {action_completed_successfully, u"Action effectuée avec succès."},
    {error_tournament_data_load_failed, u"Les données du tournoi n'ont pas pu être chargées."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Impossible d'ajouter un organisateur : le tournoi est fermé."},
    {error_add_player_forbidden, u"Vous n'avez pas la permission d'ajouter des joueurs."},
    {error_add_player_tournament_closed,
        u"Le tournoi est fermé. Impossible d'ajouter de nouveaux joueurs."},
    {error_auth_forbidden, u"Interdit."},
    {error_auth_insufficient_permissions, u"Autorisations insuffisantes."},
    {error_auth_not_authenticated, u"Utilisateur non authentifié."},
    {error_auth_not_authorized, u"Non autorisé."},
    {error_auth_not_logged_in, u"Non connecté."},
    {error_auth_unauthorized, u"Accès non autorisé."},
    {error_auth_unauthorized_or_expired, u"Jeton non autorisé ou expiré."},
    {error_bad_data, u"Données incorrectes."},
    {error_create_failed, u"La création du tournoi a échoué."},
    {error_create_missing_type, u"tournament_type manquant."},
    {error_db_save_result_failed,
        u"Erreur de base de données lors de l'enregistrement du résultat."},
    {error_db_update_failed, u"Échec de la mise à jour du tournoi."},
    {error_delete_profile_admin_forbidden,
        u"Les administrateurs ne peuvent pas être supprimés par ce point d'accès."},
    {error_delete_profile_failed, u"Échec de la suppression du profil utilisateur."},
    {error_delete_profile_not_logged_in, u"Vous devez être connecté pour supprimer un profil."},
    {error_edit_match_forbidden, u"Vous n'avez pas la permission de modifier ce match."},
    {error_edit_match_results_closed,
        u"La possibilité de modifier les résultats des matchs est fermée."},
    {error_example_tournament_not_found, u"Tournoi d'exemple introuvable."},
    {error_forgot_password_email_required, u"L'adresse e-mail est obligatoire."},
    {error_forgot_password_send_failed, u"Impossible d'envoyer le lien de réinitialisation."},
    {error_google_login_audience_mismatch, u"L'audience du jeton ne correspond pas."},
    {error_google_login_invalid_token, u"Jeton d'identification Google non valide."},
    {error_google_login_missing_email, u"Adresse e-mail absente des données du jeton."},
    {error_google_login_missing_token, u"Jeton d'identification Google manquant."},
    {error_google_login_user_creation_failed, u"Impossible de créer le compte utilisateur."},
    {error_invalid_action, u"Action non valide."},
    {error_invalid_data, u"Données non valides."},
    {error_invalid_example_number, u"Numéro d'exemple non valide."},
    {error_invalid_tournament_id, u"ID de tournoi non valide."},
    {error_invalid_tournament_statistics, u"Statistiques du tournoi non valides."},
    {error_login_invalid_credentials, u"Identifiants de connexion non valides."},
    {error_login_missing_credentials, u"L'e-mail et le mot de passe sont obligatoires."},
    {error_match_not_found, u"Match introuvable."},
    {error_missing_tournament_id, u"tournament_id manquant."},
    {error_missing_tournament_or_player_id, u"ID du tournoi ou du joueur manquant."},
    {error_not_admin_permission, u"Vous n'avez pas la permission de modifier ce tournoi."},
    {error_payment_not_found, u"Paiement introuvable."},
    {error_post_creation_forbidden,
        u"Vous n'avez pas les droits nécessaires pour créer une publication."},
    {error_profile_passwords_do_not_match, u"Les mots de passe ne correspondent pas."},
    {error_registration_creation_failed, u"Erreur lors de la création du compte."},
    {error_registration_email_exists, u"Un utilisateur avec cette adresse e-mail existe déjà."},
    {error_registration_incomplete_data, u"Données incomplètes."},
    {error_registration_is_closed, u"L'inscription à ce tournoi est fermée."},
    {error_registration_max_players, u"Nombre maximum de joueurs atteint."},
    {error_remove_player_has_played, u"Le joueur a déjà joué un match et ne peut pas être retiré."},
    {error_remove_player_not_in_tournament, u"Le joueur ne participe pas au tournoi."},
    {error_special_group_add_closed, u"La possibilité d'ajouter au groupe spécial est fermée."},
    {error_suspend_player_forbidden, u"Vous n'êtes pas autorisé à désactiver ce joueur."},
    {error_suspend_player_tournament_closed,
        u"La désactivation temporaire est fermée pour ce tournoi."},
    {error_toggle_reg_not_enough_players,
        u"Le tournoi n'a pas assez de joueurs pour fermer l'inscription."},
    {error_toggle_reg_when_tournament_closed,
        u"L'inscription ne peut pas être ouverte si le tournoi est fermé."},
    {error_toggle_tournament_when_reg_open,
        u"Un tournoi ne peut pas être fermé tant que l'inscription des joueurs est ouverte."},
    {error_toggle_unknown_action, u"Type d'action de basculement inconnu."},
    {error_tournament_closed_for_changes,
        u"Le tournoi est déjà fermé. Les modifications ne sont pas autorisées."},
    {error_tournament_is_closed, u"Le tournoi est fermé."},
    {error_tournament_not_found, u"Tournoi introuvable."},
    {error_unregister_player_has_played,
        u"Le joueur ne peut pas être retiré car il a déjà joué un match."},
    {error_user_not_found, u"Utilisateur introuvable."},
    // Success texts
    {all_players_restored_successfully, u"Tous les joueurs ont repris leur participation."},
    {all_players_suspended_successfully,
        u"Tous les joueurs ont temporairement suspendu leur participation."},
    {example_organizer_added_successfully,
        u"Vous avez été ajouté(e) comme organisateur. Chargement du tournoi..."},
    {google_login_successful, u"Connexion Google réussie."},
    {login_successful, u"La connexion a réussi."},
    {match_result_changed_successfully, u"Le résultat du match n° {1} a été modifié."},
    {match_result_updated_successfully, u"Résultat du match enregistré."},
    {notification_hidden_successfully, u"Notification masquée."},
    {organizer_added_successfully, u"Droits d'organisateur accordés."},
    {password_reset_sent_successfully,
        u"Si cette adresse est enregistrée, vous recevrez un e-mail avec les instructions de "
        u"réinitialisation."},
    {payment_recorded_successfully, u"Paiement enregistré."},
    {payment_removed_successfully, u"Le paiement de {1} a été supprimé."},
    {player_added_to_special_group_successfully, u"Joueur ajouté au groupe spécial."},
    {player_added_to_tournament_successfully, u"Le joueur {1} a été ajouté au tournoi."},
    {player_already_in_special_group, u"Le joueur est déjà dans le groupe spécial."},
    {player_not_in_special_group, u"Le joueur n'était pas dans le groupe spécial."},
    {player_removed_from_special_group_successfully, u"Joueur retiré du groupe spécial."},
    {player_removed_from_tournament_successfully, u"Le joueur {1} a été retiré du tournoi."},
    {profile_deleted_successfully, u"Profil supprimé avec succès."},
    {profile_updated_successfully, u"Profil mis à jour avec succès."},
    {registration_toggled_successfully, u"Le statut de l'inscription au tournoi a été modifié."},
    {round_continued_successfully, u"Le tour va se poursuivre."},
    {single_player_restored_successfully, u"{1} a repris sa participation."},
    {single_player_suspended_successfully, u"{1} a temporairement suspendu sa participation."},
    {tokens_refreshed_successfully, u"Jetons actualisés avec succès."},
    {tournament_created_successfully, u"Tournoi créé avec succès."},
    {tournament_deleted_successfully, u"Le tournoi a été supprimé."},
    {tournament_ended_successfully, u"Le tournoi est maintenant terminé."},
    {tournament_registered_success, u"Vous vous êtes bien inscrit(e) au tournoi."},
    {tournament_state_toggled_successfully, u"Le statut ouvert/fermé du tournoi a été modifié."},
    {tournament_unregistered_success, u"Vous avez été désinscrit(e) du tournoi."},
    {tournament_updated_successfully, u"Tournoi mis à jour avec succès."},
    {user_registered_successfully, u"Utilisateur inscrit et connecté avec succès."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Tournois Zenqua"},
    {copy_address_tooltip, u"Copier l’adresse"},
    {filter_tournaments_tooltip, u"Filtrer les tournois"},
    {next_page_tooltip, u"Page suivante"},
    {previous_page_tooltip, u"Page précédente"},
    {rating_star_label, u"Note de {1} sur 5"},
    {location_permission_title, u"Autorisation de localisation"},
    {location_permission_content,
        u"Cette application utilise votre position pour vous recommander des tournois à proximité. "
        u"Veuillez autoriser l'accès à la localisation dans les paramètres de votre appareil."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"Échec du chargement des détails du tournoi (code d'état : {1})"},
    // Language
    {select_language_dialog_title, u"Choisir la langue"},
    // Rating prompt
    {rate_us_content, u"Comment évalueriez-vous l'application Zenqua Tournament ?"},
    {submit_button, u"Envoyer"},
    // Website choice
    {pre_selection_title, u"Choix du site web"},
    {pre_selection_info_text,
        u"Il vous sera maintenant demandé de choisir un site web. Si vous ne savez pas lequel "
        u"choisir, sélectionnez simplement le premier de la liste."},
    {which_website_question, u"Quel site web dois-je choisir ici ?"},
    {help_title, u"Aide"},
    {help_select_website_content,
        u"Il s'agit du site web de votre club ou d'un particulier où :\n- Toutes les adresses "
        u"listées remplissent ces deux conditions configurables dans le plugin :\n- Leur "
        u"visibilité est activée dans cette liste\n- Tout le monde peut s'inscrire comme "
        u"joueur\n\nLes sites web sont triés selon leur distance par rapport à votre position."},
    {website_list_prompt_start,
        u"Voulez-vous que votre site soit également listé ici ? Alors installez le plugin "},
    {website_list_prompt_link_text, u"Tournois Zenqua"},
    {website_list_prompt_end, u" sur votre site web."},
    {search_websites_label, u"Rechercher des sites web dans la liste ci-dessous"},
    {select_website_hint, u"Sélectionnez un site web dans la liste"},
    {or_separator, u"OU"},
    {enter_website_manual_label, u"Saisissez un site web commençant par https:// ou http://"},
    {please_enter_website_error, u"Veuillez saisir ou sélectionner l'adresse d'un site web."},
    {selected_page_message, u"Page sélectionnée {1}"},
    {web_details_title, u"Détails du site"},
    {supported_games_label, u"Jeux pris en charge :"},
    {location_label, u"Lieu"},
    {none_label, u"- Aucun"},
    {close_button, u"Fermer"},
    {location_services_disabled, u"Les services de localisation sont désactivés."},
    {location_timeout_message, u"Votre position n'a pas pu être déterminée à temps."},
    {location_permission_denied, u"Les autorisations de localisation sont refusées"},
    {location_permission_denied_forever,
        u"Les autorisations de localisation sont définitivement refusées."},
    {failed_to_reach_website,
        u"Impossible d'atteindre le site web indiqué ou d'obtenir sa configuration. Veuillez "
        u"vérifier l'adresse."},
    {unexpected_error_website_reg,
        u"Une erreur inattendue s'est produite lors de l'enregistrement du site web."},
    // QR scanner
    {point_camera_at_qr_code, u"Pointez l'appareil photo vers le code QR"},
    {no_camera_available, u"Aucun appareil photo n'est disponible."},
    // Tournament toggle button
    {close_registration_button, u"Fermer l'inscription"},
    {reopen_registration_button, u"Rouvrir l'inscription"},
    {start_final_match_button, u"Lancer le match final"},
    {reopen_tournament_button, u"Rouvrir le tournoi"},
    {back_to_drawn_matches_button, u"Retour aux matchs tirés au sort"},
    {processing_request, u"Traitement de la demande..."},
    {finalizing_match_draw, u"Finalisation du tirage des matchs, veuillez patienter..."},
    {server_timeout_error,
        u"Le serveur met trop de temps à répondre. Veuillez réessayer plus tard."},
    {finalization_error, u"Erreur lors de la finalisation."},
    // Tournament log in/out
    {log_in_out_title, u"Inscription/désinscription"},
    {loading_data_message, u"Chargement des données..."},
    {missing_token_or_id_error,
        u"Impossible d'effectuer l'action. Jeton ou ID du tournoi manquant."},
    // Shared texts
    {cancel_button, u"Annuler"},
    {save_button, u"Enregistrer"},
    {continue_button, u"Continuer"},
    {skip_button, u"Passer"},
    {yes, u"Oui"},
    {no, u"Non"},
    {error_prefix, u"Erreur : "},
    {network_error, u"Erreur de réseau : {1}"},
    {not_authenticated_error, u"Non authentifié. Veuillez vous connecter."},
    {could_not_load_config_message, u"Impossible de charger la configuration depuis le site web."},
    {sign_in_not_kept_message,
        u"La connexion ne vaut que jusqu'à la fermeture du programme : elle n'a pas pu être "
        u"enregistrée sur cet ordinateur, et le prochain démarrage vous demandera de vous "
        u"reconnecter."},
    {unknown_player, u"Joueur inconnu"},
    {email_label, u"E-mail"},
    {password_label, u"Mot de passe"},
    {col_name, u"Nom"},
    {sign_in_menu, u"Se connecter"},
    {edit_profile_menu, u"Modifier le profil"},
    {rate_us_title, u"Évaluez-nous"},
    {load_tournament_menu, u"Charger un tournoi depuis la base de données"},
    {tournament_detail_title, u"Détail du Tournoi"},
    {end_tournament_button, u"Terminer le tournoi"},
    {filter_no_filter, u"Aucun Filtre"},
    {app_name_styled, u"TOURNOIS ZENQUA"},
    {registration_open, u"ouverte"},
    {registration_closed, u"fermée"},
    {winner_plural, u"Gagnants"},
    {winner_category_ideal_couple, u"Gagnant dans la catégorie du couple le plus idéal : "},
    {game_singles_tennis, u"Tennis en Simple"},
    {game_doubles_tennis, u"Tennis en Double"},
    {game_singles_badminton, u"Badminton en Simple"},
    {game_doubles_badminton, u"Badminton en Double"},
    {game_singles_table_tennis, u"Tennis de Table en Simple"},
    {game_doubles_table_tennis, u"Tennis de Table en Double"},
    {game_singles_padel, u"Padel en Simple"},
    {game_doubles_padel, u"Padel en Double"},
    {game_beach_volleyball, u"Beach-volley"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Tournois"},
    {players_bottom_nav, u"Joueurs"},
    {ongoing_bottom_nav, u"En cours"},
    {played_bottom_nav, u"Joué"},
    {ongoing_matches_title, u"Matchs en Cours"},
    {matches_played_title, u"Matchs Joués"},
    {reload_tournament_data_tooltip, u"Recharger les Données du Tournoi"},
    {help_guides_menu_title, u"Guides d'Aide"},
    {run_intro_again_menu, u"Relancer l'introduction"},
    {copy_link_menu, u"Copier le lien et les instructions"},
    {share_qr_menu, u"Partager par QR"},
    {scan_qr_gallery_menu, u"Scanner un QR depuis la galerie"},
    {scan_qr_camera_menu, u"Scanner un QR avec l'appareil photo"},
    {could_not_open_link, u"Impossible d'ouvrir le lien : {1}"},
    // Main page: change check and reload
    {update_available_title, u"Mise à Jour Disponible"},
    {update_available_content,
        u"De nouvelles données sont disponibles pour le tournoi. Voulez-vous les recharger ?"},
    {reload_button, u"Recharger"},
    {later_button, u"Plus tard"},
    {tournament_data_reloaded, u"Données du tournoi rechargées."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Changer de Langue"},
    {change_club_website_menu, u"Changer le site web du club"},
    {about_app_menu, u"À propos de l'Application"},
    {sign_out_menu, u"Se déconnecter"},
    {about_app_dialog_description,
        u"Les Tournois Zenqua offrent une plateforme pour organiser toutes sortes de tournois "
        u"sportifs en simple et en double."},
    {about_app_dialog_version, u"Version : {1} (Build : {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Instructions pour consulter le tournoi :"},
    {copy_instructions_step1_app,
        u"1. Installez l'application \"Tournoi Zenqua\" depuis Google Play :"},
    {copy_instructions_step2_website,
        u"2. Dans l'application, définissez le bon site web du club :"},
    {copy_instructions_step3_load, u"3. Trouvez et chargez le tournoi n° {1}."},
    {copy_instructions_step4_weblink, u"Ou consultez le tournoi directement sur le web :"},
    {copy_instructions_success, u"Instructions avec le lien copiées dans le presse-papiers."},
    {copy_instructions_no_tournament, u"Aucun tournoi actif sélectionné."},
    {share_tournament_dialog_title, u"Partager le Tournoi"},
    {share_tournament_dialog_content,
        u"Scannez ce code pour ouvrir le tournoi directement dans l'application."},
    {share_tournament_dialog_playstore, u"Ou téléchargez l'application sur Google Play"},
    {playstore_link_copied_message, u"Lien du Play Store copié !"},
    {no_active_tournament_message, u"Aucun tournoi actif sélectionné."},
    {analyzing_image_message, u"Analyse de l'image..."},
    {no_qr_found_message, u"Aucun code QR trouvé dans l'image sélectionnée."},
    {failed_to_load_qr_message, u"Échec du chargement depuis le code QR : {1}"},
    {switch_website_confirm_message,
        u"Ce tournoi se trouve sur un autre site web de club : {1}. Basculer vers ce site ? Votre "
        u"session sur le site actuel prendra fin."},
    {tournament_loaded_successfully_message, u"Tournoi chargé avec succès !"},
    {tournament_loaded_from_link_message, u"Tournoi chargé depuis le lien !"},
    // Tournament options
    {add_organizer_menu, u"Ajouter un Organisateur"},
    {please_log_in_message, u"Veuillez vous connecter à votre compte."},
    // Home page
    {sign_in_with_email, u"Se connecter avec un e-mail"},
    {create_new_account, u"Créer un nouveau compte"},
    {privacy_policy, u"Politique de Confidentialité"},
    {terms_of_service, u"Conditions d'Utilisation"},
    // Sign-in page and password reset
    {player_login_title, u"Connexion du joueur"},
    {log_in_button, u"Se connecter"},
    {forgot_password_button, u"Mot de passe oublié ?"},
    {failed_to_log_in, u"Échec de la connexion."},
    {connection_error, u"Erreur de connexion : {1}"},
    {reset_password_title, u"Réinitialiser le Mot de Passe"},
    {enter_your_email_label, u"Saisissez votre e-mail"},
    {please_enter_email_error, u"Veuillez saisir votre e-mail."},
    {send_button, u"Envoyer"},
    {forgot_password_success_message,
        u"Si cette adresse est enregistrée, vous recevrez un e-mail contenant les instructions de "
        u"réinitialisation."},
    // Tournament list
    {tournaments_title, u"Tournois ({1})"},
    {search_tournaments_hint, u"Rechercher par nom..."},
    {filter_open_registration, u"Inscription Ouverte Uniquement"},
    {filter_still_playing, u"Encore en Jeu"},
    {filter_only_closed, u"Fermés Uniquement"},
    {filter_where_i_am_logged_in, u"Où Je Suis Inscrit"},
    {filter_where_i_am_not_logged_in, u"Où Je Ne Suis Pas Inscrit"},
    {filter_where_i_am_admin, u"Où Je Suis Admin"},
    {filter_where_i_am_not_admin, u"Où Je Ne Suis Pas Admin"},
    {tooltip_registration_open, u"Inscription Ouverte"},
    {tooltip_registration_closed, u"Inscription Fermée"},
    {tooltip_tournament_active, u"Tournoi Actif"},
    {tooltip_tournament_closed, u"Tournoi Fermé"},
    {load_more_button, u"Charger Plus"},
    {no_tournaments_for_filter, u"Aucun tournoi trouvé pour ce filtre."},
    {selected_tournament_id_message, u"ID du tournoi sélectionné : {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistiques"},
    {error_title, u"Erreur"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nom & Type"},
    {tab_match_results, u"Résultats des Matchs"},
    {tab_player_rights, u"Droits des Joueurs"},
    {tab_special_group, u"Groupe Spécial"},
    {tab_winner, u"Gagnant"},
    {tab_location, u"Lieu"},
    {tab_other, u"Autre"},
    {tab_post, u"Publication"},
    {tab_test_delete, u"Test/Suppression"},
    {progress_label, u"Progression : {1} % terminé."},
    {estimated_time_to_finish_label, u"Temps estimé pour terminer : {1} heures & {2} minutes."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID du Tournoi : {1}"},
    {tournament_name_display, u"Nom : {1}"},
    {registered_players_with_max_label, u"Joueurs inscrits : {1} sur un maximum de {2}"},
    {registered_players_label, u"Joueurs inscrits : {1}"},
    {registration_status_display, u"Statut de l'inscription : {1}"},
    {tournament_status_label, u"Statut du Tournoi : {1}"},
    {tournament_status_playing, u"Le tournoi est toujours en cours"},
    {tournament_status_closed, u"Le tournoi est fermé"},
    {created_date_label, u"Créé le : {1}"},
    {organizer_label, u"Organisateur : {1}"},
    {address_copied_message, u"Adresse copiée"},
    {latitude_label, u"Latitude (°)"},
    {longitude_label, u"Longitude (°)"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nom du Tournoi :"},
    {tournament_type_label, u"Type de Tournoi :"},
    {number_of_courts_label, u"Nombre de Terrains :"},
    {court_singular, u"terrain"},
    {court_plural, u"terrains"},
    {average_match_result_label, u"Résultat Moyen d'un Match :"},
    {games_per_hour_label, u"Jeux par Heure sur un Terrain :"},
    {announce_end_of_round_label, u"Annoncer la Fin du Tour :"},
    {announce_option_no, u"1. Non"},
    {announce_option_yes_no_service, u"2. Oui, sans service"},
    {announce_option_yes_with_service, u"3. Oui, avec service"},
    {players_can_enter_results_label, u"Les joueurs peuvent-ils saisir les résultats des matchs ?"},
    {other_players_can_see_tournament_label,
        u"Les autres joueurs peuvent-ils voir votre tournoi ?"},
    {max_players_label, u"Nombre maximum de joueurs inscrits :"},
    {max_players_no_limit, u"Sans limite"},
    {player_name_display_label, u"Affichage du Nom des Joueurs :"},
    {display_option_full, u"Noms complets"},
    {display_option_abbreviated, u"Noms abrégés"},
    {skip_matches_in_special_group_label,
        u"Éviter les matchs où 2 joueurs du groupe spécial joueraient ensemble ?"},
    {skip_matches_out_of_special_group_label,
        u"Éviter les matchs où 2 joueurs hors du groupe spécial joueraient ensemble ?"},
    {winner_determination_label, u"Le gagnant du tournoi sera désigné par :"},
    {winner_option_from_all, u"1 parmi tous les joueurs"},
    {winner_option_outside_special, u"1 hors du groupe spécial"},
    {winner_option_separately, u"2 séparément (1 du groupe spécial et 1 hors du groupe)"},
    {min_matches_for_winner_label,
        u"Le nombre minimum de matchs qu'un joueur doit jouer pour être déclaré gagnant :"},
    {can_suspended_player_win_label,
        u"Un joueur actuellement suspendu peut-il être déclaré gagnant ?"},
    {location_tap_to_move_label, u"Lieu (touchez la carte pour le déplacer) :"},
    {not_authorized_to_change_location, u"Vous n'êtes pas autorisé à modifier le lieu."},
    {cannot_change_location_after_closing,
        u"Le lieu ne peut pas être modifié plus de 24 h après la fermeture."},
    {show_payment_control_label, u"Afficher le suivi des frais d'inscription payés ?"},
    {allow_final_match_label,
        u"Après la fermeture du tournoi, autoriser un match final pour désigner la meilleure paire "
        u"?"},
    {when_enough_players_available_label, u"Lorsque suffisamment de joueurs sont disponibles :"},
    {draw_immediately_option, u"Tirer aussitôt un nouveau match, ce qui réduit la variabilité."},
    {wait_to_draw_option, u"Attendre la fin de tous les matchs avant le tirage."},
    {create_post_label,
        u"Créer une publication dédiée à ce tournoi (réservé aux administrateurs du site web)"},
    {welcome_text_label,
        u"Texte de bienvenue du tournoi. HTML autorisé. (Administrateurs uniquement)"},
    {welcome_text_hint, u"Saisissez le texte de bienvenue ici..."},
    {reset_tournament_warning,
        u"Cocher la case supprimera tous les résultats des matchs et remettra le tournoi en "
        u"inscription ouverte. Grâce à cette option, vous pouvez tester le déroulement du tournoi "
        u"tout en pouvant revenir à l'état initial. (Modification irréversible !)"},
    {delete_tournament_warning,
        u"Cocher la case supprimera l'enregistrement du tournoi après la sauvegarde. (Modification "
        u"irréversible !)"},
    {confirm_reset_title, u"Confirmer la Réinitialisation"},
    {confirm_reset_content,
        u"Voulez-vous vraiment supprimer tous les résultats des matchs et rouvrir l'inscription ? "
        u"Cette action est irréversible."},
    {confirm_deletion_title, u"Confirmer la Suppression"},
    {confirm_deletion_content,
        u"Voulez-vous vraiment supprimer tout le tournoi ? Cette action est irréversible !"},
    {confirm_button, u"Confirmer"},
    {not_authorized_generic, u"Vous n'êtes pas autorisé à modifier les paramètres de ce tournoi."},
    {cannot_change_params_after_closing,
        u"Les paramètres du tournoi ne peuvent pas être modifiés plus de 24 heures après la "
        u"fermeture."},
    {variables_for_estimation_note, u"– Variables utilisées pour estimer la fin du tournoi."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Vous n'êtes pas autorisé à modifier les paramètres du tournoi n° {1}."},
    {location_coordinates_label, u"Lat : {1}, Lon : {2}"},
    // Tournament description view
    {read_more_button, u"Lire la Suite"},
    {read_less_button, u"Réduire"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Étape 1 : Rejoindre le Tournoi"},
    {wizard_step1_desc,
        u"En tant qu'organisateur, vous participez généralement au tournoi. Si vous ne faites que "
        u"le gérer, vous pouvez passer cette étape."},
    {wizard_btn_join, u"Rejoindre"},
    {wizard_btn_skip, u"Passer"},
    {wizard_step2_title, u"Étape 2 : Ajouter des Joueurs"},
    {wizard_step2_desc, u"Vous avez {1} joueurs. Il vous en faut au moins {2} pour commencer."},
    {wizard_btn_add_from_db, u"Ajouter depuis la BD"},
    {wizard_btn_register_new, u"Nouvelle Inscription"},
    {wizard_step3_title, u"Étape 3 : Fermer l'Inscription"},
    {wizard_step3_desc,
        u"Vous avez assez de joueurs. Fermez l'inscription pour préparer le programme du tournoi."},
    {wizard_btn_close_registration, u"Fermer l'Inscription"},
    {wizard_step4_title, u"Étape 4 : Lancer les Matchs"},
    {wizard_step4_desc,
        u"L'inscription est fermée. Allez dans l'onglet 'En cours' pour générer le premier tour de "
        u"matchs."},
    {wizard_btn_go_to_ongoing, u"Aller aux Matchs en Cours"},
    {wizard_snack_select_ongoing, u"Veuillez sélectionner l'onglet 'En cours' en bas."},
    {wizard_error_msg, u"Erreur : {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID DU MATCH:{1} {2} commence à jouer en premier."},
    {team_1_label, u"Équipe 1"},
    {team_2_label, u"Équipe 2"},
    {position_L1, u"G1"},
    {position_R1, u"D1"},
    {position_L2, u"G2"},
    {position_R2, u"D2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Saisir le Résultat"},
    {hide_checkbox_label, u"Masquer"},
    {score_1_label, u"Score 1"},
    {score_2_label, u"Score 2"},
    {no_matches_to_play, u"Il n'y a currently aucun match à jouer."},
    {matches_not_drawn_yet, u"Les matchs n'ont pas encore été tirés au sort."},
    {close_registration_to_draw,
        u"Dès que vous fermerez l'inscription des joueurs, le tirage des matchs aura lieu."},
    {tournament_is_closed, u"Le Tournoi est fermé."},
    {error_during_request, u"Erreur lors de la requête : {1}"},
    {an_error_occurred, u"Une erreur s'est produite : {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"En tant qu'organisateur du tournoi, vous pouvez maintenant :"},
    {continue_to_next_round_button, u"Passer au tour suivant"},
    {hide_message_button, u"Masquer ce message"},
    {special_group_notice_title,
        u"La configuration exige qu'un joueur du Groupe Spécial soit sélectionné dans chaque "
        u"équipe. Le Groupe Spécial ne compte pas assez de joueurs."},
    {special_group_notice_do_at_least, u"Effectuez au moins l'une des actions suivantes :"},
    {special_group_notice_option1, u"1. Ajoutez le nombre requis de joueurs au Groupe Spécial."},
    {special_group_notice_option2,
        u"2. Modifiez le réglage de ce paramètre : Modification du Tournoi ... ->Groupe spécial de "
        u"joueurs->Éviter les matchs où 2 joueurs hors du groupe spécial joueraient ensemble ?"},
    // Final four
    {select_final_pairings_title, u"SÉLECTIONNER LES APPARIEMENTS FINALS"},
    {confirm_pairings_button, u"Confirmer les Appariements"},
    {final_match_title, u"Match Final"},
    {points_label, u"Points"},
    {save_result_button, u"Enregistrer le Résultat"},
    {final_result_label, u"Résultat Final"},
    {edit_final_result_tooltip, u"Modifier le Résultat Final"},
    // Players table and player options
    {players_count_header, u"Joueurs ({1})"},
    {registration_status, u"L'inscription est {1}"},
    {registration_max_players_reached, u", mais le nombre maximum de joueurs est atteint"},
    {no_players_yet, u"Aucun joueur ne s'est encore inscrit au tournoi."},
    {col_order, u"Rang"},
    {col_state, u"État"},
    {col_match_count, u"Nbre\nMatchs"},
    {col_won, u"Gagnés"},
    {col_lost, u"Perdus"},
    {col_ratio, u"Ratio"},
    {col_trend, u"Tendance"},
    {col_payment, u"Paiement"},
    {col_residue, u"Reste"},
    {log_in_tournament, u"Se connecter au Tournoi"},
    {log_out_tournament, u"Se déconnecter du Tournoi"},
    {add_player_from_db, u"Ajouter un joueur depuis la base de données"},
    {register_new_player, u"Inscrire et ajouter un nouveau joueur"},
    {remove_player_from_tournament, u"Retirer un joueur du tournoi"},
    {suspend_player_game, u"Suspendre le jeu d'un joueur"},
    {restore_player_game, u"Rétablir le jeu d'un joueur"},
    {add_player_special_group, u"Ajouter un joueur au groupe spécial"},
    {remove_player_special_group, u"Retirer un joueur du groupe spécial"},
    {confirm_payment, u"Confirmer un paiement"},
    {remove_payment, u"Supprimer un paiement"},
    // Played games
    {filter_by_player_label, u"Filtrer par joueur :"},
    {no_matches_played_yet, u"Aucun match n'a encore été joué."},
    {match_id_display, u"ID DU MATCH : {1}"},
    {edit_match_results_tooltip, u"Modifier les résultats du match"},
    // Player statistics
    {please_select_a_player, u"Veuillez sélectionner un joueur :"},
    {statistical_data_for_player, u"Données statistiques pour {1}"},
    {no_players_for_statistics, u"Aucun joueur dans le tournoi pour afficher des statistiques."},
    {col_header_player, u"Joueur"},
    {col_header_team_left, u"Équipe\nGauche"},
    {col_header_team_right, u"Équipe\nDroite"},
    {col_header_opponent, u"Adversaire"},
    {col_header_opponent_left, u"Adversaire\nGauche"},
    {col_header_opponent_right, u"Adversaire\nDroite"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Modifier l'ID du Match : {1}"},
    {please_enter_valid_scores, u"Veuillez saisir des scores valides."},
    {match_hidden_label, u"(Match masqué)"},
    {editing_not_allowed,
        u"La modification des résultats n'est actuellement pas autorisée pour ce tournoi."},
    {no_played_matches_to_edit, u"Aucun match joué à modifier."},
    // Shown by several match play screens
    {no_tournament_data, u"Aucune donnée de tournoi disponible."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Confirmer les Paiements"},
    {all_payments_recorded, u"Tous les paiements ont été enregistrés."},
    {remove_payments_title, u"Supprimer des Paiements"},
    {no_payments_to_remove, u"Aucun paiement à supprimer."},
    {add_to_special_group_title, u"Ajouter au Groupe Spécial"},
    {no_players_to_select, u"Aucun joueur à sélectionner."},
    {remove_from_special_group_title, u"Retirer du Groupe Spécial"},
    {special_group_is_empty, u"Le groupe spécial est vide."},
    {suspend_player_title, u"Suspendre un Joueur"},
    {no_active_players_to_suspend, u"Aucun joueur actif à suspendre."},
    {restore_player_title, u"Rétablir un Joueur"},
    {no_players_to_restore, u"Aucun joueur à rétablir."},
    {all_players_option, u"Tous les joueurs"},
    {search_player_label, u"Rechercher un joueur"},
    {request_failed_message, u"La requête a échoué : {1}"},
    // Add player page
    {add_player_title, u"Ajouter un Joueur"},
    {done_player_added_button, u"Terminé. Joueur ajouté."},
    {loading_title, u"Chargement..."},
    // Create player page
    {create_new_player_title, u"Créer un Nouveau Joueur"},
    {create_player_button, u"Créer le Joueur"},
    {first_name_label, u"Prénom"},
    {last_name_label, u"Nom de famille"},
    {network_error_registration, u"Erreur réseau lors de l'inscription : {1}"},
    {outcome_not_known_message,
        u"L'action a peut-être été effectuée ; on ne sait pas si elle l'a été."},
    {tournament_reload_failed,
        u"Le tournoi n'a pas pu être rechargé ; la page l'affiche tel qu'il était : {1}"},
    {network_error_joining, u"Erreur réseau lors de la participation au tournoi : {1}"},
    // Remove player page
    {remove_player_title, u"Retirer un Joueur"},
    {search_label, u"Rechercher"},
    {no_players_for_removal, u"Aucun joueur ne peut être retiré."},
    {selected_tournament_changed,
        u"Un autre tournoi a été sélectionné entre-temps. Rien n'a été enregistré."},
    {no_tournament_selected_error, u"Aucun tournoi sélectionné."},
    // Registration page
    {player_registration_title, u"Inscription d'un joueur"},
    {surname_label, u"Nom"},
    {register_button, u"S'inscrire"},
    // Profile editing and deletion
    {display_name_label, u"Nom Affiché"},
    {new_password_label, u"Nouveau Mot de Passe"},
    {repeat_password_label, u"Répéter le Mot de Passe"},
    {save_changes_button, u"Enregistrer les Modifications"},
    {delete_profile_button, u"Supprimer le Profil"},
    {delete_profile_dialog_title, u"Supprimer le Profil ?"},
    {delete_profile_dialog_content,
        u"Cette action est irréversible. Toutes vos données seront définitivement supprimées. "
        u"Voulez-vous vraiment continuer ?"},
    {delete_button_label, u"SUPPRIMER"},
    {first_name_required_error, u"Le prénom est obligatoire"},
    {last_name_required_error, u"Le nom de famille est obligatoire"},
    {display_name_required_error, u"Le nom affiché est obligatoire"},
    {repeat_password_error, u"Veuillez répéter le nouveau mot de passe"},
    {passwords_do_not_match_error, u"Les mots de passe ne correspondent pas"},
    {failed_to_load_profile, u"Échec du chargement du profil."},
    {failed_to_delete_profile, u"Échec de la suppression du profil."},
    // Create tournament page
    {create_a_new_tournament_title, u"Créer un Nouveau Tournoi"},
    {unknown_type_label, u"Type Inconnu"},
    {confirm_create_tournament_dialog_title, u"Créer un Tournoi"},
    {confirm_create_tournament_dialog_content,
        u"Voulez-vous vraiment créer un nouveau tournoi de type \"{1}\" ?"},
    {create_button_label, u"Créer"},
    {error_loading_tournament_types, u"Erreur lors du chargement des types de tournoi : {1}"},
    // Add organizer page
    {search_user_label, u"Rechercher un utilisateur"},
    {done_button, u"Terminé"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Aide générale"},
    {help_create_tournament_title, u"Comment Créer un Tournoi ?"},
    {help_log_in_tournament_title, u"Comment s'inscrire au Tournoi ?"},
    {help_basic_management_tournament_title, u"Gestion de base du Tournoi"},
    {help_advanced_management_tournament_title, u"Gestion avancée du Tournoi"},
    {help_example1_title, u"Exemple 1 : inscription ouverte"},
    {help_example2_title, u"Exemple 2 : pendant le tournoi"},
    {help_example3_title, u"Exemple 3 : simple terminé"},
    {help_example4_title, u"Exemple 4 : double terminé"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Souhaitez-vous ouvrir le tournoi d'exemple et en être désigné administrateur pour "
        u"essayer de travailler avec le tournoi ?"},
    {next_steps_title, u"Étapes Suivantes"},
    {next_guides_prompt,
        u"Super ! Vous pouvez maintenant parcourir les guides des deux activités les plus "
        u"courantes, ou passer directement à l'application."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Si vous êtes nouveau ici, commencez par l'aide sous l'icône 'Aide'.\n(2) Sinon, "
        u"explorez l'application par vous-même : ouvrez un tournoi existant depuis la base de "
        u"données ou créez le vôtre."},
    {help_general_step2,
        u"L'application comporte quatre onglets principaux :\n(1) 'Tournois' : le choix des "
        u"tournois et leurs paramètres.\n(2) 'Joueurs' : la gestion des joueurs.\n(3) 'En cours' : "
        u"les matchs en cours et la saisie de leurs résultats.\n(4) 'Joué' : la liste des matchs "
        u"joués."},
    {help_create_tournament_step1,
        u"(1) Lorsque vous lancez l'application pour la première fois, aucun tournoi n'est "
        u"sélectionné.\n(2) Un nouveau tournoi se crée dans l'onglet 'Tournois'.\n(3) Appuyez sur "
        u"le bouton 'Plus'."},
    {help_create_tournament_step2,
        u"(1) Le menu propose de charger un tournoi existant depuis la base de données.\n(2) Ou de "
        u"créer votre propre tournoi."},
    {help_create_tournament_step3,
        u"(1) Appuyez sur le bouton du type de tournoi souhaité.\n(2) Confirmez que le tournoi "
        u"doit être créé."},
    {help_create_tournament_step4,
        u"(1) Le nouveau tournoi apparaît dans l'onglet 'Tournois'.\n(2) Il apparaît aussi dans le "
        u"dossier 'Détail du tournoi'.\n(3) Voici le numéro du tournoi.\n(4) Voici son "
        u"organisateur."},
    {help_log_in_tournament_step1,
        u"(1) Ce guide utilise le tournoi d'exemple 'Exemple 1'.\n(2) L'inscription à ce tournoi "
        u"est ouverte.\n(3) L'organisateur ferme l'inscription avant le début des matchs.\n(4) "
        u"Jusqu'à présent, 13 joueurs se sont inscrits."},
    {help_log_in_tournament_step2,
        u"(1) L'onglet 'Joueurs' liste les joueurs inscrits.\n(2) Appuyez sur ce bouton pour vous "
        u"inscrire ; une fois les matchs tirés au sort, vous trouverez les vôtres dans l'onglet "
        u"'En cours'."},
    {help_log_in_tournament_step3,
        u"(1) Chaque joueur s'inscrit ou se désinscrit individuellement.\n(2) L'organisateur peut "
        u"ajouter des joueurs depuis la base de données, ou inscrire de nouveaux joueurs et les "
        u"ajouter."},
    {help_basic_management_tournament_step1,
        u"(1) Ceci est un tournoi d'exemple.\n(2) Son inscription est déjà fermée."},
    {help_basic_management_tournament_step2,
        u"(1) Le lien d'inscription ne fonctionne pas tant que l'inscription est fermée.\n(2) "
        u"L'organisateur peut ajouter des joueurs un par un depuis la base de données des joueurs, "
        u"y compris pendant le tournoi. L'administrateur du site web peut restreindre l'accès à "
        u"cette base de données pour des raisons de confidentialité."},
    {help_basic_management_tournament_step3,
        u"(1) Ici, l'organisateur décide si les joueurs peuvent s'inscrire."},
    {help_basic_management_tournament_step4,
        u"(1) Seul l'administrateur du tournoi peut effectuer ces réglages."},
    {help_basic_management_tournament_step5,
        u"(1) Lorsque suffisamment de matchs ont été joués, l'organisateur termine le tournoi "
        u"ici."},
    {help_advanced_management_tournament_step1,
        u"(1) Ceci est un tournoi d'exemple.\n(2) Cet onglet regroupe tous les paramètres du "
        u"tournoi."},
    {help_advanced_management_tournament_step2,
        u"(1) Le nombre de terrains disponibles.\n(2) Le nom du tournoi.\n(3) Le type du tournoi."},
    {help_advanced_management_tournament_step3,
        u"(1) Les variables utilisées pour estimer la durée du tournoi."},
    {help_advanced_management_tournament_step4,
        u"(1) Ces paramètres forment des paires mixtes (homme + femme, adulte + enfant).\n(2) Les "
        u"modifications sont enregistrées avec le bouton d'enregistrement, que seul "
        u"l'administrateur peut utiliser."},
    {help_advanced_management_tournament_step5,
        u"(1) Les droits d'administrateur peuvent être accordés à d'autres personnes."},
    {help_example1_step1,
        u"(1) 13 joueurs de tennis de classe mondiale, 7 hommes et 6 femmes, se sont "
        u"inscrits.\n(2) L'inscription est toujours ouverte.\n(3) Chaque utilisateur peut modifier "
        u"ce tournoi d'exemple. Pour repartir de ses paramètres initiaux, cliquez sur l'onglet "
        u"'Tournois'."},
    {help_example1_step3, u"(1) Vous pouvez aussi vous inscrire à ce tournoi par ce lien."},
    {help_example1_step4,
        u"(1) Voici le nom de l'organisateur, qui peut modifier tous les paramètres."},
    {help_example1_step5,
        u"(1) Les joueurs peuvent faire une pause à tout moment et ne reçoivent aucun match "
        u"pendant leur pause (ici le 4e joueur).\n(2) L'organisateur peut suivre le paiement des "
        u"frais d'inscription (ici les 2e, 4e et 6e joueurs ont payé).\n(3) La pause, l'ajout de "
        u"joueurs, le groupe spécial et les paiements sont accessibles par ce bouton."},
    {help_example1_step6,
        u"(1) L'administrateur peut mettre en pause et faire reprendre n'importe quel joueur, un "
        u"joueur ne le peut que pour lui-même ; les pauses sont indiquées dans le tableau.\n(2) "
        u"L'organisateur peut ajouter des joueurs un par un depuis la base de données des joueurs, "
        u"y compris pendant le tournoi. L'administrateur du site web peut restreindre l'accès à "
        u"cette base de données pour des raisons de confidentialité.\n(3) Le lien d'inscription "
        u"n'est ouvert aux autres joueurs que tant que l'inscription est ouverte."},
    {help_example1_step7,
        u"(1) L'organisateur peut placer des joueurs dans un groupe spécial (ici toutes les "
        u"femmes) ; leurs noms sont mis en évidence en couleur.\n(2) Les paiements enregistrés des "
        u"frais d'inscription se gèrent ici."},
    {help_example2_step1,
        u"(1) Les mêmes 13 joueurs que dans le premier exemple.\n(2) L'inscription est "
        u"fermée.\n(3) Chaque utilisateur peut modifier ce tournoi d'exemple. Pour repartir de ses "
        u"paramètres initiaux, cliquez sur l'onglet 'Tournois'."},
    {help_example2_step2,
        u"(1) Pour réinitialiser l'exemple, ouvrez l'onglet 'Test/Suppression'.\n(2) Cochez la "
        u"case qui supprime le tournoi.\n(3) Enregistrez la modification.\n(4) Relancez cette "
        u"aide."},
    {help_example2_step3,
        u"(1) Chaque joueur a joué 3 ou 4 matchs. Un \"!\" après le nombre signale un joueur qui "
        u"n'a pas encore joué assez de matchs pour être déclaré gagnant."},
    {help_example2_step4,
        u"(1) Ici, vous définissez combien de matchs un joueur doit avoir joués pour être déclaré "
        u"gagnant."},
    {help_example2_step5,
        u"(1) Jeux (ou points) gagnés.\n(2) Jeux (ou points) perdus.\n(3) Leur ratio, qui décide "
        u"du classement.\n(4) La tendance : combien de matchs d'affilée ont été gagnés ou "
        u"perdus.\n(5) Lorsque le tour doit être clôturé : les matchs que chaque joueur doit "
        u"encore jouer."},
    {help_example2_step6,
        u"(1) Demander la fin du tour du tournoi affiche une estimation de la durée du tournoi."},
    {help_example2_step7,
        u"(1) Pour une estimation fiable, vérifiez et ajustez les paramètres marqués d'un *."},
    {help_example2_step8,
        u"(1) Les matchs sont tirés au sort selon le nombre de terrains disponibles.\n(2) La ligne "
        u"mise en évidence indique le numéro et le nom du tournoi ainsi que qui commence.\n(3) "
        u"Équipe 1 à gauche.\n(4) Équipe 1 à droite : ce joueur sert en premier.\n(5) Équipe 2 à "
        u"gauche.\n(6) Équipe 2 à droite."},
    {help_example2_step9,
        u"(1) Pour passer un match, cochez cette case et appuyez sur Enregistrer.\n(2) Le champ du "
        u"résultat.\n(3) Le bouton d'enregistrement tire au sort le match suivant selon les "
        u"paramètres ; seuls un joueur de ce match, l'organisateur ou l'administrateur du site web "
        u"peuvent l'utiliser."},
    {help_example3_step1,
        u"(1) Les 12 joueurs de tennis des exemples précédents jouent au badminton en simple, sans "
        u"distinction de sexe.\n(2) L'inscription est fermée.\n(3) Chaque utilisateur peut "
        u"modifier ce tournoi d'exemple. Pour repartir de ses paramètres initiaux, cliquez sur "
        u"l'onglet 'Tournois'."},
    {help_example3_step3,
        u"(1) Le tournoi est terminé.\n(2) Les gagnants dans la catégorie du couple le plus idéal "
        u"et le gagnant dans la catégorie du meilleur joueur sont annoncés."},
    {help_example3_step4,
        u"(1) Les joueurs n'ont pas joué le même nombre de matchs, parce qu'Alina Varenko et "
        u"Teodor Halvik, joueurs d'exemple, ont interrompu le tournoi à mi-parcours.\n(2) La case "
        u"cochée à côté de leurs noms indique qu'Alina Varenko et Teodor Halvik sont toujours en "
        u"pause."},
    {help_example3_step5,
        u"(1) Ce n'est pas le nombre de matchs joués qui décide du classement, mais uniquement le "
        u"ratio des points gagnés et perdus.\n(2) Le tour n'a pas besoin d'être achevé, par "
        u"exemple s'il arrive qu'Alina Varenko et Teodor Halvik ne reviennent pas et que le "
        u"tournoi toutes rondes ne puisse pas être terminé."},
    {help_example3_step6,
        u"(1) Cette option peut empêcher qu'un joueur absent soit déclaré gagnant."},
    {help_example3_step7,
        u"(1) Le tableau de tous les matchs joués.\n(2) Le filtre par joueur ne fonctionne que si "
        u"vous êtes connecté."},
    {help_example3_step8,
        u"(1) Avec un filtre par joueur actif, vous pouvez ouvrir les statistiques détaillées de "
        u"ce joueur."},
    {help_example3_step9, u"(1) L'organisateur peut corriger un résultat saisi par erreur."},
    {help_example4_step1,
        u"(1) 6 joueurs de tennis, 3 hommes et 3 femmes, jouent au beach-volley.\n(2) "
        u"L'inscription est fermée.\n(3) Le tournoi est déjà fermé, car le tour est terminé.\n(4) "
        u"Chaque utilisateur peut modifier ce tournoi d'exemple. Pour repartir de ses paramètres "
        u"initiaux, cliquez sur l'onglet 'Tournois'."},
    {help_example4_step3,
        u"(1) Les joueurs ont joué des nombres de matchs très différents ; cela vient des "
        u"paramètres du groupe spécial."},
    {help_example4_step4,
        u"(1) Ce paramètre empêche deux membres du groupe spécial de former une paire (pas de "
        u"paires femme + femme).\n(2) Ce paramètre autorise les paires de deux joueurs hors du "
        u"groupe spécial (paires homme + homme)."},
    {help_example4_step5,
        u"(1) Passez à l'onglet 'Joué'.\n(2) Une femme est choisie comme filtre.\n(3) Elle n'a "
        u"jamais fait équipe qu'avec des hommes, tandis que ses adversaires formaient des paires "
        u"homme + femme ou homme + homme."},
    {help_example4_step6,
        u"(1) Ses statistiques, à lire ligne par ligne.\n(2) Chaque ligne commence par le nom de "
        u"l'autre joueur.\n(3) Cette colonne compte les matchs où ce joueur était son partenaire à "
        u"gauche.\n(4) Cette colonne compte les matchs où ce joueur était son partenaire à "
        u"droite."},
    {help_example4_step7,
        u"(1) Cette colonne compte les matchs contre ce joueur.\n(2) Cette colonne additionne les "
        u"matchs comme partenaire et comme adversaire.\n(3) Le tableau montre qu'elle n'a jamais "
        u"fait équipe avec une femme et qu'elle a joué une fois avec chaque homme. Ainsi, le tour "
        u"du tournoi a été clôturé ; il demandait que chacun joue avec chacun, dans la mesure où "
        u"les paramètres le permettent."},
    {help_example4_step8,
        u"(1) Un tour est terminé lorsqu'aucun joueur n'a plus de match à jouer. En double, il "
        u"peut aussi se terminer avec au plus 3 joueurs ayant encore 1 match à jouer, lorsqu'on ne "
        u"trouve plus 4 joueurs n'ayant pas encore joué ensemble."},
    {help_example4_step9,
        u"(1) Le filtre est réglé sur l'un des hommes.\n(2) Les hommes ont joué 2 matchs de plus "
        u"que les membres du groupe spécial (les femmes)."},
    {help_example4_step10,
        u"(1) Cet homme a joué avec chaque joueur, et le service a tourné de façon équilibrée."},
    {help_example4_step11,
        u"(1) Combien de matchs supplémentaires faudrait-il pour que chaque paire se rencontre "
        u"deux fois, afin que le service alterne ? Essayez ce paramètre."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Cette application vous aide à gérer les Tournois Zenqua."},
    {intro_slide1_subtitle,
        u"Vous pouvez les organiser dans des sports comme le tennis, le padel, le badminton, le "
        u"squash ou le beach-volley."},
    {intro_slide2_title, u"Dans les Tournois Zenqua, personne n'est éliminé."},
    {intro_slide2_subtitle,
        u"Tout le monde joue contre tout le monde — parfois plus d'une fois selon le nombre de "
        u"joueurs."},
    {intro_slide3_title,
        u"Toutes les données des tournois sont stockées dans le cloud pour être partagées avec les "
        u"autres joueurs."},
    {intro_slide3_subtitle,
        u"Vous pouvez choisir l'emplacement de stockage dans le cloud dans les paramètres."},
    {intro_slide4_title, u"Vous pouvez créer votre propre tournoi dans cette application."},
    {intro_slide4_subtitle,
        u"Chaque cloud peut prendre en charge des sports différents et attribuer des autorisations "
        u"aux utilisateurs."},
    {intro_slide5_title, u"Chaque tournoi peut être différent grâce à des paramètres flexibles."},
    {intro_slide5_subtitle, u"Vous pouvez même simuler le tournoi à l'avance en mode test."},
    {intro_slide6_title,
        u"Définissez un groupe spécial pour personnaliser la composition des matchs."},
    {intro_slide6_subtitle,
        u"Par exemple, n'autorisez que des paires mixtes ou des combinaisons adulte + enfant."},
    {intro_slide7_title,
        u"Les joueurs peuvent s'inscrire, saisir les résultats ou suspendre leur participation "
        u"eux-mêmes."},
    {intro_slide7_subtitle, u"Ces actions dépendent des autorisations définies dans le cloud."},
    {intro_slide8_title, u"Le gagnant est le joueur qui a le meilleur ratio victoires-défaites."},
    {intro_slide8_subtitle,
        u"Il peut y avoir plusieurs gagnants selon les paramètres du groupe spécial ou un match "
        u"final."},
    {intro_title_not_found, u"Titre introuvable"},
    {intro_subtitle_not_found, u"Sous-titre introuvable"},
    {intro_asset_not_found, u"Ressource non trouvée :\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Aide et partage"},
    {player_options_button, u"Options du joueur"},
    {settings_menu_button, u"Paramètres"},
    {tournament_options_button, u"Options du tournoi"},
};

// Placed after the closing brace of the array because the macro takes kTexts by name and needs the
// complete list. It stands at namespace scope, so it belongs to the table itself and not to the
// construction of an AppLocalizationsFr object. An entry added to kTexts is covered without a
// change here, while a second array of texts would need its own use of the macro.
ZQ_L10N_CHECK_TEXTS(kTexts);

// The entries above are ordered for the reader, by screen, so an entry's position in kTexts is no
// guide to its key; indexTexts builds the form that the base class takes. Because the variable is
// constexpr, the indexing must succeed during compilation: input that indexTexts cannot evaluate
// as a constant stops the build and does not surface at run time. It also means the table is
// complete before any dynamic initialisation starts, so an object created by another static
// initialiser finds it ready. Internal linkage lets other sources use the names kTexts and kTable
// for their own tables without a clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// All the work is done by the base constructor, which receives the language code and the table;
// the body is empty because nothing is left to set up here. kTable has static storage duration, so
// it stays valid for as long as an object of this class can be used in the running program, even
// if the base refers to it instead of copying it. QStringLiteral lays out the code's string data
// at compile time, which spares a conversion and an allocation for each object. The code and the
// table must be changed as a pair, since nothing in this constructor compares one with the other.
AppLocalizationsFr::AppLocalizationsFr()
    : AppLocalizations(QStringLiteral("fr"), kTable)
{ }

} // namespace zq::app
