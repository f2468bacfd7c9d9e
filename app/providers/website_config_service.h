// Reads a tournament site's configuration and stores the addresses it
// delivers. The read doubles as the test that an address is a tournament
// site.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <qcoro/qcorotask.h>

#include "app/services/website_info.h"

#include <optional>

namespace zq::app {

class WebsiteConfigService
{
public:
    // Reads the configuration of the site at `baseAddress`, asked at the
    // address apiUriOn() gives for it (a folder's trailing slash stays, the
    // address's own query and fragment go), and stores `zenqua_url`,
    // `privacy_policy_url` and `terms_of_service_url`. True when all three were
    // stored; false otherwise (an address that is no web address included),
    // and then nothing was stored unless storing itself failed half way. Never
    // throws.
    static QCoro::Task<bool> fetchAndSaveConfig(QString baseAddress);

    // The addresses fetchAndSaveConfig() stores, as they stand. Reading a
    // chosen site's configuration stores its addresses before the choice is
    // accepted; a choice that does not go through puts back those of the site
    // in use with restore(), so the store never holds one site's pages beside
    // another site's choice.
    class StoredAddresses
    {
    public:
        static StoredAddresses current();
        // Stores the addresses again; one that was absent is removed.
        QCoro::Task<void> restore() const;

    private:
        QList<std::optional<QString>> m_values;
    };
};

} // namespace zq::app
