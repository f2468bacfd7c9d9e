#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QMenu;
class QWidget;

namespace zq {

struct MenuItem
{
    QString text;
    QString iconName = {}; // a Material icon name, or none
    bool enabled = true;
    // A dividing line in place of an entry; it keeps its index but is never chosen.
    bool divider = false;
};

// Opens a menu of `items` under `anchor` (at its leading edge) without
// blocking and completes with the index of the chosen item, or -1 when the
// menu was closed without a choice (Esc, a click outside).
QCoro::Task<int> showMenu(QWidget *anchor, QList<MenuItem> items);

// The menu that showMenu has open, if any (for the gallery and tests).
QMenu *openMenu();

} // namespace zq
