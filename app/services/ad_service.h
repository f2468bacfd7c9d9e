// Full-screen advertisements after a user action, at most one an hour.
//
// The application keeps its own logic here (which unit to load, the hourly
// limit across runs, loading the next advertisement once one is dismissed);
// the advertising service underneath is the platform's, and where the
// platform has none nothing is ever shown and nobody notices.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "toolkit/platform/interstitial_ad.h"

namespace zq::app {

// An advertisement that the service has loaded and not yet shown.
class HeldAd
{
public:
    virtual ~HeldAd() = default;
    virtual void setFullScreenCallbacks(zq::InterstitialAd::FullScreenCallbacks callbacks) = 0;
    virtual QCoro::Task<> show() = 0;
    virtual void dispose() = 0;
};

// Asks the advertising service for an advertisement of a unit; it answers
// through one of the two callbacks, or, where there is no service, never.
using AdLoader = std::function<void(const QString &unitId,
    std::function<void(std::shared_ptr<HeldAd>)> onLoaded,
    std::function<void(const QString &error)> onFailed)>;

class AdMobService
{
public:
    static constexpr qint64 kMinimumGapMs = 3600000;

    // With the platform's advertising service, or with `loader` in its place.
    explicit AdMobService(AdLoader loader = {});

    // Asks for an advertisement unless one is held; returns at once.
    void loadAd();
    // Shows the held advertisement when the last one was shown an hour ago or
    // longer (the time of `last_ad_show_time`, kept across runs) and stores
    // the time; otherwise asks for one for next time. Completes at once when
    // nothing is shown. Callers do not wait for it.
    QCoro::Task<void> showAd();

    bool isLoaded() const { return m_loaded; }

    // The unit that loads take: the developers' one while the signed-in user
    // is on the developer list, else the users' one.
    static QString interstitialAdUnitId();
    // Whether the signed-in user (`user_email`) is on the developer list;
    // called by the sign-in once the user's data are stored.
    static QCoro::Task<void> updateDeveloperStatus();
    static bool isDeveloper() { return s_isDeveloper; }

private:
    void forgetAd();

    AdLoader m_loader;
    std::shared_ptr<HeldAd> m_ad;
    bool m_loaded = false;
    // A show under way: a second showAd() meanwhile must not show the same
    // advertisement again before the first has stored its time.
    bool m_showing = false;
    bool m_showFailed = false;

    static bool s_isDeveloper;
};

// The one advertising service of the application, made on first use.
AdMobService &adMobService();

// Asks the one service for an advertisement without waiting for it: what a
// page does after a successful action.
void startShowAd();

} // namespace zq::app
