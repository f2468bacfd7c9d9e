// soak [--minutes M] [--change-seconds S] PROGRAM
//
// Runs PROGRAM (the built host) on the main page of a tournament against a
// stand-in site on loopback, for M minutes (60 by default), with a
// preference folder of its own. Every S seconds (60) the site's tournament
// changes, as when a result is entered elsewhere. At the end it prints what
// it saw and exits 0 when everything held:
//   - every change was noticed by the program's change check within the
//     check's minute and its detail fetched after the update dialog's
//     countdown;
//   - the resident memory at the end is less than 5 % above the one after
//     the first sixth of the run (ten minutes of an hour);
//   - no changed state of the tournament was fetched twice and no change
//     check came sooner than half a minute after the one before (the state
//     at the start is fetched by each page that reloads it when made; the
//     count is printed).
//
// The program starts signed in on the main page: the preference file is
// seeded where the host's organisation and application names put it under
// the folder's XDG_CONFIG_HOME, with the sign-in kept in that file (mode
// 0600), as it is where no credential store answers; the program is given no
// session bus, so none answers. A program that sends no request in its first
// minute did not take these preferences, and the run stops there.
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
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

constexpr qint64 kMinuteMs = 60000;
// The main page checks once a minute on a coarse timer, which may fire up to
// 5 % late.
constexpr qint64 kNoticeWithinMs = kMinuteMs + kMinuteMs / 20;
// After the check that noticed a change, the update dialog counts down five
// seconds (coarse one-second ticks), then the reload asks the stamp and
// fetches the detail.
constexpr qint64 kTakeWithinMs = kNoticeWithinMs + 8000;
// The forced reload asks the stamp right before its detail fetch.
constexpr qint64 kStampAskBeforeFetchMs = 3000;
constexpr qint64 kFirstRequestWithinMs = kMinuteMs;
constexpr qint64 kSampleEveryMs = 30000;

const QString kToken = QStringLiteral("soak-token");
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

double mib(qint64 kib)
{
    return double(kib) / 1024.0;
}

// A result entered elsewhere: one played match's first score goes up, a
// different match each time.
void enterAResult(JourneySite::Json &detail, int count)
{
    auto &matches = detail["matches_list"];
    if (matches.empty())
        return;
    auto &match = matches[std::size_t(count) % matches.size()];
    match["result_1"] = (match.value("result_1", 0) + 1) % 30;
}

struct Change
{
    qint64 stamp = 0;
    qint64 atMs = 0;
    std::optional<qint64> noticedAfterMs;
    std::optional<qint64> takenAfterMs;
};

struct Sample
{
    qint64 atMs = 0;
    qint64 kib = 0;
};

class Soak
{
public:
    Soak(int minutes, int changeSeconds, QString program)
        : m_minutes(minutes)
        , m_changeMs(qint64(changeSeconds) * 1000)
        , m_program(std::move(program))
        , m_site(kToken)
    { }

