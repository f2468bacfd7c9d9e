// Reading the directory of sites: which game flags count as set, which
// coordinates place a site, and that a reply is taken whole or not at all.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "app/tournament-mgmt/website_directory.h"

using namespace zq::app;

using zq::json::Json;

// Qt Test runs the private slots as tests and calls a slot once per row of its namesake ending in
// _data. Rows carry JSON as text, where empty text means the key is left out. A test builds an
// entry or a reply, passes it to WebsiteEntry::read or readWebsiteDirectory and checks the
// optional that comes back. The tests hold no fields; what they have in common is the catalogue
// set in initTestCase.
class WebsiteDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected game names are the English ones, so this catalogue
    // has to be current before supportedGames is handed it.
    void initTestCase()
    {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }

    void gameFlag_data()
    {
        QTest::addColumn<QString>("flag"); // JSON; empty: absent
        QTest::addColumn<bool>("set");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("text 1") << "\"1\"" << true;
        QTest::newRow("TRUE") << "\"TRUE\"" << true;
        QTest::newRow("True") << "\"True\"" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("2") << "2" << false;
        // 1.0 equals 1 in value and still does not count, so comparing the flag as a plain number
        // would break this row.
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow("yes") << "\"yes\"" << false;
        // Blanks are not trimmed from a flag, though they are from a coordinate given as text.
        QTest::newRow("text 1 with a blank") << "\" 1\"" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("a list") << "[1]" << false;
        QTest::newRow("absent") << "" << false;
    }
    // The entry has good coordinates from the start, so reading cannot fail for another reason and
    // the flag alone decides the outcome.
    void gameFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, set);
        Json entry = Json::parse(
            "{\"website\": \"https://a.example\", \"latitude\": 1, \"longitude\": 2}");
        // Empty text is no JSON value, so it must not reach the parser; leaving the key out is
        // what the row means.
        if (!flag.isEmpty())
            entry["squash"] = Json::parse(flag.toStdString());
        const auto site = WebsiteEntry::read(entry);
        // A flag that does not count only takes its game off the list. The site is still read,
        // even with null or a list as the flag.
        QVERIFY(site);
        const QStringList games = site->supportedGames(*AppLocalizations::current());
        // No other game is named in the entry, so the list is exactly Squash or empty; a missing
        // key never adds a game.
        QCOMPARE(games, set ? QStringList{"Squash"} : QStringList{});
    }

    // Six flags in four spellings: 1, true, "1" and "true". Doubles badminton comes third in the
    // text and last in the list.
    void gamesInTheirOrder()
    {
        // The reply's key order does not matter; the dialog's order does.
        const auto site = WebsiteEntry::read(
            Json::parse("{\"latitude\": 1, \"longitude\": 2, \"doubles_badminton\": 1, \"squash\": "
                        "true, \"singles_tennis\": \"1\", \"beach_volleyball\": \"true\", "
                        "\"doubles_padel\": 1, \"doubles_table_tennis\": true}"));
        QVERIFY(site);
        QCOMPARE(site->supportedGames(*AppLocalizations::current()),
            (QStringList{"Singles Tennis", "Doubles Table Tennis", "Doubles Padel",
                "Beach Volleyball", "Squash", "Doubles Badminton"}));
    }

    // Only the latitude varies; the longitude is a fixed 15. In rows that are not read the value
    // is a filler that is never compared.
    void coordinates_data()
    {
        QTest::addColumn<QString>("latitude"); // JSON; empty: absent
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("a real") << "50.08" << true << 50.08;
        QTest::newRow("an integer") << "7" << true << 7.0;
        QTest::newRow("a negative text") << "\"-33.87\"" << true << -33.87;
        QTest::newRow("a text with blanks") << "\" 49.5 \"" << true << 49.5;
        // 5e1 is 5 times 10, so the text gives 50.
        QTest::newRow("an exponent") << "\"5e1\"" << true << 50.0;
        QTest::newRow("absent") << "" << false << 0.0;
        QTest::newRow("null") << "null" << false << 0.0;
        QTest::newRow("a word") << "\"north\"" << false << 0.0;
        QTest::newRow("empty text") << "\"\"" << false << 0.0;
        // Number parsers commonly accept the words nan and inf, but neither can place a site, so a
        // successful conversion is not enough.
        QTest::newRow("not a number") << "\"nan\"" << false << 0.0;
        QTest::newRow("infinite") << "\"inf\"" << false << 0.0;
        // As a game flag true counts like 1; as a coordinate it is not turned into a number.
        QTest::newRow("true") << "true" << false << 0.0;
    }
    void coordinates()
    {
        QFETCH(QString, latitude);
        QFETCH(bool, read);
        QFETCH(double, value);
        Json entry = Json::parse("{\"website\": \"https://a.example\", \"longitude\": 15}");
        if (!latitude.isEmpty())
            entry["latitude"] = Json::parse(latitude.toStdString());
        const auto site = WebsiteEntry::read(entry);
        // A latitude that cannot be read drops the entry. Falling back to 0 would put the site on
        // the equator. The check also guards the access below, which needs a value.
        QCOMPARE(site.has_value(), read);
        if (read) {
            // QCOMPARE allows doubles a tiny relative difference, so 50.08 need not match to the
            // last bit.
            QCOMPARE(site->latitude, value);
            QCOMPARE(site->longitude, 15.0);
        }
    }

    void addressAndDescription()
    {
        // The unknown key "extra" is ignored and does not make the entry unreadable.
        const auto site = WebsiteEntry::read(
            Json::parse("{\"website\": \"https://a.example/club\", \"description\": \"Courts\", "
                        "\"latitude\": 1, \"longitude\": 2, \"extra\": 1}"));
        QVERIFY(site);
        QCOMPARE(site->website, std::optional<QString>("https://a.example/club"));
        QCOMPARE(site->description, std::optional<QString>("Courts"));

        // An address that is not a text cannot be chosen, but does not spoil
        // the reply.
        const auto odd = WebsiteEntry::read(Json::parse(
            "{\"website\": 12, \"description\": null, \"latitude\": 1, \"longitude\": 2}"));
        QVERIFY(odd);
        // The number 12 is not converted to the text "12"; the address is simply absent.
        QVERIFY(!odd->website);
        // A null description likewise gives no value, which is not the same as an empty text.
        QVERIFY(!odd->description);
    }

    // One bad entry drops the good ones with it, so a caller never gets a shortened list that
    // looks complete.
    void wholeReplyOrNothing_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("entries"); // -1: the reply is dropped
        QTest::newRow("two sites")
            << "{\"websites\": [ {\"website\": \"https://a.example\", \"latitude\": 1, "
               "\"longitude\": 2}, {\"website\": \"https://b.example\", \"latitude\": \"3\", "
               "\"longitude\": \"4\"}]}"
            << 2;
        // A missing list reads as an empty directory, but a "websites" value of the wrong type
        // drops the reply.
        QTest::newRow("no list") << "{\"count\": 0}" << 0;
        QTest::newRow("an empty list") << "{\"websites\": []}" << 0;
        QTest::newRow("one site without a latitude")
            << "{\"websites\": [ {\"website\": \"https://a.example\", \"latitude\": 1, "
               "\"longitude\": 2}, {\"website\": \"https://b.example\", \"longitude\": 4}]}"
            << -1;
        QTest::newRow("an entry that is no object")
            << "{\"websites\": [{\"website\": \"https://a.example\", \"latitude\": 1, "
               "\"longitude\": 2}, \"b\"]}"
            << -1;
        QTest::newRow("websites is an object") << "{\"websites\": {\"a\": 1}}" << -1;
        QTest::newRow("websites is a text") << "{\"websites\": \"[]\"}" << -1;
        QTest::newRow("a list instead of an object") << "[]" << -1;
    }
    void wholeReplyOrNothing()
    {
        QFETCH(QString, reply);
        QFETCH(int, entries);
        const auto directory = readWebsiteDirectory(Json::parse(reply.toStdString()));
        // Counts of 0 and 2 need a directory, and -1 needs none. An empty directory and a dropped
        // reply are therefore told apart.
        QCOMPARE(directory.has_value(), entries >= 0);
        if (directory)
            QCOMPARE(directory->size(), entries);
    }

    // Texts of up to 50 characters stay whole; longer ones keep their first 50 and gain one
    // ellipsis character.
    void truncation_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        const QString fifty(50, u'x');
        QTest::newRow("empty") << 0 << QString();
        QTest::newRow("50 characters") << 50 << fifty;
        // The shown text is 50 + 1 = 51 characters, as long as the original: the limit applies to
        // the kept part, not to the result.
        QTest::newRow("51 characters") << 51 << fifty + QChar(0x2026);
        QTest::newRow("200 characters") << 200 << fifty + QChar(0x2026);
    }
    void truncation()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        // For length 0 the row expects a null QString; Qt treats null and empty strings as equal,
        // so either result passes.
        QCOMPARE(SelectWebsitePage::_truncate(QString(length, u'x')), shown);
    }
};

QTEST_MAIN(WebsiteDirectoryTest)
#include "tst_website_directory.moc"
