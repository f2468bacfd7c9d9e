// The tournament toggle tiles: their labels and icons by the tournament's
// state, one toggle per press against the stand-in server, the stability
// poll of the change stamp, and every failure road: a toggle that may have
// reached the server reloads before the tiles come back, one that never left
// leaves the tiles as they are.
#include <QtTest/QtTest>

#include <QPushButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/widgets/tournament_toggle_button.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {

// Presses the toggle tiles inside a bottom sheet and checks the request a press sends, the poll of
// the change stamp after it and the reload that ends it. openSheet() loads a detail into the
// tournament state, shows the tiles and clears the server's log, so what a test counts comes after
// that point. A test then scripts its replies, presses a tile, waits for the poll's status text
// and passes the seconds with tick() or the clock. The order of requests in the log is the main
// evidence: a detail request marks the reload, and the stamp reads before it belong to the poll.
const QString kToggleRoute = "/zenqua/v1/tournament-toggle";
// Both the poll and the reload read this route, so a plain count of its requests is one higher
// than the poll's reads once a reload has run.
const QString kCheckRoute = "/zenqua/v1/check-update";
const QString kDetailRoute = "/zenqua/v1/tournament-detail";

// Needs installEnglish() to have run, as the result of current() is dereferenced unchecked.
const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

// The starting state of the tests: an organiser, registration open, the tournament running and no
// final. The tiles then offer to close registration and to end the tournament. Callers get their
// own copy to change. Its stamp of 400 is below the 500 that the scripted toggles answer with.
Json organiserDetail()
{
    return Json{{"id", 7}, {"name", "Spring cup"}, {"is_admin", 1}, {"open_registration", 1},
        {"close_tournament", 0}, {"play_final_match", 0}, {"final_result", ""},
        {"last_update", 400}};
}

QByteArray bodyOf(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// The route answers with a bare number, not an object: a stamp of 500 is sent as the body "500".
ScriptedReply stampReply(qint64 stamp)
{
    return {.body = QByteArray::number(stamp)};
}

} // namespace

// QtTest runs init() and cleanup() around each data row, so a row starts with its own server,
// clock and application state. The helpers use QVERIFY, which on failure returns from the helper
// alone while the test goes on, already marked as failed.
class ToggleButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the _data functions, whose expected labels are English texts looked up at that
    // time.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void tilesFollowTheState_data();
    void tilesFollowTheState();
    void iconsFollowTheLabel();
    void noTournamentShowsNothing();
    void nothingIsSentWithoutATournamentId();

    void toggleWaitsForAStableStampThenReloadsAndCloses();
    void stampsDecideWhenThePollEnds_data();
    void stampsDecideWhenThePollEnds();
    void finishClosesTheSheetNotWhatOpenedOverIt();
    void closingTheSheetEndsThePoll_data();
    void closingTheSheetEndsThePoll();

    void refusalBringsTheTilesBackAtOnce();
    void timeOutReloadsBeforeTheNextPress();
    void aDroppedConnectionTogglesOnceAndReloads();
    void aToggleThatNeverLeftReloadsNothing();
    void successWithoutAUsableStampSaysBothAndReloads_data();
    void successWithoutAUsableStampSaysBothAndReloads();
    void failedPollReadReportsWithoutReload();

private:
    // Loads `detail` into the tournament state and opens the tiles in a sheet.
    void openSheet(const Json &detail);
    QList<zq::test::LoggedRequest> requestsTo(const QString &route) const;
    // Check-update reads of the poll: those sent before the reload's detail
    // request, less the reload's own read of the stamp.
    int pollReads() const;
    // Turns true when the server has received the detail request, which is before the reply is
    // taken in. A test that checks the new state must wait further, for instance until the button
    // is no longer busy.
    bool reloaded() const { return !requestsTo(kDetailRoute).isEmpty(); }
    // Whether a request is still out: each runs its time-out on the clock
    // until its reply has been read and handled.
    bool requestsOut() const;
    // One second of the poll, and the read it sends answered.
    void tick();
    void press(QPushButton *tile);

    std::unique_ptr<CoreFixture> m_fixture;
    // Set by openSheet(), and null again once the sheet has taken the tiles down with it.
    QPointer<TournamentToggleButton> m_button;
    // Turns null when the sheet is destroyed, which the tests wait for as proof that it closed.
    QPointer<zq::Screen> m_sheet;
};

