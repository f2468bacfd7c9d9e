// Sizing a table's columns to their contents without laying out every cell.
#pragma once

class QTableView;

namespace zq {

// How many cells of a column, the longest texts, the view lays out to find
// its width.
inline constexpr int kMeasuredCellsPerColumn = 12;

// Gives each column of `view` the width its heading and its widest cells
// ask for, as QTableView::resizeColumnsToContents() does, but lays out only
// the cells with the longest texts of each column (kMeasuredCellsPerColumn,
// by number of characters) instead of every row. Texts of the same length
// are about as wide, so a table of a thousand rows is sized like one of a
// dozen and its columns come out as wide as its widest texts need.
void fitColumnsToContents(QTableView *view);

} // namespace zq
