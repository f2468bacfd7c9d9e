/*
 * Shows slides of a picture, a title and a subtitle in a pager, with dots and buttons below that
 * follow it. The pager keeps a fractional position, counted in slides; arrows, touch and trackpad
 * all change it through moveTo, which lays the slides out and reports a new page once the position
 * rounds to another slide. The page then stores that number and updates the dots, the arrows and
 * the skip and continue buttons. Those two buttons both end in the opener's callback. Texts are
 * set in language-change handlers, so the widgets and the slide shown stay.
 */
#include "app/tournament-view/intro_page.h"

#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <cmath>

#include "app/l10n/app_localizations.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "app/widgets/language_dialog.h"
#include "toolkit/platform/assets.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace intro {

namespace {

constexpr int kTurnMs = 300;
constexpr int kDotMs = 200;
constexpr int kMaxPicture = 800;
constexpr int kArrowSize = 48;

using TextOf = QString (AppLocalizations::*)() const;

// Holds the getters, not their texts, so that a slide can ask for its words again in whatever
// language is current.
struct SlideTexts
{
    TextOf title;
    TextOf subtitle;
};

// In the same order as IntroPage::slidePictures(): makeSlide joins the two lists by index. Both
// need kSlideCount entries; one left out here would compile and leave null getters.
const std::array<SlideTexts, IntroPage::kSlideCount> kSlideTexts = {{
    {&AppLocalizations::intro_slide1_title, &AppLocalizations::intro_slide1_subtitle},
    {&AppLocalizations::intro_slide2_title, &AppLocalizations::intro_slide2_subtitle},
    {&AppLocalizations::intro_slide3_title, &AppLocalizations::intro_slide3_subtitle},
    {&AppLocalizations::intro_slide4_title, &AppLocalizations::intro_slide4_subtitle},
    {&AppLocalizations::intro_slide5_title, &AppLocalizations::intro_slide5_subtitle},
    {&AppLocalizations::intro_slide6_title, &AppLocalizations::intro_slide6_subtitle},
    {&AppLocalizations::intro_slide7_title, &AppLocalizations::intro_slide7_subtitle},
    {&AppLocalizations::intro_slide8_title, &AppLocalizations::intro_slide8_subtitle},
}};

// Flutter-like ease in and out: slow at both ends of the turn.
QEasingCurve easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// A slide's picture, scaled to fit a box of at most 800 by 800 without
// cropping or distortion, at the top centre of its area.
class SlidePicture : public QWidget
{
public:
    explicit SlidePicture(QPixmap picture, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumHeight(0);
    }

    QSize sizeHint() const override { return {kMaxPicture, kMaxPicture}; }
    // Zero lets the layout shrink the picture below its preferred 800 by 800, so a small window
    // still has room for the texts.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A 1600 by 900 picture in a widget of 1000 by 600 gets a box of 800 by 600, is scaled to
        // 800 by 450 and starts at x = (1000 - 800) / 2 = 100. A small picture is enlarged to the
        // box in the same way.
        const QSize box(qMin(width(), kMaxPicture), qMin(height(), kMaxPicture));
        const QSize size = m_picture.size().scaled(box, Qt::KeepAspectRatio);
        if (size.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, 0), size), m_picture);
    }

private:
    QPixmap m_picture;
};

