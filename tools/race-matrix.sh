#!/usr/bin/env bash
# Builds the race matrix and runs it: 2,000 requests per row (the argument
# changes it; further arguments go to the program) through the program's HTTP
# client against a stand-in site in each framing and fault and against PHP's
# built-in server, one at a time and 8 at a time. PHP's command-line program
# is installed where it is missing; it is needed by this measurement alone.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$here/build}
requests=${1:-2000}
shift || true
bash "$here/tools/install-deps.sh"
if ! command -v php >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends php-cli >/dev/null
fi
# The configuration of tools/test.sh, so that both share one build.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" --parallel "${ZQ_JOBS:-$(nproc)}" --target race_matrix
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
exec "$build/race_matrix" --requests "$requests" --php "$(command -v php)" "$@"
