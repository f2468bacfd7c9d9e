#!/usr/bin/env bash
# Runs the built program with a screen reader and prints what the screen
# reader said at each step of the scripted scenarios (tools/screen_reader/).
# Argument: the build tree (default build/); further arguments go to hear.py
# (--keep DIR keeps the logs; --only NAME,... plays the named scenarios, which
# must begin with the first, since each starts where the one before ended).
#
# Everything runs on a private X server with its own D-Bus session and
# accessibility bus, speech server (its dummy output: nothing is played) and
# demo site. A measurement for a person to read, not a test: CI does not run it.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
shift || true

bash "$here/tools/install-deps.sh" --screen-reader
for program in zenqua demo_site; do
  if [ ! -x "$build/$program" ]; then
    echo "hear: $build/$program is not built (cmake --build $build --target $program)" >&2
    exit 1
  fi
done

# Debian's python (the screen reader and the bus bindings are its packages),
# leaving no compiled files in the source tree.
# The private bus daemons' notes on services they started, and the X clients'
# farewell when the private display ends, are left out of the output.
bash "$here/tests/host/linux/on_private_display.sh" dbus-run-session -- \
  /usr/bin/python3 -B "$here/tools/screen_reader/hear.py" "$build" "$@" \
  2> >(grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' -e '^X connection to' >&2)
