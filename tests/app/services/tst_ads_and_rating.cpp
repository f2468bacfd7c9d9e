// Advertising keeps its own timing and counting: at most one advertisement an
// hour across runs, the next one loaded once one is dismissed, the developer
// unit for developers, with no personal value in a diagnostic line; and the
// rating dialog's stars.
#include <QtTest/QtTest>

#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <chrono>

#include <qcoro/qcorotimer.h>

#include "app/services/ad_service.h"
#include "app/services/rating_dialog.h"
#include "tests/support/app/first_start_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::FirstStartFixture;

namespace {

const QString kLastShow = "last_ad_show_time";

// An advertisement of the stand-in service.
class FakeAd final : public HeldAd
{
public:
    int shows = 0;
    int disposals = 0;
    bool failToShow = false;
    // How long a show lasts, in real time.
    int showMs = 0;
    zq::InterstitialAd::FullScreenCallbacks callbacks;

    void setFullScreenCallbacks(zq::InterstitialAd::FullScreenCallbacks given) override
    {
        callbacks = std::move(given);
    }
    QCoro::Task<> show() override
    {
        ++shows;
        if (failToShow) {
            callbacks.onAdFailedToShow("no fill");
            co_return;
        }
        if (showMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(showMs));
    }
    void dispose() override { ++disposals; }
    void dismiss() { callbacks.onAdDismissed(); }
};

// The stand-in advertising service: it hands out the next prepared
// advertisement, fails, or never answers.
struct FakeService
{
    QStringList units; // one per load request
    std::shared_ptr<FakeAd> next;
    bool fail = false;

    AdLoader loader()
    {
        return [this](const QString &unit, auto onLoaded, auto onFailed) {
            units << unit;
            if (fail)
                onFailed("no network");
            else if (next)
                onLoaded(std::exchange(next, nullptr));
        };
    }
};

QStringList g_diagnostics;

void keepDiagnostics(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_diagnostics << message;
}

} // namespace

class AdsAndRatingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<FirstStartFixture>();
        m_service = FakeService{};
    }
    void cleanup()
    {
        m_fixture.reset();
        qunsetenv("ZQ_AD_UNIT_DEVELOPER");
        qunsetenv("ZQ_AD_UNIT_USER");
    }

    void atMostOneAnHour_data();
    void atMostOneAnHour();
    void noAdvertisementReadyAsksForOne();
    void dismissedAdvertisementLoadsTheNext();
    void failedShowKeepsTheTime();
    void overlappingCallsShowOnce();
    void failedLoadHoldsNothing();
    void developerUnitAndNoAddressInDiagnostics_data();
    void developerUnitAndNoAddressInDiagnostics();
    void ratingStars();
    void ratingEndsOnEveryAnswer_data();
    void ratingEndsOnEveryAnswer();

private:
    std::shared_ptr<FakeAd> prepareAd()
    {
        m_service.next = std::make_shared<FakeAd>();
        return m_service.next;
    }
    void storeLastShow(qint64 ms)
    {
        FirstStartFixture::wait(m_fixture->preferences().setInt(kLastShow, ms));
    }
    std::optional<qint64> lastShow() { return m_fixture->preferences().getInt(kLastShow); }

    std::unique_ptr<FirstStartFixture> m_fixture;
    FakeService m_service;
};

void AdsAndRatingTest::atMostOneAnHour_data()
{
    QTest::addColumn<qint64>("ago"); // -1: never shown
    QTest::addColumn<bool>("shown");
    QTest::newRow("never shown") << qint64(-1) << true;
    QTest::newRow("exactly an hour ago") << qint64(3600000) << true;
    QTest::newRow("a moment short of an hour") << qint64(3599999) << false;
    QTest::newRow("a minute ago") << qint64(60000) << false;
    QTest::newRow("yesterday") << qint64(86400000) << true;
}

