// The tournament state, the detail cache under the change stamp, and the
// change check.
#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtTest/QtTest>

#include <set>

#include <sys/stat.h>

#include "app/l10n/app_localizations.h"
#include "app/navigation/screen_stack.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/providers/update_service.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/http_transfer.h"
#include "toolkit/services/json_release.h"

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {

// Requests carry the tournament id behind this route. Scripting the bare route answers for
// whichever id a test asks for, while adding "/1" or "/2" gives single tournaments replies of
// their own.
const QString kDetailRoute = "/zenqua/v1/tournament-detail";
const QString kCheckRoute = "/zenqua/v1/check-update";

// Dereferences the current texts without a check, so a language must be installed first.
// initTestCase() does that, and it runs before the data functions that call this.
const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

// Gives the same bytes for the same arguments, which the tests rely on when they compare a stored
// cache text with a body built anew.
QByteArray detailBody(int id, const char *name)
{
    return QByteArray::fromStdString(Json{{"id", id}, {"name", name}, {"last_update", 7}}.dump());
}

// A league's detail: `matches` played matches of 400 players.
QByteArray leagueBody(int id, int matches)
{
    // The player ids wrap around between 1000 and 1399: match 399 has player_1 = 1399 and player_2
    // = 1000. Each match has nine members, a number that replacedDetailIsReleasedInSlices() counts
    // on.
    Json list = Json::array();
    for (int number = 1; number <= matches; ++number) {
        list.push_back({{"match_number", number}, {"player_1", 1000 + number % 400},
            {"player_2", 1000 + (number + 1) % 400}, {"player_3", 1000 + (number + 2) % 400},
            {"player_4", 1000 + (number + 3) % 400}, {"result_1", 6}, {"result_2", number % 5},
            {"played", 1}, {"hide", 0}});
    }
    return QByteArray::fromStdString(
        Json{{"id", id}, {"name", "League"}, {"matches_list", std::move(list)}}.dump());
}

// Whether a request is still under way (each is a transfer, a child of the
// application, which goes once its reply has been taken).
bool requestUnderWay()
{
    return !QCoreApplication::instance()
                ->findChildren<zq::HttpTransfer *>(Qt::FindDirectChildrenOnly)
                .isEmpty();
}

} // namespace

class TournamentStateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    // Builds a new fixture for each row, so that requests, preferences and the token of one row
    // cannot reach the next.
    void init();
    // Runs after failed rows as well. A test may already have dropped the fixture itself, as
    // lastStepsOfAReloadRunAtTheEnd() does; resetting an empty pointer does nothing.
    void cleanup() { m_fixture.reset(); }

    void reloadReplacesTheDetailAndNotifiesOnce();
    void reloadOfTheSameBody_data();
    void reloadOfTheSameBody();
    void reloadFailures_data();
    void reloadFailures();
    void newestReloadWins_data();
    void newestReloadWins();
    void aStartJoinsTheReloadUnderWay_data();
    void aStartJoinsTheReloadUnderWay();
    void stateGoneWhileReloading();
    void lastStepsOfAReloadRunAtTheEnd();
    void windowGoesOnWhileALargeDetailIsRead();
    void replacedDetailIsReleasedInSlices_data();
    void replacedDetailIsReleasedInSlices();
    void stateGoneBeforeTheReplacedDetailIsLetGo();
    void reloadSettlesOnceTheReplacedDetailIsFreed();

    void unforcedDetailFollowsTheStamp_data();
    void unforcedDetailFollowsTheStamp();
    void damagedCacheIsFetchedAgain_data();
    void damagedCacheIsFetchedAgain();
    void failedFetchLeavesTheCache_data();
    void failedFetchLeavesTheCache();
    void noScreenYet();
    void reloadOfIdZeroLeavesAReloadUnderWay();
    void detailArrivingAfterTheSessionChangedIsNotCached();
    void oneChangeCheckAtATime();

    void checkForUpdate_data();
    void checkForUpdate();

    void detailReading();

private:
    // Counts the detail and check-update requests.
    int requestsOf(const QString &route) const;
    // Stores a body and its stamp as an earlier fetch would have left them.
    void seedCache(qint64 id, const QByteArray &body, qint64 stamp);
    QString ownFilePath(const QString &key) const;

    std::unique_ptr<CoreFixture> m_fixture;
};

void TournamentStateTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    // A reload without a token fails before it sends anything, so the tests start signed in, and
    // those about a missing token remove it again.
    m_fixture->storeToken("tok-1");
}

int TournamentStateTest::requestsOf(const QString &route) const
{
    int count = 0;
    for (const auto &request : m_fixture->server().requests()) {
        // Compares the beginning only, so "/zenqua/v1/tournament-detail/6" is counted under the
        // detail route whatever its id.
        if (request.route().startsWith(route))
            ++count;
    }
    return count;
}

void TournamentStateTest::seedCache(qint64 id, const QByteArray &body, qint64 stamp)
{
    // Both writes are waited for, so that the code under test cannot find the body without its
    // stamp.
    CoreFixture::wait(
        m_fixture->preferences().setString(TournamentDataService::cacheKey(id), body));
    CoreFixture::wait(m_fixture->preferences().setInt(TournamentDataService::stampKey(id), stamp));
}

QString TournamentStateTest::ownFilePath(const QString &key) const
{
    // Long values are kept in files beside the settings file. For settings in "/a/b.ini" the value
    // of a key lies in "/a/b.values/<key>.txt".
    const QFileInfo settings(m_fixture->settingsFile());
    return settings.absolutePath() + "/" + settings.completeBaseName() + ".values/" + key + ".txt";
}

void TournamentStateTest::reloadOfTheSameBody_data()
{
    QTest::addColumn<QString>("between"); // what happens between the two reloads
    QTest::addColumn<QByteArray>("secondStamp");

    QTest::newRow("unchanged") << "" << QByteArray("7");
    // The stamp moved on but the body did not: the new stamp has to be stored while the file of
    // the body stays as it is.
    QTest::newRow("unchanged, newer stamp") << "" << QByteArray("8");
    QTest::newRow("changed on the site") << "change" << QByteArray("8");
    // The stamp claims nothing has changed and the body says otherwise. The text decides, so the
    // cache must be written.
    QTest::newRow("changed, same stamp") << "change" << QByteArray("7");
    // The state has shown this body before, but the cache no longer holds it, so it has to be
    // stored again.
    QTest::newRow("cache dropped") << "drop" << QByteArray("7");
}

