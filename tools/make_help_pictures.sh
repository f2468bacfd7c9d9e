#!/usr/bin/env bash
# Remakes every picture of the help guides from the program's own screens,
# in English, into assets/help_guides/ (the list and the marks are in
# tools/help_pictures/pictures.json):
#   bash tools/make_help_pictures.sh [BUILD_DIR]
# A picture whose screen or control is not found is named, and the command
# fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j3 --target help_pictures zq_assets
QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts \
  "$build/help_pictures" --list "$root/tools/help_pictures/pictures.json" \
  --out "$root/assets/help_guides" --all
# The build copies the new pictures into the engine's assets folder.
cmake --build "$build" -j3 --target zq_assets
