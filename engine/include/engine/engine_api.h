// The engine embedding interface: everything a host program and a platform
// plugin need of the engine, as a small C interface with opaque handles.
//
// A host describes a project (where the application and its assets are),
// creates an engine for it, wraps the engine in a view controller of the
// window's size, embeds the controller's view in its window and registers the
// platform plugins. The engine loads the application library, runs its entry
// routine, and reports the first rendered frame through the next-frame
// callback. Plugins answer method calls on named channels of the engine's
// messenger; messages cross as byte buffers that each side copies.
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(ZQ_ENGINE_BUILDING)
#define ZQ_ENGINE_EXPORT __declspec(dllexport)
#else
#define ZQ_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define ZQ_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Paths are UTF-16 on Windows (as the Win32 host holds them) and UTF-8
// elsewhere.
#if defined(_WIN32)
typedef wchar_t ZqPathChar;
#else
typedef char ZqPathChar;
#endif

typedef struct ZqEngine_ *ZqEngineRef;
typedef struct ZqViewController_ *ZqViewControllerRef;
typedef struct ZqView_ *ZqViewRef;
typedef struct ZqPluginRegistrar_ *ZqPluginRegistrarRef;
typedef struct ZqMessenger_ *ZqMessengerRef;
typedef struct ZqResponseHandle_ *ZqResponseHandleRef;

// A native window: an HWND on Windows, a QWidget* on Linux.
typedef void *ZqNativeWindow;
// A monitor: an HMONITOR on Windows, a QScreen* on Linux.
typedef void *ZqNativeMonitor;

// What the engine runs. Relative paths are resolved against the folder of the
// running executable, never against the working directory.
typedef struct
{
    const ZqPathChar *assets_path;
    const ZqPathChar *icu_data_path;
    const ZqPathChar *app_library_path;
    // UTF-8 name of the application's entry routine; empty or null runs "main".
    const char *entry_point;
    // UTF-8 arguments kept for the plugins (the application's main takes none).
    int argument_count;
    const char **arguments;
    // Reserved for the engine; 0 keeps its defaults.
    int32_t reserved_option_1;
    int32_t reserved_option_2;
} ZqEngineProject;

// ---- Engine --------------------------------------------------------------

// Creates an engine for the project; null when the project is unusable.
ZQ_ENGINE_EXPORT ZqEngineRef ZqEngineCreate(const ZqEngineProject *project);
// Only needed for an engine that no view controller owns.
ZQ_ENGINE_EXPORT bool ZqEngineDestroy(ZqEngineRef engine);
ZQ_ENGINE_EXPORT ZqMessengerRef ZqEngineGetMessenger(ZqEngineRef engine);
ZQ_ENGINE_EXPORT ZqPluginRegistrarRef ZqEngineGetPluginRegistrar(
    ZqEngineRef engine, const char *plugin_name);
typedef void (*ZqVoidCallback)(void *context);
// The callback runs once, when the engine's next frame is ready.
ZQ_ENGINE_EXPORT void ZqEngineSetNextFrameCallback(
    ZqEngineRef engine, ZqVoidCallback callback, void *context);
ZQ_ENGINE_EXPORT void ZqEngineReloadSystemFonts(ZqEngineRef engine);
// The project's arguments, for the plugins.
ZQ_ENGINE_EXPORT int ZqEngineGetArgumentCount(ZqEngineRef engine);
ZQ_ENGINE_EXPORT const char *ZqEngineGetArgument(ZqEngineRef engine, int index);

// ---- View controller ------------------------------------------------------

// Loads the application and runs its entry routine in a new view of the given
// physical size. Null on failure (the engine then stays with the caller); on
// success the controller owns the engine.
ZQ_ENGINE_EXPORT ZqViewControllerRef ZqViewControllerCreate(
    int width, int height, ZqEngineRef engine);
