/*
 * Table-driven checks of the JSON reading rules: what counts as present, which values pass for
 * integers, how text that itself holds JSON is unpacked, and what a reply must look like to be
 * decoded. In the table tests for a single member, a row carries an object as text, holder()
 * parses it, and the function under test reads the member "v"; results that are JSON are compared
 * in written form. The decoding tests start from raw text instead and compare either the failure
 * sentence or the whole tree with what the JSON library makes of it. The tests share no state, so
 * they can run in any order.
 */
#include <QtTest/QtTest>

#include <limits>

#include "toolkit/services/json_body.h"
#include "toolkit/services/json_rules.h"

using zq::json::Json;

namespace {

// What decodeObject() says of `text`; empty when it reads an object.
QString failureOfDecoding(const QString &text)
{
    try {
        // The decoded object is dropped; only whether a ReadError comes out matters here. Any
        // other exception passes through and fails the running test, so a decoder error that was
        // not turned into a ReadError shows up.
        zq::json::decodeObject(text);
    } catch (const zq::json::ReadError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Each table row gives the object that holds the value under "v"; "{}" is the
// absent value.
Json holder(const QByteArray &text)
{
    // This is the library's own parser, not decodeObject(), so a row may hold a list at the top.
    // Text that is not JSON throws, so each row must be well formed.
    return Json::parse(text.toStdString());
}

// A value written out with the kind of each value in it (an integer that
// arrived as unsigned is not one that arrived signed), members in their order.
std::string typedForm(const Json &value)
{
    // The library's == takes 1 and 1.0, or a signed and an unsigned 7, as equal, and dump() writes
    // both sevens alike. The type number in front keeps them apart: 7 parses as unsigned, -7 as
    // signed.
    std::string form = std::to_string(int(value.type())) + ":";
    if (value.is_structured()) {
        // For a list, items() gives the index as the key, so lists and objects share this loop.
        // The list [5] becomes the type of a list, then "0"= and the form of 5, then a comma and
        // "end". The closing word marks where a level stops, so differently nested values cannot
        // give the same form.
        for (const auto &[key, member] : value.items())
            form += Json(key).dump() + "=" + typedForm(member) + ",";
        return form + "end";
    }
    return form + value.dump();
}

} // namespace

// Qt Test runs each private slot as a test and finds its table by the same name with _data added.
// The two names must be changed together, or the QFETCH calls find no columns. The last two tests
// have no table and run once.
class JsonRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void present_data();
    void present();
    void textForm_data();
    void textForm();
    void intFromTextForm_data();
    void intFromTextForm();
    void equalsInteger_data();
    void equalsInteger();
    void integerOr_data();
    void integerOr();
    void maybeDeserialize_data();
    void maybeDeserialize();
    void listOrObjectValues_data();
    void listOrObjectValues();
    void strictList_data();
    void strictList();
    void decodeObject_data();
    void decodeObject();
    void decodeObjectReadsAsTheDecoder_data();
    void decodeObjectReadsAsTheDecoder();
    void deepNestingIsNoJson();
    void requestBodyKeepsTheGivenOrder();
};

void JsonRulesTest::present_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("found"); // the value as JSON; empty for none

    // Values that read as nothing elsewhere are still given.
    QTest::newRow("zero") << QByteArray(R"({"v": 0})") << QByteArray("0");
    QTest::newRow("false") << QByteArray(R"({"v": false})") << QByteArray("false");
    // An empty text is written as two quotation marks, so it differs from the empty bytes that
    // stand for no value.
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << QByteArray(R"("")");
    QTest::newRow("empty list") << QByteArray(R"({"v": []})") << QByteArray("[]");
    // A member that holds null counts as not present, just like a missing one.
    QTest::newRow("null") << QByteArray(R"({"v": null})") << QByteArray();
    QTest::newRow("absent") << QByteArray(R"({"w": 1})") << QByteArray();
    QTest::newRow("not an object") << QByteArray(R"([{"v": 1}])") << QByteArray();
}

