#include "app/api/site_routes.h"

#include "toolkit/services/json_body.h"
#include "toolkit/services/settings.h"

namespace zq::app::api {

QCoro::Task<Response> getWebsiteInfo(QString siteAddress)
{
    // Built like every other request of the site, so that a "?" or "#" in
    // the address cannot move the route into the query or the fragment and
    // have the site's front page taken for its configuration.
    const QUrl url = apiUriOn(siteAddress, QStringLiteral("/zenqua/v1/website-info"));
    Request request{.url = url, .bearer = false, .json = false, .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

QCoro::Task<Response> getWebsites(QString search, QString latitude, QString longitude)
{
    const QUrl url = apiUriOn(zq::Settings::defaultSite(), QStringLiteral("/zenqua/v1/websites"),
        {{QStringLiteral("search"), search}, {QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude},
            {QStringLiteral("limit"), QStringLiteral("100")}});
    // The directory is public: no token goes with it.
    Request request{.url = url, .bearer = false, .json = false, .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

QCoro::Task<Response> postAddWebsite(QString address, QString oldAddress)
{
    const QUrl endpoint(zq::Settings::directoryRegistrationEndpoint());
    Request request{.method = Method::Post,
        .url = endpoint,
        .bearer = false,
        .body = zq::json::requestBody({{"url", address}, {"old_url", oldAddress}})};
    return send(std::move(request));
}

} // namespace zq::app::api
