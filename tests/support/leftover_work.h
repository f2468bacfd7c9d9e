// The end of a test: what it left running ends before the next test starts,
// as it would in the program's own event loop. Requests still under way are
// given up (nobody waits for them now; one to an unreachable site could run
// until its time-out), and the completions queued for screens that went are
// delivered, so no coroutine is left waiting when the test program ends (the
// leak check would count it).
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>

#include "toolkit/services/http_transfer.h"

namespace zq::test {

// Counts the events delivered on the window's thread.
class DeliveryCount : public QObject
{
public:
    int delivered = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++delivered;
        return false;
    }
};

// Delivers the queued events, and those the steps they resume queue in turn,
// until a round finds none left. One round is not enough: a round leaves what
// is queued during it to the next.
inline void deliverQueuedEvents()
{
    DeliveryCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    // A bound, should a step queue itself for ever.
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        count.delivered = 0;
        QCoreApplication::sendPostedEvents();
        if (count.delivered == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&count);
}

// True once no request is under way; false when one still is after
// `timeoutMs`.
inline bool endLeftoverWork(int timeoutMs = 5000)
{
    // Each request is a transfer, a child of the application, until its
    // coroutine has taken the ending and let it go.
    const auto underWay = [] {
        return QCoreApplication::instance()->findChildren<HttpTransfer *>(
            Qt::FindDirectChildrenOnly);
    };
    const auto running = [&underWay] { return !underWay().isEmpty(); };
    const QList<HttpTransfer *> transfers = underWay();
    for (const QPointer<HttpTransfer> transfer : transfers) {
        if (transfer)
            transfer->abort();
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!running()) {
            // What the last replies started (a cache write queued behind the
            // screens' paint) runs to its end.
            deliverQueuedEvents();
            if (!running())
                return true;
        }
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace zq::test
