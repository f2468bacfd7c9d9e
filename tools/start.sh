#!/usr/bin/env bash
# Sets up a fresh machine, builds the program and starts it. Arguments are
# handed to the program.
#
# With --demo as the first argument it also builds the local demo tournament
# site, starts it on a free loopback port and starts the program on it, with
# a preference folder of its own; it prints the site's address and the demo
# account, and the site ends when the program ends.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
demo=()
if [ "${1:-}" = "--demo" ]; then
  shift
  demo=(demo_site)
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zenqua: no display available (set DISPLAY or WAYLAND_DISPLAY, or run under Xvfb)." >&2
  exit 1
fi
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zenqua app zq_assets \
  app_links_plugin file_selector_plugin geolocation_plugin url_launcher_plugin "${demo[@]}"
if [ "${#demo[@]}" -gt 0 ]; then
  exec "$build/demo_site" "$build/zenqua" "$@"
fi
exec "$build/zenqua" "$@"
