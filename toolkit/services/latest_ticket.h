#pragma once

#include <QtGlobal>

namespace zq {

// Newest wins: a search or reload whose reply may overtake an earlier one
// takes a ticket before it asks, and applies its reply only while its ticket
// is still the newest one.
//
//   const auto ticket = m_searches.take();
//   const auto reply = co_await ...;
//   if (!m_searches.isLatest(ticket)) co_return;
class LatestTicket
{
public:
    using Ticket = quint64;

    Ticket take() { return ++m_latest; }
    bool isLatest(Ticket ticket) const { return ticket == m_latest; }
    // Makes every ticket handed out so far stale (e.g. on a reset).
    void invalidate() { ++m_latest; }

private:
    Ticket m_latest = 0;
};

} // namespace zq
