// The home page and the sign-in page against the stand-in server: what a
// sign-in stores (and what a failed one does not), the token bound to the
// site that issued it, the password reset, and the home page's way in.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-view/home_page.h"
#include "app/tournament-view/login_page.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/table_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/read_only_store.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {

// Both routes are compared as plain text with the route of each logged request, so they are
// written without host and query.
const QString kLoginRoute = "/player/login";
const QString kResetRoute = "/player/forgot-password";
// A complete good reply, shared by the tests that need a sign-in to succeed. The user's ID is a
// JSON number; the same value as text is one of the failing cases below. The line break inside the
// literal is plain white space to a JSON reader.
const QByteArray kSignedIn = R"({"success":true,"access_token":"a1","refresh_token":"r1",
    "user":{"ID":12,"email":"jana@example.org"}})";

// What a sign-in writes to the store, each with what it is when nothing was
// written.
const QStringList kSignInKeys{
    "logged_in", "access_token", "refresh_token", "user_id", "user_email", "token_site"};

} // namespace

// Each row gets a new fixture with its own server, store and navigator. A test scripts the reply,
// opens the sign-in page, types and submits through the real fields, and then compares three
// things: what the server was sent, what the store holds, and which screen is on top. The helpers
// cover the steps all of them share, so a test shows only what is special in its case.
class SignInTest : public QObject
{
    Q_OBJECT

private slots:
    // Messages are compared word for word, so the English texts are installed once before all
    // rows.
    void initTestCase() { CoreFixture::installEnglish(); }
    // Nothing of one row reaches the next: store, server log and screens all go with the fixture.
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void signInStoresTheSession_data();
    void signInStoresTheSession();
    void failedSignInStoresNothing_data();
    void failedSignInStoresNothing();
    void timeOutStoresNothing();
    void anUnkeptSignInIsTold_data();
    void anUnkeptSignInIsTold();
    void tokenNeverReachesAnotherSite();
    void passwordReset_data();
    void passwordReset();
    void blankResetAddressKeepsTheDialog();
    void homePageLinks_data();
    void homePageLinks();
    void homePageWaysIn();

private:
    // Puts the page on top of the home page, so the navigator is two deep until the sign-in ends.
    LoginPage *openLoginPage();
    // Types into the fields and presses Enter in the password field.
    void signIn(LoginPage *page, const QString &email, const QString &password);
    // Asks whether a key exists, not what it holds, so an empty text or a zero also counts as
    // stored.
    bool storesAny(const QStringList &keys) const;
    // The logged requests of one route in the order they came. An empty list means the route was
    // never asked.
    QList<zq::test::LoggedRequest> requestsOf(const QString &route) const;

    std::unique_ptr<CoreFixture> m_fixture;
};

LoginPage *SignInTest::openLoginPage()
{
    auto *page = new LoginPage;
    m_fixture->shell().navigator()->push(page);
    // Lets the page finish opening before a test types into it or looks for its buttons.
    QCoreApplication::processEvents();
    return page;
}

void SignInTest::signIn(LoginPage *page, const QString &email, const QString &password)
{
    // The text is set at once and not typed, which keeps spaces at both ends as they are.
    page->emailField()->input()->setText(email);
    page->passwordField()->input()->setText(password);
    // Submits as a user at the keyboard would; the button is pressed in the tests that need that
    // way too.
    QTest::keyClick(page->passwordField()->input(), Qt::Key_Return);
}

bool SignInTest::storesAny(const QStringList &keys) const
{
    return std::any_of(keys.cbegin(), keys.cend(),
        [this](const QString &key) { return m_fixture->preferences().contains(key); });
}

QList<zq::test::LoggedRequest> SignInTest::requestsOf(const QString &route) const
{
    // Copies, so the list stays as it is when the server logs further requests.
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

void SignInTest::signInStoresTheSession_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("helpFlag"); // show_general_help_on_next_login stored as true
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<qint64>("userId");
    QTest::addColumn<QString>("email");

    // Columns after the reply: the stored help flag, then the refresh token, user id and e-mail
    // address expected in the store.
    QTest::newRow("a whole reply")
        << kSignedIn << false << "r1" << qint64(12) << "jana@example.org";
    QTest::newRow("the first sign-in after choosing the site")
        << kSignedIn << true << "r1" << qint64(12) << "jana@example.org";
    // What the reply leaves out is stored as an empty text or as 0, not skipped, so nothing of an
    // earlier user can remain under these keys.
    QTest::newRow("no refresh token, no user")
        << QByteArray(R"({"success":true,"access_token":"a1"})") << false << "" << qint64(0) << "";
}

