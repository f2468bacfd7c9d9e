/*
 * Runs one page design from the routes, texts, icon and reading in its CandidatePageKind. A load
 * fills the full list and the shown list; typing rebuilds the shown list from the full one, and
 * the rows are made from the shown one. A press posts the action with the tournament id read by
 * the latest load, and both callbacks of that post start another load. Loads can therefore
 * overlap, so each takes a ticket and checks it after waiting, before it changes the lists.
 */
#include "app/player-mgmt/candidate_action_page.h"

#include "app/api/player_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/theme.h"

#include <QLoggingCategory>

#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcCandidatePage, "zq.app.candidate_page")

} // namespace

QColor CandidatePageKind::iconColour() const
{
    const zq::Theme &theme = zq::Theme::light();
    switch (colour) {
    case Colour::Adds:
        return theme.primary;
    case Colour::Removes:
        return theme.failure;
    case Colour::Suspends:
        return theme.expired;
    case Colour::Restores:
        return theme.success;
    }
    // Only a value outside the four enumerators gets here, as each case above returns.
    return theme.primary;
}

// The base class is initialised first, so it reads kind before the move into m_kind. The body has
// to use m_kind, because kind has been moved from by then.
CandidateActionPage::CandidateActionPage(CandidatePageKind kind, QWidget *parent)
    : CandidateSearchPage(kind.iconName, kind.iconColour(), kind.offersAllPlayers, parent)
    , m_kind(std::move(kind))
{
    setObjectName(m_kind.objectName);
}

QString CandidateActionPage::titleOf(const CandidateEntry &entry, const AppLocalizations &l10n)
{
    // Tested before the name, so this entry never falls back to the "unknown player" text.
    if (entry.allPlayers)
        return l10n.all_players_option();
    return entry.displayName.value_or(l10n.unknown_player());
}

void CandidateActionPage::initState()
{
    setLoading(true);
    _loadCandidates();
}

CandidateActionPage::Texts CandidateActionPage::texts(const AppLocalizations &l10n) const
{
    // The kind holds pointers to catalogue methods, not texts, so each call reads the language of
    // the l10n passed in.
    return {.title = (l10n.*m_kind.title)(),
        .done = l10n.done_app_bar_button(),
        .searchHint = l10n.search_player_label(),
        .empty = (l10n.*m_kind.emptyText)()};
}

std::vector<CandidateListView::Row> CandidateActionPage::rows(const AppLocalizations &l10n) const
{
    std::vector<CandidateListView::Row> rows;
    rows.reserve(m_shownCandidates.size());
    for (const CandidateEntry &entry : m_shownCandidates)
        rows.push_back({entry.id, titleOf(entry, l10n)});
    return rows;
}

zq::ScreenTask CandidateActionPage::_loadCandidates()
{
    // After an accepted action a load starts while an earlier one may still
    // run: only the newest one changes the list.
    const zq::LatestTicket::Ticket ticket = m_loads.take();
    // Raised before the search field is cleared: should the clearing run _filterPlayers, that
    // skips showRows while this is true.
    m_loading = true;
    // The list comes back unfiltered, with an empty search field.
    m_searchText.clear();
    if (zq::SearchField *search = searchField())
        search->clear();
    showState();
    m_tournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    try {
        const api::Response response
            = co_await api::getCandidates(m_kind.candidatesRoute, m_tournamentId);
        // A newer load has started meanwhile; the lists and the loading flag are left to it.
        if (!m_loads.isLatest(ticket))
            co_return;
        if (response.delivered) {
            CandidateListReply reply = CandidateListReply::decode(response.text, m_kind.reading);
            std::vector<CandidateEntry> entries = std::move(reply.candidates);
            // Skipped for an empty list, so the row never stands alone: 3 candidates give an
            // organiser 4 rows, 0 candidates stay 0.
            if (m_kind.offersAllPlayers && reply.isAdmin && !entries.empty())
                entries.insert(entries.begin(), CandidateEntry::allPlayersEntry());
            // Copied before the move on the next line, which gives up the contents of entries.
            m_allCandidates = entries;
            m_shownCandidates = std::move(entries);
        } else {
            co_await handleHttpError(response, this);
        }
    } catch (const std::exception &error) {
        qCDebug(lcCandidatePage) << m_kind.objectName << "candidates unreadable:" << error.what();
        if (m_loads.isLatest(ticket)) {
            zq::showMessageBar(this, networkErrorText(this, error));
        }
    }
    // Checked again because handleHttpError also waits, and because an outdated load that threw
    // arrives here too.
    if (!m_loads.isLatest(ticket))
        co_return;
    m_loading = false;
    showState();
    markLoaded();
}

void CandidateActionPage::_filterPlayers(const QString &text)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_searchText = text;
    m_shownCandidates = matchingEntries(m_allCandidates, m_searchText,
        [&l10n](const CandidateEntry &entry) { return titleOf(entry, l10n); });
    if (!m_loading)
        showRows();
}

zq::ScreenTask CandidateActionPage::act(qint64 id)
{
    // No entry is removed locally; the list changes only through the reload, which also clears the
    // search.
    return postForRow(
        m_kind.actionRoute, m_kind.actionField, m_tournamentId, id,
        &AppLocalizations::request_failed_message, [this] { _loadCandidates(); },
        [this] { _loadCandidates(); });
}

} // namespace zq::app
