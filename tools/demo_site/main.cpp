// demo_site [--email E] [--password P] [PROGRAM [ARGUMENT...]]
//
// Runs the local demo tournament site on a free loopback port and prints its
// address and the account to sign in with, each on a line of its own:
//   demo site: http://127.0.0.1:<port>
//   demo account: <e-mail> <password>
// then one line per request (method, route, status). The password is made
// afresh for each run unless --password gives one.
//
// With PROGRAM (the built host), it starts the program on the site, with a
// preference folder of its own that goes when the run ends, and ends when
// the program ends, with its exit code. The program's settings live under
// that folder's XDG_CONFIG_HOME, and it is given no session bus, so no
// credential store answers and its sign-in stays in that folder too: the
// user's own preferences and sign-in are not touched. The program's own
// debug line for each request is left out, since the site's line stands
// for it; the developer's own logging rules, in QT_LOGGING_RULES,
// QT_LOGGING_CONF or their qtlogging.ini, still show it when they ask for
// it. Without PROGRAM the site runs until it is stopped.
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cstdio>

#include "demo_site.h"

using zq::demo::DemoSite;

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QProcessEnvironment programEnvironment(const QString &folder, const QString &site)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=%1/no-session-bus").arg(folder));
    // The demo site is the default site, and so also the directory of sites.
    environment.insert(QStringLiteral("ZQ_DEFAULT_SITE"), site);
    environment.remove(QStringLiteral("ZQ_DIRECTORY_REGISTRATION_ENDPOINT"));
    // Loopback never goes through a proxy.
    for (const char *variable : {"no_proxy", "NO_PROXY"}) {
        const QString name = QString::fromLatin1(variable);
        const QString before = environment.value(name);
        environment.insert(name,
            before.isEmpty() ? QStringLiteral("127.0.0.1,localhost")
                             : before + QStringLiteral(",127.0.0.1,localhost"));
    }
    return environment;
}

// The logging rules of the program's configuration folder: its HTTP
// client's line for each request is off, as the site writes one for each.
// Rules of this file give way to every rule the developer sets elsewhere
// (the environment's come after it), and the developer's own qtlogging.ini,
// which the program no longer finds under its own folder, follows in the
// same file, so that its rules come after this one.
bool writeLoggingRules(const QString &configFolder)
{
    QByteArray rules = "[Rules]\nzq.http.debug=false\n";
    const QString own = QStandardPaths::locate(
        QStandardPaths::GenericConfigLocation, QStringLiteral("QtProject/qtlogging.ini"));
    QFile ownRules(own);
    if (!own.isEmpty() && ownRules.open(QIODevice::ReadOnly))
        rules += '\n' + ownRules.readAll();
    QFile file(configFolder + QStringLiteral("/QtProject/qtlogging.ini"));
    return QDir(configFolder).mkpath(QStringLiteral("QtProject")) && file.open(QIODevice::WriteOnly)
        && file.write(rules) == rules.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("The local demo tournament site, optionally with a program on it."));
    options.addHelpOption();
    const QCommandLineOption email(QStringLiteral("email"),
        QStringLiteral("The demo account's e-mail address."), QStringLiteral("address"),
        QStringLiteral("jana.novakova@example.org"));
    const QCommandLineOption password(QStringLiteral("password"),
        QStringLiteral("The demo account's password (new for each run by default)."),
        QStringLiteral("password"));
    options.addOption(email);
    options.addOption(password);
    options.addPositionalArgument(QStringLiteral("program"),
        QStringLiteral("The program to start on the site, and its arguments."));
    // Whatever follows the program's name is the program's.
    options.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    options.process(application);

    const QString accountPassword
        = options.isSet(password) ? options.value(password) : DemoSite::randomPassword();
    DemoSite site(options.value(email), accountPassword);
    if (!site.listen()) {
        std::fputs("demo_site: cannot listen on 127.0.0.1\n", stderr);
        return 1;
    }
    QObject::connect(
        &site, &DemoSite::requestAnswered, &site, [](const QString &line) { say(line); });
    say(QStringLiteral("demo site: %1").arg(site.address()));
    say(QStringLiteral("demo account: %1 %2").arg(site.email(), site.password()));

    QStringList command = options.positionalArguments();
    if (command.isEmpty())
        return application.exec();

    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zenqua-demo-XXXXXX"));
    if (!folder.isValid()) {
        std::fputs("demo_site: cannot make the preference folder\n", stderr);
        return 1;
    }
    for (const char *sub : {"config", "data", "cache"})
        QDir(folder.path()).mkpath(QString::fromLatin1(sub));
    if (!writeLoggingRules(folder.path() + QStringLiteral("/config"))) {
        std::fputs("demo_site: cannot write the program's logging rules\n", stderr);
        return 1;
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setInputChannelMode(QProcess::ForwardedInputChannel);
    program.setProcessEnvironment(programEnvironment(folder.path(), site.address()));
    program.setProgram(command.takeFirst());
    program.setArguments(command);
    int exitCode = 0;
    QObject::connect(&program, &QProcess::finished, &application,
        [&exitCode](int code, QProcess::ExitStatus status) {
            exitCode = status == QProcess::NormalExit ? code : 1;
            QCoreApplication::quit();
        });
    QObject::connect(&program, &QProcess::errorOccurred, &application,
        [&program, &exitCode](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            std::fputs(
                qPrintable(QStringLiteral("demo_site: cannot start %1\n").arg(program.program())),
                stderr);
            exitCode = 1;
            QCoreApplication::quit();
        });
    program.start();
    application.exec();
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        program.waitForFinished(5000);
    }
    return exitCode;
}
