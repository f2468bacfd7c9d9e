/*
 * Extends a combo box with entries that carry a value and, if wanted, a second line that a
 * delegate draws in the list. appendValues() stores label, value and second line under separate
 * item roles, from which values() and the delegate read them back. Filling the list chooses
 * nothing: until the user or setValue() picks an entry, the index stays -1 and the hint shows. A
 * pick by the user emits valueChosen(); setValue() does not.
 */
#include "toolkit/ui/drop_down.h"

#include "toolkit/ui/theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zq {

namespace {

// Qt::UserRole itself holds the value, since itemData() and findData() look there by default.
constexpr int kSecondLineRole = Qt::UserRole + 1;

// Draws the entries that carry a second line as a bold first line over a
// grey second one; both end in an ellipsis when too long.
class TwoLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const QString second = index.data(kSecondLineRole).toString();
        if (second.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The style draws the background and the selection with an empty text; the two lines are
        // then painted on top.
        plain.text.clear();
        option.widget->style()->drawControl(
            QStyle::CE_ItemViewItem, &plain, painter, option.widget);

        const QRect area = option.rect.adjusted(12, 6, -12, -6);
        QFont first = option.font;
        first.setBold(true);
        first.setPixelSize(16);
        QFont grey = option.font;
        grey.setPixelSize(13);
        const QFontMetrics firstMetrics(first);
        const QFontMetrics greyMetrics(grey);
        // The view goes on to paint other entries with the same painter, so its font and pen are
        // put back afterwards.
        painter->save();
        painter->setFont(first);
        painter->setPen(Theme::light().onSurface);
        painter->drawText(QRect(area.left(), area.top(), area.width(), firstMetrics.height()),
            Qt::AlignLeading | Qt::AlignVCenter,
            firstMetrics.elidedText(
                index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
        painter->setFont(grey);
        painter->setPen(Theme::light().secondaryText);
        painter->drawText(QRect(area.left(), area.top() + firstMetrics.height() + 2, area.width(),
                              greyMetrics.height()),
            Qt::AlignLeading | Qt::AlignVCenter,
            greyMetrics.elidedText(second, Qt::ElideRight, area.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!index.data(kSecondLineRole).toString().isEmpty()) {
            QFont first = option.font;
            first.setPixelSize(16);
            QFont grey = option.font;
            grey.setPixelSize(13);
            size.setHeight(QFontMetrics(first).height() + QFontMetrics(grey).height() + 14);
        }
        return size;
    }
};

} // namespace

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new TwoLineDelegate(this));
    // Keeps the width of the box from following its longest entry; it is reckoned from the minimum
    // contents length instead.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    connect(this, qOverload<int>(&QComboBox::activated), this,
        [this](int index) { emit valueChosen(itemData(index)); });
}

void DropDown::setHint(const QString &hint)
{
    setPlaceholderText(hint);
}

void DropDown::addValue(const QString &label, const QVariant &value, const QString &secondLine)
{
    appendValues({{label, value, secondLine}});
}

void DropDown::appendValues(const QList<DropDownEntry> &entries)
{
    // Adding to an empty list would show the first entry; a value shows only
    // once chosen or set, and until then the hint does.
    const int shown = currentIndex();
    // A QComboBox starts with a QStandardItemModel; the slower branch serves a model of another
    // type.
    auto *items = qobject_cast<QStandardItemModel *>(model());
    if (items) {
        // Put in at once: one by one, the list and the box hear of each
        // entry of a thousand players.
        QList<QStandardItem *> rows;
        rows.reserve(entries.size());
        for (const DropDownEntry &entry : entries) {
            auto *item = new QStandardItem(entry.label);
            // An entry without a value keeps the role unset, so it reads back as invalid.
            if (entry.value.isValid())
                item->setData(entry.value, Qt::UserRole);
            if (!entry.secondLine.isEmpty())
                item->setData(entry.secondLine, kSecondLineRole);
            rows.append(item);
        }
        // The model takes ownership of the items here.
        items->invisibleRootItem()->appendRows(rows);
    } else {
        for (const DropDownEntry &entry : entries) {
            addItem(entry.label, entry.value);
            if (!entry.secondLine.isEmpty())
                setItemData(count() - 1, entry.secondLine, kSecondLineRole);
        }
    }
    // If the insert moved the index from -1 to 0, this puts -1 back. An entry chosen before keeps
    // its index, as new rows go to the end.
    if (currentIndex() != shown)
        setCurrentIndex(shown);
}

void DropDown::clearValues()
{
    clear();
}

void DropDown::setValues(const QList<DropDownEntry> &entries)
{
    // Equal entries leave the list and the choice alone. Otherwise the choice is lost with the old
    // entries, and the caller has to set it again.
    if (values() == entries)
        return;
    clearValues();
    appendValues(entries);
}

QList<DropDownEntry> DropDown::values() const
{
    QList<DropDownEntry> entries;
    entries.reserve(count());
    for (int i = 0; i < count(); ++i)
        entries.append({itemText(i), itemData(i), itemData(i, kSecondLineRole).toString()});
    return entries;
}

void DropDown::setValue(const QVariant &value)
{
    // An invalid value clears the choice without a search. A value that no entry holds clears it
    // too, as findData() then gives -1; among duplicates the first is chosen.
    setCurrentIndex(value.isValid() ? findData(value) : -1);
}

QVariant DropDown::value() const
{
    // An invalid result means that nothing is chosen or that the chosen entry has no value.
    return currentIndex() < 0 ? QVariant() : currentData();
}

QSize DropDown::minimumSizeHint() const
{
    // The width its size policy gives the least contents, as a drop-down
    // without a hint has; a hint would make it as wide as the hint.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    // Eight letters of 9 px make contents 72 px wide, to which the style adds its frame and arrow.
    // The natural width still wins when it is smaller.
    const QSize contents(
        minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')), metrics.height());
    const QSize least = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    const QSize natural = QComboBox::minimumSizeHint();
    return {std::min(natural.width(), least.width()), natural.height()};
}

void DropDown::paintEvent(QPaintEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool hintShows = currentIndex() < 0 && !placeholderText().isEmpty();
    const QString shown = hintShows ? placeholderText() : option.currentText;
    const QRect room
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QString elided = fontMetrics().elidedText(shown, Qt::ElideRight, room.width());
    // Text that fits is left to QComboBox; only a cut text or hint is drawn below.
    if (elided == shown) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the drop-down draws itself, with the text cut to the room it has.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The label is drawn in the button text colour, so the hint gets its paler one by replacing
    // that role. This comes after the frame and arrow are drawn, which keep the usual colour.
    if (hintShows)
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = elided;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace zq
