// Work that would hold the window for longer than a frame (reading a large
// text) runs on a thread of Qt's global pool, and the coroutine that awaits
// it goes on on its own thread once the work is done.
//
// The work is handed over, never shared: it takes its input by value in its
// captures, and its result comes back whole to the awaiting coroutine. Both
// hand-overs pass one lock, so that what the work reads was written before
// it began and what it made is read only after it ended.
//
// The coroutine rules of toolkit/ui/screen_task.h hold here too: a caller
// awaits a named task, and the code below keeps what the pool's thread uses
// in state of its own.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

namespace zq {

// Runs `work` away from the calling thread; completes on the calling thread
// once `work` has returned. `work` must not throw.
QCoro::Task<void> runElsewhere(std::function<void()> work);

// The value `work` gives, made away from the calling thread. An exception it
// throws is thrown here, on the calling thread.
template <typename T>
QCoro::Task<T> computeElsewhere(std::function<T()> work)
{
    struct Computation
    {
        std::function<T()> work;
        std::optional<T> result;
        std::exception_ptr failure;
    };
    const auto computation = std::make_shared<Computation>();
    computation->work = std::move(work);
    std::function<void()> job = [computation] {
        try {
            computation->result.emplace(computation->work());
        } catch (...) {
            computation->failure = std::current_exception();
        }
    };
    QCoro::Task<void> running = runElsewhere(std::move(job));
    co_await std::move(running);
    if (computation->failure)
        std::rethrow_exception(computation->failure);
    co_return std::move(*computation->result);
}

} // namespace zq