// Builds slide `index`, counted from 0, while its object name counts from 1. The slide is returned
// without a parent, and the caller has to give it one.
QWidget *makeSlide(int index)
{
    auto *slide = new QWidget;
    slide->setObjectName(QStringLiteral("intro_slide_%1").arg(index + 1));
    auto *column = new QVBoxLayout(slide);
    column->setContentsMargins(24, 0, 24, 0);
    column->setSpacing(0);

    const QString path = IntroPage::slidePictures().at(index);
    const QPixmap picture = zq::Assets::pixmap(path);
    // A picture that cannot be loaded does not stop the introduction: a label naming its path
    // takes the same stretching place, and the texts below stay where they are.
    if (picture.isNull()) {
        auto *missing = new QLabel;
        missing->setObjectName(QStringLiteral("intro_asset_missing"));
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        missing->setTextFormat(Qt::PlainText);
        zq::onLanguageChange(missing, [missing, path] {
            missing->setText(AppLocalizations::of(missing).intro_asset_not_found(path));
        });
        column->addWidget(missing, 1);
    } else {
        column->addWidget(new SlidePicture(picture), 1);
    }

    column->addSpacing(24);
    auto *title = new QLabel;
    title->setObjectName(QStringLiteral("intro_title"));
    title->setFont(zq::Theme::sized(18)); // 24 pixels
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);

    column->addSpacing(12);
    auto *subtitle = new QLabel;
    subtitle->setObjectName(QStringLiteral("intro_subtitle"));
    subtitle->setFont(zq::Theme::sized(zq::Theme::kBodyPoints));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setTextFormat(Qt::PlainText);
    column->addWidget(subtitle);

    // A copy, which the handler below keeps after this function has returned.
    const SlideTexts texts = kSlideTexts.at(std::size_t(index));
    zq::onLanguageChange(slide, [title, subtitle, texts] {
        const AppLocalizations &l10n = AppLocalizations::of(title);
        title->setText((l10n.*texts.title)());
        subtitle->setText((l10n.*texts.subtitle)());
    });
    return slide;
}

} // namespace

// The pager: the slides side by side, one filling the view, moved by the
// arrows (animated) or dragged with a finger or a trackpad. A mouse does not
// drag it. In a right-to-left language the next slide comes from the left.
class SlidePager : public QWidget
{
public:
    SlidePager(std::function<void(int)> onPageChanged, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_onPageChanged(std::move(onPageChanged))
        , m_animation(new QVariantAnimation(this))
        , m_settle(new QTimer(this))
    {
        // Without this attribute Qt does not deliver touch events to the widget, and event() would
        // never see a finger.
        setAttribute(Qt::WA_AcceptTouchEvents);
        for (int i = 0; i < IntroPage::kSlideCount; ++i) {
            QWidget *slide = makeSlide(i);
            // The slides are children outside any layout: the pager owns them, and place() alone
            // sets their geometry.
            slide->setParent(this);
            m_slides.push_back(slide);
        }
        m_animation->setDuration(kTurnMs);
        m_animation->setEasingCurve(easeInOut());
        connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { moveTo(value.toDouble()); });
        // A trackpad that reports no end of its gesture settles after a pause.
        m_settle->setSingleShot(true);
        m_settle->setInterval(150);
        connect(m_settle, &QTimer::timeout, this, [this] { settle(0); });
    }

    // Turns to `page`, held within the first and last slide. The turn starts from the present
    // position, so one that interrupts another, or follows a drag, goes on without a jump.
    void animateTo(int page)
    {
        page = qBound(0, page, IntroPage::kSlideCount - 1);
        m_animation->stop();
        m_animation->setStartValue(m_position);
        m_animation->setEndValue(double(page));
        m_animation->start();
    }

    int page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

    bool event(QEvent *event) override
    {
        switch (event->type()) {
        // The slides' offsets depend on the reading direction, so a change of it has to lay them
        // out again even when the size stays.
        case QEvent::LayoutDirectionChange:
            place();
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touch(static_cast<QTouchEvent *>(event));
            // A widget that does not take the TouchBegin gets no updates for that finger, so
            // touches stop here and do not reach QWidget.
            return true;
        default:
            break;
        }
        return QWidget::event(event);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // Only a trackpad's sideways swipe turns the slides (it reports
        // pixels); a mouse wheel does not.
        const QPoint pixels = event->pixelDelta();
        // A movement of (-30, 10) turns the slides; (5, -40), or an event without pixels, is
        // passed on to the parent.
        if (pixels.isNull() || std::abs(pixels.x()) <= std::abs(pixels.y())) {
            event->ignore();
            return;
        }
        // A turn still running would overwrite the dragged position with its next value.
        m_animation->stop();
        dragBy(pixels.x());
        m_dragged += pixels.x();
        // With the end reported, the whole distance decides where to rest. Otherwise each event
        // starts the pause again, and its time-out settles with 0, which means the nearest slide.
        if (event->phase() == Qt::ScrollEnd) {
            settle(m_dragged);
        } else {
            m_settle->start();
        }
        event->accept();
    }

private:
    // The sign that mirrors the pager: it is used for the slides' places and for drags alike, so
    // both turn round together.
    double direction() const { return layoutDirection() == Qt::RightToLeft ? -1.0 : 1.0; }

