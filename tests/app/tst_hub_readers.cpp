// The readers of the hub's replies: the sign-in reply with its user, and the
// tournaments list with its player counts.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_list_item.h"
#include "app/providers/user_record.h"
#include "app/tournament-view/table_page.h"

using namespace zq::app;

using zq::json::Json;

// Feeds literal JSON to the readers of the sign-in reply, the user record, the player count and
// the tournaments list, and compares what comes out with fixed values. Where a slot has a partner
// ending in _data, the partner fills a table and the slot runs once per row, fetching its columns
// by name. Names and types must therefore agree between the two, and a row's values must follow
// the order of the addColumn() calls. The two tests of whole replies carry a `readable` column:
// false means that decode() has to throw zq::json::ReadError. Rows share no state, so their order
// does not matter.
class HubReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void loginReply_data();
    void loginReply();
    void userRecord();
    void playerCount_data();
    void playerCount();
    void listItem_data();
    void listItem();
    void listPage_data();
    void listPage();
    void names_data();
    void names();
};

// The rows run from replies that decode as a sign-in, through refusals, to bodies that must throw.
// For the throwing rows the columns after `readable` are filler, because decode() leaves the test
// before anything is compared, but a row still has to supply them.
void HubReadersTest::loginReply_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message"); // "-": none
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<qint64>("userId");
    QTest::addColumn<QString>("email");

    QTest::newRow("a whole sign-in") << R"({"success":true,"access_token":"a1","refresh_token":"r1",
               "user":{"ID":12,"email":"jana@example.org"}})"
                                     << true << true << "-"
                                     << "a1"
                                     << "r1" << qint64(12) << "jana@example.org";
    QTest::newRow("no refresh token, no user")
        << R"({"success":true,"access_token":"a1"})" << true << true << "-"
        << "a1"
        << "" << qint64(0) << "";
    // A null inside the user object ends the same way as a missing user: id 0 and an empty
    // address. A null message has to come out as none, not as an empty text.
    QTest::newRow("nulls count as absent")
        << R"({"success":true,"access_token":"a1","refresh_token":null,"user":{"ID":null,
               "email":null},"message":null})"
        << true << true << "-"
        << "a1"
        << "" << qint64(0) << "";
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Read through a
    // double it would come out as 9007199254740992, so this row fails if the id loses its integer
    // type on the way.
    QTest::newRow("an id of 64 bits")
        << R"({"success":true,"access_token":"a1","user":{"ID":9007199254740993}})" << true << true
        << "-"
        << "a1"
        << "" << qint64(9007199254740993) << "";
    // A refusal is a readable reply: decode() returns it with success false and empty tokens
    // instead of throwing.
    QTest::newRow("a refusal with its message")
        << R"({"success":false,"message":"Wrong password"})" << true << false << "Wrong password"
        << ""
        << "" << qint64(0) << "";
    QTest::newRow("a message of another type in its text form")
        << R"({"success":false,"message":42})" << true << false << "42"
        << ""
        << "" << qint64(0) << "";
    // The body does carry the token "a1", yet an empty one is expected: tokens are taken over only
    // when success is the JSON value true.
    QTest::newRow("success as a text is no success")
        << R"({"success":"true","access_token":"a1"})" << true << false << "-"
        << ""
        << "" << qint64(0) << "";
    // In a successful reply the user false and the token 7 would each make the body unreadable, as
    // rows below show. Here they must be ignored, so success has to be judged before the other
    // fields are read.
    QTest::newRow("a refusal is not read for a sign-in")
        << R"({"success":false,"user":false,"access_token":7})" << true << false << "-"
        << ""
        << "" << qint64(0) << "";

    QTest::newRow("no access token")
        << R"({"success":true,"refresh_token":"r1"})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    QTest::newRow("an empty access token")
        << R"({"success":true,"access_token":""})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // A token is sent in a header line, which a CR, an LF or a NUL would end.
    for (const auto &[row, token] : {
             std::pair{"a token that smuggles a header and a request",
                 R"(tok123\r\nX-Injected: yes\r\n\r\nGET /smuggled HTTP/1.1\r\nHost: x)"},
             std::pair{"a line feed in the token", R"(tok\n123)"},
             std::pair{"a carriage return in the token", R"(tok\r123)"},
             std::pair{"a NUL in the token", R"(tok\u0000123)"},
         }) {
        QTest::newRow(row) << QString(R"({"success":true,"access_token":"%1"})").arg(token) << false
                           << false << "-"
                           << ""
                           << "" << qint64(0) << "";
    }
    QTest::newRow("an access token that is no text")
        << R"({"success":true,"access_token":5})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // The refresh token may be absent or null, but once present it must be text. One wrong
    // optional field makes the whole reply unreadable, even beside a good access token.
    QTest::newRow("a refresh token that is no text")
        << R"({"success":true,"access_token":"a1","refresh_token":["r"]})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // Unlike the ids of the tournaments list, which arrive as text, the user's id is taken only as
    // a JSON integer.
    QTest::newRow("a user id as text")
        << R"({"success":true,"access_token":"a1","user":{"ID":"12"}})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // 12.0 has a whole value but is a real in JSON, and it is refused rather than converted to 12.
    QTest::newRow("a user id as a real")
        << R"({"success":true,"access_token":"a1","user":{"ID":12.0}})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // 18446744073709551615 is 2^64 - 1. It fits an unsigned 64-bit integer but not qint64, where a
    // plain conversion would wrap it to -1.
    QTest::newRow("a user id beyond 64 bits")
        << R"({"success":true,"access_token":"a1","user":{"ID":18446744073709551615}})" << false
        << false << "-"
        << ""
        << "" << qint64(0) << "";
    QTest::newRow("an e-mail address that is no text")
        << R"({"success":true,"access_token":"a1","user":{"email":1}})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    QTest::newRow("a user that is no object")
        << R"({"success":true,"access_token":"a1","user":false})" << false << false << "-"
        << ""
        << "" << qint64(0) << "";
    // Valid JSON of the wrong shape and, in the next row, a body that is no JSON at all must both
    // end in the same ReadError, so a caller needs one handler.
    QTest::newRow("a list") << "[]" << false << false << "-"
                            << ""
                            << "" << qint64(0) << "";
    QTest::newRow("an error page") << "<html>502</html>" << false << false << "-"
                                   << ""
                                   << "" << qint64(0) << "";
}

