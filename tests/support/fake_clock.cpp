#include "tests/support/fake_clock.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace zq::test {

class FakeTimer final : public Timer {
 public:
  FakeTimer(FakeClock& clock, QObject* parent) : Timer(parent), clock_(&clock) {}

  void start(int intervalMs) override {
    intervalMs_ = intervalMs;
    active_ = true;
    dueMs_ = clock_->nowMs_ + std::max(intervalMs, 0);
    startOrder_ = ++clock_->startCounter_;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }

  void fire() {
    if (isSingleShot()) {
      active_ = false;
    } else {
      // A periodic timer of no interval would fire for ever at one moment.
      dueMs_ += std::max(intervalMs_, 1);
      startOrder_ = ++clock_->startCounter_;
    }
    emit timeout();
  }

  bool active_ = false;
  qint64 dueMs_ = 0;
  quint64 startOrder_ = 0;

 private:
  FakeClock* clock_;
};

FakeClock::FakeClock(qint64 startMs) : nowMs_(startMs), previous_(&Clock::instance()) {
  Clock::install(this);
}

FakeClock::~FakeClock() {
  // Timers that outlive the clock must never reach it again.
  for (const QPointer<FakeTimer>& timer : timers_) {
    if (timer) timer->active_ = false;
  }
  Clock::install(previous_);
}

Timer* FakeClock::createTimer(QObject* parent) {
  auto* timer = new FakeTimer(*this, parent);
  timers_.append(timer);
  return timer;
}

FakeTimer* FakeClock::nextDue(qint64 until) const {
  FakeTimer* next = nullptr;
  for (const QPointer<FakeTimer>& timer : timers_) {
    if (!timer || !timer->active_ || timer->dueMs_ > until) continue;
    if (!next || timer->dueMs_ < next->dueMs_ ||
        (timer->dueMs_ == next->dueMs_ && timer->startOrder_ < next->startOrder_)) {
      next = timer;
    }
  }
  return next;
}

void FakeClock::advance(qint64 ms) {
  const qint64 target = nowMs_ + std::max<qint64>(ms, 0);
  while (FakeTimer* timer = nextDue(target)) {
    nowMs_ = std::max(nowMs_, timer->dueMs_);
    timer->fire();
    // Coroutines waiting for a timer resume through a queued call; they run
    // now, at the time the timer fell due, before time moves on.
    QCoreApplication::sendPostedEvents();
    timers_.removeIf([](const QPointer<FakeTimer>& t) { return t.isNull(); });
  }
  nowMs_ = target;
}

int FakeClock::activeTimerCount() const {
  return static_cast<int>(std::count_if(timers_.cbegin(), timers_.cend(),
                                        [](const QPointer<FakeTimer>& t) { return t && t->active_; }));
}

}  // namespace zq::test
