/*
 * Opens web addresses with the system's handler for calls on the zenqua/url_launcher channel. Both
 * canLaunch and launch read the address through the same strict parser and the same check, so
 * launch opens nothing that canLaunch refuses.
 */
#include "url_launcher/url_launcher_plugin.h"

#include <QtCore/QCborMap>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "engine/method_channel.h"

namespace {

// Only web addresses leave the program: any other scheme could start a local
// program or open a local file.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QUrl urlArgument(const zq::MethodCall &call)
{
    // Strict mode makes a malformed address invalid instead of repairing it; a missing argument
    // also ends as an invalid URL.
    return QUrl(call.arguments.toMap().value(QStringLiteral("url")).toString(), QUrl::StrictMode);
}

} // namespace

extern "C" void UrlLauncherPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    auto channel = std::make_shared<zq::MethodChannel>(
        ZqPluginRegistrarGetMessenger(registrar), QStringLiteral("zenqua/url_launcher"));
    channel->setMethodCallHandler([](const zq::MethodCall &call,
                                      zq::MethodChannel::Responder respond) {
        if (call.method == QLatin1String("canLaunch")) {
            respond(zq::MethodReply::success(isWebAddress(urlArgument(call))));
        } else if (call.method == QLatin1String("launch")) {
            const QUrl url = urlArgument(call);
            // The check comes first, so a refused address never reaches openUrl.
            respond(zq::MethodReply::success(isWebAddress(url) && QDesktopServices::openUrl(url)));
        } else {
            respond(zq::MethodReply::notImplemented());
        }
    });
    zq::keepWithRegistrar(registrar, channel);
}
