// The main page's menus and what they share and read: the settings menu's
// entries and sign-out, the copied instructions, the QR code that reads back
// to its tournament, a tournament of another site read from a picture (asked
// first, signed out after), application links, and the help and options
// sheets.
#include <QtTest/QtTest>

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_provider.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-view/hub/tournament_link.h"
#include "app/tournament-view/main_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/fake_plugins.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/qr_code_reader.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace zq::app;

using zq::test::CoreFixture;
using zq::test::StandInServer;

namespace {

// The mocked routes of the site; each is scripted with one fixed reply that is served whatever id
// the request asks for, so a test that needs another answer scripts the route again.
const QString kDetailRoute = "/zenqua/v1/tournament-detail";
const QString kCheckRoute = "/zenqua/v1/check-update";
const QString kInfoRoute = "/zenqua/v1/website-info";

// Smallest detail body the tests load: detailOf(7) gives {"id":7,"name":"Cup","last_update":5}.
// The 5 is the same figure that init() scripts for the check route, so the two replies agree on
// the state of the tournament.
QByteArray detailOf(qint64 id)
{
    return QByteArray(R"({"id":)") + QByteArray::number(id) + R"(,"name":"Cup","last_update":5})";
}

// The address is put between the quotes without JSON escaping, so it must hold no quote and no
// backslash. Both legal addresses are null in this reply.
QByteArray websiteInfo(const QString &web)
{
    return QByteArray(R"({"zenqua_url":")") + web.toUtf8()
        + R"(","privacy_policy_url":null,"terms_of_service_url":null})";
}

