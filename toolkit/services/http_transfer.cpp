#include "toolkit/services/http_transfer.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>
#include <dlfcn.h>

#include "toolkit/services/services_log.h"

namespace zq {
namespace {

// The entries of libcurl that a transfer calls, each named once here.
// Loading libcurl with the TLS, directory and name libraries below it took a
// tenth of the program's start before its first frame; the first request
// loads it instead.
#define ZQ_CURL_ENTRIES(X)                                                                         \
    X(version_info)                                                                                \
    X(global_init)                                                                                 \
    X(easy_init)                                                                                   \
    X(easy_setopt)                                                                                 \
    X(easy_getinfo)                                                                                \
    X(easy_strerror)                                                                               \
    X(easy_cleanup)                                                                                \
    X(multi_init)                                                                                  \
    X(multi_setopt)                                                                                \
    X(multi_add_handle)                                                                            \
    X(multi_remove_handle)                                                                         \
    X(multi_socket_action)                                                                         \
    X(multi_info_read)                                                                             \
    X(multi_strerror)                                                                              \
    X(multi_cleanup)                                                                               \
    X(slist_append)                                                                                \
    X(slist_free_all)

struct Curl
{
#define ZQ_CURL_ENTRY(name) decltype(&curl_##name) name = nullptr;
    ZQ_CURL_ENTRIES(ZQ_CURL_ENTRY)
#undef ZQ_CURL_ENTRY
};

// The soname of libcurl's ABI, the one its headers describe.
constexpr char kLibrary[] = "libcurl.so.4";
// The oldest libcurl that has every option the transfers set
// (CURLOPT_PROTOCOLS_STR came with 7.85.0).
constexpr unsigned kOldestVersion = 0x075500;

QString versionText(unsigned version)
{
    return QStringLiteral("%1.%2.%3")
        .arg(version >> 16)
        .arg((version >> 8) & 0xff)
        .arg(version & 0xff);
}

// libcurl as the transfers take it: its entries, or why it cannot be used.
struct LoadedCurl
{
    Curl entries;
    // Empty when the entries can be used; otherwise what is wrong, naming
    // libcurl, for the failure of every request.
    QString problem;
    // libcurl reads the system's certificates from a bundle file of them.
    bool systemBundle = false;
};

LoadedCurl loadCurl()
{
    LoadedCurl loaded;
    const auto unusable = [&loaded](const QString &problem, const char *detail = nullptr) {
        loaded.problem = problem;
        const QString why
            = detail ? QStringLiteral(": ") + QString::fromLocal8Bit(detail) : QString();
        qCWarning(lcHttp).noquote() << "No request can be sent:" << problem + why;
        return loaded;
    };
    void *library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return unusable(
            QStringLiteral("libcurl (%1) could not be loaded").arg(QLatin1String(kLibrary)),
            dlerror());
    }
    QStringList missing;
    const auto bind = [&](auto &entry, const char *name) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
        if (!entry)
            missing << QLatin1String(name);
    };
#define ZQ_CURL_BIND(name) bind(loaded.entries.name, "curl_" #name);
    ZQ_CURL_ENTRIES(ZQ_CURL_BIND)
#undef ZQ_CURL_BIND
    if (!missing.isEmpty())
        return unusable(QStringLiteral("libcurl lacks %1").arg(missing.join(QLatin1String(", "))));
    const curl_version_info_data *version = loaded.entries.version_info(CURLVERSION_NOW);
    if (!version || version->version_num < kOldestVersion) {
        return unusable(
            QStringLiteral("libcurl %1 is older than %2, the oldest this program works with")
                .arg(QLatin1String(version ? version->version : "of no version"),
                    versionText(kOldestVersion)));
    }
    if (const CURLcode result = loaded.entries.global_init(CURL_GLOBAL_DEFAULT)) {
        return unusable(QStringLiteral("libcurl's curl_global_init failed: %1")
                            .arg(QString::fromUtf8(loaded.entries.easy_strerror(result))));
    }
    if (CURL *probe = loaded.entries.easy_init()) {
        char *bundle = nullptr;
        loaded.systemBundle
            = loaded.entries.easy_getinfo(probe, CURLINFO_CAINFO, &bundle) == CURLE_OK && bundle
            && *bundle;
        loaded.entries.easy_cleanup(probe);
    }
    return loaded;
}