    void touch(QTouchEvent *event)
    {
        if (event->points().isEmpty())
            return;
        const qreal x = event->points().first().position().x();
        switch (event->type()) {
        case QEvent::TouchBegin:
            m_animation->stop();
            // The finger's last x, moved along with each update. Each step is thus the distance
            // since the previous event, and m_dragged sums the steps of the gesture.
            m_touchX = x;
            m_dragged = 0;
            break;
        case QEvent::TouchUpdate:
            dragBy(x - m_touchX);
            m_dragged += x - m_touchX;
            m_touchX = x;
            break;
        // The end of a touch and its cancelling both bring the pager to rest on a slide.
        default:
            settle(m_dragged);
            break;
        }
        event->accept();
    }

    // A drag to the right (in a left-to-right language) goes back.
    void dragBy(qreal dx)
    {
        // Guards the division below while the pager has no width yet.
        if (width() <= 0)
            return;
        // In a view 400 wide, 100 pixels to the right at position 2 give 2 - 100 / 400 = 1.75, or
        // 2.25 in a right-to-left language. The bounds stop a drag at the first and last slide.
        moveTo(qBound(
            0.0, m_position - direction() * dx / width(), double(IntroPage::kSlideCount - 1)));
    }

    // After a drag the pager comes to rest on a slide: the next or previous
    // one when the drag went a quarter of the way, else the nearest.
    void settle(qreal dragged)
    {
        // The gesture is settled now, so a pending pause must not settle it a second time.
        m_settle->stop();
        // The nearest slide is the default. A drag of -120 pixels in a view 400 wide, from 2 to
        // 2.3, is 0.3 of a page: rounding would go back to 2, but the quarter rule takes the
        // ceiling, 3.
        int target = int(std::lround(m_position));
        const qreal pages = width() > 0 ? -direction() * dragged / width() : 0;
        // The tiny margin absorbs rounding errors: a position of 3.0000000001 counts as 3 and does
        // not run on to slide 4.
        if (pages > 0.25)
            target = int(std::ceil(m_position - 1e-9));
        else if (pages < -0.25)
            target = int(std::floor(m_position + 1e-9));
        // The next gesture starts its sum at zero; a wheel gesture has no begin step of its own
        // that would clear it.
        m_dragged = 0;
        animateTo(target);
    }

    // Sets the position for animation and drags alike. The page is reported when it changes, which
    // is half-way through a turn and not at its end: from 0 to 1 the callback runs once the
    // position reaches 0.5. A turn over several slides reports those it passes too.
    void moveTo(double position)
    {
        m_position = position;
        place();
        const int rounded = int(std::lround(position));
        if (rounded != m_page) {
            m_page = rounded;
            m_onPageChanged(rounded);
        }
    }

    void place()
    {
        const int w = width();
        for (int i = 0; i < int(m_slides.size()); ++i) {
            // With a width of 400 and position 1.25, slide 1 lies at -100 and slide 2 at 300.
            // Right to left they lie at 100 and -300.
            const double offset = (i - m_position) * w * direction();
            m_slides[std::size_t(i)]->setGeometry(int(std::lround(offset)), 0, w, height());
            // A slide a whole page away is out of view. Hiding it leaves a single visible slide at
            // rest and two during a turn.
            m_slides[std::size_t(i)]->setVisible(std::abs(i - m_position) < 1.0);
        }
    }

