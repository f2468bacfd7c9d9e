// The reader of tournament links on any text, as the main page hands it a
// scanned QR code and an application link. A link it takes names an http or
// https site with a host, lies on the path its source asks for, and carries
// web pages only from an application link and only on the site's host; a
// text it refuses says why. The link the program shares for a plain site
// reads back to the same tournament and site.
#include <QtCore/QLoggingCategory>
#include <QtCore/QUrl>

#include <cstdlib>

#include "app/tournament-view/hub/tournament_link.h"
#include "fuzz_input.h"

using namespace zq::app;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

void readAs(const QString &text, LinkSource source)
{
    const LinkReading reading = readTournamentLink(text, source);
    check(reading.link.has_value() == reading.problem.isEmpty());
    if (!reading.link)
        return;
    const TournamentLink &link = *reading.link;

    const QString path = QUrl(text, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    const QString tournamentPath = QStringLiteral("/tournament");
    check(source == LinkSource::AppLink ? path == tournamentPath : path.endsWith(tournamentPath));

    const QUrl website(link.website, QUrl::TolerantMode);
    check(isWebAddress(website));
    if (link.zenquaUrl) {
        check(source == LinkSource::AppLink);
        check(!link.zenquaUrl->isEmpty());
        const QUrl pages(*link.zenquaUrl, QUrl::TolerantMode);
        check(pages.isValid() && pages.host().compare(website.host(), Qt::CaseInsensitive) == 0);
    }

    // The same text reads the same way again.
    const LinkReading again = readTournamentLink(text, source);
    check(again.link && again.link->id == link.id && again.link->website == link.website
        && again.link->zenquaUrl == link.zenquaUrl);

    // A site without a query or a fragment of its own keeps the shared link
    // on its path.
    if (!website.hasQuery() && !website.hasFragment()) {
        const QString shared = tournamentLinkFor(link.website, link.id);
        const LinkReading back = readTournamentLink(shared, LinkSource::QrCode);
        check(back.link && back.link->id == link.id && back.link->website == link.website);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader warns of web pages on another host; the fuzzer's run need
    // not print each one.
    QLoggingCategory::setFilterRules(QStringLiteral("zq.app.links.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = zq::fuzz::textOf(zq::fuzz::bytesOf(data, size));
    // A scanned code's text as it is; an application link as the platform's
    // address, in its encoded form.
    readAs(text, LinkSource::QrCode);
    readAs(text, LinkSource::AppLink);
    readAs(QUrl(text).toString(QUrl::FullyEncoded), LinkSource::AppLink);

    // Encoding keeps only the unreserved characters and decodes back.
    const QString encoded = encodeUriComponent(text);
    for (const QChar c : encoded) {
        check(c.isLetterOrNumber() ? c.unicode() < 0x80 : QStringView(u"-_.!~*'()%").contains(c));
    }
    check(QUrl::fromPercentEncoding(encoded.toLatin1()) == text);
    return 0;
}
