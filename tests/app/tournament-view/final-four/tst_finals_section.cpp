// The final four: the selection of the pairs (preset from 0 to 5 standings
// rows, a player in one position at most), the entry of the final's score,
// the winner card and the correction of the stored score.
#include <QtTest/QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/final-four/final_match_input_widget.h"
#include "app/tournament-view/final-four/final_selection_widget.h"
#include "app/tournament-view/final-four/final_winner_widget.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/widgets/score_field.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/match_play_details.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::test::FinalStage;
using zq::test::LoggedRequest;
using zq::test::MatchPlayFixture;
using Json = nlohmann::ordered_json;
using Ids = QList<qint64>;

namespace {

// The pairing, the score and its correction are all posted to this one path, so the tests tell
// them apart by their bodies.
const QString kTournamentSave = QStringLiteral("/zenqua/v1/tournament-save");

// Expected texts come from the current catalogue at the time of the call, so they follow its
// language. A catalogue must be set, as the pointer is dereferenced.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// Makes one row per id in the order given and keeps repeats, so {101, 102, 101} gives three rows
// for two players. The order matters because the preset follows it.
Json standingsOf(const Ids &ids)
{
    Json rows = Json::array();
    for (const qint64 id : ids)
        rows.push_back({{"player_id", id}, {"display_name", "Player no. " + std::to_string(id)}});
    return rows;
}

// Copies the four positions into a list that QCOMPARE can hold against an Ids value. Index 0 is
// L1, 1 is R1, 2 is L2 and 3 is R2; an empty position is 0. The card must not be null.
QList<qint64> selectionOf(const FinalSelectionWidget *card)
{
    const auto chosen = card->selection();
    return {chosen[0], chosen[1], chosen[2], chosen[3]};
}

} // namespace

// A test loads a tournament detail into the fixture, opens the page and takes the card that the
// finals section shows for it. To test a change, it scripts the reply to the save, serves the
// detail that the page should find afterwards, presses a button and waits for the page to follow.
// The requests logged by the fixture show what was really sent.
class FinalFourTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just every test. Each row thus
    // starts with an empty request log, which the checks for exactly one save or none rely on.
    void init() { m_fixture = std::make_unique<MatchPlayFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void selectionIsPreset_data();
    void selectionIsPreset();
    void aPlayerHoldsOnePositionAtMost();
    void confirmingSendsThePairing();
    void scoreEntry_data();
    void scoreEntry();
    void winnerCard_data();
    void winnerCard();
    void theScoreReadsInTheScreensDirection();
    void anEmptyScoreIsNoPlayedFinal_data();
    void anEmptyScoreIsNoPlayedFinal();
    void correctionOfTheStoredScore();
    void aFailedSaveIsReported();

private:
    // The detail has to be loaded before the page is opened, since it decides which card the
    // finals section starts with.
    GamesToPlayPage *openWith(const Json &detail)
    {
        m_fixture->load(detail);
        return m_fixture->openPage();
    }
    // The cast gives null when the section shows a card of another type, so a null check on the
    // result also proves that the expected card is up.
    template <typename Card>
    static Card *cardOf(GamesToPlayPage *page)
    {
        return qobject_cast<Card *>(page->finalsSection()->cardWidget());
    }
    // Asks the fixture again on each call, so a wait that polls it sees requests arriving in the
    // meantime.
    QList<LoggedRequest> saves() const { return m_fixture->requestsTo(kTournamentSave); }

    std::unique_ptr<MatchPlayFixture> m_fixture;
};

