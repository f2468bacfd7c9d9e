// The launch flow: the language dialog once, the position permission, the
// first-screen table, and the whole first start of a newcomer from an empty
// store to the home page.
#include <QtTest/QtTest>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/l10n/app_localizations.h"
#include "app/launch_page.h"
#include "app/main.h"
#include "app/navigation/first_screens.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/tournament-mgmt/pre_select_website_page.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "app/tournament-mgmt/select_website_page_wrapper.h"
#include "app/tournament-view/intro_page.h"
#include "tests/support/app/first_start_fixture.h"
#include "tests/support/memory_credential_store.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::MethodReply;
using zq::test::FirstStartFixture;

namespace {

// Runs the app's launch from show() to its first screen, with FirstStartFixture supplying the
// preferences, credential store, plugin replies, clock and directory server. A test first stores
// flags, tokens and scripted answers, then calls show(), because the launch flow acts on what it
// finds at that moment. It then polls with waitUntil() until the navigator or the launch page has
// reached the expected state, and checks the stored values, the recorded plugin calls or the
// logged requests. The depth of the navigator tells whether a dialog lies above the first screen:
// 1 without, 2 with one.
const QString kGeolocation = QString::fromLatin1(zq::channels::kGeolocation);

// The same kind of screen as the one a factory makes now (the home and main
// pages are another issue's; the factories are what the launch flow calls).
bool sameKind(const QWidget *shown, std::unique_ptr<zq::Screen> reference)
{
    // Comparing the meta-objects demands the same class, not just a common base, and the object
    // name separates screens that share a class. A null on either side counts as different. The
    // reference screen is destroyed on return.
    return shown && reference && shown->metaObject() == reference->metaObject()
        && shown->objectName() == reference->objectName();
}

bool isHome(const QWidget *shown)
{
    // The unique_ptr takes ownership of the screen that the factory makes. Inside a waitUntil()
    // condition this builds and drops one reference screen per poll that gets this far.
    return sameKind(shown, std::unique_ptr<zq::Screen>(createHomeScreen()));
}

bool isMain(const QWidget *shown)
{
    return sameKind(shown, std::unique_ptr<zq::Screen>(createMainScreen(false)));
}

} // namespace

// Qt calls init() and cleanup() around each data row as well as each plain test, so a row starts
// from a new fixture and cannot see what an earlier one stored.
class LaunchFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<FirstStartFixture>(); }
    // Destroys the fixture before the next init() builds another, so two of them do not exist side
    // by side. Qt calls this after a failed test too.
    void cleanup() { m_fixture.reset(); }

    void firstScreenTable_data();
    void firstScreenTable();
    void signInSurvivesARestart_data();
    void signInSurvivesARestart();
    void aStartFetchesTheTournamentOnce();
    void firstStartJourney();
    void dismissedLanguageDialogCountsAsShown();
    void unsupportedStoredLanguageStartsInEnglish_data();
    void unsupportedStoredLanguageStartsInEnglish();
    void geolocationThatFailsOrHangsDoesNotStopTheLaunch_data();
    void geolocationThatFailsOrHangsDoesNotStopTheLaunch();
    void refusedPermissionOpensTheDialogAboveTheFirstScreen();

private:
    // What the launch page shows in its place; null while it shows its ring.
    QWidget *shown();
    // Writes a preference and returns when the write has finished, so that a following show() or
    // restart() finds it.
    void store(const QString &key, bool value);

    std::unique_ptr<FirstStartFixture> m_fixture;
};

// Looks at the bottom of the navigator's stack, so it also works while a dialog lies on top. The
// result is null if the body is not a Screen, as with the ring, and also once the launch page
// itself has been replaced. After that point tests must ask navigator()->current().
QWidget *LaunchFlowTest::shown()
{
    auto *launch = qobject_cast<LaunchPage *>(m_fixture->navigator()->at(0));
    QWidget *body = launch ? launch->body() : nullptr;
    return qobject_cast<zq::Screen *>(body);
}

