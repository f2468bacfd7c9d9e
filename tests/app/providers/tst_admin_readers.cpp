// The readers of the administration replies: the registration's sign-in, the
// profile replies, and the catalogue of tournament types.
#include <QtTest/QtTest>

#include "app/providers/profile_reply.h"
#include "app/providers/register_reply.h"
#include "app/providers/type_catalogue.h"

using namespace zq::app;

using zq::json::Json;

// The "offered" column of typeCatalogue_data() carries a QList<qint64>. Test data travels between
// the data function and QFETCH as QVariant, so the list type has to be known to the meta-type
// system.
Q_DECLARE_METATYPE(QList<qint64>)

class AdminReadersTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: registerReply_data() fills the table, then registerReply()
    // runs once for each row. A renamed test needs its data slot renamed with it, or QFETCH finds
    // no data.
    void registerReply_data();
    void registerReply();
    void profileReply_data();
    void profileReply();
    void typeCatalogue_data();
    void typeCatalogue();
};

void AdminReadersTest::registerReply_data()
{
    // The names and types given here must match the QFETCH calls in registerReply() exactly. Each
    // row must then stream its values in this same order.
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("userId");

    QTest::newRow("token and user") << R"({"success_code":"user_registered","token":"t1",
        "user":{"ID":31,"email":"new@example.org"}})"
                                    << true << "t1" << qint64(31);
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A reader that
    // went through a double would return 9007199254740992 and fail this row.
    QTest::newRow("an id of 64 bits") << R"({"token":"t1","user":{"ID":9007199254740993}})" << true
                                      << "t1" << qint64(9007199254740993);
    // A success that lacks them still created the account: stored empty.
    QTest::newRow("no token") << R"({"user":{"ID":31}})" << true << "" << qint64(31);
    QTest::newRow("an empty token")
        << R"({"token":"","user":{"ID":31}})" << true << "" << qint64(31);
    QTest::newRow("a null token") << R"({"token":null,"user":{"ID":31}})" << true << ""
                                  << qint64(31);
    // Without a user the id reads as 0, so a caller has to take a userId of 0 as "none given".
    QTest::newRow("no user") << R"({"token":"t1"})" << true << "t1" << qint64(0);
    QTest::newRow("a null user") << R"({"token":"t1","user":null})" << true << "t1" << qint64(0);
    QTest::newRow("a user without id")
        << R"({"token":"t1","user":{"email":"a@b"}})" << true << "t1" << qint64(0);
    // The email is a number here, which would be the wrong type, but the reader does not look at
    // it and so does not refuse the reply.
    QTest::newRow("only the id of the user is read")
        << R"({"token":"t1","user":{"ID":31,"email":5}})" << true << "t1" << qint64(31);
    // Absent and null are forgiven, a value of the wrong type is not: it makes the whole reply
    // unreadable, even though the user beside it is well formed. The last two values of an
    // unreadable row are fillers that registerReply() does not compare.
    QTest::newRow("a token that is no text")
        << R"({"token":12345,"user":{"ID":31}})" << false << "" << qint64(0);
    QTest::newRow("an id as text")
        << R"({"token":"t1","user":{"ID":"31"}})" << false << "" << qint64(0);
    // 31.0 is parsed as a real number and refused, although its value is whole. An id has to be
    // written as an integer.
    QTest::newRow("an id as a real")
        << R"({"token":"t1","user":{"ID":31.0}})" << false << "" << qint64(0);
    QTest::newRow("a user that is a list")
        << R"({"token":"t1","user":[31]})" << false << "" << qint64(0);
    // The object inside the list is not searched for; the top level itself must be an object.
    QTest::newRow("a list") << R"([{"token":"t1"}])" << false << "" << qint64(0);
    // Text that is not JSON at all ends in the same ReadError as JSON of the wrong shape, so a
    // caller has one exception type to catch.
    QTest::newRow("no JSON") << "<html>ok</html>" << false << "" << qint64(0);
}

void AdminReadersTest::registerReply()
{
    QFETCH(QString, body);
    QFETCH(bool, readable);
    QFETCH(QString, token);
    QFETCH(qint64, userId);

    // Unreadable rows end here: decode() has to throw, so there is no reply whose fields could be
    // compared.
    if (!readable) {
        QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, RegisterReply::decode(body));
        return;
    }
    const RegisterReply reply = RegisterReply::decode(body);
    QCOMPARE(reply.token, token);
    QCOMPARE(reply.userId, userId);
}

void AdminReadersTest::profileReply_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("readable");
    // An int rather than a bool because there are three outcomes: with -1 the reply is neither a
    // success nor a refusal.
    QTest::addColumn<int>("success"); // 1 true, 0 false, -1 no answer
    QTest::addColumn<bool>("hasProfile");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message"); // "-": none

    QTest::newRow("the profile under user")
        << R"({"success":true,"user":{"ID":4,"email":"a@example.org","first_name":"Ana"}})" << true
        << 1 << true << "a@example.org"
        << "-";
    // The profile may lie under "data", and its address under "user_email"; this row takes both
    // second choices at once.
    QTest::newRow("the profile under data")
        << R"({"success":true,"data":{"user_email":"b@example.org"}})" << true << 1 << true
        << "b@example.org"
        << "-";
    QTest::newRow("user before data")
        << R"({"success":true,"user":{"email":"u@x"},"data":{"email":"d@x"}})" << true << 1 << true
        << "u@x"
        << "-";
    // A null "user" counts as absent. Were it taken as present, it would hide the profile under
    // "data".
    QTest::newRow("a null user falls back to data")
        << R"({"success":true,"user":null,"data":{"email":"d@x"}})" << true << 1 << true << "d@x"
        << "-";
    QTest::newRow("a refusal with its message")
        << R"({"success":false,"message":"Not allowed"})" << true << 0 << false << ""
        << "Not allowed";
    // Only a JSON true or false answers the question. The text "true" leaves it open, yet the
    // profile next to it is still read.
    QTest::newRow("success as text is no answer")
        << R"({"success":"true","user":{"email":"u@x"}})" << true << -1 << true << "u@x"
        << "-";
    QTest::newRow("success as 0 is no refusal") << R"({"success":0})" << true << -1 << false << ""
                                                << "-";
    QTest::newRow("a null message is none") << R"({"message":null})" << true << -1 << false << ""
                                            << "-";
    QTest::newRow("a message that is no text")
        << R"({"success":false,"message":7})" << false << 0 << false << ""
        << "-";
    // The fields of the profile are checked as strictly as those of the reply: one name of the
    // wrong type makes all of it unreadable.
    QTest::newRow("a profile name that is no text")
        << R"({"success":true,"user":{"first_name":3}})" << false << 0 << false << ""
        << "-";
    QTest::newRow("a profile that is text")
        << R"({"success":true,"user":"Ana"})" << false << 0 << false << ""
        << "-";
    // The word true is valid JSON, so this row passes the parser and is refused for not being an
    // object.
    QTest::newRow("no object") << "true" << false << 0 << false << ""
                               << "-";
}

