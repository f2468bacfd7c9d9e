// The games to play: what the page shows for each state of the tournament,
// the cards of the matches to play, and result entry against the stand-in
// server (the request sent, the refusals at the field, the refresh after a
// save, one save at a time, an expired session, a time-out and a changed
// selection).
#include <QtTest/QtTest>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/match-play/match_card.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/score_field.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/match_play_details.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::test::LoggedRequest;
using zq::test::MatchPlayFixture;
using Json = nlohmann::ordered_json;
using Content = GamesToPlayPage::Content;

// Tests the games page at three depths: the bare choice made from a set of flags, the page drawn
// from whole tournament details, and result entry from the typed text to the request and the
// reload after it. Details are variations of one demo tournament, in which matches 7 and 8 are
// still to play. Each test and data row gets its own fixture with server, application state and
// page, so request counts start from zero. Entry tests script the server's reply before the press,
// then wait for the save to end or the list to change before they look at the log.
Q_DECLARE_METATYPE(GamesToPlayPage::Content)
Q_DECLARE_METATYPE(GamesToPlayFlags)
Q_DECLARE_METATYPE(GamesToPlayChoice::Shows)

namespace {

const QString kMatchResult = QStringLiteral("/zenqua/v1/match-result");

const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

Json demo()
{
    return zq::test::StandInServer::demoTournament();
}

// The demo with every drawn match scored.
Json everythingPlayed()
{
    Json detail = demo();
    // The loop variable has to be a reference; with a copy the scores would be lost and both
    // matches would stay on the list.
    for (Json &match : detail["matches_list"]) {
        match["result_1"] = 6;
        match["result_2"] = 2;
    }
    return detail;
}

// Applies changes to the top-level keys only: a value replaces the old one whole, and null removes
// the key. So {"is_admin": 0} overwrites, while {"matches_played_count": null} leaves the count
// out. A key can therefore not be set to null this way.
Json merged(Json detail, const QByteArray &changes)
{
    // The parsed object needs a name because items() only refers to it; a temporary would be gone
    // before the loop ran.
    const Json parsed = Json::parse(changes.toStdString());
    for (const auto &[key, value] : parsed.items()) {
        if (value.is_null())
            detail.erase(key);
        else
            detail[key] = value;
    }
    return detail;
}

// Keeps the page's order, so comparing with {7, 8} checks the sequence of the cards as well as
// their presence.
QList<qint64> listedNumbers(const GamesToPlayPage *page)
{
    QList<qint64> numbers;
    for (const MatchCard *card : page->matchCards())
        numbers.append(card->matchNumber());
    return numbers;
}

// Goes by the order in which the labels are found: in doubles 0 and 1 are the first team and 2 and
// 3 the second, in singles 0 and 1 are the two players.
QString nameShown(const MatchCard *card, int index)
{
    return card->findChildren<ElidedLabel *>().at(index)->text();
}

// Replaces the text of both fields without saving. Sending takes a press of the button or Enter.
void type(MatchCard *card, const QString &team1, const QString &team2)
{
    card->team1Field()->input()->setText(team1);
    card->team2Field()->input()->setText(team2);
}

} // namespace

class GamesToPlayTest : public QObject
{
    Q_OBJECT

private slots:
    // The tables below read the catalogue before any fixture exists.
    void initTestCase()
    {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }
    void init() { m_fixture = std::make_unique<MatchPlayFixture>(); }
    void cleanup()
    {
        m_fixture.reset();
        // One test switches to German. Without this the tables built afterwards would take their
        // expected texts from the wrong catalogue.
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }

    void choiceFollowsTheFlags_data();
    void choiceFollowsTheFlags();
    void contentFollowsTheTournament_data();
    void contentFollowsTheTournament();
    void stateWithoutDetail();
    void aFailedReloadShowsItsError();
    void doublesCard();
    void singlesCard();
    void digitsAsTextAreListedAndSaved();

    void resultEntry_data();
    void resultEntry();
    void aSaveRefreshesAndOtherCardsKeepTheirScores();
    void aSavedCardHandsTheFocusOn_data();
    void aSavedCardHandsTheFocusOn();
    void oneSaveAtATime();
    void aRefusedSaveKeepsTheScores();
    void expiredSessionSignsOut();
    void timeOutIsReported();
    void aDroppedConnectionSavesOnceAndReloads_data();
    void aDroppedConnectionSavesOnceAndReloads();
    void savesOnlyToTheTournamentShown();
    void aChangeOfLanguageKeepsWhatWasTyped();

private:
    // Accounts for one request for the detail, so a count of 1 later in a test means that no
    // reload followed.
    GamesToPlayPage *openWith(const Json &detail)
    {
        m_fixture->load(detail);
        return m_fixture->openPage();
    }
    // Reads the log anew on each call, which lets the waiting conditions below use it directly.
    QList<LoggedRequest> saves() const { return m_fixture->requestsTo(kMatchResult); }

    std::unique_ptr<MatchPlayFixture> m_fixture;
};

