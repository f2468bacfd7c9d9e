/*
 * Holds the Vietnamese texts as compile-time data and hands them to the base class under the
 * language code "vi". Data moves one way: the key and text pairs of kTexts go through the check
 * macro, indexTexts turns them into kTable, and the constructor passes that table on. The
 * constructor body is empty, so a wording change touches the array alone. Long texts are split
 * into adjacent literals that the compiler joins with nothing between them, so the space that ends
 * a piece is part of the sentence. The same holds for the last space in texts such as
 * error_prefix, "Lỗi: ".
 */
#include "app/l10n/app_localizations_vi.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Phiên đăng nhập của bạn đã hết hạn. Vui lòng đăng nhập lại."},
    {change_not_kept_message,
        u"Không thể lưu thay đổi này và thay đổi sẽ bị mất khi đóng chương trình."},
    {sign_out_not_kept_message,
        u"Bạn đã đăng xuất tạm thời, nhưng không thể xóa thông tin đăng nhập khỏi máy tính này: "
        u"lần khởi động tiếp theo bạn sẽ lại được đăng nhập."},
    {server_error_occurred, u"Đã xảy ra lỗi trên máy chủ."},
    {operation_failed_message, u"Thao tác thất bại"},
    {action_completed_successfully, u"Đã hoàn tất thao tác thành công."},
    {error_tournament_data_load_failed, u"Không thể tải dữ liệu giải đấu."},
    // Error texts
    {error_add_admin_tournament_closed, u"Không thể thêm nhà tổ chức: giải đấu đã đóng."},
    {error_add_player_forbidden, u"Bạn không có quyền thêm người chơi."},
    {error_add_player_tournament_closed, u"Giải đấu đã đóng. Không thể thêm người chơi mới."},
    {error_auth_forbidden, u"Bị cấm."},
    {error_auth_insufficient_permissions, u"Không đủ quyền."},
    {error_auth_not_authenticated, u"Người dùng chưa được xác thực."},
    {error_auth_not_authorized, u"Không được ủy quyền."},
    {error_auth_not_logged_in, u"Chưa đăng nhập."},
    {error_auth_unauthorized, u"Không có quyền truy cập."},
    {error_auth_unauthorized_or_expired, u"Token không hợp lệ hoặc đã hết hạn."},
    {error_bad_data, u"Dữ liệu sai."},
    {error_create_failed, u"Tạo giải đấu thất bại."},
    {error_create_missing_type, u"Thiếu tournament_type."},
    {error_db_save_result_failed, u"Lỗi cơ sở dữ liệu khi lưu kết quả."},
    {error_db_update_failed, u"Không thể cập nhật giải đấu."},
    {error_delete_profile_admin_forbidden, u"Không thể xóa quản trị viên qua điểm cuối này."},
    {error_delete_profile_failed, u"Không thể xóa hồ sơ người dùng."},
    {error_delete_profile_not_logged_in, u"Bạn phải đăng nhập để xóa hồ sơ."},
    {error_edit_match_forbidden, u"Bạn không có quyền chỉnh sửa trận đấu này."},
    {error_edit_match_results_closed, u"Tùy chọn sửa đổi kết quả trận đấu đã đóng."},
    {error_example_tournament_not_found, u"Không tìm thấy giải đấu mẫu."},
    {error_forgot_password_email_required, u"Cần có địa chỉ email."},
    {error_forgot_password_send_failed, u"Không thể gửi liên kết đặt lại."},
    {error_google_login_audience_mismatch, u"Đối tượng của token không khớp."},
    {error_google_login_invalid_token, u"Google ID token không hợp lệ."},
    {error_google_login_missing_email, u"Không có email trong nội dung token."},
    {error_google_login_missing_token, u"Thiếu Google ID token."},
    {error_google_login_user_creation_failed, u"Không thể tạo tài khoản người dùng."},
    {error_invalid_action, u"Thao tác không hợp lệ."},
    {error_invalid_data, u"Dữ liệu không hợp lệ."},
    {error_invalid_example_number, u"Số ví dụ không hợp lệ."},
    {error_invalid_tournament_id, u"ID giải đấu không hợp lệ."},
    {error_invalid_tournament_statistics, u"Thống kê giải đấu không hợp lệ."},
    {error_login_invalid_credentials, u"Thông tin đăng nhập không hợp lệ."},
    {error_login_missing_credentials, u"Cần có email và mật khẩu."},
    {error_match_not_found, u"Không tìm thấy trận đấu."},
    {error_missing_tournament_id, u"Thiếu tournament_id."},
    {error_missing_tournament_or_player_id, u"Thiếu ID giải đấu hoặc ID người chơi."},
    {error_not_admin_permission, u"Bạn không có quyền sửa đổi giải đấu này."},
    {error_payment_not_found, u"Không tìm thấy khoản thanh toán."},
    {error_post_creation_forbidden, u"Bạn không có đủ quyền cần thiết để tạo bài viết."},
    {error_profile_passwords_do_not_match, u"Mật khẩu không khớp."},
    {error_registration_creation_failed, u"Lỗi khi tạo tài khoản."},
    {error_registration_email_exists, u"Đã có người dùng với email này."},
    {error_registration_incomplete_data, u"Dữ liệu chưa đầy đủ."},
    {error_registration_is_closed, u"Đăng ký cho giải đấu này đã đóng."},
    {error_registration_max_players, u"Đã đạt số lượng người chơi tối đa."},
    {error_remove_player_has_played, u"Người chơi đã chơi một trận đấu và không thể bị xóa."},
    {error_remove_player_not_in_tournament, u"Người chơi không có trong giải đấu."},
    {error_special_group_add_closed, u"Tùy chọn thêm vào nhóm đặc biệt đã đóng."},
    {error_suspend_player_forbidden, u"Bạn không được phép vô hiệu hóa người chơi này."},
    {error_suspend_player_tournament_closed,
        u"Việc tạm thời vô hiệu hóa đã đóng đối với giải đấu này."},
    {error_toggle_reg_not_enough_players, u"Giải đấu không có đủ người chơi để đóng đăng ký."},
    {error_toggle_reg_when_tournament_closed, u"Không thể mở đăng ký nếu giải đấu đã đóng."},
    {error_toggle_tournament_when_reg_open,
        u"Không thể đóng giải đấu khi đăng ký người chơi đang mở."},
    {error_toggle_unknown_action, u"Loại thao tác bật/tắt không xác định."},
    {error_tournament_closed_for_changes, u"Giải đấu đã đóng. Không được phép thay đổi."},
    {error_tournament_is_closed, u"Giải đấu đã đóng."},
    {error_tournament_not_found, u"Không tìm thấy giải đấu."},
    {error_unregister_player_has_played, u"Không thể xóa người chơi vì họ đã chơi một trận đấu."},
    {error_user_not_found, u"Không tìm thấy người dùng."},
    // Success texts
    {all_players_restored_successfully, u"Tất cả người chơi đã tiếp tục tham gia."},
    {all_players_suspended_successfully, u"Tất cả người chơi đã tạm thời đình chỉ việc tham gia."},
    {example_organizer_added_successfully,
        u"Bạn đã được thêm làm nhà tổ chức. Đang tải giải đấu..."},
    {google_login_successful, u"Đăng nhập Google thành công."},
    {login_successful, u"Đăng nhập thành công."},
    {match_result_changed_successfully, u"Kết quả của trận đấu số {1} đã được thay đổi."},
    {match_result_updated_successfully, u"Đã lưu kết quả trận đấu."},
    {notification_hidden_successfully, u"Đã ẩn thông báo."},
    {organizer_added_successfully, u"Đã cấp quyền nhà tổ chức."},
    {password_reset_sent_successfully,
        u"Nếu địa chỉ này đã được đăng ký, bạn sẽ nhận được email hướng dẫn đặt lại."},
    {payment_recorded_successfully, u"Đã ghi nhận thanh toán."},
    {payment_removed_successfully, u"Thanh toán cho {1} đã bị xóa."},
    {player_added_to_special_group_successfully, u"Đã thêm người chơi vào nhóm đặc biệt."},
    {player_added_to_tournament_successfully, u"Người chơi {1} đã được thêm vào giải đấu."},
    {player_already_in_special_group, u"Người chơi đã có trong nhóm đặc biệt."},
    {player_not_in_special_group, u"Người chơi không có trong nhóm đặc biệt."},
    {player_removed_from_special_group_successfully, u"Đã xóa người chơi khỏi nhóm đặc biệt."},
    {player_removed_from_tournament_successfully, u"Người chơi {1} đã bị xóa khỏi giải đấu."},
    {profile_deleted_successfully, u"Đã xóa hồ sơ thành công."},
    {profile_updated_successfully, u"Đã cập nhật hồ sơ thành công."},
    {registration_toggled_successfully, u"Đã thay đổi trạng thái đăng ký giải đấu."},
    {round_continued_successfully, u"Vòng đấu sẽ được tiếp tục."},
    {single_player_restored_successfully, u"{1} đã tiếp tục tham gia."},
    {single_player_suspended_successfully, u"{1} đã tạm thời đình chỉ việc tham gia."},
    {tokens_refreshed_successfully, u"Đã làm mới token thành công."},
    {tournament_created_successfully, u"Đã tạo giải đấu thành công."},
    {tournament_deleted_successfully, u"Giải đấu đã bị xóa."},
    {tournament_ended_successfully, u"Giải đấu hiện đã kết thúc."},
    {tournament_registered_success, u"Bạn đã tham gia giải đấu thành công."},
    {tournament_state_toggled_successfully, u"Đã thay đổi trạng thái mở/đóng của giải đấu."},
    {tournament_unregistered_success, u"Bạn đã bị xóa khỏi giải đấu."},
    {tournament_updated_successfully, u"Đã cập nhật giải đấu thành công."},
    {user_registered_successfully, u"Người dùng đã đăng ký và đăng nhập thành công."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Giải đấu Zenqua"},
    {copy_address_tooltip, u"Sao chép địa chỉ"},
    {filter_tournaments_tooltip, u"Lọc giải đấu"},
    {next_page_tooltip, u"Trang tiếp theo"},
    {previous_page_tooltip, u"Trang trước"},
    {rating_star_label, u"{1} trên 5 sao"},
    {location_permission_title, u"Quyền Truy cập Vị trí"},
    {location_permission_content,
        u"Ứng dụng này sử dụng vị trí của bạn để đề xuất các giải đấu gần đó. Vui lòng cho phép "
        u"truy cập vị trí trong phần cài đặt thiết bị."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Không thể tải chi tiết giải đấu (mã trạng thái: {1})"},
    // Language
    {select_language_dialog_title, u"Chọn Ngôn ngữ"},
    // Rating prompt
    {rate_us_content, u"Bạn sẽ đánh giá ứng dụng Zenqua Tournament như thế nào?"},
    {submit_button, u"Gửi"},
    // Website choice
    {pre_selection_title, u"Chọn Trang web"},
    {pre_selection_info_text,
        u"Bây giờ bạn sẽ được yêu cầu chọn một trang web. Nếu bạn không chắc nên chọn trang nào, "
        u"chỉ cần chọn trang đầu tiên trong danh sách."},
    {which_website_question, u"Tôi nên chọn trang web nào ở đây?"},
    {help_title, u"Trợ giúp"},
    {help_select_website_content,
        u"Đây là trang web của câu lạc bộ của bạn hoặc của một cá nhân, nơi:\n- Tất cả các địa chỉ "
        u"được liệt kê đều đáp ứng hai điều kiện có thể cấu hình trong plugin sau:\n- Chúng được "
        u"bật hiển thị trong danh sách này\n- Bất kỳ ai cũng có thể đăng ký làm người chơi\n\nCác "
        u"trang web được sắp xếp theo khoảng cách từ vị trí của bạn."},
    {website_list_prompt_start,
        u"Bạn cũng muốn trang web của mình được liệt kê ở đây? Vậy thì hãy cài đặt plugin "},
    {website_list_prompt_link_text, u"Giải đấu Zenqua"},
    {website_list_prompt_end, u" trên trang web của bạn."},
    {search_websites_label, u"Tìm trang web trong danh sách bên dưới"},
    {select_website_hint, u"Chọn một trang web từ danh sách"},
    {or_separator, u"HOẶC"},
    {enter_website_manual_label, u"Nhập trang web bắt đầu bằng https:// hoặc http://"},
    {please_enter_website_error, u"Vui lòng nhập hoặc chọn một địa chỉ trang web."},
    {selected_page_message, u"Trang đã chọn {1}"},
    {web_details_title, u"Chi tiết web"},
    {supported_games_label, u"Các môn được hỗ trợ:"},
    {location_label, u"Vị trí"},
    {none_label, u"- Không có"},
    {close_button, u"Đóng"},
    {location_services_disabled, u"Dịch vụ vị trí đã bị tắt."},
    {location_timeout_message, u"Không thể xác định vị trí của bạn kịp thời."},
    {location_permission_denied, u"Quyền truy cập vị trí bị từ chối"},
    {location_permission_denied_forever, u"Quyền truy cập vị trí bị từ chối vĩnh viễn."},
    {failed_to_reach_website,
        u"Không thể truy cập trang web đã cung cấp hoặc lấy cấu hình. Vui lòng kiểm tra địa chỉ."},
    {unexpected_error_website_reg, u"Đã xảy ra lỗi không mong muốn khi đăng ký trang web."},
    // QR scanner
    {point_camera_at_qr_code, u"Hướng camera vào mã QR"},
    {no_camera_available, u"Không có camera nào khả dụng."},
    // Tournament toggle button
    {close_registration_button, u"Đóng đăng ký"},
    {reopen_registration_button, u"Mở lại đăng ký"},
    {start_final_match_button, u"Bắt đầu trận chung kết"},
    {reopen_tournament_button, u"Mở lại giải đấu"},
    {back_to_drawn_matches_button, u"Quay lại các trận đã bốc thăm"},
    {processing_request, u"Đang xử lý yêu cầu..."},
    {finalizing_match_draw, u"Đang hoàn tất bốc thăm trận đấu, vui lòng chờ..."},
    {server_timeout_error, u"Máy chủ phản hồi quá lâu. Vui lòng thử lại sau."},
    {finalization_error, u"Lỗi trong quá trình hoàn tất."},
    // Tournament log in/out
    {log_in_out_title, u"Tham gia/rời khỏi"},
    {loading_data_message, u"Đang tải dữ liệu…"},
    {missing_token_or_id_error, u"Không thể thực hiện thao tác. Thiếu token hoặc ID giải đấu."},
    // Shared texts
    {cancel_button, u"Hủy"},
    {save_button, u"Lưu"},
    {continue_button, u"Tiếp tục"},
    {skip_button, u"Bỏ qua"},
    {yes, u"Có"},
    {no, u"Không"},
    {error_prefix, u"Lỗi: "},
    {network_error, u"Lỗi mạng: {1}"},
    {not_authenticated_error, u"Chưa được xác thực. Vui lòng đăng nhập."},
    {could_not_load_config_message, u"Không thể tải cấu hình từ trang web."},
    {sign_in_not_kept_message,
        u"Bạn đã đăng nhập tạm thời, nhưng không thể lưu thông tin đăng nhập trên máy tính này: "
        u"lần khởi động tiếp theo bạn sẽ phải đăng nhập lại."},
    {unknown_player, u"Người chơi Không xác định"},
    {email_label, u"E-mail"},
    {password_label, u"Mật khẩu"},
    {col_name, u"Tên"},
    {sign_in_menu, u"Đăng nhập"},
    {edit_profile_menu, u"Chỉnh sửa hồ sơ"},
    {rate_us_title, u"Đánh giá chúng tôi"},
    {load_tournament_menu, u"Tải giải đấu từ cơ sở dữ liệu"},
    {tournament_detail_title, u"Chi tiết Giải đấu"},
    {end_tournament_button, u"Kết thúc giải đấu"},
    {filter_no_filter, u"Không Lọc"},
    {app_name_styled, u"GIẢI ĐẤU ZENQUA"},
    {registration_open, u"mở"},
    {registration_closed, u"đóng"},
    {winner_plural, u"Người thắng cuộc"},
    {winner_category_ideal_couple, u"Người thắng ở hạng mục cặp đôi lý tưởng nhất: "},
    {game_singles_tennis, u"Quần vợt Đơn"},
    {game_doubles_tennis, u"Quần vợt Đôi"},
    {game_singles_badminton, u"Cầu lông Đơn"},
    {game_doubles_badminton, u"Cầu lông Đôi"},
    {game_singles_table_tennis, u"Bóng bàn Đơn"},
    {game_doubles_table_tennis, u"Bóng bàn Đôi"},
    {game_singles_padel, u"Padel Đơn"},
    {game_doubles_padel, u"Padel Đôi"},
    {game_beach_volleyball, u"Bóng chuyền Bãi biển"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Giải đấu"},
    {players_bottom_nav, u"Người chơi"},
    {ongoing_bottom_nav, u"Đang diễn ra"},
    {played_bottom_nav, u"Đã chơi"},
    {ongoing_matches_title, u"Các Trận Đang diễn ra"},
    {matches_played_title, u"Các Trận Đã chơi"},
    {reload_tournament_data_tooltip, u"Tải lại Dữ liệu Giải đấu"},
    {help_guides_menu_title, u"Hướng dẫn Trợ giúp"},
    {run_intro_again_menu, u"Chạy lại phần giới thiệu"},
    {copy_link_menu, u"Sao chép liên kết và hướng dẫn"},
    {share_qr_menu, u"Chia sẻ qua QR"},
    {scan_qr_gallery_menu, u"Quét QR từ thư viện ảnh"},
    {scan_qr_camera_menu, u"Quét QR bằng camera"},
    {could_not_open_link, u"Không thể mở liên kết: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Có Bản cập nhật"},
    {update_available_content, u"Đã có dữ liệu mới cho giải đấu. Bạn có muốn tải lại không?"},
    {reload_button, u"Tải lại"},
    {later_button, u"Để sau"},
    {tournament_data_reloaded, u"Đã tải lại dữ liệu giải đấu."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Đổi Ngôn ngữ"},
    {change_club_website_menu, u"Đổi trang web câu lạc bộ"},
    {about_app_menu, u"Giới thiệu Ứng dụng"},
    {sign_out_menu, u"Đăng xuất"},
    {about_app_dialog_description,
        u"Giải đấu Zenqua cung cấp một nền tảng để tổ chức các giải đấu Đơn và Đôi của mọi môn thể "
        u"thao."},
    {about_app_dialog_version, u"Phiên bản: {1} (Bản dựng: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Hướng dẫn xem giải đấu:"},
    {copy_instructions_step1_app, u"1. Cài đặt ứng dụng \"Giải đấu Zenqua\" từ Google Play:"},
    {copy_instructions_step2_website, u"2. Trong ứng dụng, đặt đúng trang web câu lạc bộ:"},
    {copy_instructions_step3_load, u"3. Tìm và tải giải đấu số {1}."},
    {copy_instructions_step4_weblink, u"Hoặc xem giải đấu trực tiếp trên web:"},
    {copy_instructions_success, u"Đã sao chép hướng dẫn kèm liên kết vào bộ nhớ tạm."},
    {copy_instructions_no_tournament, u"Chưa chọn giải đấu đang hoạt động nào."},
    {share_tournament_dialog_title, u"Chia sẻ Giải đấu"},
    {share_tournament_dialog_content, u"Quét mã này để mở giải đấu trực tiếp trong ứng dụng."},
    {share_tournament_dialog_playstore, u"Hoặc tải ứng dụng từ Google Play"},
    {playstore_link_copied_message, u"Đã sao chép liên kết Play Store!"},
    {no_active_tournament_message, u"Chưa chọn giải đấu đang hoạt động nào."},
    {analyzing_image_message, u"Đang phân tích hình ảnh..."},
    {no_qr_found_message, u"Không tìm thấy mã QR trong hình ảnh đã chọn."},
    {failed_to_load_qr_message, u"Không thể tải từ mã QR: {1}"},
    {switch_website_confirm_message,
        u"Giải đấu này nằm trên một trang web câu lạc bộ khác: {1}. Chuyển sang trang đó? Phiên "
        u"của bạn trên trang web hiện tại sẽ kết thúc."},
    {tournament_loaded_successfully_message, u"Đã tải giải đấu thành công!"},
    {tournament_loaded_from_link_message, u"Đã tải giải đấu từ liên kết!"},
    // Tournament options
    {add_organizer_menu, u"Thêm Nhà tổ chức"},
    {please_log_in_message, u"Vui lòng đăng nhập vào tài khoản của bạn."},
    // Home page
    {sign_in_with_email, u"Đăng nhập bằng email"},
    {create_new_account, u"Tạo tài khoản mới"},
    {privacy_policy, u"Chính sách Bảo mật"},
    {terms_of_service, u"Điều khoản Dịch vụ"},
    // Sign-in page and password reset
    {player_login_title, u"Đăng nhập người chơi"},
    {log_in_button, u"Đăng nhập"},
    {forgot_password_button, u"Quên mật khẩu?"},
    {failed_to_log_in, u"Đăng nhập thất bại."},
    {connection_error, u"Lỗi kết nối: {1}"},
    {reset_password_title, u"Đặt lại Mật khẩu"},
    {enter_your_email_label, u"Nhập email của bạn"},
    {please_enter_email_error, u"Vui lòng nhập email của bạn."},
    {send_button, u"Gửi"},
    {forgot_password_success_message,
        u"Nếu địa chỉ này đã được đăng ký, bạn sẽ nhận được email hướng dẫn đặt lại."},
    // Tournament list
    {tournaments_title, u"Giải đấu ({1})"},
    {search_tournaments_hint, u"Tìm theo tên..."},
    {filter_open_registration, u"Chỉ Đang mở Đăng ký"},
    {filter_still_playing, u"Vẫn Đang chơi"},
    {filter_only_closed, u"Chỉ Đã đóng"},
    {filter_where_i_am_logged_in, u"Nơi Tôi Đã tham gia"},
    {filter_where_i_am_not_logged_in, u"Nơi Tôi Chưa tham gia"},
    {filter_where_i_am_admin, u"Nơi Tôi là Quản trị viên"},
    {filter_where_i_am_not_admin, u"Nơi Tôi không là Quản trị viên"},
    {tooltip_registration_open, u"Đăng ký Đang mở"},
    {tooltip_registration_closed, u"Đăng ký Đã đóng"},
    {tooltip_tournament_active, u"Giải đấu Đang hoạt động"},
    {tooltip_tournament_closed, u"Giải đấu Đã đóng"},
    {load_more_button, u"Tải Thêm"},
    {no_tournaments_for_filter, u"Không tìm thấy giải đấu nào cho bộ lọc này."},
    {selected_tournament_id_message, u"ID giải đấu đã chọn: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Thống kê"},
    {error_title, u"Lỗi"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Tên & Loại"},
    {tab_match_results, u"Kết quả Trận đấu"},
    {tab_player_rights, u"Quyền Người chơi"},
    {tab_special_group, u"Nhóm Đặc biệt"},
    {tab_winner, u"Người thắng cuộc"},
    {tab_location, u"Vị trí"},
    {tab_other, u"Khác"},
    {tab_post, u"Bài viết"},
    {tab_test_delete, u"Thử/Xóa"},
    {progress_label, u"Tiến độ: đã hoàn thành {1} %."},
    {estimated_time_to_finish_label, u"Thời gian ước tính để hoàn thành: {1} giờ & {2} phút."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID Giải đấu: {1}"},
    {tournament_name_display, u"Tên: {1}"},
    {registered_players_with_max_label, u"Người chơi đã đăng ký: {1} trong số tối đa {2}"},
    {registered_players_label, u"Người chơi đã đăng ký: {1}"},
    {registration_status_display, u"Trạng thái đăng ký: {1}"},
    {tournament_status_label, u"Trạng thái Giải đấu: {1}"},
    {tournament_status_playing, u"Giải đấu vẫn đang diễn ra"},
    {tournament_status_closed, u"Giải đấu đã đóng"},
    {created_date_label, u"Đã tạo: {1}"},
    {organizer_label, u"Nhà tổ chức: {1}"},
    {address_copied_message, u"Đã sao chép địa chỉ"},
    {latitude_label, u"Vĩ độ"},
    {longitude_label, u"Kinh độ"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Tên Giải đấu:"},
    {tournament_type_label, u"Loại Giải đấu:"},
    {number_of_courts_label, u"Số Sân:"},
    {court_singular, u"sân"},
    {court_plural, u"sân"},
    {average_match_result_label, u"Kết quả Trận đấu Trung bình:"},
    {games_per_hour_label, u"Số Game mỗi Giờ trên Một Sân:"},
    {announce_end_of_round_label, u"Thông báo Kết thúc Vòng đấu:"},
    {announce_option_no, u"1. Không"},
    {announce_option_yes_no_service, u"2. Có, không kèm giao bóng"},
    {announce_option_yes_with_service, u"3. Có, kèm giao bóng"},
    {players_can_enter_results_label, u"Người chơi có thể nhập kết quả trận đấu không?"},
    {other_players_can_see_tournament_label, u"Người chơi khác có thể xem giải đấu của bạn không?"},
    {max_players_label, u"Số người chơi đăng ký tối đa:"},
    {max_players_no_limit, u"Không giới hạn"},
    {player_name_display_label, u"Hiển thị Tên Người chơi:"},
    {display_option_full, u"Tên đầy đủ"},
    {display_option_abbreviated, u"Tên viết tắt"},
    {skip_matches_in_special_group_label,
        u"Bỏ qua các trận mà 2 người chơi thuộc nhóm đặc biệt sẽ chơi cùng nhau?"},
    {skip_matches_out_of_special_group_label,
        u"Bỏ qua các trận mà 2 người chơi không thuộc nhóm đặc biệt sẽ chơi cùng nhau?"},
    {winner_determination_label, u"Người thắng cuộc của giải đấu sẽ được xác định theo:"},
    {winner_option_from_all, u"1 người từ tất cả người chơi"},
    {winner_option_outside_special, u"1 người ngoài nhóm đặc biệt"},
    {winner_option_separately, u"2 người riêng biệt (1 từ nhóm đặc biệt và 1 từ bên ngoài)"},
    {min_matches_for_winner_label,
        u"Số trận tối thiểu một người chơi phải chơi để được công nhận là người thắng cuộc:"},
    {can_suspended_player_win_label,
        u"Người chơi đang bị đình chỉ có thể được công nhận là người thắng cuộc không?"},
    {location_tap_to_move_label, u"Vị trí (chạm vào bản đồ để di chuyển):"},
    {not_authorized_to_change_location, u"Bạn không được phép thay đổi vị trí."},
    {cannot_change_location_after_closing,
        u"Không thể thay đổi vị trí sau khi đã đóng quá 24 giờ."},
    {show_payment_control_label, u"Hiển thị việc kiểm soát lệ phí tham gia đã thanh toán?"},
    {allow_final_match_label,
        u"Sau khi giải đấu đóng, cho phép một trận chung kết để xác định cặp đấu xuất sắc nhất?"},
    {when_enough_players_available_label, u"Khi có đủ người chơi:"},
    {draw_immediately_option,
        u"Bốc thăm trận tiếp theo ngay lập tức. Tùy chọn này làm giảm tính đa dạng."},
    {wait_to_draw_option, u"Chờ bốc thăm cho đến khi tất cả các trận đã được chơi."},
    {create_post_label,
        u"Tạo một bài viết riêng cho giải đấu này (chỉ dành cho quản trị viên trang web)"},
    {welcome_text_label, u"Văn bản chào mừng cho giải đấu. Cho phép HTML. (Chỉ quản trị viên)"},
    {welcome_text_hint, u"Nhập văn bản chào mừng tại đây..."},
    {reset_tournament_warning,
        u"Đánh dấu ô này sẽ xóa tất cả kết quả trận đấu và đưa giải đấu về trạng thái mở đăng ký. "
        u"Nhờ tùy chọn này, bạn có thể thử nghiệm diễn biến của giải đấu với khả năng quay về "
        u"trạng thái mặc định. (Thay đổi không thể hoàn tác!)"},
    {delete_tournament_warning,
        u"Đánh dấu ô này sẽ xóa bản ghi giải đấu sau khi lưu. (Thay đổi không thể hoàn tác!)"},
    {confirm_reset_title, u"Xác nhận Đặt lại"},
    {confirm_reset_content,
        u"Bạn có chắc chắn muốn xóa tất cả kết quả trận đấu và mở lại đăng ký không? Không thể "
        u"hoàn tác thao tác này."},
    {confirm_deletion_title, u"Xác nhận Xóa"},
    {confirm_deletion_content,
        u"Bạn có chắc chắn muốn xóa toàn bộ giải đấu không? Không thể hoàn tác điều này!"},
    {confirm_button, u"Xác nhận"},
    {not_authorized_generic, u"Bạn không được phép thay đổi các tham số của giải đấu này."},
    {cannot_change_params_after_closing,
        u"Không thể thay đổi các tham số của giải đấu sau khi đã đóng quá 24 giờ."},
    {variables_for_estimation_note, u"– Các biến dùng để ước tính thời điểm kết thúc giải đấu."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Bạn không được phép thay đổi các tham số của giải đấu số {1}."},
    {location_coordinates_label, u"Vĩ độ: {1}, Kinh độ: {2}"},
    // Tournament description view
    {read_more_button, u"Đọc Thêm"},
    {read_less_button, u"Thu gọn"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Bước 1: Tham gia Giải đấu"},
    {wizard_step1_desc,
        u"Là nhà tổ chức, bạn thường tham gia thi đấu trong giải. Nếu bạn chỉ quản lý giải đấu, "
        u"bạn có thể bỏ qua bước này."},
    {wizard_btn_join, u"Tham gia"},
    {wizard_btn_skip, u"Bỏ qua"},
    {wizard_step2_title, u"Bước 2: Thêm Người chơi"},
    {wizard_step2_desc, u"Bạn có {1} người chơi. Bạn cần tối thiểu {2} để bắt đầu."},
    {wizard_btn_add_from_db, u"Thêm từ CSDL"},
    {wizard_btn_register_new, u"Đăng ký Mới"},
    {wizard_step3_title, u"Bước 3: Đóng Đăng ký"},
    {wizard_step3_desc,
        u"Bạn đã có đủ người chơi. Hãy đóng đăng ký để chuẩn bị lịch thi đấu của giải."},
    {wizard_btn_close_registration, u"Đóng Đăng ký"},
    {wizard_step4_title, u"Bước 4: Bắt đầu Thi đấu"},
    {wizard_step4_desc,
        u"Đăng ký đã đóng. Hãy chuyển đến tab 'Đang diễn ra' để tạo vòng đấu đầu tiên."},
    {wizard_btn_go_to_ongoing, u"Đến Các Trận Đang diễn ra"},
    {wizard_snack_select_ongoing, u"Vui lòng chọn tab 'Đang diễn ra' ở phía dưới."},
    {wizard_error_msg, u"Lỗi: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID TRẬN ĐẤU:{1} {2} bắt đầu chơi trước."},
    {team_1_label, u"Đội 1"},
    {team_2_label, u"Đội 2"},
    {position_L1, u"T1"},
    {position_R1, u"P1"},
    {position_L2, u"T2"},
    {position_R2, u"P2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Nhập Kết quả"},
    {hide_checkbox_label, u"Ẩn"},
    {score_1_label, u"Điểm 1"},
    {score_2_label, u"Điểm 2"},
    {no_matches_to_play, u"Hiện không có trận đấu nào để chơi."},
    {matches_not_drawn_yet, u"Các trận đấu chưa được bốc thăm."},
    {close_registration_to_draw,
        u"Khi bạn đóng đăng ký người chơi, việc bốc thăm trận đấu sẽ diễn ra."},
    {tournament_is_closed, u"Giải đấu đã đóng."},
    {error_during_request, u"Lỗi trong quá trình yêu cầu: {1}"},
    {an_error_occurred, u"Đã xảy ra lỗi: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Là nhà tổ chức giải đấu, giờ đây bạn có thể:"},
    {continue_to_next_round_button, u"Tiếp tục sang vòng tiếp theo"},
    {hide_message_button, u"Ẩn thông báo này"},
    {special_group_notice_title,
        u"Cấu hình yêu cầu mỗi đội phải có một người chơi được chọn từ Nhóm Đặc biệt. Nhóm Đặc "
        u"biệt không có đủ người chơi."},
    {special_group_notice_do_at_least, u"Hãy thực hiện ít nhất một trong các việc sau:"},
    {special_group_notice_option1, u"1. Thêm đủ số lượng người chơi cần thiết vào Nhóm Đặc biệt."},
    {special_group_notice_option2,
        u"2. Thay đổi cài đặt của tham số này: Chỉnh sửa Giải đấu ... ->Nhóm Đặc biệt->Bỏ qua các "
        u"trận mà 2 người chơi không thuộc nhóm đặc biệt sẽ chơi cùng nhau?"},
    // Final four
    {select_final_pairings_title, u"CHỌN CÁC CẶP ĐẤU CUỐI CÙNG"},
    {confirm_pairings_button, u"Xác nhận Cặp đấu"},
    {final_match_title, u"Trận Chung kết"},
    {points_label, u"Điểm"},
    {save_result_button, u"Lưu Kết quả"},
    {final_result_label, u"Kết quả Chung kết"},
    {edit_final_result_tooltip, u"Chỉnh sửa Kết quả Chung kết"},
    // Players table and player options
    {players_count_header, u"Người chơi ({1})"},
    {registration_status, u"Đăng ký đang {1}"},
    {registration_max_players_reached, u", nhưng đã đạt số người chơi tối đa"},
    {no_players_yet, u"Chưa có người chơi nào đăng ký tham gia giải đấu."},
    {col_order, u"Thứ tự"},
    {col_state, u"Trạng thái"},
    {col_match_count, u"Số trận"},
    {col_won, u"Thắng"},
    {col_lost, u"Thua"},
    {col_ratio, u"Tỷ lệ"},
    {col_trend, u"Xu hướng"},
    {col_payment, u"Thanh toán"},
    {col_residue, u"Còn lại"},
    {log_in_tournament, u"Tham gia Giải đấu"},
    {log_out_tournament, u"Rời khỏi Giải đấu"},
    {add_player_from_db, u"Thêm người chơi từ cơ sở dữ liệu"},
    {register_new_player, u"Đăng ký và thêm người chơi mới"},
    {remove_player_from_tournament, u"Xóa người chơi khỏi giải đấu"},
    {suspend_player_game, u"Tạm dừng lượt chơi của người chơi"},
    {restore_player_game, u"Khôi phục lượt chơi của người chơi"},
    {add_player_special_group, u"Thêm người chơi vào nhóm đặc biệt"},
    {remove_player_special_group, u"Xóa người chơi khỏi nhóm đặc biệt"},
    {confirm_payment, u"Xác nhận thanh toán"},
    {remove_payment, u"Xóa thanh toán"},
    // Played games
    {filter_by_player_label, u"Lọc theo người chơi:"},
    {no_matches_played_yet, u"Chưa có trận đấu nào được chơi."},
    {match_id_display, u"ID TRẬN ĐẤU: {1}"},
    {edit_match_results_tooltip, u"Chỉnh sửa kết quả trận đấu"},
    // Player statistics
    {please_select_a_player, u"Vui lòng chọn một người chơi:"},
    {statistical_data_for_player, u"Dữ liệu thống kê cho {1}"},
    {no_players_for_statistics, u"Không có người chơi nào trong giải đấu để hiển thị thống kê."},
    {col_header_player, u"Người chơi"},
    {col_header_team_left, u"Đội\nTrái"},
    {col_header_team_right, u"Đội\nPhải"},
    {col_header_opponent, u"Đối thủ"},
    {col_header_opponent_left, u"Đối thủ\nTrái"},
    {col_header_opponent_right, u"Đối thủ\nPhải"},
    {col_header_total, u"Tổng"},
    // Match result correction
    {edit_match_id_title, u"Chỉnh sửa ID Trận đấu: {1}"},
    {please_enter_valid_scores, u"Vui lòng nhập điểm số hợp lệ."},
    {match_hidden_label, u"(Trận đấu đã ẩn)"},
    {editing_not_allowed, u"Hiện không được phép chỉnh sửa kết quả cho giải đấu này."},
    {no_played_matches_to_edit, u"Không có trận đã chơi nào để chỉnh sửa."},
    // Shown by several match play screens
    {no_tournament_data, u"Không có dữ liệu giải đấu."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Xác nhận Thanh toán"},
    {all_payments_recorded, u"Tất cả các khoản thanh toán đã được ghi nhận."},
    {remove_payments_title, u"Xóa Thanh toán"},
    {no_payments_to_remove, u"Không có khoản thanh toán nào để xóa."},
    {add_to_special_group_title, u"Thêm vào Nhóm Đặc biệt"},
    {no_players_to_select, u"Không có người chơi nào để chọn."},
    {remove_from_special_group_title, u"Xóa khỏi Nhóm Đặc biệt"},
    {special_group_is_empty, u"Nhóm đặc biệt đang trống."},
    {suspend_player_title, u"Tạm dừng Người chơi"},
    {no_active_players_to_suspend, u"Không có người chơi đang hoạt động nào để tạm dừng."},
    {restore_player_title, u"Khôi phục Người chơi"},
    {no_players_to_restore, u"Không có người chơi nào để khôi phục."},
    {all_players_option, u"Tất cả người chơi"},
    {search_player_label, u"Tìm người chơi"},
    {request_failed_message, u"Yêu cầu thất bại: {1}"},
    // Add player page
    {add_player_title, u"Thêm Người chơi"},
    {done_player_added_button, u"Xong. Đã thêm người chơi."},
    {loading_title, u"Đang tải..."},
    // Create player page
    {create_new_player_title, u"Tạo Người chơi Mới"},
    {create_player_button, u"Tạo Người chơi"},
    {first_name_label, u"Tên"},
    {last_name_label, u"Họ"},
    {network_error_registration, u"Lỗi mạng trong quá trình đăng ký: {1}"},
    {outcome_not_known_message,
        u"Thao tác có thể đã được thực hiện; không rõ liệu nó đã được thực hiện hay chưa."},
    {tournament_reload_failed, u"Không thể tải lại giải đấu, trang vẫn hiển thị như trước: {1}"},
    {network_error_joining, u"Lỗi mạng trong quá trình tham gia giải đấu: {1}"},
    // Remove player page
    {remove_player_title, u"Xóa Người chơi"},
    {search_label, u"Tìm kiếm"},
    {no_players_for_removal, u"Không có người chơi nào có thể xóa."},
    {selected_tournament_changed,
        u"Trong lúc đó một giải đấu khác đã được chọn. Không có gì được lưu."},
    {no_tournament_selected_error, u"Chưa chọn giải đấu nào."},
    // Registration page
    {player_registration_title, u"Đăng ký người chơi"},
    {surname_label, u"Họ"},
    {register_button, u"Đăng ký"},
    // Profile editing and deletion
    {display_name_label, u"Tên Hiển thị"},
    {new_password_label, u"Mật khẩu Mới"},
    {repeat_password_label, u"Nhập lại Mật khẩu"},
    {save_changes_button, u"Lưu Thay đổi"},
    {delete_profile_button, u"Xóa Hồ sơ"},
    {delete_profile_dialog_title, u"Xóa Hồ sơ?"},
    {delete_profile_dialog_content,
        u"Thao tác này không thể hoàn tác. Tất cả dữ liệu của bạn sẽ bị xóa vĩnh viễn. Bạn có chắc "
        u"chắn muốn tiếp tục không?"},
    {delete_button_label, u"XÓA"},
    {first_name_required_error, u"Cần nhập tên"},
    {last_name_required_error, u"Cần nhập họ"},
    {display_name_required_error, u"Cần nhập tên hiển thị"},
    {repeat_password_error, u"Vui lòng nhập lại mật khẩu mới"},
    {passwords_do_not_match_error, u"Mật khẩu không khớp"},
    {failed_to_load_profile, u"Không thể tải hồ sơ."},
    {failed_to_delete_profile, u"Không thể xóa hồ sơ."},
    // Create tournament page
    {create_a_new_tournament_title, u"Tạo Giải đấu Mới"},
    {unknown_type_label, u"Loại Không xác định"},
    {confirm_create_tournament_dialog_title, u"Tạo Giải đấu"},
    {confirm_create_tournament_dialog_content,
        u"Bạn có thực sự muốn tạo một giải đấu mới loại \"{1}\" không?"},
    {create_button_label, u"Tạo"},
    {error_loading_tournament_types, u"Lỗi tải các loại giải đấu: {1}"},
    // Add organizer page
    {search_user_label, u"Tìm người dùng"},
    {done_button, u"Xong"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Trợ giúp chung"},
    {help_create_tournament_title, u"Làm thế nào để Tạo Giải đấu?"},
    {help_log_in_tournament_title, u"Làm thế nào để tham gia Giải đấu?"},
    {help_basic_management_tournament_title, u"Quản lý Giải đấu cơ bản"},
    {help_advanced_management_tournament_title, u"Quản lý Giải đấu nâng cao"},
    {help_example1_title, u"Ví dụ 1: đang mở đăng ký"},
    {help_example2_title, u"Ví dụ 2: trong khi diễn ra giải đấu"},
    {help_example3_title, u"Ví dụ 3: đánh đơn đã hoàn tất"},
    {help_example4_title, u"Ví dụ 4: đánh đôi đã hoàn tất"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Bạn có muốn mở giải đấu Ví dụ và được chỉ định làm quản trị viên để thử làm việc với "
        u"giải đấu không?"},
    {next_steps_title, u"Các Bước Tiếp theo"},
    {next_guides_prompt,
        u"Tuyệt vời! Giờ bạn có thể xem qua các hướng dẫn cho hai hoạt động phổ biến nhất, hoặc "
        u"vào thẳng ứng dụng."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Nếu bạn mới đến đây, hãy bắt đầu với phần trợ giúp dưới biểu tượng 'Trợ giúp'.\n(2) "
        u"Nếu không, hãy tự khám phá ứng dụng: mở một giải đấu có sẵn từ cơ sở dữ liệu hoặc tạo "
        u"giải đấu của riêng bạn."},
    {help_general_step2,
        u"Ứng dụng có bốn tab chính:\n(1) 'Giải đấu': chọn giải đấu và cài đặt của chúng.\n(2) "
        u"'Người chơi': quản lý người chơi.\n(3) 'Đang diễn ra': các trận đấu hiện tại và nhập kết "
        u"quả của chúng.\n(4) 'Đã chơi': danh sách các trận đã chơi."},
    {help_create_tournament_step1,
        u"(1) Khi bạn khởi động ứng dụng lần đầu tiên, chưa có giải đấu nào được chọn.\n(2) Giải "
        u"đấu mới được tạo trong tab 'Giải đấu'.\n(3) Nhấn nút 'Thêm'."},
    {help_create_tournament_step2,
        u"(1) Menu cho phép tải một giải đấu có sẵn từ cơ sở dữ liệu.\n(2) Hoặc tạo một giải đấu "
        u"của riêng bạn."},
    {help_create_tournament_step3,
        u"(1) Nhấn nút của loại giải đấu bạn muốn.\n(2) Xác nhận rằng giải đấu sẽ được tạo."},
    {help_create_tournament_step4,
        u"(1) Giải đấu mới được hiển thị trong tab 'Giải đấu'.\n(2) Nó cũng được hiển thị trong "
        u"thư mục 'Chi tiết Giải đấu'.\n(3) Đây là số của giải đấu.\n(4) Đây là nhà tổ chức của "
        u"giải."},
    {help_log_in_tournament_step1,
        u"(1) Hướng dẫn này sử dụng giải đấu mẫu 'Ví dụ 1'.\n(2) Đăng ký cho giải đấu này đang "
        u"mở.\n(3) Nhà tổ chức đóng đăng ký trước khi các trận đấu bắt đầu.\n(4) Đến nay đã có 13 "
        u"người chơi đăng ký."},
    {help_log_in_tournament_step2,
        u"(1) Tab 'Người chơi' liệt kê những người chơi đã đăng ký.\n(2) Nhấn nút này để tự đăng "
        u"ký; khi các trận đấu đã được bốc thăm, bạn sẽ tìm thấy trận của mình trong tab 'Đang "
        u"diễn ra'."},
    {help_log_in_tournament_step3,
        u"(1) Mỗi người chơi tự đăng ký hoặc hủy đăng ký.\n(2) Nhà tổ chức có thể thêm người chơi "
        u"từ cơ sở dữ liệu, hoặc đăng ký người chơi mới rồi thêm họ vào."},
    {help_basic_management_tournament_step1,
        u"(1) Đây là một giải đấu mẫu.\n(2) Đăng ký của giải đã đóng."},
    {help_basic_management_tournament_step2,
        u"(1) Liên kết đăng ký không hoạt động khi đăng ký đã đóng.\n(2) Nhà tổ chức có thể thêm "
        u"từng người chơi từ cơ sở dữ liệu người chơi, kể cả trong khi giải đấu đang diễn ra. Quản "
        u"trị viên trang web có thể hạn chế quyền truy cập vào cơ sở dữ liệu này vì lý do quyền "
        u"riêng tư."},
    {help_basic_management_tournament_step3,
        u"(1) Tại đây nhà tổ chức quyết định liệu người chơi có thể đăng ký hay không."},
    {help_basic_management_tournament_step4,
        u"(1) Chỉ quản trị viên của giải đấu mới có thể thực hiện các điều chỉnh này."},
    {help_basic_management_tournament_step5,
        u"(1) Khi đã chơi đủ số trận, nhà tổ chức kết thúc giải đấu tại đây."},
    {help_advanced_management_tournament_step1,
        u"(1) Đây là một giải đấu mẫu.\n(2) Tab này chứa tất cả các cài đặt của giải đấu."},
    {help_advanced_management_tournament_step2,
        u"(1) Số sân hiện có.\n(2) Tên của giải đấu.\n(3) Loại của giải đấu."},
    {help_advanced_management_tournament_step3,
        u"(1) Các biến dùng để ước tính giải đấu sẽ kéo dài bao lâu."},
    {help_advanced_management_tournament_step4,
        u"(1) Các cài đặt này tạo thành các cặp hỗn hợp (nam + nữ, người lớn + trẻ em).\n(2) Các "
        u"thay đổi được lưu bằng nút lưu, chỉ quản trị viên mới được sử dụng."},
    {help_advanced_management_tournament_step5,
        u"(1) Quyền quản trị viên có thể được cấp cho những người khác."},
    {help_example1_step1,
        u"(1) 13 tay vợt đẳng cấp thế giới, gồm 7 nam và 6 nữ, đã đăng ký.\n(2) Đăng ký vẫn đang "
        u"mở.\n(3) Mọi người dùng đều có thể thay đổi giải đấu mẫu này. Để bắt đầu lại từ cài đặt "
        u"ban đầu, hãy nhấp vào tab 'Giải đấu'."},
    {help_example1_step3, u"(1) Bạn cũng có thể đăng ký tham gia giải đấu này qua liên kết này."},
    {help_example1_step4, u"(1) Đây là tên của nhà tổ chức, người có thể thay đổi mọi cài đặt."},
    {help_example1_step5,
        u"(1) Người chơi có thể tạm nghỉ bất cứ lúc nào và không được xếp trận trong thời gian tạm "
        u"nghỉ (ở đây là người chơi thứ 4).\n(2) Nhà tổ chức có thể theo dõi việc thanh toán lệ "
        u"phí tham gia (ở đây người chơi thứ 2, thứ 4 và thứ 6 đã thanh toán).\n(3) Việc tạm nghỉ, "
        u"thêm người chơi, nhóm đặc biệt và thanh toán được truy cập qua nút này."},
    {help_example1_step6,
        u"(1) Quản trị viên có thể tạm dừng và cho tiếp tục bất kỳ người chơi nào, còn người chơi "
        u"chỉ có thể làm vậy với chính mình; các lần tạm nghỉ được hiển thị trong bảng.\n(2) Nhà "
        u"tổ chức có thể thêm từng người chơi từ cơ sở dữ liệu người chơi, kể cả trong khi giải "
        u"đấu đang diễn ra. Quản trị viên trang web có thể hạn chế quyền truy cập vào cơ sở dữ "
        u"liệu này vì lý do quyền riêng tư.\n(3) Liên kết đăng ký chỉ mở cho những người chơi khác "
        u"khi đăng ký đang mở."},
    {help_example1_step7,
        u"(1) Nhà tổ chức có thể xếp người chơi vào một nhóm đặc biệt (ở đây là tất cả người chơi "
        u"nữ); tên của họ được tô màu nổi bật.\n(2) Các khoản lệ phí tham gia đã ghi nhận được "
        u"quản lý tại đây."},
    {help_example2_step1,
        u"(1) Vẫn là 13 người chơi như trong ví dụ đầu tiên.\n(2) Đăng ký đã đóng.\n(3) Mọi người "
        u"dùng đều có thể thay đổi giải đấu mẫu này. Để bắt đầu lại từ cài đặt ban đầu, hãy nhấp "
        u"vào tab 'Giải đấu'."},
    {help_example2_step2,
        u"(1) Để đặt lại ví dụ, hãy mở tab 'Thử/Xóa'.\n(2) Đánh dấu ô xóa giải đấu.\n(3) Lưu thay "
        u"đổi.\n(4) Chạy lại phần trợ giúp này."},
    {help_example2_step3,
        u"(1) Mỗi người chơi đã chơi 3 hoặc 4 trận. Dấu \"!\" sau con số đánh dấu người chơi chưa "
        u"chơi đủ số trận để được công nhận là người thắng cuộc."},
    {help_example2_step4,
        u"(1) Tại đây bạn đặt số trận mà một người chơi phải chơi để được công nhận là người thắng "
        u"cuộc."},
    {help_example2_step5,
        u"(1) Số game (hoặc điểm) thắng.\n(2) Số game (hoặc điểm) thua.\n(3) Tỷ lệ giữa chúng, "
        u"quyết định thứ hạng.\n(4) Xu hướng: số trận thắng hoặc thua liên tiếp.\n(5) Khi vòng đấu "
        u"sắp đóng: các trận mà mỗi người chơi vẫn còn phải chơi."},
    {help_example2_step6,
        u"(1) Yêu cầu kết thúc vòng đấu của giải sẽ hiển thị thời gian ước tính cho giải đấu."},
    {help_example2_step7,
        u"(1) Để có ước tính đáng tin cậy, hãy xem lại và điều chỉnh các tham số được đánh dấu *."},
    {help_example2_step8,
        u"(1) Các trận đấu được bốc thăm theo số sân hiện có.\n(2) Dòng được tô sáng cho biết số "
        u"và tên của giải đấu cùng người bắt đầu.\n(3) Đội 1 bên trái.\n(4) Đội 1 bên phải: người "
        u"chơi này giao bóng trước.\n(5) Đội 2 bên trái.\n(6) Đội 2 bên phải."},
    {help_example2_step9,
        u"(1) Để bỏ qua một trận, hãy đánh dấu ô này và nhấn Lưu.\n(2) Ô nhập kết quả.\n(3) Nút "
        u"lưu sẽ bốc thăm trận tiếp theo theo cài đặt; chỉ người chơi của trận này, nhà tổ chức "
        u"hoặc quản trị viên trang web mới được sử dụng."},
    {help_example3_step1,
        u"(1) 12 tay vợt của các ví dụ trước chơi cầu lông đơn, không phân biệt giới tính.\n(2) "
        u"Đăng ký đã đóng.\n(3) Mọi người dùng đều có thể thay đổi giải đấu mẫu này. Để bắt đầu "
        u"lại từ cài đặt ban đầu, hãy nhấp vào tab 'Giải đấu'."},
    {help_example3_step3,
        u"(1) Giải đấu đã kết thúc.\n(2) Những người thắng ở hạng mục cặp đôi lý tưởng nhất và "
        u"người thắng ở hạng mục người chơi xuất sắc nhất được công bố."},
    {help_example3_step4,
        u"(1) Người chơi đã chơi số trận khác nhau vì hai người chơi mẫu Mila Varenko và Teodor "
        u"Halvik đã bỏ dở giải đấu giữa chừng.\n(2) Ô đánh dấu bên cạnh tên của Mila Varenko và "
        u"Teodor Halvik cho thấy họ vẫn đang tạm nghỉ."},
    {help_example3_step5,
        u"(1) Số trận đã chơi không quyết định thứ hạng, mà chỉ có tỷ lệ điểm thắng và thua.\n(2) "
        u"Vòng đấu không nhất thiết phải hoàn tất, chẳng hạn khi Mila Varenko và Teodor Halvik "
        u"không quay lại và vòng đấu vòng tròn không thể kết thúc."},
    {help_example3_step6,
        u"(1) Tùy chọn này có thể ngăn một người chơi vắng mặt được công nhận là người thắng "
        u"cuộc."},
    {help_example3_step7,
        u"(1) Bảng tất cả các trận đã chơi.\n(2) Lọc theo người chơi chỉ hoạt động khi bạn đã đăng "
        u"nhập."},
    {help_example3_step8,
        u"(1) Khi đã đặt bộ lọc người chơi, bạn có thể mở thống kê chi tiết của người chơi đó."},
    {help_example3_step9, u"(1) Nhà tổ chức có thể sửa một kết quả đã nhập sai."},
    {help_example4_step1,
        u"(1) 6 tay vợt, gồm 3 nam và 3 nữ, chơi bóng chuyền bãi biển.\n(2) Đăng ký đã đóng.\n(3) "
        u"Giải đấu đã đóng vì vòng đấu đã kết thúc.\n(4) Mọi người dùng đều có thể thay đổi giải "
        u"đấu mẫu này. Để bắt đầu lại từ cài đặt ban đầu, hãy nhấp vào tab 'Giải đấu'."},
    {help_example4_step3,
        u"(1) Số trận mà người chơi đã chơi rất khác nhau; điều này là do cài đặt của nhóm đặc "
        u"biệt."},
    {help_example4_step4,
        u"(1) Cài đặt này không cho hai thành viên của nhóm đặc biệt vào cùng một cặp (không có "
        u"cặp nữ + nữ).\n(2) Cài đặt này cho phép các cặp gồm hai người chơi ngoài nhóm đặc biệt "
        u"(cặp nam + nam)."},
    {help_example4_step5,
        u"(1) Chuyển sang tab 'Đã chơi'.\n(2) Một người chơi nữ được chọn làm bộ lọc.\n(3) Cô ấy "
        u"chỉ đánh cặp với nam, trong khi đối thủ của cô là các cặp nam + nữ hoặc nam + nam."},
    {help_example4_step6,
        u"(1) Thống kê của cô ấy, đọc từng dòng.\n(2) Mỗi dòng bắt đầu bằng tên của người chơi "
        u"kia.\n(3) Cột này đếm số trận mà người chơi đó là đồng đội bên trái của cô.\n(4) Cột này "
        u"đếm số trận mà người chơi đó là đồng đội bên phải của cô."},
    {help_example4_step7,
        u"(1) Cột này đếm số trận đấu với người chơi đó.\n(2) Cột này cộng số trận làm đồng đội và "
        u"làm đối thủ.\n(3) Bảng cho thấy cô ấy chưa bao giờ đánh cặp với một người nữ và đã chơi "
        u"một lần với mỗi người nam.\nNhư vậy, vòng đấu của giải, vốn yêu cầu mọi người chơi với "
        u"mọi người trong phạm vi cài đặt cho phép, đã được đóng."},
    {help_example4_step8,
        u"(1) Một vòng đấu kết thúc khi không còn người chơi nào có trận phải chơi. Trong đánh "
        u"đôi, vòng đấu cũng có thể kết thúc khi có tối đa 3 người chơi còn 1 trận, nếu không thể "
        u"tìm được 4 người chơi chưa từng chơi cùng nhau."},
    {help_example4_step9,
        u"(1) Bộ lọc được đặt cho một trong những người chơi nam.\n(2) Những người chơi nam đã "
        u"chơi nhiều hơn 2 trận so với các thành viên của nhóm đặc biệt (những người chơi nữ)."},
    {help_example4_step10,
        u"(1) Người chơi nam này đã chơi với mọi người chơi, và lượt giao bóng được luân phiên "
        u"đều."},
    {help_example4_step11,
        u"(1) Cần thêm bao nhiêu trận để mỗi cặp gặp nhau hai lần, sao cho lượt giao bóng được "
        u"luân phiên? Hãy thử tham số này."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Ứng dụng này giúp bạn quản lý các Giải đấu Zenqua."},
    {intro_slide1_subtitle,
        u"Bạn có thể tổ chức chúng ở các môn thể thao như quần vợt, padel, cầu lông, squash hoặc "
        u"bóng chuyền bãi biển."},
    {intro_slide2_title, u"Trong các Giải đấu Zenqua, không ai bị loại."},
    {intro_slide2_subtitle,
        u"Mọi người đều thi đấu với tất cả những người khác — đôi khi nhiều hơn một lần, tùy theo "
        u"số lượng người chơi."},
    {intro_slide3_title,
        u"Tất cả dữ liệu giải đấu được lưu trữ trên đám mây để chia sẻ với những người chơi khác."},
    {intro_slide3_subtitle, u"Bạn có thể chọn vị trí lưu trữ đám mây trong phần cài đặt."},
    {intro_slide4_title, u"Bạn có thể tạo giải đấu của riêng mình trong ứng dụng này."},
    {intro_slide4_subtitle,
        u"Mỗi đám mây có thể hỗ trợ các môn thể thao khác nhau và phân quyền cho người dùng."},
    {intro_slide5_title, u"Mỗi giải đấu có thể khác nhau nhờ các cài đặt linh hoạt."},
    {intro_slide5_subtitle, u"Bạn thậm chí có thể mô phỏng giải đấu trước ở chế độ thử nghiệm."},
    {intro_slide6_title, u"Xác định một nhóm đặc biệt để tùy chỉnh việc ghép cặp trận đấu."},
    {intro_slide6_subtitle,
        u"Ví dụ, chỉ cho phép các cặp hỗn hợp hoặc các kết hợp người lớn + trẻ em."},
    {intro_slide7_title, u"Người chơi có thể tự đăng ký, báo cáo kết quả hoặc tạm dừng tham gia."},
    {intro_slide7_subtitle, u"Các thao tác này phụ thuộc vào quyền được đặt trên đám mây."},
    {intro_slide8_title, u"Người thắng cuộc là người chơi có tỷ lệ thắng-thua tốt nhất."},
    {intro_slide8_subtitle,
        u"Có thể có nhiều người thắng cuộc tùy theo cài đặt nhóm đặc biệt hoặc một trận chung "
        u"kết."},
    {intro_title_not_found, u"Không tìm thấy tiêu đề"},
    {intro_subtitle_not_found, u"Không tìm thấy phụ đề"},
    {intro_asset_not_found, u"Không tìm thấy tài sản:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Trợ giúp và chia sẻ"},
    {player_options_button, u"Tùy chọn người chơi"},
    {settings_menu_button, u"Cài đặt"},
    {tournament_options_button, u"Tùy chọn giải đấu"},
};

// The macro names the array, so it has to stay below the closing brace of kTexts. At namespace
// scope it can expand to declarations only, so it adds no statement to the constructor. An edit to
// the texts must keep the argument places intact: wizard_step2_desc has {1} for the players
// present and {2} for the minimum, so 3 and 4 read "Bạn có 3 người chơi. Bạn cần tối thiểu 4 để
// bắt đầu." Swapping the two numbers would still give a fluent sentence, but a false one.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is computed by the compiler: indexTexts has to stay usable in a
// constant expression, and an entry it cannot evaluate stops the build instead of failing at run
// time. The result is constant-initialised, so it is already filled if a catalogue object is
// constructed during the start-up of another source file. It has static storage and lives until
// the program ends, so a catalogue object cannot outlive it. The unnamed namespace keeps kTexts
// and kTable local to this source file, so another language can use the same two names without a
// clash at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The language code and the table must belong together, because this is the one place where the
// Vietnamese texts are tied to "vi"; nothing here compares the two. QStringLiteral builds the
// string data at compile time, so the code costs no conversion or allocation when the object is
// made. Both arguments are ready before the base constructor runs, so the base may read the table
// at once. Creating several objects does not index the texts again, since each one passes the same
// kTable.
AppLocalizationsVi::AppLocalizationsVi()
    : AppLocalizations(QStringLiteral("vi"), kTable)
{ }

} // namespace zq::app
