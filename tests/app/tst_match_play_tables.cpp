// The tables of the standings screens read without a screen: the standings
// rows, the players table (its columns, ranks, cells and sort), a player's
// statistics and the played games with their filter.
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <QtCore/QDateTime>

#include "app/l10n/app_localizations.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"
#include "app/tournament-mgmt/editable_matches_model.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/tournament-view/standings/player_statistics_model.h"
#include "app/tournament-view/standings/players_table_model.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/theme.h"

using namespace zq::app;

using Json = nlohmann::ordered_json;

namespace {

// Returns the document by value, so a test can alter its copy. Tests keep it in a local variable,
// because TournamentDetail is built from the address of the document.
Json demo()
{
    return zq::test::StandInServer::demoTournament();
}

// Malformed text makes Json::parse throw, so a typo in a raw string stops the test instead of
// passing as null. Json is the ordered form: object members stay in the order of the text, which
// standingsInAnyListForm depends on.
Json parsed(const char *text)
{
    return Json::parse(text);
}

// A detail with standings of the given ratios, ids from 1 up.
Json withRatios(std::initializer_list<double> ratios)
{
    // Registration is set to closed because ranks come from the ratios only then; with open
    // registration the rows are simply counted, see ranks_data().
    Json detail = {{"open_registration", 0}, {"statistics", Json::array()}};
    qint64 id = 1;
    for (double ratio : ratios) {
        // Nested pairs that start with a text are read by Json as one object: the first ratio of
        // {0.8, 0.5} becomes {"player_id": 1, "display_name": "P1", "ratio": 0.8}. Row index i
        // therefore holds player i + 1 in the tests built on this helper.
        detail["statistics"].push_back({{"player_id", id},
            {"display_name", QString("P%1").arg(id).toStdString()}, {"ratio", ratio}});
        ++id;
    }
    return detail;
}

// Gathers the ranks so that a whole sequence is compared at once, which catches a wrong rank and a
// wrong number of rows together.
QList<int> ordersOf(const std::vector<PlayersTableRow> &rows)
{
    QList<int> orders;
    for (const PlayersTableRow &row : rows)
        orders.append(row.order);
    return orders;
}

// Reads the model's own rows rather than its cells, so the names come in the order the last sort()
// left them.
QStringList namesOf(const zq::TableModel<PlayersTableRow> &model)
{
    QStringList names;
    for (const PlayersTableRow &row : model.rows())
        names.append(row.name);
    return names;
}

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta type system, so Json has to be known
// there before the first data function uses it. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(Json)

class MatchPlayTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. The language is fixed because many tests
    // compare English texts such as "Match\nCount", and trendAndMatchCountCells dereferences the
    // current localizations.
    void initTestCase()
    {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }

    // Qt Test pairs a slot with the slot of the same name plus _data: the data slot runs first and
    // the test then runs once for each newRow. Renaming one of the two without the other breaks
    // the pair.
    void statisticsRowReading_data();
    void statisticsRowReading();
    void standingsInAnyListForm();
    void partnerCountsTakeTheLastItem();

    void demoRowsAndCells();
    void columnsFollowTheSettings_data();
    void columnsFollowTheSettings();
    void headingsKeepTheirLineBreaks();
    void ranks_data();
    void ranks();
    void trendAndMatchCountCells();
    void rowLooks();
    void sortOrder();

    void statisticsLines();
    void statisticsLinesByLayout_data();
    void statisticsLinesByLayout();
    void firstRowOfEachPlayer();

    void playedGamesFromTheDemo();
    void playedTest_data();
    void playedTest();
    void playedOrder_data();
    void playedOrder();
    void playedGameOutlivesItsDetail_data();
    void playedGameOutlivesItsDetail();
    void playedListsInOtherForms_data();
    void playedListsInOtherForms();
    void filterByPlayer();
    void editPermission_data();
    void editPermission();

    void correctionLock_data();
    void correctionLock();
    void editableMatches();

    void modelsPassTheModelTester();
};

// Fixes how tolerant each field is. Id and games accept digits sent as text, the name accepts a
// number, while the ratio has to be a number and active has to be the integer 1.
void MatchPlayTablesTest::statisticsRowReading_data()
{
    QTest::addColumn<Json>("row");
    QTest::addColumn<qint64>("playerId");
    QTest::addColumn<bool>("exactId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<qint64>("games");

    QTest::newRow("canonical") << parsed(
        R"({"player_id": 7, "display_name": "Ann", "active": 1, "ratio": 0.5, "games": 3})")
                               << qint64(7) << true << "Ann" << true << 0.5 << qint64(3);
    // A ratio of exactly 1 may arrive as a JSON integer and still has to read as 1.0. The absent
    // fields fall back to an empty name, false and 0.
    QTest::newRow("integer ratio") << parsed(R"({"player_id": 7, "ratio": 1})") << qint64(7) << true
                                   << "" << false << 1.0 << qint64(0);
    // The text "8" gives player id 8 but no exact id, and "4" gives 4 games. The texts "1" and
    // "0.5" do not count for active and ratio, which stay false and 0.0.
    QTest::newRow("digits as text") << parsed(
        R"({"player_id": "8", "display_name": 12, "active": "1", "ratio": "0.5", "games": "4"})")
                                    << qint64(8) << false << "12" << false << 0.0 << qint64(4);
    // A fractional count is not cut down: 2.5 games read as 0, not 2. A JSON true is not the
    // integer 1, so the player is not active.
    QTest::newRow("unreadable") << parsed(
        R"({"player_id": "x", "display_name": null, "active": true, "games": 2.5})")
                                << qint64(0) << false << "" << false << 0.0 << qint64(0);
    QTest::newRow("empty") << Json::object() << qint64(0) << false << "" << false << 0.0
                           << qint64(0);
}

void MatchPlayTablesTest::statisticsRowReading()
{
    QFETCH(Json, row);
    const StatisticsRow read(row);
    QFETCH(qint64, playerId);
    QCOMPARE(read.playerId(), playerId);
    QFETCH(bool, exactId);
    // playerId() answers 0 for an unreadable id and also converts text, so exactPlayerId() is what
    // tells a real JSON integer from the rest: it holds no value for "8", "x" or an absent id.
    QCOMPARE(read.exactPlayerId().has_value(), exactId);
    QFETCH(QString, name);
    QCOMPARE(read.displayName(), name);
    QFETCH(bool, active);
    QCOMPARE(read.isActive(), active);
    QFETCH(double, ratio);
    QCOMPARE(read.ratio(), ratio);
    QFETCH(qint64, games);
    QCOMPARE(read.games(), games);
}

void MatchPlayTablesTest::standingsInAnyListForm()
{
    // Standings may also come as an object, whose values are then taken in order. The member "b"
    // is no object and is skipped, so three members give two rows and the second one is player 2.
    const Json asObject
        = parsed(R"({"statistics": {"a": {"player_id": 1}, "b": 5, "c": {"player_id": 2}}})");
    const TournamentDetail objectDetail(&asObject);
    const QList<StatisticsRow> rows = StatisticsRow::listOf(objectDetail);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).playerId(), qint64(2));

    // Text, a number and an absent key give no rows. The loop has no data rows of its own, so
    // QVERIFY2 prints the input that failed.
    for (const char *text : {R"({"statistics": "[]"})", R"({"statistics": 3})", "{}"}) {
        const Json other = parsed(text);
        QVERIFY2(StatisticsRow::listOf(TournamentDetail(&other)).isEmpty(), text);
    }
}

