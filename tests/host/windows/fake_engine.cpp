// A test double of the engine embedding library (engine.dll): it keeps a
// record of everything the host asks of it, makes a plain child window its
// view, produces one "frame" per forced redraw, and can be told to report a
// DPI, to refuse the view controller or to claim a window message.
//
// It also watches two things of the host that no engine call shows: the
// title-bar theme the host sets (by recording the host's imported
// DwmSetWindowAttribute) and the moment a top-level window becomes visible.

#define ZQ_ENGINE_BUILDING
#include "engine/engine_api.h"

#include <windows.h>

#include <cstring>
#include <deque>
#include <string>

#include "fake_log.h"
#include "fake_protocol.h"

// Only the address of this object matters: ZqEngineGetMessenger hands it out as an opaque handle,
// and no code here reads the field.
struct ZqMessenger_
{
    int unused = 0;
};

struct ZqPluginRegistrar_
{
    std::string name;
    ZqEngine_ *engine = nullptr;
};

struct ZqEngine_
{
    ZqMessenger_ messenger;
    // A deque, because push_back leaves references to earlier elements valid. The host holds the
    // pointers ZqEngineGetPluginRegistrar returned while more registrars are added; a vector would
    // move its elements when it grows and leave those pointers dangling.
    std::deque<ZqPluginRegistrar_> registrars;
    // Pending callback for one frame, or null. ProduceFrame clears it before the call, so each
    // registration fires at most once.
    ZqVoidCallback next_frame_callback = nullptr;
    void *next_frame_context = nullptr;
};

struct ZqView_
{
    HWND window = nullptr;
};

// Owns its view window and, from creation on, the engine as well: ZqViewControllerDestroy ends
// both.
struct ZqViewController_
{
    ZqEngine_ *engine = nullptr;
    ZqView_ view;
};

namespace {

using zq_test::Record;
using zq_test::RecordF;

constexpr wchar_t kViewClassName[] = L"ZqTestEngineView";
// Private to the view's window class. The WM_APP range cannot collide with the registered command
// message, whose number the system gives out from 0xC000 upward.
constexpr UINT kFrameMessage = WM_APP + 1;

// The message id the top-level hook claims, 0 for none. It is read from the environment when a
// view controller is created and reset by the kStopHandling command.
UINT handled_message = 0;

// Returns an empty string when the variable is unset, empty, or too long for the buffer. A length
// of 1024 or more is the size Windows would need, not a count of characters written, so the buffer
// must not be used then.
std::wstring Environment(const wchar_t *name)
{
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    if (length == 0 || length >= 1024) {
        return {};
    }
    return std::wstring(value, length);
}

std::string Utf8(const wchar_t *text)
{
    if (text == nullptr) {
        return "<null>";
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With -1 as the input length, `size` counts the terminator: "abc" gives 4, so the string gets
    // 3 characters. The second call writes 4 bytes, the last of them a zero over the string's own
    // terminator.
    std::string result(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    }
    return result;
}

HWND TopLevelOf(HWND view)
{
    return GetAncestor(view, GA_ROOT);
}

// ---- What the host does to its window beyond the engine calls -------------

HRESULT WINAPI RecordedDwmSetWindowAttribute(
    HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    // The value is read only when it is as large as a LONG; any other size is recorded as -1. The
    // real function is not called, so the host sees success while the title bar stays as it was.
    const long number = size == sizeof(LONG) ? *static_cast<const LONG *>(value) : -1;
    RecordF("dwm set attribute window=%s attribute=%lu size=%lu value=%ld",
        zq_test::HexPointer(window).c_str(), attribute, size, number);
    return S_OK;
}

// Points the executable's import of `function` from `library` at
// `replacement`; false when the executable does not import it.
bool RedirectImport(const char *library, const char *function, void *replacement)
{
    // The module handle of the executable is the address it is mapped at, and the offsets in its
    // headers count from there. The walk goes from the DOS header to the NT headers to the import
    // directory.
    auto *base = reinterpret_cast<uint8_t *>(GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports
        = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return false;
    }
    for (auto *entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        if (_stricmp(reinterpret_cast<const char *>(base + entry->Name), library) != 0) {
            continue;
        }
        // Two parallel arrays describe one library's imports: `names` says what was asked for,
        // `slots` holds the addresses the loader filled in. They must advance together, so that
        // the slot overwritten belongs to the name that matched.
        auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base
            + (entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk));
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal carries no name, so reading one through AddressOfData would
            // follow a number as if it were an offset.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto *by_name
                = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(by_name->Name), function) != 0) {
                continue;
            }
            // The slot may lie in a read-only page, so it is made writable for the one store and
            // then gets its old protection back. The second call reuses `protection` for its
            // output because VirtualProtect fails without a valid pointer there.
            DWORD protection = 0;
            VirtualProtect(
                &slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(
                &slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
            return true;
        }
    }
    return false;
}