// The preset takes the first four different players in the order of the rows. "offered" counts the
// different players in the lists, and the pairing can be confirmed only with four positions
// filled.
void FinalFourTest::selectionIsPreset_data()
{
    QTest::addColumn<Json>("standings");
    QTest::addColumn<Ids>("preset");
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("confirmable");

    QTest::newRow("no rows") << Json::array() << Ids{0, 0, 0, 0} << 0 << false;
    QTest::newRow("one row") << standingsOf({101}) << Ids{101, 0, 0, 0} << 1 << false;
    QTest::newRow("two rows") << standingsOf({101, 102}) << Ids{101, 102, 0, 0} << 2 << false;
    QTest::newRow("three rows") << standingsOf({101, 102, 103}) << Ids{101, 102, 103, 0} << 3
                                << false;
    QTest::newRow("four rows") << standingsOf({101, 102, 103, 104}) << Ids{101, 102, 103, 104} << 4
                               << true;
    // The order of the rows counts, not the size of the ids: 105 comes first. 104 is left over
    // from the preset but can still be picked, so five are offered.
    QTest::newRow("five rows") << standingsOf({105, 101, 102, 103, 104}) << Ids{105, 101, 102, 103}
                               << 5 << true;
    // The second row of 101 is skipped and does not leave a gap, so 103 and 104 move up and fill
    // the four positions.
    QTest::newRow("a player in two rows")
        << standingsOf({101, 102, 101, 103, 104}) << Ids{101, 102, 103, 104} << 4 << true;
    // Four rows but three players: counting rows instead of players would wrongly enable the
    // button.
    QTest::newRow("four rows, one player twice")
        << standingsOf({101, 102, 102, 103}) << Ids{101, 102, 103, 0} << 3 << false;
    // The text "101" is read as the number. The row without an id and the one with "x" are passed
    // over, which leaves four of the six rows.
    QTest::newRow("ids as text and without one")
        << Json::parse(R"([{"player_id":"101"},{"display_name":"nobody"},{"player_id":102},
                           {"player_id":"x"},{"player_id":103},{"player_id":104}])")
        << Ids{101, 102, 103, 104} << 4 << true;
}

void FinalFourTest::selectionIsPreset()
{
    QFETCH(Json, standings);
    QFETCH(Ids, preset);
    QFETCH(int, offered);
    QFETCH(bool, confirmable);

    Json detail = zq::test::demoClosedForFinal(FinalStage::Selection);
    // Only the standings are replaced, so the stage of the tournament stays at the selection.
    detail["statistics"] = standings;
    GamesToPlayPage *page = openWith(detail);
    auto *card = cardOf<FinalSelectionWidget>(page);
    QVERIFY(card);
    QCOMPARE(selectionOf(card), preset);
    for (int position = 0; position < FinalSelectionWidget::kPositions; ++position) {
        zq::DropDown *list = card->positionList(position);
        QCOMPARE(list->count(), offered);
        // The 0 of an empty position is not an id in the list; there the list reports an invalid
        // QVariant.
        QCOMPARE(list->value(), preset[position] ? QVariant(preset[position]) : QVariant());
    }
    QCOMPARE(card->confirmButton()->isEnabled(), confirmable);

    // A press that cannot make four distinct positions sends nothing.
    card->_submitPairings();
    // The handler was called directly, past the disabled button, so its own check is what must
    // hold the request back.
    if (!confirmable) {
        QCoreApplication::processEvents();
        // Events are processed and open requests awaited first. Otherwise the log could be empty
        // merely because a request had not arrived yet.
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
        QVERIFY(saves().isEmpty());
    }
}

void FinalFourTest::aPlayerHoldsOnePositionAtMost()
{
    GamesToPlayPage *page = openWith(zq::test::demoClosedForFinal(FinalStage::Selection));
    auto *card = cardOf<FinalSelectionWidget>(page);
    // Preset from the demo's standings: 101, 102, 103, 106.
    QCOMPARE(selectionOf(card), (Ids{101, 102, 103, 106}));

    // Picking for L1 the player at L2 swaps the two.
    zq::DropDown *l1 = card->positionList(0);
    // Emitting the signal plays the part of the user's pick. L1 goes from 101 to 103, and L2,
    // which held 103, gets the 101 that L1 gave up. The id is a qint64 so that it matches the type
    // of the stored data.
    emit l1->activated(l1->findData(qint64(103)));
    QCOMPARE(selectionOf(card), (Ids{103, 102, 101, 106}));
    QCOMPARE(card->positionList(2)->value(), QVariant(qint64(101)));
    // A player from outside the four just takes the position.
    zq::DropDown *r2 = card->positionList(3);
    // 108 holds no position, so there is nothing to swap: 106 leaves the selection and the other
    // three stay.
    emit r2->activated(r2->findData(qint64(108)));
    QCOMPARE(selectionOf(card), (Ids{103, 102, 101, 108}));

    // A redraw keeps the choices.
    m_fixture->load(zq::test::demoClosedForFinal(FinalStage::Selection));
    // The same card object must survive the new detail. A rebuilt card would fall back to the
    // preset 101, 102, 103, 106 and lose the user's picks.
    QCOMPARE(cardOf<FinalSelectionWidget>(page), card);
    QCOMPARE(selectionOf(card), (Ids{103, 102, 101, 108}));
}

