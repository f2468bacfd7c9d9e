#include "marks.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>

namespace zq::pictures {

namespace {

const QColor kMarkColour(0xE5, 0x39, 0x35);
constexpr int kLineWidth = 3;
constexpr int kBadge = 26;
constexpr int kArrowLength = 72;
// A number's reach from its centre, its white rim included.
constexpr qreal kBadgeReach = kBadge / 2.0 + 2;

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

QRgb mostCommon(const QHash<QRgb, int> &counts)
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

bool touchesAny(const QRectF &box, const std::vector<QRectF> &taken)
{
    return std::any_of(
        taken.begin(), taken.end(), [&box](const QRectF &each) { return box.intersects(each); });
}

// What a mark on `target` keeps clear of: the other marked controls and the
// numbers placed so far, but not a marked control that holds this one (a
// table round its marked column head).
std::vector<QRectF> clearOf(const std::vector<QRectF> &taken, const QRectF &target)
{
    std::vector<QRectF> kept;
    for (const QRectF &each : taken) {
        if (each == target || !each.contains(target))
            kept.push_back(each);
    }
    return kept;
}

QRectF badgeBox(QPointF centre)
{
    return QRectF(
        centre - QPointF(kBadgeReach, kBadgeReach), QSizeF(2 * kBadgeReach, 2 * kBadgeReach));
}

QPointF clamped(QPointF centre, const QRectF &bounds)
{
    centre.setX(
        std::clamp<qreal>(centre.x(), bounds.left() + kBadgeReach, bounds.right() - kBadgeReach));
    centre.setY(
        std::clamp<qreal>(centre.y(), bounds.top() + kBadgeReach, bounds.bottom() - kBadgeReach));
    return centre;
}

// How many pixels of `box` of the unmarked picture stand out from its two most
// common colours: 0 on plain background, or where two plain areas meet (a
// panel's edge); many over text, an icon or a picture.
int clutterIn(const QImage &picture, const QRectF &box)
{
    const QRect area = box.toAlignedRect().intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    if (counts.isEmpty())
        return std::numeric_limits<int>::max();
    const QRgb first = mostCommon(counts);
    QHash<QRgb, int> rest = counts;
    rest.remove(first);
    // A second plain area fills a good part of the box; a letter's few
    // pixels of one colour do not make one.
    QRgb second = rest.isEmpty() ? first : mostCommon(rest);
    if (rest.value(second) < 0.15 * area.width() * area.height())
        second = first;
    int far = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (difference(it.key(), first) > 30 && difference(it.key(), second) > 30)
            far += it.value();
    }
    return far;
}

// Whether `box` is plain background, so that a mark there hides nothing; a
// few pixels of a letter or an edge already count.
bool isPlain(const QImage &picture, const QRectF &box)
{
    return clutterIn(picture, box) <= 3;
}

// Where a number goes, kept inside `bounds`: of the places `around` the
// control that cover nothing taken, the first on plain background; else a
// place `within` the control (its own empty part: a field's blank end) that is
// plain and covers nothing else; else the place around it that hides least;
// the first place around it when every one covers something taken.
QPointF placeBadge(const std::vector<QPointF> &around, const std::vector<QPointF> &within,
    const QRectF &own, const QRectF &bounds, const std::vector<QRectF> &taken,
    const QImage &unmarked)
{
    std::optional<QPointF> best;
    int leastClutter = std::numeric_limits<int>::max();
    for (const QPointF &candidate : around) {
        const QPointF centre = clamped(candidate, bounds);
        const QRectF box = badgeBox(centre);
        if (touchesAny(box, taken))
            continue;
        const int clutter = clutterIn(unmarked, box);
        if (clutter <= 3)
            return centre;
        if (!best || clutter < leastClutter) {
            best = centre;
            leastClutter = clutter;
        }
    }
    std::vector<QRectF> others;
    for (const QRectF &each : taken) {
        if (each != own)
            others.push_back(each);
    }
    for (const QPointF &candidate : within) {
        const QPointF centre = clamped(candidate, bounds);
        const QRectF box = badgeBox(centre);
        if (own.contains(box) && !touchesAny(box, others) && isPlain(unmarked, box))
            return centre;
    }
    return best.value_or(clamped(around.front(), bounds));
}

// Places within `target` for its number: along its middle from the trailing
// end, and in its upper corners.
std::vector<QPointF> placesWithin(const QRectF &target)
{
    std::vector<QPointF> places;
    const qreal step = kBadgeReach;
    for (qreal x = target.right() - kBadgeReach - 2; x >= target.left() + kBadgeReach + 2;
         x -= step)
        places.push_back(QPointF(x, target.center().y()));
    places.push_back(target.topLeft() + QPointF(kBadgeReach + 2, kBadgeReach + 2));
    places.push_back(target.topRight() + QPointF(-kBadgeReach - 2, kBadgeReach + 2));
    return places;
}

// A number in a filled circle.
void drawBadge(QPainter &painter, QPointF centre, int number)
{
    const QRectF circle(centre - QPointF(kBadge / 2.0, kBadge / 2.0), QSizeF(kBadge, kBadge));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kMarkColour);
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QString::number(number));
}

