#include "toolkit/services/preferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "toolkit/services/keychain_credential_store.h"
#include "toolkit/services/services_log.h"

namespace zq {
namespace {

// Each value is kept in the group of its type, so a read of another type finds
// nothing instead of a converted value, on every format of QSettings.
const QString kStringGroup = QStringLiteral("string");
const QString kIntGroup = QStringLiteral("int");
const QString kBoolGroup = QStringLiteral("bool");
// A long text (a cached tournament detail runs to megabytes) lives in a file of
// its own beside the settings file, and the settings file only notes it in
// this group: QSettings writes its whole file on every change, so a long text
// kept in it was written again with each later change of any preference.
const QString kFileGroup = QStringLiteral("file");
constexpr qsizetype kOwnFileFrom = 4096;
// Every group a plain key may stand in; it stands in one at a time.
const QString kPlainGroups[] = {kStringGroup, kIntGroup, kBoolGroup, kFileGroup};

const QString kSecretKeys[] = {QStringLiteral("access_token"), QStringLiteral("refresh_token")};

constexpr QFile::Permissions kUserOnly = QFile::ReadOwner | QFile::WriteOwner;
// What the mode of a file holding a secret must not grant.
constexpr QFile::Permissions kGroupAndOthers = QFile::ReadGroup | QFile::WriteGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QString path(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
}

// Whether `settings` holds `key` in `group` alone, with `text` (a long text
// noted in the file group with no value), so that storing it again would
// write the same file.
bool storedAlready(
    const QSettings &settings, const QString &group, const QString &key, const QString &text)
{
    for (const QString &each : kPlainGroups) {
        const QVariant stored = settings.value(path(each, key));
        if (each != group) {
            if (stored.isValid())
                return false;
        } else if (!stored.isValid()
            || stored.toString() != (each == kFileGroup ? QString() : text)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<Preferences> &installedPreferences()
{
    static std::unique_ptr<Preferences> preferences;
    return preferences;
}

} // namespace

Preferences::Preferences()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
        QCoreApplication::organizationName(), QCoreApplication::applicationName()))
    , m_secrets(std::make_unique<KeychainCredentialStore>(QCoreApplication::organizationName()
          + QLatin1Char('/') + QCoreApplication::applicationName()))
{
    recoverUnreadableFile();
    keepSecretsWithUser();
}

Preferences::Preferences(const QString &settingsFile, std::unique_ptr<CredentialStore> secrets)
    : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
    , m_secrets(std::move(secrets))
{
    recoverUnreadableFile();
    keepSecretsWithUser();
}

// A settings file that is damaged (binary garbage, a foreign format) is kept
// beside as "<name>.damaged", and the store starts again with the values
// that could be read from it. QSettings keeps the first error it met for
// good, and its writes read the file again, so the damaged file cannot stay
// in place: every later write would count as failed.
void Preferences::recoverUnreadableFile()
{
    // QSettings reads its file on first use; the keys are what it could read.
    const QStringList keys = m_settings->allKeys();
    if (m_settings->status() != QSettings::FormatError)
        return;
    const QString fileName = m_settings->fileName();
    qCWarning(lcPreferences) << "The preference file could not be read in full; what could be"
                             << "read is kept, the file itself as" << fileName + ".damaged";
    QList<QPair<QString, QVariant>> readable;
    for (const QString &key : keys)
        readable.append({key, m_settings->value(key)});
    const bool holdsSecret = fileHoldsSecret();
    m_settings.reset();
    // The new file gets the permissions of the old one, and is this user's
    // alone when it holds a secret.
    const QFile::Permissions permissions = holdsSecret ? kUserOnly : QFile::permissions(fileName);
    const QString damaged = fileName + QStringLiteral(".damaged");
    QFile::remove(damaged);
    // What could not be read may be a secret: the copy is this user's alone,
    // and where it cannot be made so it is not kept.
    if (QFile::rename(fileName, damaged) && !QFile::setPermissions(damaged, kUserOnly)) {
        qCWarning(lcPreferences) << "The damaged preference file cannot be restricted to this"
                                 << "user; it is not kept:" << damaged;
        QFile::remove(damaged);
    }
    QFile(fileName).open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions);
    m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    for (const auto &[key, value] : std::as_const(readable))
        m_settings->setValue(key, value);
    m_settings->sync();
}

// A settings file that holds a secret is narrowed to this user before the
// store is used (a file restored from a backup or copied from another machine
// may be readable by anybody). Where its mode cannot be narrowed, the secrets
// leave the file and stay in memory for this run.
void Preferences::keepSecretsWithUser()
{
    if (!othersCanReadSecrets())
        return;
    if (restrictFileToUser())
        return;
    for (const QString &key : kSecretKeys) {
        if (const std::optional<QString> value = secretInFile(key)) {
            m_settings->remove(path(kStringGroup, key));
            m_withheldSecrets.insert(key, *value);
        }
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPreferences) << "The preference file cannot be restricted to this user nor"
                                 << "written; the sign-in in it stays readable by others:"
                                 << m_settings->fileName();
        return;
    }
    qCWarning(lcPreferences) << "The preference file cannot be restricted to this user; the"
                             << "sign-in is taken out of it and kept in memory for this run only:"
                             << m_settings->fileName();
}