    std::function<void(int)> m_onPageChanged;
    std::vector<QWidget *> m_slides;
    QVariantAnimation *m_animation;
    QTimer *m_settle;
    // In slides, not pixels, so a resize keeps the place: 1.5 is half-way between the second slide
    // and the third.
    double m_position = 0;
    // The page last reported, m_position rounded. It starts at 0 without a report, so the owner
    // has to set up its first state itself.
    int m_page = 0;
    qreal m_touchX = 0;
    qreal m_dragged = 0;
};

// One dot per slide: the current one 12 by 12 in blue, the others 8 by 8 in
// grey, each changing over 200 milliseconds.
class SlideDots : public QWidget
{
public:
    explicit SlideDots(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("intro_dots"));
        for (int i = 0; i < IntroPage::kSlideCount; ++i) {
            auto *animation = new QVariantAnimation(this);
            animation->setDuration(kDotMs);
            animation->setEasingCurve(QEasingCurve::Linear);
            // Each dot has its own animation, which writes the dot's growth from 0 (small, grey)
            // to 1 (large, blue) and asks for a repaint.
            connect(
                animation, &QVariantAnimation::valueChanged, this, [this, i](const QVariant &v) {
                    m_grown[std::size_t(i)] = v.toDouble();
                    update();
                });
            m_animations.push_back(animation);
        }
        // Matches the initial m_current of 0, so the first dot is large at once, without an
        // animation.
        m_grown[0] = 1.0;
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Lets the new dot grow and the old one shrink. The first call, with 0, changes nothing to be
    // seen, as that dot is already full.
    void setCurrent(int current)
    {
        for (int i = 0; i < IntroPage::kSlideCount; ++i) {
            const double target = i == current ? 1.0 : 0.0;
            QVariantAnimation *animation = m_animations[std::size_t(i)];
            // qFuzzyCompare does not work against zero, so both sides are raised by one. A dot
            // that already has its target size is left alone.
            if (qFuzzyCompare(1.0 + m_grown[std::size_t(i)], 1.0 + target))
                continue;
            animation->stop();
            // From the present size and not from 0 or 1, so a dot turned back half-way does not
            // jump.
            animation->setStartValue(m_grown[std::size_t(i)]);
            animation->setEndValue(target);
            animation->start();
        }
        m_current = current;
    }

    int current() const { return m_current; }

    // Eight dots of 8 with 8 of space each, plus 4 for the larger current one: 8 * 16 + 4 = 132
    // wide, and 12 high for the largest dot.
    QSize sizeHint() const override { return {IntroPage::kSlideCount * (8 + 8) + 4, 12}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        double total = 0;
        // The width is summed from the present sizes, so the row stays centred while dots grow and
        // shrink.
        for (const double grown : m_grown)
            total += 8 + 4 * grown + 8;
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        double x = (width() - total) / 2;
        for (int n = 0; n < IntroPage::kSlideCount; ++n) {
            // Right to left, the dots are drawn from the last to the first, which puts the dot of
            // the first slide at the right end.
            const int i = rightToLeft ? IntroPage::kSlideCount - 1 - n : n;
            const double grown = m_grown[std::size_t(i)];
            const double size = 8 + 4 * grown;
            const QColor other = zq::Theme::light().disabledText;
            const QColor current = zq::Theme::light().pageDotCurrent;
            // Mixes the two colours channel by channel in step with the size: at a growth of 0.5
            // the dot is 10 wide and half-way between grey and blue.
            const QColor colour
                = QColor::fromRgbF(other.redF() + (current.redF() - other.redF()) * grown,
                    other.greenF() + (current.greenF() - other.greenF()) * grown,
                    other.blueF() + (current.blueF() - other.blueF()) * grown);
            painter.setBrush(colour);
            // Half of the 8 pixels of space lies before the dot and half after it.
            painter.drawEllipse(QRectF(x + 4, (height() - size) / 2, size, size));
            x += size + 8;
        }
    }

private:
    std::vector<QVariantAnimation *> m_animations;
    std::array<double, IntroPage::kSlideCount> m_grown{};
    int m_current = 0;
};

} // namespace intro

