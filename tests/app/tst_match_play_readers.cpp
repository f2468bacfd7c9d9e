// The readers of match play: the final's pairing and score in every form
// they arrive in, the winning pair, players' names from the standings, the
// match record and the score typed in a field.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/providers/match_record.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_detail.h"
#include "app/widgets/score_field.h"

using namespace zq::app;

using zq::json::Json;

// score_data() uses this type as a column, so Qt's meta-type system has to know it: each cell is
// stored and fetched again by its type. The declaration stands at global scope, outside the
// unnamed namespace and ahead of its first use.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Dereferences the current localisation, which initTestCase() sets to English. Qt Test runs
// initTestCase() before the _data slots, so those may build their expected texts from it; a static
// initialiser could not.
const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

// The value of "v" in the JSON object `object`, or null for "{}".
Json valueOf(const QByteArray &object)
{
    const Json holder = Json::parse(object.toStdString());
    const Json *value = zq::json::find(holder, "v");
    // Returns a copy, because `value` points into `holder`, which ends with this function. An
    // absent "v" and a "v" that is null both reach the readers as a null value.
    return value ? *value : Json();
}

// One table for several readers, with rows that set their rules apart: 101 twice under different
// names, 102 as text, 103 without a name, 104 with a null name, an id that is no integer, and a
// bare 7 that is no row at all. A changed row shifts the expectations of playerNamesTable(),
// winnersLine() and both settings page tests.
const char *const kStandings = R"([
    {"player_id": 101, "display_name": "Jana"},
    {"player_id": "102", "display_name": "Tomáš"},
    {"player_id": 103},
    {"player_id": 104, "display_name": null},
    {"player_id": 101, "display_name": "Jana N."},
    {"player_id": "x", "display_name": "Nobody"},
    7
])";

} // namespace

// Apart from three plain tests, each slot here is driven by the _data slot of the same name plus
// suffix. The test fetches its cells by column name, and a column whose name or type differs from
// the QFETCH fails at run time, not when compiling.
class MatchPlayReadersTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the other slots and their tables. Without it en() would depend on
    // whatever language happened to be current.
    void initTestCase()
    {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }

    void finalResult_data();
    void finalResult();
    void finalPairing_data();
    void finalPairing();
    void winningPair_data();
    void winningPair();
    void idealCoupleLineEscapesNames();

    void playerNamesTable();
    void playerNameOfTheSettingsPage_data();
    void playerNameOfTheSettingsPage();
    void winnersLine_data();
    void winnersLine();
    void idealCoupleOfTheSettingsPage_data();
    void idealCoupleOfTheSettingsPage();

    void matchRecord_data();
    void matchRecord();
    void matchesOfTheDetail();

    void score_data();
    void score();
};

