// The tournament creation against the stand-in server: the types offered
// from the site's catalogue, a catalogue that fails and is tried again, and
// a creation that selects the new tournament, or fails once and selects none.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/create_tournament_page.h"
#include "app/tournament-view/table_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/leftover_work.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace zq::app;

using zq::test::CoreFixture;

Q_DECLARE_METATYPE(QList<qint64>)

namespace {

const QString kAddRoute = "/zenqua/v1/add-tournament";
// The page reads its types from the detail route with id 0, so a 500 scripted here is what makes
// the catalogue fail.
const QString kCatalogueRoute = "/zenqua/v1/tournament-detail/0";
// Id 8 differs from the 7 that init() stores, so a test can tell a selection that changed from one
// that stayed.
const QByteArray kCreated = R"({"success_code":"tournament_created","tournament_id":8})";

} // namespace

class CreateTournamentTest : public QObject
{
    Q_OBJECT

private slots:
    // The tests compare English texts and find buttons by them, so the language is set once before
    // the first test.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    // The fixture goes first, then the leftover work is ended. The check sits in cleanup(), so
    // work that does not end fails the test that left it behind.
    void cleanup()
    {
        m_fixture.reset();
        // The main page opened last may still be loading its tournament.
        QVERIFY(zq::test::endLeftoverWork());
    }

    void offersTheSiteTypes();
    void failingTypesOfferARetry_data();
    void failingTypesOfferARetry();
    void creationSelectsTheTournament();
    void creationWithoutIdSelectsNothing_data();
    void creationWithoutIdSelectsNothing();
    void anUnknownOutcomeShowsTheOrganisedTournaments_data();
    void anUnknownOutcomeShowsTheOrganisedTournaments();
    void cancelSendsNothing();
    void theKeyboardAnswersTheQuestion_data();
    void theKeyboardAnswersTheQuestion();
    void secondTapWhileBusyIsIgnored();
    void aScreenReaderChoosesAType();
    void aCreationIsHeardWithoutAFlood();

private:
    CreateTournamentPage *openLoadedPage();
    // Taps the card of `typeId` and answers the question.
    void choose(CreateTournamentPage *page, qint64 typeId, bool yes);
    // Filters the server's log in the order it was kept: the size tells how often a route was
    // asked, and index 0 is the first such request.
    QList<zq::test::LoggedRequest> requestsOf(const QString &route) const;

    std::unique_ptr<CoreFixture> m_fixture;
};

void CreateTournamentTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->server().serveDemoTournament();
    m_fixture->storeToken("a1");
    // The write is waited for, so the selection is stored before a test opens the page.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
}

CreateTournamentPage *CreateTournamentTest::openLoadedPage()
{
    auto *page = new CreateTournamentPage;
    m_fixture->shell().navigator()->push(page);
    // QVERIFY returns without a value, which a function returning a pointer cannot do, hence the
    // lambda. A time-out is recorded as a failure, yet the page is still returned and the test
    // goes on.
    [&] { QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); })); }();
    return page;
}

// Goes the way of a user: click the card, wait for the question, press the button with the wanted
// answer. A check that fails here ends only this helper; the calling test runs on with the failure
// recorded.
void CreateTournamentTest::choose(CreateTournamentPage *page, qint64 typeId, bool yes)
{
    QWidget *card = page->cardOf(typeId);
    QVERIFY(card);
    QTest::mouseClick(card, Qt::LeftButton);
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The top of the stack must have become a modal route before its buttons are searched, or the
    // page's own buttons would be looked through instead.
    QVERIFY(
        zq::test::waitUntil([&] { return qobject_cast<zq::ModalRoute *>(navigator->current()); }));
    auto *content = navigator->current()->findChild<QLabel *>();
    QVERIFY(content);
    const QString answer = yes ? "Create" : "Cancel";
    for (auto *button : navigator->current()->findChildren<QPushButton *>()) {
        // Buttons are matched by their shown text. The return right after the click matters: the
        // click may take the question down, and the loop must not go on to the failure below.
        if (button->text() == answer) {
            button->click();
            return;
        }
    }
    QFAIL("the question has no such answer");
}