// Leaves the tournament state unloaded, which noTournamentShowsNothing() relies on; the other
// tests that need one load it through openSheet().
void ToggleButtonTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-7");
}

// Scripts the stamp and detail routes itself, so a test must set its own replies for them after
// this call. The tournament is loaded before the sheet is built, and the tiles find it there when
// they start.
void ToggleButtonTest::openSheet(const Json &detail)
{
    m_fixture->server().script(kCheckRoute, stampReply(400));
    m_fixture->server().script(kDetailRoute, {.body = bodyOf(detail)});
    QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7));
    zq::showBottomSheet(m_fixture->first(), [] {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->addWidget(new TournamentToggleButton);
        return content;
    });
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The fixture's first screen is at depth 1, so depth 2 means the sheet is on the stack and
    // current() is that sheet.
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == 2; }));
    m_sheet = navigator->current();
    QVERIFY(zq::test::waitUntil([&] {
        // The assignment is meant: each try looks the button up again and keeps it in m_button,
        // and the wait ends once it is found and started.
        return (m_button = m_sheet->findChild<TournamentToggleButton *>()) && m_button->started();
    }));
    // Drops the requests of the load above. With its detail request left in the log, reloaded()
    // would be true before a press.
    m_fixture->server().clearLog();
}

QList<zq::test::LoggedRequest> ToggleButtonTest::requestsTo(const QString &route) const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route().startsWith(route))
            found.append(request);
    }
    return found;
}

// Walks the log in order and stops at the first detail request. For a log of toggle, stamp, stamp,
// stamp, detail it counts 3 and returns 2. Without a detail request it returns the full count, so
// call it before the reload begins or after reloaded() holds; in between, the reload's own read
// would be counted as the poll's.
int ToggleButtonTest::pollReads() const
{
    int reads = 0;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route().startsWith(kDetailRoute))
            return reads - 1; // the reload's own read of the stamp went just before
        // The comparison adds 1 for a stamp read and 0 for other requests, such as the toggle.
        reads += request.route().startsWith(kCheckRoute);
    }
    return reads;
}

bool ToggleButtonTest::requestsOut() const
{
    return m_fixture->clock().requestsOut() > 0;
}

void ToggleButtonTest::tick()
{
    // Taken before the clock moves, so the wait below is for a new read and is not met by an
    // earlier one.
    const int before = int(requestsTo(kCheckRoute).size());
    m_fixture->clock().advance(TournamentToggleButton::kPollIntervalMs);
    QVERIFY(zq::test::waitUntil([&] { return requestsTo(kCheckRoute).size() > before; }));
    // The reply is read and judged before the next second passes.
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
}

// Fails at once on a missing or disabled tile. click() does nothing on a disabled button, so
// without this check the test would fail later, in a wait for a request that was not sent.
void ToggleButtonTest::press(QPushButton *tile)
{
    QVERIFY(tile);
    QVERIFY(tile->isEnabled());
    tile->click();
}

