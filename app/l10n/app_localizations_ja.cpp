/*
 * Supplies the Japanese texts of the app's message catalogue as data fixed at compile time. Each
 * entry of one constant array pairs a catalogue key with a UTF-16 text, and long texts are split
 * into adjacent literals that the compiler joins without a separator. The array is first checked,
 * then turned into a language table, and the constructor at the end hands that table to the base
 * class together with the language code. The steps depend on this order, since each uses the
 * constant defined before it. Array and table sit in an unnamed namespace, so their short names
 * cannot clash with the same names in another source file.
 */
#include "app/l10n/app_localizations_ja.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"セッションの有効期限が切れました。もう一度ログインしてください。"},
    {change_not_kept_message, u"この変更を保存できませんでした。プログラムを閉じると失われます。"},
    {sign_out_not_kept_message,
        u"現在はサインアウトしていますが、このコンピューターからサインイン情報を削除できませんでし"
        u"た。次回の起動時には再びサインインした状態になります。"},
    {server_error_occurred, u"サーバーでエラーが発生しました。"},
    {operation_failed_message, u"操作に失敗しました"},
    {action_completed_successfully, u"操作が正常に完了しました。"},
    {error_tournament_data_load_failed, u"トーナメントデータを読み込めませんでした。"},
    // Error texts
    {error_add_admin_tournament_closed, u"主催者を追加できません：トーナメントは終了しています。"},
    {error_add_player_forbidden, u"プレイヤーを追加する権限がありません。"},
    {error_add_player_tournament_closed,
        u"トーナメントは終了しています。新しいプレイヤーを追加できません。"},
    {error_auth_forbidden, u"アクセスが禁止されています。"},
    {error_auth_insufficient_permissions, u"権限が不足しています。"},
    {error_auth_not_authenticated, u"ユーザーが認証されていません。"},
    {error_auth_not_authorized, u"権限がありません。"},
    {error_auth_not_logged_in, u"ログインしていません。"},
    {error_auth_unauthorized, u"許可されていません。"},
    {error_auth_unauthorized_or_expired, u"トークンが無効か、有効期限が切れています。"},
    {error_bad_data, u"不正なデータです。"},
    {error_create_failed, u"トーナメントの作成に失敗しました。"},
    {error_create_missing_type, u"tournament_typeがありません。"},
    {error_db_save_result_failed, u"結果の保存中にデータベースエラーが発生しました。"},
    {error_db_update_failed, u"トーナメントの更新に失敗しました。"},
    {error_delete_profile_admin_forbidden,
        u"管理者はこのエンドポイントから削除することはできません。"},
    {error_delete_profile_failed, u"ユーザープロフィールの削除に失敗しました。"},
    {error_delete_profile_not_logged_in, u"プロフィールを削除するにはログインする必要があります。"},
    {error_edit_match_forbidden, u"この試合を編集する権限がありません。"},
    {error_edit_match_results_closed, u"試合結果を変更する機能は締め切られています。"},
    {error_example_tournament_not_found, u"サンプルトーナメントが見つかりません。"},
    {error_forgot_password_email_required, u"メールアドレスは必須です。"},
    {error_forgot_password_send_failed, u"リセット用リンクを送信できません。"},
    {error_google_login_audience_mismatch, u"トークンの対象者が一致しません。"},
    {error_google_login_invalid_token, u"Google IDトークンが無効です。"},
    {error_google_login_missing_email, u"トークンのペイロードにメールアドレスが含まれていません。"},
    {error_google_login_missing_token, u"Google IDトークンがありません。"},
    {error_google_login_user_creation_failed, u"ユーザーアカウントを作成できませんでした。"},
    {error_invalid_action, u"無効な操作です。"},
    {error_invalid_data, u"無効なデータです。"},
    {error_invalid_example_number, u"無効なサンプル番号です。"},
    {error_invalid_tournament_id, u"無効なトーナメントIDです。"},
    {error_invalid_tournament_statistics, u"無効なトーナメント統計です。"},
    {error_login_invalid_credentials, u"ログイン情報が正しくありません。"},
    {error_login_missing_credentials, u"メールアドレスとパスワードは必須です。"},
    {error_match_not_found, u"試合が見つかりません。"},
    {error_missing_tournament_id, u"tournament_idがありません。"},
    {error_missing_tournament_or_player_id, u"トーナメントIDまたはプレイヤーIDがありません。"},
    {error_not_admin_permission, u"このトーナメントを変更する権限がありません。"},
    {error_payment_not_found, u"支払いが見つかりません。"},
    {error_post_creation_forbidden, u"投稿を作成するために必要な権限がありません。"},
    {error_profile_passwords_do_not_match, u"パスワードが一致しません。"},
    {error_registration_creation_failed, u"アカウントの作成中にエラーが発生しました。"},
    {error_registration_email_exists, u"このメールアドレスのユーザーは既に存在します。"},
    {error_registration_incomplete_data, u"データが不完全です。"},
    {error_registration_is_closed, u"このトーナメントの登録は締め切られています。"},
    {error_registration_max_players, u"プレイヤー数が上限に達しました。"},
    {error_remove_player_has_played, u"プレイヤーは既に試合を行っているため、削除できません。"},
    {error_remove_player_not_in_tournament, u"プレイヤーはトーナメントに参加していません。"},
    {error_special_group_add_closed, u"特別グループへの追加は締め切られています。"},
    {error_suspend_player_forbidden, u"このプレイヤーを無効にする権限がありません。"},
    {error_suspend_player_tournament_closed,
        u"このトーナメントでは一時的な無効化は締め切られています。"},
    {error_toggle_reg_not_enough_players,
        u"登録を締め切るのに十分なプレイヤーがトーナメントにいません。"},
    {error_toggle_reg_when_tournament_closed,
        u"トーナメントが終了している場合、登録を開始することはできません。"},
    {error_toggle_tournament_when_reg_open,
        u"プレイヤーの登録を受付中の間は、トーナメントを終了できません。"},
    {error_toggle_unknown_action, u"不明な切り替え操作の種類です。"},
    {error_tournament_closed_for_changes, u"トーナメントは既に終了しています。変更はできません。"},
    {error_tournament_is_closed, u"トーナメントは終了しています。"},
    {error_tournament_not_found, u"トーナメントが見つかりません。"},
    {error_unregister_player_has_played,
        u"このプレイヤーは既に試合を行っているため、登録を取り消すことはできません。"},
    {error_user_not_found, u"ユーザーが見つかりません。"},
    // Success texts
    {all_players_restored_successfully, u"すべてのプレイヤーが参加を再開しました。"},
    {all_players_suspended_successfully, u"すべてのプレイヤーが一時的に参加を中断しました。"},
    {example_organizer_added_successfully,
        u"主催者として追加されました。トーナメントを読み込み中..."},
    {google_login_successful, u"Googleでのログインに成功しました。"},
    {login_successful, u"ログインに成功しました。"},
    {match_result_changed_successfully, u"試合番号 {1} の結果が変更されました。"},
    {match_result_updated_successfully, u"試合結果を保存しました。"},
    {notification_hidden_successfully, u"通知を非表示にしました。"},
    {organizer_added_successfully, u"主催者の権限が付与されました。"},
    {password_reset_sent_successfully,
        u"このアドレスが登録されている場合は、リセット手順を記載したメールが届きます。"},
    {payment_recorded_successfully, u"支払いを記録しました。"},
    {payment_removed_successfully, u"{1} の支払いが削除されました。"},
    {player_added_to_special_group_successfully, u"プレイヤーを特別グループに追加しました。"},
    {player_added_to_tournament_successfully, u"プレーヤー {1} がトーナメントに追加されました。"},
    {player_already_in_special_group, u"プレイヤーは既に特別グループに入っています。"},
    {player_not_in_special_group, u"プレイヤーは特別グループに入っていませんでした。"},
    {player_removed_from_special_group_successfully, u"プレイヤーを特別グループから外しました。"},
    {player_removed_from_tournament_successfully,
        u"プレーヤー {1} がトーナメントから削除されました。"},
    {profile_deleted_successfully, u"プロフィールを削除しました。"},
    {profile_updated_successfully, u"プロフィールを更新しました。"},
    {registration_toggled_successfully, u"トーナメントの登録状態を変更しました。"},
    {round_continued_successfully, u"ラウンドを続行します。"},
    {single_player_restored_successfully, u"{1} は参加を再開しました。"},
    {single_player_suspended_successfully, u"{1} は一時的に参加を中断しました。"},
    {tokens_refreshed_successfully, u"トークンを更新しました。"},
    {tournament_created_successfully, u"トーナメントを作成しました。"},
    {tournament_deleted_successfully, u"トーナメントを削除しました。"},
    {tournament_ended_successfully, u"トーナメントは終了しました。"},
    {tournament_registered_success, u"トーナメントへのログインに成功しました。"},
    {tournament_state_toggled_successfully, u"トーナメントの開催/終了の状態を変更しました。"},
    {tournament_unregistered_success, u"トーナメントから外されました。"},
    {tournament_updated_successfully, u"トーナメントを更新しました。"},
    {user_registered_successfully, u"ユーザー登録が完了し、ログインしました。"},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenquaトーナメント"},
    {copy_address_tooltip, u"アドレスをコピー"},
    {filter_tournaments_tooltip, u"トーナメントを絞り込む"},
    {next_page_tooltip, u"次のページ"},
    {previous_page_tooltip, u"前のページ"},
    {rating_star_label, u"5段階中{1}"},
    {location_permission_title, u"位置情報の許可"},
    {location_permission_content,
        u"このアプリは、近くのトーナメントをおすすめするために位置情報を使用します。"
        u"デバイスの設定で位置情報へのアクセスを許可してください。"},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details,
        u"トーナメント詳細の読み込みに失敗しました（ステータスコード：{1}）"},
    // Language
    {select_language_dialog_title, u"言語の選択"},
    // Rating prompt
    {rate_us_content, u"ゼンクア・トーナメントアプリをどのように評価しますか？"},
    {submit_button, u"送信"},
    // Website choice
    {pre_selection_title, u"ウェブサイトの選択"},
    {pre_selection_info_text,
        u"これからウェブサイトを選択していただきます。どれを選べばよいかわからない場合は、"
        u"リストの最初のものを選択してください。"},
    {which_website_question, u"ここではどのウェブサイトを選べばよいですか？"},
    {help_title, u"ヘルプ"},
    {help_select_website_content,
        u"これは、あなたのクラブまたは個人のウェブサイトで、次の条件を満たすものです：\n"
        u"- "
        u"掲載されているすべてのアドレスは、プラグインで設定できる次の2つの条件を満たしています：\n"
        u"- このリストでの表示が有効になっている\n- 誰でもプレイヤーとして登録できる\n\n"
        u"ウェブサイトは現在地からの距離順に並んでいます。"},
    {website_list_prompt_start,
        u"あなたのサイトもここに掲載しませんか？それなら、あなたのウェブサイトに"},
    {website_list_prompt_link_text, u"Zenquaトーナメント"},
    {website_list_prompt_end, u"プラグインをインストールしてください。"},
    {search_websites_label, u"下のリストからウェブサイトを検索"},
    {select_website_hint, u"リストからウェブサイトを選択"},
    {or_separator, u"または"},
    {enter_website_manual_label, u"https:// または http:// で始まるウェブサイトを入力"},
    {please_enter_website_error, u"ウェブサイトのアドレスを入力または選択してください。"},
    {selected_page_message, u"選択されたページ{1}"},
    {web_details_title, u"ウェブサイトの詳細"},
    {supported_games_label, u"対応している競技："},
    {location_label, u"場所"},
    {none_label, u"- なし"},
    {close_button, u"閉じる"},
    {location_services_disabled, u"位置情報サービスが無効になっています。"},
    {location_timeout_message, u"現在地を時間内に特定できませんでした。"},
    {location_permission_denied, u"位置情報の許可が拒否されました"},
    {location_permission_denied_forever, u"位置情報の許可が永続的に拒否されています。"},
    {failed_to_reach_website,
        u"指定されたウェブサイトに接続できないか、設定を取得できませんでした。"
        u"アドレスを確認してください。"},
    {unexpected_error_website_reg, u"ウェブサイトの登録中に予期しないエラーが発生しました。"},
    // QR scanner
    {point_camera_at_qr_code, u"カメラをQRコードに向けてください"},
    {no_camera_available, u"使用できるカメラがありません。"},
    // Tournament toggle button
    {close_registration_button, u"登録を締め切る"},
    {reopen_registration_button, u"登録を再開する"},
    {start_final_match_button, u"決勝戦を開始する"},
    {reopen_tournament_button, u"トーナメントを再開する"},
    {back_to_drawn_matches_button, u"組み合わせ済みの試合に戻る"},
    {processing_request, u"リクエストを処理中..."},
    {finalizing_match_draw, u"試合の組み合わせを確定中です。お待ちください..."},
    {server_timeout_error,
        u"サーバーの応答に時間がかかりすぎています。後でもう一度お試しください。"},
    {finalization_error, u"確定中にエラーが発生しました。"},
    // Tournament log in/out
    {log_in_out_title, u"ログイン/ログアウト"},
    {loading_data_message, u"データを読み込み中..."},
    {missing_token_or_id_error,
        u"操作を実行できません。トークンまたはトーナメントIDがありません。"},
    // Shared texts
    {cancel_button, u"キャンセル"},
    {save_button, u"保存"},
    {continue_button, u"続ける"},
    {skip_button, u"スキップ"},
    {yes, u"はい"},
    {no, u"いいえ"},
    {error_prefix, u"エラー："},
    {network_error, u"ネットワークエラー：{1}"},
    {not_authenticated_error, u"認証されていません。ログインしてください。"},
    {could_not_load_config_message, u"ウェブサイトから設定を読み込めませんでした。"},
    {sign_in_not_kept_message,
        u"現在はサインインしていますが、このコンピューターにサインイン情報を保存できませんでした。"
        u"次回の起動時には再度サインインが必要です。"},
    {unknown_player, u"不明なプレイヤー"},
    {email_label, u"メールアドレス"},
    {password_label, u"パスワード"},
    {col_name, u"名前"},
    {sign_in_menu, u"サインイン"},
    {edit_profile_menu, u"プロフィールを編集"},
    {rate_us_title, u"評価する"},
    {load_tournament_menu, u"データベースからトーナメントを読み込む"},
    {tournament_detail_title, u"トーナメントの詳細"},
    {end_tournament_button, u"トーナメントを終了する"},
    {filter_no_filter, u"フィルターなし"},
    {app_name_styled, u"Zenquaトーナメント"},
    {registration_open, u"受付中"},
    {registration_closed, u"締め切り"},
    {winner_plural, u"優勝者"},
    {winner_category_ideal_couple, u"最も理想的なペア部門の優勝者："},
    {game_singles_tennis, u"テニス（シングルス）"},
    {game_doubles_tennis, u"テニス（ダブルス）"},
    {game_singles_badminton, u"バドミントン（シングルス）"},
    {game_doubles_badminton, u"バドミントン（ダブルス）"},
    {game_singles_table_tennis, u"卓球（シングルス）"},
    {game_doubles_table_tennis, u"卓球（ダブルス）"},
    {game_singles_padel, u"パデル（シングルス）"},
    {game_doubles_padel, u"パデル（ダブルス）"},
    {game_beach_volleyball, u"ビーチバレー"},
    {game_squash, u"スカッシュ"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"トーナメント"},
    {players_bottom_nav, u"プレイヤー"},
    {ongoing_bottom_nav, u"進行中"},
    {played_bottom_nav, u"対戦済み"},
    {ongoing_matches_title, u"進行中の試合"},
    {matches_played_title, u"対戦済みの試合"},
    {reload_tournament_data_tooltip, u"トーナメントデータを再読み込み"},
    {help_guides_menu_title, u"ヘルプガイド"},
    {run_intro_again_menu, u"イントロをもう一度表示"},
    {copy_link_menu, u"リンクと手順をコピー"},
    {share_qr_menu, u"QRコードで共有"},
    {scan_qr_gallery_menu, u"ギャラリーからQRコードを読み取る"},
    {scan_qr_camera_menu, u"カメラでQRコードを読み取る"},
    {could_not_open_link, u"リンクを開けませんでした：{1}"},
    // Main page: change check and reload
    {update_available_title, u"更新があります"},
    {update_available_content, u"トーナメントの新しいデータがあります。再読み込みしますか？"},
    {reload_button, u"再読み込み"},
    {later_button, u"後で"},
    {tournament_data_reloaded, u"トーナメントデータを再読み込みしました。"},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"言語を変更"},
    {change_club_website_menu, u"クラブのウェブサイトを変更"},
    {about_app_menu, u"アプリについて"},
    {sign_out_menu, u"サインアウト"},
    {about_app_dialog_description,
        u"Zenquaトーナメントは、あらゆる種類のスポーツのシングルスおよびダブルストーナメントを"
        u"開催するためのプラットフォームを提供します。"},
    {about_app_dialog_version, u"バージョン：{1}（ビルド：{2}）"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"トーナメントを表示する手順："},
    {copy_instructions_step1_app,
        u"1. Google Playから「Zenquaトーナメント」アプリをインストールします："},
    {copy_instructions_step2_website, u"2. アプリで正しいクラブのウェブサイトを設定します："},
    {copy_instructions_step3_load, u"3. トーナメント番号 {1} を見つけてロードします。"},
    {copy_instructions_step4_weblink, u"または、ウェブで直接トーナメントを表示します："},
    {copy_instructions_success, u"リンク付きの手順をクリップボードにコピーしました。"},
    {copy_instructions_no_tournament, u"アクティブなトーナメントが選択されていません。"},
    {share_tournament_dialog_title, u"トーナメントを共有"},
    {share_tournament_dialog_content,
        u"このコードをスキャンすると、アプリでトーナメントを直接開けます。"},
    {share_tournament_dialog_playstore, u"またはGoogle Playからアプリを入手"},
    {playstore_link_copied_message, u"Playストアのリンクをコピーしました！"},
    {no_active_tournament_message, u"アクティブなトーナメントが選択されていません。"},
    {analyzing_image_message, u"画像を解析中..."},
    {no_qr_found_message, u"選択した画像にQRコードが見つかりません。"},
    {failed_to_load_qr_message, u"QRコードからの読み込みに失敗しました：{1}"},
    {switch_website_confirm_message,
        u"このトーナメントは別のクラブのウェブサイトにあります：{1}。"
        u"切り替えますか？現在のウェブサイトでのセッションは終了します。"},
    {tournament_loaded_successfully_message, u"トーナメントを読み込みました！"},
    {tournament_loaded_from_link_message, u"リンクからトーナメントを読み込みました！"},
    // Tournament options
    {add_organizer_menu, u"主催者を追加"},
    {please_log_in_message, u"アカウントにログインしてください。"},
    // Home page
    {sign_in_with_email, u"メールアドレスでサインイン"},
    {create_new_account, u"新しいアカウントを作成"},
    {privacy_policy, u"プライバシーポリシー"},
    {terms_of_service, u"利用規約"},
    // Sign-in page and password reset
    {player_login_title, u"プレイヤーのログイン"},
    {log_in_button, u"ログイン"},
    {forgot_password_button, u"パスワードをお忘れですか？"},
    {failed_to_log_in, u"ログインに失敗しました。"},
    {connection_error, u"接続エラー：{1}"},
    {reset_password_title, u"パスワードのリセット"},
    {enter_your_email_label, u"メールアドレスを入力"},
    {please_enter_email_error, u"メールアドレスを入力してください。"},
    {send_button, u"送信する"},
    {forgot_password_success_message,
        u"このアドレスが登録されている場合は、リセット手順を記載したメールが届きます。"},
    // Tournament list
    {tournaments_title, u"トーナメント（{1}）"},
    {search_tournaments_hint, u"名前で検索..."},
    {filter_open_registration, u"登録受付中のみ"},
    {filter_still_playing, u"進行中"},
    {filter_only_closed, u"終了済みのみ"},
    {filter_where_i_am_logged_in, u"ログインしているもの"},
    {filter_where_i_am_not_logged_in, u"ログインしていないもの"},
    {filter_where_i_am_admin, u"管理者であるもの"},
    {filter_where_i_am_not_admin, u"管理者でないもの"},
    {tooltip_registration_open, u"登録受付中"},
    {tooltip_registration_closed, u"登録締め切り"},
    {tooltip_tournament_active, u"トーナメント開催中"},
    {tooltip_tournament_closed, u"トーナメント終了"},
    {load_more_button, u"さらに読み込む"},
    {no_tournaments_for_filter, u"このフィルターに該当するトーナメントはありません。"},
    {selected_tournament_id_message, u"選択されたトーナメントID：{1}"},
    // Players and statistics tabs page
    {statistics_tab, u"統計"},
    {error_title, u"エラー"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"名前と種類"},
    {tab_match_results, u"試合結果"},
    {tab_player_rights, u"プレイヤーの権限"},
    {tab_special_group, u"特別グループ"},
    {tab_winner, u"優勝者"},
    {tab_location, u"場所"},
    {tab_other, u"その他"},
    {tab_post, u"投稿"},
    {tab_test_delete, u"テスト/削除"},
    {progress_label, u"進捗：{1} % 完了。"},
    {estimated_time_to_finish_label, u"終了までの推定時間：{1}時間{2}分。"},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"トーナメントID：{1}"},
    {tournament_name_display, u"名前：{1}"},
    {registered_players_with_max_label, u"登録プレイヤー：{1} / 最大{2}"},
    {registered_players_label, u"登録プレイヤー：{1}"},
    {registration_status_display, u"登録ステータス：{1}"},
    {tournament_status_label, u"トーナメントのステータス：{1}"},
    {tournament_status_playing, u"トーナメントは進行中です"},
    {tournament_status_closed, u"トーナメントは終了しています"},
    {created_date_label, u"作成日：{1}"},
    {organizer_label, u"主催者：{1}"},
    {address_copied_message, u"アドレスをコピーしました"},
    {latitude_label, u"緯度"},
    {longitude_label, u"経度"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"トーナメント名："},
    {tournament_type_label, u"トーナメントの種類："},
    {number_of_courts_label, u"コート数："},
    {court_singular, u"コート"},
    {court_plural, u"コート"},
    {average_match_result_label, u"平均的な試合結果："},
    {games_per_hour_label, u"1コートあたりの1時間の試合数："},
    {announce_end_of_round_label, u"ラウンド終了の告知："},
    {announce_option_no, u"1. いいえ"},
    {announce_option_yes_no_service, u"2. はい、サーブなし"},
    {announce_option_yes_with_service, u"3. はい、サーブあり"},
    {players_can_enter_results_label, u"プレイヤーは試合結果を入力できますか？"},
    {other_players_can_see_tournament_label,
        u"他のプレイヤーはあなたのトーナメントを見ることができますか？"},
    {max_players_label, u"登録プレイヤーの最大数："},
    {max_players_no_limit, u"制限なし"},
    {player_name_display_label, u"プレイヤー名の表示："},
    {display_option_full, u"フルネーム"},
    {display_option_abbreviated, u"省略名"},
    {skip_matches_in_special_group_label, u"特別グループの2人がペアを組む試合をスキップしますか？"},
    {skip_matches_out_of_special_group_label,
        u"特別グループ外の2人がペアを組む試合をスキップしますか？"},
    {winner_determination_label, u"トーナメントの優勝者の決め方："},
    {winner_option_from_all, u"全プレイヤーから1人"},
    {winner_option_outside_special, u"特別グループ外から1人"},
    {winner_option_separately, u"別々に2人（特別グループから1人、グループ外から1人）"},
    {min_matches_for_winner_label, u"優勝者と認められるのに必要な最低試合数："},
    {can_suspended_player_win_label, u"現在中断中のプレイヤーを優勝者と認めることができますか？"},
    {location_tap_to_move_label, u"場所（地図をタップして移動）："},
    {not_authorized_to_change_location, u"場所を変更する権限がありません。"},
    {cannot_change_location_after_closing, u"終了から24時間以上経過すると、場所は変更できません。"},
    {show_payment_control_label, u"参加費の支払い管理を表示しますか？"},
    {allow_final_match_label, u"トーナメント終了後、最優秀ペアの決勝戦を許可しますか？"},
    {when_enough_players_available_label, u"十分なプレイヤーがそろったとき："},
    {draw_immediately_option,
        u"すぐに次の試合を組み合わせます。このオプションでは組み合わせの変化が少なくなります。"},
    {wait_to_draw_option, u"すべての試合が終わるまで組み合わせを待ちます。"},
    {create_post_label, u"このトーナメント専用の投稿を作成（サイト管理者のみ）"},
    {welcome_text_label, u"トーナメントの歓迎メッセージ。HTML使用可。（管理者のみ）"},
    {welcome_text_hint, u"ここに歓迎メッセージを入力..."},
    {reset_tournament_warning,
        u"チェックを入れると、すべての試合結果が削除され、トーナメントは登録受付中の状態に"
        u"戻ります。このオプションにより、初期状態に戻せる状態でトーナメントの進行をテストできます"
        u"。"
        u"（元に戻せない変更です！）"},
    {delete_tournament_warning,
        u"チェックを入れると、保存後にトーナメントの記録が削除されます。（元に戻せない変更です！"
        u"）"},
    {confirm_reset_title, u"リセットの確認"},
    {confirm_reset_content,
        u"すべての試合結果を削除して登録を再開してもよろしいですか？この操作は元に戻せません。"},
    {confirm_deletion_title, u"削除の確認"},
    {confirm_deletion_content,
        u"トーナメント全体を削除してもよろしいですか？この操作は元に戻せません！"},
    {confirm_button, u"確認"},
    {not_authorized_generic, u"このトーナメントのパラメータを変更する権限がありません。"},
    {cannot_change_params_after_closing,
        u"終了から24時間以上経過すると、トーナメントのパラメータは変更できません。"},
    {variables_for_estimation_note, u"– トーナメントの終了時刻の推定に使用する変数です。"},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"トーナメント番号 {1} のパラメータを変更する権限がありません。"},
    {location_coordinates_label, u"緯度：{1}、経度：{2}"},
    // Tournament description view
    {read_more_button, u"続きを読む"},
    {read_less_button, u"折りたたむ"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"ステップ1: トーナメントに参加"},
    {wizard_step1_desc,
        u"主催者は通常、トーナメントに参加します。管理するだけの場合は、"
        u"このステップをスキップできます。"},
    {wizard_btn_join, u"参加する"},
    {wizard_btn_skip, u"スキップ"},
    {wizard_step2_title, u"ステップ2: プレイヤーの追加"},
    {wizard_step2_desc, u"プレイヤーは{1}人います。開始するには少なくとも{2}人必要です。"},
    {wizard_btn_add_from_db, u"DBから追加"},
    {wizard_btn_register_new, u"新規登録"},
    {wizard_step3_title, u"ステップ3: 登録の締め切り"},
    {wizard_step3_desc,
        u"プレイヤーが十分にそろいました。登録を締め切って、トーナメントのスケジュールを"
        u"準備してください。"},
    {wizard_btn_close_registration, u"登録を締め切る"},
    {wizard_step4_title, u"ステップ4: 試合の開始"},
    {wizard_step4_desc,
        u"登録は締め切られました。「進行中」タブに移動して、最初のラウンドの試合を"
        u"作成してください。"},
    {wizard_btn_go_to_ongoing, u"進行中の試合へ移動"},
    {wizard_snack_select_ongoing, u"下部の「進行中」タブを選択してください。"},
    {wizard_error_msg, u"エラー: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"試合ID：{1} {2}が最初にプレイします。"},
    {team_1_label, u"チーム1"},
    {team_2_label, u"チーム2"},
    {position_L1, u"左1"},
    {position_R1, u"右1"},
    {position_L2, u"左2"},
    {position_R2, u"右2"},
    {versus_abbreviation, u"対"},
    {enter_result_label, u"結果を入力"},
    {hide_checkbox_label, u"非表示"},
    {score_1_label, u"スコア1"},
    {score_2_label, u"スコア2"},
    {no_matches_to_play, u"現在、プレイする試合はありません。"},
    {matches_not_drawn_yet, u"試合の組み合わせはまだ決まっていません。"},
    {close_registration_to_draw, u"プレイヤーの登録を締め切ると、試合の組み合わせが行われます。"},
    {tournament_is_closed, u"トーナメントは終了しました。"},
    {error_during_request, u"リクエスト中にエラーが発生しました：{1}"},
    {an_error_occurred, u"エラーが発生しました：{1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"トーナメントの主催者として、次のことができます："},
    {continue_to_next_round_button, u"次のラウンドへ進む"},
    {hide_message_button, u"このメッセージを非表示"},
    {special_group_notice_title,
        u"この設定では、各チームに特別グループのプレイヤーを1人選ぶ必要があります。"
        u"特別グループのプレイヤーが足りません。"},
    {special_group_notice_do_at_least, u"次のうち少なくとも1つを行ってください："},
    {special_group_notice_option1, u"1. 必要な人数のプレイヤーを特別グループに追加します。"},
    {special_group_notice_option2,
        u"2. 次のパラメータの設定を変更します：トーナメントの編集 ... ->特別グループ->"
        u"特別グループ外の2人がペアを組む試合をスキップしますか？"},
    // Final four
    {select_final_pairings_title, u"最終ペアリングを選択"},
    {confirm_pairings_button, u"ペアリングを確定"},
    {final_match_title, u"決勝戦"},
    {points_label, u"ポイント"},
    {save_result_button, u"結果を保存"},
    {final_result_label, u"最終結果"},
    {edit_final_result_tooltip, u"最終結果を編集"},
    // Players table and player options
    {players_count_header, u"プレイヤー（{1}）"},
    {registration_status, u"登録は{1}です"},
    {registration_max_players_reached, u"、ただし最大プレイヤー数に達しました"},
    {no_players_yet, u"このトーナメントにはまだプレイヤーが登録されていません。"},
    {col_order, u"順位"},
    {col_state, u"状態"},
    {col_match_count, u"試合数"},
    {col_won, u"勝ち"},
    {col_lost, u"負け"},
    {col_ratio, u"比率"},
    {col_trend, u"傾向"},
    {col_payment, u"支払い"},
    {col_residue, u"残り"},
    {log_in_tournament, u"トーナメントにログイン"},
    {log_out_tournament, u"トーナメントからログアウト"},
    {add_player_from_db, u"データベースからプレイヤーを追加"},
    {register_new_player, u"新しいプレイヤーを登録して追加"},
    {remove_player_from_tournament, u"トーナメントからプレイヤーを削除"},
    {suspend_player_game, u"プレイヤーの試合を中断"},
    {restore_player_game, u"プレイヤーの試合を再開"},
    {add_player_special_group, u"プレイヤーを特別グループに追加"},
    {remove_player_special_group, u"プレイヤーを特別グループから外す"},
    {confirm_payment, u"支払いを確認"},
    {remove_payment, u"支払いを削除"},
    // Played games
    {filter_by_player_label, u"プレイヤーで絞り込み："},
    {no_matches_played_yet, u"まだ1試合も行われていません。"},
    {match_id_display, u"試合ID：{1}"},
    {edit_match_results_tooltip, u"試合結果を編集"},
    // Player statistics
    {please_select_a_player, u"プレイヤーを選択してください："},
    {statistical_data_for_player, u"{1}の統計データ"},
    {no_players_for_statistics, u"統計を表示できるプレイヤーがトーナメントにいません。"},
    {col_header_player, u"プレイヤー"},
    {col_header_team_left, u"チーム\n左"},
    {col_header_team_right, u"チーム\n右"},
    {col_header_opponent, u"対戦相手"},
    {col_header_opponent_left, u"対戦相手\n左"},
    {col_header_opponent_right, u"対戦相手\n右"},
    {col_header_total, u"合計"},
    // Match result correction
    {edit_match_id_title, u"試合IDを編集：{1}"},
    {please_enter_valid_scores, u"有効なスコアを入力してください。"},
    {match_hidden_label, u"（試合は非表示）"},
    {editing_not_allowed, u"このトーナメントでは現在、結果を編集できません。"},
    {no_played_matches_to_edit, u"編集できる対戦済みの試合はありません。"},
    // Shown by several match play screens
    {no_tournament_data, u"トーナメントデータがありません。"},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"支払いの確認"},
    {all_payments_recorded, u"すべての支払いが記録されています。"},
    {remove_payments_title, u"支払いの削除"},
    {no_payments_to_remove, u"削除する支払いはありません。"},
    {add_to_special_group_title, u"特別グループに追加"},
    {no_players_to_select, u"選択できるプレイヤーがいません。"},
    {remove_from_special_group_title, u"特別グループから外す"},
    {special_group_is_empty, u"特別グループは空です。"},
    {suspend_player_title, u"プレイヤーの中断"},
    {no_active_players_to_suspend, u"中断できる参加中のプレイヤーがいません。"},
    {restore_player_title, u"プレイヤーの再開"},
    {no_players_to_restore, u"再開できるプレイヤーがいません。"},
    {all_players_option, u"すべてのプレイヤー"},
    {search_player_label, u"プレイヤーを検索"},
    {request_failed_message, u"リクエストに失敗しました：{1}"},
    // Add player page
    {add_player_title, u"プレイヤーの追加"},
    {done_player_added_button, u"完了しました。プレイヤーが追加されました。"},
    {loading_title, u"読み込み中..."},
    // Create player page
    {create_new_player_title, u"新しいプレイヤーの作成"},
    {create_player_button, u"プレイヤーを作成"},
    {first_name_label, u"名"},
    {last_name_label, u"姓"},
    {network_error_registration, u"登録中のネットワークエラー：{1}"},
    {outcome_not_known_message,
        u"この操作は実行された可能性があります。実行されたかどうかは分かりません。"},
    {tournament_reload_failed,
        u"トーナメントを再読み込みできなかったため、ページは以前のまま表示しています：{1}"},
    {network_error_joining, u"トーナメント参加中のネットワークエラー：{1}"},
    // Remove player page
    {remove_player_title, u"プレイヤーの削除"},
    {search_label, u"検索"},
    {no_players_for_removal, u"削除できるプレイヤーがいません。"},
    {selected_tournament_changed,
        u"その間に別のトーナメントが選択されました。何も保存されていません。"},
    {no_tournament_selected_error, u"トーナメントが選択されていません。"},
    // Registration page
    {player_registration_title, u"プレイヤー登録"},
    {surname_label, u"名字"},
    {register_button, u"登録"},
    // Profile editing and deletion
    {display_name_label, u"表示名"},
    {new_password_label, u"新しいパスワード"},
    {repeat_password_label, u"パスワードの再入力"},
    {save_changes_button, u"変更を保存"},
    {delete_profile_button, u"プロフィールを削除"},
    {delete_profile_dialog_title, u"プロフィールを削除しますか？"},
    {delete_profile_dialog_content,
        u"この操作は元に戻せません。すべてのデータが完全に削除されます。"
        u"続行してもよろしいですか？"},
    {delete_button_label, u"削除"},
    {first_name_required_error, u"名は必須です"},
    {last_name_required_error, u"姓は必須です"},
    {display_name_required_error, u"表示名は必須です"},
    {repeat_password_error, u"新しいパスワードをもう一度入力してください"},
    {passwords_do_not_match_error, u"パスワードが一致しません"},
    {failed_to_load_profile, u"プロフィールの読み込みに失敗しました。"},
    {failed_to_delete_profile, u"プロフィールの削除に失敗しました。"},
    // Create tournament page
    {create_a_new_tournament_title, u"新しいトーナメントの作成"},
    {unknown_type_label, u"不明な種類"},
    {confirm_create_tournament_dialog_title, u"トーナメントを作成"},
    {confirm_create_tournament_dialog_content,
        u"本当に「{1}」タイプの新しいトーナメントを作成しますか？"},
    {create_button_label, u"作成"},
    {error_loading_tournament_types, u"トーナメントの種類の読み込み中にエラーが発生しました：{1}"},
    // Add organizer page
    {search_user_label, u"ユーザーを検索"},
    {done_button, u"完了"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"一般的なヘルプ"},
    {help_create_tournament_title, u"トーナメントを作成するには？"},
    {help_log_in_tournament_title, u"トーナメントにログインするには？"},
    {help_basic_management_tournament_title, u"トーナメントの基本的な管理"},
    {help_advanced_management_tournament_title, u"トーナメントの高度な管理"},
    {help_example1_title, u"例1：登録受付中"},
    {help_example2_title, u"例2：トーナメント中"},
    {help_example3_title, u"例3：シングルス終了"},
    {help_example4_title, u"例4：ダブルス終了"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"サンプルトーナメントを開き、管理者として割り当てられて、トーナメントの操作を"
        u"試してみますか？"},
    {next_steps_title, u"次のステップ"},
    {next_guides_prompt,
        u"すばらしい！これで、最もよく行う2つの操作のガイドを順に見ることも、"
        u"このままアプリに進むこともできます。"},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) 初めての方は、「ヘルプ」アイコンのヘルプから始めてください。\n"
        u"(2) それ以外の方は、自由にアプリを操作してみてください：データベースから既存の"
        u"トーナメントを開くか、独自のトーナメントを作成します。"},
    {help_general_step2,
        u"アプリには4つのメインタブがあります：\n(1) "
        u"「トーナメント」：トーナメントとその設定の選択。\n"
        u"(2) 「プレイヤー」：プレイヤーの管理。\n(3) 「進行中」：現在の試合とその結果の入力。\n"
        u"(4) 「対戦済み」：対戦済みの試合の一覧。"},
    {help_create_tournament_step1,
        u"(1) アプリを初めて起動したときは、トーナメントは選択されていません。\n"
        u"(2) 新しいトーナメントは「トーナメント」タブで作成します。\n"
        u"(3) 「その他」ボタンを押します。"},
    {help_create_tournament_step2,
        u"(1) メニューでは、データベースから既存のトーナメントを読み込むことができます。\n"
        u"(2) または、独自のトーナメントを作成できます。"},
    {help_create_tournament_step3,
        u"(1) 希望するトーナメントの種類のボタンを押します。\n"
        u"(2) トーナメントを作成することを確定します。"},
    {help_create_tournament_step4,
        u"(1) 新しいトーナメントが「トーナメント」タブに表示されます。\n"
        u"(2) 「トーナメントの詳細」フォルダーにも表示されます。\n"
        u"(3) ここにトーナメントの番号があります。\n(4) ここに主催者が表示されます。"},
    {help_log_in_tournament_step1,
        u"(1) このガイドでは、サンプルトーナメント「例1」を使用します。\n"
        u"(2) このトーナメントの登録は受付中です。\n"
        u"(3) 主催者は試合が始まる前に登録を締め切ります。\n"
        u"(4) これまでに13人のプレイヤーが登録しています。"},
    {help_log_in_tournament_step2,
        u"(1) 「プレイヤー」タブには登録済みのプレイヤーが一覧表示されます。\n"
        u"(2) 自分を登録するにはこのボタンを押します。試合の組み合わせが決まると、"
        u"自分の試合が「進行中」タブに表示されます。"},
    {help_log_in_tournament_step3,
        u"(1) 各プレイヤーは個別に登録または登録解除を行います。\n"
        u"(2) 主催者はデータベースからプレイヤーを追加したり、新しいプレイヤーを登録して"
        u"追加したりできます。"},
    {help_basic_management_tournament_step1,
        u"(1) これはサンプルトーナメントです。\n(2) 登録は既に締め切られています。"},
    {help_basic_management_tournament_step2,
        u"(1) 登録が締め切られている間、登録リンクは機能しません。\n"
        u"(2) 主催者は、トーナメント中でも、プレイヤーデータベースからプレイヤーを1人ずつ"
        u"追加できます。ウェブサイトの管理者は、プライバシー上の理由からこのデータベースへの"
        u"アクセスを制限する場合があります。"},
    {help_basic_management_tournament_step3,
        u"(1) ここで主催者は、プレイヤーが登録できるかどうかを決めます。"},
    {help_basic_management_tournament_step4,
        u"(1) これらの調整を行えるのはトーナメントの管理者だけです。"},
    {help_basic_management_tournament_step5,
        u"(1) 十分な試合が行われたら、主催者はここでトーナメントを終了します。"},
    {help_advanced_management_tournament_step1,
        u"(1) これはサンプルトーナメントです。\n(2) このタブには、トーナメントのすべての設定が"
        u"あります。"},
    {help_advanced_management_tournament_step2,
        u"(1) 使用できるコートの数。\n(2) トーナメントの名前。\n(3) トーナメントの種類。"},
    {help_advanced_management_tournament_step3,
        u"(1) トーナメントの所要時間の推定に使用する変数。"},
    {help_advanced_management_tournament_step4,
        u"(1) これらの設定で混合ペア（男性＋女性、大人＋子ども）を組みます。\n"
        u"(2) 変更は保存ボタンで保存されます。保存ボタンを使えるのは管理者だけです。"},
    {help_advanced_management_tournament_step5, u"(1) 管理者の権限を他の人にも付与できます。"},
    {help_example1_step1,
        u"(1) 世界トップクラスのテニス選手13人（男性7人、女性6人）が登録しています。\n"
        u"(2) 登録はまだ受付中です。\n(3) このサンプルトーナメントは、どのユーザーでも変更"
        u"できます。初期設定からやり直すには、「トーナメント」タブをクリックしてください。"},
    {help_example1_step3, u"(1) このリンクからもこのトーナメントに登録できます。"},
    {help_example1_step4, u"(1) ここには、すべての設定を変更できる主催者の名前が表示されます。"},
    {help_example1_step5,
        u"(1) プレイヤーはいつでも休止でき、休止中は試合が組まれません（ここでは4番目の"
        u"プレイヤー）。\n(2) 主催者は参加費の支払いを管理できます（ここでは2番目、4番目、"
        u"6番目のプレイヤーが支払い済み）。\n(3) 休止、プレイヤーの追加、特別グループ、"
        u"支払いは、このボタンから操作します。"},
    {help_example1_step6,
        u"(1) 管理者はどのプレイヤーでも休止・再開できますが、プレイヤーは自分自身のみです。"
        u"休止は表に表示されます。\n(2) 主催者は、トーナメント中でも、プレイヤーデータベースから"
        u"プレイヤーを1人ずつ追加できます。ウェブサイトの管理者は、プライバシー上の理由から"
        u"このデータベースへのアクセスを制限する場合があります。\n(3) 登録リンクが他のプレイヤーに"
        u"開かれているのは、登録受付中の間だけです。"},
    {help_example1_step7,
        u"(1) 主催者はプレイヤーを特別グループに入れることができます（ここではすべての女性）。"
        u"その名前は色付きで強調表示されます。\n(2) 記録された参加費の支払いはここで管理します。"},
    {help_example2_step1,
        u"(1) 最初の例と同じ13人のプレイヤーです。\n(2) 登録は締め切られています。\n"
        u"(3) このサンプルトーナメントは、どのユーザーでも変更できます。初期設定からやり直すには、"
        u"「トーナメント」タブをクリックしてください。"},
    {help_example2_step2,
        u"(1) 例をリセットするには、「テスト/削除」タブを開きます。\n"
        u"(2) トーナメントを削除するボックスにチェックを入れます。\n(3) 変更を保存します。\n"
        u"(4) このヘルプをもう一度表示します。"},
    {help_example2_step3,
        u"(1) どのプレイヤーも3試合または4試合を行っています。数字の後の「!」は、"
        u"優勝者と認められるのに必要な試合数をまだ行っていないプレイヤーを示します。"},
    {help_example2_step4,
        u"(1) ここでは、優勝者と認められるためにプレイヤーが行う必要のある試合数を設定します。"},
    {help_example2_step5,
        u"(1) 獲得したゲーム（またはポイント）。\n(2) 失ったゲーム（またはポイント）。\n"
        u"(3) その比率。これで順位が決まります。\n(4) 傾向：連続で何試合勝ったか、または"
        u"負けたか。\n(5) ラウンドを締めくくる場合：各プレイヤーがまだ行う必要のある試合。"},
    {help_example2_step6,
        u"(1) トーナメントのラウンドの終了を求めると、トーナメントの推定時間が表示されます。"},
    {help_example2_step7,
        u"(1) 信頼できる推定のために、*の付いたパラメータを確認して調整してください。"},
    {help_example2_step8,
        u"(1) 試合は使用できるコートの数だけ組まれます。\n(2) 強調表示された行には、"
        u"トーナメントの番号と名前、および誰から始めるかが表示されます。\n(3) チーム1の左。\n"
        u"(4) チーム1の右：このプレイヤーが最初にサーブします。\n(5) チーム2の左。\n"
        u"(6) チーム2の右。"},
    {help_example2_step9,
        u"(1) 試合をスキップするには、このボックスにチェックを入れて「保存」を押します。\n"
        u"(2) 結果を入力する欄。\n(3) 保存ボタンを押すと、設定に従って次の試合が組まれます。"
        u"使用できるのは、この試合のプレイヤー、主催者、またはウェブサイトの管理者だけです。"},
    {help_example3_step1,
        u"(1) これまでの例の12人のテニス選手が、性別に関係なくバドミントンのシングルスを"
        u"行います。\n(2) 登録は締め切られています。\n(3) このサンプルトーナメントは、"
        u"どのユーザーでも変更できます。初期設定からやり直すには、「トーナメント」タブを"
        u"クリックしてください。"},
    {help_example3_step3,
        u"(1) トーナメントは終了しました。\n(2) 最も理想的なペア部門の優勝者と、"
        u"最優秀プレイヤー部門の優勝者が発表されます。"},
    {help_example3_step4,
        u"(1) サンプルプレイヤーのMila VarenkoとTeodor Halvikがトーナメントを途中で"
        u"中断したため、プレイヤーによって試合数が異なります。\n(2) Mila VarenkoとTeodor Halvikの"
        u"名前の横にあるチェックボックスは、2人がまだ休止中であることを示しています。"},
    {help_example3_step5,
        u"(1) 順位を決めるのは試合数ではなく、獲得したポイントと失ったポイントの比率だけです。\n"
        u"(2) ラウンドを完了する必要はありません。たとえば、Mila VarenkoとTeodor Halvikが"
        u"戻らず、総当たりを終えられない場合などです。"},
    {help_example3_step6,
        u"(1) このオプションで、欠席しているプレイヤーが優勝者と認められないようにできます。"},
    {help_example3_step7,
        u"(1) 対戦済みのすべての試合の表。\n(2) プレイヤーでの絞り込みは、サインインしている"
        u"場合にのみ機能します。"},
    {help_example3_step8,
        u"(1) プレイヤーフィルターを設定すると、そのプレイヤーの詳細な統計を開けます。"},
    {help_example3_step9, u"(1) 主催者は、誤って入力された結果を修正できます。"},
    {help_example4_step1,
        u"(1) 6人のテニス選手（男性3人、女性3人）がビーチバレーを行います。\n"
        u"(2) 登録は締め切られています。\n(3) ラウンドが終了したため、トーナメントは既に"
        u"終了しています。\n(4) このサンプルトーナメントは、どのユーザーでも変更できます。"
        u"初期設定からやり直すには、「トーナメント」タブをクリックしてください。"},
    {help_example4_step3,
        u"(1) "
        u"プレイヤーによって試合数が大きく異なります。これは特別グループの設定によるものです。"},
    {help_example4_step4,
        u"(1) この設定により、特別グループの2人のメンバーが同じペアになることはありません"
        u"（女性＋女性のペアはなし）。\n(2) この設定により、特別グループ外の2人のプレイヤーの"
        u"ペアが許可されます（男性＋男性のペア）。"},
    {help_example4_step5,
        u"(1) 「対戦済み」タブに切り替えます。\n(2) フィルターとして女性が1人選ばれています。\n"
        u"(3) 彼女は常に男性とペアを組み、対戦相手は男性＋女性または男性＋男性のペアでした。"},
    {help_example4_step6,
        u"(1) 彼女の統計を1行ずつ読みます。\n(2) 各行は相手プレイヤーの名前で始まります。\n"
        u"(3) この列は、そのプレイヤーが左側のパートナーだった試合を数えます。\n"
        u"(4) この列は、そのプレイヤーが右側のパートナーだった試合を数えます。"},
    {help_example4_step7,
        u"(1) この列は、そのプレイヤーとの対戦を数えます。\n(2) この列は、パートナーと"
        u"対戦相手の数を合計します。\n(3) 表から、彼女が女性とペアを組んだことは一度もなく、"
        u"すべての男性と1回ずつプレイしたことがわかります。こうして、設定の許す限り全員が"
        u"全員とプレイすることを求めたトーナメントのラウンドが締めくくられました。"},
    {help_example4_step8,
        u"(1) どのプレイヤーにも残りの試合がなくなると、ラウンドは終了です。ダブルスでは、"
        u"まだ一緒にプレイしていない4人のプレイヤーが見つからない場合、最大3人のプレイヤーに"
        u"1試合ずつ残った状態で終了することもあります。"},
    {help_example4_step9,
        u"(1) フィルターは男性の1人に設定されています。\n(2) 男性は、特別グループのメンバー"
        u"（女性）より2試合多くプレイしました。"},
    {help_example4_step10,
        u"(1) この男性はすべてのプレイヤーとプレイし、サーブも均等に交代しました。"},
    {help_example4_step11,
        u"(1) すべてのペアが2回対戦してサーブが交互になるには、あと何試合必要でしょうか？"
        u"このパラメータを試してみてください。"},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"このアプリはZenquaトーナメントの管理に役立ちます。"},
    {intro_slide1_subtitle,
        u"テニス、パデル、バドミントン、スカッシュ、ビーチバレーなどのスポーツで開催できます。"},
    {intro_slide2_title, u"Zenquaトーナメントでは誰も脱落しません。"},
    {intro_slide2_subtitle,
        u"全員が他の全員と対戦します。プレイヤーの人数によっては、複数回対戦することもあります。"},
    {intro_slide3_title,
        u"トーナメントのデータはすべてクラウドに保存され、他のプレイヤーと共有できます。"},
    {intro_slide3_subtitle, u"クラウドの保存場所は設定で選択できます。"},
    {intro_slide4_title, u"このアプリで独自のトーナメントを作成できます。"},
    {intro_slide4_subtitle,
        u"クラウドごとに、対応するスポーツやユーザー権限の割り当てが異なる場合があります。"},
    {intro_slide5_title, u"柔軟な設定により、トーナメントごとに異なる形にできます。"},
    {intro_slide5_subtitle,
        u"テストモードで事前にトーナメントをシミュレーションすることもできます。"},
    {intro_slide6_title, u"特別グループを定義して、試合の組み合わせをカスタマイズできます。"},
    {intro_slide6_subtitle, u"たとえば、混合ペアや大人＋子どもの組み合わせのみを許可できます。"},
    {intro_slide7_title, u"プレイヤーは自分で登録、結果の報告、参加の休止を行えます。"},
    {intro_slide7_subtitle, u"これらの操作は、クラウドで設定された権限によって異なります。"},
    {intro_slide8_title, u"優勝者は、勝敗の比率が最も良いプレイヤーです。"},
    {intro_slide8_subtitle,
        u"特別グループの設定や決勝戦によっては、優勝者が複数になることもあります。"},
    {intro_title_not_found, u"タイトルが見つかりません"},
    {intro_subtitle_not_found, u"サブタイトルが見つかりません"},
    {intro_asset_not_found, u"アセットが見つかりません：\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"ヘルプと共有"},
    {player_options_button, u"プレイヤーのオプション"},
    {settings_menu_button, u"設定"},
    {tournament_options_button, u"トーナメントのオプション"},
};

