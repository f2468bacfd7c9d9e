// The reply of a tournament site's website-info route: the addresses the site
// hands the program.
#pragma once

#include <QtCore/QString>

#include <optional>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// Each address is a text or null (an absent key counts as null); null is
// stored as empty text.
struct WebsiteInfo
{
    QString zenqua_url;
    QString privacy_policy_url;
    QString terms_of_service_url;

    // None when one of the three is neither text nor null.
    static std::optional<WebsiteInfo> read(const zq::json::Json &object);
};

} // namespace zq::app