// A forced reload always fetches; a body that is the text already cached is
// neither read nor written again, yet the state gets a map of its own.
void TournamentStateTest::reloadOfTheSameBody()
{
    QFETCH(QString, between);
    QFETCH(QByteArray, secondStamp);
    // The 6000 characters of notes make the text long enough to be stored in a file of its own.
    // Without that file fileId() would have nothing to look at.
    auto longBody = [](const char *name) {
        return QByteArray::fromStdString(
            Json{{"id", 6}, {"name", name}, {"notes", std::string(6000, 'n')}}.dump());
    };
    const QString key = TournamentDataService::cacheKey(6);
    // Uses the inode number to tell whether the file was replaced: a file newly put in its place
    // has another number. -1 means that there is no file.
    auto fileId = [&] {
        struct stat status
        { };
        return ::stat(QFile::encodeName(ownFilePath(key)).constData(), &status) == 0
            ? qint64(status.st_ino)
            : qint64(-1);
    };
    zq::test::StandInServer &server = m_fixture->server();
    zq::Preferences &preferences = m_fixture->preferences();
    server.script(kCheckRoute, {.body = "7"});
    server.script(kDetailRoute, {.body = longBody("first")});
    TournamentProvider provider;
    QVERIFY(QCoro::waitFor(provider.reloadTournament(6)));
    // Held until the end on purpose. While this pointer lives its address cannot be used again, so
    // the later comparison of pointers really proves that there is a second map.
    const std::shared_ptr<Json> first = provider.tournament();
    QVERIFY(first);
    const qint64 firstFile = fileId();
    // Makes sure that the body went to a file. Otherwise the comparison at the end would set -1
    // against -1 and pass without showing anything.
    QVERIFY(firstFile >= 0);
    // The settings tabs edit the map in place; a reload must not keep it.
    (*first)["name"] = "edited";
    (*first)["delete_tournament"] = true;

    if (between == "change")
        server.script(kDetailRoute, {.body = longBody("second")});
    if (between == "drop")
        CoreFixture::wait(preferences.remove(key));
    // Scripted only now because the first reload had to see the stamp 7.
    server.script(kCheckRoute, {.body = secondStamp});
    QVERIFY(QCoro::waitFor(provider.reloadTournament(6)));

    const bool changed = between == "change";
    // One request for each reload, even in the rows where the stamp stayed the same: a forced
    // reload does not stop at the stamp.
    QCOMPARE(requestsOf(kDetailRoute), 2);
    QVERIFY(provider.tournament());
    QVERIFY(provider.tournament() != first);
    // Neither "edited" nor "delete_tournament" may appear here. The second map comes from the
    // text, not from the first map that was changed in place.
    QCOMPARE(
        *provider.tournament(), Json::parse(longBody(changed ? "second" : "first").toStdString()));
    QCOMPARE(preferences.getString(key),
        std::optional<QString>(QString::fromUtf8(longBody(changed ? "second" : "first"))));
    // The stamp is stored even when the body was not written again: in the second row it goes from
    // 7 to 8 beside an untouched file.
    QCOMPARE(preferences.getInt(TournamentDataService::stampKey(6)),
        std::optional<qint64>(secondStamp.toLongLong()));
    // The row "cache dropped" is in neither check: its file was removed in between, and the system
    // may or may not give the new one the same inode number.
    if (between.isEmpty())
        QCOMPARE(fileId(), firstFile); // not written again
    if (changed)
        QVERIFY(fileId() != firstFile);
}

void TournamentStateTest::reloadReplacesTheDetailAndNotifiesOnce()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    server.script(kDetailRoute, {.body = detailBody(3, "Spring cup")});
    seedCache(3, detailBody(3, "stale"), 9); // forced: fetched although the stamp says current

    TournamentProvider provider;
    QSignalSpy changed(&provider, &zq::Observable::changed);
    // The coroutine runs up to its first wait before it returns, so the loading flag can be
    // checked at once, without the event loop having run.
    auto reload = provider.reloadTournament(3);
    QVERIFY(provider.isLoading());
    QCOMPARE(changed.size(), 0); // no notification while it runs
    QVERIFY(QCoro::waitFor(std::move(reload)));

    QCOMPARE(changed.size(), 1);
    QVERIFY(!provider.isLoading());
    QVERIFY(!provider.errorMessage());
    QVERIFY(provider.tournament());
    QCOMPARE((*provider.tournament())["name"], "Spring cup");
    // The cache holds the body as it was sent, not a newly written form of the parsed detail.
    // Comparing later bodies as text depends on that.
    QCOMPARE(m_fixture->preferences().getString(TournamentDataService::cacheKey(3)),
        std::optional<QString>(QString::fromUtf8(detailBody(3, "Spring cup"))));
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(3)),
        std::optional<qint64>(7));
    // Covers both requests, the one for the stamp and the one for the detail.
    for (const auto &request : server.requests()) {
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
    }

    // A reset is a change for the listeners too, which brings the count from 1 to 2.
    provider.reset();
    QCOMPARE(changed.size(), 2);
    QVERIFY(!provider.tournament());
    QVERIFY(!provider.errorMessage());
    QVERIFY(!provider.isLoading());
}

void TournamentStateTest::reloadFailures_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<ScriptedReply>("detailReply");
    // An empty text means that only the "Exception: " at the start is compared, because the rest
    // comes from the decoder.
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("requests");

    // Used in the rows that fail before any detail is asked for; a request that went out by
    // mistake would succeed and show up.
    const ScriptedReply ok{.body = detailBody(4, "x")};
    QTest::newRow("id 0") << qint64(0) << true << ok << "Cannot reload data: Invalid Tournament ID."
                          << 0;
    QTest::newRow("no token") << qint64(4) << false << ok
                              << "Exception: " + en().not_authenticated_error() << 0;
    // The two requests are the one for the stamp and the one for the detail, so the failure comes
    // after the new stamp 8 is known.
    QTest::newRow("detail status 404")
        << qint64(4) << true << ScriptedReply{.status = 404, .body = "{}"}
        << "Exception: " + en().failed_to_load_tournament_details(404) << 2;
    QTest::newRow("detail a JSON list")
        << qint64(4) << true << ScriptedReply{.body = "[1,2]"} << QString() << 2;
}