QList<zq::test::LoggedRequest> CreateTournamentTest::requestsOf(const QString &route) const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

void CreateTournamentTest::offersTheSiteTypes()
{
    CreateTournamentPage *page = openLoadedPage();
    QCOMPARE(page->loadState()->state(), zq::LoadStateView::State::Content);
    QVERIFY(page->catalogue());
    // The demo site switches off 22, 24 and 27.
    const QList<qint64> offered{20, 21, 23, 25, 26, 28, 29};
    // The comparison covers the order as well as the ids: the types come in rising order with the
    // switched-off ones left out.
    QCOMPARE(page->catalogue()->offeredTypes(), offered);
    for (qint64 id : offered)
        QVERIFY2(page->cardOf(id), qPrintable(QString::number(id)));
    QVERIFY(!page->cardOf(22));
    QCOMPARE(page->findChild<zq::AppBar *>()->title(), "Create a New Tournament");
    QCOMPARE(page->cardOf(21)->findChild<QLabel *>("type_label")->text(), "Doubles tennis");
    // An id the catalogue does not offer, such as 99, still gets a label and, further down, an
    // icon.
    QCOMPARE(page->typeLabel(99), "Unknown Type");
    QCOMPARE(CreateTournamentPage::iconName(26), "sports_volleyball");
    QCOMPARE(CreateTournamentPage::iconName(99), "sports");

    // Two cards a row, each 1.1 times as wide as high, 16 pixels apart, at
    // the window's width and at a wider one.
    for (const int windowWidth : {400, 900}) {
        m_fixture->shell().resize(windowWidth, 700);
        QWidget *left = page->cardOf(20);
        QWidget *right = page->cardOf(21);
        // The resize may take effect only as events run, so the layout is awaited in two steps:
        // first the cards must stand side by side, then the gap must settle.
        QVERIFY(zq::test::waitUntil(
            [&] { return right->geometry().left() > left->geometry().right(); }));
        // QRect::right() is the last pixel inside the card, hence the minus 1: a card from x 10
        // with width 180 ends at 189, and a neighbour at 206 gives 206 - 189 - 1 = 16.
        QVERIFY(zq::test::waitUntil(
            [&] { return right->geometry().left() - left->geometry().right() - 1 == 16; }));
        QCOMPARE(left->width(), right->width());
        // Whole pixels cannot keep the ratio exactly, so 1.5 pixels are allowed: a height of 160
        // asks for a width of 176, so 175 and 177 pass while 178 does not.
        QVERIFY2(qAbs(left->width() - left->height() * 1.1) <= 1.5,
            qPrintable(QStringLiteral("%1x%2").arg(left->width()).arg(left->height())));
        // Type 22 is switched off, so 23 is the third card and starts the second row, right below
        // 20. bottom() counts like right(), hence the minus 1 again.
        QCOMPARE(page->cardOf(23)->geometry().top() - left->geometry().bottom() - 1, 16);
    }
}

void CreateTournamentTest::failingTypesOfferARetry_data()
{
    QTest::addColumn<bool>("token");
    QTest::addColumn<QString>("shown");

    // The failures of the detail's service read "Exception: " and its message.
    QTest::newRow("the server fails")
        << true
        << "Error loading tournament types: Exception: Failed to load tournament details (status "
           "code: 500)";
    QTest::newRow("nobody signed in")
        << false << "Error loading tournament types: Exception: Not authenticated. Please log in.";
}