    bool start(const QString &home)
    {
        if (!seedPreferences(home))
            return false;
        m_startStamp = servedStamp();

        QObject::connect(&m_site.server(), &zq::test::StandInServer::requestLogged,
            &m_site.server(), [this](const LoggedRequest &request) { onRequest(request); });

        // Every address the program may use points at the stand-in site, so
        // nothing leaves the loopback interface.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + QStringLiteral("/config"));
        environment.insert("XDG_DATA_HOME", home + QStringLiteral("/data"));
        environment.insert("XDG_CACHE_HOME", home + QStringLiteral("/cache"));
        environment.insert("XDG_RUNTIME_DIR", home + QStringLiteral("/run"));
        environment.insert("DBUS_SESSION_BUS_ADDRESS",
            QStringLiteral("unix:path=%1/run/no-session-bus").arg(home));
        for (const char *name : {"ZQ_DEFAULT_SITE", "ZQ_TILE_HOST", "ZQ_STORE_PAGE",
                 "ZQ_SERVER_PLUGIN_PAGE", "ZQ_DIRECTORY_REGISTRATION_ENDPOINT"}) {
            environment.insert(name, m_site.address());
        }
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY",
                 "HTTPS_PROXY", "ALL_PROXY", "QT_QPA_PLATFORM", "ZQ_STARTUP_PROBE"}) {
            environment.remove(name);
        }
        QDir().mkpath(home + QStringLiteral("/run"));
        QFile::setPermissions(
            home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
            finish();
        });
        m_clock.start();

        m_changeTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_changeTimer, &QTimer::timeout, [this] { change(); });
        m_changeTimer.start(int(m_changeMs));
        m_sampleTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_sampleTimer, &QTimer::timeout, [this] { sample(); });
        m_sampleTimer.start(int(kSampleEveryMs));
        m_endTimer.setSingleShot(true);
        m_endTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_endTimer, &QTimer::timeout, [this] { finish(); });
        m_endTimer.start(int(qint64(m_minutes) * kMinuteMs));
        QTimer::singleShot(kFirstRequestWithinMs, Qt::PreciseTimer, [this] {
            if (!m_finished && m_requestCount == 0) {
                std::fprintf(stderr,
                    "soak: no request in the first minute: the program is not on the main "
                    "page with the seeded preferences (%s)\n",
                    qPrintable(m_settingsFile));
                finish();
            }
        });
        std::printf("soak: %d min against %s, a change every %lld s; preferences in %s\n",
            m_minutes, qPrintable(m_site.address()), qlonglong(m_changeMs / 1000),
            qPrintable(m_settingsFile));
        std::fflush(stdout);
        return true;
    }

