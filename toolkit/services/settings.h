// The program's settings: addresses and identifiers that the build delivers.
//
// Each one can be overridden by an environment variable (named beside it), so
// tests and manual runs can point the program at a local server. The
// variables are read at every call.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zq {

class Settings
{
public:
    // ZQ_DEFAULT_SITE: the tournament site used while the user has chosen
    // none; it also serves the directory of sites.
    static QString defaultSite();
    // ZQ_STORE_PAGE: the application's page in the application store.
    static QString storePage();
    // ZQ_APP_ID: the id that identifies the application (e.g. to tile servers).
    static QString applicationId();
    // ZQ_TILE_HOST: base address of the map tile service; tiles are under
    // {z}/{x}/{y}.png. A bare host name is taken as https.
    static QString tileHost();
    // ZQ_AD_UNIT_DEVELOPER, ZQ_AD_UNIT_USER: the interstitial advertising unit
    // for developer users and for everybody else.
    static QString adUnitForDevelopers();
    static QString adUnitForUsers();
    // ZQ_DEVELOPER_ADDRESSES (comma separated): the developers' e-mail
    // addresses, in lower case.
    static QStringList developerAddresses();
    // ZQ_DIRECTORY_REGISTRATION_ENDPOINT: where a chosen site is registered in
    // the directory; by default the directory's index.php on the default site.
    static QString directoryRegistrationEndpoint();
    // ZQ_SERVER_PLUGIN_PAGE: the public page of the server plugin that makes a
    // website a tournament site.
    static QString serverPluginPage();
    // ZQ_REQUEST_TIMEOUT_S: how long a server request may wait for its reply,
    // in whole seconds (30 by default; a value that is not a positive number
    // of seconds keeps the default). Given in milliseconds.
    static int requestTimeoutMs();
    // ZQ_POST_TIMEOUT_S: the same for a POST, which asks the site to carry
    // out an action (90 by default, the same rule): a slow site may still be
    // doing it, and is not to be taken for one that failed.
    static int postTimeoutMs();
    // ZQ_POSITION_TIMEOUT_S: how long the device position (and the permission
    // to ask for it) is waited for before a page goes on without it, in whole
    // seconds (5 by default, the same rule as above). Given in milliseconds.
    static int positionTimeoutMs();
};

} // namespace zq
