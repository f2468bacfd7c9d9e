/*
 * Asks a site for its configuration, judges the reply in stages and keeps three addresses of it in
 * the preferences. The checks of delivery, content type, JSON and address types all come before
 * the first write, so a refused reply changes nothing in the store. A caller that may have to go
 * back takes StoredAddresses::current() before the fetch and awaits restore() afterwards; the two
 * match values to keys by position alone.
 */
#include "app/providers/website_config_service.h"

#include <QtCore/QLoggingCategory>

#include <exception>
#include <string>
#include <string_view>

#include "app/api/site_routes.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/diagnostic_text.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcWebsiteConfig, "zq.app.website_config")

const QString kStoredKeys[] = {preference_keys::zenqua_url, preference_keys::privacy_policy_url,
    preference_keys::terms_of_service_url};

} // namespace

QCoro::Task<bool> WebsiteConfigService::fetchAndSaveConfig(QString baseAddress)
{
    // Declared outside the try so that the catch can name the address: the given one until a
    // response exists, then the one really asked.
    QString shownUrl = zq::redactedText(baseAddress);
    try {
        const api::Response response = co_await api::getWebsiteInfo(baseAddress);
        shownUrl = zq::redactedUrl(response.url);
        if (!response.delivered) {
            qCDebug(lcWebsiteConfig) << "no configuration from" << shownUrl;
            co_return false;
        }
        const QByteArray contentType = response.header("Content-Type");
        // A search, not a comparison, so that a header with parameters such as "application/json;
        // charset=UTF-8" passes.
        if (!contentType.contains("application/json")) {
            qCDebug(lcWebsiteConfig) << "no configuration: content type" << contentType;
            co_return false;
        }

        const zq::json::Json object = readReply(response).object();
        for (const std::string_view key :
            {"zenqua_url", "privacy_policy_url", "terms_of_service_url"}) {
            const zq::json::Json *value = zq::json::find(object, key);
            qCDebug(lcWebsiteConfig).noquote()
                << "received" << key.data()
                << (value ? zq::json::textForm(*value) : QStringLiteral("(absent)"));
        }
        const auto info = WebsiteInfo::read(object);
        if (!info) {
            qCDebug(lcWebsiteConfig) << "no configuration: an address is neither text nor null";
            co_return false;
        }

        // The writes run one after another. If the second throws, the first address stays stored
        // although the result is false.
        zq::Preferences &preferences = zq::Preferences::instance();
        co_await preferences.setString(preference_keys::zenqua_url, info->zenqua_url);
        co_await preferences.setString(
            preference_keys::privacy_policy_url, info->privacy_policy_url);
        co_await preferences.setString(
            preference_keys::terms_of_service_url, info->terms_of_service_url);
        qCDebug(lcWebsiteConfig) << "configuration of" << zq::redactedText(baseAddress) << "stored";
        co_return true;
    } catch (const std::exception &error) {
        qCDebug(lcWebsiteConfig) << "configuration of" << shownUrl << "failed:" << error.what();
        co_return false;
    }
}

WebsiteConfigService::StoredAddresses WebsiteConfigService::StoredAddresses::current()
{
    StoredAddresses addresses;
    const zq::Preferences &preferences = zq::Preferences::instance();
    // One entry is appended for each key, an absent one as an empty optional, so index i here is
    // index i of kStoredKeys in restore().
    for (const QString &key : kStoredKeys)
        addresses.m_values.append(preferences.getString(key));
    return addresses;
}

// The task reads m_values again after each suspension, so this object must live until the task
// completes.
QCoro::Task<void> WebsiteConfigService::StoredAddresses::restore() const
{
    zq::Preferences &preferences = zq::Preferences::instance();
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i))
            co_await preferences.setString(kStoredKeys[i], *m_values.at(i));
        else
            co_await preferences.remove(kStoredKeys[i]);
    }
}

} // namespace zq::app
