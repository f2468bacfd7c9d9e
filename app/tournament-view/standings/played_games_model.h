// The played games of the current tournament, newest first, as the played
// games page lists them: which matches count as played, the filter by
// player, and the list model a Qt view draws the cards from.
//
// Reading the detail is a plain function (readPlayedGames), so the list can
// be built, and measured, without a screen.
#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "app/providers/match_record.h"

namespace zq::app {

class TournamentDetail;
struct PlayedGames;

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

// The played games, newest first. A league has tens of thousands of them
// and a screen shows a handful, so the list keeps for each game only where
// its match is and what picks its card's texts; a PlayedGame, with the names
// and the score texts, is made when a card asks for it. The list keeps the
// matches alive: it stays valid after the detail it came from is replaced.
class PlayedGameList
{
public:
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    PlayedGame operator[](std::size_t at) const;
    PlayedGame front() const { return (*this)[0]; }
    PlayedGame back() const { return (*this)[size() - 1]; }
    qint64 matchNumber(std::size_t at) const { return m_rows[at].matchNumber; }

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PlayedGame;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PlayedGame;

        PlayedGame operator*() const { return (*m_list)[m_at]; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

    private:
        friend class PlayedGameList;
        const_iterator(const PlayedGameList *list, std::size_t at)
            : m_list(list)
            , m_at(at)
        { }
        const PlayedGameList *m_list;
        std::size_t m_at;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend PlayedGames readPlayedGames(const TournamentDetail &detail, qint64 filterId);

    // A player's name and group, shared by every game of theirs.
    struct Side
    {
        QString name;
        bool special = false;
    };
    struct Row
    {
        const zq::json::Json *match = nullptr;
        qint64 matchNumber = 0;
        const zq::json::Json *result1 = nullptr;
        const zq::json::Json *result2 = nullptr;
        qint64 playerIds[4] = {};
    };

    // The matches the rows point into.
    std::shared_ptr<const zq::json::Json> m_matches;
    std::shared_ptr<const QHash<qint64, Side>> m_sides;
    std::vector<Row> m_rows;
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
    PlayedGameList games;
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

    void setGames(PlayedGameList games, bool singles, bool editAllowed);
    const PlayedGameList &games() const { return m_games; }
    // The card of `row`, made for the asking.
    PlayedGame game(int row) const { return m_games[std::size_t(row)]; }
    bool singles() const { return m_singles; }
    bool editAllowed() const { return m_editAllowed; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The card's title and score for Qt::DisplayRole, and for a screen
    // reader (Qt::AccessibleTextRole) the players too; the delegate draws
    // the card from game().
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    PlayedGameList m_games;
    bool m_singles = false;
    bool m_editAllowed = false;
};

} // namespace zq::app
