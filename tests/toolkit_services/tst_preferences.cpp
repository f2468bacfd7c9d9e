#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

#include <qcoro/qcorotask.h>

#include "tests/support/await_task.h"
#include "tests/support/memory_credential_store.h"
#include "tests/support/test_preferences.h"
#include "toolkit/services/preferences.h"

using zq::Preferences;
using zq::test::MemoryCredentialStore;

namespace {

enum class Kind {
    String,
    Int,
    Bool
};

struct Readings
{
    std::optional<QString> text;
    std::optional<qint64> number;
    std::optional<bool> flag;
};

Readings readAll(const Preferences &preferences, const QString &key)
{
    return {preferences.getString(key), preferences.getInt(key), preferences.getBool(key)};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesKeepTheirTypeAcrossRuns_data();
    void valuesKeepTheirTypeAcrossRuns();
    void absentIsNotEmpty();
    void secretsGoToTheCredentialStoreOnly();
    void secretsAreLoadedAtStart();
    void withoutCredentialStoreSecretsLiveInMemoryWithOneLine();
    void removedOrReplacedSecretsDoNotComeBack();
    void keysWithPrefixListEachStoredKeyOnce();
};

void PreferencesTest::valuesKeepTheirTypeAcrossRuns_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("written");

    // The written value as text; each row is read back with all three getters.
    QTest::newRow("string of digits") << Kind::String << "42";
    QTest::newRow("string true") << Kind::String << "true";
    QTest::newRow("empty string") << Kind::String << "";
    QTest::newRow("string with line break and quotes") << Kind::String << "a \"b\"\nc; d=é";
    QTest::newRow("int") << Kind::Int << "42";
    QTest::newRow("int past 32 bits") << Kind::Int << "1745330400123";
    QTest::newRow("negative int") << Kind::Int << "-7";
    QTest::newRow("bool true") << Kind::Bool << "true";
    QTest::newRow("bool false") << Kind::Bool << "false";
}

void PreferencesTest::valuesKeepTheirTypeAcrossRuns()
{
    QFETCH(Kind, kind);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    const QString key = "last_update_tournament_detail_7";

    Readings expected;
    {
        Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
        // The key held a value of another type before: setting replaces it.
        zq::test::awaitTask(
            kind == Kind::Bool ? preferences.setInt(key, 1) : preferences.setBool(key, true));
        switch (kind) {
        case Kind::String:
            zq::test::awaitTask(preferences.setString(key, written));
            expected.text = written;
            break;
        case Kind::Int:
            zq::test::awaitTask(preferences.setInt(key, written.toLongLong()));
            expected.number = written.toLongLong();
            break;
        case Kind::Bool:
            zq::test::awaitTask(preferences.setBool(key, written == "true"));
            expected.flag = written == "true";
            break;
        }
    }

    // A new run reads the same file.
    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    const Readings read = readAll(reopened, key);
    QCOMPARE(read.text, expected.text);
    QCOMPARE(read.number, expected.number);
    QCOMPARE(read.flag, expected.flag);
    QVERIFY(reopened.contains(key));
}

void PreferencesTest::absentIsNotEmpty()
{
    zq::test::TestPreferences test;
    Preferences &preferences = Preferences::instance();

    QCOMPARE(preferences.getString("selected_website"), std::nullopt);
    QVERIFY(!preferences.contains("selected_website"));

    zq::test::awaitTask(preferences.setString("selected_website", ""));
    QCOMPARE(preferences.getString("selected_website"), std::optional<QString>(""));
    QVERIFY(preferences.contains("selected_website"));

    zq::test::awaitTask(preferences.setInt("selected_tournament_id", 0));
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::optional<qint64>(0));

    zq::test::awaitTask(preferences.remove("selected_website"));
    zq::test::awaitTask(preferences.remove("selected_tournament_id"));
    QCOMPARE(preferences.getString("selected_website"), std::nullopt);
    QCOMPARE(preferences.getInt("selected_tournament_id"), std::nullopt);
    QVERIFY(!preferences.contains("selected_tournament_id"));
}

void PreferencesTest::secretsGoToTheCredentialStoreOnly()
{
    zq::test::TestPreferences test;
    Preferences &preferences = Preferences::instance();

    zq::test::awaitTask(preferences.setString("access_token", "tok-access-5f1e"));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-refresh-9a0c"));
    zq::test::awaitTask(preferences.setString("user_email", "jana@example.org"));
    preferences.reload();

    QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-access-5f1e"));
    QCOMPARE(test.credentials().entries().value("access_token"), "tok-access-5f1e");
    QCOMPARE(test.credentials().entries().value("refresh_token"), "tok-refresh-9a0c");

    const QByteArray stored = fileBytes(test.settingsFile());
    QVERIFY(stored.contains("user_email")); // the file is the one written
    QVERIFY(!stored.contains("tok-"));
    QVERIFY(!stored.contains("access_token"));
    QVERIFY(!stored.contains("refresh_token"));

    zq::test::awaitTask(preferences.remove("access_token"));
    QCOMPARE(preferences.getString("access_token"), std::nullopt);
    QVERIFY(!test.credentials().entries().contains("access_token"));
    QVERIFY(!fileBytes(test.settingsFile()).contains("tok-"));
}

