#!/usr/bin/env bash
# Builds the program and runs it on its main page for an hour (the argument:
# the minutes) on a private X server, against a stand-in site on loopback
# whose tournament changes every minute; prints the changes it took, its
# resident memory and the requests it sent, and fails when one of them does
# not hold.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
minutes=${1:-60}
bash "$here/tools/install-deps.sh"
# The configuration of tools/test.sh, so that both share one build.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" --parallel "${ZQ_JOBS:-$(nproc)}" --target zenqua app zq_assets \
  app_links_plugin file_selector_plugin geolocation_plugin url_launcher_plugin soak
export QT_QPA_FONTDIR=/usr/share/fonts
exec bash "$here/tests/host/linux/on_private_display.sh" "$build/soak" --minutes "$minutes" \
  "$build/zenqua"
