// The readers of the organisers' lists: what each list forgives, which ids
// stand for one user, and which players may be removed.
#include <QtTest/QtTest>

#include "app/player-mgmt/candidate_entry.h"
#include "app/player-mgmt/remove_player.h"

using namespace zq::app;

using zq::json::Json;
using zq::json::ReadError;

// Lets the enum travel through the test tables, which store their cells by meta type. The macro
// specialises a Qt template, so it has to stand at global scope and ahead of the first addColumn
// that uses the type.
Q_DECLARE_METATYPE(CandidateReading)

namespace {

// "id:name" per entry, "id:-" for an entry without a name.
QStringList describe(const std::vector<CandidateEntry> &entries)
{
    QStringList out;
    for (const CandidateEntry &entry : entries) {
        // The order of the entries is kept, so comparing two descriptions also checks the order.
        // An entry really named "-" would look like one without a name.
        out << QStringLiteral("%1:%2").arg(entry.id).arg(
            entry.displayName.value_or(QStringLiteral("-")));
    }
    return out;
}

QStringList describe(const std::vector<UserRecord> &users)
{
    QStringList out;
    for (const UserRecord &user : users) {
        // Here the id can be absent too. It then shows as -1, which keeps it apart from an id of
        // 0.
        out << QStringLiteral("%1:%2")
                   .arg(user.id.value_or(-1))
                   .arg(user.displayName.value_or(QStringLiteral("-")));
    }
    return out;
}

} // namespace

// Feeds the readers JSON as the site might send it and compares short descriptions of the result.
// In a row marked as failing, the reader must throw ReadError and the other expected values are
// not looked at.
class CandidateReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEachList_data();
    void readsEachList();
    void candidateReply_data();
    void candidateReply();
    void noListedUserStandsForEverybody_data();
    void noListedUserStandsForEverybody();
    void idsAsTextAreTheSameUsers_data();
    void idsAsTextAreTheSameUsers();
    void adminCandidates_data();
    void adminCandidates();
    void removableUsers_data();
    void removableUsers();
};

// The three readings forgive different things. Action takes ids as numbers or as text but insists
// on a name that is text, and Restore takes integer ids only. User skips items that are no objects
// and accepts a missing name.
void CandidateReadersTest::readsEachList_data()
{
    QTest::addColumn<CandidateReading>("reading");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("fails");

    const auto action = CandidateReading::Action;
    const auto restore = CandidateReading::Restore;
    const auto user = CandidateReading::User;
    QTest::newRow("action: integer and text ids")
        << action
        << QByteArray(R"([{"id":34,"display_name":"Ana"},{"id":"35","display_name":"Bo"}])")
        << QStringList{"34:Ana", "35:Bo"} << false;
    QTest::newRow("action: other keys are ignored")
        << action << QByteArray(R"([{"id":3,"display_name":"Ana","email":"a@b.c","x":[1]}])")
        << QStringList{"3:Ana"} << false;
    QTest::newRow("action: the site's order is kept")
        << action << QByteArray(R"([{"id":9,"display_name":"Zed"},{"id":2,"display_name":"Ana"}])")
        << QStringList{"9:Zed", "2:Ana"} << false;
    // One bad entry costs the whole list: "Ana" is sound, yet nothing is returned, so an organiser
    // never sees a list that is silently shorter.
    QTest::newRow("action: name missing fails the list")
        << action << QByteArray(R"([{"id":3,"display_name":"Ana"},{"id":4}])") << QStringList{}
        << true;
    QTest::newRow("action: name that is no text fails the list")
        << action << QByteArray(R"([{"id":3,"display_name":17}])") << QStringList{} << true;
    QTest::newRow("action: an item that is no object fails the list")
        << action << QByteArray(R"([{"id":3,"display_name":"Ana"},7])") << QStringList{} << true;
    QTest::newRow("restore: an integer id")
        << restore << QByteArray(R"([{"id":7,"display_name":"Ana"}])") << QStringList{"7:Ana"}
        << false;
    // The Action reading would turn this "7" into 7, so the two readings cannot be exchanged.
    QTest::newRow("restore: a text id fails the list")
        << restore << QByteArray(R"([{"id":"7","display_name":"Ana"}])") << QStringList{} << true;
    // Restore throws for a missing id, where Action and User just leave the item out.
    QTest::newRow("restore: a missing id fails the list")
        << restore << QByteArray(R"([{"display_name":"Ana"}])") << QStringList{} << true;
    // The numbers, texts and nulls around the one object vanish without an error, whereas the
    // Action reading fails on such an item.
    QTest::newRow("user: items that are no objects are skipped")
        << user << QByteArray(R"([5,"x",{"id":3,"display_name":"Ana"},null])")
        << QStringList{"3:Ana"} << false;
    QTest::newRow("user: a name may be absent or null")
        << user << QByteArray(R"([{"id":3},{"id":4,"display_name":null}])")
        << QStringList{"3:-", "4:-"} << false;
    // Absent and null both mean no name, but a value of the wrong type is still an error, even in
    // the most lenient reading.
    QTest::newRow("user: a name of another type fails the list")
        << user << QByteArray(R"([{"id":3,"display_name":[]}])") << QStringList{} << true;
    QTest::newRow("null is an empty list")
        << action << QByteArray("null") << QStringList{} << false;
    // Null passes as an empty list, but an object does not, not even in the User reading that
    // skips odd items.
    QTest::newRow("an object is no list")
        << user << QByteArray(R"({"id":3})") << QStringList{} << true;
}

