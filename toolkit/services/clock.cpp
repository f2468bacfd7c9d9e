#include "toolkit/services/clock.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

#include <memory>

#include <qcoro/qcorosignal.h>

namespace zq {
namespace {

class SystemTimer final : public Timer
{
public:
    explicit SystemTimer(QObject *parent)
        : Timer(parent)
    {
        // At its time, never before: Qt's default kind of timer moves its
        // time to a round point up to 5 % earlier to save wake-ups, and a
        // time limit is a promise to wait that long.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(int intervalMs) override
    {
        m_intervalMs = intervalMs;
        m_timer.setSingleShot(isSingleShot());
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock
{
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    Timer *createTimer(QObject *parent) override { return new SystemTimer(parent); }
};

SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}

Clock *installedClock = nullptr;

} // namespace

Clock::~Clock() = default;

QCoro::Task<void> Clock::delay(int ms)
{
    // The timer lives in this coroutine's frame, so an abandoned wait leaves
    // nothing behind.
    std::unique_ptr<Timer> timer(createTimer());
    timer->setSingleShot(true);
    timer->start(ms);
    co_await qCoro(timer.get(), &Timer::timeout);
}

Clock &Clock::instance()
{
    return installedClock ? *installedClock : systemClock();
}

void Clock::install(Clock *clock)
{
    installedClock = clock;
}

} // namespace zq
