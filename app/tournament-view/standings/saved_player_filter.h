// The player whose games or figures a page shows, kept in the preference store
// under that page's own key, so that the page opens again on the same player.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

namespace zq::app {

class SavedPlayerFilter
{
public:
    explicit SavedPlayerFilter(QString key);

    // The stored player id; 0 (every player) when none is stored.
    qint64 load() const;
    QCoro::Task<void> save(qint64 playerId) const;
    const QString &key() const { return m_key; }

private:
    QString m_key;
};

} // namespace zq::app
