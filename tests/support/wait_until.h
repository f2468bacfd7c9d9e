// Waiting in real time in a test: the stand-in server answers over loopback,
// which takes real time even while the fake clock stands still.
//
// The one way the tests wait on a condition. It gives back whether the
// condition held, so that a test asserts it (QVERIFY(waitUntil(...))) and a
// helper hands it on to the test that called it; QTRY_* would return from the
// function it stands in, which only a void test function can take.
#pragma once

#include <QtTest/QTest>

namespace zq::test {

// Runs the event loop until `done()` holds, for at most `ms` of real time;
// whether it held. What `done` gives is read as QVERIFY reads a condition.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition done, int ms = 5000)
{
    return QTest::qWaitFor([&done] { return static_cast<bool>(done()); }, ms);
}

} // namespace zq::test