void MatchPlayTablesTest::partnerCountsTakeTheLastItem()
{
    // Player 7 stands twice in the left list, with 2 and then 3, so the answer is 3 and not the
    // sum 5. The right list is an object on purpose, and each opponent item has one field sent as
    // text.
    const StatisticsRow row(parsed(R"({"player_id": 1,
        "playmates_L": [{"player_id": 7, "count": 2}, {"player_id": 8, "count": 5},
                        {"player_id": 7, "count": 3}],
        "playmates_P": {"x": {"player_id": 7, "count": 9}},
        "opponents": [{"player_id": "7", "count": 4}, {"player_id": 7, "count": "6"}]})"));
    QCOMPARE(row.leftCountWith(7), qint64(3));
    QCOMPARE(row.leftCountWith(8), qint64(5));
    QCOMPARE(row.leftCountWith(9), qint64(0));
    // Only a list is a list of counts.
    QCOMPARE(row.rightCountWith(7), qint64(0));
    // Ids and counts are JSON integers; the last matching item counts.
    QCOMPARE(row.opponentCountWith(7), qint64(0));
    // The counts of every player at once follow the same rules.
    QCOMPARE(row.leftCounts(), (QHash<qint64, qint64>{{7, 3}, {8, 5}}));
    QVERIFY(row.rightCounts().isEmpty());
    // The item with id "7" is ignored, while the item with id 7 matches but its count "6" reads as
    // 0. The player therefore has an entry with 0, unlike in rightCounts(), which has no entries
    // at all.
    QCOMPARE(row.opponentCounts(), (QHash<qint64, qint64>{{7, 0}}));
}

