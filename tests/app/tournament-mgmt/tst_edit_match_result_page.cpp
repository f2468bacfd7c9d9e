// The correction of a saved score, opened with a match as the played games
// open it: the dialog's line, the request it sends, the scores it refuses,
// the tournament it saves to, an expired session, the lists that open it
// (by key, by a screen reader's action) and where the focus is after it.
#include <QtTest/QtTest>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "app/l10n/app_localizations.h"
#include "app/providers/match_record.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/edit_match_result_page.h"
#include "app/tournament-mgmt/editable_matches_model.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/standings/played_game_delegate.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/widgets/score_field.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::LoggedRequest;
using zq::test::MatchPlayFixture;
using Json = nlohmann::ordered_json;

namespace {

const QString kChangeResult = QStringLiteral("/zenqua/v1/change-match-result");

// Reads the language set by initTestCase(). Qt Test runs that before the data functions, so their
// rows may already hold translated texts.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// Returned by value, so a test can change its copy, as teamsLine() and listMode() do, without
// changing what another call returns.
Json demo()
{
    return zq::test::StandInServer::demoTournament();
}

// Looks the match up by its number and not by its place in the list. A number the detail does not
// have ends the whole test program, since there is no record to return.
MatchRecord demoMatch(const Json &detail, qint64 number)
{
    for (const MatchRecord &match : MatchRecord::listOf(TournamentDetail(&detail))) {
        if (match.matchNumber() == number)
            return match;
    }
    qFatal("no such match in the demo");
}

} // namespace

// The tests reach the correction in two ways: open() pushes the page with a match, so its dialog
// comes up at once and a finished correction takes the page with it, while openList() shows a list
// whose rows lead to the dialog. The helpers then work on the dialog on top, and the server's log
// tells what was saved.
class MatchCorrectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }
    void init()
    {
        m_fixture = std::make_unique<MatchPlayFixture>();
        // The answer to a save unless a test scripts another one for the same route.
        m_fixture->server().script(kChangeResult,
            {.body = R"({"success_code": "match_result_changed", "match_number": 1})"});
    }
    void cleanup() { m_fixture.reset(); }

    void teamsLine();
    void sendsTheCorrectionAndReloads();
    void zeroToZeroIsAScore();
    void refusedScores_data();
    void refusedScores();
    void withoutAStoredTournament();
    void anotherTournamentSelected();
    void expiredSession();
    void failedSaveKeepsTheTypedScores_data();
    void failedSaveKeepsTheTypedScores();
    void cancelSendsNothing_data();
    void cancelSendsNothing();
    void loadsTheDetailWhenNoneIsHeld();
    void listMode();
    void enterOnTheCurrentRowCorrectsIt_data();
    void enterOnTheCurrentRowCorrectsIt();
    void aReadersActionOnARowCorrectsIt_data();
    void aReadersActionOnARowCorrectsIt();
    void theFocusComesBackToTheCorrectedGame_data();
    void theFocusComesBackToTheCorrectedGame();