void GamesToPlayTest::choiceFollowsTheFlags_data()
{
    using Shows = GamesToPlayChoice::Shows;
    using F = GamesToPlayFlags;
    QTest::addColumn<GamesToPlayFlags>("flags");
    QTest::addColumn<bool>("nothingToPlay");
    QTest::addColumn<Shows>("shows");
    QTest::addColumn<bool>("notice");
    // A running tournament with played matches, and the flags set besides.
    const auto running = [](std::initializer_list<bool F::*> set) {
        GamesToPlayFlags flags;
        flags.nothingPlayed = false;
        for (bool F::*flag : set)
            flags.*flag = true;
        return flags;
    };

    QTest::newRow("matches to play") << running({}) << false << Shows::Matches << false;
    // The second argument matters only once no flag has settled the choice: the same flags give
    // the list or the text, depending on whether a match is left.
    QTest::newRow("nothing to play") << running({}) << true << Shows::NoMatchesToPlay << false;
    QTest::newRow("nothing played, no notice: the list")
        << running({&F::nothingPlayed}) << false << Shows::Matches << false;
    QTest::newRow("closed without a final")
        << running({&F::closed}) << false << Shows::TournamentClosed << false;
    // With several flags set the order of the checks decides. Closed without a final wins over
    // open registration, even though the row would otherwise be "not drawn yet".
    QTest::newRow("closed without a final comes before open registration")
        << running({&F::closed, &F::open, &F::nothingPlayed}) << false << Shows::TournamentClosed
        << false;
    QTest::newRow("open, nothing played")
        << running({&F::open, &F::nothingPlayed}) << false << Shows::NotDrawnYet << false;
    QTest::newRow("open, matches played")
        << running({&F::open}) << false << Shows::CloseRegistrationToDraw << false;
    // Here the order is the other way round: with a final, open registration wins over the closed
    // state.
    QTest::newRow("open comes before the final four")
        << running({&F::open, &F::closed, &F::withFinal}) << false << Shows::CloseRegistrationToDraw
        << false;
    QTest::newRow("closed with a final")
        << running({&F::closed, &F::withFinal}) << true << Shows::Finals << false;
    // There are matches left in this row, yet the notice hides them from everyone but the
    // organiser.
    QTest::newRow("notice: others see no matches")
        << running({&F::notice}) << false << Shows::NoMatchesToPlay << false;
    QTest::newRow("notice: the organiser sees it above the list")
        << running({&F::notice, &F::organiser}) << false << Shows::Matches << true;
    // With the notice up the organiser keeps the list even when it is empty; the text about no
    // matches does not replace it.
    QTest::newRow("notice: above an empty list")
        << running({&F::notice, &F::organiser}) << true << Shows::Matches << true;
    // The notice flag is false because the notice is itself the content here and is not shown a
    // second time above it.
    QTest::newRow("notice before any match was played: special group")
        << running({&F::notice, &F::organiser, &F::nothingPlayed}) << false
        << Shows::SpecialGroupNotice << false;
    QTest::newRow("notice, nothing played, not an organiser")
        << running({&F::notice, &F::nothingPlayed}) << false << Shows::NoMatchesToPlay << false;
    // Open registration suppresses the notice as well as the list, even for the organiser.
    QTest::newRow("notice while registration is open")
        << running({&F::notice, &F::organiser, &F::open}) << false << Shows::CloseRegistrationToDraw
        << false;
    QTest::newRow("notice above the closed tournament")
        << running({&F::notice, &F::organiser, &F::closed}) << false << Shows::TournamentClosed
        << true;
    QTest::newRow("notice above the final four")
        << running({&F::notice, &F::organiser, &F::closed, &F::withFinal}) << false << Shows::Finals
        << true;
    // Others lose only the notice. What is shown below it is the same as for the organiser.
    QTest::newRow("no notice for others above the closed tournament")
        << running({&F::notice, &F::closed}) << false << Shows::TournamentClosed << false;
}

void GamesToPlayTest::choiceFollowsTheFlags()
{
    QFETCH(GamesToPlayFlags, flags);
    QFETCH(bool, nothingToPlay);
    QFETCH(GamesToPlayChoice::Shows, shows);
    QFETCH(bool, notice);
    // Calls the choice directly, without a page. The same cases run through real details in
    // contentFollowsTheTournament.
    const GamesToPlayChoice choice = chooseGamesToPlay(flags, nothingToPlay);
    QCOMPARE(int(choice.shows), int(shows));
    QCOMPARE(choice.endOfRoundNotice, notice);
}

