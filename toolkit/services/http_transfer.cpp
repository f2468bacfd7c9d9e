#include "toolkit/services/http_transfer.h"

#include <QtCore/QLocale>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <unordered_map>

#include <curl/curl.h>

#include "toolkit/services/http_terms.h"

namespace zq {
namespace {

bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// The languages a site may answer in: the system's, then English, then any.
QByteArray acceptLanguage()
{
    const QString system = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (system == QLatin1String("C"))
        return "en,*";
    if (system.startsWith(QLatin1String("en-")))
        return system.toLatin1() + ",*";
    return system.toLatin1() + ",en,*";
}

} // namespace

struct HttpTransfer::Private
{
    // The notifiers of one socket of the transport, made when it first asks
    // to be woken for that direction.
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    HttpTransfer *q = nullptr;
    QByteArray method;
    QUrl url;
    Headers requestHeaders;
    QByteArray requestBody;
    qint64 maxBodyBytes = 0;

    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QTimer transportTimer;
    std::unordered_map<curl_socket_t, Watch> watches;

    Outcome outcome = Outcome::Running;
    // A byte of the request has gone out on the connection.
    bool sent = false;
    bool tooLarge = false;
    int status = 0;
    QByteArray body;
    Headers headers;
    QString error;

    ~Private()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headerList);
    }

    void fail(Outcome failed, const QString &text)
    {
        outcome = failed;
        error = text;
        announce();
    }

    // finished() through the event queue: the transport is not on the stack
    // when a receiver deletes the transfer.
    void announce()
    {
        QMetaObject::invokeMethod(
            q, [transfer = q] { emit transfer->finished(); }, Qt::QueuedConnection);
    }

    void act(curl_socket_t socket, int events)
    {
        if (outcome != Outcome::Running)
            return;
        int running = 0;
        curl_multi_socket_action(multi, socket, events, &running);
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && outcome == Outcome::Running)
                done(message->data.result);
        }
    }

    void done(CURLcode result)
    {
        if (tooLarge) {
            fail(Outcome::TooLarge, QString());
            return;
        }
        if (result != CURLE_OK) {
            const QString reason = errorBuffer[0] ? QString::fromUtf8(errorBuffer)
                                                  : QString::fromUtf8(curl_easy_strerror(result));
            fail(sent ? Outcome::MayHaveArrived : Outcome::NotSent, reason);
            return;
        }
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        status = int(code);
        outcome = Outcome::Replied;
        announce();
    }

    void watch(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            const auto found = watches.find(socket);
            if (found == watches.end())
                return;
            // It may be the notifier whose signal is being delivered.
            for (QSocketNotifier *notifier : {found->second.read, found->second.write}) {
                if (notifier) {
                    notifier->setEnabled(false);
                    notifier->deleteLater();
                }
            }
            watches.erase(found);
            return;
        }
        Watch &sockets = watches[socket];
        const auto want = [this, socket](QSocketNotifier *&notifier, QSocketNotifier::Type type,
                              bool wanted, int events) {
            if (!notifier && wanted) {
                notifier = new QSocketNotifier(qintptr(socket), type, q);
                QObject::connect(notifier, &QSocketNotifier::activated, q,
                    [this, socket, events] { act(socket, events); });
            }
            if (notifier)
                notifier->setEnabled(wanted);
        };
        want(sockets.read, QSocketNotifier::Read, what & CURL_POLL_IN, CURL_CSELECT_IN);
        want(sockets.write, QSocketNotifier::Write, what & CURL_POLL_OUT, CURL_CSELECT_OUT);
    }

    static int onSocket(CURL *, curl_socket_t socket, int what, void *self, void *)
    {
        static_cast<Private *>(self)->watch(socket, what);
        return 0;
    }

    static int onTimer(CURLM *, long timeoutMs, void *self)
    {
        auto *d = static_cast<Private *>(self);
        if (timeoutMs < 0)
            d->transportTimer.stop();
        else
            d->transportTimer.start(int(std::min<long>(timeoutMs, 1 << 30)));
        return 0;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *self)
    {
        auto *d = static_cast<Private *>(self);
        const size_t bytes = size * count;
        if (d->body.size() + qint64(bytes) > d->maxBodyBytes) {
            d->tooLarge = true;
            return 0;
        }
        d->body.append(data, qsizetype(bytes));
        return bytes;
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *self)
    {
        auto *d = static_cast<Private *>(self);
        const size_t bytes = size * count;
        const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
        if (line.startsWith("HTTP/")) {
            // A new status line: an interim reply (100 Continue) went before.
            d->headers.clear();
            return bytes;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return bytes;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            && value.toLongLong() > d->maxBodyBytes) {
            d->tooLarge = true;
            return 0;
        }
        d->headers.append({name, value});
        return bytes;
    }

    // Tells when bytes of the request leave: what went out before a failure
    // decides whether the site may have received it. Nothing is written out.
    static int onTrace(CURL *, curl_infotype type, char *, size_t size, void *self)
    {
        if ((type == CURLINFO_HEADER_OUT || type == CURLINFO_DATA_OUT) && size > 0)
            static_cast<Private *>(self)->sent = true;
        return 0;
    }

    bool prepare()
    {
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (!multi || !easy)
            return false;
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Private::onSocket);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Private::onTimer);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);

        const QByteArray address = url.toEncoded();
        curl_easy_setopt(easy, CURLOPT_URL, address.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        // A connection of its own, closed after the exchange.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Straight to the site, whatever proxy the environment names.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Private::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Private::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Private::onTrace);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);

        if (method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(requestBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.constData());
        } else if (method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.constData());
        }

        // The body goes at once, without waiting for a "100 Continue".
        headerList = curl_slist_append(headerList, "Expect:");
        if (!findHeader(requestHeaders, "User-Agent"))
            headerList = curl_slist_append(headerList, "User-Agent: Mozilla/5.0");
        if (!findHeader(requestHeaders, "Accept-Language"))
            headerList = curl_slist_append(headerList, "Accept-Language: " + acceptLanguage());
        for (const auto &[name, value] : requestHeaders)
            headerList = curl_slist_append(headerList, (name + ": " + value).constData());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        return curl_multi_add_handle(multi, easy) == CURLM_OK;
    }
};

