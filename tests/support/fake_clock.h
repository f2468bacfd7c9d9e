// A clock whose time moves only when the test says so. Constructing one
// installs it as the application's clock; destroying it puts the previous
// clock back.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>

#include "toolkit/services/clock.h"

namespace zq::test {

class FakeTimer;

class FakeClock final : public Clock
{
public:
    explicit FakeClock(qint64 startMs = 1745330400000);
    ~FakeClock() override;
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    qint64 nowMs() const override { return m_nowMs; }
    Timer *createTimer(QObject *parent = nullptr) override;

    // Moves time forward by `ms`, firing every timer that falls due on the way,
    // in the order they fall due (timers due at the same moment in the order
    // they were started). A periodic timer fires once per interval passed.
    // Work queued by a time-out (a coroutine resuming) runs before the next.
    void advance(qint64 ms);
    int activeTimerCount() const;
    // The running timers started with this interval.
    int activeTimerCount(int intervalMs) const;
    // The requests of the usual time-outs (a GET's and a POST's) still out:
    // each request of the HTTP client runs its time-out on the clock until its
    // reply has been read and handed on. A check that a press or a reply sent
    // nothing more waits until this is 0, then looks.
    int requestsOut() const;

private:
    friend class FakeTimer;
    FakeTimer *nextDue(qint64 until) const;

    qint64 m_nowMs;
    quint64 m_startCounter = 0;
    QList<QPointer<FakeTimer>> m_timers;
    Clock *m_previous = nullptr;
};

} // namespace zq::test
