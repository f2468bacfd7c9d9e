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
    // the outer size, frame included. True when the window exists and onCreate
    // accepted it.
    bool createWindow(const std::wstring &title, const Point &origin, const Size &size);

    // Shows the window; true when it was visible before.
    bool showWindow();

    // Ends the window, if there is one.
    void destroyWindow();

    // Embeds a child window that fills the client area and takes the focus.
    // The child stays owned by whoever created it.
    void attachContent(HWND content);

    // When true, the window's destruction posts the quit message.
    void setQuitOnDestroy(bool quitOnDestroy);

    RECT clientRect();

protected:
    // Every message of the window after WM_NCCREATE.
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // Runs at the end of createWindow; false fails the creation.
    virtual bool onCreate();

    // Runs when the window is destroyed.
    virtual void onDestroy();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static void registerWindowClass();

    bool m_quitOnDestroy = false;
    HWND m_windowHandle = nullptr;
    HWND m_childContent = nullptr;

    // Process-wide: the Win32Window objects that exist, and whether the window
    // class is registered. The last object to go unregisters the class.
    static int32_t s_liveWindowCount;
    static bool s_classRegistered;
};

// Sets the title bar of a window to the system's application theme: dark when
// the user's "AppsUseLightTheme" is 0, light when it is another number; left
// alone when the value cannot be read as a number.
void applySystemTheme(HWND window);
