/*
 * Stands in for an advertising service that does not exist here: load() drops its request, and
 * show() reports failure through the stored callback.
 */
#include "toolkit/platform/interstitial_ad.h"

#include "toolkit/platform/platform_log.h"

namespace zq {

void InterstitialAd::load(const QString &adUnitId, LoadCallbacks callbacks)
{
    Q_UNUSED(adUnitId);
    Q_UNUSED(callbacks);
    qCDebug(lcPlatform) << "no advertising service on this platform";
}

void InterstitialAd::setFullScreenCallbacks(FullScreenCallbacks callbacks)
{
    m_callbacks = std::move(callbacks);
}

QCoro::Task<> InterstitialAd::show()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_callbacks.onAdFailedToShow) {
        m_callbacks.onAdFailedToShow(QStringLiteral("no advertising service on this platform"));
    }
    co_return;
}

void InterstitialAd::dispose()
{
    m_callbacks = {};
}

} // namespace zq
