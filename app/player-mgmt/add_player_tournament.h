// Puts users of the site into the selected tournament as players: the site's
// users that are not players yet, narrowed by name, each added with one
// press of its row's button. The list is fetched once; an added user leaves
// it, and the tournament state is reloaded for the rest of the application.
#pragma once

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/candidate_list_view.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/search_field.h"

#include <QPointer>
#include <QString>

#include <vector>

class AppLocalizations;
class CandidateSearchBody;
class QPushButton;

namespace zq {
class AppBar;
} // namespace zq

class AddPlayerPage : public zq::Screen
{
    Q_OBJECT

public:
    static constexpr int kNameLength = 25;

    explicit AddPlayerPage(QWidget *parent = nullptr);

    const std::vector<CandidateEntry> &allUsers() const { return m_allUsers; }
    const std::vector<CandidateEntry> &shownUsers() const { return m_shownUsers; }
    bool isLoadingList() const { return m_loading; }
    CandidateListView *list() const { return m_list; }
    zq::SearchField *searchField() const { return m_search; }

    zq::ScreenTask _loadData();
    void _filterUsers(const QString &text);
    zq::ScreenTask _addPlayer(qint64 id);

    // A name of more than 25 characters: its first 25 and "...".
    static QString _truncateName(const QString &name);

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    QString titleOf(const CandidateEntry &entry, const AppLocalizations &l10n) const;
    void showState();
    void showRows();

    std::vector<CandidateEntry> m_allUsers;
    std::vector<CandidateEntry> m_shownUsers;
    bool m_loading = true;
    qint64 m_tournamentId = 0;
    QString m_searchText;

    QPointer<zq::AppBar> m_appBar;
    QPointer<QPushButton> m_done;
    QPointer<CandidateSearchBody> m_body;
    QPointer<zq::SearchField> m_search;
    QPointer<CandidateListView> m_list;
};