void TournamentStateTest::reloadFailures()
{
    QFETCH(qint64, id);
    QFETCH(bool, withToken);
    QFETCH(ScriptedReply, detailReply);
    QFETCH(QString, error);
    QFETCH(int, requests);

    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "8"});
    // Tournament 1 loads normally and gives the state something to lose; the reload under test is
    // the one that follows.
    server.script(kDetailRoute + "/1", {.body = detailBody(1, "previous")});
    server.script(kDetailRoute + "/4", detailReply);
    TournamentProvider provider;
    QCoro::waitFor(provider.reloadTournament(1));
    QVERIFY(provider.tournament());
    // Taken away only after the first reload, which needed it.
    if (!withToken)
        CoreFixture::wait(m_fixture->preferences().remove("access_token"));
    // Empties the log so that the count below covers the failing reload alone.
    server.clearLog();

    QSignalSpy changed(&provider, &zq::Observable::changed);
    QVERIFY(!QCoro::waitFor(provider.reloadTournament(id)));

    // A failure is announced like a success, once, so that listeners can show the message.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!provider.isLoading());
    QVERIFY(provider.errorMessage());
    if (error.isEmpty()) {
        QVERIFY(provider.errorMessage()->startsWith(
            "Exception: ")); // the decoder's own message follows
    } else {
        QCOMPARE(*provider.errorMessage(), error);
    }
    // The detail shown before survives the failure, even though it belongs to another tournament
    // than the one asked for.
    QCOMPARE((*provider.tournament())["name"], "previous");
    QCOMPARE(server.requests().size(), requests);
    // Neither the body nor the stamp of tournament 4 may be stored after a failure.
    QVERIFY(!m_fixture->preferences().contains(TournamentDataService::cacheKey(4)));
    QVERIFY(!m_fixture->preferences().contains(TournamentDataService::stampKey(4)));
}

void TournamentStateTest::newestReloadWins_data()
{
    QTest::addColumn<QString>("newer"); // what follows the slow reload of tournament 1
    QTest::addColumn<QString>("name"); // the detail's name at the end; empty: none
    QTest::addColumn<bool>("error");
    QTest::newRow("newer reload succeeds") << "reload ok"
                                           << "fast" << false;
    QTest::newRow("newer reload fails") << "reload failing"
                                        << "first" << true;
    QTest::newRow("reset") << "reset" << QString() << false;
}

void TournamentStateTest::newestReloadWins()
{
    QFETCH(QString, newer);
    QFETCH(QString, name);
    QFETCH(bool, error);

    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    // The older reload's reply is held back until the newer one has finished.
    server.script(kDetailRoute + "/1", {.body = detailBody(1, "first")});
    TournamentProvider provider;
    QCoro::waitFor(provider.reloadTournament(1));
    // The delay keeps this reply on its way until the newer call is over. Its name "slow" must not
    // be seen in any row.
    server.script(kDetailRoute + "/1", {.body = detailBody(1, "slow"), .delayMs = 400});
    server.script(kDetailRoute + "/2", {.body = detailBody(2, "fast")});
    server.script(kDetailRoute + "/3", {.status = 500, .body = "{}"});

    QSignalSpy changed(&provider, &zq::Observable::changed);
    // Not waited for yet: the reload is left hanging at its request while the newer call overtakes
    // it.
    auto older = provider.reloadTournament(1);
    if (newer == "reset") {
        provider.reset();
    } else {
        QCoro::waitFor(provider.reloadTournament(newer == "reload ok" ? 2 : 3));
    }
    // The older reload is still waiting, yet the state is not loading: the flag follows the newest
    // call, not the number of requests under way.
    QVERIFY(!provider.isLoading());
    // Keeps copies of the pointer and the message. Comparing the pointer later shows that the very
    // same map is still there, not merely an equal one.
    const auto stateAfterNewer = std::make_tuple(provider.tournament(), provider.errorMessage());

    // Lets the late reply arrive and be dealt with. Everything after this line checks that it
    // changed nothing in the state.
    QCoro::waitFor(std::move(older));

    QCOMPARE(changed.size(), 2); // each call notifies once
    QVERIFY(!provider.isLoading());
    QCOMPARE(provider.tournament(), std::get<0>(stateAfterNewer));
    QCOMPARE(provider.errorMessage(), std::get<1>(stateAfterNewer));
    if (name.isEmpty()) {
        QVERIFY(!provider.tournament());
    } else {
        // After the failing reload this is "first", the detail loaded before the two competing
        // calls; neither the failed nor the overtaken one has replaced it.
        QCOMPARE((*provider.tournament())["name"], name.toStdString());
    }
    QCOMPARE(provider.errorMessage().has_value(), error);
}

void TournamentStateTest::aStartJoinsTheReloadUnderWay_data()
{
    QTest::addColumn<QString>("underWay"); // what runs when the start asks for tournament 1
    QTest::addColumn<bool>("fails"); // tournament 1's detail answers 500
    QTest::addColumn<int>("details"); // detail requests in all
    QTest::addColumn<int>("notifications");
    QTest::newRow("nothing") << "nothing" << false << 1 << 1;
    QTest::newRow("a reload of the same tournament") << "same" << false << 1 << 1;
    // Sharing a reload means sharing its failure: the start does not try again, so there is one
    // detail request and one notification.
    QTest::newRow("a reload of the same tournament that fails") << "same" << true << 1 << 1;
    QTest::newRow("a reload of another tournament") << "another" << false << 2 << 2;
    // A start does not join a reload that was begun with ReloadFailure::Kept. It sends its own
    // request, which makes two of each.
    QTest::newRow("a reload whose failure is kept") << "kept" << false << 2 << 2;
    // The reset makes the first reload outdated, so there is nothing left to join. The three
    // notifications are those of the reset and of the two reloads.
    QTest::newRow("a reload before a reset") << "reset" << false << 2 << 3;
}