void drawRing(QPainter &painter, const Mark &mark, const QRectF &bounds, std::vector<QRectF> &taken,
    const QImage &unmarked)
{
    const QRectF target = mark.target;
    // The ring's line stays whole inside the picture.
    const QRectF inside = bounds.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth);
    painter.setPen(QPen(kMarkColour, kLineWidth));
    painter.setBrush(Qt::NoBrush);

    // A squarish control gets an ellipse that clears its corners; a long, low
    // one (a row, a field, a heading), or one that an ellipse would carry
    // past the picture's edge, a rounded frame.
    const QPointF centre = target.center();
    qreal rx = target.width() / 2.0 * 1.3 + 6;
    qreal ry = target.height() / 2.0 * 1.3 + 6;
    // Near an edge the ellipse narrows to the room there, as long as it still
    // clears the control's corners.
    const qreal roomX = std::min(centre.x() - inside.left(), inside.right() - centre.x());
    const qreal roomY = std::min(centre.y() - inside.top(), inside.bottom() - centre.y());
    const qreal halfWidth = target.width() / 2.0 + 2;
    const qreal halfHeight = target.height() / 2.0 + 2;
    // Narrower on one axis, it grows on the other to clear the corners still.
    if (rx > roomX && roomX > halfWidth)
        ry = std::max(ry, halfHeight / std::sqrt(1 - std::pow(halfWidth / roomX, 2)));
    if (ry > roomY && roomY > halfHeight)
        rx = std::max(rx, halfWidth / std::sqrt(1 - std::pow(halfHeight / roomY, 2)));
    const qreal fullX = target.width() / 2.0 * 1.3 + 6;
    const qreal fullY = target.height() / 2.0 * 1.3 + 6;
    rx = std::min(rx, roomX);
    ry = std::min(ry, roomY);
    // Squeezed much, an ellipse reads badly: a frame then.
    const bool clears = rx >= 0.85 * fullX && ry >= 0.85 * fullY && rx > halfWidth
        && ry > halfHeight && std::pow(halfWidth / rx, 2) + std::pow(halfHeight / ry, 2) <= 1;
    const QRectF ellipse(centre - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry));
    // A tiny control (a check box) gets a close frame: an ellipse round it
    // would run over its label.
    const bool framed
        = target.width() > 3.5 * target.height() || std::max(target.width(), target.height()) < 24;
    std::vector<QPointF> places;
    if (!framed && clears) {
        painter.drawEllipse(ellipse);
        // On the ring, from its upper leading point round to the others.
        const qreal dx = rx * 0.7071;
        const qreal dy = ry * 0.7071;
        places = {centre + QPointF(-dx, -dy), centre + QPointF(dx, -dy), centre + QPointF(-dx, dy),
            centre + QPointF(dx, dy), centre + QPointF(-rx, 0), centre + QPointF(rx, 0)};
        // A small control leaves no room on its ring: the number goes just
        // outside it then.
        const qreal out = kBadgeReach * 0.7071;
        for (const QPointF &side :
            {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
            places.push_back(centre + QPointF(side.x() * (dx + out), side.y() * (dy + out)));
        }
        places.push_back(centre - QPointF(rx + kBadgeReach, 0));
        places.push_back(centre + QPointF(rx + kBadgeReach, 0));
        places.push_back(centre - QPointF(0, ry + kBadgeReach));
        places.push_back(centre + QPointF(0, ry + kBadgeReach));
    } else {
        const QRectF frame = target.adjusted(-6, -5, 6, 5).intersected(inside);
        painter.drawRoundedRect(frame, 8, 8);
        // Above the frame's leading corner, clear of the control's text, or
        // after the text, above or below it; before the text last, where a
        // box or an icon that belongs to the control often stands.
        const qreal above = target.top() - kBadgeReach;
        const qreal below = target.bottom() + kBadgeReach;
        places = {QPointF(frame.left(), above), QPointF(target.right() + kBadgeReach, centre.y()),
            QPointF(frame.right(), above), QPointF(centre.x(), above), QPointF(frame.left(), below),
            QPointF(frame.right(), below), QPointF(centre.x(), below),
            QPointF(target.left() - kBadgeReach, centre.y())};
    }
    // Above or below a cell, a number stands in the neighbouring row and
    // reads as that row's: beside the cell it stays in its own.
    if (mark.inRow) {
        places = {QPointF(target.right() + kBadgeReach, centre.y()),
            QPointF(target.left() - kBadgeReach, centre.y())};
    }
    const QPointF badge = placeBadge(
        places, placesWithin(target), target, bounds, clearOf(taken, target), unmarked);
    drawBadge(painter, badge, mark.number);
    taken.push_back(badgeBox(badge));
}

