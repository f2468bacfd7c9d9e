// The session: the chosen site, the tokens with the site that issued them,
// the change of site and the one sign-out.
#include <QtTest/QtTest>

#include "app/app_state.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "app/providers/tournament_data_service.h"
#include "tests/support/app/core_fixture.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

// What a signed-in user leaves in the store, besides the tokens.
const QStringList kIdentityKeys{"user_id", "user_email", "token_site"};
const QStringList kCacheKeys{"cached_tournament_detail_7", "last_update_tournament_detail_7",
    "cached_tournament_detail_12", "last_update_tournament_detail_12"};
// Keys that belong to neither the user nor the site.
const QStringList kOtherKeys{"selected_language_code", "intro_seen", "zenqua_url"};

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    void cleanup() { m_fixture.reset(); }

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

private:
    // A signed-in user of the stand-in site, on a page above the first
    // screen, with two tournaments cached and one in the shell's state.
    void signIn();
    void store(const QStringList &keys);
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
    store(kIdentityKeys.mid(0, 2) + kCacheKeys + kOtherKeys);

    m_fixture->server().script("/zenqua/v1/check-update", {.body = "5"});
    m_fixture->server().script("/zenqua/v1/tournament-detail", {.body = R"({"id":7})"});
    QVERIFY(QCoro::waitFor(m_fixture->appState().tournament().reloadTournament(7)));
    m_fixture->shell().navigator()->push(new zq::test::NamedScreen("main"));
}

void SessionTest::store(const QStringList &keys)
{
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
    QTest::newRow("its own port named") << "https://club.example"
                                        << "https://club.example:443" << true;
    QTest::newRow("the same folder") << "https://club.example/club"
                                     << "https://club.example/club?lang=cs" << true;
    QTest::newRow("another host") << "https://club.example"
                                  << "https://other.example" << false;
    QTest::newRow("a host below it") << "https://club.example"
                                     << "https://x.club.example" << false;
    QTest::newRow("another port") << "https://club.example"
                                  << "https://club.example:8443" << false;
    QTest::newRow("plain http") << "https://club.example"
                                << "http://club.example" << false;
    QTest::newRow("another folder") << "https://club.example/club"
                                    << "https://club.example/other" << false;
    QTest::newRow("the folder's parent") << "https://club.example/club"
                                         << "https://club.example" << false;
}

void SessionTest::tokenGoesOnlyToTheSiteThatIssuedIt()
{
    QFETCH(QString, issuer);
    QFETCH(QString, site);
    QFETCH(bool, sent);

    Session &session = Session::instance();
    CoreFixture::wait(
        session.storeTokens(apiUriOn(issuer, "/player/login"), "tok-club", "ref-club"));
    const QUrl request = apiUriOn(site, "/zenqua/v1/match-result");
    QCOMPARE(session.accessTokenFor(request), sent ? "tok-club" : "");
    QCOMPARE(bearerHeader(request).second, sent ? "Bearer tok-club" : "Bearer ");

    // The chosen site's own token follows the same rule.
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", site));
    QCOMPARE(session.accessToken(), sent ? "tok-club" : "");
}

void SessionTest::anotherSiteGetsNoToken()
{
    m_fixture->storeToken("tok-1");
    zq::test::StandInServer other;
    QVERIFY(other.listen());
    other.script("/zenqua/v1/tournaments", {.body = "{}"});
    m_fixture->server().script("/zenqua/v1/tournaments", {.body = "{}"});

    for (zq::test::StandInServer *server : {&m_fixture->server(), &other}) {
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
    m_fixture->credentials().setAvailable(credentialStore);
    const QString issuer = m_fixture->server().baseUrl().toString();
    m_fixture->storeToken("tok-1");

    m_fixture->restartPreferences();
    // The next run finds another site chosen (an older program wrote it).
    zq::test::StandInServer other;
    QVERIFY(other.listen());
    other.script("/zenqua/v1/tournaments", {.body = "{}"});
    CoreFixture::wait(
        m_fixture->preferences().setString("selected_website", other.baseUrl().toString()));

    // The token is still there for the site that issued it ...
    Session &session = Session::instance();
    QCOMPARE(session.accessTokenFor(apiUriOn(issuer, "/zenqua/v1/tournaments")), "tok-1");
    // ... and never goes to the chosen one.
    QCOMPARE(session.accessToken(), "");
    const QUrl url = QCoro::waitFor(buildApiUri("/zenqua/v1/tournaments"));
    QCOMPARE(QCoro::waitFor(zq::HttpClient::get(url, {bearerHeader(url)})).status, 200);
    QCOMPARE(other.requests().size(), 1);
    QVERIFY(!other.requests().first().header("Authorization").contains("tok-1"));
}

void SessionTest::signOutRemovesTheSession()
{
    signIn();
    auto *page = m_fixture->shell().navigator()->current();

    CoreFixture::wait(Session::instance().signOut(page));

    zq::Preferences &preferences = m_fixture->preferences();
    QVERIFY(!storesAny({"access_token", "refresh_token"}));
    QVERIFY(!storesAny(kIdentityKeys));
    QVERIFY(!storesAny(kCacheKeys));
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
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(newSite));
    QCOMPARE(storesAny(kCacheKeys), !changed);
    QCOMPARE(preferences.contains("selected_tournament_id"), !changed);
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
        QCOMPARE(navigator->current(), page);
    }
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
