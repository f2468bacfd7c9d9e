/*
 * Paints one game of a PlayedGamesModel as a card: a header strip with the match number, the score
 * and perhaps a pencil, and the players below. Nothing in a row is a widget, so clicks and
 * tooltips are matched against computed rectangles. Painting, editorEvent() and helpEvent() all
 * take them from cardOf() and pencilRect(), which keeps the pencil seen and the pencil hit in one
 * place. Positions are worked out from left to right and mirrored at the end.
 */
#include "app/tournament-view/standings/played_game_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/focus_ring.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

constexpr int kPadding = 10;
constexpr int kLineSpacing = 4;

// Half the margin goes above the card and half below, so two neighbouring cards share one margin
// between them, and sizeHint() adds it only once.
QRect cardOf(const QRect &itemRect)
{
    return itemRect.adjusted(PlayedGameDelegate::kMargin, PlayedGameDelegate::kMargin / 2,
        -PlayedGameDelegate::kMargin, -PlayedGameDelegate::kMargin / 2);
}

// Null for an index of another model, a proxy included; paint() then draws nothing and helpEvent()
// leaves the event to the base class.
const PlayedGamesModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const PlayedGamesModel *>(index.model());
}

// The text at `logical` within `bounds`, mirrored for right to left.
void drawText(QPainter *painter, const QRect &bounds, const QRect &logical,
    Qt::LayoutDirection direction, Qt::Alignment alignment, const QString &text)
{
    const QRect visual = QStyle::visualRect(direction, bounds, logical);
    // For right to left both the place and the alignment turn round: left-aligned text then starts
    // at the right edge.
    const Qt::Alignment aligned = QStyle::visualAlignment(direction, alignment);
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, visual.width());
    painter->drawText(visual, int(aligned | Qt::AlignVCenter), elided);
}

QFont boldOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace

int PlayedGameDelegate::headerHeight(const QFont &font)
{
    // The bold line with room above and below, as at the usual size.
    constexpr int kRoom = 11;
    const int text = QFontMetrics(boldOf(font)).height() + kRoom;
    // The tallest need wins: a bold line of 20 asks for 31 and a pencil of 24 for 35, so the strip
    // is 35 high unless kHeaderHeight is more.
    return std::max({kHeaderHeight, text, pencilSize() + kRoom});
}

int PlayedGameDelegate::pencilSize()
{
    return zq::Theme::besideText(kPencilSize);
}

// Gives the mirrored place, ready for painting and for hit tests, unlike matchNumberRect().
QRect PlayedGameDelegate::pencilRect(
    const QRect &cardRect, const QFont &font, Qt::LayoutDirection direction)
{
    // QRect::right() is the last pixel inside, hence the + 1 below. On a card from 0 to 299 a
    // pencil of 20 starts at 299 - 10 - 20 + 1 = 270 and ends at 289, which leaves 10 pixels free.
    const int side = pencilSize();
    const QRect logical(cardRect.right() - kPadding - side + 1,
        cardRect.top() + (headerHeight(font) - side) / 2, side, side);
    return QStyle::visualRect(direction, cardRect, logical);
}

// The result is not mirrored yet; drawText() does that.
QRect PlayedGameDelegate::matchNumberRect(
    const QRect &cardRect, const QFont &font, const QString &score, bool withPencil)
{
    const int half = cardRect.width() / 2;
    int end = cardRect.right() - kPadding;
    if (withPencil)
        end -= pencilSize() + 6;
    // More than half the strip where larger text needs it.
    const int scoreStart = end - QFontMetrics(boldOf(font)).horizontalAdvance(score);
    // The number gets half the card, or more if the score leaves room. On a card 300 wide without
    // a pencil the score ends at 289; if it is 60 wide it starts at 229, and the number may run to
    // 209. A score 200 wide would leave only 69, so the half, 150, is kept.
    const int numberEnd = std::max(cardRect.left() + half, scoreStart - 2 * kPadding);
    return QRect(cardRect.left() + kPadding, cardRect.top(), numberEnd - cardRect.left() - kPadding,
        headerHeight(font));
}

const QIcon &PlayedGameDelegate::pencil() const
{
    // The icon is made when it is first needed and then shared by the rows, so painting does not
    // build one each time.
    if (m_pencil.isNull())
        m_pencil = zq::icon(QStringLiteral("edit"), pencilSize(), zq::Theme::light().primaryDark);
    return m_pencil;
}

void PlayedGameDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PlayedGamesModel *model = modelOf(index);
    if (!model)
        return;
    const PlayedGame &game = model->game(index.row());
    const AppLocalizations &l10n = *AppLocalizations::current();
    const Qt::LayoutDirection direction = option.direction;
    const QRect card = cardOf(option.rect);

    // One painter serves row after row, so its pen, brush and font are put back by restore() at
    // the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.row() % 2 == 0 ? zq::Theme::light().cardShadeLight
                                           : zq::Theme::light().playedCardShadeDark);
    painter->drawRoundedRect(card, 6, 6);

    // The header strip, its top corners rounded with the card's: the rounded
    // shape and the square lower half together, where they overlap too.
    const int header = headerHeight(option.font);
    QPainterPath strip;
    strip.setFillRule(Qt::WindingFill);
    const QRect stripRect(card.left(), card.top(), card.width(), header);
    strip.addRoundedRect(stripRect, 6, 6);
    strip.addRect(stripRect.adjusted(0, header / 2, 0, 0));
    painter->setBrush(zq::Theme::light().winnerFill);
    painter->drawPath(strip.simplified());

    const QFont bold = boldOf(option.font);
    painter->setFont(bold);
    painter->setPen(zq::Theme::light().onSurface);
    // The score ends 6 pixels before the pencil, if there is one. matchNumberRect() reckons with
    // the same gap, so the two must change together.
    int end = card.right() - kPadding;
    if (model->editAllowed()) {
        pencil().paint(painter, pencilRect(card, option.font, direction));
        end -= pencilSize() + 6;
    }
    const int half = card.width() / 2;
    const QString score = QStringLiteral("%1\u2013%2").arg(game.result1, game.result2);
    drawText(painter, card, matchNumberRect(card, option.font, score, model->editAllowed()),
        direction, Qt::AlignLeft, l10n.match_id_display(game.matchNumber));
    // The score has the second half of the strip at most, and a longer one is cut with an
    // ellipsis.
    drawText(painter, card, QRect(card.left() + half, card.top(), end - card.left() - half, header),
        direction, Qt::AlignRight, score);

    // The players: L1 and R1 on the left, in doubles "vs" and L2, R2 beside.
    const QFontMetrics plainMetrics(option.font);
    const int lineHeight = plainMetrics.height();
    const int top = card.top() + header + kPadding;
    // The order is that of `game.sides`: 0 and 1 fill the left column, 2 and 3 the right one.
    const QString labels[4]
        = {l10n.position_L1(), l10n.position_R1(), l10n.position_L2(), l10n.position_R2()};
    const bool singles = model->singles();
    const QString versus = l10n.versus_abbreviation();
    const int versusWidth = QFontMetrics(bold).horizontalAdvance(versus) + 16;
    const int inner = card.width() - 2 * kPadding;
    // In doubles the columns share what "vs" leaves. A card of 300 has 280 inside; with 40 for
    // "vs" each column is 120 wide, and the right one starts 170 from the card's edge. In singles
    // the one column takes all 280.
    const int columnWidth = singles ? inner : (inner - versusWidth) / 2;
    for (int i = 0; i < (singles ? 2 : 4); ++i) {
        const PlayedGameSide &side = game.sides[i];
        const int left = card.left() + kPadding + (i < 2 ? 0 : columnWidth + versusWidth);
        // `i % 2` picks the upper or lower line, and `i < 2` above picks the column.
        const QRect line(
            left, top + (i % 2) * (lineHeight + kLineSpacing), columnWidth, lineHeight);
        painter->setFont(side.special ? bold : option.font);
        painter->setPen(side.special ? zq::Theme::light().primary : zq::Theme::light().onSurface);
        drawText(painter, card, line, direction, Qt::AlignLeft,
            labels[i] + QStringLiteral(": ") + side.name);
    }
    if (!singles) {
        painter->setFont(bold);
        painter->setPen(zq::Theme::light().onSurface);
        // The rectangle spans both player lines, so "vs" stands centred between them in height as
        // well.
        drawText(painter, card,
            QRect(card.left() + kPadding + columnWidth, top, versusWidth,
                2 * lineHeight + kLineSpacing),
            direction, Qt::AlignHCenter, versus);
    }
    painter->restore();
    // The current row, while the list has the focus: Enter opens it.
    if (option.state & QStyle::State_HasFocus)
        zq::paintFocusRing(*painter, card.adjusted(-3, -3, 3, 3));
}

// The height has to follow what paint() lays out. With a header of 40 and lines of 18 it is 40 +
// 20 + 36 + 4 = 100 plus the margin. It is the same for singles and doubles, because doubles add a
// column and no lines.
QSize PlayedGameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int lineHeight = QFontMetrics(option.font).height();
    return QSize(
        200, kMargin + headerHeight(option.font) + 2 * kPadding + 2 * lineHeight + kLineSpacing);
}

bool PlayedGameDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *played = qobject_cast<const PlayedGamesModel *>(model);
    if (played && played->editAllowed() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The area that reacts is 4 pixels larger on each side than the drawn pencil, which makes
        // it easier to hit.
        if (mouse->button() == Qt::LeftButton
            && pencilRect(cardOf(option.rect), option.font, option.direction)
                   .adjusted(-4, -4, 4, 4)
                   .contains(mouse->position().toPoint())) {
            emit editRequested(index.row());
            // True marks the release as handled, so the base class does not see it; all other
            // events go on to it.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool PlayedGameDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *played = modelOf(index);
    // Only the pencil as drawn has this tooltip, without the wider edge that clicks get. Elsewhere
    // the base class answers.
    if (played && played->editAllowed() && event->type() == QEvent::ToolTip
        && pencilRect(cardOf(option.rect), option.font, option.direction).contains(event->pos())) {
        QToolTip::showText(
            event->globalPos(), AppLocalizations::current()->edit_match_results_tooltip(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace zq::app
