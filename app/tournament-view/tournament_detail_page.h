// The first page of the main screen: the current tournament's information
// and, for its organisers, its settings in nine tabs. Every tab's save sends
// the whole set of settings; the location tab sends the place alone first.
//
// The page is a place where the user works: its tabs, fields and scroll
// positions stay through a change of language and a reload of the
// tournament. A reload of the same tournament takes the server's values into
// every tab the user has not changed since; another tournament takes them
// into all.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>

#include <optional>

#include "app/tournament-view/settings/choices_tab.h"
#include "app/tournament-view/settings/location_tab.h"
#include "app/tournament-view/settings/name_type_courts_tab.h"
#include "app/tournament-view/settings/post_tab.h"
#include "app/tournament-view/settings/test_delete_tab.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zq {
class AppBar;
class LoadStateView;
class Tabs;
} // namespace zq

namespace zq::app {

class TournamentDescription;
class TournamentProvider;
class TournamentSetupWizard;

class TournamentDetailPage : public zq::Screen
{
    Q_OBJECT

public:
    // The views the page shows, in the order they are tested.
    enum class View {
        SignedOut,
        Loading,
        Error,
        NoTournament,
        Tournament
    };

    explicit TournamentDetailPage(QWidget *parent = nullptr);

    View view() const { return m_view; }
    zq::Tabs *tabs() const { return m_tabs; }
    // The settings tabs in the order of the tab bar (1 to 9; 0 is the
    // information tab and has no settings).
    SettingsTab *settingsTab(int index) const;
    NameTypeCourtsTab *nameTypeCourtsTab() const { return m_nameTab; }
    LocationTab *locationTab() const { return m_locationTab; }
    PostTab *postTab() const { return m_postTab; }
    TestDeleteTab *testDeleteTab() const { return m_testDeleteTab; }
    TournamentSetupWizard *setupWizard() const { return m_wizard; }
    TournamentDescription *description() const { return m_description; }
    QPushButton *copyButton() const { return m_copy; }

    // The address the information tab offers to copy: the site's web link
    // with the selected tournament; empty when the site has none.
    static QString shareableAddress();
    // The progress line and the estimate of the information tab for a detail
    // and the courts the page holds; empty texts when there is none.
    static QPair<QString, QString> _buildTournamentProgress(
        const zq::json::Json &tournament, qint64 courts);

signals:
    // The buttons of the view without a tournament: the opener (the main
    // screen) creates a tournament or offers the list of tournaments.
    void createTournamentRequested();
    void loadTournamentRequested();

protected:
    void initState() override;
    void build() override;
    void refresh() override;
    // The texts are bound to the language; the widgets stay.
    void retranslate() override { updateView(); }

private:
    void updateView();
    void showTournament(const std::shared_ptr<zq::json::Json> &tournament);
    void _processTournamentData(
        const TournamentDetail &detail, bool anotherTournament, bool newDetail);
    void _buildTournamentDetailTab(const TournamentDetail &detail);
    void updateProgress();
    QWidget *makeInformationTab();
    QWidget *makeCentredView(QWidget *content);
    // The settings save: `tournament_id` and the 24 settings, in order; the
    // reset and deletion requests as armed only when `withRequests`.
    zq::json::Json settingsBody(
        qint64 tournamentId, const TournamentDetail &detail, bool withRequests) const;
    zq::ScreenTask _saveTournament(SettingsTab *tab);
    // The place alone, then the whole set.
    zq::ScreenTask _saveLocation(double latitude, double longitude);
    void copyAddress();

    TournamentProvider *m_provider = nullptr;
    View m_view = View::Loading;
    zq::AppBar *m_appBar = nullptr;
    // The tabs, the ring, the error text, and the two views of the empty
    // state: signed out, and no tournament.
    zq::LoadStateView *m_loadState = nullptr;
    QWidget *m_signedOut = nullptr;
    QWidget *m_noTournament = nullptr;
    zq::Tabs *m_tabs = nullptr;
    QList<SettingsTab *> m_settingsTabs;
    NameTypeCourtsTab *m_nameTab = nullptr;
    LocationTab *m_locationTab = nullptr;
    PostTab *m_postTab = nullptr;
    TestDeleteTab *m_testDeleteTab = nullptr;

    // The information tab.
    TournamentSetupWizard *m_wizard = nullptr;
    QLabel *m_address = nullptr;
    QPushButton *m_copy = nullptr;
    QLabel *m_idLine = nullptr;
    QLabel *m_nameLine = nullptr;
    TournamentDescription *m_description = nullptr;
    QLabel *m_playersLine = nullptr;
    QLabel *m_createdLine = nullptr;
    QLabel *m_statusLine = nullptr;
    QLabel *m_registrationLine = nullptr;
    QLabel *m_organizerLine = nullptr;
    QWidget *m_winnersBlock = nullptr;
    QLabel *m_winnersLine = nullptr;
    QLabel *m_idealCoupleLine = nullptr;
    QLabel *m_progressLine = nullptr;
    QLabel *m_estimateLine = nullptr;

    // The tournament whose values the tabs hold; none before the first.
    std::optional<std::optional<qint64>> m_currentId;
    // The detail the tabs last took their values from.
    std::shared_ptr<zq::json::Json> m_loadedDetail;
};

} // namespace zq::app
