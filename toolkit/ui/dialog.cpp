/*
 * Builds modal dialogs: a panel of title, scrolling content and actions, the layout of those
 * actions, and the calls that show a panel and wait for its answer. confirm() awaits showDialog(),
 * which pushes a DialogRoute; the route asks an AlertDialog for its sizeFor() the window and
 * centres it. A closing action hands its result to closeModalRoute(), and the awaited task
 * completes with it. In the action row, heightForWidth() and setGeometry() share fitsInRow() and
 * stackedSize(), so the height asked for agrees with the placement.
 */
#include "toolkit/ui/dialog.h"

#include "toolkit/ui/breaking_label.h"
#include "toolkit/ui/natural_height.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QtDebug>

namespace zq {

namespace {

// Space kept free around a dialog, and its width limits.
constexpr int kInsetX = 40;
constexpr int kInsetY = 24;
constexpr int kMinWidth = 280;
constexpr int kMaxWidth = 560;
constexpr int kPadding = 24;

} // namespace

ActionRowLayout::ActionRowLayout(QWidget *parent)
    : QLayout(parent)
{ }

// The layout owns its items. Deleting an item leaves its button alone, which belongs to its parent
// widget.
ActionRowLayout::~ActionRowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ActionRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *ActionRowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *ActionRowLayout::takeAt(int index)
{
    // Null for an index out of range is what ends the destructor's loop.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem *> ActionRowLayout::visibleItems() const
{
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : m_items) {
        // The item of a hidden button counts as empty, so it takes up neither width nor spacing.
        if (!item->isEmpty())
            visible.append(item);
    }
    return visible;
}

int ActionRowLayout::rowWidth() const
{
    const QList<QLayoutItem *> visible = visibleItems();
    // Actions 80, 60 and 70 wide with a spacing of 8 give 2 * 8 + 210 = 226. The qMax keeps a row
    // without visible actions at 0 instead of a negative spacing.
    int width = spacing() * qMax(0, int(visible.size()) - 1);
    for (QLayoutItem *item : visible)
        width += item->sizeHint().width();
    return width;
}

QSize ActionRowLayout::stackedSize(const QLayoutItem *item, int width)
{
    // An action wider than the row breaks its label into lines.
    const QSize natural = item->sizeHint();
    if (natural.width() <= width || !item->hasHeightForWidth())
        return natural;
    // In a row of 200, an action that asks 260 and can shrink to 120 becomes 200 wide and as high
    // as its lines need there. If it can shrink only to 220, it stays 220 and is wider than the
    // row.
    const int narrowed = qMax(width, item->minimumSize().width());
    return {narrowed, item->heightForWidth(narrowed)};
}

bool ActionRowLayout::fitsInRow(int width) const
{
    // The margins come off first: with 8 on each side, actions 226 wide need a width of 242.
    const QMargins margins = contentsMargins();
    return rowWidth() <= width - margins.left() - margins.right();
}

QSize ActionRowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int height = 0;
    for (QLayoutItem *item : visibleItems())
        height = qMax(height, item->sizeHint().height());
    return {
        rowWidth() + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize ActionRowLayout::minimumSize() const
{
    // Stacked, the row is as narrow as its widest action, which may narrow
    // as far as its label's lines let it.
    const QMargins margins = contentsMargins();
    int width = 0;
    for (QLayoutItem *item : visibleItems())
        width = qMax(width, item->minimumSize().width());
    // The height is that of the actions side by side; what stacking adks is told by
    // heightForWidth().
    return {width + margins.left() + margins.right(), sizeHint().height()};
}

int ActionRowLayout::heightForWidth(int width) const
{
    if (fitsInRow(width))
        return sizeHint().height();
    const QMargins margins = contentsMargins();
    const QList<QLayoutItem *> visible = visibleItems();
    // Three stacked actions of 36 with a spacing of 8 and no vertical margins make 3 * 36 + 2 * 8
    // = 124.
    int height = margins.top() + margins.bottom() + spacing() * qMax(0, int(visible.size()) - 1);
    for (QLayoutItem *item : visible)
        height += stackedSize(item, width - margins.left() - margins.right()).height();
    return height;
}

void ActionRowLayout::setGeometry(const QRect &rect)
{
    // Must come first: it stores the rectangle that contentsRect() reads below.
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const QList<QLayoutItem *> visible = visibleItems();
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // Placed as for left to right, then mirrored for a right-to-left screen.
    const auto place = [&](QLayoutItem *item, const QRect &leftToRight) {
        item->setGeometry(QStyle::visualRect(direction, area, leftToRight));
    };
    if (fitsInRow(rect.width())) {
        // QRect::right() is the last column inside, hence the + 1. An area from 8 that is 300 wide
        // ends at 308, so a row of 226 starts at 82 and closes flush with the end.
        int x = area.right() + 1 - rowWidth();
        for (QLayoutItem *item : visible) {
            const QSize size = item->sizeHint();
            place(item, QRect(x, area.top(), size.width(), area.height()));
            x += size.width() + spacing();
        }
        return;
    }
    int y = area.top();
    for (QLayoutItem *item : visible) {
        const QSize size = stackedSize(item, area.width());
        place(item, QRect(area.right() + 1 - size.width(), y, size.width(), size.height()));
        y += size.height() + spacing();
    }
}

// Title, content and actions row start hidden and are shown once they have something to show.
// sizeFor() skips the hidden ones, so a missing part leaves no gap. The parts are made without a
// parent and get one when added to the column.
AlertDialog::AlertDialog(QWidget *parent)
    : QFrame(parent)
    , m_column(new QVBoxLayout(this))
    , m_title(new QLabel)
    , m_scroll(new QScrollArea)
    , m_actionsRow(new QWidget)
    , m_actions(new ActionRowLayout(m_actionsRow))
{
    const Theme &theme = Theme::light();
    setObjectName(QStringLiteral("zqAlertDialog"));
    // By its class, not its name: a page may name its dialog, and the dialog
    // keeps its surface.
    Theme::setLook(this, Theme::Look::AlertDialog);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 8);
    shadow->setColor(theme.raisedShadow);
    setGraphicsEffect(shadow);

    m_column->setContentsMargins(0, kPadding, 0, 8);
    m_column->setSpacing(16);

    m_title->setFont(Theme::sized(Theme::kTitlePoints, QFont::Medium));
    m_title->setWordWrap(true);
    m_title->setContentsMargins(kPadding, 0, kPadding, 0);
    m_title->setTextFormat(Qt::PlainText);
    m_title->hide();
    m_column->addWidget(m_title);

    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content is resized to the width of the view, so its text wraps; with no horizontal bar,
    // whatever cannot get that narrow is cut at the side.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setContentsMargins(0, 0, 0, 0);
    // The panel is made as high as its parts ask (sizeFor); the content takes
    // what is left and scrolls, and never squeezes the title or the actions
    // for the sake of its scroll bar's own height.
    m_scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_scroll->hide();
    m_column->addWidget(m_scroll, 1);

    m_actions->setContentsMargins(8, 0, 8, 0);
    m_actions->setSpacing(8);
    m_actionsRow->hide();
    m_column->addWidget(m_actionsRow);
}

void AlertDialog::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
}

