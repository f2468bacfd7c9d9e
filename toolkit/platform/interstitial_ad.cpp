#include "toolkit/platform/interstitial_ad.h"

#include "toolkit/platform/platform_log.h"

namespace zq {

void InterstitialAd::load(const QString& adUnitId, LoadCallbacks callbacks) {
  Q_UNUSED(adUnitId);
  Q_UNUSED(callbacks);
  qCDebug(lcPlatform) << "no advertising service on this platform";
}

void InterstitialAd::setFullScreenCallbacks(FullScreenCallbacks callbacks) {
  callbacks_ = std::move(callbacks);
}

QCoro::Task<> InterstitialAd::show() {
  if (callbacks_.onAdFailedToShow) {
    callbacks_.onAdFailedToShow(QStringLiteral("no advertising service on this platform"));
  }
  co_return;
}

void InterstitialAd::dispose() { callbacks_ = {}; }

}  // namespace zq