void GamesToPlayTest::contentFollowsTheTournament_data()
{
    QTest::addColumn<Json>("detail");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QList<qint64>>("cards");

    const QList<qint64> none;
    const QList<qint64> both{7, 8};
    // A fragment without its braces, so that a row can add more keys: "{" + notice + "}" is
    // complete, and a row that goes on with a comma adds, say, is_admin.
    const QByteArray notice = R"("round_end_notice_html": "<p>Round over</p>")";

    // The starting point for the other rows. They show that the demo's user is an organiser, that
    // registration is closed, that matches have been played and that a final is planned, so each
    // row changes only what it needs.
    QTest::newRow("matches to play") << demo() << Content::Matches << QString() << false << both;
    QTest::newRow("registration open, nothing played")
        << merged(demo(), R"({"open_registration": 1, "matches_played_count": 0})") << Content::Info
        << catalogue().matches_not_drawn_yet() << false << none;
    QTest::newRow("registration open, matches played and to play")
        << merged(demo(), R"({"open_registration": 1})") << Content::Info
        << catalogue().close_registration_to_draw() << false << none;
    QTest::newRow("closed without a final")
        << merged(demo(), R"({"close_tournament": 1, "play_final_match": 0})") << Content::Info
        << catalogue().tournament_is_closed() << false << none;
    // The text "1" does not count as a final, so the tournament shows as closed, just as with 0.
    QTest::newRow("closed, play_final_match as text")
        << merged(demo(), R"({"close_tournament": 1, "play_final_match": "1"})") << Content::Info
        << catalogue().tournament_is_closed() << false << none;
    QTest::newRow("closed with a final, matches to play left")
        << merged(demo(), R"({"close_tournament": 1, "play_final_match": 1})") << Content::Finals
        << QString() << false << none;
    QTest::newRow("nothing left to play")
        << everythingPlayed() << Content::Info << catalogue().no_matches_to_play() << false << none;
    QTest::newRow("notice: others see no matches")
        << merged(demo(), "{" + notice + R"(, "is_admin": 0})") << Content::Info
        << catalogue().no_matches_to_play() << false << none;
    QTest::newRow("notice: the organiser sees it above the list")
        << merged(demo(), "{" + notice + "}") << Content::Matches << QString() << true << both;
    // Every match is scored, so no card is listed, but the notice keeps the page on the list and
    // off the info text.
    QTest::newRow("notice: above an empty list") << merged(everythingPlayed(), "{" + notice + "}")
                                                 << Content::Matches << QString() << true << none;
    QTest::newRow("notice before any match was played: special group")
        << merged(demo(), "{" + notice + R"(, "matches_played_count": 0})")
        << Content::SpecialGroupNotice << QString() << false << none;
    QTest::newRow("notice, nothing played, not an organiser")
        << merged(demo(), "{" + notice + R"(, "matches_played_count": 0, "is_admin": 0})")
        << Content::Info << catalogue().no_matches_to_play() << false << none;
    QTest::newRow("notice while registration is open")
        << merged(demo(), "{" + notice + R"(, "open_registration": 1})") << Content::Info
        << catalogue().close_registration_to_draw() << false << none;
    QTest::newRow("notice above the closed tournament")
        << merged(demo(), "{" + notice + R"(, "close_tournament": 1, "play_final_match": 0})")
        << Content::Info << catalogue().tournament_is_closed() << true << none;
    QTest::newRow("notice above the final four")
        << merged(demo(), "{" + notice + R"(, "close_tournament": 1})") << Content::Finals
        << QString() << true << none;
    // A notice has to be a string. The value true is ignored, and the matches show as if the key
    // were absent.
    QTest::newRow("a notice that is no text counts as none")
        << merged(demo(), R"({"round_end_notice_html": true})") << Content::Matches << QString()
        << false << both;
    QTest::newRow("matches_played_count absent counts as nothing played")
        << merged(demo(), "{" + notice + R"(, "matches_played_count": null})")
        << Content::SpecialGroupNotice << QString() << false << none;
}

void GamesToPlayTest::contentFollowsTheTournament()
{
    QFETCH(Json, detail);
    QFETCH(Content, content);
    QFETCH(QString, info);
    QFETCH(bool, notice);
    QFETCH(QList<qint64>, cards);

    GamesToPlayPage *page = openWith(detail);
    QCOMPARE(page->content(), content);
    // Checked in every row, not just those with an info text, so that a text left standing behind
    // another kind of content is noticed.
    QCOMPARE(page->infoText(), info);
    QCOMPARE(page->endOfRoundNoticeShown(), notice);
    QCOMPARE(listedNumbers(page), cards);
}

void GamesToPlayTest::stateWithoutDetail()
{
    // Opened without loading a detail first, so the page has no tournament to draw.
    GamesToPlayPage *page = m_fixture->openPage();
    QCOMPARE(page->content(), Content::Info);
    QCOMPARE(page->infoText(), catalogue().no_tournament_selected_message());

    // While the first detail loads, the page shows the progress ring.
    m_fixture->server().script(MatchPlayFixture::kDetailRoute,
        {.body = QByteArray::fromStdString(demo().dump()), .delayMs = 300});
    TournamentProvider &tournament = m_fixture->core().appState().tournament();
    // The task is kept but not awaited, so the checks below run while the reply is still 300 ms
    // away.
    auto reload = tournament.reloadTournament(MatchPlayFixture::kTournamentId);
    // The loading flag shows at the next redraw; a change of language is one.
    zq::LanguageNotifier::instance().notify();
    QCOMPARE(page->content(), Content::Loading);
    // Looks at every ring on the page. isVisibleTo(page) asks whether a ring would show if the
    // page did, so the answer does not hang on the window being on screen.
    const auto ringShown = [page] {
        const auto rings = page->findChildren<zq::ProgressRing *>();
        return std::any_of(rings.begin(), rings.end(),
            [page](const zq::ProgressRing *ring) { return ring->isVisibleTo(page); });
    };
    QVERIFY(ringShown());
    QVERIFY(!page->findChild<QLabel *>("games_info")->isVisibleTo(page));
    // From here the event loop runs, the delayed reply comes in, and the ring has to make way for
    // the list.
    QVERIFY(zq::test::waitUntil([page] { return page->content() == Content::Matches; }));
    QVERIFY(!ringShown());
}

