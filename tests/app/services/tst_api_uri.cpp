// The request address of every server call, and the bearer header.
#include <QtTest/QtTest>

#include "app/services/common_functions.h"
#include "tests/support/app/core_fixture.h"
#include "toolkit/services/http_client.h"

using namespace zq::app;

using zq::test::CoreFixture;

Q_DECLARE_METATYPE(QueryParams)

class ApiUriTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("ZQ_DEFAULT_SITE", "https://tournaments.example");
        m_fixture = std::make_unique<CoreFixture>();
    }
    void cleanup()
    {
        m_fixture.reset();
        qunsetenv("ZQ_DEFAULT_SITE");
    }

    void addressForm_data();
    void addressForm();
    void requestArrivesInOrderWithTheToken();
    void failsForASiteThatIsNoAddress_data();
    void failsForASiteThatIsNoAddress();

private:
    std::unique_ptr<CoreFixture> m_fixture;
};

void ApiUriTest::addressForm_data()
{
    QTest::addColumn<QString>("site"); // empty: none stored
    QTest::addColumn<QString>("route");
    QTest::addColumn<QueryParams>("params");
    QTest::addColumn<QString>("address");

    const QString query = "?rest_route=%2Fzenqua%2Fv1%2Fmatch-result&ts=1745330400000";
    const QString route = "/zenqua/v1/match-result";

    QTest::newRow("no site stored: default site")
        << QString() << route << QueryParams{} << "https://tournaments.example/index.php" + query;
    QTest::newRow("site with a lone slash") << "https://club.example/" << route << QueryParams{}
                                            << "https://club.example/index.php" + query;
    QTest::newRow("site in a folder") << "https://club.example/club" << route << QueryParams{}
                                      << "https://club.example/club/index.php" + query;
    QTest::newRow("folder with trailing slash keeps it")
        << "https://club.example/club/" << route << QueryParams{}
        << "https://club.example/club//index.php" + query;
    QTest::newRow("leading slashes of the folder go")
        << "https://club.example//club" << route << QueryParams{}
        << "https://club.example/club/index.php" + query;
    QTest::newRow("route without leading slash")
        << "https://club.example"
        << "zenqua/v1/match-result" << QueryParams{} << "https://club.example/index.php" + query;
    QTest::newRow("port only when named") << "http://127.0.0.1:8080/x" << route << QueryParams{}
                                          << "http://127.0.0.1:8080/x/index.php" + query;
    QTest::newRow("default port named stays")
        << "https://club.example:443" << route << QueryParams{}
        << "https://club.example:443/index.php" + query;
    QTest::newRow("site's query, fragment and user dropped")
        << "https://jana:secret@club.example/club?lang=cs#top" << route << QueryParams{}
        << "https://club.example/club/index.php" + query;
    QTest::newRow("caller's parameters follow in order")
        << "https://club.example" << route << QueryParams{{"tournament_id", "7"}, {"_", "1"}}
        << "https://club.example/index.php" + query + "&tournament_id=7&_=1";
    QTest::newRow("caller's ts replaces in place")
        << "https://club.example" << route << QueryParams{{"page", "2"}, {"ts", "5"}}
        << "https://club.example/index.php?rest_route=%2Fzenqua%2Fv1%2Fmatch-result&ts=5&page=2";
    QTest::newRow("UTF-8 escapes, space as plus, unreserved kept")
        << "https://club.example"
        << "/zenqua/v1/users-all"
        << QueryParams{{"search", QString::fromUtf8("Jiří a+b&c=d~._-")}, {"e mail", "x@y"}}
        << "https://club.example/index.php?rest_route=%2Fzenqua%2Fv1%2Fusers-all&ts=1745330400000"
           "&search=Ji%C5%99%C3%AD+a%2Bb%26c%3Dd~._-&e+mail=x%40y";
}

void ApiUriTest::addressForm()
{
    QFETCH(QString, site);
    QFETCH(QString, route);
    QFETCH(QueryParams, params);
    QFETCH(QString, address);

    if (site.isEmpty()) {
        CoreFixture::wait(m_fixture->preferences().remove("selected_website"));
    } else {
        CoreFixture::wait(m_fixture->preferences().setString("selected_website", site));
    }
    const QUrl url = QCoro::waitFor(buildApiUri(route, params));
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
}

void ApiUriTest::requestArrivesInOrderWithTheToken()
{
    zq::test::StandInServer &server = m_fixture->server();
    server.script("/zenqua/v1/users-all", {.body = "{}"});
    const QUrl url = QCoro::waitFor(buildApiUri("/zenqua/v1/users-all", {{"search", "a b"}}));

    // No token: "Bearer " with nothing after it (on the wire HTTP drops the
    // trailing blank, so the header itself is checked).
    QCOMPARE(bearerHeader(url), qMakePair(QByteArray("Authorization"), QByteArray("Bearer ")));

    m_fixture->storeToken("tok-1");
    const zq::HttpHeaders headers{bearerHeader(url)};
    QCOMPARE(QCoro::waitFor(zq::HttpClient::get(url, headers)).status, 200);

    QCOMPARE(server.requests().size(), 1);
    const zq::test::LoggedRequest &request = server.requests().first();
    QCOMPARE(request.path, "/index.php");
    const QList<QPair<QString, QString>> query{
        {"rest_route", "/zenqua/v1/users-all"}, {"ts", "1745330400000"}, {"search", "a b"}};
    QCOMPARE(request.query, query);
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
}

void ApiUriTest::failsForASiteThatIsNoAddress_data()
{
    QTest::addColumn<QString>("site");
    QTest::newRow("cannot be parsed") << "http://[::1";
    QTest::newRow("empty") << "";
    QTest::newRow("no host") << "club.example/tournaments";
    QTest::newRow("a file") << "file:///etc/passwd";
}

void ApiUriTest::failsForASiteThatIsNoAddress()
{
    QFETCH(QString, site);
    CoreFixture::wait(m_fixture->preferences().setString("selected_website", site));
    const auto failure = QCoro::waitFor(zq::test::failureOf(buildApiUri("/zenqua/v1/tournaments")));
    // Reported like a connection that failed, which every screen handles.
    const auto error = zq::test::caught<zq::TransportError>(failure);
    QVERIFY(error);
    QVERIFY(!error->isTimeout());
    QVERIFY(error->message().contains("not a web address"));
}

QTEST_MAIN(ApiUriTest)
#include "tst_api_uri.moc"
