// The session: the chosen site, the tokens with the site that issued them,
// the change of site and the one sign-out.
#include <QtTest/QtTest>

#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/read_only_store.h"
#include "toolkit/services/http_client.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

// What a signed-in user leaves in the store, besides the tokens.
const QStringList kIdentityKeys{"user_id", "user_email", "token_site"};
// Two tournaments, though signIn() loads only 7 into the app state: with 12 stored as well, a
// clean-up that dealt with the open tournament alone would leave keys behind and be noticed.
const QStringList kCacheKeys{"cached_tournament_detail_7", "last_update_tournament_detail_7",
    "cached_tournament_detail_12", "last_update_tournament_detail_12"};
// Keys that belong to neither the user nor the site.
const QStringList kOtherKeys{"selected_language_code", "intro_seen", "zenqua_url"};

} // namespace

// QtTest calls init() and cleanup() around every data row, not just around every test function, so
// each row works on a CoreFixture of its own. The tests reach the session through
// Session::instance() and then judge the result by the fixture's preferences, servers, navigator
// and bars.
class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    // The texts of the bars are compared with English literals further down, so the language is
    // set once before any test runs.
    void initTestCase() { CoreFixture::installEnglish(); }
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    // Without this reset, the assignment in init() would build the next fixture while the previous
    // one was still alive, as make_unique runs before the old pointer is released.
    void cleanup() { m_fixture.reset(); }

    // QtTest pairs a test with the slot of the same name plus "_data" and runs the test once per
    // row added there. Renaming one of the two without the other leaves the test without its rows.
    void tokenGoesOnlyToTheSiteThatIssuedIt_data();
    void tokenGoesOnlyToTheSiteThatIssuedIt();
    void anotherSiteGetsNoToken();
    void storedTokenGoesOutTrimmed_data();
    void storedTokenGoesOutTrimmed();
    void tokenStaysBoundToItsSiteAcrossARestart_data();
    void tokenStaysBoundToItsSiteAcrossARestart();
    void signOutRemovesTheSession();
    void changeOfSite_data();
    void changeOfSite();
    void changesThatCannotBeStoredAreTold_data();
    void changesThatCannotBeStoredAreTold();
    void storeKeysKeepTheNamesOfEarlierVersions_data();
    void storeKeysKeepTheNamesOfEarlierVersions();

private:
    // A signed-in user of the stand-in site, on a page above the first
    // screen, with two tournaments cached and one in the shell's state.
    void signIn();
    void store(const QStringList &keys);
    // True as soon as one of the keys is present. So a negated call proves that all of them are
    // gone, while a plain one proves only that something is left; an empty list gives false.
    bool storesAny(const QStringList &keys) const;

    std::unique_ptr<CoreFixture> m_fixture;
};

void SessionTest::signIn()
{
    m_fixture->storeToken("tok-1");
    zq::Preferences &preferences = m_fixture->preferences();
    CoreFixture::wait(preferences.setString("refresh_token", "ref-1"));
    CoreFixture::wait(preferences.setBool("logged_in", true));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    // mid(0, 2) takes user_id and user_email and leaves out token_site: the filler "value of
    // token_site" names no site, and the token stored above has to stay bound to the site it came
    // from.
    store(kIdentityKeys.mid(0, 2) + kCacheKeys + kOtherKeys);

    // Both answers have to be scripted before reloadTournament(7) runs, and the id in the detail
    // is the one asked for. The reload gives the app state a tournament, whose disappearance or
    // survival the tests check later.
    m_fixture->server().script("/zenqua/v1/check-update", {.body = "5"});
    m_fixture->server().script("/zenqua/v1/tournament-detail", {.body = R"({"id":7})"});
    QVERIFY(QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7)));
    // Makes the stack two deep. A later depth of 1 then shows that the screens were really taken
    // down, and a depth of 2 that they were left alone.
    m_fixture->shell().navigator()->push(new zq::test::NamedScreen("main"));
}

void SessionTest::store(const QStringList &keys)
{
    // The tests check these keys by presence only, so any text does as a value. Each write is
    // waited for before the next one starts.
    for (const QString &key : keys)
        CoreFixture::wait(m_fixture->preferences().setString(key, "value of " + key));
}