void TournamentStateTest::aStartJoinsTheReloadUnderWay()
{
    QFETCH(QString, underWay);
    QFETCH(bool, fails);
    QFETCH(int, details);
    QFETCH(int, notifications);

    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    // The 200 ms keep the first reload under way until the start has asked; with an immediate
    // reply there might be nothing to join.
    server.script(kDetailRoute + "/1",
        {.status = fails ? 500 : 200, .body = detailBody(1, "first"), .delayMs = 200});
    server.script(kDetailRoute + "/2", {.body = detailBody(2, "other"), .delayMs = 200});
    TournamentProvider provider;
    QSignalSpy changed(&provider, &zq::Observable::changed);

    // Holds the task of the first call, if the row has one, so that it can be waited for after the
    // start. The reload itself is already running from the moment of the call.
    std::optional<QCoro::Task<bool>> before;
    if (underWay == "same" || underWay == "reset")
        before = provider.reloadTournament(1);
    else if (underWay == "another")
        before = provider.reloadTournament(2);
    else if (underWay == "kept")
        before = provider.reloadTournament(1, TournamentProvider::ReloadFailure::Kept);
    if (underWay == "reset")
        provider.reset();
    // The call under test. It returns the outcome of whichever reload it ended up waiting for, its
    // own or the one it joined.
    const bool started = QCoro::waitFor(provider.joinOrReloadTournament(1));
    if (before)
        QCoro::waitFor(std::move(*before));

    // Each caller sees the reload end with its answer; a start that joined
    // sent nothing of its own, and the listeners heard of the reload once.
    QCOMPARE(started, !fails);
    QVERIFY(!provider.isLoading());
    QCOMPARE(requestsOf(kDetailRoute), details);
    QCOMPARE(changed.size(), notifications);
    if (fails) {
        QCOMPARE(provider.errorMessage(),
            std::optional("Exception: " + en().failed_to_load_tournament_details(500)));
        QVERIFY(!provider.tournament());
    } else {
        QVERIFY(!provider.errorMessage());
        QCOMPARE((*provider.tournament())["name"], "first");
    }
}

void TournamentStateTest::stateGoneWhileReloading()
{
    m_fixture->server().script(
        kDetailRoute + "/1", {.body = detailBody(1, "late"), .delayMs = 200});
    // Kept behind a pointer so that the state can be destroyed in the middle of the reload while
    // the task stays with the test.
    auto provider = std::make_unique<TournamentProvider>();
    auto reload = provider->reloadTournament(1);
    provider.reset();
    // The reply arrives after the state has gone: nothing of it is written
    // into the freed state, and the reload says it did not succeed.
    QVERIFY(!QCoro::waitFor(std::move(reload)));
}

// A reload nobody waits for (a page starts one and goes) has shown its detail
// and still has its last steps queued, the cache write and then the release
// of the replaced detail, each behind the events queued before it, when the
// shell goes: they run before the test ends, as they run before the program
// does, so the replaced detail is let go and no step is left parked.
void TournamentStateTest::lastStepsOfAReloadRunAtTheEnd()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    server.script(kDetailRoute, {.body = detailBody(4, "first")});
    // This is the provider of the application state and not a local one, because it has to go
    // together with the fixture at the end.
    TournamentProvider &provider = m_fixture->appState().tournament();
    QVERIFY(QCoro::waitFor(provider.reloadTournament(4)));
    // Watches the first detail without keeping it alive. A shared pointer here would itself
    // prevent the release that the test is waiting for.
    const std::weak_ptr<Json> replaced = provider.tournament();

    server.script(kCheckRoute, {.body = "8"});
    server.script(kDetailRoute, {.body = detailBody(4, "second")});
    QSignalSpy changed(&provider, &zq::Observable::changed);
    // The returned task is dropped at once, yet the reload goes on: destroying the task does not
    // stop the coroutine.
    provider.reloadTournament(4);
    // Stops as soon as the new detail is announced, which is the narrow moment between showing it
    // and the last steps.
    QVERIFY(zq::test::waitUntil([&] { return !changed.isEmpty(); }));
    QCOMPARE((*provider.tournament())["name"], "second");
    // Shown, not yet written nor let go.
    QVERIFY(!replaced.expired());
    // The site has answered 8 by now, but the stored stamp is still 7, which proves that the cache
    // write has not run.
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(4)),
        std::optional<qint64>(7));

    // Taking the shell down has to run the queued steps. If one were left behind, its coroutine
    // would keep the replaced detail alive and the check below would fail.
    m_fixture.reset();
    QVERIFY(replaced.expired());
}

// The detail is read away from the window's thread: while the read waits on
// the pool (its one thread held here, so that the read cannot be over
// before the timer has fired), the window's timers keep firing, and the
// reload completes once the read has run, with one notification.
void TournamentStateTest::windowGoesOnWhileALargeDetailIsRead()
{
    constexpr int kMatches = 20000;
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    const QByteArray league = leagueBody(5, kMatches);
    server.script(kDetailRoute, {.body = league});

    QThreadPool *pool = QThreadPool::globalInstance();
    // The pool is shared by the whole process, so the old limit is remembered and put back for the
    // tests that follow.
    const int poolThreads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore holding;
    QSemaphore release;
    // Occupies the single thread: the job reports that it has started and then blocks until the
    // test lets it go.
    pool->start([&] {
        holding.release();
        release.acquire();
    });
    // Waits until the job really has the thread. Without this the read could be queued first and
    // be finished before the timer is looked at.
    holding.acquire();

    TournamentProvider provider;
    QSignalSpy changed(&provider, &zq::Observable::changed);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start();

    auto reload = provider.reloadTournament(5);
    // True once the request has been logged and its transfer is gone, which means that the reply
    // was taken and only the read remains.
    const bool replyRead
        = zq::test::waitUntil([&] { return requestsOf(kDetailRoute) == 1 && !requestUnderWay(); });
    const int ticksAtReply = ticks;
    // Twenty further ticks of the timer, counted from the reply, show that the event loop kept
    // turning while the read was stuck in the pool.
    const bool timerFired = zq::test::waitUntil([&] { return ticks >= ticksAtReply + 20; });
    // The findings are kept in variables because a failing QVERIFY would leave the function at
    // once, with the pool's job still blocked on a semaphore that is about to be destroyed.
    const bool readWaited = !reload.isReady() && changed.isEmpty() && provider.isLoading();
    // From here on the read can run. The job is let go before any check that might end the test.
    release.release();
    pool->setMaxThreadCount(poolThreads);
    QVERIFY(replyRead);
    QVERIFY(timerFired);
    // The reply had been taken off the network; what was left to do, the
    // read, waited elsewhere while the window went on.
    QVERIFY(readWaited);

    QVERIFY(QCoro::waitFor(std::move(reload)));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!provider.isLoading());
    QVERIFY(!provider.errorMessage());
    QCOMPARE((*provider.tournament())["matches_list"].size(), std::size_t(kMatches));
    // The long text has to arrive in the cache unchanged, although it was read on another thread.
    QCOMPARE(m_fixture->preferences().getString(TournamentDataService::cacheKey(5)),
        std::optional<QString>(QString::fromUtf8(league)));
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(5)),
        std::optional<qint64>(7));
}