// The changes are laid over organiserDetail(), with null standing for a key to remove. The two
// labels depend on separate things: registration on open_registration, the tournament tile on the
// final and on close_tournament.
void ToggleButtonTest::tilesFollowTheState_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<QString>("registration");
    QTest::addColumn<QString>("tournament");
    QTest::addColumn<bool>("enabled");

    const auto &l = en();
    QTest::newRow("registration open")
        << QByteArray(R"({"open_registration":1})") << l.close_registration_button()
        << l.end_tournament_button() << true;
    // An empty text as the result means that the final has not started, so the tile offers to
    // start it.
    QTest::newRow("final to start")
        << QByteArray(R"({"open_registration":0,"play_final_match":1,"final_result":""})")
        << l.reopen_registration_button() << l.start_final_match_button() << true;
    // An empty list is not the same as an empty text: here the final has started without a result,
    // and the way back to the drawn matches is offered even though close_tournament is 1.
    QTest::newRow("final started, empty list") << QByteArray(
        R"({"open_registration":0,"play_final_match":1,"final_result":[],"close_tournament":1})")
                                               << l.reopen_registration_button()
                                               << l.back_to_drawn_matches_button() << true;
    // With the key removed, play_final_match alone does not bring up the final's labels.
    QTest::newRow("final result absent")
        << QByteArray(R"({"open_registration":0,"play_final_match":1,"final_result":null})")
        << l.reopen_registration_button() << l.end_tournament_button() << true;
    // A result with content in it ends the special labels of the final, and close_tournament
    // decides again.
    QTest::newRow("final result present, closed") << QByteArray(
        R"({"open_registration":0,"play_final_match":1,"final_result":{"a":1},"close_tournament":1})")
                                                  << l.reopen_registration_button()
                                                  << l.reopen_tournament_button() << true;
    QTest::newRow("closed without a final")
        << QByteArray(R"({"open_registration":0,"close_tournament":1})")
        << l.reopen_registration_button() << l.reopen_tournament_button() << true;
    // The flags count the same as text: "0" must be read as off, although it is not an empty
    // string.
    QTest::newRow("flags sent as text")
        << QByteArray(R"({"open_registration":"0","close_tournament":"1"})")
        << l.reopen_registration_button() << l.reopen_tournament_button() << true;
    // Without the organiser's right the labels stay as they are, and the tiles just take no press.
    QTest::newRow("not an organiser")
        << QByteArray(R"({"is_admin":0})") << l.close_registration_button()
        << l.end_tournament_button() << false;
    QTest::newRow("is_admin absent")
        << QByteArray(R"({"is_admin":null})") << l.close_registration_button()
        << l.end_tournament_button() << false;
}

void ToggleButtonTest::tilesFollowTheState()
{
    QFETCH(QByteArray, changes);
    QFETCH(QString, registration);
    QFETCH(QString, tournament);
    QFETCH(bool, enabled);

    Json detail = organiserDetail();
    const Json parsed = Json::parse(changes.toStdString());
    // Null erases the key instead of being stored, so the row tests a detail where the field is
    // missing.
    for (auto item = parsed.begin(); item != parsed.end(); ++item) {
        if (item.value().is_null())
            detail.erase(item.key());
        else
            detail[item.key()] = item.value();
    }
    openSheet(detail);
    QCOMPARE(m_button->registrationTile()->text(), registration);
    QCOMPARE(m_button->tournamentTile()->text(), tournament);
    QCOMPARE(m_button->registrationTile()->isEnabled(), enabled);
    QCOMPARE(m_button->tournamentTile()->isEnabled(), enabled);
    if (!enabled) {
        // Clicks directly, because press() would fail the test on a disabled tile.
        m_button->registrationTile()->click();
        // A press that counted would have made the button busy at once.
        QVERIFY(!m_button->isBusy());
        QVERIFY(requestsTo(kToggleRoute).isEmpty());
    }
}

// The icon is chosen by comparing the label with the translated texts, so the same catalogue must
// supply both. An unknown or empty label falls back to the general icon. The function is called
// without an object, so no sheet is needed.
void ToggleButtonTest::iconsFollowTheLabel()
{
    const auto &l = en();
    const std::pair<QString, QString> cases[] = {
        {l.close_registration_button(), "lock"},
        {l.reopen_registration_button(), "lock_open"},
        {l.back_to_drawn_matches_button(), "undo"},
        {l.start_final_match_button(), "flag"},
        {l.reopen_tournament_button(), "replay"},
        {l.end_tournament_button(), "outlined_flag"},
        {"Something else", "toggle_on"},
        {"", "toggle_on"},
    };
    for (const auto &[label, icon] : cases)
        QCOMPARE(TournamentToggleButton::_getIconForLabel(label, l), icon);
}

// Does not use openSheet(), as that would load a tournament.
void ToggleButtonTest::noTournamentShowsNothing()
{
    zq::showBottomSheet(m_fixture->first(), [] { return new TournamentToggleButton; });
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == 2; }));
    TournamentToggleButton *button = nullptr;
    QVERIFY(zq::test::waitUntil([&] {
        // Waiting for started() matters here: before it, the tiles could be missing simply because
        // they were not built yet.
        return (button = navigator->current()->findChild<TournamentToggleButton *>())
            && button->started();
    }));
    QVERIFY(!button->registrationTile());
    QVERIFY(!button->tournamentTile());
}

