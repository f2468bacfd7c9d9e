// The tournament picker against the stand-in server: pages of twenty, the
// search after a pause in typing, the filter, replies that arrive out of
// order, failures, and the choice that closes the page.
#include <QtTest/QtTest>

#include "app/tournament-view/table_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/search_field.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {

// Replies are scripted under this route and requests() filters by it, so calls to other routes do
// not disturb the request counts below.
const QString kRoute = "/zenqua/v1/tournaments";

// A page of `count` tournaments named after `prefix`, ids from `firstId`.
QByteArray page(int count, const QString &prefix = "Cup", int firstId = 1, int total = 137)
{
    // Ids and names are numbered from firstId: page(19, "Open", 21, 45) gives Open21 to Open39.
    // The fields of a tournament are strings, numbers included. The players text holds two
    // entries, which with a max_players of 16 shows as "Players: 2 / 16".
    Json data = Json::array();
    for (int i = 0; i < count; ++i) {
        data.push_back({{"id", std::to_string(firstId + i)},
            {"name", (prefix + QString::number(firstId + i)).toStdString()},
            {"tournament_type", "21"}, {"players", "a:2:{i:0;i:4;i:1;i:9;}"}, {"max_players", "16"},
            {"open_registration", "1"}, {"close_tournament", "0"}});
    }
    // The total goes out as a JSON integer and is independent of count, so a page can claim 137
    // tournaments and bring 20. Sent as a string it would end in a connection error, as a row of
    // failures_data expects.
    return QByteArray::fromStdString(Json{{"total", total}, {"data", data}}.dump());
}

} // namespace

// QtTest runs init() and cleanup() around each test and each data row, so a row starts with a new
// fixture and a full first page scripted. The pause after typing is driven by the fixture's clock,
// while replies are waited for with waitUntil.
class PickerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void firstPageAndMore();
    void searchWaitsForAPause();
    void newestSearchWins();
    void filterRestartsTheList();
    void failures_data();
    void failures();
    void aFurtherPageLoadsUnderTheRows_data();
    void aFurtherPageLoadsUnderTheRows();
    void choiceClosesWithTrue_data();
    void choiceClosesWithTrue();
    void escLeavesWithoutAChoice();

private:
    // Opens the picker and waits for its first page.
    TablePage *openPicker();
    QList<zq::test::LoggedRequest> requests() const;
    QStringList shownNames(TablePage *picker) const;

    std::unique_ptr<CoreFixture> m_fixture;
    // The task push() gave for the picker opened last. It becomes ready when the page closes, with
    // true after a choice and an invalid QVariant after Esc. Reading it moves it out, so a test
    // reads it once.
    QCoro::Task<QVariant> m_result;
    bool m_hasResult = false;
};

// The token has to be stored before a picker opens, since the first request already carries it. A
// test that needs another reply than this full page scripts the same route again before the
// request goes out.
void PickerTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-1");
    m_fixture->server().script(kRoute, {.body = page(20)});
}

TablePage *PickerTest::openPicker()
{
    auto *picker = new TablePage;
    m_result = m_fixture->shell().navigator()->push(picker);
    // isLoaded() turns true after a failed load as well, so failures() can open its pages here
    // too. qFail() records the failure without leaving the function, and the caller goes on with
    // the picker; QFAIL would return without a value, which does not fit a function that returns a
    // pointer.
    if (!zq::test::waitUntil([picker] { return picker->isLoaded(); }, 5000))
        QTest::qFail("the picker never loaded", __FILE__, __LINE__);
    return picker;
}

QList<zq::test::LoggedRequest> PickerTest::requests() const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route() == kRoute)
            found.append(request);
    }
    return found;
}

// isVisibleTo(picker) asks whether a label would show if the picker did, so the result does not
// depend on the window. Labels that are hidden, or lie in a hidden row, are left out.
QStringList PickerTest::shownNames(TablePage *picker) const
{
    QStringList names;
    for (QLabel *name : picker->findChildren<QLabel *>("name")) {
        if (name->isVisibleTo(picker))
            names.append(name->text());
    }
    return names;
}

