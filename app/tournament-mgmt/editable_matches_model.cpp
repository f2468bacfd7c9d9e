/*
 * Decides which matches of a tournament may have their score corrected, and draws them as cards
 * with a pencil. editingAllowed() judges the tournament as a whole, while readEditableMatches()
 * picks and words the single matches without asking it, so a caller has to check both. The
 * resulting entries go into the model through setMatches(), and the delegate reads them from there
 * directly, not through data(). Painting, row height and the pencil's click area share the same
 * card geometry and must be changed together.
 */
#include "app/tournament-mgmt/editable_matches_model.h"

#include <QtCore/QDateTime>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_detail.h"
#include "toolkit/ui/focus_ring.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr int kMargin = 6;
constexpr int kPadding = 12;
constexpr int kPencil = 22;
const QString kNoDate = QStringLiteral("9999-09-09 09:09:09");
const QString kMissingName = QStringLiteral("N/A");

// Only an empty string or an empty array counts as a final without a result. A missing value, or
// one of another type, counts as having one, so it does not lock the tournament.
bool finalHasResult(const TournamentDetail &detail)
{
    const Json *result = detail.value(tournament_keys::final_result);
    if (!result)
        return true;
    if (result->is_string())
        return !result->get_ref<const std::string &>().empty();
    if (result->is_array())
        return !result->empty();
    return true;
}

// The order of the checks matters. Open registration locks at once, and a tournament that is not
// closed is otherwise free. A closed one is locked if it has no final or if its final lacks a
// result; with a result, it locks a day after closing. A final setting other than 0 or 1 does not
// lock.
bool isLocked(const TournamentDetail &detail, qint64 nowMs)
{
    if (detail.equalsInteger(tournament_keys::open_registration, 1))
        return true;
    if (!detail.equalsInteger(tournament_keys::close_tournament, 1))
        return false;
    if (detail.equalsInteger(tournament_keys::play_final_match, 0))
        return true;
    if (!detail.equalsInteger(tournament_keys::play_final_match, 1))
        return false;
    if (!finalHasResult(detail))
        return true;
    // Without a usable closing date there is no point to count from, so a missing, placeholder or
    // unreadable date leaves editing open.
    const QString closed = detail.textForm(tournament_keys::close_date);
    if (closed.isEmpty() || closed == kNoDate)
        return false;
    const QDateTime closing = QDateTime::fromString(closed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!closing.isValid())
        return false;
    // The date text carries no zone and is therefore read as local time. The comparison is strict:
    // exactly 24 hours after closing, editing is still allowed, and one millisecond later it is
    // not.
    return nowMs > closing.toMSecsSinceEpoch() + kDayMs;
}

// A missing score and a stored 0 are treated alike, just as scoreText() shows a missing one as 0.
bool isNoScore(const MatchRecord &match, std::string_view key)
{
    return !zq::json::find(match.object(), key) || match.equalsInteger(key, 0);
}

QString scoreText(const MatchRecord &match, std::string_view key)
{
    const Json *value = zq::json::find(match.object(), key);
    return value ? zq::json::textForm(*value) : QStringLiteral("0");
}

// An item 400 by 100 at the origin gives a card at (12, 6) that is 376 wide and 88 high.
QRect cardOf(const QRect &itemRect)
{
    return itemRect.adjusted(kMargin * 2, kMargin, -kMargin * 2, -kMargin);
}

} // namespace

bool editingAllowed(const TournamentDetail &detail, qint64 nowMs)
{
    return detail.isAdmin() && !isLocked(detail, nowMs);
}

std::vector<EditableMatch> readEditableMatches(const TournamentDetail &detail)
{
    const AppLocalizations &l10n = *AppLocalizations::current();
    static const Json absent;
    const Json *statistics = detail.value(tournament_keys::statistics);
    const PlayerNames names = PlayerNames::fromStatistics(statistics ? *statistics : absent);
    auto name = [&names](qint64 id) { return names.nameOr(id, kMissingName); };
    const bool singles = detail.isSingles();

    std::vector<EditableMatch> matches;
    for (const MatchRecord &match : MatchRecord::listOf(detail)) {
        if (!match.equalsInteger(match_keys::played, 1))
            continue;
        const bool hidden = match.equalsInteger(match_keys::hide, 1);
        // A played match that stands at 0 : 0 is left out unless it is hidden. So 0 : 3 is listed,
        // a visible 0 : 0 is not, and a hidden 0 : 0 is.
        if (!hidden && isNoScore(match, match_keys::result_1)
            && isNoScore(match, match_keys::result_2))
            continue;
        EditableMatch entry;
        entry.record = match;
        entry.matchNumber = match.matchNumber();
        entry.title = l10n.match_id_display(entry.matchNumber);
        const QString players[4] = {name(match.player1()), name(match.player2()),
            name(match.player3()), name(match.player4())};
        entry.players = matchSidesLine(players, singles, l10n);
        entry.result = l10n.final_result_label() + QStringLiteral(": ")
            + scoreText(match, match_keys::result_1) + QStringLiteral(" : ")
            + scoreText(match, match_keys::result_2);
        entry.hidden = hidden;
        matches.push_back(std::move(entry));
    }
    // The highest match number comes first; entries with equal numbers keep the order of the
    // detail.
    std::stable_sort(
        matches.begin(), matches.end(), [](const EditableMatch &a, const EditableMatch &b) {
            return a.matchNumber > b.matchNumber;
        });
    return matches;
}