void CandidateReadersTest::readsEachList()
{
    QFETCH(CandidateReading, reading);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, entries);
    QFETCH(bool, fails);

    // Parsing stays outside the check for an exception, so only readCandidates can raise the
    // expected error.
    const Json value = Json::parse(list.toStdString());
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ReadError, readCandidates(&value, reading));
        return;
    }
    QCOMPARE(describe(readCandidates(&value, reading)), entries);
}

void CandidateReadersTest::candidateReply_data()
{
    QTest::addColumn<QByteArray>("body");
    // With -1 the decoding must throw, and the isAdmin column is not read.
    QTest::addColumn<int>("count"); // -1: unreadable
    QTest::addColumn<bool>("isAdmin");

    QTest::newRow("candidates absent") << QByteArray(R"({})") << 0 << false;
    QTest::newRow("candidates null") << QByteArray(R"({"candidates":null})") << 0 << false;
    // A text that happens to contain a list is not parsed a second time.
    QTest::newRow("candidates a text") << QByteArray(R"({"candidates":"[]"})") << -1 << false;
    QTest::newRow("is_admin 1") << QByteArray(
        R"({"candidates":[{"id":1,"display_name":"A"}],"is_admin":1})")
                                << 1 << true;
    // The flag may arrive as text holding a number, and any value other than zero counts as true,
    // so "2" makes an admin.
    QTest::newRow("is_admin as text") << QByteArray(R"({"is_admin":"2"})") << 0 << true;
    QTest::newRow("is_admin 0") << QByteArray(R"({"is_admin":0})") << 0 << false;
    // The value is not cut down to an integer first: that would turn 0.5 into 0 and the flag into
    // false.
    QTest::newRow("is_admin a real") << QByteArray(R"({"is_admin":0.5})") << 0 << true;
    // The body itself must be an object, so even an empty list is refused, while an empty object
    // above is a valid reply with no candidates.
    QTest::newRow("body a list") << QByteArray(R"([])") << -1 << false;
    // A body that is no JSON at all ends in the same ReadError as one of the wrong shape, so the
    // caller has one error to handle.
    QTest::newRow("body no JSON") << QByteArray("<html>") << -1 << false;
}

void CandidateReadersTest::candidateReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    QFETCH(bool, isAdmin);

    const QString text = QString::fromUtf8(body);
    if (count < 0) {
        QVERIFY_THROWS_EXCEPTION(
            ReadError, CandidateListReply::decode(text, CandidateReading::Action));
        return;
    }
    const CandidateListReply reply = CandidateListReply::decode(text, CandidateReading::Action);
    QCOMPARE(int(reply.candidates.size()), count);
    QCOMPARE(reply.isAdmin, isAdmin);
}

void CandidateReadersTest::noListedUserStandsForEverybody_data()
{
    // Id 0 means every player to the site: an item whose id reads as 0 (or
    // as no user at all) is left out, whichever list it comes in.
    QTest::addColumn<CandidateReading>("reading");
    // Holds the id as raw JSON text, quotes included, so that 0 and "0" are different rows. An
    // empty cell means that the item has no id key.
    QTest::addColumn<QByteArray>("id");

    const std::pair<const char *, CandidateReading> readings[]
        = {{"action", CandidateReading::Action}, {"user", CandidateReading::User}};
    // Covers zero as a number and as text, also with spaces around it, then values that are no
    // user id: a fraction, a negative number, other types and twenty nines, which do not fit in 64
    // bits. Each must drop the item without failing the list.
    const char *const ids[] = {"0", "\"0\"", "\" 0 \"", "null", "\"abc\"", "7.5", "-3", "\"\"",
        "true", "[]", "99999999999999999999"};
    for (const auto &[name, reading] : readings) {
        for (const char *id : ids) {
            QTest::addRow("%s, id %s", name, id) << reading << QByteArray(id);
        }
        QTest::addRow("%s, no id", name) << reading << QByteArray();
    }
    // Restore gets this one row only, since a text id or a missing one fails its whole list, as
    // readsEachList shows. The table has 25 rows: twelve for each of the other two readings and
    // this one.
    QTest::newRow("restore, id 0") << CandidateReading::Restore << QByteArray("0");
}

