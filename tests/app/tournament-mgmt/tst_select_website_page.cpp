// The site choice page: the position and the directory requests (newest
// reply wins), choosing from the list, confirming a typed or listed address
// or the default site on every road, the change of site that signs out, the
// details and help dialogs, and leaving the page without a choice.
#include <QtTest/QtTest>

#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtCore/QCborMap>

#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/navigation/first_screens.h"
#include "app/providers/locale_provider.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "tests/support/app/first_start_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/leftover_work.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

using namespace zq::app;

using zq::MethodReply;
using zq::test::FirstStartFixture;
using zq::test::LoggedRequest;
using zq::test::ScriptedReply;

namespace {

const QString kGeolocation = QString::fromLatin1(zq::channels::kGeolocation);
// The directory route is a prefix of the registration route, so requests are told apart by
// comparing the whole route, never by its beginning.
const QString kDirectoryRoute = "/zenqua/v1/websites";
const QString kRegistrationRoute = "/zenqua/v1/websites/add";
const QString kInfoRoute = "/zenqua/v1/website-info";
// Enough for a site to count as readable: a pages address and a null privacy address. The pages
// address differs from the one confirmation() stores beforehand, so that test can tell whose pages
// are kept.
const QByteArray kInfo
    = "{\"zenqua_url\": \"https://club.example/t\", \"privacy_policy_url\": null}";

// The data functions call this before init() has built the fixture for their rows, so current()
// must already point to a localization then. A row holds the text in the language current at that
// moment, and the test later compares the message bar with it.
const AppLocalizations &texts()
{
    return *AppLocalizations::current();
}

} // namespace

// Each row gets its own app, directory server and club site from init(). A test first scripts the
// replies it needs, then opens the page, acts on its widgets and reads the outcome from the
// servers' logs, the preferences, the message bar and the navigator's depth. Scripts must come
// before the page is opened, because opening it already sends the first directory request.
class SiteChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstDirectoryRequest();
    void positionFallback_data();
    void positionFallback();
    void eachChangeOfTheSearchSendsItsText();
    void newestSearchWins();
    void replyWithAnUnreadableEntryKeepsTheList();
    void choosingAnEntry();
    void theKeysChooseTheHighlightedEntry_data();
    void theKeysChooseTheHighlightedEntry();
    void confirmation_data();
    void confirmation();
    void confirmationWithoutConnection();
    void confirmationStripsOneSlashAndSendsTheOldAddress();
    void theBusyIndicatorIsANamedDialog();
    void skip_data();
    void skip();
    void changeOfSiteSignsOutAndKeepsTheTokenHome_data();
    void changeOfSiteSignsOutAndKeepsTheTokenHome();
    void escOrBackLeavesWithoutChoice_data();
    void escOrBackLeavesWithoutChoice();
    void backspaceInTheAddressEditsIt();
    void detailsDialog();
    void helpLinkOpensThePluginPage_data();
    void helpLinkOpensThePluginPage();
    void languageChangeKeepsWhatWasTyped();

private:
    // The page opened over a first screen, as the main page's menu opens it,
    // with its first directory reply in.
    SelectWebsitePage *openPage();
    // Takes the name of the form field, not of the line edit inside it. Null if the page has no
    // such field; m_page itself must be alive.
    QLineEdit *field(const char *name) const;
    QPushButton *button(const char *name) const;
    zq::DropDown *list() const;
    // The searches the directory was asked for, in order.
    QStringList searches() const;
    QString barText() { return m_fixture->shell().messageBars()->currentText(); }
    // Waits, because most messages follow a reply. The whole text must match, so a message with an
    // extra line, such as the note on an unknown outcome, does not pass for the shorter one.
    bool barShows(const QString &text)
    {
        return zq::test::waitUntil([&] { return barText() == text; });
    }
    void chooseFirst();

    std::unique_ptr<FirstStartFixture> m_fixture;
    std::unique_ptr<zq::test::StandInServer> m_club;
    // The navigator shows the page and may destroy it while a test waits. The guarded pointer then
    // reads as null instead of dangling.
    QPointer<SelectWebsitePage> m_page;
    // How often the page called back to report a finished choice. Zero at the end of a test shows
    // that the page only stored, refused or dropped the choice.
    int m_selected = 0;
};

// The scripts set here make the plain road succeed: the club's configuration can be read, the
// directory accepts a registration and a position is found. A test that needs another outcome
// scripts the same route or method again before it opens the page.
void SiteChoiceTest::init()
{
    m_fixture = std::make_unique<FirstStartFixture>();
    m_club = std::make_unique<zq::test::StandInServer>();
    QVERIFY(m_club->listen());
    m_club->script(kInfoRoute, {.body = kInfo});
    m_fixture->directory().script(kRegistrationRoute, {.body = "{\"success\": true}"});
    // Differs from the fallback position of 50.0 and 15.0, so the coordinates in a request show
    // which of the two was used.
    m_fixture->plugins().setValue(kGeolocation, "getCurrentPosition",
        QCborMap{{QStringLiteral("latitude"), 49.2}, {QStringLiteral("longitude"), 16.61},
            {QStringLiteral("accuracy"), 5.0}, {QStringLiteral("timestamp"), 0}});
    m_selected = 0;
}