IntroPage::IntroPage(std::function<QCoro::Task<void>()> onComplete, QWidget *parent)
    : zq::Screen(parent)
    , m_onComplete(std::move(onComplete))
{
    setObjectName(QStringLiteral("intro_page"));
}

IntroPage::~IntroPage() = default;

// The order must match kSlideTexts, as a slide takes its picture and its texts by the same index.
const QStringList &IntroPage::slidePictures()
{
    static const QStringList pictures = {
        QStringLiteral("assets/intro/1-many-sports.jpg"),
        QStringLiteral("assets/intro/2-rotation.jpg"),
        QStringLiteral("assets/intro/3-cloud.jpg"),
        QStringLiteral("assets/intro/4-creation.jpg"),
        QStringLiteral("assets/intro/5-tournament-settings.jpg"),
        QStringLiteral("assets/intro/6-special-group.jpg"),
        QStringLiteral("assets/intro/7-sharing.jpg"),
        QStringLiteral("assets/intro/8-winner.jpg"),
    };
    return pictures;
}

void IntroPage::build()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_slideArea = new QWidget;
    // The filter puts the arrows back in place whenever this area gets a new size.
    m_slideArea->installEventFilter(this);
    auto *area = new QVBoxLayout(m_slideArea);
    area->setContentsMargins(0, 0, 0, 0);
    m_pager = new intro::SlidePager([this](int page) { onPageChanged(page); });
    area->addWidget(m_pager);
    // The arrows are children of the slide area but not in its layout, so they can lie over the
    // pager; placeArrows sets their geometry.
    m_previous = new QToolButton(m_slideArea);
    m_previous->setObjectName(QStringLiteral("intro_previous"));
    m_next = new QToolButton(m_slideArea);
    m_next->setObjectName(QStringLiteral("intro_next"));
    for (QToolButton *arrow : {m_previous, m_next}) {
        arrow->setAutoRaise(true);
        arrow->setIconSize(QSize(intro::kArrowSize, intro::kArrowSize));
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_previous, &QToolButton::clicked, this, &IntroPage::_previousPage);
    connect(m_next, &QToolButton::clicked, this, &IntroPage::_nextPage);
    column->addWidget(m_slideArea, 1);

    column->addSpacing(24);
    m_dots = new intro::SlideDots;
    column->addWidget(m_dots);
    column->addSpacing(16);

    m_skip = new QPushButton;
    m_skip->setObjectName(QStringLiteral("intro_skip"));
    m_skip->setFlat(true);
    connect(m_skip, &QPushButton::clicked, this, [this] { _completeOnboarding(); });
    column->addWidget(m_skip, 0, Qt::AlignHCenter);

    // The button sits in a row of its own so that hiding the row takes the side margins away with
    // it.
    m_continueRow = new QWidget;
    auto *continueRow = new QHBoxLayout(m_continueRow);
    continueRow->setContentsMargins(24, 0, 24, 0);
    m_continue = new QPushButton;
    m_continue->setObjectName(QStringLiteral("intro_continue"));
    connect(m_continue, &QPushButton::clicked, this, [this] { _completeOnboarding(); });
    continueRow->addWidget(m_continue);
    column->addWidget(m_continueRow);

    column->addSpacing(16);
    m_language = new QToolButton;
    m_language->setObjectName(QStringLiteral("intro_language"));
    m_language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_language->setAutoRaise(true);
    m_language->setCursor(Qt::PointingHandCursor);
    m_language->setIcon(zq::icon(QStringLiteral("language"), 20, zq::Theme::light().primary));
    zq::Theme::setLook(m_language, zq::Theme::Look::LanguageButton);
    connect(m_language, &QToolButton::clicked, this, [this] {
        // Not waited for: the page follows the new language by itself.
        showLanguageSelectionDialog(this);
    });
    column->addWidget(m_language, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    zq::onLanguageChange(body, [this] {
        const AppLocalizations &l10n = AppLocalizations::of(this);
        m_skip->setText(l10n.skip_button());
        m_continue->setText(l10n.continue_button());
        m_previous->setAccessibleName(l10n.previous_page_tooltip());
        m_next->setAccessibleName(l10n.next_page_tooltip());
        // Without an application state there is no chosen locale to name, and the button falls
        // back to the name for English.
        if (AppState *state = AppState::of(this))
            m_language->setText(state->locale().getCurrentLanguageName(l10n));
        else
            m_language->setText(l10n.language_english());
        // Arrows point the way the slides turn.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        m_previous->setIcon(
            zq::icon(rightToLeft ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"),
                intro::kArrowSize, zq::Theme::light().accentOrange));
        m_next->setIcon(
            zq::icon(rightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"),
                intro::kArrowSize, zq::Theme::light().accentOrange));
        // A new language may change the reading direction, and with it the side on which each
        // arrow belongs.
        placeArrows();
    });

    setBody(body);
    // The pager does not report its first page, so the first state is set here, after all the
    // widgets it touches exist.
    _buildDots();
}

