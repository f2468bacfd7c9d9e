/*
 * Runs one tournament in memory, from registration through drawn rounds to closing and an optional
 * final. The matches stay in a JSON array in the shape the detail sends out, and standings are
 * recounted from it on demand, so a corrected score needs no other total mended. Closing
 * registration draws a round; an entered result then passes through afterResult, which acts once
 * no match waits for a score. Winners come from the standings at closing when no final is to be
 * played, or from the final's result, which needs its pairing set first.
 */
#include "demo_tournament.h"

#include <QtCore/QStringList>

#include <algorithm>

#include "field_kinds.h"
#include "toolkit/services/json_rules.h"

namespace zq::demo {
namespace {

// The settings a save may change, in the order the detail lists them. Those
// that the settings page sends back as the site delivered them may come as
// texts; the location is null while the page holds none.
const Field kSettings[] = {
    {"name", Kind::Text},
    {"announce_round_end", Kind::IntegerOrText},
    {"max_players", Kind::IntegerOrText},
    {"minimum_matches", Kind::IntegerOrText},
    {"payment_display", Kind::IntegerOrText},
    {"tournament_type", Kind::Integer},
    {"courts_available", Kind::Integer},
    {"latitude", Kind::NumberOrNull},
    {"longitude", Kind::NumberOrNull},
    {"invitation", Kind::Text},
    {"average_result", Kind::IntegerOrText},
    {"games_hour", Kind::IntegerOrText},
    {"whole_names", Kind::IntegerOrText},
    {"visibility", Kind::IntegerOrText},
    {"allow_input_results", Kind::IntegerOrText},
    {"two_special_group", Kind::IntegerOrText},
    {"two_out_group", Kind::IntegerOrText},
    {"special_group_can_win", Kind::IntegerOrText},
    {"temp_suspend_winner", Kind::IntegerOrText},
    {"min_not_playing", Kind::IntegerOrText},
    {"new_post", Kind::IntegerOrText},
    {"play_final_match", Kind::IntegerOrText},
};

// Sorted by id because QHash has no fixed order; without it the same counts could come out in a
// different order from one reply to the next.
Json counts(const QHash<qint64, int> &byPlayer)
{
    QList<qint64> ids = byPlayer.keys();
    std::sort(ids.begin(), ids.end());
    Json list = Json::array();
    for (qint64 id : ids)
        list.push_back({{"player_id", id}, {"count", byPlayer.value(id)}});
    return list;
}

Json idList(const QList<qint64> &ids)
{
    Json list = Json::array();
    for (qint64 id : ids)
        list.push_back(id);
    return list;
}

// Gives 0 for a place the match does not hold, the same value drawRound writes into places 3 and 4
// of a singles match.
qint64 playerAt(const Json &match, int place)
{
    return match.value("player_" + std::to_string(place), qint64(0));
}

// A score of 0:0 means that none was entered, so 0:5 counts as a score and 0:0 does not. Hidden
// matches count neither here nor in waitsForScore, which keeps them out of both the standings and
// the wait for the round's end.
bool hasScore(const Json &match)
{
    return match.value("played", 0) == 1 && match.value("hide", 0) == 0
        && (match.value("result_1", 0) != 0 || match.value("result_2", 0) != 0);
}

// The counterpart of hasScore: a match that is played and not hidden is in exactly one of the two.
// Hiding a match therefore also stops it from holding up the round.
bool waitsForScore(const Json &match)
{
    return match.value("played", 0) == 1 && match.value("hide", 0) == 0
        && match.value("result_1", 0) == 0 && match.value("result_2", 0) == 0;
}

// A stable order that differs from round to round, so that equal players
// do not meet in the same groups every time.
quint32 shuffleKey(qint64 id, int round)
{
    // The sum is cut to 32 bits before the remainder is taken, so keys run from 0 to 1000002.
    // Nothing here is random: the same id and round give the same key, which makes a draw
    // repeatable from the same state.
    return quint32(quint64(id) * 2654435761u + quint64(round) * 40503u) % 1000003u;
}

// An unknown id gives an empty name rather than an error.
QString nameOf(qint64 id, const QList<DemoUser> &users)
{
    for (const DemoUser &user : users) {
        if (user.id == id)
            return user.displayName;
    }
    return {};
}

} // namespace

DemoTournament::DemoTournament(qint64 id, int type, qint64 organiser)
    : m_id(id)
    , m_admins{organiser}
{
    // Every key of kSettings needs a starting value here: detail and the getters read with at(),
    // which throws on a missing key. A setting added to that table must be added here as well.
    m_settings = {{"name", ""}, {"announce_round_end", 0}, {"max_players", 0},
        {"minimum_matches", 3}, {"payment_display", 1}, {"tournament_type", type},
        {"courts_available", 1}, {"latitude", 50.0755}, {"longitude", 14.4378}, {"invitation", ""},
        {"average_result", 10}, {"games_hour", 10}, {"whole_names", 0}, {"visibility", 1},
        {"allow_input_results", 0}, {"two_special_group", 0}, {"two_out_group", 0},
        {"special_group_can_win", 2}, {"temp_suspend_winner", 1}, {"min_not_playing", 1},
        {"new_post", 0}, {"play_final_match", 1}};
}

QString DemoTournament::name() const
{
    return QString::fromStdString(m_settings.at("name").get<std::string>());
}

int DemoTournament::type() const
{
    return m_settings.at("tournament_type").get<int>();
}

bool DemoTournament::isSingles() const
{
    // Singles tennis, table tennis, padel, squash and badminton.
    const int kind = type();
    // Every other type is treated as doubles, so a new singles type has to be listed here.
    return kind == 20 || kind == 22 || kind == 24 || kind == 27 || kind == 28;
}

bool DemoTournament::visible() const
{
    return m_settings.at("visibility").get<int>() != 0;
}

int DemoTournament::maxPlayers() const
{
    return m_settings.at("max_players").get<int>();
}

bool DemoTournament::playersEnterResults() const
{
    return m_settings.at("allow_input_results") == 1;
}

// Counts scored matches only; one drawn but still waiting is left out, unlike in the tally that
// drawRound makes.
int DemoTournament::gamesPlayed(qint64 player) const
{
    int games = 0;
    for (const Json &match : m_matches) {
        if (!hasScore(match))
            continue;
        for (int place = 1; place <= playersOnCourt(); ++place) {
            if (playerAt(match, place) == player)
                ++games;
        }
    }
    return games;
}

// Recounts everything from m_matches on each call and returns the current players, best first.
// Players without a game get a line of zeros.
QList<DemoTournament::Standing> DemoTournament::standings() const
{
    QHash<qint64, Standing> byPlayer;
    for (qint64 player : m_players)
        byPlayer[player].playerId = player;
    const int half = playersOnCourt() / 2;
    for (const Json &match : m_matches) {
        if (!hasScore(match))
            continue;
        const int score[2] = {match.value("result_1", 0), match.value("result_2", 0)};
        // Team 1 holds places 1 and 2 (doubles: L1, R1), team 2 places 3 and
        // 4 (L2, R2); in singles player 1 meets player 2.
        for (int place = 1; place <= playersOnCourt(); ++place) {
            const qint64 id = playerAt(match, place);
            // Someone removed from the tournament still stands in old matches. They get no line of
            // their own, but the others keep them in their partner and opponent counts.
            if (!byPlayer.contains(id))
                continue;
            Standing &line = byPlayer[id];
            // Turns a place into an index into score. In doubles places 1 and 2 give 0 and places
            // 3 and 4 give 1; in singles place 1 gives 0 and place 2 gives 1.
            const int team = half == 1 ? place - 1 : (place - 1) / 2;
            ++line.games;
            line.pointsFor += score[team];
            line.pointsAgainst += score[1 - team];
            // A draw adds to games and points but to neither won nor lost, so those two need not
            // add up to games.
            if (score[team] > score[1 - team])
                ++line.won;
            else if (score[team] < score[1 - team])
                ++line.lost;
            if (half == 1) {
                // 3 - place swaps 1 and 2. In singles the opponent is filed under left or right,
                // where doubles keeps partners, and opponents stays empty; detail relies on this
                // to count the pairs that have met.
                const qint64 other = playerAt(match, 3 - place);
                (place == 1 ? line.right : line.left)[other] += 1;
                continue;
            }
            // Odd places are the left side: the player at place 3 has a partner at place 4 and
            // counts them under right, while place 4 counts place 3 under left.
            const bool left = place % 2 == 1;
            const qint64 partner = playerAt(match, left ? place + 1 : place - 1);
            (left ? line.right : line.left)[partner] += 1;
            // Team 1 walks places 3 and 4, team 2 places 1 and 2, so each player gets two
            // opponents per doubles match.
            for (int across = team == 0 ? 3 : 1, end = across + 2; across < end; ++across)
                line.opponents[playerAt(match, across)] += 1;
        }
    }
    QList<Standing> lines;
    for (qint64 player : m_players) {
        Standing line = byPlayer.value(player);
        const int points = line.pointsFor + line.pointsAgainst;
        // The share of all points in a player's games that they won, from 0 to 1: 21:15 gives 21 /
        // 36, about 0.583. The test for zero avoids a division by zero for those who have not
        // played.
        line.ratio = points == 0 ? 0.0 : double(line.pointsFor) / points;
        lines.append(line);
    }
    // Ratio decides first, then games won, then games played. The sort is stable, so players equal
    // in all three stay in the order of m_players.
    std::stable_sort(lines.begin(), lines.end(), [](const Standing &a, const Standing &b) {
        if (a.ratio != b.ratio)
            return a.ratio > b.ratio;
        if (a.won != b.won)
            return a.won > b.won;
        return a.games > b.games;
    });
    return lines;
}

QList<qint64> DemoTournament::ranking() const
{
    QList<qint64> ids;
    for (const Standing &line : standings())
        ids.append(line.playerId);
    return ids;
}

// Has to run before a score is written, since it ranks by the matches as they stand. The old
// places are dropped first, so the trend in detail compares with the moment before the latest
// result.
void DemoTournament::keepRankingForTrend()
{
    m_previousRank.clear();
    const QList<qint64> ids = ranking();
    for (int place = 0; place < ids.size(); ++place)
        m_previousRank.insert(ids.at(place), place);
}

// Of the values built here only is_admin and current_user_id depend on the user asking; the rest
// is the same for everyone.
Json DemoTournament::detail(qint64 user, const QList<DemoUser> &users, const Json &catalogue) const
{
    const QList<Standing> lines = standings();
    Json statistics = Json::array();
    Json trend = Json::object();
    // Each pair is stored with the smaller id first, so finding it from both players' lines still
    // counts it once. In doubles only partners make a pair, not opponents.
    QSet<QPair<qint64, qint64>> pairsMet;
    for (int place = 0; place < lines.size(); ++place) {
        const Standing &line = lines.at(place);
        statistics.push_back({{"player_id", line.playerId},
            {"display_name", nameOf(line.playerId, users).toStdString()},
            {"active", m_suspended.contains(line.playerId) ? 0 : 1},
            {"ratio", qRound(line.ratio * 100) / 100.0}, {"games", line.games}, {"won", line.won},
            {"lost", line.lost}, {"rest", m_rests.value(line.playerId)},
            {"playmates_L", counts(line.left)}, {"playmates_P", counts(line.right)},
            {"opponents", counts(line.opponents)}});
        // Places count from 0 at the top, so a positive trend is a climb: from place 4 to place 2
        // gives 2. A player with no earlier place falls back to the present one and gets 0.
        const int before = m_previousRank.value(line.playerId, place);
        trend[std::to_string(line.playerId)] = {{"trend", before - place}};
        for (const QHash<qint64, int> *met : {&line.left, &line.right}) {
            for (auto it = met->cbegin(); it != met->cend(); ++it)
                pairsMet.insert({qMin(line.playerId, it.key()), qMax(line.playerId, it.key())});
        }
    }
    int played = 0;
    for (const Json &match : m_matches)
        played += hasScore(match) ? 1 : 0;
    QStringList adminNames;
    for (qint64 admin : m_admins)
        adminNames.append(nameOf(admin, users));
    Json userRecords = Json::array();
    for (const DemoUser &record : users) {
        userRecords.push_back({{"ID", record.id},
            {"display_name", record.displayName.toStdString()},
            {"email", record.email.toStdString()}, {"first_name", record.firstName.toStdString()},
            {"last_name", record.lastName.toStdString()}});
    }
    const qint64 count = m_players.size();
    // The number of different pairs among the players: 8 players give 8 * 7 / 2 = 28.
    const qint64 planned = count * (count - 1) / 2;

    Json detail = {{"id", m_id}, {"name", m_settings.at("name")},
        {"is_admin", isAdmin(user) ? 1 : 0}, {"current_user_id", user},
        {"open_registration", m_openRegistration ? 1 : 0}, {"close_tournament", m_closed ? 1 : 0}};
    // The key is left out altogether while there is no closing date, rather than sent empty.
    if (!m_closeDate.isEmpty())
        detail["close_date"] = m_closeDate.toStdString();
    detail["play_final_match"] = m_settings.at("play_final_match");
    detail["final_four"] = m_finalFour;
    detail["final_result"] = m_finalResult.toStdString();
    detail["players"] = idList(m_players);
    detail["statistics"] = statistics;
    detail["matches_list"] = m_matches;
    detail["winners"] = idList(m_winners);
    detail["special_group"] = idList(m_specialGroup);
    detail["payment_done"] = idList(m_paid);
    detail["trend"] = trend;
    detail["users"] = userRecords;
    detail["players_on_court"] = playersOnCourt();
    detail["matches_played_count"] = played;
    detail["round_end_notice_html"] = m_roundEndNotice.toStdString();
    detail["last_update"] = m_stamp;
    // Adds the settings not written above. The contains test saves name and play_final_match from
    // being written twice.
    for (const Field &key : kSettings) {
        if (!detail.contains(key.name))
            detail[key.name] = m_settings.at(key.name);
    }
    detail["create_date"] = m_createDate.toStdString();
    detail["admin_names"] = adminNames.join(QStringLiteral(", ")).toStdString();
    detail["planned_combinations"] = planned;
    // Pairs with a player who has since been removed still count as met, so the difference can
    // drop below zero and is held at 0.
    detail["rest_combinations"] = qMax<qint64>(0, planned - pairsMet.size());
    detail["is_doubles"] = isSingles() ? 0 : 1;
    // Runs last, so a catalogue entry with the name of a field above would replace that field.
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it)
        detail[it.key()] = it.value();
    return detail;
}