void SiteChoiceTest::cleanup()
{
    // The app goes first, so that the page is no longer there when the club's server goes.
    m_fixture.reset();
    m_club.reset();
    // The environment belongs to the whole process and outlives the fixture. It is cleared here
    // and not in the test that sets it, because a failed check there returns at once and later
    // tests would inherit the dead address.
    qunsetenv("ZQ_DIRECTORY_REGISTRATION_ENDPOINT");
    // A search typed last may still be on its way.
    QVERIFY(zq::test::endLeftoverWork());
}

// Leaves two screens on the navigator, "first" and the page, so depth 2 means that the page
// stayed, 1 that it was left and 3 that a dialog is open over it. QVERIFY returns without a value
// and cannot be used in this function, so a page that does not load gives a warning only.
SelectWebsitePage *SiteChoiceTest::openPage()
{
    auto *first = new zq::Screen;
    first->setObjectName("first");
    m_fixture->show(first);
    m_page = new SelectWebsitePage([this] { ++m_selected; });
    m_fixture->navigator()->push(m_page);
    if (!zq::test::waitUntil([this] { return m_page && m_page->isLoaded(); }))
        qWarning("the site choice page did not load");
    return m_page;
}

QLineEdit *SiteChoiceTest::field(const char *name) const
{
    auto *formField = m_page->findChild<zq::FormField *>(QString::fromLatin1(name));
    return formField ? formField->input() : nullptr;
}

QPushButton *SiteChoiceTest::button(const char *name) const
{
    return m_page->findChild<QPushButton *>(QString::fromLatin1(name));
}

zq::DropDown *SiteChoiceTest::list() const
{
    return m_page->findChild<zq::DropDown *>("website_list");
}

// The opening request is in the list too, as an empty search. After n changes of the search field
// the list therefore has n + 1 entries: typing "a" and then "b" gives "", "a", "ab".
QStringList SiteChoiceTest::searches() const
{
    QStringList texts;
    for (const LoggedRequest &request : m_fixture->directory().requests()) {
        if (request.route() == kDirectoryRoute)
            texts << request.queryValue("search");
    }
    return texts;
}

// Setting the index from code is not a choice by the user, so activated() is emitted by hand to
// run the page's handler. The list must already hold an entry.
void SiteChoiceTest::chooseFirst()
{
    list()->setCurrentIndex(0);
    emit list()->activated(0);
}

void SiteChoiceTest::firstDirectoryRequest()
{
    // A signed-in user's token does not go to the public directory.
    FirstStartFixture::wait(Session::instance().storeTokens(
        apiUriOn(m_fixture->defaultSite(), "/player/login"), "tok-1", QString()));
    m_fixture->directory().script(kDirectoryRoute,
        {.body = FirstStartFixture::directoryOf({"https://a.example", "https://b.example"})});
    openPage();

    const LoggedRequest request = m_fixture->directory().requests().first();
    QCOMPARE(request.method, "GET");
    QCOMPARE(request.route(), kDirectoryRoute);
    QStringList names;
    for (const auto &[name, value] : request.query)
        names << name;
    // The full list is compared in order, so a parameter that is added, dropped or moved fails the
    // test. The search is sent even when it is empty.
    QCOMPARE(names, (QStringList{"rest_route", "ts", "search", "latitude", "longitude", "limit"}));
    QCOMPARE(request.queryValue("search"), "");
    QCOMPARE(request.queryValue("latitude"), "49.2");
    QCOMPARE(request.queryValue("longitude"), "16.61");
    QCOMPARE(request.queryValue("limit"), "100");
    // The time comes from the fixture's clock in milliseconds, which is why an exact value can be
    // expected.
    QCOMPARE(request.queryValue("ts"), QString::number(FirstStartFixture::kNowMs));
    QVERIFY(request.header("Authorization").isEmpty());

    // The list shows in reply order; the progress indicator has gone.
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->itemText(0), "https://a.example");
    QCOMPARE(list()->itemText(1), "https://b.example");
    QVERIFY(list()->isVisible());
    QVERIFY(!m_page->findChild<zq::ProgressRing *>()->isVisible());
    // A filled list chooses nothing by itself: the index stays at -1, and the details button is
    // hidden until there is an entry to show details of.
    QCOMPARE(list()->currentIndex(), -1);
    QVERIFY(!button("website_details")->isVisible());
}

// Each row ends with the same fallback position and differs only in the message. A failure
// reported by the plugin is shown in the plugin's own words, hence the plain "no fix"; the other
// rows expect a localized text.
void SiteChoiceTest::positionFallback_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("message");
    QTest::newRow("services off") << "off" << texts().location_services_disabled();
    QTest::newRow("refused again") << "denied" << texts().location_permission_denied();
    QTest::newRow("refused for ever when asked")
        << "denied forever on request" << texts().location_permission_denied_forever();
    QTest::newRow("refused for ever")
        << "denied forever" << texts().location_permission_denied_forever();
    QTest::newRow("the service fails") << "error"
                                       << "no fix";
    QTest::newRow("the service never answers") << "silent" << texts().location_timeout_message();
}