void LaunchFlowTest::store(const QString &key, bool value)
{
    FirstStartFixture::wait(m_fixture->preferences().setBool(key, value));
}

// The rows fix the order of the questions: first whether the introduction was seen, then whether a
// site was chosen, and last whether there is a token for that site. An earlier "no" decides even
// if the later answers are "yes".
void LaunchFlowTest::firstScreenTable_data()
{
    QTest::addColumn<QVariant>("introSeen"); // invalid: absent
    QTest::addColumn<QVariant>("hasSelectedWebsite");
    QTest::addColumn<QString>("token"); // "(none)": none stored; "(other site)": another site's
    QTest::addColumn<QString>("screen");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << "(none)"
                                    << "intro";
    QTest::newRow("intro not seen, all else there") << QVariant(false) << QVariant(true) << "tok"
                                                    << "intro";
    QTest::newRow("no site chosen yet") << QVariant(true) << QVariant(false) << "(none)"
                                        << "pre-selection";
    // An absent site choice counts like false, and a stored token does not make up for it.
    QTest::newRow("site choice absent but a token") << QVariant(true) << QVariant() << "tok"
                                                    << "pre-selection";
    QTest::newRow("signed in") << QVariant(true) << QVariant(true) << "tok"
                               << "main";
    QTest::newRow("signed out") << QVariant(true) << QVariant(true) << "(none)"
                                << "home";
    // An empty token is really stored here, unlike "(none)", and must still count as signed out.
    QTest::newRow("an empty token") << QVariant(true) << QVariant(true) << ""
                                    << "home";
    QTest::newRow("a token of another site") << QVariant(true) << QVariant(true) << "(other site)"
                                             << "home";
}

void LaunchFlowTest::firstScreenTable()
{
    QFETCH(QVariant, introSeen);
    QFETCH(QVariant, hasSelectedWebsite);
    QFETCH(QString, token);
    QFETCH(QString, screen);

    // Without this flag the language dialog would open first and the launch page would keep its
    // ring.
    store("language_dialog_shown", true);
    // An invalid QVariant leaves the key unwritten, so absent and false are tested as separate
    // cases.
    if (introSeen.isValid())
        store("intro_seen", introSeen.toBool());
    if (hasSelectedWebsite.isValid())
        store("hasSelectedWebsite", hasSelectedWebsite.toBool());
    // The address passed to storeTokens() ties the token to a site. The row for another site
    // stores the usable text "tok", so the issuer is the one thing that can lead to the home page
    // there.
    const QString issuer
        = token == "(other site)" ? "https://other.example" : m_fixture->defaultSite();
    if (token != "(none)") {
        FirstStartFixture::wait(Session::instance().storeTokens(
            apiUriOn(issuer, "/player/login"), token == "(other site)" ? "tok" : token, QString()));
    }

    m_fixture->show();
    QVERIFY(zq::test::waitUntil([this] { return shown() != nullptr; }));
    QWidget *first = shown();
    if (screen == "intro")
        QVERIFY(qobject_cast<IntroPage *>(first));
    else if (screen == "pre-selection")
        QVERIFY(qobject_cast<PreSelectWebsitePage *>(first));
    else if (screen == "main")
        QVERIFY(isMain(first));
    else
        QVERIFY(isHome(first));

    // The launch page became that screen: nothing was pushed, no dialog is
    // open, and a granted permission was not asked for again.
    QCOMPARE(m_fixture->navigator()->depth(), 1);
    // Being in place is not enough: the screen at the bottom must also report that it has loaded.
    QVERIFY(m_fixture->navigator()->at(0)->isLoaded());
    for (const zq::test::PluginCall &call : m_fixture->plugins().callsTo(kGeolocation))
        QCOMPARE_NE(call.method, "requestPermission");
}