// Finds by exact text and passes over hidden buttons, as a button of a covered page may carry the
// same words. A null root gives null, so the call can be repeated in a wait while no screen is up
// yet.
QPushButton *buttonWithText(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// Joins the texts of all labels below the root, hidden ones too, with a newline between them, so
// that a test can look for a part of a sentence without knowing which label holds it. A null root
// gives an empty text.
QString labelsOf(QWidget *root)
{
    QStringList texts;
    if (root) {
        for (QLabel *label : root->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// Each test row runs between init() and cleanup() on new plug-ins, a new fixture and a new server.
// The tests call the page's own handlers with the identifier of a menu entry and then wait for
// what the user or the store would show: a message bar, the screen on top of the navigator, or a
// stored preference. Most handlers finish later through the event loop, which is why outcomes are
// awaited and not read straight after the call.
class MainPageMenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows. The tests compare texts word for word, so the English texts must
    // be in place first.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup();

    void settingsEntries_data();
    void settingsEntries();
    void signOutRemovesTheSession();
    void copiedInstructions_data();
    void copiedInstructions();
    void noTournamentNothingShared();
    void qrCodeReadsBackToItsTournament();
    void pictureOfAnotherSite_data();
    void pictureOfAnotherSite();
    void refusedQrText();
    void unreadableConfigurationIsWarnedOf();
    void applicationLinks();
    void helpGuidesMenuOpensTheGuide();
    void createTournamentNeedsASignIn();
    void optionsSheetShowsItsToggleTiles_data();
    void optionsSheetShowsItsToggleTiles();

private:
    // Null when the tournament is still loading at the end of the wait; callers check it with
    // QVERIFY before they use the page.
    MainPage *openMainPage();
    // Belongs to the shell of the present fixture, so the pointer must not be kept beyond
    // cleanup().
    zq::Navigator *navigator() { return m_fixture->shell().navigator(); }
    // The QR code the share dialog shows for the selected tournament, as a
    // picture; the dialog is closed again.
    QImage sharedCode(MainPage *page);

    // Declared before the fixture, so it also outlives it when the members are destroyed in
    // reverse order, as in cleanup().
    std::unique_ptr<zq::test::FakePlugins> m_plugins;
    std::unique_ptr<CoreFixture> m_fixture;
};

void MainPageMenusTest::init()
{
    // The plug-ins stand before the fixture is built on top of them; cleanup() takes the two down
    // the other way round.
    m_plugins = std::make_unique<zq::test::FakePlugins>();
    m_fixture = std::make_unique<CoreFixture>();
    // Tournament 7 is what the server serves unless a test scripts the route anew.
    m_fixture->server().script(kDetailRoute, {.body = detailOf(7)});
    m_fixture->server().script(kCheckRoute, {.body = "5"});
    // The clipboard is not part of the fixture and would keep the text of the row before. One test
    // waits for it to be filled and another expects it to stay empty, so both need an empty start.
    zq::Clipboard::setText(QString());
}

void MainPageMenusTest::cleanup()
{
    m_fixture.reset();
    m_plugins.reset();
}

MainPage *MainPageMenusTest::openMainPage()
{
    // The page is handed to the navigator as a plain pointer and is never deleted here.
    auto *page = new MainPage;
    navigator()->push(page);
    // Queued start-up work runs once before the wait. A load that has not begun also reads as "not
    // loading", and the wait could then end too early.
    QCoreApplication::processEvents();
    // Goes through as well when no tournament is selected, since then nothing is being loaded.
    if (!zq::test::waitUntil([this] { return !m_fixture->appState().tournament().isLoading(); }))
        return nullptr;
    return page;
}

QImage MainPageMenusTest::sharedCode(MainPage *page)
{
    // The same way in as the menu entry, so the picture is the one a user would get.
    page->onInformationSelected(QStringLiteral("share_qr"));
    // Filled by the wait below, which searches the top screen again on each round until the dialog
    // with the code is there.
    QLabel *code = nullptr;
    if (!zq::test::waitUntil([&] {
            code
                = navigator()->current()->findChild<QLabel *>(QStringLiteral("tournament_qr_code"));
            return code != nullptr;
        }))
        return {};
    // Taken as an image of its own before the dialog is closed, because the label goes away with
    // the dialog.
    const QImage image = code->pixmap().toImage();
    zq::closeModalRoute(code);
    // The next step of a caller expects the page on top again. A dialog that does not close gives
    // a null image, as one that never opened does, and callers test for both with isNull().
    if (!zq::test::waitUntil([&] { return navigator()->current() == page; }))
        return {};
    return image;
}

void MainPageMenusTest::settingsEntries_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("privacy");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QStringList>("identifiers"); // "-" for a divider

    // The entries every row begins with. The plus sign binds tighter than the shift operator, so
    // each row below joins this list with its own before the whole goes into the column.
    const QStringList head{"change_website", "change_language", "edit_profile"};
    QTest::newRow("signed in, both addresses") << true << "https://p.example"
                                               << "https://t.example"
                                               << head
            + QStringList{"sign_out", "-", "rate_app", "-", "privacy_policy", "terms_of_service",
                "-", "about_app"};
    QTest::newRow("signed out, both addresses") << false << "https://p.example"
                                                << "https://t.example"
                                                << head
            + QStringList{"sign_in", "-", "rate_app", "-", "privacy_policy", "terms_of_service",
                "-", "about_app"};
    // One address alone is not enough: neither legal entry is shown, and the divider that would
    // close their group goes too, so two dividers never stand side by side.
    QTest::newRow("only the privacy address")
        << true << "https://p.example" << QString()
        << head + QStringList{"sign_out", "-", "rate_app", "-", "about_app"};
    // The mirror case, signed out, which also shows that the rule does not depend on the session.
    QTest::newRow("only the terms address")
        << false << QString() << "https://t.example"
        << head + QStringList{"sign_in", "-", "rate_app", "-", "about_app"};
}

void MainPageMenusTest::settingsEntries()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, privacy);
    QFETCH(QString, terms);
    QFETCH(QStringList, identifiers);

    // Token and addresses are stored before the page is opened, so the page finds them from the
    // start.
    if (signedIn)
        m_fixture->storeToken("tok-1");
    // An empty column means the key is left out of the store altogether, not stored as an empty
    // text.
    if (!privacy.isEmpty())
        CoreFixture::wait(m_fixture->preferences().setString("privacy_policy_url", privacy));
    if (!terms.isEmpty())
        CoreFixture::wait(m_fixture->preferences().setString("terms_of_service_url", terms));
    MainPage *page = openMainPage();
    QVERIFY(page);

    QStringList shown;
    for (const MainPage::MenuEntry &entry : page->settingsMenuEntries()) {
        // Holds in both directions: a divider has no identifier, and an entry without an
        // identifier is a divider. An entry that could be chosen but not told apart would fail
        // here.
        QCOMPARE(entry.item.divider, entry.identifier.isEmpty());
        QVERIFY(entry.item.divider || !entry.item.text.isEmpty());
        // Turns the menu into a plain list such as "sign_out", "-", "rate_app", so that one
        // comparison covers the entries, their order and the places of the dividers.
        shown << (entry.item.divider ? QStringLiteral("-") : entry.identifier);
    }
    QCOMPARE(shown, identifiers);
}

