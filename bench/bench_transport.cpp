// The transport's HTTPS requests to a site on loopback: a request that trusts
// Debian's system bundle of certificates (the site's own beside them), taken
// after the first; its floor, the same request with a bundle of the site's
// certificate alone; and a first request, which reads the system bundle.
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_floors.h"
#include "tests/toolkit/services/secure_site.h"
#include "toolkit/services/http_transfer.h"

namespace {

using zq::HttpTransfer;
using zq::bench::addFloor;

// Debian's system bundle, which the program trusts on Debian.
const QString kSystemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

// The site and the bundles that trust it, made once.
struct SecureBench
{
    zq::test::SecureSite site;
    QTemporaryDir folder;
    // The site's certificate alone.
    QString ownBundle;
    // Two files of the same certificates: the system's and the site's.
    QString systemBundle;
    QString systemBundleAgain;

    bool start()
    {
        if (!site.start() || !folder.isValid())
            return false;
        QFile system(kSystemBundle);
        QFile own(site.certificateFile());
        if (!system.open(QIODevice::ReadOnly) || !own.open(QIODevice::ReadOnly))
            return false;
        ownBundle = site.certificateFile();
        const QByteArray both = system.readAll() + own.readAll();
        systemBundle = folder.filePath("system.pem");
        systemBundleAgain = folder.filePath("system-again.pem");
        for (const QString &path : {systemBundle, systemBundleAgain}) {
            QFile bundle(path);
            if (!bundle.open(QIODevice::WriteOnly) || bundle.write(both) != both.size())
                return false;
        }
        return true;
    }
};

// The site, or none when it could not be started.
SecureBench *secureBench()
{
    static const std::unique_ptr<SecureBench> bench = [] {
        auto made = std::make_unique<SecureBench>();
        return made->start() ? std::move(made) : nullptr;
    }();
    return bench.get();
}

// One GET of the site that trusts `bundle`, run to its end; whether the site
// answered.
bool fetched(const SecureBench &bench, const QString &bundle)
{
    HttpTransfer transfer("GET", bench.site.url(), {}, {}, 1024);
    transfer.setCertificateBundle(bundle);
    QEventLoop loop;
    QObject::connect(&transfer, &HttpTransfer::finished, &loop, &QEventLoop::quit);
    transfer.start();
    loop.exec();
    return transfer.outcome() == HttpTransfer::Outcome::Replied && transfer.status() == 200;
}

// Requests that trust `bundle`, after one that is not measured.
void fetchEach(benchmark::State &state, const QString &(*bundleOf)(const SecureBench &))
{
    const SecureBench *bench = secureBench();
    if (!bench || !fetched(*bench, bundleOf(*bench))) {
        state.SkipWithError("the loopback site does not answer over TLS");
        return;
    }
    for (auto _ : state) {
        if (!fetched(*bench, bundleOf(*bench))) {
            state.SkipWithError("a request failed");
            return;
        }
    }
}

void https_request_one_certificate(benchmark::State &state)
{
    fetchEach(state, [](const SecureBench &bench) -> const QString & { return bench.ownBundle; });
}
BENCHMARK(https_request_one_certificate)->Unit(benchmark::kMillisecond)->UseRealTime();

void https_request_system_bundle(benchmark::State &state)
{
    fetchEach(
        state, [](const SecureBench &bench) -> const QString & { return bench.systemBundle; });
}
BENCHMARK(https_request_system_bundle)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool systemBundleFloor
    = addFloor({"https_request_system_bundle", "https_request_one_certificate", 0, {}});

// Each request names another file of the system bundle than the one before,
// so that it reads its certificates as the first request of a run does.
void https_first_request_system_bundle(benchmark::State &state)
{
    const SecureBench *bench = secureBench();
    if (!bench) {
        state.SkipWithError("the loopback site does not answer over TLS");
        return;
    }
    bool again = false;
    for (auto _ : state) {
        again = !again;
        if (!fetched(*bench, again ? bench->systemBundleAgain : bench->systemBundle)) {
            state.SkipWithError("a request failed");
            return;
        }
    }
}
BENCHMARK(https_first_request_system_bundle)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool firstRequestFloor
    = addFloor({"https_first_request_system_bundle", "https_request_one_certificate", 0, {}});

} // namespace
