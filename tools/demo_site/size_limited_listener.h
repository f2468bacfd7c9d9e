// The demo site's listener: a loopback server that watches the bytes of each
// request as they arrive, before the HTTP server reads them. The HTTP server
// keeps every byte of a request until the request is whole, so a request
// larger than the site takes is refused here: as soon as its head, or its
// body so far, shows that it is too large, it is answered (413 for the body,
// 431 for the head) and the rest of it is read and dropped, never kept.
#pragma once

#include <QtNetwork/QTcpServer>

#include "tests/support/stand_in_server.h"

namespace zq::demo {

class SizeLimitedListener : public QTcpServer
{
    Q_OBJECT

public:
    // The head of a request: its request line and header fields.
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;

    SizeLimitedListener(qint64 maxBodyBytes, QObject *parent = nullptr);

signals:
    // A request was refused with `status` for its size; `request` holds its
    // method, path and query, as far as its head told them.
    void refused(const zq::test::LoggedRequest &request, int status);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_maxBodyBytes;
};

} // namespace zq::demo
