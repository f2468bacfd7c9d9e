#!/usr/bin/env bash
# The Wine session of the Windows host tests: one Xvfb on a free display and
# one persistent Wine server for the prefix in the build tree.
#
#   wine_session.sh start        starts Xvfb, the Wine server, initialises the prefix
#   wine_session.sh run EXE ARGS runs a Windows program in the session
#   wine_session.sh stop         ends the Wine server and Xvfb
#
# Expects ZQ_WINE, ZQ_WINESERVER, ZQ_XVFB, ZQ_WINE_SESSION and WINEPREFIX.
set -euo pipefail

: "${ZQ_WINE:?}" "${ZQ_WINESERVER:?}" "${ZQ_XVFB:?}" "${ZQ_WINE_SESSION:?}" "${WINEPREFIX:?}"
export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
# No downloads of Wine's optional runtimes while the prefix is set up.
export WINEDLLOVERRIDES="mscoree=;mshtml="

display_file="$ZQ_WINE_SESSION/display"
xvfb_pid_file="$ZQ_WINE_SESSION/xvfb.pid"

stop_session() {
  "$ZQ_WINESERVER" -k >/dev/null 2>&1 || true
  if [ -f "$xvfb_pid_file" ]; then
    kill "$(cat "$xvfb_pid_file")" >/dev/null 2>&1 || true
    rm -f "$xvfb_pid_file"
  fi
  rm -f "$display_file"
}

case "${1:-}" in
  start)
    mkdir -p "$ZQ_WINE_SESSION" "$WINEPREFIX"
    stop_session
    # Xvfb picks a free display itself and writes its number once it accepts
    # clients; the FIFO makes the read wait for exactly that moment. The
    # screen is large enough for the window at 150 %.
    fifo="$ZQ_WINE_SESSION/display.fifo"
    rm -f "$fifo"
    mkfifo "$fifo"
    "$ZQ_XVFB" -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$fifo" \
      </dev/null >"$ZQ_WINE_SESSION/xvfb.log" 2>&1 &
    echo $! >"$xvfb_pid_file"
    if ! read -r -t 30 display <"$fifo"; then
      echo "Xvfb did not start" >&2
      rm -f "$fifo"
      stop_session
      exit 1
    fi
    rm -f "$fifo"
    echo "$display" >"$display_file"
    export DISPLAY=":$display"
    # The server stays up between the tests' Wine programs.
    "$ZQ_WINESERVER" -p </dev/null >/dev/null 2>&1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$ZQ_WINE" wineboot -i </dev/null >"$ZQ_WINE_SESSION/wineboot.log" 2>&1
    fi
    # Wine starts its services and the desktop for the first programs of a
    # session, and they inherit those programs' output. Started here, with
    # the output going to a log, they never hold on to a test's output.
    "$ZQ_WINE" rundll32.exe user32.dll,GetDesktopWindow </dev/null \
      >"$ZQ_WINE_SESSION/warm-up.log" 2>&1
    ;;
  run)
    shift
    if [ ! -f "$display_file" ]; then
      echo "no Wine session; the test needs host_windows_wine_start" >&2
      exit 1
    fi
    export DISPLAY=":$(cat "$display_file")"
    exec "$ZQ_WINE" "$@"
    ;;
  stop)
    stop_session
    ;;
  *)
    echo "usage: wine_session.sh start|run EXE ARGS...|stop" >&2
    exit 2
    ;;
esac
