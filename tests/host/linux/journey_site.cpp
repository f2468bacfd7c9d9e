#include "journey_site.h"

namespace zq::test {

const QString JourneySite::kEmail = QStringLiteral("jana.novakova@example.org");
const QString JourneySite::kPassword = QStringLiteral("kurt 2025");

namespace {

QByteArray bodyOf(const nlohmann::ordered_json &json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace

JourneySite::JourneySite(const QString &token)
    : m_token(token)
    , m_detail(StandInServer::demoTournament())
{
    if (!m_server.listen())
        qFatal("the stand-in site does not listen");
    // The organiser ends the tournament without a final match.
    m_detail["play_final_match"] = 0;
    // The stamp goes on from the demo's own value, and publish raises it before use: from 500, the
    // first reply already carries 501.
    m_stamp = m_detail.at("last_update").get<qint64>();
    publish();

    const Json signedIn = {{"success", true}, {"access_token", token.toStdString()},
        {"refresh_token", "refresh-" + token.toStdString()},
        {"user", {{"ID", 101}, {"email", kEmail.toStdString()}}}};
    m_server.script("/player/login", {.body = bodyOf(signedIn)});
    m_server.script("/zenqua/v1/website-info",
        {.body = bodyOf({{"zenqua_url", (address() + "/t").toStdString()},
             {"privacy_policy_url", (address() + "/privacy").toStdString()},
             {"terms_of_service_url", (address() + "/terms").toStdString()}})});
    // Every site serves the directory too; it lists nobody.
    m_server.script("/zenqua/v1/websites", {.body = R"({"websites": []})"});
    m_server.script("/zenqua/v1/websites/add", {.body = R"({"success": true})"});
    // `players` is a PHP-serialised array: eight ids, 101 to 108, the first being the user who
    // signs in above. Numbers are sent as strings in this list.
    const Json listed = {{"total", 1},
        {"data",
            Json::array({{{"id", std::to_string(kTournamentId)}, {"name", m_detail.at("name")},
                {"tournament_type", "21"},
                {"players",
                    "a:8:{i:0;i:101;i:1;i:102;i:2;i:103;i:3;"
                    "i:104;i:4;i:105;i:5;i:106;i:6;i:107;i:7;i:108;}"},
                {"max_players", "16"}, {"open_registration", "0"}, {"close_tournament", "0"}}})}};
    m_server.script("/zenqua/v1/tournaments", {.body = bodyOf(listed)});

    QObject::connect(
        &m_server, &StandInServer::requestLogged, &m_server, [this](const LoggedRequest &request) {
            for (auto it = m_changes.begin(); it != m_changes.end(); ++it) {
                if (request.route() == it.key()) {
                    // Copied out and erased before it runs, so a change applies once, and one that
                    // itself calls accept can modify the hash while no iterator into it is still
                    // needed.
                    const std::function<void(Json &)> change = it.value();
                    m_changes.erase(it);
                    change(m_detail);
                    publish();
                    return;
                }
            }
        });
}

void JourneySite::publish()
{
    // The same new stamp goes into the detail and the check-update reply, so the two agree after
    // each publish.
    m_detail["last_update"] = ++m_stamp;
    Json catalogue = Json::object();
    // The detail of tournament 0 carries just these three entries; at() throws if the document
    // lacks one of them.
    for (const char *key : {"type_variables", "tournament_types", "zenqua_settings"})
        catalogue[key] = m_detail.at(key);
    m_server.script("/zenqua/v1/tournament-detail", {.body = detailBody()});
    m_server.script("/zenqua/v1/tournament-detail/0", {.body = bodyOf(catalogue)});
    m_server.script("/zenqua/v1/check-update", {.body = QByteArray::number(m_stamp)});
}

QByteArray JourneySite::detailBody() const
{
    return bodyOf(m_detail);
}

void JourneySite::accept(
    const QString &route, const QByteArray &reply, std::function<void(Json &)> change)
{
    m_server.script(route, {.body = reply});
    // Inserting replaces a change still pending for the same route, so of two accepts before a
    // request only the later change is applied.
    m_changes.insert(route, std::move(change));
}

QList<LoggedRequest> JourneySite::requestsTo(const QString &route) const
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : m_server.requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

bool JourneySite::sawToken(const QString &token) const
{
    for (const LoggedRequest &request : m_server.requests()) {
        // Looks for a substring in header values and in the body, so a token behind a scheme word
        // such as "Bearer" is found too.
        for (const auto &[name, value] : request.headers) {
            if (value.contains(token.toUtf8()))
                return true;
        }
        if (request.body.contains(token.toUtf8()))
            return true;
    }
    return false;
}

} // namespace zq::test
