// Runs every test function and data row of a journey test in a process of its
// own, each with a fresh home folder: the program keeps per-process state
// (its preference store, the tokens held in memory), so a journey starts as a
// new user's first run, whatever ran before it.
#pragma once

#include <functional>

namespace zq::test {

// In the parent (no marker in the environment) runs the rows apart: all of
// them, or those named by the arguments ("function" or "function:row"), and
// returns the number of rows that failed. With ZQ_TEST_SHARD=K/N in the
// environment it runs only the K-th of N shares of those rows (every N-th
// row, from the K-th on), so that N runs side by side cover each row once;
// a share without a row fails. In a child runs `runRow`, which receives the
// arguments that name its row.
int runRowsApart(int argc, char **argv, const std::function<int(int, char **)> &runRow);

} // namespace zq::test
