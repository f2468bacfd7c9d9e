#include "app/services/website_info.h"

#include <string>
#include <string_view>

namespace zq::app {

namespace {

// A text as it is, null or absent as empty text; none for any other type.
std::optional<QString> textOrNull(const zq::json::Json &object, std::string_view key)
{
    const zq::json::Json *value = zq::json::find(object, key);
    if (!value || value->is_null())
        return QString();
    if (!value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

} // namespace

std::optional<WebsiteInfo> WebsiteInfo::read(const zq::json::Json &object)
{
    const auto zenquaUrl = textOrNull(object, "zenqua_url");
    const auto privacyPolicyUrl = textOrNull(object, "privacy_policy_url");
    const auto termsOfServiceUrl = textOrNull(object, "terms_of_service_url");
    if (!zenquaUrl || !privacyPolicyUrl || !termsOfServiceUrl)
        return std::nullopt;
    return WebsiteInfo{*zenquaUrl, *privacyPolicyUrl, *termsOfServiceUrl};
}

} // namespace zq::app
