#include "toolkit/services/elsewhere.h"

#include <QtCore/QFuture>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>

#include <deque>
#include <mutex>

#include <qcoro/qcorofuture.h>

namespace zq {

namespace {

// A piece of work handed to the pool, and the promise its awaiting side
// waits on.
struct Job
{
    std::function<void()> work;
    QPromise<void> done;
};

// The work handed to the pool and not yet taken up by one of its threads,
// and the lock that orders every hand-over. The lock is held only for a
// moment (to queue a job, to take it up, to publish what it made), never
// while work runs.
struct Waiting
{
    std::mutex lock;
    std::deque<Job> jobs;
};

// Made once and never destroyed. A job is taken off the queue on a thread of
// the pool, and what orders that before the statics go at exit is Qt's wait
// for its pool, which does not pass this lock: a destructor would clear the
// queue with nothing ordering it after the last take.
Waiting &waiting()
{
    static Waiting *const queue = new Waiting;
    return *queue;
}

// The job queued first, taken off the queue.
Job takeFirst()
{
    Waiting &queue = waiting();
    const std::lock_guard<std::mutex> held(queue.lock);
    Job job = std::move(queue.jobs.front());
    queue.jobs.pop_front();
    return job;
}

// What each task of the pool runs: the job queued first. The task itself
// carries nothing of ours, so the pool's own hand-over of it (behind Qt's
// locks) passes no data; the job passes through the lock above. Which task
// takes which job does not matter: each job finishes its own promise.
void runOneWaiting()
{
    Job job = takeFirst();
    job.done.start();
    job.work();
    // The work and its captures go before the awaiting side is told: what
    // they share with that side is then released there, last.
    job.work = nullptr;
    // Publishes what the work made before the awaiting side is told.
    {
        const std::lock_guard<std::mutex> published(waiting().lock);
    }
    job.done.finish();
}

} // namespace

QCoro::Task<void> runElsewhere(std::function<void()> work)
{
    Waiting &queue = waiting();
    QFuture<void> finished;
    {
        const std::lock_guard<std::mutex> held(queue.lock);
        Job job{std::move(work), QPromise<void>()};
        finished = job.done.future();
        queue.jobs.push_back(std::move(job));
    }
    QThreadPool::globalInstance()->start(runOneWaiting);
    co_await finished;
    // Takes in what the work made before the caller reads it.
    {
        const std::lock_guard<std::mutex> takenIn(queue.lock);
    }
}

} // namespace zq
