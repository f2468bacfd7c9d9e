// transfer_probe: sends one GET to the address it is given through the
// program's HTTP client, with a time limit of two seconds, and prints how it
// ended on one line: "reply <status>", or the kind of the failure ("not
// sent", "may have arrived", "timed out") and its text after a tab. The test
// of how the transport loads libcurl starts it with stand-ins of the library.
#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>

#include <cstdio>

#include <qcoro/qcorotask.h>

#include "toolkit/services/http_client.h"

namespace {

const char *kindName(zq::TransportError::Kind kind)
{
    switch (kind) {
    case zq::TransportError::Kind::NotSent:
        return "not sent";
    case zq::TransportError::Kind::MayHaveArrived:
        return "may have arrived";
    case zq::TransportError::Kind::TimedOut:
        return "timed out";
    }
    return "?";
}

QCoro::Task<QByteArray> ask(QUrl url)
{
    try {
        const zq::HttpResponse response = co_await zq::HttpClient::get(url, {}, 2000);
        co_return "reply " + QByteArray::number(response.status);
    } catch (const zq::TransportError &error) {
        co_return QByteArray(kindName(error.kind())) + '\t' + error.message().toUtf8();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QByteArray ending = QCoro::waitFor(ask(QUrl(QString::fromLocal8Bit(argv[1]))));
    std::printf("%s\n", ending.constData());
    return 0;
}
