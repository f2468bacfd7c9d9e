// The preference keys under which the last detail fetched of each tournament
// and its change stamp are cached: the tournament state writes them, and a
// sign-out removes every one of them.
#pragma once

#include <QtCore/QString>

namespace zq::app::detail_cache_keys {

// What every cache key begins with; the tournament's id follows.
QString cacheKeyPrefix();
// What every stamp key begins with; the tournament's id follows.
QString stampKeyPrefix();

} // namespace zq::app::detail_cache_keys
