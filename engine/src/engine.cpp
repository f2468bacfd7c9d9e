/*
 * Implements the engine's C interface over its internal structs. A project is copied into an
 * engine, and a view controller then takes that engine over, loads the application and runs it in
 * a new widget. The engine owns its messenger and plugin registrars and points back to its
 * controller; that back pointer decides whether it may be destroyed alone or given a view. The
 * state is not locked.
 */
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <iostream>

#include "app_loader.h"
#include "engine/method_channel.h"
#include "engine_internal.h"
#include "project_paths.h"

namespace {

// Set just before an entry routine runs and kept after it returns, until that engine ends or
// another controller is created.
ZqEngine_ *g_running = nullptr;

// A null text reads as empty, since std::string must not be built from a null pointer.
std::string toString(const char *text)
{
    return text ? std::string(text) : std::string();
}

} // namespace

ZqEngine_::~ZqEngine_()
{
    // Plugins are torn down in the destructor's body, while the messenger member still exists, so
    // a kept method channel can still remove its handler. Each registrar's handler runs before its
    // kept state is released.
    for (auto &[name, registrar] : registrars) {
        if (registrar->onDestroyed)
            registrar->onDestroyed(registrar.get());
        registrar->keptState.clear();
    }
    registrars.clear();
    if (g_running == this)
        g_running = nullptr;
}

void ZqEngine_::frameRendered()
{
    ZqVoidCallback callback = nextFrame;
    void *context = nextFrameContext;
    if (!callback)
        return;
    // The callback runs once; a host that wants another frame sets it again.
    nextFrame = nullptr;
    nextFrameContext = nullptr;
    // Deferred to the event loop, so the callback never runs inside this call. It is bound to the
    // messenger's context and is dropped if the engine ends first.
    QTimer::singleShot(0, messenger.context.get(), [callback, context] { callback(context); });
}

