// The registration page against the stand-in server: what a registration
// stores and sends (the password as typed), what a success reply that lacks
// the token or the user stores, and that a failed registration, or a success
// whose reply cannot be read, stores nothing and keeps the form.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/player-mgmt/register_page.h"
#include "app/services/session.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QLineEdit>

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

const QString kRegisterRoute = "/player/register";
// The ordinary success reply. The token "t1" and the id 31 are what the tests expect to find in
// the session and the preferences.
const QByteArray kRegistered
    = R"({"success_code":"user_registered","token":"t1","user":{"ID":31}})";
// What a registration writes to the store.
const QStringList kRegistrationKeys{
    "logged_in", "access_token", "refresh_token", "user_id", "token_site"};

// The class of the main screen, whatever the factory makes.
QByteArray mainScreenClass()
{
    // The screen is made only to read its class name and is destroyed on return; the name is
    // copied into the result first.
    std::unique_ptr<zq::Screen> screen(createMainScreen(false));
    return screen->metaObject()->className();
}

} // namespace

// Each test scripts a reply, opens the page and submits the same entries through fillIn. The
// outcome is then read from three places: the request log, the message bar, and the store together
// with the current screen. The failure tests differ mainly in how far the page got before it
// failed, and all of them require that no sign-in is stored.
class RegisterPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void registrationSignsIn_data();
    void registrationSignsIn();
    void failedRegistrationStoresNothing_data();
    void failedRegistrationStoresNothing();
    void unreadableSuccessStoresNothing_data();
    void unreadableSuccessStoresNothing();
    void expiredSessionSignsOut();
    void timeOutStoresNothing();

private:
    RegisterPage *openPage();
    void fillIn(RegisterPage *page);
    bool storesAny() const;
    QList<zq::test::LoggedRequest> requestsOf(const QString &route) const;
    bool showsMainScreen() const;

    std::unique_ptr<CoreFixture> m_fixture;
};

// The result of the push is not kept, since these tests judge the outcome by the navigator's
// current screen.
RegisterPage *RegisterPageTest::openPage()
{
    auto *page = new RegisterPage;
    m_fixture->shell().navigator()->push(page);
    QCoreApplication::processEvents();
    return page;
}

// The entries carry spaces on purpose. The request must hold "Jana" but "  pass word ", so one
// submission shows both the trimming and the password left alone, while the fields themselves must
// keep what was typed.
void RegisterPageTest::fillIn(RegisterPage *page)
{
    page->nameField()->input()->setText("  Jana ");
    page->surnameField()->input()->setText(" Nováková");
    page->emailField()->input()->setText(" jana@example.org ");
    page->passwordField()->input()->setText("  pass word ");
    // Enter in the last field submits.
    QTest::keyClick(page->passwordField()->input(), Qt::Key_Return);
}

// Asks whether a key is present, not what it holds. A key stored with an empty text or 0 counts
// too, which matters because a success without token or user stores exactly such values.
bool RegisterPageTest::storesAny() const
{
    return std::any_of(kRegistrationKeys.cbegin(), kRegistrationKeys.cend(),
        [this](const QString &key) { return m_fixture->preferences().contains(key); });
}

QList<zq::test::LoggedRequest> RegisterPageTest::requestsOf(const QString &route) const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

// The main screen is recognised by its exact class name. With no current screen the answer is
// false, and the registration page itself never counts.
bool RegisterPageTest::showsMainScreen() const
{
    const zq::Screen *current = m_fixture->shell().navigator()->current();
    return current && mainScreenClass() == current->metaObject()->className()
        && !qobject_cast<const RegisterPage *>(current);
}

// The ids are written as qint64 because Qt Test requires the type of a value to match its column;
// a plain 31 would be an int. A missing user or id is expected as 0, a missing token as an empty
// text.
void RegisterPageTest::registrationSignsIn_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("helpFlag");
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("userId");
    QTest::newRow("an ordinary registration") << kRegistered << false << "t1" << qint64(31);
    QTest::newRow("the first after choosing the site") << kRegistered << true << "t1" << qint64(31);
    // The account exists: what the reply lacks is stored empty.
    QTest::newRow("success without a token")
        << QByteArray(R"({"success_code":"user_registered","user":{"ID":31}})") << false << ""
        << qint64(31);
    QTest::newRow("success without a user")
        << QByteArray(R"({"success_code":"user_registered","token":"t1"})") << false << "t1"
        << qint64(0);
    QTest::newRow("success with a user without id")
        << QByteArray(R"({"success_code":"user_registered","token":"t1","user":{}})") << false
        << "t1" << qint64(0);
}

