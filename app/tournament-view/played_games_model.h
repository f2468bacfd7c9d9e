// The played games of the current tournament, newest first, as the played
// games page lists them: which matches count as played, the filter by
// player, and the list model a Qt view draws the cards from.
//
// Reading the detail is a plain function (readPlayedGames), so the list can
// be built, and measured, without a screen.
#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <vector>

#include "app/providers/match_record.h"

namespace zq::app {

class TournamentDetail;

// One player's line on a card: the name (empty when the standings lack the
// id) and whether the player is in the special group.
struct PlayedGameSide
{
    qint64 playerId = 0;
    QString name;
    bool special = false;
};

struct PlayedGame
{
    MatchRecord record;
    qint64 matchNumber = 0;
    // The scores as they arrive, in their text form.
    QString result1;
    QString result2;
    // L1, R1, L2, R2; singles use the first two.
    PlayedGameSide sides[4];
};

// An entry of the filter: a player of the standings.
struct PlayerFilterEntry
{
    qint64 playerId = 0;
    QString name;
};

struct PlayedGames
{
    // `matches_played_count` is absent or the integer 0.
    bool nothingPlayed = true;
    bool singles = false;
    // An organiser, registration closed and the tournament running.
    bool editAllowed = false;
    // The standings' players in order, each id once with its last name.
    std::vector<PlayerFilterEntry> players;
    // The filter in force: the id asked for when the standings have it, else 0.
    qint64 filterId = 0;
    std::vector<PlayedGame> games;
};

// The played games of `detail`: drawn (`played` the integer 1), not hidden
// (`hide` the integer 0) and with a score (a result that is not 0; an absent
// one counts as 0), by match number from the newest; only those of
// `filterId` when the standings have that player.
PlayedGames readPlayedGames(const TournamentDetail &detail, qint64 filterId);

class PlayedGamesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setGames(std::vector<PlayedGame> games, bool singles, bool editAllowed);
    const std::vector<PlayedGame> &games() const { return m_games; }
    const PlayedGame &game(int row) const { return m_games.at(std::size_t(row)); }
    bool singles() const { return m_singles; }
    bool editAllowed() const { return m_editAllowed; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The card's title for Qt::DisplayRole and the accessibility text;
    // the delegate draws the rest from game().
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<PlayedGame> m_games;
    bool m_singles = false;
    bool m_editAllowed = false;
};

} // namespace zq::app