private:
    // Opens the correction of `number` and waits for its dialog.
    EditMatchResultPage *open(qint64 number, const Json &detail = demo())
    {
        // The tournament is loaded before the page is pushed; the case where the page has to fetch
        // it has its own test, loadsTheDetailWhenNoneIsHeld().
        m_fixture->load(detail);
        zq::Navigator *navigator = m_fixture->core().shell().navigator();
        m_page = new EditMatchResultPage(demoMatch(detail, number));
        navigator->push(m_page);
        if (!zq::test::waitUntil([this] { return dialog() != nullptr; }))
            qFatal("the correction dialog did not open");
        return m_page;
    }
    // Recognises the correction by its Save button and is null when something else is on top. It
    // asks the navigator each time, so after a dialog has closed and opened again it finds the new
    // one.
    zq::Screen *dialog() const
    {
        zq::Screen *top = m_fixture->core().shell().navigator()->current();
        return top && top->findChild<QPushButton *>("edit_match_save") ? top : nullptr;
    }
    // Needs an open dialog. setText() puts the whole text in at once, blanks and letters included,
    // and the click on Save leaves the judging to the page.
    void typeAndSave(const QString &first, const QString &second)
    {
        dialog()->findChild<ScoreField *>("edit_match_score_1")->input()->setText(first);
        dialog()->findChild<ScoreField *>("edit_match_score_2")->input()->setText(second);
        dialog()->findChild<QPushButton *>("edit_match_save")->click();
    }
    // m_page is a QPointer and turns null when the page is destroyed, so this waits for the page
    // itself to go and not just for its dialog.
    bool waitUntilClosed()
    {
        return zq::test::waitUntil([this] { return !m_page; });
    }
    QList<LoggedRequest> corrections() const { return m_fixture->requestsTo(kChangeResult); }
    // Opens a list whose rows a correction opens, with a third row: the played
    // games, or the correction page's own list.
    QAbstractItemView *openList(bool playedGames, int row, qint64 *number)
    {
        // Returns the view and writes the match number of `row` through the pointer, so the caller
        // can later tell whether the right correction opened.
        m_fixture->load(demo());
        if (playedGames) {
            auto *page = m_fixture->open(new PlayedGamesPage);
            *number = page->model()->game(row).matchNumber;
            return page->view();
        }
        // Without a match the page shows its own list instead of opening a dialog at once.
        auto *page = m_fixture->open(new EditMatchResultPage(std::nullopt));
        *number = page->listModel()->match(row).matchNumber;
        return page->findChild<QListView *>(QStringLiteral("editable_matches"));
    }
    // Whether the dialog open is the correction of `number`.
    bool correcting(qint64 number) const
    {
        // Compares whole label texts with the title for this number, so the dialog of another
        // match does not pass. Without a dialog the list of labels is empty and the answer is
        // false.
        const QString title = catalogue().edit_match_id_title(QString::number(number));
        const QList<QLabel *> labels
            = dialog() ? dialog()->findChildren<QLabel *>() : QList<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
            [&title](const QLabel *label) { return label->text() == title; });
    }

    std::unique_ptr<MatchPlayFixture> m_fixture;
    QPointer<EditMatchResultPage> m_page;
};

void MatchCorrectionTest::teamsLine()
{
    Json detail = demo();
    // Player 103 leaves the standings.
    detail["statistics"].erase(2);
    const MatchRecord match = demoMatch(detail, 1);
    // A player missing from the standings is shown as "..." while the partner's name stays, so the
    // line still has two players a side.
    const auto [team1, team2] = EditMatchResultPage::teamsOf(match, TournamentDetail(&detail));
    QCOMPARE(team1, QStringLiteral("Jana Nováková + Tomáš Černý"));
    QCOMPARE(team2, QStringLiteral("... + Lukas Brandt"));

    // With two players on court a team is one player: the first two names, partners until now,
    // stand against each other.
    detail["players_on_court"] = 2;
    const auto singles = EditMatchResultPage::teamsOf(match, TournamentDetail(&detail));
    QCOMPARE(singles.first, QStringLiteral("Jana Nováková"));
    QCOMPARE(singles.second, QStringLiteral("Tomáš Černý"));
}

void MatchCorrectionTest::sendsTheCorrectionAndReloads()
{
    open(1);
    // The fields start with the saved score of match 1, which is 6 to 3.
    QCOMPARE(dialog()->findChild<ScoreField *>("edit_match_score_1")->text(), QStringLiteral("6"));
    QCOMPARE(dialog()->findChild<ScoreField *>("edit_match_score_2")->text(), QStringLiteral("3"));
    QCOMPARE(dialog()->findChild<QLabel *>("edit_match_teams")->text(),
        QStringLiteral("Jana Nováková + Tomáš Černý vs Amélie Laurent + Lukas Brandt"));
    // Counted before the save, since opening the page has already loaded the tournament; only a
    // higher count afterwards proves a reload.
    const int reloads = m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size();

    // Blanks around a score are cut off: " 7" and "5 " go out as the numbers 7 and 5.
    typeAndSave(" 7", "5 ");
    QVERIFY(waitUntilClosed());
    QCOMPARE(corrections().size(), 1);
    const LoggedRequest request = corrections().first();
    QCOMPARE(request.method, QStringLiteral("POST"));
    // The whole body is compared, so the scores have to be JSON numbers and the fields have to
    // keep this order.
    QCOMPARE(request.body,
        QByteArray(R"({"tournament_id":7,"match_number":1,"result_1":7,"result_2":5})"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size() > reloads);
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Success);
}

