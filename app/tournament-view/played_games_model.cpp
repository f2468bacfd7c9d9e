#include "app/tournament-view/played_games_model.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

namespace {

// A score that is absent or the integer 0; a score sent as text is a score.
bool isNoScore(const MatchRecord &match, std::string_view key)
{
    return !zq::json::find(match.object(), key) || match.equalsInteger(key, 0);
}

QString scoreText(const MatchRecord &match, std::string_view key)
{
    const Json *value = zq::json::find(match.object(), key);
    return value ? zq::json::textForm(*value) : QStringLiteral("0");
}

bool involves(const MatchRecord &match, qint64 playerId)
{
    return match.player1() == playerId || match.player2() == playerId || match.player3() == playerId
        || match.player4() == playerId;
}

} // namespace

PlayedGames readPlayedGames(const TournamentDetail &detail, qint64 filterId)
{
    PlayedGames played;
    played.nothingPlayed = !detail.has(tournament_keys::matches_played_count)
        || detail.equalsInteger(tournament_keys::matches_played_count, 0);
    played.singles = detail.isSingles();
    played.editAllowed = detail.isAdmin()
        && !detail.equalsInteger(tournament_keys::open_registration, 1)
        && !detail.equalsInteger(tournament_keys::close_tournament, 1);

    // The names: each id keeps its first place and takes its last name.
    QHash<qint64, qsizetype> placeOf;
    for (const StatisticsRow &row : StatisticsRow::listOf(detail)) {
        const qint64 id = row.playerId();
        const auto place = placeOf.constFind(id);
        if (place != placeOf.cend()) {
            played.players[std::size_t(*place)].name = row.displayName();
            continue;
        }
        placeOf.insert(id, qsizetype(played.players.size()));
        played.players.push_back({id, row.displayName()});
    }
    auto nameOf = [&](qint64 id) {
        const auto place = placeOf.constFind(id);
        return place == placeOf.cend() ? QString() : played.players[std::size_t(*place)].name;
    };
    QSet<qint64> special;
    for (const Json &item : detail.listOrObjectValues(tournament_keys::special_group)) {
        if (const auto id = zq::json::integer64(item))
            special.insert(*id);
    }
    played.filterId = filterId != 0 && placeOf.contains(filterId) ? filterId : 0;

    // Each game takes its match over from this list rather than copying it.
    QList<MatchRecord> matches = MatchRecord::listOf(detail);
    for (MatchRecord &match : matches) {
        if (!match.equalsInteger(match_keys::played, 1)
            || !match.equalsInteger(match_keys::hide, 0))
            continue;
        if (isNoScore(match, match_keys::result_1) && isNoScore(match, match_keys::result_2))
            continue;
        if (played.filterId != 0 && !involves(match, played.filterId))
            continue;
        PlayedGame game;
        game.matchNumber = match.matchNumber();
        game.result1 = scoreText(match, match_keys::result_1);
        game.result2 = scoreText(match, match_keys::result_2);
        const qint64 ids[4] = {match.player1(), match.player2(), match.player3(), match.player4()};
        for (int i = 0; i < 4; ++i)
            game.sides[i] = {ids[i], nameOf(ids[i]), special.contains(ids[i])};
        game.record = std::move(match);
        played.games.push_back(std::move(game));
    }
    // The order is found on the numbers alone, and each game then moves once.
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(played.games.size());
    for (std::size_t i = 0; i < played.games.size(); ++i)
        order.emplace_back(played.games[i].matchNumber, i);
    std::stable_sort(
        order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<PlayedGame> sorted;
    sorted.reserve(played.games.size());
    for (const auto &[number, at] : order)
        sorted.push_back(std::move(played.games[at]));
    played.games = std::move(sorted);
    // The filter's entries leave out id 0, the entry of "no filter".
    played.players.erase(std::remove_if(played.players.begin(), played.players.end(),
                             [](const PlayerFilterEntry &entry) { return entry.playerId == 0; }),
        played.players.end());
    return played;
}

void PlayedGamesModel::setGames(std::vector<PlayedGame> games, bool singles, bool editAllowed)
{
    beginResetModel();
    m_games = std::move(games);
    m_singles = singles;
    m_editAllowed = editAllowed;
    endResetModel();
}

int PlayedGamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant PlayedGamesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PlayedGame &played = game(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const AppLocalizations *l10n = AppLocalizations::current();
        const QString title = l10n ? l10n->match_id_display(played.matchNumber) : QString();
        return QStringLiteral("%1 %2\u2013%3").arg(title, played.result1, played.result2);
    }
    return {};
}

} // namespace zq::app
