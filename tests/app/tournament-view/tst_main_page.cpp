// The main page: its start, the change check every minute with the update
// dialog and its count-down on the application clock, the reload and what it
// says, and the pages under the navigation bar.
#include <QtTest/QtTest>

#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/hub/update_dialog.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/tournament_tabs_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/navigator.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

const QString kCheckRoute = "/zenqua/v1/check-update";
const QString kDetailRoute = "/zenqua/v1/tournament-detail";
const QByteArray kDetail = R"({"id":7,"name":"Spring cup","last_update":5})";

} // namespace

class MainPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup();

    void changeCheckOffersTheReload();
    void countdownReloadsAfterFiveTicks();
    void dialogButtons_data();
    void dialogButtons();
    void noSecondDialog();
    void noDialogWhileAReloadRuns();
    void noTournamentNoChecks_data();
    void noTournamentNoChecks();
    void anotherTournamentStartsAfresh();
    void reloadSaysWhatHappened_data();
    void reloadSaysWhatHappened();
    void pagesKeepTheirState();

private:
    // Opens the main page over the first screen and waits for its first check.
    MainPage *openMainPage();
    int requestsOf(const QString &route) const;
    // Waits until `checks` change stamps have been asked in all and no reload
    // runs. A main page asks two at its start: the stamp of its own reload,
    // which its players page joins, and its first check.
    void settle(int checks);
    void setStamp(qint64 stamp);
    // The update dialog on top of the stack, or null.
    UpdateDialog *dialog() const;
    int dialogCount() const;
    // Moves the clock to the next change check and lets it answer.
    void nextCheck();

    std::unique_ptr<CoreFixture> m_fixture;
};

void MainPageTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-1");
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    m_fixture->server().script(kDetailRoute, {.body = kDetail});
    setStamp(5);
}

void MainPageTest::cleanup()
{
    m_fixture.reset();
}

int MainPageTest::requestsOf(const QString &route) const
{
    int count = 0;
    for (const auto &request : m_fixture->server().requests())
        count += request.route().startsWith(route) ? 1 : 0;
    return count;
}

void MainPageTest::setStamp(qint64 stamp)
{
    m_fixture->server().script(kCheckRoute, {.body = QByteArray::number(stamp)});
}

UpdateDialog *MainPageTest::dialog() const
{
    return qobject_cast<UpdateDialog *>(m_fixture->shell().navigator()->current());
}

int MainPageTest::dialogCount() const
{
    zq::Navigator *navigator = m_fixture->shell().navigator();
    int count = 0;
    for (int i = 0; i < navigator->depth(); ++i)
        count += qobject_cast<UpdateDialog *>(navigator->at(i)) ? 1 : 0;
    return count;
}

MainPage *MainPageTest::openMainPage()
{
    auto *page = new MainPage;
    m_fixture->shell().navigator()->push(page);
    settle(2);
    return page;
}

void MainPageTest::settle(int checks)
{
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute) == checks; }));
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(m_fixture->appState().tournament().tournament());
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
}

void MainPageTest::nextCheck()
{
    const int before = requestsOf(kCheckRoute);
    m_fixture->clock().advance(MainPage::kCheckIntervalMs);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute) == before + 1; }));
    // The check's reply has been read and judged.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
}

void MainPageTest::changeCheckOffersTheReload()
{
    // The server's stamp is newer than the stored one (none), and yet the first
    // check after the start opens nothing.
    openMainPage();
    QVERIFY(!dialog());
    QCOMPARE(m_fixture->preferences().getInt("last_update_tournament_detail_7"),
        std::optional<qint64>(5));

    // Unchanged: a minute later still nothing.
    nextCheck();
    QVERIFY(!dialog());

    // Changed on the server, while another page lies over the main page.
    m_fixture->shell().navigator()->push(new zq::test::NamedScreen("player page"));
    setStamp(6);
    m_fixture->clock().advance(MainPage::kCheckIntervalMs - 1);
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QVERIFY(!dialog()); // not before the minute is full
    m_fixture->clock().advance(1);
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
    QCOMPARE(dialog()->countdown(), 5);
    QCOMPARE(dialog()->findChild<QLabel *>("countdown")->text(), "5");
    QCOMPARE(m_fixture->preferences().getInt("last_update_tournament_detail_7"),
        std::optional<qint64>(6));
}

void MainPageTest::countdownReloadsAfterFiveTicks()
{
    openMainPage();
    setStamp(6);
    nextCheck();
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
    const int details = requestsOf(kDetailRoute);

    auto *label = dialog()->findChild<QLabel *>("countdown");
    for (const char *shown : {"4", "3", "2", "1"}) {
        m_fixture->clock().advance(UpdateDialog::kTickMs);
        QCOMPARE(label->text(), shown);
    }
    QVERIFY(dialog());
    QCOMPARE(requestsOf(kDetailRoute), details);

    m_fixture->clock().advance(UpdateDialog::kTickMs);
    QVERIFY(zq::test::waitUntil([&] { return !dialog(); }));
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kDetailRoute) == details + 1; }));
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "Tournament data reloaded."; }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Default));
}