void CandidateReadersTest::noListedUserStandsForEverybody()
{
    QFETCH(CandidateReading, reading);
    QFETCH(QByteArray, id);

    Json item = {{"display_name", "Somebody"}};
    if (!id.isEmpty())
        item["id"] = Json::parse(id.toStdString());
    // The second item is sound and must survive, which shows that the reader leaves out the one
    // item and reads on.
    const Json list = Json::array({item, {{"id", 5}, {"display_name", "Five"}}});
    QCOMPARE(describe(readCandidates(&list, reading)), QStringList{"5:Five"});
}

// usersToAdd offers the admin users who are not yet players. Both lists may give ids as numbers or
// as text, so they have to be compared as numbers: otherwise player 12 would be offered again as
// user "12".
void CandidateReadersTest::idsAsTextAreTheSameUsers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("player 12, user 12")
        << QByteArray(R"({"players":[12],"admin_users":[{"id":12,"display_name":"A"}]})")
        << QStringList{};
    QTest::newRow("player 12, user \"12\"")
        << QByteArray(R"({"players":[12],"admin_users":[{"id":"12","display_name":"A"}]})")
        << QStringList{};
    QTest::newRow("player \"12\", user 12")
        << QByteArray(R"({"players":["12"],"admin_users":[{"id":12,"display_name":"A"}]})")
        << QStringList{};
    QTest::newRow("player 12, user 13")
        << QByteArray(R"({"players":[12],"admin_users":[{"id":"13","display_name":"B"}]})")
        << QStringList{"13:B"};
    // Items without a readable id neither fail the reply nor match a user, so user 4 is still
    // offered.
    QTest::newRow("unreadable player items exclude nobody")
        << QByteArray(R"({"players":["x",null,{}],"admin_users":[{"id":4,"display_name":"C"}]})")
        << QStringList{"4:C"};
    QTest::newRow("lists absent") << QByteArray(R"({})") << QStringList{};
    // A null player list counts as empty, and a user without a name is offered all the same.
    QTest::newRow("lists null") << QByteArray(R"({"players":null,"admin_users":[{"id":4}]})")
                                << QStringList{"4:-"};
}

void CandidateReadersTest::idsAsTextAreTheSameUsers()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, offered);
    QCOMPARE(describe(UsersAllReply::decode(QString::fromUtf8(reply)).usersToAdd()), offered);
}

void CandidateReadersTest::adminCandidates_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("success");
    // Since "-" stands for no message, no row can expect that text as a real one.
    QTest::addColumn<QString>("message"); // "-": none
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("fails");

    // The list is read as leniently as in the User reading: the text id becomes 4, its missing
    // name is accepted and "x" is skipped.
    QTest::newRow("candidates") << QByteArray(
        R"({"success":true,"candidates":[{"id":3,"display_name":"A"},{"id":"4"},"x"]})")
                                << true << "-" << QStringList{"3:A", "4:-"} << false;
    QTest::newRow("success false with a message")
        << QByteArray(R"({"success":false,"message":"Not yours"})") << false << "Not yours"
        << QStringList{} << false;
    QTest::newRow("success false without one")
        << QByteArray(R"({"success":false})") << false << "-" << QStringList{} << false;
    // Only a real false refuses. The number 0 does not, unlike is_admin in the other reply, where
    // 0 does mean false.
    QTest::newRow("success 0 is no refusal")
        << QByteArray(R"({"success":0})") << true << "-" << QStringList{} << false;
    QTest::newRow("candidates absent")
        << QByteArray(R"({"success":true})") << true << "-" << QStringList{} << false;
    // Reading fails on the shape of the list, so the success and message cells of this row are
    // never compared.
    QTest::newRow("candidates an object")
        << QByteArray(R"({"candidates":{}})") << true << "-" << QStringList{} << true;
}

