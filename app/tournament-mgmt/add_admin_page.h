// Gives another user of the site organiser rights for the selected
// tournament: the site offers the candidates, the user narrows them by name,
// and a press on a row's button sends one request for that user. A user made
// organiser leaves the list; the page stays open for further choices.
#pragma once

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "toolkit/ui/screen_task.h"

#include <QString>

#include <vector>

namespace zq::app {

class AddAdminPage : public CandidateSearchPage
{
    Q_OBJECT

public:
    explicit AddAdminPage(QWidget *parent = nullptr);

    const std::vector<CandidateEntry> &allCandidates() const { return m_allCandidates; }
    const std::vector<CandidateEntry> &shownCandidates() const { return m_shownCandidates; }

    zq::ScreenTask _loadCandidates();
    void filterCandidates(const QString &text);
    zq::ScreenTask addAdmin(qint64 id);

protected:
    void initState() override;
    Texts texts(const AppLocalizations &l10n) const override;
    std::vector<CandidateListView::Row> rows(const AppLocalizations &l10n) const override;
    void searchChanged(const QString &text) override { filterCandidates(text); }
    void rowPressed(qint64 id) override { addAdmin(id); }

private:
    void applySearch();

    std::vector<CandidateEntry> m_allCandidates;
    std::vector<CandidateEntry> m_shownCandidates;
    qint64 m_tournamentId = 0;
    QString m_searchText;
};

} // namespace zq::app
