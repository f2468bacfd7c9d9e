#pragma once

#include <QWidget>

namespace zq {

// The nearest widget of type T that holds `context`, `context` itself
// included; null when none does.
template <typename T>
T *ancestorOf(const QWidget *context)
{
    for (QWidget *w = const_cast<QWidget *>(context); w; w = w->parentWidget()) {
        if (auto *found = qobject_cast<T *>(w))
            return found;
    }
    return nullptr;
}

// The nearest widget of type T that holds `context`, `context` itself left out.
template <typename T>
T *ancestorAbove(const QWidget *context)
{
    return context ? ancestorOf<T>(context->parentWidget()) : nullptr;
}

} // namespace zq