// Both outcomes are checked against `readable`: a normal return demands true, a ReadError demands
// false. An exception of another type is not caught here and fails the test.
void HubReadersTest::loginReply()
{
    QFETCH(QString, body);
    QFETCH(bool, readable);
    QFETCH(bool, success);
    QFETCH(QString, message);
    QFETCH(QString, access);
    QFETCH(QString, refresh);
    QFETCH(qint64, userId);
    QFETCH(QString, email);

    try {
        const LoginReply reply = LoginReply::decode(body);
        QVERIFY2(readable, "an unreadable reply was read");
        QCOMPARE(reply.success, success);
        QCOMPARE(reply.message.value_or("-"), message);
        QCOMPARE(reply.accessToken, access);
        QCOMPARE(reply.refreshToken, refresh);
        QCOMPARE(reply.userId(), userId);
        QCOMPARE(reply.userEmail(), email);
    } catch (const zq::json::ReadError &) {
        QVERIFY2(!readable, "a readable reply was refused");
    }
}

void HubReadersTest::userRecord()
{
    const UserRecord whole = UserRecord::read(Json::parse(
        R"({"ID":3,"user_email":"b@example.org","first_name":"Jana","last_name":"Nováková",
            "display_name":"Jana N."})"));
    QCOMPARE(whole.id, std::optional<qint64>(3));
    // The reader keeps the two address keys apart: `email` stays unset although user_email was
    // sent. The fallback happens in emailOrUserEmail().
    QVERIFY(!whole.email);
    QCOMPARE(whole.emailOrUserEmail(), "b@example.org");
    QCOMPARE(whole.firstName, std::optional<QString>("Jana"));
    QCOMPARE(whole.lastName, std::optional<QString>("Nováková"));
    QCOMPARE(whole.displayName, std::optional<QString>("Jana N."));

    const UserRecord both = UserRecord::read(
        Json::parse(R"({"email":"a@example.org","user_email":"b@example.org"})"));
    // With both keys present, `email` wins. With neither, as in the next check, the result is an
    // empty text and an empty object is still a readable record.
    QCOMPARE(both.emailOrUserEmail(), "a@example.org");
    QCOMPARE(UserRecord::read(Json::object()).emailOrUserEmail(), "");

    // The record's fields are optional, but a value of the wrong type throws instead of counting
    // as absent.
    QVERIFY_THROWS_EXCEPTION(
        zq::json::ReadError, UserRecord::read(Json::parse(R"({"display_name":false})")));
    QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, UserRecord::read(Json::parse("[1]")));
}