// Follows a pairing from the press to the score card: one request despite two clicks, then the
// card for the next stage, filled from the reloaded detail.
void FinalFourTest::confirmingSendsThePairing()
{
    // The delay of 200 ms keeps the save open while the busy state is checked and the second click
    // is made.
    m_fixture->server().script(
        kTournamentSave, {.body = R"({"action":"tournament_updated"})", .delayMs = 200});
    GamesToPlayPage *page = openWith(zq::test::demoClosedForFinal(FinalStage::Selection));
    auto *card = cardOf<FinalSelectionWidget>(page);
    Json after = zq::test::demoClosedForFinal(FinalStage::Selection);
    // The served pairing ends in 999 although the card sends 106. The score card can then only
    // pass by showing what the server stored, not what was picked.
    after["final_four"] = Json::array({{{"l1", 101}, {"p1", 102}, {"l2", 103}, {"p2", 999}}});
    // Served before the click, so that the new detail is ready when the page reloads after the
    // save.
    m_fixture->serve(after);

    card->confirmButton()->click();
    QVERIFY(card->confirmButton()->isBusy());
    // A click during a running save must be ignored; the count of one below would otherwise be
    // two.
    card->confirmButton()->click();
    QVERIFY(zq::test::waitUntil(
        [page] { return page->finalsSection()->card() == FinalsSection::Card::ScoreEntry; }));
    QCOMPARE(saves().size(), 1);
    // The bytes are compared as they are, so the order of the keys counts too. The positions map
    // to l1, p1, l2, p2, which means that R1 and R2 on the screen are p1 and p2 in the request.
    QCOMPARE(saves().first().body,
        QByteArray(R"({"tournament_id":7,"l1":101,"p1":102,"l2":103,"p2":106})"));
    QCOMPARE(saves().first().header("Authorization"), QByteArray("Bearer tok-1"));

    // The score card names the stored pairs; an id without a row has no name.
    auto *score = cardOf<FinalMatchInputWidget>(page);
    QCOMPARE(score->positionLine(0)->text(), catalogue().position_L1() + ": Jana Nováková");
    QCOMPARE(score->positionLine(1)->text(), catalogue().position_R1() + ": Tomáš Černý");
    QCOMPARE(score->positionLine(2)->text(), catalogue().position_L2() + ": Amélie Laurent");
    QCOMPARE(score->positionLine(3)->text(), catalogue().position_R2() + ": ");
}

// A row gives the two typed texts and the exact body they must produce. An empty body means that
// the card refuses the entry.
void FinalFourTest::scoreEntry_data()
{
    QTest::addColumn<QString>("score1");
    QTest::addColumn<QString>("score2");
    QTest::addColumn<QByteArray>("body"); // empty: refused

    QTest::newRow("a score") << "6"
                             << "4"
                             << QByteArray(R"({"tournament_id":7,"result_1":6,"result_2":4})");
    // A typed 0 is a real score, so both fields must tell it apart from being empty, as the next
    // row shows.
    QTest::newRow("a typed 0:0") << "0"
                                 << "0"
                                 << QByteArray(R"({"tournament_id":7,"result_1":0,"result_2":0})");
    QTest::newRow("empty fields are no 0:0") << ""
                                             << "" << QByteArray();
    QTest::newRow("letters") << "six"
                             << "4" << QByteArray();
    QTest::newRow("a sign") << "6"
                            << "-4" << QByteArray();
    // 6.0 is refused although its value is whole; the text itself must be a whole number.
    QTest::newRow("a decimal") << "6.0"
                               << "4" << QByteArray();
}