void RegisterPageTest::registrationSignsIn()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, helpFlag);
    QFETCH(QString, token);
    QFETCH(qint64, userId);
    zq::Preferences &preferences = m_fixture->preferences();
    // Set before the page opens, as left by an earlier choice of site. A successful registration
    // must remove it, which is checked below.
    if (helpFlag)
        CoreFixture::wait(preferences.setBool("show_general_help_on_next_login", true));
    // The delay keeps the request open while the test checks the busy button and presses it a
    // second time.
    m_fixture->server().script(kRegisterRoute, {.body = reply, .delayMs = 200});
    RegisterPage *page = openPage();
    fillIn(page);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kRegisterRoute).size() == 1; }));
    // One press, one request.
    QVERIFY(page->registerButton()->isBusy());
    page->registerButton()->click();

    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(zq::test::waitUntil([&] { return showsMainScreen(); }));
    QCOMPARE(navigator->depth(), 2); // the registration page is replaced
    // The press on the busy button must not have sent a second registration.
    QCOMPARE(requestsOf(kRegisterRoute).size(), 1);

    const auto request = requestsOf(kRegisterRoute).first();
    QCOMPARE(request.method, "POST");
    // Names and address trimmed; the password exactly as typed.
    QCOMPARE(request.body,
        QString(R"({"email":"jana@example.org","name":"Jana","surname":"Nováková",)"
                R"("password":"  pass word "})")
            .toUtf8());
    QCOMPARE(request.header("Content-Type"), "application/json");
    // Registration happens before there is a session, so the request must carry no token.
    QVERIFY(request.header("Authorization").isEmpty());
    // The value changes from run to run, so it is only required to be there.
    QVERIFY(!request.queryValue("ts").isEmpty());

    QCOMPARE(Session::instance().accessToken(), token);
    // Compared as an optional: a reply without an id must still store the key with 0, and a
    // missing key would fail here.
    QCOMPARE(preferences.getInt("user_id"), std::optional<qint64>(userId));
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(true));
    QVERIFY(!preferences.contains("show_general_help_on_next_login"));
    QCOMPARE(m_fixture->bars().currentText(), "User successfully registered and logged in.");
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Success);
}

// Two sources of the text: a known error code is turned into the app's own wording, while a reply
// with just a message is shown in the server's words.
void RegisterPageTest::failedRegistrationStoresNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown"); // in the red bar

    QTest::newRow("the address is taken")
        << 400 << QByteArray(R"({"error_code":"registration_email_exists"})")
        << "A user with this email already exists.";
    QTest::newRow("a refusal in the server's words")
        << 422 << QByteArray(R"({"message":"Password too short"})") << "Password too short";
}

void RegisterPageTest::failedRegistrationStoresNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);

    // Set so that the test can show that a failed registration leaves it for the next try, whereas
    // a successful one removes it.
    CoreFixture::wait(m_fixture->preferences().setBool("show_general_help_on_next_login", true));
    m_fixture->server().script(kRegisterRoute, {.status = status, .body = reply});
    RegisterPage *page = openPage();
    fillIn(page);

    // Both conditions are needed. The button is also not busy before the submission starts, so
    // only the bar proves that an answer was handled.
    QVERIFY(zq::test::waitUntil(
        [&] { return !page->registerButton()->isBusy() && m_fixture->bars().isShowing(); }));
    QCOMPARE(m_fixture->bars().currentText(), shown);
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
    // Reported once: no success text before or after it.
    QCOMPARE(m_fixture->bars().waitingCount(), 0);
    QVERIFY(!storesAny());
    QCOMPARE(m_fixture->preferences().getBool("show_general_help_on_next_login"),
        std::optional<bool>(true));
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    // The spaces are still there: trimming applies to the values sent, not to the fields.
    QCOMPARE(page->nameField()->text(), "  Jana ");
    QCOMPARE(page->passwordField()->text(), "  pass word ");

    // Another try runs as the first would have.
    m_fixture->server().script(kRegisterRoute, {.body = kRegistered});
    // Nothing is typed again, so this also shows that the kept entries are enough for a second
    // submission. The log then holds two requests, the refused one and this one.
    page->registerButton()->click();
    QVERIFY(zq::test::waitUntil([&] { return showsMainScreen(); }));
    QCOMPARE(Session::instance().accessToken(), "t1");
    QCOMPARE(requestsOf(kRegisterRoute).size(), 2);
}

