// The clients of the plugin channels, against the fake plugins: what each
// call sends and how each answer is read.
#include <QtCore/QCborArray>
#include <QtCore/QCborMap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <qcoro/qcorotask.h>

#include "tests/support/fake_plugins.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/app_links.h"
#include "toolkit/platform/file_selector.h"
#include "toolkit/platform/geolocation.h"
#include "toolkit/platform/link_opener.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/platform_error.h"

using zq::test::FakePlugins;

// Drives the platform clients (links, location, file dialog, incoming app links) against
// FakePlugins and checks both directions: the method names and arguments recorded there, and the
// value or failure made from each canned reply. A test creates its own FakePlugins first, sets
// replies, runs the client's coroutine to its end with QCoro::waitFor(), then looks at the
// recorded calls. Link opening and file picking turn a failed reply into a plain negative result,
// while reading the position throws a PlatformError, which failureOf() catches. The metatype
// declarations let replies and permissions travel through the data tables.
Q_DECLARE_METATYPE(zq::MethodReply)
Q_DECLARE_METATYPE(zq::LocationPermission)

namespace {

// The channel names are converted once to QString, the form in which the tests hand them to
// FakePlugins.
const QString kLauncher = QString::fromLatin1(zq::channels::kUrlLauncher);
const QString kGeolocation = QString::fromLatin1(zq::channels::kGeolocation);
const QString kFileSelector = QString::fromLatin1(zq::channels::kFileSelector);
const QString kAppLinks = QString::fromLatin1(zq::channels::kAppLinks);

// QCoro::waitFor() does not pass a coroutine's exception on (it waits for
// ever), so the failure is caught inside a coroutine of our own.
template <typename T>
QCoro::Task<> catchFailure(QCoro::Task<T> task, std::optional<zq::PlatformError> &failure)
{
    try {
        // The task's result is dropped, since the callers want to know just whether and how it
        // failed.
        co_await std::move(task);
    } catch (const zq::PlatformError &error) {
        // Only PlatformError is caught here. An exception of another type would leave this
        // coroutine too and bring back the endless wait.
        failure = error;
    }
}

template <typename T>
std::optional<zq::PlatformError> failureOf(QCoro::Task<T> task)
{
    // The coroutine writes to this local through a reference. That works because waitFor() returns
    // after the coroutine has finished, so the local outlives it. It stays empty when the task
    // succeeds.
    std::optional<zq::PlatformError> failure;
    QCoro::waitFor(catchFailure(std::move(task), failure));
    return failure;
}

} // namespace

class PlatformChannelsTest : public QObject
{
    Q_OBJECT

private slots:
    void unservedChannelAnswersNotImplemented();

    void linkOpenerOffersOnlyWebAddresses_data();
    void linkOpenerOffersOnlyWebAddresses();
    void linkOpenerReportsWhatThePluginAnswers_data();
    void linkOpenerReportsWhatThePluginAnswers();

    void geolocationReadsPermissions_data();
    void geolocationReadsPermissions();
    void geolocationReadsThePosition();
    void geolocationFailuresThrow_data();
    void geolocationFailuresThrow();

    void fileSelectorSendsFilterAndReadsThePath_data();
    void fileSelectorSendsFilterAndReadsThePath();

    void appLinksDeliverInitialAndLaterLinks();
};

void PlatformChannelsTest::unservedChannelAnswersNotImplemented()
{
    FakePlugins plugins;
    // No reply is set up for this channel, and the call must still complete, with NotImplemented,
    // rather than wait for an answer.
    const zq::MethodReply reply = QCoro::waitFor(
        zq::PlatformChannels::invoke(QStringLiteral("zenqua/nobody"), QStringLiteral("ping")));
    QCOMPARE(reply.kind, zq::MethodReply::Kind::NotImplemented);
}

