// The setup wizard: which step shows for which tournament, the skip of step 1
// per tournament, and the close of registration against the stand-in server.
#include <QtTest/QtTest>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include "tests/support/app/settings_fixture.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/tournament_setup_wizard.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::json::Json;
using Step = TournamentSetupWizard::Step;

// QtTest stores the values of a table's columns by their meta type, so Step is declared as one for
// addColumn<Step> and QFETCH(Step).
Q_DECLARE_METATYPE(TournamentSetupWizard::Step)

class SetupWizardTest : public QObject
{
    Q_OBJECT

private slots:
    // A userId of 0 stands for "signed out", because the column holds a plain number; chooseStep()
    // turns it into an empty optional. From the type 21 row on, the rows pass skipped as true with
    // no user, which takes the join step out of the way so that the later steps can be reached.
    void chooseStep_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<Step>("step");
        QTest::newRow("not among the players")
            << R"({"players":[1,2,3,4]})" << qint64(9) << false << Step::JoinAsPlayer;
        QTest::newRow("signed out")
            << R"({"players":[1,2,3,4]})" << qint64(0) << false << Step::JoinAsPlayer;
        QTest::newRow("a player, never skipped") << R"({"players":[9,2,3,4],"open_registration":1})"
                                                 << qint64(9) << false << Step::CloseRegistration;
        // The list holds the text "9" while the user is the number 9. The row expects the same
        // step as the one above, so ids have to match by value and not by JSON type.
        QTest::newRow("ids as texts") << R"({"players":["9","2","3","4"],"open_registration":1})"
                                      << qint64(9) << false << Step::CloseRegistration;
        // Three players are too few for type 21, while two are enough for type 5 further down: the
        // least number of players depends on the type.
        QTest::newRow("three players of type 21") << R"({"players":[1,2,3],"tournament_type":21})"
                                                  << qint64(0) << true << Step::AddPlayers;
        // A missing type gets the higher minimum, as type 21 does; it must not be read as 0, which
        // would fall below 20 and let three players pass.
        QTest::newRow("three players, no type")
            << R"({"players":[1,2,3]})" << qint64(0) << true << Step::AddPlayers;
        QTest::newRow("type below 20 needs two")
            << R"({"players":[1,2],"tournament_type":5,"open_registration":1})" << qint64(0) << true
            << Step::CloseRegistration;
        // A text that looks like four ids is no list, so it must not count as four players.
        QTest::newRow("players not a list")
            << R"({"players":"1,2,3,4"})" << qint64(0) << true << Step::AddPlayers;
        // The matches_list key is absent here. That has to lead to the same step as an empty list,
        // which the closing test below uses.
        QTest::newRow("registration closed, no matches")
            << R"({"players":[1,2,3,4],"open_registration":0})" << qint64(0) << true
            << Step::StartGames;
        // The four matches are empty objects: that the list has entries is enough to end the
        // wizard, whatever the entries hold.
        QTest::newRow("four drawn matches")
            << R"({"players":[1,2,3,4],"open_registration":0,"matches_list":[{},{},{},{}]})"
            << qint64(0) << true << Step::None;
        // 2 is neither the 1 that offers closing nor the 0 that offers starting, so no step is
        // shown instead of a guess at one of them.
        QTest::newRow("registration neither open nor closed")
            << R"({"players":[1,2,3,4],"open_registration":2})" << qint64(0) << true << Step::None;
    }
    void chooseStep()
    {
        QFETCH(QString, detail);
        QFETCH(qint64, userId);
        QFETCH(bool, skipped);
        QFETCH(Step, step);
        const std::optional<qint64> user = userId ? std::optional<qint64>(userId) : std::nullopt;
        // The choice is a static function of the detail, the user and the flag, so the table needs
        // no fixture, no widget and no stored preference.
        QCOMPARE(
            TournamentSetupWizard::chooseStep(Json::parse(detail.toStdString()), user, skipped),
            step);
    }

    // Both tournaments have the same three players and differ in their id alone, so a difference
    // in the step can come from nothing but the stored skip.
    void skippingStepOneHoldsForItsTournamentOnly()
    {
        zq::test::CoreFixture fixture;
        auto seven = std::make_shared<Json>(Json::parse(R"({"id":7,"players":[1,2,3]})"));
        auto eight = std::make_shared<Json>(Json::parse(R"({"id":8,"players":[1,2,3]})"));
        auto *wizard = new TournamentSetupWizard(seven, fixture.first());
        QCOMPARE(wizard->step(), Step::JoinAsPlayer);
        wizard->findChild<QPushButton *>(QStringLiteral("wizard_btn_skip"))->click();
        // The new step need not be there when click() returns, so the test waits for it before it
        // reads the preference.
        QVERIFY(fixture.advanceUntil([wizard] { return wizard->step() == Step::AddPlayers; }));
        // The key ends in the tournament's id, 7 here. That suffix is what keeps tournament 8 at
        // its first step below.
        QCOMPARE(fixture.preferences().getBool(QStringLiteral("wizard_step_1_skipped_7")),
            std::optional<bool>(true));
        const QString text
            = wizard->findChild<QLabel *>(QStringLiteral("wizard_description"))->text();
        // The detail names no type, so the minimum of 4 applies and its 3 players are one short.
        QCOMPARE(text, QStringLiteral("You have 3 players. You need at least 4 to start."));

        // The same wizard is moved to 8 and back to 7. A skip remembered in the widget would show
        // AddPlayers for 8 as well, and one lost on the change would show JoinAsPlayer on the
        // return.
        wizard->setTournament(eight);
        QCOMPARE(wizard->step(), Step::JoinAsPlayer);
        wizard->setTournament(seven);
        QCOMPARE(wizard->step(), Step::AddPlayers);
    }

    void closingRegistrationSendsOneToggleAndReloads()
    {
        Json detail = zq::test::SettingsFixture::demo();
        detail["open_registration"] = 1;
        detail["matches_list"] = Json::array();
        zq::test::SettingsFixture fixture(detail);
        // The late reply keeps the request open, which leaves time for the second press and for
        // changing the served detail before the reload asks for it.
        fixture.server().script(QStringLiteral("/zenqua/v1/tournament-toggle"),
            {.body = R"({"message":"Registration closed."})", .delayMs = 300});
        // The user is stored before the wizard is made: a user who is not among the players, or
        // none at all, would get JoinAsPlayer, and there would be no button to press.
        zq::test::CoreFixture::wait(
            fixture.core().preferences().setInt(QStringLiteral("user_id"), 101));
        TournamentProvider &provider = fixture.core().appState().tournament();
        auto *wizard = new TournamentSetupWizard(provider.tournament(), fixture.core().first());
        QCOMPARE(wizard->step(), Step::CloseRegistration);

        auto *close
            = wizard->findChild<zq::BusyButton *>(QStringLiteral("wizard_btn_close_registration"));
        close->click();
        // The button has to be busy by the time click() returns. That is what makes the press
        // right after it harmless, and the count of one toggle below proves it.
        QVERIFY(close->isBusy());
        close->click();
        Json closed = detail;
        closed["open_registration"] = 0;
        // From here the server hands out the closed detail, so the reload that follows the toggle
        // brings 0. With the old detail still served, the wait below would run out.
        fixture.serve(closed);
        // The pointer is tested first since the provider may hold no tournament. The fallback of
        // -1 differs from both 0 and 1, so a detail without the key does not pass for a closed
        // one.
        QVERIFY(zq::test::waitUntil([&] {
            return provider.tournament()
                && provider.tournament()->value("open_registration", -1) == 0;
        }));
        const auto toggles = fixture.requestsOf(QStringLiteral("/zenqua/v1/tournament-toggle"));
        QCOMPARE(toggles.size(), 1);
        // Both sides are parsed, so the order of the keys and the spacing do not count.
        QCOMPARE(Json::parse(toggles.first().body.toStdString()),
            Json::parse(R"({"tournament_id":7,"action_type":"registration"})"));
        // The test gave the wizard its detail by hand and hands over the reloaded one in the same
        // way. With registration at 0 and an empty match list it moves on to StartGames.
        wizard->setTournament(provider.tournament());
        QCOMPARE(wizard->step(), Step::StartGames);
        // The reload ends after its detail was shown, once the cache is written.
        QVERIFY(zq::test::waitUntil([&] { return !wizard->isClosing(); }));
    }

    void goingToTheMatchesLandsOnTheMainScreen()
    {
        Json detail = zq::test::SettingsFixture::demo();
        detail["open_registration"] = 0;
        detail["matches_list"] = Json::array();
        zq::test::SettingsFixture fixture(detail);
        zq::test::CoreFixture::wait(
            fixture.core().preferences().setInt(QStringLiteral("user_id"), 101));
        TournamentProvider &provider = fixture.core().appState().tournament();
        // The usual way in: the home page, the main screen that holds the
        // card, and a page the user opened on top.
        zq::Navigator *navigator = fixture.core().shell().navigator();
        auto *main = new zq::test::NamedScreen(QStringLiteral("main"));
        auto *wizard = new TournamentSetupWizard(provider.tournament());
        // Adding the wizard to the layout makes it a child of the main screen, so it lives as long
        // as that screen does.
        main->layout()->addWidget(wizard);
        navigator->push(main);
        navigator->push(new zq::test::NamedScreen(QStringLiteral("above")));
        QCOMPARE(navigator->depth(), 3);

        // The button belongs to the step for closed registration without matches. It is looked up
        // until it is there, and the lambda leaves it in go.
        QPushButton *go = nullptr;
        QVERIFY(zq::test::waitUntil([&] {
            go = wizard->findChild<QPushButton *>(QStringLiteral("wizard_btn_go_to_ongoing"));
            return go != nullptr;
        }));
        go->click();
        // Going to the matches takes away the page on top and stops at the screen that holds the
        // wizard: depth 3 becomes 2. One step too many would end on the home page at depth 1.
        QCOMPARE(navigator->current(), main);
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(fixture.core().bars().currentText(),
            AppLocalizations::of(nullptr).wizard_snack_select_ongoing());
    }

    void aSlowCloseWaitsAsLongAsTheToggleButton()
    {
        // The toggle button gives the same request 90 s, since the site draws
        // the round before it answers.
        constexpr int kToggleLimitMs = 90000;
        Json detail = zq::test::SettingsFixture::demo();
        detail["open_registration"] = 1;
        zq::test::SettingsFixture fixture(detail);
        // The site would answer only long after the test is over.
        fixture.server().script(QStringLiteral("/zenqua/v1/tournament-toggle"),
            {.body = R"({"message":"Registration closed."})", .delayMs = 600000});
        zq::test::CoreFixture::wait(
            fixture.core().preferences().setInt(QStringLiteral("user_id"), 101));
        TournamentProvider &provider = fixture.core().appState().tournament();
        auto *wizard = new TournamentSetupWizard(provider.tournament(), fixture.core().first());
        wizard->findChild<zq::BusyButton *>(QStringLiteral("wizard_btn_close_registration"))
            ->click();
        // The clock may move only once the request is out. Moved earlier, the time would pass
        // before the request's limit began to count.
        QVERIFY(zq::test::waitUntil([&] {
            return fixture.requestsOf(QStringLiteral("/zenqua/v1/tournament-toggle")).size() == 1;
        }));

        // At 89999 ms the request must still be waiting, with no bar shown; one more millisecond
        // reaches 90000 and ends it. The two steps together pin the limit exactly.
        fixture.core().clock().advance(kToggleLimitMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(wizard->isClosing());
        QVERIFY(!fixture.core().bars().isShowing());
        fixture.core().clock().advance(1);
        QVERIFY(zq::test::waitUntil([&] { return !wizard->isClosing(); }));
        // Formatted with an empty text, the message yields its fixed start, so the check holds
        // whatever reason follows.
        QVERIFY(fixture.core().bars().currentText().startsWith(
            AppLocalizations::of(nullptr).wizard_error_msg(QString())));
        QCOMPARE(wizard->step(), Step::CloseRegistration);
    }

    void aFailedCloseBringsTheButtonBack_data()
    {
        QTest::addColumn<bool>("replied");
        QTest::newRow("refused") << true;
        // The toggle arrives and the connection closes before any reply: the
        // site may have closed registration.
        QTest::newRow("the connection drops") << false;
    }
    void aFailedCloseBringsTheButtonBack()
    {
        QFETCH(bool, replied);
        Json detail = zq::test::SettingsFixture::demo();
        detail["open_registration"] = 1;
        zq::test::SettingsFixture fixture(detail);
        // The status and body matter for the refused row alone; in the other row the connection
        // closes and neither is received.
        fixture.server().script(QStringLiteral("/zenqua/v1/tournament-toggle"),
            {.status = 422,
                .body = R"({"error_code":"not_enough_players","message":"Too few."})",
                .dropConnection = !replied});
        zq::test::CoreFixture::wait(
            fixture.core().preferences().setInt(QStringLiteral("user_id"), 101));
        TournamentProvider &provider = fixture.core().appState().tournament();
        auto *wizard = new TournamentSetupWizard(provider.tournament(), fixture.core().first());
        // The served detail is closed before the press while the wizard keeps the open one. A 0 in
        // the provider at the end can therefore come only from a reload.
        Json closed = detail;
        closed["open_registration"] = 0;
        fixture.serve(closed);
        auto *close
            = wizard->findChild<zq::BusyButton *>(QStringLiteral("wizard_btn_close_registration"));
        close->click();
        QVERIFY(zq::test::waitUntil([&] { return !wizard->isClosing(); }));
        QVERIFY(!close->isBusy());
        // Even where the server's detail is closed by now, the wizard shows the detail it was
        // given until setTournament() is called with another.
        QCOMPARE(wizard->step(), Step::CloseRegistration);
        QVERIFY(fixture.core().bars().isShowing());
        // A toggle sent again by itself after the failure would show here as a second request.
        QCOMPARE(fixture.requestsOf(QStringLiteral("/zenqua/v1/tournament-toggle")).size(), 1);
        if (replied)
            return;
        const AppLocalizations &l10n = AppLocalizations::of(nullptr);
        const QString text = fixture.core().bars().currentText();
        const QString notKnown = "\n" + l10n.outcome_not_known_message();
        // The bar holds the message's start, the reason, and the note on a new line. The reason in
        // the middle is left open, so both ends are checked.
        QVERIFY2(text.startsWith(l10n.wizard_error_msg(QString())) && text.endsWith(notKnown),
            qPrintable(text));
        // What the site holds is back before the wizard takes another press.
        QVERIFY(!provider.isLoading());
        QVERIFY(provider.tournament());
        QCOMPARE(provider.tournament()->value("open_registration", -1), 0);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(SetupWizardTest)
#include "tst_tournament_setup_wizard.moc"
