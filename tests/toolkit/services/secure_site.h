// A site that speaks HTTPS on loopback, with a key and a certificate for
// 127.0.0.1 that openssl makes for it when it starts: it answers every
// request 200 with "{}" and leaves the connection open for the client to
// close, counting the connections it takes. The tests and the benchmarks of
// the transport's TLS send their requests here.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtNetwork/QSslServer>

namespace zq::test {

class SecureSite
{
public:
    SecureSite();

    // Makes the key and the certificate and listens; false when one of them
    // fails (the reason is on the console).
    bool start();
    QUrl url() const;
    // A bundle of one certificate, the site's own: what a client trusts it by.
    QString certificateFile() const;
    int connections() const { return m_connections; }
    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket *socket);

    QTemporaryDir m_folder;
    QSslServer m_server;
    int m_connections = 0;
    int m_requests = 0;
};

} // namespace zq::test
