/*
 * Tests the engine through its C interface, and method channels over a standalone messenger. A
 * test that needs an application fills a Project, creates an engine from the struct it yields and
 * then a view controller; that last step loads the library and runs its entry routine, so load
 * errors show up there. If it fails, the controller is null and the test destroys the engine
 * itself; if it succeeds, the test destroys just the controller. Channel replies and frame
 * callbacks come later, so tests wait for them with waitUntil.
 */
#include <QtCore/QCborMap>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "engine/engine_api.h"
#include "engine/method_channel.h"
#include "tests/support/wait_until.h"

namespace {

// Owns the strings that the C struct merely points into, so it must outlive the use of what get()
// returns.
struct Project
{
    std::string app;
    std::string entry;
    std::vector<std::string> arguments;
    std::vector<const char *> pointers;

    // Each call rebuilds the pointer list, so a struct from an earlier call must not be used for
    // its arguments any more. Three arguments give a count of 3 and an array of three C strings;
    // none give 0 and a null pointer.
    ZqEngineProject get()
    {
        pointers.clear();
        for (const auto &a : arguments)
            pointers.push_back(a.c_str());
        ZqEngineProject p{};
        p.assets_path = "engine_fixture/assets";
        p.icu_data_path = "engine_fixture/icudtl.dat";
        p.app_library_path = app.c_str();
        p.entry_point = entry.c_str();
        p.argument_count = static_cast<int>(pointers.size());
        p.arguments = pointers.empty() ? nullptr : pointers.data();
        return p;
    }
};

// Captures what the engine writes to standard error while it runs `work`.
template <typename Work>
QByteArray captureStderr(Work work)
{
    QTemporaryFile file;
    file.open();
    // Text buffered earlier must go to the real standard error, not into the file.
    fflush(stderr);
    // The duplicate keeps the real standard error reachable while descriptor 2 points at the file.
    // Working on the descriptor also catches output that does not pass through the C stream.
    const int saved = dup(2);
    dup2(file.handle(), 2);
    work();
    // Without this flush, text still buffered from `work` would come out after the switch back and
    // be absent from the result.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Descriptor 2 shared its offset with the file, so the position now stands after the written
    // text.
    file.seek(0);
    return file.readAll();
}

} // namespace

// QTest runs the private slots in declaration order; the one ending in _data is no test itself but
// fills the table for its namesake.
class EngineTest : public QObject
{
    Q_OBJECT
private slots:
    void runsTheEntryRoutineOfARelativeLibrary();
    void relativePathsIgnoreTheWorkingDirectory();
    void refusesMissingOrBrokenApplications_data();
    void refusesMissingOrBrokenApplications();
    void keepsArgumentsForPlugins();
    void channelRoundTrip();
    void droppedResponderAnswers();
    void nextFrameCallbackFiresOnce();
};

void EngineTest::runsTheEntryRoutineOfARelativeLibrary()
{
    Project project{"engine_fixture/app.so", "", {}, {}};
    const ZqEngineProject p = project.get();
    ZqEngineRef engine = ZqEngineCreate(&p);
    QVERIFY(engine);
    ZqViewControllerRef controller = ZqViewControllerCreate(640, 480, engine);
    QVERIFY(controller);
    QCOMPARE(ZqViewControllerGetEngine(controller), engine);
    auto *view = static_cast<QWidget *>(ZqViewGetWindow(ZqViewControllerGetView(controller)));
    QVERIFY(view);
    // The entry routine adds one to this property, and an unset property reads as 0, so 1 means it
    // ran exactly once and on this very view.
    QCOMPARE(view->property("fixture_entry_ran").toInt(), 1);
    ZqViewControllerDestroy(controller);
}

void EngineTest::relativePathsIgnoreTheWorkingDirectory()
{
    // A library planted in the working directory under the project's relative
    // name must not be what runs.
    QTemporaryDir planted;
    QVERIFY(QDir().mkpath(planted.filePath("data")));
    // The planted copy is a working application, so a lookup in the working directory would
    // produce a controller and fail the test.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/engine_fixture/app.so",
        planted.filePath("data/app.so")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted.path()));
    Project project{"data/app.so", "", {}, {}};
    const ZqEngineProject p = project.get();
    ZqEngineRef engine = ZqEngineCreate(&p);
    ZqViewControllerRef controller = nullptr;
    captureStderr([&] { controller = ZqViewControllerCreate(100, 100, engine); });
    // Restored before the check, since a failing QVERIFY returns at once and would leave later
    // tests in a directory that is being removed.
    QDir::setCurrent(before);
    QVERIFY(!controller);
    QVERIFY(ZqEngineDestroy(engine));
}

