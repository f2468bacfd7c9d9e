// site_probe: asks the site named by ZQ_DEFAULT_SITE for its configuration
// once, through the program's own HTTP client, and ends: 0 when the site
// answered 200. Started on the demo site, it stands for the program there,
// so that the site's console can be read with a program's lines on it.
#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>

#include <qcoro/qcorotask.h>

#include "toolkit/services/http_client.h"
#include "toolkit/services/settings.h"

namespace {

QCoro::Task<int> ask()
{
    const QUrl url(zq::Settings::defaultSite()
        + QStringLiteral("/index.php?rest_route=%2Fzenqua%2Fv1%2Fwebsite-info&ts=1"));
    try {
        const zq::HttpResponse response = co_await zq::HttpClient::get(url);
        co_return response.status == 200 ? 0 : 1;
    } catch (const zq::TransportError &) {
        co_return 2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return QCoro::waitFor(ask());
}