// `present` is a column of its own because the scores cannot tell a missing result from a real
// 0:0: both read as 0 and 0.
void MatchPlayReadersTest::finalResult_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("present");
    QTest::addColumn<qint64>("result1");
    QTest::addColumn<qint64>("result2");

    QTest::newRow("absent") << QByteArray("{}") << false << 0ll << 0ll;
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << false << 0ll << 0ll;
    QTest::newRow("blanks only") << QByteArray(R"({"v": "   "})") << false << 0ll << 0ll;
    QTest::newRow("text of an empty list") << QByteArray(R"({"v": "[]"})") << false << 0ll << 0ll;
    QTest::newRow("empty list") << QByteArray(R"({"v": []})") << false << 0ll << 0ll;
    QTest::newRow("null") << QByteArray(R"({"v": null})") << false << 0ll << 0ll;
    QTest::newRow("a number") << QByteArray(R"({"v": 21})") << false << 0ll << 0ll;
    QTest::newRow("a boolean") << QByteArray(R"({"v": true})") << false << 0ll << 0ll;
    // The text is valid JSON here, but it holds a number, and neither an object nor a list comes
    // out of it. The next row fails a step earlier, as 21:15 does not parse.
    QTest::newRow("text of a number") << QByteArray(R"({"v": "21"})") << false << 0ll << 0ll;
    QTest::newRow("text that is no JSON") << QByteArray(R"({"v": "21:15"})") << false << 0ll << 0ll;
    QTest::newRow("canonical text")
        << QByteArray(R"({"v": "{\"result_1\":21,\"result_2\":15}"})") << true << 21ll << 15ll;
    // A score that is missing or null reads as 0 and leaves the other one as it is, so this gives
    // 0:15 and not an empty result.
    QTest::newRow("text with one score absent")
        << QByteArray(R"({"v": "{\"result_2\":15}"})") << true << 0ll << 15ll;
    QTest::newRow("text with one score null")
        << QByteArray(R"({"v": "{\"result_1\":null,\"result_2\":3}"})") << true << 0ll << 3ll;
    // An object without scores is a result of 0:0.
    QTest::newRow("text of an empty object") << QByteArray(R"({"v": "{}"})") << true << 0ll << 0ll;
    QTest::newRow("text with both scores null")
        << QByteArray(R"({"v": "{\"result_1\":null,\"result_2\":null}"})") << true << 0ll << 0ll;
    QTest::newRow("text with both scores blank (read from their text form)")
        << QByteArray(R"({"v": "{\"result_1\":\"\",\"result_2\":\" \"}"})") << true << 0ll << 0ll;
    QTest::newRow("empty object") << QByteArray(R"({"v": {}})") << true << 0ll << 0ll;
    QTest::newRow("a real 0:0 final")
        << QByteArray(R"({"v": "{\"result_1\":0,\"result_2\":0}"})") << true << 0ll << 0ll;
    QTest::newRow("digits as texts (read from their text form)")
        << QByteArray(R"({"v": "{\"result_1\":\"7\",\"result_2\":\"5\"}"})") << true << 7ll << 5ll;
    // Only that one score is lost: 7.0 is a JSON real, not an integer, so the result is 0:5 and
    // still counts as present.
    QTest::newRow("a score with a fraction reads as 0")
        << QByteArray(R"({"v": "{\"result_1\":7.0,\"result_2\":5}"})") << true << 0ll << 5ll;
    QTest::newRow("a boolean score reads as 0")
        << QByteArray(R"({"v": "{\"result_1\":true,\"result_2\":5}"})") << true << 0ll << 5ll;
    // In this notation s:8 announces a text of eight characters, the length of result_1, and i: an
    // integer. It is not JSON, so the scores are picked out by their key entries.
    QTest::newRow("serialised array")
        << QByteArray(R"({"v": "a:2:{s:8:\"result_1\";i:21;s:8:\"result_2\";i:15;}"})") << true
        << 21ll << 15ll;
    // The entries are found by key and not by position: result_2 comes first here, yet the result
    // is 11:9.
    QTest::newRow("serialised array, entries anywhere in the text")
        << QByteArray(R"({"v": "x s:8:\"result_2\";i:9; y s:8:\"result_1\";i:11;"})") << true
        << 11ll << 9ll;
    // Both entries are required in the serialised form. A JSON object without result_2 would read
    // it as 0; here the whole result is empty.
    QTest::newRow("serialised array without result_2")
        << QByteArray(R"({"v": "a:1:{s:8:\"result_1\";i:21;}"})") << false << 0ll << 0ll;
    QTest::newRow("serialised keys are case-sensitive")
        << QByteArray(R"({"v": "a:2:{s:8:\"Result_1\";i:21;s:8:\"result_2\";i:15;}"})") << false
        << 0ll << 0ll;
    // The first number has twenty digits, while the largest qint64 is 9223372036854775807. The
    // whole result is dropped, even though result_2 is readable.
    QTest::newRow("serialised number beyond 64 bits") << QByteArray(
        R"({"v": "a:2:{s:8:\"result_1\";i:99999999999999999999;s:8:\"result_2\";i:1;}"})")
                                                      << false << 0ll << 0ll;
    QTest::newRow("object rather than text")
        << QByteArray(R"({"v": {"result_1": 21, "result_2": 15}})") << true << 21ll << 15ll;
    // Digits sent as text count inside an object too, and blanks around them are ignored: " 15 "
    // reads as 15.
    QTest::newRow("object with digits as texts")
        << QByteArray(R"({"v": {"result_1": "21", "result_2": " 15 "}})") << true << 21ll << 15ll;
    // The second item must not overwrite anything: were it read as well, result_1 would become 1.
    QTest::newRow("list whose first item is the object")
        << QByteArray(R"({"v": [{"result_1": 21, "result_2": 15}, {"result_1": 1}]})") << true
        << 21ll << 15ll;
    QTest::newRow("text of such a list")
        << QByteArray(R"({"v": "[{\"result_1\":21,\"result_2\":15}]"})") << true << 21ll << 15ll;
    // The first item alone decides. The reader does not search on for a usable object, so the
    // 21:15 behind the 5 is not found.
    QTest::newRow("list whose first item is a number")
        << QByteArray(R"({"v": [5, {"result_1": 21, "result_2": 15}]})") << false << 0ll << 0ll;
    // 5000000000 does not fit in 32 bits, so this row fails if a score is narrowed to int anywhere
    // on the way.
    QTest::newRow("64-bit scores")
        << QByteArray(R"({"v": "{\"result_1\":5000000000,\"result_2\":1}"})") << true
        << 5000000000ll << 1ll;
    // Held as text, a list nested this deep once ran the stack out when it
    // was copied; it counts as text that is not JSON.
    QTest::newRow("text of a list nested too deeply") << (QByteArray(R"({"v": ")")
        + QByteArray(30000, '[') + QByteArray(30000, ']') + QByteArray(R"("})"))
                                                      << false << 0ll << 0ll;
}

