// The standings screens on the tournament state: the players page with its
// winners line and options, the played games with their filter, and the
// statistics of one player, each against the detail it is given.
#include <QtTest/QtTest>

#include <QPushButton>
#include <QTableView>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/standings/played_game_delegate.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/tournament-view/standings/player_options_sheet.h"
#include "app/tournament-view/standings/player_statistics_model.h"
#include "app/tournament-view/standings/players_table_model.h"
#include "app/tournament-view/tournament_player_statistics_page.h"
#include "app/tournament-view/tournament_players_page.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QListView>

using namespace zq::app;

using zq::test::MatchPlayFixture;
using Json = nlohmann::ordered_json;
using PlayersContent = TournamentPlayersPage::Content;
using StatisticsContent = TournamentPlayerStatisticsPage::Content;
using GamesContent = PlayedGamesPage::Content;

// Qt Test keeps the values of data columns by meta type, so this declaration serves the tables
// below that pass whole JSON values, a null among them, through addColumn<Json> and QFETCH. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Json)

namespace {

// Dereferences the current catalogue unchecked, so it may only be called once initTestCase has set
// one. The _data functions may use it too, since Qt Test calls them after initTestCase.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// Returns the detail by value, so a test can change or erase fields in its own copy without
// touching what another test loads.
Json demo()
{
    return zq::test::StandInServer::demoTournament();
}

// Collects the shown texts in the order of the list, so a leading "no filter" entry counts as an
// entry as well.
QStringList entriesOf(zq::DropDown *choice)
{
    QStringList entries;
    for (int i = 0; i < choice->count(); ++i)
        entries.append(choice->itemText(i));
    return entries;
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration and uses a slot ending
// in _data to fill the table of its namesake. init and cleanup run around every row of such a
// table, so each row starts with a fixture of its own.
class StandingsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Many expectations are written as English literals, such as "Winner: Jana Nováková", so
        // the language is fixed before any test or data table runs.
        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }
    void init() { m_fixture = std::make_unique<MatchPlayFixture>(); }
    void cleanup()
    {
        // cleanup also runs after a failed row. The fixture is destroyed first and the text scale
        // put back after it, so a scale set by one row does not carry over into the next test.
        m_fixture.reset();
        zq::Theme::setTextScale(1);
    }

    void playersTableOfTheDemo();
    void winnersLine_data();
    void winnersLine();
    void headerAndRegistration_data();
    void headerAndRegistration();
    void playersPageStates();
    void playerOptions_data();
    void playerOptions();

    void playedGamesOfTheDemo();
    void playedGamesFilter();
    void playedGamesStates();
    void playedGameHeaderHoldsItsText_data();
    void playedGameHeaderHoldsItsText();
    void playedGameNumberShowsWhole_data();
    void playedGameNumberShowsWhole();

    void statisticsOfAPlayer();
    void statisticsLayout_data();
    void statisticsLayout();
    void statisticsWithoutARow();
    void statisticsFallBackToTheFirstPlayer();
    void statisticsWithoutPlayers();

    void aReloadAfterAFailedActionKeepsThePages();

private:
    // Loads the detail before the page is constructed, so the page finds its data at once. A
    // preference the page should start from must therefore be stored before this call. The
    // returned pointer is for looking only: the page is handed to the fixture and no test deletes
    // it.
    template <typename Page>
    Page *openWith(const Json &detail)
    {
        m_fixture->load(detail);
        return m_fixture->open(new Page);
    }
    // Waits until the write has finished, so a page opened on the next line already finds the
    // value.
    void storeInt(const QString &key, qint64 value)
    {
        zq::test::CoreFixture::wait(m_fixture->core().preferences().setInt(key, value));
    }

    // Built by init and dropped by cleanup; playedGameHeaderHoldsItsText also replaces it midway,
    // to build everything at another text scale.
    std::unique_ptr<MatchPlayFixture> m_fixture;
};

