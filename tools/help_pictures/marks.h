// The marks a guide picture puts on the controls its step text talks about:
// a numbered ring around a control, or a numbered arrow pointing at it. The
// number is the one the step text gives the control ("(2) ...").
#pragma once

#include <QImage>
#include <QRect>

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
};

// Draws `mark` on `picture`, keeping the number inside the picture.
void drawMark(QImage &picture, const Mark &mark);

} // namespace zq::pictures