bool Preferences::fileHoldsSecret() const
{
    return std::any_of(std::begin(kSecretKeys), std::end(kSecretKeys),
        [this](const QString &key) { return m_settings->contains(path(kStringGroup, key)); });
}

bool Preferences::othersCanReadSecrets() const
{
    return fileHoldsSecret()
        && QFile::permissions(m_settings->fileName()).testAnyFlags(kGroupAndOthers);
}

Preferences::~Preferences() = default;

bool Preferences::takeUnkeptNotice(const QString &kind)
{
    if (m_unkeptNoticesTaken.contains(kind))
        return false;
    m_unkeptNoticesTaken.insert(kind);
    return true;
}

void Preferences::noteKept(const QString &key, bool kept)
{
    if (kept) {
        m_notKept.remove(key);
    } else {
        m_notKept.insert(key);
    }
}

bool Preferences::isSecret(const QString &key)
{
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), key) != std::end(kSecretKeys);
}

QCoro::Task<void> Preferences::load()
{
    for (const QString &key : kSecretKeys) {
        SecretLookup lookup{CredentialStatus::Unavailable, {}};
        if (!m_secretsInFile) {
            lookup = co_await m_secrets->read(key);
            noteCredentialStatus(lookup.status);
        }
        if (m_changedSecrets.contains(key))
            continue;
        // A secret in the settings file was stored during a run in which no
        // credential store answered, later than anything the credential store
        // still holds: a secret stored there removes the file's copy.
        if (const std::optional<QString> inFile = secretInFile(key)) {
            m_secretValues.insert(key, *inFile);
            if (!m_secretsInFile) {
                // The credential store answers again: the secret moves there.
                const CredentialStatus status = co_await m_secrets->write(key, *inFile);
                noteCredentialStatus(status);
                if (status == CredentialStatus::Ok && !m_changedSecrets.contains(key))
                    storeSecretInFile(key, std::nullopt);
            }
        } else if (lookup.status == CredentialStatus::Ok) {
            m_secretValues.insert(key, lookup.value);
        }
    }
}

void Preferences::reload()
{
    m_settings->sync();
}

std::optional<QString> Preferences::getString(const QString &key) const
{
    if (isSecret(key)) {
        const auto found = m_secretValues.constFind(key);
        if (found == m_secretValues.constEnd())
            return std::nullopt;
        return *found;
    }
    const QVariant value = m_settings->value(path(kStringGroup, key));
    if (value.isValid())
        return value.toString();
    if (!m_settings->contains(path(kFileGroup, key)))
        return std::nullopt;
    QFile file(ownFilePath(key));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPreferences) << "A stored preference could not be read:" << file.fileName();
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