void TournamentStateTest::replacedDetailIsReleasedInSlices_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "";
    QTest::newRow("a reset") << "reset";
    QTest::newRow("another reload") << "reload";
    QTest::newRow("the state goes") << "gone";
}

// The detail a reload replaced is let go in slices after the reload, with
// the event loop running between them: a timer fires while part of it is
// still held. What happens meanwhile follows the state's rules as ever, and
// a state that goes midway frees the rest at once and runs no slice after.
void TournamentStateTest::replacedDetailIsReleasedInSlices()
{
    QFETCH(QString, meanwhile);
    constexpr int kMatches = 20000;
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    server.script(kDetailRoute + "/5", {.body = leagueBody(5, kMatches)});
    server.script(kDetailRoute + "/6", {.body = detailBody(6, "next")});

    auto provider = std::make_unique<TournamentProvider>();
    QVERIFY(QCoro::waitFor(provider->reloadTournament(5)));
    const std::weak_ptr<Json> first = provider->tournament();
    // A QPointer turns null when the object is deleted. The release is a child of the provider, so
    // in the last row this shows that it went with its parent.
    const QPointer<zq::json::SlicedRelease> release
        = provider->findChild<zq::json::SlicedRelease *>();
    QVERIFY(release);
    // The first reload replaced nothing, so there is nothing to take apart yet.
    QVERIFY(release->idle());

    // Collects the different amounts still held whenever the timer fires. Seeing several of them
    // proves that the event loop ran between the slices.
    std::set<std::size_t> seenRemaining;
    QTimer timer;
    // With an interval of 0 the timer fires on each turn of the event loop, which gives it a
    // chance after every slice.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (release)
            seenRemaining.insert(release->remainingValues());
    });
    // The second reload replaces the first league. It finishes without waiting for the old values
    // to be freed.
    QVERIFY(QCoro::waitFor(provider->reloadTournament(5)));
    // The first detail has left the state whole, and is being taken apart.
    QVERIFY(first.expired());
    QVERIFY(provider->tournament());
    QCOMPARE((*provider->tournament())["matches_list"].size(), std::size_t(kMatches));
    QVERIFY(!release->idle());
    const std::size_t values = release->remainingValues();
    // The league: the detail, its three members, and per match the match and
    // its nine members.
    QCOMPARE(values, std::size_t(4 + kMatches * 10));
    // Created after the reload, so it counts only what happens during the release.
    QSignalSpy changed(provider.get(), &zq::Observable::changed);
    timer.start();

    if (meanwhile == "reset") {
        provider->reset();
        QVERIFY(!provider->tournament());
        QCOMPARE(changed.size(), 1);
    } else if (meanwhile == "reload") {
        // A further reload works normally while the first league is still being taken apart, and
        // it adds one notification.
        QVERIFY(QCoro::waitFor(provider->reloadTournament(6)));
        QCOMPARE((*provider->tournament())["name"], "next");
        QVERIFY(!provider->errorMessage());
        QCOMPARE(changed.size(), 1);
    } else if (meanwhile == "gone") {
        // Runs the event loop once, so that the state goes in the middle of the work. The next
        // line makes sure that some of it is indeed left.
        QCoreApplication::processEvents();
        QVERIFY(release && !release->idle());
        provider.reset();
        QVERIFY(!release);
        // The slice that was queued does not run on what is gone.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return;
    }
    QVERIFY(zq::test::waitUntil([&] { return release->idle(); }));
    timer.stop();
    // The full amount and zero would be seen even if everything were freed in one go, so they
    // prove nothing and are taken out. At least three amounts in between must remain.
    seenRemaining.erase(0);
    seenRemaining.erase(values);
    QVERIFY2(seenRemaining.size() >= 3, qPrintable(QString::number(seenRemaining.size())));
    QCOMPARE(release->remainingValues(), std::size_t(0));
}

// The state goes once it has notified, before the cache write and the
// release that follow: neither reaches into the state, and the replaced
// detail is freed all the same.
void TournamentStateTest::stateGoneBeforeTheReplacedDetailIsLetGo()
{
    m_fixture->server().script(kCheckRoute, {.body = "7"});
    // A small league is enough here, as the point is the order of the steps and not the time they
    // take.
    m_fixture->server().script(kDetailRoute + "/5", {.body = leagueBody(5, 200)});
    auto provider = std::make_unique<TournamentProvider>();
    QVERIFY(QCoro::waitFor(provider->reloadTournament(5)));
    // Connected after the first reload, so that only the second one brings the state down. The
    // deletion is queued because destroying the provider inside its own signal would pull it away
    // from under the code that is still emitting.
    connect(provider.get(), &zq::Observable::changed, this, [&provider] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&provider] { provider.reset(); }, Qt::QueuedConnection);
    });
    // The task still reports success: the detail had been shown before the state went, and the
    // remaining steps do not need the state.
    QVERIFY(QCoro::waitFor(provider->reloadTournament(5)));
    QVERIFY(!provider);
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(5)),
        std::optional<qint64>(7));
}

// Each reload ends by handing the memory it let go of back to the system:
// at once when it replaced nothing, else once the replaced detail has been
// taken apart.
void TournamentStateTest::reloadSettlesOnceTheReplacedDetailIsFreed()
{
    m_fixture->server().script(kCheckRoute, {.body = "7"});
    m_fixture->server().script(kDetailRoute + "/5", {.body = leagueBody(5, 20000)});
    TournamentProvider provider;
    // A plain pointer is enough here, since the provider that owns the release lives until the end
    // of the test.
    auto *release = provider.findChild<zq::json::SlicedRelease *>();
    QVERIFY(release);
    std::vector<std::size_t> heldWhenSettled;
    // Notes how much was still held at the moment of each signal. A signal sent too early would
    // leave a number above 0.
    connect(release, &zq::json::SlicedRelease::settled, this,
        [&] { heldWhenSettled.push_back(release->remainingValues()); });

    QVERIFY(QCoro::waitFor(provider.reloadTournament(5)));
    // The first reload replaced nothing and still has to settle once, so waiting for it here also
    // keeps its signal apart from the second one.
    QVERIFY(zq::test::waitUntil([&] { return heldWhenSettled.size() == 1; }));
    QVERIFY(QCoro::waitFor(provider.reloadTournament(5)));
    // The reload is over while the old league is still held, so the second signal cannot have been
    // due yet.
    QVERIFY(!release->idle());
    QVERIFY(zq::test::waitUntil([&] { return heldWhenSettled.size() == 2; }));
    // Two reloads gave two signals, both with nothing left to free.
    QCOMPARE(heldWhenSettled, (std::vector<std::size_t>{0, 0}));
}

