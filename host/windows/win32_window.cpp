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
void EnableNonClientScaling(HWND window)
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

int32_t Win32Window::live_window_count_ = 0;
bool Win32Window::class_registered_ = false;

Win32Window::Win32Window()
{
    ++live_window_count_;
}

Win32Window::~Win32Window()
{
    --live_window_count_;
    Destroy();
}

void Win32Window::RegisterWindowClass()
{
    WNDCLASSW window_class{};
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = Win32Window::WindowProc;
    window_class.cbClsExtra = 0;
    window_class.cbWndExtra = 0;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = nullptr;
    window_class.lpszMenuName = nullptr;
    window_class.lpszClassName = kWindowClassName;
    // A failed registration shows as a failed CreateWindowExW.
    RegisterClassW(&window_class);
}

bool Win32Window::Create(const std::wstring &title, const Point &origin, const Size &size)
{
    Destroy();

    if (!class_registered_) {
        RegisterWindowClass();
        class_registered_ = true;
    }

    const POINT target_point{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(target_point, MONITOR_DEFAULTTONEAREST);
    const double scale_factor = ZqGetDpiForMonitor(monitor) / 96.0;

    HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
        static_cast<int32_t>(origin.x * scale_factor),
        static_cast<int32_t>(origin.y * scale_factor),
        static_cast<int32_t>(size.width * scale_factor),
        static_cast<int32_t>(size.height * scale_factor), nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }

    ApplySystemTheme(window);

    return OnCreate();
}

bool Win32Window::Show()
{
    return ShowWindow(window_handle_, SW_SHOWNORMAL);
}

void Win32Window::Destroy()
{
    OnDestroy();

    if (window_handle_ != nullptr) {
        DestroyWindow(window_handle_);
        window_handle_ = nullptr;
    }
    if (live_window_count_ == 0) {
        UnregisterClassW(kWindowClassName, nullptr);
        class_registered_ = false;
    }
}

void Win32Window::AttachContent(HWND content)
{
    child_content_ = content;
    SetParent(content, window_handle_);
    const RECT frame = ClientRect();
    MoveWindow(
        content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(child_content_);
}

void Win32Window::SetQuitOnDestroy(bool quit_on_destroy)
{
    quit_on_destroy_ = quit_on_destroy;
}

RECT Win32Window::ClientRect()
{
    RECT frame{};
    GetClientRect(window_handle_, &frame);
    return frame;
}

bool Win32Window::OnCreate()
{
    return true;
}

void Win32Window::OnDestroy()
{ }

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto *create_struct = reinterpret_cast<CREATESTRUCTW *>(lparam);
        SetWindowLongPtrW(
            window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create_struct->lpCreateParams));
        EnableNonClientScaling(window);
        auto *that = static_cast<Win32Window *>(create_struct->lpCreateParams);
        that->window_handle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    auto *that = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (that != nullptr) {
        return that->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        window_handle_ = nullptr;
        Destroy();
        if (quit_on_destroy_) {
            PostQuitMessage(0);
        }
        return 0;

    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
            suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    case WM_SIZE:
        if (child_content_ != nullptr) {
            const RECT frame = ClientRect();
            MoveWindow(child_content_, frame.left, frame.top, frame.right - frame.left,
                frame.bottom - frame.top, TRUE);
        }
        return 0;

    case WM_ACTIVATE:
        if (child_content_ != nullptr) {
            SetFocus(child_content_);
        }
        return 0;

    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplySystemTheme(window_handle_);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void ApplySystemTheme(HWND window)
{
    DWORD light_mode = 0;
    DWORD light_mode_size = sizeof(light_mode);
    const LSTATUS result = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue,
        RRF_RT_REG_DWORD, nullptr, &light_mode, &light_mode_size);
    if (result != ERROR_SUCCESS) {
        return;
    }
    const BOOL enable_dark_mode = light_mode == 0;
    DwmSetWindowAttribute(
        window, kUseImmersiveDarkMode, &enable_dark_mode, sizeof(enable_dark_mode));
}