void MatchPlayReadersTest::finalResult()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, present);
    QFETCH(qint64, result1);
    QFETCH(qint64, result2);

    const FinalResult result = parseFinalResult(valueOf(object));
    // Rows without a result check the scores as well: an empty result still has to answer 0 for
    // both.
    QCOMPARE(!result.isEmpty(), present);
    QCOMPARE(result.result1(), result1);
    QCOMPARE(result.result2(), result2);
}

// The ids are listed in the order l1, p1, l2, p2, which finalPairing() rebuilds from the fields.
// Rows without a pairing leave the list empty, and it is not compared.
void MatchPlayReadersTest::finalPairing_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QList<qint64>>("ids");

    const QList<qint64> pairing{3, 4, 5, 6};
    QTest::newRow("list") << QByteArray(R"({"v": [{"l1":3,"p1":4,"l2":5,"p2":6}]})") << true
                          << pairing;
    QTest::newRow("text of a one-item list")
        << QByteArray(R"({"v": "[{\"l1\":3,\"p1\":4,\"l2\":5,\"p2\":6}]"})") << true << pairing;
    QTest::newRow("bare object") << QByteArray(R"({"v": {"l1":3,"p1":4,"l2":5,"p2":6}})") << true
                                 << pairing;
    QTest::newRow("text of the object")
        << QByteArray(R"({"v": "{\"l1\":3,\"p1\":4,\"l2\":5,\"p2\":6}"})") << true << pairing;
    QTest::newRow("ids as texts") << QByteArray(R"({"v": [{"l1":"3","p1":"4","l2":"5","p2":"6"}]})")
                                  << true << pairing;
    QTest::newRow("only the first item counts")
        << QByteArray(R"({"v": [{"l1":3,"p1":4,"l2":5,"p2":6}, {"l1":9}]})") << true << pairing;
    // The text "x", the real 5.5 and the absent p2 show three ways to have no usable id. Each
    // becomes 0 alone, so the pairing is still there as 3, 0, 0, 0.
    QTest::newRow("absent or unreadable ids read as 0")
        << QByteArray(R"({"v": [{"l1":3,"p1":"x","l2":5.5}]})") << true
        << QList<qint64>{3, 0, 0, 0};
    QTest::newRow("64-bit ids") << QByteArray(R"({"v": [{"l1":5000000001,"p1":2,"l2":3,"p2":4}]})")
                                << true << QList<qint64>{5000000001, 2, 3, 4};
    QTest::newRow("absent") << QByteArray("{}") << false << QList<qint64>{};
    QTest::newRow("empty list") << QByteArray(R"({"v": []})") << false << QList<qint64>{};
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << false << QList<qint64>{};
    QTest::newRow("text that is no JSON")
        << QByteArray(R"({"v": "[{"})") << false << QList<qint64>{};
    QTest::newRow("first item a number")
        << QByteArray(R"({"v": [7, {"l1":3,"p1":4,"l2":5,"p2":6}]})") << false << QList<qint64>{};
    QTest::newRow("a number") << QByteArray(R"({"v": 7})") << false << QList<qint64>{};
}

void MatchPlayReadersTest::finalPairing()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, present);
    QFETCH(QList<qint64>, ids);

    const std::optional<FinalPairing> pairing = FinalPairing::fromFinalFour(valueOf(object));
    // A failed QCOMPARE leaves the test function, so the ids below are compared only where a
    // pairing was both expected and found.
    QCOMPARE(pairing.has_value(), present);
    if (pairing)
        QCOMPARE((QList<qint64>{pairing->l1, pairing->p1, pairing->l2, pairing->p2}), ids);
}