void StandingsPagesTest::playersTableOfTheDemo()
{
    auto *page = openWith<TournamentPlayersPage>(demo());
    QCOMPARE(page->content(), PlayersContent::Table);
    QVERIFY(page->optionsButton());
    QVERIFY(page->winnersText().isEmpty());
    QCOMPARE(page->model()->rowCount(), 8);
    QCOMPARE(page->model()->columnCount(), 10);
    // The view stands directly on the page's model with no sorting proxy between. That is why the
    // check after sorting can read the first row from the model itself.
    QCOMPARE(page->view()->model(), page->model());

    // Sorting by a header keeps the view and its model.
    PlayersTableModel *model = page->model();
    page->view()->sortByColumn(model->columnOf(PlayersColumn::Name), Qt::AscendingOrder);
    QCOMPARE(model->row(0).name, QStringLiteral("Amélie Laurent"));
    // A fresh detail keeps the sort the user chose.
    m_fixture->load(demo());
    // The same pointer is expected after the load: the page refills its model instead of making a
    // new one.
    QCOMPARE(page->model(), model);
    QCOMPARE(model->row(0).name, QStringLiteral("Amélie Laurent"));
}

void StandingsPagesTest::winnersLine_data()
{
    QTest::addColumn<Json>("winners");
    QTest::addColumn<Json>("closed");
    QTest::addColumn<QString>("line");
    // A null stands for a missing field: the test erases the key instead of writing null into the
    // detail.
    const Json absent;
    QTest::newRow("closed, one winner")
        << Json::array({101}) << Json(1) << QStringLiteral("Winner: Jana Nováková");
    // The ids come as 103, 101, yet the line names 101, Jana Nováková, first: the names do not
    // follow the order of the winners array.
    QTest::newRow("closed, two winners") << Json::array(
        {103, 101}) << Json(1) << QStringLiteral("Winners: Jana Nováková, Amélie Laurent");
    // An id that matches no player still counts as a winner, so the line keeps its singular label
    // with an empty name behind it.
    QTest::newRow("closed, unknown winner")
        << Json::array({999}) << Json(1) << QStringLiteral("Winner: ");
    QTest::newRow("running") << Json::array({101}) << Json(0) << QString();
    QTest::newRow("closing state absent") << Json::array({101}) << absent << QString();
    // Only the number 1 closes the tournament here; the text "1" is treated like an open one and
    // gives no line.
    QTest::newRow("closed as text") << Json::array({101}) << Json("1") << QString();
    QTest::newRow("no winners") << Json::array() << Json(1) << QString();
}

void StandingsPagesTest::winnersLine()
{
    QFETCH(Json, winners);
    QFETCH(Json, closed);
    Json detail = demo();
    detail["winners"] = winners;
    // Erasing the key makes the page meet a detail without the field, which is a different case
    // from a field holding 0.
    if (closed.is_null())
        detail.erase("close_tournament");
    else
        detail["close_tournament"] = closed;
    auto *page = openWith<TournamentPlayersPage>(detail);
    QFETCH(QString, line);
    QCOMPARE(page->winnersText(), line);
}

void StandingsPagesTest::headerAndRegistration_data()
{
    QTest::addColumn<Json>("settings");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("registration");
    // The demo has eight players, so a limit of 16 gives "8 / 16".
    QTest::newRow("closed, with a limit")
        << Json{{"open_registration", 0}, {"max_players", 16}} << "Players (8 / 16)"
        << "Registration is closed.";
    // A max_players of 0 means no limit: the header drops the second number, and eight players do
    // not count as full.
    QTest::newRow("open, no limit")
        << Json{{"open_registration", 1}, {"max_players", 0}} << "Players (8)"
        << "Registration is open.";
    // Full begins when the count equals the limit, here 8 of 8. The next row shows that closed
    // registration takes precedence over being full.
    QTest::newRow("open, full") << Json{{"open_registration", 1}, {"max_players", 8}}
                                << "Players (8 / 8)"
                                << "Registration is open, but max players reached.";
    QTest::newRow("closed, full") << Json{{"open_registration", 0}, {"max_players", 8}}
                                  << "Players (8 / 8)"
                                  << "Registration is closed.";
}

void StandingsPagesTest::headerAndRegistration()
{
    QFETCH(Json, settings);
    Json detail = demo();
    // update overwrites just the two keys of the row and leaves the rest of the demo as it was.
    detail.update(settings);
    auto *page = openWith<TournamentPlayersPage>(detail);
    QFETCH(QString, header);
    QCOMPARE(page->headerText(), header);
    QFETCH(QString, registration);
    QCOMPARE(page->registrationText(), registration);
}

