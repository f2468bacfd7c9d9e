// The host's top-level window: one Win32 window of the class
// RUNNER_WIN32_WINDOW, sized for the monitor's DPI, themed like the system's
// applications, with one child window as its content.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class Win32Window
{
public:
    struct Point
    {
        Point(int32_t x, int32_t y)
            : x(x)
            , y(y)
        { }
        int32_t x;
        int32_t y;
    };
    struct Size
    {
        Size(int32_t width, int32_t height)
            : width(width)
            , height(height)
        { }
        int32_t width;
        int32_t height;
    };

    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the window, hidden, with origin and size in logical pixels (96
    // per inch) scaled to the DPI of the monitor nearest the origin; the size is
    // the outer size, frame included. True when the window exists and OnCreate
    // accepted it.
    bool Create(const std::wstring &title, const Point &origin, const Size &size);

    // Shows the window; true when it was visible before.
    bool Show();

    // Ends the window, if there is one.
    void Destroy();

    // Embeds a child window that fills the client area and takes the focus.
    // The child stays owned by whoever created it.
    void AttachContent(HWND content);

    // When true, the window's destruction posts the quit message.
    void SetQuitOnDestroy(bool quit_on_destroy);

    RECT ClientRect();

protected:
    // Every message of the window after WM_NCCREATE.
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // Runs at the end of Create; false fails the creation.
    virtual bool OnCreate();

    // Runs when the window is destroyed.
    virtual void OnDestroy();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static void RegisterWindowClass();

    bool quit_on_destroy_ = false;
    HWND window_handle_ = nullptr;
    HWND child_content_ = nullptr;

    // Process-wide: the Win32Window objects that exist, and whether the window
    // class is registered. The last object to go unregisters the class.
    static int32_t live_window_count_;
    static bool class_registered_;
};

// Sets the title bar of a window to the system's application theme: dark when
// the user's "AppsUseLightTheme" is 0, light when it is another number; left
// alone when the value cannot be read as a number.
void ApplySystemTheme(HWND window);
