// soak [--minutes M] [--change-seconds S] -- PROGRAM
//
// Runs PROGRAM (the built host) on the main page of a tournament against a
// stand-in site on loopback, for M minutes (60 by default), with a fresh
// preference folder. Every S seconds (60) the site's tournament changes, as
// when a result is entered elsewhere. At the end it prints what it saw and
// exits 0 when everything held:
//   - every change was fetched by the program within the check interval;
//   - the resident memory at the end is less than 5 % above the one after
//     the first sixth of the run (ten minutes of an hour);
//   - no tournament state was fetched twice and no change check followed the
//     one before sooner than half the check interval.
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <cstdio>
#include <optional>

#include "journey_site.h"

using zq::test::JourneySite;
using zq::test::LoggedRequest;

namespace {

constexpr qint64 kCheckIntervalMs = 60000;
const QString kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail/%1");
const QString kCheckRoute = QStringLiteral("/zenqua/v1/check-update/%1");

// The resident memory of process `pid` in KiB, from /proc; 0 when unknown.
qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// A result entered elsewhere: the first played match's first score goes up.
void enterAResult(JourneySite::Json &detail)
{
    for (auto &match : detail["matches_list"]) {
        if (match.value("played", 0) == 1) {
            match["result_1"] = (match.value("result_1", 0) + 1) % 30;
            return;
        }
    }
}

struct Change
{
    qint64 stamp = 0;
    qint64 atMs = 0;
    std::optional<qint64> fetchedAfterMs;
};

class Soak
{
public:
    Soak(int minutes, int changeSeconds, QString program)
        : m_minutes(minutes)
        , m_changeMs(changeSeconds * 1000)
        , m_program(std::move(program))
        , m_site(QStringLiteral("soak-token"))
    { }

    bool start(const QString &home)
    {
        // The program's preference file, where the host's names put it.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral(ZQ_SOAK_COMPANY), QStringLiteral(ZQ_SOAK_PRODUCT));
        settings.setValue("bool/language_dialog_shown", "true");
        settings.setValue("bool/intro_seen", "true");
        settings.setValue("bool/hasSelectedWebsite", "true");
        settings.setValue("string/selected_website", m_site.address());
        settings.setValue(
            "int/selected_tournament_id", QString::number(JourneySite::kTournamentId));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;

        QObject::connect(&m_site.server(), &zq::test::StandInServer::requestLogged,
            &m_site.server(), [this](const LoggedRequest &request) { onRequest(request); });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("ZQ_DEFAULT_SITE", m_site.address());
        environment.insert("ZQ_TILE_HOST", m_site.address());
        environment.remove("QT_QPA_PLATFORM");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setWorkingDirectory(home);
        m_process.start(m_program, {});
        if (!m_process.waitForStarted(10000))
            return false;
        QObject::connect(&m_process, &QProcess::finished, [this] {
            std::fprintf(stderr, "soak: the program ended early\n");
            m_endedEarly = true;
            QCoreApplication::exit(1);
        });
        m_clock.start();

        QObject::connect(&m_changeTimer, &QTimer::timeout, [this] { change(); });
        m_changeTimer.start(m_changeMs);
        QObject::connect(&m_sampleTimer, &QTimer::timeout, [this] { sample(); });
        m_sampleTimer.start(10000);
        QTimer::singleShot(qint64(m_minutes) * 60000, [this] { finish(); });
        return true;
    }

private:
    void onRequest(const LoggedRequest &request)
    {
        const qint64 now = m_clock.elapsed();
        ++m_requests[request.route()];
        if (request.route() == kDetailRoute.arg(JourneySite::kTournamentId)) {
            const qint64 stamp = m_site.detail().at("last_update").get<qint64>();
            if (++m_fetchesOfStamp[stamp] > 1)
                ++m_repeatedFetches;
            for (Change &change : m_changes) {
                if (change.stamp == stamp && !change.fetchedAfterMs)
                    change.fetchedAfterMs = now - change.atMs;
            }
        } else if (request.route() == kCheckRoute.arg(JourneySite::kTournamentId)) {
            if (m_lastCheckMs && now - *m_lastCheckMs < kCheckIntervalMs / 2)
                ++m_earlyChecks;
            m_lastCheckMs = now;
        }
    }

    void change()
    {
        enterAResult(m_site.detail());
        m_site.publish();
        m_changes.append({m_site.detail().at("last_update").get<qint64>(), m_clock.elapsed(), {}});
    }

