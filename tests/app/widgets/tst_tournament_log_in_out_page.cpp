// The tournament log in/out page: one request when it opens, the reload and
// the advertisement after a registration, the pause before it closes, and
// every failure road (refusal, 401, no connection, a time-out, nothing to
// send).
#include <QtTest/QtTest>

#include <QLabel>

#include "app/l10n/app_localizations.h"
#include "app/providers/locale_provider.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/widgets/tournament_log_in_out_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {

// Opens the page over a first screen and follows its one request through a scripted server, a
// clock the tests move by hand, the message bars and the navigator. init() stores a token and
// tournament 12 and scripts the replies a reload needs. A test then sets the registration reply or
// alters the stored values before open(), because the page sends its request as it starts. After
// that it waits for replies and advances the clock past the page's own pauses.
const QString kRegisterRoute = "/zenqua/v1/tournament-register";
// A reload shows in the server's log as a request to this route, which is how the tests tell a
// reload from none.
const QString kDetailRoute = "/zenqua/v1/tournament-detail";

// Looks the texts up at the time of the call and dereferences the result, so installEnglish() must
// have run first. QtTest runs initTestCase() before the _data functions, which use this too.
const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

} // namespace

class LogInOutPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup()
    {
        // A page that closes itself a moment after its reply does so now, so
        // its wait is not left parked when the test ends.
        m_fixture->clock().advance(60000);
        m_fixture.reset();
    }

    void answeredRequestReloadsAndCloses_data();
    void answeredRequestReloadsAndCloses();
    void refusalClosesWithoutReload();
    void expiredSessionSignsOut();
    void failuresKeepThePageOpen_data();
    void failuresKeepThePageOpen();
    void nothingToSend_data();
    void nothingToSend();
    void pageClosedBeforeTheReplyDoesNothingMore();
    void languageChangeDoesNotSendAgain();

private:
    void open();
    QList<zq::test::LoggedRequest> requestsTo(const QString &route) const;
    QString shownMessage() const;

    std::unique_ptr<CoreFixture> m_fixture;
    // Turns null when the page is deleted. A popped page can still exist for a moment without
    // being mounted, so the tests take either state as closed.
    QPointer<TournamentLogInOutPage> m_page;
    // The spy may outlive the page: its connection ends with the page, while the signals counted
    // so far stay readable.
    std::unique_ptr<QSignalSpy> m_adverts;
};

// Prepares what a successful registration needs, so that a test changes just the part it is about.
void LogInOutPageTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("tok-3");
    // The write is waited for, as the page reads the id when it opens and would otherwise find
    // nothing to send.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 12));
    m_fixture->server().script(kDetailRoute, {.body = R"({"id":12,"name":"Cup"})"});
    m_fixture->server().script("/zenqua/v1/check-update", {.body = "5"});
}

// The spy is attached between creating and pushing the page, so a signal sent while the page
// starts is counted too. A QVERIFY that fails in here marks the test failed but returns from
// open() alone.
void LogInOutPageTest::open()
{
    m_page = new TournamentLogInOutPage;
    m_adverts
        = std::make_unique<QSignalSpy>(m_page.data(), &TournamentLogInOutPage::advertisementDue);
    m_fixture->shell().navigator()->push(m_page);
    QVERIFY(m_page->started());
}

// Matches by the start of the route: kDetailRoute finds a request for whichever id, kDetailRoute +
// "/12" narrows it down. The result is a copy, so it does not grow with later requests.
QList<zq::test::LoggedRequest> LogInOutPageTest::requestsTo(const QString &route) const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route().startsWith(route))
            found.append(request);
    }
    return found;
}

// Gives an empty string when the label is not there, so a comparison fails with a readable
// message. The page itself must still exist.
QString LogInOutPageTest::shownMessage() const
{
    auto *label = m_page->findChild<QLabel *>("log_in_out_message");
    return label ? label->text() : QString();
}

void LogInOutPageTest::answeredRequestReloadsAndCloses_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("advert");

    QTest::newRow("registered") << QByteArray(R"({"success":true,"action":"registered"})")
                                << en().tournament_registered_success() << true;
    QTest::newRow("unregistered") << QByteArray(R"({"success":true,"action":"unregistered"})")
                                  << en().tournament_unregistered_success() << true;
    // With no known action in the reply, the bar shows the reply's own message and no
    // advertisement is due.
    QTest::newRow("another outcome")
        << QByteArray(R"({"success":true,"message":"Fine."})") << QString("Fine.") << false;
}

