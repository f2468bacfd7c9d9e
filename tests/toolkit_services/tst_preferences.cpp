/*
 * Runs Preferences against temporary settings files and an in-memory credential store, and checks
 * what comes back through the getters, the raw file and the store. Some tests use
 * Preferences::instance() with a TestPreferences object in scope, whose file and store the
 * instance writes to; the others build their own object on a path in a temporary folder. Setters,
 * remove() and load() return tasks, which are awaited before the next check reads a result. A
 * later run of the program is played by a second Preferences object on the same path.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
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

// Picks the setter that a data row writes with. It is registered with Q_DECLARE_METATYPE below,
// because a QtTest column can only carry types that QVariant knows.
enum class Kind {
    String,
    Int,
    Bool
};

// What the three typed getters answer for one key. A default-made object holds nullopt three
// times, so a test only fills in the member it expects to be set.
struct Readings
{
    std::optional<QString> text;
    std::optional<qint64> number;
    std::optional<bool> flag;
};

// Asks all three getters, not just the matching one, so that a value which also answers under a
// wrong type is noticed.
Readings readAll(const Preferences &preferences, const QString &key)
{
    return {preferences.getString(key), preferences.getInt(key), preferences.getBool(key)};
}

// Gives empty bytes when the file cannot be opened. A check that some text is absent would then
// pass on a missing file, so the tests also look for a text that must be present.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text long enough to be kept in a file of its own, with what a settings
// file would have to escape.
QString longText(QChar fill)
{
    return QString(5000, fill) + QStringLiteral("\"quoted\"\nline; key=é \u05D0");
}

QStringList filesIn(const QString &folder)
{
    // Lists plain files only: a subfolder does not appear, and a folder that does not exist gives
    // an empty list just as an empty one does.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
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
    void longTextsLiveInAFileOfTheirOwn();
    void longTextsOfEarlierRunsAndUnwritableFoldersStayReadable();
};

void PreferencesTest::valuesKeepTheirTypeAcrossRuns_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("written");

    // The written value as text; each row is read back with all three getters.
    QTest::newRow("string of digits") << Kind::String << "42";
    // Text in an INI file carries no type by itself, so "true" as a string and true as a bool look
    // alike unless the type is stored with them. The digits row tests the same for numbers.
    QTest::newRow("string true") << Kind::String << "true";
    QTest::newRow("empty string") << Kind::String << "";
    QTest::newRow("string with line break and quotes") << Kind::String << "a \"b\"\nc; d=é";
    QTest::newRow("int") << Kind::Int << "42";
    // 1745330400123 is far above 2147483647, the largest 32-bit int, so a narrowing anywhere on
    // the way to the file and back would change it.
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

    // Starts with three empty optionals; the switch fills exactly one, so the other two getters
    // must answer nullopt in the end.
    Readings expected;
    {
        // The block ends this object's life before the second one opens the file, as the end of a
        // run would.
        Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
        // The key held a value of another type before: setting replaces it.
        zq::test::awaitTask(
            kind == Kind::Bool ? preferences.setInt(key, 1) : preferences.setBool(key, true));
        // By now the key holds the int 1 for bool rows and the bool true for the others. If the
        // setter below left that value in place, a second getter would answer too: the row "int"
        // would read back 42 and also true.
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
    // contains() is asked once for whichever type the row wrote, so it has to find strings, ints
    // and bools alike, the empty string included.
    QVERIFY(reopened.contains(key));
}

// Stored values that are empty or zero must stay distinct from no value: "" and 0 come back as set
// optionals, and only a removed or never written key gives nullopt.
void PreferencesTest::absentIsNotEmpty()
{
    // Declared before the instance is taken, and kept until the end of the test, since the
    // instance works on this object's file and store.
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

// Writes two tokens and one ordinary value, then looks in both places: the tokens must be in the
// credential store and leave no trace in the settings file, neither by value nor by key.
void PreferencesTest::secretsGoToTheCredentialStoreOnly()
{
    zq::test::TestPreferences test;
    Preferences &preferences = Preferences::instance();

    zq::test::awaitTask(preferences.setString("access_token", "tok-access-5f1e"));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-refresh-9a0c"));
    zq::test::awaitTask(preferences.setString("user_email", "jana@example.org"));
    // After reading everything again, the token must still be known. It cannot come from the
    // settings file, which the checks below show to hold none.
    preferences.reload();

    QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-access-5f1e"));
    QCOMPARE(test.credentials().entries().value("access_token"), "tok-access-5f1e");
    QCOMPARE(test.credentials().entries().value("refresh_token"), "tok-refresh-9a0c");

    const QByteArray stored = fileBytes(test.settingsFile());
    QVERIFY(stored.contains("user_email")); // the file is the one written
    // Both token values begin with "tok-", so one search covers the two of them.
    QVERIFY(!stored.contains("tok-"));
    QVERIFY(!stored.contains("access_token"));
    QVERIFY(!stored.contains("refresh_token"));

    // Removing has to clear the value that getString() answers from and the entry in the store;
    // with only the first gone, a later load would bring the token back.
    zq::test::awaitTask(preferences.remove("access_token"));
    QCOMPARE(preferences.getString("access_token"), std::nullopt);
    QVERIFY(!test.credentials().entries().contains("access_token"));
    QVERIFY(!fileBytes(test.settingsFile()).contains("tok-"));
}

void PreferencesTest::secretsAreLoadedAtStart()
{
    QTemporaryDir folder;
    auto credentials = std::make_unique<MemoryCredentialStore>();
    // The entry is written before the store is handed over, because the unique_ptr is empty after
    // the move.
    zq::test::awaitTask(credentials->write("access_token", "tok-from-last-run"));
    Preferences preferences(folder.filePath("preferences.ini"), std::move(credentials));

    // Constructing the object does not read the store; a secret is known only after load() has
    // been awaited. Code that asks too early gets nullopt, as if there were no token.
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
    // The reference is taken before the move and stays usable as long as preferences, the new
    // owner, lives.
    MemoryCredentialStore &store = *credentials;
    Preferences preferences(file, std::move(credentials));

    const QRegularExpression line("No credential store answers");
    // ignoreMessage() swallows one matching warning and fails the test if none comes;
    // failOnWarning() fails it on a further one. Together they demand exactly one such line,
    // however many calls meet the missing store.
    QTest::ignoreMessage(QtWarningMsg, line);
    QTest::failOnWarning(line);

    // The operation count below adds up from here: load() makes one, the two setString() calls and
    // the remove() one more apiece, and setBool() none, as its key is no secret. That gives 1 + 3
    // = 4.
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

// Covers a store that drops out for a while: values from the last run are still in it when it
// returns, and must not win over what was removed or replaced since.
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
    // From here the store cannot take the new refresh token, so it lives in memory while the store
    // still has the one of the last run.
    store.setAvailable(false);
    zq::test::awaitTask(preferences.setBool("logged_in", true));
    zq::test::awaitTask(preferences.setString("refresh_token", "tok-refresh-now"));
    store.setAvailable(true);

    zq::test::awaitTask(preferences.remove("access_token"));
    // The store answers again, yet the new value is kept in memory only. The old entry is cleared
    // instead, so the next run finds no token rather than an outdated one.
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
    // The same key is set as a string and then as an int; it must be listed once, not once per
    // type.
    zq::test::awaitTask(preferences.setInt("cached_tournament_detail_12", 3));
    zq::test::awaitTask(preferences.setBool("cached_tournament_detail_x", true));
    zq::test::awaitTask(preferences.setString("cached_tournament", "not below the prefix"));
    zq::test::awaitTask(preferences.setInt("last_update_tournament_detail_7", 5));
    zq::test::awaitTask(preferences.setString("access_token", "tok-secret"));

    QStringList keys = preferences.keysWithPrefix("cached_tournament_detail_");
    // The order of the listed keys is not part of what is tested. Sorted as text, "_12" comes
    // before "_7", because '1' is less than '7'.
    keys.sort();
    QCOMPARE(keys,
        QStringList({"cached_tournament_detail_12", "cached_tournament_detail_7",
            "cached_tournament_detail_x"}));
    // The access token is set at this point, but secrets are left out of the listing even when the
    // prefix fits.
    QCOMPARE(preferences.keysWithPrefix("access"), QStringList());
    QCOMPARE(preferences.keysWithPrefix("nothing_"), QStringList());
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"

void PreferencesTest::longTextsLiveInAFileOfTheirOwn()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    // The folder for long texts stands beside the settings file and shares its base name.
    const QString values = folder.filePath("preferences.values");
    const QString key = "cached_tournament_detail_7";
    {
        Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
        zq::test::awaitTask(preferences.setString(key, longText('a')));
        zq::test::awaitTask(preferences.setString("selected_website", "https://a.example"));
        // A key can name no file outside the folder.
        zq::test::awaitTask(preferences.setString("../../escape", longText('b')));
        QCOMPARE(preferences.getString(key), longText('a'));
    }
    // The settings file stays small, so that a change of any preference does
    // not write the long texts again.
    QVERIFY(QFileInfo(file).size() < 1000);
    // One file for each of the two long texts; the short website text makes none. The count also
    // shows that the text under "../../escape" landed inside this folder.
    QCOMPARE(filesIn(values).size(), 2);
    QCOMPARE(filesIn(folder.path()), QStringList{"preferences.ini"});

    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(reopened.getString(key), longText('a'));
    QCOMPARE(reopened.getString("../../escape"), longText('b'));
    QCOMPARE(reopened.getInt(key), std::nullopt);
    QVERIFY(reopened.contains(key));
    // The listing gives the key itself, although the text is kept in a separate file.
    QCOMPARE(reopened.keysWithPrefix("cached_"), QStringList{key});

    // Replaced by a short text, a number, or removed, the long text's file goes.
    zq::test::awaitTask(reopened.setString(key, "short"));
    QCOMPARE(reopened.getString(key), std::optional<QString>("short"));
    // The file that is left belongs to "../../escape".
    QCOMPARE(filesIn(values).size(), 1);
    // Made long again first, so that the int below has a file to clear away.
    zq::test::awaitTask(reopened.setString(key, longText('c')));
    zq::test::awaitTask(reopened.setInt(key, 3));
    QCOMPARE(reopened.getString(key), std::nullopt);
    QCOMPARE(reopened.getInt(key), std::optional<qint64>(3));
    zq::test::awaitTask(reopened.remove("../../escape"));
    QVERIFY(!reopened.contains("../../escape"));
    QCOMPARE(filesIn(values), QStringList());
}

void PreferencesTest::longTextsOfEarlierRunsAndUnwritableFoldersStayReadable()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    const QString key = "cached_tournament_detail_7";
    // Earlier runs kept every text in the settings file.
    {
        // The block matters: QSettings writes pending changes when it is destroyed, so the value
        // is in the file before Preferences opens it.
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue("string/" + key, longText('a'));
    }
    // Where the folder for long texts would be stands a file: the text stays
    // in the settings file rather than being lost.
    {
        QFile blocker(folder.filePath("preferences.values"));
        // Opening for writing creates the empty file, and no folder can then be made under that
        // name.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(preferences.getString(key), longText('a'));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written to its own file"));
    zq::test::awaitTask(preferences.setString(key, longText('b')));
    QCOMPARE(preferences.getString(key), longText('b'));
    // The first object still exists here, so the value has to be readable without any help from
    // its destructor.
    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(reopened.getString(key), longText('b'));
}