void SignInTest::signInStoresTheSession()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, helpFlag);
    QFETCH(QString, refresh);
    QFETCH(qint64, userId);
    QFETCH(QString, email);

    zq::Preferences &preferences = m_fixture->preferences();
    // In the other rows the key stays absent, and the page must take that as false.
    if (helpFlag)
        CoreFixture::wait(preferences.setBool("show_general_help_on_next_login", true));
    // A previous user's tournament is not left on screen.
    m_fixture->server().script("/zenqua/v1/check-update", {.body = "3"});
    // Tournament 3 is loaded under an older token to have something on screen that belongs to the
    // previous user.
    m_fixture->server().script("/zenqua/v1/tournament-detail", {.body = R"({"id":3})"});
    m_fixture->storeToken("old");
    // Must succeed, or the last check of this test would hold for want of a tournament.
    QVERIFY(QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(3)));
    // The requests of the preparation are dropped, so the log begins with the sign-in.
    m_fixture->server().clearLog();

    m_fixture->server().script(kLoginRoute, {.body = reply});
    LoginPage *page = openLoginPage();
    // Spaces around the password are part of it.
    signIn(page, "jana@example.org", "  pass word ");

    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The main page appears when the sign-in is complete, so the store is read only after this.
    QVERIFY(zq::test::waitUntil([&] { return qobject_cast<MainPage *>(navigator->current()); }));
    QCOMPARE(navigator->depth(), 2); // the sign-in page is replaced
    // The stored flag is handed to the main page and removed in the same sign-in, so the general
    // help comes up once and not at each later sign-in.
    QCOMPARE(qobject_cast<MainPage *>(navigator->current())->showGeneralHelp(), helpFlag);
    QVERIFY(!preferences.contains("show_general_help_on_next_login"));

    const auto logins = requestsOf(kLoginRoute);
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins[0].method, "POST");
    // The body is compared as text, so the order of the fields counts as well as the spaces in the
    // password: two before it and one after it.
    QCOMPARE(logins[0].body, R"({"email":"jana@example.org","password":"  pass word "})");
    QCOMPARE(logins[0].header("Content-Type"), "application/json");
    // The older token is still in the store at this point, but a sign-in must not send it along.
    QVERIFY(logins[0].header("Authorization").isEmpty());
    // Only the presence of the value is checked, since it is not the same in each run.
    QVERIFY(!logins[0].queryValue("ts").isEmpty());

    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(true));
    QCOMPARE(Session::instance().accessToken(), "a1");
    // The optional tells a stored empty text from a missing key; for the short reply the first is
    // expected.
    QCOMPARE(preferences.getString("refresh_token"), std::optional<QString>(refresh));
    QCOMPARE(preferences.getInt("user_id"), std::optional<qint64>(userId));
    QCOMPARE(preferences.getString("user_email"), std::optional<QString>(email));
    // Either no tournament is loaded or it is another one. The first half also keeps the second
    // from reading an empty value.
    QVERIFY(!m_fixture->appState().tournament().tournament()
        || (*m_fixture->appState().tournament().tournament())["id"] != 3);
}