// The detail lacks its id although the reload asked for tournament 7, so the tiles stand there
// enabled while a press has no id to send.
void ToggleButtonTest::nothingIsSentWithoutATournamentId()
{
    Json detail = organiserDetail();
    detail.erase("id");
    openSheet(detail);
    press(m_button->registrationTile());
    // A press that sends makes the button busy before it sends.
    QVERIFY(!m_button->isBusy());
    QVERIFY(!requestsOut());
    // The log was cleared by openSheet(), so an empty one means that neither the press nor a poll
    // sent a request.
    QVERIFY(m_fixture->server().requests().isEmpty());
}

// The whole road of a successful press. The toggle answers with stamp 500 and the reads that
// follow give 500 too, so two of them are enough. The reload then brings a detail with
// registration closed, and the sheet goes.
void ToggleButtonTest::toggleWaitsForAStableStampThenReloadsAndCloses()
{
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute,
        {.body = R"({"success":true,"message":"Registration closed.","last_update":500})"});
    server.script(kCheckRoute, stampReply(500));
    Json closed = organiserDetail();
    closed["open_registration"] = 0;
    // Replaces the detail that openSheet() scripted, so the state checked at the end can only come
    // from the reload after the toggle.
    server.script(kDetailRoute, {.body = bodyOf(closed)});

    press(m_button->registrationTile());
    // Checked without a wait: the button must be busy before control returns from the click, or a
    // second press could slip in.
    QVERIFY(m_button->isBusy());
    QCOMPARE(m_button->statusText(), en().processing_request());
    QVERIFY(!m_button->registrationTile()->isEnabled());
    QVERIFY(!m_button->tournamentTile()->isEnabled());
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->statusText() == en().finalizing_match_draw(); }));
    QVERIFY(m_button->isBusy());
    QCOMPARE(m_fixture->bars().currentText(), QString("Registration closed."));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Success));

    const auto toggles = requestsTo(kToggleRoute);
    QCOMPARE(toggles.size(), 1);
    QCOMPARE(toggles[0].method, QString("POST"));
    // Compared byte for byte, so the id must be sent as a number and the keys in this order.
    QCOMPARE(toggles[0].body, QByteArray(R"({"tournament_id":7,"action_type":"registration"})"));
    QCOMPARE(toggles[0].header("Authorization"), QByteArray("Bearer tok-7"));
    QCOMPARE(toggles[0].header("Content-Type"), QByteArray("application/json"));

    // Nothing is read before the first second has passed: the toggle's
    // reply has been handled and no read is out.
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QCOMPARE(pollReads(), 0);
    tick();
    tick();
    QVERIFY(zq::test::waitUntil([&] { return reloaded(); }));
    QCOMPARE(pollReads(), 2);
    // The list holds the reload's own stamp read beside the poll's two, so all three must carry
    // the id and the token.
    for (const auto &read : requestsTo(kCheckRoute)) {
        QCOMPARE(read.method, QString("GET"));
        QCOMPARE(read.route(), kCheckRoute + "/7");
        QCOMPARE(read.header("Authorization"), QByteArray("Bearer tok-7"));
    }
    QVERIFY(zq::test::waitUntil([&] { return !m_sheet; }));
    QCOMPARE(m_fixture->shell().navigator()->depth(), 1);
    // The default of -1 keeps a missing field from passing as the 0 expected here.
    QCOMPARE(m_fixture->appState().tournament().tournament()->value("open_registration", -1), 0);

    // The poll has ended: time passing sends nothing more.
    const int requests = int(server.requests().size());
    // Five poll intervals, enough for a poll still running to show itself in the log.
    m_fixture->clock().advance(5000);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QCOMPARE(int(server.requests().size()), requests);
}

