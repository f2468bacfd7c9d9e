#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace zq {

class Navigator;
class Observable;
class Screen;

// The guard every asynchronous step of a screen checks after each co_await:
//
//   auto guard = stillShown();
//   const auto reply = co_await http.get(url);
//   if (!guard) co_return;
//
// It is true while the screen exists and is still part of the screen stack
// (or embedded in a screen that is), and false from the moment the screen is
// removed, even before the widget itself is deleted.
class StillShown
{
public:
    StillShown() = default;
    // Guards the screen that holds `context` (or `context` itself when it is one).
    explicit StillShown(QWidget *context);

    explicit operator bool() const;
    Screen *screen() const { return m_screen.data(); }

private:
    QPointer<Screen> m_screen;
};

// True while the screen that holds `context` is still shown.
bool isStillShown(QWidget *context);

// The base of every page and of every entry of the screen stack.
//
// A subclass puts its content in place in build() (usually with setBody) and
// starts its loading in initState(). The navigator starts a screen when it is
// pushed; a screen embedded in another one (the pages under a navigation bar,
// the contents of tabs) starts when it is first shown, or when start() is
// called. rebuild() runs build() again, e.g. when watched state changed or the
// language changed.
class Screen : public QWidget
{
    Q_OBJECT

public:
    explicit Screen(QWidget *parent = nullptr);
    ~Screen() override;

    // Runs initState() and the first build(), once; later calls do nothing.
    void start();
    bool started() const { return m_started; }

    // Runs build() again. Does nothing before the screen has started.
    void rebuild();

    // True while the screen is on the stack (or embedded in a screen that is).
    bool mounted() const;
    StillShown stillShown() { return StillShown(this); }

    // Runs `callback` once, after the next frame in which this screen is painted.
    void addPostFrameCallback(std::function<void()> callback);

    // Rebuilds this screen on every changed() of `state`.
    void watch(Observable *state);

    // Entries of the stack that let the screen below show through (dialogs,
    // bottom sheets) answer false.
    virtual bool isOpaque() const { return true; }

    // The screen that holds `context`, or `context` itself when it is a screen.
    static Screen *of(QWidget *context);

    Navigator *navigator() const;
    QWidget *body() const { return m_body; }

protected:
    // The start hook: runs once, before the first build().
    virtual void initState() { }
    // (Re)creates the screen's content.
    virtual void build() { }

    // Replaces the screen's content by `body`; the old content is deleted later,
    // so a handler of the old content may safely cause a rebuild.
    void setBody(QWidget *body);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Navigator;
    void setMountedOnStack(bool mounted);
    void watchForNextFrame();
    void runPostFrameCallbacks();

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_body = nullptr;
    bool m_started = false;
    bool m_onStack = false;
    std::vector<std::function<void()>> m_postFrameCallbacks;
    QPointer<QWidget> m_frameSource;
};

} // namespace zq