// Follows the demo detail from readPlayersTable() through the model to the cells. The table
// carries both the columns and the rows, and the model needs the columns at construction, before
// setRows().
void MatchPlayTablesTest::demoRowsAndCells()
{
    const Json detail = demo();
    const PlayersTable table = readPlayersTable(TournamentDetail(&detail));
    QCOMPARE(table.rows.size(), std::size_t(8));
    QCOMPARE(ordersOf(table.rows), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    const PlayersTableRow &first = table.rows.front();
    QCOMPARE(first.playerId, qint64(101));
    QCOMPARE(first.name, QStringLiteral("Jana Nováková"));
    QVERIFY(first.currentUser);
    QVERIFY(first.paid);
    QVERIFY(!first.special);

    PlayersTableModel model(table.columns);
    model.setRows(table.rows);
    // Ten is the full set: three base columns, five for counts and standing, and the payment and
    // residue columns.
    QCOMPARE(model.columnCount(), 10);
    // Goes through columnOf(), since the position of a column depends on which ones the settings
    // show; a fixed number would point elsewhere once a column is hidden.
    auto cell = [&model](int row, PlayersColumn column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, model.columnOf(column)), role);
    };
    // Ratios are shown with two decimals, so one half reads "0.50" and not "0.5".
    QCOMPARE(cell(0, PlayersColumn::Ratio).toString(), QStringLiteral("0.58"));
    QCOMPARE(cell(5, PlayersColumn::Ratio).toString(), QStringLiteral("0.50"));
    QCOMPARE(cell(0, PlayersColumn::Payment).toString(), QStringLiteral("\u2713"));
    // An unpaid player gets an empty cell, not a cross.
    QCOMPARE(cell(4, PlayersColumn::Payment).toString(), QString());
    // The state column shows a check box, so its value is under the check state role and not in
    // the display text.
    QCOMPARE(cell(0, PlayersColumn::State, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cell(0, PlayersColumn::Residue).toString(), QStringLiteral("0"));
    // 102 went up one place, 105 down two.
    QCOMPARE(cell(1, PlayersColumn::Trend).toString(), QStringLiteral("1"));
    QCOMPARE(cell(7, PlayersColumn::Trend).toString(), QStringLiteral("2"));
    // The trend text has no sign, so the decoration has to tell up from down. A player who did not
    // move gets "-" and no decoration.
    QVERIFY(!cell(7, PlayersColumn::Trend, Qt::DecorationRole).isNull());
    QCOMPARE(cell(0, PlayersColumn::Trend).toString(), QStringLiteral("-"));
    QVERIFY(cell(0, PlayersColumn::Trend, Qt::DecorationRole).isNull());
    // The role may also hold vertical alignment flags; the mask leaves the horizontal part for the
    // comparison.
    QCOMPARE(Qt::Alignment(cell(0, PlayersColumn::Won, Qt::TextAlignmentRole).toInt())
            & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
}

// The expected lists also fix the order of the columns: the base, then the counts while
// registration is closed, then payment and residue, each by its own setting.
void MatchPlayTablesTest::columnsFollowTheSettings_data()
{
    QTest::addColumn<Json>("settings");
    QTest::addColumn<QList<PlayersColumn>>("columns");
    using C = PlayersColumn;
    const QList<C> base{C::Order, C::State, C::Name};
    const QList<C> counts{C::MatchCount, C::Won, C::Lost, C::Ratio, C::Trend};

    QTest::newRow("closed, all") << parsed(
        R"({"open_registration": 0, "payment_display": 1, "announce_round_end": 2})")
                                 << base + counts + QList<C>{C::Payment, C::Residue};
    // While registration is open the five count columns are left out. Payment and residue do not
    // depend on it, and an absent announce_round_end leaves the residue column in.
    QTest::newRow("open") << parsed(R"({"open_registration": 1, "payment_display": 1})")
                          << base + QList<C>{C::Payment, C::Residue};
    QTest::newRow("residue off, no payment")
        << parsed(R"({"open_registration": 0, "payment_display": 0, "announce_round_end": 0})")
        << base + counts;
    // Absent settings count as closed registration, no payment and residue shown, so residue is
    // the one column here that has to be switched off explicitly.
    QTest::newRow("everything absent") << Json::object() << base + counts + QList<C>{C::Residue};
    // Flags sent as text have the same effect as absent ones: "1" neither opens registration nor
    // shows payment, and "0" does not hide residue.
    QTest::newRow("flags as text") << parsed(
        R"({"open_registration": "1", "payment_display": "1", "announce_round_end": "0"})")
                                   << base + counts + QList<C>{C::Residue};
}

void MatchPlayTablesTest::columnsFollowTheSettings()
{
    QFETCH(Json, settings);
    QFETCH(QList<PlayersColumn>, columns);
    // buildColumns() returns a std::vector; the copy into a QList gives both sides of QCOMPARE the
    // same type.
    const std::vector<PlayersColumn> built
        = buildColumns(PlayersTableFlags::of(TournamentDetail(&settings)));
    QCOMPARE(QList<PlayersColumn>(built.begin(), built.end()), columns);
}

// The two-line headings rely on the line break surviving in the header text. A heading of one word
// such as "Order" has none.
void MatchPlayTablesTest::headingsKeepTheirLineBreaks()
{
    const Json detail = demo();
    const PlayersTable table = readPlayersTable(TournamentDetail(&detail));
    PlayersTableModel model(table.columns);
    QCOMPARE(
        model.headerData(model.columnOf(PlayersColumn::MatchCount), Qt::Horizontal, Qt::DisplayRole)
            .toString(),
        QStringLiteral("Match\nCount"));
    QCOMPARE(model.headerData(model.columnOf(PlayersColumn::Order), Qt::Horizontal, Qt::DisplayRole)
                 .toString(),
        QStringLiteral("Order"));

    // The argument is the singles flag. It changes the wording of the headings as well as the
    // number of columns, which statisticsLinesByLayout checks.
    PlayerStatisticsModel statistics(buildStatisticColumns(false));
    QCOMPARE(statistics.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Team\nLeft"));
    PlayerStatisticsModel singles(buildStatisticColumns(true));
    QCOMPARE(singles.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Opponent\nRight"));
}

// The details carry no rank, so the orders are worked out from the ratios in the order the rows
// are sent.
void MatchPlayTablesTest::ranks_data()
{
    QTest::addColumn<Json>("detail");
    QTest::addColumn<QList<int>>("orders");
    // After two players on rank 1 the next one gets 2, not 3: the rank goes up by one when the
    // ratio differs from the row above, however many shared the rank before.
    QTest::newRow("equal neighbours share, no gaps")
        << withRatios({0.8, 0.8, 0.5}) << QList<int>{1, 1, 2};
    // The last 0.75 does not rejoin rank 1, since it is compared with the 0.5 above it and so gets
    // 3. The rows are neither searched nor reordered by ratio.
    QTest::newRow("only the row above counts")
        << withRatios({0.75, 0.75, 0.5, 0.75}) << QList<int>{1, 1, 2, 3};
    QTest::newRow("all equal") << withRatios({0.5, 0.5, 0.5}) << QList<int>{1, 1, 1};
    // The same kind of tie no longer shares a rank once registration is open: the two 0.75 rows
    // get 1 and 2.
    Json open = withRatios({0.75, 0.75, 0.5});
    open["open_registration"] = 1;
    QTest::newRow("registration open counts rows") << open << QList<int>{1, 2, 3};
}

void MatchPlayTablesTest::ranks()
{
    QFETCH(Json, detail);
    const PlayersTable table = readPlayersTable(TournamentDetail(&detail));
    QFETCH(QList<int>, orders);
    QCOMPARE(ordersOf(table.rows), orders);
}

void MatchPlayTablesTest::trendAndMatchCountCells()
{
    const AppLocalizations &l10n = *AppLocalizations::current();
    // The text is the distance without its sign, so -3 and 3 read the same.
    QCOMPARE(trendText(-3, l10n), QStringLiteral("3"));
    QCOMPARE(trendText(4, l10n), QStringLiteral("4"));
    QCOMPARE(trendText(0, l10n), l10n.trend_no_change_symbol());

    Json detail = withRatios({0.5, 0.4});
    detail["statistics"][0]["games"] = 2;
    detail["statistics"][1]["games"] = 3;
    // The mark is for players below the minimum: with 3 required, 2 games read "2 !" while exactly
    // 3 games carry no mark.
    detail["minimum_matches"] = 3;
    detail["trend"] = Json::array();
    std::vector<PlayersTableRow> rows = readPlayersTable(TournamentDetail(&detail)).rows;
    QCOMPARE(matchCountText(rows[0]), QStringLiteral("2 !"));
    QCOMPARE(matchCountText(rows[1]), QStringLiteral("3"));
    // Trends as an empty list: nobody moved.
    QCOMPARE(rows[0].trend, qint64(0));

    detail.erase("minimum_matches");
    // Trends are keyed by the player id as text, and their values have to be JSON numbers: player
    // 1 gets -3, while the text "2" leaves player 2 at 0.
    detail["trend"] = parsed(R"({"1": {"trend": -3}, "2": {"trend": "2"}})");
    // The table has to be read again, because the rows from the first call hold the values of the
    // detail as it was then. Without minimum_matches the same 2 games lose their mark.
    rows = readPlayersTable(TournamentDetail(&detail)).rows;
    QCOMPARE(matchCountText(rows[0]), QStringLiteral("2"));
    QCOMPARE(rows[0].trend, qint64(-3));
    QCOMPARE(rows[1].trend, qint64(0));
}

// Player 2 is both in the special group and the current user, player 3 is a winner and player 1 is
// none of these, so row 0 shows what an unmarked row returns.
void MatchPlayTablesTest::rowLooks()
{
    Json detail = withRatios({0.5, 0.4, 0.3});
    // The special group is accepted as an object here, and the ids are its values, not its keys.
    // The played games take this group from a list alone, see playedListsInOtherForms_data().
    detail["special_group"] = parsed(R"({"a": 2})");
    detail["winners"] = parsed(R"([3, "1"])");
    // The id of the current user may come as text, unlike the ids among the winners.
    detail["current_user_id"] = "2";
    detail["close_tournament"] = 0;
    const PlayersTable table = readPlayersTable(TournamentDetail(&detail));
    PlayersTableModel model(table.columns);
    model.setRows(table.rows);
    const int name = model.columnOf(PlayersColumn::Name);

    // The special group in blue, the user's own row underlined.
    QCOMPARE(model.data(model.index(1, name), Qt::ForegroundRole).value<QBrush>().color(),
        zq::Theme::light().primary);
    QVERIFY(model.data(model.index(1, name), Qt::FontRole).value<QFont>().underline());
    // An unmarked row returns an empty value for these roles, which leaves colour and font to the
    // view's own defaults.
    QVERIFY(model.data(model.index(0, name), Qt::ForegroundRole).isNull());
    QVERIFY(model.data(model.index(0, name), Qt::FontRole).isNull());
    // A winner's row is orange also while the tournament runs; an id sent as
    // text is no winner.
    QVERIFY(!model.data(model.index(2, name), Qt::BackgroundRole).isNull());
    // A second column is checked because the winner's background belongs to the whole row, not
    // just to the name.
    QVERIFY(!model.data(model.index(2, 1), Qt::BackgroundRole).isNull());
    QVERIFY(model.data(model.index(0, name), Qt::BackgroundRole).isNull());
}

// The three names are out of alphabetical order and the first two ratios are equal, so a sort by
// name, a sort by ratio and the server's order give different results.
void MatchPlayTablesTest::sortOrder()
{
    Json detail = withRatios({0.5, 0.5, 0.3});
    detail["statistics"][0]["display_name"] = "Zoë";
    detail["statistics"][1]["display_name"] = "Ann";
    detail["statistics"][2]["display_name"] = "Emile";
    const PlayersTable table = readPlayersTable(TournamentDetail(&detail));
    PlayersTableModel model(table.columns);
    model.setRows(table.rows);

    // Equal ratios keep the server's order, both ways.
    model.sort(model.columnOf(PlayersColumn::Ratio), Qt::DescendingOrder);
    QCOMPARE(namesOf(model), (QStringList{"Zoë", "Ann", "Emile"}));
    model.sort(model.columnOf(PlayersColumn::Ratio), Qt::AscendingOrder);
    // Ascending is not the descending list turned round: that would put Ann before Zoë. The tied
    // pair stays in the order the server sent.
    QCOMPARE(namesOf(model), (QStringList{"Emile", "Zoë", "Ann"}));
    model.sort(model.columnOf(PlayersColumn::Name), Qt::AscendingOrder);
    QCOMPARE(namesOf(model), (QStringList{"Ann", "Emile", "Zoë"}));
    model.sort(model.columnOf(PlayersColumn::Order), Qt::DescendingOrder);
    // Ranks are 1, 1 and 2, so only Emile's place is certain in descending order; the tie behind
    // it is left unchecked.
    QCOMPARE(namesOf(model).first(), QStringLiteral("Emile"));
    // A fresh detail keeps the chosen sort.
    model.sort(model.columnOf(PlayersColumn::Name), Qt::AscendingOrder);
    // The rows come in the server's order with Zoë first, so Ann in front shows that setRows()
    // applied the sort by name again.
    model.setRows(table.rows);
    QCOMPARE(namesOf(model).first(), QStringLiteral("Ann"));
}

void MatchPlayTablesTest::statisticsLines()
{
    const Json detail = demo();
    const TournamentDetail view(&detail);
    const QList<StatisticsRow> standings = StatisticsRow::listOf(view);
    // Maps a player id to the index of that player's row in standings, so the map is valid for
    // this very list and no other.
    const QHash<qint64, qsizetype> rowOf = firstRowOfPlayers(standings);
    // Has to come before value(101) below: a missing id would give index 0 and quietly choose the
    // first row.
    QVERIFY(rowOf.contains(101));
    const StatisticsRow &chosen = standings[rowOf.value(101)];
    const std::vector<StatisticLine> lines = buildStatisticRows(view, standings, chosen);
    // Eight players stand in the demo and the chosen one gets no line, which leaves seven.
    QCOMPARE(lines.size(), std::size_t(7));
    // Each line has to agree with the single lookups of the chosen player's row, so building the
    // table and asking for one partner cannot drift apart. The total is the plain sum of the three
    // counts.
    for (const StatisticLine &line : lines) {
        QVERIFY(line.playerId != 101);
        QCOMPARE(line.left, chosen.leftCountWith(line.playerId));
        QCOMPARE(line.right, chosen.rightCountWith(line.playerId));
        QCOMPARE(line.opponent, chosen.opponentCountWith(line.playerId));
        QCOMPARE(line.total, line.left + line.right + line.opponent);
    }
    // 102 was 101's partner once (demo) and is listed first after 101.
    QCOMPARE(lines.front().playerId, qint64(102));
    QCOMPARE(lines.front().right, qint64(1));
    // 107 and 108 are the special group.
    QVERIFY(lines[4].special);
}

// Up to two players on a court means singles, and so does an absent setting; three is already
// enough for the team layout.
void MatchPlayTablesTest::statisticsLinesByLayout_data()
{
    QTest::addColumn<Json>("onCourt"); // null: absent
    QTest::addColumn<bool>("singles");
    QTest::newRow("two on a court") << Json(2) << true;
    QTest::newRow("one on a court") << Json(1) << true;
    QTest::newRow("absent") << Json() << true;
    QTest::newRow("three on a court") << Json(3) << false;
    QTest::newRow("four on a court") << Json(4) << false;
}

void MatchPlayTablesTest::statisticsLinesByLayout()
{
    QFETCH(Json, onCourt);
    QFETCH(bool, singles);
    // A has the counts 1 on the left, 2 on the right and 5 as opponent with B. Singles give 1 + 2
    // = 3, the team layout 1 + 2 + 5 = 8.
    Json detail = parsed(R"({"statistics": [
        {"player_id": 1, "display_name": "A", "playmates_L": [{"player_id": 2, "count": 1}],
         "playmates_P": [{"player_id": 2, "count": 2}], "opponents": [{"player_id": 2, "count": 5}]},
        {"player_id": 2, "display_name": "B"}]})");
    // A null stands for "leave the key out"; storing it would test a key with a null value instead
    // of an absent one.
    if (!onCourt.is_null())
        detail["players_on_court"] = onCourt;
    const TournamentDetail view(&detail);
    QCOMPARE(statisticsInSingles(view), singles);
    const QList<StatisticsRow> standings = StatisticsRow::listOf(view);
    const std::vector<StatisticLine> lines = buildStatisticRows(view, standings, standings[0]);
    QCOMPARE(lines.size(), std::size_t(1));
    // Singles neither show nor add the opponents.
    QCOMPARE(lines[0].opponent, singles ? qint64(0) : qint64(5));
    QCOMPARE(lines[0].total, singles ? qint64(3) : qint64(8));
    // Singles drop the opponent column, which leaves 4 of the 5.
    QCOMPARE(buildStatisticColumns(statisticsInSingles(view)).size(), std::size_t(singles ? 4 : 5));
}

// Positions count every row of standings, skipped ones included: player 7 is at 3 although the map
// has two entries. The second row of player 5 does not replace the first.
void MatchPlayTablesTest::firstRowOfEachPlayer()
{
    const Json detail = parsed(R"({"statistics": [{"player_id": 5, "display_name": "first"},
        {"player_id": "6"}, {"player_id": 5, "display_name": "second"}, {"player_id": 7}]})");
    const QList<StatisticsRow> standings = StatisticsRow::listOf(TournamentDetail(&detail));
    const QHash<qint64, qsizetype> rowOf = firstRowOfPlayers(standings);
    // An id sent as text is no id here.
    QCOMPARE(rowOf, (QHash<qint64, qsizetype>{{5, 0}, {7, 3}}));
}

