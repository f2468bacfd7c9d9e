// Letting go of a large tree of JSON without holding its thread: the tree is
// taken apart from its end a bounded number of values at a time, and the
// thread's event loop runs between the steps.
#pragma once

#include <QtCore/QObject>

#include <cstddef>
#include <vector>

#include "toolkit/services/json_rules.h"

namespace zq::json {

// Trees being taken apart. Each step frees at most a given number of values
// (an emptied list or object counts as one, and so does each member and
// element); whatever is left when it goes is freed at once.
class Dismantling
{
public:
    void add(Json tree);
    // Frees at most `budget` values (at least one); whether any remain.
    bool step(std::size_t budget);
    bool empty() const { return m_open.empty(); }
    // The values still held, counted by walking them: for checks, not for
    // every step.
    std::size_t remainingValues() const;

private:
    // The lists and objects being emptied, the one emptied now last; each
    // one's members before it were taken from the end of the one below.
    std::vector<Json> m_open;
};

// Frees what it is given in steps on its own thread, one step per queued
// call, so that the event loop (painting, timers, input) runs between them.
// A step never runs after this object is gone; what it still holds then is
// freed with it.
class SlicedRelease : public QObject
{
    Q_OBJECT

public:
    explicit SlicedRelease(std::size_t valuesPerSlice, QObject *parent = nullptr);

    void release(Json tree);
    // Once everything it was given is freed (at once when nothing is left),
    // hands the memory the process holds free back to the system, on a thread
    // of Qt's pool, and then signals settled(). What went before the call
    // (a reload's reply, its texts) is handed back with it.
    void settle();
    bool idle() const { return m_dismantling.empty(); }
    std::size_t remainingValues() const { return m_dismantling.remainingValues(); }

signals:
    // The memory freed before has gone back to the system.
    void settled();

private:
    void queueSlice();
    void runSlice();
    void giveBack();

    Dismantling m_dismantling;
    std::size_t m_valuesPerSlice;
    bool m_sliceQueued = false;
    bool m_settling = false;
};

} // namespace zq::json