HttpTransfer::HttpTransfer(QByteArray method, QUrl url, Headers headers, QByteArray body,
    qint64 maxBodyBytes, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->method = std::move(method);
    d->url = std::move(url);
    d->requestHeaders = std::move(headers);
    d->requestBody = std::move(body);
    d->maxBodyBytes = maxBodyBytes;
    d->transportTimer.setSingleShot(true);
    QObject::connect(
        &d->transportTimer, &QTimer::timeout, this, [this] { d->act(CURL_SOCKET_TIMEOUT, 0); });
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::start()
{
    const QString scheme = d->url.scheme().toLower();
    if (!d->url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        d->fail(Outcome::NotSent, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    if (!curlReady() || !d->prepare())
        d->fail(Outcome::NotSent, QStringLiteral("The HTTP transport could not be set up"));
}

void HttpTransfer::abort()
{
    if (d->outcome != Outcome::Running)
        return;
    d->transportTimer.stop();
    if (d->multi && d->easy)
        curl_multi_remove_handle(d->multi, d->easy);
    d->outcome = Outcome::Aborted;
    // At once: the transport is done with, and a request given up as the
    // application ends hears of it before the event loop is gone.
    emit finished();
}

HttpTransfer::Outcome HttpTransfer::outcome() const
{
    return d->outcome;
}

int HttpTransfer::status() const
{
    return d->status;
}

const QByteArray &HttpTransfer::body() const
{
    return d->body;
}

const HttpTransfer::Headers &HttpTransfer::headers() const
{
    return d->headers;
}

QString HttpTransfer::errorText() const
{
    return d->error;
}

} // namespace zq