// Fills the store with everything a signed-in user leaves behind, signs out through the menu, and
// then checks key by key what is gone and what stays.
void MainPageMenusTest::signOutRemovesTheSession()
{
    zq::Preferences &preferences = m_fixture->preferences();
    m_fixture->storeToken("tok-1");
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    CoreFixture::wait(preferences.setInt("user_id", 101));
    CoreFixture::wait(preferences.setString("user_email", "a@club.example"));
    MainPage *page = openMainPage();
    QVERIFY(page);
    // The tournament has to be loaded first, otherwise the later check that it is gone would hold
    // without any sign-out.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->appState().tournament().tournament(); }));
    // The body is cached after the screens have shown it.
    QVERIFY(zq::test::waitUntil([&] {
        // The same reason applies to the cached body here and to its stamp below: both must exist
        // before the sign-out for their absence afterwards to mean something.
        return !preferences.keysWithPrefix(TournamentDataService::cacheKeyPrefix()).isEmpty();
    }));
    QVERIFY(zq::test::waitUntil([&] {
        return !preferences.keysWithPrefix(TournamentDataService::stampKeyPrefix()).isEmpty();
    }));
    QVERIFY(page->isSignedIn());

    page->onSettingsSelected(QStringLiteral("sign_out"));
    // Only the bottom entry of the navigator is left, so there is no way back to pages of the
    // ended session.
    QVERIFY(zq::test::waitUntil([&] { return navigator()->depth() == 1; }));
    QCOMPARE(navigator()->current()->objectName(), QStringLiteral("home_screen"));
    // The list mixes texts and a number (user_id), so each key is asked for as both. The key is
    // printed on failure, because the line alone would not tell which one was left.
    for (const char *key : {"access_token", "refresh_token", "token_site", "user_id", "user_email"})
        QVERIFY2(!preferences.getString(key) && !preferences.getInt(key), key);
    // The flag is written as false, not removed; an absent flag would compare unequal to this
    // optional.
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(false));
    QVERIFY(preferences.keysWithPrefix(TournamentDataService::cacheKeyPrefix()).isEmpty());
    QVERIFY(preferences.keysWithPrefix(TournamentDataService::stampKeyPrefix()).isEmpty());
    QVERIFY(!m_fixture->appState().tournament().tournament());
    // The tournament belongs to the site, not to the user.
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(7));
}

void MainPageMenusTest::copiedInstructions_data()
{
    QTest::addColumn<QString>("zenquaUrl");
    QTest::addColumn<QString>("webLink");

    // The link is the stored address followed by ?tournament_id= and the selected id, here 7.
    QTest::newRow("web pages") << "https://web.example/"
                               << "https://web.example/?tournament_id=7";
    // Without a stored address the instructions still carry the heading for the web, followed by
    // an empty last line.
    QTest::newRow("no web pages") << QString() << QString();
}

