// The pages on which the organisers act on one player at a time: record or
// remove a payment, add to or remove from the special group, suspend or
// restore. They are one design, described per page by a CandidatePageKind:
// the site lists the page's candidates, the user narrows them by name, and a
// press on a row's button sends the action for that player at once. After an
// accepted action the tournament state is reloaded and the list fetched
// again.
#pragma once

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "toolkit/services/latest_ticket.h"
#include "toolkit/ui/screen_task.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace zq::app {

class AppLocalizations;
// What sets one candidate page apart from the others.
struct CandidatePageKind
{
    enum class Colour {
        Adds, // blue: adds or records
        Removes, // red
        Suspends, // orange
        Restores, // green
    };

    QString objectName;
    QString candidatesRoute;
    QString actionRoute;
    // The body's member that names the player.
    std::string actionField;
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*emptyText)() const;
    QString iconName;
    Colour colour;
    CandidateReading reading;
    // Suspend and restore: an "all players" row first for an organiser, and a
    // done button in the title bar.
    bool offersAllPlayers = false;

    QColor iconColour() const;
};

class CandidateActionPage : public CandidateSearchPage
{
    Q_OBJECT

public:
    explicit CandidateActionPage(CandidatePageKind kind, QWidget *parent = nullptr);

    const CandidatePageKind &kind() const { return m_kind; }
    const std::vector<CandidateEntry> &allCandidates() const { return m_allCandidates; }
    const std::vector<CandidateEntry> &shownCandidates() const { return m_shownCandidates; }
    qint64 tournamentId() const { return m_tournamentId; }

    // Fetches the candidates; the newest load decides the list.
    zq::ScreenTask _loadCandidates();
    void _filterPlayers(const QString &text);
    // Sends the page's action for the candidate `id` (0: all players).
    zq::ScreenTask act(qint64 id);

    // The text a row shows for `entry`.
    static QString titleOf(const CandidateEntry &entry, const AppLocalizations &l10n);

protected:
    void initState() override;
    Texts texts(const AppLocalizations &l10n) const override;
    std::vector<CandidateListView::Row> rows(const AppLocalizations &l10n) const override;
    void searchChanged(const QString &text) override { _filterPlayers(text); }
    void rowPressed(qint64 id) override { act(id); }

private:
    CandidatePageKind m_kind;
    std::vector<CandidateEntry> m_allCandidates;
    std::vector<CandidateEntry> m_shownCandidates;
    qint64 m_tournamentId = 0;
    QString m_searchText;
    zq::LatestTicket m_loads;
};

} // namespace zq::app