// Unlike detail, this sends the id, type, limit and flags as texts. Players 101 and 102 come out
// as a:2:{i:0;i:101;i:1;i:102;}, with the count first and then index and id in turn.
Json DemoTournament::listItem() const
{
    // The list carries the players the way the site's database keeps them:
    // a PHP-serialised array.
    QString players = QStringLiteral("a:%1:{").arg(m_players.size());
    for (int at = 0; at < m_players.size(); ++at)
        players += QStringLiteral("i:%1;i:%2;").arg(at).arg(m_players.at(at));
    players += QLatin1Char('}');
    return {{"id", std::to_string(m_id)}, {"name", m_settings.at("name")},
        {"tournament_type", std::to_string(type())}, {"players", players.toStdString()},
        {"max_players", std::to_string(maxPlayers())},
        {"open_registration", m_openRegistration ? "1" : "0"},
        {"close_tournament", m_closed ? "1" : "0"}};
}

std::span<const Field> DemoTournament::settingFields()
{
    return kSettings;
}

// Both checks come before the first write, so a refused body changes no setting. Fields that are
// missing or null leave the present value as it is.
bool DemoTournament::applySettings(const Json &body)
{
    if (misfit(body, kSettings))
        return false;
    if (body.contains("tournament_type")) {
        const qint64 kind = zq::json::integerOr(body, "tournament_type", 0);
        if (kind < 20 || kind > 29)
            return false;
    }
    // Only keys of the table are copied, which lets takeStateFrom hand over a whole detail. A text
    // such as "3" is stored as the number 3, because the getters read integers; taking the value
    // out of integerFromTextForm unasked relies on the misfit check above.
    for (const Field &key : kSettings) {
        const Json *value = zq::json::find(body, key.name);
        if (!value || value->is_null())
            continue;
        // Kept in one form, whichever the save sent.
        m_settings[key.name] = key.kind == Kind::IntegerOrText
            ? Json(*zq::json::integerFromTextForm(*value))
            : *value;
    }
    return true;
}

