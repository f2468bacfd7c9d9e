/*
 * Supplies the Turkish texts of the program as a constant table and hands it to the shared
 * localization base class. Each row of kTexts pairs a key with a UTF-16 literal; l10n::indexTexts
 * turns the rows into kTable, and the constructor passes kTable on with the language code "tr".
 * The data flows one way, from kTexts to kTable to the base class, and nothing here changes it at
 * run time. To change a wording, edit its row alone: the array takes its length from its rows, and
 * a key that is not an enumerator of l10n::Key stops the build.
 */
#include "app/l10n/app_localizations_tr.h"

namespace zq::app {

namespace {

using enum l10n::Key;

// Aliases and the texts common to all languages are not listed here
// (localization_key.h, language_texts.h). Argument places are {1} and {2}.
constexpr l10n::TextEntry kTexts[] = {
    // --- Server outcomes ---
    // General texts of the reply handling
    {session_expired_message, u"Oturumunuzun süresi doldu. Lütfen tekrar giriş yapın."},
    {change_not_kept_message, u"Bu değişiklik kaydedilemedi ve program kapatıldığında kaybolacak."},
    {sign_out_not_kept_message,
        u"Şimdilik oturumunuz kapatıldı, ancak oturum bilgileri bu bilgisayardan kaldırılamadı: "
        u"bir sonraki başlatmada oturumunuz yeniden açık olacak."},
    {server_error_occurred, u"Sunucuda bir hata oluştu."},
    {operation_failed_message, u"İşlem başarısız oldu"},
    {action_completed_successfully, u"İşlem başarıyla tamamlandı."},
    {error_tournament_data_load_failed, u"Turnuva verileri yüklenemedi."},
    // Error texts
    {error_add_admin_tournament_closed, u"Organizatör eklenemiyor: turnuva kapalı."},
    {error_add_player_forbidden, u"Oyuncu ekleme yetkiniz yok."},
    {error_add_player_tournament_closed, u"Turnuva kapalı. Yeni oyuncu eklenemez."},
    {error_auth_forbidden, u"Yasak."},
    {error_auth_insufficient_permissions, u"Yetersiz yetki."},
    {error_auth_not_authenticated, u"Kullanıcının kimliği doğrulanmadı."},
    {error_auth_not_authorized, u"Yetkili değil."},
    {error_auth_not_logged_in, u"Giriş yapılmadı."},
    {error_auth_unauthorized, u"Yetkisiz."},
    {error_auth_unauthorized_or_expired, u"Yetkisiz veya süresi dolmuş token."},
    {error_bad_data, u"Hatalı veri."},
    {error_create_failed, u"Turnuva oluşturulamadı."},
    {error_create_missing_type, u"Eksik turnuva_türü."},
    {error_db_save_result_failed, u"Sonuç kaydedilirken veritabanı hatası oluştu."},
    {error_db_update_failed, u"Turnuva güncellenemedi."},
    {error_delete_profile_admin_forbidden, u"Yöneticiler bu uç nokta üzerinden silinemez."},
    {error_delete_profile_failed, u"Kullanıcı profili silinemedi."},
    {error_delete_profile_not_logged_in, u"Bir profili silmek için giriş yapmış olmalısınız."},
    {error_edit_match_forbidden, u"Bu maçı düzenleme yetkiniz yok."},
    {error_edit_match_results_closed, u"Maç sonuçlarını değiştirme seçeneği kapalı."},
    {error_example_tournament_not_found, u"Örnek turnuva bulunamadı."},
    {error_forgot_password_email_required, u"E-posta adresi gereklidir."},
    {error_forgot_password_send_failed, u"Sıfırlama bağlantısı gönderilemedi."},
    {error_google_login_audience_mismatch, u"Token'ın hedef kitlesi eşleşmiyor."},
    {error_google_login_invalid_token, u"Geçersiz Google ID token'ı."},
    {error_google_login_missing_email, u"Token içeriğinde e-posta yok."},
    {error_google_login_missing_token, u"Google ID token'ı eksik."},
    {error_google_login_user_creation_failed, u"Kullanıcı hesabı oluşturulamadı."},
    {error_invalid_action, u"Geçersiz işlem."},
    {error_invalid_data, u"Geçersiz veri."},
    {error_invalid_example_number, u"Geçersiz örnek numarası."},
    {error_invalid_tournament_id, u"Geçersiz turnuva ID'si."},
    {error_invalid_tournament_statistics, u"Geçersiz turnuva istatistikleri."},
    {error_login_invalid_credentials, u"Geçersiz giriş bilgileri."},
    {error_login_missing_credentials, u"E-posta ve şifre gereklidir."},
    {error_match_not_found, u"Maç bulunamadı."},
    {error_missing_tournament_id, u"Eksik turnuva_kimliği."},
    {error_missing_tournament_or_player_id, u"Turnuva veya oyuncu ID'si eksik."},
    {error_not_admin_permission, u"Bu turnuvayı değiştirme yetkiniz yok."},
    {error_payment_not_found, u"Ödeme bulunamadı."},
    {error_post_creation_forbidden, u"Gönderi oluşturmak için gerekli haklara sahip değilsiniz."},
    {error_profile_passwords_do_not_match, u"Şifreler eşleşmiyor."},
    {error_registration_creation_failed, u"Hesap oluşturulurken hata oluştu."},
    {error_registration_email_exists, u"Bu e-posta adresine sahip bir kullanıcı zaten var."},
    {error_registration_incomplete_data, u"Eksik veri."},
    {error_registration_is_closed, u"Bu turnuvanın kaydı kapalı."},
    {error_registration_max_players, u"Maksimum oyuncu sayısına ulaşıldı."},
    {error_remove_player_has_played, u"Oyuncu zaten bir maç oynadı ve çıkarılamaz."},
    {error_remove_player_not_in_tournament, u"Oyuncu turnuvada değil."},
    {error_special_group_add_closed, u"Özel gruba ekleme seçeneği kapalı."},
    {error_suspend_player_forbidden, u"Bu oyuncuyu devre dışı bırakma izniniz yok."},
    {error_suspend_player_tournament_closed, u"Bu turnuva için geçici devre dışı bırakma kapalı."},
    {error_toggle_reg_not_enough_players, u"Turnuvada kaydı kapatmak için yeterli oyuncu yok."},
    {error_toggle_reg_when_tournament_closed, u"Turnuva kapalıyken kayıt açılamaz."},
    {error_toggle_tournament_when_reg_open, u"Oyuncu kaydı açıkken turnuva kapatılamaz."},
    {error_toggle_unknown_action, u"Bilinmeyen açma/kapama işlemi türü."},
    {error_tournament_closed_for_changes, u"Turnuva zaten kapalı. Değişikliğe izin verilmiyor."},
    {error_tournament_is_closed, u"Turnuva kapalı."},
    {error_tournament_not_found, u"Turnuva bulunamadı."},
    {error_unregister_player_has_played, u"Oyuncu zaten bir maç oynadığı için çıkarılamaz."},
    {error_user_not_found, u"Kullanıcı bulunamadı."},
    // Success texts
    {all_players_restored_successfully, u"Tüm oyuncular katılıma devam etti."},
    {all_players_suspended_successfully, u"Tüm oyuncular katılımlarını geçici olarak durdurdu."},
    {example_organizer_added_successfully, u"Organizatör olarak eklendiniz. Turnuva yükleniyor..."},
    {google_login_successful, u"Google ile giriş başarılı."},
    {login_successful, u"Giriş başarılı oldu."},
    {match_result_changed_successfully, u"{1} numaralı maçın sonucu değiştirildi."},
    {match_result_updated_successfully, u"Maç sonucu kaydedildi."},
    {notification_hidden_successfully, u"Bildirim gizlendi."},
    {organizer_added_successfully, u"Organizatör hakları verildi."},
    {password_reset_sent_successfully,
        u"Bu adres kayıtlıysa, sıfırlama talimatlarını içeren bir e-posta alacaksınız."},
    {payment_recorded_successfully, u"Ödeme kaydedildi."},
    {payment_removed_successfully, u"{1} için yapılan ödeme kaldırıldı."},
    {player_added_to_special_group_successfully, u"Oyuncu özel gruba eklendi."},
    {player_added_to_tournament_successfully, u"{1} adlı oyuncu turnuvaya eklendi."},
    {player_already_in_special_group, u"Oyuncu zaten özel grupta."},
    {player_not_in_special_group, u"Oyuncu özel grupta değildi."},
    {player_removed_from_special_group_successfully, u"Oyuncu özel gruptan çıkarıldı."},
    {player_removed_from_tournament_successfully, u"{1} adlı oyuncu turnuvadan çıkarıldı."},
    {profile_deleted_successfully, u"Profil başarıyla silindi."},
    {profile_updated_successfully, u"Profil başarıyla güncellendi."},
    {registration_toggled_successfully, u"Turnuvanın kayıt durumu değiştirildi."},
    {round_continued_successfully, u"Tura devam edilecek."},
    {single_player_restored_successfully, u"{1} katılıma devam etti."},
    {single_player_suspended_successfully, u"{1} katılımını geçici olarak durdurdu."},
    {tokens_refreshed_successfully, u"Token'lar başarıyla yenilendi."},
    {tournament_created_successfully, u"Turnuva başarıyla oluşturuldu."},
    {tournament_deleted_successfully, u"Turnuva silindi."},
    {tournament_ended_successfully, u"Turnuva artık sona erdi."},
    {tournament_registered_success, u"Turnuvaya başarıyla giriş yaptınız."},
    {tournament_state_toggled_successfully, u"Turnuvanın açık/kapalı durumu değiştirildi."},
    {tournament_unregistered_success, u"Turnuvadan çıkarıldınız."},
    {tournament_updated_successfully, u"Turnuva başarıyla güncellendi."},
    {user_registered_successfully, u"Kullanıcı başarıyla kaydedildi ve giriş yaptı."},

    // --- Application core screens and shared texts ---
    // Launch flow and window title
    {app_title, u"Zenqua Turnuvaları"},
    {copy_address_tooltip, u"Adresi kopyala"},
    {filter_tournaments_tooltip, u"Turnuvaları filtrele"},
    {next_page_tooltip, u"Sonraki sayfa"},
    {previous_page_tooltip, u"Önceki sayfa"},
    {rating_star_label, u"5 üzerinden {1} yıldız"},
    {location_permission_title, u"Konum İzni"},
    {location_permission_content,
        u"Bu uygulama, yakındaki turnuvaları önermek için konumunuzu kullanır. Lütfen cihaz "
        u"ayarlarınızda konum erişimine izin verin."},
    {ok_button, u"Tamam"},
    // Tournament detail cache
    {failed_to_load_tournament_details, u"Turnuva ayrıntıları yüklenemedi (durum kodu: {1})"},
    // Language
    {select_language_dialog_title, u"Dil Seçin"},
    // Rating prompt
    {rate_us_content, u"Zenqua Tournament uygulamasını nasıl oylarsınız?"},
    {submit_button, u"Gönder"},
    // Website choice
    {pre_selection_title, u"Web Sitesi Seçimi"},
    {pre_selection_info_text,
        u"Şimdi sizden bir web sitesi seçmeniz istenecek. Hangisini seçeceğinizden emin değilseniz "
        u"listedeki ilk siteyi seçmeniz yeterli."},
    {which_website_question, u"Burada hangi web sitesini seçmeliyim?"},
    {help_title, u"Yardım"},
    {help_select_website_content,
        u"Bu, kulübünüzün veya özel bir kişinin web sitesidir ve:\n- Listelenen tüm adresler, "
        u"eklentide ayarlanabilen şu iki koşulu karşılar:\n- Bu listede görünürlükleri etkindir\n- "
        u"Herkes oyuncu olarak kaydolabilir\n\nWeb siteleri konumunuza olan uzaklığa göre "
        u"sıralanır."},
    {website_list_prompt_start, u"Sitenizin de burada listelenmesini ister misiniz? O zaman "},
    {website_list_prompt_link_text, u"Zenqua Turnuvaları"},
    {website_list_prompt_end, u" eklentisini web sitenize yükleyin."},
    {search_websites_label, u"Aşağıdaki listede web sitesi arayın"},
    {select_website_hint, u"Listeden bir web sitesi seçin"},
    {or_separator, u"VEYA"},
    {enter_website_manual_label, u"https:// veya http:// ile başlayan web sitesini girin"},
    {please_enter_website_error, u"Lütfen bir web sitesi adresi girin veya seçin."},
    {selected_page_message, u"Seçilen sayfa {1}"},
    {web_details_title, u"Web ayrıntıları"},
    {supported_games_label, u"Desteklenen oyunlar:"},
    {location_label, u"Konum"},
    {none_label, u"- Yok"},
    {close_button, u"Kapat"},
    {location_services_disabled, u"Konum hizmetleri devre dışı."},
    {location_timeout_message, u"Konumunuz zamanında belirlenemedi."},
    {location_permission_denied, u"Konum izinleri reddedildi"},
    {location_permission_denied_forever, u"Konum izinleri kalıcı olarak reddedildi."},
    {failed_to_reach_website,
        u"Belirtilen web sitesine ulaşılamadı veya yapılandırma alınamadı. Lütfen adresi kontrol "
        u"edin."},
    {unexpected_error_website_reg, u"Web sitesi kaydı sırasında beklenmeyen bir hata oluştu."},
    // QR scanner
    {point_camera_at_qr_code, u"Kamerayı QR koduna doğrultun"},
    {no_camera_available, u"Kullanılabilir kamera yok."},
    // Tournament toggle button
    {close_registration_button, u"Kaydı kapat"},
    {reopen_registration_button, u"Kaydı yeniden aç"},
    {start_final_match_button, u"Final maçını başlat"},
    {reopen_tournament_button, u"Turnuvayı yeniden aç"},
    {back_to_drawn_matches_button, u"Kurası çekilen maçlara dön"},
    {processing_request, u"İstek işleniyor..."},
    {finalizing_match_draw, u"Maç kurası tamamlanıyor, lütfen bekleyin..."},
    {server_timeout_error,
        u"Sunucunun yanıt vermesi çok uzun sürüyor. Lütfen daha sonra tekrar deneyin."},
    {finalization_error, u"Sonlandırma sırasında hata oluştu."},
    // Tournament log in/out
    {log_in_out_title, u"Giriş/çıkış"},
    {loading_data_message, u"Veriler yükleniyor…"},
    {missing_token_or_id_error, u"İşlem gerçekleştirilemiyor. Token veya turnuva ID'si eksik."},
    // Shared texts
    {cancel_button, u"İptal"},
    {save_button, u"Kaydet"},
    {continue_button, u"Devam"},
    {skip_button, u"Atla"},
    {yes, u"Evet"},
    {no, u"Hayır"},
    {error_prefix, u"Hata: "},
    {network_error, u"Ağ hatası: {1}"},
    {not_authenticated_error, u"Kimlik doğrulanmadı. Lütfen giriş yapın."},
    {could_not_load_config_message, u"Yapılandırma web sitesinden yüklenemedi."},
    {sign_in_not_kept_message,
        u"Şimdilik oturumunuz açık, ancak oturum bilgileri bu bilgisayara kaydedilemedi: bir "
        u"sonraki başlatmada yeniden oturum açmanız gerekecek."},
    {unknown_player, u"Bilinmeyen Oyuncu"},
    {email_label, u"E-posta"},
    {password_label, u"Şifre"},
    {col_name, u"Ad"},
    {sign_in_menu, u"Giriş yap"},
    {edit_profile_menu, u"Profili düzenle"},
    {rate_us_title, u"Bizi oyla"},
    {load_tournament_menu, u"Veritabanından turnuva yükle"},
    {tournament_detail_title, u"Turnuva Ayrıntısı"},
    {end_tournament_button, u"Turnuvayı bitir"},
    {filter_no_filter, u"Filtre Yok"},
    {app_name_styled, u"ZENQUA TURNUVALARI"},
    {registration_open, u"açık"},
    {registration_closed, u"kapalı"},
    {winner_plural, u"Kazananlar"},
    {winner_category_ideal_couple, u"En ideal çift kategorisinde kazanan: "},
    {game_singles_tennis, u"Tenis Tekler"},
    {game_doubles_tennis, u"Tenis Çiftler"},
    {game_singles_badminton, u"Badminton Tekler"},
    {game_doubles_badminton, u"Badminton Çiftler"},
    {game_singles_table_tennis, u"Masa Tenisi Tekler"},
    {game_doubles_table_tennis, u"Masa Tenisi Çiftler"},
    {game_singles_padel, u"Padel Tekler"},
    {game_doubles_padel, u"Padel Çiftler"},
    {game_beach_volleyball, u"Plaj Voleybolu"},
    {game_squash, u"Squash"},

    // --- Main page, sign-in and tournament list ---
    // Main page: navigation bar, page titles and the app-bar menu of help and sharing
    {tournaments_bottom_nav, u"Turnuvalar"},
    {players_bottom_nav, u"Oyuncular"},
    {ongoing_bottom_nav, u"Devam Eden"},
    {played_bottom_nav, u"Oynanan"},
    {ongoing_matches_title, u"Devam Eden Maçlar"},
    {matches_played_title, u"Oynanan Maçlar"},
    {reload_tournament_data_tooltip, u"Turnuva Verilerini Yeniden Yükle"},
    {help_guides_menu_title, u"Yardım Kılavuzları"},
    {run_intro_again_menu, u"Tanıtımı yeniden göster"},
    {copy_link_menu, u"Bağlantıyı ve talimatları kopyala"},
    {share_qr_menu, u"QR ile paylaş"},
    {scan_qr_gallery_menu, u"Galeriden QR tara"},
    {scan_qr_camera_menu, u"Kamerayla QR tara"},
    {could_not_open_link, u"Bağlantı açılamadı: {1}"},
    // Main page: change check and reload
    {update_available_title, u"Güncelleme Mevcut"},
    {update_available_content,
        u"Turnuva için yeni veriler mevcut. Yeniden yüklemek ister misiniz?"},
    {reload_button, u"Yeniden yükle"},
    {later_button, u"Daha sonra"},
    {tournament_data_reloaded, u"Turnuva verileri yeniden yüklendi."},
    // Main page: settings menu and About dialog
    {change_language_menu_item, u"Dili Değiştir"},
    {change_club_website_menu, u"Kulüp web sitesini değiştir"},
    {about_app_menu, u"Uygulama Hakkında"},
    {sign_out_menu, u"Çıkış yap"},
    {about_app_dialog_description,
        u"Zenqua Turnuvaları, her türlü sporda tekler ve çiftler turnuvaları düzenlemek için bir "
        u"platform sunar."},
    {about_app_dialog_version, u"Sürüm: {1} (Yapı: {2})"},
    // Sharing by link and QR code, reading QR codes and links
    {copy_instructions_title, u"Turnuvayı görüntüleme talimatları:"},
    {copy_instructions_step1_app,
        u"1. Google Play'den \"Zenqua Turnuvası\" uygulamasını yükleyin:"},
    {copy_instructions_step2_website, u"2. Uygulamada doğru kulüp web sitesini ayarlayın:"},
    {copy_instructions_step3_load, u"3. {1} no'lu turnuvayı bul ve yükle."},
    {copy_instructions_step4_weblink, u"Veya turnuvayı doğrudan web'de görüntüleyin:"},
    {copy_instructions_success, u"Bağlantılı talimatlar panoya kopyalandı."},
    {copy_instructions_no_tournament, u"Seçili etkin turnuva yok."},
    {share_tournament_dialog_title, u"Turnuvayı Paylaş"},
    {share_tournament_dialog_content, u"Turnuvayı doğrudan uygulamada açmak için bu kodu tarayın."},
    {share_tournament_dialog_playstore, u"Veya uygulamayı Google Play'den edinin"},
    {playstore_link_copied_message, u"Play Store bağlantısı kopyalandı!"},
    {no_active_tournament_message, u"Seçili etkin turnuva yok."},
    {analyzing_image_message, u"Görüntü analiz ediliyor..."},
    {no_qr_found_message, u"Seçilen görüntüde QR kodu bulunamadı."},
    {failed_to_load_qr_message, u"QR kodundan yüklenemedi: {1}"},
    {switch_website_confirm_message,
        u"Bu turnuva başka bir kulüp web sitesinde: {1}. Ona geçilsin mi? Mevcut web sitesindeki "
        u"oturumunuz sona erer."},
    {tournament_loaded_successfully_message, u"Turnuva başarıyla yüklendi!"},
    {tournament_loaded_from_link_message, u"Turnuva bağlantıdan yüklendi!"},
    // Tournament options
    {add_organizer_menu, u"Organizatör Ekle"},
    {please_log_in_message, u"Lütfen hesabınıza giriş yapın."},
    // Home page
    {sign_in_with_email, u"E-posta ile giriş yap"},
    {create_new_account, u"Yeni hesap oluştur"},
    {privacy_policy, u"Gizlilik Politikası"},
    {terms_of_service, u"Hizmet Şartları"},
    // Sign-in page and password reset
    {player_login_title, u"Oyuncu girişi"},
    {log_in_button, u"Giriş"},
    {forgot_password_button, u"Şifrenizi mi unuttunuz?"},
    {failed_to_log_in, u"Giriş yapılamadı."},
    {connection_error, u"Bağlantı hatası: {1}"},
    {reset_password_title, u"Şifreyi Sıfırla"},
    {enter_your_email_label, u"E-posta adresinizi girin"},
    {please_enter_email_error, u"Lütfen e-posta adresinizi girin."},
    {send_button, u"Gönder"},
    {forgot_password_success_message,
        u"Bu adres kayıtlıysa, sıfırlama talimatlarını içeren bir e-posta alacaksınız."},
    // Tournament list
    {tournaments_title, u"Turnuvalar ({1})"},
    {search_tournaments_hint, u"Ada göre ara..."},
    {filter_open_registration, u"Yalnızca Kaydı Açık Olanlar"},
    {filter_still_playing, u"Hâlâ Oynananlar"},
    {filter_only_closed, u"Yalnızca Kapalı Olanlar"},
    {filter_where_i_am_logged_in, u"Giriş Yaptıklarım"},
    {filter_where_i_am_not_logged_in, u"Giriş Yapmadıklarım"},
    {filter_where_i_am_admin, u"Yönetici Olduklarım"},
    {filter_where_i_am_not_admin, u"Yönetici Olmadıklarım"},
    {tooltip_registration_open, u"Kayıt Açık"},
    {tooltip_registration_closed, u"Kayıt Kapalı"},
    {tooltip_tournament_active, u"Turnuva Etkin"},
    {tooltip_tournament_closed, u"Turnuva Kapalı"},
    {load_more_button, u"Daha Fazla Yükle"},
    {no_tournaments_for_filter, u"Bu filtre için turnuva bulunamadı."},
    {selected_tournament_id_message, u"Seçilen turnuva ID: {1}"},
    // Players and statistics tabs page
    {statistics_tab, u"İstatistikler"},
    {error_title, u"Hata"},

    // --- Tournament detail, settings and setup wizard ---
    // Detail page tabs and progress
    {tab_name_type, u"Ad ve Tür"},
    {tab_match_results, u"Maç Sonuçları"},
    {tab_player_rights, u"Oyuncu Hakları"},
    {tab_special_group, u"Özel Grup"},
    {tab_winner, u"Kazanan"},
    {tab_location, u"Konum"},
    {tab_other, u"Diğer"},
    {tab_post, u"Gönderi"},
    {tab_test_delete, u"Test/Sil"},
    {progress_label, u"İlerleme: {1} % tamamlandı."},
    {estimated_time_to_finish_label, u"Tahmini bitiş süresi: {1} saat ve {2} dakika."},
    // Detail tab: the tournament's facts
    {tournament_id_label, u"Turnuva ID: {1}"},
    {tournament_name_display, u"Ad: {1}"},
    {registered_players_with_max_label, u"Kayıtlı oyuncular: {1} / maksimum {2}"},
    {registered_players_label, u"Kayıtlı oyuncular: {1}"},
    {registration_status_display, u"Kayıt durumu: {1}"},
    {tournament_status_label, u"Turnuva Durumu: {1}"},
    {tournament_status_playing, u"Turnuva hâlâ oynanıyor"},
    {tournament_status_closed, u"Turnuva kapalı"},
    {created_date_label, u"Oluşturuldu: {1}"},
    {organizer_label, u"Organizatör: {1}"},
    {address_copied_message, u"Adres kopyalandı"},
    {latitude_label, u"Enlem"},
    {longitude_label, u"Boylam"},
    // Settings tabs, tab by tab
    {tournament_name_label, u"Turnuva Adı:"},
    {tournament_type_label, u"Turnuva Türü:"},
    {number_of_courts_label, u"Kort Sayısı:"},
    {court_singular, u"kort"},
    {court_plural, u"kort"},
    {average_match_result_label, u"Ortalama Maç Sonucu:"},
    {games_per_hour_label, u"Bir Kortta Saatlik Oyun Sayısı:"},
    {announce_end_of_round_label, u"Tur Sonunu Duyur:"},
    {announce_option_no, u"1. Hayır"},
    {announce_option_yes_no_service, u"2. Evet, servis olmadan"},
    {announce_option_yes_with_service, u"3. Evet, servisle"},
    {players_can_enter_results_label, u"Oyuncular oyun sonuçlarını girebilir mi?"},
    {other_players_can_see_tournament_label, u"Diğer oyuncular turnuvanızı görebilir mi?"},
    {max_players_label, u"Maksimum kayıtlı oyuncu sayısı:"},
    {max_players_no_limit, u"Sınır yok"},
    {player_name_display_label, u"Oyuncu Adı Gösterimi:"},
    {display_option_full, u"Tam adlar"},
    {display_option_abbreviated, u"Kısaltılmış adlar"},
    {skip_matches_in_special_group_label,
        u"Özel gruptan 2 oyuncunun birlikte oynayacağı maçlar atlansın mı?"},
    {skip_matches_out_of_special_group_label,
        u"Özel grupta olmayan 2 oyuncunun birlikte oynayacağı maçlar atlansın mı?"},
    {winner_determination_label, u"Turnuvanın kazananı şöyle belirlenecek:"},
    {winner_option_from_all, u"Tüm oyuncular arasından 1"},
    {winner_option_outside_special, u"Özel grup dışından 1"},
    {winner_option_separately, u"Ayrı ayrı 2 (1'i özel gruptan ve 1'i dışarıdan)"},
    {min_matches_for_winner_label,
        u"Bir oyuncunun kazanan ilan edilmesi için oynaması gereken minimum maç sayısı:"},
    {can_suspended_player_win_label,
        u"Şu anda askıya alınmış bir oyuncu kazanan ilan edilebilir mi?"},
    {location_tap_to_move_label, u"Konum (taşımak için haritaya dokunun):"},
    {not_authorized_to_change_location, u"Konumu değiştirme yetkiniz yok."},
    {cannot_change_location_after_closing,
        u"Konum, kapanıştan 24 saatten fazla sonra değiştirilemez."},
    {show_payment_control_label, u"Ödenen katılım ücretinin kontrolü gösterilsin mi?"},
    {allow_final_match_label,
        u"Turnuva kapandıktan sonra en iyi çifti belirlemek için bir final maçına izin verilsin "
        u"mi?"},
    {when_enough_players_available_label, u"Yeterli oyuncu olduğunda:"},
    {draw_immediately_option,
        u"Bir sonraki maçın kurasını hemen çek. Bu seçenek çeşitliliği azaltır."},
    {wait_to_draw_option, u"Kura için tüm maçlar oynanana kadar bekle."},
    {create_post_label,
        u"Bu turnuva için özel bir gönderi oluştur (yalnızca web sitesi yöneticileri için)"},
    {welcome_text_label,
        u"Turnuva için karşılama metni. HTML'e izin verilir. (Yalnızca yöneticiler)"},
    {welcome_text_hint, u"Karşılama metnini buraya girin..."},
    {reset_tournament_warning,
        u"Kutuyu işaretlerseniz tüm maç sonuçları silinir ve turnuva açık kayıt durumuna geçer. Bu "
        u"seçenek sayesinde turnuvanın akışını, varsayılan duruma dönme imkânıyla test "
        u"edebilirsiniz. (Geri alınamaz değişiklik!)"},
    {delete_tournament_warning,
        u"Kutuyu işaretlerseniz turnuva kaydı, kaydetmenin ardından silinir. (Geri alınamaz "
        u"değişiklik!)"},
    {confirm_reset_title, u"Sıfırlamayı Onayla"},
    {confirm_reset_content,
        u"Tüm maç sonuçlarını silmek ve kaydı yeniden açmak istediğinizden emin misiniz? Bu işlem "
        u"geri alınamaz."},
    {confirm_deletion_title, u"Silmeyi Onayla"},
    {confirm_deletion_content,
        u"Turnuvanın tamamını silmek istediğinizden emin misiniz? Bu işlem geri alınamaz!"},
    {confirm_button, u"Onayla"},
    {not_authorized_generic, u"Bu turnuvanın parametrelerini değiştirme yetkiniz yok."},
    {cannot_change_params_after_closing,
        u"Turnuva parametreleri, kapanıştan 24 saatten fazla sonra değiştirilemez."},
    {variables_for_estimation_note,
        u"– Turnuvanın bitişini tahmin etmek için kullanılan değişkenler."},
    // Settings texts with arguments
    {not_authorized_to_change_params, u"Turnuva no {1} parametrelerini değiştirme yetkiniz yok."},
    {location_coordinates_label, u"Enlem: {1}, Boylam: {2}"},
    // Tournament description view
    {read_more_button, u"Devamını Oku"},
    {read_less_button, u"Daha Az Göster"},
    // Setup wizard, in the order of its steps
    {wizard_step1_title, u"Adım 1: Turnuvaya Katıl"},
    {wizard_step1_desc,
        u"Organizatör olarak genellikle turnuvaya siz de katılırsınız. Turnuvayı yalnızca "
        u"yönetiyorsanız bu adımı atlayabilirsiniz."},
    {wizard_btn_join, u"Katıl"},
    {wizard_btn_skip, u"Atla"},
    {wizard_step2_title, u"Adım 2: Oyuncu Ekle"},
    {wizard_step2_desc, u"{1} oyuncunuz var. Başlamak için en az {2} oyuncuya ihtiyacınız var."},
    {wizard_btn_add_from_db, u"Veritabanından Ekle"},
    {wizard_btn_register_new, u"Yeni Oyuncu Kaydet"},
    {wizard_step3_title, u"Adım 3: Kaydı Kapat"},
    {wizard_step3_desc,
        u"Yeterli oyuncunuz var. Turnuva programını hazırlamak için kaydı kapatın."},
    {wizard_btn_close_registration, u"Kaydı Kapat"},
    {wizard_step4_title, u"Adım 4: Oyunları Başlat"},
    {wizard_step4_desc,
        u"Kayıt kapandı. İlk maç turunu oluşturmak için 'Devam Eden' sekmesine gidin."},
    {wizard_btn_go_to_ongoing, u"Devam Eden Maçlara Git"},
    {wizard_snack_select_ongoing, u"Lütfen alttaki 'Devam Eden' sekmesini seçin."},
    {wizard_error_msg, u"Hata: {1}"},

    // --- Match play ---
    // Games to play and result entry
    {match_id_header, u"MAÇ ID:{1} {2} ilk oynamaya başlar."},
    {team_1_label, u"Takım 1"},
    {team_2_label, u"Takım 2"},
    {position_L1, u"S1"},
    {position_R1, u"S1"},
    {position_L2, u"S2"},
    {position_R2, u"S2"},
    {versus_abbreviation, u"vs"},
    {enter_result_label, u"Sonuç Gir"},
    {hide_checkbox_label, u"Gizle"},
    {score_1_label, u"Skor 1"},
    {score_2_label, u"Skor 2"},
    {no_matches_to_play, u"Şu anda oynanacak maç yok."},
    {matches_not_drawn_yet, u"Maçların kurası henüz çekilmedi."},
    {close_registration_to_draw, u"Oyuncu kaydını kapattığınızda maç kurası çekilecek."},
    {tournament_is_closed, u"Turnuva kapalı."},
    {error_during_request, u"İstek sırasında hata: {1}"},
    {an_error_occurred, u"Bir hata oluştu: {1}"},
    // End-of-round notice and special-group notice
    {organizer_notice_title, u"Turnuva organizatörü olarak şimdi şunları yapabilirsiniz:"},
    {continue_to_next_round_button, u"Sonraki tura devam et"},
    {hide_message_button, u"Bu mesajı gizle"},
    {special_group_notice_title,
        u"Kurulum, her takım için Özel Gruptan bir oyuncu seçilmesini gerektiriyor. Özel Grupta "
        u"yeterli oyuncu yok."},
    {special_group_notice_do_at_least, u"Aşağıdakilerden en az birini yapın:"},
    {special_group_notice_option1, u"1. Özel Gruba gereken sayıda oyuncu ekleyin."},
    {special_group_notice_option2,
        u"2. Şu parametrenin ayarını değiştirin: Turnuva Düzenleme ... ->Özel Grup->Özel grupta "
        u"olmayan 2 oyuncunun birlikte oynayacağı maçlar atlansın mı?"},
    // Final four
    {select_final_pairings_title, u"FİNAL EŞLEŞMELERİNİ SEÇİN"},
    {confirm_pairings_button, u"Eşleşmeleri Onayla"},
    {final_match_title, u"Final Maçı"},
    {points_label, u"Puan"},
    {save_result_button, u"Sonucu Kaydet"},
    {final_result_label, u"Final Sonucu"},
    {edit_final_result_tooltip, u"Final Sonucunu Düzenle"},
    // Players table and player options
    {players_count_header, u"Oyuncular ({1})"},
    {registration_status, u"Kayıt {1}"},
    {registration_max_players_reached, u", ancak maksimum oyuncu sayısına ulaşıldı"},
    {no_players_yet, u"Turnuvaya henüz hiçbir oyuncu kaydolmadı."},
    {col_order, u"Sıra"},
    {col_state, u"Durum"},
    {col_match_count, u"Maç\nSayısı"},
    {col_won, u"Kazanılan"},
    {col_lost, u"Kaybedilen"},
    {col_ratio, u"Oran"},
    {col_trend, u"Trend"},
    {col_payment, u"Ödeme"},
    {col_residue, u"Kalan"},
    {log_in_tournament, u"Turnuvaya Giriş Yap"},
    {log_out_tournament, u"Turnuvadan Çıkış Yap"},
    {add_player_from_db, u"Veritabanından oyuncu ekle"},
    {register_new_player, u"Yeni oyuncu kaydet ve ekle"},
    {remove_player_from_tournament, u"Turnuvadan oyuncu çıkar"},
    {suspend_player_game, u"Oyuncunun oyununu askıya al"},
    {restore_player_game, u"Oyuncunun oyununu sürdür"},
    {add_player_special_group, u"Özel gruba oyuncu ekle"},
    {remove_player_special_group, u"Özel gruptan oyuncu çıkar"},
    {confirm_payment, u"Ödemeyi onayla"},
    {remove_payment, u"Ödemeyi kaldır"},
    // Played games
    {filter_by_player_label, u"Oyuncuya göre filtrele:"},
    {no_matches_played_yet, u"Henüz tek bir maç bile oynanmadı."},
    {match_id_display, u"MAÇ ID: {1}"},
    {edit_match_results_tooltip, u"Maç sonuçlarını düzenle"},
    // Player statistics
    {please_select_a_player, u"Lütfen bir oyuncu seçin:"},
    {statistical_data_for_player, u"{1} için istatistiksel veriler"},
    {no_players_for_statistics, u"Turnuvada istatistikleri gösterilecek oyuncu yok."},
    {col_header_player, u"Oyuncu"},
    {col_header_team_left, u"Takım\nSol"},
    {col_header_team_right, u"Takım\nSağ"},
    {col_header_opponent, u"Rakip"},
    {col_header_opponent_left, u"Rakip\nSol"},
    {col_header_opponent_right, u"Rakip\nSağ"},
    {col_header_total, u"Toplam"},
    // Match result correction
    {edit_match_id_title, u"Maç ID'sini Düzenle: {1}"},
    {please_enter_valid_scores, u"Lütfen geçerli skorlar girin."},
    {match_hidden_label, u"(Maç gizlendi)"},
    {editing_not_allowed, u"Bu turnuvada şu anda sonuçları düzenlemeye izin verilmiyor."},
    {no_played_matches_to_edit, u"Düzenlenecek oynanmış maç yok."},
    // Shown by several match play screens
    {no_tournament_data, u"Turnuva verisi yok."},

    // --- Tournament and player administration ---
    // Candidate action pages
    {confirm_payments_title, u"Ödemeleri Onayla"},
    {all_payments_recorded, u"Tüm ödemeler kaydedildi."},
    {remove_payments_title, u"Ödemeleri Kaldır"},
    {no_payments_to_remove, u"Kaldırılacak ödeme yok."},
    {add_to_special_group_title, u"Özel Gruba Ekle"},
    {no_players_to_select, u"Seçilecek oyuncu yok."},
    {remove_from_special_group_title, u"Özel Gruptan Çıkar"},
    {special_group_is_empty, u"Özel grup boş."},
    {suspend_player_title, u"Oyuncuyu Askıya Al"},
    {no_active_players_to_suspend, u"Askıya alınacak etkin oyuncu yok."},
    {restore_player_title, u"Oyuncuyu Geri Getir"},
    {no_players_to_restore, u"Geri getirilecek oyuncu yok."},
    {all_players_option, u"Tüm oyuncular"},
    {search_player_label, u"Oyuncu ara"},
    {request_failed_message, u"İstek başarısız oldu: {1}"},
    // Add player page
    {add_player_title, u"Oyuncu Ekle"},
    {done_player_added_button, u"Tamam. Oyuncu eklendi."},
    {loading_title, u"Yükleniyor..."},
    // Create player page
    {create_new_player_title, u"Yeni Oyuncu Oluştur"},
    {create_player_button, u"Oyuncu Oluştur"},
    {first_name_label, u"Ad"},
    {last_name_label, u"Soyadı"},
    {network_error_registration, u"Kayıt sırasında ağ hatası: {1}"},
    {outcome_not_known_message,
        u"İşlem gerçekleştirilmiş olabilir; gerçekleştirilip gerçekleştirilmediği bilinmiyor."},
    {tournament_reload_failed,
        u"Turnuva yeniden yüklenemedi; sayfa onu önceki hâliyle gösteriyor: {1}"},
    {network_error_joining, u"Turnuvaya katılırken ağ hatası: {1}"},
    // Remove player page
    {remove_player_title, u"Oyuncuyu Çıkar"},
    {search_label, u"Ara"},
    {no_players_for_removal, u"Çıkarılabilecek oyuncu yok."},
    {selected_tournament_changed, u"Bu arada başka bir turnuva seçildi. Hiçbir şey kaydedilmedi."},
    {no_tournament_selected_error, u"Turnuva seçilmedi."},
    // Registration page
    {player_registration_title, u"Oyuncu kaydı"},
    {surname_label, u"Soyadı"},
    {register_button, u"Kaydol"},
    // Profile editing and deletion
    {display_name_label, u"Görünen Ad"},
    {new_password_label, u"Yeni Şifre"},
    {repeat_password_label, u"Şifreyi Tekrarla"},
    {save_changes_button, u"Değişiklikleri Kaydet"},
    {delete_profile_button, u"Profili Sil"},
    {delete_profile_dialog_title, u"Profil silinsin mi?"},
    {delete_profile_dialog_content,
        u"Bu işlem geri alınamaz. Tüm verileriniz kalıcı olarak silinecek. Devam etmek "
        u"istediğinizden emin misiniz?"},
    {delete_button_label, u"SİL"},
    {first_name_required_error, u"Ad gereklidir"},
    {last_name_required_error, u"Soyadı gereklidir"},
    {display_name_required_error, u"Görünen ad gereklidir"},
    {repeat_password_error, u"Lütfen yeni şifreyi tekrar girin"},
    {passwords_do_not_match_error, u"Şifreler eşleşmiyor"},
    {failed_to_load_profile, u"Profil yüklenemedi."},
    {failed_to_delete_profile, u"Profil silinemedi."},
    // Create tournament page
    {create_a_new_tournament_title, u"Yeni Turnuva Oluştur"},
    {unknown_type_label, u"Bilinmeyen Tür"},
    {confirm_create_tournament_dialog_title, u"Turnuva Oluştur"},
    {confirm_create_tournament_dialog_content,
        u"\"{1}\" türünde yeni bir turnuva oluşturmak istediğinizden emin misiniz?"},
    {create_button_label, u"Oluştur"},
    {error_loading_tournament_types, u"Turnuva türleri yüklenirken hata oluştu: {1}"},
    // Add organizer page
    {search_user_label, u"Kullanıcı ara"},
    {done_button, u"Bitti"},

    // --- Help guides and introduction ---
    // Guide titles: the general guide, then the guides of the help menu in its order
    {help_general_title, u"Genel yardım"},
    {help_create_tournament_title, u"Turnuva Nasıl Oluşturulur?"},
    {help_log_in_tournament_title, u"Turnuvaya nasıl giriş yapılır?"},
    {help_basic_management_tournament_title, u"Temel Turnuva yönetimi"},
    {help_advanced_management_tournament_title, u"Gelişmiş Turnuva yönetimi"},
    {help_example1_title, u"Örnek 1: açık kayıt"},
    {help_example2_title, u"Örnek 2: turnuva sırasında"},
    {help_example3_title, u"Örnek 3: tekler tamamlandı"},
    {help_example4_title, u"Örnek 4: çiftler tamamlandı"},
    // End of the example guides and the dialog after the general guide
    {help_tournament_final_step_question,
        u"Turnuvayla çalışmayı denemek için Örnek turnuvayı açmak ve yönetici olarak atanmak ister "
        u"misiniz?"},
    {next_steps_title, u"Sonraki Adımlar"},
    {next_guides_prompt,
        u"Harika! Şimdi en yaygın iki etkinliğin kılavuzlarını inceleyebilir veya doğrudan "
        u"uygulamaya geçebilirsiniz."},
    // Guide steps: numbered points, one per line
    {help_general_step1,
        u"(1) Burada yeniyseniz 'Yardım' simgesinin altındaki yardımla başlayın.\n(2) Aksi halde "
        u"uygulamayı kendi başınıza keşfedin: veritabanından mevcut bir turnuvayı açın veya kendi "
        u"turnuvanızı oluşturun."},
    {help_general_step2,
        u"Uygulamanın dört ana sekmesi vardır:\n(1) 'Turnuvalar': turnuvaların ve ayarlarının "
        u"seçimi.\n(2) 'Oyuncular': oyuncuların yönetimi.\n(3) 'Devam Eden': güncel maçlar ve "
        u"sonuçlarının girilmesi.\n(4) 'Oynanan': oynanan maçların listesi."},
    {help_create_tournament_step1,
        u"(1) Uygulamayı ilk kez başlattığınızda hiçbir turnuva seçili değildir.\n(2) Yeni bir "
        u"turnuva 'Turnuvalar' sekmesinde oluşturulur.\n(3) 'Daha Fazla' düğmesine basın."},
    {help_create_tournament_step2,
        u"(1) Menü, veritabanından mevcut bir turnuvayı yüklemeyi önerir.\n(2) Ya da kendi "
        u"turnuvanızı oluşturmayı."},
    {help_create_tournament_step3,
        u"(1) İstediğiniz turnuva türünün düğmesine basın.\n(2) Turnuvanın oluşturulmasını "
        u"onaylayın."},
    {help_create_tournament_step4,
        u"(1) Yeni turnuva 'Turnuvalar' sekmesinde gösterilir.\n(2) Ayrıca 'Turnuva Ayrıntısı' "
        u"klasöründe de gösterilir.\n(3) Turnuvanın numarası burada.\n(4) Organizatörü burada."},
    {help_log_in_tournament_step1,
        u"(1) Bu kılavuz 'Örnek 1' örnek turnuvasını kullanır.\n(2) Bu turnuvanın kaydı "
        u"açıktır.\n(3) Organizatör, oyunlar başlamadan önce kaydı kapatır.\n(4) Şimdiye kadar 13 "
        u"oyuncu kaydoldu."},
    {help_log_in_tournament_step2,
        u"(1) 'Oyuncular' sekmesi kayıtlı oyuncuları listeler.\n(2) Kendinizi kaydetmek için bu "
        u"düğmeye basın; maçların kurası çekildiğinde kendi maçlarınızı 'Devam Eden' sekmesinde "
        u"bulursunuz."},
    {help_log_in_tournament_step3,
        u"(1) Her oyuncu kaydını kendisi yapar veya siler.\n(2) Organizatör veritabanından oyuncu "
        u"ekleyebilir ya da yeni oyuncuları kaydedip ekleyebilir."},
    {help_basic_management_tournament_step1,
        u"(1) Bu bir örnek turnuvadır.\n(2) Kaydı zaten kapalıdır."},
    {help_basic_management_tournament_step2,
        u"(1) Kayıt kapalıyken kayıt bağlantısı çalışmaz.\n(2) Organizatör, oyuncu veritabanından "
        u"oyuncuları turnuva sırasında da tek tek ekleyebilir. Web sitesinin yöneticisi, gizlilik "
        u"nedeniyle bu veritabanına erişimi kısıtlayabilir."},
    {help_basic_management_tournament_step3,
        u"(1) Oyuncuların kaydolup kaydolamayacağına organizatör burada karar verir."},
    {help_basic_management_tournament_step4,
        u"(1) Bu ayarlamaları yalnızca turnuvanın yöneticisi yapabilir."},
    {help_basic_management_tournament_step5,
        u"(1) Yeterli maç oynandığında organizatör turnuvayı burada bitirir."},
    {help_advanced_management_tournament_step1,
        u"(1) Bu bir örnek turnuvadır.\n(2) Bu sekme turnuvanın tüm ayarlarını içerir."},
    {help_advanced_management_tournament_step2,
        u"(1) Mevcut kort sayısı.\n(2) Turnuvanın adı.\n(3) Turnuvanın türü."},
    {help_advanced_management_tournament_step3,
        u"(1) Turnuvanın ne kadar süreceğini tahmin etmek için kullanılan değişkenler."},
    {help_advanced_management_tournament_step4,
        u"(1) Bu ayarlar karma çiftler oluşturur (erkek + kadın, yetişkin + çocuk).\n(2) "
        u"Değişiklikler, yalnızca yöneticinin kullanabileceği kaydet düğmesiyle kaydedilir."},
    {help_advanced_management_tournament_step5,
        u"(1) Yönetici hakları başka kişilere de verilebilir."},
    {help_example1_step1,
        u"(1) 7'si erkek, 6'sı kadın 13 dünya çapında tenisçi kaydoldu.\n(2) Kayıt hâlâ açık.\n(3) "
        u"Her kullanıcı bu örnek turnuvayı değiştirebilir. Başlangıç ayarlarından yeniden başlamak "
        u"için 'Turnuvalar' sekmesine tıklayın."},
    {help_example1_step3, u"(1) Bu turnuvaya bu bağlantı üzerinden de kaydolabilirsiniz."},
    {help_example1_step4, u"(1) Burada, her ayarı değiştirebilen organizatörün adı yer alır."},
    {help_example1_step5,
        u"(1) Oyuncular istedikleri zaman ara verebilir ve ara verdikleri sürece maç almazlar "
        u"(burada 4. oyuncu).\n(2) Organizatör katılım ücreti ödemelerini takip edebilir (burada "
        u"2., 4. ve 6. oyuncular ödedi).\n(3) Ara verme, oyuncu ekleme, özel grup ve ödemelere bu "
        u"düğmeyle ulaşılır."},
    {help_example1_step6,
        u"(1) Yönetici her oyuncuyu duraklatıp devam ettirebilir, bir oyuncu ise yalnızca kendini; "
        u"aralar tabloda gösterilir.\n(2) Organizatör, oyuncu veritabanından oyuncuları turnuva "
        u"sırasında da tek tek ekleyebilir. Web sitesinin yöneticisi, gizlilik nedeniyle bu "
        u"veritabanına erişimi kısıtlayabilir.\n(3) Kayıt bağlantısı diğer oyunculara yalnızca "
        u"kayıt açıkken açıktır."},
    {help_example1_step7,
        u"(1) Organizatör oyuncuları özel bir gruba yerleştirebilir (burada tüm kadınlar); adları "
        u"renkli olarak vurgulanır.\n(2) Kaydedilen katılım ücreti ödemeleri burada yönetilir."},
    {help_example2_step1,
        u"(1) İlk örnekteki aynı 13 oyuncu.\n(2) Kayıt kapalı.\n(3) Her kullanıcı bu örnek "
        u"turnuvayı değiştirebilir. Başlangıç ayarlarından yeniden başlamak için 'Turnuvalar' "
        u"sekmesine tıklayın."},
    {help_example2_step2,
        u"(1) Örneği sıfırlamak için 'Test/Sil' sekmesini açın.\n(2) Turnuvayı silen kutuyu "
        u"işaretleyin.\n(3) Değişikliği kaydedin.\n(4) Bu yardımı yeniden çalıştırın."},
    {help_example2_step3,
        u"(1) Her oyuncu 3 veya 4 maç oynadı. Sayıdan sonraki \"!\", kazanan ilan edilmek için "
        u"henüz yeterli maç oynamamış bir oyuncuyu gösterir."},
    {help_example2_step4,
        u"(1) Bir oyuncunun kazanan ilan edilmesi için kaç maç oynamış olması gerektiğini burada "
        u"ayarlarsınız."},
    {help_example2_step5,
        u"(1) Kazanılan oyunlar (veya sayılar).\n(2) Kaybedilen oyunlar (veya sayılar).\n(3) "
        u"Sıralamayı belirleyen bunların oranı.\n(4) Trend: art arda kaç maçın kazanıldığı veya "
        u"kaybedildiği.\n(5) Tur kapatılacağı zaman: her oyuncunun hâlâ oynaması gereken maçlar."},
    {help_example2_step6,
        u"(1) Turnuva turunun sonunu istemek, turnuva için tahmini bir süre gösterir."},
    {help_example2_step7,
        u"(1) Güvenilir bir tahmin için * ile işaretlenmiş parametreleri gözden geçirip "
        u"ayarlayın."},
    {help_example2_step8,
        u"(1) Maçların kurası mevcut kort sayısı kadar çekilir.\n(2) Vurgulanan satır, turnuvanın "
        u"numarasını ve adını ve kimin başladığını gösterir.\n(3) Takım 1 sol.\n(4) Takım 1 sağ: "
        u"bu oyuncu ilk servisi atar.\n(5) Takım 2 sol.\n(6) Takım 2 sağ."},
    {help_example2_step9,
        u"(1) Bir maçı atlamak için bu kutuyu işaretleyin ve Kaydet'e basın.\n(2) Sonuç "
        u"alanı.\n(3) Kaydet düğmesi ayarlara göre bir sonraki maçın kurasını çeker; bu düğmeyi "
        u"yalnızca bu maçın bir oyuncusu, organizatör veya web sitesinin yöneticisi kullanabilir."},
    {help_example3_step1,
        u"(1) Önceki örneklerdeki 12 tenisçi, cinsiyetten bağımsız olarak tekler badminton "
        u"oynuyor.\n(2) Kayıt kapalı.\n(3) Her kullanıcı bu örnek turnuvayı değiştirebilir. "
        u"Başlangıç ayarlarından yeniden başlamak için 'Turnuvalar' sekmesine tıklayın."},
    {help_example3_step3,
        u"(1) Turnuva sona erdi.\n(2) En ideal çift kategorisindeki kazananlar ve en iyi oyuncu "
        u"kategorisindeki kazanan açıklanır."},
    {help_example3_step4,
        u"(1) Örnek oyuncular Mila Varenko ve Teodor Halvik turnuvayı yarıda bıraktığı için "
        u"oyuncular farklı sayıda maç oynadı.\n(2) Mila Varenko ve Teodor Halvik'in adlarının "
        u"yanındaki onay kutusu, onların hâlâ ara verdiğini gösterir."},
    {help_example3_step5,
        u"(1) Sıralamayı oynanan maç sayısı değil, yalnızca kazanılan ve kaybedilen sayıların "
        u"oranı belirler.\n(2) Turun tamamlanması gerekmez; örneğin Mila Varenko ve Teodor Halvik "
        u"geri dönmezse ve herkesin herkesle oynadığı tur bitirilemezse."},
    {help_example3_step6,
        u"(1) Bu seçenek, turnuvada bulunmayan bir oyuncunun kazanan ilan edilmesini önleyebilir."},
    {help_example3_step7,
        u"(1) Oynanan tüm maçların tablosu.\n(2) Oyuncuya göre filtreleme yalnızca giriş "
        u"yaptığınızda çalışır."},
    {help_example3_step8,
        u"(1) Bir oyuncu filtresi ayarlıyken o oyuncunun ayrıntılı istatistiklerini "
        u"açabilirsiniz."},
    {help_example3_step9, u"(1) Organizatör yanlış girilmiş bir sonucu düzeltebilir."},
    {help_example4_step1,
        u"(1) 3'ü erkek, 3'ü kadın 6 tenisçi plaj voleybolu oynuyor.\n(2) Kayıt kapalı.\n(3) Tur "
        u"sona erdiği için turnuva zaten kapalı.\n(4) Her kullanıcı bu örnek turnuvayı "
        u"değiştirebilir. Başlangıç ayarlarından yeniden başlamak için 'Turnuvalar' sekmesine "
        u"tıklayın."},
    {help_example4_step3,
        u"(1) Oyuncular birbirinden çok farklı sayıda maç oynadı; bunun nedeni özel grubun "
        u"ayarlarıdır."},
    {help_example4_step4,
        u"(1) Bu ayar, özel grubun iki üyesinin aynı çiftte yer almasını engeller (kadın + kadın "
        u"çifti olmaz).\n(2) Bu ayar, özel grup dışındaki iki oyuncudan oluşan çiftlere izin verir "
        u"(erkek + erkek çiftleri)."},
    {help_example4_step5,
        u"(1) 'Oynanan' sekmesine geçin.\n(2) Filtre olarak bir kadın seçilir.\n(3) Rakipleri "
        u"erkek + kadın veya erkek + erkek çiftleriyken, kendisi her zaman yalnızca erkeklerle "
        u"eşleşti."},
    {help_example4_step6,
        u"(1) İstatistikleri, satır satır okunur.\n(2) Her satır diğer oyuncunun adıyla "
        u"başlar.\n(3) Bu sütun, o oyuncunun solda partneri olduğu maçları sayar.\n(4) Bu sütun, o "
        u"oyuncunun sağda partneri olduğu maçları sayar."},
    {help_example4_step7,
        u"(1) Bu sütun, o oyuncuya karşı oynanan maçları sayar.\n(2) Bu sütun, partner ve rakip "
        u"sayılarını toplar.\n(3) Tablo, onun hiçbir zaman bir kadınla eşleşmediğini ve her "
        u"erkekle bir kez oynadığını gösterir.\nBöylece, ayarların izin verdiği ölçüde herkesin "
        u"herkesle oynamasını isteyen turnuva turu kapandı."},
    {help_example4_step8,
        u"(1) Hiçbir oyuncunun oynayacak maçı kalmadığında tur sona ermiş olur. Çiftlerde, henüz "
        u"birlikte oynamamış 4 oyuncu bulunamadığında, en fazla 3 oyuncunun 1'er maçı kalmışken de "
        u"sona erebilir."},
    {help_example4_step9,
        u"(1) Filtre erkeklerden birine ayarlı.\n(2) Erkekler, özel grubun üyelerinden (kadınlar) "
        u"2 maç fazla oynadı."},
    {help_example4_step10, u"(1) Bu erkek her oyuncuyla oynadı ve servis eşit şekilde döndü."},
    {help_example4_step11,
        u"(1) Servisin sırayla değişmesi için her çiftin iki kez karşılaşmasına kaç maç daha "
        u"gerekirdi? Bu parametreyi deneyin."},
    // Introduction slides and fallbacks
    {intro_slide1_title, u"Bu uygulama, Zenqua Turnuvalarını yönetmenize yardımcı olur."},
    {intro_slide1_subtitle,
        u"Bunları tenis, padel, badminton, squash veya plaj voleybolu gibi sporlarda "
        u"düzenleyebilirsiniz."},
    {intro_slide2_title, u"Zenqua Turnuvalarında kimse elenmez."},
    {intro_slide2_subtitle,
        u"Herkes herkesle oynar — oyuncu sayısına bağlı olarak bazen birden fazla kez."},
    {intro_slide3_title,
        u"Tüm turnuva verileri, diğer oyuncularla paylaşılmak üzere bulutta saklanır."},
    {intro_slide3_subtitle, u"Bulut depolama konumunu ayarlardan seçebilirsiniz."},
    {intro_slide4_title, u"Bu uygulamada kendi turnuvanızı oluşturabilirsiniz."},
    {intro_slide4_subtitle,
        u"Her bulut farklı sporları destekleyebilir ve kullanıcı izinleri atayabilir."},
    {intro_slide5_title, u"Esnek ayarlar sayesinde her turnuva farklı olabilir."},
    {intro_slide5_subtitle, u"Turnuvayı önceden test modunda simüle bile edebilirsiniz."},
    {intro_slide6_title, u"Maç eşleşmelerini özelleştirmek için özel bir grup tanımlayın."},
    {intro_slide6_subtitle,
        u"Örneğin yalnızca karma çiftlere veya yetişkin + çocuk kombinasyonlarına izin verin."},
    {intro_slide7_title,
        u"Oyuncular kendi başlarına kaydolabilir, sonuç bildirebilir veya katılıma ara verebilir."},
    {intro_slide7_subtitle, u"Bu işlemler bulutta ayarlanan izinlere bağlıdır."},
    {intro_slide8_title, u"Kazanan, en iyi galibiyet-mağlubiyet oranına sahip oyuncudur."},
    {intro_slide8_subtitle,
        u"Özel grup ayarlarına veya bir final maçına bağlı olarak birden fazla kazanan olabilir."},
    {intro_title_not_found, u"Başlık bulunamadı"},
    {intro_subtitle_not_found, u"Alt başlık bulunamadı"},
    {intro_asset_not_found, u"Varlık bulunamadı:\n{1}"},
    // Names of the icon buttons of the main page and the players page
    {information_menu_button, u"Yardım ve paylaşım"},
    {player_options_button, u"Oyuncu seçenekleri"},
    {settings_menu_button, u"Ayarlar"},
    {tournament_options_button, u"Turnuva seçenekleri"},
};

// Has to stay below the closing brace of kTexts, because the array's name and its length, which is
// deduced from the rows, are complete only there. It is given the same array that kTable is built
// from, so a second array of texts added to this namespace would not be covered by this line. Rows
// may hold several adjacent literals: the compiler joins them with nothing in between, so the
// space between two words must sit inside one of the pieces, as at the end of "cihaz " in
// location_permission_content.
ZQ_L10N_CHECK_TEXTS(kTexts);

// Being constexpr, the table is worked out during compilation: a row that indexTexts cannot
// process in a constant expression breaks the build instead of failing when a text is looked up.
// The finished table also needs no start-up code, so it is ready even if an AppLocalizationsTr is
// created while other global objects are still being initialized. It has static storage and is
// constant, so all objects of the class are built from this one table, and it outlives them
// whether or not the base class keeps a reference to it.
constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);

} // namespace

// The whole work is done by the base constructor, which gets the language code and the table
// together; the body stays empty because this class adds no state of its own. The code and the
// table must name the same language, and nothing in the types enforces this: another code would
// compile just as well with the Turkish texts. QStringLiteral lays out the string data for "tr" at
// compile time, so making the code string needs no heap allocation. When this file is copied as
// the start for another language, both arguments need attention: the literal here and the rows
// behind kTable.
AppLocalizationsTr::AppLocalizationsTr()
    : AppLocalizations(QStringLiteral("tr"), kTable)
{ }

} // namespace zq::app