void TournamentStateTest::unforcedDetailFollowsTheStamp_data()
{
    QTest::addColumn<qint64>("storedStamp"); // -1: none stored
    QTest::addColumn<bool>("cached");
    QTest::addColumn<ScriptedReply>("checkReply");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<qint64>("stampAfter");

    QTest::newRow("same stamp: cache")
        << qint64(5) << true << ScriptedReply{.body = "5"} << false << qint64(5);
    QTest::newRow("newer stamp: fetch")
        << qint64(5) << true << ScriptedReply{.body = "7"} << true << qint64(7);
    // The blanks, the line break and the plus sign are all accepted around the number, which is
    // read as 9.
    QTest::newRow("stamp with blanks")
        << qint64(5) << true << ScriptedReply{.body = " +9\n"} << true << qint64(9);
    // When the stamp cannot be learnt, an existing cache is better than an error: it is used as it
    // is, and its stamp stays 5.
    QTest::newRow("check fails, cache: cache")
        << qint64(5) << true << ScriptedReply{.status = 500} << false << qint64(5);
    // Without a cache the detail is fetched although the check failed. The body is then stored
    // with the stamp 0, so that a later positive stamp counts as newer.
    QTest::newRow("check fails, no cache: fetch with 0")
        << qint64(-1) << false << ScriptedReply{.status = 500} << true << qint64(0);
    // A reply that is no number is treated like a failed check. The word must not be read as a
    // stamp of 0 or replace the stored one.
    QTest::newRow("check not a number, cache: cache")
        << qint64(0) << true << ScriptedReply{.body = "soon"} << false << qint64(0);
    // An equal stamp is not enough by itself; there must be a body that it belongs to.
    QTest::newRow("same stamp, no cache: fetch")
        << qint64(5) << false << ScriptedReply{.body = "5"} << true << qint64(5);
}

void TournamentStateTest::unforcedDetailFollowsTheStamp()
{
    QFETCH(qint64, storedStamp);
    QFETCH(bool, cached);
    QFETCH(ScriptedReply, checkReply);
    QFETCH(bool, fetched);
    QFETCH(qint64, stampAfter);

    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, checkReply);
    server.script(kDetailRoute, {.body = detailBody(6, "fresh")});
    zq::Preferences &preferences = m_fixture->preferences();
    // Body and stamp are seeded separately, unlike in seedCache(), because some rows need one
    // without the other.
    if (cached) {
        CoreFixture::wait(
            preferences.setString(TournamentDataService::cacheKey(6), detailBody(6, "cached")));
    }
    if (storedStamp >= 0) {
        CoreFixture::wait(preferences.setInt(TournamentDataService::stampKey(6), storedStamp));
    }

    // Asks the service without forcing, which is the case where the stamp may save the fetch. A
    // reload of the provider would always fetch.
    const Json detail = QCoro::waitFor(TournamentDataService::instance().getTournamentDetail(6));

    QCOMPARE(detail["name"], fetched ? "fresh" : "cached");
    QCOMPARE(requestsOf(kDetailRoute), fetched ? 1 : 0);
    // The site is asked for its stamp in each row, whether the cache is used afterwards or not.
    QCOMPARE(requestsOf(kCheckRoute), 1);
    QCOMPARE(
        preferences.getInt(TournamentDataService::stampKey(6)), std::optional<qint64>(stampAfter));
    // The text shows which of the two bodies is stored: a fetch replaces the cached one, a hit
    // leaves it alone.
    QCOMPARE(preferences.getString(TournamentDataService::cacheKey(6)),
        std::optional<QString>(QString::fromUtf8(detailBody(6, fetched ? "fresh" : "cached"))));
}

void TournamentStateTest::damagedCacheIsFetchedAgain_data()
{
    QTest::addColumn<bool>("ownFile"); // long enough for a file of its own
    QTest::addColumn<QString>("damage"); // what becomes of the stored text

    QTest::newRow("own file cut short") << true << "cut";
    // What a write that had not reached the disk may leave after a loss of power.
    QTest::newRow("own file empty") << true << "empty";
    QTest::newRow("own file not JSON") << true << "garbage";
    QTest::newRow("own file gone") << true << "gone";
    QTest::newRow("short text not JSON") << false << "garbage";
}

void TournamentStateTest::damagedCacheIsFetchedAgain()
{
    QFETCH(bool, ownFile);
    QFETCH(QString, damage);
    const QString key = TournamentDataService::cacheKey(6);
    // With 6000 characters the value goes to a file of its own, with 10 it stays in the settings
    // file. The two places are damaged in different ways below.
    Json cached{{"id", 6}, {"name", "cached"}, {"notes", std::string(ownFile ? 6000 : 10, 'n')}};
    // The stamp 5 equals the one the server will report, so an intact cache would be used. Only
    // the damage can cause the fetch.
    seedCache(6, QByteArray::fromStdString(cached.dump()), 5);

    const QString path = ownFilePath(key);
    // Confirms where the value was stored before it is damaged; otherwise a changed size limit
    // would make the rows test the wrong place.
    QCOMPARE(QFileInfo::exists(path), ownFile);
    if (ownFile) {
        QFile file(path);
        if (damage == "gone") {
            QVERIFY(file.remove());
        } else {
            // ReadWrite keeps the contents of the file. Opening it for writing alone would empty
            // it and turn every row into the one with the empty file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Cutting to half leaves JSON that starts well and breaks off. The garbage is written
            // over the beginning of the file, starting with bytes that are not valid UTF-8.
            if (damage == "cut" || damage == "empty")
                QVERIFY(file.resize(damage == "cut" ? file.size() / 2 : 0));
            else
                QVERIFY(file.write("\xff\xfe{not json") > 0);
        }
    } else {
        // Writes past the Preferences object, straight into the settings file, where short texts
        // lie under "string/". The temporary QSettings is destroyed at the end of the statement
        // and saves its change then.
        QSettings(m_fixture->settingsFile(), QSettings::IniFormat)
            .setValue("string/" + key, "{\"id\": 6, \"na");
    }
    // The preferences are started again so that the damaged value is met as it would be at the
    // next start of the program.
    m_fixture->restartPreferences();

    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "5"});
    server.script(kDetailRoute, {.body = detailBody(6, "fresh")});
    const Json detail = QCoro::waitFor(TournamentDataService::instance().getTournamentDetail(6));

    QCOMPARE(detail["name"], "fresh");
    QCOMPARE(requestsOf(kDetailRoute), 1);
    // The fetch also repairs the cache: the damaged text is replaced by the new body.
    QCOMPARE(m_fixture->preferences().getString(key),
        std::optional<QString>(QString::fromUtf8(detailBody(6, "fresh"))));
}

