#include "program_icon.h"

// The host library is static: its resources are registered by hand.
static void registerHostResources()
{
    Q_INIT_RESOURCE(host_resources);
}

QString carriedIconPath()
{
    registerHostResources();
    return QStringLiteral(":/zq/host/zenqua.svg");
}

QIcon programIcon(const QString &name)
{
    return QIcon::fromTheme(name, QIcon(carriedIconPath()));
}
