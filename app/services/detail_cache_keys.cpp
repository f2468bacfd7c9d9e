/*
 * Supplies two prefixes that differ from the first letter, so neither matches the other's keys.
 */
#include "app/services/detail_cache_keys.h"

namespace zq::app::detail_cache_keys {

QString cacheKeyPrefix()
{
    return QStringLiteral("cached_tournament_detail_");
}

QString stampKeyPrefix()
{
    return QStringLiteral("last_update_tournament_detail_");
}

} // namespace zq::app::detail_cache_keys
