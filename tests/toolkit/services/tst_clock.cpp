#include <QtTest/QtTest>

#include <memory>

#include <qcoro/qcorotask.h>

#include "tests/support/fake_clock.h"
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

QTEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
