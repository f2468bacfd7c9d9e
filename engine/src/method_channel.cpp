/*
 * Carries named method calls over the engine's messenger as CBOR, in both directions. An outgoing
 * call is encoded by invokeMethod, and the bytes that come back are decoded into a MethodReply for
 * the caller's handler. An incoming message reaches onMessage through a callback registered under
 * the channel's name; it is decoded, handed to the stored handler, and answered through a
 * responder. The encode and decode functions are pairs, so a change to one side's layout must be
 * made in the other.
 */
#include "engine/method_channel.h"

#include <QtCore/QCborArray>
#include <QtCore/QCborMap>

#include <memory>
#include <utility>

namespace zq {

namespace {

const QString kMethodKey = QStringLiteral("method");
const QString kArgsKey = QStringLiteral("args");

// Copies the bytes, so the result outlives the messenger's buffer. A null pointer gives an empty
// array whatever the size says.
QByteArray toBytes(const uint8_t *data, size_t size)
{
    return QByteArray(
        reinterpret_cast<const char *>(data), data ? static_cast<qsizetype>(size) : 0);
}

} // namespace

MethodReply MethodReply::success(const QCborValue &value)
{
    MethodReply reply;
    reply.kind = Kind::Success;
    reply.value = value;
    return reply;
}

MethodReply MethodReply::error(
    const QString &code, const QString &message, const QCborValue &details)
{
    MethodReply reply;
    reply.kind = Kind::Error;
    reply.errorCode = code;
    reply.errorMessage = message;
    reply.errorDetails = details;
    return reply;
}

MethodReply MethodReply::notImplemented()
{
    return MethodReply{};
}

QByteArray encodeMethodCall(const MethodCall &call)
{
    QCborMap map;
    map.insert(kMethodKey, call.method);
    map.insert(kArgsKey, call.arguments);
    return map.toCborValue().toCbor();
}

// Refuses bytes that are not a CBOR map with a text under "method". A missing "args" is accepted
// and leaves the arguments undefined.
std::optional<MethodCall> decodeMethodCall(const QByteArray &bytes)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !value.isMap())
        return std::nullopt;
    const QCborMap map = value.toMap();
    const QCborValue method = map.value(kMethodKey);
    if (!method.isString())
        return std::nullopt;
    return MethodCall{method.toString(), map.value(kArgsKey)};
}

// Success is [true, value] and an error is [false, code, message, details]. Not implemented is no
// bytes at all, which no CBOR array can be mistaken for.
QByteArray encodeMethodReply(const MethodReply &reply)
{
    switch (reply.kind) {
    case MethodReply::Kind::Success:
        return QCborArray{true, reply.value}.toCborValue().toCbor();
    case MethodReply::Kind::Error:
        // A null message travels as CBOR null, so it reads back as a null string, distinct from an
        // empty one.
        return QCborArray{false, reply.errorCode,
            reply.errorMessage.isNull() ? QCborValue(QCborValue::Null)
                                        : QCborValue(reply.errorMessage),
            reply.errorDetails}
            .toCborValue()
            .toCbor();
    case MethodReply::Kind::NotImplemented:
        break;
    }
    return {};
}

MethodReply decodeMethodReply(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return MethodReply::notImplemented();
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    const QCborArray array = value.toArray();
    // Both the flag and the length must fit: [true, 5] is a success with 5, while [true] or
    // [false, "x"] falls through to "bad_reply".
    if (error.error == QCborError::NoError && value.isArray() && !array.isEmpty()
        && array.at(0).isBool()) {
        if (array.at(0).toBool() && array.size() == 2)
            return MethodReply::success(array.at(1));
        if (!array.at(0).toBool() && array.size() == 4 && array.at(1).isString()) {
            return MethodReply::error(array.at(1).toString(), array.at(2).toString(), array.at(3));
        }
    }
    return MethodReply::error(QStringLiteral("bad_reply"), QStringLiteral("malformed reply"));
}

// The UTF-8 name is made from m_name because the parameter has already been moved from, so m_name
// must be initialised first.
MethodChannel::MethodChannel(ZqMessengerRef messenger, QString name)
    : m_messenger(messenger)
    , m_name(std::move(name))
    , m_nameUtf8(m_name.toUtf8())
{ }

MethodChannel::~MethodChannel()
{
    if (m_handler)
        ZqMessengerSetCallback(m_messenger, m_nameUtf8.constData(), nullptr, nullptr);
}

// An empty handler clears the callback. The messenger is given a raw pointer to this channel,
// which must therefore stay at its address while registered.
void MethodChannel::setMethodCallHandler(Handler handler)
{
    m_handler = std::move(handler);
    ZqMessengerSetCallback(
        m_messenger, m_nameUtf8.constData(), m_handler ? &MethodChannel::onMessage : nullptr, this);
}

void MethodChannel::onMessage(
    ZqMessengerRef messenger, const ZqPlatformMessage *message, void *self)
{
    auto *channel = static_cast<MethodChannel *>(self);
    // The caller waits for exactly one answer. A handler that lets go of its
    // responder unanswered (a service that ends with a call still pending)
    // answers "no_answer" as it goes, so the caller is never left waiting.
    struct PendingAnswer
    {
        ZqMessengerRef messenger;
        ZqResponseHandleRef handle;

        void answer(const MethodReply &reply)
        {
            if (!handle)
                return;
            const QByteArray bytes = encodeMethodReply(reply);
            // The handle is cleared as it is passed on, so a second answer, or the destructor's,
            // finds null and sends nothing.
            ZqMessengerSendResponse(messenger, std::exchange(handle, nullptr),
                reinterpret_cast<const uint8_t *>(bytes.constData()),
                static_cast<size_t>(bytes.size()));
        }
        ~PendingAnswer()
        {
            answer(MethodReply::error(
                QStringLiteral("no_answer"), QStringLiteral("the call was dropped unanswered")));
        }
    };
    // Shared by every copy of the responder: a handler may keep one and answer later, and the
    // destructor runs when the last copy goes.
    auto pending = std::make_shared<PendingAnswer>(messenger, message->response_handle);
    auto respond = [pending](const MethodReply &reply) { pending->answer(reply); };
    const auto call = decodeMethodCall(toBytes(message->message, message->message_size));
    if (!call) {
        respond(MethodReply::error(
            QStringLiteral("bad_call"), QStringLiteral("malformed method call")));
        return;
    }
    channel->m_handler(*call, respond);
}

void MethodChannel::invokeMethod(
    const QString &method, const QCborValue &arguments, ReplyHandler onReply)
{
    const QByteArray bytes = encodeMethodCall({method, arguments});
    // The handler moves to the heap because the reply may come after this method returns; the
    // callback deletes it once it has run.
    auto *pending = onReply ? new ReplyHandler(std::move(onReply)) : nullptr;
    const bool sent = ZqMessengerSend(
        m_messenger, m_nameUtf8.constData(), reinterpret_cast<const uint8_t *>(bytes.constData()),
        static_cast<size_t>(bytes.size()),
        [](const uint8_t *reply, size_t size, void *user) {
            auto *handler = static_cast<ReplyHandler *>(user);
            if (!handler)
                return;
            (*handler)(decodeMethodReply(toBytes(reply, size)));
            delete handler;
        },
        pending);
    // A failed send leaves ownership here, so the handler is told at once, before invokeMethod
    // returns, and freed.
    if (!sent && pending) {
        (*pending)(
            MethodReply::error(QStringLiteral("no_messenger"), QStringLiteral("no messenger")));
        delete pending;
    }
}

} // namespace zq
