#include "app/tournament-view/played_games_model.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "app/l10n/app_localizations.h"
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

// The text forms of the scores. The usual ones, small integers, are made
// once and shared by every game that has them.
class ScoreTexts
{
public:
    QString of(const Json *score)
    {
        if (!score)
            return m_zero;
        const std::optional<qint64> number = zq::json::integer64(*score);
        if (!number || *number < 0 || *number >= qint64(std::size(m_small)))
            return zq::json::textForm(*score);
        QString &text = m_small[std::size_t(*number)];
        if (text.isNull())
            text = QString::number(*number);
        return text;
    }

private:
    const QString m_zero = QStringLiteral("0");
    QString m_small[100];
};

// A player's name and group, shared by every game of theirs.
struct SideOfPlayer
{
    QString name;
    bool special = false;
};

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
    QSet<qint64> special;
    for (const Json &item : detail.listOrObjectValues(tournament_keys::special_group)) {
        if (const auto id = zq::json::integer64(item))
            special.insert(*id);
    }
    // One look-up per player on a card: the name and the group together.
    QHash<qint64, SideOfPlayer> sideOf;
    sideOf.reserve(qsizetype(played.players.size()) + special.size());
    for (const PlayerFilterEntry &entry : played.players)
        sideOf.insert(entry.playerId, {entry.name, special.contains(entry.playerId)});
    for (const qint64 id : std::as_const(special)) {
        if (!sideOf.contains(id))
            sideOf.insert(id, {QString(), true});
    }
    played.filterId = filterId != 0 && placeOf.contains(filterId) ? filterId : 0;

    // The played matches by number, newest first; equal numbers keep the
    // server's order. The games are then made once each, in that order.
    const QList<MatchRecord> matches = MatchRecord::listOf(detail);
    struct Chosen
    {
        qint64 number;
        qsizetype at;
        MatchValues values;
    };
    std::vector<Chosen> chosen;
    chosen.reserve(std::size_t(matches.size()));
    for (qsizetype at = 0; at < matches.size(); ++at) {
        const MatchValues values = valuesOf(matches[at].object());
        if (!isInteger(values.played, 1) || !isInteger(values.hide, 0))
            continue;
        if (isNoScore(values.result1) && isNoScore(values.result2))
            continue;
        if (played.filterId != 0
            && std::none_of(std::begin(values.players), std::end(values.players),
                [&](const Json *player) { return idOf(player) == played.filterId; }))
            continue;
        chosen.push_back({idOf(values.number), at, values});
    }
    const auto newerFirst = [](const Chosen &a, const Chosen &b) { return a.number > b.number; };
    // Matches mostly arrive oldest first, each number once: then the newest
    // first is that order backwards, and nothing needs sorting.
    const bool ascending
        = std::adjacent_find(chosen.begin(), chosen.end(),
              [](const Chosen &a, const Chosen &b) { return a.number >= b.number; })
        == chosen.end();
    if (ascending)
        std::reverse(chosen.begin(), chosen.end());
    else if (!std::is_sorted(chosen.begin(), chosen.end(), newerFirst))
        std::stable_sort(chosen.begin(), chosen.end(), newerFirst);

    ScoreTexts scores;
    const SideOfPlayer nobody;
    played.games.resize(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Chosen &match = chosen[i];
        PlayedGame &game = played.games[i];
        game.record = matches[match.at];
        game.matchNumber = match.number;
        game.result1 = scores.of(match.values.result1);
        game.result2 = scores.of(match.values.result2);
        for (int k = 0; k < 4; ++k) {
            const qint64 id = idOf(match.values.players[k]);
            const auto side = sideOf.constFind(id);
            const SideOfPlayer &of = side == sideOf.cend() ? nobody : *side;
            game.sides[k] = {id, of.name, of.special};
        }
    }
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