void JsonRulesTest::present()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, found);
    // The object is held in a local because the returned pointer is read in a later statement; a
    // temporary passed straight in would be destroyed before that.
    const Json held = holder(object);
    const Json *value = zq::json::present(held, "v");
    QCOMPARE(value ? QByteArray::fromStdString(value->dump()) : QByteArray(), found);
}

void JsonRulesTest::textForm_data()
{
    // Here the column holds the bare value, not an object with "v", because textForm() takes the
    // value itself.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QByteArray(R"("Jiří")") << QString::fromUtf8("Jiří");
    QTest::newRow("integer") << QByteArray("-12") << "-12";
    QTest::newRow("zero") << QByteArray("0") << "0";
    QTest::newRow("least integer") << QByteArray("-9223372036854775808") << "-9223372036854775808";
    // This is 2^64 - 1, which the library keeps as unsigned. Going through a signed 64-bit integer
    // would give "-1".
    QTest::newRow("integer beyond 64 signed bits")
        << QByteArray("18446744073709551615") << "18446744073709551615";
    // The fraction stays in the text, which is why a whole real does not read as an integer in the
    // intFromTextForm() table.
    QTest::newRow("whole real") << QByteArray("7.0") << "7.0";
    QTest::newRow("real") << QByteArray("50.0755") << "50.0755";
    QTest::newRow("boolean") << QByteArray("true") << "true";
    QTest::newRow("null") << QByteArray("null") << "null";
    // A list is written as compact JSON: the blank after the comma in the input is gone, and the
    // text inside keeps its quotes, unlike a text on its own.
    QTest::newRow("list") << QByteArray("[1, \"a\"]") << R"([1,"a"])";
}

void JsonRulesTest::textForm()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    QCOMPARE(zq::json::textForm(Json::parse(value.toStdString())), text);
}

void JsonRulesTest::intFromTextForm_data()
{
    QTest::addColumn<QByteArray>("object");
    // No row holds -99 as its value, so that result can only mean the fallback was taken.
    QTest::addColumn<qint64>("expected"); // with a fallback of -99

    QTest::newRow("integer") << QByteArray(R"({"v": 7})") << qint64(7);
    QTest::newRow("digits as text") << QByteArray(R"({"v": "7"})") << qint64(7);
    // In a raw string the \n is a JSON escape, so the parsed text is a blank, "12" and a line
    // feed.
    QTest::newRow("blanks around") << QByteArray(R"({"v": " 12\n"})") << qint64(12);
    QTest::newRow("signs") << QByteArray(R"({"v": "-3"})") << qint64(-3);
    QTest::newRow("plus sign") << QByteArray(R"({"v": "+3"})") << qint64(3);
    QTest::newRow("largest") << QByteArray(R"({"v": 9223372036854775807})")
                             << qint64(9223372036854775807);
    QTest::newRow("negative integer") << QByteArray(R"({"v": -42})") << qint64(-42);
    // 2^63 still parses, as an unsigned integer, but is one more than qint64 holds. Converted
    // without a range check it would come out as -9223372036854775808 instead of the fallback.
    QTest::newRow("integer beyond 64 bits")
        << QByteArray(R"({"v": 9223372036854775808})") << qint64(-99);
    QTest::newRow("whole real") << QByteArray(R"({"v": 7.0})") << qint64(-99);
    QTest::newRow("fraction text") << QByteArray(R"({"v": "7.5"})") << qint64(-99);
    QTest::newRow("hexadecimal") << QByteArray(R"({"v": "0x1F"})") << qint64(-99);
    QTest::newRow("too large") << QByteArray(R"({"v": "99999999999999999999"})") << qint64(-99);
    QTest::newRow("words") << QByteArray(R"({"v": "seven"})") << qint64(-99);
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << qint64(-99);
    QTest::newRow("boolean") << QByteArray(R"({"v": true})") << qint64(-99);
    QTest::newRow("null") << QByteArray(R"({"v": null})") << qint64(-99);
    QTest::newRow("list") << QByteArray(R"({"v": [7]})") << qint64(-99);
    QTest::newRow("absent") << QByteArray("{}") << qint64(-99);
    QTest::newRow("not an object") << QByteArray("[7]") << qint64(-99);
}

