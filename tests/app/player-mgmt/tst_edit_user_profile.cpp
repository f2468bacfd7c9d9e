// The profile page against the stand-in server: the profile it shows, the
// change it sends (and the ones the form refuses), and the deletion that ends
// the session.
#include <QtTest/QtTest>

#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/player-mgmt/edit_user_profile.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_provider.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

// The same constants key the scripted replies and filter the request log, so a script and the
// check that follows it always mean the same route.
const QString kGetRoute = "/zenqua/v1/get-profile";
const QString kEditRoute = "/zenqua/v1/edit-profile";
const QString kDeleteRoute = "/zenqua/v1/delete-profile";
// The profile most tests load. saveSendsTheChange leaves the last name alone and expects
// "Nováková" back in the body it sends, so a change here also changes that expectation.
const QByteArray kProfile = R"({"success":true,"user":{"ID":31,"email":"jana@example.org",
    "first_name":"Jana","last_name":"Nováková","display_name":"Jana N."}})";

} // namespace

// A test that needs a reply scripts it before it opens the page, because the page starts loading
// as soon as it is pushed. It then polls with waitUntil and checks several sides of the outcome:
// what the page and the message bar show, what the server logged, and what the navigator, the
// page's result or the preferences hold.
class EditProfileTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts in the data tables are English literals, so the English texts have to be
    // in place before the first test runs.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    // Qt Test runs init and cleanup around every data row, also after a failed one, so no row sees
    // the server log, preferences or screens of the row before.
    void cleanup() { m_fixture.reset(); }

    void loadFillsTheForm_data();
    void loadFillsTheForm();
    void refusedLoad_data();
    void refusedLoad();
    void noTokenSendsNothing();
    void saveSendsTheChange_data();
    void saveSendsTheChange();
    void refusedSaveKeepsThePage_data();
    void refusedSaveKeepsThePage();
    void formRefusesBeforeSending_data();
    void formRefusesBeforeSending();
    void deletionEndsTheSession();
    void refusedDeletionKeepsTheSession_data();
    void refusedDeletionKeepsTheSession();

private:
    // Opens the page over the first screen; its result lands in m_result.
    EditProfilePage *openPage();
    QList<zq::test::LoggedRequest> requestsOf(const QString &route) const;
    void confirmDeletion(EditProfilePage *page);
    // The bar shows `shown`; after a request that got no reply, `shown` is
    // its start and the bar ends by saying that the outcome is not known.
    void verifyShown(const QString &shown, bool noReply);

    std::unique_ptr<CoreFixture> m_fixture;
    // The result of the page opened by this test; a page of an earlier test
    // completes into its own.
    std::shared_ptr<std::optional<QVariant>> m_result;
    // Holds the coroutine started by the latest openPage. Nothing awaits it: tests poll m_result
    // instead.
    QCoro::Task<void> m_waiter;
};

// Stores the token "a1", which the tests later expect as "Bearer a1". The result holder is made
// anew and not just cleared: a waiter left from an earlier test still shares the old one and so
// cannot write into this test's result.
void EditProfileTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_fixture->storeToken("a1");
    m_result = std::make_shared<std::optional<QVariant>>();
}

EditProfilePage *EditProfileTest::openPage()
{
    auto *page = new EditProfilePage;
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The pointers are passed as parameters and not captured. Parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, a temporary that is gone once
    // this statement ends, long before push completes.
    m_waiter = [](zq::Navigator *navigator, zq::Screen *page,
                   std::shared_ptr<std::optional<QVariant>> result) -> QCoro::Task<void> {
        *result = co_await navigator->push(page);
    }(navigator, page, m_result);
    // Lets the events queued by the push run, so that the caller finds the page already shown and
    // its load under way.
    QCoreApplication::processEvents();
    return page;
}

// Reads the whole log anew at each call, so it can be polled inside waitUntil until an expected
// request turns up. The order of the log is kept.
QList<zq::test::LoggedRequest> EditProfileTest::requestsOf(const QString &route) const
{
    QList<zq::test::LoggedRequest> found;
    for (const auto &request : m_fixture->server().requests()) {
        if (request.route() == route)
            found.append(request);
    }
    return found;
}