void MainPageMenusTest::copiedInstructions()
{
    QFETCH(QString, zenquaUrl);
    QFETCH(QString, webLink);

    zq::Preferences &preferences = m_fixture->preferences();
    // The slash at the end is part of the stored site, and the copied text must show the site
    // exactly as stored.
    const QString site = m_fixture->server().baseUrl().toString() + "/";
    CoreFixture::wait(preferences.setString("selected_website", site));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    // For the row without web pages the key is left unset.
    if (!zenquaUrl.isEmpty())
        CoreFixture::wait(preferences.setString("zenqua_url", zenquaUrl));
    MainPage *page = openMainPage();
    QVERIFY(page);

    page->onInformationSelected(QStringLiteral("copy_link"));
    // init() emptied the clipboard, so any text in it now comes from this copy.
    QVERIFY(zq::test::waitUntil([&] { return !zq::Clipboard::text().isEmpty(); }));
    const QStringList lines = zq::Clipboard::text().split(QLatin1Char('\n'));
    // Compared line by line, so that a failure names the line that differs. A text ending in a
    // newline splits into a last element that is empty, which is what the row without web pages
    // expects in the place of the link.
    const QStringList expected{"Instructions to view the tournament:", "",
        "1. Install the \"Zenqua Tournament\" app from Google Play:", zq::Settings::storePage(), "",
        "2. In the app, set the correct club website:", site, "",
        "3. Find and load tournament no. 7.", "",
        "Or view the tournament directly on the web:", webLink};
    QCOMPARE(lines, expected);
    QVERIFY(!zq::Clipboard::text().endsWith(QLatin1Char('\n')) || webLink.isEmpty());
    // The message is shown in a step of its own, so it is awaited separately from the clipboard.
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->bars().currentText() == "Instructions with link copied to clipboard.";
    }));
}

void MainPageMenusTest::noTournamentNothingShared()
{
    // 0 is what a deleted tournament leaves behind.
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 0));
    // A site is stored, so the tournament id is the one thing missing when the entries are chosen.
    CoreFixture::wait(m_fixture->preferences().setString(
        "selected_website", m_fixture->server().baseUrl().toString()));
    MainPage *page = openMainPage();
    QVERIFY(page);

    page->onInformationSelected(QStringLiteral("copy_link"));
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "No active tournament selected."; }));
    // The refusal comes instead of the copy, not after it: nothing reached the clipboard.
    QVERIFY(zq::Clipboard::text().isEmpty());
    // The second entry gives the same words. With the first bar still up, the next wait would end
    // at once and prove nothing.
    m_fixture->bars().removeCurrent();
    page->onInformationSelected(QStringLiteral("share_qr"));
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "No active tournament selected."; }));
    // No share dialog was opened over the page.
    QCOMPARE(navigator()->current(), page);
}

void MainPageMenusTest::qrCodeReadsBackToItsTournament()
{
    // A site in a folder of its own, with letters beyond ASCII in its name.
    zq::Preferences &preferences = m_fixture->preferences();
    // The name must survive the whole way: encoded into the link, drawn as a code, read from the
    // picture and decoded again.
    const QString site
        = m_fixture->server().baseUrl().toString() + QString::fromUtf8("/klub-žabiny");
    CoreFixture::wait(preferences.setString("selected_website", site));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    MainPage *page = openMainPage();
    QVERIFY(page);

    const QImage image = sharedCode(page);
    QVERIFY(!image.isNull());
    // The picture needs an alpha channel for the transparent border checked next.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0); // the quiet border is transparent
    const QList<zq::ScannedCode> codes = zq::QrCodeReader::read(image);
    // Exactly one code is found; a picture read as none or as two would make the text below
    // meaningless.
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first().text.value_or(QString()), tournamentLinkFor(site, 7));

    // Read back, it selects the same tournament on the same site.
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 3));
    // Loading from a code also asks the site for its configuration, so that route needs a reply
    // here.
    m_fixture->server().script(kInfoRoute, {.body = websiteInfo("https://web.example")});
    // Takes the decoded text on the path a scan would use. The text is known to be set, as the
    // comparison above failed on an empty one.
    page->_processQrCodeValue(*codes.first().text);
    // The stored id was put to 3 just before, so 7 can only come from the code.
    QVERIFY(zq::test::waitUntil(
        [&] { return preferences.getInt("selected_tournament_id") == std::optional<qint64>(7); }));
    // The site comes back in the very form it was stored in, folder and letters included.
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(site));
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "Tournament loaded successfully!"; }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Default));
}