// Zero must not be mistaken for an empty field, neither when the entry is checked nor when the
// request is put together.
void MatchCorrectionTest::zeroToZeroIsAScore()
{
    open(2);
    typeAndSave("0", "0");
    QVERIFY(waitUntilClosed());
    QCOMPARE(corrections().size(), 1);
    QVERIFY(corrections().first().body.contains(R"("result_1":0,"result_2":0)"));
}

void MatchCorrectionTest::refusedScores_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Which field holds what is no score.
    QTest::addColumn<int>("refused");
    QTest::newRow("negative") << "3"
                              << "-1" << 2;
    QTest::newRow("a letter") << "3"
                              << "a" << 2;
    QTest::newRow("blank") << ""
                           << "2" << 1;
    QTest::newRow("only blanks") << "4"
                                 << "  " << 2;
    QTest::newRow("decimal") << "1.5"
                             << "2" << 1;
    // Refused although it could be read as the number 3: a score takes no sign, not even a plus.
    QTest::newRow("with a sign") << "+3"
                                 << "2" << 1;
    // Eleven digits, far above 2147483647, the largest 32-bit integer, so the text is made of
    // digits and still is no score.
    QTest::newRow("beyond the limit") << "3"
                                      << "99999999999" << 2;
}

// One wrong field is enough to stop the save: the dialog and its page stay, a bar tells why and no
// request goes out.
void MatchCorrectionTest::refusedScores()
{
    open(1);
    QFETCH(QString, first);
    QFETCH(QString, second);
    typeAndSave(first, second);
    // Lets queued work run first, so a dialog that was about to close would be noticed by the
    // checks below.
    QCoreApplication::processEvents();
    QVERIFY(dialog());
    QVERIFY(m_page);
    QCOMPARE(m_fixture->bars().currentText(), catalogue().please_enter_valid_scores());
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    QVERIFY(corrections().isEmpty());
    // The refused field is marked so for a screen reader, which says why;
    // a score that stands is not.
    QFETCH(int, refused);
    for (const int number : {1, 2}) {
        QLineEdit *input
            = dialog()
                  ->findChild<ScoreField *>(QStringLiteral("edit_match_score_%1").arg(number))
                  ->input();
        const bool isRefused = number == refused;
        // Both fields are looked at, so the mark must be on the wrong one and absent from the
        // other: with "3" and "-1" only field 2 carries it.
        QCOMPARE(zq::isEntryRefused(input), isRefused);
        QCOMPARE(QAccessible::queryAccessibleInterface(input)->text(QAccessible::Description),
            isRefused ? catalogue().please_enter_valid_scores() : QString());
    }
}

void MatchCorrectionTest::withoutAStoredTournament()
{
    open(1);
    // The selection is removed while the dialog is already open, so it is the check made at Save
    // that is tested here.
    zq::test::CoreFixture::wait(m_fixture->core().preferences().remove("selected_tournament_id"));
    typeAndSave("7", "5");
    QCoreApplication::processEvents();
    // The dialog says why and stays; nothing is saved and nothing closes.
    QVERIFY(dialog());
    QCOMPARE(dialog()->findChild<QLabel *>("edit_match_problem")->text(),
        catalogue().no_tournament_selected_error());
    QVERIFY(corrections().isEmpty());
    // A save given up before its request must not leave the page in its saving state, or no
    // further try would be possible.
    QVERIFY(!m_page->isSaving());
}

void MatchCorrectionTest::anotherTournamentSelected()
{
    open(1);
    // The dialog was opened for tournament 7. If Save just took the id selected now, match 1 of
    // tournament 8 would be changed instead, so the page has to notice the difference and refuse.
    zq::test::CoreFixture::wait(
        m_fixture->core().preferences().setInt("selected_tournament_id", 8));
    typeAndSave("7", "5");
    QCoreApplication::processEvents();
    QVERIFY(dialog());
    QCOMPARE(dialog()->findChild<QLabel *>("edit_match_problem")->text(),
        catalogue().selected_tournament_changed());
    QVERIFY(corrections().isEmpty());
}

void MatchCorrectionTest::expiredSession()
{
    m_fixture->server().script(kChangeResult, {.status = 401, .body = "{}"});
    open(1);
    typeAndSave("7", "5");
    zq::Navigator *navigator = m_fixture->core().shell().navigator();
    // A 401 ends the correction altogether: the home screen shows, the page is destroyed, the
    // token is gone from the preferences and the save is not tried again.
    QVERIFY(zq::test::waitUntil(
        [navigator] { return navigator->current()->objectName() == "home_screen"; }));
    QVERIFY(!m_page);
    QCOMPARE(corrections().size(), 1);
    QCOMPARE(m_fixture->bars().currentText(), catalogue().session_expired_message());
    QVERIFY(!m_fixture->core().preferences().contains("access_token"));
}

