/*
 * Turns links sent by the platform over method channels into QUrl values. The constructor
 * registers a handler that emits linkReceived() while the object lives, whereas getInitialLink()
 * makes one request of its own and needs no instance. Both pass the raw value through toLink(), so
 * the same check holds on either path.
 */
#include "toolkit/platform/app_links.h"

#include <QtCore/QCborMap>

#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/platform_log.h"

namespace zq {

namespace {

std::optional<QUrl> toLink(const QCborValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QUrl link(value.toString());
    if (!link.isValid() || link.isEmpty()) {
        qCWarning(lcPlatform) << "ignoring an application link that is no address";
        return std::nullopt;
    }
    return link;
}

} // namespace

AppLinks::AppLinks(QObject *parent)
    : QObject(parent)
{
    ZqMessengerRef messenger = PlatformChannels::messenger();
    if (!messenger) {
        qCWarning(lcPlatform) << "no messenger: application links will not arrive";
        // m_events stays empty here, so the object exists but never emits.
        return;
    }
    m_events = std::make_unique<MethodChannel>(
        messenger, QString::fromLatin1(channels::kAppLinksEvents));
    m_events->setMethodCallHandler(
        [this](const MethodCall &call, MethodChannel::Responder respond) {
            if (call.method != QLatin1String("onLink")) {
                respond(MethodReply::notImplemented());
                return;
            }
            const auto link = toLink(call.arguments.toMap().value(QStringLiteral("link")));
            // The answer goes out before any slot runs, and a link that toLink() turned down is
            // still answered with success.
            respond(MethodReply::success());
            if (link)
                emit linkReceived(*link);
        });
}

AppLinks::~AppLinks() = default;

QCoro::Task<std::optional<QUrl>> AppLinks::getInitialLink()
{
    const MethodReply reply = co_await PlatformChannels::invoke(
        QString::fromLatin1(channels::kAppLinks), QStringLiteral("getInitialLink"));
    if (!reply.isSuccess()) {
        qCWarning(lcPlatform) << "initial application link unavailable:" << reply.errorCode;
        co_return std::nullopt;
    }
    co_return toLink(reply.value);
}

} // namespace zq