void MainPageMenusTest::pictureOfAnotherSite_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("signed in, accepted") << true << true;
    QTest::newRow("signed out, accepted") << false << true;
    // The declined branch compares the token with "tok-own", so its row has to be signed in.
    QTest::newRow("signed in, declined") << true << false;
}

// One program plays both parts. It first stands on the other site to produce a picture of that
// site's code, then goes back to its own site and reads the picture from a file, as if someone had
// sent it.
void MainPageMenusTest::pictureOfAnotherSite()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, accepted);

    // The other program's site, with its tournament 9.
    StandInServer other;
    // A second server beside the fixture's, on the same host with another port, so the two sites
    // differ in the port alone.
    QVERIFY(other.listen());
    other.script(kDetailRoute, {.body = detailOf(9)});
    other.script(kCheckRoute, {.body = "5"});
    // An address that no other reply contains; finding it in the store later proves that this
    // reply was read and kept.
    other.script(kInfoRoute, {.body = websiteInfo(other.baseUrl().toString() + "/web")});
    const QString otherSite = other.baseUrl().toString();
    const QString ownSite = m_fixture->server().baseUrl().toString();

    zq::Preferences &preferences = m_fixture->preferences();
    CoreFixture::wait(preferences.setString("selected_website", ownSite));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    // Stored while the own site is selected, since a token belongs to the site that issued it.
    if (signedIn)
        m_fixture->storeToken("tok-own");
    MainPage *page = openMainPage();
    QVERIFY(page);

    // The other program shows its code: the share dialog on the other site.
    CoreFixture::wait(preferences.setString("selected_website", otherSite));
    // Only the store is changed here, and the page keeps its own tournament. The code is made from
    // the stored site and id.
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 9));
    const QImage shared = sharedCode(page);
    QVERIFY(!shared.isNull());
    // Back to the state before the picture was made, so that the reading below starts from the own
    // site and tournament 7.
    CoreFixture::wait(preferences.setString("selected_website", ownSite));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    // Lives to the end of the test, so the picture still exists when the page reads it; the folder
    // is deleted with the object.
    QTemporaryDir folder;
    const QString picture = folder.filePath("shared.png");
    QVERIFY(shared.save(picture));

    // This program reads the picture.
    m_plugins->setValue(
        QString::fromLatin1(zq::channels::kFileSelector), "openFile", QCborValue(picture));
    // The file chooser is answered by the fake plug-in with the path set above, so no window of
    // the system opens.
    page->onInformationSelected(QStringLiteral("scan_qr_gallery"));
    QPushButton *button = nullptr;
    // Both answers are buttons of the same question, so the row only decides which of them is
    // pressed.
    const QString answer = accepted ? "Continue" : "Cancel";
    QVERIFY(zq::test::waitUntil(
        [&] { return (button = buttonWithText(navigator()->current(), answer)); }));
    // The question names the other site's host and port.
    QVERIFY(labelsOf(navigator()->current())
                .contains(QStringLiteral("127.0.0.1:%1").arg(other.baseUrl().port())));
    // Nothing is changed before the answer.
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(ownSite));
    // Pressed only after the question and the untouched site were checked; the change starts from
    // here.
    button->click();

    if (!accepted) {
        QVERIFY(zq::test::waitUntil([&] { return navigator()->current() == page; }));
        // Queued work and open requests are given the chance to finish before the checks, so a
        // change that came late despite the refusal would still be seen.
        QCoreApplication::processEvents();
        QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
        QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(ownSite));
        QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(7));
        QCOMPARE(Session::instance().accessToken(), QStringLiteral("tok-own"));
        // Declining also means that the other site never hears of this program.
        QVERIFY(other.requests().isEmpty());
        return;
    }

    // This value arrives with the configuration reply of the other site, so it is awaited first
    // and the site and the id are read after it.
    QVERIFY(zq::test::waitUntil([&] {
        return preferences.getString("zenqua_url")
            == std::optional<QString>(otherSite + QStringLiteral("/web"));
    }));
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(otherSite));
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(9));
    // Holds for both accepted rows: the signed-out one had no token, and the signed-in one lost
    // its token with the change of site.
    QVERIFY(!preferences.getString("access_token"));
    if (signedIn) {
        // The session of the old site ended: the home page is all that is left.
        QVERIFY(zq::test::waitUntil([&] { return navigator()->depth() == 1; }));
        QCOMPARE(navigator()->current()->objectName(), QStringLiteral("home_screen"));
    } else {
        // The main page stays and watches the other site's tournament (its
        // detail waits for a sign-in there).
        QVERIFY(zq::test::waitUntil(
            [&] { return page->currentTournamentId() == std::optional<qint64>(9); }));
        QCOMPARE(navigator()->current(), page);
        QVERIFY(zq::test::waitUntil(
            [&] { return m_fixture->bars().currentText() == "Tournament loaded successfully!"; }));
    }
    // The log is read only when no request is on its way, or one sent late with the token would be
    // missed.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    // The other site was asked for its configuration, never with the old token.
    QVERIFY(!other.requests().isEmpty());
    // Goes through every request the other site logged, and the route is printed if one of them
    // carries the token.
    for (const auto &request : other.requests()) {
        QVERIFY2(!request.header("Authorization").contains("tok-own"), qPrintable(request.route()));
    }
}

