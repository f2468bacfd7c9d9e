/*
 * Supplies the Indonesian wording of the user interface as a constant array pairing each listed
 * key with a UTF-16 text. The array goes through a check macro, is turned into a language table
 * during compilation, and reaches the base class through the constructor together with the
 * language code. Edits therefore belong in the array rows; the three statements after it follow
 * from them. Literals split over lines join without a separator, so the space before a closing
 * quote matters. Some texts are fragments whose outer spaces count: website_list_prompt_start ends
 * with one and website_list_prompt_end begins with one.
 */
#include "app/l10n/app_localizations_id.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Sesi Anda telah berakhir. Silakan login kembali."},
    {change_not_kept_message,
        u"Perubahan ini tidak dapat disimpan dan akan hilang saat program ditutup."},
    {sign_out_not_kept_message,
        u"Anda sudah keluar untuk saat ini, tetapi data masuk tidak dapat dihapus dari komputer "
        u"ini: saat program dijalankan berikutnya, Anda akan masuk kembali."},
    {server_error_occurred, u"Terjadi kesalahan di server."},
    {operation_failed_message, u"Operasi gagal"},
    {action_completed_successfully, u"Tindakan berhasil diselesaikan."},
    {error_tournament_data_load_failed, u"Data turnamen tidak dapat dimuat."},
    // Error texts
    {error_add_admin_tournament_closed,
        u"Tidak dapat menambahkan penyelenggara: turnamen sudah ditutup."},
    {error_add_player_forbidden, u"Anda tidak memiliki izin untuk menambahkan pemain."},
    {error_add_player_tournament_closed,
        u"Turnamen sudah ditutup. Tidak dapat menambahkan pemain baru."},
    {error_auth_forbidden, u"Dilarang."},
    {error_auth_insufficient_permissions, u"Izin tidak mencukupi."},
    {error_auth_not_authenticated, u"Pengguna belum diautentikasi."},
    {error_auth_not_authorized, u"Tidak berwenang."},
    {error_auth_not_logged_in, u"Belum login."},
    {error_auth_unauthorized, u"Tidak diizinkan."},
    {error_auth_unauthorized_or_expired, u"Token tidak sah atau sudah kedaluwarsa."},
    {error_bad_data, u"Data salah."},
    {error_create_failed, u"Pembuatan turnamen gagal."},
    {error_create_missing_type, u"Tipe turnamen hilang."},
    {error_db_save_result_failed, u"Kesalahan database saat menyimpan hasil."},
    {error_db_update_failed, u"Gagal memperbarui turnamen."},
    {error_delete_profile_admin_forbidden, u"Admin tidak dapat dihapus melalui endpoint ini."},
    {error_delete_profile_failed, u"Gagal menghapus profil pengguna."},
    {error_delete_profile_not_logged_in, u"Anda harus login untuk menghapus profil."},
    {error_edit_match_forbidden, u"Anda tidak memiliki izin untuk mengedit pertandingan ini."},
    {error_edit_match_results_closed, u"Opsi untuk mengubah hasil pertandingan sudah ditutup."},
    {error_example_tournament_not_found, u"Turnamen contoh tidak ditemukan."},
    {error_forgot_password_email_required, u"Alamat email wajib diisi."},
    {error_forgot_password_send_failed, u"Tidak dapat mengirim tautan reset."},
    {error_google_login_audience_mismatch, u"Audiens token tidak cocok."},
    {error_google_login_invalid_token, u"Token ID Google tidak valid."},
    {error_google_login_missing_email, u"Email tidak ada dalam payload token."},
    {error_google_login_missing_token, u"Token ID Google tidak ada."},
    {error_google_login_user_creation_failed, u"Tidak dapat membuat akun pengguna."},
    {error_invalid_action, u"Tindakan tidak valid."},
    {error_invalid_data, u"Data tidak valid."},
    {error_invalid_example_number, u"Nomor contoh tidak valid."},
    {error_invalid_tournament_id, u"ID turnamen tidak valid."},
    {error_invalid_tournament_statistics, u"Statistik turnamen tidak valid."},
    {error_login_invalid_credentials, u"Detail login tidak valid."},
    {error_login_missing_credentials, u"Email dan kata sandi wajib diisi."},
    {error_match_not_found, u"Pertandingan tidak ditemukan."},
    {error_missing_tournament_id, u"ID turnamen hilang."},
    {error_missing_tournament_or_player_id, u"ID turnamen atau pemain tidak ada."},
    {error_not_admin_permission, u"Anda tidak memiliki izin untuk mengubah turnamen ini."},
    {error_payment_not_found, u"Pembayaran tidak ditemukan."},
    {error_post_creation_forbidden,
        u"Anda tidak memiliki hak yang diperlukan untuk membuat postingan."},
    {error_profile_passwords_do_not_match, u"Kata sandi tidak cocok."},
    {error_registration_creation_failed, u"Kesalahan saat membuat akun."},
    {error_registration_email_exists, u"Pengguna dengan email ini sudah ada."},
    {error_registration_incomplete_data, u"Data tidak lengkap."},
    {error_registration_is_closed, u"Pendaftaran untuk turnamen ini sudah ditutup."},
    {error_registration_max_players, u"Jumlah pemain maksimum telah tercapai."},
    {error_remove_player_has_played,
        u"Pemain sudah memainkan pertandingan dan tidak dapat dihapus."},
    {error_remove_player_not_in_tournament, u"Pemain tidak terdaftar di turnamen."},
    {error_special_group_add_closed, u"Opsi untuk menambahkan ke grup khusus sudah ditutup."},
    {error_suspend_player_forbidden, u"Anda tidak diizinkan menonaktifkan pemain ini."},
    {error_suspend_player_tournament_closed,
        u"Penonaktifan sementara sudah ditutup untuk turnamen ini."},
    {error_toggle_reg_not_enough_players,
        u"Turnamen tidak memiliki cukup pemain untuk menutup pendaftaran."},
    {error_toggle_reg_when_tournament_closed,
        u"Pendaftaran tidak dapat dibuka jika turnamen sudah ditutup."},
    {error_toggle_tournament_when_reg_open,
        u"Turnamen tidak dapat ditutup selama pendaftaran pemain masih terbuka."},
    {error_toggle_unknown_action, u"Jenis tindakan toggle tidak dikenal."},
    {error_tournament_closed_for_changes, u"Turnamen sudah ditutup. Perubahan tidak diizinkan."},
    {error_tournament_is_closed, u"Turnamen sudah ditutup."},
    {error_tournament_not_found, u"Turnamen tidak ditemukan."},
    {error_unregister_player_has_played,
        u"Pemain tidak dapat dihapus karena sudah memainkan pertandingan."},
    {error_user_not_found, u"Pengguna tidak ditemukan."},
    // Success texts
    {all_players_restored_successfully, u"Semua pemain telah melanjutkan partisipasi."},
    {all_players_suspended_successfully,
        u"Semua pemain telah menangguhkan partisipasi untuk sementara."},
    {example_organizer_added_successfully,
        u"Anda telah ditambahkan sebagai penyelenggara. Memuat turnamen..."},
    {google_login_successful, u"Login Google berhasil."},
    {login_successful, u"Login berhasil."},
    {match_result_changed_successfully, u"Hasil pertandingan no. {1} telah diubah."},
    {match_result_updated_successfully, u"Hasil pertandingan disimpan."},
    {notification_hidden_successfully, u"Notifikasi disembunyikan."},
    {organizer_added_successfully, u"Hak penyelenggara telah diberikan."},
    {password_reset_sent_successfully,
        u"Jika alamat ini terdaftar, Anda akan menerima email berisi petunjuk reset."},
    {payment_recorded_successfully, u"Pembayaran dicatat."},
    {payment_removed_successfully, u"Pembayaran untuk {1} telah dihapus."},
    {player_added_to_special_group_successfully, u"Pemain ditambahkan ke grup khusus."},
    {player_added_to_tournament_successfully, u"Pemain {1} telah ditambahkan ke turnamen."},
    {player_already_in_special_group, u"Pemain sudah ada di grup khusus."},
    {player_not_in_special_group, u"Pemain tidak ada di grup khusus."},
    {player_removed_from_special_group_successfully, u"Pemain dihapus dari grup khusus."},
    {player_removed_from_tournament_successfully, u"Pemain {1} telah dihapus dari turnamen."},
    {profile_deleted_successfully, u"Profil berhasil dihapus."},
    {profile_updated_successfully, u"Profil berhasil diperbarui."},
    {registration_toggled_successfully, u"Status pendaftaran turnamen telah diubah."},
    {round_continued_successfully, u"Babak akan dilanjutkan."},
    {single_player_restored_successfully, u"{1} telah melanjutkan partisipasi."},
    {single_player_suspended_successfully, u"{1} telah menangguhkan partisipasi untuk sementara."},
    {tokens_refreshed_successfully, u"Token berhasil diperbarui."},
    {tournament_created_successfully, u"Turnamen berhasil dibuat."},
    {tournament_deleted_successfully, u"Turnamen telah dihapus."},
    {tournament_ended_successfully, u"Turnamen kini telah berakhir."},
    {tournament_registered_success, u"Anda berhasil masuk ke turnamen."},
    {tournament_state_toggled_successfully, u"Status buka/tutup turnamen telah diubah."},
    {tournament_unregistered_success, u"Anda telah dikeluarkan dari turnamen."},
    {tournament_updated_successfully, u"Turnamen berhasil diperbarui."},
    {user_registered_successfully, u"Pengguna berhasil didaftarkan dan login."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Turnamen Zenqua"},
    {copy_address_tooltip, u"Salin alamat"},
    {filter_tournaments_tooltip, u"Saring turnamen"},
    {next_page_tooltip, u"Halaman berikutnya"},
    {previous_page_tooltip, u"Halaman sebelumnya"},
    {rating_star_label, u"{1} dari 5 bintang"},
    {location_permission_title, u"Izin Lokasi"},
    {location_permission_content,
        u"Aplikasi ini menggunakan lokasi Anda untuk merekomendasikan turnamen di sekitar Anda. "
        u"Silakan izinkan akses lokasi di pengaturan perangkat Anda."},
    {ok_button, u"OK"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Gagal memuat detail turnamen (kode status: {1})"},
    // Language
    {select_language_dialog_title, u"Pilih Bahasa"},
    // Rating prompt
    {rate_us_content, u"Bagaimana Anda menilai aplikasi Zenqua Tournament?"},
    {submit_button, u"Kirim"},
    // Website choice
    {pre_selection_title, u"Pemilihan Situs Web"},
    {pre_selection_info_text,
        u"Sekarang Anda akan diminta memilih situs web. Jika Anda tidak yakin harus memilih yang "
        u"mana, cukup pilih yang pertama dalam daftar."},
    {which_website_question, u"Situs web mana yang harus saya pilih di sini?"},
    {help_title, u"Bantuan"},
    {help_select_website_content,
        u"Ini adalah situs web klub Anda atau milik perorangan, di mana:\n- Semua alamat yang "
        u"tercantum memenuhi dua syarat yang dapat diatur di plugin berikut:\n- Visibilitasnya "
        u"diaktifkan dalam daftar ini\n- Siapa pun dapat mendaftar sebagai pemain\n\nSitus web "
        u"diurutkan berdasarkan jarak dari lokasi Anda."},
    {website_list_prompt_start,
        u"Apakah Anda juga ingin situs Anda tercantum di sini? Kalau begitu, instal plugin "},
    {website_list_prompt_link_text, u"Turnamen Zenqua"},
    {website_list_prompt_end, u" di situs web Anda."},
    {search_websites_label, u"Cari situs web dari daftar di bawah"},
    {select_website_hint, u"Pilih situs web dari daftar"},
    {or_separator, u"ATAU"},
    {enter_website_manual_label, u"Masukkan situs web yang diawali https:// atau http://"},
    {please_enter_website_error, u"Silakan masukkan atau pilih alamat situs web."},
    {selected_page_message, u"Halaman yang dipilih {1}"},
    {web_details_title, u"Detail web"},
    {supported_games_label, u"Permainan yang didukung:"},
    {location_label, u"Lokasi"},
    {none_label, u"- Tidak ada"},
    {close_button, u"Tutup"},
    {location_services_disabled, u"Layanan lokasi dinonaktifkan."},
    {location_timeout_message, u"Lokasi Anda tidak dapat ditentukan tepat waktu."},
    {location_permission_denied, u"Izin lokasi ditolak"},
    {location_permission_denied_forever, u"Izin lokasi ditolak secara permanen."},
    {failed_to_reach_website,
        u"Gagal menjangkau situs web yang diberikan atau mendapatkan konfigurasi. Silakan periksa "
        u"alamatnya."},
    {unexpected_error_website_reg, u"Terjadi kesalahan tak terduga saat pendaftaran situs web."},
    // QR scanner
    {point_camera_at_qr_code, u"Arahkan kamera ke kode QR"},
    {no_camera_available, u"Tidak ada kamera yang tersedia."},
    // Tournament toggle button
    {close_registration_button, u"Tutup pendaftaran"},
    {reopen_registration_button, u"Buka kembali pendaftaran"},
    {start_final_match_button, u"Mulai pertandingan final"},
    {reopen_tournament_button, u"Buka kembali turnamen"},
    {back_to_drawn_matches_button, u"Kembali ke pertandingan yang sudah diundi"},
    {processing_request, u"Memproses permintaan..."},
    {finalizing_match_draw, u"Menyelesaikan undian pertandingan, harap tunggu..."},
    {server_timeout_error, u"Server terlalu lama merespons. Silakan coba lagi nanti."},
    {finalization_error, u"Kesalahan saat finalisasi."},
    // Tournament log in/out
    {log_in_out_title, u"Masuk/keluar"},
    {loading_data_message, u"Memuat data…"},
    {missing_token_or_id_error,
        u"Tidak dapat melakukan tindakan. Token atau ID turnamen tidak ada."},
    // Shared texts
    {cancel_button, u"Batal"},
    {save_button, u"Simpan"},
    {continue_button, u"Lanjutkan"},
    {skip_button, u"Lewati"},
    {yes, u"Ya"},
    {no, u"Tidak"},
    {error_prefix, u"Kesalahan: "},
    {network_error, u"Kesalahan jaringan: {1}"},
    {not_authenticated_error, u"Belum diautentikasi. Silakan login."},
    {could_not_load_config_message, u"Tidak dapat memuat konfigurasi dari situs web."},
    {sign_in_not_kept_message,
        u"Anda sudah masuk untuk saat ini, tetapi data masuk tidak dapat disimpan di komputer ini: "
        u"saat program dijalankan berikutnya, Anda harus masuk kembali."},
    {unknown_player, u"Pemain Tidak Dikenal"},
    {email_label, u"E-mail"},
    {password_label, u"Kata Sandi"},
    {col_name, u"Nama"},
    {sign_in_menu, u"Login"},
    {edit_profile_menu, u"Edit profil"},
    {rate_us_title, u"Beri kami nilai"},
    {load_tournament_menu, u"Muat turnamen dari database"},
    {tournament_detail_title, u"Detail Turnamen"},
    {end_tournament_button, u"Akhiri turnamen"},
    {filter_no_filter, u"Tanpa Filter"},
    {app_name_styled, u"TURNAMEN ZENQUA"},
    {registration_open, u"terbuka"},
    {registration_closed, u"ditutup"},
    {winner_plural, u"Pemenang"},
    {winner_category_ideal_couple, u"Pemenang dalam kategori pasangan paling ideal: "},
    {game_singles_tennis, u"Tenis Tunggal"},
    {game_doubles_tennis, u"Tenis Ganda"},
    {game_singles_badminton, u"Bulu Tangkis Tunggal"},
    {game_doubles_badminton, u"Bulu Tangkis Ganda"},
    {game_singles_table_tennis, u"Tenis Meja Tunggal"},
    {game_doubles_table_tennis, u"Tenis Meja Ganda"},
    {game_singles_padel, u"Padel Tunggal"},
    {game_doubles_padel, u"Padel Ganda"},
    {game_beach_volleyball, u"Voli Pantai"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnamen"},
    {players_bottom_nav, u"Pemain"},
    {ongoing_bottom_nav, u"Berlangsung"},
    {played_bottom_nav, u"Dimainkan"},
    {ongoing_matches_title, u"Pertandingan Berlangsung"},
    {matches_played_title, u"Pertandingan yang Dimainkan"},
    {reload_tournament_data_tooltip, u"Muat Ulang Data Turnamen"},
    {help_guides_menu_title, u"Panduan Bantuan"},
    {run_intro_again_menu, u"Jalankan intro lagi"},
    {copy_link_menu, u"Salin tautan dan petunjuk"},
    {share_qr_menu, u"Bagikan lewat QR"},
    {scan_qr_gallery_menu, u"Pindai QR dari galeri"},
    {scan_qr_camera_menu, u"Pindai QR dengan kamera"},
    {could_not_open_link, u"Tidak dapat membuka tautan: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Pembaruan Tersedia"},
    {update_available_content,
        u"Data baru untuk turnamen tersedia. Apakah Anda ingin memuatnya ulang?"},
    {reload_button, u"Muat ulang"},
    {later_button, u"Nanti"},
    {tournament_data_reloaded, u"Data turnamen dimuat ulang."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Ubah Bahasa"},
    {change_club_website_menu, u"Ubah situs web klub"},
    {about_app_menu, u"Tentang Aplikasi"},
    {sign_out_menu, u"Logout"},
    {about_app_dialog_description,
        u"Turnamen Zenqua menyediakan platform untuk menyelenggarakan segala jenis turnamen "
        u"olahraga Tunggal dan Ganda."},
    {about_app_dialog_version, u"Versi: {1} (Build: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Petunjuk untuk melihat turnamen:"},
    {copy_instructions_step1_app, u"1. Instal aplikasi \"Turnamen Zenqua\" dari Google Play:"},
    {copy_instructions_step2_website, u"2. Di aplikasi, atur situs web klub yang benar:"},
    {copy_instructions_step3_load, u"3. Temukan dan muat turnamen no. {1}."},
    {copy_instructions_step4_weblink, u"Atau lihat turnamen langsung di web:"},
    {copy_instructions_success, u"Petunjuk beserta tautan disalin ke clipboard."},
    {copy_instructions_no_tournament, u"Tidak ada turnamen aktif yang dipilih."},
    {share_tournament_dialog_title, u"Bagikan Turnamen"},
    {share_tournament_dialog_content,
        u"Pindai kode ini untuk membuka turnamen langsung di aplikasi."},
    {share_tournament_dialog_playstore, u"Atau dapatkan aplikasinya dari Google Play"},
    {playstore_link_copied_message, u"Tautan Play Store disalin!"},
    {no_active_tournament_message, u"Tidak ada turnamen aktif yang dipilih."},
    {analyzing_image_message, u"Menganalisis gambar..."},
    {no_qr_found_message, u"Tidak ada kode QR yang ditemukan pada gambar yang dipilih."},
    {failed_to_load_qr_message, u"Gagal memuat dari kode QR: {1}"},
    {switch_website_confirm_message,
        u"Turnamen ini ada di situs web klub lain: {1}. Beralih ke sana? Sesi Anda di situs web "
        u"saat ini akan berakhir."},
    {tournament_loaded_successfully_message, u"Turnamen berhasil dimuat!"},
    {tournament_loaded_from_link_message, u"Turnamen dimuat dari tautan!"},
    // Tournament options
    {add_organizer_menu, u"Tambah Penyelenggara"},
    {please_log_in_message, u"Silakan login ke akun Anda."},
    // Home page
    {sign_in_with_email, u"Login dengan email"},
    {create_new_account, u"Buat akun baru"},
    {privacy_policy, u"Kebijakan Privasi"},
    {terms_of_service, u"Ketentuan Layanan"},
    // Sign-in page and password reset
    {player_login_title, u"Login pemain"},
    {log_in_button, u"Masuk"},
    {forgot_password_button, u"Lupa kata sandi Anda?"},
    {failed_to_log_in, u"Gagal login."},
    {connection_error, u"Kesalahan koneksi: {1}"},
    {reset_password_title, u"Reset Kata Sandi"},
    {enter_your_email_label, u"Masukkan email Anda"},
    {please_enter_email_error, u"Silakan masukkan email Anda."},
    {send_button, u"Kirim"},
    {forgot_password_success_message,
        u"Jika alamat ini terdaftar, Anda akan menerima email berisi petunjuk reset."},
    // Tournament list
    {tournaments_title, u"Turnamen ({1})"},
    {search_tournaments_hint, u"Cari berdasarkan nama..."},
    {filter_open_registration, u"Hanya Pendaftaran Terbuka"},
    {filter_still_playing, u"Masih Berlangsung"},
    {filter_only_closed, u"Hanya yang Ditutup"},
    {filter_where_i_am_logged_in, u"Tempat Saya Terdaftar"},
    {filter_where_i_am_not_logged_in, u"Tempat Saya Tidak Terdaftar"},
    {filter_where_i_am_admin, u"Tempat Saya Admin"},
    {filter_where_i_am_not_admin, u"Tempat Saya Bukan Admin"},
    {tooltip_registration_open, u"Pendaftaran Terbuka"},
    {tooltip_registration_closed, u"Pendaftaran Ditutup"},
    {tooltip_tournament_active, u"Turnamen Aktif"},
    {tooltip_tournament_closed, u"Turnamen Ditutup"},
    {load_more_button, u"Muat Lebih Banyak"},
    {no_tournaments_for_filter, u"Tidak ada turnamen untuk filter ini."},
    {selected_tournament_id_message, u"ID turnamen yang dipilih: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"Statistik"},
    {error_title, u"Kesalahan"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Nama & Tipe"},
    {tab_match_results, u"Hasil Pertandingan"},
    {tab_player_rights, u"Hak Pemain"},
    {tab_special_group, u"Grup Khusus"},
    {tab_winner, u"Pemenang"},
    {tab_location, u"Lokasi"},
    {tab_other, u"Lainnya"},
    {tab_post, u"Postingan"},
    {tab_test_delete, u"Uji/Hapus"},
    {progress_label, u"Kemajuan: selesai {1}%."},
    {estimated_time_to_finish_label, u"Perkiraan waktu selesai: {1} jam & {2} menit."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"ID Turnamen: {1}"},
    {tournament_name_display, u"Nama: {1}"},
    {registered_players_with_max_label, u"Pemain terdaftar: {1} dari maksimal {2}"},
    {registered_players_label, u"Pemain terdaftar: {1}"},
    {registration_status_display, u"Status pendaftaran: {1}"},
    {tournament_status_label, u"Status Turnamen: {1}"},
    {tournament_status_playing, u"Turnamen masih berlangsung"},
    {tournament_status_closed, u"Turnamen sudah ditutup"},
    {created_date_label, u"Dibuat: {1}"},
    {organizer_label, u"Penyelenggara: {1}"},
    {address_copied_message, u"Alamat disalin"},
    {latitude_label, u"Lintang"},
    {longitude_label, u"Bujur"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Nama Turnamen:"},
    {tournament_type_label, u"Tipe Turnamen:"},
    {number_of_courts_label, u"Jumlah Lapangan:"},
    {court_singular, u"lapangan"},
    {court_plural, u"lapangan"},
    {average_match_result_label, u"Rata-rata Hasil Pertandingan:"},
    {games_per_hour_label, u"Game per Jam di Satu Lapangan:"},
    {announce_end_of_round_label, u"Umumkan Akhir Babak:"},
    {announce_option_no, u"1. Tidak"},
    {announce_option_yes_no_service, u"2. Ya, tanpa servis"},
    {announce_option_yes_with_service, u"3. Ya, dengan servis"},
    {players_can_enter_results_label, u"Bolehkah pemain memasukkan hasil pertandingan?"},
    {other_players_can_see_tournament_label, u"Bolehkah pemain lain melihat turnamen Anda?"},
    {max_players_label, u"Jumlah maksimum pemain terdaftar:"},
    {max_players_no_limit, u"Tanpa batas"},
    {player_name_display_label, u"Tampilan Nama Pemain:"},
    {display_option_full, u"Nama lengkap"},
    {display_option_abbreviated, u"Nama singkat"},
    {skip_matches_in_special_group_label,
        u"Lewati pertandingan di mana 2 pemain dari grup khusus akan bermain bersama?"},
    {skip_matches_out_of_special_group_label,
        u"Lewati pertandingan di mana 2 pemain di luar grup khusus akan bermain bersama?"},
    {winner_determination_label, u"Pemenang turnamen akan ditentukan oleh:"},
    {winner_option_from_all, u"1 dari semua pemain"},
    {winner_option_outside_special, u"1 di luar grup khusus"},
    {winner_option_separately, u"2 secara terpisah (1 dari grup khusus dan 1 dari luar)"},
    {min_matches_for_winner_label,
        u"Jumlah minimum pertandingan yang harus dimainkan pemain agar dapat dinyatakan sebagai "
        u"pemenang:"},
    {can_suspended_player_win_label,
        u"Bolehkah pemain yang sedang ditangguhkan dinyatakan sebagai pemenang?"},
    {location_tap_to_move_label, u"Lokasi (ketuk peta untuk memindahkan):"},
    {not_authorized_to_change_location, u"Anda tidak berwenang mengubah lokasi."},
    {cannot_change_location_after_closing,
        u"Lokasi tidak dapat diubah lebih dari 24 jam setelah penutupan."},
    {show_payment_control_label, u"Tampilkan kontrol atas biaya pendaftaran yang telah dibayar?"},
    {allow_final_match_label,
        u"Setelah turnamen ditutup, izinkan pertandingan final untuk menentukan pasangan terbaik?"},
    {when_enough_players_available_label, u"Ketika pemain yang tersedia sudah cukup:"},
    {draw_immediately_option, u"Segera undi pertandingan berikutnya. Opsi ini mengurangi variasi."},
    {wait_to_draw_option, u"Tunda pengundian hingga semua pertandingan selesai."},
    {create_post_label, u"Buat postingan khusus untuk turnamen ini (hanya untuk admin situs web)"},
    {welcome_text_label, u"Teks sambutan untuk turnamen. HTML diperbolehkan. (Hanya admin)"},
    {welcome_text_hint, u"Masukkan teks sambutan di sini..."},
    {reset_tournament_warning,
        u"Mencentang kotak ini akan menghapus semua hasil pertandingan dan mengembalikan turnamen "
        u"ke pendaftaran terbuka. Berkat opsi ini, Anda dapat menguji jalannya turnamen dengan "
        u"kemungkinan kembali ke keadaan awal. (Perubahan tidak dapat dibatalkan!)"},
    {delete_tournament_warning,
        u"Mencentang kotak ini akan menghapus data turnamen setelah disimpan. (Perubahan tidak "
        u"dapat dibatalkan!)"},
    {confirm_reset_title, u"Konfirmasi Reset"},
    {confirm_reset_content,
        u"Apakah Anda yakin ingin menghapus semua hasil pertandingan dan membuka kembali "
        u"pendaftaran? Tindakan ini tidak dapat dibatalkan."},
    {confirm_deletion_title, u"Konfirmasi Penghapusan"},
    {confirm_deletion_content,
        u"Apakah Anda yakin ingin menghapus seluruh turnamen? Ini tidak dapat dibatalkan!"},
    {confirm_button, u"Konfirmasi"},
    {not_authorized_generic, u"Anda tidak berwenang untuk mengubah parameter turnamen ini."},
    {cannot_change_params_after_closing,
        u"Parameter turnamen tidak dapat diubah lebih dari 24 jam setelah penutupan."},
    {variables_for_estimation_note,
        u"– Variabel yang digunakan untuk memperkirakan akhir turnamen."},
    // Settings texts with arguments
    {not_authorized_to_change_params,
        u"Anda tidak berwenang untuk mengubah parameter turnamen no. {1}."},
    {location_coordinates_label, u"Lintang: {1}, Bujur: {2}"},
    // Tournament description view
    {read_more_button, u"Baca Selengkapnya"},
    {read_less_button, u"Tampilkan Lebih Sedikit"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Langkah 1: Bergabung dengan Turnamen"},
    {wizard_step1_desc,
        u"Sebagai penyelenggara, Anda biasanya ikut bermain dalam turnamen. Jika Anda hanya "
        u"mengelolanya, Anda dapat melewati langkah ini."},
    {wizard_btn_join, u"Bergabung"},
    {wizard_btn_skip, u"Lewati"},
    {wizard_step2_title, u"Langkah 2: Tambah Pemain"},
    {wizard_step2_desc,
        u"Anda memiliki {1} pemain. Anda membutuhkan setidaknya {2} untuk memulai."},
    {wizard_btn_add_from_db, u"Tambah dari DB"},
    {wizard_btn_register_new, u"Daftarkan Baru"},
    {wizard_step3_title, u"Langkah 3: Tutup Pendaftaran"},
    {wizard_step3_desc,
        u"Pemain Anda sudah cukup. Tutup pendaftaran untuk menyiapkan jadwal turnamen."},
    {wizard_btn_close_registration, u"Tutup Pendaftaran"},
    {wizard_step4_title, u"Langkah 4: Mulai Permainan"},
    {wizard_step4_desc,
        u"Pendaftaran sudah ditutup. Buka tab 'Berlangsung' untuk membuat babak pertandingan "
        u"pertama."},
    {wizard_btn_go_to_ongoing, u"Ke Pertandingan Berlangsung"},
    {wizard_snack_select_ongoing, u"Silakan pilih tab 'Berlangsung' di bagian bawah."},
    {wizard_error_msg, u"Kesalahan: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"ID PERTANDINGAN:{1} {2} mulai bermain lebih dulu."},
    {team_1_label, u"Tim 1"},
    {team_2_label, u"Tim 2"},
    {position_L1, u"K1"},
    {position_R1, u"Kanan1"},
    {position_L2, u"K2"},
    {position_R2, u"Kanan2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Masukkan Hasil"},
    {hide_checkbox_label, u"Sembunyikan"},
    {score_1_label, u"Skor 1"},
    {score_2_label, u"Skor 2"},
    {no_matches_to_play, u"Saat ini tidak ada pertandingan yang harus dimainkan."},
    {matches_not_drawn_yet, u"Pertandingan belum diundi."},
    {close_registration_to_draw,
        u"Setelah Anda menutup pendaftaran pemain, undian pertandingan akan dilakukan."},
    {tournament_is_closed, u"Turnamen sudah ditutup."},
    {error_during_request, u"Kesalahan selama permintaan: {1}"},
    {an_error_occurred, u"Terjadi kesalahan: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Sebagai penyelenggara turnamen, kini Anda dapat:"},
    {continue_to_next_round_button, u"Lanjutkan ke babak berikutnya"},
    {hide_message_button, u"Sembunyikan pesan ini"},
    {special_group_notice_title,
        u"Pengaturan ini mengharuskan satu pemain dari Grup Khusus dipilih untuk setiap tim. Grup "
        u"Khusus tidak memiliki cukup pemain."},
    {special_group_notice_do_at_least, u"Lakukan setidaknya salah satu hal berikut:"},
    {special_group_notice_option1, u"1. Tambahkan jumlah pemain yang diperlukan ke Grup Khusus."},
    {special_group_notice_option2,
        u"2. Ubah pengaturan parameter ini: Edit Turnamen ... ->Grup Khusus->Lewati "
        u"pertandingan di mana 2 pemain di luar grup khusus akan bermain bersama?"},
    // Final four
    {select_final_pairings_title, u"PILIH PASANGAN FINAL"},
    {confirm_pairings_button, u"Konfirmasi Pasangan"},
    {final_match_title, u"Pertandingan Final"},
    {points_label, u"Poin"},
    {save_result_button, u"Simpan Hasil"},
    {final_result_label, u"Hasil Final"},
    {edit_final_result_tooltip, u"Edit Hasil Final"},
    // Players table and player options
    {players_count_header, u"Pemain ({1})"},
    {registration_status, u"Pendaftaran {1}"},
    {registration_max_players_reached, u", tetapi jumlah pemain maksimum telah tercapai"},
    {no_players_yet, u"Belum ada pemain yang mendaftar untuk turnamen ini."},
    {col_order, u"Urutan"},
    {col_state, u"Status"},
    {col_match_count, u"Jumlah\nPertandingan"},
    {col_won, u"Menang"},
    {col_lost, u"Kalah"},
    {col_ratio, u"Rasio"},
    {col_trend, u"Tren"},
    {col_payment, u"Pembayaran"},
    {col_residue, u"Sisa"},
    {log_in_tournament, u"Masuk ke Turnamen"},
    {log_out_tournament, u"Keluar dari Turnamen"},
    {add_player_from_db, u"Tambahkan pemain dari database"},
    {register_new_player, u"Daftarkan dan tambahkan pemain baru"},
    {remove_player_from_tournament, u"Hapus pemain dari turnamen"},
    {suspend_player_game, u"Tangguhkan permainan pemain"},
    {restore_player_game, u"Pulihkan permainan pemain"},
    {add_player_special_group, u"Tambahkan pemain ke grup khusus"},
    {remove_player_special_group, u"Hapus pemain dari grup khusus"},
    {confirm_payment, u"Konfirmasi pembayaran"},
    {remove_payment, u"Hapus pembayaran"},
    // Played games
    {filter_by_player_label, u"Filter menurut pemain:"},
    {no_matches_played_yet, u"Belum ada satu pun pertandingan yang dimainkan."},
    {match_id_display, u"ID PERTANDINGAN: {1}"},
    {edit_match_results_tooltip, u"Edit hasil pertandingan"},
    // Player statistics
    {please_select_a_player, u"Silakan pilih pemain:"},
    {statistical_data_for_player, u"Data statistik untuk {1}"},
    {no_players_for_statistics, u"Tidak ada pemain di turnamen untuk ditampilkan statistiknya."},
    {col_header_player, u"Pemain"},
    {col_header_team_left, u"Tim\nKiri"},
    {col_header_team_right, u"Tim\nKanan"},
    {col_header_opponent, u"Lawan"},
    {col_header_opponent_left, u"Lawan\nKiri"},
    {col_header_opponent_right, u"Lawan\nKanan"},
    {col_header_total, u"Total"},
    // Match result correction
    {edit_match_id_title, u"Edit ID Pertandingan: {1}"},
    {please_enter_valid_scores, u"Silakan masukkan skor yang valid."},
    {match_hidden_label, u"(Pertandingan disembunyikan)"},
    {editing_not_allowed, u"Mengedit hasil saat ini tidak diizinkan untuk turnamen ini."},
    {no_played_matches_to_edit, u"Tidak ada pertandingan yang dimainkan untuk diedit."},
    // Shown by several match play screens
    {no_tournament_data, u"Tidak ada data turnamen."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Konfirmasi Pembayaran"},
    {all_payments_recorded, u"Semua pembayaran telah dicatat."},
    {remove_payments_title, u"Hapus Pembayaran"},
    {no_payments_to_remove, u"Tidak ada pembayaran untuk dihapus."},
    {add_to_special_group_title, u"Tambahkan ke Grup Khusus"},
    {no_players_to_select, u"Tidak ada pemain untuk dipilih."},
    {remove_from_special_group_title, u"Hapus dari Grup Khusus"},
    {special_group_is_empty, u"Grup khusus kosong."},
    {suspend_player_title, u"Tangguhkan Pemain"},
    {no_active_players_to_suspend, u"Tidak ada pemain aktif untuk ditangguhkan."},
    {restore_player_title, u"Pulihkan Pemain"},
    {no_players_to_restore, u"Tidak ada pemain untuk dipulihkan."},
    {all_players_option, u"Semua pemain"},
    {search_player_label, u"Cari pemain"},
    {request_failed_message, u"Permintaan gagal: {1}"},
    // Add player page
    {add_player_title, u"Tambah Pemain"},
    {done_player_added_button, u"Selesai. Pemain ditambahkan."},
    {loading_title, u"Memuat..."},
    // Create player page
    {create_new_player_title, u"Buat Pemain Baru"},
    {create_player_button, u"Buat Pemain"},
    {first_name_label, u"Nama Depan"},
    {last_name_label, u"Nama Belakang"},
    {network_error_registration, u"Kesalahan jaringan saat pendaftaran: {1}"},
    {outcome_not_known_message,
        u"Tindakan ini mungkin sudah dijalankan; tidak diketahui apakah sudah atau belum."},
    {tournament_reload_failed,
        u"Turnamen tidak dapat dimuat ulang, dan halaman menampilkannya seperti sebelumnya: {1}"},
    {network_error_joining, u"Kesalahan jaringan saat bergabung dengan turnamen: {1}"},
    // Remove player page
    {remove_player_title, u"Hapus Pemain"},
    {search_label, u"Cari"},
    {no_players_for_removal, u"Tidak ada pemain yang dapat dihapus."},
    {selected_tournament_changed,
        u"Sementara itu turnamen lain telah dipilih. Tidak ada yang disimpan."},
    {no_tournament_selected_error, u"Tidak ada turnamen yang dipilih."},
    // Registration page
    {player_registration_title, u"Pendaftaran pemain"},
    {surname_label, u"Nama keluarga"},
    {register_button, u"Daftar"},
    // Profile editing and deletion
    {display_name_label, u"Nama Tampilan"},
    {new_password_label, u"Kata Sandi Baru"},
    {repeat_password_label, u"Ulangi Kata Sandi"},
    {save_changes_button, u"Simpan Perubahan"},
    {delete_profile_button, u"Hapus Profil"},
    {delete_profile_dialog_title, u"Hapus Profil?"},
    {delete_profile_dialog_content,
        u"Tindakan ini tidak dapat dibatalkan. Semua data Anda akan dihapus secara permanen. "
        u"Apakah Anda yakin ingin melanjutkan?"},
    {delete_button_label, u"HAPUS"},
    {first_name_required_error, u"Nama depan wajib diisi"},
    {last_name_required_error, u"Nama belakang wajib diisi"},
    {display_name_required_error, u"Nama tampilan wajib diisi"},
    {repeat_password_error, u"Silakan ulangi kata sandi baru"},
    {passwords_do_not_match_error, u"Kata sandi tidak cocok"},
    {failed_to_load_profile, u"Gagal memuat profil."},
    {failed_to_delete_profile, u"Gagal menghapus profil."},
    // Create tournament page
    {create_a_new_tournament_title, u"Buat Turnamen Baru"},
    {unknown_type_label, u"Tipe Tidak Dikenal"},
    {confirm_create_tournament_dialog_title, u"Buat Turnamen"},
    {confirm_create_tournament_dialog_content,
        u"Apakah Anda benar-benar ingin membuat turnamen baru tipe \"{1}\"?"},
    {create_button_label, u"Buat"},
    {error_loading_tournament_types, u"Kesalahan saat memuat jenis turnamen: {1}"},
    // Add organizer page
    {search_user_label, u"Cari pengguna"},
    {done_button, u"Selesai"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Bantuan umum"},
    {help_create_tournament_title, u"Bagaimana Cara Membuat Turnamen?"},
    {help_log_in_tournament_title, u"Bagaimana cara masuk ke Turnamen?"},
    {help_basic_management_tournament_title, u"Pengelolaan Turnamen dasar"},
    {help_advanced_management_tournament_title, u"Pengelolaan Turnamen lanjutan"},
    {help_example1_title, u"Contoh 1: pendaftaran terbuka"},
    {help_example2_title, u"Contoh 2: selama turnamen"},
    {help_example3_title, u"Contoh 3: tunggal selesai"},
    {help_example4_title, u"Contoh 4: ganda selesai"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Apakah Anda ingin membuka turnamen Contoh dan ditetapkan sebagai admin untuk mencoba "
        u"bekerja dengan turnamen?"},
    {next_steps_title, u"Langkah Berikutnya"},
    {next_guides_prompt,
        u"Bagus! Sekarang Anda dapat mengikuti panduan untuk dua aktivitas yang paling umum, atau "
        u"langsung lanjut ke aplikasi."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Jika Anda baru di sini, mulailah dengan bantuan di bawah ikon 'Bantuan'.\n(2) Jika "
        u"tidak, jelajahi aplikasi sendiri: buka turnamen yang sudah ada dari database atau buat "
        u"turnamen Anda sendiri."},
    {help_general_step2,
        u"Aplikasi ini memiliki empat tab utama:\n(1) 'Turnamen': memilih turnamen dan "
        u"pengaturannya.\n(2) 'Pemain': mengelola pemain.\n(3) 'Berlangsung': pertandingan saat "
        u"ini dan memasukkan hasilnya.\n(4) 'Dimainkan': daftar pertandingan yang sudah "
        u"dimainkan."},
    {help_create_tournament_step1,
        u"(1) Saat Anda memulai aplikasi untuk pertama kali, belum ada turnamen yang dipilih.\n(2) "
        u"Turnamen baru dibuat di tab 'Turnamen'.\n(3) Tekan tombol 'Lainnya'."},
    {help_create_tournament_step2,
        u"(1) Menu ini menawarkan untuk memuat turnamen yang sudah ada dari database.\n(2) Atau "
        u"membuat turnamen Anda sendiri."},
    {help_create_tournament_step3,
        u"(1) Tekan tombol tipe turnamen yang Anda inginkan.\n(2) Konfirmasikan bahwa turnamen "
        u"akan dibuat."},
    {help_create_tournament_step4,
        u"(1) Turnamen baru ditampilkan di tab 'Turnamen'.\n(2) Turnamen itu juga ditampilkan di "
        u"folder 'Detail Turnamen'.\n(3) Di sini nomor turnamennya.\n(4) Di sini "
        u"penyelenggaranya."},
    {help_log_in_tournament_step1,
        u"(1) Panduan ini menggunakan turnamen contoh 'Contoh 1'.\n(2) Pendaftaran untuk turnamen "
        u"ini terbuka.\n(3) Penyelenggara menutup pendaftaran sebelum permainan dimulai.\n(4) "
        u"Sejauh ini, 13 pemain telah mendaftar."},
    {help_log_in_tournament_step2,
        u"(1) Tab 'Pemain' menampilkan daftar pemain yang terdaftar.\n(2) Tekan tombol ini untuk "
        u"mendaftarkan diri Anda; setelah pertandingan diundi, Anda akan menemukan pertandingan "
        u"Anda di tab 'Berlangsung'."},
    {help_log_in_tournament_step3,
        u"(1) Setiap pemain mendaftar atau membatalkan pendaftaran secara mandiri.\n(2) "
        u"Penyelenggara dapat menambahkan pemain dari database, atau mendaftarkan pemain baru lalu "
        u"menambahkannya."},
    {help_basic_management_tournament_step1,
        u"(1) Ini adalah turnamen contoh.\n(2) Pendaftarannya sudah ditutup."},
    {help_basic_management_tournament_step2,
        u"(1) Tautan pendaftaran tidak berfungsi selama pendaftaran ditutup.\n(2) Penyelenggara "
        u"dapat menambahkan pemain dari database pemain satu per satu, juga selama turnamen. Admin "
        u"situs web dapat membatasi akses ke database ini karena alasan privasi."},
    {help_basic_management_tournament_step3,
        u"(1) Di sini penyelenggara menentukan apakah pemain dapat mendaftar."},
    {help_basic_management_tournament_step4,
        u"(1) Hanya admin turnamen yang dapat melakukan penyesuaian ini."},
    {help_basic_management_tournament_step5,
        u"(1) Setelah cukup banyak pertandingan dimainkan, penyelenggara mengakhiri turnamen di "
        u"sini."},
    {help_advanced_management_tournament_step1,
        u"(1) Ini adalah turnamen contoh.\n(2) Tab ini memuat semua pengaturan turnamen."},
    {help_advanced_management_tournament_step2,
        u"(1) Jumlah lapangan yang tersedia.\n(2) Nama turnamen.\n(3) Tipe turnamen."},
    {help_advanced_management_tournament_step3,
        u"(1) Variabel yang digunakan untuk memperkirakan berapa lama turnamen akan berlangsung."},
    {help_advanced_management_tournament_step4,
        u"(1) Pengaturan ini membentuk pasangan campuran (pria + wanita, dewasa + anak).\n(2) "
        u"Perubahan disimpan dengan tombol simpan, yang hanya boleh digunakan oleh admin."},
    {help_advanced_management_tournament_step5,
        u"(1) Hak admin dapat diberikan kepada orang lain."},
    {help_example1_step1,
        u"(1) 13 pemain tenis kelas dunia, 7 pria dan 6 wanita, telah mendaftar.\n(2) Pendaftaran "
        u"masih terbuka.\n(3) Setiap pengguna boleh mengubah turnamen contoh ini. Untuk memulai "
        u"lagi dari pengaturan awalnya, klik tab 'Turnamen'."},
    {help_example1_step3, u"(1) Anda juga dapat mendaftar ke turnamen ini melalui tautan ini."},
    {help_example1_step4,
        u"(1) Di sini nama penyelenggara, yang dapat mengubah setiap pengaturan."},
    {help_example1_step5,
        u"(1) Pemain dapat berhenti sejenak kapan saja dan tidak mendapat pertandingan selama jeda "
        u"(di sini pemain ke-4).\n(2) Penyelenggara dapat mencatat pembayaran biaya pendaftaran "
        u"(di sini pemain ke-2, ke-4, dan ke-6 sudah membayar).\n(3) Jeda, menambahkan pemain, "
        u"grup khusus, dan pembayaran dapat diakses melalui tombol ini."},
    {help_example1_step6,
        u"(1) Admin dapat menjeda dan melanjutkan pemain mana pun, sedangkan pemain hanya dirinya "
        u"sendiri; jeda ditampilkan di tabel.\n(2) Penyelenggara dapat menambahkan pemain dari "
        u"database pemain satu per satu, juga selama turnamen. Admin situs web dapat membatasi "
        u"akses ke database ini karena alasan privasi.\n(3) Tautan pendaftaran terbuka untuk "
        u"pemain lain hanya selama pendaftaran terbuka."},
    {help_example1_step7,
        u"(1) Penyelenggara dapat menempatkan pemain dalam grup khusus (di sini semua wanita); "
        u"nama mereka disorot dengan warna.\n(2) Pembayaran biaya pendaftaran yang tercatat "
        u"dikelola di sini."},
    {help_example2_step1,
        u"(1) 13 pemain yang sama seperti pada contoh pertama.\n(2) Pendaftaran ditutup.\n(3) "
        u"Setiap pengguna boleh mengubah turnamen contoh ini. Untuk memulai lagi dari pengaturan "
        u"awalnya, klik tab 'Turnamen'."},
    {help_example2_step2,
        u"(1) Untuk mereset contoh, buka tab 'Uji/Hapus'.\n(2) Centang kotak yang menghapus "
        u"turnamen.\n(3) Simpan perubahan.\n(4) Jalankan bantuan ini lagi."},
    {help_example2_step3,
        u"(1) Setiap pemain telah memainkan 3 atau 4 pertandingan. Tanda \"!\" setelah angka "
        u"menandai pemain yang belum memainkan cukup pertandingan untuk dinyatakan sebagai "
        u"pemenang."},
    {help_example2_step4,
        u"(1) Di sini Anda mengatur berapa banyak pertandingan yang harus dimainkan pemain agar "
        u"dinyatakan sebagai pemenang."},
    {help_example2_step5,
        u"(1) Game (atau poin) yang dimenangkan.\n(2) Game (atau poin) yang kalah.\n(3) Rasio "
        u"keduanya, yang menentukan peringkat.\n(4) Tren: berapa pertandingan berturut-turut yang "
        u"dimenangkan atau kalah.\n(5) Saat babak akan ditutup: pertandingan yang masih harus "
        u"dimainkan setiap pemain."},
    {help_example2_step6,
        u"(1) Meminta akhir babak turnamen akan menampilkan perkiraan waktu turnamen."},
    {help_example2_step7,
        u"(1) Untuk perkiraan yang andal, periksa dan sesuaikan parameter yang ditandai dengan *."},
    {help_example2_step8,
        u"(1) Pertandingan diundi sesuai jumlah lapangan yang tersedia.\n(2) Baris yang disorot "
        u"menunjukkan nomor dan nama turnamen serta siapa yang memulai.\n(3) Tim 1 kiri.\n(4) Tim "
        u"1 kanan: pemain ini melakukan servis pertama.\n(5) Tim 2 kiri.\n(6) Tim 2 kanan."},
    {help_example2_step9,
        u"(1) Untuk melewati pertandingan, centang kotak ini lalu tekan Simpan.\n(2) Kolom untuk "
        u"hasil.\n(3) Tombol simpan mengundi pertandingan berikutnya sesuai pengaturan; hanya "
        u"pemain dalam pertandingan ini, penyelenggara, atau admin situs web yang boleh "
        u"menggunakannya."},
    {help_example3_step1,
        u"(1) 12 pemain tenis dari contoh sebelumnya bermain bulu tangkis tunggal, tanpa memandang "
        u"jenis kelamin.\n(2) Pendaftaran ditutup.\n(3) Setiap pengguna boleh mengubah turnamen "
        u"contoh ini. Untuk memulai lagi dari pengaturan awalnya, klik tab 'Turnamen'."},
    {help_example3_step3,
        u"(1) Turnamen telah berakhir.\n(2) Para pemenang dalam kategori pasangan paling ideal dan "
        u"pemenang dalam kategori pemain terbaik diumumkan."},
    {help_example3_step4,
        u"(1) Jumlah pertandingan para pemain berbeda karena pemain contoh Mila Varenko dan Teodor "
        u"Halvik menghentikan turnamen di tengah jalan.\n(2) Kotak centang di samping nama Mila "
        u"Varenko dan Teodor Halvik menunjukkan bahwa mereka masih dijeda."},
    {help_example3_step5,
        u"(1) Jumlah pertandingan yang dimainkan tidak menentukan peringkat, hanya rasio poin yang "
        u"dimenangkan dan yang kalah.\n(2) Babak tidak harus diselesaikan, misalnya ketika Mila "
        u"Varenko dan Teodor Halvik tidak kembali dan sistem setengah kompetisi tidak dapat "
        u"diselesaikan."},
    {help_example3_step6,
        u"(1) Opsi ini dapat mencegah pemain yang tidak hadir dinyatakan sebagai pemenang."},
    {help_example3_step7,
        u"(1) Tabel semua pertandingan yang telah dimainkan.\n(2) Filter menurut pemain hanya "
        u"berfungsi saat Anda sudah login."},
    {help_example3_step8,
        u"(1) Dengan filter pemain yang diatur, Anda dapat membuka statistik terperinci pemain "
        u"tersebut."},
    {help_example3_step9, u"(1) Penyelenggara dapat memperbaiki hasil yang salah dimasukkan."},
    {help_example4_step1,
        u"(1) 6 pemain tenis, 3 pria dan 3 wanita, bermain voli pantai.\n(2) Pendaftaran "
        u"ditutup.\n(3) Turnamen sudah ditutup karena babak telah berakhir.\n(4) Setiap pengguna "
        u"boleh mengubah turnamen contoh ini. Untuk memulai lagi dari pengaturan awalnya, klik tab "
        u"'Turnamen'."},
    {help_example4_step3,
        u"(1) Jumlah pertandingan para pemain sangat berbeda; hal ini disebabkan oleh pengaturan "
        u"grup khusus."},
    {help_example4_step4,
        u"(1) Pengaturan ini mencegah dua anggota grup khusus berada dalam satu pasangan (tidak "
        u"ada pasangan wanita + wanita).\n(2) Pengaturan ini mengizinkan pasangan dua pemain di "
        u"luar grup khusus (pasangan pria + pria)."},
    {help_example4_step5,
        u"(1) Beralih ke tab 'Dimainkan'.\n(2) Seorang wanita dipilih sebagai filter.\n(3) Ia "
        u"hanya berpasangan dengan pria, sementara lawannya adalah pasangan pria + wanita atau "
        u"pria + pria."},
    {help_example4_step6,
        u"(1) Statistiknya, dibaca baris demi baris.\n(2) Setiap baris diawali dengan nama pemain "
        u"lainnya.\n(3) Kolom ini menghitung pertandingan dengan pemain itu sebagai pasangannya di "
        u"kiri.\n(4) Kolom ini menghitung pertandingan dengan pemain itu sebagai pasangannya di "
        u"kanan."},
    {help_example4_step7,
        u"(1) Kolom ini menghitung pertandingan melawan pemain itu.\n(2) Kolom ini menjumlahkan "
        u"hitungan sebagai pasangan dan sebagai lawan.\n(3) Tabel menunjukkan bahwa ia tidak "
        u"pernah berpasangan dengan wanita dan bermain sekali dengan setiap pria.\nDengan demikian "
        u"babak turnamen, yang meminta semua orang bermain dengan semua orang sejauh pengaturan "
        u"memungkinkan, telah ditutup."},
    {help_example4_step8,
        u"(1) Babak berakhir ketika tidak ada pemain yang masih memiliki pertandingan. Dalam "
        u"ganda, babak juga dapat berakhir dengan paling banyak 3 pemain yang masih memiliki 1 "
        u"pertandingan, jika tidak dapat ditemukan 4 pemain yang belum pernah bermain bersama."},
    {help_example4_step9,
        u"(1) Filter diatur ke salah satu pria.\n(2) Para pria memainkan 2 pertandingan lebih "
        u"banyak daripada anggota grup khusus (para wanita)."},
    {help_example4_step10,
        u"(1) Pria ini bermain dengan setiap pemain, dan servis bergilir secara merata."},
    {help_example4_step11,
        u"(1) Berapa banyak pertandingan tambahan yang diperlukan agar setiap pasangan bertemu dua "
        u"kali, sehingga servis bergantian? Coba parameter ini."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Aplikasi ini membantu Anda mengelola Turnamen Zenqua."},
    {intro_slide1_subtitle,
        u"Anda dapat menyelenggarakannya dalam olahraga seperti tenis, padel, bulu tangkis, "
        u"squash, atau voli pantai."},
    {intro_slide2_title, u"Dalam Turnamen Zenqua, tidak ada yang tersingkir."},
    {intro_slide2_subtitle,
        u"Semua orang bermain melawan semua orang lainnya — terkadang lebih dari sekali, "
        u"tergantung jumlah pemain."},
    {intro_slide3_title,
        u"Semua data turnamen disimpan di cloud agar dapat dibagikan dengan pemain lain."},
    {intro_slide3_subtitle, u"Anda dapat memilih lokasi penyimpanan cloud di pengaturan."},
    {intro_slide4_title, u"Anda dapat membuat turnamen Anda sendiri di aplikasi ini."},
    {intro_slide4_subtitle,
        u"Setiap cloud dapat mendukung olahraga yang berbeda dan menetapkan izin pengguna."},
    {intro_slide5_title, u"Setiap turnamen bisa berbeda berkat pengaturan yang fleksibel."},
    {intro_slide5_subtitle,
        u"Anda bahkan dapat menyimulasikan turnamen terlebih dahulu dalam mode uji."},
    {intro_slide6_title, u"Tentukan grup khusus untuk menyesuaikan pasangan pertandingan."},
    {intro_slide6_subtitle,
        u"Misalnya, izinkan hanya pasangan campuran atau kombinasi dewasa + anak."},
    {intro_slide7_title,
        u"Pemain dapat mendaftar, melaporkan hasil, atau menjeda partisipasi secara mandiri."},
    {intro_slide7_subtitle, u"Tindakan ini bergantung pada izin yang diatur di cloud."},
    {intro_slide8_title, u"Pemenangnya adalah pemain dengan rasio menang-kalah terbaik."},
    {intro_slide8_subtitle,
        u"Bisa ada beberapa pemenang tergantung pengaturan grup khusus atau pertandingan final."},
    {intro_title_not_found, u"Judul tidak ditemukan"},
    {intro_subtitle_not_found, u"Subjudul tidak ditemukan"},
    {intro_asset_not_found, u"Aset tidak ditemukan:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Bantuan dan berbagi"},
    {player_options_button, u"Opsi pemain"},
    {settings_menu_button, u"Pengaturan"},
    {tournament_options_button, u"Opsi turnamen"},
};

// Takes the whole array, so it has to stay below kTexts, whose length is deduced from its rows. It
// stands ahead of kTable so that the rows pass through it before the table is built from them.
// When editing a row, keep its argument places in step with the values the text is meant to show:
// wizard_step2_desc, for example, has {1} for the players present and {2} for the number needed,
// and a translation may move them within the sentence but must keep their numbers.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, this forces indexTexts to run entirely during compilation, so a row it cannot
// process in a constant expression stops the build instead of failing at run time. The result is
// constant-initialised: it exists before any dynamic initialisation starts, and an
// AppLocalizationsId created by another global object's initialiser already finds it complete. The
// unnamed namespace gives kTexts and kTable internal linkage, so other language sources can use
// the same two names without clashing at link time.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// Does all its work in the base-class initialiser, which is why the body is empty: the base gets
// the language code "id", the ISO 639-1 code for Indonesian, and the table built above.
// QStringLiteral creates the string data at compile time, so passing the code needs no conversion
// or heap allocation here. kTable has static storage duration and thus outlives any object made by
// this constructor; a table local to the constructor would not give that guarantee.
AppLocalizationsId::AppLocalizationsId()
    : AppLocalizations(QStringLiteral("id"), kTable)
{ }

} // namespace zq::app