void SiteChoiceTest::positionFallback()
{
    QFETCH(QString, road);
    QFETCH(QString, message);
    zq::test::FakePlugins &plugins = m_fixture->plugins();
    if (road == "off") {
        plugins.setValue(kGeolocation, "isLocationServiceEnabled", false);
    } else if (road == "denied") {
        // Here 0 is a refusal after which the page may ask again, so the answer to
        // requestPermission is scripted as well. With 1 the refusal is final: when checkPermission
        // already gives it, no second answer is needed.
        plugins.setValue(kGeolocation, "checkPermission", 0);
        plugins.setValue(kGeolocation, "requestPermission", 0);
    } else if (road == "denied forever on request") {
        plugins.setValue(kGeolocation, "checkPermission", 0);
        plugins.setValue(kGeolocation, "requestPermission", 1);
    } else if (road == "denied forever") {
        plugins.setValue(kGeolocation, "checkPermission", 1);
    } else if (road == "error") {
        plugins.setReply(
            kGeolocation, "getCurrentPosition", MethodReply::error("timeout", "no fix"));
    } else {
        plugins.setSilent(kGeolocation, "getCurrentPosition");
    }

    // openPage() is not used, because it waits for the page to load. On the silent road that
    // happens only after the clock has been moved on by hand.
    auto *first = new zq::Screen;
    m_fixture->show(first);
    m_page = new SelectWebsitePage([this] { ++m_selected; });
    m_fixture->navigator()->push(m_page);
    if (road == "silent") {
        // The clock may move only once the position has been asked for. Moved earlier, the time
        // would have passed before the page began to wait, and the timeout would not end the wait.
        QVERIFY(zq::test::waitUntil([&] {
            for (const auto &call : plugins.callsTo(kGeolocation)) {
                if (call.method == "getCurrentPosition")
                    return true;
            }
            return false;
        }));
        // The directory is not asked until the position is settled, one way or the other.
        QVERIFY(m_fixture->directory().requests().isEmpty());
        m_fixture->clock().advance(zq::Settings::positionTimeoutMs());
    }
    QVERIFY(zq::test::waitUntil([this] { return m_page->isLoaded(); }));

    const LoggedRequest request = m_fixture->directory().requests().first();
    // Whole degrees are sent with one decimal, as "50.0" and not "50".
    QCOMPARE(request.queryValue("latitude"), "50.0");
    QCOMPARE(request.queryValue("longitude"), "15.0");
    QVERIFY(barShows(message));
    // The fallback is a notice: the bar keeps its default colour even when the plugin reported an
    // error.
    QCOMPARE(m_fixture->shell().messageBars()->currentColour(),
        std::optional<zq::BarColour>(zq::BarColour::Default));
}

void SiteChoiceTest::eachChangeOfTheSearchSendsItsText()
{
    openPage();
    QLineEdit *search = field("website_search");
    // Each change is let reach the server before the next one, so that the
    // log's order is the order of typing.
    QTest::keyClicks(search, "a");
    // Two, because the request sent on opening counts as the first.
    QVERIFY(zq::test::waitUntil([this] { return searches().size() == 2; }));
    QTest::keyClicks(search, "b");
    QVERIFY(zq::test::waitUntil([this] { return searches().size() == 3; }));
    QCOMPARE(searches(), (QStringList{"", "a", "ab"}));

    // Blanks around the letters are not sent; each change is still a request.
    QTest::keyClick(search, Qt::Key_Space);
    // The second blank goes in front, so the field holds "ab " after the first key and " ab "
    // after the second. Both are sent as "ab".
    search->setCursorPosition(0);
    QTest::keyClick(search, Qt::Key_Space);
    QVERIFY(zq::test::waitUntil([this] { return searches().size() == 5; }));
    // Skips the three searches already checked: "", "a" and "ab".
    QCOMPARE(searches().mid(3), (QStringList{"ab", "ab"}));
    const LoggedRequest last = m_fixture->directory().requests().last();
    // Later searches carry the same position as the first one.
    QCOMPARE(last.queryValue("latitude"), "49.2");
}

void SiteChoiceTest::newestSearchWins()
{
    const auto reply = [](const QStringList &sites, int delayMs) {
        return ScriptedReply{.body = FirstStartFixture::directoryOf(sites), .delayMs = delayMs};
    };
    // One reply for each request in turn: the opening one at once, the one to "n" after 600 ms,
    // the one to "ne" at once. The older request is thus answered last.
    m_fixture->directory().scriptSequence(kDirectoryRoute,
        {reply({"https://first.example"}, 0), reply({"https://slow-old.example"}, 600),
            reply({"https://new.example"}, 0)});
    openPage();
    QCOMPARE(list()->itemText(0), "https://first.example");

    // Made after the page has loaded, so the opening reply is not meant to be in the count and two
    // replies stand for the two searches.
    QSignalSpy replied(&m_fixture->directory(), &zq::test::StandInServer::replySent);
    QLineEdit *search = field("website_search");
    // The replies are handed out in the order the requests arrive: "n" is
    // let arrive first, so the slow reply is the one to it.
    QTest::keyClicks(search, "n");
    QVERIFY(zq::test::waitUntil([this] { return searches().size() == 2; }));
    QTest::keyClicks(search, "e");
    // The reply to "ne" arrives first and fills the list ...
    QVERIFY(zq::test::waitUntil([this] { return list()->itemText(0) == "https://new.example"; }));
    // ... and the slower reply to "n" that comes after it is dropped.
    QVERIFY(zq::test::waitUntil([&] { return replied.count() == 2; }));
    // A reply that was sent has not yet been handled by the page. Only when no request is out any
    // more does an unchanged list prove that the late reply was dropped.
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(m_fixture->directory().requests().size(), 3);
    QCOMPARE(list()->count(), 1);
    QCOMPARE(list()->itemText(0), "https://new.example");
    QCOMPARE(m_page->websites().size(), 1);
}