void MatchPlayTablesTest::playedGamesFromTheDemo()
{
    const Json detail = demo();
    // A filter id of 0 asks for the games of all players.
    const PlayedGames played = readPlayedGames(TournamentDetail(&detail), 0);
    QVERIFY(!played.nothingPlayed);
    QVERIFY(!played.singles);
    QVERIFY(played.editAllowed);
    QCOMPARE(played.players.size(), std::size_t(8));
    // Guards the call of back() below, which is undefined on an empty vector.
    QVERIFY(!played.games.empty());
    // The strict comparison checks newest first and also that no number repeats. Match 1 therefore
    // has to be the last game, which the checks below use.
    for (std::size_t i = 1; i < played.games.size(); ++i)
        QVERIFY(played.games[i - 1].matchNumber > played.games[i].matchNumber);
    const PlayedGame &match1 = played.games.back();
    QCOMPARE(match1.matchNumber, qint64(1));
    QCOMPARE(match1.result1, QStringLiteral("6"));
    // The sides follow the player numbers of the match: sides[0] is player_1 and sides[3] is
    // player_4.
    QCOMPARE(match1.sides[0].name, QStringLiteral("Jana Nováková"));
    QCOMPARE(match1.sides[3].name, QStringLiteral("Lukas Brandt"));
}

