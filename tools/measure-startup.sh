#!/usr/bin/env bash
# Builds the program and the bare Qt yardstick and measures, under a private
# Xvfb, the time to the first frame and the peak resident memory of both in
# alternating runs: a first start (the language dialog follows the first
# frame), then a returning user's start. Arguments go to startup_measure (for
# example --runs 25, or --cpus 0,1 to keep both to two processors).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zenqua app zq_assets \
  app_links_plugin file_selector_plugin geolocation_plugin url_launcher_plugin \
  bare_window startup_measure
cd "$build"
./startup_measure "$@" -- ./zenqua -- ./bare_window
./startup_measure --returning "$@" -- ./zenqua -- ./bare_window
