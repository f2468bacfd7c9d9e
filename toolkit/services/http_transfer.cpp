#include "toolkit/services/http_transfer.h"

#include <QtCore/QLocale>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <type_traits>
#include <unordered_map>

#include <curl/curl.h>
#include <dlfcn.h>

namespace zq {
namespace {

// The entries of libcurl that a transfer calls. Loading libcurl with the TLS,
// directory and name libraries below it took a tenth of the program's start
// before its first frame; the first request loads it instead.
struct Curl
{
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_setopt) multiSetopt = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_socket_action) multiSocketAction = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// Loaded and initialised once; none when the library or one of its entries
// is missing, and then every transfer fails before it sends.
const Curl *curl()
{
    static const Curl *const loaded = []() -> const Curl * {
        // The soname of libcurl's ABI, the one its headers describe.
        void *library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Curl entries;
        bool complete = true;
        const auto bind = [&](auto &entry, const char *name) {
            entry
                = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
            complete = complete && entry;
        };
        bind(entries.globalInit, "curl_global_init");
        bind(entries.easyInit, "curl_easy_init");
        bind(entries.easySetopt, "curl_easy_setopt");
        bind(entries.easyGetinfo, "curl_easy_getinfo");
        bind(entries.easyStrerror, "curl_easy_strerror");
        bind(entries.easyCleanup, "curl_easy_cleanup");
        bind(entries.multiInit, "curl_multi_init");
        bind(entries.multiSetopt, "curl_multi_setopt");
        bind(entries.multiAddHandle, "curl_multi_add_handle");
        bind(entries.multiRemoveHandle, "curl_multi_remove_handle");
        bind(entries.multiSocketAction, "curl_multi_socket_action");
        bind(entries.multiInfoRead, "curl_multi_info_read");
        bind(entries.multiCleanup, "curl_multi_cleanup");
        bind(entries.slistAppend, "curl_slist_append");
        bind(entries.slistFreeAll, "curl_slist_free_all");
        if (!complete || entries.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return nullptr;
        return &entries;
    }();
    return loaded;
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
    HttpHeaders requestHeaders;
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
    HttpHeaders headers;
    QString error;

    ~Private()
    {
        // Only a transfer that found the library has anything of it to free.
        if (multi && easy)
            curl()->multiRemoveHandle(multi, easy);
        if (easy)
            curl()->easyCleanup(easy);
        if (multi)
            curl()->multiCleanup(multi);
        if (headerList)
            curl()->slistFreeAll(headerList);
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
        curl()->multiSocketAction(multi, socket, events, &running);
        int left = 0;
        while (CURLMsg *message = curl()->multiInfoRead(multi, &left)) {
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
                                                  : QString::fromUtf8(curl()->easyStrerror(result));
            fail(sent ? Outcome::MayHaveArrived : Outcome::NotSent, reason);
            return;
        }
        long code = 0;
        curl()->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code);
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
        multi = curl()->multiInit();
        easy = curl()->easyInit();
        if (!multi || !easy)
            return false;
        curl()->multiSetopt(multi, CURLMOPT_SOCKETFUNCTION, &Private::onSocket);
        curl()->multiSetopt(multi, CURLMOPT_SOCKETDATA, this);
        curl()->multiSetopt(multi, CURLMOPT_TIMERFUNCTION, &Private::onTimer);
        curl()->multiSetopt(multi, CURLMOPT_TIMERDATA, this);

        const QByteArray address = url.toEncoded();
        curl()->easySetopt(easy, CURLOPT_URL, address.constData());
        curl()->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl()->easySetopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        // A connection of its own, closed after the exchange.
        curl()->easySetopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl()->easySetopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl()->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl()->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Straight to the site, whatever proxy the environment names.
        curl()->easySetopt(easy, CURLOPT_PROXY, "");
        curl()->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl()->easySetopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl()->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Private::onBody);
        curl()->easySetopt(easy, CURLOPT_WRITEDATA, this);
        curl()->easySetopt(easy, CURLOPT_HEADERFUNCTION, &Private::onHeader);
        curl()->easySetopt(easy, CURLOPT_HEADERDATA, this);
        curl()->easySetopt(easy, CURLOPT_DEBUGFUNCTION, &Private::onTrace);
        curl()->easySetopt(easy, CURLOPT_DEBUGDATA, this);
        curl()->easySetopt(easy, CURLOPT_VERBOSE, 1L);

        if (method == "POST") {
            curl()->easySetopt(easy, CURLOPT_POST, 1L);
            curl()->easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(requestBody.size()));
            curl()->easySetopt(easy, CURLOPT_POSTFIELDS, requestBody.constData());
        } else if (method == "GET") {
            curl()->easySetopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl()->easySetopt(easy, CURLOPT_CUSTOMREQUEST, method.constData());
        }

        // The body goes at once, without waiting for a "100 Continue".
        headerList = curl()->slistAppend(headerList, "Expect:");
        if (!findHeader(requestHeaders, "User-Agent"))
            headerList = curl()->slistAppend(headerList, "User-Agent: Mozilla/5.0");
        if (!findHeader(requestHeaders, "Accept-Language"))
            headerList = curl()->slistAppend(headerList, "Accept-Language: " + acceptLanguage());
        for (const auto &[name, value] : requestHeaders)
            headerList = curl()->slistAppend(headerList, (name + ": " + value).constData());
        curl()->easySetopt(easy, CURLOPT_HTTPHEADER, headerList);
        return curl()->multiAddHandle(multi, easy) == CURLM_OK;
    }
};

namespace {

QList<HttpTransfer *> &liveTransfers()
{
    static QList<HttpTransfer *> transfers;
    return transfers;
}

} // namespace

HttpTransfer::HttpTransfer(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
    qint64 maxBodyBytes, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    liveTransfers().append(this);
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

HttpTransfer::~HttpTransfer()
{
    liveTransfers().removeOne(this);
}

QList<HttpTransfer *> HttpTransfer::live()
{
    return liveTransfers();
}

void HttpTransfer::start()
{
    const QString scheme = d->url.scheme().toLower();
    if (!d->url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        d->fail(Outcome::NotSent, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    if (!curl() || !d->prepare())
        d->fail(Outcome::NotSent, QStringLiteral("The HTTP transport could not be set up"));
}

void HttpTransfer::abort()
{
    if (d->outcome != Outcome::Running)
        return;
    d->transportTimer.stop();
    if (d->multi && d->easy)
        curl()->multiRemoveHandle(d->multi, d->easy);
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

const HttpHeaders &HttpTransfer::headers() const
{
    return d->headers;
}

QString HttpTransfer::errorText() const
{
    return d->error;
}

} // namespace zq