void LaunchFlowTest::signInSurvivesARestart_data()
{
    // Whether the system's credential store answers in the run that signs in
    // and in the next one.
    QTest::addColumn<bool>("storeAtSignIn");
    QTest::addColumn<bool>("storeAfterRestart");

    QTest::newRow("no credential store") << false << false;
    QTest::newRow("a credential store") << true << true;
    // Sign-in has to fall back to the settings file. The next start then finds the store working
    // and must move the tokens there, leaving none in the file.
    QTest::newRow("the credential store answers again") << false << true;
}

// Two runs over the same storage: the first signs in, the second must open the main page with the
// same token. Afterwards the test looks at where the tokens really lie.
void LaunchFlowTest::signInSurvivesARestart()
{
    QFETCH(bool, storeAtSignIn);
    QFETCH(bool, storeAfterRestart);
    const QString file = m_fixture->store().settingsFile();

    for (const char *key : {"language_dialog_shown", "intro_seen", "hasSelectedWebsite"})
        store(key, true);
    // Has to come before storeTokens(), because it decides whether the tokens can go to the
    // credential store or have to go to the file.
    m_fixture->store().credentials().setAvailable(storeAtSignIn);
    FirstStartFixture::wait(Session::instance().storeTokens(
        apiUriOn(m_fixture->defaultSite(), "/player/login"), "tok-signed-in", "tok-refresh"));
    store("logged_in", true);

    m_fixture->restart();
    // Set after the restart and before show(), so that the second run's launch already meets the
    // store in this state.
    m_fixture->store().credentials().setAvailable(storeAfterRestart);
    m_fixture->show();
    QVERIFY(zq::test::waitUntil([this] { return shown() != nullptr; }));
    QVERIFY(isMain(shown()));
    QCOMPARE(Session::instance().accessToken(), "tok-signed-in");

    // The file is read as raw bytes, not through the preferences, so a leftover copy under
    // whatever key would be found.
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    const QHash<QString, QString> &credentials = m_fixture->store().credentials().entries();
    if (storeAfterRestart) {
        // The credential store holds the tokens; the file keeps no copy.
        QCOMPARE(credentials.value("access_token"), "tok-signed-in");
        QCOMPARE(credentials.value("refresh_token"), "tok-refresh");
        // Both tokens begin with "tok-", so one search covers the access token and the refresh
        // token.
        QVERIFY(!bytes.contains("tok-"));
    } else {
        QVERIFY(bytes.contains("tok-signed-in"));
        // Qt reports the current user's rights in the User flags in addition to the Owner flags,
        // so those are masked out. What remains must be owner read and write alone, with no bits
        // for group or others.
        QCOMPARE(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);
    }
}

void LaunchFlowTest::aStartFetchesTheTournamentOnce()
{
    // A returning organiser with a tournament selected.
    for (const char *key : {"language_dialog_shown", "intro_seen", "hasSelectedWebsite"})
        store(key, true);
    FirstStartFixture::wait(Session::instance().storeTokens(
        apiUriOn(m_fixture->defaultSite(), "/player/login"), "tok-signed-in", "tok-refresh"));
    store("logged_in", true);
    FirstStartFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    zq::test::StandInServer &site = m_fixture->directory();
    // The directory's server also plays the tournament site here, so its request log holds what
    // the main page asks for.
    site.serveDemoTournament();

    m_fixture->show();
    QVERIFY(zq::test::waitUntil([this] { return shown() != nullptr; }));
    QVERIFY(isMain(shown()));
    const TournamentProvider &state = m_fixture->shell().state().tournament();
    // Three conditions are needed: the tournament is there, no load is running and no request is
    // still out. The first alone could hold while a second fetch is under way.
    QVERIFY(zq::test::waitUntil([&] {
        return state.tournament() && !state.isLoading() && m_fixture->clock().requestsOut() == 0;
    }));
    // Lets queued events run, since they may start further requests, and the next line waits for
    // those as well. Counting earlier could miss a duplicate fetch.
    QCoreApplication::processEvents();
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));

    int details = 0;
    int checks = 0;
    for (const zq::test::LoggedRequest &request : site.requests()) {
        // Each comparison adds 0 or 1, so the sums are the numbers of requests per route.
        details += request.route() == u"/zenqua/v1/tournament-detail/7";
        checks += request.route() == u"/zenqua/v1/check-update/7";
    }
    // The main page and its players page both reload the tournament as they
    // start; the second joins the first. The stamp is asked by that reload
    // and by the main page's first change check, whose answer only sets the
    // stamp the next checks compare with.
    QCOMPARE(details, 1);
    QCOMPARE(checks, 2);
    QVERIFY(!state.errorMessage());
}

