#include "app/help/image_help_screen.h"

#include "app/api/tournament_routes.h"
#include "app/help/l10n_helper.h"
#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/services/api_reply.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/unkept_changes.h"
#include "toolkit/platform/assets.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/page_view.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/zoomable_picture.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <optional>

namespace zq::app {

namespace {

constexpr int kArrowPx = 32;
constexpr int kArrowInset = 8;
constexpr int kPageSideMargin = 48;
constexpr int kPageTopBottomMargin = 16;
constexpr int kGap = 24;

// One dot per page, the current one orange; in the reading direction.
class PageDots : public QWidget
{
public:
    static constexpr int kDot = 10;
    static constexpr int kDotMargin = 4;
    static constexpr int kPadding = 16;

    explicit PageDots(int count, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_count(count)
    {
        setObjectName(QStringLiteral("page_dots"));
        setProperty("count", count);
        setCurrent(0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setCurrent(int current)
    {
        m_current = current;
        setProperty("current", current);
        update();
    }

    QSize sizeHint() const override
    {
        return {m_count * (kDot + 2 * kDotMargin) + 2 * kPadding, kDot + 2 * kPadding};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const int step = kDot + 2 * kDotMargin;
        const int rowWidth = m_count * step;
        const int left = (width() - rowWidth) / 2;
        const int top = (height() - kDot) / 2;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < m_count; ++i) {
            const int slot = rtl ? m_count - 1 - i : i;
            painter.setBrush(
                i == m_current ? zq::Theme::light().accentOrange : zq::Theme::light().disabledFill);
            painter.drawEllipse(QRect(left + slot * step + kDotMargin, top, kDot, kDot));
        }
    }

private:
    int m_count;
    int m_current = 0;
};

QToolButton *arrowButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kArrowPx, kArrowPx));
    button->setFixedSize(kArrowPx + 12, kArrowPx + 12);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The page text's size, in the medium title style (16 pixels at the usual
// font size).
constexpr qreal kTextPoints = zq::Theme::kLargePoints;

// The page text: centred, lines 1.4 times the font size apart. A height in
// pixels, not a percentage: Qt takes a percentage of the font's own line
// spacing, which for the Arabic and Hebrew faces is far taller than for the
// Latin ones, and their pages then left the picture little room.
QString pageTextHtml(const QString &text, int textPixels)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<div style=\"line-height:%1px; -qt-line-height-type:fixed\">%2</div>")
        .arg(qRound(textPixels * 1.4))
        .arg(html);
}

} // namespace

ImageHelpScreen::ImageHelpScreen(const HelpGuide &guide, QWidget *parent)
    : zq::Screen(parent)
    , m_guide(guide)
{
    setObjectName(QStringLiteral("image_help_screen"));
}

void ImageHelpScreen::initState()
{
    // Shortcuts rather than key handlers: a focused button would otherwise
    // take the arrow keys to move the focus.
    auto *right = new QShortcut(QKeySequence(Qt::Key_Right), this);
    right->setContext(Qt::WidgetWithChildrenShortcut);
    connect(right, &QShortcut::activated, this, &ImageHelpScreen::_nextPage);
    auto *left = new QShortcut(QKeySequence(Qt::Key_Left), this);
    left->setContext(Qt::WidgetWithChildrenShortcut);
    connect(left, &QShortcut::activated, this, &ImageHelpScreen::_prevPage);
}

void ImageHelpScreen::build()
{
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    m_close = m_appBar->addCloseAction(QString(), [this] { closeGuide(); });
    m_close->setObjectName(QStringLiteral("close_guide"));
    scaffold->setAppBar(m_appBar);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildPageArea(), 1);
    m_dots = new PageDots(m_guide.pageCount(), body);
    column->addWidget(m_dots, 0, Qt::AlignHCenter);
    scaffold->setBody(body);

    setBody(scaffold);
    applyTexts();
    loadPicturesNear(m_pager->position());
    updateControls();
}

QWidget *ImageHelpScreen::buildPageArea()
{
    m_pageArea = new QWidget;
    m_pageArea->setObjectName(QStringLiteral("page_area"));
    m_pager = new zq::PageView(m_pageArea);
    m_pager->setObjectName(QStringLiteral("pager"));
    m_pages.assign(size_t(m_guide.pageCount()), Page{});
    for (int i = 0; i < m_guide.pageCount(); ++i)
        m_pager->addPage(buildPage(i));
    connect(m_pager, &zq::PageView::positionChanged, this, &ImageHelpScreen::onPositionChanged);

    m_previous = arrowButton(QStringLiteral("previous_page"), m_pageArea);
    connect(m_previous, &QToolButton::clicked, this, &ImageHelpScreen::_prevPage);
    m_next = arrowButton(QStringLiteral("next_page"), m_pageArea);
    connect(m_next, &QToolButton::clicked, this, &ImageHelpScreen::_nextPage);

    // The pager fills the area; the arrows float over it.
    m_pageArea->installEventFilter(this);
    return m_pageArea;
}

