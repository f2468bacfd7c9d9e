#include "toolkit/services/preferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include <algorithm>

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

QString path(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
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
{ }

Preferences::Preferences(const QString &settingsFile, std::unique_ptr<CredentialStore> secrets)
    : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
    , m_secrets(std::move(secrets))
{ }

Preferences::~Preferences() = default;

bool Preferences::isSecret(const QString &key)
{
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), key) != std::end(kSecretKeys);
}

QCoro::Task<void> Preferences::load()
{
    for (const QString &key : kSecretKeys) {
        if (m_secretsInMemoryOnly)
            co_return;
        const SecretLookup lookup = co_await m_secrets->read(key);
        noteCredentialStatus(lookup.status);
        if (lookup.status == CredentialStatus::Ok && !m_changedSecrets.contains(key)) {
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
            if (key.startsWith(prefix) && !keys.contains(key))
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
// that file cannot be written it stays in the settings file.
void Preferences::storePlain(const QString &typeGroup, const QString &key, const QString &text)
{
    const bool hadOwnFile = m_settings->contains(path(kFileGroup, key));
    QString group = typeGroup;
    if (group == kStringGroup && text.size() >= kOwnFileFrom && writeOwnFile(key, text))
        group = kFileGroup;
    for (const QString &each : kPlainGroups) {
        if (each == group) {
            m_settings->setValue(path(each, key), each == kFileGroup ? QString() : text);
        } else {
            m_settings->remove(path(each, key));
        }
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPreferences) << "The preference file could not be written:"
                                 << m_settings->fileName();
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

bool Preferences::writeOwnFile(const QString &key, const QString &text)
{
    const QString filePath = ownFilePath(key);
    QSaveFile file(filePath);
    if (QDir().mkpath(QFileInfo(filePath).absolutePath()) && file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    qCWarning(lcPreferences) << "A long preference could not be written to its own file:"
                             << filePath;
    return false;
}

QCoro::Task<void> Preferences::storeSecret(const QString &key, std::optional<QString> value)
{
    m_changedSecrets.insert(key);
    if (value) {
        m_secretValues.insert(key, *value);
    } else {
        m_secretValues.remove(key);
    }
    if (m_secretsInMemoryOnly) {
        // The store did not answer once; it may again. A value that stays in
        // memory must not leave an older one there for the next run to load.
        co_await m_secrets->remove(key);
        co_return;
    }
    const CredentialStatus status
        = value ? co_await m_secrets->write(key, *value) : co_await m_secrets->remove(key);
    noteCredentialStatus(status);
}

void Preferences::noteCredentialStatus(CredentialStatus status)
{
    if (status != CredentialStatus::Unavailable || m_secretsInMemoryOnly)
        return;
    m_secretsInMemoryOnly = true;
    qCWarning(lcPreferences)
        << "No credential store answers; the sign-in tokens are kept in memory for this run only.";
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