// The slides get their size from the page's layout, after the page has its
// own: the arrows follow the slides.
bool IntroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slideArea && event->type() == QEvent::Resize)
        placeArrows();
    // The resize is only watched; the base class still decides whether the event goes on.
    return zq::Screen::eventFilter(watched, event);
}

// Over the slides, centred in height, 4 pixels from the side edges: the way
// back at the start of the line, the way on at its end.
void IntroPage::placeArrows()
{
    if (!m_slideArea)
        return;
    // One size serves both arrows, as they are set up alike. For an area of 600 by 400 and a
    // button of 56 by 56, y is 172, the left arrow starts at 4 and the right one at 600 - 4 - 56 =
    // 540.
    const QSize size = m_previous->sizeHint();
    const int y = (m_slideArea->height() - size.height()) / 2;
    const int left = 4;
    const int right = m_slideArea->width() - 4 - size.width();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    m_previous->setGeometry(QRect(QPoint(rightToLeft ? right : left, y), size));
    m_next->setGeometry(QRect(QPoint(rightToLeft ? left : right, y), size));
    // Keeps both above the pager, their sibling, which would otherwise be able to cover them and
    // take their clicks.
    m_previous->raise();
    m_next->raise();
}

zq::ScreenTask IntroPage::_completeOnboarding()
{
    // Calling an empty std::function would throw, so a page without a callback does nothing here.
    if (!isStillShown(this) || !m_onComplete)
        co_return;
    // Whatever follows the introduction is the opener's.
    co_await m_onComplete();
}

void IntroPage::_nextPage()
{
    // Counts from the page last reported, which changes half-way through a turn: a second click
    // before that aims at the same slide again, a later one at the slide after it.
    m_pager->animateTo(m_currentPage + 1);
}

void IntroPage::_previousPage()
{
    m_pager->animateTo(m_currentPage - 1);
}

// Called by the pager from inside its moveTo, so during a turn or drag and not after it.
void IntroPage::onPageChanged(int page)
{
    m_currentPage = page;
    _buildDots();
}

// Brings everything around the pager in line with m_currentPage. The first slide has no way back;
// the last has no way on and shows continue in place of skip.
void IntroPage::_buildDots()
{
    const bool last = m_currentPage == kSlideCount - 1;
    m_dots->setCurrent(m_currentPage);
    m_previous->setVisible(m_currentPage >= 1);
    m_next->setVisible(m_currentPage < kSlideCount - 1);
    m_skip->setVisible(!last);
    m_continueRow->setVisible(last);
    placeArrows();
}

} // namespace zq::app