const LoadedCurl &loadedCurl()
{
    static const LoadedCurl loaded = loadCurl();
    return loaded;
}

// Loaded and initialised once; none when it cannot be used (see
// loadedCurl()), and then every transfer fails before it sends.
const Curl *curl()
{
    const LoadedCurl &loaded = loadedCurl();
    return loaded.problem.isEmpty() ? &loaded.entries : nullptr;
}

// A CR, LF or NUL would end a header's line early, and what follows it would
// go to the site as headers or as a request of its own.
bool breaksItsLine(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

// Why the request's headers cannot be sent, or empty when they can. The
// value is never named: it may be a token.
QString unsendableHeader(const HttpHeaders &headers)
{
    for (const auto &[name, value] : headers) {
        if (breaksItsLine(name)) {
            return QStringLiteral("A header name of the request holds a line break or a NUL "
                                  "character; the request was not sent.");
        }
        if (breaksItsLine(value)) {
            return QStringLiteral("The request's \"%1\" header holds a line break or a NUL "
                                  "character; the request was not sent.")
                .arg(QString::fromLatin1(name));
        }
    }
    return QString();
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

// Sets options of one libcurl handle in turn, until libcurl refuses one;
// then `refused` says which, naming libcurl.
template <typename Handle, typename Setter, typename Describe>
struct HandleOptions
{
    Handle *handle;
    Setter setter;
    Describe describe;
    QString refused = {};

    template <typename Option, typename Value>
    void set(Option option, const char *name, Value value)
    {
        if (!refused.isEmpty())
            return;
        if (const auto result = setter(handle, option, value)) {
            refused = QStringLiteral("libcurl refused %1 (%2)")
                          .arg(QLatin1String(name), QString::fromUtf8(describe(result)));
        }
    }
};
#define ZQ_SET(options, option, value) (options).set(option, #option, value)

// A transfer as the carrier below sees it.
struct Carried
{
    virtual ~Carried() = default;
    // libcurl is done with it; `result` is how it ended.
    virtual void done(CURLcode result) = 0;
    // libcurl failed while it carried it; `why` names libcurl.
    virtual void stopped(const QString &why) = 0;

    CURL *easy = nullptr;
};

// The one multi handle of libcurl that carries every transfer of a thread, in
// that thread's event loop. libcurl keeps the certificate store it has read
// in its multi handle: with one for all transfers the store is read once and
// kept, where a handle of each transfer's own read the whole system bundle
// again for every HTTPS request. Each transfer keeps a connection of its own
// all the same (see HttpTransfer::Private::prepare()).
class Carrier
{
public:
    // The thread's carrier, made for its first transfer; none when libcurl
    // makes none, and then `problem` says why.
    static std::shared_ptr<Carrier> ofThisThread(QString &problem)
    {
        thread_local std::shared_ptr<Carrier> carrier;
        if (!carrier) {
            auto made = std::make_shared<Carrier>();
            problem = made->setUp();
            if (problem.isEmpty())
                carrier = std::move(made);
        }
        return carrier;
    }

    Carrier()
    {
        m_timer.setSingleShot(true);
        QObject::connect(
            &m_timer, &QTimer::timeout, &m_context, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    }
    Carrier(const Carrier &) = delete;
    Carrier &operator=(const Carrier &) = delete;
    // Once no transfer holds it: libcurl has none of them.
    ~Carrier()
    {
        if (m_multi)
            curl()->multi_cleanup(m_multi);
    }

    // Hands a set-up transfer to libcurl; empty, or what failed.
    QString carry(Carried *transfer)
    {
        if (const CURLMcode result = curl()->multi_add_handle(m_multi, transfer->easy)) {
            return QStringLiteral("libcurl's curl_multi_add_handle failed (%1)")
                .arg(QString::fromUtf8(curl()->multi_strerror(result)));
        }
        m_carried.push_back(transfer);
        return QString();
    }

    // Takes a transfer back from libcurl, if it has it: its connection is
    // closed.
    void release(Carried *transfer)
    {
        const auto found = std::find(m_carried.begin(), m_carried.end(), transfer);
        if (found == m_carried.end())
            return;
        m_carried.erase(found);
        curl()->multi_remove_handle(m_multi, transfer->easy);
    }

private:
    // The notifiers of one socket, made when libcurl first asks to be woken
    // for that direction.
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    QString setUp()
    {
        m_multi = curl()->multi_init();
        if (!m_multi)
            return QStringLiteral("libcurl made no multi handle");
        HandleOptions options{m_multi, curl()->multi_setopt, curl()->multi_strerror};
        ZQ_SET(options, CURLMOPT_SOCKETFUNCTION, &Carrier::onSocket);
        ZQ_SET(options, CURLMOPT_SOCKETDATA, this);
        ZQ_SET(options, CURLMOPT_TIMERFUNCTION, &Carrier::onTimer);
        ZQ_SET(options, CURLMOPT_TIMERDATA, this);
        return options.refused;
    }

    void act(curl_socket_t socket, int events)
    {
        int running = 0;
        if (const CURLMcode result
            = curl()->multi_socket_action(m_multi, socket, events, &running)) {
            const QString why = QStringLiteral("libcurl's curl_multi_socket_action failed (%1)")
                                    .arg(QString::fromUtf8(curl()->multi_strerror(result)));
            for (Carried *transfer : std::vector<Carried *>(m_carried)) {
                release(transfer);
                transfer->stopped(why);
            }
            return;
        }
        int left = 0;
        while (CURLMsg *message = curl()->multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Read before the release, which ends the message.
            CURL *easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = std::find_if(m_carried.begin(), m_carried.end(),
                [easy](const Carried *transfer) { return transfer->easy == easy; });
            if (found == m_carried.end())
                continue;
            Carried *transfer = *found;
            release(transfer);
            transfer->done(result);
        }
    }

    void watch(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            const auto found = m_watches.find(socket);
            if (found == m_watches.end())
                return;
            // It may be the notifier whose signal is being delivered.
            for (QSocketNotifier *notifier : {found->second.read, found->second.write}) {
                if (notifier) {
                    notifier->setEnabled(false);
                    notifier->deleteLater();
                }
            }
            m_watches.erase(found);
            return;
        }
        Watch &sockets = m_watches[socket];
        const auto want = [this, socket](QSocketNotifier *&notifier, QSocketNotifier::Type type,
                              bool wanted, int events) {
            if (!notifier && wanted) {
                notifier = new QSocketNotifier(qintptr(socket), type, &m_context);
                QObject::connect(notifier, &QSocketNotifier::activated, &m_context,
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
        static_cast<Carrier *>(self)->watch(socket, what);
        return 0;
    }

    static int onTimer(CURLM *, long timeoutMs, void *self)
    {
        auto *carrier = static_cast<Carrier *>(self);
        if (timeoutMs < 0)
            carrier->m_timer.stop();
        else
            carrier->m_timer.start(int(std::min<long>(timeoutMs, 1 << 30)));
        return 0;
    }

    CURLM *m_multi = nullptr;
    // The notifiers' parent and the timer's context.
    QObject m_context;
    QTimer m_timer;
    std::unordered_map<curl_socket_t, Watch> m_watches;
    std::vector<Carried *> m_carried;
};

} // namespace

struct HttpTransfer::Private : Carried
{
    HttpTransfer *q = nullptr;
    QByteArray method;
    QUrl url;
    HttpHeaders requestHeaders;
    QByteArray requestBody;
    qint64 maxBodyBytes = 0;
    // Empty: the system's.
    QByteArray certificateBundle;

    std::shared_ptr<Carrier> carrier;
    curl_slist *headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Outcome outcome = Outcome::Running;
    // A byte of the request has gone out on the connection.
    bool sent = false;
    bool tooLarge = false;
    // The reply's status line has come, and the blank line after its headers.
    bool statusCome = false;
    bool headersEnded = false;
    int status = 0;
    QByteArray body;
    HttpHeaders headers;
    QString error;

    ~Private() override
    {
        // Only a transfer that found the library has anything of it to free.
        if (carrier)
            carrier->release(this);
        if (easy)
            curl()->easy_cleanup(easy);
        if (headerList)
            curl()->slist_free_all(headerList);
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

    void stopped(const QString &why) override
    {
        if (outcome == Outcome::Running) {
            fail(sent ? Outcome::MayHaveArrived : Outcome::NotSent,
                QStringLiteral("The transfer stopped: %1.").arg(why));
        }
    }

    void done(CURLcode result) override
    {
        if (outcome != Outcome::Running)
            return;
        if (tooLarge) {
            fail(Outcome::TooLarge, QString());
            return;
        }
        if (result != CURLE_OK && headersOverflowed(result)) {
            fail(Outcome::HeadersTooLarge, QString());
            return;
        }
        if (result != CURLE_OK) {
            const QString reason = errorBuffer[0]
                ? QString::fromUtf8(errorBuffer)
                : QString::fromUtf8(curl()->easy_strerror(result));
            fail(sent ? Outcome::MayHaveArrived : Outcome::NotSent, reason);
            return;
        }
        long code = 0;
        curl()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        status = int(code);
        outcome = Outcome::Replied;
        announce();
    }

    // Whether libcurl ended the transfer with `result` for a reply with more
    // headers than it takes: it fails a read once it has counted more than
    // 300 KB of them, and runs out of room for a line of more than 100 KB.
    bool headersOverflowed(CURLcode result) const
    {
        if (!statusCome || headersEnded)
            return false;
        constexpr long kMostHeaderBytes = 300 * 1024;
        long received = 0;
        curl()->easy_getinfo(easy, CURLINFO_HEADER_SIZE, &received);
        return (result == CURLE_RECV_ERROR && received > kMostHeaderBytes)
            || result == CURLE_OUT_OF_MEMORY;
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
            d->statusCome = true;
            d->headersEnded = false;
            return bytes;
        }
        if (line.isEmpty()) {
            d->headersEnded = true;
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

    // Sets the transfer up and hands it to libcurl; empty when it is under
    // way, otherwise what went wrong, naming libcurl.
    QString prepare()
    {
        QString problem;
        carrier = Carrier::ofThisThread(problem);
        if (!carrier)
            return problem;
        easy = curl()->easy_init();
        if (!easy)
            return QStringLiteral("libcurl made no transfer");

        HandleOptions options{easy, curl()->easy_setopt, curl()->easy_strerror};
#define ZQ_EASY(option, value) ZQ_SET(options, option, value)

        const QByteArray address = url.toEncoded();
        ZQ_EASY(CURLOPT_URL, address.constData());
        ZQ_EASY(CURLOPT_PROTOCOLS_STR, "http,https");
        ZQ_EASY(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        // A connection of its own, closed after the exchange; and its host
        // looked up for it, not taken from an earlier transfer's look-up.
        ZQ_EASY(CURLOPT_FRESH_CONNECT, 1L);
        ZQ_EASY(CURLOPT_FORBID_REUSE, 1L);
        ZQ_EASY(CURLOPT_DNS_CACHE_TIMEOUT, 0L);
        ZQ_EASY(CURLOPT_FOLLOWLOCATION, 0L);
        ZQ_EASY(CURLOPT_NOSIGNAL, 1L);
        // Straight to the site, whatever proxy the environment names.
        ZQ_EASY(CURLOPT_PROXY, "");
        ZQ_EASY(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        // The certificates from one bundle file, read once for the run
        // (see Carrier). libcurl keeps no store it has read from a
        // directory; the system's directory beside its bundle holds the same
        // certificates.
        if (!certificateBundle.isEmpty())
            ZQ_EASY(CURLOPT_CAINFO, certificateBundle.constData());
        if (!certificateBundle.isEmpty() || loadedCurl().systemBundle)
            ZQ_EASY(CURLOPT_CAPATH, static_cast<const char *>(nullptr));
        ZQ_EASY(CURLOPT_CA_CACHE_TIMEOUT, -1L);
        ZQ_EASY(CURLOPT_ERRORBUFFER, errorBuffer);
        ZQ_EASY(CURLOPT_WRITEFUNCTION, &Private::onBody);
        ZQ_EASY(CURLOPT_WRITEDATA, this);
        ZQ_EASY(CURLOPT_HEADERFUNCTION, &Private::onHeader);
        ZQ_EASY(CURLOPT_HEADERDATA, this);
        ZQ_EASY(CURLOPT_DEBUGFUNCTION, &Private::onTrace);
        ZQ_EASY(CURLOPT_DEBUGDATA, this);
        ZQ_EASY(CURLOPT_VERBOSE, 1L);

        if (method == "POST") {
            ZQ_EASY(CURLOPT_POST, 1L);
            ZQ_EASY(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(requestBody.size()));
            ZQ_EASY(CURLOPT_POSTFIELDS, requestBody.constData());
        } else if (method == "GET") {
            ZQ_EASY(CURLOPT_HTTPGET, 1L);
        } else {
            ZQ_EASY(CURLOPT_CUSTOMREQUEST, method.constData());
        }

        // The body goes at once, without waiting for a "100 Continue".
        headerList = curl()->slist_append(headerList, "Expect:");
        // The requests name what they take where they take something in
        // particular; libcurl's own "Accept: */*" is left out.
        if (!findHeader(requestHeaders, "Accept"))
            headerList = curl()->slist_append(headerList, "Accept:");
        if (!findHeader(requestHeaders, "User-Agent"))
            headerList = curl()->slist_append(headerList, "User-Agent: Mozilla/5.0");
        if (!findHeader(requestHeaders, "Accept-Language"))
            headerList = curl()->slist_append(headerList, "Accept-Language: " + acceptLanguage());
        for (const auto &[name, value] : requestHeaders)
            headerList = curl()->slist_append(headerList, (name + ": " + value).constData());
        ZQ_EASY(CURLOPT_HTTPHEADER, headerList);
#undef ZQ_EASY
        if (!options.refused.isEmpty())
            return options.refused;
        return carrier->carry(this);
    }
};

HttpTransfer::HttpTransfer(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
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
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::setCertificateBundle(const QString &path)
{
    d->certificateBundle = QFile::encodeName(path);
}

void HttpTransfer::start()
{
    const QString scheme = d->url.scheme().toLower();
    if (!d->url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        d->fail(Outcome::NotSent, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    if (const QString unsendable = unsendableHeader(d->requestHeaders); !unsendable.isEmpty()) {
        d->fail(Outcome::NotSent, unsendable);
        return;
    }
    const QString problem = curl() ? d->prepare() : loadedCurl().problem;
    if (!problem.isEmpty()) {
        d->fail(Outcome::NotSent,
            QStringLiteral("The HTTP transport could not be set up: %1.").arg(problem));
    }
}

void HttpTransfer::abort()
{
    if (d->outcome != Outcome::Running)
        return;
    if (d->carrier)
        d->carrier->release(d.get());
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