void TournamentStateTest::failedFetchLeavesTheCache_data()
{
    QTest::addColumn<ScriptedReply>("detailReply");
    QTest::addColumn<QString>("message");
    QTest::newRow("404") << ScriptedReply{.status = 404, .body = "{}"}
                         << en().failed_to_load_tournament_details(404);
    // An empty list is valid JSON, so it passes the parser and is refused for its shape; the next
    // row fails one step earlier. The two messages tell the cases apart.
    QTest::newRow("a JSON list") << ScriptedReply{.body = "[]"}
                                 << QStringLiteral("the reply is not a JSON object (status 200)");
    QTest::newRow("not JSON") << ScriptedReply{.contentType = "text/html", .body = "<p>"}
                              << QStringLiteral("the reply is not JSON (status 200)");
}

void TournamentStateTest::failedFetchLeavesTheCache()
{
    QFETCH(ScriptedReply, detailReply);
    QFETCH(QString, message);
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "8"});
    server.script(kDetailRoute, detailReply);
    // The check will report 8, so there is an older body and a newer stamp, which must not be
    // mixed.
    seedCache(6, detailBody(6, "cached"), 5);

    // Forces the fetch. The exception of the task is caught and handed over as a value, so that
    // its type and message can be compared.
    const auto failure = caught<TournamentDataError>(QCoro::waitFor(
        zq::test::failureOf(TournamentDataService::instance().getTournamentDetail(6, true))));
    QVERIFY(failure);
    QCOMPARE(failure->message(), message);
    // The stamp must stay 5. Were 8 stored beside the old body, the next unforced call would find
    // equal stamps and take the outdated detail for the current one.
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(6)),
        std::optional<qint64>(5));
    QCOMPARE(m_fixture->preferences().getString(TournamentDataService::cacheKey(6)),
        std::optional<QString>(QString::fromUtf8(detailBody(6, "cached"))));
}

void TournamentStateTest::noScreenYet()
{
    // The service needs a screen to get its localized messages from. With none attached it has to
    // fail with a fixed English text.
    navigatorKey.attach(nullptr);
    const auto failure = caught<TournamentDataError>(QCoro::waitFor(
        zq::test::failureOf(TournamentDataService::instance().getTournamentDetail(6))));
    QVERIFY(failure);
    QCOMPARE(failure->message(), "Failed to get context for localization.");
    // The failure comes before anything is sent, so not even the stamp was asked for.
    QVERIFY(m_fixture->server().requests().isEmpty());
}

void TournamentStateTest::reloadOfIdZeroLeavesAReloadUnderWay()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    // The delay keeps this reload under way while the invalid one is made and refused.
    server.script(kDetailRoute, {.body = detailBody(5, "slow"), .delayMs = 200});
    TournamentProvider provider;
    QSignalSpy changed(&provider, &zq::Observable::changed);

    auto valid = provider.reloadTournament(5);
    // Refused at once because of its id. Unlike a valid newer reload it must not make the older
    // one outdated.
    QVERIFY(!QCoro::waitFor(provider.reloadTournament(0)));
    // This notification belongs to the refused call, since the valid one has not finished.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(provider.errorMessage(), "Cannot reload data: Invalid Tournament ID.");
    QVERIFY(provider.isLoading()); // the valid one still runs
    QVERIFY(!provider.tournament());

    QVERIFY(QCoro::waitFor(std::move(valid)));
    QCOMPARE(changed.size(), 2);
    QVERIFY(!provider.isLoading());
    QVERIFY(provider.tournament());
    QCOMPARE((*provider.tournament())["name"], "slow");
    // The success also clears the message that the refused call had left behind.
    QVERIFY(!provider.errorMessage());
}

void TournamentStateTest::detailArrivingAfterTheSessionChangedIsNotCached()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.script(kCheckRoute, {.body = "7"});
    server.script(kDetailRoute, {.body = detailBody(5, "signed in"), .delayMs = 200});
    // Uses the provider of the application state because signing out has to empty that one as
    // well, which is checked below.
    TournamentProvider &provider = m_fixture->appState().tournament();

    // The user signs out while the detail is on its way.
    std::optional<QCoro::Task<void>> signOut;
    // The signal comes when the server receives the request, 200 ms before it replies, so the
    // sign-out always begins while the detail is still on its way.
    connect(&server, &zq::test::StandInServer::requestLogged, this,
        [&signOut](const zq::test::LoggedRequest &request) {
            // The request for the stamp goes by first and is ignored; starting there would end the
            // session before the detail was asked for.
            if (request.route().startsWith(kDetailRoute))
                signOut.emplace(Session::instance().signOut());
        });

    QVERIFY(QCoro::waitFor(provider.reloadTournament(5))); // fetched, after the sign-out began
    QVERIFY(signOut);
    CoreFixture::wait(std::move(*signOut));
    // The detail that arrived late must not remain in the state of somebody who has signed out.
    QVERIFY(!provider.tournament());
    // A body fetched under the old session must not be left in the cache, where whoever signs in
    // next could be shown it.
    QVERIFY(!m_fixture->preferences().contains(TournamentDataService::cacheKey(5)));
    QVERIFY(!m_fixture->preferences().contains(TournamentDataService::stampKey(5)));
}