QWidget *ImageHelpScreen::buildPage(int index)
{
    Page &page = m_pages[size_t(index)];
    page.widget = new QWidget;
    page.widget->setObjectName(QStringLiteral("help_page_%1").arg(index));
    auto *column = new QVBoxLayout(page.widget);
    column->setContentsMargins(
        kPageSideMargin, kPageTopBottomMargin, kPageSideMargin, kPageTopBottomMargin);
    column->setSpacing(0);

    // The picture is read when its page comes near (loadPicturesNear).
    page.pictureSlot = new QWidget;
    auto *slotLayout = new QVBoxLayout(page.pictureSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page.pictureSlot, 1);

    column->addSpacing(kGap);
    page.text = new QLabel;
    page.text->setObjectName(QStringLiteral("page_text"));
    page.text->setTextFormat(Qt::RichText);
    page.text->setWordWrap(true);
    page.text->setAlignment(Qt::AlignCenter);
    page.text->setTextInteractionFlags(Qt::NoTextInteraction);
    page.text->setFont(zq::Theme::sized(kTextPoints, QFont::Medium));
    column->addWidget(page.text);

    if (m_guide.isQuestionPage(index)) {
        column->addSpacing(kGap);
        column->addWidget(buildAnswers());
    }
    return page.widget;
}

QWidget *ImageHelpScreen::buildAnswers()
{
    auto *answers = new QWidget;
    auto *stack = new QVBoxLayout(answers);
    stack->setContentsMargins(0, 0, 0, 0);

    m_answers = new QWidget;
    auto *row = new QHBoxLayout(m_answers);
    row->setContentsMargins(0, 0, 0, 0);
    m_no = new QPushButton;
    m_no->setObjectName(QStringLiteral("answer_no"));
    zq::Theme::setLook(m_no, zq::Theme::Look::NeutralButton);
    connect(m_no, &QPushButton::clicked, this, &ImageHelpScreen::closeGuide);
    m_yes = new QPushButton;
    m_yes->setObjectName(QStringLiteral("answer_yes"));
    connect(m_yes, &QPushButton::clicked, this, [this] {
        if (m_guide.exampleNumber && !m_busy)
            _setupExampleTournament(*m_guide.exampleNumber);
    });
    // Spaced evenly across the width.
    row->addStretch(1);
    row->addWidget(m_no);
    row->addStretch(1);
    row->addWidget(m_yes);
    row->addStretch(1);
    stack->addWidget(m_answers);

    m_spinner = new zq::ProgressRing;
    m_spinner->setObjectName(QStringLiteral("example_progress"));
    m_spinner->hide();
    stack->addWidget(m_spinner, 0, Qt::AlignHCenter);
    return answers;
}

void ImageHelpScreen::loadPicturesNear(qreal position)
{
    const int from = qMax(0, int(std::floor(position)) - 1);
    const int to = qMin(m_guide.pageCount() - 1, int(std::ceil(position)) + 1);
    for (int i = from; i <= to; ++i)
        loadPicture(i);
}

void ImageHelpScreen::loadPicture(int index)
{
    Page &page = m_pages[size_t(index)];
    if (page.loaded)
        return;
    page.loaded = true;
    const QString path = m_guide.imagePaths.at(index);
    const QPixmap pixmap = zq::Assets::file(path) ? zq::Assets::pixmap(path) : QPixmap();
    if (pixmap.isNull()) {
        // A picture that is missing or unreadable leaves its path in its place.
        page.missing = new QLabel;
        page.missing->setObjectName(QStringLiteral("missing_picture"));
        page.missing->setTextFormat(Qt::PlainText);
        page.missing->setWordWrap(true);
        page.missing->setAlignment(Qt::AlignCenter);
        page.missing->setText(AppLocalizations::of(this).intro_asset_not_found(path));
        page.pictureSlot->layout()->addWidget(page.missing);
        return;
    }
    page.picture = new zq::ZoomablePicture;
    page.picture->setObjectName(QStringLiteral("picture"));
    page.picture->setFrameColour(zq::Theme::light().disabledFill);
    page.picture->setPixmap(pixmap);
    page.pictureSlot->layout()->addWidget(page.picture);
}

void ImageHelpScreen::onPositionChanged(qreal position)
{
    loadPicturesNear(position);
    const int page = m_pager->currentPage();
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    // Each page shows its picture whole again.
    for (const Page &each : m_pages) {
        if (each.picture)
            each.picture->resetZoom();
    }
    updateControls();
}

QWidget *ImageHelpScreen::wayOn() const
{
    if (m_next->isVisibleTo(this))
        return m_next;
    if (isQuestionPageShown() && m_yes && m_answers->isVisibleTo(this))
        return m_yes;
    return m_close;
}

