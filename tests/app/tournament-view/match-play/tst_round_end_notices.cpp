// The end of a round: the organiser's actions (sent once per press, followed
// by a reload), and a whole round played through against the stand-in
// server: scores entered, the next round started, the tournament ended and
// its final played.
#include <QtTest/QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/l10n/app_localizations.h"
#include "app/tournament-view/final-four/final_match_input_widget.h"
#include "app/tournament-view/final-four/final_selection_widget.h"
#include "app/tournament-view/final-four/final_winner_widget.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/match-play/match_card.h"
#include "app/tournament-view/match-play/round_end_notices.h"
#include "app/widgets/score_field.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/match_play_details.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::test::FinalStage;
using zq::test::LoggedRequest;
using zq::test::MatchPlayFixture;
using Json = nlohmann::ordered_json;

namespace {

const QString kRoundEnd = QStringLiteral("/zenqua/v1/round-end-action");
const QString kMatchResult = QStringLiteral("/zenqua/v1/match-result");
const QString kTournamentSave = QStringLiteral("/zenqua/v1/tournament-save");

const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// Buttons are looked up by the same action string that goes into the request body, so one constant
// picks the button and names the expected payload.
zq::BusyButton *actionButton(GamesToPlayPage *page, const QString &action)
{
    return page->endOfRoundNotice()->button(action);
}

} // namespace

class RoundEndTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row, so the request counts below start from
    // zero every time.
    void init() { m_fixture = std::make_unique<MatchPlayFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theNoticeOffersItsActions_data();
    void theNoticeOffersItsActions();
    void theNoticeIsSpokenAsItAppears();
    void anActionIsSentAndReloads_data();
    void anActionIsSentAndReloads();
    void aSecondPressStartsNothing();
    void withoutAStoredTournamentNothingIsSent();
    void aFailureIsReportedAndTheNoticeStays();
    void aRoundIsPlayedThrough();

private:
    // Opening the page this way costs one request for the detail, which is why a single reload
    // afterwards makes reloads() return 2.
    GamesToPlayPage *openWith(const Json &detail)
    {
        m_fixture->load(detail);
        return m_fixture->openPage();
    }
    // Counts every request for the detail of tournament 7 since the fixture was made, the opening
    // one included.
    int reloads()
    {
        return int(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size());
    }

    std::unique_ptr<MatchPlayFixture> m_fixture;
};

void RoundEndTest::theNoticeOffersItsActions_data()
{
    QTest::addColumn<Json>("announce");
    QTest::addColumn<bool>("continueOffered");

    QTest::newRow("1: continue, end and hide") << Json(1) << true;
    QTest::newRow("2: end and hide") << Json(2) << false;
    QTest::newRow("absent: end and hide") << Json() << false;
    // Only the JSON number 1 offers the next round. The text "1" is not converted, unlike the
    // digits sent as text in a match.
    QTest::newRow("as text: end and hide") << Json("1") << false;
}

void RoundEndTest::theNoticeOffersItsActions()
{
    QFETCH(Json, announce);
    QFETCH(bool, continueOffered);

    Json detail = zq::test::demoAtRoundEnd();
    // A null column stands for a key that is left out altogether, not for a null sent by the
    // server.
    if (announce.is_null())
        detail.erase("announce_round_end");
    else
        detail["announce_round_end"] = announce;
    GamesToPlayPage *page = openWith(detail);
    // This comes first because isVisible() also depends on the parents: in a hidden notice every
    // button would count as hidden and the rows could not be told apart.
    QVERIFY(page->endOfRoundNoticeShown());
    QCOMPARE(actionButton(page, round_end_actions::next)->isVisible(), continueOffered);
    QVERIFY(actionButton(page, round_end_actions::end)->isVisible());
    QVERIFY(actionButton(page, round_end_actions::hide)->isVisible());
    // The label is compared even in rows where the button is hidden, since its text does not
    // depend on whether it is offered.
    QCOMPARE(actionButton(page, round_end_actions::next)->text(),
        catalogue().continue_to_next_round_button());
    QCOMPARE(
        actionButton(page, round_end_actions::end)->text(), catalogue().end_tournament_button());
    QCOMPARE(
        actionButton(page, round_end_actions::hide)->text(), catalogue().hide_message_button());
}

