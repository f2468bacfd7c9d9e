// The application's side of the plugin channels: every platform service that
// a plugin serves is reached through here, so a test can answer in its place.
#pragma once

#include <QtCore/QCborValue>
#include <QtCore/QString>

#include <qcoro/qcorotask.h>

#include "engine/engine_api.h"
#include "engine/method_channel.h"

namespace zq {

class PlatformChannels
{
public:
    // The messenger of the running engine (the application's entry routine sets
    // it) or a standalone one in tests. Null: every call answers NotImplemented.
    static void setMessenger(ZqMessengerRef messenger);
    static ZqMessengerRef messenger();

    // Calls `method` on `channel` and resumes with the plugin's reply. A channel
    // nobody serves gives MethodReply::Kind::NotImplemented.
    static QCoro::Task<MethodReply> invoke(
        QString channel, QString method, QCborValue arguments = {});
};

// The plugin channels of the platform services.
namespace channels {
inline constexpr const char kUrlLauncher[] = "zenqua/url_launcher";
inline constexpr const char kGeolocation[] = "zenqua/geolocation";
inline constexpr const char kFileSelector[] = "zenqua/file_selector";
inline constexpr const char kAppLinks[] = "zenqua/app_links";
inline constexpr const char kAppLinksEvents[] = "zenqua/app_links/events";
} // namespace channels

} // namespace zq