void SiteChoiceTest::replyWithAnUnreadableEntryKeepsTheList()
{
    // The second entry of the first reply has no latitude, and that discards the whole reply, the
    // good first entry included. The next reply is good, and the last is an error page that must
    // not empty the list again.
    m_fixture->directory().scriptSequence(kDirectoryRoute,
        {{.body = "{\"websites\": [{\"website\": \"https://a.example\", \"latitude\": 1, "
                  "\"longitude\": 2}, {\"website\": \"https://b.example\", \"longitude\": 2}]}"},
            {.body = FirstStartFixture::directoryOf({"https://c.example"})},
            {.status = 500, .contentType = "text/html", .body = "<html>oops</html>"}});
    openPage();
    // Nothing was taken from the reply, and the indicator gave way all the same.
    QCOMPARE(list()->count(), 0);
    QVERIFY(list()->isVisible());
    QVERIFY(!m_page->isLoadingDirectory());

    QTest::keyClicks(field("website_search"), "c");
    QVERIFY(zq::test::waitUntil([this] { return list()->count() == 1; }));
    QTest::keyClicks(field("website_search"), "x");
    // The request has to arrive first. Checked alone, a count of no open requests could also mean
    // that the search had not been sent yet.
    QVERIFY(zq::test::waitUntil([this] { return searches().size() == 3; }));
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(list()->count(), 1);
    // A failed search is silent: the user keeps the earlier entries and gets no message.
    QVERIFY(barText().isEmpty());
}

void SiteChoiceTest::choosingAnEntry()
{
    m_fixture->directory().scriptSequence(kDirectoryRoute,
        {{.body = FirstStartFixture::directoryOf({"https://a.example", "https://b.example"})},
            {.body = FirstStartFixture::directoryOf({"https://c.example"})}});
    openPage();
    // Index and signal are set by hand, as in chooseFirst(), but for the second entry, so a page
    // that took the first one regardless would fail.
    list()->setCurrentIndex(1);
    emit list()->activated(1);

    QCOMPARE(field("website_manual")->text(), "https://b.example");
    QVERIFY(button("website_details")->isVisible());
    QVERIFY(barShows(texts().selected_page_message("https://b.example")));
    QCOMPARE(m_page->selectedEntry()->website, std::optional<QString>("https://b.example"));
    // Choosing from the list only fills in the address. The callback waits for the confirmation.
    QCOMPARE(m_selected, 0);

    // A search without the chosen site keeps it chosen; the list shows its hint.
    QTest::keyClicks(field("website_search"), "c");
    QVERIFY(zq::test::waitUntil([this] { return list()->itemText(0) == "https://c.example"; }));
    // The chosen site is not among the new entries, so no index can stand for it. The choice
    // itself lives in the page, not in the list.
    QCOMPARE(list()->currentIndex(), -1);
    QVERIFY(button("website_details")->isVisible());
    QCOMPARE(field("website_manual")->text(), "https://b.example");

    // Choosing confirms nothing: an emptied field is refused without a request.
    m_fixture->shell().messageBars()->removeCurrent();
    field("website_manual")->clear();
    button("website_continue")->click();
    QVERIFY(barShows(texts().please_enter_website_error()));
    // Three blanks are trimmed to nothing and count as an empty field.
    QTest::keyClicks(field("website_manual"), "   ");
    button("website_continue")->click();
    QCoreApplication::processEvents();
    // Gives a request sent by mistake the time to finish and be logged before the logs are read.
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->clock().requestsOut() == 0; }));
    for (const LoggedRequest &request : m_fixture->directory().requests())
        QCOMPARE_NE(request.route(), kRegistrationRoute);
    QVERIFY(m_club->requests().isEmpty());
}