// Pair 1 wins only with strictly more points; everything else, a tie included, goes to pair 2.
// There is no third outcome for a draw.
void MatchPlayReadersTest::winningPair_data()
{
    QTest::addColumn<qint64>("result1");
    QTest::addColumn<qint64>("result2");
    QTest::addColumn<bool>("pairOne");

    QTest::newRow("pair 1 scored more") << 21ll << 15ll << true;
    QTest::newRow("pair 2 scored more") << 15ll << 21ll << false;
    QTest::newRow("a tie names pair 2") << 6ll << 6ll << false;
    QTest::newRow("0:0 names pair 2") << 0ll << 0ll << false;
}

void MatchPlayReadersTest::winningPair()
{
    QFETCH(qint64, result1);
    QFETCH(qint64, result2);
    QFETCH(bool, pairOne);

    const FinalPairing pairing{1, 2, 3, 4};
    // The leading :: is needed: inside this class the plain name means the test slot, which hides
    // the free function. With four different ids, 21:15 must give 1 and 2, and 6:6 must give 3 and
    // 4, so a mix of the pairs would show.
    const auto winners = ::winningPair(pairing, FinalResult(result1, result2));
    QCOMPARE(winners,
        pairOne ? std::make_pair(qint64(1), qint64(2)) : std::make_pair(qint64(3), qint64(4)));
}

void MatchPlayReadersTest::idealCoupleLineEscapesNames()
{
    const QString line
        = idealCoupleLine(en(), QStringLiteral("<img src=x>"), QStringLiteral("A&B"));
    // The line is rich text, so the names must be escaped before the bold tags go round them;
    // otherwise the first name would be taken as an image tag. The sign joining the two names is
    // written as an entity as well.
    QCOMPARE(line,
        en().winner_category_ideal_couple().toHtmlEscaped()
            + QStringLiteral("<b>&lt;img src=x&gt;</b> &amp; <b>A&amp;B</b>!"));
}

void MatchPlayReadersTest::playerNamesTable()
{
    const PlayerNames names = PlayerNames::fromStatistics(Json::parse(kStandings));
    // A later row replaces an earlier one; ids sent as text count.
    QCOMPARE(names.find(101), std::optional<QString>("Jana N."));
    QCOMPARE(names.find(102), std::optional<QString>("Tomáš"));
    // Rows without a name add none.
    QCOMPARE(names.find(103), std::nullopt);
    // A null name is treated like a missing one: the lookup gives no value, not an empty text.
    QCOMPARE(names.find(104), std::nullopt);
    // An id that is no integer is 0.
    QCOMPARE(names.find(0), std::optional<QString>("Nobody"));
    QCOMPARE(names.nameOr(999, "fallback"), QStringLiteral("fallback"));

    // The same standings sent as text read alike; anything else is empty.
    const PlayerNames fromText
        = PlayerNames::fromStatistics(Json(std::string(R"([{"player_id":5,"display_name":"E"}])")));
    // The Json built from a std::string above is one JSON text, not a parsed list, so
    // fromStatistics() has to parse it itself.
    QCOMPARE(fromText.find(5), std::optional<QString>("E"));
    // Text that does not parse gives an empty table, and so does a null value; neither may throw.
    QVERIFY(PlayerNames::fromStatistics(Json("not json")).isEmpty());
    QVERIFY(PlayerNames::fromStatistics(Json()).isEmpty());
}

