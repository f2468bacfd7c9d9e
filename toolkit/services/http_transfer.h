// One HTTP/1.1 exchange on a connection of its own, carried by libcurl in the
// event loop of the thread that made it. The exchanges of a thread share what
// libcurl keeps beside the connections: the certificates, read once a run.
//
// Nothing here sends a request twice: the connection is opened for this
// exchange and closed after it, never taken from or given to a pool, and a
// request is never tried again on a fresh connection. A reply is read by its
// own framing: to its Content-Length, to its last chunk, or, where neither is
// given, to the close of the connection; a reply read so is the reply,
// whatever the connection does after it. A header whose name or value holds
// a CR, an LF or a NUL is never sent, nor anything of its request.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

#include "toolkit/services/http_terms.h"

namespace zq {

class HttpTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Running,
        // A status, its headers and the whole body by its framing.
        Replied,
        // Failed before a byte of the request went out.
        NotSent,
        // Failed after the request, or a part of it, went out: the site may
        // have carried it out.
        MayHaveArrived,
        // The body is larger than the limit; it was not read.
        TooLarge,
        // The headers are more than libcurl takes (300 KB in all, 100 KB a
        // line); they were not read.
        HeadersTooLarge,
        // Ended by abort().
        Aborted,
    };

    // `method` is sent as it stands; a body goes with a POST only. A redirect
    // is a reply like any other: it is never followed here.
    HttpTransfer(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
        qint64 maxBodyBytes, QObject *parent = nullptr);
    ~HttpTransfer() override;

    // The certificates that a secure site's chain must end in, a file of
    // them in PEM, in place of the system's; before start().
    void setCertificateBundle(const QString &path);

    void start();
    // Ends the exchange at once, closes its connection and signals
    // finished() before it returns.
    void abort();

    Outcome outcome() const;
    int status() const;
    const QByteArray &body() const;
    const HttpHeaders &headers() const;
    // Why it failed, in the transport's words; may name the address.
    QString errorText() const;

signals:
    // Once, when the outcome is known: from abort(), or else through the
    // event queue, never from inside the transport, so that a receiver may
    // delete the transfer.
    void finished();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zq