// A game is listed when played is the integer 1, hide is present as 0 and at least one side has a
// score. Each row that is not listed breaks one of these conditions.
void MatchPlayTablesTest::playedTest_data()
{
    QTest::addColumn<Json>("match");
    QTest::addColumn<bool>("listed");
    QTest::newRow("scored") << parsed(R"({"played": 1, "hide": 0, "result_1": 6, "result_2": 3})")
                            << true;
    QTest::newRow("0 and 3") << parsed(R"({"played": 1, "hide": 0, "result_1": 0, "result_2": 3})")
                             << true;
    // A drawn match still at 0:0 counts as not yet played, while a single 0 is a normal score, as
    // in 0:3 above.
    QTest::newRow("both 0") << parsed(R"({"played": 1, "hide": 0, "result_1": 0, "result_2": 0})")
                            << false;
    QTest::newRow("no results") << parsed(R"({"played": 1, "hide": 0})") << false;
    QTest::newRow("hidden") << parsed(R"({"played": 1, "hide": 1, "result_1": 6, "result_2": 3})")
                            << false;
    // An absent hide is not taken as 0, so the match stays out although it has a score.
    QTest::newRow("hide absent") << parsed(R"({"played": 1, "result_1": 6})") << false;
    QTest::newRow("not drawn") << parsed(R"({"played": 0, "hide": 0, "result_1": 6})") << false;
    QTest::newRow("played as text")
        << parsed(R"({"played": "1", "hide": 0, "result_1": 6})") << false;
    // A score sent as text counts as entered whatever its digits say: "0" against 0 is listed,
    // though the numbers 0 and 0 are not.
    QTest::newRow("a score as text")
        << parsed(R"({"played": 1, "hide": 0, "result_1": "0", "result_2": 0})") << true;
}