// Settings go first: they can refuse the whole detail before any state is replaced, and the round
// count below needs courts_available. Lists missing from the detail become empty. Admins, rests,
// suspensions and the final are not read from it and stay as they were.
bool DemoTournament::takeStateFrom(const Json &detail)
{
    if (!applySettings(detail))
        return false;
    const auto ids = [&detail](const char *key) {
        QList<qint64> list;
        for (const Json &id : detail.value(key, Json::array()))
            list.append(id.get<qint64>());
        return list;
    };
    m_players = ids("players");
    m_specialGroup = ids("special_group");
    m_paid = ids("payment_done");
    m_matches = detail.value("matches_list", Json::array());
    m_openRegistration = detail.value("open_registration", 0) == 1;
    m_closed = detail.value("close_tournament", 0) == 1;
    m_closeDate = QString::fromStdString(detail.value("close_date", std::string()));
    m_createDate = QString::fromStdString(detail.value("create_date", std::string()));
    m_stamp = detail.value("last_update", m_stamp);
    // Rounds so far: every court's match of a round is drawn together.
    const int courts = qMax(1, m_settings.at("courts_available").get<int>());
    // Division rounded up, so a round that filled only some courts still counts: 7 matches on 2
    // courts give (7 + 1) / 2 = 4. The lower limit of 1 court prevents a division by zero.
    m_round = int((m_matches.size() + courts - 1) / courts);
    return true;
}

