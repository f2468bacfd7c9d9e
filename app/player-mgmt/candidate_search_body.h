// What the pages that list candidates share (the six action pages, add
// player, remove player, add organiser): a ring while the list loads, then a
// search field over the list; a title bar with a "done" button that closes
// the page; and the search itself, by name and in any case. Each page owns
// its candidates and what a press on a row sends.
#pragma once

#include "app/player-mgmt/candidate_list_view.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/search_field.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
namespace zq {
class AppBar;
class LoadStateView;
} // namespace zq

namespace zq::app {

class AppLocalizations;

// The search field over the list.
class CandidateSearchBody : public QWidget
{
    Q_OBJECT

public:
    // The rows' buttons show the Material icon `iconName` in `iconColour`.
    CandidateSearchBody(
        const QString &iconName, const QColor &iconColour, QWidget *parent = nullptr);

    CandidateListView *list() const { return m_list; }
    zq::SearchField *searchField() const { return m_search; }

private:
    zq::SearchField *m_search = nullptr;
    CandidateListView *m_list = nullptr;
};

// A page of candidates: its title bar (with a "done" button when asked for)
// over a CandidateSearchBody, built once, so that the search field and the
// list stay through a change of language. The page gives its texts and its
// rows; the search field's text and a press on a row go to it.
class CandidateSearchPage : public zq::Screen
{
    Q_OBJECT

public:
    bool isLoadingList() const { return m_loading; }
    // Null until the page is built.
    CandidateListView *list() const;
    zq::SearchField *searchField() const;

protected:
    struct Texts
    {
        QString title; // also the rows' button tooltip
        QString done; // with a "done" button
        QString searchHint;
        QString loading = {}; // under the ring; none when empty
        QString empty = {}; // in the list when it has no row
    };

    CandidateSearchPage(
        QString iconName, QColor iconColour, bool withDone, QWidget *parent = nullptr);

    void build() final;
    void retranslate() final;

    virtual Texts texts(const AppLocalizations &l10n) const = 0;
    virtual std::vector<CandidateListView::Row> rows(const AppLocalizations &l10n) const = 0;
    virtual void searchChanged(const QString &text) = 0;
    virtual void rowPressed(qint64 id) = 0;

    // The ring while the list loads, else the search field over the rows.
    void showState();
    // The rows again, as rows() gives them.
    void showRows();

    // What a row's request says when it could not be made, with the reason.
    using FailureText = QString (AppLocalizations::*)(const QString &) const;
    // The step of a press on the row of `id`: posts {"tournament_id":
    // tournamentId, field: id} to `route` while the row stays busy. An
    // accepted reply reloads the tournament state, then `accepted` runs (the
    // page fetches its list again or drops the row); a refused one is handled
    // as every reply is; a request that could not be made shows `failure`.
    // When the site may have carried it out, `reloadList` fetches the page's
    // list again and the row stays busy until the tournament is reloaded.
    zq::ScreenTask postForRow(QString route, std::string field, qint64 tournamentId, qint64 id,
        FailureText failure, std::function<void()> accepted, std::function<void()> reloadList);

    bool m_loading = true;

private:
    QString m_iconName;
    QColor m_iconColour;
    bool m_withDone = false;
    QPointer<zq::AppBar> m_appBar;
    QPointer<QPushButton> m_done;
    // The ring while the list loads, else the body.
    QPointer<zq::LoadStateView> m_view;
    QPointer<CandidateSearchBody> m_body;
};

// The entries, in their order, whose text (by `textOf`) contains `search`
// whatever the case of either.
template <class Entry, class TextOf>
std::vector<Entry> matchingEntries(
    const std::vector<Entry> &entries, const QString &search, TextOf textOf)
{
    const QString needle = search.toLower();
    std::vector<Entry> matching;
    for (const Entry &entry : entries) {
        if (textOf(entry).toLower().contains(needle))
            matching.push_back(entry);
    }
    return matching;
}

// Drops the entry of `id` from both lists of a page.
template <class Entry>
void dropEntry(qint64 id, std::vector<Entry> &all, std::vector<Entry> &shown)
{
    const auto hasId = [id](const Entry &entry) { return entry.id == id; };
    std::erase_if(all, hasId);
    std::erase_if(shown, hasId);
}

} // namespace zq::app
