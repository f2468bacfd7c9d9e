// Takes registered players out of the selected tournament, as long as they
// have not played: the page reads the tournament's detail straight from the
// site (not from the cache), offers the players whose statistics show no
// game, and removes one with a press of its row's button. After every
// accepted removal the tournament state and the page's own list are
// reloaded.
#pragma once

#include "app/player-mgmt/candidate_search_body.h"
#include "app/providers/user_record.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/latest_ticket.h"
#include "toolkit/ui/screen_task.h"

#include <QString>

#include <vector>

namespace zq::app {

class AppLocalizations;
class RemovePlayerPage : public CandidateSearchPage
{
    Q_OBJECT

public:
    explicit RemovePlayerPage(QWidget *parent = nullptr);

    const std::vector<UserRecord> &allRemovableUsers() const { return m_allUsers; }
    const std::vector<UserRecord> &shownUsers() const { return m_shownUsers; }

    // The users of `detail` that may be removed: registered players (in
    // `players`) with a statistics row that shows no game, in the order of
    // `users`. Ids are compared as integers, whatever form they arrive in.
    // Throws zq::json::ReadError for a detail that cannot be read so.
    static std::vector<UserRecord> removableUsers(const zq::json::Json &detail);

    zq::ScreenTask _loadData();
    void _processTournamentData(const zq::json::Json &detail);
    void filter(const QString &text);
    zq::ScreenTask _removePlayer(qint64 id);

protected:
    void initState() override;
    Texts texts(const AppLocalizations &l10n) const override;
    std::vector<CandidateListView::Row> rows(const AppLocalizations &l10n) const override;
    void searchChanged(const QString &text) override { filter(text); }
    void rowPressed(qint64 id) override { _removePlayer(id); }

private:
    void applySearch();

    std::vector<UserRecord> m_allUsers;
    std::vector<UserRecord> m_shownUsers;
    qint64 m_tournamentId = 0;
    QString m_searchText;
    zq::LatestTicket m_loads;
};

} // namespace zq::app
