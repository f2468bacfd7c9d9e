// What the application knows of itself: the host program's version entries,
// which the host sets as the application's name and version.
#pragma once

#include <QtCore/QString>

namespace zq {

struct PackageInfo
{
    QString appName;
    QString version; // "1.0.9" of "1.0.9+112"
    QString buildNumber; // "112" of "1.0.9+112"; empty when the entry has none

    static PackageInfo fromApplication();
    static PackageInfo fromEntries(const QString &productName, const QString &productVersion);
};

} // namespace zq
