#include "toolkit/services/keychain_credential_store.h"

#include <memory>

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace zq {
namespace {

struct JobDeleter
{
    void operator()(QKeychain::Job *job) const { job->deleteLater(); }
};

template <typename JobType>
std::unique_ptr<JobType, JobDeleter> makeJob(const QString &service, const QString &key)
{
    std::unique_ptr<JobType, JobDeleter> job(new JobType(service));
    job->setAutoDelete(false);
    // Never let QtKeychain fall back to a settings file of its own: where the
    // system's store does not answer, Preferences keeps the secret in the
    // preference file, restricted to this user.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

CredentialStatus statusOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return CredentialStatus::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStatus::NotFound;
    default:
        return CredentialStatus::Unavailable;
    }
}

// Starts the job and waits for its end. The job may report at once (no
// backend at all), so the end is watched from before the start.
QCoro::Task<void> run(QKeychain::Job &job)
{
    bool finished = false;
    const auto watch
        = QObject::connect(&job, &QKeychain::Job::finished, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
    QObject::disconnect(watch);
}

} // namespace

CredentialStore::~CredentialStore() = default;

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service))
{ }

QCoro::Task<SecretLookup> KeychainCredentialStore::read(const QString &key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(*job);
    const CredentialStatus status = statusOf(*job);
    co_return SecretLookup{status, status == CredentialStatus::Ok ? job->textData() : QString()};
}

QCoro::Task<CredentialStatus> KeychainCredentialStore::write(
    const QString &key, const QString &value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(*job);
    co_return statusOf(*job);
}

QCoro::Task<CredentialStatus> KeychainCredentialStore::remove(const QString &key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(*job);
    const CredentialStatus status = statusOf(*job);
    co_return status == CredentialStatus::NotFound ? CredentialStatus::Ok : status;
}

} // namespace zq