// With `noReply` the text has three parts: `shown`, some detail of the error, and on a new line
// the sentence that the outcome is not known. A failed check returns from this helper only; the
// calling test runs on, already marked as failed.
void EditProfileTest::verifyShown(const QString &shown, bool noReply)
{
    const QString text = m_fixture->bars().currentText();
    if (!noReply) {
        QCOMPARE(text, shown);
        return;
    }
    const QString notKnown = "\n" + AppLocalizations::of(nullptr).outcome_not_known_message();
    QVERIFY2(text.startsWith(shown) && text.endsWith(notKnown), qPrintable(text));
    // Asks for some detail between the two parts. A bar with just "Network error: " and the
    // closing sentence passes the check above, but its size equals the sum and fails here.
    QVERIFY(text.size() > shown.size() + notKnown.size());
}

// Goes through the dialog as a user would: press the page's button, wait for the modal route,
// press its button named "delete". It returns right after that press, so callers have to wait for
// the outcome themselves.
void EditProfileTest::confirmDeletion(EditProfilePage *page)
{
    page->deleteButton()->click();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The dialog must be the current route before the button is looked up, since the search below
    // starts from whatever is current, and until then that is the page itself.
    QVERIFY(
        zq::test::waitUntil([&] { return qobject_cast<zq::ModalRoute *>(navigator->current()); }));
    auto *remove = navigator->current()->findChild<QPushButton *>("delete");
    QVERIFY(remove);
    remove->click();
}

// The two reply shapes the page has to read: the profile under "user" with "email", and under
// "data" with "user_email". Both must fill the same fields.
void EditProfileTest::loadFillsTheForm_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("firstName");

    QTest::newRow("under user") << kProfile << "jana@example.org"
                                << "Jana";
    QTest::newRow("under data, with user_email")
        << QByteArray(R"({"success":true,"data":{"user_email":"old@example.org",
               "first_name":"Ana","last_name":"B","display_name":"AB"}})")
        << "old@example.org"
        << "Ana";
}

void EditProfileTest::loadFillsTheForm()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, email);
    QFETCH(QString, firstName);

    // The delay holds the reply back long enough for the next checks to see the page still
    // working, with its save button hidden.
    m_fixture->server().script(kGetRoute, {.body = reply, .delayMs = 100});
    EditProfilePage *page = openPage();
    QVERIFY(page->isWorking());
    QVERIFY(!page->saveButton()->isVisible());
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    QVERIFY(!page->isWorking());
    QVERIFY(page->saveButton()->isVisible());
    QCOMPARE(page->emailField()->text(), email);
    // The address is shown but cannot be edited, which fits the save request: its body carries no
    // address.
    QVERIFY(page->emailField()->input()->isReadOnly());
    QCOMPARE(page->firstNameField()->text(), firstName);

    const auto requests = requestsOf(kGetRoute);
    // Exactly one request: the page loads once on opening and does not ask again after the reply.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, "GET");
    QCOMPARE(requests[0].header("Authorization"), "Bearer a1");
    QVERIFY(requests[0].header("Content-Type").isEmpty());
}

// `shown` is compared as the start of the bar's text, because the "Network error: " row goes on
// with a detail. The rows show that the profile and a true "success" are both needed: either one
// alone gives "Failed to load profile."
void EditProfileTest::refusedLoad_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");

    QTest::newRow("refused with a message")
        << 200 << QByteArray(R"({"success":false,"message":"No such user"})") << "No such user";
    QTest::newRow("refused without one")
        << 200 << QByteArray(R"({"success":false})") << "Failed to load profile.";
    QTest::newRow("success but no profile")
        << 200 << QByteArray(R"({"success":true})") << "Failed to load profile.";
    QTest::newRow("a profile without success")
        << 200 << QByteArray(R"({"user":{"email":"a@b"}})") << "Failed to load profile.";
    // The number 5 where a text belongs is reported as an error of reading the reply, not as a
    // refusal, although "success" is true.
    QTest::newRow("a name that is no text")
        << 200 << QByteArray(R"({"success":true,"user":{"first_name":5}})") << "Network error: ";
    // The error code decides the text even under status 500; there is no separate wording for the
    // status here.
    QTest::newRow("a server failure")
        << 500 << QByteArray(R"({"error_code":"registration_email_exists"})")
        << "A user with this email already exists.";
}