bool SessionTest::storesAny(const QStringList &keys) const
{
    return std::any_of(keys.cbegin(), keys.cend(),
        [this](const QString &key) { return m_fixture->preferences().contains(key); });
}

void SessionTest::tokenGoesOnlyToTheSiteThatIssuedIt_data()
{
    QTest::addColumn<QString>("issuer"); // the site the sign-in went to
    QTest::addColumn<QString>("site"); // the site a request goes to
    QTest::addColumn<bool>("sent");

    QTest::newRow("the same site") << "https://club.example"
                                   << "https://club.example" << true;
    QTest::newRow("the same site with a slash") << "https://club.example"
                                                << "https://club.example/" << true;
    // 443 is the default port of https, so leaving it out and writing it name the same site.
    QTest::newRow("its own port named") << "https://club.example"
                                        << "https://club.example:443" << true;
    // The query is no part of the site's identity: with "?lang=cs" cut off, both sides are the
    // folder /club on the same host.
    QTest::newRow("the same folder") << "https://club.example/club"
                                     << "https://club.example/club?lang=cs" << true;
    QTest::newRow("another host") << "https://club.example"
                                  << "https://other.example" << false;
    // Guards against comparing hosts by their ending: "x.club.example" ends in "club.example" and
    // is still another host.
    QTest::newRow("a host below it") << "https://club.example"
                                     << "https://x.club.example" << false;
    QTest::newRow("another port") << "https://club.example"
                                  << "https://club.example:8443" << false;
    // Host and folder agree and only the scheme differs; over plain http the token would travel
    // unencrypted.
    QTest::newRow("plain http") << "https://club.example"
                                << "http://club.example" << false;
    // The host alone does not make a site. Two folders on one host count as two sites, and a token
    // issued in one is not sent to the other.
    QTest::newRow("another folder") << "https://club.example/club"
                                    << "https://club.example/other" << false;
    // The issuer's address begins with the requested one, so a plain prefix test in that direction
    // would let the token out here.
    QTest::newRow("the folder's parent") << "https://club.example/club"
                                         << "https://club.example" << false;
}

void SessionTest::tokenGoesOnlyToTheSiteThatIssuedIt()
{
    QFETCH(QString, issuer);
    QFETCH(QString, site);
    QFETCH(bool, sent);

    Session &session = Session::instance();
    // The session is given the full address of the login request, not the bare site, and has to
    // work out the issuing site from it.
    CoreFixture::wait(
        session.storeTokens(apiUriOn(issuer, "/player/login"), "tok-club", "ref-club"));
    const QUrl request = apiUriOn(site, "/zenqua/v1/match-result");
    // Nothing is sent in this test; the address alone decides. A site that may not have the token
    // gets an empty string.
    QCOMPARE(session.accessTokenFor(request), sent ? "tok-club" : "");
    // The header is still built when there is no token: its value is then "Bearer " with nothing
    // after it.
    QCOMPARE(bearerHeader(request).second, sent ? "Bearer tok-club" : "Bearer ");

    // The chosen site's own token follows the same rule.
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", site));
    // accessToken() takes no address and goes by selected_website. That key is written directly
    // here, because selectSite() would sign the user out on a change of site and there would be no
    // token left to withhold.
    QCOMPARE(session.accessToken(), sent ? "tok-club" : "");
}

void SessionTest::anotherSiteGetsNoToken()
{
    m_fixture->storeToken("tok-1");
    zq::test::StandInServer other;
    QVERIFY(other.listen());
    other.script("/zenqua/v1/tournaments", {.body = "{}"});
    // Both servers answer the same path, so both requests end with 200 and the only difference
    // left to check is the Authorization header each one received.
    m_fixture->server().script("/zenqua/v1/tournaments", {.body = "{}"});

    for (zq::test::StandInServer *server : {&m_fixture->server(), &other}) {
        // The header is built anew for each server from that server's own address; this is where
        // the token is given or withheld.
        const QUrl url = apiUriOn(server->baseUrl().toString(), "/zenqua/v1/tournaments");
        QCOMPARE(QCoro::waitFor(zq::HttpClient::get(url, {bearerHeader(url)})).status, 200);
    }
    QCOMPARE(m_fixture->server().requests().first().header("Authorization"), "Bearer tok-1");
    QVERIFY(!other.requests().first().header("Authorization").contains("tok-1"));
}

