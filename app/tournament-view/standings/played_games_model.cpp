#include "app/tournament-view/standings/played_games_model.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/providers/player_names.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

namespace {

// The values of a match the list reads, found in one pass over its keys
// rather than one search per key: a league has tens of thousands of matches.
struct MatchValues
{
    const Json *number = nullptr;
    const Json *players[4] = {};
    const Json *result1 = nullptr;
    const Json *result2 = nullptr;
    const Json *played = nullptr;
    const Json *hide = nullptr;
};

MatchValues valuesOf(const Json &match)
{
    MatchValues values;
    if (!match.is_object())
        return values;
    for (const auto &[key, value] : match.get_ref<const Json::object_t &>()) {
        const std::string_view name = key;
        if (name == match_keys::played)
            values.played = &value;
        else if (name == match_keys::hide)
            values.hide = &value;
        else if (name == match_keys::match_number)
            values.number = &value;
        else if (name == match_keys::result_1)
            values.result1 = &value;
        else if (name == match_keys::result_2)
            values.result2 = &value;
        else if (name.size() == match_keys::player_1.size()
            && name.substr(0, 7) == match_keys::player_1.substr(0, 7) && name[7] >= '1'
            && name[7] <= '4')
            values.players[name[7] - '1'] = &value;
    }
    return values;
}

bool isInteger(const Json *value, qint64 expected)
{
    return value && zq::json::integer64(*value) == expected;
}

// A score that is absent or the integer 0; a score sent as text is a score.
bool isNoScore(const Json *score)
{
    return !score || isInteger(score, 0);
}

qint64 idOf(const Json *value)
{
    return value ? zq::json::intFromTextForm(*value, 0) : 0;
}

// The text form of a score; an absent one is 0.
QString scoreText(const Json *score)
{
    if (!score)
        return QStringLiteral("0");
    return zq::json::textForm(*score);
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

    // The standings and the special group count only as JSON lists here: an
    // object is no list, and neither gives a name or a filter entry.
    const auto isList = [&detail](std::string_view key) {
        const Json *value = detail.value(key);
        return value && value->is_array();
    };

    // The names: each id keeps its first place and takes its last name.
    QHash<qint64, qsizetype> placeOf;
    const QList<StatisticsRow> standings = isList(tournament_keys::statistics)
        ? StatisticsRow::listOf(detail)
        : QList<StatisticsRow>();
    for (const StatisticsRow &row : standings) {
        const qint64 id = row.playerId();
        const auto place = placeOf.constFind(id);
        if (place != placeOf.cend()) {
            played.players[std::size_t(*place)].name = row.displayName();
            continue;
        }
        placeOf.insert(id, qsizetype(played.players.size()));
        played.players.push_back({id, row.displayName()});
    }
    QSet<qint64> special;
    if (isList(tournament_keys::special_group)) {
        for (const Json &item : *detail.value(tournament_keys::special_group)) {
            if (const auto id = zq::json::integer64(item))
                special.insert(*id);
        }
    }
    // One look-up per player on a card: the name and the group together.
    auto sides = std::make_shared<QHash<qint64, PlayedGameList::Side>>();
    sides->reserve(qsizetype(played.players.size()) + special.size());
    for (const PlayerFilterEntry &entry : played.players)
        sides->insert(entry.playerId, {entry.name, special.contains(entry.playerId)});
    for (const qint64 id : std::as_const(special)) {
        if (!sides->contains(id))
            sides->insert(id, {QString(), true});
    }
    played.games.m_sides = std::move(sides);
    played.filterId = filterId != 0 && placeOf.contains(filterId) ? filterId : 0;

    // The matches, read in place from a detail with its holder; from a plain
    // view the list is copied once, so that the games outlive the view. Only
    // a JSON list is a list of matches here: a list sent as text, an object
    // or any other form counts as none.
    const Json *list = detail.value(tournament_keys::matches_list);
    std::shared_ptr<const Json> matches;
    if (list && list->is_array())
        matches = detail.holder() ? std::shared_ptr<const Json>(detail.holder(), list)
                                  : std::make_shared<const Json>(*list);
    else
        matches = std::make_shared<const Json>(Json::array());

    // The played matches by number, newest first; equal numbers keep the
    // server's order.
    std::vector<PlayedGameList::Row> &rows = played.games.m_rows;
    rows.reserve(matches->size());
    for (const Json &match : *matches) {
        if (!match.is_object())
            continue;
        const MatchValues values = valuesOf(match);
        if (!isInteger(values.played, 1) || !isInteger(values.hide, 0))
            continue;
        if (isNoScore(values.result1) && isNoScore(values.result2))
            continue;
        PlayedGameList::Row row{&match, idOf(values.number), values.result1, values.result2, {}};
        bool hasFiltered = played.filterId == 0;
        for (int k = 0; k < 4; ++k) {
            row.playerIds[k] = idOf(values.players[k]);
            hasFiltered = hasFiltered || row.playerIds[k] == played.filterId;
        }
        if (hasFiltered)
            rows.push_back(row);
    }
    played.games.m_matches = std::move(matches);
    using Row = PlayedGameList::Row;
    const auto newerFirst
        = [](const Row &a, const Row &b) { return a.matchNumber > b.matchNumber; };
    // Matches mostly arrive oldest first, each number once: then the newest
    // first is that order backwards, and nothing needs sorting.
    const bool ascending
        = std::adjacent_find(rows.begin(), rows.end(),
              [](const Row &a, const Row &b) { return a.matchNumber >= b.matchNumber; })
        == rows.end();
    if (ascending)
        std::reverse(rows.begin(), rows.end());
    else if (!std::is_sorted(rows.begin(), rows.end(), newerFirst))
        std::stable_sort(rows.begin(), rows.end(), newerFirst);

    // The filter's entries leave out id 0, the entry of "no filter".
    played.players.erase(std::remove_if(played.players.begin(), played.players.end(),
                             [](const PlayerFilterEntry &entry) { return entry.playerId == 0; }),
        played.players.end());
    return played;
}

PlayedGame PlayedGameList::operator[](std::size_t at) const
{
    const Row &row = m_rows[at];
    PlayedGame game;
    game.record = MatchRecord::sharing(m_matches, *row.match);
    game.matchNumber = row.matchNumber;
    game.result1 = scoreText(row.result1);
    game.result2 = scoreText(row.result2);
    for (int k = 0; k < 4; ++k) {
        const auto side = m_sides->constFind(row.playerIds[k]);
        if (side == m_sides->cend())
            game.sides[k] = {row.playerIds[k], QString(), false};
        else
            game.sides[k] = {row.playerIds[k], side->name, side->special};
    }
    return game;
}

void PlayedGamesModel::setGames(PlayedGameList games, bool singles, bool editAllowed)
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
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const PlayedGame played = game(index.row());
        const AppLocalizations *l10n = AppLocalizations::current();
        const QString title = l10n ? l10n->match_id_display(played.matchNumber) : QString();
        const QString card
            = QStringLiteral("%1 %2\u2013%3").arg(title, played.result1, played.result2);
        if (role == Qt::DisplayRole || !l10n)
            return card;
        // A screen reader reads the whole card: who played, too.
        const QString names[4] = {
            played.sides[0].name, played.sides[1].name, played.sides[2].name, played.sides[3].name};
        return card + QStringLiteral(", ") + matchSidesLine(names, m_singles, *l10n);
    }
    return {};
}

} // namespace zq::app
