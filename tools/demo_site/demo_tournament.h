// One tournament of the demo site, as the site keeps it for the run: its
// settings, players, organisers, draws and results, and the rules of play
// that a tournament site applies to them. The standings, the played games
// and the partner counts are not kept: detail() works them out from the
// results each time, so a result entered or corrected shows everywhere at
// once.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <span>

#include "field_kinds.h"

namespace zq::demo {

// A user of the site as the tournaments name it.
struct DemoUser
{
    qint64 id = 0;
    QString email;
    QString firstName;
    QString lastName;
    QString displayName;
};

class DemoTournament
{
public:
    // A tournament of `type` (20 to 29) with the settings a new tournament
    // starts with, registration open, organised by `organiser`.
    DemoTournament(qint64 id, int type, qint64 organiser);

    qint64 id() const { return m_id; }
    QString name() const;
    int type() const;
    bool isSingles() const;
    int playersOnCourt() const { return isSingles() ? 2 : 4; }
    bool registrationOpen() const { return m_openRegistration; }
    bool closed() const { return m_closed; }
    bool visible() const;
    int maxPlayers() const;
    // Players may enter results, not only the organisers.
    bool playersEnterResults() const;
    qint64 stamp() const { return m_stamp; }

    const QList<qint64> &players() const { return m_players; }
    const QList<qint64> &admins() const { return m_admins; }
    const QList<qint64> &specialGroup() const { return m_specialGroup; }
    const QList<qint64> &paid() const { return m_paid; }
    const QSet<qint64> &suspended() const { return m_suspended; }
    bool isAdmin(qint64 user) const { return m_admins.contains(user); }
    bool isPlayer(qint64 user) const { return m_players.contains(user); }
    // Matches of `player` that have a score.
    int gamesPlayed(qint64 player) const;

    // The detail as the signed-in `user` reads it; `users` names everybody.
    Json detail(qint64 user, const QList<DemoUser> &users, const Json &catalogue) const;
    // What the tournament list shows of it.
    Json listItem() const;

    // The settings a save may change, with the kinds they take.
    static std::span<const Field> settingFields();
    // The settings of a save, as far as the body holds them; false when a
    // value has the wrong kind or is out of range (nothing is changed then).
    // A location of null leaves the location as it is.
    bool applySettings(const Json &body);
    // Deletes every result and draw and opens the registration again.
    void empty();

    // Registration closed, a round is drawn; opened again, nothing is drawn.
    void setRegistrationOpen(bool open);
    void setClosed(bool closed, const QString &when);

    // A result for a drawn match; false when there is no such match.
    bool enterResult(qint64 matchNumber, int result1, int result2, bool hide);
    bool changeResult(qint64 matchNumber, int result1, int result2);
    // The organiser's answer at the end of a round: the next round, or the
    // notice put away.
    void continueWithNextRound();
    void hideRoundEndNotice();

    void setFinalPairing(qint64 l1, qint64 p1, qint64 l2, qint64 p2);
    void setFinalResult(int result1, int result2);

    void addPlayer(qint64 player);
    void removePlayer(qint64 player);
    void addAdmin(qint64 user);
    void setPaid(qint64 player, bool paid);
    void setInSpecialGroup(qint64 player, bool member);
    // Player 0 stands for every player of the tournament.
    void setSuspended(qint64 player, bool suspended);

    // Marks a change, so that the program's change check sees it.
    void touch() { ++m_stamp; }

    // The state of play of a detail in the site's own form (players, matches,
    // special group, payments, registration and close, dates, change stamp,
    // settings), as the starting tournaments are written down.
    bool takeStateFrom(const Json &detail);
    void setCreateDate(const QString &date) { m_createDate = date; }

private:
    struct Standing
    {
        qint64 playerId = 0;
        int games = 0;
        int won = 0;
        int lost = 0;
        int pointsFor = 0;
        int pointsAgainst = 0;
        double ratio = 0;
        // Partner and opponent counts by player id.
        QHash<qint64, int> left;
        QHash<qint64, int> right;
        QHash<qint64, int> opponents;
    };

    // Every player's line, in ranking order.
    QList<Standing> standings() const;
    QList<qint64> ranking() const;
    // Remembers the ranking, so that the next change shows who moved.
    void keepRankingForTrend();
    bool roundOpen() const;
    void drawRound();
    void afterResult();
    void settleWinners();

    qint64 m_id = 0;
    Json m_settings;
    QList<qint64> m_players;
    QList<qint64> m_admins;
    QList<qint64> m_specialGroup;
    QList<qint64> m_paid;
    QSet<qint64> m_suspended;
    QList<qint64> m_winners;
    // How often each player sat out a round.
    QHash<qint64, int> m_rests;
    QHash<qint64, int> m_previousRank;
    Json m_matches = Json::array();
    Json m_finalFour = Json::array();
    QString m_finalResult;
    QString m_roundEndNotice;
    bool m_openRegistration = true;
    bool m_closed = false;
    QString m_closeDate;
    QString m_createDate;
    int m_round = 0;
    qint64 m_stamp = 1;
};

} // namespace zq::demo