void MatchCorrectionTest::failedSaveKeepsTheTypedScores_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The exact text of the bar; where a row leaves it empty, the test skips that comparison.
    QTest::addColumn<QString>("told");
    // The reload after a save whose outcome is not known fails too.
    QTest::addColumn<bool>("reloadFails");
    QTest::newRow("refused by the server")
        << 403 << QByteArray(R"({"error_code":"not_admin_permission"})")
        << catalogue().error_not_admin_permission() << false;
    QTest::newRow("a failure reply that is no JSON")
        << 500 << QByteArray("<html>Fatal error</html>")
        << catalogue().server_error_occurred() + " (Kód: 500)" << false;
    // Status 200 is not enough: with a body that cannot be read, the save counts as failed.
    QTest::newRow("a success reply that cannot be read")
        << 200 << QByteArray("<html></html>") << QString() << false;
    // No reply (status -1): the correction may have been saved.
    QTest::newRow("the connection drops") << -1 << QByteArray() << QString() << false;
    QTest::newRow("the connection drops, and the reload fails")
        << -1 << QByteArray() << QString() << true;
}

// The dialog closes on a failed save and opens again at once with the scores
// the user typed; a second try then saves them.
void MatchCorrectionTest::failedSaveKeepsTheTypedScores()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, told);
    QFETCH(bool, reloadFails);
    // The first save meets the row's failure and the second succeeds. A negative status is no HTTP
    // status but the table's sign for dropping the connection.
    m_fixture->server().scriptSequence(kChangeResult,
        {{.status = status, .body = body, .dropConnection = status < 0},
            {.body = R"({"success_code": "match_result_changed", "match_number": 1})"}});
    open(1);
    // Set only after open(), whose own load of the tournament has to succeed.
    if (reloadFails)
        m_fixture->server().script(MatchPlayFixture::kDetailRoute, {.status = 500, .body = "{}"});
    const int readsBefore = m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size();
    // Watches the first dialog, so the wait below can tell the one opened again from the one that
    // is still closing.
    const QPointer<zq::Screen> first = dialog();
    typeAndSave("7", "5");
    QVERIFY(zq::test::waitUntil([&] { return !first && dialog() != nullptr; }));
    QVERIFY(m_page);
    QVERIFY(!m_page->isSaving());
    QCOMPARE(corrections().size(), 1);
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    // Rows without a text are those whose message holds details of the cause; for them the colour
    // has been checked already.
    if (!told.isEmpty())
        QCOMPARE(m_fixture->bars().currentText(), told);
    if (status < 0) {
        // The text says that nobody knows, and the dialog opened again only
        // once the tournament had come back.
        const QString text = m_fixture->bars().currentText();
        QVERIFY2(text.startsWith(catalogue().an_error_occurred(QString()))
                && text.endsWith("\n" + catalogue().outcome_not_known_message()),
            qPrintable(text));
        QVERIFY(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size() > readsBefore);
        // The reload must be over by the time the dialog is back, so the user does not correct a
        // match while its data is still changing.
        QVERIFY(!m_fixture->core().appState().tournament().isLoading());
    }
    // The list stays, whether the reload came back or failed; one that
    // failed says so in the next bar.
    QVERIFY(!m_fixture->core().appState().tournament().errorMessage());
    QVERIFY(m_page->listMessage().isEmpty());
    const QStringList failures = m_fixture->core().takeBars(zq::BarColour::Failure);
    // Compared with the flag: the reload's own bar must be there when the reload failed and
    // missing when it did not.
    QCOMPARE(failures.contains(zq::test::CoreFixture::reloadFailedText(500)), reloadFails);
    // The detail has to answer again before the second save, which reloads the tournament.
    if (reloadFails)
        m_fixture->serve(demo());
    QCOMPARE(dialog()->findChild<ScoreField *>("edit_match_score_1")->text(), QStringLiteral("7"));
    QCOMPARE(dialog()->findChild<ScoreField *>("edit_match_score_2")->text(), QStringLiteral("5"));
    QVERIFY(dialog()->findChild<QPushButton *>("edit_match_save")->isEnabled());
    // Counted anew just before the second save, because a save with an unknown outcome has already
    // caused a reload of its own.
    const int reloads = m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size();

    dialog()->findChild<QPushButton *>("edit_match_save")->click();
    QVERIFY(waitUntilClosed());
    QCOMPARE(corrections().size(), 2);
    // The scores typed before the failure go out unchanged, though nobody entered them again.
    QCOMPARE(corrections().last().body,
        QByteArray(R"({"tournament_id":7,"match_number":1,"result_1":7,"result_2":5})"));
    // Only the save that succeeded reloads the tournament.
    QVERIFY(m_fixture->requestsTo(MatchPlayFixture::kDetailRoute + "/7").size() > reloads);
}