void GamesToPlayTest::aFailedReloadShowsItsError()
{
    GamesToPlayPage *page = openWith(demo());
    // Set after the page has opened, so the first load succeeds and only the reload fails.
    m_fixture->server().script(MatchPlayFixture::kDetailRoute, {.status = 500, .body = "{}"});
    TournamentProvider &tournament = m_fixture->core().appState().tournament();
    // waitFor() runs the reload to its end; a false result is how it reports failure.
    QVERIFY(!QCoro::waitFor(tournament.reloadTournament(MatchPlayFixture::kTournamentId)));
    // The older detail is still held, but the error is what shows.
    QVERIFY(tournament.tournament());
    QCOMPARE(page->content(), Content::Info);
    QCOMPARE(page->infoText(), *tournament.errorMessage());
    // Two empty texts would pass the comparison above, so this makes sure there is a message at
    // all.
    QVERIFY(!page->infoText().isEmpty());

    // Puts a good reply back in place of the error. The next reload must clear the message and
    // bring back the list.
    m_fixture->serve(demo());
    QVERIFY(QCoro::waitFor(tournament.reloadTournament(MatchPlayFixture::kTournamentId)));
    QCOMPARE(page->content(), Content::Matches);
}

void GamesToPlayTest::doublesCard()
{
    GamesToPlayPage *page = openWith(demo());
    MatchCard *card = page->cardOf(7);
    QVERIFY(card);
    // The header takes the match number as text and the name of player 104, the second name on the
    // card.
    QCOMPARE(card->findChild<QLabel *>("match_header")->text(),
        catalogue().match_id_header("7", QStringLiteral("Lukas Brandt")));
    // Match 7: 101 and 104 against 106 and 107.
    QCOMPARE(nameShown(card, 0), QStringLiteral("Jana Nováková"));
    QCOMPARE(nameShown(card, 1), QStringLiteral("Lukas Brandt"));
    QCOMPARE(nameShown(card, 2), QStringLiteral("Mateo García"));
    QCOMPARE(nameShown(card, 3), QStringLiteral("Zoë van Dijk"));
    // The signed-in user (101) is underlined, a special-group member (107) blue.
    const QList<ElidedLabel *> names = card->findChildren<ElidedLabel *>();
    QVERIFY(names[0]->font().underline());
    QVERIFY(!names[1]->font().underline());
    // The colour is compared with that of an ordinary player, not with a fixed value, so a change
    // of shade does not break the test.
    QVERIFY(names[3]->palette().color(QPalette::WindowText)
        != names[2]->palette().color(QPalette::WindowText));
    // In doubles the fourth name shows; the singles test below expects the same label to be
    // hidden.
    QVERIFY(names[3]->isVisible());
    QCOMPARE(card->team1Field()->findChild<QLabel *>()->text(), catalogue().team_1_label());
    QCOMPARE(card->team2Field()->findChild<QLabel *>()->text(), catalogue().team_2_label());
    QVERIFY(!card->hideBox()->isChecked());
    QCOMPARE(card->saveButton()->text(), catalogue().save_button());
}

void GamesToPlayTest::singlesCard()
{
    Json detail = merged(demo(), R"({"players_on_court": 2})");
    // Match 8 is at index 7. No player has the number 999, so its second side has no name to show.
    detail["matches_list"][7]["player_2"] = 999;
    GamesToPlayPage *page = openWith(detail);
    MatchCard *card = page->cardOf(7);
    const QList<ElidedLabel *> names = card->findChildren<ElidedLabel *>();
    QVERIFY(names[0]->isVisible());
    QVERIFY(names[1]->isVisible());
    // The labels for players three and four still exist in singles and are only hidden, although
    // the match still carries those players.
    QVERIFY(!names[2]->isVisible());
    QVERIFY(!names[3]->isVisible());
    // The players' names label the fields; a missing name gives the team's.
    QCOMPARE(card->team1Field()->findChild<QLabel *>()->text(), QStringLiteral("Jana Nováková"));
    // With two on court player_2 is the opponent, so 104 labels the second field. In doubles the
    // same player belongs to the first team.
    QCOMPARE(card->team2Field()->findChild<QLabel *>()->text(), QStringLiteral("Lukas Brandt"));
    MatchCard *other = page->cardOf(8);
    QCOMPARE(other->team2Field()->findChild<QLabel *>()->text(), catalogue().team_2_label());
}

