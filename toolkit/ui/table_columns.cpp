/*
 * Sizes each visible column from a sample of its cells. longestTextRows picks the rows with the
 * most characters, and fitColumnsToContents asks each cell's delegate for a size hint under
 * options built from the view. The widest hint competes with the heading's own hint, and the
 * larger becomes the section's width.
 */
#include "toolkit/ui/table_columns.h"

#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace zq {

namespace {

// The rows of `column` whose display texts are longest, at most `count`, the
// first of equal ones first.
std::vector<int> longestTextRows(const QAbstractItemModel &model, int column, int count)
{
    const int rows = model.rowCount();
    std::vector<std::pair<qsizetype, int>> lengths;
    lengths.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const QVariant text = model.index(row, column).data(Qt::DisplayRole);
        // A cell with no display value counts as length 0 but stays a candidate, since its
        // delegate may still ask for room.
        lengths.emplace_back(text.isValid() ? text.toString().size() : 0, row);
    }
    const auto taken = lengths.begin() + std::min<std::ptrdiff_t>(count, rows);
    // Orders only the front of the list. Ties go to the lower row, so the choice is repeatable:
    // lengths 4, 9, 9 with a count of 2 give rows 1 and 2.
    std::partial_sort(lengths.begin(), taken, lengths.end(), [](const auto &a, const auto &b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    std::vector<int> chosen;
    chosen.reserve(std::size_t(taken - lengths.begin()));
    for (auto it = lengths.begin(); it != taken; ++it)
        chosen.push_back(it->second);
    return chosen;
}

} // namespace

void fitColumnsToContents(QTableView *view)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return;
    QHeaderView *header = view->horizontalHeader();
    // The options the view itself lays its cells out with.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.state &= ~QStyle::State_HasFocus;
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = view->textElideMode();
    option.locale = view->locale();
    // Numbers are measured without group separators, 1234 and not 1,234.
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = view;
    if (view->wordWrap())
        option.features = QStyleOptionViewItem::WrapText;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        int content = 0;
        for (int row : longestTextRows(*model, column, kMeasuredCellsPerColumn)) {
            const QModelIndex index = model->index(row, column);
            QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
            if (delegate)
                content = std::max(content, delegate->sizeHint(option, index).width());
        }
        // The grid line takes a pixel of every column, as in the view's own hint.
        if (view->showGrid() && content > 0)
            ++content;
        // The heading's hint is the floor, so a table with no rows still gets columns as wide as
        // their headings.
        header->resizeSection(column, std::max(content, header->sectionSizeHint(column)));
    }
}

} // namespace zq
