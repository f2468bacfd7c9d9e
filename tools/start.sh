#!/usr/bin/env bash
# Sets up a fresh machine, builds the program and starts it. Arguments are
# handed to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zenqua: no display available (set DISPLAY or WAYLAND_DISPLAY, or run under Xvfb)." >&2
  exit 1
fi
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zenqua app zq_assets \
  app_links_plugin file_selector_plugin geolocation_plugin url_launcher_plugin
exec "$build/zenqua" "$@"