void JsonRulesTest::intFromTextForm()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, expected);
    const zq::json::Json held = holder(object);
    QCOMPARE(zq::json::intFromTextForm(held, "v", -99), expected);
    // The reader without a fallback gives none where this one falls back.
    const zq::json::Json *value = zq::json::find(held, "v");
    // With no pointer the fallback is taken directly, so integerFromTextForm() is not called
    // through a null pointer. Where there is a value, its empty result becomes -99 too, and both
    // readers must agree on every row.
    QCOMPARE(value ? zq::json::integerFromTextForm(*value).value_or(-99) : qint64(-99), expected);
}

void JsonRulesTest::equalsInteger_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<bool>("equal");

    QTest::newRow("1 is 1") << QByteArray(R"({"v": 1})") << qint64(1) << true;
    QTest::newRow("0 is 0") << QByteArray(R"({"v": 0})") << qint64(0) << true;
    QTest::newRow("-1 is -1") << QByteArray(R"({"v": -1})") << qint64(-1) << true;
    QTest::newRow("2 is not 1") << QByteArray(R"({"v": 2})") << qint64(1) << false;
    // Digits as text are refused here, although intFromTextForm() accepts them. Callers that
    // change from one function to the other change what they accept.
    QTest::newRow("text 1 is not 1") << QByteArray(R"({"v": "1"})") << qint64(1) << false;
    // A plain == of the library would call 1.0 equal to 1, so the kind of the value has to be
    // checked before its size.
    QTest::newRow("real 1.0 is not 1") << QByteArray(R"({"v": 1.0})") << qint64(1) << false;
    QTest::newRow("true is not 1") << QByteArray(R"({"v": true})") << qint64(1) << false;
    // Comparing with 0 shows that a missing member is not read as a default of zero.
    QTest::newRow("absent is not 0") << QByteArray("{}") << qint64(0) << false;
    QTest::newRow("null is not 0") << QByteArray(R"({"v": null})") << qint64(0) << false;
}

void JsonRulesTest::equalsInteger()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, integer);
    QFETCH(bool, equal);
    QCOMPARE(zq::json::equalsInteger(holder(object), "v", integer), equal);
}

void JsonRulesTest::integerOr_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<qint64>("expected"); // with a fallback of 4

    QTest::newRow("integer") << QByteArray(R"({"v": 2})") << qint64(2);
    QTest::newRow("negative") << QByteArray(R"({"v": -2})") << qint64(-2);
    QTest::newRow("absent") << QByteArray("{}") << qint64(4);
    QTest::newRow("digits as text") << QByteArray(R"({"v": "2"})") << qint64(4);
    QTest::newRow("real") << QByteArray(R"({"v": 2.0})") << qint64(4);
    // This value fits 64 unsigned bits only; cast to qint64 it would be -1, not the fallback.
    QTest::newRow("beyond 64 bits") << QByteArray(R"({"v": 18446744073709551615})") << qint64(4);
    QTest::newRow("largest of 64 bits")
        << QByteArray(R"({"v": 9223372036854775807})") << std::numeric_limits<qint64>::max();
    // Together with the row before it, this pins the exact edge: 2^63 - 1 is returned, 2^63 falls
    // back.
    QTest::newRow("one past the largest")
        << QByteArray(R"({"v": 9223372036854775808})") << qint64(4);
    QTest::newRow("smallest of 64 bits")
        << QByteArray(R"({"v": -9223372036854775808})") << std::numeric_limits<qint64>::min();
}

void JsonRulesTest::integerOr()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, expected);
    QCOMPARE(zq::json::integerOr(holder(object), "v", 4), expected);
}