// Tab to the list, open it, go down to an entry: Enter chooses it, as a
// click on it does.
void SiteChoiceTest::theKeysChooseTheHighlightedEntry_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Works through real key events and emits nothing by hand, unlike chooseFirst(), so it also covers
// the way from the open list to the page's handler.
void SiteChoiceTest::theKeysChooseTheHighlightedEntry()
{
    QFETCH(int, key);
    m_fixture->directory().script(kDirectoryRoute,
        {.body = FirstStartFixture::directoryOf({"https://a.example", "https://b.example"})});
    openPage();
    // Keyboard focus needs an active window, and Tab could not reach the list without it.
    QApplication::setActiveWindow(m_page->window());
    QVERIFY(zq::test::tabTo(list()));
    zq::test::pressKey(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(zq::test::waitUntil([&] { return list()->view()->isVisible(); }));
    // The highlight may start on no row or on the first one, so the number of steps to row 1 is
    // not fixed. The limit of four makes a list that ignores the key fail at the next check
    // instead of looping for ever.
    for (int i = 0; i < 4 && list()->view()->currentIndex().row() != 1; ++i)
        QTest::keyClick(list()->view(), Qt::Key_Down);
    QCOMPARE(list()->view()->currentIndex().row(), 1);
    QTest::keyClick(list()->view(), Qt::Key(key));
    QVERIFY(zq::test::waitUntil([&] { return !list()->view()->isVisible(); }));
    QCOMPARE(field("website_manual")->text(), "https://b.example");
    QCOMPARE(m_page->selectedEntry()->website, std::optional<QString>("https://b.example"));
}

// Three outcomes are kept apart. A reply with success true is accepted if the site's configuration
// can be read too. A well-formed refusal shows the directory's reason, or a general text when it
// gives none. A reply that cannot be read as such an object shows the text for an unexpected
// error.
void SiteChoiceTest::confirmation_data()
{
    QTest::addColumn<bool>("configured"); // the site's configuration can be read
    QTest::addColumn<ScriptedReply>("registration");
    QTest::addColumn<QString>("message"); // empty: accepted

    const ScriptedReply accepted{.body = "{\"success\": true}"};
    QTest::newRow("accepted") << true << accepted << QString();
    QTest::newRow("refused with a reason")
        << true << ScriptedReply{.body = "{\"success\": false, \"error\": \"Site is banned\"}"}
        << "Site is banned";
    // The reply's body decides, whatever its status.
    QTest::newRow("accepted in a 403 reply")
        << true << ScriptedReply{.status = 403, .body = "{\"success\": true}"} << QString();
    QTest::newRow("refused in a 200 reply")
        << true << ScriptedReply{.body = "{\"success\": false, \"error\": \"Try later\"}"}
        << "Try later";
    QTest::newRow("refused without a reason")
        << true << ScriptedReply{.body = "{\"success\": false}"}
        << texts().failed_to_reach_website();
    // Only the JSON value true accepts. The text "true" counts as a refusal without a reason.
    QTest::newRow("success as a text") << true << ScriptedReply{.body = "{\"success\": \"true\"}"}
                                       << texts().failed_to_reach_website();
    // The directory's consent is not enough: without a readable configuration the choice is
    // refused and nothing is stored.
    QTest::newRow("no configuration, registered all the same")
        << false << accepted << texts().failed_to_reach_website();
    // When both go wrong, the directory's reason is shown rather than the general text, as it
    // tells the user more.
    QTest::newRow("no configuration, the directory's reason")
        << false << ScriptedReply{.body = "{\"success\": false, \"error\": \"Unknown site\"}"}
        << "Unknown site";
    QTest::newRow("an error page instead of JSON") << true
                                                   << ScriptedReply{.status = 502,
                                                          .contentType = "text/html",
                                                          .body = "<html>Bad gateway</html>"}
                                                   << texts().unexpected_error_website_reg();
    QTest::newRow("a list instead of an object")
        << true << ScriptedReply{.body = "[]"} << texts().unexpected_error_website_reg();
    // A reason of the wrong type spoils the whole reply: it is treated as unreadable, not as a
    // refusal without a reason.
    QTest::newRow("an error that is no text")
        << true << ScriptedReply{.body = "{\"success\": false, \"error\": 42}"}
        << texts().unexpected_error_website_reg();
    // The directory may have registered the site: nobody knows.
    QTest::newRow("the connection drops before a reply")
        << true << ScriptedReply{.dropConnection = true}
        << texts().unexpected_error_website_reg() + "\n" + texts().outcome_not_known_message();
}

void SiteChoiceTest::confirmation()
{
    QFETCH(bool, configured);
    QFETCH(ScriptedReply, registration);
    QFETCH(QString, message);
    // The club still answers, but with HTML where the configuration should be.
    if (!configured)
        m_club->script(kInfoRoute, {.contentType = "text/html", .body = "<html></html>"});
    m_fixture->directory().script(kRegistrationRoute, registration);
    // The web pages of the site in use.
    const QString ownPages = "https://own-club.example/t";
    // Stored before the page opens, to see at the end whether a refused choice leaves it alone.
    FirstStartFixture::wait(m_fixture->preferences().setString("zenqua_url", ownPages));
    openPage();

    const QString club = m_club->baseUrl().toString();
    // The blanks on both sides must not reach the stored address or the registration. Return in
    // the field then confirms as the button does.
    QTest::keyClicks(field("website_manual"), " " + club + " ");
    QTest::keyClick(field("website_manual"), Qt::Key_Return);
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([this] {
        return std::any_of(m_fixture->directory().requests().cbegin(),
            m_fixture->directory().requests().cend(),
            [](const LoggedRequest &r) { return r.route() == kRegistrationRoute; });
    }));

    // The progress dialog was closed once: the page itself is still there.
    QVERIFY(zq::test::waitUntil([&] { return navigator->current() == m_page.data(); }));
    QCOMPARE(navigator->depth(), 2);
    const zq::Preferences &preferences = m_fixture->preferences();
    if (message.isEmpty()) {
        QVERIFY(zq::test::waitUntil([this] { return m_selected == 1; }));
        QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(club));
    } else {
        QVERIFY(barShows(message));
        QCOMPARE(m_selected, 0);
        // A refused address leaves no trace, so the next start does not take it for a chosen site.
        QVERIFY(!preferences.contains("selected_website"));
    }
    // The registration was sent without a token, with the two addresses.
    const auto registrations = m_fixture->directory().requests();
    const LoggedRequest sent = *std::find_if(registrations.cbegin(), registrations.cend(),
        [](const LoggedRequest &r) { return r.route() == kRegistrationRoute; });
    QCOMPARE(sent.method, "POST");
    QCOMPARE(sent.header("Content-Type"), "application/json");
    QVERIFY(sent.header("Authorization").isEmpty());
    // Unlike the directory search, the registration carries no time.
    QVERIFY(sent.queryValue("ts").isEmpty());
    // Compared byte for byte, which fixes the order of the keys as well. The old address is sent
    // as an empty text, not left out, when no site was chosen before.
    QCOMPARE(sent.body, QByteArray("{\"url\":\"" + club.toUtf8() + "\",\"old_url\":\"\"}"));
    // The chosen site's pages with the choice, else those of the site in use:
    // never one site's pages beside another site's choice.
    QVERIFY(zq::test::waitUntil(
        [&] { return (preferences.getString("zenqua_url") == ownPages) == !message.isEmpty(); }));
}

