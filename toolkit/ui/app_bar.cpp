#include "toolkit/ui/app_bar.h"

#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace zq {

namespace {

constexpr int kHeight = 56;

// An icon button says what it does by its tooltip: a screen reader reads
// the same text as its name, also when a page sets the tooltip later (after a
// change of language, say). A name the page gives the button itself stays.
class NameFromToolTip : public QObject
{
public:
    explicit NameFromToolTip(QToolButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
        follow(button);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            follow(static_cast<QToolButton *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QToolButton *button)
    {
        if (button->accessibleName() == m_given)
            button->setAccessibleName(button->toolTip());
        m_given = button->toolTip();
    }

    QString m_given;
};

} // namespace

AppBar::AppBar(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_leading(new QHBoxLayout)
    , m_trailing(new QHBoxLayout)
    , m_title(new QLabel(title))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    m_leading->setSpacing(0);
    m_trailing->setSpacing(0);
    row->addLayout(m_leading);
    row->addWidget(m_title, 1);
    row->addLayout(m_trailing);

    m_title->setFont(Theme::sized(Theme::kTitlePoints, QFont::Medium));
    Theme::setLook(m_title, Theme::Look::AppBarTitle);
    m_title->setTextFormat(Qt::PlainText);
    // A title longer than the bar is wide goes on to more lines: larger text
    // makes the bar higher, never wider than the window.
    m_title->setWordWrap(true);
    updateTitleAlignment();
    setMinimumHeight(kHeight);
    // Not a fixed height: a layout keeps an item of fixed height at its
    // hint, which does not know how many lines the title takes at the bar's
    // width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AppBar::setTitle(const QString &title)
{
    if (title == m_title->text())
        return;
    // The screen is named by its title: a screen reader that knows the old
    // name is told the new one.
    Screen *screen = Screen::of(this);
    QAccessibleInterface *named = screen && QAccessible::isActive()
        ? QAccessible::queryAccessibleInterface(screen)
        : nullptr;
    const QString before = named ? named->text(QAccessible::Name) : QString();
    m_title->setText(title);
    if (named && named->text(QAccessible::Name) != before) {
        QAccessibleEvent renamed(screen, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

QString AppBar::title() const
{
    return m_title->text();
}

void AppBar::setTitleWidget(QWidget *widget)
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    m_title->hide();
    row->insertWidget(row->indexOf(m_title) + 1, widget, 1);
}

void AppBar::setCenterTitle(bool centre)
{
    m_centreTitle = centre;
    updateTitleAlignment();
}

void AppBar::setAutomaticBackButton(bool automatic)
{
    m_automaticBack = automatic;
    updateBackButton();
}

QToolButton *AppBar::addLeadingAction(
    const QString &iconName, const QString &tooltip, std::function<void()> onPressed)
{
    auto *button = makeButton(iconName, tooltip, std::move(onPressed));
    m_leading->addWidget(button);
    ++m_leadingActions;
    updateBackButton();
    balanceTitle();
    return button;
}

QToolButton *AppBar::addTrailingAction(
    const QString &iconName, const QString &tooltip, std::function<void()> onPressed)
{
    auto *button = makeButton(iconName, tooltip, std::move(onPressed));
    m_trailing->addWidget(button);
    balanceTitle();
    return button;
}

void AppBar::addTrailingWidget(QWidget *widget)
{
    m_trailing->addWidget(widget);
    balanceTitle();
}

QToolButton *AppBar::addCloseAction(const QString &tooltip, std::function<void()> onPressed)
{
    m_close = addLeadingAction(QStringLiteral("close"), tooltip, std::move(onPressed));
    updateLeaveNames();
    return m_close;
}

QToolButton *AppBar::backButton() const
{
    if (m_back && !m_back->isHidden())
        return m_back;
    return m_close;
}

QSize AppBar::sizeHint() const
{
    const QSize natural = QWidget::sizeHint();
    return {natural.width(), std::max(kHeight, natural.height())};
}

QSize AppBar::minimumSizeHint() const
{
    const QSize least = QWidget::minimumSizeHint();
    return {least.width(), std::max(kHeight, least.height())};
}

int AppBar::heightForWidth(int width) const
{
    return std::max(kHeight, QWidget::heightForWidth(width));
}

QToolButton *AppBar::makeButton(
    const QString &iconName, const QString &tooltip, std::function<void()> onPressed)
{
    auto *button = new QToolButton(this);
    button->setIcon(icon(iconName, 24, Theme::light().onPrimary));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFixedSize(48, 48);
    button->setToolTip(tooltip);
    // A plain button, pressed by a screen reader as by a click: one that opens
    // a menu opens it from `onPressed` (an instant popup offers no press).
    new NameFromToolTip(button);
    Theme::setLook(button, Theme::Look::AppBarButton);
    if (onPressed)
        connect(button, &QToolButton::clicked, this,
            [onPressed = std::move(onPressed)] { onPressed(); });
    return button;
}

void AppBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateBackButton();
}

void AppBar::updateBackButton()
{
    bool wanted = false;
    if (m_automaticBack && m_leadingActions == 0) {
        // Only the screen that is an entry of the stack (not one embedded in it)
        // can be left with the back arrow.
        const Navigator *navigator = Navigator::of(this);
        const Screen *entry = navigator ? navigator->entryOf(this) : nullptr;
        wanted = entry && navigator->at(0) != entry;
    }
    if (wanted && !m_back) {
        m_back = makeButton(backIconName(), QString(), [this] {
            // The arrow leaves its own page, never whatever lies on top of it.
            Navigator::closeEntryOf(this);
        });
        m_leading->insertWidget(0, m_back);
        updateLeaveNames();
    }
    if (m_back)
        m_back->setVisible(wanted);
    balanceTitle();
}

QString AppBar::backIconName() const
{
    return layoutDirection() == Qt::RightToLeft ? QStringLiteral("arrow_forward")
                                                : QStringLiteral("arrow_back");
}

bool AppBar::event(QEvent *event)
{
    // The arrow points the way back, which flips with the writing direction,
    // and the title starts on the other side.
    if (event->type() == QEvent::LayoutDirectionChange) {
        if (m_back)
            m_back->setIcon(icon(backIconName(), 24, Theme::light().onPrimary));
        updateTitleAlignment();
    }
    if (event->type() == QEvent::LanguageChange)
        updateLeaveNames();
    return QWidget::event(event);
}

void AppBar::updateLeaveNames()
{
    // The arrow and the close button are the toolkit's own, named with Qt's
    // own texts for them, in the language of the screen; a page's tooltip
    // for its close button names it instead.
    if (m_back && m_back->toolTip().isEmpty())
        m_back->setAccessibleName(QCoreApplication::translate("QFileDialog", "Back"));
    if (m_close && m_close->toolTip().isEmpty())
        m_close->setAccessibleName(QCoreApplication::translate("QPlatformTheme", "Close"));
}

void AppBar::updateTitleAlignment()
{
    // A label would put a title that begins with a Latin name or a number
    // ("ID: 7 · ...") on the left even on a right-to-left screen: the side is
    // the bar's reading start, not that of the title's first letter.
    const Qt::Alignment start = Qt::AlignAbsolute
        | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    m_title->setAlignment(Qt::AlignVCenter | (m_centreTitle ? Qt::AlignHCenter : start));
    balanceTitle();
}

void AppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    balanceTitle();
}

// A centred title stands in the middle of the bar, not of the room the
// actions leave: the narrower side gets the difference as a margin.
void AppBar::balanceTitle()
{
    int leadingMargin = 0;
    int trailingMargin = 0;
    if (m_centreTitle) {
        const int difference = m_trailing->sizeHint().width() - m_leading->sizeHint().width();
        leadingMargin = qMax(0, difference);
        trailingMargin = qMax(0, -difference);
    }
    // Contents margins are physical (left, right), the layout's sides logical.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_title->setContentsMargins(
        rtl ? trailingMargin : leadingMargin, 0, rtl ? leadingMargin : trailingMargin, 0);
}

void AppBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::light().primary);
}

} // namespace zq