// This lookup follows other rules than PlayerNames. The first matching row wins, so 101 is "Jana"
// and not "Jana N.", and a player_id has to be a JSON integer. Merging the two lookups would
// change the names shown.
void MatchPlayReadersTest::playerNameOfTheSettingsPage_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("name");

    QTest::newRow("integer id") << QByteArray(R"({"v": 101})") << "Jana";
    // The conversion goes one way: the id asked for may be text, while the player_id in the row
    // may not. That is why "101" finds its row and 102 in the next case does not.
    QTest::newRow("id as text matches an integer player_id")
        << QByteArray(R"({"v": "101"})") << "Jana";
    QTest::newRow("a player_id sent as text never matches")
        << QByteArray(R"({"v": 102})") << en().unknown_player();
    QTest::newRow("row without a name") << QByteArray(R"({"v": 103})") << en().unknown_player();
    QTest::newRow("no such row") << QByteArray(R"({"v": 999})") << en().unknown_player();
    QTest::newRow("id not an integer") << QByteArray(R"({"v": "abc"})") << en().unknown_player();
    QTest::newRow("absent id") << QByteArray("{}") << en().unknown_player();
}

void MatchPlayReadersTest::playerNameOfTheSettingsPage()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, name);

    // Kept in a named variable because find() returns a pointer into it. For the absent id that
    // pointer is null, and the lookup must answer with the unknown player text.
    const Json holder = Json::parse(object.toStdString());
    QCOMPARE(getPlayerNameById(zq::json::find(holder, "v"), Json::parse(kStandings), en()), name);
}

// The label follows the number of winner ids, not the number of names found. The one id 101
// matches two rows and so gives two names after the singular label.
void MatchPlayReadersTest::winnersLine_data()
{
    QTest::addColumn<QByteArray>("winners");
    QTest::addColumn<QString>("line");

    QTest::newRow("one winner") << QByteArray("[101]")
                                << en().winner_singular() + ": Jana, Jana N.";
    // 104 has a null name and adds nothing, not even a separator, yet it counts as a second id and
    // makes the label plural.
    QTest::newRow("two winners in the order of the rows")
        << QByteArray("[104, 101]") << en().winner_plural() + ": Jana, Jana N.";
    QTest::newRow("one winner without a row")
        << QByteArray("[999]") << en().winner_singular() + ": ";
    // Unlike getPlayerNameById(), this reader does not convert the winner's id: "101" does not
    // equal the integer 101, and 999 has no row. No names are left, but two ids still give the
    // plural.
    QTest::newRow("ids as text match no integer player_id")
        << QByteArray(R"(["101", 999])") << en().winner_plural() + ": ";
    QTest::newRow("no winner ids") << QByteArray("[]") << en().winner_singular() + ": ";
}

void MatchPlayReadersTest::winnersLine()
{
    QFETCH(QByteArray, winners);
    QFETCH(QString, line);

    // The :: reaches the free function past the slot of the same name, as in winningPair().
    QCOMPARE(
        ::winnersLine(Json::parse(winners.toStdString()), Json::parse(kStandings), en()), line);
    QVERIFY(getWinnerNames(Json::parse("[101]"), Json::array()).isEmpty());
}

