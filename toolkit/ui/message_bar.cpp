#include "toolkit/ui/message_bar.h"

#include "toolkit/services/clock.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/reading_label.h"
#include "toolkit/ui/theme.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>
#include <QtDebug>

namespace zq {

namespace {

// The host of the main window: the one created first that still lives.
QPointer<MessageBarHost> &mainHost()
{
    static QPointer<MessageBarHost> host;
    return host;
}

} // namespace

QColor barBackground(BarColour colour)
{
    const Theme &theme = Theme::light();
    switch (colour) {
    case BarColour::Success:
        return theme.success;
    case BarColour::Failure:
        return theme.failure;
    case BarColour::Expired:
        return theme.expired;
    case BarColour::Default:
        break;
    }
    return theme.messageBarDefault;
}

MessageBarHost::MessageBarHost(QWidget *parent)
    : QWidget(parent)
    , m_label(new ReadingLabel)
{
    if (!mainHost())
        mainHost() = this;
    installAccessibility();
    setObjectName(QStringLiteral("zqMessageBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(Theme::sized(Theme::kBodyPoints));
    hide();
}

MessageBarHost::~MessageBarHost() = default;

std::optional<BarColour> MessageBarHost::currentColour() const
{
    if (!m_current)
        return std::nullopt;
    return m_current->colour;
}

void MessageBarHost::showBar(const QString &text, BarColour colour, int ms)
{
    const Bar bar{text, colour, ms};
    if (m_current) {
        m_waiting.push_back(bar);
        return;
    }
    present(bar);
}

void MessageBarHost::removeCurrent()
{
    if (m_current)
        finishCurrent();
}

void MessageBarHost::present(const Bar &bar)
{
    m_current = bar;
    m_label->setText(bar.text);
    setStyleSheet(Theme::light().messageBarSheet(barBackground(bar.colour)));
    // A fresh timer from the clock in use now, so a clock installed later (a
    // test's) also governs bars shown later.
    if (m_timer)
        m_timer->deleteLater();
    m_timer = Clock::instance().createTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &Timer::timeout, this, &MessageBarHost::finishCurrent);
    m_timer->start(bar.ms);
    appear();
    emit barChanged();
}

void MessageBarHost::appearAgain(const QString &text)
{
    if (m_current && m_current->text == text)
        appear();
}

void MessageBarHost::appear()
{
    // A screen reader cannot see a bar come and go: it speaks a notification
    // (the bar, named by its text) as it appears. So each bar appears anew,
    // also one that follows another at once, and raises an alert with its
    // text for the readers that listen for alerts.
    if (!isHidden())
        hide();
    show();
    raise();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageBarHost::finishCurrent()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    m_current.reset();
    if (!m_waiting.empty()) {
        const Bar next = m_waiting.front();
        m_waiting.pop_front();
        present(next);
        return;
    }
    hide();
    emit barChanged();
}

int MessageBarHost::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

MessageBarHost *MessageBarHost::of(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *host = w->findChild<MessageBarHost *>(QString(), Qt::FindDirectChildrenOnly))
            return host;
    }
    return mainHost();
}

void showMessageBar(QWidget *context, const QString &text, BarColour colour, int ms)
{
    if (auto *host = MessageBarHost::of(context)) {
        host->showBar(text, colour, ms);
    } else {
        qWarning("showMessageBar: no window to show a message bar in");
    }
}

void removeCurrentMessageBar(QWidget *context)
{
    if (auto *host = MessageBarHost::of(context))
        host->removeCurrent();
}

} // namespace zq