void MainPageMenusTest::refusedQrText()
{
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    MainPage *page = openMainPage();
    QVERIFY(page);
    const QString site = m_fixture->server().baseUrl().toString();

    // The site part is valid, so the refusal is due to the id alone: 12a begins with digits but is
    // no integer, and must not be read as 12.
    page->_processQrCodeValue(site + "/tournament?id=12a&website=" + encodeUriComponent(site));
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->bars().currentText()
            == "Failed to load from QR code: QR code is not a valid tournament link.";
    }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Failure));
    // The next refusal has the same words, so the bar must be gone before it is awaited.
    m_fixture->bars().removeCurrent();
    // A site that is no web address is no site to go to.
    page->_processQrCodeValue(site + "/tournament?id=4&website=file%3A%2F%2F%2Fetc");
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->bars().currentText()
            == "Failed to load from QR code: QR code is not a valid tournament link.";
    }));
    // Neither text touched the selection; it is still the 7 stored at the start.
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(7));
}

void MainPageMenusTest::unreadableConfigurationIsWarnedOf()
{
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    MainPage *page = openMainPage();
    QVERIFY(page);
    const QString site = m_fixture->server().baseUrl().toString();
    // The configuration fails while the tournament itself can be loaded, so the two outcomes can
    // be told apart.
    m_fixture->server().script(kInfoRoute, {.status = 500, .body = "{}"});
    m_fixture->server().script(kDetailRoute, {.body = detailOf(8)});

    page->_processQrCodeValue(tournamentLinkFor(site, 8));
    // The warning is shown first, with the success message waiting behind it. The success text is
    // read without a wait once the warning is removed, so it must already be in the queue.
    QVERIFY(zq::test::waitUntil([&] {
        return m_fixture->bars().currentText() == "Could not load configuration from the website.";
    }));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Expired));
    m_fixture->bars().removeCurrent();
    // Selected and loaded all the same, and said so.
    QCOMPARE(m_fixture->bars().currentText(), "Tournament loaded successfully!");
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Default));
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(8));
    // The page follows the new selection, not only the store.
    QVERIFY(zq::test::waitUntil(
        [&] { return page->currentTournamentId() == std::optional<qint64>(8); }));
}