void EditableMatchesModel::setMatches(std::vector<EditableMatch> matches)
{
    // The reset invalidates existing indexes, so whoever wants to keep the current row must
    // remember its match number beforehand.
    beginResetModel();
    m_matches = std::move(matches);
    endResetModel();
}

int EditableMatchesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_matches.size());
}

QVariant EditableMatchesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return match(index.row()).title;
    return {};
}

QRect EditableMatchDelegate::pencilRect(const QRect &itemRect, Qt::LayoutDirection direction)
{
    const QRect card = cardOf(itemRect);
    // QRect::right() is the last pixel inside, hence the + 1. In the 376 by 88 card at (12, 6) the
    // pencil starts at x = 387 - 12 - 22 + 1 = 354 and y = 6 + 33 = 39, which leaves 12 pixels to
    // its right. In a right-to-left layout it is mirrored within the card.
    const QRect logical(card.right() - kPadding - kPencil + 1,
        card.top() + (card.height() - kPencil) / 2, kPencil, kPencil);
    return QStyle::visualRect(direction, card, logical);
}

void EditableMatchDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const EditableMatchesModel *>(index.model());
    if (!model)
        return;
    const EditableMatch &match = model->match(index.row());
    const QRect card = cardOf(option.rect);
    const Qt::LayoutDirection direction = option.direction;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(zq::Theme::light().divider);
    painter->setBrush(zq::Theme::light().surface);
    painter->drawRoundedRect(card, 6, 6);
    zq::icon(QStringLiteral("edit"), kPencil, zq::Theme::light().primaryDark)
        .paint(painter, pencilRect(option.rect, direction));

    const int lineHeight = QFontMetrics(option.font).height();
    // The three paddings lie before the text, between text and pencil, and after the pencil: a
    // card 376 wide leaves 376 - 36 - 22 = 318 for the text.
    const int width = card.width() - 3 * kPadding - kPencil;
    int top = card.top() + kPadding;
    // Each call draws one line, cut with an ellipsis if too long, and moves `top` down for the
    // next one, so the calls below must stay in display order.
    auto line = [&](const QString &text, const QFont &font, const QColor &colour) {
        painter->setFont(font);
        painter->setPen(colour);
        const QRect logical(card.left() + kPadding, top, width, lineHeight);
        const QRect visual = QStyle::visualRect(direction, card, logical);
        painter->drawText(visual,
            int(QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter),
            painter->fontMetrics().elidedText(text, Qt::ElideRight, visual.width()));
        top += lineHeight + 4;
    };
    QFont bold = option.font;
    bold.setBold(true);
    QFont italic = option.font;
    italic.setItalic(true);
    const QColor text = zq::Theme::light().onSurface;
    line(match.title, bold, text);
    line(match.players, option.font, text);
    line(match.result, bold, text);
    if (match.hidden)
        line(AppLocalizations::current()->match_hidden_label(), italic,
            zq::Theme::light().secondaryText);
    painter->restore();
    // The current row, while the list has the focus: Enter opens it.
    if (option.state & QStyle::State_HasFocus)
        zq::paintFocusRing(*painter, card.adjusted(-3, -3, 3, 3));
}

QSize EditableMatchDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const EditableMatchesModel *>(index.model());
    // Has to match what paint() draws, a fourth line for a hidden match included. With a line
    // height of 15, the row is 12 + 24 + 3 * 19 = 93 high, or 112 when hidden.
    const int lines = model && model->match(index.row()).hidden ? 4 : 3;
    const int lineHeight = QFontMetrics(option.font).height();
    return QSize(200, 2 * kMargin + 2 * kPadding + lines * (lineHeight + 4));
}

bool EditableMatchDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release on the pencil counts, with 6 pixels of tolerance on each side, so
        // the 22 pixel icon answers within 34 by 34. Other events go to the base class.
        if (mouse->button() == Qt::LeftButton
            && pencilRect(option.rect, option.direction)
                   .adjusted(-6, -6, 6, 6)
                   .contains(mouse->position().toPoint())) {
            emit editRequested(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace zq::app
