#include "toolkit/platform/platform_channels.h"

#include <coroutine>
#include <memory>

namespace zq {

namespace {

ZqMessengerRef g_messenger = nullptr;

// Suspends the awaiting coroutine until the channel's reply handler runs. The
// messenger never replies from inside the send, but a failed send answers at
// once, so the awaiter copes with both.
class ReplyAwaiter {
 public:
  ReplyAwaiter(ZqMessengerRef messenger, QString channel, QString method, QCborValue arguments)
      : messenger_(messenger),
        channel_(std::move(channel)),
        method_(std::move(method)),
        arguments_(std::move(arguments)),
        state_(std::make_shared<State>()) {}

  bool await_ready() const noexcept { return false; }

  bool await_suspend(std::coroutine_handle<> awaiting) {
    state_->awaiting = awaiting;
    state_->suspending = true;
    // The channel object only addresses the call; the pending reply does not
    // depend on it, so a temporary one will do.
    MethodChannel channel(messenger_, channel_);
    channel.invokeMethod(method_, arguments_, [state = state_](const MethodReply& reply) {
      state->reply = reply;
      state->done = true;
      if (!state->suspending) state->awaiting.resume();
    });
    state_->suspending = false;
    return !state_->done;
  }

  MethodReply await_resume() { return std::move(state_->reply); }

 private:
  struct State {
    std::coroutine_handle<> awaiting;
    MethodReply reply;
    bool suspending = false;
    bool done = false;
  };

  ZqMessengerRef messenger_;
  QString channel_;
  QString method_;
  QCborValue arguments_;
  std::shared_ptr<State> state_;
};

}  // namespace

void PlatformChannels::setMessenger(ZqMessengerRef messenger) { g_messenger = messenger; }

ZqMessengerRef PlatformChannels::messenger() { return g_messenger; }

QCoro::Task<MethodReply> PlatformChannels::invoke(QString channel, QString method,
                                                  QCborValue arguments) {
  if (!g_messenger) co_return MethodReply::notImplemented();
  ReplyAwaiter reply(g_messenger, std::move(channel), std::move(method), std::move(arguments));
  co_return co_await reply;
}

}  // namespace zq