// Two kinds of failure: a refusal by the site, shown after "Error: ", and a reply that cannot be
// used, shown after "Connection error: ".
void SignInTest::failedSignInStoresNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("prefixOnly"); // only the beginning of the text is fixed

    QTest::newRow("refused with a message")
        << 200 << QByteArray(R"({"success":false,"message":"Wrong password"})")
        << "Error: Wrong password" << false;
    // Without a message from the site, the program's own text fills the gap.
    QTest::newRow("refused without one")
        << 200 << QByteArray(R"({"success":false})") << "Error: Failed to log in." << false;
    // The site's message is shown as for any other refusal; the status brings no treatment of its
    // own here.
    QTest::newRow("401 is an ordinary refusal")
        << 401 << QByteArray(R"({"success":false,"message":"Invalid credentials"})")
        << "Error: Invalid credentials" << false;
    // The body alone would be a complete sign-in. It is refused because of the 201, so the status
    // is checked as well as the success field.
    QTest::newRow("success with another status")
        << 201 << kSignedIn << "Error: Failed to log in." << false;
    // The number stands in quotes and is not converted. The reply counts as unusable although the
    // token in it is readable.
    QTest::newRow("a user id as text")
        << 200 << QByteArray(R"({"success":true,"access_token":"a1","user":{"ID":"12"}})")
        << "Connection error: " << true;
    // Success without a token gives nothing to sign in with, so it is treated like a broken reply.
    QTest::newRow("no access token")
        << 200 << QByteArray(R"({"success":true})") << "Connection error: " << true;
    // The token and the id come before the bad field and are valid, so this row would catch a
    // program that stores the parts one by one while reading.
    QTest::newRow("an e-mail address that is no text")
        << 200 << QByteArray(R"({"success":true,"access_token":"a1","user":{"ID":1,"email":[]}})")
        << "Connection error: " << true;
    // A body that is no JSON is told with its status, and this text is fixed to its end.
    QTest::newRow("an error page")
        << 502 << QByteArray("<html>Bad gateway</html>")
        << "Connection error: the reply is not JSON (status 502)" << false;
}

void SignInTest::failedSignInStoresNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);
    QFETCH(bool, prefixOnly);

    // Set so that the test can see whether a failed try uses it up.
    CoreFixture::wait(m_fixture->preferences().setBool("show_general_help_on_next_login", true));
    m_fixture->server().script(kLoginRoute, {.status = status, .body = reply});
    LoginPage *page = openLoginPage();
    // Has to listen before the sign-in starts, or the moment at which the message appears would be
    // missed.
    const zq::test::ScreenReaderListens reader({QAccessible::ObjectShow});
    signIn(page, "jana@example.org", "secret");

    // The status text is empty until the try has ended, so any text marks the end of it.
    QVERIFY(zq::test::waitUntil([&] { return !page->statusText().isEmpty(); }));
    if (prefixOnly) {
        QVERIFY2(page->statusText().startsWith(shown), qPrintable(page->statusText()));
        // Something must follow the prefix: the user is told a reason, even if its wording is left
        // open.
        QVERIFY(page->statusText().size() > shown.size());
    } else {
        QCOMPARE(page->statusText(), shown);
    }
    // A screen reader speaks the refusal as it appears.
    const QList<zq::test::ScreenReaderListens::Heard> heard = reader.heard();
    // Looks for an event with the notification role and exactly the text on the page, so what is
    // spoken and what is shown cannot drift apart.
    QVERIFY(std::any_of(heard.begin(), heard.end(), [page](const auto &told) {
        return told.role == QAccessible::Notification && told.name == page->statusText();
    }));
    // Not one of the keys may exist, which also rules out a sign-in stored in part.
    QVERIFY(!storesAny(kSignInKeys));
    // The flag waits for the next sign-in that succeeds.
    QCOMPARE(m_fixture->preferences().getBool("show_general_help_on_next_login"),
        std::optional<bool>(true));
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    // The button is free again, and both fields keep what was typed, so the user can correct one
    // of them and need not enter both anew.
    QVERIFY(!page->logInButton()->isBusy());
    QCOMPARE(page->emailField()->text(), "jana@example.org");
    QCOMPARE(page->passwordField()->text(), "secret");

    // Another try runs as the first did.
    m_fixture->server().script(kLoginRoute, {.body = kSignedIn});
    // Pressed by button this time, with the fields untouched. It shows that the failure left
    // nothing behind that would block a second request.
    page->logInButton()->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return qobject_cast<MainPage *>(m_fixture->shell().navigator()->current()); }));
}