void MatchPlayReadersTest::idealCoupleOfTheSettingsPage_data()
{
    QTest::addColumn<QByteArray>("finalFour");
    QTest::addColumn<QByteArray>("finalResult");
    QTest::addColumn<QString>("line");

    const QString label = en().winner_category_ideal_couple();
    const QString unknown = en().unknown_player();
    // The outer quotes belong to the JSON, so final_four arrives as text holding a list. With
    // 21:15 the winners are 101 and 104: the first row for 101 gives Jana, and the null name of
    // 104 gives the unknown player text.
    const QByteArray pairing = R"("[{\"l1\":101,\"p1\":104,\"l2\":\"102\",\"p2\":999}]")";
    QTest::newRow("pair 1 wins; a row without a name")
        << pairing << QByteArray(R"("{\"result_1\":21,\"result_2\":15}")")
        << label + "<b>Jana</b> &amp; <b>" + unknown + "</b>!";
    // "102" matches only a player_id sent as the integer 102; 999 has no row.
    QTest::newRow("a tie names pair 2")
        << pairing << QByteArray(R"("{\"result_1\":6,\"result_2\":6}")")
        << label + "<b>" + unknown + "</b> &amp; <b>" + unknown + "</b>!";
    // An empty expected line stands for no line at all, which the test checks through has_value().
    // A missing result and a missing pairing are each enough for that.
    QTest::newRow("no result") << pairing << QByteArray(R"("")") << QString();
    QTest::newRow("no pairing") << QByteArray("[5]")
                                << QByteArray(R"("{\"result_1\":21,\"result_2\":15}")")
                                << QString();
}

void MatchPlayReadersTest::idealCoupleOfTheSettingsPage()
{
    QFETCH(QByteArray, finalFour);
    QFETCH(QByteArray, finalResult);
    QFETCH(QString, line);

    // The detail is built as a local because TournamentDetail is given its address; it has to
    // outlive the call that reads it.
    Json detail = Json::object();
    detail["final_four"] = Json::parse(finalFour.toStdString());
    detail["final_result"] = Json::parse(finalResult.toStdString());
    detail["statistics"] = Json::parse(kStandings);
    const auto built = buildIdealCoupleWinner(TournamentDetail(&detail), en());
    QCOMPARE(built.has_value(), !line.isEmpty());
    if (built)
        QCOMPARE(*built, line);
}

// A match is to play when its number is above 0, played is 1, hide is not set and both scores are
// 0. Each row that expects false breaks one of these conditions, so a failing row points at the
// condition that changed.
void MatchPlayReadersTest::matchRecord_data()
{
    QTest::addColumn<QByteArray>("match");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<bool>("toPlay");

    QTest::newRow("waits for its score")
        << QByteArray(R"({"match_number":7,"played":1,"hide":0,"result_1":0,"result_2":0})") << 7ll
        << true;
    QTest::newRow("digits as texts") << QByteArray(
        R"({"match_number":"7","played":"1","hide":"0","result_1":"0","result_2":"0"})")
                                     << 7ll << true;
    // Absent hide and scores count as 0, which here means visible and without a score.
    QTest::newRow("scores and hide absent")
        << QByteArray(R"({"match_number":7,"played":1})") << 7ll << true;
    // One score other than 0 is enough: 0:3 is an entered score, so the match no longer waits for
    // one.
    QTest::newRow("one score entered")
        << QByteArray(R"({"match_number":7,"played":1,"hide":0,"result_1":0,"result_2":3})") << 7ll
        << false;
    QTest::newRow("hidden") << QByteArray(
        R"({"match_number":7,"played":1,"hide":1,"result_1":0,"result_2":0})")
                            << 7ll << false;
    QTest::newRow("not drawn") << QByteArray(
        R"({"match_number":7,"played":0,"hide":0,"result_1":0,"result_2":0})")
                               << 7ll << false;
    // 1.0 is a JSON real and does not count as the integer 1, so the match is treated as not
    // drawn.
    QTest::newRow("played as a real")
        << QByteArray(R"({"match_number":7,"played":1.0,"result_1":0,"result_2":0})") << 7ll
        << false;
    QTest::newRow("no match number")
        << QByteArray(R"({"played":1,"hide":0,"result_1":0,"result_2":0})") << 0ll << false;
    // The number is handed on as -2 and not turned into 0; it is isToPlay() that refuses it.
    QTest::newRow("negative match number")
        << QByteArray(R"({"match_number":-2,"played":1,"result_1":0,"result_2":0})") << -2ll
        << false;
    QTest::newRow("64-bit match number")
        << QByteArray(R"({"match_number":5000000000,"played":1})") << 5000000000ll << true;
}

void MatchPlayReadersTest::matchRecord()
{
    QFETCH(QByteArray, match);
    QFETCH(qint64, number);
    QFETCH(bool, toPlay);

    const MatchRecord record(Json::parse(match.toStdString()));
    QCOMPARE(record.matchNumber(), number);
    QCOMPARE(record.isToPlay(), toPlay);
}

void MatchPlayReadersTest::matchesOfTheDetail()
{
    // The three raw literals join into one document in which matches_list is itself text. It holds
    // two matches with a bare 5 between them.
    const Json detail = Json::parse(R"({"matches_list": "[{\"match_number\":3,\"player_1\":)"
                                    R"(\"101\",\"player_2\":102,\"player_3\":\"x\"}, 5,)"
                                    R"( {\"match_number\":4}]"})");
    const QList<MatchRecord> matches = MatchRecord::listOf(TournamentDetail(&detail));
    // The 5 is skipped and leaves no empty record, so the match after it moves up to index 1. This
    // check comes first because a failure ends the test before matches[1] could be read out of
    // range.
    QCOMPARE(matches.size(), 2);
    QCOMPARE(matches[0].matchNumber(), 3);
    QCOMPARE(matches[0].player1(), 101);
    QCOMPARE(matches[0].player2(), 102);
    QCOMPARE(matches[0].player3(), 0);
    QCOMPARE(matches[0].player4(), 0);
    // Readers that compare JSON integers see the value as it arrived.
    QVERIFY(!matches[0].equalsInteger(match_keys::player_1, 101));
    // player1() converted the text "101" above, whereas equalsInteger() looks at the raw value:
    // the text fails and the integer 102 passes.
    QVERIFY(matches[0].equalsInteger(match_keys::player_2, 102));
    QCOMPARE(matches[1].matchNumber(), 4);

    const Json none = Json::parse(R"({"matches_list": 5})");
    QVERIFY(MatchRecord::listOf(TournamentDetail(&none)).isEmpty());
    // A detail made from a null pointer is valid input and has no matches, just like a
    // matches_list that is no list.
    QVERIFY(MatchRecord::listOf(TournamentDetail(nullptr)).isEmpty());
}

// An empty optional means the text is no score. That keeps a blank field apart from a typed 0,
// which is a score of its own.
void MatchPlayReadersTest::score_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("score");

    QTest::newRow("zero") << "0" << std::optional<qint64>(0);
    QTest::newRow("a score") << "21" << std::optional<qint64>(21);
    QTest::newRow("blanks around") << " 6 " << std::optional<qint64>(6);
    QTest::newRow("leading zeros") << "007" << std::optional<qint64>(7);
    // The upper limit is the largest signed 32-bit number, although the score is held in 64 bits.
    // One more, 2147483648, is refused further down.
    QTest::newRow("the largest score") << "2147483647" << std::optional<qint64>(2147483647);
    // The two characters are the digits 1 and 2 of that script, so they read as 12 like their
    // ASCII forms.
    QTest::newRow("Arabic-Indic digits")
        << QStringLiteral("\u0661\u0662") << std::optional<qint64>(12);
    QTest::newRow("blank") << "" << std::optional<qint64>();
    QTest::newRow("blanks only") << "   " << std::optional<qint64>();
    QTest::newRow("letters") << "abc" << std::optional<qint64>();
    QTest::newRow("digits and a letter") << "4a" << std::optional<qint64>();
    QTest::newRow("minus sign") << "-3" << std::optional<qint64>();
    // A sign is refused even where the number would be in range. Qt's own text-to-number
    // conversion accepts "+3", so that conversion alone would not satisfy this row.
    QTest::newRow("plus sign") << "+3" << std::optional<qint64>();
    QTest::newRow("decimal") << "3.5" << std::optional<qint64>();
    QTest::newRow("decimal comma") << "3,0" << std::optional<qint64>();
    QTest::newRow("blank inside") << "1 2" << std::optional<qint64>();
    QTest::newRow("out of range") << "2147483648" << std::optional<qint64>();
    // This number exceeds 64 bits too, so an overflow during conversion must also end as no score
    // and not as a wrapped value.
    QTest::newRow("far out of range") << "99999999999999999999999" << std::optional<qint64>();
    // Unicode gives the superscript two a digit value, but it is not a decimal digit, and only
    // decimal digits count.
    QTest::newRow("superscript digit") << QStringLiteral("\u00B2") << std::optional<qint64>();
}

void MatchPlayReadersTest::score()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, score);
    QCOMPARE(parseScore(text), score);
}

// Starts a QCoreApplication without a GUI, which is enough as the tests call plain functions. A
// test that creates a widget, such as the score field itself, would need QTEST_MAIN.
QTEST_GUILESS_MAIN(MatchPlayReadersTest)
#include "tst_match_play_readers.moc"