struct ArrowPath
{
    QPointF head;
    QPointF tail;
    QPointF badge;
};

ArrowPath arrowFrom(const QRectF &target, QPointF direction)
{
    // The head stops just outside the control's edge.
    const qreal alongX = direction.x() != 0 ? target.width() / 2.0 / std::abs(direction.x()) : 1e9;
    const qreal alongY = direction.y() != 0 ? target.height() / 2.0 / std::abs(direction.y()) : 1e9;
    const qreal reach = std::min(alongX, alongY) + 4;
    ArrowPath path;
    path.head = target.center() + direction * reach;
    path.tail = path.head + direction * kArrowLength;
    path.badge = path.tail + direction * (kBadge / 2.0);
    return path;
}

// What an arrow would hide: the clutter under its number and along its shaft.
int clutterUnder(const ArrowPath &path, const QImage &unmarked)
{
    int clutter = clutterIn(unmarked, badgeBox(path.badge));
    for (int step = 2; step <= 12; ++step) {
        const QPointF point = path.head + (path.tail - path.head) * (step / 12.0);
        clutter += clutterIn(unmarked, QRectF(point - QPointF(4, 4), QSizeF(8, 8)));
    }
    return clutter;
}

// Whether the shaft from `path.head` to `path.tail` runs over one of `others`.
bool crosses(const ArrowPath &path, const std::vector<QRectF> &others)
{
    for (int step = 0; step <= 12; ++step) {
        const QPointF point = path.head + (path.tail - path.head) * (step / 12.0);
        for (const QRectF &other : others) {
            if (other.contains(point))
                return true;
        }
    }
    return false;
}

