#!/usr/bin/env bash
# Shows the main page with the demo tournament (the gallery's stand-in site)
# and leaves it alone for a minute: prints the share of one core the program
# used meanwhile and the requests it sent. Argument: the seconds (default 60).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
seconds=${1:-60}
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target gallery zq_assets
picture=$(mktemp --suffix=.png)
trap 'rm -f "$picture"' EXIT
QT_QPA_FONTDIR=/usr/share/fonts "$build/gallery" --screen main_page --lang en \
  --size 1280x720 --out "$picture" --idle "$seconds" 2>/dev/null | grep '^idle:'
