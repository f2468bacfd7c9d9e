/*
 * Loads an interstitial ahead of time, shows it once the hourly gap has passed and asks for the
 * next when it is dismissed or fails to show. The loader's callbacks set or clear m_ad and
 * m_loaded, which showAd() reads before it shows anything. Those callbacks capture the service
 * itself, so it must outlive any load or show under way. The developer flag is shared by all
 * instances and counts when a load starts: an advertisement already held keeps its unit.
 */
#include "app/services/ad_service.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QScopeGuard>

#include "app/services/preference_keys.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcAds, "zq.app.ads")

// The platform's advertisement behind the application's handle.
class PlatformAd final : public HeldAd
{
public:
    // The pointer must not be null, since every method uses it unchecked.
    explicit PlatformAd(std::shared_ptr<zq::InterstitialAd> ad)
        : m_ad(std::move(ad))
    { }

    void setFullScreenCallbacks(zq::InterstitialAd::FullScreenCallbacks callbacks) override
    {
        m_ad->setFullScreenCallbacks(std::move(callbacks));
    }
    QCoro::Task<> show() override { return m_ad->show(); }
    void dispose() override { m_ad->dispose(); }

private:
    std::shared_ptr<zq::InterstitialAd> m_ad;
};

// Wraps the loaded platform advertisement in a PlatformAd, so that the service deals with HeldAd
// alone; the failure callback passes through unchanged.
void loadFromPlatform(const QString &unitId, std::function<void(std::shared_ptr<HeldAd>)> onLoaded,
    std::function<void(const QString &)> onFailed)
{
    zq::InterstitialAd::load(unitId,
        {.onAdLoaded =
                [onLoaded = std::move(onLoaded)](std::shared_ptr<zq::InterstitialAd> ad) {
                    onLoaded(std::make_shared<PlatformAd>(std::move(ad)));
                },
            .onAdFailedToLoad = std::move(onFailed)});
}

} // namespace

bool AdMobService::s_isDeveloper = false;

// An empty std::function tests false, which selects the platform's loader.
AdMobService::AdMobService(AdLoader loader)
    : m_loader(loader ? std::move(loader) : AdLoader(&loadFromPlatform))
{ }

void AdMobService::loadAd()
{
    if (m_ad)
        return;
    const QString unit = interstitialAdUnitId();
    qCDebug(lcAds) << "loading an advertisement of the"
                   << (s_isDeveloper ? "developers' unit" : "users' unit");
    // The answer may come later or never, so the state stays untouched until one of the callbacks
    // runs.
    m_loader(
        unit,
        [this](std::shared_ptr<HeldAd> ad) {
            m_ad = std::move(ad);
            m_loaded = true;
            m_ad->setFullScreenCallbacks({
                .onAdDismissed =
                    [this] {
                        // Forgetting comes first because loadAd() returns at once while m_ad is
                        // set.
                        forgetAd();
                        loadAd();
                    },
                .onAdFailedToShow =
                    [this](const QString &error) {
                        qCDebug(lcAds) << "the advertisement could not be shown:" << error;
                        // showAd() reads this flag after its wait and then leaves the stored time
                        // alone, so a failed show does not use up the hour.
                        m_showFailed = true;
                        forgetAd();
                        loadAd();
                    },
            });
        },
        [this](const QString &error) {
            qCDebug(lcAds) << "no advertisement loaded:" << error;
            m_ad.reset();
            m_loaded = false;
        });
}

void AdMobService::forgetAd()
{
    // The service may call back from inside dispose(): the advertisement is
    // forgotten first.
    const std::shared_ptr<HeldAd> ad = std::move(m_ad);
    m_ad.reset();
    m_loaded = false;
    if (ad)
        ad->dispose();
}

QCoro::Task<void> AdMobService::showAd()
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // Without a stored time the last show counts as 0, far enough back for the first show to pass.
    const qint64 lastShown = preferences.getInt(preference_keys::last_ad_show_time).value_or(0);
    // Taken before the show, so the hour runs from its start and not from its dismissal.
    const qint64 now = zq::Clock::instance().nowMs();
    // With a last show at 10000000, a call at 13599999 is refused (gap 3599999) and one at
    // 13600000 goes on.
    if (now - lastShown < kMinimumGapMs) {
        qCDebug(lcAds) << "an advertisement was shown less than an hour ago";
        co_return;
    }
    if (m_showing) {
        qCDebug(lcAds) << "an advertisement is being shown";
        co_return;
    }
    if (!m_loaded || !m_ad) {
        qCDebug(lcAds) << "no advertisement ready; asking for one";
        loadAd();
        co_return;
    }
    m_showing = true;
    m_showFailed = false;
    // Clears the flag on every way out, also when show() throws; otherwise no later call could
    // show anything.
    const auto done = qScopeGuard([this] { m_showing = false; });
    // The advertisement may be forgotten by its own callbacks while it shows.
    const std::shared_ptr<HeldAd> ad = m_ad;
    co_await ad->show();
    // An advertisement that failed to show was not seen: the hour starts
    // with the next one that is.
    if (!m_showFailed)
        co_await preferences.setInt(preference_keys::last_ad_show_time, now);
}

QString AdMobService::interstitialAdUnitId()
{
    return s_isDeveloper ? zq::Settings::adUnitForDevelopers() : zq::Settings::adUnitForUsers();
}

QCoro::Task<void> AdMobService::updateDeveloperStatus()
{
    const QString email = zq::Preferences::instance()
                              .getString(preference_keys::user_email)
                              .value_or(QString())
                              .toLower();
    // The stored address was lower-cased above, so a list entry matches only when written in lower
    // case. Without a stored address an empty text is looked up.
    s_isDeveloper = zq::Settings::developerAddresses().contains(email);
    // The address itself is never written out.
    qCDebug(lcAds) << "the signed-in user is" << (s_isDeveloper ? "a developer" : "no developer");
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

AdMobService &adMobService()
{
    static AdMobService service;
    return service;
}

void startShowAd()
{
    // The task runs on by itself when its handle goes.
    auto shown = adMobService().showAd();
    Q_UNUSED(shown);
}

} // namespace zq::app