// The poll starts from the toggle's stamp of 500 and ends after two reads that do not exceed the
// highest stamp so far. With 501, 501, 501 the first is a change and the next two are stable,
// which makes 3 reads. With 499, 500 both count as stable, so the smaller stamp must not become
// the new base, or 500 would look like a change.
void ToggleButtonTest::stampsDecideWhenThePollEnds_data()
{
    QTest::addColumn<QList<int>>("stamps"); // 0: a reply of status 503
    QTest::addColumn<int>("reads");

    QTest::newRow("unchanged") << QList<int>{500, 500} << 2;
    QTest::newRow("one change") << QList<int>{501, 501, 501} << 3;
    QTest::newRow("smaller stamp counts as unchanged") << QList<int>{499, 500} << 2;
    // The 503 in the middle is passed over: the stable read before it still counts, and the third
    // read completes the pair. It does use up a read.
    QTest::newRow("other status neither resets nor advances") << QList<int>{500, 0, 500} << 3;
    QList<int> moving;
    // The stamps 501 to 520 each exceed the one before, so two stable reads do not occur and the
    // limit on reads must end the poll. There are more stamps than the 15 reads, so the list does
    // not run out first.
    for (int i = 1; i <= 20; ++i)
        moving.append(500 + i);
    QTest::newRow("never stable: 15 reads") << moving << 15;
}

void ToggleButtonTest::stampsDecideWhenThePollEnds()
{
    QFETCH(QList<int>, stamps);
    QFETCH(int, reads);

    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute, {.body = R"({"success":true,"last_update":500})"});
    QList<ScriptedReply> replies;
    // Turns the row into one reply per read, with 0 becoming the 503.
    for (int stamp : stamps)
        replies.append(stamp ? stampReply(stamp) : ScriptedReply{.status = 503, .body = "{}"});
    server.scriptSequence(kCheckRoute, replies);

    press(m_button->tournamentTile());
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->statusText() == en().finalizing_match_draw(); }));
    for (int i = 0; i < reads; ++i) {
        // Checked before each read, so a poll that ends too early is reported with the number of
        // reads it made.
        QVERIFY2(!reloaded(), qPrintable(QString("reloaded after %1 reads").arg(i)));
        tick();
    }
    // Applies to the row that reaches the limit. The 15th read does not finish the poll by itself,
    // so one more second has to pass.
    if (reads == TournamentToggleButton::kMaxPollReads) {
        // The 16th second finishes without a read.
        QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
        QVERIFY(!reloaded());
        m_fixture->clock().advance(TournamentToggleButton::kPollIntervalMs);
    }
    QVERIFY(zq::test::waitUntil([&] { return reloaded(); }));
    QCOMPARE(pollReads(), reads);
    // The other tile: its press differs from the registration tile's in the action_type it sends.
    QCOMPARE(requestsTo(kToggleRoute)[0].body,
        QByteArray(R"({"tournament_id":7,"action_type":"tournament"})"));
    QVERIFY(zq::test::waitUntil([&] { return !m_sheet; }));
}

// The finished poll must remove its own sheet from the stack, wherever it stands. Popping the top
// screen instead would take away the dialog and leave the sheet open.
void ToggleButtonTest::finishClosesTheSheetNotWhatOpenedOverIt()
{
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute, {.body = R"({"success":true,"last_update":500})"});
    server.script(kCheckRoute, stampReply(500));

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->statusText() == en().finalizing_match_draw(); }));
    // Another part of the program opens a dialog of its own meanwhile.
    zq::Navigator *navigator = m_fixture->shell().navigator();
    auto *other = new zq::test::NamedScreen("update dialog");
    navigator->push(other);
    QCOMPARE(navigator->depth(), 3);

    // The sheet is still on the stack (under the dialog), so the poll runs on.
    tick();
    tick();
    QVERIFY(zq::test::waitUntil([&] { return !m_sheet; }));
    // The depth went from 3 to 2 and the dialog is still current, so it was the sheet below that
    // left.
    QCOMPARE(navigator->depth(), 2);
    QCOMPARE(navigator->current(), static_cast<zq::Screen *>(other));
}

void ToggleButtonTest::closingTheSheetEndsThePoll_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("the next second finds it closed") << QStringLiteral("next second");
    // The sheet is destroyed with the tiles, the poll's timer and the press's
    // busy state: the state's end must not reach the button while it is
    // being destroyed.
    QTest::newRow("gone between two reads") << QStringLiteral("gone between reads");
    QTest::newRow("gone while a read is out") << QStringLiteral("gone with a read out");
}

