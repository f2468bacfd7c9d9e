// Runs every test function and data row of a journey test in a process of its
// own, each with a fresh home folder: the program keeps per-process state
// (its preference store, the tokens held in memory), so a journey starts as a
// new user's first run, whatever ran before it.
#pragma once

#include <functional>

namespace zq::test {

// In the parent (no marker in the environment) runs the rows apart: all of
// them, or those named by the arguments ("function" or "function:row"), and
// returns the number of rows that failed. In a child runs `runRow`, which
// receives the arguments that name its row.
int runRowsApart(int argc, char **argv, const std::function<int(int, char **)> &runRow);

} // namespace zq::test
