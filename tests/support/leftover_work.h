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
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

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
    // Each request has a manager of its own, a child of the application,
    // which goes when the request is over.
    const auto managers = [] {
        return QCoreApplication::instance()->findChildren<QNetworkAccessManager *>(
            Qt::FindDirectChildrenOnly);
    };
    for (QNetworkAccessManager *manager : managers()) {
        for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>()) {
            if (reply->isRunning())
                reply->abort();
        }
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (managers().isEmpty()) {
            // What the last replies started (a cache write queued behind the
            // screens' paint) runs to its end.
            deliverQueuedEvents();
            if (managers().isEmpty())
                return true;
        }
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace zq::test