void PreferencesTest::secretsAreLoadedAtStart()
{
    QTemporaryDir folder;
    auto credentials = std::make_unique<MemoryCredentialStore>();
    zq::test::awaitTask(credentials->write("access_token", "tok-from-last-run"));
    Preferences preferences(folder.filePath("preferences.ini"), std::move(credentials));

    QCOMPARE(preferences.getString("access_token"), std::nullopt);
    zq::test::awaitTask(preferences.load());
    QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-from-last-run"));
    QCOMPARE(preferences.getString("refresh_token"), std::nullopt);
}

void PreferencesTest::withoutCredentialStoreSecretsLiveInMemoryWithOneLine()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    auto credentials = std::make_unique<MemoryCredentialStore>();
    credentials->setAvailable(false);
    MemoryCredentialStore &store = *credentials;
    Preferences preferences(file, std::move(credentials));

    const QRegularExpression line("No credential store answers");
    QTest::ignoreMessage(QtWarningMsg, line);
    QTest::failOnWarning(line);

    zq::test::awaitTask(preferences.load());
    zq::test::awaitTask(preferences.setString("access_token", "tok-memory-only"));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-memory-refresh"));
    zq::test::awaitTask(preferences.remove("refresh_token"));
    zq::test::awaitTask(preferences.setBool("logged_in", true));

    QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-memory-only"));
    QCOMPARE(preferences.getString("refresh_token"), std::nullopt);
    QVERIFY(fileBytes(file).contains("logged_in"));
    QVERIFY(!fileBytes(file).contains("tok-"));
    // Once it is known that no store answers, no secret is written to it any
    // more (each of the three changes only asks it to remove an older value).
    QCOMPARE(store.operationCount(), 4);
    QVERIFY(store.entries().isEmpty());
}

void PreferencesTest::removedOrReplacedSecretsDoNotComeBack()
{
    QTemporaryDir folder;
    auto credentials = std::make_unique<MemoryCredentialStore>();
    MemoryCredentialStore &store = *credentials;
    zq::test::awaitTask(store.write("access_token", "tok-last-run"));
    zq::test::awaitTask(store.write("refresh_token", "tok-refresh-last-run"));
    Preferences preferences(folder.filePath("preferences.ini"), std::move(credentials));
    zq::test::awaitTask(preferences.load());

    // The store fails to answer once, then answers again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
    store.setAvailable(false);
    zq::test::awaitTask(preferences.setBool("logged_in", true));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-refresh-now"));
    store.setAvailable(true);

    zq::test::awaitTask(preferences.remove("access_token"));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-refresh-later"));

    // What the next run would load: neither the removed token nor the value
    // that the in-memory one replaced.
    QVERIFY(!store.entries().contains("access_token"));
    QVERIFY(!store.entries().contains("refresh_token"));
    QCOMPARE(preferences.getString("refresh_token"), std::optional<QString>("tok-refresh-later"));
}

void PreferencesTest::keysWithPrefixListEachStoredKeyOnce()
{
    zq::test::TestPreferences test;
    Preferences &preferences = Preferences::instance();
    zq::test::awaitTask(preferences.setString("cached_tournament_detail_7", "{}"));
    zq::test::awaitTask(preferences.setString("cached_tournament_detail_12", "{}"));
    zq::test::awaitTask(preferences.setInt("cached_tournament_detail_12", 3));
    zq::test::awaitTask(preferences.setBool("cached_tournament_detail_x", true));
    zq::test::awaitTask(preferences.setString("cached_tournament", "not below the prefix"));
    zq::test::awaitTask(preferences.setInt("last_update_tournament_detail_7", 5));
    zq::test::awaitTask(preferences.setString("access_token", "tok-secret"));

    QStringList keys = preferences.keysWithPrefix("cached_tournament_detail_");
    keys.sort();
    QCOMPARE(keys,
        QStringList({"cached_tournament_detail_12", "cached_tournament_detail_7",
            "cached_tournament_detail_x"}));
    QCOMPARE(preferences.keysWithPrefix("access"), QStringList());
    QCOMPARE(preferences.keysWithPrefix("nothing_"), QStringList());
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