std::optional<qint64> Preferences::getInt(const QString &key) const
{
    const QVariant value = m_settings->value(path(kIntGroup, key));
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<bool> Preferences::getBool(const QString &key) const
{
    const QVariant value = m_settings->value(path(kBoolGroup, key));
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool Preferences::contains(const QString &key) const
{
    if (isSecret(key))
        return m_secretValues.contains(key);
    return std::any_of(std::begin(kPlainGroups), std::end(kPlainGroups),
        [&](const QString &group) { return m_settings->contains(path(group, key)); });
}

QStringList Preferences::keysWithPrefix(const QString &prefix) const
{
    QStringList keys;
    for (const QString &group : kPlainGroups) {
        m_settings->beginGroup(group);
        const QStringList stored = m_settings->childKeys();
        m_settings->endGroup();
        for (const QString &key : stored) {
            if (key.startsWith(prefix) && !keys.contains(key) && !isSecret(key))
                keys.append(key);
        }
    }
    return keys;
}

// Secrets are texts: an integer or a boolean given for a secret key is kept as
// its text, and reads of it as another type find nothing.
QCoro::Task<void> Preferences::setString(const QString &key, const QString &value)
{
    if (isSecret(key)) {
        co_await storeSecret(key, value);
    } else {
        storePlain(kStringGroup, key, value);
    }
}

QCoro::Task<void> Preferences::setInt(const QString &key, qint64 value)
{
    if (isSecret(key)) {
        co_await storeSecret(key, QString::number(value));
    } else {
        storePlain(kIntGroup, key, QString::number(value));
    }
}

QCoro::Task<void> Preferences::setBool(const QString &key, bool value)
{
    const QString text = value ? QStringLiteral("true") : QStringLiteral("false");
    if (isSecret(key)) {
        co_await storeSecret(key, text);
    } else {
        storePlain(kBoolGroup, key, text);
    }
}

QCoro::Task<void> Preferences::remove(const QString &key)
{
    if (isSecret(key)) {
        co_await storeSecret(key, std::nullopt);
    } else {
        storePlain(QString(), key, QString());
    }
}

// Writes `text` under `typeGroup` (no group: removes the key) and drops the key
// from the other type groups. A long text goes to a file of its own; where
// that file cannot be made it stays in the settings file. Where the disk
// refuses to take it, the key keeps its previous value.
void Preferences::storePlain(const QString &typeGroup, const QString &key, const QString &text)
{
    const bool hadOwnFile = m_settings->contains(path(kFileGroup, key));
    QString group = typeGroup;
    bool ownFileNotMade = false;
    if (group == kStringGroup && text.size() >= kOwnFileFrom) {
        switch (writeOwnFile(key, text)) {
        case OwnFile::Written:
            group = kFileGroup;
            break;
        case OwnFile::NotMade:
            ownFileNotMade = true;
            break;
        case OwnFile::NotWritten:
            // A full disk: the settings file would not take the text either,
            // and a half-written settings file loses every other preference.
            qCWarning(lcPreferences) << "A preference could not be stored; it keeps its"
                                     << "previous value:" << key;
            noteKept(key, false);
            return;
        }
    }
    // The same value stored again leaves the settings file as it was: each
    // write of it waits until the disk holds it, for longer than a frame.
    if (!ownFileNotMade && storedAlready(*m_settings, group, key, text))
        return;
    for (const QString &each : kPlainGroups) {
        if (each == group) {
            m_settings->setValue(path(each, key), each == kFileGroup ? QString() : text);
        } else {
            m_settings->remove(path(each, key));
        }
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        // The file keeps what it held, the old value's own file with it.
        qCWarning(lcPreferences) << "A preference could not be stored; the preference file"
                                 << "keeps its previous value:" << key;
        noteKept(key, false);
        return;
    }
    noteKept(key, true);
    if (ownFileNotMade) {
        qCWarning(lcPreferences) << "A long preference could not be written to its own file;"
                                 << "it is kept in the preference file:" << ownFilePath(key);
    }
    if (hadOwnFile && group != kFileGroup)
        QFile::remove(ownFilePath(key));
}

// The file is named by the key alone (never by what the settings file says),
// every character but letters, digits, '_' and '-' escaped, so that no key
// names a file outside the folder.
QString Preferences::ownFilePath(const QString &key) const
{
    const QFileInfo settings(m_settings->fileName());
    const QString name
        = QString::fromLatin1(QUrl::toPercentEncoding(key, QByteArray(), QByteArrayLiteral(".~")));
    return settings.absolutePath() + QLatin1Char('/') + settings.completeBaseName()
        + QStringLiteral(".values/") + name + QStringLiteral(".txt");
}

// The text goes to a new file beside the old one, which is then renamed over
// it: a reader finds the old text or the new one, whole. It is not synced to
// the disk first: a long text is a cached reply, which is fetched again when
// it is lost, and the wait for the disk held the window for longer than a
// frame. After a loss of power the file may be gone, empty or the old one,
// never a mix of the two.
Preferences::OwnFile Preferences::writeOwnFile(const QString &key, const QString &text)
{
    const QString filePath = ownFilePath(key);
    // One name per process: another run of the program may write beside it.
    const QString newPath
        = filePath + QStringLiteral(".new-") + QString::number(QCoreApplication::applicationPid());
    QFile file(newPath);
    // Unbuffered, so that a write the disk takes only in part says so here.
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())
        || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        return OwnFile::NotMade;
    }
    // The file keeps the permissions of the one it replaces.
    if (QFile::exists(filePath))
        file.setPermissions(QFile::permissions(filePath));
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (written && file.error() == QFileDevice::NoError) {
        std::error_code failure;
        std::filesystem::rename(std::filesystem::path(newPath.toStdU16String()),
            std::filesystem::path(filePath.toStdU16String()), failure);
        if (!failure)
            return OwnFile::Written;
    }
    // The file it replaces stays as it was.
    QFile::remove(newPath);
    return OwnFile::NotWritten;
}