void SignInTest::anUnkeptSignInIsTold_data()
{
    // Whether a credential store answers (else the tokens go to the
    // preference file), and whether the site chosen just before could not be
    // kept either, which is told first.
    QTest::addColumn<bool>("credentialStore");
    QTest::addColumn<bool>("siteFirst");
    QTest::addColumn<QStringList>("bars");

    const QString notKept
        = "This change could not be saved and will be lost when the program closes.";
    const QString signInNotKept = "You are signed in for now, but the sign-in could not be saved "
                                  "on this computer: the next start will ask you to sign in "
                                  "again.";
    // Here every part of the sign-in goes to the file that cannot be written, yet the user is told
    // once and not once for each key.
    QTest::newRow("tokens in the preference file") << false << false << QStringList{signInNotKept};
    // The tokens reach the credential store, but the site that issued them
    // and the user's identity do not.
    QTest::newRow("tokens in the credential store") << true << false << QStringList{signInNotKept};
    // Two separate losses, so two messages, in the order in which they happened.
    QTest::newRow("after the site choice was told")
        << false << true << QStringList{notKept, signInNotKept};
}

void SignInTest::anUnkeptSignInIsTold()
{
    QFETCH(bool, credentialStore);
    QFETCH(bool, siteFirst);
    QFETCH(QStringList, bars);

    if (!credentialStore) {
        // The warning has to be announced before the store is switched off. QtTest then expects
        // it, and the row fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
        m_fixture->credentials().setAvailable(false);
    }
    m_fixture->server().script(kLoginRoute, {.body = kSignedIn});
    LoginPage *page = openLoginPage();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    {
        // The file is read-only just for this block, which ends when the main page is up, so all
        // writes of the sign-in fall into that time.
        const QString file = m_fixture->settingsFile();
        const zq::test::ReadOnlyStore readOnly(file, QFileInfo(file).path());
        // Changes the stored form of the site by a slash at the end, which is enough to cause a
        // write that fails before the sign-in has begun.
        if (siteFirst) {
            // The same site, written anew.
            CoreFixture::wait(
                Session::instance().selectSite(Session::instance().site() + "/", page));
        }
        signIn(page, "jana@example.org", "secret");
        // The failed writes do not keep the user out: the sign-in goes through to the main page.
        QVERIFY(
            zq::test::waitUntil([&] { return qobject_cast<MainPage *>(navigator->current()); }));
    }
    // Signed in for this run, but not at the next start.
    QCOMPARE(Session::instance().accessToken(), "a1");
    // The whole list is compared, so an additional message, a missing one or another order fails
    // the row.
    QCOMPARE(m_fixture->takeBars(zq::BarColour::Failure), bars);
    // The next start reads the file on the disk (this process's settings
    // objects share the changes they still hold): no site for a token.
    QFile file(m_fixture->settingsFile());
    // The file must be readable again here, as the block above has ended.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The search is for the name of the key in the raw bytes, so it does not depend on how the
    // settings are parsed.
    QVERIFY(!file.readAll().contains("token_site"));
}

void SignInTest::timeOutStoresNothing()
{
    // The reply is good but comes 1500 ms late, so it is still on its way when the time-out
    // strikes.
    m_fixture->server().script(kLoginRoute, {.body = kSignedIn, .delayMs = 1500});
    // Attached before the request is sent, so the reply cannot be missed.
    QSignalSpy replied(&m_fixture->server(), &zq::test::StandInServer::replySent);
    LoginPage *page = openLoginPage();
    signIn(page, "jana@example.org", "secret");
    // The clock may be moved only when the request has arrived. Moved earlier, there would be no
    // request yet whose time could run out.
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kLoginRoute).size() == 1; }));
    QVERIFY(page->logInButton()->isBusy());
    // One press, one request: the busy button takes no second press.
    page->logInButton()->click();
    // Both ways of submitting are tried while the first request is open; the count of requests
    // further down shows that neither had an effect.
    QTest::keyClick(page->passwordField()->input(), Qt::Key_Return);

    // Moves the fixture's clock one second past the limit for posts, so the test need not sit
    // through the real time.
    m_fixture->clock().advance(zq::Settings::postTimeoutMs() + 1000);
    QVERIFY(
        zq::test::waitUntil([&] { return page->statusText().startsWith("Connection error: "); }));
    // The site may have signed the user in: the text says that nobody knows.
    QVERIFY2(
        page->statusText().endsWith("\n" + AppLocalizations::of(page).outcome_not_known_message()),
        qPrintable(page->statusText()));
    // A time-out ends the busy state like any other failure, so the user can try again.
    QVERIFY(!page->logInButton()->isBusy());
    // The late reply goes nowhere: the client has hung up, and nothing changed.
    QVERIFY(zq::test::waitUntil([&] { return !replied.isEmpty(); }));
    // Makes sure the reply seen is the one to the sign-in and not one to another request.
    QCOMPARE(replied.first().at(0).value<zq::test::LoggedRequest>().route(), kLoginRoute);
    QCOMPARE(replied.first().at(2).toBool(), false);
    // Still a single request: the two extra presses sent nothing, and the program did not repeat
    // the post of its own accord.
    QCOMPARE(requestsOf(kLoginRoute).size(), 1);
    // The late reply holds a valid token, so this would fail if it were still taken in.
    QVERIFY(!storesAny(kSignInKeys));
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
}

