/*
 * Creates, serves and ends one top-level window per object. createWindow passes the object's
 * address to CreateWindowExW; windowProc stores it in the window's user data on WM_NCCREATE and
 * routes later messages through it to the virtual handleMessage. Ending runs through destroyWindow
 * whether the program or the system starts it, so onDestroy can run more than once for one window.
 * The window class is shared by the objects: createWindow registers it when needed, and the live
 * count decides when it goes.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include "engine/engine_api.h"
#include "resources/resource.h"

namespace {

constexpr wchar_t kWindowClassName[] = L"RUNNER_WIN32_WINDOW";

constexpr wchar_t kPersonalizeKey[]
    = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers lack the name.
constexpr DWORD kUseImmersiveDarkMode = 20;

// Lets the system scale the title bar and frame with the monitor's DPI where
// it offers that; looked up at run time because older systems lack it.
void enableNonClientScaling(HWND window)
{
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr) {
        return;
    }
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI *)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        enable(window);
    }
    FreeLibrary(user32);
}

} // namespace

int32_t Win32Window::s_liveWindowCount = 0;
bool Win32Window::s_classRegistered = false;

Win32Window::Win32Window()
{
    ++s_liveWindowCount;
}

Win32Window::~Win32Window()
{
    // The count drops first so that destroyWindow sees zero for the last object and unregisters
    // the class. A derived class must release its own things in its own destructor: from here the
    // call to onDestroy reaches only the base version.
    --s_liveWindowCount;
    destroyWindow();
}

void Win32Window::registerWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::windowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    // A failed registration shows as a failed CreateWindowExW.
    RegisterClassW(&windowClass);
}

bool Win32Window::createWindow(const std::wstring &title, const Point &origin, const Size &size)
{
    // An object holds one window at a time, so an earlier one ends first. This object still counts
    // as live, so the class stays registered.
    destroyWindow();

    if (!s_classRegistered) {
        registerWindowClass();
        s_classRegistered = true;
    }

    const POINT targetPoint{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(targetPoint, MONITOR_DEFAULTTONEAREST);
    // At 144 DPI the factor is 1.5: an origin of 10, 10 becomes 15, 15 and a size of 1280 by 720
    // becomes 1920 by 1080. The casts cut off fractions.
    const double scaleFactor = ZqGetDpiForMonitor(monitor) / 96.0;

    HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
        static_cast<int32_t>(origin.x * scaleFactor), static_cast<int32_t>(origin.y * scaleFactor),
        static_cast<int32_t>(size.width * scaleFactor),
        static_cast<int32_t>(size.height * scaleFactor), nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }

    applySystemTheme(window);

    return onCreate();
}

bool Win32Window::showWindow()
{
    return ShowWindow(m_windowHandle, SW_SHOWNORMAL);
}

void Win32Window::destroyWindow()
{
    // Runs even when no window exists, and again from WM_DESTROY when DestroyWindow below sends
    // it, so overrides have to bear repeated calls.
    onDestroy();

    if (m_windowHandle != nullptr) {
        DestroyWindow(m_windowHandle);
        m_windowHandle = nullptr;
    }
    if (s_liveWindowCount == 0) {
        UnregisterClassW(kWindowClassName, nullptr);
        s_classRegistered = false;
    }
}

void Win32Window::attachContent(HWND content)
{
    m_childContent = content;
    SetParent(content, m_windowHandle);
    const RECT frame = clientRect();
    MoveWindow(
        content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_childContent);
}

void Win32Window::setQuitOnDestroy(bool quitOnDestroy)
{
    m_quitOnDestroy = quitOnDestroy;
}

RECT Win32Window::clientRect()
{
    RECT frame{};
    GetClientRect(m_windowHandle, &frame);
    return frame;
}

bool Win32Window::onCreate()
{
    return true;
}

void Win32Window::onDestroy()
{ }

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto *createStruct = reinterpret_cast<CREATESTRUCTW *>(lparam);
        SetWindowLongPtrW(
            window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(createStruct->lpCreateParams));
        // Has to be called during WM_NCCREATE to take effect on this window.
        enableNonClientScaling(window);
        auto *that = static_cast<Win32Window *>(createStruct->lpCreateParams);
        // Set here because CreateWindowExW sends further messages before it returns, and handlers
        // such as the one for WM_SIZE need the handle.
        that->m_windowHandle = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Still null for messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO; those get
    // the default handling.
    auto *that = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (that != nullptr) {
        return that->handleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // The system is already destroying the window; clearing the handle keeps destroyWindow
        // from calling DestroyWindow on it a second time.
        m_windowHandle = nullptr;
        destroyWindow();
        if (m_quitOnDestroy) {
            PostQuitMessage(0);
        }
        return 0;

    case WM_DPICHANGED: {
        // Windows proposes a rectangle that suits the new DPI; resizing to it brings a WM_SIZE,
        // which refits the content.
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
            suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    case WM_SIZE:
        if (m_childContent != nullptr) {
            const RECT frame = clientRect();
            MoveWindow(m_childContent, frame.left, frame.top, frame.right - frame.left,
                frame.bottom - frame.top, TRUE);
        }
        return 0;

    case WM_ACTIVATE:
        // The content takes the keyboard input, so the focus is passed on to it from the top-level
        // window.
        if (m_childContent != nullptr) {
            SetFocus(m_childContent);
        }
        return 0;

    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applySystemTheme(m_windowHandle);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void applySystemTheme(HWND window)
{
    DWORD lightMode = 0;
    DWORD lightModeSize = sizeof(lightMode);
    const LSTATUS result = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue,
        RRF_RT_REG_DWORD, nullptr, &lightMode, &lightModeSize);
    if (result != ERROR_SUCCESS) {
        return;
    }
    // The attribute takes a BOOL and has the opposite sense of the setting: 0 gives TRUE, 1 gives
    // FALSE.
    const BOOL enableDarkMode = lightMode == 0;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &enableDarkMode, sizeof(enableDarkMode));
}