void EngineTest::refusesMissingOrBrokenApplications_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("missing") << "engine_fixture/absent.so"
                             << "" << QByteArray("not found");
    // An empty entry name falls back to 'main', which is why the message names it.
    QTest::newRow("no entry routine") << "engine_fixture/no_entry.so"
                                      << "" << QByteArray("no entry routine 'main'");
    QTest::newRow("named entry missing") << "engine_fixture/app.so"
                                         << "start" << QByteArray("no entry routine 'start'");
    QTest::newRow("not a library") << "engine_test"
                                   << "" << QByteArray("cannot load");
}

void EngineTest::refusesMissingOrBrokenApplications()
{
    QFETCH(QString, library);
    QFETCH(QString, entry);
    QFETCH(QByteArray, expected);
    Project project{library.toStdString(), entry.toStdString(), {}, {}};
    const ZqEngineProject p = project.get();
    ZqEngineRef engine = ZqEngineCreate(&p);
    // A bad library does not stop the engine from being created; the refusal comes with the
    // controller.
    QVERIFY(engine);
    ZqViewControllerRef controller = nullptr;
    const QByteArray written
        = captureStderr([&] { controller = ZqViewControllerCreate(100, 100, engine); });
    QVERIFY(!controller);
    // Exactly one line is allowed, so an extra message fails the test even when the expected text
    // is there.
    QCOMPARE(written.count('\n'), 1);
    QVERIFY2(written.contains(expected), written.constData());
    QVERIFY(ZqEngineDestroy(engine));
}

void EngineTest::keepsArgumentsForPlugins()
{
    Project project{
        "engine_fixture/app.so", "", {"https://example.org/tournament?id=4", "", "zweite"}, {}};
    const ZqEngineProject p = project.get();
    ZqEngineRef engine = ZqEngineCreate(&p);
    project.arguments.clear(); // the engine keeps its own copies
    QCOMPARE(ZqEngineGetArgumentCount(engine), 3);
    QCOMPARE(QByteArray(ZqEngineGetArgument(engine, 0)),
        QByteArray("https://example.org/tournament?id=4"));
    // The empty argument must keep its place and not end the list; otherwise "zweite" would not be
    // at index 2.
    QCOMPARE(QByteArray(ZqEngineGetArgument(engine, 1)), QByteArray(""));
    QCOMPARE(QByteArray(ZqEngineGetArgument(engine, 2)), QByteArray("zweite"));
    // One past the end gives null, which sets it apart from the empty string at index 1.
    QVERIFY(!ZqEngineGetArgument(engine, 3));
    QVERIFY(ZqEngineDestroy(engine));
}

void EngineTest::channelRoundTrip()
{
    ZqMessengerRef messenger = ZqMessengerCreateStandalone();
    {
        zq::MethodChannel plugin(messenger, QStringLiteral("test/plugin"));
        plugin.setMethodCallHandler(
            [](const zq::MethodCall &call, zq::MethodChannel::Responder respond) {
                if (call.method == QLatin1String("double")) {
                    respond(zq::MethodReply::success(call.arguments.toInteger() * 2));
                } else if (call.method == QLatin1String("fail")) {
                    respond(zq::MethodReply::error(QStringLiteral("broken"),
                        QStringLiteral("it broke"), QCborMap{{QStringLiteral("n"), 7}}));
                } else {
                    respond(zq::MethodReply::notImplemented());
                }
            });
        // Shares the name of the plugin channel but sets no handler; it is just the sending side.
        zq::MethodChannel app(messenger, QStringLiteral("test/plugin"));
        QList<zq::MethodReply> replies;
        bool synchronous = true;
        app.invokeMethod(
            QStringLiteral("double"), 21, [&](const zq::MethodReply &r) { replies << r; });
        app.invokeMethod(
            QStringLiteral("fail"), {}, [&](const zq::MethodReply &r) { replies << r; });
        app.invokeMethod(
            QStringLiteral("other"), {}, [&](const zq::MethodReply &r) { replies << r; });
        // No handler is registered under this name, so the fourth reply has to come from the
        // channel code itself.
        zq::MethodChannel nobody(messenger, QStringLiteral("test/nobody"));
        nobody.invokeMethod(
            QStringLiteral("x"), {}, [&](const zq::MethodReply &r) { replies << r; });
        // True while none of the four calls has been answered yet.
        synchronous = replies.isEmpty();
        QVERIFY(synchronous); // replies never arrive from inside the send
        QVERIFY(zq::test::waitUntil([&] { return replies.size() == 4; }));
        QVERIFY(replies[0].isSuccess());
        // The handler doubles the 21 that was sent. The indices rely on replies arriving in the
        // order of the calls.
        QCOMPARE(replies[0].value.toInteger(), 42);
        QCOMPARE(replies[1].kind, zq::MethodReply::Kind::Error);
        QCOMPARE(replies[1].errorCode, QStringLiteral("broken"));
        QCOMPARE(replies[1].errorMessage, QStringLiteral("it broke"));
        QCOMPARE(replies[1].errorDetails.toMap().value(QStringLiteral("n")).toInteger(), 7);
        QCOMPARE(replies[2].kind, zq::MethodReply::Kind::NotImplemented);
        QCOMPARE(replies[3].kind, zq::MethodReply::Kind::NotImplemented);
    }
    // Garbage never decodes as a success.
    QCOMPARE(
        zq::decodeMethodReply(QByteArray("\xff\x00", 2)).errorCode, QStringLiteral("bad_reply"));
    QVERIFY(!zq::decodeMethodCall(QByteArray("nonsense")));
    // The channels above live in an inner scope so that they are gone before their messenger.
    ZqMessengerDestroyStandalone(messenger);
}