QCoro::Task<void> Preferences::storeSecret(const QString &key, std::optional<QString> value)
{
    m_changedSecrets.insert(key);
    m_withheldSecrets.remove(key);
    if (value) {
        m_secretValues.insert(key, *value);
    } else {
        m_secretValues.remove(key);
    }
    if (!m_secretsInFile) {
        const CredentialStatus status
            = value ? co_await m_secrets->write(key, *value) : co_await m_secrets->remove(key);
        noteCredentialStatus(status);
        if (status != CredentialStatus::Unavailable) {
            // The credential store holds it now: no copy stays in the file. A
            // copy that stays would be what the next run reads.
            const bool fileCleared = storeSecretInFile(key, std::nullopt);
            noteKept(key, status == CredentialStatus::Ok && fileCleared);
            co_return;
        }
    }
    noteKept(key, storeSecretInFile(key, value));
    // The credential store did not answer once; it may again. A value kept in
    // the file must not leave an older one there for the next run to load.
    co_await m_secrets->remove(key);
}

std::optional<QString> Preferences::secretInFile(const QString &key) const
{
    const QVariant value = m_settings->value(path(kStringGroup, key));
    if (!value.isValid()) {
        const auto withheld = m_withheldSecrets.constFind(key);
        if (withheld != m_withheldSecrets.constEnd())
            return *withheld;
        return std::nullopt;
    }
    return value.toString();
}

// Keeps `value` in the settings file (none: removes it), always in the file
// itself, never in a file of its own. A secret goes only into a file that this
// user alone can read; where the file cannot be restricted it stays in memory.
bool Preferences::storeSecretInFile(const QString &key, const std::optional<QString> &value)
{
    const QString where = path(kStringGroup, key);
    if (!value) {
        m_withheldSecrets.remove(key);
        // After a write that failed, the file may still hold what the
        // settings no longer show: the removal is written out again.
        if (!m_settings->contains(where) && m_settings->status() == QSettings::NoError)
            return true;
        m_settings->remove(where);
    } else {
        if (!restrictFileToUser()) {
            qCWarning(lcPreferences)
                << "The preference file cannot be restricted to this user;"
                << "the sign-in is kept in memory for this run only:" << m_settings->fileName();
            return false;
        }
        m_settings->setValue(where, *value);
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPreferences) << "The sign-in could not be stored in the preference file:"
                                 << m_settings->fileName();
        return false;
    }
    return true;
}

// Makes the settings file readable and writable by this user only, creating
// it so when it does not exist yet. The file is replaced on each write with
// the permissions it had, so they hold from then on.
bool Preferences::restrictFileToUser()
{
    const QString fileName = m_settings->fileName();
    QFile file(fileName);
    if (!file.exists()) {
        if (!QDir().mkpath(QFileInfo(fileName).absolutePath())
            || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly))
            return false;
        file.close();
    }
    return file.setPermissions(kUserOnly);
}

void Preferences::noteCredentialStatus(CredentialStatus status)
{
    if (status != CredentialStatus::Unavailable || m_secretsInFile)
        return;
    m_secretsInFile = true;
    if (othersCanReadSecrets()) {
        qCWarning(lcPreferences) << "No credential store answers; the sign-in tokens are in the"
                                 << "preference file, which others can read:"
                                 << m_settings->fileName();
        return;
    }
    qCWarning(lcPreferences) << "No credential store answers; the sign-in tokens are kept in the"
                             << "preference file, readable by this user only:"
                             << m_settings->fileName();
}

Preferences &Preferences::instance()
{
    auto &preferences = installedPreferences();
    if (!preferences)
        preferences = std::make_unique<Preferences>();
    return *preferences;
}

void Preferences::install(std::unique_ptr<Preferences> preferences)
{
    installedPreferences() = std::move(preferences);
}

} // namespace zq
