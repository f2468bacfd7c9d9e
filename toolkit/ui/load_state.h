#pragma once

#include <QPointer>
#include <QStackedWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace zq {

class ProgressRing;

// The three states every loading page has, the same on each: a centred
// progress ring while it loads, an error text (with a retry button when the
// page offers one) when the load failed, an empty text when there is nothing
// to show (or a view of the page's own that offers a way on), and otherwise
// the content. Leaving the loading state tells the screen it has loaded
// (Screen::markLoaded), and a failed step of the screen (Screen::taskFailed)
// ends the loading state in the error text.
//
// A content that loads in parts (a list, a page at a time) stays shown while
// a further part loads: the loading-more state shows the content with a ring
// where the next part will go, and the screen counts as loaded meanwhile.
class LoadStateView : public QStackedWidget
{
    Q_OBJECT

public:
    enum class State {
        Loading,
        Error,
        Empty,
        Content,
        LoadingMore
    };

    explicit LoadStateView(QWidget *content, QWidget *parent = nullptr);

    void showLoading();
    // `retry` may be empty; `retryLabel` names its button.
    void showError(
        const QString &text, std::function<void()> retry = {}, const QString &retryLabel = {});
    void showEmpty(const QString &text);
    // Nothing to show, and the page offers what the user can do about it (a
    // sign-in, a choice of what to load): `view` is the page's own, its text
    // with those buttons, and takes the place of the content. A view that is
    // not yet a page of this stack becomes one, owned by it.
    void showEmpty(QWidget *view);
    void showContent();
    void showLoadingMore();
    // A text under the ring of the loading state; none when empty.
    void setLoadingText(const QString &text);
    QString loadingText() const;
    // The ring of the loading-more state, shown in that state only; the
    // content places it where the next part will go (after a list's rows).
    ProgressRing *moreRing();

    State state() const { return m_state; }
    // The error or empty text shown; none in a page's own view.
    QString message() const;
    QWidget *content() const { return m_content; }

protected:
    bool event(QEvent *event) override;

private:
    void enter(State state);
    void followScreen();

    QWidget *m_content;
    QWidget *m_loading;
    QLabel *m_loadingText;
    QWidget *m_messagePage;
    QLabel *m_message;
    QPushButton *m_retry;
    QPointer<ProgressRing> m_moreRing;
    std::function<void()> m_onRetry;
    State m_state = State::Loading;
    bool m_followsScreen = false;
};

} // namespace zq