void PickerTest::firstPageAndMore()
{
    TablePage *picker = openPicker();
    const auto first = requests();
    QCOMPARE(first.size(), 1);
    // The first two parameters are skipped; the rest must match in order as well as in value.
    QCOMPARE(first[0].query.mid(2),
        (QList<QPair<QString, QString>>{
            {"filter", "0"}, {"offset", "0"}, {"limit", "20"}, {"search", ""}}));
    QCOMPARE(first[0].header("Authorization"), "Bearer tok-1");
    QCOMPARE(picker->tournaments().size(), size_t(20));
    QCOMPARE(picker->findChild<QLabel *>("heading")->text(), "Tournaments (137)");
    QCOMPARE(picker->findChildren<QLabel *>("players").first()->text(), "Players: 2 / 16");
    auto *more = picker->findChild<QPushButton *>("load_more");
    QVERIFY(more->isVisibleTo(picker));

    // A search in force is kept by the further pages.
    m_fixture->server().script(kRoute, {.body = page(20, "Open", 1, 45)});
    picker->searchField()->setText("Open");
    // Setting the text only starts the pause, and the clock is moved by hand to its end. The
    // request is logged before its reply has been read, hence the second wait: without it the
    // button could be pressed in the middle of a load.
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 2; }));
    QVERIFY(zq::test::waitUntil([&] { return !picker->isLoadingList(); }));

    // Ids 21 to 39 follow the 20 rows held, which makes 39. The total of 45 would leave six more,
    // yet the button goes: a page shorter than the limit of 20 ends the list, whatever the total
    // says.
    m_fixture->server().script(kRoute, {.body = page(19, "Open", 21, 45)});
    more->click();
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 3; }));
    QCOMPARE(requests()[2].queryValue("offset"), "20");
    QCOMPARE(requests()[2].queryValue("search"), "Open");
    QVERIFY(zq::test::waitUntil([&] { return picker->tournaments().size() == size_t(39); }));
    QCOMPARE(shownNames(picker).size(), 39);
    QCOMPARE(shownNames(picker).last(), "Open39");
    // Nineteen: nothing more to load.
    QVERIFY(!more->isVisibleTo(picker));
    // click() works on a hidden button too, so the page itself must refuse the press. Running the
    // events and waiting until no request is out gives a wrong request time to reach the log
    // before the count is checked.
    more->click();
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(requests().size(), 3);
}

// The three keys are typed without moving the clock, so they fall into one pause and make one
// search for "spr". One millisecond before the pause ends nothing may have gone out; the next one
// sends it.
void PickerTest::searchWaitsForAPause()
{
    TablePage *picker = openPicker();
    QTest::keyClicks(picker->searchField(), "spr");
    // The clock runs what falls due on the way before it returns.
    m_fixture->clock().advance(TablePage::kSearchPauseMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(requests().size(), 1);
    m_fixture->clock().advance(1);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 2; }));
    QCOMPARE(requests()[1].queryValue("search"), "spr");
    QCOMPARE(requests()[1].queryValue("offset"), "0");

    // Spaces are searched for as typed.
    QTest::keyClicks(picker->searchField(), " ");
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 3; }));
    QCOMPARE(requests()[2].queryValue("search"), "spr ");
}

// The sequence is handed out in request order, so the request for "s" must be logged before "p" is
// typed. The opening page has had its reply by then and uses up neither entry, nor does the spy
// count it.
void PickerTest::newestSearchWins()
{
    TablePage *picker = openPicker();
    // The reply to "s" is slow and arrives after the one to "sp".
    m_fixture->server().scriptSequence(kRoute,
        {ScriptedReply{.body = page(3, "S"), .delayMs = 600},
            ScriptedReply{.body = page(2, "Sp")}});
    QSignalSpy replied(&m_fixture->server(), &zq::test::StandInServer::replySent);
    QTest::keyClicks(picker->searchField(), "s");
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 2; }));
    QTest::keyClicks(picker->searchField(), "p");
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 3; }));

    QVERIFY(zq::test::waitUntil([&] { return shownNames(picker) == (QStringList{"Sp1", "Sp2"}); }));
    // The older reply arrives meanwhile, and is read and dropped.
    QVERIFY(zq::test::waitUntil([&] { return replied.count() == 2; }));
    // With both replies sent and no request out, the late page of three has had its chance to
    // replace the list. Only now does comparing the names a second time prove that it was dropped.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(shownNames(picker), (QStringList{"Sp1", "Sp2"}));
    QCOMPARE(picker->tournaments().size(), size_t(2));
    QVERIFY(!picker->isLoadingList());
}

