/*
 * Passes a link from a second start to the running program through a local socket, named per user
 * unless overridden. handOver sends the link as one UTF-8 line and waits for the answer; listen
 * checks that line with isLink, replies ok or refused and calls back with what it accepted. Both
 * sides must keep to the same line format and the same ok.
 */
#include "link_relay.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace zq::applinks {

namespace {
constexpr int kHandOverTimeoutMs = 1000;
}

bool isLink(const QString &text)
{
    if (text.size() > kMaxLinkLength)
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString relayName(qulonglong userId)
{
    // Tests run their programs on a relay of their own.
    const QString override = qEnvironmentVariable("ZQ_APP_LINKS_RELAY");
    if (!override.isEmpty())
        return override;
    return QStringLiteral("zenqua-app-links-%1").arg(userId);
}

// Blocks the calling thread: connecting, writing and reading may each wait up to a second, so
// about three at worst.
bool handOver(const QString &name, const QString &link)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kHandOverTimeoutMs))
        return false;
    socket.write(link.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOverTimeoutMs))
        return false;
    // The running program answers once it has taken the link.
    return socket.waitForReadyRead(kHandOverTimeoutMs) && socket.readAll().startsWith("ok");
}

std::shared_ptr<void> listen(const QString &name, std::function<void(const QString &)> onLink)
{
    auto server = std::make_shared<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A stale socket of a program that crashed: nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(200))
            return nullptr;
        // Only reached when the probe found nobody, since removing the name would cut a live
        // program off from later starts.
        QLocalServer::removeServer(name);
        if (!server->listen(name))
            return nullptr;
    }
    QLocalServer *raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw, onLink] {
        while (QLocalSocket *socket = raw->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onLink] {
                // A line can arrive in pieces, so this waits for more, but drops a sender that
                // exceeds the limit without a newline.
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxLinkLength + 1)
                        socket->abort();
                    return;
                }
                const QString link
                    = QString::fromUtf8(socket->readLine(kMaxLinkLength + 2)).trimmed();
                const bool accepted = isLink(link);
                socket->write(accepted ? "ok\n" : "refused\n");
                // Closes only after the pending answer has been written.
                socket->disconnectFromServer();
                if (accepted) {
                    qDebug("app links: a second start handed over its link");
                    onLink(link);
                }
            });
        }
    });
    return server;
}

void endThisStart()
{
    // The zero timer defers the exit until the event loop runs; QCoreApplication::exit has no
    // effect before that.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

} // namespace zq::applinks
