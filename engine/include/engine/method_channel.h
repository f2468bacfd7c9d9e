// Method calls over the engine's messenger.
//
// A call travels as a CBOR map {"method": text, "args": value}; its reply as a
// CBOR array: [true, value] for success or [false, code, message, details] for
// an error. An empty reply means nobody answers that method or channel.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCborValue>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine_api.h"

namespace zq {

struct MethodCall
{
    QString method;
    QCborValue arguments;
};

struct ZQ_ENGINE_EXPORT MethodReply
{
    enum class Kind {
        Success,
        Error,
        NotImplemented
    };
    Kind kind = Kind::NotImplemented;
    QCborValue value;
    QString errorCode;
    QString errorMessage;
    QCborValue errorDetails;

    bool isSuccess() const { return kind == Kind::Success; }
    static MethodReply success(const QCborValue &value = {});
    static MethodReply error(
        const QString &code, const QString &message = {}, const QCborValue &details = {});
    static MethodReply notImplemented();
};

ZQ_ENGINE_EXPORT QByteArray encodeMethodCall(const MethodCall &call);
ZQ_ENGINE_EXPORT std::optional<MethodCall> decodeMethodCall(const QByteArray &bytes);
ZQ_ENGINE_EXPORT QByteArray encodeMethodReply(const MethodReply &reply);
// A buffer that is not a well-formed reply reads as an error with code "bad_reply".
ZQ_ENGINE_EXPORT MethodReply decodeMethodReply(const QByteArray &bytes);

// One named channel. The plugin side sets a handler; the application side
// invokes methods. The handler is removed when the channel object goes.
class ZQ_ENGINE_EXPORT MethodChannel
{
public:
    using Responder = std::function<void(const MethodReply &)>;
    using Handler = std::function<void(const MethodCall &, Responder)>;
    using ReplyHandler = std::function<void(const MethodReply &)>;

    MethodChannel(ZqMessengerRef messenger, QString name);
    ~MethodChannel();
    MethodChannel(const MethodChannel &) = delete;
    MethodChannel &operator=(const MethodChannel &) = delete;

    const QString &name() const { return m_name; }
    // The responder answers once, now or later; later calls are ignored. One
    // dropped without a call answers an error with code "no_answer".
    void setMethodCallHandler(Handler handler);
    void invokeMethod(
        const QString &method, const QCborValue &arguments = {}, ReplyHandler onReply = {});

private:
    static void onMessage(ZqMessengerRef messenger, const ZqPlatformMessage *message, void *self);

    ZqMessengerRef m_messenger;
    QString m_name;
    QByteArray m_nameUtf8;
    Handler m_handler;
};

// Keeps a plugin's state (its channels above all) alive until the engine that
// handed out the registrar ends.
ZQ_ENGINE_EXPORT void keepWithRegistrar(
    ZqPluginRegistrarRef registrar, std::shared_ptr<void> state);

} // namespace zq
