/*
 * Splits the application's version string into the version proper and a build number.
 */
#include "toolkit/platform/package_info.h"

#include <QtCore/QCoreApplication>

namespace zq {

PackageInfo PackageInfo::fromApplication()
{
    return fromEntries(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

PackageInfo PackageInfo::fromEntries(const QString &productName, const QString &productVersion)
{
    PackageInfo info;
    info.appName = productName;
    // The first plus decides: "1.0+2+3" gives version "1.0" and build number "2+3"; a trailing
    // plus gives an empty one.
    const qsizetype plus = productVersion.indexOf(QLatin1Char('+'));
    info.version = plus < 0 ? productVersion : productVersion.left(plus);
    info.buildNumber = plus < 0 ? QString() : productVersion.mid(plus + 1);
    return info;
}

} // namespace zq