void JsonRulesTest::maybeDeserialize_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("list");

    QTest::newRow("list as text") << QByteArray(R"({"v": "[{\"l1\":3,\"p1\":4}]"})")
                                  << QByteArray(R"([{"l1":3,"p1":4}])");
    QTest::newRow("object as text")
        << QByteArray(R"({"v": "{\"l1\":3}"})") << QByteArray(R"([{"l1":3}])");
    // A number inside a text is decoded and wrapped in a list, while the bare number 5 further
    // down gives an empty list. Only what came out of a text is wrapped whatever its kind; of the
    // values given directly, just an object is.
    QTest::newRow("number as text") << QByteArray(R"({"v": "5"})") << QByteArray("[5]");
    QTest::newRow("quoted text as text")
        << QByteArray(R"({"v": "\"x\""})") << QByteArray(R"(["x"])");
    // The text "null" decodes to a null, which is wrapped like any other decoded value. A real
    // null gives an empty list, so the two must not be treated alike.
    QTest::newRow("null as text") << QByteArray(R"({"v": "null"})") << QByteArray("[null]");
    // Text that cannot be decoded gives an empty list, not an exception.
    QTest::newRow("text that is not json")
        << QByteArray(R"({"v": "a:2:{s:8:"})") << QByteArray("[]");
    QTest::newRow("blanks only") << QByteArray(R"({"v": "   "})") << QByteArray("[]");
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << QByteArray("[]");
    // Only the member itself is decoded: the text "2" within the list stays a text.
    QTest::newRow("list") << QByteArray(R"({"v": [1, "2"]})") << QByteArray(R"([1,"2"])");
    QTest::newRow("object") << QByteArray(R"({"v": {"p2": 8}})") << QByteArray(R"([{"p2":8}])");
    QTest::newRow("number") << QByteArray(R"({"v": 5})") << QByteArray("[]");
    QTest::newRow("boolean") << QByteArray(R"({"v": true})") << QByteArray("[]");
    QTest::newRow("null") << QByteArray(R"({"v": null})") << QByteArray("[]");
    QTest::newRow("absent") << QByteArray("{}") << QByteArray("[]");
}

void JsonRulesTest::maybeDeserialize()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, list);
    QCOMPARE(
        QByteArray::fromStdString(zq::json::maybeDeserialize(holder(object), "v").dump()), list);
}

void JsonRulesTest::listOrObjectValues_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("list");

    QTest::newRow("list") << QByteArray(R"({"v": [101, 102]})") << QByteArray("[101,102]");
    // "9" comes before "1" in the result because the order is that of the reply. An object type
    // that sorts its keys would give [101,109] and fail here.
    QTest::newRow("object's values in order")
        << QByteArray(R"({"v": {"9": 109, "1": 101}})") << QByteArray("[109,101]");
    QTest::newRow("empty object") << QByteArray(R"({"v": {}})") << QByteArray("[]");
    // Text is not decoded here, in contrast to maybeDeserialize().
    QTest::newRow("list as text") << QByteArray(R"({"v": "[101]"})") << QByteArray("[]");
    QTest::newRow("number") << QByteArray(R"({"v": 101})") << QByteArray("[]");
    QTest::newRow("absent") << QByteArray("{}") << QByteArray("[]");
}

void JsonRulesTest::listOrObjectValues()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, list);
    QCOMPARE(
        QByteArray::fromStdString(zq::json::listOrObjectValues(holder(object), "v").dump()), list);
}

void JsonRulesTest::strictList_data()
{
    QTest::addColumn<QByteArray>("object");
    // The marker for failure is no bytes at all; an empty list as a result is the two bytes "[]",
    // so both can stand in one column.
    QTest::addColumn<QByteArray>("list"); // empty: the read fails

    QTest::newRow("list") << QByteArray(R"({"v": [101, "x"]})") << QByteArray(R"([101,"x"])");
    QTest::newRow("empty list") << QByteArray(R"({"v": []})") << QByteArray("[]");
    QTest::newRow("absent") << QByteArray("{}") << QByteArray("[]");
    QTest::newRow("object") << QByteArray(R"({"v": {"0": 101}})") << QByteArray();
    QTest::newRow("list as text") << QByteArray(R"({"v": "[101]"})") << QByteArray();
    // Null is refused though a missing member gives an empty list: only leaving the member out
    // means "no entries".
    QTest::newRow("null") << QByteArray(R"({"v": null})") << QByteArray();
}

void JsonRulesTest::strictList()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, list);
    if (list.isEmpty()) {
        // The check fails both when nothing is thrown and when the exception is of another type.
        QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, zq::json::strictList(holder(object), "v"));
    } else {
        QCOMPARE(QByteArray::fromStdString(zq::json::strictList(holder(object), "v").dump()), list);
    }
}

