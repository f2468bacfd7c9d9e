#include "toolkit/services/json_release.h"

#include <QtCore/QPointer>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <utility>

#include "toolkit/platform/memory_reuse.h"
#include "toolkit/services/elsewhere.h"

namespace zq::json {

namespace {

bool isFilledContainer(const Json &value)
{
    return value.is_structured() && !value.empty();
}

// Hands the freed memory back on Qt's pool, through the one hand-over of work
// to the pool, and signals the release settled if it is still there.
QCoro::Task<void> giveBackElsewhere(QPointer<SlicedRelease> release)
{
    QCoro::Task<void> givingBack = runElsewhere(&zq::giveBackFreedMemory);
    co_await std::move(givingBack);
    if (release)
        emit release->settled();
}

} // namespace

void Dismantling::add(Json tree)
{
    m_open.push_back(std::move(tree));
}

bool Dismantling::step(std::size_t budget)
{
    std::size_t freed = 0;
    while (!m_open.empty() && freed < std::max<std::size_t>(budget, 1)) {
        Json &open = m_open.back();
        if (!isFilledContainer(open)) {
            m_open.pop_back();
            ++freed;
            continue;
        }
        // The last member or element leaves its container; one that holds
        // values of its own is emptied next, the others go now.
        Json last;
        if (open.is_object()) {
            auto &members = open.get_ref<Json::object_t &>();
            last = std::move(members.back().second);
            members.pop_back();
        } else {
            auto &elements = open.get_ref<Json::array_t &>();
            last = std::move(elements.back());
            elements.pop_back();
        }
        ++freed;
        if (isFilledContainer(last))
            m_open.push_back(std::move(last));
    }
    return !m_open.empty();
}

std::size_t Dismantling::remainingValues() const
{
    std::size_t count = 0;
    std::vector<const Json *> toCount;
    for (const Json &open : m_open)
        toCount.push_back(&open);
    while (!toCount.empty()) {
        const Json *value = toCount.back();
        toCount.pop_back();
        ++count;
        if (value->is_structured()) {
            for (const Json &child : *value)
                toCount.push_back(&child);
        }
    }
    return count;
}

SlicedRelease::SlicedRelease(std::size_t valuesPerSlice, QObject *parent)
    : QObject(parent)
    , m_valuesPerSlice(valuesPerSlice)
{ }

void SlicedRelease::release(Json tree)
{
    m_dismantling.add(std::move(tree));
    queueSlice();
}

void SlicedRelease::settle()
{
    if (idle())
        giveBack();
    else
        m_settling = true;
}

void SlicedRelease::giveBack()
{
    // The pool's thread holds nothing of this object: when it goes
    // meanwhile, nothing is signalled.
    giveBackElsewhere(this);
}

void SlicedRelease::queueSlice()
{
    if (m_sliceQueued)
        return;
    m_sliceQueued = true;
    // A queued call, not a timer: the screens' paints and the timers due
    // are handled between two of them. Sent to this object, so that none
    // runs once it is gone.
    QMetaObject::invokeMethod(this, &SlicedRelease::runSlice, Qt::QueuedConnection);
}

void SlicedRelease::runSlice()
{
    m_sliceQueued = false;
    if (m_dismantling.step(m_valuesPerSlice)) {
        queueSlice();
    } else if (m_settling) {
        m_settling = false;
        giveBack();
    }
}

} // namespace zq::json