// Plays a newcomer's first start in one go: language, permission, introduction, site choice, home
// page. Each step waits for its screen before it touches a control, because the screens arrive
// asynchronously.
void LaunchFlowTest::firstStartJourney()
{
    // The club's own site, listed by the directory of the default site.
    zq::test::StandInServer club;
    QVERIFY(club.listen());
    const QString clubSite = club.baseUrl().toString();
    // These addresses differ from the club server's own, so finding one of them stored at the end
    // shows that it came from this reply.
    club.script("/zenqua/v1/website-info",
        {.body
            = "{\"zenqua_url\": \"https://club.example/t\", \"privacy_policy_url\": "
              "\"https://club.example/p\", \"terms_of_service_url\": \"https://club.example/s\"}"});
    m_fixture->directory().script(
        "/zenqua/v1/websites", {.body = FirstStartFixture::directoryOf({clubSite})});
    m_fixture->directory().script("/zenqua/v1/websites/add", {.body = "{\"success\": true}"});
    // The permission is refused at first and granted when asked.
    m_fixture->plugins().setValue(kGeolocation, "checkPermission", 0);
    m_fixture->plugins().setValue(kGeolocation, "requestPermission", 2);

    m_fixture->show();
    zq::Navigator *navigator = m_fixture->navigator();

    // The language dialog, over the launch screen's ring.
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
    // While the dialog is open the launch page still shows its ring, so no first screen may exist
    // yet.
    QVERIFY(!shown());
    auto *german = m_fixture->shell().findChild<QPushButton *>("language_de");
    QVERIFY(german);
    german->click();

    // The permission is asked for, then the introduction shows, in German.
    QVERIFY(zq::test::waitUntil([this] {
        // The type alone is not enough: the introduction must have loaded before its skip button
        // is looked up below.
        auto *intro = qobject_cast<IntroPage *>(shown());
        return intro && intro->isLoaded();
    }));
    QCOMPARE(navigator->depth(), 1);
    QCOMPARE(m_fixture->shell().localeCode(), "de");
    QCOMPARE(m_fixture->preferences().getBool("language_dialog_shown"), std::optional<bool>(true));
    QStringList asked;
    for (const zq::test::PluginCall &call : m_fixture->plugins().callsTo(kGeolocation))
        asked << call.method;
    // Exact order and number: one check, then one request, with no repeat of either.
    QCOMPARE(asked, (QStringList{"checkPermission", "requestPermission"}));
    auto *skip = shown()->findChild<QPushButton *>("intro_skip");
    // The label is compared with the current localization, whose language was just shown to be
    // German, so a page built with the old texts would fail.
    QCOMPARE(skip->text(), AppLocalizations::current()->skip_button());
    skip->click();

    // The explanation of the site choice, then the choice itself.
    QVERIFY(zq::test::waitUntil([this] {
        auto *explanation = qobject_cast<PreSelectWebsitePage *>(shown());
        return explanation && explanation->isLoaded();
    }));
    QCOMPARE(m_fixture->preferences().getBool("intro_seen"), std::optional<bool>(true));
    shown()->findChild<QPushButton *>("pre_selection_continue")->click();
    // From here on the launch page is no longer the bottom screen, so shown() would give null and
    // the navigator is asked instead. The depth of 1 shows that the page was replaced, not
    // covered.
    QVERIFY(zq::test::waitUntil(
        [navigator] { return qobject_cast<SelectWebsitePageWrapper *>(navigator->current()); }));
    QCOMPARE(navigator->depth(), 1);
    auto *page = navigator->current()->findChild<SelectWebsitePage *>();
    QVERIFY(page);
    QVERIFY(zq::test::waitUntil([page] { return page->isLoaded(); }));

    // The club is picked from the list and confirmed.
    auto *list = page->findChild<zq::DropDown *>("website_list");
    QCOMPARE(list->count(), 1);
    list->setCurrentIndex(0);
    // The signal is emitted by hand to stand for a user's pick. The page answers by copying the
    // chosen address into the manual field, which is checked next.
    emit list->activated(0);
    QCOMPARE(page->findChild<zq::FormField *>("website_manual")->text(), clubSite);
    page->findChild<QPushButton *>("website_continue")->click();

    // The home page is the only screen; the choice and the first start's
    // flags are stored.
    QVERIFY(zq::test::waitUntil(
        [navigator] { return navigator->depth() == 1 && isHome(navigator->current()); }));
    zq::Preferences &preferences = m_fixture->preferences();
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(clubSite));
    QCOMPARE(preferences.getBool("hasSelectedWebsite"), std::optional<bool>(true));
    QCOMPARE(preferences.getBool("show_general_help_on_next_login"), std::optional<bool>(true));
    QCOMPARE(preferences.getString("zenqua_url"), std::optional<QString>("https://club.example/t"));
    // The registration must be the last request that the directory has received. A request sent to
    // it after the registration would break this check.
    const zq::test::LoggedRequest registration = m_fixture->directory().requests().last();
    QCOMPARE(registration.route(), "/zenqua/v1/websites/add");
    // The body is compared byte for byte, so the order of the keys and the lack of spaces count.
    // The old address is empty because no site had been chosen before.
    QCOMPARE(
        registration.body, QByteArray("{\"url\":\"" + clubSite.toUtf8() + "\",\"old_url\":\"\"}"));
}

