// Waiting for a task with a time limit, for services that may never answer
// (a platform service without a reply, a permission prompt nobody sees):
//
//   const auto permission = co_await withinTime(Geolocation::checkPermission(), 5000);
//   if (!permission) ... // no answer in time: go on without one
//
// The limit runs on the application clock, so a test moves it with its fake
// clock.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

#include "toolkit/services/clock.h"

namespace zq {

namespace detail {

template <typename T>
struct TimeLimitState
{
    std::optional<T> value;
    std::exception_ptr error;
    bool settled = false;
    std::coroutine_handle<> waiter;

    // The first of the task and the time limit to end wakes the waiter, from
    // the event loop: never from inside the timer or the task that ended.
    void settle()
    {
        if (settled)
            return;
        settled = true;
        if (const std::coroutine_handle<> handle = std::exchange(waiter, {})) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        }
    }
};

template <typename T>
QCoro::Task<void> runInto(QCoro::Task<T> task, std::shared_ptr<TimeLimitState<T>> state)
{
    try {
        // In two steps: the compiler mishandles a suspension inside the call.
        T result = co_await std::move(task);
        state->value.emplace(std::move(result));
    } catch (...) {
        state->error = std::current_exception();
    }
    state->settle();
}

template <typename T>
struct SettledAwaiter
{
    std::shared_ptr<TimeLimitState<T>> state;

    bool await_ready() const noexcept { return state->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
    void await_resume() const noexcept { }
};

} // namespace detail

// The result of `task`, or none when `ms` milliseconds of the application
// clock pass first. An exception of the task comes through. A task that ends
// after the limit finishes on its own and its result is dropped.
template <typename T>
QCoro::Task<std::optional<T>> withinTime(QCoro::Task<T> task, int ms)
{
    auto state = std::make_shared<detail::TimeLimitState<T>>();
    // Runs by itself; the state outlives whichever side ends last.
    detail::runInto(std::move(task), state);
    if (!state->settled) {
        const std::unique_ptr<Timer> limit(Clock::instance().createTimer());
        limit->setSingleShot(true);
        QObject::connect(limit.get(), &Timer::timeout, [state] { state->settle(); });
        limit->start(ms);
        // A named awaiter (rule 2 in toolkit/ui/screen_task.h): a temporary
        // one released the shared state once too often.
        detail::SettledAwaiter<T> settled{state};
        co_await settled;
    }
    if (state->error)
        std::rethrow_exception(state->error);
    std::optional<T> result = std::move(state->value);
    co_return result;
}

} // namespace zq