void SignInTest::tokenNeverReachesAnotherSite()
{
    m_fixture->server().script(kLoginRoute, {.body = kSignedIn});
    // An empty list is enough, as the test looks at the headers of the request and not at the
    // rows.
    m_fixture->server().script("/zenqua/v1/tournaments", {.body = R"({"total":0,"data":[]})"});
    LoginPage *page = openLoginPage();
    signIn(page, "jana@example.org", "secret");
    QVERIFY(zq::test::waitUntil(
        [&] { return qobject_cast<MainPage *>(m_fixture->shell().navigator()->current()); }));
    // Shows that there is a token to leak before the site is changed.
    QCOMPARE(Session::instance().accessToken(), "a1");

    // The first site's pages carry its token.
    auto *picker = new TablePage;
    m_fixture->shell().navigator()->push(picker);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf("/zenqua/v1/tournaments").size() == 1; }));
    // The counterpart to the checks on the second site: without it, a program that never sends its
    // token would pass this test.
    QCOMPARE(requestsOf("/zenqua/v1/tournaments")[0].header("Authorization"), "Bearer a1");

    // A second site, written into the store behind the session's back: its
    // requests go out without the first site's token.
    zq::test::StandInServer second;
    // A server of its own with its own log, so everything in that log was sent to the second site.
    QVERIFY(second.listen());
    second.script("/zenqua/v1/tournaments", {.body = R"({"total":0,"data":[]})"});
    second.serveDemoTournament();
    // Written directly and not through selectSite(), so nothing signs the user out; the token has
    // to be withheld by its bond to the site alone.
    CoreFixture::wait(
        m_fixture->preferences().setString("selected_website", second.baseUrl().toString()));
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    m_fixture->shell().navigator()->push(new TablePage);
    // The pages and the reload of the provider are all set going, to cover several ways in which a
    // request can reach the new site.
    m_fixture->shell().navigator()->push(new MainPage);
    // The result is not looked at: what matters is how the request was sent, not whether it was
    // granted.
    QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7));
    // At least one request must have come in, or the loop below would have nothing to check and
    // pass.
    QVERIFY(zq::test::waitUntil([&] { return second.requests().size() >= 1; }));
    // All others have to be finished too, since the log is gone through only once.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));

    for (const auto &request : second.requests()) {
        QVERIFY2(!request.header("Authorization").contains("a1"), qPrintable(request.route()));
        // The body is searched as well, in case the token is passed on outside the header.
        QVERIFY(!request.body.contains("a1"));
    }
    // The session itself gives no token for the new site, although nobody signed out.
    QVERIFY(Session::instance().accessToken().isEmpty());
}

