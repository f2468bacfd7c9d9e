/*
 * Checks the desktop plugins through the replies they give on their message channels. Four of the
 * tests register a single plugin on a BareEngine and send it method calls, each of which blocks
 * until the reply is in or the wait runs out. The fifth starts the built program twice and watches
 * a link pass from the second process to the first. main() has to set the plugin path before the
 * application object exists, because the geolocation test depends on it.
 */
#include <QtCore/QCborArray>
#include <QtCore/QCborMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "app_links/app_links_plugin.h"
#include "file_selector/file_selector_plugin.h"
#include "engine/engine_api.h"
#include "engine/method_channel.h"
#include "geolocation/geolocation_plugin.h"
#include "tests/support/wait_until.h"
#include "url_launcher/url_launcher_plugin.h"

namespace {

// An engine that runs no application: enough for plugins to register on.
class BareEngine
{
public:
    // The pointers are taken from the member strings, not from the parameter, so they point into
    // storage that lives as long as the engine. The strings must not change once the list is
    // filled.
    explicit BareEngine(std::vector<std::string> arguments = {})
        : m_arguments(std::move(arguments))
    {
        for (const auto &a : m_arguments)
            m_pointers.push_back(a.c_str());
        ZqEngineProject project{};
        project.app_library_path = "none/app.so";
        project.argument_count = static_cast<int>(m_pointers.size());
        project.arguments = m_pointers.empty() ? nullptr : m_pointers.data();
        m_engine = ZqEngineCreate(&project);
    }
    // The destructor body runs before the members go, so the argument strings outlive the engine.
    ~BareEngine() { ZqEngineDestroy(m_engine); }
    ZqPluginRegistrarRef registrar(const char *name)
    {
        return ZqEngineGetPluginRegistrar(m_engine, name);
    }

    // Turns the asynchronous channel into a plain call: the callback fills `reply` while waitUntil
    // waits for it. After 10 seconds without an answer the caller gets the error "no_answer",
    // which fails a test's checks instead of stalling the run.
    zq::MethodReply call(const QString &channel, const QString &method, const QCborValue &args = {})
    {
        zq::MethodChannel client(ZqEngineGetMessenger(m_engine), channel);
        std::optional<zq::MethodReply> reply;
        client.invokeMethod(method, args, [&](const zq::MethodReply &r) { reply = r; });
        // Never hangs: every method answers within the wait.
        if (!zq::test::waitUntil([&] { return reply.has_value(); }, 10000)) {
            return zq::MethodReply::error(QStringLiteral("no_answer"));
        }
        return *reply;
    }

private:
    std::vector<std::string> m_arguments;
    std::vector<const char *> m_pointers;
    ZqEngineRef m_engine = nullptr;
};

QCborMap url(const QString &address)
{
    return QCborMap{{QStringLiteral("url"), address}};
}

} // namespace

class PluginsTest : public QObject
{
    Q_OBJECT
private slots:
    void urlLauncherOpensOnlyWebAddresses_data();
    void urlLauncherOpensOnlyWebAddresses();
    void geolocationWithoutSourceSaysDisabled();
    void fileSelectionAnswersThePathOrNone();
    void appLinksGiveTheStartLink();
    void secondStartHandsItsLinkOver();
};

void PluginsTest::urlLauncherOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("canLaunch");
    QTest::newRow("https") << "https://example.org/tournament?id=3" << true;
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("not an address") << "not an address" << false;
}

void PluginsTest::urlLauncherOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, canLaunch);
    BareEngine engine;
    UrlLauncherPluginRegisterWithRegistrar(engine.registrar("UrlLauncherPlugin"));
    const zq::MethodReply reply = engine.call("zenqua/url_launcher", "canLaunch", url(address));
    QVERIFY(reply.isSuccess());
    QCOMPARE(reply.value.toBool(), canLaunch);
    // launch is tried on the refused rows alone, since an accepted address would go to the desktop
    // of the machine that runs the test. A refusal is a successful reply holding false, not an
    // error.
    if (!canLaunch) {
        // Refused before anything is handed to the desktop.
        const zq::MethodReply launched = engine.call("zenqua/url_launcher", "launch", url(address));
        QVERIFY(launched.isSuccess());
        QCOMPARE(launched.value.toBool(), false);
    }
}

void PluginsTest::geolocationWithoutSourceSaysDisabled()
{
    // main() points Qt at an empty plugin folder: no position source exists.
    BareEngine engine;
    GeolocationPluginRegisterWithRegistrar(engine.registrar("GeolocationPlugin"));
    const auto enabled = engine.call("zenqua/geolocation", "isLocationServiceEnabled");
    QVERIFY(enabled.isSuccess());
    QCOMPARE(enabled.value.toBool(), false);
    QCOMPARE(engine.call("zenqua/geolocation", "checkPermission").value.toInteger(), 4);
    // Asking for permission must give the same answer as checking it when there is no source.
    QCOMPARE(engine.call("zenqua/geolocation", "requestPermission").value.toInteger(), 4);
    // Unlike the calls above, which succeed with a value, a position that cannot be had comes back
    // as an error with a code.
    const auto position = engine.call("zenqua/geolocation", "getCurrentPosition");
    QCOMPARE(position.kind, zq::MethodReply::Kind::Error);
    QCOMPARE(position.errorCode, QStringLiteral("location_services_disabled"));
}

