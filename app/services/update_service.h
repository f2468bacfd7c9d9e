// Asks the server whether a tournament changed since the stored change stamp.
#pragma once

#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

class UpdateService
{
public:
    // True when the server's stamp is larger than the stored one; the larger
    // stamp is then stored, so the same change is announced once. False in every
    // other case: no token, no usable reply, a transport failure. A caller that
    // acts on true must reload with force, since the stored stamp no longer says
    // the cached body is stale.
    QCoro::Task<bool> checkForUpdate(qint64 tournamentId);
};