// Makes the first load fail in one of two ways, then removes the cause and presses the page's own
// retry button.
void CreateTournamentTest::failingTypesOfferARetry()
{
    QFETCH(bool, token);
    QFETCH(QString, shown);

    if (!token)
        CoreFixture::wait(m_fixture->preferences().remove("access_token"));
    // Scripted for both rows, but without a token the expected text is the one about signing in
    // and not the 500, so the missing token decides.
    m_fixture->server().script(kCatalogueRoute, {.status = 500, .body = R"({"message":"down"})"});
    auto *page = new CreateTournamentPage;
    m_fixture->shell().navigator()->push(page);
    QVERIFY(zq::test::waitUntil(
        [&] { return page->loadState()->state() == zq::LoadStateView::State::Error; }));
    QCOMPARE(page->loadState()->message(), shown);
    // The failure is told twice in the same words, in the page itself and in a bar.
    QCOMPARE(m_fixture->bars().currentText(), page->loadState()->message());
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    // After a good load the title is "Create a New Tournament"; this is the one shown without a
    // catalogue.
    QCOMPARE(page->findChild<zq::AppBar *>()->title(), "Create Tournament");

    // The retry loads again.
    if (!token)
        m_fixture->storeToken("a1");
    // The cause must be gone before the button is pressed: the demo answers take the place of the
    // scripted 500, and a removed token has just been stored again.
    m_fixture->server().serveDemoTournament();
    QPushButton *retry = nullptr;
    for (auto *button : page->loadState()->findChildren<QPushButton *>()) {
        // Hidden buttons do not count, so the test passes only with a button the user can see.
        if (button->isVisible() && button->text() == "Reload")
            retry = button;
    }
    QVERIFY(retry);
    retry->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return page->loadState()->state() == zq::LoadStateView::State::Content; }));
    QVERIFY(page->cardOf(21));
}

void CreateTournamentTest::creationSelectsTheTournament()
{
    m_fixture->server().script(kAddRoute, {.body = kCreated});
    CreateTournamentPage *page = openLoadedPage();
    choose(page, 21, true);

    zq::Navigator *navigator = m_fixture->shell().navigator();
    // A main screen is made just to learn its class name and is destroyed at the end of the
    // statement; the name lives on in the QByteArray.
    const QByteArray mainClass
        = std::unique_ptr<zq::Screen>(createMainScreen(false))->metaObject()->className();
    // Depth 1 alone would not prove the change, since the fixture's first screen could be standing
    // there alone; the current screen must also be a different one.
    QVERIFY(zq::test::waitUntil(
        [&] { return navigator->depth() == 1 && navigator->current() != m_fixture->first(); }));
    QCOMPARE(navigator->current()->metaObject()->className(), mainClass);
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(8));
    QCOMPARE(m_fixture->bars().currentText(), "Tournament created successfully.");
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Success);
    // The new tournament is loaded through the shared state.
    QVERIFY(zq::test::waitUntil([&] {
        // Either request shows that tournament 8 is being loaded, so the test does not depend on
        // which of the two the load begins with.
        return !requestsOf("/zenqua/v1/tournament-detail/8").isEmpty()
            || !requestsOf("/zenqua/v1/check-update/8").isEmpty();
    }));

    const auto requests = requestsOf(kAddRoute);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, "POST");
    // The whole body is compared, so an extra field or the type sent as text would fail here.
    QCOMPARE(requests[0].body, R"({"tournament_type":21})");
    QCOMPARE(requests[0].header("Content-Type"), "application/json");
    QCOMPARE(requests[0].header("Authorization"), "Bearer a1");
    // The reload ends before the fixture, whose state it writes to, goes.
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
}

