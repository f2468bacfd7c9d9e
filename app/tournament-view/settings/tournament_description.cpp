/*
 * The welcome text is held twice, in a view cut to two lines and in one that shows it whole, and a
 * stack shows one of the two. toggle() swaps them, lets the new one fade in and renames the
 * button. Both views are filled together in setWelcomeText(), so switching never has to set the
 * text again. After a switch or a new text the stack announces its changed height to the layout.
 */
#include "app/tournament-view/settings/tournament_description.h"

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "toolkit/platform/html_view.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// Without margins the two lines of the short view are not pushed apart by gaps between paragraphs.
const QString kCollapsedStyles
    = QStringLiteral("body { margin: 0; padding: 0 } p { margin: 0 } div { margin: 0 }");
const QString kExpandedStyles = kCollapsedStyles;
constexpr int kCollapsedLines = 2;
constexpr int kFadeMs = 200;

// The stack is as high as the page it shows, not as its highest page.
class FittingStack : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;
    bool hasHeightForWidth() const override { return true; }
    // The base class would answer with the highest of its pages, and the short text would then
    // stand above an empty space as high as the full one.
    int heightForWidth(int width) const override
    {
        return currentWidget() ? currentWidget()->heightForWidth(width) : 0;
    }
    QSize sizeHint() const override
    {
        return currentWidget() ? currentWidget()->sizeHint() : QSize();
    }
    // The base class would ask for the largest minimum of both pages, so the hidden full text
    // could keep the short one from shrinking.
    QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace

TournamentDescription::TournamentDescription(const QString &welcomeText, QWidget *parent)
    : QWidget(parent)
    , m_collapsed(new zq::HtmlView)
    , m_expandedView(new zq::HtmlView)
    , m_views(new FittingStack)
    , m_button(new QPushButton)
    , m_fade(new QVariantAnimation(this))
{
    m_collapsed->setObjectName(QStringLiteral("description_collapsed"));
    m_expandedView->setObjectName(QStringLiteral("description_expanded"));
    m_collapsed->setElementStyles(kCollapsedStyles);
    m_collapsed->setMaxLines(kCollapsedLines);
    m_expandedView->setElementStyles(kExpandedStyles);
    m_views->addWidget(m_collapsed);
    m_views->addWidget(m_expandedView);
    // Maximum keeps the layout from stretching the stack beyond its text. The flag below is needed
    // too, because the layout asks the policy whether height depends on width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    m_views->setSizePolicy(policy);

    m_button->setObjectName(QStringLiteral("read_more_button"));
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    zq::Theme::setLook(m_button, zq::Theme::Look::TextLinkButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_views);
    column->addWidget(m_button, 0, Qt::AlignLeading);

    // The effect belongs to the stack, so one fade serves both views. It starts opaque because the
    // animation does not run until the first toggle.
    auto *opacity = new QGraphicsOpacityEffect(m_views);
    opacity->setOpacity(1.0);
    m_views->setGraphicsEffect(opacity);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
        [opacity](const QVariant &value) { opacity->setOpacity(value.toDouble()); });

    connect(m_button, &QPushButton::clicked, this, &TournamentDescription::toggle);
    setWelcomeText(welcomeText);
    zq::onLanguageChange(m_button, [this] { updateButton(); });
}

// The short view's text stands for both, as they are only set together here. An unchanged text
// after a reload leaves the views alone.
void TournamentDescription::setWelcomeText(const QString &welcomeText)
{
    if (welcomeText == m_collapsed->html())
        return;
    m_collapsed->setHtml(welcomeText);
    m_expandedView->setHtml(welcomeText);
    m_views->updateGeometry();
}

void TournamentDescription::toggle()
{
    m_expanded = !m_expanded;
    m_views->setCurrentWidget(m_expanded ? m_expandedView : m_collapsed);
    m_views->updateGeometry();
    // start() does nothing on a running animation, so a second click within the 200 ms needs
    // stop() first to begin again from 0.
    m_fade->stop();
    m_fade->start();
    updateButton();
}

// Runs after each toggle and each language change, since the text depends on both.
void TournamentDescription::updateButton()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    m_button->setText(m_expanded ? texts.read_less_button() : texts.read_more_button());
}

} // namespace zq::app