void PlatformChannelsTest::linkOpenerOffersOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("offered");
    QTest::newRow("https") << "https://example.org/privacy?lang=de" << true;
    QTest::newRow("http, upper-case scheme") << "HTTP://example.org/terms" << true;
    // A well-formed address is not enough: this row and the next three have schemes other than
    // http and https and must be refused.
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom handler") << "zenqua://tournament?id=1" << false;
    // The scheme is right here but the host between the second and third slash is empty, so a
    // check of the scheme alone would let it through.
    QTest::newRow("no host") << "https:///nowhere" << false;
    // Without a scheme QUrl takes the whole text as a relative path, with "example.org" as its
    // first part and not as a host.
    QTest::newRow("relative") << "example.org/page" << false;
}

void PlatformChannelsTest::linkOpenerOffersOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, offered);
    FakePlugins plugins;
    const QUrl url(address);

    // canOpen() runs before open(), and the indexes into the recorded calls below rely on this
    // order.
    QCOMPARE(QCoro::waitFor(zq::LinkOpener::canOpen(url)), offered);
    QCOMPARE(QCoro::waitFor(zq::LinkOpener::open(url)), offered);

    const QList<zq::test::PluginCall> calls = plugins.callsTo(kLauncher);
    // A refused address must be turned down before the channel is used: a false result with a
    // recorded call would still fail.
    if (!offered) {
        QVERIFY(calls.isEmpty());
        return;
    }
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].method, QStringLiteral("canLaunch"));
    QCOMPARE(calls[1].method, QStringLiteral("launch"));
    for (const auto &call : calls) {
        // The plugin gets the percent-encoded form of the address, so the comparison uses
        // FullyEncoded rather than QUrl's default, which decodes some characters.
        QCOMPARE(call.arguments.toMap().value(QStringLiteral("url")).toString(),
            url.toString(QUrl::FullyEncoded));
    }
}

void PlatformChannelsTest::linkOpenerReportsWhatThePluginAnswers_data()
{
    QTest::addColumn<zq::MethodReply>("reply");
    QTest::addColumn<bool>("result");
    QTest::newRow("true") << zq::MethodReply::success(true) << true;
    QTest::newRow("false") << zq::MethodReply::success(false) << false;
    QTest::newRow("error") << zq::MethodReply::error(QStringLiteral("ACTIVITY_NOT_FOUND")) << false;
    QTest::newRow("not implemented") << zq::MethodReply::notImplemented() << false;
    // A reply of the wrong type counts as false. The text "yes" must not be converted to true.
    QTest::newRow("not a boolean") << zq::MethodReply::success(QStringLiteral("yes")) << false;
}

void PlatformChannelsTest::linkOpenerReportsWhatThePluginAnswers()
{
    QFETCH(zq::MethodReply, reply);
    QFETCH(bool, result);
    FakePlugins plugins;
    // Both methods get the same reply, so one row covers canOpen() and open() alike.
    plugins.setReply(kLauncher, QStringLiteral("canLaunch"), reply);
    plugins.setReply(kLauncher, QStringLiteral("launch"), reply);
    const QUrl url(QStringLiteral("https://example.org/"));
    QCOMPARE(QCoro::waitFor(zq::LinkOpener::canOpen(url)), result);
    QCOMPARE(QCoro::waitFor(zq::LinkOpener::open(url)), result);
}

void PlatformChannelsTest::geolocationReadsPermissions_data()
{
    QTest::addColumn<QCborValue>("answer");
    QTest::addColumn<zq::LocationPermission>("permission");
    using P = zq::LocationPermission;
    QTest::newRow("0") << QCborValue(0) << P::Denied;
    QTest::newRow("1") << QCborValue(1) << P::DeniedForever;
    QTest::newRow("2") << QCborValue(2) << P::WhileInUse;
    QTest::newRow("3") << QCborValue(3) << P::Always;
    QTest::newRow("4") << QCborValue(4) << P::UnableToDetermine;
    // The known numbers run from 0 to 4. Values beyond either end, here 9 and -1, must map to
    // UnableToDetermine and not be cast to the enum as they are.
    QTest::newRow("out of range") << QCborValue(9) << P::UnableToDetermine;
    QTest::newRow("negative") << QCborValue(-1) << P::UnableToDetermine;
    // The text "2" is not the number 2: converting it would give WhileInUse, but the expected
    // result is UnableToDetermine.
    QTest::newRow("text") << QCborValue(QStringLiteral("2")) << P::UnableToDetermine;
}