// One page object is taken through three states in turn, so this also checks that an open page
// follows the provider without being opened again.
void StandingsPagesTest::playersPageStates()
{
    Json empty = demo();
    // Only the standings rows are emptied while the players array stays filled: this page decides
    // by the rows whether there is anyone to show.
    empty["statistics"] = Json::array();
    auto *page = openWith<TournamentPlayersPage>(empty);
    QCOMPARE(page->content(), PlayersContent::NoPlayers);
    QCOMPARE(page->messageText(), catalogue().no_players_yet());
    QVERIFY(page->optionsButton());

    // A failed reload shows its error instead of the table, without options.
    m_fixture->server().script(MatchPlayFixture::kDetailRoute, {.status = 500, .body = "{}"});
    // The failing answer is scripted before the reload starts, and the wait lets the coroutine
    // finish, so the page has taken in the error by the next line.
    QCoro::waitFor(m_fixture->core().appState().tournament().reloadTournament(7));
    QCOMPARE(page->content(), PlayersContent::Error);
    QVERIFY(!page->messageText().isEmpty());
    QVERIFY(!page->optionsButton());

    // The reset clears the error along with the data, so the page moves on to its "no data" text
    // rather than staying on the error.
    m_fixture->core().appState().tournament().reset();
    QCOMPARE(page->content(), PlayersContent::NoData);
    QCOMPARE(page->messageText(), catalogue().no_tournament_data());
    QVERIFY(!page->optionsButton());
}

void StandingsPagesTest::playerOptions_data()
{
    QTest::addColumn<qint64>("userId");
    QTest::addColumn<int>("paymentDisplay");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("entries");
    // The payment setting accounts for two entries: ten with it, eight without. The first entry
    // depends on the stored user instead: 101 is registered and may log out, while no user or an
    // unregistered one is offered to log in.
    QTest::newRow("registered, payments")
        << qint64(101) << 1 << catalogue().log_out_tournament() << 10;
    QTest::newRow("not stored, no payments")
        << qint64(0) << 0 << catalogue().log_in_tournament() << 8;
    QTest::newRow("not registered") << qint64(555) << 1 << catalogue().log_in_tournament() << 10;
}

void StandingsPagesTest::playerOptions()
{
    QFETCH(qint64, userId);
    QFETCH(int, entries);
    // A userId of 0 means that no user is stored at all, so the key is removed rather than set to
    // 0.
    if (userId != 0)
        storeInt(QStringLiteral("user_id"), userId);
    else
        zq::test::CoreFixture::wait(m_fixture->core().preferences().remove("user_id"));
    Json detail = demo();
    QFETCH(int, paymentDisplay);
    detail["payment_display"] = paymentDisplay;
    auto *page = openWith<TournamentPlayersPage>(detail);
    zq::Navigator *navigator = m_fixture->core().shell().navigator();
    // The depth is taken before the press, so the checks below count only the screens that the
    // sheet adds.
    const int depth = navigator->depth();

    page->optionsButton()->click();
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == depth + 1; }));
    zq::Screen *sheet = navigator->current();
    QList<QPushButton *> buttons;
    // Asks for the options with payments in every row and keeps those the sheet has a button for.
    // The sheet's own choice thus decides the count, and the buttons come in the order of the
    // option list, which the check of the first one relies on.
    for (PlayerOption option : playerOptionsFor(true)) {
        if (auto *button
            = sheet->findChild<QPushButton *>(QStringLiteral("player_option_%1").arg(int(option))))
            buttons.append(button);
    }
    QCOMPARE(buttons.size(), entries);
    QFETCH(QString, first);
    QCOMPARE(buttons.first()->text(), first);
    // A second press while the sheet is open opens no second sheet.
    page->_showPlayerOptions();
    // Gives a second sheet the chance to open; without this turn of the event loop the depth could
    // look right simply because nothing had happened yet.
    QCoreApplication::processEvents();
    QCOMPARE(navigator->depth(), depth + 1);

    // An entry closes the sheet; the page behind it opens when it exists.
    buttons.at(4)->click();
    // The sheet closes through the event loop, so the test waits for the depth to fall back before
    // it looks at the current screen.
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == depth; }));
    QCOMPARE(navigator->current(), page);
}