// Clears the play but keeps the people and the setup: players, payments, special group,
// suspensions, admins and settings remain. Match numbers begin at 1 again, since drawRound counts
// on from the highest one present.
void DemoTournament::empty()
{
    m_matches = Json::array();
    m_finalFour = Json::array();
    m_finalResult.clear();
    m_winners.clear();
    m_rests.clear();
    m_previousRank.clear();
    m_roundEndNotice.clear();
    m_round = 0;
    m_openRegistration = true;
    m_closed = false;
    m_closeDate.clear();
}

void DemoTournament::setRegistrationOpen(bool open)
{
    m_openRegistration = open;
    // Closing registration is what starts play. When a round is still waiting, as after
    // registration was reopened in mid-round, no second one is drawn on top of it.
    if (!open && !roundOpen())
        drawRound();
}

void DemoTournament::setClosed(bool closed, const QString &when)
{
    m_closed = closed;
    m_roundEndNotice.clear();
    if (closed) {
        m_closeDate = when;
        // With a final to play the winners are left to setFinalResult; otherwise the standings
        // decide now.
        if (m_settings.at("play_final_match") != 1)
            settleWinners();
    } else {
        m_closeDate.clear();
        m_winners.clear();
    }
}

// False for a tournament without matches too, which is how the first round comes to be drawn.
bool DemoTournament::roundOpen() const
{
    return std::any_of(m_matches.begin(), m_matches.end(), waitsForScore);
}