void SessionTest::storedTokenGoesOutTrimmed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("as it is") << "tok-1" << QByteArray("Bearer tok-1");
    QTest::newRow("spaces around it") << "   tok-1  " << QByteArray("Bearer tok-1");
    QTest::newRow("tab and line break") << "\ttok-1\r\n" << QByteArray("Bearer tok-1");
    // Only the ends are trimmed: " tok 1 " becomes "tok 1", with the inner space untouched.
    QTest::newRow("a space inside stays") << " tok 1 " << QByteArray("Bearer tok 1");
    QTest::newRow("white space only") << "  \t " << QByteArray("Bearer ");
}

void SessionTest::storedTokenGoesOutTrimmed()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, header);
    m_fixture->storeToken(stored);
    m_fixture->server().script("/zenqua/v1/tournaments", {.body = "{}"});

    const QUrl url = QCoro::waitFor(buildApiUri("/zenqua/v1/tournaments"));
    QCOMPARE(bearerHeader(url).second, header);
    QCOMPARE(QCoro::waitFor(zq::HttpClient::get(url, {bearerHeader(url)})).status, 200);
    // On the wire HTTP drops a trailing blank of a header's value.
    QCOMPARE(m_fixture->server().requests().first().header("Authorization"), header.trimmed());
}

void SessionTest::tokenStaysBoundToItsSiteAcrossARestart_data()
{
    QTest::addColumn<bool>("credentialStore"); // whether the system's store answers

    QTest::newRow("with a credential store") << true;
    QTest::newRow("without a credential store") << false;
}

void SessionTest::tokenStaysBoundToItsSiteAcrossARestart()
{
    QFETCH(bool, credentialStore);
    // Has to come before storeToken(), as it decides where the token can be kept: in the
    // credential store or, when none answers, in the preference file.
    m_fixture->credentials().setAvailable(credentialStore);
    const QString issuer = m_fixture->server().baseUrl().toString();
    m_fixture->storeToken("tok-1");

    m_fixture->restartPreferences();
    // The next run finds another site chosen (an older program wrote it).
    zq::test::StandInServer other;
    QVERIFY(other.listen());
    other.script("/zenqua/v1/tournaments", {.body = "{}"});
    // Written past selectSite(), which would remove the tokens on a change of site. Only this way
    // do a token of one site and the choice of another meet in the store.
    CoreFixture::wait(
        m_fixture->preferences().setString("selected_website", other.baseUrl().toString()));

    // The token is still there for the site that issued it ...
    Session &session = Session::instance();
    QCOMPARE(session.accessTokenFor(apiUriOn(issuer, "/zenqua/v1/tournaments")), "tok-1");
    // ... and never goes to the chosen one.
    QCOMPARE(session.accessToken(), "");
    const QUrl url = QCoro::waitFor(buildApiUri("/zenqua/v1/tournaments"));
    QCOMPARE(QCoro::waitFor(zq::HttpClient::get(url, {bearerHeader(url)})).status, 200);
    // Proves that the request, whose address follows selected_website, really reached the other
    // server; only then does the missing token below mean anything.
    QCOMPARE(other.requests().size(), 1);
    QVERIFY(!other.requests().first().header("Authorization").contains("tok-1"));
}

void SessionTest::signOutRemovesTheSession()
{
    signIn();
    auto *page = m_fixture->shell().navigator()->current();

    // The page may not be used after this call: the stack goes down to the home screen, which is
    // why the navigator is asked again below.
    CoreFixture::wait(Session::instance().signOut(page));

    zq::Preferences &preferences = m_fixture->preferences();
    QVERIFY(!storesAny({"access_token", "refresh_token"}));
    QVERIFY(!storesAny(kIdentityKeys));
    QVERIFY(!storesAny(kCacheKeys));
    // Sign-out stores false instead of removing the key; a missing key would give an empty
    // optional and fail here.
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(false));
    QVERIFY(!m_fixture->appState().tournament().tournament());
    zq::Navigator *navigator = m_fixture->shell().navigator();
    QCOMPARE(navigator->depth(), 1);
    QCOMPARE(navigator->current()->objectName(), "home_screen");

    // What belongs to the site and the device stays.
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(7));
    QCOMPARE(preferences.getString("selected_website"),
        std::optional<QString>(m_fixture->server().baseUrl().toString()));
    for (const QString &key : kOtherKeys)
        QVERIFY2(preferences.contains(key), qPrintable(key));
}