void MainPageMenusTest::applicationLinks()
{
    CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
    MainPage *page = openMainPage();
    QVERIFY(page);
    zq::Preferences &preferences = m_fixture->preferences();
    const QString site = m_fixture->server().baseUrl().toString();
    // The site travels as a value inside another address, so its colon and slashes have to be
    // percent-encoded.
    const QString website = encodeUriComponent(site);

    // In a folder: not an application link of a tournament.
    m_plugins->sendLink(site + "/liga/tournament?id=5&website=" + website);
    // Web pages on another host are not taken.
    m_plugins->sendLink("zenqua://open/tournament?id=6&website=" + website
        + "&zenqua_url=https%3A%2F%2Fother.example%2F");
    // The folder link with id 5 went out first; the id awaited is that of the second link.
    QVERIFY(zq::test::waitUntil(
        [&] { return preferences.getInt("selected_tournament_id") == std::optional<qint64>(6); }));
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "Tournament loaded from link!"; }));
    // The tournament was taken but its web address was dropped: other.example is not the host of
    // the site named in the same link.
    QVERIFY(!preferences.getString("zenqua_url"));
    QVERIFY(zq::test::waitUntil(
        [&] { return page->currentTournamentId() == std::optional<qint64>(6); }));

    // Web pages on the site's host are.
    m_plugins->sendLink(site + "/tournament?id=-3&website=" + website
        + "&zenqua_url=" + encodeUriComponent(site + "/web"));
    // A negative number is an integer like any other, so -3 is selected.
    QVERIFY(zq::test::waitUntil(
        [&] { return preferences.getInt("selected_tournament_id") == std::optional<qint64>(-3); }));
    // Here the web address is on the site's own host, so it is stored exactly as it was given. It
    // is read without a wait, so it has to be in place by the time the id is.
    QCOMPARE(preferences.getString("zenqua_url"), std::optional<QString>(site + "/web"));
    // An id that is no integer is ignored without a word.
    m_fixture->bars().removeCurrent();
    // Two links were taken above, so two bars are cleared; the silence checked below needs an
    // empty start.
    m_fixture->bars().removeCurrent();
    m_plugins->sendLink(site + "/tournament?id=12a&website=" + website);
    QCoreApplication::processEvents();
    // Nothing visible is expected, so there is nothing to wait for but the end of all requests.
    // After that a late change can no longer slip past the checks.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(-3));
    QVERIFY(!m_fixture->bars().isShowing());
}

void MainPageMenusTest::helpGuidesMenuOpensTheGuide()
{
    MainPage *page = openMainPage();
    QVERIFY(page);
    page->onInformationSelected(QStringLiteral("help_guides"));
    QWidget *menu = nullptr;
    QVERIFY(zq::test::waitUntil(
        [&] { return (menu = navigator()->current()->findChild<QWidget *>("help_guides_menu")); }));
    const QList<QToolButton *> tiles = menu->findChildren<QToolButton *>();
    // The guide is picked by its place below, so the number of tiles is fixed here.
    QCOMPARE(tiles.size(), 8);
    // Index 3 is the fourth tile. Its text is checked before the click, so a changed order fails
    // here and not with a puzzling guide later.
    QCOMPARE(tiles.at(3)->text(), "Advanced Tournament management");
    tiles.at(3)->click();
    ImageHelpScreen *guide = nullptr;
    QVERIFY(zq::test::waitUntil(
        [&] { return (guide = qobject_cast<ImageHelpScreen *>(navigator()->current())); }));
    // Guides are compared by the key of their title, which does not depend on the language.
    QCOMPARE(guide->guide().titleKey, advancedManagementGuide.titleKey);
    // Home page, main page and guide: the menu has left the stack, so going back from the guide
    // leads to the main page.
    QCOMPARE(navigator()->depth(), 3);
}