// The search text is set first so that the test can see the filter clear it. The clock is not
// moved after the menu choice: a filter asks for its list at once, from offset 0, without the
// pause of a search.
void PickerTest::filterRestartsTheList()
{
    TablePage *picker = openPicker();
    picker->searchField()->setText("cup");
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 2; }));
    QVERIFY(zq::test::waitUntil([&] { return !picker->isLoadingList(); }));

    m_fixture->server().script(kRoute, {.body = page(4, "Beach")});
    picker->findChild<QToolButton *>("filter_button")->click();
    QVERIFY(zq::test::waitUntil([&] { return zq::openMenu(); }));
    QAction *beach = nullptr;
    for (QAction *action : zq::openMenu()->actions()) {
        if (action->text() == "Beach Volleyball")
            beach = action;
    }
    QVERIFY(beach);
    QCOMPARE(zq::openMenu()->actions().size(), 19); // 8 filters, a divider, 10 types
    QVERIFY(zq::openMenu()->actions().at(8)->isSeparator());
    beach->trigger();

    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 3; }));
    QCOMPARE(requests()[2].query.mid(2),
        (QList<QPair<QString, QString>>{
            {"filter", "26"}, {"offset", "0"}, {"limit", "20"}, {"search", ""}}));
    QCOMPARE(picker->searchField()->text(), "");
    QVERIFY(zq::test::waitUntil([&] { return picker->tournaments().size() == size_t(4); }));
    QVERIFY(!picker->findChild<QPushButton *>("load_more")->isVisibleTo(picker));
}

// pageText is compared as a beginning, since more text may follow "Connection error: ". An
// unreadable reply with status 200 puts its error in place of the list; a refusal shows the text
// of an empty list and brings the server's message in the bar.
void PickerTest::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("pageText"); // the text in place of the list; "": none
    QTest::addColumn<QString>("barText"); // the red bar; "": none

    QTest::newRow("no JSON") << 200 << QByteArray("<html>") << "Connection error: "
                             << "";
    QTest::newRow("data is no list")
        << 200 << QByteArray(R"({"total":1,"data":{}})") << "Connection error: "
        << "";
    QTest::newRow("total is no integer")
        << 200 << QByteArray(R"({"total":"1","data":[]})") << "Connection error: "
        << "";
    QTest::newRow("refused") << 500 << QByteArray(R"({"message":"Database down"})")
                             << "No tournaments found for this filter."
                             << "Database down";
    QTest::newRow("an empty list")
        << 200 << QByteArray(R"({"total":0,"data":[]})") << "No tournaments found for this filter."
        << "";
}

void PickerTest::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, pageText);
    QFETCH(QString, barText);

    // Replaces the full page from init(), and so must come before the picker opens and sends its
    // request.
    m_fixture->server().script(kRoute, {.status = status, .body = body});
    TablePage *picker = openPicker();
    auto *message = picker->findChild<QLabel *>("message");
    QVERIFY(message->isVisibleTo(picker));
    QVERIFY2(message->text().startsWith(pageText), qPrintable(message->text()));
    if (barText.isEmpty()) {
        QVERIFY(!m_fixture->bars().isShowing());
    } else {
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().currentText() == barText; }));
        QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Failure));
    }
    QVERIFY(!picker->isLoadingList());

    // A later search that succeeds shows its list in place of the failure.
    m_fixture->server().script(kRoute, {.body = page(2)});
    picker->searchField()->setText("c");
    m_fixture->clock().advance(TablePage::kSearchPauseMs);
    QVERIFY(zq::test::waitUntil([&] { return shownNames(picker).size() == 2; }));
    QVERIFY(!message->isVisibleTo(picker));
}

// The counts include the 20 rows of the first page: 20 + 20 gives 40 and offers more, 20 + 3 gives
// 23 and does not.
void PickerTest::aFurtherPageLoadsUnderTheRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("rows"); // shown at the end; 0: the text in their place
    QTest::addColumn<QString>("pageText"); // the text in place of the rows
    QTest::addColumn<bool>("more"); // the button is offered again

    QTest::newRow("a full page") << 200 << page(20, "Cup", 21) << 40 << "" << true;
    QTest::newRow("the last page") << 200 << page(3, "Cup", 21) << 23 << "" << false;
    // A refusal keeps the rows, with its bar; a reply that cannot be read
    // shows its error in their place.
    QTest::newRow("refused") << 500 << QByteArray(R"({"message":"Database down"})") << 20 << ""
                             << false;
    QTest::newRow("no JSON") << 200 << QByteArray("<html>") << 0 << "Connection error: " << false;
}