void FinalFourTest::scoreEntry()
{
    QFETCH(QString, score1);
    QFETCH(QString, score2);
    QFETCH(QByteArray, body);

    m_fixture->server().script(kTournamentSave, {.body = R"({"action":"tournament_updated"})"});
    GamesToPlayPage *page = openWith(zq::test::demoClosedForFinal(FinalStage::ScoreEntry));
    auto *card = cardOf<FinalMatchInputWidget>(page);
    QVERIFY(card);
    // Refused rows get this detail too. If a save slipped through, the page could move on to the
    // winner card, and the check for the score card would fail.
    m_fixture->serve(zq::test::demoClosedForFinal(FinalStage::Winner));
    card->score1Field()->input()->setText(score1);
    card->score2Field()->input()->setText(score2);
    card->saveButton()->click();

    if (body.isEmpty()) {
        // The bad text is in the first field in one row and in the second in others, so an error
        // at either one will do.
        QVERIFY(!card->score1Field()->error().isEmpty() || !card->score2Field()->error().isEmpty());
        QCoreApplication::processEvents();
        // Waits until no request is out, so that the empty log means that nothing was sent and not
        // that it was checked too early.
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
        QVERIFY(saves().isEmpty());
        QCOMPARE(page->finalsSection()->card(), FinalsSection::Card::ScoreEntry);
        // A refused row ends here; waiting below for a winner card would only time out.
        return;
    }
    QVERIFY(zq::test::waitUntil(
        [page] { return page->finalsSection()->card() == FinalsSection::Card::Winner; }));
    QCOMPARE(saves().size(), 1);
    QCOMPARE(saves().first().body, body);
}

// "result" is the stored text of the score, and "first" and "second" are the two names on the
// winning pair's line. Pair 1 is l1 with p1, pair 2 is l2 with p2.
void FinalFourTest::winnerCard_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("isAdmin");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("pencil");

    QTest::newRow("pair 1 won") << QByteArray(R"({"result_1":6,"result_2":4})") << 1
                                << "Jana Nováková"
                                << "Mateo García"
                                << "6–4" << true;
    // Pair 1 must have strictly more to win, so 5:5 goes to pair 2.
    QTest::newRow("a tie names pair 2")
        << QByteArray(R"({"result_1":5,"result_2":5})") << 1 << "Tomáš Černý"
        << "Amélie Laurent"
        << "5–5" << true;
    // Ids without a standings row fall back to Player 1 and Player 2. The number is the place
    // within the pair, not the id.
    QTest::newRow("winners without a standings row")
        << QByteArray(R"({"result_1":6,"result_2":4})") << 1 << "Player 1"
        << "Player 2"
        << "6–4" << true;
    // An object without scores is a 0:0 final, which names pair 2.
    QTest::newRow("an empty object") << QByteArray("{}") << 1 << "Tomáš Černý"
                                     << "Amélie Laurent"
                                     << "0–0" << true;
    // Null scores read as 0 each and so end like the empty object: 0–0, with pair 2 named.
    QTest::newRow("both scores null")
        << QByteArray(R"({"result_1":null,"result_2":null})") << 1 << "Tomáš Černý"
        << "Amélie Laurent"
        << "0–0" << true;
    // The score keeps pair 1 first even when pair 2 wins, hence 1–6 and not 6–1.
    QTest::newRow("others see no pencil")
        << QByteArray(R"({"result_1":1,"result_2":6})") << 0 << "Tomáš Černý"
        << "Amélie Laurent"
        << "1–6" << false;
}

void FinalFourTest::winnerCard()
{
    QFETCH(QByteArray, result);
    QFETCH(int, isAdmin);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, score);
    QFETCH(bool, pencil);

    Json detail = zq::test::demoClosedForFinal(FinalStage::Winner);
    // The score is stored as a string that contains JSON, not as a nested object, so the page has
    // to parse it a second time.
    detail["final_result"] = result.toStdString();
    detail["is_admin"] = isAdmin;
    // The expected name marks the row that needs unknown ids. Pair 1 becomes 998 and 999, which
    // have no standings row, and wins that row 6:4; the other rows keep the demo's pairs.
    if (first == "Player 1")
        detail["final_four"][0] = {{"l1", 998}, {"p1", 999}, {"l2", 102}, {"p2", 103}};
    GamesToPlayPage *page = openWith(detail);
    auto *card = cardOf<FinalWinnerWidget>(page);
    QVERIFY(card);
    // The expected line is built by the same function that makes the couple's line from two names,
    // so the test covers the names and their order, not the wording.
    QCOMPARE(card->idealCouple()->text(), idealCoupleLine(catalogue(), first, second));
    QCOMPARE(card->score()->text(), score);
    // isVisible is true only when the parents are shown as well, so the page must be on the screen
    // for the pencil to count.
    QCOMPARE(card->correctionButton()->isVisible(), pencil);
}