void TournamentStateTest::oneChangeCheckAtATime()
{
    // The 100 ms give the second call time to arrive while the first one is waiting.
    m_fixture->server().script(kCheckRoute, {.body = "9", .delayMs = 100});
    CoreFixture::wait(m_fixture->preferences().setInt(TournamentDataService::stampKey(6), 7));
    UpdateService updates;

    auto first = updates.checkForUpdate(6);
    // Asked again while the first one waits for its reply: skipped.
    QVERIFY(!QCoro::waitFor(updates.checkForUpdate(6)));
    // The skipped call did not disturb the first one, which still reports the change from 7 to 9.
    QVERIFY(QCoro::waitFor(std::move(first)));
    // The skipped call sent nothing; it did not merely hide its result.
    QCOMPARE(requestsOf(kCheckRoute), 1);
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(6)),
        std::optional<qint64>(9));

    // Once it is over, the next check asks again.
    m_fixture->server().script(kCheckRoute, {.body = "10"});
    // Shows that the mark of a running check is taken back when it ends, or this call would be
    // skipped as well.
    QVERIFY(QCoro::waitFor(updates.checkForUpdate(6)));
    QCOMPARE(requestsOf(kCheckRoute), 2);
}

void TournamentStateTest::checkForUpdate_data()
{
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<ScriptedReply>("checkReply");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<qint64>("stampAfter");

    QTest::newRow("same stamp") << true << ScriptedReply{.body = "7"} << false << qint64(7);
    QTest::newRow("newer stamp") << true << ScriptedReply{.body = "9"} << true << qint64(9);
    QTest::newRow("newer stamp with blanks")
        << true << ScriptedReply{.body = "  9\r\n"} << true << qint64(9);
    // A change means a greater stamp and not just a different one. With 3 against 7 nothing is
    // reported and the 7 stays.
    QTest::newRow("older stamp") << true << ScriptedReply{.body = "3"} << false << qint64(7);
    // The whole text must be a number once its blanks are gone. Reading only the leading 9 would
    // report a change that is none.
    QTest::newRow("not a number") << true << ScriptedReply{.body = "9a"} << false << qint64(7);
    QTest::newRow("empty body") << true << ScriptedReply{.body = ""} << false << qint64(7);
    // The body alone would pass as a newer stamp, but with the status 500 it is not looked at.
    QTest::newRow("status 500") << true << ScriptedReply{.status = 500, .body = "9"} << false
                                << qint64(7);
    QTest::newRow("no token") << false << ScriptedReply{.body = "9"} << false << qint64(7);
}

void TournamentStateTest::checkForUpdate()
{
    QFETCH(bool, withToken);
    QFETCH(ScriptedReply, checkReply);
    QFETCH(bool, changed);
    QFETCH(qint64, stampAfter);

    m_fixture->server().script(kCheckRoute, checkReply);
    // Each row starts from the stored stamp 7, which is what the numbers in the table are measured
    // against.
    CoreFixture::wait(m_fixture->preferences().setInt(TournamentDataService::stampKey(6), 7));
    if (!withToken)
        CoreFixture::wait(m_fixture->preferences().remove("access_token"));

    UpdateService updates;
    QCOMPARE(QCoro::waitFor(updates.checkForUpdate(6)), changed);
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(6)),
        std::optional<qint64>(stampAfter));
    // Without a token no request is made at all; the check just answers that nothing has changed.
    QCOMPARE(m_fixture->server().requests().size(), withToken ? 1 : 0);

    // A transport failure is no failure of the check either (the token is the
    // site's, so the request goes out).
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    // Stored after the site was switched, so that it belongs to the new one. In the row without a
    // token this also brings one back, and the request is really tried.
    m_fixture->storeToken("tok-2");
    // Nothing is expected to answer on port 1, so the connection fails. The result is a plain
    // false and not an exception.
    QVERIFY(!QCoro::waitFor(updates.checkForUpdate(6)));
    QCOMPARE(m_fixture->preferences().getInt(TournamentDataService::stampKey(6)),
        std::optional<qint64>(stampAfter));
}

void TournamentStateTest::detailReading()
{
    // The values are deliberately in forms other than the plain one: numbers as text, a real, a
    // list written as text, an empty list in place of an object, and an object in place of a list.
    const Json detail = Json::parse(R"({"id":"12","is_admin":"1","current_user_id":3.0,
      "open_registration":"1","close_tournament":1,"players":"[4,5]","trend":[],
      "statistics":{"a":{"player_id":4}},"name":"Cup"})");
    const TournamentDetail view(&detail);
    // The id is the text "12" in the JSON and is read as the number. The administrator mark below
    // is accepted as text too.
    QCOMPARE(view.id(), 12);
    QVERIFY(view.isAdmin());
    QCOMPARE(view.currentUserId(), 0); // 3.0 is no decimal integer
    QVERIFY(!view.equalsInteger(tournament_keys::open_registration, 1)); // the text "1" is not 1
    QVERIFY(view.equalsInteger(tournament_keys::close_tournament, 1));
    // A text that holds JSON is parsed once more, so "[4,5]" in quotes comes out as the list.
    QCOMPARE(view.maybeDeserialize(tournament_keys::players), Json::parse("[4,5]"));
    // An empty list where an object is expected becomes an empty object, so callers can look up
    // keys without checking the kind first.
    QCOMPARE(view.objectOrEmpty(tournament_keys::trend), Json::object());
    // The object has one member, "a", and its value is taken as the single entry of a list; the
    // key is dropped.
    QCOMPARE(view.listOrObjectValues(tournament_keys::statistics).size(), size_t(1));
    QCOMPARE(view.name(), "Cup");
    // The key is missing from the detail, so the value passed along for that case is returned,
    // which is 1.
    QCOMPARE(view.intFromTextForm(tournament_keys::play_final_match, kPlayFinalMatchWhenAbsent), 1);

    // A view of no detail is allowed. Its readers answer as for an empty object, with 0 and an
    // empty list, and do not follow the null pointer.
    const TournamentDetail none(nullptr);
    QVERIFY(!none.isPresent());
    QCOMPARE(none.id(), 0);
    QCOMPARE(none.strictList(tournament_keys::matches_list), Json::array());
}

QTEST_MAIN(TournamentStateTest)
#include "tst_tournament_provider.moc"
