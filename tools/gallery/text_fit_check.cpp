#include "text_fit_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <cstdio>

namespace zq::gallery {

namespace {

// A pixel either way for the rounding of each size.
constexpr int kSlack = 1;

QString describe(const QWidget *widget, const QString &text)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    QString shown = text.simplified();
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\"").arg(name, shown);
}

bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The width `label`'s text takes: unwrapped, or (`longestWord`) that of its
// longest word, which no wrapping breaks.
qreal textWidth(const QLabel *label, bool longestWord)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(longestWord ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    if (isRich(label))
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    document.setTextWidth(longestWord ? 1 : -1);
    return document.idealWidth();
}

QString plainText(const QLabel *label)
{
    if (!isRich(label))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Why `label` does not show its text whole, or nothing.
QString labelCut(const QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // A label that breaks a word longer than its line is judged by its lines.
        const bool breaksWords = label->inherits("zq::BreakingLabel");
        if (!breaksWords && textWidth(label, true) > room.width() + kSlack)
            return QStringLiteral("a word is wider than the label");
        if (label->heightForWidth(label->width()) > label->height() + kSlack)
            return QStringLiteral("its lines are higher than the label");
        return {};
    }
    if (textWidth(label, false) > room.width() + kSlack)
        return QStringLiteral("its text is wider than the label");
    if (label->fontMetrics().height() > room.height() + kSlack)
        return QStringLiteral("its text is higher than the label");
    return {};
}

QString buttonCut(const QAbstractButton *button)
{
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    if (button->hasHeightForWidth()) {
        // A button that breaks its label into lines.
        if (button->width() + kSlack < button->minimumSizeHint().width())
            return QStringLiteral("a word is wider than the button");
        if (button->height() + kSlack < button->heightForWidth(button->width()))
            return QStringLiteral("its lines are higher than the button");
        return {};
    }
    if (auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect room
            = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (!push->icon().isNull())
            needed += push->iconSize().width() + 4;
        if (needed > room.width() + kSlack)
            return QStringLiteral("its label is wider than the button");
        // The style draws the label in the room inside the padding and cuts
        // what its glyphs reach out of it.
        if (button->fontMetrics().tightBoundingRect(text).height() > room.height() + 2 * kSlack)
            return QStringLiteral("its label is higher than the button");
        return {};
    }
    const QSize wanted = button->sizeHint();
    if (button->width() + kSlack < wanted.width())
        return QStringLiteral("its label is wider than the button");
    if (button->height() + kSlack < wanted.height())
        return QStringLiteral("its label is higher than the button");
    return {};
}

// A scroll area whose content pages scroll through it, not a table or a
// field, which scroll their own content by design.
bool isPageScroll(const QAbstractScrollArea *area)
{
    return !qobject_cast<const QAbstractItemView *>(area) && !qobject_cast<const QTextEdit *>(area)
        && !qobject_cast<const QPlainTextEdit *>(area);
}

// Why `widget` reaches out of what holds it, or nothing: up to the shell,
// or along a page that scrolls, across it.
QString placeCut(const QWidget *widget, const QWidget *shell)
{
    for (const QWidget *holder = widget->parentWidget(); holder;
         holder = holder == shell ? nullptr : holder->parentWidget()) {
        const QRect place(widget->mapTo(holder, QPoint(0, 0)), widget->size());
        const auto *area = qobject_cast<const QAbstractScrollArea *>(holder->parentWidget());
        const bool viewport = area && area->viewport() == holder;
        if (viewport) {
            if (place.left() < -kSlack || place.right() > holder->width() + kSlack)
                return QStringLiteral("it reaches out of the side of its page");
            return {};
        }
        if (!holder->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(place))
            return QStringLiteral("it reaches out of %1")
                .arg(QString::fromLatin1(holder->metaObject()->className()));
    }
    return {};
}

bool cutsByDesign(const QWidget *widget)
{
    // A name cut with an ellipsis where the room is too small.
    return widget->inherits("zq::app::ElidedLabel");
}

} // namespace

QStringList cutTexts(QWidget *shell)
{
    QStringList cut;
    int checked = 0;
    for (QWidget *widget : shell->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->size().isEmpty() || cutsByDesign(widget))
            continue;
        // The parts of a field (its clear button) are the field's.
        if (widget->parentWidget() && widget->parentWidget()->inherits("QLineEdit"))
            continue;
        QString text;
        QString why;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            text = plainText(label);
            why = labelCut(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                   button && !button->text().isEmpty()) {
            text = button->text();
            why = buttonCut(button);
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            // A field scrolls its own text; it is judged by its place.
            text = field->text().isEmpty() ? field->placeholderText() : field->text();
        } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
            text = choice->currentText();
        } else {
            continue;
        }
        ++checked;
        if (why.isEmpty())
            why = placeCut(widget, shell);
        if (!why.isEmpty())
            cut.append(describe(widget, text) + QStringLiteral(": ") + why);
    }
    for (const QAbstractScrollArea *area : shell->findChildren<QAbstractScrollArea *>()) {
        if (area->isVisible() && isPageScroll(area) && area->horizontalScrollBar()->maximum() > 0)
            cut.append(describe(area, QString()) + QStringLiteral(": the page scrolls sideways"));
    }
    std::printf("texts: %d\n", checked);
    return cut;
}

} // namespace zq::gallery
