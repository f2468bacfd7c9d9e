#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test, then runs
# each fuzz target for a short time (skipped, saying so, without clang's
# libFuzzer).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
bash "$here/tools/install-deps.sh"
# Every source is laid out as .clang-format says, before anything is built.
bash "$here/tools/check-format.sh"
# Line tables only: enough for a backtrace, and the build tree stays a few
# gigabytes on disk.
# Warnings are errors here; a developer's own tree may leave ZQ_WERROR off.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# Twice as many tests as processors at a time: a journey, for one, spends
# most of its time waiting on timers, windows and replies.
(cd "$build" && ctest --output-on-failure --parallel "$((2 * $(nproc)))")
ZQ_WERROR=ON ZQ_FUZZ_BUILD_DIR=${ZQ_FUZZ_BUILD_DIR:-$build-fuzz} bash "$here/tools/fuzz.sh" 10
