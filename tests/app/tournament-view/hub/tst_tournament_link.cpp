// The reader of tournament links and QR texts, and the addresses that share
// a tournament.
#include <QtTest/QtTest>

#include "app/tournament-view/hub/tournament_link.h"

using namespace zq::app;

// Registers the enum with Qt's type system, so that it can be a column of a test table and be
// fetched from it.
Q_DECLARE_METATYPE(LinkSource)

namespace {

// The site's address in the percent-encoded form in which it stands in the website parameter. The
// rows expect it back decoded.
const QString kSite = QStringLiteral("https%3A%2F%2Fclub.example");

} // namespace

// The tests need no page or server: they pass texts to the functions and compare what comes back.
// Reading is tested first, with the rules that differ between a QR code and an application link,
// then the encoding of a value. Last come the addresses that are built for sharing, and the
// tournament links among them are read back to show that the two sides agree.
class TournamentLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void webPagesOfAnApplicationLink_data();
    void webPagesOfAnApplicationLink();
    void encoding();
    void linkReadsBackToItsTournament_data();
    void linkReadsBackToItsTournament();
    void webLink_data();
    void webLink();
};

void TournamentLinkTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LinkSource>("source");
    // -1000 stands for "refused".
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("website");

    // Must stay a number that no row expects as a real id; 0 and -3 would not do, since both are
    // accepted.
    const qint64 refused = -1000;
    const LinkSource qr = LinkSource::QrCode;
    const LinkSource app = LinkSource::AppLink;
    const QString site = QStringLiteral("https://club.example");
    const QString base = QStringLiteral("https://club.example");

    // Path forms.
    QTest::newRow("qr at the root")
        << base + "/tournament?id=7&website=" + kSite << qr << 7LL << site;
    QTest::newRow("qr in a folder")
        << base + "/liga/tournament?id=7&website=" + kSite << qr << 7LL << site;
    QTest::newRow("app link at the root")
        << base + "/tournament?id=7&website=" + kSite << app << 7LL << site;
    // A folder before /tournament is allowed in a QR code, as in the row above with the same
    // address, but not in an application link.
    QTest::newRow("app link in a folder")
        << base + "/liga/tournament?id=7&website=" + kSite << app << refused << QString();
    // Here "open" is the host, so the path is /tournament, just as for a site at the root.
    QTest::newRow("app link of its own scheme")
        << "zenqua://open/tournament?id=7&website=" + kSite << app << 7LL << site;
    QTest::newRow("qr of another path")
        << base + "/tournaments?id=7&website=" + kSite << qr << refused << QString();
    QTest::newRow("qr with a trailing slash")
        << base + "/tournament/?id=7&website=" + kSite << qr << refused << QString();

    // Missing and empty parameters.
    QTest::newRow("no id") << base + "/tournament?website=" + kSite << qr << refused << QString();
    QTest::newRow("no website") << base + "/tournament?id=7" << qr << refused << QString();
    QTest::newRow("no query") << base + "/tournament" << app << refused << QString();
    QTest::newRow("empty id") << base + "/tournament?id=&website=" + kSite << qr << refused
                              << QString();
    // A key without "=" is treated like an empty value, not skipped.
    QTest::newRow("id without a value")
        << base + "/tournament?id&website=" + kSite << qr << refused << QString();
    QTest::newRow("empty website")
        << base + "/tournament?id=7&website=" << app << refused << QString();
    QTest::newRow("the first of two ids")
        << base + "/tournament?id=5&id=6&website=" + kSite << qr << 5LL << site;
    // The parameters may come in any order, and unknown ones do no harm, even "y" without a value.
    QTest::newRow("other parameters are ignored")
        << base + "/tournament?x=1&website=" + kSite + "&id=8&y" << qr << 8LL << site;

    // Ids.
    QTest::newRow("id 0") << base + "/tournament?id=0&website=" + kSite << qr << 0LL << site;
    QTest::newRow("id -3") << base + "/tournament?id=-3&website=" + kSite << app << -3LL << site;
    QTest::newRow("id 12a") << base + "/tournament?id=12a&website=" + kSite << qr << refused
                            << QString();
    QTest::newRow("id 12a in an app link")
        << base + "/tournament?id=12a&website=" + kSite << app << refused << QString();
    QTest::newRow("id 1.5") << base + "/tournament?id=1.5&website=" + kSite << qr << refused
                            << QString();
    QTest::newRow("id of a sign alone")
        << base + "/tournament?id=-&website=" + kSite << qr << refused << QString();
    // The largest 64-bit signed id is 9223372036854775807. This one is larger by one and must be
    // refused, not wrapped round to a negative id.
    QTest::newRow("id beyond 64 bits")
        << base + "/tournament?id=9223372036854775808&website=" + kSite << qr << refused
        << QString();
    // %2B decodes to a real plus sign, which is allowed before the digits, so +9 is read as 9.
    QTest::newRow("id with an encoded plus")
        << base + "/tournament?id=%2B9&website=" + kSite << qr << 9LL << site;
    // A "+" is a space, and a space is no digit.
    QTest::newRow("id with a plus")
        << base + "/tournament?id=+9&website=" + kSite << qr << refused << QString();

    // Percent-encoded and "+" values.
    QTest::newRow("website not encoded")
        << base + "/tournament?id=7&website=https://club.example/liga" << qr << 7LL
        << "https://club.example/liga";
    QTest::newRow("website with a plus")
        << base + "/tournament?id=7&website=https%3A%2F%2Fclub.example%2Fmy+club" << qr << 7LL
        << "https://club.example/my club";
    // %C5%BE is ž in UTF-8, so the bytes must be decoded together and not one by one.
    QTest::newRow("website with non-ASCII letters")
        << base + "/tournament?id=7&website=https%3A%2F%2Fklub.example%2F%C5%BEabiny" << qr << 7LL
        << QString::fromUtf8("https://klub.example/žabiny");

    // Other schemes of the website.
    for (const char *other : {"ftp%3A%2F%2Fclub.example", "javascript%3Aalert(1)",
             "file%3A%2F%2F%2Fetc%2Fpasswd", "club.example", "https%3A%2F%2F"}) {
        // Each fails for a reason of its own: a scheme other than http or https, no scheme at all,
        // or, in the last, https without a host.
        QTest::addRow("website %s", other)
            << base + "/tournament?id=7&website=" + QString::fromLatin1(other) << qr << refused
            << QString();
    }
    // The scheme is recognised in capitals too, and the address is passed on as written, not in
    // small letters.
    QTest::newRow("website in capitals")
        << base + "/tournament?id=7&website=HTTP%3A%2F%2Fclub.example" << qr << 7LL
        << "HTTP://club.example";

    // No address at all.
    QTest::newRow("empty text") << QString() << qr << refused << QString();
    QTest::newRow("plain words") << "hello world" << qr << refused << QString();
    // The bracket opened for an IPv6 host is never closed, so the text is not a valid address
    // although its query looks complete.
    QTest::newRow("broken address")
        << "http://[::1/tournament?id=1&website=" + kSite << qr << refused << QString();
}

