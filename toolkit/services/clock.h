// The time source and the timers of the application.
//
// Every timer the application runs (the periodic change check, the toggle's
// stability poll, count-downs, delayed closes, search delays) is made by the
// installed clock, so a test can install a fake clock and move time by hand
// instead of waiting for it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

namespace zq {

// A single-shot or periodic timer made by a Clock. It emits timeout() when its
// interval has run out, never before; start() on a running timer starts it
// afresh.
class Timer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    int interval() const { return m_intervalMs; }

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();

protected:
    int m_intervalMs = 0;

private:
    bool m_singleShot = false;
};

class Clock
{
public:
    virtual ~Clock();

    // Milliseconds since the epoch.
    virtual qint64 nowMs() const = 0;
    // A stopped timer owned by `parent`.
    virtual Timer *createTimer(QObject *parent = nullptr) = 0;

    // Completes after `ms` milliseconds of this clock's time.
    QCoro::Task<void> delay(int ms);

    // The clock the application uses: the system clock unless another one has
    // been installed. install() does not take ownership; nullptr restores the
    // system clock.
    static Clock &instance();
    static void install(Clock *clock);
};

} // namespace zq
