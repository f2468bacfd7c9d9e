#pragma once

#include <optional>

class QWidget;

// The desktop's colour-scheme preference as the settings portal reports it
// (0 none, 1 dark, 2 light): true for dark, false for light, none otherwise.
std::optional<bool> darkFromPortalValue(unsigned value);

// Gives the window's title bar the system's light or dark theme, where the
// desktop tells which; otherwise the window keeps its default look. Follows
// later changes of the setting.
void applySystemTheme(QWidget *window);