    void sample()
    {
        const qint64 kib = residentKiB(m_process.processId());
        if (kib <= 0)
            return;
        m_lastKiB = kib;
        m_peakKiB = qMax(m_peakKiB, kib);
        // The first sixth of the run settles caches and pools.
        if (!m_baselineKiB && m_clock.elapsed() >= qint64(m_minutes) * 60000 / 6)
            m_baselineKiB = kib;
    }

    void finish()
    {
        sample();
        m_changeTimer.stop();
        m_sampleTimer.stop();
        QObject::disconnect(&m_process, &QProcess::finished, nullptr, nullptr);
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();

        // A change in the last interval may not have been checked yet.
        int taken = 0;
        int late = 0;
        int missed = 0;
        qint64 slowestMs = 0;
        for (const Change &change : m_changes) {
            if (change.fetchedAfterMs) {
                ++taken;
                slowestMs = qMax(slowestMs, *change.fetchedAfterMs);
                if (*change.fetchedAfterMs > kCheckIntervalMs)
                    ++late;
            } else if (m_clock.elapsed() - change.atMs > kCheckIntervalMs) {
                ++missed;
            }
        }
        const double growth = m_baselineKiB
            ? 100.0 * double(m_lastKiB - *m_baselineKiB) / double(*m_baselineKiB)
            : 0.0;
        std::printf("soak: %d min, %lld changes, %d taken (slowest after %.1f s), %d late, "
                    "%d missed\n",
            m_minutes, qlonglong(m_changes.size()), taken, double(slowestMs) / 1000.0, late,
            missed);
        std::printf("soak: resident memory %.1f MiB after the first sixth, %.1f MiB at the end "
                    "(%+.2f %%), peak %.1f MiB\n",
            double(m_baselineKiB.value_or(0)) / 1024.0, double(m_lastKiB) / 1024.0, growth,
            double(m_peakKiB) / 1024.0);
        std::printf("soak: %d tournament states fetched more than once, %d change checks "
                    "sooner than %lld s after the one before\n",
            m_repeatedFetches, m_earlyChecks, qlonglong(kCheckIntervalMs / 2000));
        QStringList routes;
        for (auto it = m_requests.cbegin(); it != m_requests.cend(); ++it)
            routes << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        std::printf("soak: requests: %s\n", qPrintable(routes.join(QStringLiteral(", "))));
        std::fflush(stdout);

        const bool held = !m_endedEarly && m_baselineKiB && late == 0 && missed == 0 && taken > 0
            && growth < 5.0 && m_repeatedFetches == 0 && m_earlyChecks == 0;
        QCoreApplication::exit(held ? 0 : 1);
    }

    int m_minutes;
    int m_changeMs;
    QString m_program;
    JourneySite m_site;
    QProcess m_process;
    QElapsedTimer m_clock;
    QTimer m_changeTimer;
    QTimer m_sampleTimer;
    QList<Change> m_changes;
    QMap<qint64, int> m_fetchesOfStamp;
    QMap<QString, int> m_requests;
    std::optional<qint64> m_lastCheckMs;
    std::optional<qint64> m_baselineKiB;
    qint64 m_lastKiB = 0;
    qint64 m_peakKiB = 0;
    int m_repeatedFetches = 0;
    int m_earlyChecks = 0;
    bool m_endedEarly = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The program's preference folder is a fresh one, set before anything
    // reads the standard locations.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zq-soak-XXXXXX"));
    if (!home.isValid()) {
        std::fputs("soak: no temporary folder\n", stderr);
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());

    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the program on its main page against a changing stand-in site."));
    parser.addHelpOption();
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
        QStringLiteral("Length of the run."), QStringLiteral("minutes"), QStringLiteral("60"));
    const QCommandLineOption changeOption(QStringLiteral("change-seconds"),
        QStringLiteral("Time between two changes of the tournament."), QStringLiteral("seconds"),
        QStringLiteral("60"));
    parser.addOptions({minutesOption, changeOption});
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("The built host."));
    parser.process(application);
    const int minutes = parser.value(minutesOption).toInt();
    const int changeSeconds = parser.value(changeOption).toInt();
    if (parser.positionalArguments().size() != 1 || minutes < 1 || changeSeconds < 1) {
        std::fputs("soak: give the minutes, the seconds between changes and the program\n", stderr);
        return 2;
    }
    Soak soak(
        minutes, changeSeconds, QFileInfo(parser.positionalArguments().first()).absoluteFilePath());
    if (!soak.start(home.path())) {
        std::fputs("soak: the program did not start\n", stderr);
        return 2;
    }
    return application.exec();
}