void MatchPlayTablesTest::playedTest()
{
    QFETCH(Json, match);
    match["match_number"] = 4;
    // Json::array keeps the single match inside a list. Plain braces around one value may be read
    // as a copy of that value instead.
    const Json detail = {{"matches_played_count", 1}, {"matches_list", Json::array({match})}};
    const PlayedGames played = readPlayedGames(TournamentDetail(&detail), 0);
    QFETCH(bool, listed);
    QCOMPARE(played.games.size(), std::size_t(listed ? 1 : 0));
}

void MatchPlayTablesTest::playedOrder_data()
{
    // The match numbers as the server sends them; each game is told by its
    // place in that list, its first score.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("places");
    QTest::newRow("oldest first") << QList<int>{1, 2, 3} << QList<int>{2, 1, 0};
    QTest::newRow("newest first") << QList<int>{3, 2, 1} << QList<int>{0, 1, 2};
    QTest::newRow("mixed") << QList<int>{2, 3, 1} << QList<int>{1, 0, 2};
    // Equal numbers keep the order in which they were sent, also when the list as a whole is
    // turned round: the two games numbered 2 stay as places 1, 2 between 3 and 0.
    QTest::newRow("a number twice, oldest first")
        << QList<int>{1, 2, 2, 3} << QList<int>{3, 1, 2, 0};
    // The two games numbered 2 come together with place 0 before place 2, and the game numbered 1
    // moves to the end.
    QTest::newRow("a number twice, apart") << QList<int>{2, 1, 2} << QList<int>{0, 2, 1};
    QTest::newRow("one number") << QList<int>{4, 4, 4} << QList<int>{0, 1, 2};
}

void MatchPlayTablesTest::playedOrder()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, places);
    Json detail = {{"matches_played_count", numbers.size()}, {"matches_list", Json::array()}};
    // The score is place + 1 because the first game would otherwise be 0:0 and not be listed. The
    // result is turned back into the place by subtracting 1 below.
    for (int place = 0; place < numbers.size(); ++place) {
        detail["matches_list"].push_back({{"match_number", numbers[place]}, {"played", 1},
            {"hide", 0}, {"result_1", place + 1}, {"result_2", 0}});
    }
    const PlayedGames played = readPlayedGames(TournamentDetail(&detail), 0);
    QList<int> shown;
    for (const PlayedGame &game : played.games)
        shown.append(game.result1.toInt() - 1);
    QCOMPARE(shown, places);
}

// The two forms differ in ownership: one view shares the document through a shared_ptr, the other
// has a bare pointer that keeps nothing alive.
void MatchPlayTablesTest::playedGameOutlivesItsDetail_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("from the shared holder") << QStringLiteral("held");
    QTest::newRow("from a plain view") << QStringLiteral("plain");
}

void MatchPlayTablesTest::playedGameOutlivesItsDetail()
{
    QFETCH(QString, form);
    auto detail = std::make_shared<Json>(demo());
    // In both forms the view is a temporary that is gone after this statement, so the games cannot
    // lean on it either.
    const PlayedGames played = form == QLatin1String("plain")
        ? readPlayedGames(TournamentDetail(detail.get()), 0)
        : readPlayedGames(TournamentDetail(std::shared_ptr<const Json>(detail)), 0);
    QVERIFY(!played.games.empty());
    // Taken while the detail still exists, to have values to compare with once it is released.
    const PlayedGame before = played.games.front();
    QVERIFY(!before.sides[0].name.isEmpty());
    // The games keep their matches when the detail is replaced by a newer one.
    detail.reset();
    // For the plain form the document is destroyed by now, so reading the record works only if the
    // game itself keeps its match alive. The record is read as well as the ready-made texts,
    // because it goes back to the match data.
    const PlayedGame after = played.games.front();
    QCOMPARE(after.record.matchNumber(), before.matchNumber);
    QCOMPARE(after.record.player1(), before.sides[0].playerId);
    QCOMPARE(after.result1, before.result1);
    QCOMPARE(after.sides[0].name, before.sides[0].name);
}

namespace {

// One played game of players 5 to 8; the standings name 5 and 6, and 5 is in
// the special group.
Json oneGameDetail()
{
    // Players 7 and 8 have no standings row on purpose, so the list of players to filter by has
    // two entries although four took part.
    return parsed(R"({"matches_played_count": 1, "special_group": [5],
        "statistics": [{"player_id": 5, "display_name": "Ada"},
                       {"player_id": 6, "display_name": "Bo"}],
        "matches_list": [{"match_number": 1, "played": 1, "hide": 0, "result_1": 6,
            "result_2": 3, "player_1": 5, "player_2": 6, "player_3": 7, "player_4": 8}]})");
}

} // namespace

void MatchPlayTablesTest::playedListsInOtherForms_data()
{
    // Each row sends one of the three lists of oneGameDetail() in another
    // form; none counts as a list, a list sent as text included.
    QTest::addColumn<QString>("key");
    QTest::addColumn<Json>("value");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("special");

    const Json base = oneGameDetail();
    const Json &match = base["matches_list"][0];
    const Json &rows = base["statistics"];
    // The unchanged detail is the reference for the other rows: an empty key replaces nothing.
    QTest::newRow("all lists") << QString() << Json() << 1 << 2 << true;
    QTest::newRow("matches as one bare match") << "matches_list" << match << 0 << 2 << true;
    // dump() gives the list as text. It is not parsed again, so no game is found.
    QTest::newRow("matches as a list in text")
        << "matches_list" << Json(Json::array({match}).dump()) << 0 << 2 << true;
    QTest::newRow("matches as a number") << "matches_list" << Json(1) << 0 << 2 << true;
    // Here standings in an object give no players, and the game is still listed but without names.
    // StatisticsRow::listOf() does accept that form, so the two readers are not interchangeable.
    QTest::newRow("standings as an object")
        << "statistics" << Json({{"a", rows[0]}, {"b", rows[1]}}) << 1 << 0 << true;
    QTest::newRow("special group as an object")
        << "special_group" << Json({{"a", 5}}) << 1 << 2 << false;
}