void EditProfileTest::refusedLoad()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);

    m_fixture->server().script(kGetRoute, {.status = status, .body = reply});
    EditProfilePage *page = openPage();
    // isLoaded() turns true after a failed load too: it says that loading is over, not that a
    // profile arrived.
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    QVERIFY2(m_fixture->bars().currentText().startsWith(shown),
        qPrintable(m_fixture->bars().currentText()));
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    QVERIFY(page->emailField()->text().isEmpty());
    // The form stays usable after a failed load: the page is still open, its address is empty and
    // the save button is there.
    QVERIFY(page->saveButton()->isVisible());
}

// Without a token both the load and the confirmed deletion must end without a request, and the
// page must stay open.
void EditProfileTest::noTokenSendsNothing()
{
    // Takes away the token that init stored. This has to be finished before the page opens, since
    // the load starts at once.
    CoreFixture::wait(m_fixture->preferences().remove("access_token"));
    EditProfilePage *page = openPage();
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    QVERIFY(page->saveButton()->isVisible());
    confirmDeletion(page);
    QVERIFY(zq::test::waitUntil([&] { return !page->isWorking(); }));
    QCoreApplication::processEvents();
    // Looks at the whole log and not at one route, so it covers the load and the deletion
    // together.
    QVERIFY(m_fixture->server().requests().isEmpty());
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
}

void EditProfileTest::saveSendsTheChange_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");

    // The closing brace is left off so that each row can end the body in its own way: with "}"
    // alone, or with the two password members first. The body is compared byte for byte, so the
    // order of the members counts, and so do the spaces in " Jana ", which are sent as typed.
    const QByteArray names = R"({"first_name":" Jana ","last_name":"Nováková","display_name":"JN")";
    // With both password fields empty, the body has no password members at all, rather than empty
    // ones.
    QTest::newRow("names only") << ""
                                << "" << QByteArray(R"({"success":true,"message":"Saved."})")
                                << names + "}"
                                << "Saved.";
    // The reply "{}" has neither "success" nor a message. It still counts as saved, and the page
    // falls back on its own text.
    QTest::newRow("a new password, with its spaces")
        << " new pw "
        << " new pw " << QByteArray("{}")
        << names + R"(,"password":" new pw ","password_repeat":" new pw "})"
        << "Profile updated successfully.";
}

void EditProfileTest::saveSendsTheChange()
{
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);

    m_fixture->server().script(kGetRoute, {.body = kProfile});
    m_fixture->server().script(kEditRoute, {.body = reply, .delayMs = 100});
    EditProfilePage *page = openPage();
    // The load fills the fields, so the edits must wait for it; a later reply could replace what
    // was typed.
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    page->firstNameField()->input()->setText(" Jana ");
    page->displayNameField()->input()->setText("JN");
    page->newPasswordField()->input()->setText(password);
    page->repeatPasswordField()->input()->setText(repeat);
    QTest::keyClick(page->displayNameField()->input(), Qt::Key_Return);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kEditRoute).size() == 1; }));
    // The reply is held back for 100 ms, so the save is still running here and the second Return
    // below falls within it.
    QVERIFY(page->saveButton()->isBusy());
    // One press, one request.
    QTest::keyClick(page->displayNameField()->input(), Qt::Key_Return);

    QVERIFY(zq::test::waitUntil([&] { return m_result->has_value(); }));
    // The first star follows the shared pointer, the second opens the optional. A saved profile
    // closes the page with true, which tells it from the invalid value that a deletion leaves.
    QCOMPARE(**m_result, QVariant(true));
    QCOMPARE(m_fixture->shell().navigator()->current(), m_fixture->first());
    QCOMPARE(m_fixture->bars().currentText(), shown);
    const auto request = requestsOf(kEditRoute).first();
    // Counted only after the page has closed, so a second request caused by the second Return
    // would be in the log by now.
    QCOMPARE(requestsOf(kEditRoute).size(), 1);
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Authorization"), "Bearer a1");
    QCOMPARE(request.header("Content-Type"), "application/json");
}

