#include "toolkit/platform/platform_channels.h"

#include <coroutine>
#include <memory>

namespace zq {

namespace {

ZqMessengerRef g_messenger = nullptr;

// Suspends the awaiting coroutine until the channel's reply handler runs. The
// messenger never replies from inside the send, but a failed send answers at
// once, so the awaiter copes with both.
class ReplyAwaiter
{
public:
    ReplyAwaiter(ZqMessengerRef messenger, QString channel, QString method, QCborValue arguments)
        : m_messenger(messenger)
        , m_channel(std::move(channel))
        , m_method(std::move(method))
        , m_arguments(std::move(arguments))
        , m_state(std::make_shared<State>())
    { }

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> awaiting)
    {
        m_state->awaiting = awaiting;
        m_state->suspending = true;
        // The channel object only addresses the call; the pending reply does not
        // depend on it, so a temporary one will do.
        MethodChannel channel(m_messenger, m_channel);
        channel.invokeMethod(m_method, m_arguments, [state = m_state](const MethodReply &reply) {
            state->reply = reply;
            state->done = true;
            if (!state->suspending)
                state->awaiting.resume();
        });
        m_state->suspending = false;
        return !m_state->done;
    }

    MethodReply await_resume() { return std::move(m_state->reply); }

private:
    struct State
    {
        std::coroutine_handle<> awaiting;
        MethodReply reply;
        bool suspending = false;
        bool done = false;
    };

    ZqMessengerRef m_messenger;
    QString m_channel;
    QString m_method;
    QCborValue m_arguments;
    std::shared_ptr<State> m_state;
};

} // namespace

void PlatformChannels::setMessenger(ZqMessengerRef messenger)
{
    g_messenger = messenger;
}

ZqMessengerRef PlatformChannels::messenger()
{
    return g_messenger;
}

QCoro::Task<MethodReply> PlatformChannels::invoke(
    QString channel, QString method, QCborValue arguments)
{
    if (!g_messenger)
        co_return MethodReply::notImplemented();
    ReplyAwaiter reply(g_messenger, std::move(channel), std::move(method), std::move(arguments));
    co_return co_await reply;
}

} // namespace zq
