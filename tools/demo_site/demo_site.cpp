/*
 * Acts as a tournament web site on the local machine, with its users, sessions and tournaments
 * held in members. The constructor builds a table that pairs each route with its handler and the
 * fields it reads, and listen() then opens the port. Each request passes through answer(), which
 * finds the route, the user behind the token and the parsed body, and refuses bad fields or an
 * absent login before the handler runs. Handlers for one tournament mostly fetch it through
 * tournamentOf(), change it, and call touch() once the change has succeeded. Refusals are ordinary
 * replies with an error code and an HTTP status.
 */
#include "demo_site.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

#include "toolkit/services/json_rules.h"

namespace zq::demo {
namespace {

using Json = nlohmann::ordered_json;
using zq::test::ScriptedReply;

const QString kPrefix = QStringLiteral("/zenqua/v1");

// Texts in `body` have to be UTF-8, since dump() throws on other bytes; QString::toStdString()
// yields UTF-8.
ScriptedReply reply(const Json &body, int status = 200)
{
    return {.status = status, .body = QByteArray::fromStdString(body.dump())};
}

// The status is 200, which playerAction() takes as success and follows with touch().
ScriptedReply done(const char *code)
{
    return reply({{"action", code}});
}

// The refusals carry the code the program translates; `status` as a site
// sends it.
ScriptedReply refused(const char *code, int status = 400)
{
    return reply({{"error_code", code}}, status);
}

// The readers of a body whose fields have the kinds of their route (see
// DemoSite::answer): absent is empty or none.
QString text(const Json &body, const char *key)
{
    // An absent field and an empty one look the same in the result. Where the difference matters
    // the caller asks contains() first, as registerUser() does for the password.
    const Json *value = zq::json::find(body, key);
    return value ? zq::json::textForm(*value) : QString();
}

std::optional<qint64> integer(const Json &body, const char *key)
{
    const Json *value = zq::json::find(body, key);
    return value ? zq::json::integerFromTextForm(*value) : std::nullopt;
}

// A query value that holds a decimal integer; none when it is absent or empty.
std::optional<qint64> integer(const zq::test::LoggedRequest &request, const QString &name)
{
    // The value is wrapped as a JSON string so that one reader decides what counts as an integer,
    // in a query as in a body.
    const QString value = request.queryValue(name);
    return value.isEmpty() ? std::nullopt
                           : zq::json::integerFromTextForm(Json(value.toStdString()));
}

QString lineOf(const zq::test::LoggedRequest &request, int status)
{
    return QStringLiteral("%1 %2 %3").arg(request.method, request.route()).arg(status);
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The game flags a site offers, in the order of the type ids 20 to 29.
const char *const kGames[] = {"singles_tennis", "doubles_tennis", "singles_table_tennis",
    "doubles_table_tennis", "singles_padel", "doubles_padel", "beach_volleyball", "squash",
    "singles_badminton", "doubles_badminton"};
// Parallel to kGames: catalogue() reads both with one index from 0 to 9, so the two need the same
// ten entries in the same order. A new game also needs that loop and the range test in
// addTournament() widened.
const char *const kGameLabels[] = {"Singles tennis", "Doubles tennis", "Singles table tennis",
    "Doubles table tennis", "Singles padel", "Doubles padel", "Beach volleyball", "Squash",
    "Singles badminton", "Doubles badminton"};

// The candidate lists of the player actions: the players of the tournament
// that each route offers, and whether its reply says that the asker
// organises the tournament.
struct CandidateList
{
    // The route without kPrefix, which the constructor puts before it.
    const char *route;
    bool withIsAdmin;
    // Asked for one player of the tournament at a time; candidates() has already fetched the
    // tournament and tested the asker's rights.
    bool (*wanted)(const DemoTournament &held, qint64 id);
};

// The lists come in pairs that split the players in two: whoever one offers for an action, the
// other offers for undoing it. The routes keep references to these entries, so the table has to
// live as long as the site; as a constant at namespace scope it does.
const CandidateList kCandidateLists[] = {
    {"/payment-candidates", false,
        [](const DemoTournament &held, qint64 id) { return !held.paid().contains(id); }},
    {"/remove-payment-candidates", false,
        [](const DemoTournament &held, qint64 id) { return held.paid().contains(id); }},
    {"/special-group-candidates", false,
        [](const DemoTournament &held, qint64 id) { return !held.specialGroup().contains(id); }},
    {"/remove-special-group-candidates", false,
        [](const DemoTournament &held, qint64 id) { return held.specialGroup().contains(id); }},
    {"/disable-player-candidates", true,
        [](const DemoTournament &held, qint64 id) { return !held.suspended().contains(id); }},
    {"/restore-player-candidates", true,
        [](const DemoTournament &held, qint64 id) { return held.suspended().contains(id); }},
};

} // namespace

// The route table comes first, then the starting state, and the responder is set after both, so a
// request finds them complete. A new route needs an entry in the table below, with each field
// whose kind is to be tested before its handler runs.
DemoSite::DemoSite(const QString &email, const QString &password, QObject *parent)
    : QObject(parent)
    , m_email(email)
    , m_password(password)
{
    // Each route with the fields it reads, of the kinds the program sends:
    // those of the body, and those of the query that hold integers.
    const Field tournamentId = {"tournament_id", Kind::Integer};
    // For routes whose tournament id may come in the query instead of the body; answer() then
    // refuses a value that is not an integer.
    const QStringList ofTournament = {QStringLiteral("tournament_id")};
    // The fields of an action on one player: the tournament and the player, whose field has a
    // different name from route to route.
    const auto player = [&](const char *field, Kind kind = Kind::Integer) {
        return std::vector<Field>{tournamentId, {field, kind}};
    };
    // One route serves deleting, emptying, the pairing of the final, its result and the settings,
    // so its list joins the fields of them all. tournamentSave() picks the branch by the fields
    // present.
    std::vector<Field> save
        = {tournamentId, {"empty_tournament", Kind::Integer}, {"delete_tournament", Kind::Integer},
            {"l1", Kind::Integer}, {"p1", Kind::Integer}, {"l2", Kind::Integer},
            {"p2", Kind::Integer}, {"result_1", Kind::Integer}, {"result_2", Kind::Integer}};
    for (const Field &setting : DemoTournament::settingFields())
        save.push_back(setting);
    const struct
    {
        QString route;
        Handler handler;
        std::vector<Field> body;
        QStringList query;
    } handlers[] = {
        {kPrefix + "/websites", &DemoSite::websites, {}, {}},
        {kPrefix + "/websites/add", &DemoSite::addWebsite,
            {{"url", Kind::Text}, {"old_url", Kind::Text}}, {}},
        {kPrefix + "/website-info", &DemoSite::websiteInfo, {}, {}},
        {"/player/login", &DemoSite::logIn, {{"email", Kind::Text}, {"password", Kind::Text}}, {}},
        {"/player/register", &DemoSite::registerUser,
            {{"email", Kind::Text}, {"name", Kind::Text}, {"surname", Kind::Text},
                {"password", Kind::Text}},
            {}},
        {"/player/forgot-password", &DemoSite::forgotPassword, {{"email", Kind::Text}}, {}},
        {kPrefix + "/get-profile", &DemoSite::getProfile, {}, {}},
        {kPrefix + "/edit-profile", &DemoSite::editProfile,
            {{"first_name", Kind::Text}, {"last_name", Kind::Text}, {"display_name", Kind::Text},
                {"password", Kind::Text}, {"password_repeat", Kind::Text}},
            {}},
        {kPrefix + "/delete-profile", &DemoSite::deleteProfile, {}, {}},
        {kPrefix + "/tournaments", &DemoSite::tournaments, {},
            {QStringLiteral("filter"), QStringLiteral("offset"), QStringLiteral("limit")}},
        {kPrefix + "/tournament-detail", &DemoSite::tournamentDetail, {}, {}},
        {kPrefix + "/check-update", &DemoSite::checkUpdate, {}, {}},
        {kPrefix + "/add-tournament", &DemoSite::addTournament,
            {{"tournament_type", Kind::Integer}}, {}},
        {kPrefix + "/tournament-save", &DemoSite::tournamentSave, save, {}},
        {kPrefix + "/tournament-toggle", &DemoSite::tournamentToggle,
            {tournamentId, {"action_type", Kind::Text}}, {}},
        {kPrefix + "/tournament-register", &DemoSite::tournamentRegister, {}, {}},
        {kPrefix + "/match-result", &DemoSite::matchResult,
            {tournamentId, {"match_number", Kind::Integer}, {"result_1", Kind::Integer},
                {"result_2", Kind::Integer}, {"hide", Kind::Integer}},
            {}},
        {kPrefix + "/change-match-result", &DemoSite::changeMatchResult,
            {tournamentId, {"match_number", Kind::Integer}, {"result_1", Kind::Integer},
                {"result_2", Kind::Integer}},
            {}},
        {kPrefix + "/round-end-action", &DemoSite::roundEndAction,
            {tournamentId, {"action", Kind::Text}}, {}},
        {kPrefix + "/users-all", &DemoSite::usersAll, {tournamentId}, ofTournament},
        // The create-player page passes on the id that the registration
        // answered, in the form it came in.
        {kPrefix + "/add-player", &DemoSite::addPlayer,
            player("player_to_add", Kind::IntegerOrText), {}},
        {kPrefix + "/remove-player", &DemoSite::removePlayer, player("player_to_remove"), {}},
        {kPrefix + "/admin-candidates", &DemoSite::adminCandidates, {tournamentId}, ofTournament},
        {kPrefix + "/tournament-add-admin", &DemoSite::addAdmin, player("player_id"), {}},
        {kPrefix + "/tournament-enter-payment", &DemoSite::enterPayment, player("confirm_payment"),
            {}},
        {kPrefix + "/tournament-remove-payment", &DemoSite::removePayment, player("remove_payment"),
            {}},
        {kPrefix + "/add-to-special-group", &DemoSite::addToSpecialGroup, player("player_id"), {}},
        {kPrefix + "/remove-from-special-group", &DemoSite::removeFromSpecialGroup,
            player("player_id"), {}},
        {kPrefix + "/tournament-disable-player", &DemoSite::disablePlayer, player("disable_player"),
            {}},
        {kPrefix + "/tournament-restore-player", &DemoSite::restorePlayer, player("restore_player"),
            {}},
        {kPrefix + "/setup-example-tournament", &DemoSite::setUpExample,
            {{"example_number", Kind::Integer}}, {}},
    };
    for (const auto &[route, handler, body, query] : handlers) {
        // The handler pointer is captured by value, because this table ends with the constructor
        // while m_routes stays.
        m_routes.insert(route,
            {[this, handler](Request &request) { return (this->*handler)(request); }, body, query});
    }
    for (const CandidateList &list : kCandidateLists) {
        // These routes share candidates() and differ in the entry alone. Capturing it by reference
        // works because kCandidateLists outlives the site.
        m_routes.insert(kPrefix + QLatin1String(list.route),
            {[this, &list](
                 Request &request) { return candidates(request, list.withIsAdmin, list.wanted); },
                {tournamentId}, ofTournament});
    }
    addStartingState();

    // The links the program opens in the browser.
    const QByteArray page = "<!DOCTYPE html><html><body><p>This is the local demo tournament "
                            "site. It keeps everything in memory and forgets it when it ends."
                            "</p></body></html>";
    // Fixed pages handed to the server directly. They are not in m_routes, so answer() has no
    // reply for them and asks for no login.
    for (const char *path : {"/privacy", "/terms", "/tournament"})
        m_server.script(
            QString::fromLatin1(path), {.contentType = "text/html; charset=utf-8", .body = page});

    m_server.setResponder(
        [this](const zq::test::LoggedRequest &request) { return answer(request); });
    connect(&m_server, &zq::test::StandInServer::replySent, this,
        [this](const zq::test::LoggedRequest &request, int status, bool) {
            // The site keeps what the requests changed, not the requests.
            m_server.clearLog();
            emit requestAnswered(lineOf(request, status));
        });
}

DemoSite::~DemoSite() = default;

// Port 0 lets the system pick a free port, which address() reports afterwards. The listener takes
// connections from this machine alone. On failure the unique_ptr deletes it and m_listener stays
// as it was.
bool DemoSite::listen()
{
    auto listener = std::make_unique<SizeLimitedListener>(kMaxBodyBytes);
    if (!listener->listen(QHostAddress::LocalHost, 0))
        return false;
    // Requests that the listener refuses by itself do not come to answer(), so they are reported
    // from its own signal, in the same form as the answered ones.
    connect(listener.get(), &SizeLimitedListener::refused, this,
        [this](const zq::test::LoggedRequest &request, int status) {
            emit requestAnswered(lineOf(request, status));
        });
    // Ownership leaves the unique_ptr only now that the listener is listening; m_listener is kept
    // for asking the port.
    m_listener = listener.release();
    m_server.bind(m_listener);
    return true;
}

QString DemoSite::address() const
{
    // Without a listener the port reads 0, so the address is of use only after listen() has
    // succeeded.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_listener ? m_listener->serverPort() : 0);
}

QString DemoSite::randomPassword()
{
    // No letters that read alike (0 and O, 1 and l).
    static const char kAlphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString password;
    // Twelve characters with a hyphen before the fifth and the ninth, in the shape xxxx-xxxx-xxxx.
    for (int at = 0; at < 12; ++at) {
        if (at > 0 && at % 4 == 0)
            password += QLatin1Char('-');
        // The size of the array counts the closing null character, hence the -1: 24 letters and 8
        // digits give 32 choices, drawn from the system's random generator.
        password += QLatin1Char(
            kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    }
    return password;
}

// Null for an unknown id. The tournament stays owned by m_tournaments, so the pointer is good
// until the tournament is deleted.
const DemoTournament *DemoSite::tournament(qint64 id) const
{
    const auto found = m_tournaments.find(id);
    return found == m_tournaments.end() ? nullptr : found->second.get();
}

// The order of the tests decides which refusal a client sees: an unknown route gets no reply from
// here, then comes a bad body, then bad fields, then the login. A malformed body is thus answered
// with 400 even without a session.
std::optional<ScriptedReply> DemoSite::answer(const zq::test::LoggedRequest &logged)
{
    QString route = logged.route();
    // -1 stands for a path without an id. It has to differ from 0, which tournamentDetail()
    // answers with the catalogue.
    qint64 pathId = -1;
    static const QRegularExpression trailingId(QStringLiteral("^(.*)/(\\d+)$"));
    const QRegularExpressionMatch idMatch = trailingId.match(route);
    // The number is cut off only if the rest is a known route: "/zenqua/v1/tournament-detail/7"
    // becomes the route "/zenqua/v1/tournament-detail" with pathId 7. Other paths are looked up
    // whole.
    if (idMatch.hasMatch() && m_routes.contains(idMatch.captured(1))) {
        route = idMatch.captured(1);
        pathId = idMatch.captured(2).toLongLong();
    }
    const auto handler = m_routes.constFind(route);
    if (handler == m_routes.constEnd())
        return std::nullopt;

    // A request starts with user 0, which means not logged in, and with an empty object as its
    // body, so handlers can look for fields even when nothing was sent.
    Request request{logged, 0, Json::object(), pathId};
    const QByteArray bearer = logged.header("Authorization");
    // "Bearer " has seven characters, the part that mid(7) skips. A token that is not in m_tokens
    // gives user 0, the same as no token.
    if (bearer.startsWith("Bearer "))
        request.user = m_tokens.value(QString::fromUtf8(bearer.mid(7).trimmed()), 0);
    if (!logged.body.isEmpty()) {
        const std::string text = logged.body.toStdString();
        // Nested deeper than the program's readers take, a body would run the
        // stack out as its values are copied.
        if (zq::json::nestsTooDeeply(text))
            return refused("bad_data");
        // With exceptions turned off, a syntax error comes back as a discarded value. Arrays and
        // bare values are refused too, since the handlers look up fields by name.
        request.body = Json::parse(text, nullptr, false);
        if (request.body.is_discarded() || !request.body.is_object())
            return refused("bad_data");
    }
    // A field of another kind than the program sends is a bad body, whatever
    // the route would make of it.
    if (misfit(request.body, handler->body))
        return refused("bad_data");
    for (const QString &name : handler->query) {
        // An empty value counts as absent, as it does in integer(): "filter=" passes, "filter=abc"
        // is refused.
        if (!logged.queryValue(name).isEmpty() && !integer(logged, name))
            return refused("bad_data");
    }

    // The routes that work without a session. They are compared after a trailing id has been cut
    // off, and every other route in the table needs a user, so a new public route has to be added
    // here as well.
    static const QStringList open
        = {kPrefix + "/websites", kPrefix + "/websites/add", kPrefix + "/website-info",
            QStringLiteral("/player/login"), QStringLiteral("/player/register"),
            QStringLiteral("/player/forgot-password"), kPrefix + "/tournaments"};
    if (request.user == 0 && !open.contains(route))
        return refused("auth_not_logged_in", 401);
    return handler->answer(request);
}

// Gives out the next id and makes the display name from both names. With an empty password nothing
// goes into m_passwords, and logIn() passes over such a user. That the e-mail address is new is
// for the caller to test, as registerUser() does.
qint64 DemoSite::addUser(
    const QString &email, const QString &first, const QString &last, const QString &password)
{
    const qint64 id = m_nextUserId++;
    m_users.append({id, email, first, last, first + QLatin1Char(' ') + last});
    if (!password.isEmpty())
        m_passwords.insert(id, password);
    return id;
}

// The pointer leads into m_users, so it must not be kept across a change of that list. Null for an
// unknown id.
DemoUser *DemoSite::user(qint64 id)
{
    for (DemoUser &record : m_users) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// Two random numbers of 64 bits in hexadecimal, up to 32 digits together. A new token does not
// replace the user's earlier ones; they stay valid side by side until deleteProfile() removes
// them.
QString DemoSite::issueToken(qint64 userId)
{
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 16)
        + QString::number(QRandomGenerator::system()->generate64(), 16);
    m_tokens.insert(token, userId);
    return token;
}

DemoTournament &DemoSite::createTournament(int type, qint64 organiser)
{
    // Ids only go up, which tournaments() relies on: walking the map backwards lists the newest
    // first.
    const qint64 id = m_nextTournamentId++;
    auto made = std::make_unique<DemoTournament>(id, type, organiser);
    // Taken before the pointer moves into the map. The tournament itself stays where it is on the
    // heap, so the reference remains good.
    DemoTournament &created = *made;
    m_tournaments.emplace(id, std::move(made));
    return created;
}

Json DemoSite::catalogue() const
{
    Json variables = Json::object();
    Json labels = Json::object();
    Json switches = Json::object();
    for (int at = 0; at < 10; ++at) {
        // The type id is the key as text: "23" leads to "doubles_table_tennis" in one object and
        // to its label in the other. The switches are keyed by the game's flag instead, each
        // turned on.
        variables[std::to_string(20 + at)] = kGames[at];
        labels[std::to_string(20 + at)] = kGameLabels[at];
        switches[kGames[at]] = 1;
    }
    return {
        {"type_variables", variables}, {"tournament_types", labels}, {"zenqua_settings", switches}};
}

// Returns the tournament named in the request, or null with `refusal` filled in, which the caller
// then returns as it is. The tests run from an absent id (400) through an unknown one (404) to a
// user who is not an organiser (403), the last one only with `organiserOnly`.
DemoTournament *DemoSite::tournamentOf(Request &request, Reply &refusal, bool organiserOnly)
{
    // The id in the body goes before the one in the query, which is read only when the body has
    // none.
    std::optional<qint64> id = integer(request.body, "tournament_id");
    if (!id)
        id = integer(request.logged, "tournament_id");
    if (!id) {
        refusal = refused("missing_tournament_id");
        return nullptr;
    }
    const auto found = m_tournaments.find(*id);
    if (found == m_tournaments.end()) {
        refusal = refused("tournament_not_found", 404);
        return nullptr;
    }
    if (organiserOnly && !found->second->isAdmin(request.user)) {
        refusal = refused("not_admin_permission", 403);
        return nullptr;
    }
    return found->second.get();
}

// The directory and the site's own addresses.

ScriptedReply DemoSite::websites(Request &request)
{
    const QString search = request.logged.queryValue(QStringLiteral("search")).trimmed();
    Json entries = Json::array();
    // Adds a site if the search is empty or occurs in its address or description, whatever the
    // case. Added sites have no description, so they are found by address alone.
    const auto list = [&](const QString &site, const QString &description) {
        if (!search.isEmpty() && !site.contains(search, Qt::CaseInsensitive)
            && !description.contains(search, Qt::CaseInsensitive))
            return;
        Json entry = {{"website", site.toStdString()}, {"description", description.toStdString()},
            {"latitude", 50.0755}, {"longitude", 14.4378}};
        for (const char *game : kGames)
            entry[game] = 1;
        entries.push_back(entry);
    };
    list(address(), QStringLiteral("Local demo tournament site"));
    for (const QString &site : m_otherSites)
        list(site, QString());
    return reply({{"websites", entries}});
}

ScriptedReply DemoSite::addWebsite(Request &request)
{
    // The directory keeps a site that the program confirmed, for the run.
    const QUrl site(text(request.body, "url").trimmed(), QUrl::StrictMode);
    const bool web
        = site.scheme() == QLatin1String("http") || site.scheme() == QLatin1String("https");
    // A valid URL can still lack a host, as "mailto:" addresses and relative ones do, so scheme
    // and host are tested on their own.
    if (!site.isValid() || !web || site.host().isEmpty())
        return reply({{"success", false}, {"error", "The address is not a web address."}}, 400);
    const QString entry = site.toString();
    // Adding a known site, or this one, succeeds without a second entry, so the list holds no
    // duplicates.
    if (entry != address() && !m_otherSites.contains(entry))
        m_otherSites.append(entry);
    return reply({{"success", true}});
}

ScriptedReply DemoSite::websiteInfo(Request &)
{
    // The addresses are put together for each request because the port is not known until listen()
    // has run.
    return reply({{"zenqua_url", address().toStdString()},
        {"privacy_policy_url", (address() + "/privacy").toStdString()},
        {"terms_of_service_url", (address() + "/terms").toStdString()}});
}

// Accounts.

ScriptedReply DemoSite::logIn(Request &request)
{
    // Spaces round the e-mail address are dropped, but those in the password count.
    const QString email = text(request.body, "email").trimmed();
    const QString password = text(request.body, "password");
    if (email.isEmpty() || password.isEmpty()) {
        return reply({{"success", false}, {"error_code", "login_missing_credentials"},
                         {"message", "Enter your e-mail address and password."}},
            400);
    }
    for (const DemoUser &record : m_users) {
        // An unknown address, a user without a password and a wrong password all end in the same
        // refusal below. The address is compared without regard to case, the password exactly.
        if (record.email.compare(email, Qt::CaseInsensitive) != 0
            || !m_passwords.contains(record.id) || m_passwords.value(record.id) != password)
            continue;
        // Both tokens come from issueToken() and lead to the same user, so answer() accepts either
        // one as a bearer token.
        return reply({{"success", true}, {"access_token", issueToken(record.id).toStdString()},
            {"refresh_token", issueToken(record.id).toStdString()},
            {"user",
                {{"ID", record.id}, {"email", record.email.toStdString()},
                    {"first_name", record.firstName.toStdString()},
                    {"last_name", record.lastName.toStdString()},
                    {"display_name", record.displayName.toStdString()}}}});
    }
    return reply({{"success", false}, {"error_code", "login_invalid_credentials"},
                     {"message", "The e-mail address or the password is wrong."}},
        403);
}

ScriptedReply DemoSite::registerUser(Request &request)
{
    const QString email = text(request.body, "email").trimmed();
    const QString first = text(request.body, "name").trimmed();
    const QString last = text(request.body, "surname").trimmed();
    // Having the field at all marks somebody who registers themselves, and then it must not be
    // empty. Without it the account is made on behalf of another person, with no password and no
    // token in the reply.
    const bool withPassword = request.body.contains("password");
    const QString password = text(request.body, "password");
    if (email.isEmpty() || first.isEmpty() || last.isEmpty()
        || (withPassword && password.isEmpty()))
        return refused("registration_incomplete_data");
    for (const DemoUser &record : m_users) {
        // Compared as in logIn(), without regard to case, so that one address cannot lead to two
        // accounts.
        if (record.email.compare(email, Qt::CaseInsensitive) == 0)
            return refused("registration_email_exists");
    }
    const qint64 id = addUser(email, first, last, password);
    Json answer = {{"action", "user_registered"}};
    // A person registered by somebody else gets no session.
    if (withPassword)
        answer["token"] = issueToken(id).toStdString();
    answer["user"] = {{"ID", id}};
    return reply(answer);
}

ScriptedReply DemoSite::forgotPassword(Request &request)
{
    if (text(request.body, "email").trimmed().isEmpty())
        return reply({{"success", false}, {"error_code", "forgot_password_email_required"}}, 400);
    // The demo sends no mail, and says nothing of whether the address is known.
    return reply({{"success", true}});
}

ScriptedReply DemoSite::getProfile(Request &request)
{
    const DemoUser *record = user(request.user);
    if (!record)
        return reply({{"success", false}, {"error_code", "user_not_found"}}, 404);
    return reply({{"success", true},
        {"user",
            {{"ID", record->id}, {"email", record->email.toStdString()},
                {"first_name", record->firstName.toStdString()},
                {"last_name", record->lastName.toStdString()},
                {"display_name", record->displayName.toStdString()}}}});
}

ScriptedReply DemoSite::editProfile(Request &request)
{
    DemoUser *record = user(request.user);
    if (!record)
        return reply({{"success", false}, {"error_code", "user_not_found"}}, 404);
    const Json &body = request.body;
    // One of the two fields is enough to ask for a change. A password without its repetition is
    // compared with an empty text and refused, before anything in the profile has changed.
    if (body.contains("password") || body.contains("password_repeat")) {
        if (text(body, "password") != text(body, "password_repeat")
            || text(body, "password").isEmpty()) {
            return reply({{"success", false}, {"error_code", "profile_passwords_do_not_match"},
                             {"message", "The passwords do not match."}},
                400);
        }
        m_passwords.insert(record->id, text(body, "password"));
        // m_password holds a second copy of the password of the user m_accountId, which has to
        // follow the change.
        if (record->id == m_accountId)
            m_password = text(body, "password");
    }
    // Pairs each field of the body with the member it sets. An absent or blank name leaves the old
    // one in place, so a client may send just what has changed.
    for (const auto &[key, field] :
        {std::pair{"first_name", &DemoUser::firstName}, std::pair{"last_name", &DemoUser::lastName},
            std::pair{"display_name", &DemoUser::displayName}}) {
        if (body.contains(key) && !text(body, key).trimmed().isEmpty())
            (*record).*field = text(body, key).trimmed();
    }
    return reply({{"success", true}, {"message", "Your profile has been saved."}});
}

ScriptedReply DemoSite::deleteProfile(Request &request)
{
    // Every tournament is looked through before anything is removed, so a refusal leaves the
    // profile and its places in tournaments untouched.
    for (const auto &[id, held] : m_tournaments) {
        if (held->isAdmin(request.user)) {
            return reply(
                {{"success", false}, {"error_code", "delete_profile_admin_forbidden"},
                    {"message", "An organiser of a tournament cannot delete the profile."}},
                403);
        }
    }
    for (const auto &[id, held] : m_tournaments) {
        // A user who has played stays among the tournament's players although the account goes.
        // Player ids can therefore lack a user record, and code that looks them up has to expect
        // null, as candidates() does.
        if (held->gamesPlayed(request.user) == 0)
            held->removePlayer(request.user);
    }
    m_users.removeIf([&](const DemoUser &record) { return record.id == request.user; });
    m_passwords.remove(request.user);
    // Drops every session of the user, so that the old tokens count as not logged in from the next
    // request on.
    m_tokens.removeIf([&](const auto &entry) { return entry.value() == request.user; });
    return reply({{"success", true}, {"message", "Your profile has been deleted."}});
}

// Tournaments.

ScriptedReply DemoSite::tournaments(Request &request)
{
    const qint64 filter = integer(request.logged, "filter").value_or(0);
    const qint64 offset = qMax<qint64>(0, integer(request.logged, "offset").value_or(0));
    qint64 limit = integer(request.logged, "limit").value_or(20);
    // A limit of zero or less is treated like an absent one and gives 20 entries.
    if (limit <= 0)
        limit = 20;
    const QString search = request.logged.queryValue(QStringLiteral("search")).trimmed();
    const qint64 who = request.user;
    const auto wanted = [&](const DemoTournament &held) {
        // A hidden tournament is listed for its organisers and players alone; this comes before
        // the filter, so no filter value can bring it up for others.
        if (!held.visible() && !held.isAdmin(who) && !held.isPlayer(who))
            return false;
        if (!search.isEmpty() && !held.name().contains(search, Qt::CaseInsensitive))
            return false;
        // 1 to 3 select by state (registration open, under way, closed), 4 to 7 by the asker's
        // part as player or organiser, and from 20 on the number is a type id. Other values, 0
        // among them, select everything.
        switch (filter) {
        case 1:
            return held.registrationOpen();
        case 2:
            return !held.registrationOpen() && !held.closed();
        case 3:
            return held.closed();
        case 4:
            return held.isPlayer(who);
        case 5:
            return !held.isPlayer(who);
        case 6:
            return held.isAdmin(who);
        case 7:
            return !held.isAdmin(who);
        default:
            return filter < 20 || held.type() == filter;
        }
    };
    Json data = Json::array();
    int total = 0;
    // Newest first.
    for (auto it = m_tournaments.rbegin(); it != m_tournaments.rend(); ++it) {
        if (!wanted(*it->second))
            continue;
        // `total` counts the matches so far. With an offset of 20 and a limit of 20 the matches
        // numbered 20 to 39 go into the reply, while the count runs on to the end so that the
        // client learns the full number. Subtracting avoids adding two numbers from the query,
        // which could overflow.
        if (total >= offset && total - offset < limit)
            data.push_back(it->second->listItem());
        ++total;
    }
    return reply({{"total", total}, {"data", data}});
}

ScriptedReply DemoSite::tournamentDetail(Request &request)
{
    // The id 0 asks for the catalogue of types rather than for a tournament. A path without an id
    // has -1 and goes on to the lookup.
    if (request.pathId == 0)
        return reply(catalogue());
    const DemoTournament *held = tournament(request.pathId);
    if (!held)
        return refused("tournament_not_found", 404);
    if (!held->visible() && !held->isAdmin(request.user) && !held->isPlayer(request.user))
        return refused("auth_forbidden", 403);
    return reply(held->detail(request.user, m_users, catalogue()));
}

ScriptedReply DemoSite::checkUpdate(Request &request)
{
    const DemoTournament *held = tournament(request.pathId);
    if (!held)
        return refused("tournament_not_found", 404);
    // The body is the bare number in decimal digits, not a JSON object.
    return {.body = QByteArray::number(held->stamp())};
}

ScriptedReply DemoSite::addTournament(Request &request)
{
    const std::optional<qint64> type = integer(request.body, "tournament_type");
    // The same range as the ids that catalogue() gives out. An absent type gets the same refusal.
    if (!type || *type < 20 || *type > 29)
        return refused("create_missing_type");
    DemoTournament &created = createTournament(int(*type), request.user);
    // The default name contains the id, so it can be set only once the tournament exists: the one
    // with id 7 is called "Tournament 7". Whoever asked becomes its organiser.
    created.applySettings(
        {{"name", QStringLiteral("Tournament %1").arg(created.id()).toStdString()}});
    created.setCreateDate(now());
    return reply({{"action", "tournament_created"}, {"tournament_id", created.id()}});
}

ScriptedReply DemoSite::tournamentSave(Request &request)
{
    Reply refusal;
    DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    const Json &body = request.body;
    // Deleting comes first and returns at once: erasing the entry destroys the tournament, so
    // `held` must not be used after it, not even for touch().
    if (zq::json::equalsInteger(body, "delete_tournament", 1)) {
        m_tournaments.erase(held->id());
        return done("tournament_deleted");
    }
    if (body.contains("l1")) {
        const auto l1 = integer(body, "l1");
        const auto p1 = integer(body, "p1");
        const auto l2 = integer(body, "l2");
        const auto p2 = integer(body, "p2");
        // The pairing of the final and its result can be set only once the tournament is closed. A
        // request with "l1" is taken as a pairing even if it carries results too.
        if (!l1 || !p1 || !l2 || !p2 || !held->closed())
            return refused("invalid_data");
        held->setFinalPairing(*l1, *p1, *l2, *p2);
    } else if (body.contains("result_1")) {
        const auto result1 = integer(body, "result_1");
        const auto result2 = integer(body, "result_2");
        if (!result1 || !result2 || *result1 < 0 || *result2 < 0 || !held->closed())
            return refused("invalid_data");
        held->setFinalResult(int(*result1), int(*result2));
    } else {
        // The kinds were tested with the route's fields; what is left is a
        // value out of range.
        if (!held->applySettings(body))
            return refused("invalid_data");
        // Runs after the settings, so a setting out of range refuses the request before the
        // tournament is emptied.
        if (zq::json::equalsInteger(body, "empty_tournament", 1))
            held->empty();
    }
    held->touch();
    return done("tournament_updated");
}

ScriptedReply DemoSite::tournamentToggle(Request &request)
{
    Reply refusal;
    DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    const QString kind = text(request.body, "action_type");
    const char *code = nullptr;
    if (kind == QLatin1String("registration")) {
        if (held->closed())
            return refused("toggle_reg_when_tournament_closed");
        if (held->registrationOpen()) {
            // Closing the registration starts play, so enough active players are needed for one
            // court: six players of whom three are suspended leave 3, too few where
            // playersOnCourt() is 4.
            if (held->players().size() - held->suspended().size() < held->playersOnCourt())
                return refused("toggle_reg_not_enough_players");
            held->setRegistrationOpen(false);
        } else {
            held->setRegistrationOpen(true);
        }
        code = "registration_toggled";
    } else if (kind == QLatin1String("tournament")) {
        if (held->registrationOpen())
            return refused("toggle_tournament_when_reg_open");
        // Works both ways: a closed tournament is opened again by the same action. Registration
        // has to be closed first, and in turn cannot be switched while the tournament is closed.
        held->setClosed(!held->closed(), now());
        code = "tournament_state_toggled";
    } else {
        return refused("toggle_unknown_action");
    }
    held->touch();
    // Read after touch(), so the reply carries the stamp that includes this change.
    return reply({{"action", code}, {"last_update", held->stamp()}});
}

ScriptedReply DemoSite::tournamentRegister(Request &request)
{
    DemoTournament *held
        = m_tournaments.count(request.pathId) ? m_tournaments.at(request.pathId).get() : nullptr;
    if (!held)
        return refused("tournament_not_found", 404);
    if (held->closed())
        return refused("tournament_is_closed");
    if (!held->registrationOpen())
        return refused("registration_is_closed");
    // The one route both registers and unregisters, depending on whether the user is a player
    // already. This comes before the test for free places, so that players can still leave a full
    // tournament, though not after their first game.
    if (held->isPlayer(request.user)) {
        if (held->gamesPlayed(request.user) > 0)
            return refused("unregister_player_has_played");
        held->removePlayer(request.user);
        held->touch();
        return done("unregistered");
    }
    // A maximum of 0 means no limit. With a maximum of 8 the eighth player gets in and the ninth
    // is refused.
    if (held->maxPlayers() > 0 && held->players().size() >= held->maxPlayers())
        return refused("registration_max_players");
    held->addPlayer(request.user);
    held->touch();
    return done("registered");
}

// Play.

ScriptedReply DemoSite::matchResult(Request &request)
{
    Reply refusal;
    // Organisers are not required here, since a tournament may let others enter results; the next
    // test decides that. It looks at the tournament's setting and does not ask whether the user
    // plays in it.
    DemoTournament *held = tournamentOf(request, refusal, false);
    if (!held)
        return refusal;
    if (!held->isAdmin(request.user) && !held->playersEnterResults())
        return refused("edit_match_forbidden", 403);
    // Results are taken only while play is on: after registration has closed and before the
    // tournament has.
    if (held->closed() || held->registrationOpen())
        return refused("tournament_closed_for_changes");
    const auto number = integer(request.body, "match_number");
    const auto result1 = integer(request.body, "result_1");
    const auto result2 = integer(request.body, "result_2");
    const bool hide = zq::json::equalsInteger(request.body, "hide", 1);
    if (!number || !result1 || !result2 || *result1 < 0 || *result2 < 0)
        return refused("invalid_data");
    // False is answered as an unknown match. Both results have been tested for presence and sign
    // by now, so the tournament gets no negative scores.
    if (!held->enterResult(*number, int(*result1), int(*result2), hide))
        return refused("match_not_found", 404);
    held->touch();
    return done("match_result_updated");
}

ScriptedReply DemoSite::changeMatchResult(Request &request)
{
    Reply refusal;
    // Correcting a result is for organisers alone, whatever playersEnterResults() says for
    // entering one.
    DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    if (held->closed() || held->registrationOpen())
        return refused("edit_match_results_closed");
    const auto number = integer(request.body, "match_number");
    const auto result1 = integer(request.body, "result_1");
    const auto result2 = integer(request.body, "result_2");
    if (!number || !result1 || !result2 || *result1 < 0 || *result2 < 0)
        return refused("invalid_data");
    if (!held->changeResult(*number, int(*result1), int(*result2)))
        return refused("match_not_found", 404);
    held->touch();
    return reply({{"action", "match_result_changed"}, {"match_number", *number}});
}

ScriptedReply DemoSite::roundEndAction(Request &request)
{
    Reply refusal;
    DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    const QString action = text(request.body, "action");
    const char *code = nullptr;
    if (action == QLatin1String("next")) {
        held->continueWithNextRound();
        code = "round_continued";
    } else if (action == QLatin1String("end")) {
        // Sets the closed state rather than switching it, so a repeated "end" cannot open the
        // tournament again, as the switch in tournamentToggle() would.
        held->setClosed(true, now());
        code = "tournament_ended";
    } else if (action == QLatin1String("hide")) {
        held->hideRoundEndNotice();
        code = "notification_hidden";
    } else {
        // Returns before touch(), so an unknown action does not count as a change.
        return refused("invalid_action");
    }
    held->touch();
    return done(code);
}

// Players and organisers.

ScriptedReply DemoSite::usersAll(Request &request)
{
    Reply refusal;
    const DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    Json players = Json::array();
    for (qint64 id : held->players())
        players.push_back(id);
    Json users = Json::array();
    // Lists every user of the site, players or not; the ids above tell which of them are in the
    // tournament already.
    for (const DemoUser &record : m_users)
        users.push_back({{"id", record.id}, {"display_name", record.displayName.toStdString()}});
    return reply({{"players", players}, {"admin_users", users}});
}

ScriptedReply DemoSite::candidates(Request &request, bool withIsAdmin,
    const std::function<bool(const DemoTournament &, qint64)> &wanted)
{
    Reply refusal;
    const DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    Json list = Json::array();
    for (qint64 id : held->players()) {
        const DemoUser *record = user(id);
        // Players whose account has been deleted have no name to show and are left out.
        if (record && wanted(*held, id))
            list.push_back({{"id", id}, {"display_name", record->displayName.toStdString()}});
    }
    Json answer = {{"candidates", list}};
    // A constant 1 is right here, as tournamentOf() has already refused everybody who is not an
    // organiser.
    if (withIsAdmin)
        answer["is_admin"] = 1;
    return reply(answer);
}

// The frame of the actions on one player: it finds the tournament for an organiser, reads the
// player's id from `field`, and lets `act` do the work. `act` tests what is special to its action
// and returns the reply; a status other than 200 means it has changed nothing, and touch() is left
// out.
ScriptedReply DemoSite::playerAction(
    Request &request, const char *field, const std::function<Reply(DemoTournament &, qint64)> &act)
{
    Reply refusal;
    DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    const auto player = integer(request.body, field);
    if (!player)
        return refused("missing_tournament_or_player_id");
    // 0 passes without a user record because suspending and restoring take it for all players. An
    // action that needs one person has to turn it down itself, as addPlayer() and addAdmin() do.
    if (*player != 0 && !user(*player))
        return refused("user_not_found", 404);
    const Reply answer = act(*held, *player);
    if (answer.status == 200)
        held->touch();
    return answer;
}

namespace {

// Without a record the name is empty, so a caller may pass on the result of user() untested.
ScriptedReply named(const char *code, const DemoUser *record)
{
    return reply(
        {{"action", code}, {"player_name", record ? record->displayName.toStdString() : ""}});
}

} // namespace

ScriptedReply DemoSite::addPlayer(Request &request)
{
    return playerAction(request, "player_to_add", [this](DemoTournament &held, qint64 player) {
        // An organiser may add players after registration has closed, and maxPlayers() is not
        // consulted, unlike in tournamentRegister().
        if (held.closed())
            return refused("add_player_tournament_closed");
        if (player == 0)
            return refused("missing_tournament_or_player_id");
        held.addPlayer(player);
        return named("player_added_to_tournament", user(player));
    });
}

ScriptedReply DemoSite::removePlayer(Request &request)
{
    return playerAction(request, "player_to_remove", [this](DemoTournament &held, qint64 player) {
        if (!held.isPlayer(player))
            return refused("remove_player_not_in_tournament");
        // The same rule as for leaving by oneself in tournamentRegister(): whoever has played a
        // game stays in the tournament.
        if (held.gamesPlayed(player) > 0)
            return refused("remove_player_has_played");
        held.removePlayer(player);
        return named("player_removed_from_tournament", user(player));
    });
}

ScriptedReply DemoSite::adminCandidates(Request &request)
{
    Reply refusal;
    const DemoTournament *held = tournamentOf(request, refusal, true);
    if (!held)
        return refusal;
    Json list = Json::array();
    for (const DemoUser &record : m_users) {
        // Any user may become an organiser, so this goes through all users and leaves out those
        // who are one, where candidates() starts from the players.
        if (!held->isAdmin(record.id))
            list.push_back({{"id", record.id}, {"display_name", record.displayName.toStdString()}});
    }
    return reply({{"success", true}, {"message", ""}, {"candidates", list}});
}

ScriptedReply DemoSite::addAdmin(Request &request)
{
    return playerAction(request, "player_id", [](DemoTournament &held, qint64 player) {
        if (held.closed())
            return refused("add_admin_tournament_closed");
        if (player == 0)
            return refused("missing_tournament_or_player_id");
        held.addAdmin(player);
        return done("organizer_added");
    });
}

ScriptedReply DemoSite::enterPayment(Request &request)
{
    return playerAction(request, "confirm_payment", [](DemoTournament &held, qint64 player) {
        // Only the player's place in the tournament is tested, not its state, so payments can be
        // entered after it has closed. Entering one twice gives the same reply.
        if (!held.isPlayer(player))
            return refused("invalid_data");
        held.setPaid(player, true);
        return done("payment_recorded");
    });
}

ScriptedReply DemoSite::removePayment(Request &request)
{
    return playerAction(request, "remove_payment", [this](DemoTournament &held, qint64 player) {
        // Asks for the payment itself instead of for the player, so the refusal covers both
        // somebody who has not paid and an id that is not in the tournament.
        if (!held.paid().contains(player))
            return refused("payment_not_found", 404);
        held.setPaid(player, false);
        return named("payment_removed", user(player));
    });
}

ScriptedReply DemoSite::addToSpecialGroup(Request &request)
{
    return playerAction(request, "player_id", [](DemoTournament &held, qint64 player) {
        if (held.closed())
            return refused("special_group_add_closed");
        if (!held.isPlayer(player))
            return refused("invalid_data");
        // A player who is in the group already gets a reply of status 200 with a code of its own,
        // not a refusal, and playerAction() therefore calls touch() all the same.
        if (held.specialGroup().contains(player))
            return done("player_already_in_special_group");
        held.setInSpecialGroup(player, true);
        return done("player_added_to_special_group");
    });
}

ScriptedReply DemoSite::removeFromSpecialGroup(Request &request)
{
    return playerAction(request, "player_id", [](DemoTournament &held, qint64 player) {
        // Leaving the group is possible in a closed tournament too, while joining is not. Somebody
        // outside the group gets a reply of status 200 here as well.
        if (!held.specialGroup().contains(player))
            return done("player_not_in_special_group");
        held.setInSpecialGroup(player, false);
        return done("player_removed_from_special_group");
    });
}

ScriptedReply DemoSite::disablePlayer(Request &request)
{
    return playerAction(request, "disable_player", [this](DemoTournament &held, qint64 player) {
        if (held.closed())
            return refused("suspend_player_tournament_closed");
        // 0 is let through to setSuspended() for all players at once; any other id has to be a
        // player of this tournament. The code in the reply differs accordingly, and only the one
        // for a single player comes with a name.
        if (player != 0 && !held.isPlayer(player))
            return refused("invalid_data");
        held.setSuspended(player, true);
        return player == 0 ? done("all_players_suspended")
                           : named("single_player_suspended", user(player));
    });
}

ScriptedReply DemoSite::restorePlayer(Request &request)
{
    return playerAction(request, "restore_player", [this](DemoTournament &held, qint64 player) {
        // Takes 0 for all players like disablePlayer(), but does not ask whether the tournament is
        // closed.
        if (player != 0 && !held.isPlayer(player))
            return refused("invalid_data");
        held.setSuspended(player, false);
        return player == 0 ? done("all_players_restored")
                           : named("single_player_restored", user(player));
    });
}

} // namespace zq::demo