void GamesToPlayTest::digitsAsTextAreListedAndSaved()
{
    Json detail = demo();
    // Mixes digits as text with plain numbers in one match, so each field has to be read in either
    // form. The results "0" and "0" must count as not yet played.
    detail["matches_list"][6] = Json::parse(
        R"({"match_number":"7","player_1":"101","player_2":104,"player_3":106,"player_4":107,
            "result_1":"0","result_2":"0","played":"1","hide":"0"})");
    // Match 8 becomes 0:3. One result other than zero is enough to take it off the list, which
    // leaves only match 7.
    detail["matches_list"][7]["result_2"] = 3;
    GamesToPlayPage *page = openWith(detail);
    QCOMPARE(listedNumbers(page), QList<qint64>{7});
    MatchCard *card = page->cardOf(7);
    QCOMPARE(nameShown(card, 0), QStringLiteral("Jana Nováková"));
    type(card, "3", "6");
    card->saveButton()->click();
    QVERIFY(zq::test::waitUntil([this] { return saves().size() == 1; }));
    // The match number came in as text but goes out as a number, without quotes.
    QCOMPARE(saves().first().body,
        QByteArray(R"({"tournament_id":7,"match_number":7,"result_1":3,"result_2":6,"hide":0})"));
}

void GamesToPlayTest::resultEntry_data()
{
    QTest::addColumn<QString>("team1");
    QTest::addColumn<QString>("team2");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QByteArray>("body"); // empty: refused, nothing sent
    QTest::addColumn<bool>("team1Refused");
    QTest::addColumn<bool>("team2Refused");

    auto body = [](int r1, int r2, int hide) {
        return QStringLiteral(
            R"({"tournament_id":7,"match_number":7,"result_1":%1,"result_2":%2,"hide":%3})")
            .arg(r1)
            .arg(r2)
            .arg(hide)
            .toUtf8();
    };
    QTest::newRow("a score") << "21"
                             << "15" << false << body(21, 15, 0) << false << false;
    // A typed zero is a score and is sent, while an empty field in the rows below is refused.
    QTest::newRow("0:0 typed") << "0"
                               << "0" << false << body(0, 0, 0) << false << false;
    // Blanks around the digits are dropped before the number is read, so " 6 " and "4 " are sent
    // as 6 and 4.
    QTest::newRow("blanks around") << " 6 "
                                   << "4 " << false << body(6, 4, 0) << false << false;
    QTest::newRow("both blank") << ""
                                << "" << false << QByteArray() << true << true;
    QTest::newRow("one blank") << "6"
                               << "  " << false << QByteArray() << false << true;
    QTest::newRow("letters") << "abc"
                             << "3" << false << QByteArray() << true << false;
    // Only digits are accepted: the plus sign is refused just as the minus sign is, although +2
    // would be in range.
    QTest::newRow("a sign") << "-3"
                            << "+2" << false << QByteArray() << true << true;
    QTest::newRow("a decimal") << "3.5"
                               << "2" << false << QByteArray() << true << false;
    // One more than 2147483647, the largest signed 32-bit number, so the field is refused although
    // it holds nothing but digits.
    QTest::newRow("out of range") << "6"
                                  << "2147483648" << false << QByteArray() << false << true;
    QTest::newRow("hidden with a score") << "6"
                                         << "4" << true << body(6, 4, 1) << false << false;
    // A hidden match needs no score. Both fields may stay blank, and 0 and 0 are sent with hide
    // set to 1.
    QTest::newRow("hidden without a score") << ""
                                            << "" << true << body(0, 0, 1) << false << false;
    // Hiding excuses two blanks but not one: with a single score given, the empty field is refused
    // and nothing is sent.
    QTest::newRow("hidden with one score") << "6"
                                           << "" << true << QByteArray() << false << true;
}

void GamesToPlayTest::resultEntry()
{
    QFETCH(QString, team1);
    QFETCH(QString, team2);
    QFETCH(bool, hide);
    QFETCH(QByteArray, body);
    QFETCH(bool, team1Refused);
    QFETCH(bool, team2Refused);

    m_fixture->server().script(kMatchResult, {.body = R"({"action":"match_result_updated"})"});
    GamesToPlayPage *page = openWith(demo());
    MatchCard *card = page->cardOf(7);
    type(card, team1, team2);
    if (hide)
        card->hideBox()->click();
    card->saveButton()->click();

    const QString refusal = catalogue().please_enter_valid_scores();
    // Checked straight after the press without waiting, so the fields have to be marked before any
    // request is answered. A field that passed must carry no error, even when the other one is
    // refused.
    QCOMPARE(card->team1Field()->error(), team1Refused ? refusal : QString());
    QCOMPARE(card->team2Field()->error(), team2Refused ? refusal : QString());
    // A refused field is marked so for a screen reader too, which says why.
    for (const auto &[field, refused] : {std::pair{card->team1Field(), team1Refused},
             std::pair{card->team2Field(), team2Refused}}) {
        QCOMPARE(zq::isEntryRefused(field->input()), refused);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(field->input())->text(QAccessible::Description),
            refused ? refusal : QString());
    }
    // An empty body marks a row where nothing may be sent. Events are processed first, so that a
    // request wrongly started by the press has the chance to appear before the log is checked.
    if (body.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
        QVERIFY(saves().isEmpty());
        QVERIFY(!card->saveButton()->isBusy());
        return;
    }
    // The request goes out on the event loop, so reading the first entry before this wait could
    // find an empty log.
    QVERIFY(zq::test::waitUntil([this] { return saves().size() == 1; }));
    const LoggedRequest request = saves().first();
    QCOMPARE(request.method, QStringLiteral("POST"));
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
}