void MatchCorrectionTest::cancelSendsNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape in a score field") << "escape";
    QTest::newRow("Escape on Save") << "escape on save";
}

// The dialog cannot be closed by a click beside it, but Cancel and Escape
// close it as any dialog's cancel does, with the typed scores unsent.
void MatchCorrectionTest::cancelSendsNothing()
{
    QFETCH(QString, way);
    open(1);
    auto *score = dialog()->findChild<ScoreField *>("edit_match_score_1");
    // Changes the score first, so that closing the dialog has something to throw away.
    score->input()->setText("9");
    if (way == "cancel") {
        dialog()->findChild<QPushButton *>("edit_match_cancel")->click();
    } else {
        // Escape is tried from a text field and from a button, since the key reaches the focused
        // widget first and each kind may treat it differently.
        QWidget *target = way == "escape" ? static_cast<QWidget *>(score->input())
                                          : dialog()->findChild<QPushButton *>("edit_match_save");
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    QVERIFY(waitUntilClosed());
    QVERIFY(corrections().isEmpty());
}

void MatchCorrectionTest::loadsTheDetailWhenNoneIsHeld()
{
    m_fixture->serve(demo());
    // The server is ready but the shared state is emptied, so the page finds no tournament and has
    // to fetch it before its dialog can open.
    m_fixture->core().appState().tournament().reset();
    m_page = new EditMatchResultPage(demoMatch(demo(), 1));
    m_fixture->core().shell().navigator()->push(m_page);
    QVERIFY(zq::test::waitUntil([this] { return dialog() != nullptr; }));
    QVERIFY(m_fixture->core().appState().tournament().tournament());
}

void MatchCorrectionTest::listMode()
{
    m_fixture->load(demo());
    auto *page = m_fixture->open(new EditMatchResultPage(std::nullopt));
    QVERIFY(page->listModel());
    QVERIFY(page->listModel()->rowCount() > 0);
    // The expected match is read straight from the tournament held in the shared state, so the
    // list has to begin with the same match as that reading.
    QCOMPARE(page->listModel()->match(0).matchNumber,
        readEditableMatches(
            TournamentDetail(m_fixture->core().appState().tournament().tournament().get()))
            .front()
            .matchNumber);

    // Registration opened elsewhere: the list gives way to the lock.
    Json open = demo();
    open["open_registration"] = 1;
    // The page is already open when the changed tournament arrives, so it has to follow the shared
    // state and not just read it once at the start.
    m_fixture->load(open);
    QCOMPARE(page->listMessage(), catalogue().editing_not_allowed());
    QCOMPARE(page->listModel()->rowCount(), 0);

    // A correction from the list leaves the page open.
    m_fixture->load(demo());
    // m_page now watches the list page, so the check further down proves that the page outlived
    // the correction.
    m_page = page;
    page->_showEditDialog(page->listModel()->match(0).record);
    QVERIFY(zq::test::waitUntil([this] { return dialog() != nullptr; }));
    typeAndSave("6", "1");
    // Waits for the request and the end of the saving, then for the dialog to go. Unlike a page
    // opened with a match, this one stays and is on top again.
    QVERIFY(zq::test::waitUntil([&] { return corrections().size() == 1 && !page->isSaving(); }));
    QVERIFY(zq::test::waitUntil([this] { return dialog() == nullptr; }));
    QVERIFY(m_page);
    QCOMPARE(m_fixture->core().shell().navigator()->current(), page);
}

// The lists whose rows a press on the pencil corrects: Tab reaches the list,
// the arrows move its current row, which shows while the list has the focus,
// and Enter corrects that row as the pencil does.
void MatchCorrectionTest::enterOnTheCurrentRowCorrectsIt_data()
{
    QTest::addColumn<bool>("playedGames");
    QTest::addColumn<int>("row");
    QTest::newRow("played games, first row") << true << 0;
    QTest::newRow("played games, third row") << true << 2;
    QTest::newRow("correction list, first row") << false << 0;
    QTest::newRow("correction list, third row") << false << 2;
}

void MatchCorrectionTest::enterOnTheCurrentRowCorrectsIt()
{
    QFETCH(bool, playedGames);
    QFETCH(int, row);
    m_fixture->load(demo());
    QAbstractItemView *view = nullptr;
    qint64 number = 0;
    if (playedGames) {
        auto *page = m_fixture->open(new PlayedGamesPage);
        // The wanted row must exist, or the arrow keys would stop short and the test would look at
        // another one.
        QVERIFY(page->model()->rowCount() > row);
        view = page->view();
        number = page->model()->game(row).matchNumber;
    } else {
        auto *page = m_fixture->open(new EditMatchResultPage(std::nullopt));
        QVERIFY(page->listModel()->rowCount() > row);
        view = page->findChild<QListView *>(QStringLiteral("editable_matches"));
        number = page->listModel()->match(row).matchNumber;
    }
    QVERIFY(view);
    QVERIFY(zq::test::tabTo(view));
    // The first row is current when Tab reaches the list, so row 2 takes two presses: 0 to 1, then
    // 1 to 2.
    for (int i = 0; i < row; ++i)
        zq::test::pressKey(Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), row);

    // The current row looks different while the list has the focus.
    const QRect place = view->visualRect(view->currentIndex());
    // The row has to be in view, since comparing pictures of a place outside the viewport would
    // prove nothing.
    QVERIFY(view->viewport()->rect().contains(place.center()));
    // The same place is grabbed with and without the focus; equal pictures would mean that a
    // keyboard user cannot see which row is current.
    const QImage focused = view->viewport()->grab(place).toImage();
    view->clearFocus();
    QCoreApplication::processEvents();
    QVERIFY(view->viewport()->grab(place).toImage() != focused);
    // The focus has to be back before Return is pressed, because the key goes to the focused
    // widget.
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(zq::test::waitUntil([&] { return view->hasFocus(); }));

    zq::test::pressKey(Qt::Key_Return);
    QVERIFY(zq::test::waitUntil([this] { return dialog() != nullptr; }));
    const QString title = catalogue().edit_match_id_title(QString::number(number));
    const QList<QLabel *> labels = dialog()->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
        [&title](const QLabel *label) { return label->text() == title; }));
    // Enter only opens the dialog; no request may go out before Save.
    QVERIFY(corrections().isEmpty());
}