// The text values are arrays in PHP's serialized form, such as a:2:{i:0;i:12;i:1;i:15;}. The
// expected counts are those of integer pairs, a key i:N; directly followed by a value i:N;,
// wherever they stand in the text. The declared length after a: does not decide the count.
void HubReadersTest::playerCount_data()
{
    QTest::addColumn<QString>("players"); // JSON of the `players` value; empty: absent
    QTest::addColumn<qint64>("count");

    QTest::newRow("two integer entries") << R"("a:2:{i:0;i:12;i:1;i:15;}")" << qint64(2);
    QTest::newRow("an empty array") << R"("a:0:{}")" << qint64(0);
    // Each key is followed by s:2:"12"; and the like, not by a second i:N;, so no pair forms and
    // the count is 0.
    QTest::newRow("an array of texts") << R"("a:2:{i:0;s:2:\"12\";i:1;s:2:\"15\";}")" << qint64(0);
    QTest::newRow("absent") << "" << qint64(0);
    // A real JSON list is counted by its entries, while the object in the next row counts as 0.
    QTest::newRow("a JSON list of three ids") << "[4,5,6]" << qint64(3);
    QTest::newRow("an object") << R"({"0":4})" << qint64(0);
    QTest::newRow("a number") << "3" << qint64(0);
    QTest::newRow("an empty text") << R"("")" << qint64(0);
    // i:0;i:12; is complete and counts. The rest, i:1;i:, has no value, so the result is 1
    // although the text declares 2 entries.
    QTest::newRow("truncated") << R"("a:2:{i:0;i:12;i:1;i:")" << qint64(1);
    // i:1;i:2; is used up as one pair, which leaves i:3; alone. If the value 2 could serve again
    // as a key, the count would be 2.
    QTest::newRow("no overlap: a value is no key") << R"("i:1;i:2;i:3;")" << qint64(1);
    QTest::newRow("leading zeros") << R"("a:1:{i:0;i:0000012;}")" << qint64(1);
    QTest::newRow("the largest 64-bit value")
        << R"("a:1:{i:0;i:9223372036854775807;}")" << qint64(1);
    // 9223372036854775808 is 2^63, one more than qint64 holds. That entry is not counted, but it
    // does not stop the count either: i:1;i:4; still gives 1.
    QTest::newRow("one beyond 64 bits")
        << R"("a:2:{i:0;i:9223372036854775808;i:1;i:4;}")" << qint64(1);
    QTest::newRow("a value of forty digits")
        << R"("a:1:{i:0;i:1234567890123456789012345678901234567890;}")" << qint64(0);
    // A digit test that follows Unicode would accept these Arabic-Indic digits. Only 0 to 9 may
    // match.
    QTest::newRow("digits of other scripts are no digits") << R"("a:1:{i:0;i:١٢;}")" << qint64(0);
    QTest::newRow("a negative value does not match") << R"("a:1:{i:0;i:-4;}")" << qint64(0);
    // i:7; is followed by ii:8;, so it finds no value. The second i of that piece starts i:8;i:9;,
    // the one pair in the text.
    QTest::newRow("noise around entries") << R"("xi:i:;i:7;ii:8;i:9;i")" << qint64(1);
}

void HubReadersTest::playerCount()
{
    QFETCH(QString, players);
    QFETCH(qint64, count);
    // An empty column means that the key is missing, which countPlayers() receives as a null
    // pointer. The row for an empty text holds two quote characters, so it is not empty here and
    // goes through the parser.
    if (players.isEmpty()) {
        QCOMPARE(countPlayers(nullptr), count);
        return;
    }
    const Json value = Json::parse(players.toStdString());
    QCOMPARE(countPlayers(&value), count);
}

// List items are read leniently: a missing or unusable id or type falls back to none or 0 and does
// not throw. The id is kept twice, as the text that was sent and as a number where it is one.
void HubReadersTest::listItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("idText");
    QTest::addColumn<qint64>("id"); // -1: none
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("maxPlayers");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("closed");

    QTest::newRow("texts, as the site sends them")
        << R"({"id":"7","name":"Spring cup","tournament_type":"26","max_players":"16",
               "open_registration":"1","close_tournament":"0"})"
        << "7" << qint64(7) << qint64(26) << "16" << true << false;
    // The id, type and limit are accepted as integers too, and 0 players stays the text "0", not
    // an empty one. The two flags differ: only the text "1" sets them, so an integer 1 leaves both
    // false.
    QTest::newRow("integers: open and closed are no text \"1\"")
        << R"({"id":7,"name":"Cup","tournament_type":21,"max_players":0,
               "open_registration":1,"close_tournament":1})"
        << "7" << qint64(7) << qint64(21) << "0" << false << false;
    QTest::newRow("closed") << R"({"id":"8","name":"Cup","close_tournament":"1"})"
                            << "8" << qint64(8) << qint64(0) << "" << false << true;
    // The whole text has to be a number: "12a" gives no id rather than 12, while idText keeps it
    // as sent. The type "x" becomes 0.
    QTest::newRow("an id that is no number")
        << R"({"id":"12a","name":"Cup","tournament_type":"x"})"
        << "12a" << qint64(-1) << qint64(0) << "" << false << false;
    QTest::newRow("no id") << R"({"name":"Cup"})"
                           << "" << qint64(-1) << qint64(0) << "" << false << false;
    QTest::newRow("an id of 64 bits")
        << R"({"id":"9007199254740993","name":"Cup"})"
        << "9007199254740993" << qint64(9007199254740993) << qint64(0) << "" << false << false;
    QTest::newRow("an unknown type") << R"({"id":1,"name":"Cup","tournament_type":"31"})"
                                     << "1" << qint64(1) << qint64(31) << "" << false << false;
}

