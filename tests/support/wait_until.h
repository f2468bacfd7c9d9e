// Waiting in real time in a test: the stand-in server answers over loopback,
// which takes real time even while the fake clock stands still.
#pragma once

#include <QtTest/QTest>

#include <functional>

namespace zq::test {

// Runs the event loop until `done` holds, for at most `ms` of real time;
// whether it held.
inline bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    return QTest::qWaitFor(done, ms);
}

} // namespace zq::test