void JsonRulesTest::decodeObject_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("failure"); // empty: an object
    // A row without a failure must hold this name, since decodeObject() below reads "name" from
    // each object that decodes.
    QTest::newRow("object") << QString::fromUtf8(R"({"name":"Zoë"})") << QString();
    QTest::newRow("list") << "[]"
                          << "the reply is not a JSON object";
    QTest::newRow("html page") << "<html><body>Error</body></html>"
                               << "the reply is not JSON";
    QTest::newRow("empty") << ""
                           << "the reply is not JSON";
    QTest::newRow("cut short") << "{\"name\":\"Zo"
                               << "the reply is not JSON";
    // The decoder reports such a number as out of range, not as a syntax
    // error; it once escaped as another kind of exception.
    QTest::newRow("number too large for a double") << "{\"v\": 22222e2222222222}"
                                                   << "the reply holds a number too large to read";
    // The top value is no object either, but the number cannot be read at all, so the range
    // failure is the one told. 1e400 is past the largest double, about 1.8e308.
    QTest::newRow("bare number too large") << "1e400"
                                           << "the reply holds a number too large to read";
    // Nesting too deep is told before what else is wrong, wherever it is.
    const QString tooDeep = QString(zq::json::kMaxNesting + 1, QLatin1Char('['));
    // The limit in the sentence comes from the constant, so these rows still hold when kMaxNesting
    // changes.
    const QString deeper = QStringLiteral("the reply nests lists and objects deeper than %1 levels")
                               .arg(zq::json::kMaxNesting);
    QTest::newRow("not JSON, then too deep") << "{\"v\": x, \"w\": " + tooDeep << deeper;
    QTest::newRow("too deep, then cut short") << "{\"v\": " + tooDeep << deeper;
    // The number is out of range well before the brackets begin, so a decoder that stopped at the
    // first error would give the other sentence.
    QTest::newRow("too large, then too deep") << "{\"v\": 1e400, \"w\": " + tooDeep << deeper;
}

void JsonRulesTest::decodeObject()
{
    QFETCH(QString, text);
    QFETCH(QString, failure);
    // One plain sentence, never the internals of the decoder.
    QCOMPARE(failureOfDecoding(text), failure);
    if (failure.isEmpty())
        QCOMPARE(zq::json::decodeObject(text).at("name").get<QString>(), QString::fromUtf8("Zoë"));
}

void JsonRulesTest::decodeObjectReadsAsTheDecoder_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "{}";
    QTest::newRow("flat") << R"({"b": 1, "a": "x", "c": null, "d": true, "e": false})";
    // The first place, the last value.
    QTest::newRow("key twice") << R"({"a": 1, "b": 2, "a": {"c": [3]}})";
    QTest::newRow("key twice inside") << R"({"l": [{"x": 1, "x": 2}, {"y": [], "y": {}}]})";
    QTest::newRow("lists") << R"({"l": [[], [[]], [1, [2, [3, {}]]], [{"a": []}]]})";
    // The two raw strings join into one text. The integers cover each kind the library keeps: 7 is
    // unsigned, -7 signed, and 2^64, one past the unsigned range, becomes a real. The -0 is a
    // signed zero while 0 is unsigned, which only typedForm() tells apart.
    QTest::newRow("numbers")
        << R"({"n": [0, -0, 7, -7, 18446744073709551615, -9223372036854775808,)"
           R"( 18446744073709551616, 1.5, -0.0, 1e3, 2E-2, 0.1]})";
    // The doubled backslashes leave JSON escapes in the text, among them a surrogate pair that
    // makes one character. The last text has opening brackets that are never closed, which must
    // not count as nesting.
    QTest::newRow("texts") << QString::fromUtf8(
        "{\"t\": [\"\", \"Zoë\", \"\\u00e9\\ud83d\\ude00\", "
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"a[{\"]}");
    QTest::newRow("blanks") << " \t\n{ \"a\" :\r[ 1 , 2 ] } \n";
    QTest::newRow("rows of a league") << R"({"statistics": [{"player_id": 1001, "ratio": 0.5,)"
                                         R"( "playmates_L": [{"player_id": 1002, "count": 1}]},)"
                                         R"( {"player_id": 1002, "ratio": 1}], "matches_list": [)"
                                         R"({"match_number": 1, "player_1": 1001, "hide": 0}]})";
}