void CreateTournamentTest::creationWithoutIdSelectsNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    // The green text of a reply that says the tournament was created; none
    // when the reply says nothing of the kind.
    QTest::addColumn<QString>("success");
    // Only the start of the failure's text, since what follows "Network error: " depends on the
    // cause.
    QTest::addColumn<QString>("shown");

    const QString created = "Tournament created successfully.";
    QTest::newRow("no id") << 200 << QByteArray(R"({"success_code":"tournament_created"})")
                           << created << "Network error: ";
    // The string "8" is not turned into a number: the reply is held to the same result as one
    // without an id.
    QTest::newRow("the id as text")
        << 200 << QByteArray(R"({"success_code":"tournament_created","tournament_id":"8"})")
        << created << "Network error: ";
    QTest::newRow("no JSON") << 200 << QByteArray("created") << QString() << "Network error: ";
    QTest::newRow("refused") << 400 << QByteArray(R"({"error_code":"create_missing_type"})")
                             << QString() << "";
}

void CreateTournamentTest::creationWithoutIdSelectsNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, success);
    QFETCH(QString, shown);

    m_fixture->server().script(kAddRoute, {.status = status, .body = reply});
    CreateTournamentPage *page = openLoadedPage();
    choose(page, 20, true);
    // The request must be seen before the busy state is read, because a page that has not begun to
    // send is not busy either.
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kAddRoute).size() == 1; }));
    QVERIFY(zq::test::waitUntil([&] { return !page->isBusy(); }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    // The site's success, when it reported one, then the failure in red,
    // each once.
    if (!success.isEmpty()) {
        QCOMPARE(m_fixture->bars().currentText(), success);
        QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Success);
        // The failure waits behind the success. Taking the success away brings it to the front for
        // the checks below.
        QCOMPARE(m_fixture->bars().waitingCount(), 1);
        m_fixture->bars().removeCurrent();
    }
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    QCOMPARE(m_fixture->bars().waitingCount(), 0);
    QVERIFY2(m_fixture->bars().currentText().startsWith(shown),
        qPrintable(m_fixture->bars().currentText()));
    // Still the 7 from init(), with the same page on top: the failed creation neither selected a
    // tournament nor moved the user on.
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(7));
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    // The grid takes taps again.
    QVERIFY(page->cardOf(20)->isEnabled());
}

void CreateTournamentTest::anUnknownOutcomeShowsTheOrganisedTournaments_data()
{
    QTest::addColumn<QString>("outcome");
    // Whether the site may have created the tournament. A dropped or timed-out request may have
    // reached it; one that was never sent cannot have.
    QTest::addColumn<bool>("unknown");
    // Whether the user picks the new tournament in the list shown.
    QTest::addColumn<bool>("picks");
    QTest::newRow("dropped") << "dropped" << true << false;
    QTest::newRow("dropped, then picked") << "dropped" << true << true;
    QTest::newRow("time-out") << "time-out" << true << false;
    QTest::newRow("never sent") << "never sent" << false << false;
}