void AdsAndRatingTest::atMostOneAnHour()
{
    QFETCH(qint64, ago);
    QFETCH(bool, shown);
    const qint64 now = FirstStartFixture::kNowMs;
    if (ago >= 0)
        storeLastShow(now - ago);
    const auto ad = prepareAd();
    AdMobService service(m_service.loader());
    service.loadAd();
    QVERIFY(service.isLoaded());

    FirstStartFixture::wait(service.showAd());
    QCOMPARE(ad->shows, shown ? 1 : 0);
    QCOMPARE(lastShow(),
        shown ? std::optional<qint64>(now)
              : (ago >= 0 ? std::optional<qint64>(now - ago) : std::nullopt));
    // A held advertisement is not asked for again.
    QCOMPARE(m_service.units.size(), 1);
}

void AdsAndRatingTest::noAdvertisementReadyAsksForOne()
{
    // As on the desktop: the service never answers a load.
    AdMobService service(m_service.loader());
    service.loadAd();
    QVERIFY(!service.isLoaded());
    FirstStartFixture::wait(service.showAd());
    QVERIFY(!lastShow());
    QCOMPARE(m_service.units.size(), 2);

    // Once one arrives, the next call shows it.
    const auto ad = prepareAd();
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(m_service.units.size(), 3);
    QVERIFY(service.isLoaded());
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(ad->shows, 1);
    QCOMPARE(lastShow(), std::optional<qint64>(FirstStartFixture::kNowMs));
}

void AdsAndRatingTest::dismissedAdvertisementLoadsTheNext()
{
    const auto first = prepareAd();
    AdMobService service(m_service.loader());
    service.loadAd();
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(first->shows, 1);

    const auto second = prepareAd();
    first->dismiss();
    QCOMPARE(first->disposals, 1);
    QCOMPARE(m_service.units.size(), 2);
    QVERIFY(service.isLoaded());

    // The next one waits for its hour.
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(second->shows, 0);
    m_fixture->clock().advance(AdMobService::kMinimumGapMs);
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(second->shows, 1);
    QCOMPARE(
        lastShow(), std::optional<qint64>(FirstStartFixture::kNowMs + AdMobService::kMinimumGapMs));
}

void AdsAndRatingTest::failedShowKeepsTheTime()
{
    storeLastShow(1000);
    const auto ad = prepareAd();
    ad->failToShow = true;
    AdMobService service(m_service.loader());
    service.loadAd();
    const auto next = prepareAd();
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(ad->shows, 1);
    QCOMPARE(ad->disposals, 1);
    QCOMPARE(lastShow(), std::optional<qint64>(1000));
    // The next advertisement is asked for at once.
    QCOMPARE(m_service.units.size(), 2);
    QVERIFY(service.isLoaded());
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(next->shows, 1);
}

void AdsAndRatingTest::overlappingCallsShowOnce()
{
    const auto ad = prepareAd();
    ad->showMs = 100;
    AdMobService service(m_service.loader());
    service.loadAd();
    // Two actions close together, as callers do not wait.
    QCoro::Task<void> first = service.showAd();
    QCoro::Task<void> second = service.showAd();
    FirstStartFixture::wait(std::move(first));
    FirstStartFixture::wait(std::move(second));
    QCOMPARE(ad->shows, 1);
    FirstStartFixture::wait(service.showAd());
    QCOMPARE(ad->shows, 1);
}

void AdsAndRatingTest::failedLoadHoldsNothing()
{
    m_service.fail = true;
    m_service.next = std::make_shared<FakeAd>();
    AdMobService service(m_service.loader());
    service.loadAd();
    QVERIFY(!service.isLoaded());
    service.loadAd();
    QCOMPARE(m_service.units.size(), 2);
}

void AdsAndRatingTest::developerUnitAndNoAddressInDiagnostics_data()
{
    QTest::addColumn<QString>("email"); // empty: none stored
    QTest::addColumn<bool>("developer");
    QTest::newRow("a developer, in capitals") << "Developer@Zenqua.EXAMPLE" << true;
    QTest::newRow("somebody else") << "jana@example.org" << false;
    QTest::newRow("nobody signed in") << "" << false;
}

