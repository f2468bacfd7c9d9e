/*
 * Runs a small HTTPS server on the loopback address for tests that need a real TLS connection.
 * start() has the openssl tool make a key and a self-signed certificate in a temporary folder,
 * loads both and listens; url() and certificateFile() then tell a client where to connect and what
 * to trust. Each request gets the same empty JSON object, and connections and requests are counted
 * separately, so reuse of a connection can be seen.
 */
#include "tests/toolkit/services/secure_site.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QtDebug>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>

#include <memory>

namespace zq::test {

namespace {

// A file that cannot be opened reads as empty, which start() notices as a null key or certificate.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

SecureSite::SecureSite()
{
    // A connection is pending once its handshake is over.
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            answer(socket);
        }
    });
}

bool SecureSite::start()
{
    if (!m_folder.isValid())
        return false;
    QProcess openssl;
    // The address is also given as a subjectAltName, where clients look for an IP address. The key
    // is written without a passphrase, since it is loaded below without one.
    openssl.start(QStringLiteral("openssl"),
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", m_folder.filePath("key.pem"), "-out", certificateFile(), "-days", "2",
            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    // This also covers a tool that could not be started, as waitForFinished() then returns false.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        qWarning().noquote() << "openssl made no certificate:" << openssl.errorString()
                             << openssl.readAllStandardError();
        return false;
    }
    const QSslKey key(contentsOf(m_folder.filePath("key.pem")), QSsl::Ec);
    const QSslCertificate certificate(contentsOf(certificateFile()));
    if (key.isNull() || certificate.isNull())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(key);
    configuration.setLocalCertificate(certificate);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    // No port is given, so the system picks a free one; url() is meaningful only after this
    // succeeds.
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl SecureSite::url() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1/index.php").arg(m_server.serverPort()));
}

QString SecureSite::certificateFile() const
{
    return m_folder.filePath(QStringLiteral("certificate.pem"));
}

void SecureSite::answer(QTcpSocket *socket)
{
    socket->setParent(&m_server);
    // The buffer is shared with the lambda and lives as long as the connection that holds it, so a
    // head split over several reads is put together.
    auto received = std::make_shared<QByteArray>();
    const auto serve = [this, socket, received] {
        *received += socket->readAll();
        // A request without a body, or the head of one: it is answered at
        // its blank line.
        while (received->contains("\r\n\r\n")) {
            // Just the answered head is removed. Two heads in one read give two rounds and two
            // answers, and a partial third stays for the next read.
            received->remove(0, received->indexOf("\r\n\r\n") + 4);
            ++m_requests;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 2\r\n\r\n{}");
        }
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, serve);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // What came with the end of the handshake.
    serve();
}

} // namespace zq::test