void StandingsPagesTest::playedGamesOfTheDemo()
{
    auto *page = openWith<PlayedGamesPage>(demo());
    QCOMPARE(page->content(), GamesContent::List);
    const Json detail = demo();
    // The expected games are read straight from the same detail, with player 0 for no filter.
    // TournamentDetail is given the address of the JSON, so that is kept in a named local.
    const PlayedGames expected = readPlayedGames(TournamentDetail(&detail), 0);
    QCOMPARE(page->model()->rowCount(), int(expected.games.size()));
    QCOMPARE(page->model()->game(0).matchNumber, expected.games.front().matchNumber);
    QVERIFY(page->model()->editAllowed());
    QStringList filter = entriesOf(page->playerFilter());
    // Nine entries are the "no filter" one followed by the eight players.
    QCOMPARE(filter.size(), 9);
    QCOMPARE(filter.first(), catalogue().filter_no_filter());
    QCOMPARE(filter.at(1), QStringLiteral("Jana Nováková"));
    QCOMPARE(page->playerFilter()->value().toLongLong(), qint64(0));
}

void StandingsPagesTest::playedGamesFilter()
{
    // A stored filter of a player who is not in these standings is no filter.
    storeInt(QStringLiteral("selected_player_filter"), 999);
    auto *page = openWith<PlayedGamesPage>(demo());
    const int all = page->model()->rowCount();
    QCOMPARE(page->playerFilter()->value().toLongLong(), qint64(0));

    page->playerFilter()->setCurrentIndex(page->playerFilter()->findData(qint64(104)));
    // Setting the index does not by itself count as a choice: in Qt's combo boxes activated
    // reports a pick by the user, so the test sends the signal itself.
    emit page->playerFilter()->activated(page->playerFilter()->currentIndex());
    // The page takes over the choice asynchronously, so the preference and the rows are read only
    // after the id has changed.
    QVERIFY(zq::test::waitUntil([page] { return page->selectedPlayerId() == 104; }));
    QCOMPARE(m_fixture->core().preferences().getInt("selected_player_filter"), qint64(104));
    // More than none and fewer than all: the filter has to keep some games and drop others, so
    // neither an empty list nor an ignored filter passes.
    QVERIFY(page->model()->rowCount() > 0);
    QVERIFY(page->model()->rowCount() < all);
    QCOMPARE(page->playerFilter()->value().toLongLong(), qint64(104));

    // Back to every game.
    page->_onPlayerSelected(0);
    QVERIFY(zq::test::waitUntil([&] { return page->model()->rowCount() == all; }));
}

void StandingsPagesTest::playedGamesStates()
{
    Json nothing = demo();
    // Only the count is set to 0 and the games stay in the detail, so the page goes by the count
    // here.
    nothing["matches_played_count"] = 0;
    auto *page = openWith<PlayedGamesPage>(nothing);
    QCOMPARE(page->content(), GamesContent::NothingPlayed);
    QCOMPARE(page->messageText(), catalogue().no_matches_played_yet());

    Json singles = demo();
    singles["players_on_court"] = 2;
    singles["open_registration"] = 1;
    // Loads into the page that is already open, which must go from its message to the list. Two
    // players on court make the model singles, and with these settings the editing that the plain
    // demo allows is off.
    m_fixture->load(singles);
    QCOMPARE(page->content(), GamesContent::List);
    QVERIFY(page->model()->singles());
    QVERIFY(!page->model()->editAllowed());
}

void StandingsPagesTest::playedGameHeaderHoldsItsText_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("usual text") << 1.0;
    QTest::newRow("half as large again") << 1.5;
    QTest::newRow("twice as large") << 2.0;
}