// Closes the sheet in the middle of a poll and checks that time passing afterwards sends nothing
// and that a new sheet works. The rows differ in whether the sheet still exists when the clock
// moves on and whether a read is out as it closes.
void ToggleButtonTest::closingTheSheetEndsThePoll()
{
    QFETCH(QString, when);
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute, {.body = R"({"success":true,"last_update":500})"});
    // 501 is above the toggle's 500, so the first read counts as a change and the poll is sure to
    // be still running when the sheet closes.
    server.script(kCheckRoute, stampReply(501));

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->statusText() == en().finalizing_match_draw(); }));
    tick();
    // The delayed reply keeps the second read unanswered. tick() cannot be used, as it would wait
    // for that answer before the sheet is closed.
    if (when == QLatin1String("gone with a read out")) {
        server.script(kCheckRoute, {.body = "502", .delayMs = 200});
        m_fixture->clock().advance(TournamentToggleButton::kPollIntervalMs);
        QVERIFY(zq::test::waitUntil([&] { return requestsTo(kCheckRoute).size() == 2; }));
    }
    QVERIFY(m_button->isBusy());
    m_fixture->shell().navigator()->popEntry(m_sheet);
    // The two other rows first let the sheet be destroyed. The "next second" row goes on at once,
    // so that the poll's timer may still meet the closed sheet.
    if (when != QLatin1String("next second")) {
        QVERIFY(zq::test::waitUntil([&] { return !m_sheet; }));
        QVERIFY(!m_button);
        QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    }
    const int requests = int(server.requests().size());
    // 20 seconds is longer than the 15 reads and the closing second of a full poll, so one left
    // running would have read or reloaded by then.
    m_fixture->clock().advance(20000);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QCOMPARE(int(server.requests().size()), requests);
    QVERIFY(!reloaded());

    // A new sheet takes a press again.
    QVERIFY(zq::test::waitUntil([&] { return !m_sheet; }));
    // The old sheet had to be gone first, since openSheet() waits for depth 2 and takes the
    // current screen as its own. It also clears the log again.
    openSheet(organiserDetail());
    QVERIFY(!m_button->isBusy());
    QVERIFY(m_button->registrationTile()->isEnabled());
}

// A refusal tells for certain that nothing was toggled, so the tiles may take a press again
// without a reload.
void ToggleButtonTest::refusalBringsTheTilesBackAtOnce()
{
    openSheet(organiserDetail());
    m_fixture->server().script(
        kToggleRoute, {.status = 403, .body = R"({"success":false,"error_code":"forbidden"})"});

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil([&] { return !m_button->isBusy(); }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Failure));
    // The refusal is told in the bar; the error text in the sheet is kept for other failures.
    QVERIFY(!m_button->errorText());
    QVERIFY(m_button->registrationTile()->isEnabled());
    // Gives a poll started by mistake five seconds to show up before the log is checked.
    m_fixture->clock().advance(5000);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QVERIFY(requestsTo(kCheckRoute).isEmpty());
    QVERIFY(!reloaded());
    QVERIFY(m_sheet);
}

