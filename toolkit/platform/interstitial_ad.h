// Full-screen advertisements. This platform has no advertising service: a
// load request fails inside the service and reaches neither callback, so no
// advertisement is ever handed out. The shape stays so that the application's
// own timing logic runs unchanged.
#pragma once

#include <QtCore/QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace zq {

class InterstitialAd
{
public:
    struct LoadCallbacks
    {
        std::function<void(std::shared_ptr<InterstitialAd>)> onAdLoaded;
        std::function<void(const QString &error)> onAdFailedToLoad;
    };
    struct FullScreenCallbacks
    {
        std::function<void()> onAdDismissed;
        std::function<void(const QString &error)> onAdFailedToShow;
    };

    // Asks for an advertisement of `adUnitId` with a default request.
    static void load(const QString &adUnitId, LoadCallbacks callbacks);
    static bool isSupported() { return false; }

    void setFullScreenCallbacks(FullScreenCallbacks callbacks);
    QCoro::Task<> show();
    void dispose();

private:
    InterstitialAd() = default;
    FullScreenCallbacks m_callbacks;
};

} // namespace zq