// The header strip of a played game is as high as its text asks: the match
// number and the score stand inside it at every text size.
void StandingsPagesTest::playedGameHeaderHoldsItsText()
{
    QFETCH(qreal, scale);
    // init has already built a fixture at scale 1. It is dropped before the scale changes and
    // built anew afterwards, so that all its widgets are made at the new size.
    m_fixture.reset();
    zq::Theme::setTextScale(scale);
    m_fixture = std::make_unique<MatchPlayFixture>();
    // The language gives the window its fonts, at the scale's size.
    m_fixture->core().shell().setLocaleCode(QStringLiteral("en"));
    auto *page = openWith<PlayedGamesPage>(demo());
    QListView *view = page->view();
    QVERIFY(zq::test::waitUntil([view] { return view->isVisible() && view->model(); }));
    view->scrollToTop();
    QCoreApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    // visualRect answers in viewport coordinates, the same as the grabbed image. Taking off the
    // delegate's margins, whole at the sides and half above and below, leaves the card as it is
    // painted.
    const QRect card = view->visualRect(view->model()->index(1, 0))
                           .adjusted(PlayedGameDelegate::kMargin, PlayedGameDelegate::kMargin / 2,
                               -PlayedGameDelegate::kMargin, -PlayedGameDelegate::kMargin / 2);
    QVERIFY(!card.isEmpty());
    // The strip's fill, down the middle of the card where neither text stands
    // (the seams of its shape drawn a shade off).
    const QColor fill = zq::Theme::light().winnerFill;
    // Adds up the differences of the three channels: 7 + 7 + 7 = 21 still counts as the fill, 8 +
    // 8 + 8 = 24 no longer does.
    const auto isFill = [&fill](QRgb pixel) {
        return qAbs(qRed(pixel) - fill.red()) + qAbs(qGreen(pixel) - fill.green())
            + qAbs(qBlue(pixel) - fill.blue())
            < 24;
    };
    const int middle = card.center().x();
    int stripBottom = card.top() + 8;
    // Looks at the next pixel before stepping, so stripBottom ends on the last row of the fill and
    // never leaves the card. If the first pixel tried is not fill, it stays at its start, and the
    // check below reports a missing strip.
    while (stripBottom + 1 <= card.bottom() && isFill(shot.pixel(middle, stripBottom + 1)))
        ++stripBottom;
    QVERIFY2(stripBottom > card.top() + 8, "no header strip");
    // The match number's letters, at the start of the strip.
    int textTop = -1;
    int textBottom = -1;
    // The search goes ten rows past the strip on purpose, so that letters hanging out of it are
    // found and give a textBottom below stripBottom.
    for (int y = card.top(); y <= stripBottom + 10; ++y) {
        for (int x = card.left() + 8; x < middle; ++x) {
            if (qGray(shot.pixel(x, y)) < 100) {
                // Only the first dark row sets the top, while every later one moves the bottom.
                // With no dark pixel at all textTop stays -1, above the card, and the check fails
                // as well.
                textTop = textTop < 0 ? y : textTop;
                textBottom = y;
            }
        }
    }
    QVERIFY2(textTop >= card.top() && textBottom <= stripBottom,
        qPrintable(QStringLiteral("the text stands from %1 to %2, the strip from %3 to %4")
                       .arg(textTop)
                       .arg(textBottom)
                       .arg(card.top())
                       .arg(stripBottom)));
    // Both ends belong to the strip, hence the + 1: rows 6 to 45 would make 40. The constant is
    // compared only at the usual size, because at larger scales the strip has to grow with its
    // text.
    if (scale == 1.0)
        QCOMPARE(stripBottom - card.top() + 1, PlayedGameDelegate::kHeaderHeight);
}

void StandingsPagesTest::playedGameNumberShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("withPencil");
    // Two languages, two scales and the pencil on or off make eight rows, each with its own name,
    // such as "en, 2 times the text, with the pencil".
    for (const char *language : {"en", "ar"}) {
        for (const qreal scale : {1.0, 2.0}) {
            for (const bool withPencil : {false, true}) {
                QTest::addRow("%s, %g times the text, %s", language, scale,
                    withPencil ? "with the pencil" : "without it")
                    << QString::fromLatin1(language) << scale << withPencil;
            }
        }
    }
}

