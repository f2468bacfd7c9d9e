// The screen a user works in once a site is chosen: the tournament's four
// pages under a bottom navigation bar, a title bar with the settings menu, the
// reload and the information menu, and a change check of the selected
// tournament every 60 seconds that offers to reload it.
#pragma once

#include "app/providers/update_service.h"
#include "toolkit/platform/package_info.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

class QToolButton;
namespace zq {
class AppLinks;
class AppBar;
class BottomNavBar;
class FloatingButton;
class Scaffold;
class Timer;
} // namespace zq

namespace zq::app {

class AppLocalizations;
struct HelpGuide;

class MainPage : public zq::Screen
{
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 60000;

    enum PageIndex {
        TournamentSettings = 0,
        PlayersAndStatistics = 1,
        GamesToPlay = 2,
        PlayedGames = 3,
    };

    // `showGeneralHelp`: the general help guide opens once, after the first
    // frame.
    explicit MainPage(bool showGeneralHelp = false, QWidget *parent = nullptr);
    ~MainPage() override;

    bool showGeneralHelp() const { return m_showGeneralHelp; }
    int selectedIndex() const { return m_selectedIndex; }
    // The page of `index` in the body (all four exist from the first build).
    zq::Screen *page(int index) const;

    // True while the chosen site's access token is stored, as last read by
    // _checkLoginStatus(); the settings menu offers sign-out or sign-in by it.
    bool isSignedIn() const { return m_signedIn; }
    // The site's privacy and terms addresses as _loadUrls() read them (empty
    // when not stored).
    QString privacyUrl() const { return m_privacyUrl; }
    QString termsUrl() const { return m_termsUrl; }
    // The tournament the checks watch: `selected_tournament_id` as read at the
    // last start of the checks; none when it was not stored.
    std::optional<qint64> currentTournamentId() const { return m_currentTournamentId; }

    void _onItemTapped(int index);
    void _checkLoginStatus();
    void _loadUrls();
    // (Re)starts the change check for the selected tournament, after a choice
    // of tournament too.
    zq::ScreenTask _initializeAndStartChecks();
    // Reloads the current tournament and says how that went.
    zq::ScreenTask _refreshCurrentPage();

    // An entry of the settings or the information menu: what the menu shows
    // and the identifier its choice is handled by (empty for a divider).
    struct MenuEntry
    {
        QString identifier;
        zq::MenuItem item;
    };
    // The settings menu as it is offered now (it depends on the sign-in and
    // on the site's privacy and terms addresses).
    QList<MenuEntry> settingsMenuEntries() const;
    QList<MenuEntry> informationMenuEntries() const;
    // Does what the settings entry `identifier` stands for.
    zq::ScreenTask onSettingsSelected(QString identifier);
    zq::ScreenTask onInformationSelected(QString identifier);

    zq::ScreenTask _signOut();
    // Opens `address` in the browser; says so when it cannot.
    zq::ScreenTask _launchURL(QString address);
    zq::ScreenTask showAboutDialog();

    // Sharing and reading tournaments.
    zq::ScreenTask _showQrCodeDialog();
    zq::ScreenTask _copyLinkToClipboard();
    zq::ScreenTask _scanWithCamera();
    zq::ScreenTask _scanFromGallery();
    zq::ScreenTask _processQrCodeValue(QString text);
    zq::ScreenTask _handleQrCodeData(qint64 id, QString website);
    zq::ScreenTask _handleLink(QUrl link);
    // The text the copy entry puts on the clipboard: twelve lines.
    static QString instructionText(const AppLocalizations &l10n, const QString &storePage,
        const QString &site, qint64 id, const QString &zenquaUrl);

    zq::ScreenTask _showTournamentOptions();
    zq::ScreenTask _showHelpGuidesMenu();
    zq::ScreenTask _runIntroAgain();
    // Opens `guide` on top of this page; completes when it closes.
    zq::ScreenTask openGuide(const HelpGuide *guide);
    // Offers the tournament picker; a choice starts the checks for it.
    zq::ScreenTask loadTournament();

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    void _initializePages();
    zq::ScreenTask _initDeepLinks();
    QCoro::Task<void> _performCheck();
    zq::ScreenTask showUpdateDialog(QWidget *context);
    zq::ScreenTask openGeneralHelp();
    zq::ScreenTask showSettingsMenu();
    zq::ScreenTask showInformationMenu();
    zq::ModalRoute::Builder aboutDialogBuilder(zq::PackageInfo info);
    zq::ModalRoute::Builder shareDialogBuilder(QString link);
    zq::ModalRoute::Builder optionsSheetBuilder();
    zq::ModalRoute::Builder helpGuidesBuilder(QList<const HelpGuide *> guides);
    // Whether the user agrees to leave the chosen site for `website`.
    QCoro::Task<bool> confirmSiteChange(QString website);

    QString titleOf(int index) const;
    void updateFloatingButton();

    const bool m_showGeneralHelp;
    int m_selectedIndex = TournamentSettings;
    bool m_signedIn = false;
    QString m_privacyUrl;
    QString m_termsUrl;
    std::vector<QPointer<zq::Screen>> m_pages;

    UpdateService m_updateService;
    zq::Timer *m_checkTimer = nullptr;
    std::optional<qint64> m_currentTournamentId;
    bool m_firstCheck = true;
    // Counts the starts of the checks: a check begun before the latest start
    // belongs to a tournament or a round that is over, and its result is
    // dropped.
    quint64 m_checkRound = 0;

    QPointer<zq::AppBar> m_appBar;
    QPointer<QToolButton> m_settingsButton;
    QPointer<QToolButton> m_reloadButton;
    QPointer<QToolButton> m_informationButton;
    QPointer<zq::BottomNavBar> m_navigation;
    QPointer<zq::Scaffold> m_scaffold;
    QPointer<zq::FloatingButton> m_optionsButton;
    // Links that reach the program while the page lives.
    zq::AppLinks *m_appLinks = nullptr;
};

} // namespace zq::app
