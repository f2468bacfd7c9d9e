#pragma once

// The program: one window with the engine's view inside, until it is closed.
// 0 after a normal end, 1 when the window or the view cannot be created.
int runHost(int argc, char **argv);