void PlatformChannelsTest::geolocationReadsPermissions()
{
    QFETCH(QCborValue, answer);
    QFETCH(zq::LocationPermission, permission);
    FakePlugins plugins;
    plugins.setValue(kGeolocation, QStringLiteral("checkPermission"), answer);
    plugins.setValue(kGeolocation, QStringLiteral("requestPermission"), answer);
    QCOMPARE(QCoro::waitFor(zq::Geolocation::checkPermission()), permission);
    QCOMPARE(QCoro::waitFor(zq::Geolocation::requestPermission()), permission);
    // Exactly two recorded calls show that requestPermission() does not send a checkPermission of
    // its own first.
    QCOMPARE(plugins.calls().size(), 2);
    QCOMPARE(plugins.calls()[0].method, QStringLiteral("checkPermission"));
    QCOMPARE(plugins.calls()[1].method, QStringLiteral("requestPermission"));
}

void PlatformChannelsTest::geolocationReadsThePosition()
{
    FakePlugins plugins;
    plugins.setValue(kGeolocation, QStringLiteral("isLocationServiceEnabled"), false);
    QCOMPARE(QCoro::waitFor(zq::Geolocation::isLocationServiceEnabled()), false);

    // Whole degrees may arrive as integers.
    plugins.setValue(kGeolocation, QStringLiteral("getCurrentPosition"),
        QCborMap{{QStringLiteral("latitude"), 48}, {QStringLiteral("longitude"), -122.25},
            {QStringLiteral("accuracy"), 12.5},
            {QStringLiteral("timestamp"), qint64(1718000000123)}});
    // Latitude was sent as the integer 48 and must read as 48.0; a reader that accepts doubles
    // alone would miss it. The timestamp is larger than a 32-bit integer can hold, so it must stay
    // 64 bits wide all the way.
    const zq::GeoPosition position = QCoro::waitFor(zq::Geolocation::getCurrentPosition());
    QCOMPARE(position.latitude, 48.0);
    QCOMPARE(position.longitude, -122.25);
    QCOMPARE(position.accuracy, 12.5);
    QCOMPARE(position.timestamp, qint64(1718000000123));
}

void PlatformChannelsTest::geolocationFailuresThrow_data()
{
    QTest::addColumn<zq::MethodReply>("reply");
    QTest::addColumn<QString>("code");
    QTest::newRow("services disabled")
        << zq::MethodReply::error(QStringLiteral("location_services_disabled"),
               QStringLiteral("Location services are disabled."))
        << "location_services_disabled";
    // A reply of NotImplemented carries no code of its own, so the client has to supply
    // "unavailable".
    QTest::newRow("no plugin") << zq::MethodReply::notImplemented() << "unavailable";
    // The call succeeds, yet the map has an accuracy and no latitude or longitude. That must be a
    // failure and not a position at 0, 0.
    QTest::newRow("no position in the answer")
        << zq::MethodReply::success(QCborMap{{QStringLiteral("accuracy"), 3.0}}) << "bad_position";
}

void PlatformChannelsTest::geolocationFailuresThrow()
{
    QFETCH(zq::MethodReply, reply);
    QFETCH(QString, code);
    FakePlugins plugins;
    plugins.setReply(kGeolocation, QStringLiteral("getCurrentPosition"), reply);
    const auto failure = failureOf(zq::Geolocation::getCurrentPosition());
    // QVERIFY leaves the test when nothing was thrown, so the optional is not dereferenced while
    // empty.
    QVERIFY(failure);
    QCOMPARE(failure->code(), code);
    // Two of the rows give no message in the reply, so the client must provide some text itself.
    QVERIFY(!failure->message().isEmpty());
}

