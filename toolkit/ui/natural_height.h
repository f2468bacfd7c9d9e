#pragma once

class QWidget;

namespace zq {

// The height `widget` asks for at `width`: its height for that width when it
// has one, else its size hint, kept within its minimum and maximum height.
// Zero for a hidden or absent widget.
int naturalHeight(const QWidget *widget, int width);

} // namespace zq