// Picks who plays next and appends their matches. Callers check roundOpen first where a round may
// still be waiting, as nothing here does.
void DemoTournament::drawRound()
{
    QList<qint64> available;
    for (qint64 player : m_players) {
        if (!m_suspended.contains(player))
            available.append(player);
    }
    // Counts matches drawn, scored or not, and skips hidden ones, so a player whose match was
    // hidden moves forward in the next draw.
    QHash<qint64, int> drawn;
    for (const Json &match : m_matches) {
        if (match.value("hide", 0) != 0)
            continue;
        for (int place = 1; place <= playersOnCourt(); ++place)
            drawn[playerAt(match, place)] += 1;
    }
    // Raised before the sort because shuffleKey takes the new number. It also goes up when too few
    // players are left to fill a court.
    ++m_round;
    // Fewest games first; among equals, who sat out more often.
    std::stable_sort(available.begin(), available.end(), [&](qint64 a, qint64 b) {
        if (drawn.value(a) != drawn.value(b))
            return drawn.value(a) < drawn.value(b);
        if (m_rests.value(a) != m_rests.value(b))
            return m_rests.value(a) > m_rests.value(b);
        return shuffleKey(a, m_round) < shuffleKey(b, m_round);
    });
    // Only full courts are drawn: 6 available players in doubles fill 6 / 4 = 1 court even if 2
    // are free, and the other two rest.
    const int courts = qMin<int>(
        m_settings.at("courts_available").get<int>(), int(available.size()) / playersOnCourt());
    if (courts <= 0)
        return;
    // Numbers go on from the highest so far, since enterResult and changeResult find a match by
    // its number alone and take the first that fits.
    qint64 number = 0;
    for (const Json &match : m_matches)
        number = qMax(number, match.value("match_number", qint64(0)));
    const QList<qint64> chosen = available.mid(0, courts * playersOnCourt());
    for (int court = 0; court < courts; ++court) {
        Json match = {{"match_number", ++number}};
        // The players of one court come from across the chosen ones, so
        // partners change from round to round.
        for (int place = 1; place <= 4; ++place) {
            // Deals the chosen players out in steps of the court count. With 2 doubles courts,
            // court 0 gets positions 0, 2, 4 and 6 and court 1 gets 1, 3, 5 and 7.
            const qint64 id
                = place <= playersOnCourt() ? chosen.at(court + (place - 1) * courts) : qint64(0);
            match["player_" + std::to_string(place)] = id;
        }
        match["result_1"] = 0;
        match["result_2"] = 0;
        match["played"] = 1;
        match["hide"] = 0;
        m_matches.push_back(match);
    }
    // Only available players collect a rest, so a suspended one gains no precedence in later draws
    // by being away.
    for (qint64 player : available.mid(chosen.size()))
        m_rests[player] += 1;
}