void EngineTest::droppedResponderAnswers()
{
    ZqMessengerRef messenger = ZqMessengerCreateStandalone();
    {
        // The service keeps its responders for a while and ends without
        // calling them, as a plugin does that goes with a call pending.
        QList<zq::MethodChannel::Responder> kept;
        zq::MethodChannel plugin(messenger, QStringLiteral("test/plugin"));
        plugin.setMethodCallHandler(
            [&kept](const zq::MethodCall &call, zq::MethodChannel::Responder respond) {
                // For "drop" the responder is not moved anywhere and dies when the handler
                // returns; for "keep" it lives on in the list.
                if (call.method == QLatin1String("keep"))
                    kept << std::move(respond);
            });
        zq::MethodChannel app(messenger, QStringLiteral("test/plugin"));
        QList<zq::MethodReply> replies;
        app.invokeMethod(
            QStringLiteral("keep"), {}, [&](const zq::MethodReply &r) { replies << r; });
        app.invokeMethod(
            QStringLiteral("drop"), {}, [&](const zq::MethodReply &r) { replies << r; });
        // Just the "drop" call can have been answered here, as the other responder is still held.
        QVERIFY(zq::test::waitUntil([&] { return replies.size() == 1; }));
        QCOMPARE(kept.size(), 1);
        // Destroying the kept responder is what triggers the second answer.
        kept.clear();
        QVERIFY(zq::test::waitUntil([&] { return replies.size() == 2; }));
        for (const zq::MethodReply &reply : replies) {
            QCOMPARE(reply.kind, zq::MethodReply::Kind::Error);
            QCOMPARE(reply.errorCode, QStringLiteral("no_answer"));
        }
    }
    ZqMessengerDestroyStandalone(messenger);
}

void EngineTest::nextFrameCallbackFiresOnce()
{
    Project project{"engine_fixture/app.so", "", {}, {}};
    const ZqEngineProject p = project.get();
    ZqEngineRef engine = ZqEngineCreate(&p);
    ZqViewControllerRef controller = ZqViewControllerCreate(320, 240, engine);
    QVERIFY(controller);
    int calls = 0;
    // The callback is a plain function pointer, so the counter travels through the context pointer
    // and has to outlive the controller.
    ZqEngineSetNextFrameCallback(
        engine, [](void *c) { ++*static_cast<int *>(c); }, &calls);
    ZqViewControllerForceRedraw(controller); // hidden view: laid out, ready to paint
    QVERIFY(zq::test::waitUntil([&] { return calls == 1; }));
    // A second redraw and then showing the window give the engine further chances to call back;
    // the count must stay at 1.
    ZqViewControllerForceRedraw(controller);
    auto *view = static_cast<QWidget *>(ZqViewGetWindow(ZqViewControllerGetView(controller)));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Lets events still queued run first, so that a late second call would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    ZqViewControllerDestroy(controller);
}

// Creates the QApplication that the widgets need before running the slots.
QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