void MatchCorrectionTest::aReadersActionOnARowCorrectsIt_data()
{
    QTest::addColumn<bool>("playedGames");
    QTest::newRow("played games") << true;
    QTest::newRow("correction list") << false;
}

// The one action a list's row offers a screen reader corrects it; a click
// beside the pencil and the arrow keys neither correct nor choose a row.
void MatchCorrectionTest::aReadersActionOnARowCorrectsIt()
{
    QFETCH(bool, playedGames);
    const int row = 2;
    qint64 number = 0;
    QAbstractItemView *view = openList(playedGames, row, &number);
    QVERIFY(view);
    zq::Navigator *navigator = m_fixture->core().shell().navigator();
    zq::Screen *page = navigator->current();
    const QModelIndex index = view->model()->index(row, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(zq::test::tabTo(view));
    zq::test::pressKey(Qt::Key_Down);
    // A row opened would have put its correction on the stack at once, once
    // the queued selection was seen.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(navigator->current(), page);
    QVERIFY(!view->selectionModel()->hasSelection());

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list && list->tableInterface());
    // Reaches the row as a screen reader does, through the list's table interface. The rows'
    // content is in column 0.
    QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
    QVERIFY(cell && cell->actionInterface());
    const QStringList actions = cell->actionInterface()->actionNames();
    QCOMPARE(actions.size(), 1);
    // Run under the name the cell itself gives, so the test does not depend on what the action is
    // called.
    cell->actionInterface()->doAction(actions.first());
    QVERIFY(zq::test::waitUntil([&] { return correcting(number); }));
    // The action opens the correction without selecting the row on the way.
    QVERIFY(!view->selectionModel()->hasSelection());
    QVERIFY(corrections().isEmpty());
}

