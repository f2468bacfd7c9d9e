/*
 * Replaces the application's clock with one that stands still until advance() is called. Timers
 * made by the clock only note when they are due; advance() picks the earliest, sets the time to
 * that moment, fires it and delivers the queued work before it looks for the next. The clock and
 * its timers share the current time and a start counter, which settles the order of timers due
 * together.
 */
#include "tests/support/fake_clock.h"

#include <QtCore/QCoreApplication>

#include "toolkit/services/settings.h"

#include <algorithm>

namespace zq::test {

class FakeTimer final : public Timer
{
public:
    FakeTimer(FakeClock &clock, QObject *parent)
        : Timer(parent)
        , m_clock(&clock)
    { }

    void start(int intervalMs) override
    {
        m_intervalMs = intervalMs;
        m_active = true;
        // A negative interval counts as 0, which makes the timer due at the present moment; it
        // still waits for an advance(), and advance(0) is enough.
        m_dueMs = m_clock->m_nowMs + std::max(intervalMs, 0);
        // Starting again takes a new number, so a restarted timer goes behind others due at the
        // same moment.
        m_startOrder = ++m_clock->m_startCounter;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void fire()
    {
        if (isSingleShot()) {
            m_active = false;
        } else {
            // A periodic timer of no interval would fire for ever at one moment.
            m_dueMs += std::max(m_intervalMs, 1);
            m_startOrder = ++m_clock->m_startCounter;
        }
        // Emitted last, when the timer's own state is settled, so a slot that stops, restarts or
        // deletes the timer has the final word.
        emit timeout();
    }

    bool m_active = false;
    qint64 m_dueMs = 0;
    quint64 m_startOrder = 0;

private:
    FakeClock *m_clock;
};

FakeClock::FakeClock(qint64 startMs)
    : m_nowMs(startMs)
    , m_previous(&Clock::instance())
{
    Clock::install(this);
}

FakeClock::~FakeClock()
{
    // Timers that outlive the clock must never reach it again.
    for (const QPointer<FakeTimer> &timer : m_timers) {
        if (timer)
            timer->m_active = false;
    }
    Clock::install(m_previous);
}

Timer *FakeClock::createTimer(QObject *parent)
{
    auto *timer = new FakeTimer(*this, parent);
    // The list only watches the timer through a QPointer and does not own it; once deleted it
    // reads as null and is skipped.
    m_timers.append(timer);
    return timer;
}

FakeTimer *FakeClock::nextDue(qint64 until) const
{
    FakeTimer *next = nullptr;
    for (const QPointer<FakeTimer> &timer : m_timers) {
        if (!timer || !timer->m_active || timer->m_dueMs > until)
            continue;
        if (!next || timer->m_dueMs < next->m_dueMs
            || (timer->m_dueMs == next->m_dueMs && timer->m_startOrder < next->m_startOrder)) {
            next = timer;
        }
    }
    return next;
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_nowMs + std::max<qint64>(ms, 0);
    // The search starts afresh after each firing, so timers started by a slot count too if they
    // fall due by the target. With a periodic timer of 30 ms, advance(100) fires at 30, 60 and 90
    // and leaves it due at 120.
    while (FakeTimer *timer = nextDue(target)) {
        m_nowMs = std::max(m_nowMs, timer->m_dueMs);
        timer->fire();
        // Coroutines waiting for a timer resume through a queued call; they run
        // now, at the time the timer fell due, before time moves on.
        QCoreApplication::sendPostedEvents();
        m_timers.removeIf([](const QPointer<FakeTimer> &t) { return t.isNull(); });
    }
    m_nowMs = target;
}

int FakeClock::activeTimerCount() const
{
    return static_cast<int>(std::count_if(m_timers.cbegin(), m_timers.cend(),
        [](const QPointer<FakeTimer> &t) { return t && t->m_active; }));
}

int FakeClock::activeTimerCount(int intervalMs) const
{
    return static_cast<int>(std::count_if(
        m_timers.cbegin(), m_timers.cend(), [intervalMs](const QPointer<FakeTimer> &t) {
            return t && t->m_active && t->interval() == intervalMs;
        }));
}

int FakeClock::requestsOut() const
{
    const int getMs = Settings::requestTimeoutMs();
    const int postMs = Settings::postTimeoutMs();
    // When both time-outs are equal, one count already covers both kinds; adding the second would
    // count each request twice.
    return activeTimerCount(getMs) + (postMs == getMs ? 0 : activeTimerCount(postMs));
}

} // namespace zq::test
