/*
 * Resolves each setting when it is asked for: an environment variable wins over the delivered
 * constant. Texts go through setting() and timeouts through secondsSetting(), which also turns
 * seconds into milliseconds. The methods then add only the tidying their value needs, such as a
 * scheme for the tile host. They keep no state, so they can be called in any order.
 */
#include "toolkit/services/settings.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace zq {
namespace {

// The delivered values. The sites are the program's own; the tile host is the
// standard public tile service.
constexpr auto kDefaultSite = "https://tournaments.zenqua.example";
constexpr auto kStorePage = "https://store.zenqua.example/apps/zenqua";
constexpr auto kApplicationId = "com.courtline.zenqua";
constexpr auto kTileHost = "https://tile.openstreetmap.org";
// Both user groups load the same unit in the delivered configuration.
constexpr auto kAdUnit = "zenqua-interstitial-1";
constexpr auto kDeveloperAddresses = "developer@zenqua.example";
constexpr auto kServerPluginPage = "https://www.zenqua.example/server-plugin/";
constexpr int kRequestTimeoutSeconds = 30;
constexpr int kPostTimeoutSeconds = 90;
constexpr int kPositionTimeoutSeconds = 5;

QString setting(const char *variable, const QString &deliveredValue)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    // An unset, empty or blank variable gives the delivered value, so an override can replace a
    // setting but never empty it.
    return value.isEmpty() ? deliveredValue : value;
}

// Strips every slash at the end: "a//" becomes "a", and "/" alone becomes empty.
QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// A whole number of seconds from `variable`, in milliseconds; a value that is
// not a positive number of seconds keeps the delivered one.
int secondsSetting(const char *variable, int deliveredSeconds)
{
    bool ok = false;
    const int seconds = qEnvironmentVariable(variable).trimmed().toInt(&ok);
    // The upper bound keeps the product within int: with 32 bits, 2147483 seconds passes, while
    // 2147484 would overflow and falls back. Text such as "2.5" or "30s" fails in toInt() and
    // falls back too.
    if (!ok || seconds <= 0 || seconds > std::numeric_limits<int>::max() / 1000)
        return deliveredSeconds * 1000;
    return seconds * 1000;
}

} // namespace

QString Settings::defaultSite()
{
    return setting("ZQ_DEFAULT_SITE", QString::fromLatin1(kDefaultSite));
}

QString Settings::storePage()
{
    return setting("ZQ_STORE_PAGE", QString::fromLatin1(kStorePage));
}

QString Settings::applicationId()
{
    return setting("ZQ_APP_ID", QString::fromLatin1(kApplicationId));
}

QString Settings::tileHost()
{
    QString host = withoutTrailingSlash(setting("ZQ_TILE_HOST", QString::fromLatin1(kTileHost)));
    if (!host.contains(QLatin1String("://")))
        host.prepend(QLatin1String("https://"));
    return host;
}

QString Settings::adUnitForDevelopers()
{
    return setting("ZQ_AD_UNIT_DEVELOPER", QString::fromLatin1(kAdUnit));
}

QString Settings::adUnitForUsers()
{
    return setting("ZQ_AD_UNIT_USER", QString::fromLatin1(kAdUnit));
}

QStringList Settings::developerAddresses()
{
    QStringList addresses;
    const QString list
        = setting("ZQ_DEVELOPER_ADDRESSES", QString::fromLatin1(kDeveloperAddresses));
    for (const QString &address : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = address.trimmed().toLower();
        // SkipEmptyParts drops only parts of zero length. In "A, ,b" the middle part is a space,
        // empty only after trimming, so the list becomes "a", "b".
        if (!trimmed.isEmpty())
            addresses << trimmed;
    }
    return addresses;
}

QString Settings::directoryRegistrationEndpoint()
{
    // The fallback builds on defaultSite(), so overriding the site moves this endpoint too. An
    // override of the endpoint itself is used whole, with no path added.
    return setting("ZQ_DIRECTORY_REGISTRATION_ENDPOINT",
        withoutTrailingSlash(defaultSite())
            + QLatin1String("/index.php?rest_route=/zenqua/v1/websites/add"));
}

QString Settings::serverPluginPage()
{
    return setting("ZQ_SERVER_PLUGIN_PAGE", QString::fromLatin1(kServerPluginPage));
}

int Settings::requestTimeoutMs()
{
    return secondsSetting("ZQ_REQUEST_TIMEOUT_S", kRequestTimeoutSeconds);
}

int Settings::postTimeoutMs()
{
    return secondsSetting("ZQ_POST_TIMEOUT_S", kPostTimeoutSeconds);
}

int Settings::positionTimeoutMs()
{
    return secondsSetting("ZQ_POSITION_TIMEOUT_S", kPositionTimeoutSeconds);
}

} // namespace zq
