/*
 * Checks that settings read from environment variables override their built-in values, and that
 * the built-in value returns once the variable is gone. The data-driven tests pair a variable with
 * a value and the result expected from the getter, so most cases are table rows rather than code.
 * The environment belongs to the whole process and is the state these tests share, so each row
 * relies on the variables being unset again before the next one starts.
 */
#include <QtTest/QtTest>

#include <functional>

#include "toolkit/services/settings.h"

using zq::Settings;

namespace {

using Reader = std::function<QString()>;

} // namespace

// Lets QVariant hold a Reader, which addColumn and QFETCH need to carry a getter in a table row.
// The macro specialises a Qt template, so it has to stand outside the anonymous namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(Reader)

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // Qt Test pairs a slot with its table by the _data suffix, so the two names must change
    // together.
    void eachSettingHasAVariable_data();
    void eachSettingHasAVariable();
    void registrationEndpointFollowsTheDefaultSite();
    void timeoutsKeepTheirDefaultUnlessUsable_data();
    void timeoutsKeepTheirDefaultUnlessUsable();
};

namespace {
// A variable set by a test must be listed here, or its value stays in the environment for later
// rows.
const char *const kVariables[]
    = {"ZQ_DEFAULT_SITE", "ZQ_STORE_PAGE", "ZQ_APP_ID", "ZQ_TILE_HOST", "ZQ_AD_UNIT_DEVELOPER",
        "ZQ_AD_UNIT_USER", "ZQ_DEVELOPER_ADDRESSES", "ZQ_DIRECTORY_REGISTRATION_ENDPOINT",
        "ZQ_SERVER_PLUGIN_PAGE", "ZQ_REQUEST_TIMEOUT_S", "ZQ_POST_TIMEOUT_S"};
}

// Qt Test calls this after each test function and each data row, also when one failed. A failed
// QCOMPARE returns at once and skips any unsetting further down in the test body.
void SettingsTest::cleanup()
{
    for (const char *variable : kVariables)
        qunsetenv(variable);
}

void SettingsTest::eachSettingHasAVariable_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Joins the list with a bar so that it fits the QString column shared by the other getters.
    const auto addresses = [] { return Settings::developerAddresses().join('|'); };
    QTest::newRow("default site") << QByteArray("ZQ_DEFAULT_SITE") << Reader(&Settings::defaultSite)
                                  << "http://127.0.0.1:8080"
                                  << "http://127.0.0.1:8080";
    QTest::newRow("store page") << QByteArray("ZQ_STORE_PAGE") << Reader(&Settings::storePage)
                                << "http://127.0.0.1/store"
                                << "http://127.0.0.1/store";
    QTest::newRow("application id")
        << QByteArray("ZQ_APP_ID") << Reader(&Settings::applicationId) << "org.test.app"
        << "org.test.app";
    // The trailing slash of the value is dropped.
    QTest::newRow("tile host") << QByteArray("ZQ_TILE_HOST") << Reader(&Settings::tileHost)
                               << "http://127.0.0.1:9000/"
                               << "http://127.0.0.1:9000";
    QTest::newRow("tile host without scheme")
        << QByteArray("ZQ_TILE_HOST") << Reader(&Settings::tileHost) << "tiles.test"
        << "https://tiles.test";
    QTest::newRow("developer unit") << QByteArray("ZQ_AD_UNIT_DEVELOPER")
                                    << Reader(&Settings::adUnitForDevelopers) << "unit-dev"
                                    << "unit-dev";
    QTest::newRow("user unit") << QByteArray("ZQ_AD_UNIT_USER") << Reader(&Settings::adUnitForUsers)
                               << "unit-user"
                               << "unit-user";
    // Entries are trimmed and lower-cased, and the blank one between the commas disappears, which
    // leaves two addresses.
    QTest::newRow("developer addresses")
        << QByteArray("ZQ_DEVELOPER_ADDRESSES") << Reader(addresses)
        << " Dev@Test.example, ,second@test.example "
        << "dev@test.example|second@test.example";
    QTest::newRow("registration endpoint") << QByteArray("ZQ_DIRECTORY_REGISTRATION_ENDPOINT")
                                           << Reader(&Settings::directoryRegistrationEndpoint)
                                           << "http://127.0.0.1:8080/index.php?rest_route=/x"
                                           << "http://127.0.0.1:8080/index.php?rest_route=/x";
    // The blanks around the number are tolerated, and 5 seconds are read back as 5000 ms.
    QTest::newRow("request time-out in seconds")
        << QByteArray("ZQ_REQUEST_TIMEOUT_S")
        << Reader([] { return QString::number(Settings::requestTimeoutMs()); }) << " 5 "
        << "5000";
    QTest::newRow("POST time-out in seconds")
        << QByteArray("ZQ_POST_TIMEOUT_S")
        << Reader([] { return QString::number(Settings::postTimeoutMs()); }) << "120"
        << "120000";
    QTest::newRow("server plugin page")
        << QByteArray("ZQ_SERVER_PLUGIN_PAGE") << Reader(&Settings::serverPluginPage)
        << "http://127.0.0.1/plugin"
        << "http://127.0.0.1/plugin";
}