void SignInTest::passwordReset_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");
    // The colour is carried as a number and turned back into a BarColour where it is compared.
    QTest::addColumn<int>("colour");

    QTest::newRow("sent") << 200 << QByteArray(R"({"success":true})")
                          << "If this address is registered, you’ll receive an email with "
                             "reset instructions."
                          << int(zq::BarColour::Failure);
    QTest::newRow("refused with a message")
        << 200 << QByteArray(R"({"success":false,"message":"Unknown address"})")
        << "Error: Unknown address" << int(zq::BarColour::Failure);
    // The status decides here: with 400 the request has failed even though the body says success.
    QTest::newRow("refused without one")
        << 400 << QByteArray(R"({"success":true})") << "Error: Unable to send reset link."
        << int(zq::BarColour::Failure);
    // The row has no success field, and its message is still shown. The token stored by the test
    // must survive the 401.
    QTest::newRow("401 signs nobody out")
        << 401 << QByteArray(R"({"message":"No"})") << "Error: No" << int(zq::BarColour::Failure);
    QTest::newRow("no usable reply")
        << 502 << QByteArray("<html>Bad gateway</html>")
        << "Connection error: the reply is not JSON (status 502)" << int(zq::BarColour::Failure);
    // No reply (status -1): the mail may have gone, and nobody knows.
    QTest::newRow("the connection drops")
        << -1 << QByteArray() << "Connection error: " << int(zq::BarColour::Failure);
}

void SignInTest::passwordReset()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);
    QFETCH(int, colour);

    // A token is present so that two things can be seen: it is not sent with the reset, and the
    // reset does not remove it.
    m_fixture->storeToken("tok-1");
    // A negative status is no HTTP status but this table's mark for a dropped connection, so the
    // server hangs up for the row with -1 and replies in all others.
    m_fixture->server().script(
        kResetRoute, {.status = status, .body = reply, .dropConnection = status < 0});
    LoginPage *page = openLoginPage();
    page->findChild<QPushButton *>("forgot_password")->click();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The dialog is a screen of its own in the navigator, so it is there as soon as the top is no
    // longer the page.
    QVERIFY(zq::test::waitUntil([&] { return navigator->current() != page; }));
    auto *field = navigator->current()->findChild<zq::FormField *>("reset_email");
    QVERIFY(field);
    // The address is sent without the spaces around it.
    QTest::keyClicks(field->input(), "  jana@example.org ");
    // Enter in the field sends the form as its button does.
    QTest::keyClick(field->input(), Qt::Key_Return);

    // The dialog closes whatever the outcome; the message appears over the sign-in page.
    QVERIFY(zq::test::waitUntil([&] { return navigator->current() == page; }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    const QString text = m_fixture->bars().currentText();
    // After a dropped connection the text has three parts: the fixed beginning, a reason, and on a
    // new line the remark that the outcome is not known.
    if (status < 0) {
        const QString notKnown = "\n" + AppLocalizations::of(page).outcome_not_known_message();
        QVERIFY2(text.startsWith(shown) && text.endsWith(notKnown), qPrintable(text));
        // Longer than beginning and end together, so there is a reason between the two; its
        // wording is not fixed.
        QVERIFY(text.size() > shown.size() + notKnown.size());
    } else {
        QCOMPARE(text, shown);
    }
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour(colour)));
    const auto resets = requestsOf(kResetRoute);
    // One request even when the connection was dropped: the post is not repeated, as the mail may
    // have been sent already.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(resets[0].body, R"({"email":"jana@example.org"})");
    QVERIFY(resets[0].header("Authorization").isEmpty());
    // Still signed in after every row, the one with status 401 included.
    QCOMPARE(Session::instance().accessToken(), "tok-1");
}

void SignInTest::blankResetAddressKeepsTheDialog()
{
    LoginPage *page = openLoginPage();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // Nothing at all and only spaces: the second is blank once the spaces are taken off, so both
    // must be refused alike.
    for (const QString &typed : {QString(), QStringLiteral("   ")}) {
        page->findChild<QPushButton *>("forgot_password")->click();
        QVERIFY(zq::test::waitUntil([&] { return navigator->current() != page; }));
        zq::Screen *dialog = navigator->current();
        // Taken from the dialog of this round, as each round opens a new one.
        dialog->findChild<zq::FormField *>("reset_email")->setText(typed);
        dialog->findChild<QPushButton *>("send")->click();
        QVERIFY(zq::test::waitUntil(
            [&] { return m_fixture->bars().currentText() == "Please enter your email."; }));
        QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Failure));
        // The dialog stays open, so the address can be entered without starting over.
        QCOMPARE(navigator->current(), dialog);
        // The second round waits for the same words and would otherwise find the bar of the first.
        m_fixture->bars().removeCurrent();
        // Esc leaves the dialog as cancel does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(zq::test::waitUntil([&] { return navigator->current() == page; }));
    }
    // Both rounds were stopped before anything was sent.
    QVERIFY(requestsOf(kResetRoute).isEmpty());

    // Esc leaves the sign-in page too.
    QTest::keyClick(page->emailField()->input(), Qt::Key_Escape);
    // Only the home page is left.
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == 1; }));
}

