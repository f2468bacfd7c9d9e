#!/usr/bin/env bash
# Starts the program on its own X server once per screen scale, waits for its
# window, checks where the window lies and that it has an icon, closes it and
# checks the exit code.
set -u
program=$1
close_window=$2

# Screen scale or font resolution, then the window's native origin and
# size: (10,10) and 1280 by 720 logical pixels, each times the scale and
# truncated once. Text twice as large (a font resolution of 192) scales the
# screen by 2, to 1280 by 800 logical pixels: the window keeps its origin and
# is cut to the screen's width from there.
cases=(
  "scale 1    10 10 1280 720"
  "scale 1.25 12 12 1600 900"
  "scale 1.5  15 15 1920 1080"
  "scale 1.75 17 17 2240 1260"
  "dpi 192    20 20 2540 1440"
)

# The server picks a free display number itself, so parallel runs never clash,
# and -noreset keeps it up between the programs: an X server resets when its
# last client leaves, and a program started during the reset cannot connect.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
app=""
cleanup() {
  kill "$xvfb" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null
  rm -rf "$home" "$fifo"
}
trap cleanup EXIT
read -r -t 20 number <"$fifo" || { echo "the X server did not start"; exit 1; }
display=":$number"

export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

failed=0
for entry in "${cases[@]}"; do
  read -r kind scale want_x want_y want_width want_height <<<"$entry"
  if [ "$kind" = dpi ]; then
    QT_FONT_DPI=$scale "$program" &
  else
    QT_SCALE_FACTOR=$scale "$program" &
  fi
  app=$!

  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^zenqua$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || { echo "$kind $scale: program ended before its window showed"; exit 1; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$kind $scale: no visible window titled zenqua"; exit 1; }
  echo "$kind $scale: window $window: $(xdotool getwindowname "$window")"

  # No window manager runs here: the window is a child of the root, placed
  # exactly where the program put it.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  got="$X,$Y ${WIDTH}x$HEIGHT"
  want="$want_x,$want_y ${want_width}x$want_height"
  if [ "$got" = "$want" ]; then
    echo "$kind $scale: window at $got"
  else
    echo "$kind $scale: window at $got, expected $want"
    failed=1
  fi

  # The window carries the program's icon (the one its desktop entry names),
  # set once its first frame is on screen. Read as plain numbers: xprop draws
  # an icon as text art otherwise. The property starts with the width and
  # height of its first picture.
  for _ in $(seq 50); do
    icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | cut -c1-80)
    [[ "$icon" =~ ^_NET_WM_ICON\ =\  ]] && break
    sleep 0.1
  done
  if [[ "$icon" =~ ^_NET_WM_ICON\ =\ ([1-9][0-9]*),\ ([1-9][0-9]*), ]]; then
    echo "$kind $scale: window has an icon, first ${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"
  else
    echo "$kind $scale: window has no icon"
    failed=1
  fi

  # Closes the window as a window manager would. Under load Qt's X11 platform
  # now and then drops a close request that arrives while it is busy, so the
  # request is repeated while the program runs; the window must end the
  # program within that time.
  for _ in $(seq 10); do
    "$close_window" "$window" 2>/dev/null
    for _ in $(seq 10); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null || break
  done
  if kill -0 "$app" 2>/dev/null; then echo "$kind $scale: program still running after its window closed"; exit 1; fi
  wait "$app"
  code=$?
  app=""
  echo "$kind $scale: exit code $code"
  [ "$code" -eq 0 ] || failed=1
done
exit "$failed"