extern "C" {

// Copies the texts, so the caller may free the project afterwards. A missing application library
// is not noticed here; it makes ZqViewControllerCreate fail.
ZqEngineRef ZqEngineCreate(const ZqEngineProject *project)
{
    if (!project)
        return nullptr;
    auto engine = std::make_unique<ZqEngine_>();
    const std::string base = zq::engine::executableDirectory();
    engine->project.assetsPath = zq::engine::resolveAgainst(toString(project->assets_path), base);
    engine->project.icuDataPath
        = zq::engine::resolveAgainst(toString(project->icu_data_path), base);
    engine->project.appLibraryPath
        = zq::engine::resolveAgainst(toString(project->app_library_path), base);
    engine->project.entryPoint = toString(project->entry_point);
    // A null argument array gives no arguments, whatever the count says.
    for (int i = 0; i < project->argument_count && project->arguments; ++i) {
        engine->project.arguments.push_back(toString(project->arguments[i]));
    }
    engine->project.reservedOption1 = project->reserved_option_1;
    engine->project.reservedOption2 = project->reserved_option_2;
    return engine.release();
}

bool ZqEngineDestroy(ZqEngineRef engine)
{
    // An engine with a controller is refused, because the controller owns it and would delete it
    // again.
    if (!engine || engine->controller)
        return false;
    delete engine;
    return true;
}

ZqMessengerRef ZqEngineGetMessenger(ZqEngineRef engine)
{
    return engine ? &engine->messenger : nullptr;
}

ZqPluginRegistrarRef ZqEngineGetPluginRegistrar(ZqEngineRef engine, const char *plugin_name)
{
    if (!engine || !plugin_name)
        return nullptr;
    // The first request for a name inserts an empty slot that is filled below; later requests
    // return the same registrar. The pointer stays valid until the engine ends.
    auto &slot = engine->registrars[plugin_name];
    if (!slot) {
        slot = std::make_unique<ZqPluginRegistrar_>();
        slot->engine = engine;
        slot->name = plugin_name;
    }
    return slot.get();
}

void ZqEngineSetNextFrameCallback(ZqEngineRef engine, ZqVoidCallback callback, void *context)
{
    if (!engine)
        return;
    // There is one slot: a new callback replaces one still waiting, and null cancels it.
    engine->nextFrame = callback;
    engine->nextFrameContext = context;
}

void ZqEngineReloadSystemFonts(ZqEngineRef engine)
{
    if (!engine || !engine->controller || !engine->controller->view.widget)
        return;
    // Qt re-reads fonts per widget on a font change: tell every widget of the
    // view and draw again.
    QWidget *view = engine->controller->view.widget;
    QEvent change(QEvent::ApplicationFontChange);
    QApplication::sendEvent(view, &change);
    // findChildren also returns nested descendants, but not the view itself, which got the event
    // above.
    for (QWidget *child : view->findChildren<QWidget *>())
        QApplication::sendEvent(child, &change);
    view->update();
}

int ZqEngineGetArgumentCount(ZqEngineRef engine)
{
    return engine ? static_cast<int>(engine->project.arguments.size()) : 0;
}

const char *ZqEngineGetArgument(ZqEngineRef engine, int index)
{
    if (!engine || index < 0 || index >= static_cast<int>(engine->project.arguments.size()))
        return nullptr;
    return engine->project.arguments[static_cast<size_t>(index)].c_str();
}

ZqViewControllerRef ZqViewControllerCreate(int width, int height, ZqEngineRef engine)
{
    // The view is a QWidget, so a QApplication must already exist; a plain QGuiApplication is not
    // enough.
    if (!engine || engine->controller
        || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        return nullptr;
    }
    // Loading comes before anything is taken over, so on failure the engine is unchanged and still
    // the caller's.
    const zq::engine::LoadedApp app
        = zq::engine::loadApplication(engine->project.appLibraryPath, engine->project.entryPoint);
    if (!app.entry) {
        std::fprintf(stderr, "engine: %s\n", app.error.c_str());
        return nullptr;
    }
    auto *controller = new ZqViewController_{};
    controller->engine.reset(engine);
    engine->controller = controller;
    auto *widget = new ZqViewWidget(engine);
    const qreal ratio = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->devicePixelRatio()
        : 1.0;
    // Turns physical pixels into Qt's device-independent ones: a width of 1280 at ratio 2 becomes
    // 640. The result is at least 1.
    widget->resize(qMax(1, qRound(width / ratio)), qMax(1, qRound(height / ratio)));
    controller->view.widget = widget;

    // Must be set, with the widget in place, before the entry routine runs: the application finds
    // its engine and root widget through it.
    g_running = engine;
    // The controller is returned only after this call, so an entry routine that ran its own event
    // loop would hold up the host. Its return value is not used.
    app.entry();
    return controller;
}

void ZqViewControllerDestroy(ZqViewControllerRef controller)
{
    if (!controller)
        return;
    // The widget may already be gone, for example deleted with its parent window; the QPointer is
    // then null.
    if (controller->view.widget) {
        // Detached first, so that the widget no longer refers to the engine while it is being
        // destroyed.
        controller->view.widget->detachEngine();
        delete controller->view.widget.data();
    }
    // Cleared before the engine ends, so a plugin's destruction handler that asks for the view
    // gets null.
    controller->engine->controller = nullptr;
    delete controller; // ends the engine it owns
}

ZqEngineRef ZqViewControllerGetEngine(ZqViewControllerRef controller)
{
    return controller ? controller->engine.get() : nullptr;
}

ZqViewRef ZqViewControllerGetView(ZqViewControllerRef controller)
{
    return controller && controller->view.widget ? &controller->view : nullptr;
}

void ZqViewControllerForceRedraw(ZqViewControllerRef controller)
{
    if (controller && controller->view.widget)
        controller->view.widget->renderFrame();
}

bool ZqViewControllerHandleTopLevelWindowProc(
    ZqViewControllerRef controller, ZqNativeWindow, uint32_t, uintptr_t, intptr_t, intptr_t *result)
{
    // Qt delivers the top-level window's events to the view itself; nothing
    // needs to be intercepted here.
    if (result)
        *result = 0;
    (void)controller;
    return false;
}

ZqNativeWindow ZqViewGetWindow(ZqViewRef view)
{
    return view && view->widget ? static_cast<QWidget *>(view->widget.data()) : nullptr;
}

uint32_t ZqGetDpiForMonitor(ZqNativeMonitor monitor)
{
    auto *screen = static_cast<QScreen *>(monitor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    // A logical 96 DPI at ratio 1.5 gives 144, which is 150 %.
    return static_cast<uint32_t>(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

void ZqResyncOutputStreams(void)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::ios::sync_with_stdio(true);
}

ZqMessengerRef ZqPluginRegistrarGetMessenger(ZqPluginRegistrarRef registrar)
{
    return registrar ? &registrar->engine->messenger : nullptr;
}

ZqEngineRef ZqPluginRegistrarGetEngine(ZqPluginRegistrarRef registrar)
{
    return registrar ? registrar->engine : nullptr;
}

ZqViewRef ZqPluginRegistrarGetView(ZqPluginRegistrarRef registrar)
{
    if (!registrar || !registrar->engine->controller)
        return nullptr;
    return ZqViewControllerGetView(registrar->engine->controller);
}

void ZqPluginRegistrarSetDestructionHandler(
    ZqPluginRegistrarRef registrar, ZqRegistrarDestroyed handler)
{
    if (registrar)
        registrar->onDestroyed = handler;
}

ZqEngineRef ZqEngineGetRunning(void)
{
    return g_running;
}

ZqNativeWindow ZqEngineGetRootWidget(ZqEngineRef engine)
{
    if (!engine || !engine->controller)
        return nullptr;
    return ZqViewGetWindow(&engine->controller->view);
}

const ZqPathChar *ZqEngineGetAssetsPath(ZqEngineRef engine)
{
    // The text belongs to the engine and is valid only while the engine lives.
    return engine ? engine->project.assetsPath.c_str() : "";
}

} // extern "C"

void zq::keepWithRegistrar(ZqPluginRegistrarRef registrar, std::shared_ptr<void> state)
{
    if (registrar && state)
        registrar->keptState.push_back(std::move(state));
}