void MainPageTest::dialogButtons_data()
{
    QTest::addColumn<QString>("action"); // a button's name, or "esc" or "enter"
    QTest::addColumn<bool>("reloads");

    QTest::newRow("later") << "later" << false;
    QTest::newRow("Esc is later") << "esc" << false;
    QTest::newRow("reload") << "reload" << true;
    QTest::newRow("Enter is reload") << "enter" << true;
}

void MainPageTest::dialogButtons()
{
    QFETCH(QString, action);
    QFETCH(bool, reloads);

    openMainPage();
    setStamp(6);
    nextCheck();
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
    UpdateDialog *open = dialog();
    const int details = requestsOf(kDetailRoute);

    // A tap outside the panel does not close it.
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(dialog(), open);

    if (action == "esc" || action == "enter") {
        QTest::keyClick(open, action == "esc" ? Qt::Key_Escape : Qt::Key_Return);
    } else {
        open->findChild<QPushButton *>(action)->click();
    }
    QVERIFY(zq::test::waitUntil([&] { return !dialog(); }));
    if (reloads) {
        QVERIFY(zq::test::waitUntil([&] { return requestsOf(kDetailRoute) == details + 1; }));
        QVERIFY(zq::test::waitUntil(
            [&] { return m_fixture->bars().currentText() == "Tournament data reloaded."; }));
    } else {
        QCoreApplication::processEvents();
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
        QCOMPARE(requestsOf(kDetailRoute), details);
        QVERIFY(!m_fixture->bars().isShowing());
    }
    // The count-down has stopped with the dialog.
    m_fixture->clock().advance(10 * UpdateDialog::kTickMs);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(requestsOf(kDetailRoute), details + (reloads ? 1 : 0));

    // The change has been announced: it is not offered again until the next.
    nextCheck();
    QVERIFY(!dialog());
    setStamp(8);
    nextCheck();
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
}

void MainPageTest::noSecondDialog()
{
    // Two main pages (a sign-in from the menu opens a second over the first)
    // check two seconds apart, so the second finds a change while the first
    // one's dialog counts down.
    openMainPage();
    m_fixture->clock().advance(2000);
    m_fixture->shell().navigator()->push(new MainPage);
    settle(4);

    setStamp(6);
    m_fixture->clock().advance(MainPage::kCheckIntervalMs - 2000);
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute) == 5; }));
    UpdateDialog *open = dialog();

    setStamp(7);
    m_fixture->clock().advance(2000);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute) == 6; }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(dialogCount(), 1);
    QCOMPARE(dialog(), open);
    QCOMPARE(open->countdown(), 3);
    // The second page's check did store the newer stamp.
    QCOMPARE(m_fixture->preferences().getInt("last_update_tournament_detail_7"),
        std::optional<qint64>(7));
}

void MainPageTest::noDialogWhileAReloadRuns()
{
    openMainPage();
    // Close before the next check (the clock moves the requests' time-outs
    // too), a reload started elsewhere is still waiting for its detail when
    // the check answers.
    m_fixture->clock().advance(MainPage::kCheckIntervalMs - 1000);
    m_fixture->server().script(kDetailRoute, {.body = kDetail, .delayMs = 800});
    auto reload = m_fixture->appState().tournament().reloadTournament(7);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kDetailRoute) == 2; }));
    QVERIFY(m_fixture->appState().tournament().isLoading());

    setStamp(6);
    const int before = requestsOf(kCheckRoute);
    m_fixture->clock().advance(1000);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute) == before + 1; }));
    // The check has been answered and judged; the reload is still out.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 1; }));
    QVERIFY(m_fixture->appState().tournament().isLoading());
    QVERIFY(!dialog());
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(!dialog());
}

void MainPageTest::noTournamentNoChecks_data()
{
    QTest::addColumn<qint64>("selected"); // -100: absent
    QTest::newRow("absent") << qint64(-100);
    QTest::newRow("0") << qint64(0);
    QTest::newRow("negative") << qint64(-3);
}

void MainPageTest::noTournamentNoChecks()
{
    QFETCH(qint64, selected);
    if (selected == -100) {
        CoreFixture::wait(m_fixture->preferences().remove("selected_tournament_id"));
    } else {
        CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", selected));
    }
    setStamp(9);
    auto *page = new MainPage;
    m_fixture->shell().navigator()->push(page);
    for (int minute = 0; minute < 3; ++minute) {
        m_fixture->clock().advance(MainPage::kCheckIntervalMs);
        QCoreApplication::processEvents();
    }
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(requestsOf(kCheckRoute), 0);
    QVERIFY(!dialog());
    QCOMPARE(m_fixture->clock().activeTimerCount(), 0);
}