// Returns false when no played match has that number. A result of 0:0 that is not hidden leaves
// the match waiting and the round open.
bool DemoTournament::enterResult(qint64 matchNumber, int result1, int result2, bool hide)
{
    for (Json &match : m_matches) {
        if (match.value("match_number", qint64(0)) != matchNumber || match.value("played", 0) != 1)
            continue;
        keepRankingForTrend();
        match["result_1"] = result1;
        match["result_2"] = result2;
        match["hide"] = hide ? 1 : 0;
        // This may draw a round and append to m_matches, which can invalidate both match and the
        // loop's iterators. Nothing may touch them afterwards, hence the return straight away.
        afterResult();
        return true;
    }
    return false;
}

// Takes only a match that already has a score. It does not go through afterResult, so a correction
// neither draws a round nor brings up a notice.
bool DemoTournament::changeResult(qint64 matchNumber, int result1, int result2)
{
    for (Json &match : m_matches) {
        if (match.value("match_number", qint64(0)) != matchNumber || !hasScore(match))
            continue;
        keepRankingForTrend();
        match["result_1"] = result1;
        match["result_2"] = result2;
        return true;
    }
    return false;
}

void DemoTournament::afterResult()
{
    // Results entered while registration is open or after closing are kept but do not move the
    // tournament on.
    if (roundOpen() || m_openRegistration || m_closed)
        return;
    // The round is over: with announce_round_end 1 the organiser decides how
    // to go on; otherwise the next round is drawn at once, and with 2 the
    // organiser is told and may still end the tournament.
    const int announce = m_settings.at("announce_round_end").get<int>();
    if (announce != 1)
        drawRound();
    if (announce == 1 || announce == 2)
        m_roundEndNotice = QStringLiteral("<p>Round %1 is over.</p>").arg(m_round);
}

void DemoTournament::continueWithNextRound()
{
    m_roundEndNotice.clear();
    // When the next round has already been drawn, the call only clears the notice, so repeating it
    // does not stack up rounds.
    if (!roundOpen())
        drawRound();
}