void SessionTest::changeOfSite_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("newSite"); // "stand-in/" is the stand-in site with a slash
    QTest::addColumn<bool>("changed");

    QTest::newRow("signed in, another site") << true << "https://other.example" << true;
    QTest::newRow("signed out, another site") << false << "https://other.example" << true;
    // A marker in place of the address: QtTest runs the _data function before init(), so there is
    // no fixture yet to ask for its server. The test puts the real address in.
    QTest::newRow("signed in, the same site") << true << "stand-in/" << false;
}

void SessionTest::changeOfSite()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, newSite);
    QFETCH(bool, changed);
    if (newSite == "stand-in/")
        newSite = m_fixture->server().baseUrl().toString() + "/";

    if (signedIn) {
        signIn();
    } else {
        // A first start: nothing but what an earlier site left behind.
        CoreFixture::wait(m_fixture->preferences().setInt("selected_tournament_id", 7));
        store(kCacheKeys + kOtherKeys);
        m_fixture->shell().navigator()->push(new zq::test::NamedScreen("site choice"));
    }
    zq::Navigator *navigator = m_fixture->shell().navigator();
    zq::Screen *page = navigator->current();

    CoreFixture::wait(Session::instance().selectSite(newSite, page));

    zq::Preferences &preferences = m_fixture->preferences();
    // The address is stored exactly as chosen, slash included, even when it counts as the same
    // site.
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(newSite));
    QCOMPARE(storesAny(kCacheKeys), !changed);
    QCOMPARE(preferences.contains("selected_tournament_id"), !changed);
    // Tokens are left in one row only, signed in with the same site: true && !false. With another
    // site it is true && !true, and signed out there were none to begin with.
    QCOMPARE(storesAny({"access_token", "refresh_token"}), signedIn && !changed);
    QCOMPARE(storesAny(kIdentityKeys), signedIn && !changed);
    QCOMPARE(bool(m_fixture->appState().tournament().tournament()), signedIn && !changed);
    for (const QString &key : kOtherKeys)
        QVERIFY2(preferences.contains(key), qPrintable(key));

    if (signedIn && changed) {
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(navigator->current()->objectName(), "home_screen");
    } else {
        // Nobody to sign out of the screens: the page that chose goes on.
        QCOMPARE(navigator->depth(), 2);
        // The page can be compared here because it is still on the stack; the branch above leaves
        // it alone, since its screen has been taken down.
        QCOMPARE(navigator->current(), page);
    }
}

void SessionTest::changesThatCannotBeStoredAreTold_data()
{
    // Whether a credential store answers (else the tokens are in the
    // preference file), whether somebody is signed in, and what the user
    // does while the preference file cannot be written.
    QTest::addColumn<bool>("credentialStore");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("action");
    // The bars shown, in order, and whether the next start is signed in.
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<bool>("signedInNextRun");

    const QString notKept
        = "This change could not be saved and will be lost when the program closes.";
    const QString signOutNotKept = "You are signed out for now, but the sign-in could not be "
                                   "removed from this computer: the next start will sign you in "
                                   "again.";
    // One bar only: a sign-out that cannot be stored gives its own message and not the general one
    // as well.
    QTest::newRow("sign-out, tokens in the preference file")
        << false << true << "sign out" << QStringList{signOutNotKept} << true;
    // The tokens leave the credential store: the sign-out lasts.
    QTest::newRow("sign-out, tokens in the credential store")
        << true << true << "sign out" << QStringList() << false;
    QTest::newRow("another site, nobody signed in")
        << true << false << "site" << QStringList{notKept} << false;
    // Two messages in a fixed order, first for the site that was not kept, then for the sign-out
    // that the change of site brings with it.
    QTest::newRow("another site, tokens in the preference file")
        << false << true << "site" << QStringList{notKept, signOutNotKept} << true;
    // Told once per run: the second change says nothing more.
    QTest::newRow("another site twice")
        << true << false << "site twice" << QStringList{notKept} << false;
}