// Contrast with the dropped connection in confirmation_data(): here the request never reached a
// server, so the message lacks the second line about an unknown outcome.
void SiteChoiceTest::confirmationWithoutConnection()
{
    // Nothing listens on port 1 of the loopback.
    qputenv("ZQ_DIRECTORY_REGISTRATION_ENDPOINT",
        "http://127.0.0.1:1/index.php?rest_route=/zenqua/v1/websites/add");
    openPage();
    QTest::keyClicks(field("website_manual"), m_club->baseUrl().toString());
    button("website_continue")->click();
    QVERIFY(barShows(texts().unexpected_error_website_reg()));
    QCOMPARE(m_fixture->navigator()->current(), static_cast<zq::Screen *>(m_page.data()));
    QCOMPARE(m_fixture->navigator()->depth(), 2);
    QCOMPARE(m_selected, 0);
}

void SiteChoiceTest::confirmationStripsOneSlashAndSendsTheOldAddress()
{
    // The site chosen before is what the registration sends as the old address.
    FirstStartFixture::wait(
        m_fixture->preferences().setString("selected_website", "https://previous.example"));
    openPage();
    const QString club = m_club->baseUrl().toString();
    QTest::keyClicks(field("website_manual"), club + "/");
    button("website_continue")->click();
    QVERIFY(zq::test::waitUntil([this] { return m_selected == 1; }));
    // The trailing slash is gone from the stored address, so one site is not kept under two
    // spellings.
    QCOMPARE(m_fixture->preferences().getString("selected_website"), std::optional<QString>(club));
    const LoggedRequest sent = m_fixture->directory().requests().last();
    QCOMPARE(sent.body,
        QByteArray("{\"url\":\"" + club.toUtf8() + "\",\"old_url\":\"https://previous.example\"}"));
    // The typed slash did not get into the path either, where it would stand doubled before
    // index.php.
    QCOMPARE(m_club->requests().first().path, "/index.php");
}

// While the choice is sent, a screen reader hears what the indicator that
// covers the page stands for.
void SiteChoiceTest::theBusyIndicatorIsANamedDialog()
{
    // The delay keeps the indicator open long enough to be examined. The empty object is a
    // refusal, so the page is there to come back to afterwards.
    m_fixture->directory().script(kRegistrationRoute, {.body = "{}", .delayMs = 300});
    openPage();
    QTest::keyClicks(field("website_manual"), m_club->baseUrl().toString());
    button("website_continue")->click();
    // Looked up without waiting: the indicator has to be up by the time the click returns.
    auto *route = m_fixture->navigator()->findChild<zq::ModalRoute *>("website_progress");
    QVERIFY(route && route->panel());
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(route->panel());
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::Dialog);
    QCOMPARE(panel->text(QAccessible::Name), texts().processing_request());
    // Lets the request end and the indicator close before the fixture is taken down.
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->navigator()->current() == m_page; }));
}

void SiteChoiceTest::skip_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("the default site answers") << true;
    QTest::newRow("the default site is unreachable") << false;
}

void SiteChoiceTest::skip()
{
    QFETCH(bool, configured);
    // The default site is served by the directory's server in this fixture, so its configuration
    // is scripted there and not on the club. Left unscripted, it cannot be read.
    if (configured)
        m_fixture->directory().script(kInfoRoute, {.body = kInfo});
    // Another site is in use at first, so finding the default site stored proves a change. Nobody
    // is signed in, and so the page stays at depth 2, where
    // changeOfSiteSignsOutAndKeepsTheTokenHome() ends on the home page.
    FirstStartFixture::wait(
        m_fixture->preferences().setString("selected_website", m_club->baseUrl().toString()));
    openPage();
    button("website_skip")->click();

    // Stored before its configuration is read, and kept when that fails.
    const QString site = m_fixture->defaultSite();
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->preferences().getString("selected_website") == site; }));
    if (configured) {
        QVERIFY(zq::test::waitUntil([this] { return m_selected == 1; }));
    } else {
        // A typed address would have been dropped here. The default site is kept, and the user is
        // told that its configuration is missing.
        QVERIFY(barShows(texts().could_not_load_config_message()));
        QCOMPARE(m_selected, 0);
    }
    QVERIFY(
        zq::test::waitUntil([this] { return m_fixture->navigator()->current() == m_page.data(); }));
    QCOMPARE(m_fixture->navigator()->depth(), 2);
    // The default site is not registered in the directory.
    for (const LoggedRequest &request : m_fixture->directory().requests())
        QCOMPARE_NE(request.route(), kRegistrationRoute);
}

void SiteChoiceTest::changeOfSiteSignsOutAndKeepsTheTokenHome_data()
{
    QTest::addColumn<bool>("typed"); // false: skip to the default site
    QTest::newRow("a typed address") << true;
    QTest::newRow("the default site") << false;
}