void LogInOutPageTest::answeredRequestReloadsAndCloses()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, bar);
    QFETCH(bool, advert);
    m_fixture->server().script(kRegisterRoute, {.body = reply});

    open();
    // Checked straight after open() without a wait, while the request is still under way.
    QVERIFY(m_page->isWorking());
    QVERIFY(m_page->findChild<zq::ProgressRing *>());
    QVERIFY(!m_page->isLoaded());
    QVERIFY(zq::test::waitUntil([&] { return m_page->isLoaded(); }));

    const auto sent = requestsTo(kRegisterRoute);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, QString("POST"));
    // The id stored by init() travels in the path, and the body stays empty.
    QCOMPARE(sent[0].route(), kRegisterRoute + "/12");
    QCOMPARE(sent[0].header("Authorization"), QByteArray("Bearer tok-3"));
    QCOMPARE(sent[0].header("Content-Type"), QByteArray("application/json"));
    QVERIFY(sent[0].body.isEmpty());
    QCOMPARE(m_fixture->bars().currentText(), bar);
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Success));
    QCOMPARE(m_adverts->size(), advert ? 1 : 0);
    QVERIFY(zq::test::waitUntil([&] { return !requestsTo(kDetailRoute).isEmpty(); }));

    // Closes itself one second after the reply.
    m_fixture->clock().advance(TournamentLogInOutPage::kCloseAfterReplyMs - 10);
    QVERIFY(m_page && m_page->mounted());
    // First 10 ms short of the pause, then 20 more, which lands 10 ms past it: the page must stand
    // at the first point and go after the second.
    m_fixture->clock().advance(20);
    QVERIFY(zq::test::waitUntil([&] { return !m_page || !m_page->mounted(); }));
    QCOMPARE(m_fixture->shell().navigator()->current(), m_fixture->first());
    // The reload runs on after the page; its detail arrives in its time.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->appState().tournament().tournament(); }));
    // The name comes from the scripted detail, so this shows that the reload's own reply was taken
    // in and not just that some tournament is set.
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->appState().tournament().tournament()->value("name", "") == "Cup";
    }));
    QCOMPARE(requestsTo(kRegisterRoute).size(), 1);
}

// A refusal is a clear answer that nothing changed, so there is no advertisement and no reload,
// yet the page still closes after the usual pause.
void LogInOutPageTest::refusalClosesWithoutReload()
{
    m_fixture->server().script(kRegisterRoute,
        {.status = 400, .body = R"({"success":false,"error_code":"tournament_closed"})"});
    open();
    QVERIFY(zq::test::waitUntil([&] { return m_page->isLoaded(); }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Failure));
    QCOMPARE(m_adverts->size(), 0);
    m_fixture->clock().advance(TournamentLogInOutPage::kCloseAfterReplyMs);
    QVERIFY(zq::test::waitUntil([&] { return !m_page || !m_page->mounted(); }));
    // A reload would have begun with the reply and would be loading now.
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(requestsTo(kDetailRoute).isEmpty());
}

void LogInOutPageTest::expiredSessionSignsOut()
{
    m_fixture->server().script(kRegisterRoute, {.status = 401, .body = R"({"code":"expired"})"});
    open();
    // The clock is not advanced here: on a 401 the page goes without the pause that follows other
    // replies.
    QVERIFY(zq::test::waitUntil([&] { return !m_page || !m_page->mounted(); }));
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->bars().currentColour() == std::optional(zq::BarColour::Expired);
    }));
    QVERIFY(!m_fixture->preferences().getString("access_token"));
    // Depth 1 with a current screen other than first() means that the whole stack was replaced,
    // not merely that the page was popped.
    QCOMPARE(m_fixture->shell().navigator()->depth(), 1);
    QVERIFY(m_fixture->shell().navigator()->current() != m_fixture->first());
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(requestsTo(kDetailRoute).isEmpty());
}

void LogInOutPageTest::failuresKeepThePageOpen_data()
{
    QTest::addColumn<int>("kind"); // 0 no connection, 1 time-out, 2 unreadable success
    QTest::newRow("no connection") << 0;
    QTest::newRow("time-out") << 1;
    QTest::newRow("reply not an object") << 2;
}