void PluginsTest::fileSelectionAnswersThePathOrNone()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("code.png");
    QFile file(picture);
    // The file stays empty: it only has to exist for a dialog in ExistingFile mode to accept it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    BareEngine engine;
    FileSelectorPluginRegisterWithRegistrar(engine.registrar("FileSelectorPlugin"));
    // The type filter: the label without brackets, extensions reduced to
    // letters and digits so that they cannot widen the filter.
    const QCborMap arguments{{QStringLiteral("label"), QStringLiteral("Pictures (QR)")},
        {QStringLiteral("extensions"), QCborArray{"png", "j*pg", "*"}}};
    // What the dialog showed, asserted once the call is back: an assertion in
    // the timer's callback would leave the dialog open, and the call waiting.
    struct Shown
    {
        bool dialog = false;
        QStringList nameFilters;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    };
    // The timer is set before the call because the call does not return until the dialog is
    // answered. It fires once the call lets events run, waits for a visible dialog, notes what it
    // shows and then passes it to `answer`.
    auto openDialog = [&](Shown &shown, std::function<void(QFileDialog *)> answer) {
        QTimer::singleShot(0, [&, answer] {
            QFileDialog *dialog = nullptr;
            shown.dialog = zq::test::waitUntil(
                [&] {
                    // The plugin hands out no pointer to its dialog, so it is looked for among the
                    // application's top-level widgets.
                    for (QWidget *w : QApplication::topLevelWidgets()) {
                        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                            dialog = d;
                    }
                    return dialog != nullptr;
                },
                10000);
            // `shown.dialog` is false by now, and the check after the call reports it.
            if (!dialog)
                return;
            shown.nameFilters = dialog->nameFilters();
            shown.fileMode = dialog->fileMode();
            answer(dialog);
        });
        return engine.call("zenqua/file_selector", "openFile", arguments);
    };

    Shown toChoose;
    const zq::MethodReply chosen = openDialog(toChoose, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        dialog->selectFile(picture);
        // accept() is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(toChoose.dialog);
    // "Pictures (QR)" loses its brackets, "j*pg" becomes jpg, and "*" has no letter or digit left,
    // so it adds no pattern.
    QCOMPARE(toChoose.nameFilters, QStringList{"Pictures QR (*.png *.jpg)"});
    QCOMPARE(toChoose.fileMode, QFileDialog::ExistingFile);
    QVERIFY(chosen.isSuccess());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QFileInfo(chosen.value.toString()).canonicalFilePath(),
        QFileInfo(picture).canonicalFilePath());

    Shown toCancel;
    const zq::MethodReply cancelled
        = openDialog(toCancel, [](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(toCancel.dialog);
    QCOMPARE(toCancel.nameFilters, QStringList{"Pictures QR (*.png *.jpg)"});
    QCOMPARE(toCancel.fileMode, QFileDialog::ExistingFile);
    // Cancelling is a successful reply with a null value, so a caller can tell it from a failure.
    QVERIFY(cancelled.isSuccess());
    QVERIFY(cancelled.value.isNull());
}

void PluginsTest::appLinksGiveTheStartLink()
{
    // The process id in the relay's name keeps test runs going on at the same time apart.
    qputenv("ZQ_APP_LINKS_RELAY",
        "zenqua-plugins-test-" + QByteArray::number(QCoreApplication::applicationPid()));
    {
        // The flag before the link must be passed over, and the second address inside the query
        // must stay part of the link. The inner block ends this engine before the next one
        // registers under the same relay name.
        BareEngine engine(
            {"--verbose", "https://club.example/tournament?id=12&website=https://club.example"});
        AppLinksPluginRegisterWithRegistrar(engine.registrar("AppLinksPlugin"));
        const auto link = engine.call("zenqua/app_links", "getInitialLink");
        QVERIFY(link.isSuccess());
        QCOMPARE(link.value.toString(),
            QStringLiteral("https://club.example/tournament?id=12&website=https://club.example"));
    }
    {
        // Neither a file address nor a flag counts as a start link, so the reply is null.
        BareEngine engine({"file:///tmp/x", "--flag"});
        AppLinksPluginRegisterWithRegistrar(engine.registrar("AppLinksPlugin"));
        QVERIFY(engine.call("zenqua/app_links", "getInitialLink").value.isNull());
    }
}

// Both processes get the same environment, and with it the same relay name, which is how the
// second start finds the first.
void PluginsTest::secondStartHandsItsLinkOver()
{
    const QString program = qEnvironmentVariable("ZQ_TEST_BUNDLE_DIR") + "/zenqua";
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("ZQ_APP_LINKS_RELAY",
        "zenqua-handover-test-" + QString::number(QCoreApplication::applicationPid()));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    // The first start listens once its plugins are registered.
    QVERIFY(zq::test::waitUntil(
        [&] {
            // The relay shows up as a file in the temporary folder. Starting the second process
            // before it exists would leave nobody to take the link.
            return first.state() == QProcess::Running
                && QFile::exists(QDir::tempPath() + "/" + env.value("ZQ_APP_LINKS_RELAY"));
        },
        20000));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {"https://club.example/tournament?id=5&website=https://club.example"});
    QVERIFY(second.waitForFinished(20000));
    // The second start must end by itself, and without an error, once its link is delivered.
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(zq::test::waitUntil(
        [&] { return first.readAllStandardError().contains("handed over its link"); }, 10000));
    // Taking over a link must not end the first start.
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    // Gives the program up to 10 seconds to quit in order, as the destructor of QProcess kills one
    // that still runs.
    first.waitForFinished(10000);
}

int main(int argc, char **argv)
{
    QTemporaryDir noPlugins;
    // Set before QApplication is made, which already loads plugins. The folder is declared first
    // so that it outlives the application.
    qputenv("QT_PLUGIN_PATH", noPlugins.path().toUtf8());
    QApplication app(argc, argv);
    PluginsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_plugins.moc"
