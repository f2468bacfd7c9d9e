// The current tournament of the whole application: its detail, whether a
// reload runs, and the text of the last reload failure. Screens watch it and
// rebuild on every changed().
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "toolkit/services/json_rules.h"
#include "toolkit/ui/observable.h"

class TournamentDataService;

class TournamentProvider : public zq::Observable
{
    Q_OBJECT

public:
    explicit TournamentProvider(QObject *parent = nullptr);

    // The detail, shared rather than copied: the settings tabs edit it in place
    // before they save, and every reader sees the change. A reload puts a new
    // object in its place. Null when none is loaded.
    std::shared_ptr<zq::json::Json> tournament() const { return m_tournament; }
    bool isLoading() const { return m_isLoading; }
    // Absent at creation, after a successful reload and after reset().
    std::optional<QString> errorMessage() const { return m_errorMessage; }

    // Fetches the detail of `tournamentId` afresh and notifies exactly once, at
    // its end. A failure keeps the previous detail and ends in errorMessage();
    // it never reaches the caller. When reloads overlap, the newest one decides:
    // an older reply that arrives later changes nothing.
    QCoro::Task<void> reloadTournament(qint64 tournamentId);

    // Empties the state and notifies once.
    void reset();

private:
    TournamentDataService &m_service;
    std::shared_ptr<zq::json::Json> m_tournament;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    // Every reload and reset takes the next number; only the holder of the
    // newest one may change the detail or the error text.
    quint64 m_latestChange = 0;
    // The number of the newest reload that fetches; the loading flag follows it.
    quint64 m_latestFetch = 0;
};