void LogInOutPageTest::failuresKeepThePageOpen()
{
    QFETCH(int, kind);
    if (kind == 0) {
        // Relies on nothing listening on port 1 of this machine, so the connection fails before a
        // request is sent.
        CoreFixture::wait(
            m_fixture->preferences().setString("selected_website", "http://127.0.0.1:1"));
    } else if (kind == 1) {
        // The reply is held back for 5 seconds, so that advancing the clock brings the time-out
        // first.
        m_fixture->server().script(kRegisterRoute, {.body = "{}", .delayMs = 5000});
    } else {
        // Valid JSON, but a list where the page needs an object.
        m_fixture->server().script(kRegisterRoute, {.body = "[1,2]"});
    }
    open();
    if (kind == 1) {
        // The request must be in the server's log before the clock moves, since this row is about
        // a request that did reach the site.
        QVERIFY(zq::test::waitUntil([&] { return requestsTo(kRegisterRoute).size() == 1; }));
        QVERIFY(m_page->isWorking());
        m_fixture->clock().advance(zq::Settings::postTimeoutMs() + 10);
    }
    QVERIFY(zq::test::waitUntil([&] { return !m_page->isWorking(); }));
    QVERIFY(m_page->isLoaded());
    // Only a request that may have reached the site says that its outcome is
    // not known, and the page is done only once the tournament is reloaded.
    const bool unknown = kind == 1;
    const QString text = m_fixture->bars().currentText();
    const QString notKnown = QLatin1Char('\n') + en().outcome_not_known_message();
    QVERIFY2(text.startsWith(en().error_prefix()), qPrintable(text));
    QCOMPARE(text.endsWith(notKnown), unknown);
    // The text must be longer than its fixed parts together, so an actual reason stands after the
    // prefix.
    QVERIFY(text.size() > en().error_prefix().size() + (unknown ? notKnown.size() : 0));
    QCOMPARE(requestsTo(kDetailRoute + "/12").size(), unknown ? 1 : 0);
    QVERIFY(!m_fixture->appState().tournament().isLoading());
    QCOMPARE(m_fixture->appState().tournament().errorMessage().has_value(), false);
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Default));
    QCOMPARE(shownMessage(), en().loading_data_message());
    QVERIFY(zq::test::waitUntil(
        [&] { return !m_page->findChild<zq::ProgressRing *>(); })); // the old content goes later

    // It stays until the user leaves it.
    m_fixture->clock().advance(10000);
    QVERIFY(m_page && m_page->mounted());
    QCOMPARE(m_adverts->size(), 0);
    QCOMPARE(requestsTo(kDetailRoute + "/12").size(), unknown ? 1 : 0);
    // Without a connection the log stays empty; in the other two rows one entry shows that the
    // failed request was not repeated.
    QCOMPARE(requestsTo(kRegisterRoute).size(), kind == 0 ? 0 : 1);
}

void LogInOutPageTest::nothingToSend_data()
{
    QTest::addColumn<bool>("token");
    QTest::addColumn<int>("tournamentId"); // -1: absent
    QTest::newRow("tournament 0") << true << 0;
    QTest::newRow("no tournament") << true << -1;
    QTest::newRow("no token") << false << 12;
}

// init() has stored a valid token and id, and each row spoils one of them. An id of 0 counts as
// missing, just like an absent one.
void LogInOutPageTest::nothingToSend()
{
    QFETCH(bool, token);
    QFETCH(int, tournamentId);
    if (!token)
        CoreFixture::wait(m_fixture->preferences().remove("access_token"));
    if (tournamentId < 0)
        CoreFixture::wait(m_fixture->preferences().remove("selected_tournament_id"));
    else
        CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", tournamentId));

    open();
    QVERIFY(!m_page->isWorking());
    QCOMPARE(shownMessage(), en().missing_token_or_id_error());
    m_fixture->clock().advance(TournamentLogInOutPage::kCloseAfterMissingMs - 10);
    QVERIFY(m_page && m_page->mounted());
    m_fixture->clock().advance(20);
    QVERIFY(zq::test::waitUntil([&] { return !m_page || !m_page->mounted(); }));
    // Looks at the whole log, so a reload or a stamp check would fail this as well as a
    // registration.
    QVERIFY(m_fixture->server().requests().isEmpty());
}

// The 300 ms delay leaves time to pop the page while its request is out. The spy on the server
// then tells when the reply was really sent, so the checks for no reload and no bar do not pass
// merely by coming too early.
void LogInOutPageTest::pageClosedBeforeTheReplyDoesNothingMore()
{
    m_fixture->server().script(
        kRegisterRoute, {.body = R"({"success":true,"action":"registered"})", .delayMs = 300});
    QSignalSpy replied(&m_fixture->server(), &zq::test::StandInServer::replySent);
    open();
    QVERIFY(zq::test::waitUntil([&] { return requestsTo(kRegisterRoute).size() == 1; }));
    m_fixture->shell().navigator()->popEntry(m_page);
    QVERIFY(zq::test::waitUntil([&] { return replied.count() == 1; }));
    // Once the reply is read no request is out; a reload would be loading.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QVERIFY(zq::test::waitUntil([&] { return !m_fixture->appState().tournament().isLoading(); }));
    QVERIFY(requestsTo(kDetailRoute).isEmpty());
    QVERIFY(!m_fixture->bars().isShowing());
}

// The reply is delayed so that the first change of language falls while the request is out.
void LogInOutPageTest::languageChangeDoesNotSendAgain()
{
    m_fixture->server().script(
        kRegisterRoute, {.body = R"({"success":true,"action":"registered"})", .delayMs = 200});
    open();
    m_fixture->appState().locale().setLocale("de");
    QVERIFY(zq::test::waitUntil([&] { return m_page->isLoaded(); }));
    m_fixture->appState().locale().setLocale("en");
    // Waiting for the English title makes sure that the page has taken up the second change before
    // the requests are counted.
    QVERIFY(zq::test::waitUntil(
        [&] { return m_page->findChild<zq::AppBar *>()->title() == en().log_in_out_title(); }));
    QCOMPARE(requestsTo(kRegisterRoute).size(), 1);
}

QTEST_MAIN(LogInOutPageTest)
#include "tst_tournament_log_in_out_page.moc"
