/*
 * Switches a stack between a ring page, a message page and the page's own content or empty view.
 * Each show method passes through enter(), which records the state, shows or hides the ring for
 * further parts and reports to the enclosing Screen whether loading is on. Errors and empty texts
 * share the message page, so showError() and the text form of showEmpty() both set its text, look
 * and button anew. A failed screen task comes in through followScreen().
 */
#include "toolkit/ui/load_state.h"

#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

LoadStateView::LoadStateView(QWidget *content, QWidget *parent)
    : QStackedWidget(parent)
    , m_content(content)
    , m_loading(new QWidget)
    , m_loadingText(new QLabel)
    , m_messagePage(new QWidget)
    , m_message(new QLabel)
    , m_retry(new QPushButton)
{
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new ProgressRing(m_loading), 0, Qt::AlignCenter);
    m_loadingText->setObjectName(QStringLiteral("loading_text"));
    m_loadingText->setAlignment(Qt::AlignCenter);
    m_loadingText->setTextFormat(Qt::PlainText);
    m_loadingText->setContentsMargins(0, 16, 0, 0);
    m_loadingText->hide();
    loadingLayout->addWidget(m_loadingText, 0, Qt::AlignCenter);
    loadingLayout->addStretch();

    auto *messageLayout = new QVBoxLayout(m_messagePage);
    messageLayout->setContentsMargins(24, 24, 24, 24);
    messageLayout->addStretch();
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setObjectName(QStringLiteral("message"));
    messageLayout->addWidget(m_message);
    messageLayout->addSpacing(16);
    messageLayout->addWidget(m_retry, 0, Qt::AlignCenter);
    messageLayout->addStretch();
    m_retry->hide();
    // The handler is looked up at the press, so this one connection serves whichever retry
    // showError() stored last.
    connect(m_retry, &QPushButton::clicked, this, [this] {
        if (m_onRetry)
            m_onRetry();
    });

    addWidget(m_loading);
    addWidget(m_messagePage);
    if (m_content)
        addWidget(m_content);
    // Matches the initial m_state without going through enter(): the view is not yet inside a
    // screen it could report to.
    setCurrentWidget(m_loading);
}

QString LoadStateView::message() const
{
    return currentWidget() == m_messagePage ? m_message->text() : QString();
}

void LoadStateView::setLoadingText(const QString &text)
{
    m_loadingText->setText(text);
    m_loadingText->setVisible(!text.isEmpty());
}

QString LoadStateView::loadingText() const
{
    // isHidden() is true only after an explicit hide, so the text is also reported while the whole
    // view is off screen.
    return m_loadingText->isHidden() ? QString() : m_loadingText->text();
}

void LoadStateView::showLoading()
{
    enter(State::Loading);
    setCurrentWidget(m_loading);
}

void LoadStateView::showError(
    const QString &text, std::function<void()> retry, const QString &retryLabel)
{
    m_message->setText(text);
    Theme::setLook(m_message, Theme::Look::FailureText);
    m_onRetry = std::move(retry);
    m_retry->setText(retryLabel);
    // Tested after the move above: showError(text) alone, as followScreen() calls it, drops an
    // earlier handler and hides the button.
    m_retry->setVisible(bool(m_onRetry));
    enter(State::Error);
    setCurrentWidget(m_messagePage);
}

void LoadStateView::showEmpty(const QString &text)
{
    m_message->setText(text);
    Theme::setLook(m_message, Theme::Look::SecondaryText);
    m_onRetry = {};
    m_retry->hide();
    enter(State::Empty);
    setCurrentWidget(m_messagePage);
}

void LoadStateView::showEmpty(QWidget *view)
{
    // indexOf() gives -1 for a widget that is not a page yet, so a view shown twice is added once.
    if (indexOf(view) < 0)
        addWidget(view);
    enter(State::Empty);
    setCurrentWidget(view);
}

void LoadStateView::showContent()
{
    enter(State::Content);
    if (m_content)
        setCurrentWidget(m_content);
}

void LoadStateView::showLoadingMore()
{
    enter(State::LoadingMore);
    if (m_content)
        setCurrentWidget(m_content);
}

ProgressRing *LoadStateView::moreRing()
{
    if (!m_moreRing) {
        // A child of the view until the content's layout takes it.
        m_moreRing = new ProgressRing(this);
        // enter() cannot reach a ring that does not exist yet, so one first asked for during
        // LoadingMore gets its visibility here.
        m_moreRing->setVisible(m_state == State::LoadingMore);
    }
    return m_moreRing;
}

void LoadStateView::enter(State state)
{
    m_state = state;
    if (m_moreRing)
        m_moreRing->setVisible(state == State::LoadingMore);
    followScreen();
    if (Screen *screen = Screen::of(this))
        screen->setLoading(state == State::Loading);
}

// Once inside a screen, a failed step of it ends the loading state. Not the
// loading of a further part: the content is shown and in use meanwhile, and
// a step of it that fails (a press on a row) says so in its bar.
void LoadStateView::followScreen()
{
    // Connects once only, or one failure would be handled several times; without a screen the flag
    // stays false and the next state change or show event tries again.
    if (m_followsScreen)
        return;
    Screen *screen = Screen::of(this);
    if (!screen)
        return;
    m_followsScreen = true;
    connect(screen, &Screen::taskFailed, this, [this](const QString &text) {
        if (m_state == State::Loading)
            showError(text);
    });
}

bool LoadStateView::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        followScreen();
    return QStackedWidget::event(event);
}

} // namespace zq