void CreateTournamentTest::anUnknownOutcomeShowsTheOrganisedTournaments()
{
    QFETCH(QString, outcome);
    QFETCH(bool, unknown);
    QFETCH(bool, picks);
    zq::test::StandInServer &server = m_fixture->server();
    // The time-out and the never-sent rows share the slow answer. Its 60 seconds keep it from
    // arriving before the time-out, and in the other row the request goes to another address.
    if (outcome == "dropped")
        server.script(kAddRoute, {.dropConnection = true});
    else
        server.script(kAddRoute, {.body = kCreated, .delayMs = 60000});
    server.script("/zenqua/v1/tournaments", {.body = R"({"tournaments":[],"total":0})"});
    CreateTournamentPage *page = openLoadedPage();
    if (outcome == "never sent") {
        // Nothing listens there: the request never leaves.
        CoreFixture::wait(
            m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    }
    // Forgets the requests made while the page loaded, so the counts below speak only of what
    // follows the choice.
    server.clearLog();
    choose(page, 20, true);
    if (outcome == "time-out") {
        // The request must have arrived before the clock moves, or its time-out might not be
        // running yet. Moving the fixture's clock one second past the limit spares the test the
        // real wait.
        QVERIFY(zq::test::waitUntil([&] { return requestsOf(kAddRoute).size() == 1; }));
        m_fixture->clock().advance(zq::Settings::postTimeoutMs() + 1000);
    }
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    const QString text = m_fixture->bars().currentText();
    QVERIFY2(text.startsWith("Network error: "), qPrintable(text));
    // Compared with the flag, so this fails both when the sentence is missing from an unknown
    // outcome and when it is added to a request that never left.
    QCOMPARE(text.endsWith("\n" + AppLocalizations::of(page).outcome_not_known_message()), unknown);
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // With nothing sent there is nothing to look up, so the page is simply ready for another try
    // and stays on top.
    if (!unknown) {
        QVERIFY(zq::test::waitUntil([&] { return !page->isBusy(); }));
        QCOMPARE(navigator->current(), page);
        QVERIFY(page->cardOf(20)->isEnabled());
        return;
    }
    // The organiser's tournaments, fetched afresh, show over the page, which
    // takes no tap until they are left; nothing is selected.
    QVERIFY(zq::test::waitUntil(
        [&] { return navigator->current()->objectName() == QStringLiteral("table_page"); }));
    QVERIFY(zq::test::waitUntil([&] { return requestsOf("/zenqua/v1/tournaments").size() == 1; }));
    QCOMPARE(requestsOf("/zenqua/v1/tournaments")[0].queryValue("filter"), QStringLiteral("6"));
    QVERIFY(page->isBusy());
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(7));
    if (picks) {
        // The site had created it: picked there, it opens as a new one does.
        auto *picker = qobject_cast<TablePage *>(navigator->current());
        QVERIFY(picker);
        // The list served above is empty and has no row to click, so the picker's handler is
        // called directly with id 8.
        picker->_handleTournamentSelection(8);
        const QByteArray mainClass
            = std::unique_ptr<zq::Screen>(createMainScreen(false))->metaObject()->className();
        QVERIFY(zq::test::waitUntil(
            [&] { return navigator->depth() == 1 && navigator->current() != m_fixture->first(); }));
        QCOMPARE(navigator->current()->metaObject()->className(), mainClass);
        QCOMPARE(
            m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(8));
        // Picking adopts the tournament that exists and must not create another, so the log still
        // holds one creation.
        QCOMPARE(requestsOf(kAddRoute).size(), 1);
        QVERIFY(
            zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
        return;
    }
    // Leaving the list without a choice gives the page back: it takes taps again, has sent no
    // second creation and keeps selection 7.
    QVERIFY(navigator->pop());
    QVERIFY(zq::test::waitUntil([&] { return !page->isBusy(); }));
    QCOMPARE(navigator->current(), page);
    QVERIFY(page->cardOf(20)->isEnabled());
    QCOMPARE(requestsOf(kAddRoute).size(), 1);
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(7));
}

void CreateTournamentTest::cancelSendsNothing()
{
    CreateTournamentPage *page = openLoadedPage();
    choose(page, 21, false);
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->shell().navigator()->current() == page; }));
    QCoreApplication::processEvents();
    // Waits until no request is out before the log is read, so one sent by mistake would have had
    // time to show up there.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QVERIFY(requestsOf(kAddRoute).isEmpty());
    QVERIFY(!page->isBusy());
}

void CreateTournamentTest::theKeyboardAnswersTheQuestion_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    // How many creation requests the key must lead to.
    QTest::addColumn<int>("creations");
    // Return and the keypad's Enter are different keys in Qt, so each has its own row. With the
    // focus on Cancel, both must cancel and not confirm.
    QTest::newRow("Tab to Cancel, Enter") << "Cancel" << int(Qt::Key_Return) << 0;
    QTest::newRow("Tab to Cancel, keypad Enter") << "Cancel" << int(Qt::Key_Enter) << 0;
    QTest::newRow("Tab to Cancel, Space") << "Cancel" << int(Qt::Key_Space) << 0;
    QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << 0;
    QTest::newRow("Tab to Create, Enter") << "Create" << int(Qt::Key_Return) << 1;
}