// The match number of a played game shows whole beside its score, in a card
// as wide as a narrow window leaves it, at any text size.
void StandingsPagesTest::playedGameNumberShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    QFETCH(bool, withPencil);
    // Set before the font is asked for, so the font comes at the row's size. No page is opened:
    // the delegate's static layout is measured directly.
    zq::Theme::setTextScale(scale);
    const QFont font = zq::Theme::font(language);
    QFont bold = font;
    bold.setBold(true);
    // A catalogue of its own for the row's language; the current one stays English.
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(language);
    const QString number = l10n->match_id_display(400);
    const QString score = QStringLiteral("6\u20134");
    // A window of 480 less 12 on each side leaves a card 456 wide.
    const QRect card(0, 0, 480 - 2 * 12, 120);
    const QRect room = PlayedGameDelegate::matchNumberRect(card, font, score, withPencil);
    // The number is measured in bold, although matchNumberRect is given the plain font, so the
    // room must be enough for the wider letters.
    const int needed = QFontMetrics(bold).horizontalAdvance(number);
    QVERIFY2(needed <= room.width(),
        qPrintable(QStringLiteral("\"%1\" needs %2, its room is %3")
                       .arg(number)
                       .arg(needed)
                       .arg(room.width())));
    // Clear of the score and of the pencil.
    int scoreStart = card.right() - 10 - QFontMetrics(bold).horizontalAdvance(score);
    // The pencil stands at the end of the card and pushes the score inwards by its own size and a
    // gap of 6. The gaps of 10 and 6 are written out here, so a change of the delegate's spacing
    // has to be made here too.
    if (withPencil)
        scoreStart -= PlayedGameDelegate::pencilSize() + 6;
    QVERIFY(room.right() < scoreStart);
}

void StandingsPagesTest::statisticsOfAPlayer()
{
    storeInt(QStringLiteral("zenqua_filter_results"), 102);
    auto *page = openWith<TournamentPlayerStatisticsPage>(demo());
    QCOMPARE(page->content(), StatisticsContent::Table);
    QCOMPARE(page->selectedPlayerId(), qint64(102));
    QCOMPARE(page->headingText(), catalogue().statistical_data_for_player("Tomáš Černý"));
    // Seven rows for eight players: the selected one has no line against himself, while the choice
    // above still lists all eight.
    QCOMPARE(page->model()->rowCount(), 7);
    QCOMPARE(page->model()->columnCount(), 5);
    QCOMPARE(entriesOf(page->playerChoice()).size(), 8);

    page->_onPlayerChanged(105);
    // The new choice is taken over asynchronously; after the wait, the preference, the heading and
    // the rows must all belong to 105.
    QVERIFY(zq::test::waitUntil([page] { return page->selectedPlayerId() == 105; }));
    QCOMPARE(m_fixture->core().preferences().getInt("zenqua_filter_results"), qint64(105));
    QCOMPARE(page->headingText(), catalogue().statistical_data_for_player("Sofia Lindqvist"));
    for (const StatisticLine &line : page->model()->rows())
        QVERIFY(line.playerId != 105);
}

void StandingsPagesTest::statisticsLayout_data()
{
    QTest::addColumn<Json>("onCourt"); // null: absent
    QTest::addColumn<bool>("singles");
    // Three or more on a court count as teams; two, one or no value at all count as singles.
    QTest::newRow("four on a court") << Json(4) << false;
    QTest::newRow("three on a court") << Json(3) << false;
    QTest::newRow("two on a court") << Json(2) << true;
    QTest::newRow("one on a court") << Json(1) << true;
    QTest::newRow("absent") << Json() << true;
}

void StandingsPagesTest::statisticsLayout()
{
    QFETCH(Json, onCourt);
    QFETCH(bool, singles);
    Json detail = demo();
    if (onCourt.is_null())
        detail.erase("players_on_court");
    else
        detail["players_on_court"] = onCourt;
    auto *page = openWith<TournamentPlayerStatisticsPage>(detail);
    QCOMPARE(page->content(), StatisticsContent::Table);
    // Singles have one column fewer, and column 1 is headed for an opponent instead of a team.
    QCOMPARE(page->model()->columnCount(), singles ? 4 : 5);
    QCOMPARE(page->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
        singles ? catalogue().col_header_opponent_left() : catalogue().col_header_team_left());
    bool opponentsCounted = false;
    for (const StatisticLine &line : page->model()->rows()) {
        // Holds in both layouts: a singles line has 0 opponents, so 2 left and 1 right give a
        // total of 3.
        QCOMPARE(line.total, line.left + line.right + line.opponent);
        opponentsCounted = opponentsCounted || line.opponent > 0;
    }
    // Singles neither show nor add the opponents; the demo has some to add.
    QCOMPARE(opponentsCounted, !singles);
}