void FinalFourTest::theScoreReadsInTheScreensDirection()
{
    // A label reads a text of digits from the left unless the text says
    // otherwise; on a right-to-left screen the first pair stands on the right,
    // and so must its score.
    FinalWinnerWidget card;
    FinalsInputs inputs;
    inputs.result = FinalResult(6, 4);
    // The card is used alone here, without a page or a served detail; present is all it needs to
    // fill its labels.
    card.present(inputs, catalogue());
    QCOMPARE(card.score()->text(), QStringLiteral("6–4"));
    // Digits and a dash have no strong direction of their own, so without a mark the text does not
    // count as right-to-left.
    QVERIFY(!card.score()->text().isRightToLeft());
    card.setLayoutDirection(Qt::RightToLeft);
    // No call to present comes in between: the change of direction alone must make the card
    // rewrite its score.
    QVERIFY(card.score()->text().isRightToLeft());
    // text() returns a copy, so the mark U+200F is removed from that copy only. What remains is
    // still 6–4: the characters are not swapped, just shown from the other side.
    QCOMPARE(card.score()->text().remove(QChar(0x200f)), QStringLiteral("6–4"));
    // Presenting again must keep the mark; adding it only on a change of direction would lose it
    // with the next redraw.
    card.present(inputs, catalogue());
    QVERIFY(card.score()->text().isRightToLeft());
    card.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(card.score()->text(), QStringLiteral("6–4"));
}

void FinalFourTest::anEmptyScoreIsNoPlayedFinal_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("empty text") << QByteArray("");
    QTest::newRow("text of an empty list") << QByteArray("[]");
}

// Either text counts as no score, so the section asks for one even though the rest of the detail
// is at the winner stage. An empty object is different: winnerCard_data has it as a 0:0 final.
void FinalFourTest::anEmptyScoreIsNoPlayedFinal()
{
    QFETCH(QByteArray, result);
    Json detail = zq::test::demoClosedForFinal(FinalStage::Winner);
    detail["final_result"] = result.toStdString();
    GamesToPlayPage *page = openWith(detail);
    QCOMPARE(page->finalsSection()->card(), FinalsSection::Card::ScoreEntry);
}