LRESULT CALLBACK WatchShownWindows(int code, WPARAM wparam, LPARAM lparam)
{
    if (code == HC_ACTION) {
        const auto *call = reinterpret_cast<const CWPSTRUCT *>(lparam);
        // wParam is nonzero when the window is being shown and zero when it is being hidden. Child
        // windows are left out, so the engine's own view adds no line and the driver can count how
        // often the host's window was shown.
        if (call->message == WM_SHOWWINDOW && call->wParam
            && (GetWindowLongW(call->hwnd, GWL_STYLE) & WS_CHILD) == 0) {
            wchar_t class_name[128] = {};
            GetClassNameW(call->hwnd, class_name, 128);
            RecordF("window shown class=%s", Utf8(class_name).c_str());
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Installed at the host's first call, which comes before its window exists.
void WatchHost()
{
    static bool watching = false;
    // ZqGetDpiForMonitor calls this each time. A second hook would record every shown window
    // twice.
    if (watching) {
        return;
    }
    watching = true;
    const bool redirected = RedirectImport("dwmapi.dll", "DwmSetWindowAttribute",
        reinterpret_cast<void *>(&RecordedDwmSetWindowAttribute));
    Record(redirected ? "watching theme" : "host imports no DwmSetWindowAttribute");
    // The hook covers the calling thread only, so the first DPI request has to come from the
    // thread that later owns the host's window.
    SetWindowsHookExW(WH_CALLWNDPROC, WatchShownWindows, nullptr, GetCurrentThreadId());
}

// ---- The view -------------------------------------------------------------

void ProduceFrame(HWND view)
{
    auto *controller
        = reinterpret_cast<ZqViewController_ *>(GetWindowLongPtrW(view, GWLP_USERDATA));
    // The view has no controller before ZqViewControllerCreate stores one and after
    // ZqViewControllerDestroy clears it; a frame message in between produces nothing.
    if (controller == nullptr) {
        return;
    }
    HWND top = TopLevelOf(view);
    RecordF("first frame: top-level visible=%d", IsWindowVisible(top) ? 1 : 0);
    // The class icon, compared in-process with the executable's icon 101
    // (LoadIcon hands out one shared handle per resource).
    const auto class_icon = reinterpret_cast<HICON>(GetClassLongPtrW(top, GCLP_HICON));
    RecordF("top-level class icon is icon 101: %d",
        class_icon != nullptr
                && class_icon == LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101))
            ? 1
            : 0);
    // The callback is copied and cleared before it runs, so it may register another for the next
    // frame without that one being wiped afterwards.
    ZqEngine_ *engine = controller->engine;
    ZqVoidCallback callback = engine->next_frame_callback;
    void *context = engine->next_frame_context;
    engine->next_frame_callback = nullptr;
    if (callback != nullptr) {
        callback(context);
    }
    RecordF(
        "after frame callback: top-level visible=%d", IsWindowVisible(TopLevelOf(view)) ? 1 : 0);
    // Signalled last, after the callback and its record line, so a driver woken by the event finds
    // the whole first frame in the record. Without a named event the step is skipped.
    const std::wstring event_name = Environment(zq_test::kReadyEventVariable);
    if (!event_name.empty()) {
        HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, event_name.c_str());
        if (ready != nullptr) {
            SetEvent(ready);
            CloseHandle(ready);
        }
    }
}

