// The addresses that share a tournament, and the one reader of the links and
// QR texts that reach the program from outside.
//
// A tournament link is the site's address, "/tournament?id=", the id and
// "&website=" with the site's address again, encoded as a URI component. The
// QR code of the main page carries one; application links that the platform
// hands over have the same query, on a path that is exactly "/tournament",
// and may add `zenqua_url`, the site's web pages.
#pragma once

#include <QtCore/QString>

#include <optional>

namespace zq::app {

// Where a link came from: the two readers differ in how strict they are.
enum class LinkSource {
    // A scanned QR text: any path that ends in "/tournament" (a site in a
    // folder of its own puts the folder before it).
    QrCode,
    // An application link: the path is exactly "/tournament".
    AppLink,
};

struct TournamentLink
{
    qint64 id = 0;
    // An http or https address with a host, as the link gave it.
    QString website;
    // The site's web pages, from an application link only; set only when it
    // is not empty and lies on the host of `website`.
    std::optional<QString> zenquaUrl;
};

struct LinkReading
{
    std::optional<TournamentLink> link;
    // Why the text is no tournament link (English, for the log); empty when
    // it is one.
    QString problem;
};

// Reads `text` as a tournament link. Query values are percent-decoded with
// "+" as a space; a parameter given without a value is present and empty,
// and the first of two with one name counts. `id` must be a decimal integer
// with an optional sign (0 and negative ids are ids).
LinkReading readTournamentLink(const QString &text, LinkSource source);

// Every character but A-Z, a-z, 0-9 and - _ . ! ~ * ' ( ) as its UTF-8
// bytes, each "%" with two upper-case hexadecimal digits.
QString encodeUriComponent(const QString &text);

// The tournament link of tournament `id` on the site at `site`, which is taken
// exactly as stored (a trailing slash stays).
QString tournamentLinkFor(const QString &site, qint64 id);

// The tournament's page on the site's web pages: `zenquaUrl` without one
// trailing "/", then "/?tournament_id=" and the id.
QString webLinkFor(QString zenquaUrl, qint64 id);

} // namespace zq::app
