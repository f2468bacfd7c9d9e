// Where the focus is on the main page after the presses that make a control
// busy: the settings' Save, the round's last game and a toggle of the
// options sheet. It stays where the user is, or goes to the successor the
// page names; never to the title bar's Settings gear, the window's first
// control, and the ring shows only where the keyboard led.
#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "app/l10n/app_localizations.h"
#include "app/state/app_state.h"
#include "app/providers/tournament_provider.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/match-play/match_card.h"
#include "app/widgets/score_field.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;

namespace {

const QString kDetailRoute = "/zenqua/v1/tournament-detail";
const QString kCheckRoute = "/zenqua/v1/check-update";
const QString kSaveRoute = "/zenqua/v1/tournament-save";
const QString kMatchResultRoute = "/zenqua/v1/match-result";
const QString kToggleRoute = "/zenqua/v1/tournament-toggle";

QByteArray bodyOf(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// The demo tournament with match 7 scored: match 8 is the round's last game.
Json lastGameLeft()
{
    Json detail = zq::test::StandInServer::demoTournament();
    detail["matches_list"][6]["result_1"] = 6;
    detail["matches_list"][6]["result_2"] = 1;
    return detail;
}

int requestsOf(const zq::test::StandInServer &server, const QString &route)
{
    int count = 0;
    for (const auto &request : server.requests())
        count += request.route().startsWith(route) ? 1 : 0;
    return count;
}

// Presses `control` through its Press action, as a screen reader does.
bool pressAsAReader(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

} // namespace

class MainPageFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void theSettingsSaveKeepsTheFocus();
    void theRoundsLastGameLeavesTheFocusOnItsPage();
    void aToggleLeavesTheFocusWhereTheSheetWasOpened();
    void aPageChangeIsHeardByItsTitle_data();
    void aPageChangeIsHeardByItsTitle();

private:
    // Opens the main page on the tournament the server serves.
    void openMainPage();
    // Waits until the tournament state holds a detail, no reload runs and no
    // request is out.
    bool settled();
    QWidget *gear() const;
    QWidget *ring() const;
    // Whether the ring is drawn round `control`.
    bool ringRound(const QWidget *control) const;

    std::unique_ptr<CoreFixture> m_fixture;
    QPointer<MainPage> m_page;
};

void MainPageFocusTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-1");
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    m_fixture->server().script(kDetailRoute, {.body = bodyOf(lastGameLeft())});
    m_fixture->server().script(kCheckRoute, {.body = "1745330400"});
}

void MainPageFocusTest::openMainPage()
{
    m_page = new MainPage;
    m_fixture->shell().navigator()->push(m_page);
    QApplication::setActiveWindow(&m_fixture->shell());
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->shell()));
    QVERIFY(settled());
}

bool MainPageFocusTest::settled()
{
    TournamentProvider &state = m_fixture->appState().tournament();
    return zq::test::waitUntil([&] {
        return state.tournament() && !state.isLoading() && m_fixture->clock().requestsOut() == 0;
    });
}

QWidget *MainPageFocusTest::gear() const
{
    return m_page->findChild<QWidget *>(QStringLiteral("settings_menu_button"));
}

QWidget *MainPageFocusTest::ring() const
{
    return m_fixture->shell().findChild<QWidget *>(QStringLiteral("zqFocusRing"));
}

bool MainPageFocusTest::ringRound(const QWidget *control) const
{
    QCoreApplication::processEvents();
    QWidget *drawn = ring();
    const QRect place(control->mapTo(drawn->parentWidget(), QPoint()), control->size());
    return drawn->isVisible() && place.contains(drawn->geometry().center());
}

// Space on a settings tab's Save: the focus is on the Save while it saves,
// and after the reload that follows, with its ring.
void MainPageFocusTest::theSettingsSaveKeepsTheFocus()
{
    openMainPage();
    auto *tabs = m_page->page(MainPage::TournamentSettings)->findChild<QTabBar *>();
    QVERIFY(tabs);
    tabs->setCurrentIndex(1);
    zq::BusyButton *save = nullptr;
    QVERIFY(zq::test::waitUntil([&] {
        for (zq::BusyButton *button : m_page->findChildren<zq::BusyButton *>()) {
            if (button->isVisible() && button->isEnabled())
                save = button;
        }
        return save;
    }));
    m_fixture->server().script(kSaveRoute, {.body = R"({"message":"Saved."})", .delayMs = 200});
    QVERIFY(zq::test::tabTo(save));
    const int reloads = requestsOf(m_fixture->server(), kDetailRoute);

    zq::test::pressKey(Qt::Key_Space);
    QVERIFY(save->isBusy());
    QCOMPARE(QApplication::focusWidget(), save);
    QVERIFY(zq::test::waitUntil(
        [&] { return requestsOf(m_fixture->server(), kDetailRoute) > reloads; }));
    QVERIFY(settled());
    QVERIFY(!save->isBusy());
    QVERIFY2(
        QApplication::focusWidget() == save, qPrintable(describe(QApplication::focusWidget())));
    QVERIFY(ringRound(save));
}