// A screen reader speaks the notice as it appears; a reload that keeps it
// says nothing of it again, and it is spoken anew when it comes back.
void RoundEndTest::theNoticeIsSpokenAsItAppears()
{
    // The listener has to exist before the page opens, or the first appearance would go unheard.
    const zq::test::ScreenReaderListens reader({QAccessible::ObjectShow});
    // Other widgets raise show events too, so only those with the notification role and the
    // notice's title are counted. Each call counts from the start, so the totals run 1, 1, 2 and
    // not 1, 0, 1.
    const auto spoken = [&reader] {
        const QList<zq::test::ScreenReaderListens::Heard> heard = reader.heard();
        return std::count_if(heard.begin(), heard.end(), [](const auto &told) {
            return told.role == QAccessible::Notification
                && told.name == catalogue().organizer_notice_title();
        });
    };
    Json detail = zq::test::demoAtRoundEnd();
    GamesToPlayPage *page = openWith(detail);
    QVERIFY(page->endOfRoundNoticeShown());
    QCOMPARE(spoken(), 1);

    // A change outside the notice makes the second detail differ from the first while the notice
    // stays up, which must not be spoken again.
    detail["games_hour"] = 5;
    m_fixture->load(detail);
    QVERIFY(page->endOfRoundNoticeShown());
    QCOMPARE(spoken(), 1);

    // An empty text counts as no notice. Taking it down first makes the next text a new appearance
    // and brings the count to 2.
    detail["round_end_notice_html"] = "";
    m_fixture->load(detail);
    QVERIFY(!page->endOfRoundNoticeShown());
    detail["round_end_notice_html"] = "<p>Round 5 is complete.</p>";
    m_fixture->load(detail);
    QVERIFY(page->endOfRoundNoticeShown());
    QCOMPARE(spoken(), 2);
}

void RoundEndTest::anActionIsSentAndReloads_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("next") << round_end_actions::next << QByteArray("round_continued")
                          << catalogue().round_continued_successfully();
    QTest::newRow("end") << round_end_actions::end << QByteArray("tournament_ended")
                         << catalogue().tournament_ended_successfully();
    QTest::newRow("hide") << round_end_actions::hide << QByteArray("notification_hidden")
                          << catalogue().notification_hidden_successfully();
}

void RoundEndTest::anActionIsSentAndReloads()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, code);
    QFETCH(QString, message);

    // The pieces join to a body such as {"action":"round_continued"}. The reply code differs from
    // the action sent, and each row pairs it with the message expected in the bar.
    m_fixture->server().script(kRoundEnd, {.body = R"({"action":")" + code + R"("})"});
    GamesToPlayPage *page = openWith(zq::test::demoAtRoundEnd());
    // The server has taken the notice away once the reload comes.
    Json after = zq::test::demoAtRoundEnd();
    after["round_end_notice_html"] = "";
    // This changes only what the server answers from now on. The page still holds the detail with
    // the notice, so the button is there to press.
    m_fixture->serve(after);

    actionButton(page, action)->click();
    // The notice goes only when the reloaded detail has been taken in, so by then both the action
    // and the reload are in the log.
    QVERIFY(zq::test::waitUntil([page] { return !page->endOfRoundNoticeShown(); }));
    const QList<LoggedRequest> sent = m_fixture->requestsTo(kRoundEnd);
    QCOMPARE(sent.size(), 1);
    // The whole body is compared byte for byte, so the order of the keys and the number form of
    // the id count as well.
    QCOMPARE(sent.first().body, R"({"tournament_id":7,"action":")" + action.toUtf8() + R"("})");
    QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer tok-1"));
    QCOMPARE(m_fixture->bars().currentText(), message);
    // One request is from opening the page and one follows the action.
    QCOMPARE(reloads(), 2);
}

void RoundEndTest::aSecondPressStartsNothing()
{
    // The late reply keeps the first request open while the other presses are tried.
    m_fixture->server().script(
        kRoundEnd, {.body = R"({"action":"round_continued"})", .delayMs = 400});
    GamesToPlayPage *page = openWith(zq::test::demoAtRoundEnd());
    // The served detail keeps its notice, so these same buttons are expected to be usable again
    // after the reload.
    zq::BusyButton *next = actionButton(page, round_end_actions::next);
    zq::BusyButton *end = actionButton(page, round_end_actions::end);
    zq::BusyButton *hide = actionButton(page, round_end_actions::hide);

    next->click();
    QVERIFY(next->isBusy());
    QVERIFY(!next->isEnabled());
    QVERIFY(!end->isEnabled());
    QVERIFY(!hide->isEnabled());
    // Qt ignores click() on a disabled button, so these three show only that the buttons are
    // blocked. The direct call after them tests the page's own guard.
    next->click();
    end->click();
    hide->click();
    // A press that reaches the page by another way is turned down as well.
    page->_roundEndAction(round_end_actions::end);

    // Counting waits until the action is over, when a second request would also have shown up in
    // the log.
    QVERIFY(zq::test::waitUntil([next] { return !next->isBusy(); }));
    QCOMPARE(m_fixture->requestsTo(kRoundEnd).size(), 1);
    QVERIFY(end->isEnabled());
    QVERIFY(hide->isEnabled());
}

