#!/usr/bin/env bash
# Builds the whole program and its tests with GCC's AddressSanitizer and
# UndefinedBehaviorSanitizer in a build tree of its own, and runs every test
# under them. Any report fails the test that made it.
#   bash tools/sanitize.sh            # build-sanitize/ beside the sources
#   ZQ_SANITIZE_BUILD_DIR=/tmp/b bash tools/sanitize.sh
#   ZQ_JOBS=3 ZQ_LAUNCHER=ccache bash tools/sanitize.sh
# ZQ_JOBS sets the parallel build and test jobs (all cores by default; each
# sanitized compile holds about 0.6 GB). ZQ_LAUNCHER is put before every
# compiler call (ccache, with CCACHE_DIR set, to reuse earlier builds).
# ZQ_CMAKE_ARGS adds arguments to the cmake configure step.
# Extra arguments go to ctest (for instance -R json_rules).
#
# How long: the build is the long part, about 725 steps from an empty
# compiler cache.
# Measured only on a busy 8-core, 24 GB machine: with ZQ_JOBS=3 beside seven
# other builds (load near 40), 32 steps in 25 minutes; with ZQ_JOBS=6, niced,
# beside one other build, 152 steps in 17 minutes. Start it early or on a
# quiet machine; with a warm cache only what changed is compiled again. The
# test run's own length is not measured yet.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_SANITIZE_BUILD_DIR:-$here/build-sanitize}
jobs=${ZQ_JOBS:-$(nproc)}
launcher=()
if [ -n "${ZQ_LAUNCHER:-}" ]; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$ZQ_LAUNCHER" -DCMAKE_C_COMPILER_LAUNCHER="$ZQ_LAUNCHER")
fi
read -r -a extra <<<"${ZQ_CMAKE_ARGS:-}"
bash "$here/tools/install-deps.sh"

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" -DZQ_SANITIZED_TESTS=ON \
    "${launcher[@]}" "${extra[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"

# Leaks are reported too; what Qt and the system libraries keep until the
# process ends is listed in tools/lsan.supp, and what the system libraries do
# that the strict checks misread, in tools/asan.supp.
# libjpeg keeps thread-local data, and Qt's JPEG plugin loads it late; the
# leak checker of GCC 12 then misreads that library's piece of the thread's
# storage and dies while it looks for leaks ("Tracer caught signal 11", "DTLS
# ... at 0x...39..."). Loaded at the start, its storage is part of the
# thread's own block and is read right. The sanitizer runtime is then no
# longer the first library of the process, which it would otherwise refuse.
export LD_PRELOAD="libjpeg.so.62${LD_PRELOAD:+ $LD_PRELOAD}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0:suppressions=$here/tools/asan.supp${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