// Status -1 is a mark for the test and no HTTP status: the test turns any negative status into a
// dropped connection and then expects the longer "not known" text.
void EditProfileTest::refusedSaveKeepsThePage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");

    QTest::newRow("success false with status 200")
        << 200 << QByteArray(R"({"success":false,"message":"Display name taken"})")
        << "Display name taken";
    QTest::newRow("success false without a message")
        << 200 << QByteArray(R"({"success":false})") << "Operation failed";
    QTest::newRow("a refusal status")
        << 400 << QByteArray(R"({"error_code":"profile_passwords_do_not_match"})")
        << "Passwords do not match.";
    // A body that says success is not enough: under 201 the same reply that would pass with 200 is
    // treated as a refusal.
    QTest::newRow("success with another status")
        << 201 << QByteArray(R"({"success":true})") << "Operation failed";
    // No reply (status -1): the profile may have been saved, and nobody knows.
    QTest::newRow("the connection drops") << -1 << QByteArray() << "Network error: ";
}

void EditProfileTest::refusedSaveKeepsThePage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);

    m_fixture->server().script(kGetRoute, {.body = kProfile});
    m_fixture->server().script(
        kEditRoute, {.status = status, .body = reply, .dropConnection = status < 0});
    EditProfilePage *page = openPage();
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    page->lastNameField()->input()->setText("Nová");
    page->saveButton()->click();
    // Comes before the wait for isWorking() to be false, which also holds before a save has begun.
    // The logged request proves that it did begin.
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kEditRoute).size() == 1; }));
    QVERIFY(zq::test::waitUntil([&] { return !page->isWorking(); }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    verifyShown(shown, status < 0);
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    QVERIFY(!m_result->has_value());
    // The typed "Nová" is kept; the loaded "Nováková" does not come back, so the user can try
    // again without typing anew.
    QCOMPARE(page->lastNameField()->text(), "Nová");
}

// Each row breaks one rule and names the single field that must carry the error, with its exact
// text.
void EditProfileTest::formRefusesBeforeSending_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("field"); // the field in error
    QTest::addColumn<QString>("error");

    // Three spaces count as blank, although a name with other characters is sent with its spaces.
    QTest::newRow("a blank first name") << "   "
                                        << ""
                                        << ""
                                        << "first_name"
                                        << "First name is required";
    QTest::newRow("a password without its repetition") << "Jana"
                                                       << "secret"
                                                       << ""
                                                       << "repeat_password"
                                                       << "Please repeat the new password";
    // The two entries are compared without trimming: "secret" and "secret " differ by one space,
    // and that is enough.
    QTest::newRow("a repetition that differs") << "Jana"
                                               << "secret"
                                               << "secret "
                                               << "repeat_password"
                                               << "Passwords do not match";
    // The repetition is checked even when the password is empty, so a lone repetition cannot pass
    // as "no new password".
    QTest::newRow("a repetition without a password") << "Jana"
                                                     << ""
                                                     << "secret"
                                                     << "repeat_password"
                                                     << "Passwords do not match";
}

void EditProfileTest::formRefusesBeforeSending()
{
    QFETCH(QString, firstName);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, field);
    QFETCH(QString, error);

    m_fixture->server().script(kGetRoute, {.body = kProfile});
    // Makes a wrongly sent change visible: "{}" counts as saved, so the page would close and the
    // last check would fail as well.
    m_fixture->server().script(kEditRoute, {.body = "{}"});
    EditProfilePage *page = openPage();
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    page->firstNameField()->input()->setText(firstName);
    page->newPasswordField()->input()->setText(password);
    page->repeatPasswordField()->input()->setText(repeat);
    // Both ways to submit are tried, Return in the last field and the button, and neither may get
    // past the form's checks.
    QTest::keyClick(page->repeatPasswordField()->input(), Qt::Key_Return);
    page->saveButton()->click();
    QCoreApplication::processEvents();
    // Waits until no request is out before the log is read, so that an empty log is not just a log
    // read too early.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));

    QVERIFY(requestsOf(kEditRoute).isEmpty());
    auto *inError = page->findChild<zq::FormField *>(field);
    QVERIFY(inError);
    QCOMPARE(inError->error(), error);
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
}

