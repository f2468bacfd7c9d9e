#!/usr/bin/env bash
# Builds and runs the benchmarks (a release-like build); arguments go to the
# benchmark program (for example --benchmark_filter=detail).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zq_bench
cd "$build"
QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts exec ./zq_bench "$@"