void RoundEndTest::withoutAStoredTournamentNothingIsSent()
{
    GamesToPlayPage *page = openWith(zq::test::demoAtRoundEnd());
    // The stored selection is removed after the page has opened, so the notice can still be
    // pressed while there is no tournament id to send.
    zq::test::CoreFixture::wait(
        m_fixture->core().preferences().remove(QStringLiteral("selected_tournament_id")));
    actionButton(page, round_end_actions::end)->click();
    // Work started by the press gets a chance to run first. Otherwise the count of open requests
    // could be zero merely because nothing had begun.
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
    QVERIFY(m_fixture->requestsTo(kRoundEnd).isEmpty());
    QVERIFY(!m_fixture->bars().isShowing());
}

void RoundEndTest::aFailureIsReportedAndTheNoticeStays()
{
    // The reply is held back for a minute, so the request timeout brought on below comes first and
    // the test need not sit it out.
    m_fixture->server().script(kRoundEnd, {.body = "{}", .delayMs = 60000});
    GamesToPlayPage *page = openWith(zq::test::demoAtRoundEnd());
    zq::BusyButton *end = actionButton(page, round_end_actions::end);
    end->click();
    // The request must have arrived before the timeout passes: only then is it unknown whether the
    // round was ended, which is the message expected.
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->requestsTo(kRoundEnd).size() == 1; }));
    m_fixture->passRequestTimeout();
    QVERIFY(zq::test::waitUntil([end] { return !end->isBusy(); }));
    const QString shown = m_fixture->bars().currentText();
    // An empty argument gives the fixed start of the message. Checking both ends leaves the reason
    // in between free to vary.
    QVERIFY2(shown.startsWith(catalogue().an_error_occurred(QString()))
            && shown.endsWith("\n" + catalogue().outcome_not_known_message()),
        qPrintable(shown));
    QVERIFY(page->endOfRoundNoticeShown());
    QVERIFY(end->isEnabled());
    // The round may have ended: the tournament came back before the notice
    // takes another press.
    QCOMPARE(reloads(), 2);
}