// Sets up a signed-in user with a tournament both loaded and cached, deletes the profile, and then
// checks that each trace is gone: screens, stored keys, cache and the tournament in memory.
void EditProfileTest::deletionEndsTheSession()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.serveDemoTournament();
    CoreFixture::wait(m_fixture->preferences().setInt("user_id", 31));
    CoreFixture::wait(m_fixture->preferences().setString("user_email", "jana@example.org"));
    CoreFixture::wait(m_fixture->preferences().setBool("logged_in", true));
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    QVERIFY(QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7)));
    // Makes sure that the cache entry exists beforehand; otherwise its absence at the end would
    // prove nothing.
    QVERIFY(m_fixture->preferences().contains(TournamentDataService::cacheKey(7)));

    server.script(kGetRoute, {.body = kProfile});
    server.script(kDeleteRoute, {.body = R"({"success":true})"});
    EditProfilePage *page = openPage();
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    confirmDeletion(page);

    zq::Navigator *navigator = m_fixture->shell().navigator();
    QVERIFY(zq::test::waitUntil([&] { return navigator->depth() == 1; }));
    // The expected class is read from a throwaway screen made by the same factory, so the test
    // need not name it. The last condition asks for a new screen: the fixture's first one does not
    // count, even if its class is the same.
    QVERIFY(zq::test::waitUntil([&] {
        return navigator->current()
            && navigator->current()->metaObject()->className()
            == QByteArray(
                std::unique_ptr<zq::Screen>(createHomeScreen())->metaObject()->className())
            && navigator->current() != m_fixture->first();
    }));
    QVERIFY(zq::test::waitUntil([&] { return m_result->has_value(); }));
    // The page's push completes although the page was not closed by a save, and it does so with an
    // invalid value instead of true.
    QVERIFY(!(*m_result)->isValid());
    QCOMPARE(m_fixture->bars().currentText(), "Profile deleted successfully.");

    const auto requests = requestsOf(kDeleteRoute);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, "POST");
    QCOMPARE(requests[0].header("Authorization"), "Bearer a1");
    QVERIFY(requests[0].body.isEmpty());

    zq::Preferences &preferences = m_fixture->preferences();
    for (const char *key : {"access_token", "refresh_token", "token_site", "user_id", "user_email"})
        QVERIFY2(!preferences.contains(key), key);
    QVERIFY(!preferences.contains(TournamentDataService::cacheKey(7)));
    // This key is not removed like the others but stays with the value false.
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(false));
    QVERIFY(!m_fixture->appState().tournament().tournament());
}

void EditProfileTest::refusedDeletionKeepsTheSession_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");

    QTest::newRow("refused with a message")
        << QByteArray(R"({"success":false,"message":"Administrators stay"})")
        << "Administrators stay";
    // "success" must be the JSON value true; the text "true" is taken as a refusal.
    QTest::newRow("success as text")
        << QByteArray(R"({"success":"true"})") << "Failed to delete profile.";
    // No reply (an empty one here): the account may be gone, and nobody knows.
    QTest::newRow("the connection drops") << QByteArray() << "Network error: ";
}

void EditProfileTest::refusedDeletionKeepsTheSession()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);

    m_fixture->server().script(kGetRoute, {.body = kProfile});
    // An empty reply in the data row stands for a dropped connection, so no separate column is
    // needed.
    m_fixture->server().script(kDeleteRoute, {.body = reply, .dropConnection = reply.isEmpty()});
    EditProfilePage *page = openPage();
    QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
    confirmDeletion(page);
    QVERIFY(zq::test::waitUntil([&] { return requestsOf(kDeleteRoute).size() == 1; }));
    QVERIFY(zq::test::waitUntil([&] { return !page->isWorking(); }));
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    verifyShown(shown, reply.isEmpty());
    QCOMPARE(m_fixture->shell().navigator()->current(), page);
    // A refused deletion, or one with unknown outcome, must leave the user signed in with the
    // token from init.
    QCOMPARE(Session::instance().accessToken(), "a1");
}

QTEST_MAIN(EditProfileTest)
#include "tst_edit_user_profile.moc"