void SiteChoiceTest::changeOfSiteSignsOutAndKeepsTheTokenHome()
{
    QFETCH(bool, typed);
    // Signed in on an old site, with a tournament cached from it.
    zq::test::StandInServer old;
    QVERIFY(old.listen());
    const QString oldSite = old.baseUrl().toString();
    zq::Preferences &preferences = m_fixture->preferences();
    FirstStartFixture::wait(preferences.setString("selected_website", oldSite));
    // The login address names the site that the token belongs to.
    FirstStartFixture::wait(Session::instance().storeTokens(
        apiUriOn(oldSite, "/player/login"), "old-token", "old-refresh"));
    FirstStartFixture::wait(preferences.setString("cached_tournament_detail_7", "{}"));
    FirstStartFixture::wait(preferences.setInt("selected_tournament_id", 7));
    // Makes sure the token was in force before the change. Otherwise the checks below would pass
    // without showing anything.
    QCOMPARE(Session::instance().accessToken(), "old-token");
    m_fixture->directory().script(kInfoRoute, {.body = kInfo});

    openPage();
    const QString newSite = typed ? m_club->baseUrl().toString() : m_fixture->defaultSite();
    if (typed) {
        QTest::keyClicks(field("website_manual"), newSite);
        button("website_continue")->click();
    } else {
        button("website_skip")->click();
    }

    // The sign-out leaves the home page as the only screen.
    zq::Navigator *navigator = m_fixture->navigator();
    // Depth 1 alone would also hold if the page had merely been closed, so the remaining screen
    // must not be "first". The stored site is awaited along with it, as the steps need not finish
    // together.
    QVERIFY(zq::test::waitUntil([&] {
        return preferences.getString("selected_website") == newSite && navigator->depth() == 1
            && navigator->current()->objectName() != "first";
    }));
    // A throwaway home page, never shown, that serves to compare the classes. It is owned here
    // because no navigator takes it.
    std::unique_ptr<zq::Screen> home(createHomeScreen());
    QCOMPARE(navigator->current()->metaObject(), home->metaObject());
    QVERIFY(!preferences.contains("access_token"));
    QVERIFY(!preferences.contains("refresh_token"));
    QVERIFY(!preferences.contains("cached_tournament_detail_7"));
    QVERIFY(!preferences.contains("selected_tournament_id"));
    // The flag is set to false, whereas the tokens, the cached tournament and the selected one are
    // removed.
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(false));

    // Nothing of the old site's token reaches the new one.
    const QUrl request = apiUriOn(newSite, "/zenqua/v1/tournaments");
    // The header is still built after the sign-out, with nothing behind the scheme.
    QCOMPARE(bearerHeader(request).second, "Bearer ");
    // Both servers are searched, because the new site is the club in one row and the directory's
    // server in the other.
    for (const zq::test::StandInServer *server : {m_club.get(), &m_fixture->directory()}) {
        for (const LoggedRequest &logged : server->requests())
            QVERIFY(!logged.header("Authorization").contains("old-token"));
    }
    // Signing out is local: the old site is not told.
    QVERIFY(old.requests().isEmpty());
}

void SiteChoiceTest::escOrBackLeavesWithoutChoice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Alt+Left") << "alt-left";
    QTest::newRow("the mouse's back button") << "mouse";
}

void SiteChoiceTest::escOrBackLeavesWithoutChoice()
{
    QFETCH(QString, how);
    openPage();
    QLineEdit *manual = field("website_manual");
    QTest::keyClicks(manual, "https://typed.example");
    // The address field holds the focus, so each way out has to work from inside a text field that
    // handles keys and clicks itself.
    manual->setFocus();
    if (how == "esc")
        QTest::keyClick(manual, Qt::Key_Escape);
    else if (how == "alt-left")
        QTest::keyClick(manual, Qt::Key_Left, Qt::AltModifier);
    else
        QTest::mouseClick(manual, Qt::BackButton);

    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 1; }));
    QCOMPARE(navigator->current()->objectName(), "first");
    QCOMPARE(m_selected, 0);
    // What was typed but not confirmed is dropped.
    QVERIFY(!m_fixture->preferences().contains("selected_website"));
}

void SiteChoiceTest::backspaceInTheAddressEditsIt()
{
    // Where Backspace is also the platform's "back" key (as on Windows), the
    // field takes it: a typing mistake is corrected, the page stays.
    openPage();
    QLineEdit *manual = field("website_manual");
    manual->setFocus();
    QTest::keyClicks(manual, "https://typed.examplee");
    QTest::keyClick(manual, Qt::Key_Backspace);
    // A "back" that was only queued would take effect here, before the depth is checked.
    QCoreApplication::processEvents();
    zq::Navigator *navigator = m_fixture->navigator();
    QCOMPARE(navigator->depth(), 2);
    QCOMPARE(manual->text(), "https://typed.example");
}

