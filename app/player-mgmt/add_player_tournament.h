// Puts users of the site into the selected tournament as players: the site's
// users that are not players yet, narrowed by name, each added with one
// press of its row's button. The list is fetched once; an added user leaves
// it, and the tournament state is reloaded for the rest of the application.
#pragma once

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "toolkit/ui/screen_task.h"

#include <QString>

#include <vector>

namespace zq::app {

class AppLocalizations;

class AddPlayerPage : public CandidateSearchPage
{
    Q_OBJECT

public:
    static constexpr int kNameLength = 25;

    explicit AddPlayerPage(QWidget *parent = nullptr);

    const std::vector<CandidateEntry> &allUsers() const { return m_allUsers; }
    const std::vector<CandidateEntry> &shownUsers() const { return m_shownUsers; }

    zq::ScreenTask _loadData();
    void _filterUsers(const QString &text);
    zq::ScreenTask _addPlayer(qint64 id);

    // A name of more than 25 characters: its first 25 and "...".
    static QString _truncateName(const QString &name);

protected:
    void initState() override;
    Texts texts(const AppLocalizations &l10n) const override;
    std::vector<CandidateListView::Row> rows(const AppLocalizations &l10n) const override;
    void searchChanged(const QString &text) override { _filterUsers(text); }
    void rowPressed(qint64 id) override { _addPlayer(id); }

private:
    QString titleOf(const CandidateEntry &entry, const AppLocalizations &l10n) const;

    std::vector<CandidateEntry> m_allUsers;
    std::vector<CandidateEntry> m_shownUsers;
    qint64 m_tournamentId = 0;
    QString m_searchText;
};

} // namespace zq::app
