// Hands links from a second start of the program to the one already running,
// over a local socket that only the same user can reach.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace zq::applinks {

// Links longer than this are dropped on either side.
constexpr int kMaxLinkLength = 4096;

bool isLink(const QString &text);
QString relayName(qulonglong userId);
// True when a running program accepted the link.
bool handOver(const QString &relayName, const QString &link);
// Starts listening for links; null when another program already listens.
std::shared_ptr<void> listen(const QString &relayName, std::function<void(const QString &)> onLink);
// Ends the event loop of this start before its window shows.
void endThisStart();

} // namespace zq::applinks