void ImageHelpScreen::updateControls()
{
    // A control that goes while it has the focus hands it to the way on,
    // not to the window's first control.
    QWidget *focused = QApplication::focusWidget();
    const QPointer<QWidget> before = isAncestorOf(focused) ? focused : nullptr;
    const bool question = isQuestionPageShown();
    m_previous->setVisible(m_currentPage >= 1);
    m_next->setVisible(m_currentPage < m_guide.pageCount() - 1 && !question);
    m_dots->setVisible(!question);
    static_cast<PageDots *>(m_dots)->setCurrent(m_currentPage);
    if (m_answers) {
        m_answers->setVisible(!m_busy);
        m_spinner->setVisible(m_busy);
    }
    placeArrows();
    // The focus starts on the way on, so the arrow keys turn the pages and a
    // screen reader names where the user is.
    setMainControl(wayOn());
    if (before && !before->isVisibleTo(this))
        wayOn()->setFocus(Qt::OtherFocusReason);
}

void ImageHelpScreen::placeArrows()
{
    if (!m_pageArea)
        return;
    const QRect area = m_pageArea->rect();
    m_pager->setGeometry(area);
    // The back arrow stands at the start of the reading direction and points
    // there: on the left in a left-to-right language, on the right otherwise.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_previous->setIcon(
        zq::icon(rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"), kArrowPx,
            zq::Theme::light().accentOrange));
    m_next->setIcon(zq::icon(rtl ? QStringLiteral("arrow_back") : QStringLiteral("arrow_forward"),
        kArrowPx, zq::Theme::light().accentOrange));
    const int y = (area.height() - m_previous->height()) / 2;
    const int leftX = kArrowInset - (m_previous->width() - kArrowPx) / 2;
    const int rightX = area.width() - kArrowInset - kArrowPx - (m_next->width() - kArrowPx) / 2;
    m_previous->move(rtl ? rightX : leftX, y);
    m_next->move(rtl ? leftX : rightX, y);
    m_previous->raise();
    m_next->raise();
}

bool ImageHelpScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pageArea
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)) {
        placeArrows();
    }
    return zq::Screen::eventFilter(watched, event);
}

void ImageHelpScreen::retranslate()
{
    applyTexts();
    placeArrows();
}

void ImageHelpScreen::applyTexts()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(L10nHelper::getString(l10n, m_guide.titleKey));
    m_close->setToolTip(l10n.close_button());
    m_previous->setAccessibleName(l10n.previous_page_tooltip());
    m_next->setAccessibleName(l10n.next_page_tooltip());
    for (int i = 0; i < m_guide.pageCount(); ++i) {
        Page &page = m_pages[size_t(i)];
        page.text->setText(pageTextHtml(L10nHelper::getString(l10n, m_guide.textKeys.at(i)),
            QFontInfo(page.text->font()).pixelSize()));
        if (page.missing)
            page.missing->setText(l10n.intro_asset_not_found(m_guide.imagePaths.at(i)));
    }
    if (m_no) {
        m_no->setText(L10nHelper::getString(l10n, u"no"));
        m_yes->setText(L10nHelper::getString(l10n, u"yes"));
    }
}

void ImageHelpScreen::_prevPage()
{
    if (m_currentPage > 0)
        m_pager->animateToPage(m_currentPage - 1);
}

void ImageHelpScreen::_nextPage()
{
    // The question page has no forward arrow, and so no key for one.
    if (m_currentPage < m_guide.pageCount() - 1 && !isQuestionPageShown())
        m_pager->animateToPage(m_currentPage + 1);
}

void ImageHelpScreen::closeGuide()
{
    if (zq::Navigator *stack = navigator())
        stack->popEntry(this);
}

void ImageHelpScreen::setBusy(bool busy)
{
    m_busy = busy;
    updateControls();
}

zq::ScreenTask ImageHelpScreen::_setupExampleTournament(int exampleNumber)
{
    // However the step ends, the answers come back while the guide shows.
    zq::BusyScope busy(this, [this](bool on) {
        if (on || mounted())
            setBusy(on);
    });

    // The descriptions after "Error: " are those of the request and of the
    // reader; a refusal reads "Exception: " and the server's text.
    std::optional<QString> failure;
    try {
        const api::Response response = co_await api::postSetupExampleTournament(exampleNumber);

        // Read whatever the status: a refusal, a 401 included, is the server's
        // own text (the session stays; the guide is no place to sign out).
        const AppLocalizations &l10n = AppLocalizations::of(this);
        const ApiReply reply = readReply(response);
        if (!reply.successIs(true)) {
            failure = QStringLiteral("Exception: ")
                + reply.message().value_or(l10n.error_tournament_data_load_failed());
        } else {
            // The example exists once the id is stored; its message is read
            // only then, so a message that cannot be read still selects it.
            const std::optional<qint64> id = reply.tournamentId();
            if (!id)
                throw zq::json::ReadError("the reply carries no tournament_id");
            co_await zq::Preferences::instance().setInt(
                preference_keys::selected_tournament_id, *id);
            tellIfNotKept(this, Change::Tournament, {preference_keys::selected_tournament_id});
            const QString message = reply.message().value_or(l10n.action_completed_successfully());
            zq::showMessageBar(this, message, zq::BarColour::Success);
            navigator()->pushAndRemoveUntilEmpty(createMainScreen(false));
            co_return;
        }
    } catch (const zq::TransportError &error) {
        failure = actionFailureText(this, error.message(), error);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure)
        showError(this, QStringLiteral("Error: ") + *failure);
}

} // namespace zq::app
