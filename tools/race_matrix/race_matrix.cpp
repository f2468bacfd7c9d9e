// The race matrix: sends many requests through the program's HTTP client, one
// at a time and several at a time, POST and GET, to sites that end their
// replies in each way HTTP/1.1 allows (an announced length, chunks, the close
// of the connection; the connection kept alive or closed), to sites that drop
// the connection or cut the reply in the middle, and to PHP's built-in server
// with a router that answers at once. Per row it prints what the client made
// of the requests (a reply, a failure whose outcome is not known, another
// failure) and how many reached the site more than once.
//
//   race_matrix [--requests N] [--php PATH] [--only TEXT]
//
// A row that answers wants every request answered; a row that drops or cuts
// wants every request reported as not known. No row wants a request that
// reached the site twice. The exit status is 1 when a row misses its goal.
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "tests/support/stand_in_server.h"
#include "toolkit/services/http_client.h"

using zq::HttpClient;
using zq::TransportError;
using zq::test::Framing;
using zq::test::ScriptedReply;
using zq::test::StandInServer;

namespace {

constexpr int kTimeoutMs = 30000;
const QByteArray kBody = R"({"action":"match_result_updated","tournament_id":7})";

struct Counts
{
    int answered = 0;
    int notKnown = 0;
    int otherFailure = 0;
    int twice = 0;
    int neverArrived = 0;
};

// A site to send the requests of a row to, and what it received.
class Site
{
public:
    virtual ~Site() = default;
    virtual QUrl url() const = 0;
    // How often each request, by its number, reached the site.
    virtual QHash<int, int> arrivals() = 0;
    virtual void clear() = 0;
};

class StandInSite : public Site
{
public:
    explicit StandInSite(const ScriptedReply &reply)
    {
        m_server.setResponder([reply](const zq::test::LoggedRequest &) { return reply; });
        if (!m_server.listen())
            qFatal("The stand-in server does not listen");
    }
    QUrl url() const override { return QUrl(m_server.baseUrl().toString() + "/race"); }
    QHash<int, int> arrivals() override
    {
        QHash<int, int> seen;
        for (const zq::test::LoggedRequest &request : m_server.requests())
            ++seen[request.queryValue("n").toInt()];
        return seen;
    }
    void clear() override { m_server.clearLog(); }

private:
    StandInServer m_server;
};

// PHP's built-in server on a free port of loopback, with a router that notes
// each request's number and answers at once (no length: the reply ends at the
// close, as that server's replies do).
class PhpSite : public Site
{
public:
    explicit PhpSite(const QString &php)
    {
        m_log = m_dir.filePath("arrivals.log");
        QFile router(m_dir.filePath("router.php"));
        if (!router.open(QIODevice::WriteOnly))
            qFatal("The router cannot be written");
        router.write("<?php\n"
                     "$log = fopen(__DIR__ . '/arrivals.log', 'a');\n"
                     "flock($log, LOCK_EX);\n"
                     "fwrite($log, ($_GET['n'] ?? '-') . \"\\n\");\n"
                     "fclose($log);\n"
                     "header('Content-Type: application/json; charset=utf-8');\n"
                     "echo '"
            + kBody + "';\n");
        router.close();

        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        m_port = probe.serverPort();
        probe.close();
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(php,
            {"-S", QStringLiteral("127.0.0.1:%1").arg(m_port), "-t", m_dir.path(),
                m_dir.filePath("router.php")});
        if (!m_process.waitForStarted(10000))
            qFatal("%s does not start", qPrintable(php));
        for (int attempt = 0; attempt < 100; ++attempt) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return;
            QThread::msleep(50);
        }
        qFatal("PHP's server does not listen on port %d", m_port);
    }
    ~PhpSite() override
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QUrl url() const override
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/race").arg(m_port));
    }
    QHash<int, int> arrivals() override
    {
        QHash<int, int> seen;
        QFile log(m_log);
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : log.readAll().split('\n')) {
                if (!line.isEmpty())
                    ++seen[line.toInt()];
            }
        }
        return seen;
    }
    void clear() override { QFile::remove(m_log); }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    quint16 m_port = 0;
};

