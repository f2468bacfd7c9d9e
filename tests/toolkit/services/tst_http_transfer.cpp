// The transfer: how it takes libcurl, and whom it trusts over TLS.
//
// A program whose libcurl cannot be loaded, lacks an entry, is too old or
// fails, sends nothing and says why, in the request's failure and on its
// console. Each case runs the probe (see transfer_probe.cpp) in a process of
// its own, with a stand-in of the library found first (see fake_curl.cpp),
// since the library is loaded once a run.
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include "tests/support/wait_until.h"
#include "tests/toolkit/services/secure_site.h"
#include "toolkit/services/http_transfer.h"

using zq::HttpTransfer;
using zq::test::SecureSite;

namespace {

// A GET of `site` that trusts the certificates of `bundle`, run to its end.
std::unique_ptr<HttpTransfer> fetched(const SecureSite &site, const QString &bundle)
{
    auto transfer
        = std::make_unique<HttpTransfer>("GET", site.url(), zq::HttpHeaders{}, QByteArray(), 1024);
    transfer->setCertificateBundle(bundle);
    bool finished = false;
    QObject::connect(transfer.get(), &HttpTransfer::finished, [&finished] { finished = true; });
    transfer->start();
    if (!zq::test::waitUntil([&finished] { return finished; }, 30000))
        return nullptr;
    return transfer;
}

} // namespace

class HttpTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void libcurlFaultsAreNamed_data();
    void libcurlFaultsAreNamed();
    void secureSiteIsTrustedByItsBundleAlone_data();
    void secureSiteIsTrustedByItsBundleAlone();
    void certificatesAreReadOnceForEveryRequest();
};

void HttpTransferTest::libcurlFaultsAreNamed_data()
{
    QTest::addColumn<QString>("library"); // "no library", or the stand-in's variable
    QTest::addColumn<QByteArray>("fault"); // ZQ_FAKE_CURL_FAULT
    // Each is in the failure's text and on the console.
    QTest::addColumn<QStringList>("named");

    QTest::newRow("no library") << "no library" << QByteArray()
                                << QStringList{"libcurl.so.4", "could not be loaded"};
    QTest::newRow("an entry missing") << "ZQ_FAKE_CURL_INCOMPLETE" << QByteArray()
                                      << QStringList{"libcurl", "curl_multi_socket_action"};
    QTest::newRow("too old") << "ZQ_FAKE_CURL" << QByteArray("old")
                             << QStringList{"libcurl 7.84.0", "7.85.0"};
    QTest::newRow("its initialisation fails")
        << "ZQ_FAKE_CURL" << QByteArray("init") << QStringList{"libcurl", "curl_global_init"};
    QTest::newRow("an option refused")
        << "ZQ_FAKE_CURL" << QByteArray("option")
        << QStringList{"libcurl", "CURLOPT_URL", "a fault of the stand-in"};
    QTest::newRow("its transfer fails")
        << "ZQ_FAKE_CURL" << QByteArray("action")
        << QStringList{"libcurl", "curl_multi_socket_action", "a fault of the stand-in"};
}

void HttpTransferTest::libcurlFaultsAreNamed()
{
    QFETCH(QString, library);
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, named);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString found = folder.filePath("libcurl.so.4");
    if (library == "no library") {
        QFile garbage(found);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QVERIFY(garbage.write("no library\n") > 0);
    } else {
        QVERIFY(QFile::copy(qEnvironmentVariable(qPrintable(library)), found));
    }

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", folder.path());
    environment.insert("ZQ_FAKE_CURL_FAULT", QString::fromLatin1(fault));
    probe.setProcessEnvironment(environment);
    // Port 9 of loopback: nothing is to reach it anyway.
    probe.start(qEnvironmentVariable("ZQ_TRANSFER_PROBE"), {"http://127.0.0.1:9/index.php"});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);

    const QString ending = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    const QString console = QString::fromUtf8(probe.readAllStandardError());
    QVERIFY2(ending.startsWith("not sent\t"), qPrintable(ending));
    for (const QString &name : named) {
        QVERIFY2(ending.contains(name), qPrintable(name + " is not in: " + ending));
        QVERIFY2(console.contains(name), qPrintable(name + " is not in: " + console));
    }
}

void HttpTransferTest::secureSiteIsTrustedByItsBundleAlone_data()
{
    QTest::addColumn<bool>("ownBundle"); // else another site's
    QTest::newRow("the site's own certificate") << true;
    QTest::newRow("another site's certificate") << false;
}

// A secure site answers when its chain ends in a certificate of the bundle;
// otherwise nothing is sent.
void HttpTransferTest::secureSiteIsTrustedByItsBundleAlone()
{
    QFETCH(bool, ownBundle);
    SecureSite site;
    QVERIFY(site.start());
    SecureSite other;
    QVERIFY(other.start());

    const std::unique_ptr<HttpTransfer> transfer
        = fetched(site, (ownBundle ? site : other).certificateFile());
    QVERIFY(transfer);
    if (ownBundle) {
        QCOMPARE(transfer->outcome(), HttpTransfer::Outcome::Replied);
        QCOMPARE(transfer->status(), 200);
        QCOMPARE(transfer->body(), QByteArray("{}"));
        QCOMPARE(site.requests(), 1);
    } else {
        QCOMPARE(transfer->outcome(), HttpTransfer::Outcome::NotSent);
        QVERIFY2(transfer->errorText().contains("certificate"), qPrintable(transfer->errorText()));
        QCOMPARE(site.requests(), 0);
    }
}

// The certificates are read once a run and kept for the requests after, each
// on a connection of its own: the second request is trusted by what the
// first read, though the bundle has gone since.
void HttpTransferTest::certificatesAreReadOnceForEveryRequest()
{
    SecureSite site;
    QVERIFY(site.start());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bundle = folder.filePath("bundle.pem");
    QVERIFY(QFile::copy(site.certificateFile(), bundle));

    const std::unique_ptr<HttpTransfer> first = fetched(site, bundle);
    QVERIFY(first);
    QCOMPARE(first->outcome(), HttpTransfer::Outcome::Replied);
    QVERIFY(QFile::remove(bundle));
    const std::unique_ptr<HttpTransfer> second = fetched(site, bundle);
    QVERIFY(second);
    QVERIFY2(second->outcome() == HttpTransfer::Outcome::Replied, qPrintable(second->errorText()));
    QCOMPARE(site.requests(), 2);
    QCOMPARE(site.connections(), 2);
}

QTEST_GUILESS_MAIN(HttpTransferTest)
#include "tst_http_transfer.moc"