void PickerTest::aFurtherPageLoadsUnderTheRows()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, rows);
    QFETCH(QString, pageText);
    QFETCH(bool, more);

    TablePage *picker = openPicker();
    auto *button = picker->findChild<QPushButton *>("load_more");
    // Looked up among the direct children of the button's parent, so a ring elsewhere in the page
    // is not taken for this one.
    auto *ring = button->parentWidget()->findChild<zq::ProgressRing *>(
        QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(ring);
    QVERIFY(!ring->isVisibleTo(picker));
    auto *message = picker->findChild<QLabel *>("message");

    // The delay leaves a time between request and reply in which the state of a running load can
    // be checked.
    m_fixture->server().script(kRoute, {.status = status, .body = body, .delayMs = 300});
    button->click();
    QVERIFY(zq::test::waitUntil([&] { return requests().size() == 2; }));
    // While it loads, the rows stay with the ring under them.
    QVERIFY(picker->isLoadingList());
    QCOMPARE(shownNames(picker).size(), 20);
    QVERIFY(ring->isVisibleTo(picker));
    QVERIFY(!button->isVisibleTo(picker));
    QVERIFY(!message->isVisibleTo(picker));
    QVERIFY(picker->isLoaded());

    QVERIFY(zq::test::waitUntil([&] { return !picker->isLoadingList(); }));
    QCOMPARE(shownNames(picker).size(), rows);
    QVERIFY(!ring->isVisibleTo(picker));
    QCOMPARE(button->isVisibleTo(picker), more);
    QCOMPARE(message->isVisibleTo(picker), rows == 0);
    if (rows == 0)
        QVERIFY2(message->text().startsWith(pageText), qPrintable(message->text()));
    QVERIFY(picker->isLoaded());
}

void PickerTest::choiceClosesWithTrue_data()
{
    QTest::addColumn<bool>("byScreenReader");
    QTest::newRow("the keyboard") << false;
    QTest::newRow("a screen reader's press") << true;
}

// 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the id has to
// pass through as a 64-bit integer. The id "12a" begins with digits but is no number as a whole,
// and its row must refuse the click.
void PickerTest::choiceClosesWithTrue()
{
    QFETCH(bool, byScreenReader);
    m_fixture->server().script(
        kRoute, {.body = R"({"total":2,"data":[{"id":"12a","name":"Odd"},{"id":"9007199254740993",
                     "name":"Big"}]})"});
    TablePage *picker = openPicker();
    QList<QWidget *> rows = picker->findChildren<QWidget *>("tournament_row");
    QCOMPARE(rows.size(), 2);

    // A row whose id is no number cannot be chosen.
    QTest::mouseClick(rows[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->shell().navigator()->current(), picker);
    QVERIFY(!m_fixture->preferences().contains("selected_tournament_id"));

    // The keyboard, and a screen reader's press of the row, named by its
    // tournament, choose as a click does.
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(rows[1]);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Big"));
    if (byScreenReader) {
        QVERIFY(row->actionInterface());
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::keyClick(rows[1], Qt::Key_Return);
    }
    QVERIFY(zq::test::waitUntil([&] { return m_result.isReady(); }));
    QCOMPARE(QCoro::waitFor(std::move(m_result)), QVariant(true));
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"),
        std::optional<qint64>(9007199254740993));
    QCOMPARE(m_fixture->bars().currentText(), "Selected tournament ID: 9007199254740993");
    // Depth 1 is the home page alone: the picker has left the stack.
    QCOMPARE(m_fixture->shell().navigator()->depth(), 1);
}

// Esc completes the push with an invalid QVariant, by which the caller can tell leaving from
// choosing, and stores no tournament.
void PickerTest::escLeavesWithoutAChoice()
{
    TablePage *picker = openPicker();
    picker->searchField()->setFocus();
    QTest::keyClick(picker->searchField(), Qt::Key_Escape);
    QVERIFY(zq::test::waitUntil([&] { return m_result.isReady(); }));
    QCOMPARE(QCoro::waitFor(std::move(m_result)), QVariant());
    QVERIFY(!m_fixture->preferences().contains("selected_tournament_id"));
}

QTEST_MAIN(PickerTest)
#include "tst_table_page.moc"
