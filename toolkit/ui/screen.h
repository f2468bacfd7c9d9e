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

// The guard every asynchronous step of a screen checks after each co_await
// (ScreenTask does it by itself, see screen_task.h):
//
//   auto guard = stillShown();
//   const auto reply = co_await http.get(url);
//   if (!guard) co_return;
//
// It is true while the screen exists and is still part of the screen stack
// (or embedded in a screen that is), and false from the moment the screen is
// removed or its content discarded, even before the widget is deleted.
class StillShown
{
public:
    StillShown() = default;
    // Guards the screen that holds `context` (or `context` itself when it is one).
    explicit StillShown(const QWidget *context);

    explicit operator bool() const;
    Screen *screen() const { return m_screen.data(); }

private:
    QPointer<Screen> m_screen;
};

// True while the screen that holds `context` is still shown.
bool isStillShown(const QWidget *context);

// The base of every page and of every entry of the screen stack.
//
// A subclass creates its content in build() (usually with setBody) and starts
// its loading in initState(). The navigator starts a screen when it is pushed;
// a screen embedded in another one (the pages under a navigation bar, the
// contents of tabs) starts when it is first shown, or when start() is called.
//
// Two things change under a screen while it shows, and each has its hook:
// - the language: retranslate() runs (texts and layout direction change);
// - watched state (watch()): refresh() runs.
// By default both run build() again, which recreates the content. A screen in
// which the user works (fields, scroll positions, tabs, embedded pages) keeps
// its widgets instead: it overrides retranslate() to set its texts again (or
// binds them with onLanguageChange(), language_notifier.h, and leaves
// retranslate() empty) and refresh() to update its values in place.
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

    // True while the screen is on the stack (or embedded in a screen that is)
    // and its content has not been discarded.
    bool mounted() const;
    StillShown stillShown() const { return StillShown(this); }

    // Runs `callback` once, after the next frame in which this screen is painted.
    void addPostFrameCallback(std::function<void()> callback);

    // Runs refresh() on every changed() of `state`.
    void watch(Observable *state);

    // Entries of the stack that let the screen below show through (dialogs,
    // bottom sheets) answer false.
    virtual bool isOpaque() const { return true; }

    // Whether the screen has finished its first loading (loaded data, an error
    // or an empty state shows). Screens without loading count as loaded once
    // started; a screen that loads calls setLoading(true) in initState() and
    // markLoaded() when it is done. The gallery photographs loaded screens.
    bool isLoaded() const { return m_started && !m_loading; }
    void setLoading(bool loading);
    void markLoaded() { setLoading(false); }

    // The control the focus goes to when the screen opens, when the window is
    // activated with no control of it focused, and when the control that had
    // the focus goes (see handFocusOver in focus_chain.h). Unset, it is the
    // screen's first field, else its first stop of Tab; on a screen of pages
    // under a bar of destinations, that of the page shown
    // (BottomNavBar::shownControl).
    void setMainControl(QWidget *control) { m_mainControl = control; }
    QWidget *mainControl() const;

    // The screen that holds `context`, or `context` itself when it is one.
    static Screen *of(const QWidget *context);

    Navigator *navigator() const;
    QWidget *body() const { return m_body; }

signals:
    void loaded();
    // A step of the screen (a ScreenTask) failed with this text, which the
    // screen's message bar shows too.
    void taskFailed(const QString &text);

protected:
    // The start hook: runs once, before the first build().
    virtual void initState() { }
    // Creates the screen's content.
    virtual void build() { }
    // The language changed: by default the content is built again.
    virtual void retranslate() { rebuild(); }
    // Watched state changed: by default the content is built again.
    virtual void refresh() { rebuild(); }

    // Replaces the screen's content by `body`; the old content is deleted later,
    // so a handler of the old content may safely cause a rebuild. Screens
    // embedded in the old content stop at once (their guards turn false).
    void setBody(QWidget *body);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Navigator;
    void setMountedOnStack(bool mounted);
    void discard();
    void changeLanguage();
    void watchForNextFrame();
    void runPostFrameCallbacks();

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_body = nullptr;
    bool m_started = false;
    bool m_onStack = false;
    bool m_discarded = false;
    bool m_loading = false;
    std::vector<std::function<void()>> m_postFrameCallbacks;
    QPointer<QWidget> m_frameSource;
    QPointer<QWidget> m_mainControl;
};

} // namespace zq