void SignInTest::homePageLinks_data()
{
    // A dash leaves the key out, while an empty text is stored as such; the two are different
    // cases for the page.
    QTest::addColumn<QString>("privacy"); // "-": not stored
    QTest::addColumn<QString>("terms");
    QTest::addColumn<bool>("shown");

    QTest::newRow("both") << "https://club.example/privacy"
                          << "https://club.example/terms" << true;
    // The links come as a pair, so one address alone shows neither of them.
    QTest::newRow("only the privacy page") << "https://club.example/privacy"
                                           << "-" << false;
    // A stored but empty address counts as none, and it takes the other link away with it.
    QTest::newRow("an empty terms address") << "https://club.example/privacy"
                                            << "" << false;
    QTest::newRow("none") << "-"
                          << "-" << false;
}

void SignInTest::homePageLinks()
{
    QFETCH(QString, privacy);
    QFETCH(QString, terms);
    QFETCH(bool, shown);
    if (privacy != "-")
        CoreFixture::wait(m_fixture->preferences().setString("privacy_policy_url", privacy));
    if (terms != "-")
        CoreFixture::wait(m_fixture->preferences().setString("terms_of_service_url", terms));

    // Built after the addresses are stored, so they are there when the page decides on its links.
    auto *home = new HomePage;
    m_fixture->shell().setHome(home);
    QCoreApplication::processEvents();
    // Turns the pointer into yes or no: a link that is not wanted must not exist at all, hidden or
    // otherwise.
    QCOMPARE(bool(home->findChild<QPushButton *>("privacy_link")), shown);
    QCOMPARE(bool(home->findChild<QPushButton *>("terms_link")), shown);
}

void SignInTest::homePageWaysIn()
{
    auto *home = new HomePage;
    m_fixture->shell().setHome(home);
    QCoreApplication::processEvents();
    zq::Navigator *navigator = m_fixture->shell().navigator();

    home->findChild<QPushButton *>("sign_in_button")->click();
    QVERIFY(zq::test::waitUntil([&] { return qobject_cast<LoginPage *>(navigator->current()); }));
    // Goes back to the home page, so each way in starts from the same place.
    QVERIFY(navigator->popEntry(navigator->current()));
    QVERIFY(zq::test::waitUntil([&] { return navigator->current() == home; }));

    home->findChild<QPushButton *>("create_account_button")->click();
    // Only the depth is checked: a second screen lies on the home page, whatever its class.
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == 2; }));
    QVERIFY(navigator->popEntry(navigator->current()));
    QVERIFY(zq::test::waitUntil([&] { return navigator->current() == home; }));

    // Skip leaves no way back: the main page takes the home page's place.
    const QPointer<HomePage> guard(home);
    // The guard empties itself when the page is destroyed, and so can be asked safely after the
    // page has gone.
    home->findChild<QPushButton *>("skip_button")->click();
    QVERIFY(zq::test::waitUntil([&] { return qobject_cast<MainPage *>(navigator->current()); }));
    // One entry only, where the sign-in above ended with two: this time the main page is at the
    // bottom.
    QCOMPARE(navigator->depth(), 1);
    // No help flag was stored, and skipping does not bring up the general help by itself.
    QVERIFY(!qobject_cast<MainPage *>(navigator->current())->showGeneralHelp());
    // Awaited because the page may be deleted only when control is back in the event loop.
    QVERIFY(zq::test::waitUntil([&] { return !guard; }));
}

// Supplies main() with a QApplication; the moc output is included after it because the test class
// is declared in this source file.
QTEST_MAIN(SignInTest)
#include "tst_sign_in.moc"
