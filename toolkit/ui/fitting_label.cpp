#include "toolkit/ui/fitting_label.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

// The smallest share of the given size the words are drawn at.
constexpr qreal kLeastShare = 0.5;

qreal longestWord(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal longest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    return longest;
}

} // namespace

FittingLabel::FittingLabel(const QString &text, const QFont &font, QWidget *parent)
    : QLabel(text, parent)
    , m_font(font)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(font);
}

QSize FittingLabel::minimumSizeHint() const
{
    // As narrow as the words at their smallest.
    const QSize natural = QLabel::minimumSizeHint();
    QFont least = m_font.resolve(font());
    least.setPointSizeF(m_font.pointSizeF() * kLeastShare);
    return {
        std::min(natural.width(), int(std::ceil(longestWord(text(), least)))), natural.height()};
}

void FittingLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void FittingLabel::fit()
{
    const int width = contentsRect().width();
    QFont fitting = m_font.resolve(font());
    const qreal given = m_font.pointSizeF();
    const qreal longest = longestWord(text(), fitting);
    if (width > 0 && longest > width) {
        // The share the room leaves, then down by tenths of a point while the
        // rounding of the glyphs still leaves the word too wide.
        qreal points = std::floor(given * std::max(kLeastShare, width / longest) * 10) / 10;
        fitting.setPointSizeF(points);
        while (points > given * kLeastShare && longestWord(text(), fitting) > width) {
            points -= 0.1;
            fitting.setPointSizeF(points);
        }
    }
    QFont shown = m_font;
    shown.setPointSizeF(fitting.pointSizeF());
    if (shown.pointSizeF() != font().pointSizeF())
        setFont(shown);
}

void FittingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

} // namespace zq
