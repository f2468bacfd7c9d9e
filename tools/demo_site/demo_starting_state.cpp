// What the demo site holds when it starts, and the example tournaments of
// the help guides: the people, and tournaments in each state a tournament
// goes through, played out by the site's own rules.
#include "demo_site.h"

#include <QtCore/QDateTime>

#include "toolkit/services/json_rules.h"

namespace zq::demo {
namespace {

using Json = nlohmann::ordered_json;

struct Person
{
    const char *first;
    const char *last;
    const char *email;
};

// The players of the stand-in server's demo tournament (ids 101 to 108)
// and four more; the first is the account the demo signs in with.
const Person kPeople[] = {
    {"Jana", "Nováková", "jana.novakova@example.org"},
    {"Tomáš", "Černý", "tomas.cerny@example.org"},
    {"Petra", "Svobodová", "petra.svobodova@example.org"},
    {"Lukáš", "Dvořák", "lukas.dvorak@example.org"},
    {"Kateřina", "Veselá", "katerina.vesela@example.org"},
    {"Martin", "Horák", "martin.horak@example.org"},
    {"Lucie", "Marková", "lucie.markova@example.org"},
    {"Jakub", "Král", "jakub.kral@example.org"},
    {"Eva", "Pokorná", "eva.pokorna@example.org"},
    {"Ondřej", "Kučera", "ondrej.kucera@example.org"},
    {"Tereza", "Němcová", "tereza.nemcova@example.org"},
    {"Filip", "Beneš", "filip.benes@example.org"},
};

constexpr qint64 kFirstPerson = 101;

// Scores of the rounds a starting tournament has behind it, in turn.
const int kScores[][2] = {{21, 15}, {18, 21}, {21, 12}, {21, 19}, {16, 21}, {21, 17}, {19, 21}};

QList<qint64> people(int count)
{
    QList<qint64> ids;
    for (int at = 0; at < count; ++at)
        ids.append(kFirstPerson + at);
    return ids;
}

// Enters a result for every match that waits for one, round after round;
// with `drawAfter` the organiser goes on to the next round after the last.
void playRounds(DemoTournament &tournament, qint64 organiser, const QList<DemoUser> &users,
    const Json &catalogue, int rounds, bool drawAfter)
{
    int next = 0;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0)
            tournament.continueWithNextRound();
        const Json detail = tournament.detail(organiser, users, catalogue);
        for (const Json &match : detail.at("matches_list")) {
            if (match.at("result_1") != 0 || match.at("result_2") != 0 || match.at("hide") != 0)
                continue;
            const int *score = kScores[next++ % std::size(kScores)];
            tournament.enterResult(
                match.at("match_number").get<qint64>(), score[0], score[1], false);
        }
    }
    if (drawAfter)
        tournament.continueWithNextRound();
}

QString daysAgo(int days)
{
    return QDateTime::currentDateTime().addDays(-days).toString(
        QStringLiteral("yyyy-MM-dd 18:30:00"));
}

} // namespace

void DemoSite::addStartingState()
{
    m_nextUserId = kFirstPerson;
    for (const Person &person : kPeople) {
        addUser(QString::fromUtf8(person.email), QString::fromUtf8(person.first),
            QString::fromUtf8(person.last));
    }
    m_accountId = kFirstPerson;
    DemoUser *account = user(m_accountId);
    account->email = m_email;
    m_passwords.insert(m_accountId, m_password);
    m_nextUserId = 200;

    // In mid-play: the stand-in server's demo tournament, four rounds in,
    // with the last round's two games waiting for their results.
    m_nextTournamentId = kPlayingTournamentId;
    DemoTournament &playing = createTournament(21, m_accountId);
    Json spring = zq::test::StandInServer::demoTournament();
    spring["create_date"] = daysAgo(5).toStdString();
    if (!playing.takeStateFrom(spring))
        qFatal("The demo tournament does not read as a tournament of the site");

    // Open for registration.
    m_nextTournamentId = kOpenTournamentId;
    DemoTournament &open = createTournament(25, m_accountId);
    open.applySettings({{"name", "Evening Padel Ladder"}, {"courts_available", 2},
        {"max_players", 12}, {"allow_input_results", 1}, {"announce_round_end", 1},
        {"invitation",
            "<p>Padel every Thursday evening. <b>Register</b> and bring a friend!</p>"}});
    open.setCreateDate(daysAgo(2));
    for (qint64 id : people(6))
        open.addPlayer(id);
    open.setPaid(kFirstPerson, true);
    open.setPaid(kFirstPerson + 2, true);

    // Closed, with its final played.
    m_nextTournamentId = kClosedTournamentId;
    DemoTournament &closed = createTournament(29, m_accountId);
    closed.applySettings(
        {{"name", "Winter Badminton Doubles"}, {"courts_available", 3}, {"max_players", 16},
            {"announce_round_end", 1}, {"allow_input_results", 1}, {"minimum_matches", 2}});
    closed.setCreateDate(daysAgo(40));
    for (qint64 id : people(12))
        closed.addPlayer(id);
    for (qint64 id : people(12))
        closed.setPaid(id, true);
    closed.setRegistrationOpen(false);
    // After the third round the organiser ended the tournament.
    playRounds(closed, m_accountId, m_users, catalogue(), 3, false);
    closed.setClosed(true, daysAgo(33));
    const Json ranked = closed.detail(m_accountId, m_users, catalogue()).at("statistics");
    const auto rank
        = [&ranked](int place) { return ranked.at(place).at("player_id").get<qint64>(); };
    closed.setFinalPairing(rank(0), rank(3), rank(1), rank(2));
    closed.setFinalResult(21, 18);

    m_nextTournamentId = 20;
}

DemoTournament &DemoSite::addExample(int number, qint64 organiser)
{
    DemoTournament &example = createTournament(number == 2 ? 25 : 21, organiser);
    example.applySettings(
        {{"name", QStringLiteral("Example tournament %1").arg(number).toStdString()},
            {"courts_available", 2}, {"announce_round_end", 1}, {"allow_input_results", 1}});
    example.setCreateDate(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // 1: a tournament to join; 2: players registered, ready for the draw;
    // 3: in mid-play; 4: closed, its final still to be chosen.
    const QList<qint64> players = people(8);
    for (qint64 id : players) {
        if (number != 1 || id != organiser)
            example.addPlayer(id);
    }
    if (number >= 3) {
        example.setRegistrationOpen(false);
        playRounds(example, organiser, m_users, catalogue(), number == 3 ? 1 : 3, number == 3);
    }
    if (number == 4) {
        example.setClosed(
            true, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    return example;
}

zq::test::ScriptedReply DemoSite::setUpExample(Request &request)
{
    const qint64 number = zq::json::integerOr(request.body, "example_number", 0);
    if (number < 1 || number > 4) {
        return {
            .status = 400, .body = R"({"success":false,"error_code":"invalid_example_number"})"};
    }
    DemoTournament &example = addExample(int(number), request.user);
    const Json answer = {
        {"success", true}, {"action", "example_organizer_added"}, {"tournament_id", example.id()}};
    return {.body = QByteArray::fromStdString(answer.dump())};
}

} // namespace zq::demo