void CandidateReadersTest::adminCandidates()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, success);
    QFETCH(QString, message);
    QFETCH(QStringList, candidates);
    QFETCH(bool, fails);

    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ReadError, AdminCandidatesReply::decode(QString::fromUtf8(reply)));
        return;
    }
    const AdminCandidatesReply read = AdminCandidatesReply::decode(QString::fromUtf8(reply));
    QCOMPARE(read.success, success);
    QCOMPARE(read.message.value_or(QStringLiteral("-")), message);
    QCOMPARE(describe(read.candidates), candidates);
}

// A user can be removed when the id is in players and has a statistics row without games. The rows
// take away one condition after another, then try odd ids and wrong types.
void CandidateReadersTest::removableUsers_data()
{
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QStringList>("removable");
    QTest::addColumn<bool>("fails");

    // A fragment without the outer braces, so each row adds "{" before it and its own players and
    // statistics after it.
    const QByteArray users
        = R"("users":[{"ID":5,"display_name":"Ana"},{"ID":6,"display_name":"Bo"}])";
    QTest::newRow("no game is removable, one game is not") << ("{" + users
        + R"(,"players":[5,6],"statistics":[{"player_id":5,"games":0},{"player_id":6,"games":1}]})")
                                                           << QStringList{"5:Ana"} << false;
    QTest::newRow("a user who is no player is not removable")
        << ("{" + users + R"(,"players":[6],"statistics":[{"player_id":5,"games":0}]})")
        << QStringList{} << false;
    // A row whose games are missing or null counts as zero games, so both users are removable.
    QTest::newRow("a row without games counts as none") << ("{" + users
        + R"(,"players":[5,6],"statistics":[{"player_id":6},{"player_id":5,"games":null}]})")
                                                        << QStringList{"5:Ana", "6:Bo"} << false;
    QTest::newRow("a player id as text is the same user")
        << ("{" + users + R"(,"players":["5"],"statistics":[{"player_id":"5","games":0}]})")
        << QStringList{"5:Ana"} << false;
    // Having no row at all is different from having one without games: nothing shows that the
    // player has not played, so nobody is offered.
    QTest::newRow("a player without a statistics row is not removable")
        << ("{" + users + R"(,"players":[5,6],"statistics":[]})") << QStringList{} << false;
    // Users are told apart by id and not by name. The statistics list 8 before 5, yet the result
    // follows the order of users.
    QTest::newRow("two users of one name are both offered") << QByteArray(
        R"({"users":[{"ID":5,"display_name":"Ana"},{"ID":8,"display_name":"Ana"}],"players":[5,8],"statistics":[{"player_id":8,"games":0},{"player_id":5,"games":0}]})")
                                                            << QStringList{"5:Ana", "8:Ana"}
                                                            << false;
    // Id 0 appears in all three lists and has no games, so it meets every other condition and is
    // still left out.
    QTest::newRow("id 0 is nobody") << QByteArray(
        R"({"users":[{"ID":0,"display_name":"Zero"}],"players":[0],"statistics":[{"player_id":0,"games":0}]})")
                                    << QStringList{} << false;
    QTest::newRow("lists absent or null")
        << QByteArray(R"({"users":null})") << QStringList{} << false;
    // Text is accepted for a player id but not for the number of games, where even "0" is an
    // error.
    QTest::newRow("games as text fails")
        << ("{" + users + R"(,"players":[5],"statistics":[{"player_id":5,"games":"0"}]})")
        << QStringList{} << true;
    QTest::newRow("players as an object fails")
        << ("{" + users + R"(,"players":{"a":5}})") << QStringList{} << true;
    // There is no players list, so nobody could be removable, but the malformed row must still be
    // reported.
    QTest::newRow("a statistics row that is no object fails")
        << ("{" + users + R"(,"statistics":[5]})") << QStringList{} << true;
    // Unlike the ids in players and statistics, the ID of a user has to be a number.
    QTest::newRow("a user whose ID is text fails")
        << QByteArray(R"({"users":[{"ID":"5","display_name":"Ana"}]})") << QStringList{} << true;
}

void CandidateReadersTest::removableUsers()
{
    QFETCH(QByteArray, detail);
    QFETCH(QStringList, removable);
    QFETCH(bool, fails);

    const Json value = Json::parse(detail.toStdString());
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ReadError, RemovePlayerPage::removableUsers(value));
        return;
    }
    // The function is called on the class without making a page, so this program can run without a
    // GUI application.
    QCOMPARE(describe(RemovePlayerPage::removableUsers(value)), removable);
}

QTEST_GUILESS_MAIN(CandidateReadersTest)
#include "tst_candidate_readers.moc"