void AdminReadersTest::profileReply()
{
    QFETCH(QString, body);
    QFETCH(bool, readable);
    QFETCH(int, success);
    QFETCH(bool, hasProfile);
    QFETCH(QString, email);
    QFETCH(QString, message);

    if (!readable) {
        QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, ProfileReply::decode(body));
        return;
    }
    const ProfileReply reply = ProfileReply::decode(body);
    // Together the two comparisons tell the three outcomes apart: 1 expects true and false, 0
    // expects false and true, and -1 expects false from both.
    QCOMPARE(reply.succeeded(), success == 1);
    QCOMPARE(reply.refused(), success == 0);
    QCOMPARE(reply.profile.has_value(), hasProfile);
    // The profile is dereferenced only in rows that expect one, and the comparison before has
    // already ended the test if it was missing.
    if (hasProfile)
        QCOMPARE(reply.profile->emailOrUserEmail(), email);
    QCOMPARE(reply.message.value_or("-"), message);
}

void AdminReadersTest::typeCatalogue_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QList<qint64>>("offered");
    QTest::addColumn<QString>("labelOf21"); // "-": none

    // The ids come back as 26, 21, 20, the order in which the text lists them, where sorting would
    // give 20, 21, 26. Type 22 is left out because the switch of its variable "table" is 0.
    QTest::newRow("switches of 1 only, in the order of the variables")
        << R"({"type_variables":{"26":"volley","21":"doubles","20":"singles","22":"table"},
              "tournament_types":{"20":"Singles","21":"Doubles"},
              "zenqua_settings":{"singles":1,"doubles":1,"volley":1,"table":0}})"
        << true << QList<qint64>{26, 21, 20} << "Doubles";
    // A switch is on only as the integer 1. A plain numeric comparison would let 1.0 through, so
    // the kind of the value matters as well as its size; of the four types only 23 remains.
    QTest::newRow("true, \"1\" and 1.0 are no switch")
        << R"({"type_variables":{"20":"a","21":"b","22":"c","23":"d"},
              "zenqua_settings":{"a":true,"b":"1","c":1.0,"d":1}})"
        << true << QList<qint64>{23} << "-";
    QTest::newRow("a variable without a switch")
        << R"({"type_variables":{"21":"b"},"zenqua_settings":{}})" << true << QList<qint64>{}
        << "-";
    // The label is the number 21 in the JSON and is handed out as the text "21" instead of being
    // refused.
    QTest::newRow("labels in their text form")
        << R"({"type_variables":{"21":"b"},"tournament_types":{"21":21},
              "zenqua_settings":{"b":1}})"
        << true << QList<qint64>{21} << "21";
    // All three objects may be missing; that is a catalogue without types, not an error.
    QTest::newRow("an empty catalogue") << "{}" << true << QList<qint64>{} << "-";
    QTest::newRow("type variables that are no object")
        << R"({"type_variables":["a"]})" << false << QList<qint64>{} << "-";
    QTest::newRow("switches that are text")
        << R"({"zenqua_settings":"a:1"})" << false << QList<qint64>{} << "-";
    // No switch turns this type on, and still the read fails: the ids are checked before or
    // regardless of whether the type is offered.
    QTest::newRow("a type id that is no number")
        << R"({"type_variables":{"tennis":"a"}})" << false << QList<qint64>{} << "-";
    // Leading digits are not enough: "2x" is refused as a whole and not read as 2.
    QTest::newRow("a label's id that is no number")
        << R"({"tournament_types":{"2x":"Tennis"}})" << false << QList<qint64>{} << "-";
}

void AdminReadersTest::typeCatalogue()
{
    QFETCH(QString, detail);
    QFETCH(bool, readable);
    QFETCH(QList<qint64>, offered);
    QFETCH(QString, labelOf21);

    // Parsing happens outside the exception check, so every row must hold valid JSON. What is
    // tested is the reading of the parsed object alone.
    const Json object = Json::parse(detail.toStdString());
    if (!readable) {
        QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, TypeCatalogue::read(object));
        return;
    }
    const TypeCatalogue catalogue = TypeCatalogue::read(object);
    QCOMPARE(catalogue.offeredTypes(), offered);
    // A type without a label gives an empty optional, which "-" stands in for. That keeps it apart
    // from a label that is present but empty.
    QCOMPARE(catalogue.label(21).value_or("-"), labelOf21);
}

QTEST_GUILESS_MAIN(AdminReadersTest)
#include "tst_admin_readers.moc"