void StandingsPagesTest::statisticsWithoutARow()
{
    // A newly added player: registered, not yet in the standings.
    Json detail = demo();
    // The id goes into the players array but gets no standings row. Being listed keeps it
    // selected, so the page shows its text instead of falling back to the first player, as it does
    // for the unlisted 999 in the next test.
    detail["players"].push_back(120);
    storeInt(QStringLiteral("zenqua_filter_results"), 120);
    auto *page = openWith<TournamentPlayerStatisticsPage>(detail);
    // The text and nothing else: no choice, no heading, no table.
    QCOMPARE(page->content(), StatisticsContent::NoPlayers);
    QCOMPARE(page->messageText(), catalogue().no_players_for_statistics());
    // The widgets still exist and are only hidden, which is why they can be asked for here.
    QVERIFY(!page->playerChoice()->isVisible());
    QVERIFY(!page->findChild<QTableView *>("statistics_table")->isVisible());
    QVERIFY(page->headingText().isEmpty());

    // Once the standings carry the player's row, the table shows.
    m_fixture->load(demo());
    // The open page goes from its text to the table on a plain load, without being opened again.
    QCOMPARE(page->content(), StatisticsContent::Table);
}

void StandingsPagesTest::statisticsFallBackToTheFirstPlayer()
{
    storeInt(QStringLiteral("zenqua_filter_results"), 999);
    auto *page = openWith<TournamentPlayerStatisticsPage>(demo());
    QCOMPARE(page->selectedPlayerId(), qint64(101));
    // The drop-down must show the fallback too, not just the page's own idea of the selected
    // player.
    QCOMPARE(page->playerChoice()->value().toLongLong(), qint64(101));
    // The stored choice stays until the user chooses.
    QCOMPARE(m_fixture->core().preferences().getInt("zenqua_filter_results"), qint64(999));
}

void StandingsPagesTest::statisticsWithoutPlayers()
{
    Json detail = demo();
    // The standings rows stay in place here. Unlike the players page, this one shows its empty
    // text as soon as the players array is empty.
    detail["players"] = Json::array();
    auto *page = openWith<TournamentPlayerStatisticsPage>(detail);
    QCOMPARE(page->content(), StatisticsContent::NoPlayers);
    QCOMPARE(page->messageText(), catalogue().no_players_for_statistics());
}

void StandingsPagesTest::aReloadAfterAFailedActionKeepsThePages()
{
    auto *players = openWith<TournamentPlayersPage>(demo());
    auto *games = m_fixture->open(new PlayedGamesPage);
    auto *statistics = m_fixture->open(new TournamentPlayerStatisticsPage);
    QCOMPARE(players->content(), PlayersContent::Table);
    QCOMPARE(games->content(), GamesContent::List);
    QCOMPARE(statistics->content(), StatisticsContent::Table);

    // An action whose outcome is not known reloads, and that reload fails:
    // every page keeps what it showed, and the bar says so.
    m_fixture->server().script(MatchPlayFixture::kDetailRoute, {.status = 500, .body = "{}"});
    const TournamentProvider &state = m_fixture->core().appState().tournament();
    // The spy is attached before the reload, so it counts every change signal sent during it;
    // exactly one is expected.
    QSignalSpy changes(&state, &TournamentProvider::changed);
    QCoro::waitFor(reloadAfterFailure(statistics, MatchPlayFixture::kTournamentId));
    QCOMPARE(changes.count(), 1);
    // The same answer of 500 made reloadTournament show an error in playersPageStates. Through
    // reloadAfterFailure the provider sets no error and keeps its tournament, and that is what
    // leaves the three pages as they were.
    QVERIFY(!state.errorMessage());
    QVERIFY(state.tournament());
    QCOMPARE(players->content(), PlayersContent::Table);
    QVERIFY(players->optionsButton());
    QCOMPARE(games->content(), GamesContent::List);
    QCOMPARE(statistics->content(), StatisticsContent::Table);
    // Comparing the whole list demands exactly one failure bar, with the text for status 500.
    QCOMPARE(m_fixture->core().takeBars(zq::BarColour::Failure),
        QStringList{zq::test::CoreFixture::reloadFailedText(500)});
}

QTEST_MAIN(StandingsPagesTest)
#include "tst_standings_pages.moc"