void MainPageTest::anotherTournamentStartsAfresh()
{
    MainPage *page = openMainPage();
    // Another tournament chosen: its first check is ignored too, though its
    // stamp is newer than any stored for it.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 12));
    m_fixture->server().script(kDetailRoute, {.body = R"({"id":12,"name":"Autumn cup"})"});
    setStamp(40);
    page->_initializeAndStartChecks();
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kCheckRoute + "/12") == 2; }));
    // The detail's reply is read off the window's thread after its request
    // is done; until it is, a check's change is left to that reload.
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QVERIFY(!dialog());
    QCOMPARE(page->currentTournamentId(), std::optional<qint64>(12));

    setStamp(41);
    nextCheck();
    QVERIFY(zq::test::waitUntil([&] { return dialog(); }));
    // One timer only: the old tournament is no longer checked.
    const int before = requestsOf(kCheckRoute + "/7");
    dialog()->findChild<QPushButton *>("later")->click();
    QVERIFY(zq::test::waitUntil([&] { return !dialog(); }));
    nextCheck();
    QCOMPARE(requestsOf(kCheckRoute + "/7"), before);
}

void MainPageTest::reloadSaysWhatHappened_data()
{
    QTest::addColumn<qint64>("selected"); // -100: absent
    QTest::addColumn<int>("detailStatus");
    QTest::addColumn<QString>("message"); // "": none; "*": the state's own error text
    QTest::addColumn<int>("colour");

    QTest::newRow("reloaded") << qint64(7) << 200 << "Tournament data reloaded."
                              << int(zq::BarColour::Default);
    QTest::newRow("failed: the state's error")
        << qint64(7) << 500 << "*" << int(zq::BarColour::Failure);
    QTest::newRow("id 0 is refused")
        << qint64(0) << 200 << "Cannot reload data: Invalid Tournament ID."
        << int(zq::BarColour::Failure);
    QTest::newRow("no id: nothing is said") << qint64(-100) << 200 << "" << 0;
}

void MainPageTest::reloadSaysWhatHappened()
{
    QFETCH(qint64, selected);
    QFETCH(int, detailStatus);
    QFETCH(QString, message);
    QFETCH(int, colour);

    if (selected == -100) {
        CoreFixture::wait(m_fixture->preferences().remove("selected_tournament_id"));
    } else {
        CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", selected));
    }
    auto *page = new MainPage;
    m_fixture->shell().navigator()->push(page);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    m_fixture->server().script(kDetailRoute, {.status = detailStatus, .body = kDetail});
    const int details = requestsOf(kDetailRoute);

    page->findChild<QToolButton *>("reload_button")->click();
    if (message.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
        QCOMPARE(requestsOf(kDetailRoute), details);
        QVERIFY(!m_fixture->bars().isShowing());
        return;
    }
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    if (message == "*") {
        const auto error = m_fixture->appState().tournament().errorMessage();
        QVERIFY(error);
        QVERIFY(error->contains("500"));
        message = *error;
    }
    QCOMPARE(m_fixture->bars().currentText(), message);
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour(colour)));
}

void MainPageTest::pagesKeepTheirState()
{
    MainPage *page = openMainPage();
    auto *navigation = page->findChild<zq::BottomNavBar *>();
    auto *floating = page->findChild<zq::FloatingButton *>("tournament_options_button");
    QVERIFY(navigation && floating);
    QList<zq::Screen *> pages;
    for (int i = 0; i < 4; ++i) {
        pages.append(page->page(i));
        QVERIFY(pages.last() && pages.last()->started());
    }
    QVERIFY(qobject_cast<TournamentTabsPage *>(pages[MainPage::PlayersAndStatistics]));
    QVERIFY(floating->isVisible());

    const QStringList titles{"Tournament Detail", "Players", "Ongoing Matches", "Matches Played"};
    auto *bar = page->findChild<zq::AppBar *>();
    QList<QToolButton *> items = navigation->bar()->findChildren<QToolButton *>();
    QCOMPARE(items.size(), 4);
    for (int i : {2, 1, 3, 0}) {
        // The bar is worked with the keyboard as well as with the mouse.
        if (i % 2) {
            items[i]->click();
        } else {
            items[i]->setFocus();
            QTest::keyClick(items[i], Qt::Key_Space);
        }
        QCOMPARE(page->selectedIndex(), i);
        QCOMPARE(navigation->currentIndex(), i);
        QCOMPARE(bar->title(), titles[i]);
        QCOMPARE(floating->isVisible(), i == 0);
        for (int p = 0; p < 4; ++p)
            QCOMPARE(page->page(p), pages[p]); // the same pages, never made again
    }

    // A restart of the checks keeps the page the user is on.
    items[3]->click();
    page->_initializeAndStartChecks();
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(page->selectedIndex(), 3);
    QCOMPARE(page->page(MainPage::PlayersAndStatistics), pages[1]);
}

QTEST_MAIN(MainPageTest)
#include "tst_main_page.moc"