// Rows with an `announced` text are JSON with the success code, so the success is shown before the
// token or the id turns out to be unreadable. The HTML reply fails earlier, at parsing, and only
// the error appears. The id "31" is refused and not converted, because it is a text.
void RegisterPageTest::unreadableSuccessStoresNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("announced"); // the success text shown first; empty: none
    QTest::addColumn<QString>("shown"); // then
    const QString registered = "User successfully registered and logged in.";
    QTest::newRow("the id as text")
        << QByteArray(R"({"success_code":"user_registered","token":"t1","user":{"ID":"31"}})")
        << registered
        << "Network error during registration: the registered user's id is not an integer of 64 "
           "bits";
    QTest::newRow("a token that is no text")
        << QByteArray(R"({"success_code":"user_registered","token":5,"user":{"ID":31}})")
        << registered
        << "Network error during registration: the registration reply's token is not a text";
    QTest::newRow("no JSON") << QByteArray("<html>welcome</html>") << QString()
                             << "Network error during registration: the reply is not JSON "
                                "(status 200)";
}

void RegisterPageTest::unreadableSuccessStoresNothing()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, announced);
    QFETCH(QString, shown);

    m_fixture->server().script(kRegisterRoute, {.body = reply});
    RegisterPage *page = openPage();
    fillIn(page);

    zq::MessageBarHost &bars = m_fixture->bars();
    QVERIFY(
        zq::test::waitUntil([&] { return !page->registerButton()->isBusy() && bars.isShowing(); }));
    if (!announced.isEmpty()) {
        QCOMPARE(bars.currentText(), announced);
        QCOMPARE(bars.currentColour(), zq::BarColour::Success);
        // The error waits behind the success text. Removing the current bar brings it up at once,
        // without waiting for the first to run out; after that the queue must be empty.
        QCOMPARE(bars.waitingCount(), 1);
        bars.removeCurrent();
    }
    // Never "Error creating account.": the account exists.
    QCOMPARE(bars.currentText(), shown);
    QCOMPARE(bars.waitingCount(), 0);
    // The token and the id are checked before anything is written: in the first row the token "t1"
    // is readable, yet not even that is stored.
    QVERIFY(!storesAny());
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    QCOMPARE(page->nameField()->text(), "  Jana ");
}

// A 401 is not treated like other refusals, which keep the form: the page is taken off, just one
// screen remains, and the bar has its own colour for an expired session.
void RegisterPageTest::expiredSessionSignsOut()
{
    m_fixture->server().script(
        kRegisterRoute, {.status = 401, .body = R"({"message":"Unauthorized"})"});
    fillIn(openPage());
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentColour() == zq::BarColour::Expired; }));
    QCOMPARE(navigator->depth(), 1);
    QVERIFY(!qobject_cast<RegisterPage *>(navigator->current()));
    QVERIFY(Session::instance().accessToken().isEmpty());
    QVERIFY(!m_fixture->preferences().contains("user_id"));
}

void RegisterPageTest::timeOutStoresNothing()
{
    m_fixture->server().script(kRegisterRoute, {.body = kRegistered, .delayMs = 1500});
    // Set up before the page opens, so that the signal for the late reply cannot be missed.
    QSignalSpy replied(&m_fixture->server(), &zq::test::StandInServer::replySent);
    RegisterPage *page = openPage();
    fillIn(page);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kRegisterRoute).size() == 1; }));
    QVERIFY(page->registerButton()->isBusy());

    // Moves the fixture's clock one second past the limit for a POST, so the time-out comes
    // without a real wait. The server's reply is scripted for 1500 ms and has not been sent when
    // the client gives up.
    m_fixture->clock().advance(zq::Settings::postTimeoutMs() + 1000);
    QVERIFY(zq::test::waitUntil([&] { return !page->registerButton()->isBusy(); }));
    // The account may exist now: the text says that nobody knows.
    const QString shown = m_fixture->bars().currentText();
    QVERIFY2(shown.startsWith("Network error during registration: ")
            && shown.endsWith("\n" + AppLocalizations::of(page).outcome_not_known_message()),
        qPrintable(shown));
    // Neither the success nor the failure colour, in keeping with an outcome that is not known.
    QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Default);
    // The late reply goes nowhere: the client has hung up, and nothing changed.
    QVERIFY(zq::test::waitUntil([&] { return !replied.isEmpty(); }));
    QCOMPARE(replied.first().at(0).value<zq::test::LoggedRequest>().route(), kRegisterRoute);
    QCOMPARE(replied.first().at(2).toBool(), false);
    // Checked only after the server has tried to send its reply. That reply is a valid
    // registration with token and id, so handling it late would leave keys behind.
    QVERIFY(!storesAny());
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    QCOMPARE(page->emailField()->text(), " jana@example.org ");
}

QTEST_MAIN(RegisterPageTest)
#include "tst_register_page.moc"
