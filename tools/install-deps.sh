#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the gallery need.
# Safe to run again: it only installs what is missing, and updates the package
# lists once per run at most.
#
# With --screen-reader it installs instead what tools/screen_reader/hear.sh
# needs besides the build: the screen reader, the speech server and the
# accessibility bus with its bindings. Neither the build nor CI needs them.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev
  qcoro-qt6-dev nlohmann-json3-dev qtkeychain-qt6-dev
  qt6-positioning-dev qt6-multimedia-dev qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
  libqrencode-dev libzxing-dev libbenchmark-dev libcurl4-openssl-dev ca-certificates openssl
  qt6-translations-l10n qt6-l10n-tools
  fonts-material-design-icons-iconfont fonts-noto-core fonts-noto-cjk
  libxcb1-dev xvfb xauth x11-utils xdotool
  g++-mingw-w64-x86-64-posix wine64
)
if [ "${1:-}" = "--screen-reader" ]; then
  packages=(orca speech-dispatcher at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
    dbus-x11 xvfb xauth xdotool xclip openbox)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