// Takes the complete array, so it has to stand after the closing brace of kTexts; it is used at
// namespace scope, not inside a function, so nothing calls it at run time. Because `using enum`
// brings the keys in as real enumerators, a misspelled or removed key already fails to compile in
// the array itself. Placeholders are different: to the compiler, {1} and {2} are ordinary
// characters inside a literal. When editing a text, keep its numbers: about_app_dialog_version
// with the arguments 1.4 and 27 reads バージョン：1.4（ビルド：27）, and the numbers tell which argument goes
// where, even if the Japanese word order changes.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is computed by the compiler from kTexts, so no indexing work is left
// for program start, and an entry that indexTexts could not process in a constant expression would
// stop the build. For this to hold, kTexts must stay constexpr as well: a text read from a file or
// built at run time cannot be added here. The table also has static storage duration and is ready
// before any dynamic initialisation, so a catalogue object constructed early, even as a global,
// finds it complete.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The body is empty because everything specific to the language goes through the base class
// constructor: the code "ja" and the table built above. kTable lives until the program ends, so it
// outlasts any catalogue object, whichever way the base class keeps it. QStringLiteral builds the
// string data at compile time, which spares a conversion and a heap allocation on each
// construction. The code and the table belong together: a constructor copied for another language
// needs both changed, or that language's code would be paired with Japanese texts.
AppLocalizationsJa::AppLocalizationsJa()
    : AppLocalizations(QStringLiteral("ja"), kTable)
{ }

} // namespace zq::app
