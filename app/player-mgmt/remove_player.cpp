/*
 * Finds the players without a game in the selected tournament's detail and lists them for removal.
 * _loadData() fetches the detail, removableUsers() reduces it to m_allUsers, and applySearch()
 * derives m_shownUsers, from which rows() makes the visible list. A search repeats only the last
 * two steps, while a removal leads back to _loadData(). Loads may overlap, so each takes a ticket
 * from m_loads and a superseded one leaves the list alone.
 */
#include "app/player-mgmt/remove_player.h"

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "app/providers/tournament_detail.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/theme.h"

#include <QLoggingCategory>

#include <exception>
#include <string>
#include <unordered_set>

namespace zq::app {

using zq::json::Json;
using zq::json::ReadError;

namespace {

Q_LOGGING_CATEGORY(lcRemovePlayer, "zq.app.remove_player")

// A list of the detail that may be absent or null (empty), but nothing else.
Json listOf(const Json &detail, std::string_view key)
{
    // Absent and null both give an empty list, so the callers loop without a check; a value of
    // another kind throws and ends the whole reading.
    const Json *value = zq::json::find(detail, key);
    if (!value || value->is_null())
        return Json::array();
    if (!value->is_array())
        throw ReadError("\"" + std::string(key) + "\" of the tournament is not a list");
    return *value;
}

// The games of a statistics row: an integer, absent or null counting as 0.
qint64 gamesOf(const Json &row)
{
    const Json *games = zq::json::find(row, "games");
    if (!games || games->is_null())
        return 0;
    if (const auto number = zq::json::integer64(*games))
        return *number;
    throw ReadError("\"games\" of a statistics row is not an integer");
}

} // namespace

RemovePlayerPage::RemovePlayerPage(QWidget *parent)
    : CandidateSearchPage(QStringLiteral("delete"), zq::Theme::light().failure, true, parent)
{
    setObjectName(QStringLiteral("remove_player_page"));
}

std::vector<UserRecord> RemovePlayerPage::removableUsers(const Json &detail)
{
    if (!detail.is_object())
        throw ReadError("the tournament is not a JSON object");
    std::vector<UserRecord> users;
    for (const Json &item : listOf(detail, tournament_keys::users))
        users.push_back(UserRecord::read(item));

    std::unordered_set<qint64> players;
    // An entry without a readable id falls back to 0, which the test id > 0 below keeps out of the
    // result.
    for (const Json &item : listOf(detail, tournament_keys::players))
        players.insert(zq::json::intFromTextForm(item, 0));
    std::unordered_set<qint64> known;
    for (const UserRecord &user : users) {
        if (user.id)
            known.insert(*user.id);
    }

    // With users 4, 7 and 9, players 7 and 9, and statistics showing 0 games for 7 and 2 for 9,
    // only 7 is collected. User 4 is no player and 9 has played.
    std::unordered_set<qint64> unplayed;
    for (const Json &row : listOf(detail, tournament_keys::statistics)) {
        if (!row.is_object())
            throw ReadError("a statistics row is not a JSON object");
        const qint64 id = zq::json::intFromTextForm(row, "player_id", 0);
        if (gamesOf(row) == 0 && id > 0 && players.contains(id) && known.contains(id))
            unplayed.insert(id);
    }

    std::vector<UserRecord> removable;
    // Walking the users again, instead of the unordered set, keeps their order. The records are
    // moved out, so `users` must not be read after this loop.
    for (UserRecord &user : users) {
        if (user.id && unplayed.contains(*user.id))
            removable.push_back(std::move(user));
    }
    return removable;
}

void RemovePlayerPage::initState()
{
    setLoading(true);
    _loadData();
}

RemovePlayerPage::Texts RemovePlayerPage::texts(const AppLocalizations &l10n) const
{
    return {.title = l10n.remove_player_title(),
        .done = l10n.done_app_bar_button(),
        .searchHint = l10n.search_label(),
        .empty = l10n.no_players_for_removal()};
}

std::vector<CandidateListView::Row> RemovePlayerPage::rows(const AppLocalizations &l10n) const
{
    std::vector<CandidateListView::Row> rows;
    rows.reserve(m_shownUsers.size());
    // The row's id is what rowPressed() later hands to _removePlayer().
    for (const UserRecord &user : m_shownUsers)
        rows.push_back({user.id.value_or(0), user.displayName.value_or(l10n.unknown_player())});
    return rows;
}

zq::ScreenTask RemovePlayerPage::_loadData()
{
    // An accepted removal starts a load while an earlier one may still run:
    // only the newest one changes the list.
    const zq::LatestTicket::Ticket ticket = m_loads.take();
    m_loading = true;
    showState();
    // Read anew at each load and kept, because _removePlayer() posts with this id. No stored
    // selection counts as 0, which skips the request.
    m_tournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    if (m_tournamentId == 0) {
        zq::showMessageBar(this,
            QStringLiteral("Exception: ")
                + AppLocalizations::of(this).no_tournament_selected_error());
    } else {
        try {
            const api::Response response = co_await api::getTournamentDetail(m_tournamentId);
            // A superseded load leaves without clearing m_loading, since the newer load is still
            // running and will clear it.
            if (!m_loads.isLatest(ticket))
                co_return;
            if (response.delivered) {
                _processTournamentData(readReply(response).object());
            } else {
                co_await handleHttpError(response, this);
            }
        } catch (const std::exception &error) {
            qCDebug(lcRemovePlayer) << "the tournament could not be read:" << error.what();
            if (m_loads.isLatest(ticket))
                zq::showMessageBar(this, describeError(error));
        }
    }
    // Asked again because a newer load may have started while the error was being handled.
    if (!m_loads.isLatest(ticket))
        co_return;
    m_loading = false;
    showState();
    markLoaded();
}

void RemovePlayerPage::_processTournamentData(const Json &detail)
{
    m_allUsers = removableUsers(detail);
    applySearch();
}

// The text is kept even during a load, so _processTournamentData() applies it to the new users;
// until then the rows are not redrawn.
void RemovePlayerPage::filter(const QString &text)
{
    m_searchText = text;
    applySearch();
    if (!m_loading)
        showRows();
}

void RemovePlayerPage::applySearch()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // Matches against the same name that rows() displays, so a user without a name is found by
    // typing the placeholder text.
    m_shownUsers = matchingEntries(m_allUsers, m_searchText, [&l10n](const UserRecord &user) {
        return user.displayName.value_or(l10n.unknown_player());
    });
}

zq::ScreenTask RemovePlayerPage::_removePlayer(qint64 id)
{
    // Both callbacks start a fresh load, so the list is rebuilt from the site's answer instead of
    // having the row cut out here.
    return postForRow(
        QStringLiteral("/zenqua/v1/remove-player"), "player_to_remove", m_tournamentId, id,
        &AppLocalizations::network_error, [this] { _loadData(); }, [this] { _loadData(); });
}

} // namespace zq::app
