// The routes of the sites themselves: a site's configuration, and the
// directory of sites on the default site.
#pragma once

#include <QtCore/QString>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

namespace zq::app::api {

// GET website-info on the site at `siteAddress`, without any header (the
// site is not yet the chosen one); delivered on 200 alone. Throws
// zq::TransportError for an address that is no web address (apiUriOn).
QCoro::Task<Response> getWebsiteInfo(QString siteAddress);
// GET websites on the default site with search, latitude, longitude and
// limit 100; public, without any header; delivered on 200 alone.
QCoro::Task<Response> getWebsites(QString search, QString latitude, QString longitude);
// POST {"url", "old_url"} to the directory's registration address (a
// setting), without a token.
QCoro::Task<Response> postAddWebsite(QString address, QString oldAddress);

} // namespace zq::app::api