void LaunchFlowTest::dismissedLanguageDialogCountsAsShown()
{
    m_fixture->show();
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
    // The key goes to the current screen, which at depth 2 is the dialog and not the launch page
    // beneath it.
    QTest::keyClick(navigator->current(), Qt::Key_Escape);

    QVERIFY(zq::test::waitUntil([this] { return qobject_cast<IntroPage *>(shown()); }));
    QCOMPARE(m_fixture->preferences().getBool("language_dialog_shown"), std::optional<bool>(true));
    QCOMPARE(m_fixture->shell().localeCode(), "en");
    // Closing the dialog sets the flag that it was shown but stores no language, since nothing was
    // chosen. The app goes on in English.
    QVERIFY(!m_fixture->preferences().contains("selected_language_code"));
}

void LaunchFlowTest::unsupportedStoredLanguageStartsInEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("an unknown code") << "xx";
    QTest::newRow("empty") << "";
    QTest::newRow("a name instead of a code") << "Deutsch";
}

// A stored code that the app does not support must not stop the launch or bring the dialog back.
// With the three flags set and no token, the expected screen is the home page.
void LaunchFlowTest::unsupportedStoredLanguageStartsInEnglish()
{
    QFETCH(QString, stored);
    FirstStartFixture::wait(m_fixture->preferences().setString("selected_language_code", stored));
    store("language_dialog_shown", true);
    store("intro_seen", true);
    store("hasSelectedWebsite", true);

    m_fixture->show();
    QVERIFY(zq::test::waitUntil([this] { return isHome(shown()); }));
    QCOMPARE(m_fixture->shell().localeCode(), "en");
    QCOMPARE(AppLocalizations::current()->localeCode(), "en");
    QCOMPARE(m_fixture->shell().layoutDirection(), Qt::LeftToRight);
    // No dialog opens, and the code is replaced only by a choice.
    QCOMPARE(m_fixture->navigator()->depth(), 1);
    // The unsupported text must survive the start unchanged, including the empty one, which is
    // still a stored value and not an absent key.
    QCOMPARE(m_fixture->preferences().getString("selected_language_code"),
        std::optional<QString>(stored));
}

