// The keys a user presses to get round a window without a mouse.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <QtTest/QTest>

#include <functional>

namespace zq::test {

// Presses `key` on the focused control (on the active window when none is).
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : QApplication::activeWindow(), key, modifiers);
}

// Presses Tab until `reached` holds for the focused control, at most
// `presses` times; false when it never does.
inline bool tabUntil(const std::function<bool(QWidget *)> &reached, int presses = 60)
{
    for (int i = 0; i <= presses; ++i) {
        if (QWidget *focused = QApplication::focusWidget(); focused && reached(focused))
            return true;
        if (i < presses)
            pressKey(Qt::Key_Tab);
    }
    return false;
}

inline bool tabTo(const QWidget *target, int presses = 60)
{
    return target && tabUntil([target](QWidget *focused) { return focused == target; }, presses);
}

// Tabs to the button that shows `text`.
inline bool tabToButton(const QString &text, int presses = 60)
{
    return tabUntil(
        [&text](QWidget *focused) {
            const auto *button = qobject_cast<const QAbstractButton *>(focused);
            return button && button->text() == text;
        },
        presses);
}

} // namespace zq::test