ZQ_ENGINE_EXPORT void ZqViewControllerDestroy(ZqViewControllerRef controller);
ZQ_ENGINE_EXPORT ZqEngineRef ZqViewControllerGetEngine(ZqViewControllerRef controller);
ZQ_ENGINE_EXPORT ZqViewRef ZqViewControllerGetView(ZqViewControllerRef controller);
ZQ_ENGINE_EXPORT void ZqViewControllerForceRedraw(ZqViewControllerRef controller);
// Offers a message of the top-level window to the engine. True when the engine
// handled it; *result then holds what the window procedure returns.
ZQ_ENGINE_EXPORT bool ZqViewControllerHandleTopLevelWindowProc(ZqViewControllerRef controller,
    ZqNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t *result);
ZQ_ENGINE_EXPORT ZqNativeWindow ZqViewGetWindow(ZqViewRef view);

// ---- Platform ---------------------------------------------------------------

// DPI of a monitor; 96 means 100 %.
ZQ_ENGINE_EXPORT uint32_t ZqGetDpiForMonitor(ZqNativeMonitor monitor);
// Puts the library's own output back in step with reopened standard streams.
ZQ_ENGINE_EXPORT void ZqResyncOutputStreams(void);

// ---- Messenger and plugins --------------------------------------------------

typedef struct
{
    const char *channel;
    const uint8_t *message;
    size_t message_size;
    ZqResponseHandleRef response_handle;
} ZqPlatformMessage;

typedef void (*ZqMessageCallback)(
    ZqMessengerRef messenger, const ZqPlatformMessage *message, void *user_data);
typedef void (*ZqBinaryReply)(const uint8_t *reply, size_t reply_size, void *user_data);

// A messenger that belongs to no engine, for tests and tools.
ZQ_ENGINE_EXPORT ZqMessengerRef ZqMessengerCreateStandalone(void);
ZQ_ENGINE_EXPORT void ZqMessengerDestroyStandalone(ZqMessengerRef messenger);
// Sends a message; the reply (or an empty buffer when nobody listens on the
// channel) reaches `reply` later, on the same thread, never from inside Send.
ZQ_ENGINE_EXPORT bool ZqMessengerSend(ZqMessengerRef messenger, const char *channel,
    const uint8_t *message, size_t message_size, ZqBinaryReply reply, void *user_data);
ZQ_ENGINE_EXPORT void ZqMessengerSendResponse(
    ZqMessengerRef messenger, ZqResponseHandleRef handle, const uint8_t *data, size_t data_size);
// A null callback removes the channel's handler.
ZQ_ENGINE_EXPORT void ZqMessengerSetCallback(
    ZqMessengerRef messenger, const char *channel, ZqMessageCallback callback, void *user_data);

ZQ_ENGINE_EXPORT ZqMessengerRef ZqPluginRegistrarGetMessenger(ZqPluginRegistrarRef registrar);
ZQ_ENGINE_EXPORT ZqEngineRef ZqPluginRegistrarGetEngine(ZqPluginRegistrarRef registrar);
ZQ_ENGINE_EXPORT ZqViewRef ZqPluginRegistrarGetView(ZqPluginRegistrarRef registrar);
typedef void (*ZqRegistrarDestroyed)(ZqPluginRegistrarRef registrar);
ZQ_ENGINE_EXPORT void ZqPluginRegistrarSetDestructionHandler(
    ZqPluginRegistrarRef registrar, ZqRegistrarDestroyed handler);

// ---- For the application ------------------------------------------------------

// The engine whose view is running the application right now, and the widget
// the application fills (a QWidget* on Linux). Null outside an entry routine's
// engine.
ZQ_ENGINE_EXPORT ZqEngineRef ZqEngineGetRunning(void);
ZQ_ENGINE_EXPORT ZqNativeWindow ZqEngineGetRootWidget(ZqEngineRef engine);
// The engine's assets folder, resolved (the application's pictures lie below
// it); empty for no engine.
ZQ_ENGINE_EXPORT const ZqPathChar *ZqEngineGetAssetsPath(ZqEngineRef engine);

#ifdef __cplusplus
}
#endif
