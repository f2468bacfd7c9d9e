// The per-user preference store: strings, integers and booleans by key.
//
// Values live in a settings file in the folder named by the organisation and
// application names that the host sets; a long text (from 4,096 characters, a
// cached reply) lives in a file of its own beside it, replaced whole but not
// synced. Reads are synchronous and local: they never wait for the network, so
// a screen may read a preference while it builds. Writes return a task that
// completes once the value is stored; the new value is visible to reads at once.
//
// The keys `access_token` and `refresh_token` are secrets. Where the system's
// credential store answers they live there, never in the settings file. The
// credential store answers asynchronously, so load() reads both secrets once
// at start and later reads are served from memory; this process is the only
// writer, so the copy in memory stays current. Where no credential store
// answers, the secrets live in the settings file, which is then made readable
// and writable by this user only (0600), and one diagnostic line says so: a
// sign-in survives a restart either way. A secret found in either place is
// used; one found in the settings file moves to the credential store as soon
// as that answers again. Removals go to both places, so a removed or replaced
// secret never comes back on the next run.
//
// A settings file that holds a secret is this user's alone (0600) before the
// store is used, and so is every copy the store makes of it. Where the file's
// mode cannot be narrowed, its secrets are taken out of it and kept in memory
// for this run only.
//
// A write that does not reach the disk keeps the new value for this run:
// isKept() tells the caller that the next run will read an older one.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "toolkit/services/credential_store.h"

class QSettings;

namespace zq {

class Preferences
{
public:
    // The store of the host: the settings file named by the organisation and
    // application names of QCoreApplication, and the system's credential store.
    Preferences();
    // A store in the given settings file, with the given credential store.
    Preferences(const QString &settingsFile, std::unique_ptr<CredentialStore> secrets);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    // Reads the secrets from the credential store and the settings file; until
    // it completes they read as absent. The host awaits it before the first screen.
    QCoro::Task<void> load();
    // Takes in changes that reached the settings file from outside.
    void reload();

    static bool isSecret(const QString &key);

    // Absent when the key is not stored or holds a value of another type.
    std::optional<QString> getString(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    bool contains(const QString &key) const;
    // The stored keys that begin with `prefix`, each once, whatever its type
    // (the secrets are never listed).
    QStringList keysWithPrefix(const QString &prefix) const;

    // Setting a key replaces whatever it held, of any type.
    QCoro::Task<void> setString(const QString &key, const QString &value);
    QCoro::Task<void> setInt(const QString &key, qint64 value);
    QCoro::Task<void> setBool(const QString &key, bool value);
    QCoro::Task<void> remove(const QString &key);

    // False when the last write or removal of `key` in this run did not reach
    // the place the next run reads it from (the settings file cannot be
    // written, or a secret could not be kept there): the value read now lasts
    // only as long as this run.
    bool isKept(const QString &key) const { return !m_notKept.contains(key); }
    // True the first time it is asked of this store for `kind`, false ever
    // after: a change that will not last is told to the user once per run
    // for each kind of change (the language, the site, a sign-in, ...).
    bool takeUnkeptNotice(const QString &kind);

    // The store the application uses. instance() makes the host's store on
    // first use unless one was installed; install() replaces it (tests install
    // one in a temporary folder with an in-memory credential store).
    static Preferences &instance();
    static void install(std::unique_ptr<Preferences> preferences);

private:
    void recoverUnreadableFile();
    void keepSecretsWithUser();
    bool fileHoldsSecret() const;
    bool othersCanReadSecrets() const;
    void noteKept(const QString &key, bool kept);
    void storePlain(const QString &typeGroup, const QString &key, const QString &text);
    QString ownFilePath(const QString &key) const;
    enum class OwnFile {
        Written,
        // The folder or the file could not be made.
        NotMade,
        // The disk did not take the whole text.
        NotWritten,
    };
    OwnFile writeOwnFile(const QString &key, const QString &text);
    QCoro::Task<void> storeSecret(const QString &key, std::optional<QString> value);
    std::optional<QString> secretInFile(const QString &key) const;
    bool storeSecretInFile(const QString &key, const std::optional<QString> &value);
    bool restrictFileToUser();
    void noteCredentialStatus(CredentialStatus status);

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
    QHash<QString, QString> m_secretValues;
    // Secrets set or removed during this run; load() must not bring back an
    // older value for them.
    QSet<QString> m_changedSecrets;
    // Secrets taken out of a settings file whose mode could not be narrowed;
    // they count as the file's for this run.
    QHash<QString, QString> m_withheldSecrets;
    // Keys whose last write or removal did not last (isKept()).
    QSet<QString> m_notKept;
    // The kinds of change whose notice was taken (takeUnkeptNotice()).
    QSet<QString> m_unkeptNoticesTaken;
    // No credential store answered during this run: the secrets go to the
    // settings file.
    bool m_secretsInFile = false;
};

} // namespace zq