void TournamentLinkTest::reading()
{
    QFETCH(QString, text);
    QFETCH(LinkSource, source);
    QFETCH(qint64, id);
    QFETCH(QString, website);

    const LinkReading reading = readTournamentLink(text, source);
    // A refusal must also give a text for the user; a missing link without a problem would fail
    // here.
    if (id == -1000) {
        QVERIFY2(!reading.link, qPrintable(text));
        QVERIFY(!reading.problem.isEmpty());
        return;
    }
    QVERIFY2(reading.link, qPrintable(reading.problem));
    QCOMPARE(reading.link->id, id);
    QCOMPARE(reading.link->website, website);
    // A link and a problem exclude each other, so a caller can decide by either one.
    QVERIFY(reading.problem.isEmpty());
}

void TournamentLinkTest::webPagesOfAnApplicationLink_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<LinkSource>("source");
    QTest::addColumn<QString>("taken"); // empty: none

    QTest::newRow("on the site's host") << "&zenqua_url=https%3A%2F%2Fclub.example%2Fweb"
                                        << LinkSource::AppLink << "https://club.example/web";
    // Hosts are compared without regard to case, but the page's address keeps its capitals.
    QTest::newRow("host in capitals") << "&zenqua_url=https%3A%2F%2FCLUB.example%2F"
                                      << LinkSource::AppLink << "https://CLUB.example/";
    QTest::newRow("another host") << "&zenqua_url=https%3A%2F%2Fother.example%2Fweb"
                                  << LinkSource::AppLink << QString();
    // The host has to match as a whole. This one begins with club.example and still belongs to
    // another site, so comparing only the beginning would let it in.
    QTest::newRow("a host that only starts like it")
        << "&zenqua_url=https%3A%2F%2Fclub.example.other.example" << LinkSource::AppLink
        << QString();
    QTest::newRow("no host") << "&zenqua_url=web" << LinkSource::AppLink << QString();
    QTest::newRow("empty") << "&zenqua_url=" << LinkSource::AppLink << QString();
    QTest::newRow("absent") << QString() << LinkSource::AppLink << QString();
    // The same query as in the first row; only the source differs, and it alone makes the page be
    // ignored.
    QTest::newRow("never from a QR code")
        << "&zenqua_url=https%3A%2F%2Fclub.example%2Fweb" << LinkSource::QrCode << QString();
}

