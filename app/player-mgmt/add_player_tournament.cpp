/*
 * Loads the site's users when the page starts and keeps two lists: all of them, and the ones
 * shown. Typing rebuilds the shown list from the full one, so shortening the search text brings
 * names back. A press posts the user's id with the tournament id that the load read. One callback
 * of that post takes the user out of both lists, the other starts the load again.
 */
#include "app/player-mgmt/add_player_tournament.h"

#include "app/api/player_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/candidate_list_view.h"
#include "app/services/ad_service.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/widgets/elided_label.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/theme.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcAddPlayer, "zq.app.add_player")

} // namespace

AddPlayerPage::AddPlayerPage(QWidget *parent)
    : CandidateSearchPage(QStringLiteral("person_add"), zq::Theme::light().success, true, parent)
{
    setObjectName(QStringLiteral("add_player_page"));
}

QString AddPlayerPage::_truncateName(const QString &name)
{
    return truncatedName(name, kNameLength);
}

// Shortened for display only: _filterUsers compares the full name, so letters past the 25th can
// still match.
QString AddPlayerPage::titleOf(const CandidateEntry &entry, const AppLocalizations &l10n) const
{
    return _truncateName(entry.displayName.value_or(l10n.unknown_player()));
}

void AddPlayerPage::initState()
{
    setLoading(true);
    _loadData();
}

AddPlayerPage::Texts AddPlayerPage::texts(const AppLocalizations &l10n) const
{
    return {.title = l10n.add_player_title(),
        .done = l10n.done_player_added_button(),
        .searchHint = l10n.search_player_label(),
        .loading = l10n.loading_title()};
}

std::vector<CandidateListView::Row> AddPlayerPage::rows(const AppLocalizations &l10n) const
{
    std::vector<CandidateListView::Row> rows;
    rows.reserve(m_shownUsers.size());
    for (const CandidateEntry &user : m_shownUsers)
        rows.push_back({user.id, titleOf(user, l10n)});
    return rows;
}

zq::ScreenTask AddPlayerPage::_loadData()
{
    // With no tournament stored the id is 0. _addPlayer reuses this value and does not read the
    // store again.
    m_tournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    try {
        const api::Response response = co_await api::getUsersAll(m_tournamentId);
        if (response.delivered) {
            m_allUsers = UsersAllReply::decode(response.text).usersToAdd();
            m_shownUsers = m_allUsers;
        } else {
            co_await handleHttpError(response, this);
        }
    } catch (const std::exception &error) {
        qCDebug(lcAddPlayer) << "the users could not be read:" << error.what();
        zq::showMessageBar(this, networkErrorText(this, error));
    }
    // Reached after a delivered list, an error response and a caught exception alike, so the
    // loading state ends in each case.
    m_loading = false;
    showState();
    markLoaded();
}

void AddPlayerPage::_filterUsers(const QString &text)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_searchText = text;
    // A user without a name is searched under the same "unknown player" text that the row shows.
    m_shownUsers = matchingEntries(m_allUsers, m_searchText, [&l10n](const CandidateEntry &user) {
        return user.displayName.value_or(l10n.unknown_player());
    });
    if (!m_loading)
        showRows();
}

zq::ScreenTask AddPlayerPage::_addPlayer(qint64 id)
{
    return postForRow(
        QStringLiteral("/zenqua/v1/add-player"), "player_to_add", m_tournamentId, id,
        &AppLocalizations::request_failed_message,
        [this, id] {
            // Dropped from both lists; if the user stayed in m_allUsers, the next search would
            // bring the row back.
            dropEntry(id, m_allUsers, m_shownUsers);
            showRows();
            startShowAd();
        },
        [this] {
            // Set here because _loadData only resets the flag and does not raise it.
            m_loading = true;
            showState();
            _loadData();
        });
}

} // namespace zq::app
