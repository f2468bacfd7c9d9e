/*
 * Starts the test program again for each row, so that no state passes from one row to the next.
 * The parent first has a child list the rows, keeps those that match the arguments and its share,
 * and runs them one after another, each with a temporary home. A marker in the environment tells a
 * child apart: there runRowsApart hands over to runRow at once. The parent judges a row by how its
 * process ended and returns the count of failures.
 */
#include "row_runner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <optional>
#include <utility>

namespace zq::test {
namespace {

constexpr auto kChildMarker = "ZQ_JOURNEY_ROW";
constexpr auto kShareVariable = "ZQ_TEST_SHARD";
// Four minutes for one row, after which its process is killed.
constexpr int kRowLimitMs = 240000;

QProcessEnvironment childEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
    // The parent has already applied the share; a child runs the row it is given.
    env.remove(QString::fromLatin1(kShareVariable));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    // No session bus: the tokens stay in the program's memory and never reach
    // the credential store of whoever runs the tests.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return env;
}

// "function:row" of every row, as the test lists them.
QStringList listRows(const QString &program)
{
    QTemporaryDir home;
    QProcess lister;
    // The marker in this environment sends the lister straight to runRow; without it, it would
    // start a lister of its own, and so on.
    lister.setProcessEnvironment(childEnvironment(home.path()));
    lister.start(program, {QStringLiteral("-datatags")});
    if (!lister.waitForFinished(60000) || lister.exitCode() != 0) {
        std::fprintf(stderr, "the rows could not be listed: %s\n",
            lister.readAllStandardError().constData());
        return {};
    }
    QStringList rows;
    const QString output = QString::fromUtf8(lister.readAllStandardOutput());
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "Class function row" (the row may hold spaces), or "Class function".
        const QStringList words = line.trimmed().split(QLatin1Char(' '));
        if (words.size() < 2)
            continue;
        // "Journey signsIn with a space" becomes "signsIn:with a space", the form in which Qt Test
        // takes a single row as an argument.
        const QString row = words.mid(2).join(QLatin1Char(' '));
        rows << (row.isEmpty() ? words[1] : words[1] + QLatin1Char(':') + row);
    }
    return rows;
}

// The share of the rows this run takes: K of N (1-based), or 1 of 1 when
// ZQ_TEST_SHARD is not set; nothing when it says something else.
std::optional<std::pair<int, int>> shareOfRows()
{
    const QString text = qEnvironmentVariable(kShareVariable);
    if (text.isEmpty())
        return std::pair{1, 1};
    const QStringList parts = text.split(QLatin1Char('/'));
    bool okShare = false;
    bool okCount = false;
    // "2/4" gives share 2 of 4. "3" has no second part and "a/4" no number, so a flag stays false;
    // "0/4" and "5/4" fail the range test.
    const int share = parts.size() == 2 ? parts[0].toInt(&okShare) : 0;
    const int count = parts.size() == 2 ? parts[1].toInt(&okCount) : 0;
    if (!okShare || !okCount || count < 1 || share < 1 || share > count)
        return std::nullopt;
    return std::pair{share, count};
}

bool chosen(const QString &row, const QStringList &names)
{
    if (names.isEmpty())
        return true;
    for (const QString &name : names) {
        // A bare function name selects all its rows, a full "function:row" just that one.
        if (row == name || row.section(QLatin1Char(':'), 0, 0) == name)
            return true;
    }
    return false;
}

} // namespace

int runRowsApart(int argc, char **argv, const std::function<int(int, char **)> &runRow)
{
    // Checked before the application object below is made: a process can hold only one, and runRow
    // may create its own.
    if (qEnvironmentVariableIsSet(kChildMarker))
        return runRow(argc, argv);

    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    QStringList names = QCoreApplication::arguments().mid(1);
    const std::optional<std::pair<int, int>> share = shareOfRows();
    if (!share) {
        std::fprintf(stderr, "%s takes K/N, 1 <= K <= N\n", kShareVariable);
        return 1;
    }
    const auto [shareNumber, shareCount] = *share;
    const QStringList rows = listRows(program);
    if (rows.isEmpty())
        return 1;

    int failed = 0;
    int ran = 0;
    int matching = 0;
    for (const QString &row : rows) {
        if (!chosen(row, names))
            continue;
        // `matching` counts each row that fits the names, whichever share takes it, so the shares
        // never overlap. With 2/3 the rows at 0-based places 1, 4, 7 and so on run here.
        if (matching++ % shareCount != shareNumber - 1)
            continue;
        ++ran;
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        // This folder is also the child's XDG_RUNTIME_DIR, which has to be open to its owner
        // alone.
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess child;
        child.setProcessEnvironment(childEnvironment(home.path()));
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // No shell is involved, so a row name with spaces arrives as one argument.
        child.start(program, {row});
        const bool ended = child.waitForFinished(kRowLimitMs);
        if (!ended)
            child.kill(), child.waitForFinished();
        // The exit code means something only after a normal exit, so a crash is tested for first.
        // A child that could not be started counts as failed too.
        const bool passed
            = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        if (!passed) {
            ++failed;
            std::fprintf(stdout, "FAIL!  : row %s %s\n", qPrintable(row),
                ended ? "failed or crashed" : "did not end in time");
        }
        // The children write directly to the same output; flushing keeps the parent's lines in
        // their place among them.
        std::fflush(stdout);
    }
    if (shareCount > 1)
        std::fprintf(
            stdout, "Journeys: share %d of %d of %d rows\n", shareNumber, shareCount, matching);
    std::fprintf(stdout, "Journeys: %d rows run apart, %d failed\n", ran, failed);
    // A run without any row fails, so a mistyped name does not pass as success.
    return ran == 0 ? 1 : failed;
}

} // namespace zq::test
