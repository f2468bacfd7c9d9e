#include <QtTest/QtTest>

#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "tests/support/fake_clock.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/clock.h"

using zq::Clock;
using zq::Timer;
using zq::test::FakeClock;

namespace {

QCoro::Task<void> waitThenMark(int ms, QStringList &marks, QString mark)
{
    co_await Clock::instance().delay(ms);
    marks << mark;
}

} // namespace

class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void fakeClockIsInstalledForItsLifetime();
    void timersFireWhenTheirTimeHasCome();
    void delayResumesAfterItsTime();
    void systemTimersNeverFireEarly();
};

void ClockTest::fakeClockIsInstalledForItsLifetime()
{
    Clock *system = &Clock::instance();
    {
        FakeClock clock(1000);
        QCOMPARE(&Clock::instance(), &clock);
        QCOMPARE(Clock::instance().nowMs(), 1000);
        clock.advance(250);
        QCOMPARE(Clock::instance().nowMs(), 1250);
    }
    QCOMPARE(&Clock::instance(), system);
}

void ClockTest::timersFireWhenTheirTimeHasCome()
{
    FakeClock clock(0);
    QObject owner;
    QStringList fired;

    Timer *poll = clock.createTimer(&owner);
    connect(poll, &Timer::timeout, [&] { fired << QString("poll@%1").arg(clock.nowMs()); });
    Timer *once = clock.createTimer(&owner);
    once->setSingleShot(true);
    connect(once, &Timer::timeout, [&] { fired << QString("once@%1").arg(clock.nowMs()); });
    Timer *stopped = clock.createTimer(&owner);
    connect(stopped, &Timer::timeout, [&] { fired << "stopped"; });

    poll->start(1000);
    once->start(2500);
    stopped->start(500);
    stopped->stop();

    clock.advance(999);
    QVERIFY(fired.isEmpty());
    clock.advance(3001);
    QCOMPARE(fired, QStringList({"poll@1000", "poll@2000", "once@2500", "poll@3000", "poll@4000"}));
    QVERIFY(!once->isActive());
    QVERIFY(poll->isActive());

    // A timer started again from its own time-out counts from that moment.
    fired.clear();
    connect(once, &Timer::timeout, [&] {
        if (clock.nowMs() < 6000)
            once->start(1000);
    });
    once->start(500);
    poll->stop();
    clock.advance(3000);
    QCOMPARE(fired, QStringList({"once@4500", "once@5500", "once@6500"}));
    QCOMPARE(clock.activeTimerCount(), 0);
}

void ClockTest::delayResumesAfterItsTime()
{
    FakeClock clock(0);
    QStringList marks;
    auto slow = waitThenMark(1000, marks, "slow");
    auto quick = waitThenMark(400, marks, "quick");

    clock.advance(399);
    QVERIFY(marks.isEmpty());
    clock.advance(1);
    QCOMPARE(marks, QStringList({"quick"}));
    clock.advance(600);
    QCOMPARE(marks, QStringList({"quick", "slow"}));
    QVERIFY(slow.isReady());
    QCOMPARE(clock.activeTimerCount(), 0);
}

// The system clock's timers fire at their time or after it, never before: a
// time limit that ran out early would give up on a site that answers within
// it. Their times fall at many points of a second, since a timer that saves
// wake-ups moves its time to a round point near it, earlier or later.
void ClockTest::systemTimersNeverFireEarly()
{
    constexpr int kTimers = 24;
    QElapsedTimer since;
    std::vector<std::unique_ptr<Timer>> timers;
    QStringList early;
    int fired = 0;
    since.start();
    for (int n = 0; n < kTimers; ++n) {
        const int intervalMs = 600 + 13 * n;
        timers.emplace_back(Clock::instance().createTimer());
        timers.back()->setSingleShot(true);
        connect(timers.back().get(), &Timer::timeout, [&, intervalMs] {
            const qint64 elapsedNs = since.nsecsElapsed();
            if (elapsedNs < qint64(intervalMs) * 1000000)
                early << QStringLiteral("%1 ms after %2").arg(elapsedNs / 1e6).arg(intervalMs);
            ++fired;
        });
        timers.back()->start(intervalMs);
    }
    QVERIFY(zq::test::waitUntil([&] { return fired == kTimers; }, 30000));
    QVERIFY2(early.isEmpty(), qPrintable(early.join(", ")));
}

QTEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
