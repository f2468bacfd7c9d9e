// What the pages that list candidates share (the six action pages, add
// player, remove player, add organiser): a ring while the list loads, then a
// search field over the list; a "done" button in the title bar that closes
// the page; and the search itself, by name and in any case. Each page owns
// its candidates and what a press on a row sends.
#pragma once

#include "app/player-mgmt/candidate_list_view.h"
#include "toolkit/ui/search_field.h"

#include <QColor>
#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace zq {
class AppBar;
class Screen;
} // namespace zq

class CandidateSearchBody : public QStackedWidget
{
    Q_OBJECT

public:
    // The rows' buttons show the Material icon `iconName` in `iconColour`.
    CandidateSearchBody(
        const QString &iconName, const QColor &iconColour, QWidget *parent = nullptr);

    // The ring alone, or the search field and the list.
    void showLoading(bool loading);
    // A text under the ring; none when empty.
    void setLoadingText(const QString &text);

    CandidateListView *list() const { return m_list; }
    zq::SearchField *searchField() const { return m_search; }

private:
    QWidget *m_loadingView = nullptr;
    QLabel *m_loadingText = nullptr;
    QWidget *m_content = nullptr;
    zq::SearchField *m_search = nullptr;
    CandidateListView *m_list = nullptr;
};

// A "done" button at the end of `bar` that closes `page`.
QPushButton *addDoneButton(zq::AppBar *bar, zq::Screen *page);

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
