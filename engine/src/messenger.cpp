/*
 * Carries byte messages to the handler registered for a channel and brings the reply back. Both
 * directions go through a zero-delay timer on the messenger's context object, so neither callback
 * runs inside the call that caused it, and none runs after the messenger ends. A send allocates
 * one response handle, which the reply path deletes.
 */
#include <QtCore/QTimer>

#include "engine_internal.h"

ZqMessenger_::ZqMessenger_()
    : context(std::make_unique<QObject>())
{ }
ZqMessenger_::~ZqMessenger_() = default;

namespace {

void deliverReply(ZqResponseHandle_ *handle, QByteArray data)
{
    // Null once the messenger is gone: the reply is then dropped and only the handle is freed.
    QObject *context = handle->messengerContext.data();
    if (!context) {
        delete handle;
        return;
    }
    QTimer::singleShot(0, context, [handle, data = std::move(data)] {
        if (handle->reply) {
            handle->reply(reinterpret_cast<const uint8_t *>(data.constData()),
                static_cast<size_t>(data.size()), handle->userData);
        }
        delete handle;
    });
}

} // namespace

extern "C" {

ZqMessengerRef ZqMessengerCreateStandalone(void)
{
    return new ZqMessenger_();
}

void ZqMessengerDestroyStandalone(ZqMessengerRef messenger)
{
    delete messenger;
}

bool ZqMessengerSend(ZqMessengerRef messenger, const char *channel, const uint8_t *message,
    size_t message_size, ZqBinaryReply reply, void *user_data)
{
    if (!messenger || !channel)
        return false;
    auto *handle = new ZqResponseHandle_{reply, user_data, messenger->context.get()};
    QByteArray name(channel);
    // Each side owns its copy of the message.
    QByteArray data(reinterpret_cast<const char *>(message),
        message ? static_cast<qsizetype>(message_size) : 0);
    QTimer::singleShot(0, messenger->context.get(), [messenger, handle, name, data] {
        // The handler is looked up at delivery, so one set or removed after the send still counts.
        const auto it = messenger->handlers.constFind(name);
        if (it == messenger->handlers.constEnd() || !it->callback) {
            deliverReply(handle, {});
            return;
        }
        // Name and bytes live only as long as this delivery; a handler that answers later must
        // copy them and keep just the handle.
        const ZqPlatformMessage platformMessage{name.constData(),
            reinterpret_cast<const uint8_t *>(data.constData()), static_cast<size_t>(data.size()),
            handle};
        it->callback(messenger, &platformMessage, it->userData);
    });
    return true;
}

void ZqMessengerSendResponse(
    ZqMessengerRef, ZqResponseHandleRef handle, const uint8_t *data, size_t data_size)
{
    if (!handle)
        return;
    // Delivery deletes the handle, so a handle may be answered only once.
    deliverReply(handle,
        QByteArray(
            reinterpret_cast<const char *>(data), data ? static_cast<qsizetype>(data_size) : 0));
}

void ZqMessengerSetCallback(
    ZqMessengerRef messenger, const char *channel, ZqMessageCallback callback, void *user_data)
{
    if (!messenger || !channel)
        return;
    if (callback) {
        // Replaces a handler already set for the channel.
        messenger->handlers.insert(QByteArray(channel), {callback, user_data});
    } else {
        messenger->handlers.remove(QByteArray(channel));
    }
}

} // extern "C"