void MatchPlayTablesTest::playedListsInOtherForms()
{
    QFETCH(QString, key);
    QFETCH(Json, value);
    Json detail = oneGameDetail();
    if (!key.isEmpty())
        detail[key.toStdString()] = value;
    const PlayedGames played = readPlayedGames(TournamentDetail(&detail), 0);

    QFETCH(int, games);
    QFETCH(int, players);
    QFETCH(bool, special);
    QCOMPARE(int(played.games.size()), games);
    QCOMPARE(int(played.players.size()), players);
    // The rows without games have no front() to look at; for them the counts above are the whole
    // check.
    if (games > 0) {
        const PlayedGame game = played.games.front();
        QCOMPARE(game.sides[0].special, special);
        // Without standings there is nowhere to take the name from, so it is empty and not
        // replaced by the id.
        QCOMPARE(game.sides[0].name, players > 0 ? QStringLiteral("Ada") : QString());
    }
}

void MatchPlayTablesTest::filterByPlayer()
{
    const Json detail = demo();
    const TournamentDetail view(&detail);
    // The unfiltered count is the yardstick for the checks below: a real filter has to give fewer
    // games, an ignored one the same number.
    const std::size_t all = readPlayedGames(view, 0).games.size();

    const PlayedGames of104 = readPlayedGames(view, 104);
    QCOMPARE(of104.filterId, qint64(104));
    QVERIFY(!of104.games.empty());
    QVERIFY(of104.games.size() < all);
    for (const PlayedGame &game : of104.games) {
        const MatchRecord &m = game.record;
        // The filter finds a player in any of the four places, not just as the first of a pair.
        QVERIFY(
            m.player1() == 104 || m.player2() == 104 || m.player3() == 104 || m.player4() == 104);
    }
    // A player of no standings row of this tournament is no filter.
    const PlayedGames stranger = readPlayedGames(view, 999);
    // filterId reports the filter really in force, so an unknown id comes back as 0 together with
    // the full list, and not as an empty list for 999.
    QCOMPARE(stranger.filterId, qint64(0));
    QCOMPARE(stranger.games.size(), all);

    // A standings player without a played match: an empty list.
    Json withNewcomer = detail;
    // The standings row alone makes 120 a known player, so the filter stays in force and finds
    // nothing.
    withNewcomer["statistics"].push_back({{"player_id", 120}, {"display_name", "New"}});
    const PlayedGames newcomer = readPlayedGames(TournamentDetail(&withNewcomer), 120);
    QCOMPARE(newcomer.filterId, qint64(120));
    QVERIFY(newcomer.games.empty());
}

// Covers the flag that readPlayedGames() fills in: an organiser, registration not open and the
// tournament not closed. The correctionLock test covers editingAllowed(), which can still say yes
// after the closing.
void MatchPlayTablesTest::editPermission_data()
{
    QTest::addColumn<Json>("settings");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("organiser, running")
        << parsed(R"({"is_admin": 1, "open_registration": 0, "close_tournament": 0})") << true;
    // An absent open_registration or close_tournament does not forbid editing; is_admin alone is
    // enough.
    QTest::newRow("flags absent") << parsed(R"({"is_admin": 1})") << true;
    QTest::newRow("registration open")
        << parsed(R"({"is_admin": 1, "open_registration": 1})") << false;
    QTest::newRow("closed") << parsed(R"({"is_admin": 1, "close_tournament": 1})") << false;
    QTest::newRow("player") << parsed(R"({"is_admin": 0})") << false;
}

void MatchPlayTablesTest::editPermission()
{
    QFETCH(Json, settings);
    QFETCH(bool, allowed);
    QCOMPARE(readPlayedGames(TournamentDetail(&settings), 0).editAllowed, allowed);
}