QString AlertDialog::title() const
{
    return m_title->text();
}

QString AlertDialog::question() const
{
    QWidget *content = m_scroll->widget();
    if (!content || m_scroll->isHidden())
        return {};
    // The content sits in a padded holder of its own (setContent).
    const QList<QLabel *> texts = content->findChildren<QLabel *>();
    for (const QLabel *text : texts) {
        // isHidden() looks at the label's own state, so this also works before the dialog is on
        // screen, when isVisible() would be false for each label.
        if (!text->text().isEmpty() && !text->isHidden())
            return text->text();
    }
    return {};
}

void AlertDialog::setContent(QWidget *content)
{
    // takeWidget() gives the old holder back to the dialog to delete. Deleting it later lets a
    // widget inside it replace the content from its own signal.
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    if (!content) {
        m_scroll->hide();
        return;
    }
    // The content sits in the dialog's side padding.
    auto *padded = new QWidget;
    padded->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(padded);
    layout->setContentsMargins(kPadding, 0, kPadding, 0);
    layout->addWidget(content);
    m_scroll->setWidget(padded);
    // setWidget() turns the background on; the dialog's own shows through.
    padded->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->show();
}

QPushButton *AlertDialog::addAction(const QString &text, std::function<void()> onPressed)
{
    // A button takes a single & as the mark of a shortcut letter, so "A & B" is passed as "A && B"
    // to read as written.
    auto *button = new WrapButton(
        QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), m_actionsRow);
    button->setFlat(true);
    // Without a callback the button does nothing by itself; the caller can connect the returned
    // button.
    if (onPressed)
        connect(button, &QPushButton::clicked, this,
            [onPressed = std::move(onPressed)] { onPressed(); });
    m_actions->addWidget(button);
    m_actionsRow->show();
    return button;
}

