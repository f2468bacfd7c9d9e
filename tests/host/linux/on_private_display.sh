#!/usr/bin/env bash
# Runs a test program on an X server of its own; the server picks a free
# display number itself, so parallel runs never clash.
set -u
program=$1
shift

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null; rm -f "$fifo"; }
trap cleanup EXIT
read -r -t 20 number <"$fifo" || { echo "the X server did not start"; exit 1; }

export DISPLAY=":$number"
unset QT_QPA_PLATFORM
"$program" "$@"