void RoundEndTest::aRoundIsPlayedThrough()
{
    zq::test::StandInServer &server = m_fixture->server();
    // Each route is scripted once though it is called several times below. These replies carry
    // only a code, so what the page shows next comes from the detail served for each reload.
    server.script(kMatchResult, {.body = R"({"action":"match_result_updated"})"});
    server.script(kRoundEnd, {.body = R"({"action":"round_continued"})"});
    server.script(kTournamentSave, {.body = R"({"action":"tournament_updated"})"});

    // The round of matches 7 and 8 is played.
    Json detail = zq::test::StandInServer::demoTournament();
    GamesToPlayPage *page = openWith(detail);
    // The card is looked up again on each call because cards leave the list as matches are scored.
    // The number must be on the list at that moment, as the result is used unchecked.
    const auto save = [&](qint64 number, const char *team1, const char *team2) {
        MatchCard *card = page->cardOf(number);
        card->team1Field()->input()->setText(QString::fromLatin1(team1));
        card->team2Field()->input()->setText(QString::fromLatin1(team2));
        card->saveButton()->click();
    };
    // Match numbers start at 1 and the array at 0, so match 7 is at index 6 and match 8 at index
    // 7.
    detail["matches_list"][6]["result_1"] = 6;
    detail["matches_list"][6]["result_2"] = 1;
    m_fixture->serve(detail);
    save(7, "6", "1");
    QVERIFY(zq::test::waitUntil([page] { return page->matchCards().size() == 1; }));

    // The last score ends the round; the server asks what comes next.
    detail["matches_list"][7]["result_1"] = 2;
    detail["matches_list"][7]["result_2"] = 6;
    // The count is kept in step with the scores, 8 here and 9 after the next match. With nothing
    // played the page would treat the notice differently.
    detail["matches_played_count"] = 8;
    detail["round_end_notice_html"] = "<p>Round over</p>";
    m_fixture->serve(detail);
    save(8, "2", "6");
    QVERIFY(zq::test::waitUntil([page] { return page->endOfRoundNoticeShown(); }));
    QVERIFY(page->matchCards().isEmpty());

    // The next round is drawn.
    detail["round_end_notice_html"] = "";
    // The new match lands at index 8, so number minus one is still its index. Its 0:0 result makes
    // it a match to play, although played is 1.
    detail["matches_list"].push_back(
        {{"match_number", 9}, {"player_1", 101}, {"player_2", 106}, {"player_3", 102},
            {"player_4", 103}, {"result_1", 0}, {"result_2", 0}, {"played", 1}, {"hide", 0}});
    m_fixture->serve(detail);
    actionButton(page, round_end_actions::next)->click();
    QVERIFY(
        zq::test::waitUntil([page] { return page->matchCards().size() == 1 && page->cardOf(9); }));
    QVERIFY(!page->endOfRoundNoticeShown());

    // Its last match played, the organiser ends the tournament.
    detail["matches_list"][8]["result_1"] = 6;
    detail["matches_list"][8]["result_2"] = 4;
    detail["matches_played_count"] = 9;
    detail["round_end_notice_html"] = "<p>Round over</p>";
    m_fixture->serve(detail);
    save(9, "6", "4");
    QVERIFY(zq::test::waitUntil([page] { return page->endOfRoundNoticeShown(); }));
    detail["round_end_notice_html"] = "";
    // The demo tournament has a final, so closing it is enough to bring up the finals.
    detail["close_tournament"] = 1;
    m_fixture->serve(detail);
    actionButton(page, round_end_actions::end)->click();
    QVERIFY(zq::test::waitUntil(
        [page] { return page->content() == GamesToPlayPage::Content::Finals; }));

    // The final: the pairs as preset from the standings, then the score.
    auto *selection = qobject_cast<FinalSelectionWidget *>(page->finalsSection()->cardWidget());
    QVERIFY(selection);
    detail["final_four"] = Json::array({{{"l1", 101}, {"p1", 102}, {"l2", 103}, {"p2", 106}}});
    m_fixture->serve(detail);
    // Confirmed without touching the choices, so the body checked at the end shows the preset
    // pairs themselves.
    selection->confirmButton()->click();
    QVERIFY(zq::test::waitUntil(
        [page] { return page->finalsSection()->card() == FinalsSection::Card::ScoreEntry; }));
    auto *score = qobject_cast<FinalMatchInputWidget *>(page->finalsSection()->cardWidget());
    // The final's result is a string holding JSON text, not a nested object as the pairs above
    // are.
    detail["final_result"] = R"({"result_1":4,"result_2":6})";
    m_fixture->serve(detail);
    score->score1Field()->input()->setText("4");
    score->score2Field()->input()->setText("6");
    score->saveButton()->click();
    QVERIFY(zq::test::waitUntil(
        [page] { return page->finalsSection()->card() == FinalsSection::Card::Winner; }));
    // The card widget is fetched again at each stage, since the section shows another kind of
    // widget each time. With 4 to 6 the second pair, 103 and 106, is ahead, and both its names are
    // expected.
    auto *winner = qobject_cast<FinalWinnerWidget *>(page->finalsSection()->cardWidget());
    QVERIFY(winner->idealCouple()->text().contains("Amélie Laurent"));
    QVERIFY(winner->idealCouple()->text().contains("Mateo García"));

    // Matches 7, 8 and 9 make three results, next and end make two actions, and the pairs and the
    // score make two saves. A doubled request anywhere above would show here.
    QCOMPARE(m_fixture->requestsTo(kMatchResult).size(), 3);
    QCOMPARE(m_fixture->requestsTo(kRoundEnd).size(), 2);
    const QList<LoggedRequest> saves = m_fixture->requestsTo(kTournamentSave);
    QCOMPARE(saves.size(), 2);
    QCOMPARE(
        saves[0].body, QByteArray(R"({"tournament_id":7,"l1":101,"p1":102,"l2":103,"p2":106})"));
    // Both steps of the final use the same route, and each sends only its own fields beside the
    // tournament id.
    QCOMPARE(saves[1].body, QByteArray(R"({"tournament_id":7,"result_1":4,"result_2":6})"));
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included below for the slots to be found.
QTEST_MAIN(RoundEndTest)
#include "tst_round_end_notices.moc"