void MainPageMenusTest::createTournamentNeedsASignIn()
{
    MainPage *page = openMainPage();
    QVERIFY(page);
    page->_showTournamentOptions();
    QToolButton *create = nullptr;
    QVERIFY(zq::test::waitUntil([&] {
        return (create = navigator()->current()->findChild<QToolButton *>("create_tournament"));
    }));
    create->click();
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->bars().currentText() == "Please log in to your account."; }));
    // The sheet closes although nothing was created, and the page underneath is ready for the
    // second try.
    QVERIFY(zq::test::waitUntil([&] { return navigator()->current() == page; }));

    // Stored while the page is open, so the second try shows that the session is asked at the
    // click and not remembered from the opening.
    m_fixture->storeToken("tok-1");
    page->_showTournamentOptions();
    QVERIFY(zq::test::waitUntil([&] {
        // The first button belonged to the closed sheet, so the pointer is set anew from the sheet
        // now on top.
        return (create = navigator()->current()->findChild<QToolButton *>("create_tournament"));
    }));
    create->click();
    QVERIFY(zq::test::waitUntil([&] {
        return navigator()->current()->objectName() == QStringLiteral("create_tournament_page");
    }));
}

void MainPageMenusTest::optionsSheetShowsItsToggleTiles_data()
{
    QTest::addColumn<QSize>("window");
    // One window wider than high and one higher than wide, since the tiles have to fit both.
    QTest::newRow("landscape") << QSize(1280, 720);
    QTest::newRow("portrait") << QSize(480, 900);
}

void MainPageMenusTest::optionsSheetShowsItsToggleTiles()
{
    QFETCH(QSize, window);
    // Resized before anything is opened, so page and sheet are laid out for this size from the
    // start.
    m_fixture->shell().resize(window);
    zq::Preferences &preferences = m_fixture->preferences();
    CoreFixture::wait(
        preferences.setString("selected_website", m_fixture->server().baseUrl().toString() + "/"));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    m_fixture->storeToken("tok-1");
    MainPage *page = openMainPage();
    QVERIFY(page);
    // The sheet is opened only once the tournament is loaded, because it offers tiles for the
    // selected one.
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->appState().tournament().tournament(); }));
    page->_showTournamentOptions();
    QWidget *sheet = nullptr;
    QVERIFY(zq::test::waitUntil([&] {
        return (sheet = navigator()->current()->findChild<QWidget *>("tournament_options_sheet"));
    }));
    // A scroll area keeps its content inside a viewport widget, so the area itself is two parents
    // above the sheet.
    auto *scroll = qobject_cast<QScrollArea *>(sheet->parentWidget()->parentWidget());
    QVERIFY(scroll);
    // Every tile lies inside the sheet's visible part, without scrolling:
    // the three fixed ones and the two the toggle button builds.
    const QStringList tiles = {"create_tournament", "load_tournament", "add_organizer",
        "registration_tile", "tournament_tile"};
    // Asked again and again by the wait below, as the tiles get their final places only when the
    // layout has run. A tile that is missing or hidden counts as not yet visible.
    const auto allVisible = [&] {
        for (const QString &name : tiles) {
            auto *tile = sheet->findChild<QWidget *>(name);
            if (!tile || !tile->isVisible())
                return false;
            // The tile's rectangle in the coordinates of the viewport. In a viewport 480 wide, a
            // tile 100 wide at x = 400 would reach to 499 and fail, though most of it can be seen.
            const QRect area(tile->mapTo(scroll->viewport(), QPoint(0, 0)), tile->size());
            if (!scroll->viewport()->rect().contains(area))
                return false;
        }
        return true;
    };
    QVERIFY(zq::test::waitUntil([&] { return allVisible(); }));
    // A scroll range of zero means the content is no higher than the viewport, so nothing lies
    // below the tiles either.
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT stands in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(MainPageMenusTest)
#include "tst_main_page_menus.moc"
