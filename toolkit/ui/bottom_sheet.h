#pragma once

#include "toolkit/ui/modal_route.h"

#include <QVariant>

#include <qcoro/qcorotask.h>

namespace zq {

struct BottomSheetOptions
{
    // Closed by a tap outside it.
    bool dismissible = true;
    // A tall sheet may grow to 75 % of the window and carries a grab bar above
    // its scrolling content; otherwise the sheet is as high as its content (at
    // most 9/16 of the window, beyond which the content scrolls).
    bool tall = false;
    // What a screen reader calls the sheet: the text of what opened it (its
    // menu entry, or the name of its button).
    QString name = {};
};

// A bottom sheet entry of the stack: a panel along the bottom edge.
class BottomSheetRoute : public ModalRoute
{
    Q_OBJECT

public:
    BottomSheetRoute(Builder builder, BottomSheetOptions options, QWidget *parent = nullptr);

protected:
    QRect panelGeometry(QWidget *panel) const override;
    QWidget *wrap(QWidget *content) override;

private:
    BottomSheetOptions m_options;
};

// Opens a sheet over the screen of `context` and completes with the value it
// was closed with (null when dismissed).
QCoro::Task<QVariant> showBottomSheet(
    QWidget *context, ModalRoute::Builder builder, BottomSheetOptions options = {});

} // namespace zq