// After a time-out the tiles may show an outdated state, and a second press could undo a toggle
// that did happen. So the button stays busy until the reload has brought the server's state.
void ToggleButtonTest::timeOutReloadsBeforeTheNextPress()
{
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    // The reply comes far too late: the toggle may or may not have happened.
    server.script(kToggleRoute, {.body = R"({"success":true,"last_update":500})", .delayMs = 5000});
    Json closed = organiserDetail();
    closed["open_registration"] = 0;
    // The delay leaves a stretch between the failure and the end of the reload, in which the test
    // can see the tiles still blocked.
    server.script(kDetailRoute, {.body = bodyOf(closed), .delayMs = 300});

    // Must exist before the press, because it hears just the events sent while it listens.
    const zq::test::ScreenReaderListens reader({QAccessible::ObjectShow});
    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil([&] { return requestsTo(kToggleRoute).size() == 1; }));
    // Stops 10 ms short of the time-out, where no error may show yet; the 20 ms that follow carry
    // it 10 ms past.
    m_fixture->clock().advance(zq::Settings::postTimeoutMs() - 10);
    QVERIFY(!m_button->errorText());
    m_fixture->clock().advance(20);
    const QString timedOut = en().server_timeout_error() + "\n" + en().outcome_not_known_message();
    QVERIFY(zq::test::waitUntil([&] { return m_button->errorText() == std::optional(timedOut); }));
    // A screen reader speaks the failure as it appears.
    QVERIFY(zq::test::waitUntil([&] {
        const QList<zq::test::ScreenReaderListens::Heard> heard = reader.heard();
        return std::any_of(heard.begin(), heard.end(), [&](const auto &told) {
            return told.role == QAccessible::Notification && told.name == timedOut;
        });
    }));
    // Until the server's state is back, the tiles take no press.
    QVERIFY(m_button->isBusy());
    QVERIFY(!m_button->registrationTile()->isEnabled());
    QVERIFY(zq::test::waitUntil([&] { return reloaded(); }));
    QVERIFY(zq::test::waitUntil([&] { return !m_button->isBusy(); }));
    // The label changed from closing to reopening, so the tiles were rebuilt from the reloaded
    // detail.
    QCOMPARE(m_button->registrationTile()->text(), en().reopen_registration_button());
    QVERIFY(m_button->registrationTile()->isEnabled());
    // The reload must not wipe the error, or the user might miss why the tiles were blocked.
    QCOMPARE(m_button->errorText(), std::optional(timedOut));
    QVERIFY(m_sheet);
    // The next press clears the error.
    server.script(kToggleRoute, {.status = 400, .body = R"({"error_code":"bad"})"});
    press(m_button->registrationTile());
    // Checked without a wait, so the old error goes with the press itself and not with the reply
    // to it.
    QVERIFY(!m_button->errorText());
}

void ToggleButtonTest::aDroppedConnectionTogglesOnceAndReloads()
{
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    // The request arrives and the connection closes before any reply: the
    // toggle may or may not have happened, and must not happen twice.
    server.script(kToggleRoute, {.dropConnection = true});
    Json closed = organiserDetail();
    closed["open_registration"] = 0;
    server.script(kDetailRoute, {.body = bodyOf(closed)});

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil([&] { return m_button->errorText(); }));
    const QString shown = *m_button->errorText();
    const QString notKnown = "\n" + en().outcome_not_known_message();
    // The middle part is the system's own wording, so only the fixed beginning and end are
    // compared.
    QVERIFY2(shown.startsWith(en().network_error(QString())) && shown.endsWith(notKnown),
        qPrintable(shown));
    // Longer than the beginning and the end together, so a reason does stand between them.
    QVERIFY(shown.size() > en().network_error(QString()).size() + notKnown.size());
    QVERIFY(zq::test::waitUntil([&] { return reloaded(); }));
    QVERIFY(zq::test::waitUntil([&] { return !m_button->isBusy(); }));
    // Counted after the reload has finished, so that a repeated toggle would be in the log by now.
    // Sent twice, it would switch registration back again.
    QCOMPARE(requestsTo(kToggleRoute).size(), 1);
    QVERIFY(server.requests().first().dropped);
    QVERIFY(m_fixture->bars().currentColour() != std::optional(zq::BarColour::Success));
    // The tiles show what the site holds now.
    QCOMPARE(m_button->registrationTile()->text(), en().reopen_registration_button());
    QVERIFY(m_sheet);
}

void ToggleButtonTest::aToggleThatNeverLeftReloadsNothing()
{
    openSheet(organiserDetail());
    // The site is down: the toggle never reached it, so the tiles are right
    // as they stand and nothing is fetched again.
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    const TournamentProvider &state = m_fixture->appState().tournament();
    // Created after the sheet was opened, so the first load is not counted. A reload would change
    // the tournament state and raise the count above 0.
    QSignalSpy stateChanges(&state, &TournamentProvider::changed);

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil([&] { return m_button->errorText(); }));
    const QString shown = *m_button->errorText();
    QVERIFY2(shown.startsWith(en().network_error(QString())), qPrintable(shown));
    // The request did not leave, so its outcome is known, and the sentence about an unknown one
    // must not appear.
    QVERIFY2(!shown.contains(en().outcome_not_known_message()), qPrintable(shown));
    // The tiles come back at once, and no reload started.
    QVERIFY(!m_button->isBusy());
    QVERIFY(m_button->registrationTile()->isEnabled());
    QVERIFY(!state.isLoading());
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QCOMPARE(stateChanges.count(), 0);
    QVERIFY(!state.errorMessage());
    QCOMPARE(m_button->registrationTile()->text(), en().close_registration_button());
    QVERIFY(m_sheet);
}