QPushButton *AlertDialog::addClosingAction(const QString &text, const QVariant &result)
{
    // The result is captured by value, so it outlives the caller's variable until the click.
    return addAction(text, [this, result] { closeModalRoute(this, result); });
}

void AlertDialog::setWindowFraction(qreal width, qreal height)
{
    m_widthFraction = width;
    m_heightFraction = height;
}

QSize AlertDialog::sizeFor(const QSize &window) const
{
    // Both shares must be above 0 to count; they then replace the insets and width limits. Half by
    // half of a 1000 x 800 window is 500 x 400.
    if (m_widthFraction > 0 && m_heightFraction > 0) {
        return {int(window.width() * m_widthFraction), int(window.height() * m_heightFraction)};
    }
    const int available = qMax(0, window.width() - 2 * kInsetX);
    const int maxWidth = qMin(kMaxWidth, available);
    int width = qMax(kMinWidth, sizeHint().width());
    if (auto *content = m_scroll->widget(); content && !m_scroll->isHidden()) {
        width = qMax(width, content->sizeHint().width());
    }
    // The upper limit is applied last and so beats kMinWidth: a window 300 wide leaves 300 - 2 *
    // 40 = 220, and the dialog takes 220 rather than 280.
    width = qMin(width, maxWidth);

    const int spacing = m_column->spacing();
    const QMargins margins = m_column->contentsMargins();
    int height = margins.top() + margins.bottom();
    int parts = 0;
    for (QWidget *part : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_scroll),
             static_cast<QWidget *>(m_actionsRow)}) {
        if (part->isHidden())
            continue;
        // Measured at the final width, since wrapped text grows higher as it narrows. The scroll
        // area is asked through its content, as its own size hint is capped and would hide how
        // high the content is.
        height += part == m_scroll ? naturalHeight(m_scroll->widget(), width)
                                   : naturalHeight(part, width);
        ++parts;
    }
    // With all three parts at 28, 60 and 36 the height is 24 + 8 for the margins, 124 for the
    // parts and 2 * 16 between them: 188.
    height += spacing * qMax(0, parts - 1);
    const int room = qMax(0, window.height() - 2 * kInsetY);
    // Content that scrolls gives its scroll bar a strip of its width: the
    // panel widens by as much where the content would otherwise be cut.
    if (QWidget *content = m_scroll->widget(); content && !m_scroll->isHidden() && height > room) {
        const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
        // Content asking 400 with a bar of 12 gets a panel of 412, if maxWidth allows.
        width = qMin(maxWidth, qMax(width, content->sizeHint().width() + bar));
    }
    return {width, qMin(height, room)};
}

QRect DialogRoute::panelGeometry(QWidget *panel) const
{
    QSize size;
    if (auto *alert = qobject_cast<AlertDialog *>(panel)) {
        size = alert->sizeFor(this->size());
    } else {
        // Another kind of panel gets the size it asks for, cut to the window without the insets.
        size = panel->sizeHint().boundedTo(this->size());
    }
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QCoro::Task<QVariant> showDialog(QWidget *context, ModalRoute::Builder builder, bool dismissible)
{
    // Not a coroutine itself: the route is made during the call, and the task of pushModalRoute()
    // is handed on.
    return pushModalRoute(context, new DialogRoute(std::move(builder), dismissible));
}

namespace {

// Made outside the coroutine (rule 1 in screen_task.h).
ModalRoute::Builder confirmBuilder(const ConfirmTexts &texts)
{
    // The texts are copied into the builder, so it does not depend on the reference it was made
    // from.
    return [texts] {
        auto *dialog = new AlertDialog;
        dialog->setTitle(texts.title);
        if (!texts.content.isEmpty()) {
            // A word longer than the dialog is wide (a website's host) breaks.
            auto *content = new BreakingLabel(texts.content);
            dialog->setContent(content);
        }
        dialog->addClosingAction(texts.no, false);
        dialog->addClosingAction(texts.yes, true)->setDefault(true);
        return dialog;
    };
}

} // namespace

QCoro::Task<bool> confirm(QWidget *context, ConfirmTexts texts)
{
    const QVariant answer = co_await showDialog(context, confirmBuilder(texts));
    // A dismissed dialog gives an invalid QVariant, which toBool() turns into false, so it needs
    // no case of its own.
    co_return answer.toBool();
}

} // namespace zq
