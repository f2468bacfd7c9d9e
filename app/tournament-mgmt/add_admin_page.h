// Gives another user of the site organiser rights for the selected
// tournament: the site offers the candidates, the user narrows them by name,
// and a press on a row's button sends one request for that user. A user made
// organiser leaves the list; the page stays open for further choices.
#pragma once

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/candidate_list_view.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/search_field.h"

#include <QPointer>
#include <QString>

#include <vector>

class CandidateSearchBody;
class QPushButton;

namespace zq {
class AppBar;
} // namespace zq

class AddAdminPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit AddAdminPage(QWidget *parent = nullptr);

    const std::vector<CandidateEntry> &allCandidates() const { return m_allCandidates; }
    const std::vector<CandidateEntry> &shownCandidates() const { return m_shownCandidates; }
    bool isLoadingList() const { return m_loading; }
    CandidateListView *list() const { return m_list; }
    zq::SearchField *searchField() const { return m_search; }

    zq::ScreenTask _loadCandidates();
    void _filterCandidates(const QString &text);
    zq::ScreenTask _addAdmin(qint64 id);

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    void applySearch();
    void showState();
    void showRows();

    std::vector<CandidateEntry> m_allCandidates;
    std::vector<CandidateEntry> m_shownCandidates;
    bool m_loading = true;
    qint64 m_tournamentId = 0;
    QString m_searchText;

    QPointer<zq::AppBar> m_appBar;
    QPointer<QPushButton> m_done;
    QPointer<CandidateSearchBody> m_body;
    QPointer<zq::SearchField> m_search;
    QPointer<CandidateListView> m_list;
};