void GamesToPlayTest::aSaveRefreshesAndOtherCardsKeepTheirScores()
{
    GamesToPlayPage *page = openWith(demo());
    m_fixture->server().script(kMatchResult, {.body = R"({"action":"match_result_updated"})"});
    Json after = demo();
    after["matches_list"][6]["result_1"] = 6;
    after["matches_list"][6]["result_2"] = 3;
    // Has to be in place before the press, since the reload may follow as soon as the save is
    // answered.
    m_fixture->serve(after);

    // Match 8 is left half filled in, with 5 on one side, nothing on the other and the box ticked.
    // None of this has been saved, so the refresh could lose it.
    type(page->cardOf(8), "5", "");
    page->cardOf(8)->hideBox()->click();
    type(page->cardOf(7), "6", "3");
    page->cardOf(7)->saveButton()->click();

    // The reload after the save takes the saved match off the list.
    QVERIFY(zq::test::waitUntil([page] { return listedNumbers(page) == QList<qint64>{8}; }));
    QCOMPARE(m_fixture->bars().currentText(), catalogue().match_result_updated_successfully());
    QVERIFY(!m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").isEmpty());
    // Looked up after the refresh, so the values are read from the card now on the page, whether
    // or not it is the same object.
    MatchCard *other = page->cardOf(8);
    QCOMPARE(other->team1Field()->text(), QStringLiteral("5"));
    QCOMPARE(other->team2Field()->text(), QString());
    QVERIFY(other->hideBox()->isChecked());
    QVERIFY(!other->saveButton()->isBusy());
}

void GamesToPlayTest::aSavedCardHandsTheFocusOn_data()
{
    QTest::addColumn<qint64>("saved");
    QTest::addColumn<qint64>("focusedAfter");
    QTest::newRow("to the next card") << qint64(7) << qint64(8);
    // No card after it: the page's first control, which is the card left.
    QTest::newRow("the last card, to the page's first") << qint64(8) << qint64(7);
}

// Entering a round's results by keyboard: Enter in a card's score field saves
// it, and the focus goes on to the first score field of the next card, not
// back to the top of the window.
void GamesToPlayTest::aSavedCardHandsTheFocusOn()
{
    QFETCH(qint64, saved);
    QFETCH(qint64, focusedAfter);
    GamesToPlayPage *page = openWith(demo());
    // Keyboard focus counts only in the active window; without one focusWidget() would be null and
    // the last check could not pass.
    QApplication::setActiveWindow(page->window());
    QVERIFY(QTest::qWaitForWindowActive(page->window()));
    m_fixture->server().script(kMatchResult, {.body = R"({"action":"match_result_updated"})"});
    Json after = demo();
    // The number less one is the index, so match 7 changes entry 6 and match 8 entry 7.
    after["matches_list"][size_t(saved - 1)]["result_1"] = 6;
    after["matches_list"][size_t(saved - 1)]["result_2"] = 3;
    m_fixture->serve(after);

    MatchCard *card = page->cardOf(saved);
    type(card, "6", "3");
    // The focus is put inside the card that is about to leave the list, so it must be handed on or
    // it is lost.
    card->team2Field()->input()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card->team2Field()->input(), Qt::Key_Return);

    QVERIFY(zq::test::waitUntil(
        [page, focusedAfter] { return listedNumbers(page) == QList<qint64>{focusedAfter}; }));
    // The list may be new before the focus has moved, so queued events get one more turn.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), page->cardOf(focusedAfter)->team1Field()->input());
}

void GamesToPlayTest::oneSaveAtATime()
{
    // The delay keeps the first save under way while the further attempts below are made.
    m_fixture->server().script(
        kMatchResult, {.body = R"({"action":"match_result_updated"})", .delayMs = 400});
    GamesToPlayPage *page = openWith(demo());
    type(page->cardOf(7), "6", "3");
    type(page->cardOf(8), "2", "6");
    page->cardOf(7)->saveButton()->click();

    QVERIFY(page->isSaving());
    // A save blocks the whole page and not just its own card, so match 8 must be busy too.
    for (MatchCard *card : page->matchCards()) {
        QVERIFY(card->saveButton()->isBusy());
        QVERIFY(!card->saveButton()->isEnabled());
    }
    page->cardOf(8)->saveButton()->click();
    page->cardOf(7)->saveButton()->click();
    // Enter in a score field is a second way to save, so it is tried as well as the two buttons.
    QTest::keyClick(page->cardOf(8)->team1Field()->input(), Qt::Key_Return);

    QVERIFY(zq::test::waitUntil([page] { return !page->isSaving(); }));
    // The three extra attempts must be dropped, not queued: one sent after the first had ended
    // would be a second save.
    QCOMPARE(saves().size(), 1);
    QVERIFY(!page->cardOf(8)->saveButton()->isBusy());
    QVERIFY(page->cardOf(8)->saveButton()->isEnabled());
}

