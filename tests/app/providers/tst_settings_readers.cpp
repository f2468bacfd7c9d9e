// The readers of the settings in the tournament detail: each setting with
// the value an absent or unreadable one stands for, the location, the rule of
// changes after closing, the offered types and the winners.
#include <QtTest/QtTest>

#include "app/providers/tournament_detail.h"

using namespace zq::app;

using zq::json::Json;

namespace {

// The present moment as the tests see it. isOpenForChanges() takes the time as an argument, so the
// rows around the 24-hour limit give the same result whenever they run.
constexpr qint64 kNowMs = 1745330400000;

// Writes a moment as local time in the text form used for close_date. The seconds are the finest
// part, and kNowMs is a whole number of seconds, so nothing is lost at the exact 24-hour limit.
QString localTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Each test parses a small JSON text and reads it through a TournamentDetail, which is given the
// address of the Json. The Json is therefore a local variable declared before the view and
// outlives it. Reading is lenient: a missing or odd value ends in a default, an empty list or no
// location, not in an exception.
class SettingsReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void settings_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("setting");
        // The expected value of a setting, both when its key is absent and, in the rows below,
        // when the value found there cannot be used.
        QTest::addColumn<qint64>("value");
        // Absent: the value shown and sent.
        const QList<QPair<const char *, qint64>> absent
            = {{"courts_available", 1}, {"tournament_type", 21}, {"average_result", 10},
                {"announce_round_end", 0}, {"games_hour", 10}, {"whole_names", 0},
                {"max_players", 0}, {"allow_input_results", 0}, {"visibility", 1},
                {"two_special_group", 0}, {"two_out_group", 0}, {"special_group_can_win", 2},
                {"minimum_matches", 3}, {"temp_suspend_winner", 1}, {"min_not_playing", 1},
                {"play_final_match", 1}, {"payment_display", 1}, {"new_post", 0}};
        // Gives one row for each listed setting, all reading the empty object. A new setting needs
        // an entry here and a reader of the same name in settings().
        for (const auto &[key, value] : absent)
            QTest::addRow("%s absent", key) << "{}" << key << value;
        QTest::newRow("text form") << R"({"games_hour":"6"})"
                                   << "games_hour" << qint64(6);
        // The text is present but is no number, so the result is 10, the value for an absent
        // games_hour, and not 0.
        QTest::newRow("text form, not a number") << R"({"games_hour":"six"})"
                                                 << "games_hour" << qint64(10);
        // The number is passed on as found. The reader does not force it into the range the
        // drop-down offers.
        QTest::newRow("courts outside the drop-down") << R"({"courts_available":12})"
                                                      << "courts_available" << qint64(12);
        // This setting is on only when it equals the integer 1. The text "1" therefore gives 0,
        // while games_hour above accepts its number as text.
        QTest::newRow("equals 1, text does not") << R"({"two_special_group":"1"})"
                                                 << "two_special_group" << qint64(0);
        QTest::newRow("equals 1") << R"({"two_out_group":1})"
                                  << "two_out_group" << qint64(1);
        // The text "0" is not taken as 0 but ignored, which leaves the absent value 1. A reader
        // that accepted text would give the opposite answer.
        QTest::newRow("as held, text is not held") << R"({"min_not_playing":"0"})"
                                                   << "min_not_playing" << qint64(1);
        QTest::newRow("as held") << R"({"min_not_playing":0})"
                                 << "min_not_playing" << qint64(0);
        // 4.0 is a real number and not an integer, so it is ignored too and the absent value 3 is
        // returned.
        QTest::newRow("as held, real") << R"({"minimum_matches":4.0})"
                                       << "minimum_matches" << qint64(3);
    }
    void settings()
    {
        QFETCH(QString, detail);
        QFETCH(QString, setting);
        QFETCH(qint64, value);
        const Json json = Json::parse(detail.toStdString());
        const TournamentDetail view(&json);
        // Maps the name in the row to the method that reads it. The lambdas hold a reference to
        // view, so they must not outlive this function.
        const QHash<QString, std::function<qint64()>> readers = {
            {"courts_available", [&] { return view.courtsAvailable(); }},
            {"tournament_type", [&] { return view.tournamentType(); }},
            {"average_result", [&] { return view.averageResult(); }},
            {"announce_round_end", [&] { return view.announceRoundEnd(); }},
            {"games_hour", [&] { return view.gamesHour(); }},
            {"whole_names", [&] { return view.wholeNames(); }},
            {"max_players", [&] { return view.maxPlayers(); }},
            {"allow_input_results", [&] { return view.allowInputResults(); }},
            {"visibility", [&] { return view.visibility(); }},
            {"two_special_group", [&] { return view.twoSpecialGroup(); }},
            {"two_out_group", [&] { return view.twoOutGroup(); }},
            {"special_group_can_win", [&] { return view.specialGroupCanWin(); }},
            {"minimum_matches", [&] { return view.minimumMatches(); }},
            {"temp_suspend_winner", [&] { return view.tempSuspendWinner(); }},
            {"min_not_playing", [&] { return view.minNotPlaying(); }},
            {"play_final_match", [&] { return view.playFinalMatch(); }},
            {"payment_display", [&] { return view.paymentDisplay(); }},
            {"new_post", [&] { return view.newPost(); }},
        };
        // Looking up an unknown name in the constant hash would return an empty function, and
        // calling that throws. This check reports a misspelt row as a plain failure instead.
        QVERIFY(readers.contains(setting));
        QCOMPARE(readers[setting](), value);
    }

    void location_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("numbers") << R"({"latitude":50.0755,"longitude":14.4378})" << true << 50.0755
                                 << 14.4378;
        // Coordinates may also come as text, and the blank before -33.86 does no harm.
        QTest::newRow("texts") << R"({"latitude":" -33.86","longitude":"151.21"})" << true << -33.86
                               << 151.21;
        // Half a location is none: without a latitude the longitude is dropped as well.
        QTest::newRow("latitude absent") << R"({"longitude":14.4})" << false << 0.0 << 0.0;
        QTest::newRow("not a number")
            << R"({"latitude":"north","longitude":14.4})" << false << 0.0 << 0.0;
        // 91 is a number but lies beyond the pole, as latitudes end at 90, so the whole point is
        // dropped.
        QTest::newRow("out of range")
            << R"({"latitude":91,"longitude":14.4})" << false << 0.0 << 0.0;
        // Null must not turn into 0, or a tournament without a place would be shown at latitude 0,
        // longitude 0. The next row demands the same of empty text.
        QTest::newRow("null") << R"({"latitude":null,"longitude":null})" << false << 0.0 << 0.0;
        QTest::newRow("empty texts") << R"({"latitude":"","longitude":""})" << false << 0.0 << 0.0;
    }
    void location()
    {
        QFETCH(QString, detail);
        QFETCH(bool, present);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const Json json = Json::parse(detail.toStdString());
        const std::optional<GeoPoint> point = TournamentDetail(&json).location();
        QCOMPARE(point.has_value(), present);
        if (point) {
            QCOMPARE(point->latitude, latitude);
            QCOMPARE(point->longitude, longitude);
        }
    }

    void openForChanges_data()
    {
        // Holds JSON source, not a plain value: 1 becomes the integer and "1" in quotes becomes a
        // text. An empty column leaves the key out altogether.
        QTest::addColumn<QString>("closeTournament");
        QTest::addColumn<QString>("closeDate");
        QTest::addColumn<bool>("open");
        const qint64 minute = 60 * 1000;
        QTest::newRow("open") << "0" << QString() << true;
        QTest::newRow("absent") << QString() << QString() << true;
        // 24 * 60 - 1 is 1439 minutes, the last whole minute in which a closed tournament can
        // still be changed.
        QTest::newRow("closed 23 h 59 min back")
            << "1" << localTime(kNowMs - (24 * 60 - 1) * minute) << true;
        // At exactly 1440 minutes the time is over, so the limit itself no longer counts as open.
        QTest::newRow("closed 24 h back") << "1" << localTime(kNowMs - 24 * 60 * minute) << false;
        QTest::newRow("closing in the future") << "1" << localTime(kNowMs + 90 * minute) << true;
        // When the tournament is closed and the closing time cannot be read, the answer is the
        // strict one: no changes.
        QTest::newRow("unreadable closing time") << "1"
                                                 << "yesterday" << false;
        QTest::newRow("closed as text") << "\"1\"" << localTime(kNowMs - minute) << true;
        // With a 1 and this same date, one minute back, the tournament would still be within its
        // 24 hours. The refusal comes from the 2 itself.
        QTest::newRow("another value") << "2" << localTime(kNowMs - minute) << false;
    }
    void openForChanges()
    {
        QFETCH(QString, closeTournament);
        QFETCH(QString, closeDate);
        QFETCH(bool, open);
        // Starts from an empty object and adds only what the row gives, so that "absent" means a
        // missing key and not a null or an empty text.
        Json json = Json::object();
        if (!closeTournament.isEmpty())
            json["close_tournament"] = Json::parse(closeTournament.toStdString());
        if (!closeDate.isEmpty())
            json["close_date"] = closeDate.toStdString();
        QCOMPARE(TournamentDetail(&json).isOpenForChanges(kNowMs), open);
    }

    void offeredTypes()
    {
        // Of the six variables two remain. "padel" has the text "1", "squash" has true and "beach"
        // has 0, none of which is the integer 1. "broken" is switched on, but its id "x" is no
        // number; such an entry is skipped here, whereas TypeCatalogue::read() throws on it.
        const Json json = Json::parse(R"({
            "type_variables": {"21": "doubles", "20": "singles", "x": "broken", "22": "padel",
                               "23": "squash", "24": "beach"},
            "tournament_types": {"21": "Doubles tennis", "22": "Padel"},
            "zenqua_settings": {"doubles": 1, "singles": 1, "padel": "1", "squash": true,
                                "broken": 1, "beach": 0}})");
        const std::vector<OfferedType> offered = TournamentDetail(&json).offeredTypes();
        // The size is compared first because a failing QCOMPARE leaves the function, so the
        // indexing below cannot reach past the end.
        QCOMPARE(offered.size(), std::size_t(2));
        QCOMPARE(offered[0].id, 21);
        QCOMPARE(offered[0].label, QStringLiteral("Doubles tennis"));
        // Without a label of its own, the game variable names it.
        QCOMPARE(offered[1].id, 20);
        QCOMPARE(offered[1].label, QStringLiteral("singles"));

        const Json none = Json::parse(R"({"type_variables": []})");
        QVERIFY(TournamentDetail(&none).offeredTypes().empty());
    }

    void playersAndWinners()
    {
        // Ids are accepted as integers or as text holding one, so "102" counts, while "x" and
        // 103.5 are left out without spoiling the rest of the list.
        const Json json = Json::parse(R"({
            "players": [101, "102", "x", 103.5],
            "matches_list": [{}, {}],
            "winners": ["102", 104],
            "statistics": [{"player_id": 104, "display_name": "Lukas"},
                           {"player_id": 101, "display_name": "Jana"},
                           {"player_id": "102", "display_name": "Tomáš"}]})");
        const TournamentDetail view(&json);
        QCOMPARE(view.playerIds(), (QList<qint64>{101, 102}));
        QCOMPARE(view.matchesListCount(), 2);
        // The winners keep the order of the "winners" list, 102 before 104, although the
        // statistics name 104 first.
        QCOMPARE(view.winnerIds(), (QList<qint64>{102, 104}));

        // Three values of the wrong shape: each reader answers with nothing, as it would for a
        // missing key, and none of them throws.
        const Json odd = Json::parse(R"({"players": "101", "matches_list": {}, "winners": 5})");
        const TournamentDetail oddView(&odd);
        QVERIFY(oddView.playerIds().isEmpty());
        QCOMPARE(oddView.matchesListCount(), 0);
        QVERIFY(oddView.winnerIds().isEmpty());
    }
};

QTEST_MAIN(SettingsReadersTest)
#include "tst_settings_readers.moc"