void TournamentLinkTest::webPagesOfAnApplicationLink()
{
    QFETCH(QString, query);
    QFETCH(LinkSource, source);
    QFETCH(QString, taken);

    const LinkReading reading = readTournamentLink(
        "https://club.example/tournament?id=7&website=" + kSite + query, source);
    // The link itself counts either way.
    QVERIFY(reading.link);
    QCOMPARE(reading.link->id, 7);
    QCOMPARE(reading.link->zenquaUrl.value_or(QString()), taken);
    // value_or turns "none" into an empty text, so the line above cannot tell the two apart. This
    // one can: an empty parameter must give no value at all.
    QCOMPARE(reading.link->zenquaUrl.has_value(), !taken.isEmpty());
}

void TournamentLinkTest::encoding()
{
    // The space becomes %20 and not "+", and the "&" is encoded too, so the whole text stays one
    // value inside a query.
    QCOMPARE(encodeUriComponent("https://a.example:8080/x y?z=1&w"),
        QStringLiteral("https%3A%2F%2Fa.example%3A8080%2Fx%20y%3Fz%3D1%26w"));
    // These characters pass unchanged, as they do in JavaScript's encodeURIComponent.
    QCOMPARE(encodeUriComponent("AZaz09-_.!~*'()"), QStringLiteral("AZaz09-_.!~*'()"));
    // Encoded per UTF-8 byte: two for ž, one for the plus and three for the euro sign.
    QCOMPARE(encodeUriComponent(QString::fromUtf8("ž+€")), QStringLiteral("%C5%BE%2B%E2%82%AC"));
}

void TournamentLinkTest::linkReadsBackToItsTournament_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("expectedLink");

    QTest::newRow("site at the root")
        << "https://club.example"
        << "https://club.example/tournament?id=42&website=https%3A%2F%2Fclub.example";
    // The stored address is used as it is: its slash stays.
    QTest::newRow("site with a trailing slash")
        << "https://club.example/"
        << "https://club.example//tournament?id=42&website=https%3A%2F%2Fclub.example%2F";
    // The ž stays as it is in the path, where the site's address is copied, and is encoded only in
    // the website parameter.
    QTest::newRow("site in a folder of its own")
        << QString::fromUtf8("http://127.0.0.1:8080/klub-žabiny")
        << QString::fromUtf8("http://127.0.0.1:8080/klub-žabiny/tournament?id=42&website="
                             "http%3A%2F%2F127.0.0.1%3A8080%2Fklub-%C5%BEabiny");
}

void TournamentLinkTest::linkReadsBackToItsTournament()
{
    QFETCH(QString, site);
    QFETCH(QString, expectedLink);

    const QString link = tournamentLinkFor(site, 42);
    QCOMPARE(link, expectedLink);
    // Read as a QR code, because an application link is refused when the tournament lies in a
    // folder, as in the last row.
    const LinkReading reading = readTournamentLink(link, LinkSource::QrCode);
    QVERIFY2(reading.link, qPrintable(reading.problem));
    QCOMPARE(reading.link->id, 42);
    // The site must come back exactly as stored, including a trailing slash and the ž.
    QCOMPARE(reading.link->website, site);
}

void TournamentLinkTest::webLink_data()
{
    QTest::addColumn<QString>("zenquaUrl");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "https://web.example"
                           << "https://web.example/?tournament_id=7";
    // At most one slash is cut from the end before "/?tournament_id=" is added, so this row gives
    // the same link as the plain one.
    QTest::newRow("one slash goes") << "https://web.example/"
                                    << "https://web.example/?tournament_id=7";
    // One of the two slashes is cut and one is added again, so two remain before the question
    // mark.
    QTest::newRow("of two slashes one stays") << "https://web.example//"
                                              << "https://web.example//?tournament_id=7";
    QTest::newRow("folder") << "https://web.example/liga/"
                            << "https://web.example/liga/?tournament_id=7";
}

void TournamentLinkTest::webLink()
{
    QFETCH(QString, zenquaUrl);
    QFETCH(QString, expected);
    QCOMPARE(webLinkFor(zenquaUrl, 7), expected);
}

// Creates a QCoreApplication instead of a GUI one, so these tests run without a display.
QTEST_GUILESS_MAIN(TournamentLinkTest)
#include "tst_tournament_link.moc"
