// The demo tournament site: the stand-in server answering every route the
// program calls from state it keeps in memory for the run. It is its own
// directory of sites, signs users in with tokens of its own, and starts with
// three tournaments: one open for registration, one in mid-play with games
// to enter, one closed with its final played.
//
// It listens on loopback only. Its sign-in account is made at the start;
// nothing else of a user is kept beyond the run.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "demo_tournament.h"
#include "size_limited_listener.h"
#include "tests/support/stand_in_server.h"

namespace zq::demo {

class DemoSite : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kOpenTournamentId = 11;
    static constexpr qint64 kPlayingTournamentId = 7;
    static constexpr qint64 kClosedTournamentId = 12;

    // The account to sign in with; it organises the three tournaments and
    // plays in two of them.
    DemoSite(const QString &email, const QString &password, QObject *parent = nullptr);
    ~DemoSite() override;

    // The largest request body the site takes; a larger one is answered 413
    // before it has been read.
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    QString address() const;
    zq::test::StandInServer &server() { return m_server; }

    const QString &email() const { return m_email; }
    const QString &password() const { return m_password; }
    // A password good enough for a demo that lives as long as its run.
    static QString randomPassword();

    // The tournament of that id, or null.
    const DemoTournament *tournament(qint64 id) const;

signals:
    // One line per request: method, route and the status of the reply;
    // never a query value, a header or a body.
    void requestAnswered(const QString &line);

private:
    using Json = nlohmann::ordered_json;
    using Reply = zq::test::ScriptedReply;

    struct Request
    {
        const zq::test::LoggedRequest &logged;
        // The signed-in user, 0 when the token is missing or unknown.
        qint64 user = 0;
        Json body;
        // The id at the end of the route ("/zenqua/v1/check-update/7"), else -1.
        qint64 pathId = -1;
    };
    using Handler = Reply (DemoSite::*)(Request &);
    struct Route
    {
        std::function<Reply(Request &)> answer;
        // The fields it reads: those of the body with their kinds, and those
        // of the query that hold integers.
        std::vector<Field> body;
        QStringList query;
    };

    std::optional<Reply> answer(const zq::test::LoggedRequest &request);
    void addStartingState();
    qint64 addUser(const QString &email, const QString &first, const QString &last,
        const QString &password = {});
    DemoUser *user(qint64 id);
    QString issueToken(qint64 user);
    DemoTournament &createTournament(int type, qint64 organiser);
    Json catalogue() const;
    // The tournament named by the body's or the query's `tournament_id`, or
    // the reply that refuses the request.
    DemoTournament *tournamentOf(Request &request, Reply &refusal, bool organiserOnly);

    Reply websites(Request &request);
    Reply addWebsite(Request &request);
    Reply websiteInfo(Request &request);
    Reply logIn(Request &request);
    Reply registerUser(Request &request);
    Reply forgotPassword(Request &request);
    Reply getProfile(Request &request);
    Reply editProfile(Request &request);
    Reply deleteProfile(Request &request);
    Reply tournaments(Request &request);
    Reply tournamentDetail(Request &request);
    Reply checkUpdate(Request &request);
    Reply addTournament(Request &request);
    Reply tournamentSave(Request &request);
    Reply tournamentToggle(Request &request);
    Reply tournamentRegister(Request &request);
    Reply matchResult(Request &request);
    Reply changeMatchResult(Request &request);
    Reply roundEndAction(Request &request);
    Reply usersAll(Request &request);
    Reply addPlayer(Request &request);
    Reply removePlayer(Request &request);
    Reply adminCandidates(Request &request);
    Reply addAdmin(Request &request);
    Reply enterPayment(Request &request);
    Reply removePayment(Request &request);
    Reply addToSpecialGroup(Request &request);
    Reply removeFromSpecialGroup(Request &request);
    Reply disablePlayer(Request &request);
    Reply restorePlayer(Request &request);
    Reply setUpExample(Request &request);
    // The example tournament of a help guide (1 to 4), organised by `user`.
    DemoTournament &addExample(int number, qint64 user);

    // A candidate list of the players of the tournament that `wanted` picks.
    Reply candidates(Request &request, bool withIsAdmin,
        const std::function<bool(const DemoTournament &, qint64)> &wanted);
    // A player action whose body names the player under `field`.
    Reply playerAction(Request &request, const char *field,
        const std::function<Reply(DemoTournament &, qint64 player)> &act);

    zq::test::StandInServer m_server;
    // Owned by the server once it listens.
    SizeLimitedListener *m_listener = nullptr;
    QString m_email;
    QString m_password;
    qint64 m_accountId = 0;
    QList<DemoUser> m_users;
    QHash<qint64, QString> m_passwords;
    QHash<QString, qint64> m_tokens;
    std::map<qint64, std::unique_ptr<DemoTournament>> m_tournaments;
    qint64 m_nextTournamentId = 20;
    qint64 m_nextUserId = 200;
    QHash<QString, Route> m_routes;
    // Sites registered in the directory besides this one, in their order.
    QStringList m_otherSites;
};

} // namespace zq::demo