void DemoTournament::hideRoundEndNotice()
{
    // Put away, the notice leaves the tournament going: a round is drawn
    // when none is waiting.
    continueWithNextRound();
}

// l1 and p1 form the first team, l2 and p2 the second. The list holds this one pairing, and a new
// one drops the old result and winners because they belonged to other teams.
void DemoTournament::setFinalPairing(qint64 l1, qint64 p1, qint64 l2, qint64 p2)
{
    m_finalFour = Json::array({{{"l1", l1}, {"p1", p1}, {"l2", l2}, {"p2", p2}}});
    m_finalResult.clear();
    m_winners.clear();
}

void DemoTournament::setFinalResult(int result1, int result2)
{
    m_finalResult
        = QString::fromStdString(Json({{"result_1", result1}, {"result_2", result2}}).dump());
    m_winners.clear();
    // The result is stored even when it is a draw or no pairing is set, but then nobody wins. With
    // a pairing, 21:18 makes l1 and p1 the winners.
    if (m_finalFour.empty() || result1 == result2)
        return;
    const Json &pairing = m_finalFour.front();
    const char *first = result1 > result2 ? "l1" : "l2";
    const char *second = result1 > result2 ? "p1" : "p2";
    m_winners = {pairing.value(first, qint64(0)), pairing.value(second, qint64(0))};
}

// Takes the best eligible players from the standings. If 103 of the special group leads 101 and
// 102 from outside it, mode 1 gives 103, mode 2 gives 101 and 103, and other modes give 101.
void DemoTournament::settleWinners()
{
    m_winners.clear();
    const int minimum = m_settings.at("minimum_matches").get<int>();
    const bool suspendedMayWin = m_settings.at("temp_suspend_winner") == 1;
    const int mode = m_settings.at("special_group_can_win").get<int>();
    qint64 bestOutside = 0;
    qint64 bestInside = 0;
    // The lines come best first, so the tests against 0 keep the first match for each slot. 0
    // stands for nobody found, and such a slot adds no winner.
    for (const Standing &line : standings()) {
        if (line.games < minimum || (!suspendedMayWin && m_suspended.contains(line.playerId)))
            continue;
        const bool inside = m_specialGroup.contains(line.playerId);
        if (mode == 1 && bestOutside == 0)
            bestOutside = line.playerId;
        if (mode != 1 && !inside && bestOutside == 0)
            bestOutside = line.playerId;
        if (mode == 2 && inside && bestInside == 0)
            bestInside = line.playerId;
    }
    for (qint64 winner : {bestOutside, bestInside}) {
        if (winner != 0)
            m_winners.append(winner);
    }
}

// Adding someone twice has no effect. The order of joining matters, as it settles ties that the
// standings and the draw leave open.
void DemoTournament::addPlayer(qint64 player)
{
    if (!m_players.contains(player))
        m_players.append(player);
}

// Matches and rest counts keep the id, so a player who is added again gets their earlier games
// back in the standings.
void DemoTournament::removePlayer(qint64 player)
{
    m_players.removeAll(player);
    m_paid.removeAll(player);
    m_specialGroup.removeAll(player);
    m_suspended.remove(player);
}

void DemoTournament::addAdmin(qint64 user)
{
    if (!m_admins.contains(user))
        m_admins.append(user);
}

// Removing first keeps an id in the list at most once, however often it is marked as paid.
void DemoTournament::setPaid(qint64 player, bool paid)
{
    m_paid.removeAll(player);
    if (paid)
        m_paid.append(player);
}

// Affects winners only the next time settleWinners runs; those already settled stay.
void DemoTournament::setInSpecialGroup(qint64 player, bool member)
{
    m_specialGroup.removeAll(player);
    if (member)
        m_specialGroup.append(player);
}

void DemoTournament::setSuspended(qint64 player, bool suspended)
{
    // Player 0 stands for all current players. A suspension counts from the next draw on; matches
    // already drawn keep the player.
    const QList<qint64> who = player == 0 ? m_players : QList<qint64>{player};
    for (qint64 id : who) {
        if (suspended)
            m_suspended.insert(id);
        else
            m_suspended.remove(id);
    }
}

} // namespace zq::demo
