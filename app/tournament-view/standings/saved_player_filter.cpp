/*
 * Reads and writes one player id under the key given at construction; the id itself is not held
 * here, so each load asks the store.
 */
#include "app/tournament-view/standings/saved_player_filter.h"

#include <utility>

#include "toolkit/services/preferences.h"

namespace zq::app {

SavedPlayerFilter::SavedPlayerFilter(QString key)
    : m_key(std::move(key))
{ }

qint64 SavedPlayerFilter::load() const
{
    return zq::Preferences::instance().getInt(m_key).value_or(0);
}

QCoro::Task<void> SavedPlayerFilter::save(qint64 playerId) const
{
    co_await zq::Preferences::instance().setInt(m_key, playerId);
}

} // namespace zq::app