private:
    // Signed in on the site with the tournament chosen and the first-start
    // steps done, in the file the host reads: under XDG_CONFIG_HOME, in the
    // folder of the organisation name, named after the application.
    bool seedPreferences(const QString &home)
    {
        m_settingsFile
            = QStringLiteral("%1/config/%2/%3.ini")
                  .arg(home, QStringLiteral(ZQ_SOAK_COMPANY), QStringLiteral(ZQ_SOAK_PRODUCT));
        if (!QDir().mkpath(QFileInfo(m_settingsFile).absolutePath()))
            return false;
        // The sign-in is kept in this file: only this user may read it.
        QFile file(m_settingsFile);
        if (!file.open(
                QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            return false;
        }
        file.close();
        // The endpoint the tokens were issued by, as the sign-in stores it.
        const QString endpoint = m_site.address() + QStringLiteral("/index.php");
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        settings.setValue("bool/language_dialog_shown", "true");
        settings.setValue("bool/intro_seen", "true");
        settings.setValue("bool/hasSelectedWebsite", "true");
        settings.setValue("bool/logged_in", "true");
        settings.setValue("string/selected_website", m_site.address());
        settings.setValue("string/token_site", endpoint);
        settings.setValue("string/access_token", kToken);
        settings.setValue("string/refresh_token", QStringLiteral("refresh-") + kToken);
        settings.setValue(
            "int/selected_tournament_id", QString::number(JourneySite::kTournamentId));
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

    qint64 servedStamp() { return m_site.detail().at("last_update").get<qint64>(); }

    void onRequest(const LoggedRequest &request)
    {
        const qint64 now = m_clock.elapsed();
        const QString route = request.route();
        ++m_requestCount;
        ++m_perMinute[int(now / kMinuteMs)][route];
        m_routes[route] = true;
        if (request.header("Authorization") != "Bearer " + kToken.toUtf8())
            ++m_withoutToken;

        const qint64 stamp = servedStamp();
        if (route == kDetailRoute.arg(JourneySite::kTournamentId)) {
            ++m_fetchesOfStamp[stamp];
            m_fetchTimes.append(now);
            for (Change &change : m_changes) {
                if (change.stamp <= stamp && !change.takenAfterMs)
                    change.takenAfterMs = now - change.atMs;
            }
        } else if (route == kCheckRoute.arg(JourneySite::kTournamentId)) {
            m_checkTimes.append(now);
            for (Change &change : m_changes) {
                if (change.stamp <= stamp && !change.noticedAfterMs)
                    change.noticedAfterMs = now - change.atMs;
            }
        }
    }

    // The change checks among the stamp requests: each reload asks the stamp
    // right before its detail fetch, so the latest stamp request before a
    // fetch belongs to that fetch. Gives the times of the others.
    QList<qint64> changeChecks() const
    {
        QList<qint64> checks = m_checkTimes;
        for (const qint64 fetch : m_fetchTimes) {
            for (qsizetype i = checks.size() - 1; i >= 0; --i) {
                if (checks[i] <= fetch) {
                    if (fetch - checks[i] <= kStampAskBeforeFetchMs)
                        checks.removeAt(i);
                    break;
                }
            }
        }
        return checks;
    }

    void change()
    {
        enterAResult(m_site.detail(), int(m_changes.size()));
        m_site.publish();
        m_changes.append({servedStamp(), m_clock.elapsed(), {}, {}});
    }

    void sample()
    {
        const qint64 kib = residentKiB(m_process.processId());
        if (kib > 0)
            m_samples.append({m_clock.elapsed(), kib});
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        const qint64 endMs = m_clock.elapsed();
        if (!m_endedEarly)
            sample();
        m_changeTimer.stop();
        m_sampleTimer.stop();
        m_endTimer.stop();
        QObject::disconnect(&m_process, &QProcess::finished, nullptr, nullptr);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }

        // A change younger than the limit at the end may not be taken yet.
        int taken = 0;
        int late = 0;
        int missed = 0;
        qint64 slowestNoticeMs = 0;
        qint64 slowestTakeMs = 0;
        for (const Change &change : std::as_const(m_changes)) {
            const bool due = endMs - change.atMs > kTakeWithinMs;
            if (change.noticedAfterMs)
                slowestNoticeMs = qMax(slowestNoticeMs, *change.noticedAfterMs);
            if (change.takenAfterMs) {
                ++taken;
                slowestTakeMs = qMax(slowestTakeMs, *change.takenAfterMs);
            }
            if ((change.noticedAfterMs && *change.noticedAfterMs > kNoticeWithinMs)
                || (change.takenAfterMs && *change.takenAfterMs > kTakeWithinMs)) {
                ++late;
            } else if (due && !change.takenAfterMs) {
                ++missed;
            }
        }

        std::optional<Sample> baseline;
        for (const Sample &each : std::as_const(m_samples)) {
            if (each.atMs >= qint64(m_minutes) * kMinuteMs / 6) {
                baseline = each;
                break;
            }
        }
        const Sample last = m_samples.value(m_samples.size() - 1);
        qint64 peakKiB = 0;
        for (const Sample &each : std::as_const(m_samples)) {
            if (baseline && each.atMs >= baseline->atMs)
                peakKiB = qMax(peakKiB, each.kib);
        }
        const double growth = baseline && baseline->kib > 0
            ? 100.0 * double(last.kib - baseline->kib) / double(baseline->kib)
            : 0.0;

        // The state the run starts with is fetched by every page that
        // reloads the tournament when it is made; each later state is
        // fetched once, after its change.
        int doubledFetches = 0;
        for (const Change &change : std::as_const(m_changes))
            doubledFetches += qMax(0, m_fetchesOfStamp.value(change.stamp) - 1);
        const QList<qint64> checks = changeChecks();
        int earlyChecks = 0;
        for (qsizetype i = 1; i < checks.size(); ++i) {
            if (checks[i] - checks[i - 1] < kMinuteMs / 2)
                ++earlyChecks;
        }

        std::printf("soak: ran %.1f min\n", double(endMs) / double(kMinuteMs));
        std::printf("soak: changes made %lld, taken %d (noticed by the check after at most "
                    "%.1f s, detail fetched after at most %.1f s), late %d, missed %d\n",
            qlonglong(m_changes.size()), taken, double(slowestNoticeMs) / 1000.0,
            double(slowestTakeMs) / 1000.0, late, missed);
        if (baseline) {
            std::printf("soak: resident memory %.1f MiB at %.1f min, %.1f MiB at %.1f min "
                        "(%+.2f %%), peak after the first %.1f MiB\n",
                mib(baseline->kib), double(baseline->atMs) / double(kMinuteMs), mib(last.kib),
                double(last.atMs) / double(kMinuteMs), growth, mib(peakKiB));
        } else {
            std::printf("soak: resident memory: no sample after the first sixth of the run\n");
        }
        // Every sample of a short run, one in five minutes of a long one.
        const qint64 every = m_minutes >= 10 ? 5 * kMinuteMs : kSampleEveryMs;
        QStringList series;
        for (const Sample &each : std::as_const(m_samples)) {
            if (each.atMs % every < kSampleEveryMs)
                series << QStringLiteral("%1").arg(mib(each.kib), 0, 'f', 1);
        }
        std::printf("soak: resident MiB every %lld s: %s\n", qlonglong(every / 1000),
            qPrintable(series.join(' ')));
        std::printf("soak: the state at the start fetched %d times; %d changed states fetched "
                    "more than once; %d change checks, %d of them sooner than 30 s after the one "
                    "before; %d requests without the sign-in\n",
            m_fetchesOfStamp.value(m_startStamp), doubledFetches, int(checks.size()), earlyChecks,
            m_withoutToken);
        printRequestsPerMinute();
        std::fflush(stdout);

        const bool held = !m_endedEarly && m_requestCount > 0 && baseline && late == 0
            && missed == 0 && taken > 0 && growth < 5.0 && doubledFetches == 0 && earlyChecks == 0
            && m_withoutToken == 0;
        std::printf("soak: %s\n", held ? "every goal held" : "a goal was missed");
        std::fflush(stdout);
        QCoreApplication::exit(held ? 0 : 1);
    }

    // One line a minute: how many requests of each route arrived.
    void printRequestsPerMinute()
    {
        const QStringList routes = m_routes.keys();
        std::printf("soak: requests per minute (minute:");
        for (const QString &route : routes)
            std::printf(" %s", qPrintable(route));
        std::printf(")\n");
        QMap<QString, int> total;
        for (auto minute = m_perMinute.cbegin(); minute != m_perMinute.cend(); ++minute) {
            std::printf("soak:   %3d:", minute.key());
            for (const QString &route : routes) {
                const int count = minute.value().value(route);
                total[route] += count;
                std::printf(" %d", count);
            }
            std::printf("\n");
        }
        std::printf("soak: requests in all:");
        for (const QString &route : routes)
            std::printf(" %s x%d", qPrintable(route), total.value(route));
        std::printf("\n");
    }

    int m_minutes;
    qint64 m_changeMs;
    QString m_program;
    QString m_settingsFile;
    JourneySite m_site;
    QProcess m_process;
    QElapsedTimer m_clock;
    QTimer m_changeTimer;
    QTimer m_sampleTimer;
    QTimer m_endTimer;
    QList<Change> m_changes;
    QList<Sample> m_samples;
    QMap<qint64, int> m_fetchesOfStamp;
    QMap<int, QMap<QString, int>> m_perMinute;
    QMap<QString, bool> m_routes;
    QList<qint64> m_checkTimes;
    QList<qint64> m_fetchTimes;
    qint64 m_startStamp = 0;
    int m_requestCount = 0;
    int m_withoutToken = 0;
    bool m_endedEarly = false;
    bool m_finished = false;
};

} // namespace

int main(int argc, char **argv)
{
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
    if (parser.positionalArguments().size() != 1 || minutes < 1 || minutes > 24 * 60
        || changeSeconds < 1) {
        std::fputs("soak: give the minutes, the seconds between changes and the program\n", stderr);
        return 2;
    }
    // The program's preference folder is a fresh one of its own.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zq-soak-XXXXXX"));
    if (!home.isValid()) {
        std::fputs("soak: no temporary folder\n", stderr);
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