void AdsAndRatingTest::developerUnitAndNoAddressInDiagnostics()
{
    QFETCH(QString, email);
    QFETCH(bool, developer);
    qputenv("ZQ_AD_UNIT_DEVELOPER", "unit-for-developers");
    qputenv("ZQ_AD_UNIT_USER", "unit-for-users");
    if (!email.isEmpty())
        FirstStartFixture::wait(m_fixture->preferences().setString("user_email", email));

    g_diagnostics.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&keepDiagnostics);
    QLoggingCategory::setFilterRules("zq.app.ads.debug=true");
    FirstStartFixture::wait(AdMobService::updateDeveloperStatus());
    AdMobService service(m_service.loader());
    service.loadAd();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    QCOMPARE(AdMobService::isDeveloper(), developer);
    QCOMPARE(m_service.units, QStringList{developer ? "unit-for-developers" : "unit-for-users"});
    QVERIFY(!g_diagnostics.isEmpty());
    for (const QString &line : std::as_const(g_diagnostics)) {
        QVERIFY2(!line.contains('@'), qPrintable(line));
        QVERIFY2(!line.contains("unit-for"), qPrintable(line));
    }
}

void AdsAndRatingTest::ratingStars()
{
    auto *below = new zq::Screen;
    m_fixture->show(below);
    bool done = false;
    QCoro::connect(showRatingDialog(below), this, [&done] { done = true; });
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
    auto *submit = navigator->current()->findChild<QPushButton *>("rating_submit");
    QVERIFY(submit);
    QVERIFY(!submit->isEnabled());

    const QColor amber(0xB0, 0x78, 0x00);
    const QImage filled = zq::icon("star", 36, amber).pixmap(36).toImage();
    const QImage outlined = zq::icon("star_border", 36, amber).pixmap(36).toImage();
    QVERIFY(filled != outlined);
    const auto star = [navigator](int n) {
        return navigator->current()->findChild<QToolButton *>(
            QStringLiteral("rating_star_%1").arg(n));
    };
    star(3)->click();
    for (int n = 1; n <= 5; ++n) {
        const QImage shown = star(n)->icon().pixmap(36).toImage();
        QVERIFY2(shown == (n <= 3 ? filled : outlined), qPrintable(QString::number(n)));
    }
    QVERIFY(submit->isEnabled());
    star(1)->click();
    QVERIFY(star(2)->icon().pixmap(36).toImage() == outlined);

    submit->click();
    QVERIFY(zq::test::waitUntil([&done] { return done; }));
    QCOMPARE(navigator->depth(), 1);
}

void AdsAndRatingTest::ratingEndsOnEveryAnswer_data()
{
    QTest::addColumn<int>("stars"); // 0: dismissed
    QTest::newRow("dismissed") << 0;
    QTest::newRow("four stars") << 4;
    QTest::newRow("five stars") << 5;
}

void AdsAndRatingTest::ratingEndsOnEveryAnswer()
{
    QFETCH(int, stars);
    auto *below = new zq::Screen;
    m_fixture->show(below);
    bool done = false;
    QCoro::connect(showRatingDialog(below), this, [&done] { done = true; });
    zq::Navigator *navigator = m_fixture->navigator();
    QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
    if (stars == 0) {
        QTest::keyClick(navigator->current(), Qt::Key_Escape);
    } else {
        navigator->current()
            ->findChild<QToolButton *>(QStringLiteral("rating_star_%1").arg(stars))
            ->click();
        navigator->current()->findChild<QPushButton *>("rating_submit")->click();
    }
    QVERIFY(zq::test::waitUntil([&done] { return done; }));
    QCOMPARE(navigator->depth(), 1);
}

QTEST_MAIN(AdsAndRatingTest)
#include "tst_ads_and_rating.moc"