void LaunchFlowTest::geolocationThatFailsOrHangsDoesNotStopTheLaunch_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("never answers") << "silent";
    QTest::newRow("answers with an error") << "error";
    QTest::newRow("is not there") << "missing";
}

// With no usable answer from the position service the launch must still reach the home page, and
// without a permission dialog, as the final depth of 1 shows. An error or a missing service lets
// it go on without moving the clock; silence costs the full time limit.
void LaunchFlowTest::geolocationThatFailsOrHangsDoesNotStopTheLaunch()
{
    QFETCH(QString, service);
    store("language_dialog_shown", true);
    store("intro_seen", true);
    store("hasSelectedWebsite", true);
    if (service == "silent")
        m_fixture->plugins().setSilent(kGeolocation, "checkPermission");
    else if (service == "error")
        m_fixture->plugins().setReply(
            kGeolocation, "checkPermission", MethodReply::error("broken", "the service broke"));
    else
        m_fixture->plugins().setReply(
            kGeolocation, "checkPermission", MethodReply::notImplemented());

    m_fixture->show();
    if (service == "silent") {
        // The flow waits for the service, but only for the bound.
        QVERIFY(zq::test::waitUntil(
            [this] { return !m_fixture->plugins().callsTo(kGeolocation).isEmpty(); }));
        QCoreApplication::processEvents();
        QVERIFY(!shown());
        // The clock runs what falls due on the way before it returns.
        m_fixture->clock().advance(zq::Settings::positionTimeoutMs() - 1);
        QVERIFY(!shown());
        m_fixture->clock().advance(1);
    }
    QVERIFY(zq::test::waitUntil([this] { return isHome(shown()); }));
    QCOMPARE(m_fixture->navigator()->depth(), 1);
}

// hasSelectedWebsite is left unset, so the first screen is the explanation of the site choice. It
// must already be in place under the dialog, not wait for it to close.
void LaunchFlowTest::refusedPermissionOpensTheDialogAboveTheFirstScreen()
{
    store("language_dialog_shown", true);
    store("intro_seen", true);
    m_fixture->plugins().setValue(kGeolocation, "checkPermission", 1);
    // The answer to the check does not settle the matter, so the permission is requested, and this
    // reply is the refusal that brings up the dialog.
    m_fixture->plugins().setValue(kGeolocation, "requestPermission", 0);

    m_fixture->show();
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
    QVERIFY(qobject_cast<PreSelectWebsitePage *>(shown()));
    auto *dialog = navigator->current()->findChild<zq::AlertDialog *>();
    QVERIFY(dialog);
    const QString title = AppLocalizations::current()->location_permission_title();
    bool titled = false;
    // The title is looked for among the dialog's labels by its localized text, so the test depends
    // neither on a label's name nor on its position.
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        titled = titled || label->text() == title;
    QVERIFY(titled);

    // Its OK closes the dialog alone.
    QPushButton *ok = nullptr;
    // The button is found by its localized text as well. It stays null if none matches, which the
    // check before the click catches.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == AppLocalizations::current()->ok_button())
            ok = button;
    }
    QVERIFY(ok);
    ok->click();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 1; }));
    // The screen beneath must still be there: OK removes one level of the stack and does not start
    // the launch flow over.
    QVERIFY(qobject_cast<PreSelectWebsitePage *>(shown()));
}

// This main creates a full QApplication, which the widgets of the launch flow need.
QTEST_MAIN(LaunchFlowTest)
#include "tst_launch_page.moc"