void SiteChoiceTest::detailsDialog()
{
    // The first entry mixes the forms a value may come in: a latitude as text, a game as 1, one as
    // the text "true" and one as 0. The first two games are offered, the last is not. The second
    // entry has neither a description nor games.
    m_fixture->directory().script(kDirectoryRoute,
        {.body = "{\"websites\": [ {\"website\": \"https://a.example\", \"description\": \"Six "
                 "courts\", \"latitude\": \"49.19\", \"longitude\": 16.6, \"doubles_tennis\": 1, "
                 "\"squash\": \"true\", \"beach_volleyball\": 0}, {\"website\": "
                 "\"https://b.example\", \"latitude\": 1, \"longitude\": 2}]}"});
    openPage();
    chooseFirst();
    button("website_details")->click();
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));

    auto *dialog = navigator->current()->findChild<zq::AlertDialog *>();
    QVERIFY(dialog);
    // The page's button has the same object name. The search starts at the dialog, so it cannot
    // find the button.
    QVERIFY(dialog->findChild<QWidget *>("website_details"));
    QCOMPARE(dialog->sizeFor(QSize(1000, 1000)), QSize(900, 600));
    auto *map = dialog->findChild<zq::MapView *>("website_map");
    QVERIFY(map);
    QCOMPARE(map->height(), 200);
    QCOMPARE(map->zoom(), 14);
    // The latitude came as the text "49.19" and is used as a number, for the centre and for the
    // marker alike.
    QCOMPARE(map->center(), QGeoCoordinate(49.19, 16.6));
    QCOMPARE(map->markers().size(), 1);
    QCOMPARE(map->markers().first().position, QGeoCoordinate(49.19, 16.6));
    QStringList shownTexts;
    for (const QLabel *label :
        dialog->findChild<QScrollArea *>("website_about")->findChildren<QLabel *>())
        shownTexts << label->text();
    // The texts are read in the order of the labels: description, heading, then one line for each
    // game offered. The game with 0 has no line.
    QCOMPARE(shownTexts,
        (QStringList{"Six courts", texts().supported_games_label(),
            "- " + texts().game_doubles_tennis(), "- " + texts().game_squash()}));

    // No tiles come from the stand-in tile host; the dialog stays usable.
    QPushButton *close = nullptr;
    // Found by its text, so this also checks that the button is labelled in the current language.
    // The dialog must be closed before the page's list is used again.
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == texts().close_button())
            close = candidate;
    }
    QVERIFY(close);
    close->click();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));

    // A site that offers no game says so.
    list()->setCurrentIndex(1);
    emit list()->activated(1);
    button("website_details")->click();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
    shownTexts.clear();
    for (const QLabel *label :
        navigator->current()->findChild<QScrollArea *>("website_about")->findChildren<QLabel *>())
        shownTexts << label->text();
    // A missing description leaves an empty label, not one label fewer.
    QCOMPARE(shownTexts, (QStringList{"", texts().supported_games_label(), texts().none_label()}));
}

void SiteChoiceTest::helpLinkOpensThePluginPage_data()
{
    QTest::addColumn<bool>("canOpen");
    QTest::newRow("the platform can open it") << true;
    QTest::newRow("it cannot") << false;
}

void SiteChoiceTest::helpLinkOpensThePluginPage()
{
    QFETCH(bool, canOpen);
    const QString launcher = QString::fromLatin1(zq::channels::kUrlLauncher);
    // The platform's answer decides whether a launch may follow.
    m_fixture->plugins().setValue(launcher, "canLaunch", canOpen);
    openPage();
    button("which_website")->click();
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
    auto *prompt = navigator->current()->findChild<QLabel *>("website_list_prompt");
    QVERIFY(prompt);
    // The prompt is rich text with the link inside, so the link's words are looked for in their
    // escaped form.
    QVERIFY(prompt->text().contains(texts().website_list_prompt_link_text().toHtmlEscaped()));
    // Emitted by hand in place of a click, whose position would depend on how the text is laid
    // out.
    emit prompt->linkActivated("plugin");

    // The launch follows the answer to canLaunch, when it may.
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->plugins().callsTo(launcher).size() == (canOpen ? 2 : 1); }));
    // With a count of one the wait above can end before an unwanted launch is sent. This gives it
    // a chance to show up in the list below.
    QCoreApplication::processEvents();
    QStringList methods;
    for (const zq::test::PluginCall &call : m_fixture->plugins().callsTo(launcher)) {
        methods << call.method;
        // The check before the launch and the launch itself must be about the same address, in its
        // encoded form.
        QCOMPARE(call.arguments.toMap().value(QStringLiteral("url")).toString(),
            QUrl(zq::Settings::serverPluginPage()).toString(QUrl::FullyEncoded));
    }
    QCOMPARE(methods, (canOpen ? QStringList{"canLaunch", "launch"} : QStringList{"canLaunch"}));
    // The link leaves the dialog open.
    QCOMPARE(navigator->depth(), 3);
}

void SiteChoiceTest::languageChangeKeepsWhatWasTyped()
{
    m_fixture->directory().script(
        kDirectoryRoute, {.body = FirstStartFixture::directoryOf({"https://a.example"})});
    openPage();
    chooseFirst();
    QTest::keyClicks(field("website_search"), "a");
    // Replaces the address that choosing the entry had filled in, so the field now differs from
    // the chosen site. A page that filled its fields again from the choice after the change of
    // language would be caught.
    field("website_manual")->setText("https://typed.example");

    // The page must follow at once: everything below is checked without waiting. The new button
    // text shows that the labels were renewed, while the fields and the choice stay.
    AppState::of(m_page)->locale().setLocale("cs");
    QCOMPARE(AppLocalizations::current()->localeCode(), "cs");
    QCOMPARE(button("website_continue")->text(), AppLocalizations::current()->continue_button());
    QCOMPARE(field("website_manual")->text(), "https://typed.example");
    QCOMPARE(field("website_search")->text(), "a");
    QVERIFY(button("website_details")->isVisible());
    QCOMPARE(m_page->findChild<QToolButton *>("website_language")->text(), "\u010Ce\u0161tina");
}

// The class is declared in a source file, so the output of moc has to be included below for its
// slots to be found and run.
QTEST_MAIN(SiteChoiceTest)
#include "tst_select_website_page.moc"