void GamesToPlayTest::aRefusedSaveKeepsTheScores()
{
    // The error code in the body picks the message, so the bar names the missing permission and
    // not a general failure.
    m_fixture->server().script(
        kMatchResult, {.status = 403, .body = R"({"error_code":"not_admin_permission"})"});
    GamesToPlayPage *page = openWith(demo());
    type(page->cardOf(7), "6", "3");
    page->cardOf(7)->saveButton()->click();
    QVERIFY(zq::test::waitUntil([page] { return !page->isSaving(); }));
    QCOMPARE(m_fixture->bars().currentText(), catalogue().error_not_admin_permission());
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    // The extra parentheses keep the comma in {7, 8} from splitting the macro's arguments.
    QCOMPARE(listedNumbers(page), (QList<qint64>{7, 8}));
    QCOMPARE(page->cardOf(7)->team1Field()->text(), QStringLiteral("6"));
    // No reload follows a refusal.
    QCOMPARE(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size(), 1);
}

void GamesToPlayTest::expiredSessionSignsOut()
{
    m_fixture->server().script(kMatchResult, {.status = 401, .body = "{}"});
    GamesToPlayPage *page = openWith(demo());
    QPointer<GamesToPlayPage> guard(page);
    type(page->cardOf(7), "6", "3");
    page->cardOf(7)->saveButton()->click();

    // Taken from the shell and not from the page, because the page may be gone once the user is
    // signed out.
    zq::Navigator *navigator = m_fixture->core().shell().navigator();
    QVERIFY(zq::test::waitUntil(
        [navigator] { return navigator->current()->objectName() == "home_screen"; }));
    // A depth of one means there is no page left behind the home screen to go back to.
    QCOMPARE(navigator->depth(), 1);
    QCOMPARE(m_fixture->bars().currentText(), catalogue().session_expired_message());
    // Signing out has to clear both the stored token and the tournament held in memory.
    QVERIFY(!m_fixture->core().preferences().contains("access_token"));
    QVERIFY(!m_fixture->core().appState().tournament().tournament());
    QCOMPARE(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size(), 1);
}

void GamesToPlayTest::timeOutIsReported()
{
    m_fixture->server().script(kMatchResult, {.body = "{}", .delayMs = 60000});
    GamesToPlayPage *page = openWith(demo());
    type(page->cardOf(7), "6", "3");
    page->cardOf(7)->saveButton()->click();
    // The result has to be with the server before the timeout passes, so that its outcome really
    // is unknown to the page.
    QVERIFY(zq::test::waitUntil([this] { return saves().size() == 1; }));
    QVERIFY(page->isSaving());

    // Brings the timeout on at once; the scripted reply is a minute away and never gets used.
    m_fixture->passRequestTimeout();
    QVERIFY(zq::test::waitUntil([page] { return !page->isSaving(); }));
    const QString shown = m_fixture->bars().currentText();
    const QString notKnown = QLatin1Char('\n') + catalogue().outcome_not_known_message();
    QVERIFY2(
        shown.startsWith(catalogue().error_during_request(QString())) && shown.endsWith(notKnown),
        qPrintable(shown));
    // The two checks above would pass with no reason given. Being longer than both fixed parts
    // together shows that some text stands between them.
    QVERIFY(shown.size() > catalogue().error_during_request(QString()).size() + notKnown.size());
    QCOMPARE(page->cardOf(7)->team1Field()->text(), QStringLiteral("6"));
    QVERIFY(page->cardOf(7)->saveButton()->isEnabled());
}

void GamesToPlayTest::aDroppedConnectionSavesOnceAndReloads_data()
{
    // Whether the reload after the result is answered: a reload that fails
    // too leaves the cards as they were, for the result to go again.
    QTest::addColumn<bool>("reloadFails");
    QTest::newRow("the reload brings the site's state") << false;
    QTest::newRow("the reload fails too") << true;
}