void drawArrow(QPainter &painter, const Mark &mark, const QRectF &bounds,
    std::vector<QRectF> &taken, const QImage &unmarked)
{
    const QRectF target = mark.target;
    // Aslant from the side with more room first, then from the other corners,
    // then straight from a side.
    const qreal dx = target.center().x() < bounds.center().x() ? 1 : -1;
    const qreal dy = target.center().y() < bounds.center().y() ? 1 : -1;
    const qreal slant = 1 / std::sqrt(2.0);
    const QPointF directions[] = {QPointF(dx, dy) * slant, QPointF(dx, -dy) * slant,
        QPointF(-dx, dy) * slant, QPointF(-dx, -dy) * slant, QPointF(dx, 0), QPointF(-dx, 0),
        QPointF(0, dy), QPointF(0, -dy)};
    const std::vector<QRectF> avoid = clearOf(taken, target);
    std::vector<QRectF> others;
    for (const QRectF &each : avoid) {
        if (each != target)
            others.push_back(each);
    }
    // Of the ways that stay inside the picture and cross no other marked
    // control, the first that hides nothing, else the one that hides least.
    ArrowPath path = arrowFrom(target, directions[0]);
    QPointF direction = directions[0];
    bool found = false;
    int leastClutter = std::numeric_limits<int>::max();
    for (const QPointF &each : directions) {
        const ArrowPath candidate = arrowFrom(target, each);
        const QRectF box = badgeBox(candidate.badge);
        if (!bounds.contains(box) || !bounds.contains(candidate.head) || touchesAny(box, avoid)
            || crosses(candidate, others))
            continue;
        const int clutter = clutterUnder(candidate, unmarked);
        if (clutter < leastClutter) {
            path = candidate;
            direction = each;
            found = true;
            leastClutter = clutter;
        }
        if (clutter <= 3)
            break;
    }
    if (!found)
        path.badge = clamped(path.badge, bounds);

    painter.setPen(QPen(kMarkColour, kLineWidth + 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(path.tail, path.head);
    // The head's base lies back along the shaft.
    const QPointF base = path.head + direction * 16;
    const QPointF side = QPointF(-direction.y(), direction.x()) * 8;
    QPainterPath tip;
    tip.moveTo(path.head);
    tip.lineTo(base + side);
    tip.lineTo(base - side);
    tip.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    painter.drawPath(tip);
    drawBadge(painter, path.badge, mark.number);
    taken.push_back(badgeBox(path.badge));
}

} // namespace

QRect shownPart(const QImage &picture, const QRect &control)
{
    const QRect area = control.intersected(picture.rect());
    if (area.width() < 6 || area.height() < 6)
        return area.isEmpty() ? control : area;

    // The control's own colour: the most common one inside it.
    QHash<QRgb, int> inside;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2)
            ++inside[picture.pixel(x, y)];
    }
    const QRgb background = mostCommon(inside);

    // A control drawn on what is around it shares that colour with at least
    // one of its sides (a neighbour, the panel it stands on); a control with a
    // face of its own (a filled button) differs from all four.
    const QRect frame = area.adjusted(-2, -2, 2, 2);
    auto sideColour = [&picture](const QPoint &from, const QPoint &step, int length) {
        QHash<QRgb, int> counts;
        for (int i = 0; i < length; ++i) {
            const QPoint point = from + step * i;
            if (picture.rect().contains(point))
                ++counts[picture.pixel(point)];
        }
        return counts.isEmpty() ? std::optional<QRgb>() : std::optional<QRgb>(mostCommon(counts));
    };
    const std::optional<QRgb> sides[] = {
        sideColour(frame.topLeft(), QPoint(1, 0), frame.width()),
        sideColour(frame.bottomLeft(), QPoint(1, 0), frame.width()),
        sideColour(frame.topLeft(), QPoint(0, 1), frame.height()),
        sideColour(frame.topRight(), QPoint(0, 1), frame.height()),
    };
    const bool flat = std::any_of(
        std::begin(sides), std::end(sides), [background](const std::optional<QRgb> &side) {
            return side && difference(*side, background) <= 24;
        });
    if (!flat)
        return area;

    // What differs from the background, leaving out rules that run across the
    // whole control (the line over a navigation bar, a divider).
    int left = area.right() + 1;
    int right = area.left() - 1;
    int top = area.bottom() + 1;
    int bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int first = area.right() + 1;
        int last = area.left() - 1;
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (difference(picture.pixel(x, y), background) > 60) {
                first = std::min(first, x);
                last = std::max(last, x);
                ++count;
            }
        }
        if (count == 0 || count > 0.9 * area.width())
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (left > right)
        return area;
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-2, -2, 2, 2).intersected(area);
}

void drawMarks(QImage &picture, const std::vector<Mark> &marks)
{
    const QImage unmarked = picture.copy();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = picture.rect();
    // Every marked control is kept clear of numbers; each number placed is too.
    std::vector<QRectF> taken;
    for (const Mark &mark : marks)
        taken.push_back(QRectF(mark.target));
    for (const Mark &mark : marks) {
        if (mark.shape == MarkShape::Arrow)
            drawArrow(painter, mark, bounds, taken, unmarked);
        else
            drawRing(painter, mark, bounds, taken, unmarked);
    }
}

} // namespace zq::pictures
