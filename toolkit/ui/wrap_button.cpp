/*
 * Both button classes share the helpers below, which take their measures from the button's
 * one-line sizeHint() and its font. Layouts ask heightForWidth() for the height at a given width,
 * and paintEvent() breaks the label through the same shownAt(), so the height reserved and the
 * lines drawn agree. The button's own text is left as it is; the line breaks go into the style
 * option used for drawing.
 */
#include "toolkit/ui/wrap_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace zq {

namespace {

// With TextShowMnemonic the ampersand that marks a shortcut key takes no width, as it is not
// drawn.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// `text` broken between words into lines no wider than `width`, one a line
// of the result; a word wider than `width` has a line of its own.
QString brokenInto(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty()) {
            // Lines fill greedily: where ten letters fit, "Add new player" becomes "Add new" and
            // "player".
            const QString longer = lines.last() + QLatin1Char(' ') + word;
            if (textWidth(metrics, longer) <= width) {
                lines.last() = longer;
                continue;
            }
        }
        lines.append(word);
    }
    return lines.join(QLatin1Char('\n'));
}

// What the button takes beside its label's width: its padding, its icon.
int besideLabel(const QWidget *button, const QString &text)
{
    return button->sizeHint().width() - textWidth(button->fontMetrics(), text);
}

// The width cannot go below the longest word, as lines break between words alone. The height is
// that of one line; heightForWidth() adds the rest. An empty label gives the natural size.
QSize leastSize(const QWidget *button, const QString &text)
{
    const QSize natural = button->sizeHint();
    int longest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, textWidth(button->fontMetrics(), word));
    return {std::min(natural.width(), besideLabel(button, text) + longest), natural.height()};
}

// The label as `button` shows it at `width`: on one line where it fits.
QString shownAt(const QWidget *button, const QString &text, int width)
{
    // The unchanged text tells paintEvent() that nothing was wrapped.
    if (width >= button->sizeHint().width())
        return text;
    return brokenInto(text, button->fontMetrics(), width - besideLabel(button, text));
}

int heightAt(const QWidget *button, const QString &text, int width)
{
    const QFontMetrics metrics = button->fontMetrics();
    // Just the growth of the label is added, so the padding counts once: if two more lines add 32
    // pixels to a hint of 30, the button asks for 62.
    const int more = metrics.size(Qt::TextShowMnemonic, shownAt(button, text, width)).height()
        - metrics.size(Qt::TextShowMnemonic, text).height();
    return button->sizeHint().height() + std::max(0, more);
}

// Preferred lets a layout shrink the button below sizeHint(), down to minimumSizeHint().
void wrapWithin(QWidget *button)
{
    // Narrower than the label asks, and as high as the lines it then takes.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    button->setSizePolicy(policy);
}

} // namespace

WrapButton::WrapButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    wrapWithin(this);
}

QSize WrapButton::minimumSizeHint() const
{
    return leastSize(this, text());
}

bool WrapButton::hasHeightForWidth() const
{
    return !text().isEmpty();
}

int WrapButton::heightForWidth(int width) const
{
    return heightAt(this, text(), width);
}

void WrapButton::paintEvent(QPaintEvent *event)
{
    const QString shown = shownAt(this, text(), width());
    if (shown == text()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    // This fills in the text too, so the wrapped label has to be set after it.
    initStyleOption(&option);
    option.text = shown;
    painter.drawControl(QStyle::CE_PushButton, option);
}

WrapToolButton::WrapToolButton(QWidget *parent)
    : QToolButton(parent)
{
    wrapWithin(this);
}

QSize WrapToolButton::minimumSizeHint() const
{
    return hasHeightForWidth() ? leastSize(this, text()) : QToolButton::minimumSizeHint();
}

bool WrapToolButton::hasHeightForWidth() const
{
    // An icon-only button shows no label, so it keeps the plain tool button's sizes and drawing.
    return !text().isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly;
}

int WrapToolButton::heightForWidth(int width) const
{
    return hasHeightForWidth() ? heightAt(this, text(), width) : -1;
}

void WrapToolButton::paintEvent(QPaintEvent *event)
{
    const QString shown = hasHeightForWidth() ? shownAt(this, text(), width()) : text();
    if (shown == text()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = shown;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace zq
