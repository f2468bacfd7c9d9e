/*
 * Asks the file selection plugin for one path and turns every outcome but a non-empty string into
 * no value.
 */
#include "toolkit/platform/file_selector.h"

#include <QtCore/QCborArray>
#include <QtCore/QCborMap>

#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/platform_log.h"

namespace zq {

// The parameters are taken by value because the coroutine outlives the call expression, and
// references could dangle while it is suspended.
QCoro::Task<std::optional<QString>> FileSelector::openFile(QString label, QStringList extensions)
{
    const QCborMap arguments{{QStringLiteral("label"), label},
        {QStringLiteral("extensions"), QCborArray::fromStringList(extensions)}};
    const MethodReply reply = co_await PlatformChannels::invoke(
        QString::fromLatin1(channels::kFileSelector), QStringLiteral("openFile"), arguments);
    if (!reply.isSuccess()) {
        qCWarning(lcPlatform) << "file selection failed:" << reply.errorCode;
        co_return std::nullopt;
    }
    // A successful reply without a path is the quiet case: no warning is logged.
    if (!reply.value.isString() || reply.value.toString().isEmpty())
        co_return std::nullopt;
    co_return reply.value.toString();
}

} // namespace zq
