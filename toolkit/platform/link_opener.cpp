/*
 * Passes web addresses to the platform's url launcher plugin. canOpen() and open() differ only in
 * the method name they give askLauncher(), which checks the scheme, sends the request and turns
 * every failure into false. Because the check sits there, open() refuses a foreign scheme even if
 * canOpen() was not asked.
 */
#include "toolkit/platform/link_opener.h"

#include <QtCore/QCborMap>

#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/platform_log.h"

namespace zq {

namespace {

QCoro::Task<bool> askLauncher(QString method, QUrl url)
{
    // Addresses of other schemes (file:, custom handlers) could start local
    // programs or open local files; links here are web pages only.
    if (!LinkOpener::isOpenableScheme(url)) {
        qCDebug(lcPlatform) << "not opening a link of scheme" << url.scheme();
        co_return false;
    }
    const QCborMap arguments{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
    const MethodReply reply = co_await PlatformChannels::invoke(
        QString::fromLatin1(channels::kUrlLauncher), method, arguments);
    if (!reply.isSuccess()) {
        qCWarning(lcPlatform) << "url launcher" << method << "failed:" << reply.errorCode;
        co_return false;
    }
    // A reply that is not a boolean counts as false.
    co_return reply.value.toBool(false);
}

} // namespace

bool LinkOpener::isOpenableScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host is required as well, so a bare "https:" without one is refused.
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QCoro::Task<bool> LinkOpener::canOpen(QUrl url)
{
    return askLauncher(QStringLiteral("canLaunch"), std::move(url));
}

QCoro::Task<bool> LinkOpener::open(QUrl url)
{
    return askLauncher(QStringLiteral("launch"), std::move(url));
}

} // namespace zq
