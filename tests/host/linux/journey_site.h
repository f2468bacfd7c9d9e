// A tournament site for the journeys: the stand-in server with the demo
// tournament as its state, a sign-in that issues this site's own token, and
// the changes an accepted request makes to that state, published with a new
// change stamp so that the program fetches them.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <functional>

#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.h"

namespace zq::test {

class JourneySite
{
public:
    using Json = nlohmann::ordered_json;

    static constexpr qint64 kTournamentId = 7;
    static const QString kEmail;
    static const QString kPassword;

    // `token` is the access token this site issues at a sign-in.
    explicit JourneySite(const QString &token);

    StandInServer &server() { return m_server; }
    QString address() const { return m_server.baseUrl().toString(); }
    QString token() const { return m_token; }

    // The tournament as the site holds it; publish() makes a change of it
    // visible, with the next change stamp.
    Json &detail() { return m_detail; }
    void publish();
    // The body of the detail as the site serves it now.
    QByteArray detailBody() const;

    // The next request of `route` answers `reply`, and its arrival applies
    // `change` to the tournament (published); later requests of the route
    // answer `reply` too.
    void accept(const QString &route, const QByteArray &reply, std::function<void(Json &)> change);

    QList<LoggedRequest> requestsTo(const QString &route) const;
    // Whether any request that reached this site carried `token` in a header.
    bool sawToken(const QString &token) const;

private:
    StandInServer m_server;
    QString m_token;
    Json m_detail;
    qint64 m_stamp = 0;
    QHash<QString, std::function<void(Json &)>> m_changes;
};

} // namespace zq::test