void CreateTournamentTest::theKeyboardAnswersTheQuestion()
{
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(int, creations);
    m_fixture->server().script(kAddRoute, {.body = kCreated});
    CreateTournamentPage *page = openLoadedPage();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // Keys go to the focused widget, and focus needs an active window, so the shell is activated
    // and a focused widget awaited first.
    QApplication::setActiveWindow(&m_fixture->shell());
    QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget(); }));
    // The type's card is reached with Tab and pressed with Enter.
    QWidget *card = page->cardOf(21);
    QVERIFY(zq::test::tabTo(card, 20));
    QTest::keyClick(card, Qt::Key_Return);
    QVERIFY(
        zq::test::waitUntil([&] { return qobject_cast<zq::ModalRoute *>(navigator->current()); }));
    if (!focusOn.isEmpty())
        QVERIFY(zq::test::tabToButton(focusOn, 4));
    // Sent to whichever widget has the focus, as a real key press would be, and not to a button
    // picked by the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    if (creations == 0) {
        QVERIFY(zq::test::waitUntil([&] { return navigator->current() == page; }));
        QCoreApplication::processEvents();
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
        QVERIFY(requestsOf(kAddRoute).isEmpty());
        QVERIFY(!page->isBusy());
    } else {
        QVERIFY(zq::test::waitUntil([&] { return requestsOf(kAddRoute).size() == creations; }));
        QVERIFY(zq::test::waitUntil(
            [&] { return navigator->depth() == 1 && navigator->current() != m_fixture->first(); }));
        QVERIFY(
            zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    }
}

