/*
 * Turns a widget's own height wishes and limits into one number.
 */
#include "toolkit/ui/natural_height.h"

#include <QWidget>

namespace zq {

int naturalHeight(const QWidget *widget, int width)
{
    if (!widget || widget->isHidden())
        return 0;
    const int wanted
        = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    // An invalid hint's -1 counts as 0 before the limits apply.
    return qBound(widget->minimumHeight(), qMax(0, wanted), widget->maximumHeight());
}

} // namespace zq