// Runs on the view's thread inside the driver's send, so the effect is complete when the driver
// gets its answer. SetFocus also needs this thread, since it cannot focus a window of another
// thread's queue. An unknown command returns 0.
LRESULT RunCommand(HWND view, WPARAM command)
{
    switch (command) {
    case zq_test::kFocusTopLevel:
        Record("command focus top-level");
        SetFocus(TopLevelOf(view));
        return 1;
    case zq_test::kSendDpiChanged: {
        Record("command dpi changed");
        // A local copy, because the message passes a pointer to a rectangle that is not const. It
        // stays alive long enough since SendMessageW returns only after the host has handled the
        // message. Both halves of wparam carry 144, for the horizontal and vertical DPI.
        RECT suggested = zq_test::kSuggestedRect;
        return SendMessageW(TopLevelOf(view), WM_DPICHANGED, MAKEWPARAM(144, 144),
            reinterpret_cast<LPARAM>(&suggested));
    }
    case zq_test::kStopHandling:
        Record("command stop handling");
        handled_message = 0;
        return 1;
    }
    return 0;
}

LRESULT CALLBACK ViewProc(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The system gives the same number to every process that registers this name, which is how the
    // driver's message is recognised. The number is known only at run time, so it cannot be a case
    // label and is compared after the switch.
    static const UINT command_message = RegisterWindowMessageW(zq_test::kCommandMessageName);
    switch (message) {
    case WM_SIZE:
        RecordF("view size %dx%d", LOWORD(lparam), HIWORD(lparam));
        return 0;
    case WM_SETFOCUS:
        Record("view focus");
        return 0;
    case kFrameMessage:
        ProduceFrame(view);
        return 0;
    }
    if (message == command_message) {
        return RunCommand(view, wparam);
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

HWND CreateViewWindow(int width, int height)
{
    static bool registered = false;
    // A window class can be registered only once per process under one name, while view windows
    // may be created repeatedly.
    if (!registered) {
        WNDCLASSW view_class{};
        view_class.lpfnWndProc = ViewProc;
        view_class.hInstance = GetModuleHandleW(nullptr);
        view_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        view_class.lpszClassName = kViewClassName;
        RegisterClassW(&view_class);
        registered = true;
    }
    // Parked under the message-only window until the host embeds it.
    return CreateWindowExW(0, kViewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
        HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

extern "C" {

ZqEngineRef ZqEngineCreate(const ZqEngineProject *project)
{
    // The driver compares these lines in this order, and its argument check reads from
    // "argument_count=" through "options=". Keep both as the ends of that block when adding a
    // line.
    Record("engine create");
    RecordF("assets_path=%s", Utf8(project->assets_path).c_str());
    RecordF("icu_data_path=%s", Utf8(project->icu_data_path).c_str());
    RecordF("app_library_path=%s", Utf8(project->app_library_path).c_str());
    RecordF("entry_point=%s", project->entry_point != nullptr ? project->entry_point : "<null>");
    RecordF("argument_count=%d", project->argument_count);
    if (project->arguments == nullptr) {
        Record("arguments=<null>");
    } else {
        for (int i = 0; i < project->argument_count; ++i) {
            RecordF("argument %d=%s", i, project->arguments[i]);
        }
    }
    RecordF("options=%d,%d", static_cast<int>(project->reserved_option_1),
        static_cast<int>(project->reserved_option_2));
    return new ZqEngine_();
}

bool ZqEngineDestroy(ZqEngineRef engine)
{
    Record("engine destroy");
    delete engine;
    return true;
}

ZqMessengerRef ZqEngineGetMessenger(ZqEngineRef engine)
{
    Record("get messenger");
    return &engine->messenger;
}

ZqPluginRegistrarRef ZqEngineGetPluginRegistrar(ZqEngineRef engine, const char *plugin_name)
{
    engine->registrars.push_back(ZqPluginRegistrar_{plugin_name, engine});
    ZqPluginRegistrarRef registrar = &engine->registrars.back();
    RecordF("registrar %s=%s", plugin_name, zq_test::HexPointer(registrar).c_str());
    return registrar;
}

void ZqEngineSetNextFrameCallback(ZqEngineRef engine, ZqVoidCallback callback, void *context)
{
    Record("set next frame callback");
    engine->next_frame_callback = callback;
    engine->next_frame_context = context;
}

void ZqEngineReloadSystemFonts(ZqEngineRef)
{
    Record("reload system fonts");
}

ZqViewControllerRef ZqViewControllerCreate(int width, int height, ZqEngineRef engine)
{
    RecordF("view controller create %dx%d", width, height);
    // On refusal the engine is not deleted: it still belongs to the caller, who has to call
    // ZqEngineDestroy. Only a controller that was really created takes the engine over.
    if (Environment(zq_test::kRefuseViewControllerVariable) == L"1") {
        Record("view controller refused");
        return nullptr;
    }
    const std::wstring handled = Environment(zq_test::kHandledMessageVariable);
    handled_message
        = handled.empty() ? 0 : static_cast<UINT>(std::wcstoul(handled.c_str(), nullptr, 10));

    auto *controller = new ZqViewController_();
    controller->engine = engine;
    controller->view.window = CreateViewWindow(width, height);
    // Has to follow the window's creation and precede the first frame message, since ProduceFrame
    // finds the controller, and through it the callback, only by this pointer.
    SetWindowLongPtrW(
        controller->view.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
    RecordF("view window=%s", zq_test::HexPointer(controller->view.window).c_str());
    return controller;
}

void ZqViewControllerDestroy(ZqViewControllerRef controller)
{
    Record("view controller destroy");
    // The view is a child of the host's window and may already have gone with it. If it still
    // exists, the pointer is cleared first so that no message during destruction can reach the
    // controller.
    if (IsWindow(controller->view.window)) {
        SetWindowLongPtrW(controller->view.window, GWLP_USERDATA, 0);
        DestroyWindow(controller->view.window);
    }
    // The engine goes with its controller, so the host must not destroy it again or use its
    // messenger or registrars after this call.
    ZqEngineDestroy(controller->engine);
    delete controller;
}

ZqEngineRef ZqViewControllerGetEngine(ZqViewControllerRef controller)
{
    return controller->engine;
}

ZqViewRef ZqViewControllerGetView(ZqViewControllerRef controller)
{
    Record("get view");
    return &controller->view;
}

void ZqViewControllerForceRedraw(ZqViewControllerRef controller)
{
    RecordF("force redraw: top-level visible=%d",
        IsWindowVisible(TopLevelOf(controller->view.window)) ? 1 : 0);
    // Like a real engine, the frame is ready later, from the message loop.
    PostMessageW(controller->view.window, kFrameMessage, 0, 0);
}

bool ZqViewControllerHandleTopLevelWindowProc(
    ZqViewControllerRef, ZqNativeWindow, uint32_t message, uintptr_t, intptr_t, intptr_t *result)
{
    RecordF("hook message=0x%04x", message);
    // `result` is written only for a claimed message; on false the caller must not read it. The
    // zero check keeps message 0 (WM_NULL) from being claimed when no message is set.
    if (handled_message != 0 && message == handled_message) {
        RecordF("hook handled message=0x%04x", message);
        *result = zq_test::kHandledResult;
        return true;
    }
    return false;
}

ZqNativeWindow ZqViewGetWindow(ZqViewRef view)
{
    return view->window;
}

uint32_t ZqGetDpiForMonitor(ZqNativeMonitor monitor)
{
    // The watching starts here because the host asks for the DPI before it creates its window;
    // starting later could miss the first theme call or the show.
    WatchHost();
    const std::wstring dpi = Environment(zq_test::kDpiVariable);
    const uint32_t value
        = dpi.empty() ? 96 : static_cast<uint32_t>(std::wcstoul(dpi.c_str(), nullptr, 10));
    RecordF("monitor dpi %s -> %u", monitor != nullptr ? "monitor" : "<null>", value);
    return value;
}

void ZqResyncOutputStreams(void)
{
    Record("resync output streams");
}

} // extern "C"