void CreateTournamentTest::secondTapWhileBusyIsIgnored()
{
    // The delay of 300 ms keeps the creation under way long enough for the second try to fall into
    // it.
    m_fixture->server().script(kAddRoute, {.body = kCreated, .delayMs = 300});
    CreateTournamentPage *page = openLoadedPage();
    choose(page, 21, true);
    QVERIFY(zq::test::waitUntil([&] { return page->isBusy(); }));
    QTest::mouseClick(page->cardOf(20), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    // Asks for the creation directly as well, past the card and the question, since a busy page
    // has to refuse it there too.
    page->createTournament(20);
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(zq::test::waitUntil(
        [&] { return navigator->depth() == 1 && navigator->current() != m_fixture->first(); }));
    QCOMPARE(requestsOf(kAddRoute).size(), 1);
    // The one request carries type 21, so the first choice stood and 20 was not sent.
    QCOMPARE(requestsOf(kAddRoute).first().body, R"({"tournament_type":21})");
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
}

// A type's card is a button named by its type to a screen reader, and its
// press asks the question as a click does.
void CreateTournamentTest::aScreenReaderChoosesAType()
{
    CreateTournamentPage *page = openLoadedPage();
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(page->cardOf(21));
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Doubles tennis"));
    QCOMPARE(card->role(), QAccessible::PushButton);
    QVERIFY(card->actionInterface());
    // No mouse or key event is involved: the press goes through the accessibility interface, and
    // the question must open all the same.
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(
        zq::test::waitUntil([&] { return qobject_cast<zq::ModalRoute *>(navigator->current()); }));
    QVERIFY(requestsOf(kAddRoute).isEmpty());
}

// A creation's success is heard: the new main page that follows it, as it
// shows and takes the new tournament, tells a screen reader far more than it
// works through before it drops what it was told before unread (the bar), so
// the bar appears again after all that, with little told behind it.
void CreateTournamentTest::aCreationIsHeardWithoutAFlood()
{
    m_fixture->server().script(kAddRoute, {.body = kCreated});
    zq::Navigator *navigator = m_fixture->shell().navigator();
    zq::Screen *main = createMainScreen(false);
    // A loaded main page is put on the stack first, so the creation replaces one already in use,
    // and that page's own loading is over before the listening starts.
    navigator->push(main);
    QVERIFY(zq::test::waitUntil([main] { return main->isLoaded(); }));
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    CreateTournamentPage *page = openLoadedPage();
    // choose() is not used here, because the listening has to begin between the opening of the
    // question and the press on Create.
    QTest::mouseClick(page->cardOf(21), Qt::LeftButton);
    QVERIFY(
        zq::test::waitUntil([&] { return qobject_cast<zq::ModalRoute *>(navigator->current()); }));
    QPushButton *create = nullptr;
    for (auto *button : navigator->current()->findChildren<QPushButton *>()) {
        if (button->text() == "Create")
            create = button;
    }
    QVERIFY(create);
    QCoreApplication::processEvents();

    // Listening starts after the pending events have run, so what the opening of the question set
    // off is kept out of the record.
    const zq::test::ScreenReaderListens reader;
    create->click();
    zq::MessageBarHost *bars = &m_fixture->bars();
    QVERIFY(zq::test::waitUntil(
        [&] { return navigator->depth() == 1 && navigator->current() != main; }));
    zq::Screen *fresh = navigator->current();
    QVERIFY(zq::test::waitUntil(
        [&] { return fresh->isLoaded() && !m_fixture->appState().tournament().isLoading(); }));
    // The text alone would not do: the event must also be the bar host showing itself as a
    // notification, as other objects show in the same stretch.
    const auto appears = [bars](const zq::test::ScreenReaderListens::Heard &each) {
        return each.type == QAccessible::ObjectShow && each.object == bars
            && each.role == QAccessible::Notification
            && each.name == "Tournament created successfully.";
    };
    QVERIFY(zq::test::waitUntil([&] {
        return std::count_if(reader.heard().cbegin(), reader.heard().cend(), appears) == 2;
    }));
    // Objects handed to deleteLater() are deleted now, so whatever is told as old pages go still
    // lands in the record and counts below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(bars->currentText(), "Tournament created successfully.");

    // A copy, so the iterators and indexes below refer to one list that no longer grows.
    const QList<zq::test::ScreenReaderListens::Heard> heard = reader.heard();
    const auto last = std::find_if(heard.crbegin(), heard.crend(), appears);
    QVERIFY(last != heard.crend());
    // Shown before the page changed, and again once the new page had shown.
    QCOMPARE(std::count_if(heard.cbegin(), heard.cend(), appears), 2);
    // Turns the reverse iterator into a forward index: of 10 events with the last match at index
    // 7, last - crbegin() is 2, and 10 - 1 - 2 = 7.
    const qsizetype at = heard.size() - 1 - (last - heard.crbegin());
    const auto freshShows = [fresh](const zq::test::ScreenReaderListens::Heard &each) {
        return each.type == QAccessible::ObjectShow && each.object == fresh;
    };
    // The new page must have shown before the last appearance, otherwise the bar came back too
    // early and could be lost again.
    QVERIFY(std::any_of(heard.cbegin(), heard.cbegin() + at, freshShows));
    QStringList after;
    for (qsizetype i = at + 1; i < heard.size(); ++i) {
        const zq::test::ScreenReaderListens::Heard &each = heard.at(i);
        // Readable lines for the failure message, so a flood shows what was told and by whom.
        after.append(QStringLiteral("%1 of %2 \"%3\"")
                         .arg(QString::fromLatin1(
                             QMetaEnum::fromType<QAccessible::Event>().valueToKey(each.type)))
                         .arg(each.teller, each.name));
    }
    // Puts a number on how little may follow: at most 19 events after the bar's last appearance.
    QVERIFY2(after.size() < 20,
        qPrintable(QString::number(at) + QLatin1String(" before, after:\n")
            + after.join(QLatin1Char('\n'))));
}

QTEST_MAIN(CreateTournamentTest)
#include "tst_create_tournament_page.moc"