void SettingsTest::eachSettingHasAVariable()
{
    QFETCH(QByteArray, variable);
    QFETCH(Reader, read);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    const QString delivered = read();
    QVERIFY(!delivered.isEmpty());
    // If the built-in value equalled the expected one, the comparison below would pass even with
    // the variable ignored.
    QVERIFY(delivered != expected);

    qputenv(variable.constData(), value.toUtf8());
    QCOMPARE(read(), expected);
    qunsetenv(variable.constData());
    // Reading again after the unset shows that the getter does not hold on to the overridden
    // value.
    QCOMPARE(read(), delivered);
}

void SettingsTest::registrationEndpointFollowsTheDefaultSite()
{
    // Only the site is set, so the endpoint must be derived from it; the trailing slash must not
    // turn into a double one before index.php.
    qputenv("ZQ_DEFAULT_SITE", "http://127.0.0.1:8080/");
    QCOMPARE(Settings::directoryRegistrationEndpoint(),
        "http://127.0.0.1:8080/index.php?rest_route=/zenqua/v1/websites/add");
}

void SettingsTest::timeoutsKeepTheirDefaultUnlessUsable_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value"); // empty: unset
    QTest::addColumn<int>("requestMs");
    QTest::addColumn<int>("postMs");
    const QByteArray request("ZQ_REQUEST_TIMEOUT_S");
    const QByteArray post("ZQ_POST_TIMEOUT_S");
    QTest::newRow("unset") << request << QByteArray() << 30000 << 90000;
    QTest::newRow("90") << request << QByteArray("90") << 90000 << 90000;
    QTest::newRow("zero") << request << QByteArray("0") << 30000 << 90000;
    QTest::newRow("negative") << request << QByteArray("-5") << 30000 << 90000;
    QTest::newRow("not a number") << request << QByteArray("soon") << 30000 << 90000;
    QTest::newRow("a fraction") << request << QByteArray("1.5") << 30000 << 90000;
    // 2147484 s would be 2147484000 ms, just above the int maximum of 2147483647, so the default
    // of 30000 stays.
    QTest::newRow("past the milliseconds of an int")
        << request << QByteArray("2147484") << 30000 << 90000;
    // The limit of a POST is its own: a shorter one for every request leaves it.
    QTest::newRow("request limit of 5 s") << request << QByteArray("5") << 5000 << 90000;
    // The reverse direction: a POST limit of its own leaves the general request limit at 30000.
    QTest::newRow("POST: 45") << post << QByteArray("45") << 30000 << 45000;
    QTest::newRow("POST: zero") << post << QByteArray("0") << 30000 << 90000;
    QTest::newRow("POST: not a number") << post << QByteArray("later") << 30000 << 90000;
}

void SettingsTest::timeoutsKeepTheirDefaultUnlessUsable()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(int, requestMs);
    QFETCH(int, postMs);
    // Skipping the call for an empty value leaves the variable truly unset, rather than set to an
    // empty string.
    if (!value.isEmpty())
        qputenv(variable.constData(), value);
    // Both getters are compared in each row, so a variable that wrongly affects the other limit is
    // noticed too.
    QCOMPARE(Settings::requestTimeoutMs(), requestMs);
    QCOMPARE(Settings::postTimeoutMs(), postMs);
}

// Runs with a QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
