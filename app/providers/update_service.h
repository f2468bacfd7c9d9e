// Asks the server whether a tournament changed since the stored change stamp.
#pragma once

#include <QtCore/QtGlobal>

#include <memory>

#include <qcoro/qcorotask.h>

namespace zq::app {

class UpdateService
{
public:
    UpdateService();

    // True when the server's stamp is larger than the stored one; the larger
    // stamp is then stored, so the same change is announced once. False in every
    // other case: no token, no usable reply, a transport failure. A caller that
    // acts on true must reload with force, since the stored stamp no longer says
    // the cached body is stale.
    //
    // One check at a time: a check asked for while another one is under way is
    // skipped (false, no request); the running one announces the change, once.
    QCoro::Task<bool> checkForUpdate(qint64 tournamentId);

private:
    // Shared with the running check, which may outlive this service when its
    // screen closes meanwhile.
    std::shared_ptr<bool> m_checking;
};

} // namespace zq::app