void HubReadersTest::listItem()
{
    QFETCH(QString, item);
    QFETCH(QString, idText);
    QFETCH(qint64, id);
    QFETCH(qint64, type);
    QFETCH(QString, maxPlayers);
    QFETCH(bool, open);
    QFETCH(bool, closed);

    const TournamentListItem read = TournamentListItem::read(Json::parse(item.toStdString()));
    QCOMPARE(read.idText, idText);
    // Ids in the rows are not negative, which leaves -1 free to stand for an absent one.
    QCOMPARE(read.id, id < 0 ? std::nullopt : std::optional<qint64>(id));
    QCOMPARE(read.tournamentType, type);
    QCOMPARE(read.maxPlayersText, maxPlayers);
    QCOMPARE(read.registrationOpen, open);
    QCOMPARE(read.closed, closed);
}

// The page is stricter than its items: `data` must be a list, and `total` may be missing but not
// be text. One bad item makes the whole page unreadable instead of being skipped.
void HubReadersTest::listPage_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("total"); // -1: absent
    QTest::addColumn<int>("items");

    QTest::newRow("a page") << R"({"total":35,"data":[{"id":1,"name":"A"},{"id":2,"name":"B"}]})"
                            << true << qint64(35) << 2;
    QTest::newRow("no total") << R"({"data":[]})" << true << qint64(-1) << 0;
    QTest::newRow("a total as text") << R"({"total":"35","data":[]})" << false << qint64(-1) << 0;
    QTest::newRow("no data") << R"({"total":3})" << false << qint64(-1) << 0;
    // An object with the key "0" resembles a list but is not accepted as one.
    QTest::newRow("data as an object")
        << R"({"data":{"0":{"id":1,"name":"A"}}})" << false << qint64(-1) << 0;
    QTest::newRow("an item without a name") << R"({"data":[{"id":1}]})" << false << qint64(-1) << 0;
    QTest::newRow("an item that is no object") << R"({"data":[3]})" << false << qint64(-1) << 0;
    QTest::newRow("no JSON") << "<html></html>" << false << qint64(-1) << 0;
}

void HubReadersTest::listPage()
{
    QFETCH(QString, body);
    QFETCH(bool, readable);
    QFETCH(qint64, total);
    QFETCH(int, items);
    try {
        const TournamentListPage page = TournamentListPage::decode(body);
        QVERIFY2(readable, "an unreadable page was read");
        QCOMPARE(page.total, total < 0 ? std::nullopt : std::optional<qint64>(total));
        // QCOMPARE wants the same type on both sides, hence the cast to the column's int.
        QCOMPARE(int(page.items.size()), items);
    } catch (const zq::json::ReadError &) {
        QVERIFY2(!readable, "a readable page was refused");
    }
}

void HubReadersTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    const QString fifty(50, QLatin1Char('n'));
    QTest::newRow("50 characters stay whole") << fifty << fifty;
    // The limit counts the kept characters, not the dots: 51 characters become 50 and "...", which
    // is 53 in all.
    QTest::newRow("51 are cut to 50") << fifty + "x" << fifty + "...";
    QTest::newRow("short") << "Cup"
                           << "Cup";
    // A character outside the basic plane is never cut in half.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // The clef takes two UTF-16 units in a QString, here units 50 and 51. A plain cut after 50
    // would leave half of it, so the expected text stops at 49 units before the dots.
    QTest::newRow("a pair at the cut")
        << QString(49, QLatin1Char('n')) + clef + "xx" << QString(49, QLatin1Char('n')) + "...";
}

void HubReadersTest::names()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(TablePage::_truncate(name), shown);
}

// This main creates a QCoreApplication without a GUI, so the tests here must not construct
// widgets. The TablePage helper is called without an instance.
QTEST_GUILESS_MAIN(HubReadersTest)
#include "tst_hub_readers.moc"
