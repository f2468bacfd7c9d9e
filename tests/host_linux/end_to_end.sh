#!/usr/bin/env bash
# Starts the program on its own X server, waits for its window, closes it and
# checks the exit code.
set -u
program=$1
close_window=$2

# The server picks a free display number itself, so parallel runs never clash.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
cleanup() { kill "$xvfb" 2>/dev/null; kill "${app:-0}" 2>/dev/null; rm -rf "$home" "$fifo"; }
trap cleanup EXIT
read -r -t 20 number <"$fifo" || { echo "the X server did not start"; exit 1; }
display=":$number"

export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home
unset QT_QPA_PLATFORM
"$program" &
app=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^zenqua$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || { echo "program ended before its window showed"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no visible window titled zenqua"; exit 1; }
echo "window $window: $(xdotool getwindowname "$window")"

# Closes the window as a window manager would. Under load Qt's X11 platform
# now and then drops a close request that arrives while it is busy, so the
# request is repeated while the program runs; the window must end the
# program within that time.
for _ in $(seq 10); do
  "$close_window" "$window" 2>/dev/null
  for _ in $(seq 10); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null || break
done
if kill -0 "$app" 2>/dev/null; then echo "program still running after its window closed"; exit 1; fi
wait "$app"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