void GamesToPlayTest::aDroppedConnectionSavesOnceAndReloads()
{
    QFETCH(bool, reloadFails);
    GamesToPlayPage *page = openWith(demo());
    // The result arrives and the connection closes before any reply: it may
    // have been entered, and must not be entered twice.
    m_fixture->server().script(kMatchResult, {.dropConnection = true});
    // Set after the page has opened, so the failure hits only the reload that follows the result.
    if (reloadFails)
        m_fixture->server().script(MatchPlayFixture::kDetailRoute, {.status = 500, .body = "{}"});
    // Opening the page has already read the detail, so the check below asks for more than this
    // number, not for a fixed count.
    const qsizetype readsBefore
        = m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size();
    const int cardsBefore = int(page->matchCards().size());
    type(page->cardOf(7), "6", "3");
    page->cardOf(7)->saveButton()->click();

    // The page must stay in its saving state until the reload is over, which is why the later
    // checks on the reload need no wait of their own.
    QVERIFY(zq::test::waitUntil([page] { return !page->isSaving(); }));
    const QString shown = m_fixture->bars().currentText();
    const QString notKnown = QLatin1Char('\n') + catalogue().outcome_not_known_message();
    QVERIFY2(
        shown.startsWith(catalogue().error_during_request(QString())) && shown.endsWith(notKnown),
        qPrintable(shown));
    QVERIFY(shown.size() > catalogue().error_during_request(QString()).size() + notKnown.size());
    // Rules out only the success colour, since the result may or may not have been entered. The
    // comparison is with an optional because there may be no bar at all.
    QVERIFY(m_fixture->bars().currentColour() != std::optional(zq::BarColour::Success));
    QCOMPARE(saves().size(), 1);
    // The server's own record shows that it got the result before the connection closed, so the
    // single save did arrive.
    QVERIFY(saves().first().dropped);
    // The page shows what the site holds before the card takes the next
    // press, and the scores stay typed.
    QVERIFY(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size() > readsBefore);
    const TournamentProvider &state = m_fixture->core().appState().tournament();
    QVERIFY(!state.isLoading());
    // Even when the reload fails the error is not kept in the state. Unlike in
    // aFailedReloadShowsItsError, it would replace the cards and hide the typed scores.
    QVERIFY(!state.errorMessage());
    QVERIFY(page->infoText().isEmpty());
    QCOMPARE(int(page->matchCards().size()), cardsBefore);
    QCOMPARE(page->cardOf(7)->team1Field()->text(), QStringLiteral("6"));
    QCOMPARE(page->cardOf(7)->team2Field()->text(), QStringLiteral("3"));
    QVERIFY(page->cardOf(7)->saveButton()->isEnabled());
    // A reload that fails says so in a red bar, and nowhere else.
    QCOMPARE(m_fixture->core().takeBars(zq::BarColour::Failure),
        reloadFails ? QStringList{zq::test::CoreFixture::reloadFailedText(500)} : QStringList());
}

void GamesToPlayTest::savesOnlyToTheTournamentShown()
{
    GamesToPlayPage *page = openWith(demo());
    type(page->cardOf(7), "6", "3");
    // Another tournament was selected meanwhile (on another page).
    zq::test::CoreFixture::wait(
        m_fixture->core().preferences().setInt(QStringLiteral("selected_tournament_id"), 8));
    // The page still shows tournament 7 while 8 is stored as selected. The press must not send a
    // score for either; the page fetches the detail of 8 instead.
    page->cardOf(7)->saveButton()->click();

    QVERIFY(zq::test::waitUntil([this] {
        return !m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/8").isEmpty();
    }));
    // Waits until no request is open, so that an empty log means nothing was sent and not that it
    // was still on its way.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
    QVERIFY(saves().isEmpty());

    // Without a stored selection nothing is sent either.
    zq::test::CoreFixture::wait(
        m_fixture->core().preferences().remove(QStringLiteral("selected_tournament_id")));
    // The page has been loading another tournament, so the card has to be back on the list before
    // it can be pressed.
    QVERIFY(zq::test::waitUntil([page] { return page->cardOf(7) != nullptr; }));
    page->cardOf(7)->saveButton()->click();
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->core().clock().requestsOut() == 0; }));
    QVERIFY(saves().isEmpty());
}

void GamesToPlayTest::aChangeOfLanguageKeepsWhatWasTyped()
{
    GamesToPlayPage *page = openWith(demo());
    MatchCard *card = page->cardOf(7);
    // The "x" makes the save fail at the field, so the card holds an error as well as text and,
    // after the next step, a ticked box.
    type(card, "6", "x");
    card->saveButton()->click();
    card->hideBox()->click();

    AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("de")));
    // Changing the catalogue does not redraw anything by itself; the page takes up the new
    // language only when this is called.
    zq::LanguageNotifier::instance().notify();

    // The same pointer is expected, so the card must be updated in place and not built anew. The
    // text, the tick and the error then have nowhere to get lost.
    QCOMPARE(page->cardOf(7), card);
    QCOMPARE(card->team1Field()->text(), QStringLiteral("6"));
    QCOMPARE(card->team2Field()->text(), QStringLiteral("x"));
    QVERIFY(card->hideBox()->isChecked());
    // catalogue() reads the German texts by now, so this fails if the button kept its English
    // label.
    QCOMPARE(card->saveButton()->text(), catalogue().save_button());
    // The error is compared in the new language too, so a refusal already on show has to be
    // translated and not merely kept.
    QCOMPARE(card->team2Field()->error(), catalogue().please_enter_valid_scores());
}

// The tests need real widgets, fonts and focus, so the main function made here sets up a
// QApplication before the first test runs.
QTEST_MAIN(GamesToPlayTest)
#include "tst_games_to_play_page.moc"