void PlatformChannelsTest::fileSelectorSendsFilterAndReadsThePath_data()
{
    QTest::addColumn<zq::MethodReply>("reply");
    QTest::addColumn<QString>("path"); // null: nothing picked
    QTest::newRow("picked") << zq::MethodReply::success(
        QStringLiteral("/home/u/Pictures/qr code.png"))
                            << "/home/u/Pictures/qr code.png";
    // A CBOR null is the answer for a closed dialog. The null QString in the row stands for an
    // empty optional, which differs from a picked path that is an empty string.
    QTest::newRow("cancelled") << zq::MethodReply::success(QCborValue(QCborValue::Null))
                               << QString();
    // A failed dialog and a missing plugin look the same to the caller as a cancelled one: no
    // path, and no exception.
    QTest::newRow("failed") << zq::MethodReply::error(QStringLiteral("dialog_failed")) << QString();
    QTest::newRow("no plugin") << zq::MethodReply::notImplemented() << QString();
}

void PlatformChannelsTest::fileSelectorSendsFilterAndReadsThePath()
{
    QFETCH(zq::MethodReply, reply);
    QFETCH(QString, path);
    FakePlugins plugins;
    plugins.setReply(kFileSelector, QStringLiteral("openFile"), reply);

    const auto picked = QCoro::waitFor(zq::FileSelector::openFile(
        QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg")}));
    // Whether a path came back is compared first, so that the dereference below happens just when
    // there is one.
    QCOMPARE(picked.has_value(), !path.isNull());
    if (picked)
        QCOMPARE(*picked, path);

    QCOMPARE(plugins.calls().size(), 1);
    const QCborMap arguments = plugins.calls()[0].arguments.toMap();
    QCOMPARE(arguments.value(QStringLiteral("label")).toString(), QStringLiteral("Images"));
    // The extensions are compared as a list, so their order counts as well as their text, and they
    // are sent without a leading dot.
    QCOMPARE(arguments.value(QStringLiteral("extensions")).toArray().toVariantList(),
        QVariantList({QStringLiteral("png"), QStringLiteral("jpg")}));
}

void PlatformChannelsTest::appLinksDeliverInitialAndLaterLinks()
{
    FakePlugins plugins;
    // With no value set for getInitialLink the result is an empty optional, not an empty QUrl
    // inside one.
    QCOMPARE(QCoro::waitFor(zq::AppLinks::getInitialLink()), std::optional<QUrl>());

    // The website parameter is itself an encoded address. Comparing the whole QUrl below shows
    // that its %3A and %2F are still encoded on arrival.
    const QString first
        = QStringLiteral("https://club.example/tournament?id=7&website=https%3A%2F%2Fclub.example");
    plugins.setValue(kAppLinks, QStringLiteral("getInitialLink"), first);
    QCOMPARE(QCoro::waitFor(zq::AppLinks::getInitialLink()), std::optional<QUrl>(QUrl(first)));

    zq::AppLinks links;
    // The spy is connected before the first link is sent, as a signal emitted earlier would not be
    // recorded.
    QSignalSpy received(&links, &zq::AppLinks::linkReceived);
    plugins.sendLink(QStringLiteral("https://club.example/tournament?id=8&website=x"));
    plugins.sendLink(QStringLiteral("https://club.example/tournament?id=9&website=x"));
    // Delivery may need the event loop, so the test waits for both links before it reads them. The
    // indexes below then check that they came in the order sent.
    QVERIFY(zq::test::waitUntil([&] { return received.size() == 2; }));
    QCOMPARE(received[0][0].toUrl().query(), QStringLiteral("id=8&website=x"));
    QCOMPARE(received[1][0].toUrl().query(), QStringLiteral("id=9&website=x"));
}

QTEST_GUILESS_MAIN(PlatformChannelsTest)
#include "tst_platform_channels.moc"
