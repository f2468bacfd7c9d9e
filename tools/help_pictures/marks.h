// The marks a guide picture puts on the controls its step text talks about:
// a numbered ring around a control, or a numbered arrow pointing at it. The
// number is the one the step text gives the control ("(2) ...").
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace zq::pictures {

enum class MarkShape {
    Ring,
    Arrow
};

struct Mark
{
    int number = 0;
    // The control, in the picture's pixels.
    QRect target;
    MarkShape shape = MarkShape::Ring;
    // A cell of a table's row: its number stands beside it in the row.
    bool inRow = false;
};

// What of `control` (in the picture's pixels) shows something: for a control
// drawn on the colour around it (a label, a flat entry of a sheet, an item of
// the navigation bar) the box of its text and icon, which may be far smaller
// than the control; a control with a face of its own (a filled button, a
// field with its frame) keeps its whole box.
QRect shownPart(const QImage &picture, const QRect &control);

// Draws `marks` on `picture`. Every ring, arrow and number stays inside the
// picture; a number sits beside its control, never on another mark's
// control or number, and an arrow comes from a side where it crosses no other
// marked control where it can.
void drawMarks(QImage &picture, const std::vector<Mark> &marks);

} // namespace zq::pictures
