// The list from which the user picks the tournament to work with: the
// tournaments of the chosen site, twenty at a time, with a filter and a
// search by name. A choice stores `selected_tournament_id` and closes the
// page with true.
#pragma once

#include "app/providers/tournament_list_item.h"
#include "toolkit/services/latest_ticket.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/search_field.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace zq {
class LoadStateView;
} // namespace zq

namespace zq::app {

class AppLocalizations;

class TablePage : public zq::Screen
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 20;
    static constexpr int kSearchPauseMs = 500;
    static constexpr int kNameLength = 50;
    static constexpr int kSelectionMessageMs = 2000;

    // The filter of "Where I Am Admin": the tournaments the user organises.
    static constexpr int kOrganisedFilter = 6;

    // Opens on the tournaments of `filter` (0: all of them).
    explicit TablePage(int filter = 0, QWidget *parent = nullptr);

    const std::vector<TournamentListItem> &tournaments() const { return m_tournaments; }
    bool isLoadingList() const { return m_loading; }
    std::optional<QString> errorText() const { return m_error; }
    bool moreAvailable() const { return m_moreAvailable; }
    qint64 total() const { return m_total; }
    int offset() const { return m_offset; }
    int filter() const { return m_filter; }
    zq::SearchField *searchField() const { return m_search; }

    zq::ScreenTask fetchTournaments(QString search = {});
    void _loadMore();
    void _applyFilter(int filter);
    void _onSearchChanged(const QString &text);
    zq::ScreenTask _handleTournamentSelection(qint64 id);

    // A name of more than 50 characters: its first 50 and "...".
    static QString _truncate(const QString &name);
    // The label of a tournament type; `unknown_type_label` for an id without one.
    static QString typeLabel(qint64 type, const AppLocalizations &l10n);
    // The filter values in the order of the menu; 0 stands for none, the
    // types follow the own filters after a divider.
    static QList<int> filterValues();
    static QString filterLabel(int value, const AppLocalizations &l10n);

protected:
    void initState() override;
    void build() override;
    void retranslate() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    zq::ScreenTask showFilterMenu();
    void restartList();
    void showState();
    void clearRows();
    QWidget *makeRow(const TournamentListItem &item);

    std::vector<TournamentListItem> m_tournaments;
    bool m_loading = true;
    std::optional<QString> m_error;
    int m_offset = 0;
    bool m_moreAvailable = true;
    qint64 m_total = 0;
    int m_filter = 0;
    // The search of the list's first page, which further pages keep.
    QString m_searchText;
    // Only the reply to the newest request changes the list.
    zq::LatestTicket m_requests;
    // How many of the tournaments have their row.
    size_t m_rowsShown = 0;

    QPointer<zq::SearchField> m_search;
    QPointer<QToolButton> m_filterButton;
    QPointer<zq::LoadStateView> m_view;
    QPointer<QScrollArea> m_listView;
    QPointer<QLabel> m_heading;
    QPointer<QVBoxLayout> m_rows;
    QPointer<QPushButton> m_moreButton;
};

} // namespace zq::app