void SessionTest::changesThatCannotBeStoredAreTold()
{
    QFETCH(bool, credentialStore);
    QFETCH(bool, signedIn);
    QFETCH(QString, action);
    QFETCH(QStringList, bars);
    QFETCH(bool, signedInNextRun);

    if (!credentialStore) {
        // The warning has to be announced before it is logged; QtTest also fails the test if it
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
        m_fixture->credentials().setAvailable(false);
    }
    // Signing in happens while the file can still be written, so that "tok-1" is really stored
    // before the lock below.
    if (signedIn)
        signIn();
    zq::Screen *page = m_fixture->shell().navigator()->current();
    {
        const QString file = m_fixture->settingsFile();
        // Holds the file and its folder read-only until the end of this block, so every change
        // inside it meets a store that cannot be written.
        const zq::test::ReadOnlyStore readOnly(file, QFileInfo(file).path());
        if (action == "sign out") {
            CoreFixture::wait(Session::instance().signOut(page));
        } else {
            CoreFixture::wait(Session::instance().selectSite("https://other.example", page));
            // The same page can be handed over again because this action is used with nobody
            // signed in, where a change of site leaves the screens as they are.
            if (action == "site twice")
                CoreFixture::wait(Session::instance().selectSite("https://third.example", page));
        }
    }
    // This run goes on signed out.
    QVERIFY(Session::instance().accessToken().isEmpty());
    QStringList shown;
    // Takes the bars off one by one, as only the current one can be read, and so collects the
    // texts in the order they were shown.
    while (m_fixture->bars().isShowing()) {
        QCOMPARE(m_fixture->bars().currentColour(), zq::BarColour::Failure);
        shown.append(m_fixture->bars().currentText());
        m_fixture->bars().removeCurrent();
    }
    QCOMPARE(shown, bars);

    // What the next start reads: the file on the disk (this process's
    // settings objects share the changes they still hold) and the
    // credential store.
    QFile file(m_fixture->settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The token may be in either place: as plain text in the file's bytes or as an entry of the
    // credential store. One of them is enough for the next start to be signed in.
    const bool tokenKept = file.readAll().contains("tok-1")
        || m_fixture->credentials().entries().contains("access_token");
    QCOMPARE(tokenKept, signedInNextRun);
}

// A store written by an earlier version is read under the same names.
void SessionTest::storeKeysKeepTheNamesOfEarlierVersions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    namespace keys = preference_keys;
    // Left the constant the program uses, right the literal name expected in the store. The
    // literals are written out on purpose: derived from the constants, they would follow any
    // rename and the test could not fail.
    const std::pair<QString, const char *> names[] = {
        {keys::selected_website, "selected_website"},
        {keys::has_selected_website, "hasSelectedWebsite"},
        {keys::zenqua_url, "zenqua_url"},
        {keys::privacy_policy_url, "privacy_policy_url"},
        {keys::terms_of_service_url, "terms_of_service_url"},
        {keys::access_token, "access_token"},
        {keys::refresh_token, "refresh_token"},
        {keys::token_site, "token_site"},
        {keys::logged_in, "logged_in"},
        {keys::user_id, "user_id"},
        {keys::user_email, "user_email"},
        {keys::selected_tournament_id, "selected_tournament_id"},
        {keys::selected_player_filter, "selected_player_filter"},
        {keys::zenqua_filter_results, "zenqua_filter_results"},
        {keys::wizard_step_1_skipped_prefix, "wizard_step_1_skipped_"},
        {keys::selected_language_code, "selected_language_code"},
        {keys::language_dialog_shown, "language_dialog_shown"},
        {keys::intro_seen, "intro_seen"},
        {keys::show_general_help_on_next_login, "show_general_help_on_next_login"},
        {keys::last_ad_show_time, "last_ad_show_time"},
    };
    // The stored name doubles as the row's name, so a failure says at once which key has changed.
    for (const auto &[key, stored] : names)
        QTest::newRow(stored) << key << QString::fromLatin1(stored);
}

void SessionTest::storeKeysKeepTheNamesOfEarlierVersions()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QCOMPARE(key, stored);
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
