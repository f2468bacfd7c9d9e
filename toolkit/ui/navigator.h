#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

class QKeyEvent;

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace zq {

class Screen;

namespace detail {
struct RouteResult;
}

// The one screen stack of the main window. Pages, dialogs and bottom sheets
// are all entries of it, so "one step back" (pop) means the same everywhere.
//
// push() and its variants hand back a task that completes with the value the
// entry was popped with (a null QVariant when it was removed without one).
// Completion is delivered through the event loop, after the navigation that
// caused it has finished; nothing here runs a nested event loop.
//
// The navigator owns its entries: a removed entry is unmounted at once (its
// still-shown guards turn false) and deleted later. When the navigator itself
// goes, every entry still waited for completes with a null result.
class Navigator : public QWidget
{
    Q_OBJECT

public:
    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    // Puts `screen` on top.
    QCoro::Task<QVariant> push(Screen *screen);
    // Puts `screen` in place of the top entry; the replaced entry completes with
    // `resultOfReplaced`.
    QCoro::Task<QVariant> pushReplacement(Screen *screen, QVariant resultOfReplaced = {});
    // Removes every entry and makes `screen` the new first screen.
    QCoro::Task<QVariant> pushAndRemoveUntilEmpty(Screen *screen);

    // Removes the top entry, completing it with `result`. The first screen is
    // never popped (the window would be left empty): returns false then.
    bool pop(QVariant result = {});
    // Removes `entry` wherever it stands on the stack, completing it with
    // `result`: what a dialog's own closing action or a page's back arrow
    // calls, so it never removes whatever happens to be on top. False when
    // `entry` is not on the stack, or is the only entry.
    bool popEntry(Screen *entry, QVariant result = {});
    // Pops every entry above the first screen.
    void popUntilFirst();
    // Pops every entry above the one that holds `context`, whatever lies
    // under it; nothing when no entry holds it.
    void popUntilEntryOf(const QWidget *context);

    bool canPop() const { return m_entries.size() > 1; }
    int depth() const { return int(m_entries.size()); }
    // The top entry, or null when the stack is empty.
    Screen *current() const;
    Screen *at(int index) const;

    // The entry of the stack that holds `context` (not a screen embedded in
    // it), or null.
    Screen *entryOf(const QWidget *context) const;

    // Whether `widget` is in an entry under an open dialog or sheet: shown
    // through its scrim, out of reach of the hand, the keyboard and a screen
    // reader alike.
    bool isUnderModal(const QWidget *widget) const;

    // The navigator that holds `context`, or null.
    static Navigator *of(const QWidget *context);
    // Removes the entry that holds `context` from its navigator, completing
    // it with `result`: what a page's own "done", back or finishing action
    // calls. False as popEntry() gives it, or when no navigator holds it.
    static bool closeEntryOf(const QWidget *context, QVariant result = {});

    // Takes the step back of the top entry: presses its back arrow or close
    // button, or closes it when it is a dismissible dialog or sheet. False
    // when it offers no way back.
    bool stepBack();
    // Gives the focus back to the top entry, where it was in it last (a page
    // with none keeps it in the navigator): what the window's activation
    // does, which hands the focus to the view the application fills.
    void takeFocus();
    // Whether `event` asks for one step back (Escape, Alt+Left, Back).
    static bool isBackKey(const QKeyEvent *event);

signals:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Entry
    {
        QPointer<Screen> screen;
        std::shared_ptr<detail::RouteResult> result;
    };

    std::shared_ptr<detail::RouteResult> addEntry(Screen *screen);
    // `focusedPage` is the page the focus was in as the change began, when
    // the change has moved it already.
    void removeEntry(Entry entry, const QVariant &result, const Screen *focusedPage = nullptr);
    // Pops the entries above the one at `index`.
    void popAbove(int index);
    void updateVisibility();
    void focusTop();
    // Drops what a screen reader was given of the entries under an open
    // dialog or sheet, so that no reference it kept presses them.
    void forgetWhatIsUnderModal();

    std::vector<Entry> m_entries;
    // The last page removed while the focus was in it and a screen reader
    // listened, hidden and off the stack (see removeEntry).
    QPointer<Screen> m_leftWithFocus;
};

} // namespace zq