void MatchCorrectionTest::theFocusComesBackToTheCorrectedGame_data()
{
    QTest::addColumn<bool>("playedGames");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("saved");
    QTest::newRow("played games, opened with Enter, saved") << true << "Enter" << true;
    QTest::newRow("played games, opened with the pencil, saved") << true << "pencil" << true;
    QTest::newRow("played games, opened with Enter, Escape") << true << "Enter" << false;
    QTest::newRow("played games, opened by a reader, Escape") << true << "reader" << false;
    QTest::newRow("correction list, opened with Enter, saved") << false << "Enter" << true;
}

// After the correction the focus is on the game that was corrected, not on
// the first, and a screen reader hears that game.
void MatchCorrectionTest::theFocusComesBackToTheCorrectedGame()
{
    QFETCH(bool, playedGames);
    QFETCH(QString, opened);
    QFETCH(bool, saved);
    const int row = 2;
    qint64 number = 0;
    QAbstractItemView *view = openList(playedGames, row, &number);
    QVERIFY(view);
    // Reads the match number from whichever of the two models the view has, so the rest of the
    // test is the same for both lists.
    const auto numberAt = [view](const QModelIndex &index) {
        if (const auto *games = qobject_cast<const PlayedGamesModel *>(view->model()))
            return games->game(index.row()).matchNumber;
        return qobject_cast<const EditableMatchesModel *>(view->model())
            ->match(index.row())
            .matchNumber;
    };
    zq::Screen *page = m_fixture->core().shell().navigator()->current();
    // A reader presses with the focus where it was, on the filter here.
    QVERIFY(zq::test::tabTo(opened == "reader" ? page->findChild<QWidget *>("played_games_filter")
                                               : static_cast<QWidget *>(view)));
    if (opened == "reader") {
        QAccessibleInterface *cell
            = QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(row, 0);
        cell->actionInterface()->doAction(cell->actionInterface()->actionNames().first());
    } else if (opened == "Enter") {
        for (int i = 0; i < row; ++i)
            zq::test::pressKey(Qt::Key_Down);
        zq::test::pressKey(Qt::Key_Return);
    } else {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        // The delegate works out the pencil's place from the item without its margins: adjusted(6,
        // 3, -6, -3) turns an item of 400 by 60 into 388 by 54. The view's own font and direction
        // are passed so that the click lands where this list draws it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
            PlayedGameDelegate::pencilRect(
                item.adjusted(6, 3, -6, -3), view->font(), view->layoutDirection())
                .center());
    }
    QVERIFY(zq::test::waitUntil([&] { return correcting(number); }));

    // Only focus events are recorded, and only once the dialog is open, so the last one heard
    // tells where the focus ended up.
    const zq::test::ScreenReaderListens reader({QAccessible::Focus});
    if (saved) {
        typeAndSave("6", "1");
        QVERIFY(zq::test::waitUntil([this] { return corrections().size() == 1; }));
    } else {
        zq::test::pressKey(Qt::Key_Escape);
    }
    // The three have to hold together: the page on top, the list focused and no load running,
    // because a reload may rebuild the rows under the focus.
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->core().shell().navigator()->current() == page && view->hasFocus()
            && !m_fixture->core().appState().tournament().isLoading();
    }));
    QCoreApplication::processEvents();
    QVERIFY(view->currentIndex().isValid());
    // Compared by match number and not by row, since what counts is the game, wherever the reload
    // has put it.
    QCOMPARE(numberAt(view->currentIndex()), number);
    // The name is read from the row that is current now, and the last focus event must carry the
    // same one.
    const QString said = QAccessible::queryAccessibleInterface(view)
                             ->tableInterface()
                             ->cellAt(view->currentIndex().row(), 0)
                             ->text(QAccessible::Name);
    QVERIFY(zq::test::waitUntil(
        [&] { return !reader.heard().isEmpty() && reader.heard().last().name == said; }));
    // The event has to come from the row itself and not from the list around it, or the reader
    // would not say which game it is.
    QCOMPARE(reader.heard().last().role, QAccessible::ListItem);
}

QTEST_MAIN(MatchCorrectionTest)
#include "tst_edit_match_result_page.moc"