// The page's destination clicked: the focus is on the first card's first
// score. The round's last game saved with the mouse: its card leaves, the
// page has no control left, and the focus is on the page's destination,
// named, without a ring.
void MainPageFocusTest::theRoundsLastGameLeavesTheFocusOnItsPage()
{
    openMainPage();
    auto *games = qobject_cast<GamesToPlayPage *>(m_page->page(MainPage::GamesToPlay));
    auto *bar = m_page->findChild<zq::BottomNavBar *>();
    QVERIFY(games && bar);
    QAbstractButton *destination = bar->destination(MainPage::GamesToPlay);
    QVERIFY(destination);
    QTest::mouseClick(destination, Qt::LeftButton);
    MatchCard *card = games->cardOf(8);
    QVERIFY(card && card->isVisible());
    QVERIFY2(QApplication::focusWidget() == card->team1Field()->input(),
        qPrintable(describe(QApplication::focusWidget())));
    card->team1Field()->input()->setText("6");
    card->team2Field()->input()->setText("4");
    Json after = lastGameLeft();
    after["matches_list"][7]["result_1"] = 6;
    after["matches_list"][7]["result_2"] = 4;
    after["last_update"] = 1745330500;
    m_fixture->server().script(kDetailRoute, {.body = bodyOf(after)});
    m_fixture->server().script(
        kMatchResultRoute, {.body = R"({"action":"match_result_updated"})", .delayMs = 200});

    QTest::mouseClick(card->saveButton(), Qt::LeftButton);
    QVERIFY(games->isSaving());
    QCOMPARE(QApplication::focusWidget(), card->saveButton());
    QVERIFY(zq::test::waitUntil([&] { return games->matchCards().isEmpty(); }));
    QVERIFY(settled());
    QCoreApplication::processEvents();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused == destination, qPrintable(describe(focused)));
    QVERIFY(!ring()->isVisible());
}

// The options sheet opened and a toggle pressed as a screen reader presses
// them, which moves no focus: the sheet closes once the tournament is
// reloaded, and the focus is back where it was before the sheet opened, on
// the page shown, not on the title bar's gear.
void MainPageFocusTest::aToggleLeavesTheFocusWhereTheSheetWasOpened()
{
    openMainPage();
    QWidget *before = QApplication::focusWidget();
    QVERIFY2(before && before != gear()
            && m_page->page(MainPage::TournamentSettings)->isAncestorOf(before),
        qPrintable(describe(before)));
    auto *options
        = m_page->findChild<QAbstractButton *>(QStringLiteral("tournament_options_button"));
    QVERIFY(options);
    QVERIFY(pressAsAReader(options));
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QPushButton *tile = nullptr;
    QVERIFY(zq::test::waitUntil([&] {
        return qobject_cast<zq::ModalRoute *>(navigator->current())
            && (tile = navigator->current()->findChild<QPushButton *>("registration_tile"));
    }));
    const QPointer<zq::Screen> sheet = navigator->current();
    m_fixture->server().script(kToggleRoute, {.body = R"({"success":true,"last_update":500})"});
    m_fixture->server().script(kCheckRoute, {.body = "500"});

    QVERIFY(pressAsAReader(tile));
    QVERIFY(
        zq::test::waitUntil([&] { return requestsOf(m_fixture->server(), kToggleRoute) == 1; }));
    // Two reads of a stamp that no longer moves, a second apart.
    for (int read = 1; read <= 2; ++read) {
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
        const int reads = requestsOf(m_fixture->server(), kCheckRoute);
        m_fixture->clock().advance(1000);
        QVERIFY(zq::test::waitUntil(
            [&] { return requestsOf(m_fixture->server(), kCheckRoute) > reads; }));
    }
    QVERIFY(zq::test::waitUntil([&] { return !sheet; }));
    QVERIFY(settled());
    QCoreApplication::processEvents();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused == before, qPrintable(describe(focused)));
}

QTEST_MAIN(MainPageFocusTest)
#include "tst_main_page_focus.moc"

void MainPageFocusTest::aPageChangeIsHeardByItsTitle_data()
{
    const AppLocalizations &texts = *AppLocalizations::current();
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow("players") << int(MainPage::PlayersAndStatistics)
                             << texts.tournament_players_title();
    QTest::newRow("games to play") << int(MainPage::GamesToPlay) << texts.ongoing_matches_title();
    QTest::newRow("played games") << int(MainPage::PlayedGames) << texts.matches_played_title();
    QTest::newRow("the tournament")
        << int(MainPage::TournamentSettings) << texts.tournament_detail_title();
}

// A click on a destination: the focus enters the page, and the panel around
// it that a screen reader says first is named by the title shown above it.
void MainPageFocusTest::aPageChangeIsHeardByItsTitle()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    openMainPage();
    auto *bar = m_page->findChild<zq::BottomNavBar *>();
    QVERIFY(bar);
    if (index == MainPage::TournamentSettings)
        QTest::mouseClick(bar->destination(MainPage::GamesToPlay), Qt::LeftButton);
    QTest::mouseClick(bar->destination(index), Qt::LeftButton);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(m_page->page(index)->isAncestorOf(focused), qPrintable(describe(focused)));
    QString said;
    for (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focused);
         iface && said.isEmpty(); iface = iface->parent()) {
        if (iface->role() == QAccessible::Pane)
            said = iface->text(QAccessible::Name);
    }
    QCOMPARE(said, title);
}
