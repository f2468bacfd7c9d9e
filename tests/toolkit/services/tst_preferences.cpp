#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <qcoro/qcorotask.h>

#include "tests/support/await_task.h"
#include "tests/support/memory_credential_store.h"
#include "tests/support/fresh_preferences.h"
#include "tests/support/read_only_store.h"
#include "toolkit/services/preferences.h"

using zq::Preferences;
using zq::test::MemoryCredentialStore;
using zq::test::ReadOnlyStore;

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

// A text long enough to be kept in a file of its own, with what a settings
// file would have to escape.
QString longText(QChar fill)
{
    return QString(5000, fill) + QStringLiteral("\"quoted\"\nline; key=é \u05D0");
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// The file belongs to another user while this lives, so that its mode cannot
// be changed: run as the superuser, the file is given away and the right to
// change the mode of another user's file is dropped; any other user cannot
// change the mode of a file it does not own, so the test is skipped there.
class ForeignFile
{
public:
    explicit ForeignFile(QString file)
        : m_file(std::move(file))
    {
        if (geteuid() != 0 || chown(m_file.toLocal8Bit().constData(), kNobody, kNobody) != 0)
            return;
        if (syscall(SYS_capget, &m_header, m_saved) == 0) {
            __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
            reduced[0].effective &= ~(1u << CAP_FOWNER);
            m_active = syscall(SYS_capset, &m_header, reduced) == 0;
        }
    }
    ~ForeignFile()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }
    ForeignFile(const ForeignFile &) = delete;
    ForeignFile &operator=(const ForeignFile &) = delete;

    bool isActive() const { return m_active; }

private:
    static constexpr uid_t kNobody = 65534;
    QString m_file;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// A file's mode as its octal digits, e.g. 0600.
int modeOf(const QString &file)
{
    struct stat status
    { };
    return ::stat(file.toLocal8Bit().constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// The disk takes no file beyond `bytes` while this lives, as a full disk
// takes nothing more.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        m_oldSignal = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit reduced = m_saved;
        reduced.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_oldSignal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
    sighandler_t m_oldSignal = SIG_DFL;
};

// What tells one file apart from the one that replaces it under its name.
qint64 fileIdOf(const QString &path)
{
    struct stat status
    { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_ino) : -1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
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
    void withoutCredentialStoreSecretsLiveInTheUserOnlyFile();
    void secretsMoveBetweenFileAndCredentialStore();
    void removedOrReplacedSecretsDoNotComeBack();
    void keysWithPrefixListEachStoredKeyOnce();
    void longTextsLiveInAFileOfTheirOwn();
    void longTextsOfEarlierRunsAndUnwritableFoldersStayReadable();
    void longTextsReplaceTheirFileWhole();
    void storingTheSameAgainLeavesTheSettingsFile_data();
    void storingTheSameAgainLeavesTheSettingsFile();
    void damagedStoreStillOpens_data();
    void damagedStoreStillOpens();
    void aFileWithASecretIsTheUsersAlone_data();
    void aFileWithASecretIsTheUsersAlone();
    void secretsThatCannotBeRemovedAreNotKept_data();
    void secretsThatCannotBeRemovedAreNotKept();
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

void PreferencesTest::withoutCredentialStoreSecretsLiveInTheUserOnlyFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    const QString values = folder.filePath("preferences.values");
    // A token long enough for a file of its own still stays in the settings file.
    const QString longToken = "tok-" + QString(5000, 'x');
    auto credentials = std::make_unique<MemoryCredentialStore>();
    credentials->setAvailable(false);
    MemoryCredentialStore &store = *credentials;
    {
        Preferences preferences(file, std::move(credentials));

        const QRegularExpression line("No credential store answers");
        QTest::ignoreMessage(QtWarningMsg, line);
        QTest::failOnWarning(line);

        zq::test::awaitTask(preferences.load());
        zq::test::awaitTask(preferences.setString("access_token", "tok-in-file"));
        zq::test::awaitTask(preferences.setString("refresh_token", "tok-file-refresh"));
        zq::test::awaitTask(preferences.remove("refresh_token"));
        zq::test::awaitTask(preferences.setBool("logged_in", true));
        zq::test::awaitTask(preferences.setString("refresh_token", longToken));

        QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-in-file"));
        QCOMPARE(preferences.keysWithPrefix("access"), QStringList());
        // Once it is known that no store answers, no secret is written to it any
        // more (each of the four changes only asks it to remove an older value).
        QCOMPARE(store.operationCount(), 5);
        QVERIFY(store.entries().isEmpty());
    }
    const QByteArray bytes = fileBytes(file);
    QVERIFY(bytes.contains("logged_in"));
    QVERIFY(bytes.contains("tok-in-file"));
    QVERIFY(bytes.contains(longToken.toLatin1()));
    QVERIFY(!bytes.contains("tok-file-refresh"));
    QCOMPARE(filesIn(values), QStringList());
    QCOMPARE(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::ReadOwner | QFile::WriteOwner);

    // The next run, still without a credential store, finds both.
    auto none = std::make_unique<MemoryCredentialStore>();
    none->setAvailable(false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
    Preferences reopened(file, std::move(none));
    zq::test::awaitTask(reopened.load());
    QCOMPARE(reopened.getString("access_token"), std::optional<QString>("tok-in-file"));
    QCOMPARE(reopened.getString("refresh_token"), std::optional<QString>(longToken));
}

void PreferencesTest::secretsMoveBetweenFileAndCredentialStore()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    // A run without a credential store left the access token in the file; the
    // credential store still holds an older one from the run before.
    {
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue("string/access_token", "tok-newer");
    }
    auto credentials = std::make_unique<MemoryCredentialStore>();
    MemoryCredentialStore &store = *credentials;
    zq::test::awaitTask(store.write("access_token", "tok-older"));
    zq::test::awaitTask(store.write("refresh_token", "tok-refresh"));
    Preferences preferences(file, std::move(credentials));
    zq::test::awaitTask(preferences.load());

    // Found in either place, the newer one is used and moves to the store.
    QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-newer"));
    QCOMPARE(preferences.getString("refresh_token"), std::optional<QString>("tok-refresh"));
    QCOMPARE(store.entries().value("access_token"), "tok-newer");
    QVERIFY(!fileBytes(file).contains("tok-"));

    // Removed while the store does not answer, it is gone from both places.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
    store.setAvailable(false);
    zq::test::awaitTask(preferences.setString("access_token", "tok-latest"));
    QVERIFY(fileBytes(file).contains("tok-latest"));
    store.setAvailable(true);
    zq::test::awaitTask(preferences.remove("access_token"));
    QVERIFY(!fileBytes(file).contains("tok-"));
    QVERIFY(!store.entries().contains("access_token"));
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

void PreferencesTest::longTextsLiveInAFileOfTheirOwn()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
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
    QCOMPARE(filesIn(values).size(), 2);
    QCOMPARE(filesIn(folder.path()), QStringList{"preferences.ini"});

    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(reopened.getString(key), longText('a'));
    QCOMPARE(reopened.getString("../../escape"), longText('b'));
    QCOMPARE(reopened.getInt(key), std::nullopt);
    QVERIFY(reopened.contains(key));
    QCOMPARE(reopened.keysWithPrefix("cached_"), QStringList{key});

    // Replaced by a short text, a number, or removed, the long text's file goes.
    zq::test::awaitTask(reopened.setString(key, "short"));
    QCOMPARE(reopened.getString(key), std::optional<QString>("short"));
    QCOMPARE(filesIn(values).size(), 1);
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
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue("string/" + key, longText('a'));
    }
    // Where the folder for long texts would be stands a file: the text stays
    // in the settings file rather than being lost.
    {
        QFile blocker(folder.filePath("preferences.values"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(preferences.getString(key), longText('a'));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written to its own file"));
    zq::test::awaitTask(preferences.setString(key, longText('b')));
    QCOMPARE(preferences.getString(key), longText('b'));
    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(reopened.getString(key), longText('b'));
}

// A long text replaces its file whole: the new file has the old one's
// permissions, and a write the disk does not take leaves the old file as it
// was and no part of the new one beside it.
void PreferencesTest::longTextsReplaceTheirFileWhole()
{
    QTemporaryDir folder;
    const QString values = folder.filePath("preferences.values");
    const QString key = "cached_tournament_detail_7";
    const QString ownFile = values + "/" + key + ".txt";
    Preferences preferences(
        folder.filePath("preferences.ini"), std::make_unique<MemoryCredentialStore>());
    zq::test::awaitTask(preferences.setString(key, longText('a')));
    QVERIFY(QFile::setPermissions(ownFile, QFile::ReadOwner | QFile::WriteOwner));
    const qint64 first = fileIdOf(ownFile);

    zq::test::awaitTask(preferences.setString(key, longText('b')));
    QVERIFY(fileIdOf(ownFile) != first); // replaced, not written over
    QCOMPARE(
        QFile::permissions(ownFile) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(fileBytes(ownFile), longText('b').toUtf8());
    QCOMPARE(filesIn(values), QStringList{key + ".txt"});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("it keeps its previous value"));
    {
        FullDisk full(2000);
        zq::test::awaitTask(preferences.setString(key, longText('c')));
    }
    QCOMPARE(preferences.getString(key), longText('b'));
    QCOMPARE(fileBytes(ownFile), longText('b').toUtf8());
    QCOMPARE(filesIn(values), QStringList{key + ".txt"});
}

void PreferencesTest::storingTheSameAgainLeavesTheSettingsFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("settingsWritten"); // the second store writes the settings file

    QTest::newRow("the same short text") << Kind::String << "a"
                                         << "a" << false;
    QTest::newRow("the same number") << Kind::Int << "7"
                                     << "7" << false;
    QTest::newRow("the same flag") << Kind::Bool << "true"
                                   << "true" << false;
    QTest::newRow("the same long text") << Kind::String << longText('a') << longText('a') << false;
    // Only the text's own file changes.
    QTest::newRow("another long text") << Kind::String << longText('a') << longText('b') << false;
    QTest::newRow("another short text") << Kind::String << "a"
                                        << "b" << true;
    QTest::newRow("another number") << Kind::Int << "7"
                                    << "8" << true;
    QTest::newRow("a long text where a short one was")
        << Kind::String << "a" << longText('a') << true;
    QTest::newRow("a short text where a long one was")
        << Kind::String << longText('a') << "a" << true;
}

// The settings file is written again only when what it holds changes: each
// write of it waits until the disk holds it.
void PreferencesTest::storingTheSameAgainLeavesTheSettingsFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, settingsWritten);
    const QString key = "cached_tournament_detail_7";
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
    zq::test::awaitTask(preferences.setString("selected_website", "https://a.example"));
    auto store = [&](const QString &value) {
        switch (kind) {
        case Kind::String:
            return preferences.setString(key, value);
        case Kind::Int:
            return preferences.setInt(key, value.toLongLong());
        case Kind::Bool:
            return preferences.setBool(key, value == "true");
        }
        return preferences.remove(key);
    };
    zq::test::awaitTask(store(first));
    const qint64 before = fileIdOf(file);
    QVERIFY(before >= 0);

    zq::test::awaitTask(store(second));
    QCOMPARE(fileIdOf(file) != before, settingsWritten);
    Preferences reopened(file, std::make_unique<MemoryCredentialStore>());
    const Readings read = readAll(reopened, key);
    switch (kind) {
    case Kind::String:
        QCOMPARE(read.text, std::optional<QString>(second));
        break;
    case Kind::Int:
        QCOMPARE(read.number, std::optional<qint64>(second.toLongLong()));
        break;
    case Kind::Bool:
        QCOMPARE(read.flag, std::optional<bool>(second == "true"));
        break;
    }
    QCOMPARE(reopened.getString("selected_website"), std::optional<QString>("https://a.example"));
}

void PreferencesTest::damagedStoreStillOpens_data()
{
    QTest::addColumn<QString>("damage");
    // What the damaged store reads for `selected_website` and the cached
    // detail, then after one write of each (absent: "-").
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("siteAfter");
    QTest::addColumn<QString>("detailAfter");
    // The diagnostic line the damage gives ("": none), and how often.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("lines");
    // Whether each write reached the disk, so that the next run reads it.
    QTest::addColumn<bool>("siteKept");
    QTest::addColumn<bool>("detailKept");

    const QString site = "https://a.example";
    const QString detail = longText('d');
    const QString newSite = "https://b.example";
    const QString newDetail = longText('n');
    QTest::newRow("settings file cut short")
        << "truncated"
        << "https://a.ex" << detail << newSite << newDetail << "" << 0 << true << true;
    QTest::newRow("binary garbage in the settings file")
        << "garbage"
        << "-"
        << "-" << newSite << newDetail << "could not be read in full" << 1 << true << true;
    QTest::newRow("own file of a long text cut short")
        << "own file cut" << site << detail.left(1000) << newSite << newDetail << "" << 0 << true
        << true;
    QTest::newRow("own file that is gone") << "own file gone" << site << "-" << newSite << newDetail
                                           << "could not be read" << 1 << true << true;
    // The files keep the old values, and each write says so; this run goes on
    // with what it was given.
    QTest::newRow("settings file not writable")
        << "read-only" << site << detail << newSite << newDetail << "could not be stored" << 2
        << false << false;
    // The long text finds no room: it keeps its previous value, and nothing
    // else in the settings file is lost.
    QTest::newRow("full disk while the long text is written")
        << "full disk" << site << detail << newSite << detail << "it keeps its previous value" << 1
        << true << false;
}

void PreferencesTest::damagedStoreStillOpens()
{
    QFETCH(QString, damage);
    QFETCH(QString, site);
    QFETCH(QString, detail);
    QFETCH(QString, siteAfter);
    QFETCH(QString, detailAfter);
    QFETCH(QString, line);
    QFETCH(int, lines);
    auto absentAsDash
        = [](const std::optional<QString> &value) { return value ? *value : QStringLiteral("-"); };
    const QString siteKey = "selected_website";
    const QString detailKey = "cached_tournament_detail_7";

    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    const QString ownFile = folder.filePath("preferences.values/" + detailKey + ".txt");
    {
        Preferences earlier(file, std::make_unique<MemoryCredentialStore>());
        zq::test::awaitTask(earlier.setString(siteKey, "https://a.example"));
        zq::test::awaitTask(earlier.setString(detailKey, longText('d')));
        zq::test::awaitTask(earlier.setInt("selected_tournament_id", 7));
    }
    QVERIFY(QFileInfo::exists(ownFile));
    if (damage == "truncated") {
        // Cut inside the last line.
        const QByteArray bytes = fileBytes(file);
        const qsizetype cut = bytes.indexOf("https://a.example") + 12;
        QVERIFY(cut > 12);
        writeFile(file, bytes.left(cut));
    } else if (damage == "garbage") {
        QByteArray bytes;
        for (int i = 0; i < 600; ++i)
            bytes.append(char((i * 37 + 11) % 256));
        writeFile(file, bytes);
    } else if (damage == "own file cut") {
        QFile cut(ownFile);
        QVERIFY(cut.resize(1000));
    } else if (damage == "own file gone") {
        QVERIFY(QFile::remove(ownFile));
    }

    std::unique_ptr<ReadOnlyStore> readOnly, readOnlyValues;
    if (damage == "read-only") {
        readOnly = std::make_unique<ReadOnlyStore>(file, folder.path());
        readOnlyValues = std::make_unique<ReadOnlyStore>(ownFile, QFileInfo(ownFile).path());
    }
    for (int i = 0; i < lines; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
    QTest::failOnWarning(QRegularExpression(".")); // nothing else, and no more often

    Preferences damaged(file, std::make_unique<MemoryCredentialStore>());
    QCOMPARE(absentAsDash(damaged.getString(siteKey)), site);
    QCOMPARE(absentAsDash(damaged.getString(detailKey)), detail);
    {
        std::unique_ptr<FullDisk> full;
        if (damage == "full disk")
            full = std::make_unique<FullDisk>(2000);
        zq::test::awaitTask(damaged.setString(siteKey, "https://b.example"));
        zq::test::awaitTask(damaged.setString(detailKey, longText('n')));
    }
    QCOMPARE(absentAsDash(damaged.getString(siteKey)), siteAfter);
    QCOMPARE(absentAsDash(damaged.getString(detailKey)), detailAfter);
    QFETCH(bool, siteKept);
    QFETCH(bool, detailKept);
    QCOMPARE(damaged.isKept(siteKey), siteKept);
    QCOMPARE(damaged.isKept(detailKey), detailKept);
    // The user is told once per run and kind of change, whoever asks first.
    QVERIFY(damaged.takeUnkeptNotice("site"));
    QVERIFY(!damaged.takeUnkeptNotice("site"));
    QVERIFY(damaged.takeUnkeptNotice("language"));
    QVERIFY(!damaged.takeUnkeptNotice("language"));

    // The next run reads what reached the disk (a copy: within one process
    // QSettings shares the changes it still holds between its objects).
    QTemporaryDir nextFolder;
    QVERIFY(QFile::copy(file, nextFolder.filePath("preferences.ini")));
    QVERIFY(QDir().mkpath(nextFolder.filePath("preferences.values")));
    for (const QString &name : filesIn(folder.filePath("preferences.values"))) {
        QVERIFY(QFile::copy(folder.filePath("preferences.values/" + name),
            nextFolder.filePath("preferences.values/" + name)));
    }
    readOnlyValues.reset();
    readOnly.reset();
    Preferences next(
        nextFolder.filePath("preferences.ini"), std::make_unique<MemoryCredentialStore>());
    if (damage == "read-only") {
        QCOMPARE(absentAsDash(next.getString(siteKey)), "https://a.example");
        QCOMPARE(absentAsDash(next.getString(detailKey)), longText('d'));
    } else {
        QCOMPARE(absentAsDash(next.getString(siteKey)), siteAfter);
        QCOMPARE(absentAsDash(next.getString(detailKey)), detailAfter);
    }
    const bool keepsOthers = damage != "garbage";
    QCOMPARE(next.getInt("selected_tournament_id"),
        keepsOthers ? std::optional<qint64>(7) : std::nullopt);
}

void PreferencesTest::aFileWithASecretIsTheUsersAlone_data()
{
    // How the settings file is found: its mode, whether it holds the access
    // token, whether its end is damaged, and whether its mode can be changed.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("token");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("narrowable");
    // The file's mode once the store is open, whether it still holds the
    // token, and the mode of the damaged file's copy (-1: none).
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<bool>("tokenInFile");
    QTest::addColumn<int>("copyMode");
    // The diagnostic line the store gives ("": none).
    QTest::addColumn<QString>("line");

    QTest::newRow("a token, readable by all")
        << 0644 << true << false << true << 0600 << true << -1 << "";
    QTest::newRow("a token, readable by the group")
        << 0640 << true << false << true << 0600 << true << -1 << "";
    QTest::newRow("a token, the user's alone")
        << 0600 << true << false << true << 0600 << true << -1 << "";
    QTest::newRow("no token, readable by all")
        << 0644 << false << false << true << 0644 << false << -1 << "";
    QTest::newRow("a token in a damaged file")
        << 0644 << true << true << true << 0600 << true << 0600 << "could not be read in full";
    QTest::newRow("no token in a damaged file")
        << 0644 << false << true << true << 0644 << false << 0600 << "could not be read in full";
    QTest::newRow("a token in another user's file")
        << 0644 << true << false << false << 0644 << false << -1
        << "taken out of it and kept in memory";
}

void PreferencesTest::aFileWithASecretIsTheUsersAlone()
{
    QFETCH(int, mode);
    QFETCH(bool, token);
    QFETCH(bool, damaged);
    QFETCH(bool, narrowable);
    QFETCH(int, modeAfter);
    QFETCH(bool, tokenInFile);
    QFETCH(int, copyMode);
    QFETCH(QString, line);

    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    // Left by a run without a credential store, then restored from a backup.
    QByteArray bytes = "[bool]\nlogged_in=true\n";
    if (token)
        bytes += "[string]\naccess_token=tok-restored\n";
    if (damaged)
        bytes += "[int\nselected_tournament_id=7\n";
    writeFile(file, bytes);
    QVERIFY(::chmod(file.toLocal8Bit().constData(), mode_t(mode)) == 0);
    std::unique_ptr<ForeignFile> foreign;
    if (!narrowable) {
        foreign = std::make_unique<ForeignFile>(file);
        if (!foreign->isActive())
            QSKIP("only the superuser can give a file to another user");
    }
    if (!line.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
    QTest::failOnWarning(QRegularExpression("."));

    {
        Preferences preferences(file, std::make_unique<MemoryCredentialStore>());
        QCOMPARE(modeOf(file), modeAfter);
        QCOMPARE(fileBytes(file).contains("tok-restored"), tokenInFile);
        QCOMPARE(modeOf(file + ".damaged"), copyMode);
        // This run keeps the sign-in wherever it is held; the credential
        // store answers, so it moves there.
        zq::test::awaitTask(preferences.load());
        QCOMPARE(preferences.getString("access_token"),
            token ? std::optional<QString>("tok-restored") : std::nullopt);
        QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(true));
    }
    foreign.reset();
    QVERIFY(!fileBytes(file).contains("tok-restored"));
}

void PreferencesTest::secretsThatCannotBeRemovedAreNotKept_data()
{
    // Whether a credential store answers: the token found in the settings
    // file then moves there, and its copy in the file, which can no longer be
    // written, stays behind; else it stays in the file.
    QTest::addColumn<bool>("credentialStore");
    QTest::newRow("moved to the credential store") << true;
    QTest::newRow("in the settings file") << false;
}

void PreferencesTest::secretsThatCannotBeRemovedAreNotKept()
{
    QFETCH(bool, credentialStore);
    const QString line = "sign-in could not be stored in the preference file";
    QTemporaryDir folder;
    const QString file = folder.filePath("preferences.ini");
    writeFile(file, "[string]\naccess_token=tok-in-file\n");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    auto credentials = std::make_unique<MemoryCredentialStore>();
    credentials->setAvailable(credentialStore);
    if (!credentialStore)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No credential store answers"));
    Preferences preferences(file, std::move(credentials));
    zq::test::awaitTask(preferences.setString("selected_website", "https://a.example"));
    {
        // The file cannot take the move of the token to the credential store.
        const ReadOnlyStore readOnly(file, folder.path());
        if (credentialStore)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        zq::test::awaitTask(preferences.load());
        QCOMPARE(preferences.getString("access_token"), std::optional<QString>("tok-in-file"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        zq::test::awaitTask(preferences.remove("access_token"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be stored"));
        zq::test::awaitTask(preferences.setString("selected_website", "https://b.example"));
    }
    // Gone for this run, but the next one would find it again.
    QVERIFY(!preferences.getString("access_token"));
    QVERIFY(fileBytes(file).contains("tok-in-file"));
    QVERIFY(!preferences.isKept("access_token"));
    QVERIFY(!preferences.isKept("selected_website"));
    QVERIFY(preferences.isKept("refresh_token"));
}