// Sends `count` requests, `atOnce` of them at a time, and waits for all.
Counts runRow(Site &site, const QByteArray &method, int count, int atOnce)
{
    site.clear();
    Counts counts;
    int next = 0;
    int running = 0;
    QEventLoop loop;
    std::vector<QCoro::Task<void>> workers;
    const zq::HttpHeaders json{{"Content-Type", "application/json"}};
    const auto worker = [&]() -> QCoro::Task<void> {
        while (next < count) {
            const int n = next++;
            QUrl url = site.url();
            url.setQuery(QStringLiteral("n=%1").arg(n));
            try {
                // One co_await a statement: the compiler mishandles a
                // co_await in either arm of a conditional expression.
                zq::HttpResponse response;
                if (method == "POST")
                    response = co_await HttpClient::post(url, json, kBody, kTimeoutMs);
                else
                    response = co_await HttpClient::get(url, {}, kTimeoutMs);
                if (response.status == 200 && response.body == kBody)
                    ++counts.answered;
                else
                    ++counts.otherFailure;
            } catch (const TransportError &error) {
                ++(error.outcomeUnknown() ? counts.notKnown : counts.otherFailure);
            }
        }
        if (--running == 0)
            loop.quit();
    };
    running = atOnce;
    for (int i = 0; i < atOnce; ++i)
        workers.push_back(worker());
    if (running > 0)
        loop.exec();

    const QHash<int, int> seen = site.arrivals();
    for (int n = 0; n < count; ++n) {
        const int times = seen.value(n);
        if (times == 0)
            ++counts.neverArrived;
        else if (times > 1)
            ++counts.twice;
    }
    return counts;
}

struct Row
{
    QString name;
    // The site answers every request in full; otherwise it drops or cuts
    // every reply.
    bool answers = true;
    std::function<std::unique_ptr<Site>()> site;
};

ScriptedReply reply(Framing framing, bool keepAlive = false, bool cut = false, bool drop = false)
{
    return {.body = kBody,
        .dropConnection = drop,
        .framing = framing,
        .keepAlive = keepAlive,
        .cutMidBody = cut};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zq.*.debug=false"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"requests", "Requests per row.", "N", "2000"});
    parser.addOption({"php", "PHP's command-line program; none: no PHP rows.", "PATH", "php"});
    parser.addOption({"only", "Only the rows whose site's name contains this.", "TEXT"});
    parser.process(application);
    const int count = parser.value("requests").toInt();
    const QString php = parser.value("php");

    std::vector<Row> rows;
    const auto standIn = [&rows](const QString &name, bool answers, const ScriptedReply &r) {
        rows.push_back({name, answers, [r] { return std::make_unique<StandInSite>(r); }});
    };
    standIn("length, closed", true, reply(Framing::ContentLength));
    standIn("length, kept alive", true, reply(Framing::ContentLength, true));
    standIn("chunked, closed", true, reply(Framing::Chunked));
    standIn("chunked, kept alive", true, reply(Framing::Chunked, true));
    standIn("until the close", true, reply(Framing::UntilClose));
    standIn("drop before the reply", false, reply(Framing::ContentLength, false, false, true));
    standIn("length, cut mid-body", false, reply(Framing::ContentLength, false, true));
    standIn("chunked, cut mid-body", false, reply(Framing::Chunked, false, true));
    if (!php.isEmpty() && php != "none")
        rows.push_back(
            {"PHP built-in server", true, [php] { return std::make_unique<PhpSite>(php); }});

    std::printf("%-24s %-6s %8s %8s %9s %9s %8s %8s %7s  %s\n", "site", "method", "at once", "sent",
        "answered", "not known", "other", "twice", "lost", "goal");
    bool allMet = true;
    for (const Row &row : rows) {
        if (parser.isSet("only") && !row.name.contains(parser.value("only")))
            continue;
        const std::unique_ptr<Site> site = row.site();
        for (const QByteArray method : {"POST", "GET"}) {
            for (const int atOnce : {1, 8}) {
                const Counts c = runRow(*site, method, count, atOnce);
                // A drop or a cut is reported as not known, every one.
                const bool met
                    = c.twice == 0 && (row.answers ? c.answered == count : c.notKnown == count);
                allMet = allMet && met;
                std::printf("%-24s %-6s %8d %8d %9d %9d %8d %8d %7d  %s\n", qPrintable(row.name),
                    method.constData(), atOnce, count, c.answered, c.notKnown, c.otherFailure,
                    c.twice, c.neverArrived, met ? "met" : "MISSED");
                std::fflush(stdout);
            }
        }
    }
    return allMet ? 0 : 1;
}