namespace {

// A fixed instant in milliseconds since the epoch, handed to editingAllowed() as the current time
// so that the results do not change with the clock.
constexpr qint64 kNow = 1745330400000;
constexpr qint64 kHourMs = 60LL * 60 * 1000;

// The local time `hoursAgo` hours before kNow, as the server writes it.
std::string closedHoursAgo(int hoursAgo)
{
    // fromMSecsSinceEpoch gives local time and the text carries no zone, so the closing date has
    // to be read as local time too. For 30 hours the instant is kNow - 108,000,000 ms.
    return QDateTime::fromMSecsSinceEpoch(kNow - hoursAgo * kHourMs)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

} // namespace

void MatchPlayTablesTest::correctionLock_data()
{
    QTest::addColumn<Json>("settings");
    QTest::addColumn<bool>("allowed");
    // A closed tournament with a final and its result, but without a closing date. The final
    // result is itself JSON sent as text, not a nested object.
    const Json closedWithFinal
        = {{"is_admin", 1}, {"open_registration", 0}, {"close_tournament", 1},
            {"play_final_match", 1}, {"final_result", R"({"result_1": 6, "result_2": 4})"}};
    // Changes a copy, so no row affects the next one. update() replaces keys that exist and adds
    // the others.
    auto with = [&closedWithFinal](Json changes) {
        Json settings = closedWithFinal;
        settings.update(changes);
        return settings;
    };
    QTest::newRow("registration open") << Json{{"is_admin", 1}, {"open_registration", 1}} << false;
    QTest::newRow("running") << Json{{"is_admin", 1}, {"close_tournament", 0}} << true;
    QTest::newRow("not an organiser") << Json{{"is_admin", 0}, {"close_tournament", 0}} << false;
    // The lock falls between 20 and 30 hours after the closing; both values lie hours away from
    // one day, so a clock change of an hour does not turn the result.
    QTest::newRow("closed 30 hours ago") << with({{"close_date", closedHoursAgo(30)}}) << false;
    QTest::newRow("closed 20 hours ago") << with({{"close_date", closedHoursAgo(20)}}) << true;
    QTest::newRow("closing date placeholder")
        << with({{"close_date", "9999-09-09 09:09:09"}}) << true;
    // A closing date that cannot be read does not lock anything: "soon" and an empty text leave
    // editing allowed.
    QTest::newRow("closing date no date") << with({{"close_date", "soon"}}) << true;
    QTest::newRow("closing date empty") << with({{"close_date", ""}}) << true;
    // Starts from the 30 hours that are refused above, so the missing play_final_match is what
    // turns the answer. Absent is thus not the same as 0, which the next row refuses.
    Json noFinal = with({{"close_date", closedHoursAgo(30)}});
    noFinal.erase("play_final_match");
    QTest::newRow("final setting absent") << noFinal << true;
    QTest::newRow("without a final") << with({{"play_final_match", 0}}) << false;
    // While the final has no result, editing stays refused in a closed tournament; an empty text
    // and an empty list both count as no result.
    QTest::newRow("final without result") << with({{"final_result", ""}}) << false;
    QTest::newRow("final result an empty list") << with({{"final_result", Json::array()}}) << false;
    // The text of an empty object is a played final of 0:0, as on the games
    // page: the day after the closing locks it.
    QTest::newRow("final result an empty object, closed 30 hours ago")
        << with({{"final_result", "{}"}, {"close_date", closedHoursAgo(30)}}) << false;
    QTest::newRow("final result an empty object, closed 20 hours ago")
        << with({{"final_result", "{}"}, {"close_date", closedHoursAgo(20)}}) << true;
}

void MatchPlayTablesTest::correctionLock()
{
    QFETCH(Json, settings);
    QFETCH(bool, allowed);
    QCOMPARE(editingAllowed(TournamentDetail(&settings), kNow), allowed);
}

void MatchPlayTablesTest::editableMatches()
{
    // The four matches are one of each case: 3 is hidden and kept, 5 has a score and is kept, 4 is
    // visible at 0:0 and dropped, 6 is not drawn and dropped. Match 3 comes first here but last in
    // the result.
    const Json detail = parsed(R"({"players_on_court": 2,
        "statistics": [{"player_id": 1, "display_name": "Ann"}],
        "matches_list": [
            {"match_number": 3, "player_1": 1, "player_2": 9, "played": 1, "hide": 1,
             "result_1": 0, "result_2": 0},
            {"match_number": 5, "player_1": 1, "player_2": 9, "played": 1, "hide": 0,
             "result_1": 6, "result_2": 2},
            {"match_number": 4, "player_1": 1, "player_2": 9, "played": 1, "hide": 0,
             "result_1": 0, "result_2": 0},
            {"match_number": 6, "player_1": 1, "player_2": 9, "played": 0, "hide": 0,
             "result_1": 6, "result_2": 2}]})");
    const std::vector<EditableMatch> matches = readEditableMatches(TournamentDetail(&detail));
    QCOMPARE(matches.size(), std::size_t(2));
    QCOMPARE(matches[0].matchNumber, qint64(5));
    // Player 9 has no standings row, so the name falls back to "N/A".
    QCOMPARE(matches[0].players, QStringLiteral("Ann vs N/A"));
    QCOMPARE(matches[0].result, QStringLiteral("Final Result: 6 : 2"));
    QVERIFY(!matches[0].hidden);
    // A hidden match is listed without a score, with its note.
    QCOMPARE(matches[1].matchNumber, qint64(3));
    QVERIFY(matches[1].hidden);
}

void MatchPlayTablesTest::modelsPassTheModelTester()
{
    // Qt's tester watches each model through a fill, a sort, a refill and
    // an emptying, and fails the test on whatever a view could not follow.
    const Json detail = demo();
    const TournamentDetail view(&detail);
    constexpr auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;

    const PlayersTable table = readPlayersTable(view);
    PlayersTableModel players(table.columns);
    // The tester is attached while the model is still empty, so it sees the first fill. It is
    // declared after the model and so is destroyed before it.
    QAbstractItemModelTester playersTester(&players, mode);
    players.setRows(table.rows);
    QCOMPARE(players.rowCount(), int(table.rows.size()));
    players.sort(players.columnOf(PlayersColumn::Ratio), Qt::DescendingOrder);
    // The second fill happens with a sort in force, so the model has to replace and reorder rows
    // in one go while the tester listens.
    players.setRows(table.rows);
    players.setRows({});
    QCOMPARE(players.rowCount(), 0);

    const QList<StatisticsRow> standings = StatisticsRow::listOf(view);
    // Guards first() below, which must not be called on an empty list.
    QVERIFY(!standings.isEmpty());
    PlayerStatisticsModel statistics(buildStatisticColumns(statisticsInSingles(view)));
    QAbstractItemModelTester statisticsTester(&statistics, mode);
    statistics.setRows(buildStatisticRows(view, standings, standings.first()));
    QVERIFY(statistics.rowCount() > 0);
    // The last column is found by count, because singles and teams have a different number of
    // columns.
    statistics.sort(statistics.columnCount() - 1, Qt::DescendingOrder);
    statistics.setRows({});
    QCOMPARE(statistics.rowCount(), 0);

    PlayedGamesModel played;
    QAbstractItemModelTester playedTester(&played, mode);
    PlayedGames all = readPlayedGames(view, 0);
    // Counted before the games are moved into the model, since the vector is not to be relied on
    // afterwards. The two flags are plain values and are still good after the move.
    const int allCount = int(all.games.size());
    played.setGames(std::move(all.games), all.singles, all.editAllowed);
    QCOMPARE(played.rowCount(), allCount);
    PlayedGames of104 = readPlayedGames(view, 104);
    // Replaces a longer list by a shorter one without emptying it in between, as when a filter is
    // chosen in a filled table.
    played.setGames(std::move(of104.games), of104.singles, of104.editAllowed);
    QVERIFY(played.rowCount() > 0);
    QVERIFY(played.rowCount() < allCount);

    EditableMatchesModel editable;
    QAbstractItemModelTester editableTester(&editable, mode);
    std::vector<EditableMatch> matches = readEditableMatches(view);
    const int matchCount = int(matches.size());
    // Without any match the fill below would change nothing, and the tester would have nothing to
    // watch.
    QVERIFY(matchCount > 0);
    editable.setMatches(std::move(matches));
    QCOMPARE(editable.rowCount(), matchCount);
    editable.setMatches({});
    QCOMPARE(editable.rowCount(), 0);
}

// Creates the application object that fonts and icons need, then runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MatchPlayTablesTest)
#include "tst_match_play_tables.moc"