// Opens the dialog three times over one page: left by Cancel, left by Esc, then refused once and
// saved. The log is never cleared, so the single save at the end also proves that the earlier
// steps sent nothing.
void FinalFourTest::correctionOfTheStoredScore()
{
    m_fixture->server().script(kTournamentSave, {.body = R"({"action":"tournament_updated"})"});
    GamesToPlayPage *page = openWith(zq::test::demoClosedForFinal(FinalStage::Winner));
    auto *card = cardOf<FinalWinnerWidget>(page);
    zq::Navigator *navigator = m_fixture->core().shell().navigator();
    // Taken with only the page open. The dialog adds one level, so depth + 1 means open and depth
    // means closed.
    const int depth = navigator->depth();
    const auto openDialog = [&]() -> zq::Screen * {
        card->correctionButton()->click();
        // QVERIFY returns without a value and cannot be used in a lambda that returns a pointer.
        // Null reports the failure instead, and the caller checks it.
        if (!zq::test::waitUntil([&] { return navigator->depth() == depth + 1; }))
            return nullptr;
        return navigator->current();
    };
    // Looks the field up by its object name and gives null if there is none, so a renamed field
    // shows up as a crash in the callers.
    const auto field = [](zq::Screen *dialog, const char *name) {
        return dialog->findChild<ScoreField *>(QString::fromLatin1(name));
    };

    // The fields hold the stored score; Cancel sends nothing.
    zq::Screen *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(field(dialog, "edit_final_score_1")->text(), QStringLiteral("6"));
    QCOMPARE(field(dialog, "edit_final_score_2")->text(), QStringLiteral("4"));
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    // Cancel is found by its text in the current catalogue.
    auto cancel = std::find_if(buttons.begin(), buttons.end(),
        [](QPushButton *button) { return button->text() == catalogue().cancel_button(); });
    QVERIFY(cancel != buttons.end());
    (*cancel)->click();
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == depth; }));

    // Esc closes it as no, too.
    dialog = openDialog();
    QVERIFY(dialog);
    // The key goes to the input, where a user would be typing, and has to reach the dialog from
    // there.
    QTest::keyClick(field(dialog, "edit_final_score_1")->input(), Qt::Key_Escape);
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == depth; }));
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
    // Covers both ways out, Cancel and Esc, once no request is left open.
    QVERIFY(saves().isEmpty());

    // A score that is no whole number is refused at its field.
    dialog = openDialog();
    QVERIFY(dialog);
    auto *save = dialog->findChild<QPushButton *>(QStringLiteral("edit_final_save"));
    field(dialog, "edit_final_score_1")->input()->setText("7");
    // The first field is valid with 7, so the error has to appear at the second one.
    field(dialog, "edit_final_score_2")->input()->setText("5.5");
    save->click();
    QCOMPARE(field(dialog, "edit_final_score_2")->error(), catalogue().please_enter_valid_scores());
    // The dialog stays open with its entries, and the steps below go on in it.
    QCOMPARE(navigator->depth(), depth + 1);

    Json corrected = zq::test::demoClosedForFinal(FinalStage::Winner);
    corrected["final_result"] = R"({"result_1":7,"result_2":5})";
    m_fixture->serve(corrected);
    // Only the refused field is typed again; the 7 in the body below is the one entered before the
    // refusal.
    field(dialog, "edit_final_score_2")->input()->setText("5");
    // Return in a field saves just as the button does.
    QTest::keyClick(field(dialog, "edit_final_score_2")->input(), Qt::Key_Return);
    QVERIFY(zq::test::waitUntil([&] { return saves().size() == 1; }));
    QCOMPARE(saves().first().body, QByteArray(R"({"tournament_id":7,"result_1":7,"result_2":5})"));
    QVERIFY(zq::test::waitUntil([&] {
        // The card is looked up anew on every poll, because the reload may replace it and the
        // earlier pointer could be stale. The null check covers a moment in which another card is
        // shown.
        auto *winner = cardOf<FinalWinnerWidget>(page);
        return winner && winner->score()->text() == QStringLiteral("7–5");
    }));
    QCOMPARE(m_fixture->bars().currentText(), catalogue().tournament_updated_successfully());
}

void FinalFourTest::aFailedSaveIsReported()
{
    // The reply is held back for 60000 ms, so the save is still unanswered when the timeout is
    // passed below.
    m_fixture->server().script(kTournamentSave, {.body = "{}", .delayMs = 60000});
    GamesToPlayPage *page = openWith(zq::test::demoClosedForFinal(FinalStage::Selection));
    auto *card = cardOf<FinalSelectionWidget>(page);
    card->confirmButton()->click();
    // The request must have reached the server before the timeout. That is what makes the outcome
    // unknown: the pairing may be stored although no answer came.
    QVERIFY(zq::test::waitUntil([this] { return saves().size() == 1; }));
    m_fixture->passRequestTimeout();
    QVERIFY(zq::test::waitUntil([card] { return !card->confirmButton()->isBusy(); }));
    const QString shown = m_fixture->bars().currentText();
    // The text between the two checked ends is the detail of the network error, which is not fixed
    // here. The warning about the unknown outcome has to be on a line of its own at the end.
    QVERIFY2(shown.startsWith(catalogue().network_error(QString()))
            && shown.endsWith("\n" + catalogue().outcome_not_known_message()),
        qPrintable(shown));
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    // The pairing may have been saved: the tournament was reloaded before
    // the card takes another press.
    QVERIFY(!m_fixture->core().appState().tournament().isLoading());
    // The card stays with its choices, ready for another try.
    QCOMPARE(cardOf<FinalSelectionWidget>(page), card);
    QVERIFY(card->confirmButton()->isEnabled());
}

QTEST_MAIN(FinalFourTest)
#include "tst_finals_section.moc"