// The tree is the one that the JSON library itself makes of the same text.
void JsonRulesTest::decodeObjectReadsAsTheDecoder()
{
    QFETCH(QString, text);
    const Json expected = Json::parse(text.toStdString());
    // The typed forms are compared rather than the trees, so that the kinds of numbers and the
    // order of members count as well.
    QCOMPARE(typedForm(zq::json::decodeObject(text)), typedForm(expected));
}

// Copying or writing out a value recurses into it: a reply nested tens of
// thousands of levels deep ran the stack out. Up to kMaxNesting levels read
// as before; deeper ones are no JSON.
void JsonRulesTest::deepNestingIsNoJson()
{
    const auto nested = [](int depth) {
        // There is one pair of brackets fewer than the depth, because the object around the value
        // is a level itself: nested(3) gives "[[]]", three levels with the object.
        return QString(depth - 1, QLatin1Char('[')) + QString(depth - 1, QLatin1Char(']'));
    };
    const QString deepest
        = QStringLiteral("{\"v\":") + nested(zq::json::kMaxNesting) + QLatin1Char('}');
    QVERIFY(zq::json::decodeObject(deepest).at("v").is_array());
    const QString tooDeep
        = QStringLiteral("{\"v\":") + nested(zq::json::kMaxNesting + 1) + QLatin1Char('}');
    QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, zq::json::decodeObject(tooDeep));
    QVERIFY_THROWS_EXCEPTION(zq::json::ReadError,
        zq::json::decodeObject(QStringLiteral("{\"v\":") + nested(30000) + QLatin1Char('}')));

    // Brackets inside texts are no nesting.
    const QString bracketsInText
        = QStringLiteral("{\"v\":\"") + QString(1000, QLatin1Char('[')) + QStringLiteral("\\\"\"}");
    // The length is 1000 brackets and one quotation mark. That mark is escaped in the JSON, so it
    // also shows that an escaped quote does not end the text.
    QCOMPARE(zq::json::decodeObject(bracketsInText).at("v").get<std::string>().size(), 1001u);

    const Json deepText = {{"v", nested(30000).toStdString()}};
    // The same depth that makes decodeObject() throw gives an empty list here, as other
    // undecodable text does.
    QCOMPARE(zq::json::maybeDeserialize(deepText, "v"), Json::array());
    // The text is decoded on its own, so the object that holds it is not counted and the lists may
    // use all kMaxNesting levels.
    const Json deepestText = {
        {"v", std::string(zq::json::kMaxNesting, '[') + std::string(zq::json::kMaxNesting, ']')}};
    // The outermost list comes back as it is, with the next list as its one element; a refused
    // text would have size 0.
    QCOMPARE(zq::json::maybeDeserialize(deepestText, "v").size(), 1u);
}

void JsonRulesTest::requestBodyKeepsTheGivenOrder()
{
    const QByteArray body
        = zq::json::requestBody({{"url", QString::fromUtf8("https://klub.example/dvůr")},
            {"old_url", QString()}, {"tournament_id", 7}, {"active", true}});
    QCOMPARE(body,
        QString::fromUtf8(
            R"({"url":"https://klub.example/dvůr","old_url":"","tournament_id":7,"active":true})")
            .toUtf8());
    // A reply decoded and written again keeps the server's key order.
    QCOMPARE(zq::json::toBytes(Json::parse(R"({"z":1,"a":{"y":2,"b":3}})")),
        QByteArray(R"({"z":1,"a":{"y":2,"b":3}})"));
}

// The guiless main makes a QCoreApplication, so the tests need no display. The .moc file is
// included after the class because Q_OBJECT stands in a source file, and the generated code needs
// the full class definition.
QTEST_GUILESS_MAIN(JsonRulesTest)
#include "tst_json_rules.moc"