// The stamp has to be a whole JSON number: the text "500" and the real 500.5 are turned down just
// like a missing one. The poll has then no base to compare with, and a reload takes its place.
void ToggleButtonTest::successWithoutAUsableStampSaysBothAndReloads_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("announced"); // the green success text shows first
    QTest::newRow("no last_update") << QByteArray(R"({"success":true,"message":"Done."})") << true;
    QTest::newRow("last_update as text")
        << QByteArray(R"({"success":true,"message":"Done.","last_update":"500"})") << true;
    QTest::newRow("last_update real")
        << QByteArray(R"({"success":true,"message":"Done.","last_update":500.5})") << true;
    // Nothing in it can be read, its success text neither.
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << false;
}

void ToggleButtonTest::successWithoutAUsableStampSaysBothAndReloads()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, announced);
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute, {.body = reply});
    // The server did toggle: the reload brings the new state.
    Json closed = organiserDetail();
    closed["open_registration"] = 0;
    server.script(kDetailRoute, {.body = bodyOf(closed)});

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil([&] { return m_button->errorText(); }));
    // The fixed beginning is taken from the text with an empty reason, and the next check asks for
    // a reason after it.
    QVERIFY(m_button->errorText()->startsWith(en().network_error("")));
    QVERIFY(m_button->errorText()->size() > en().network_error("").size());
    QCOMPARE(m_fixture->bars().isShowing(), announced);
    if (announced) {
        QCOMPARE(m_fixture->bars().currentText(), "Done.");
        QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Success));
    }
    // The failure is told in the sheet alone. A second message waiting behind the success bar
    // would appear here.
    QCOMPARE(m_fixture->bars().waitingCount(), 0);
    QVERIFY(zq::test::waitUntil([&] { return !m_button->isBusy(); }));
    QVERIFY(reloaded());
    QCOMPARE(m_button->registrationTile()->text(), en().reopen_registration_button());
    QVERIFY(m_button->registrationTile()->isEnabled());
    QVERIFY(requestsTo(kCheckRoute).size() <= 1); // the reload's own, no poll
    QVERIFY(m_sheet);
}

// Unlike a reply of status 503, which the poll passes over, a read that gets no reply ends it with
// an error. The toggle itself had succeeded before.
void ToggleButtonTest::failedPollReadReportsWithoutReload()
{
    openSheet(organiserDetail());
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kToggleRoute, {.body = R"({"success":true,"last_update":500})"});
    // A stamp above the toggle's 500 makes the first read a change, so a second read is sure to
    // follow.
    server.script(kCheckRoute, stampReply(501));

    press(m_button->registrationTile());
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->statusText() == en().finalizing_match_draw(); }));
    tick();
    // The site stops answering.
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    const TournamentProvider &state = m_fixture->appState().tournament();
    QSignalSpy stateChanges(&state, &TournamentProvider::changed);
    m_fixture->clock().advance(TournamentToggleButton::kPollIntervalMs);
    QVERIFY(zq::test::waitUntil(
        [&] { return m_button->errorText() == std::optional(en().finalization_error()); }));
    // The tiles come back at once, and no reload started.
    QVERIFY(!m_button->isBusy());
    QVERIFY(m_button->registrationTile()->isEnabled());
    QVERIFY(!state.isLoading());
    // The spy was set after the first read, so a count of 0 covers exactly the time of the failed
    // one.
    QCOMPARE(stateChanges.count(), 0);
    QVERIFY(m_sheet);
    const int requests = int(server.requests().size());
    // Five more seconds without a request show that the poll has stopped for good and does not try
    // again.
    m_fixture->clock().advance(5000);
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return !requestsOut(); }));
    QCOMPARE(int(server.requests().size()), requests);
}

QTEST_MAIN(ToggleButtonTest)
#include "tst_tournament_toggle_button.moc"
