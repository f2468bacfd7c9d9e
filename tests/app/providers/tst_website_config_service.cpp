// Reading a site's configuration and storing the addresses it delivers.
#include <QtTest/QtTest>

#include "app/providers/website_config_service.h"
#include "tests/support/app/core_fixture.h"

using namespace zq::app;

using zq::test::CoreFixture;
using zq::test::ScriptedReply;

namespace {
const QString kRoute = "/zenqua/v1/website-info";
const QStringList kKeys{"zenqua_url", "privacy_policy_url", "terms_of_service_url"};
} // namespace

class WebsiteConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.reset(); }

    void configurationIsStoredOrNot_data();
    void configurationIsStoredOrNot();
    void requestForm_data();
    void requestForm();
    void unreachableOrUnusableSite_data();
    void unreachableOrUnusableSite();

private:
    QStringList stored() const;
    std::unique_ptr<CoreFixture> m_fixture;
};

void WebsiteConfigTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    for (const QString &key : kKeys)
        CoreFixture::wait(m_fixture->preferences().setString(key, "old"));
}

QStringList WebsiteConfigTest::stored() const
{
    QStringList values;
    for (const QString &key : kKeys)
        values << m_fixture->preferences().getString(key).value_or("(none)");
    return values;
}

void WebsiteConfigTest::configurationIsStoredOrNot_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("values");

    const QStringList unchanged{"old", "old", "old"};
    QTest::newRow("all three") << ScriptedReply{.body = R"({"zenqua_url":"https://c.example/t",
      "privacy_policy_url":"https://c.example/p","terms_of_service_url":"https://c.example/s","x":1})"}
                               << true
                               << QStringList{"https://c.example/t", "https://c.example/p",
                                      "https://c.example/s"};
    QTest::newRow("null and absent as empty") << ScriptedReply{.contentType = "application/json",
        .body = R"({"zenqua_url":"https://c.example/t","privacy_policy_url":null})"}
                                              << true << QStringList{"https://c.example/t", "", ""};
    QTest::newRow("HTML page") << ScriptedReply{.contentType = "text/html", .body = "<html></html>"}
                               << false << unchanged;
    QTest::newRow("content type in capitals")
        << ScriptedReply{.contentType = "Application/JSON", .body = "{}"} << false << unchanged;
    QTest::newRow("JSON list") << ScriptedReply{.body = "[]"} << false << unchanged;
    QTest::newRow("not JSON") << ScriptedReply{.body = "{oops"} << false << unchanged;
    QTest::newRow("an address as a number") << ScriptedReply{.body
        = R"({"zenqua_url":5,"privacy_policy_url":"p","terms_of_service_url":"s"})"}
                                            << false << unchanged;
    QTest::newRow("status 404") << ScriptedReply{.status = 404, .body = "{}"} << false << unchanged;
}

void WebsiteConfigTest::configurationIsStoredOrNot()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, accepted);
    QFETCH(QStringList, values);
    m_fixture->server().script(kRoute, reply);

    const QString base = m_fixture->server().baseUrl().toString();
    QCOMPARE(QCoro::waitFor(WebsiteConfigService::fetchAndSaveConfig(base)), accepted);
    QCOMPARE(stored(), values);
}

void WebsiteConfigTest::requestForm_data()
{
    QTest::addColumn<QString>("suffix"); // after the stand-in's address
    QTest::addColumn<QString>("path");
    QTest::newRow("the site's root") << ""
                                     << "/index.php";
    QTest::newRow("a folder") << "/club"
                              << "/club/index.php";
    QTest::newRow("a folder's trailing slash stays") << "/club/"
                                                     << "/club//index.php";
    // The route must not move into the address's query or fragment, where the
    // site's front page would be asked and could pass for a tournament site.
    QTest::newRow("a query") << "/club?lang=cs"
                             << "/club/index.php";
    QTest::newRow("a lone question mark") << "/?"
                                          << "/index.php";
    QTest::newRow("a fragment") << "/club#top"
                                << "/club/index.php";
}

void WebsiteConfigTest::requestForm()
{
    QFETCH(QString, suffix);
    QFETCH(QString, path);
    zq::test::StandInServer &server = m_fixture->server();
    m_fixture->storeToken("tok-1");

    server.script(kRoute, {.body = "{}"});
    QVERIFY(QCoro::waitFor(
        WebsiteConfigService::fetchAndSaveConfig(server.baseUrl().toString() + suffix)));
    QCOMPARE(server.requests().size(), 1);
    const zq::test::LoggedRequest &request = server.requests().first();
    QCOMPARE(request.method, "GET");
    QCOMPARE(request.path, path);
    const QList<QPair<QString, QString>> query{{"rest_route", kRoute}, {"ts", "1745330400000"}};
    QCOMPARE(request.query, query);
    QVERIFY(request.header("Authorization").isEmpty());
}

void WebsiteConfigTest::unreachableOrUnusableSite_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("does not answer") << "http://127.0.0.1:1";
    QTest::newRow("no web address") << "http://[::1";
    QTest::newRow("empty") << "";
}

void WebsiteConfigTest::unreachableOrUnusableSite()
{
    QFETCH(QString, address);
    m_fixture->server().script(kRoute, {.body = "{}"});
    QVERIFY(!QCoro::waitFor(WebsiteConfigService::fetchAndSaveConfig(address)));
    QCOMPARE(stored(), QStringList({"old", "old", "old"}));
    QVERIFY(m_fixture->server().requests().isEmpty());
}

QTEST_MAIN(WebsiteConfigTest)
#include "tst_website_config_service.moc"
