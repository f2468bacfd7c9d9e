#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input (fuzz/) with clang,
# libFuzzer and the address and undefined-behaviour sanitizers, in a build
# tree of their own, and runs each for a bounded time.
#   bash tools/fuzz.sh [SECONDS]     # each target SECONDS long (default 120)
#   ZQ_FUZZ_BUILD_DIR=/tmp/f bash tools/fuzz.sh 30
# ZQ_WERROR=ON (as tools/test.sh sets it) treats the compiler's warnings as
# errors here too.
# Without clang++ and libFuzzer it says so and stops with success. A target
# that crashes, hangs, leaks or trips a sanitizer fails the run; the input is
# kept under <build>/fuzz/crashes/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${1:-120}
jobs=${ZQ_JOBS:-$(nproc)}

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null \
    || ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "fuzz: skipped, clang++ with libFuzzer is not installed"
    exit 0
fi

started=$(date +%s)
cmake -S "$here" -B "$build" -G Ninja -DZQ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZQ_WERROR="${ZQ_WERROR:-OFF}" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
if ! cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1; then
    tail -n 40 "$build/build.log"
    echo "fuzz: the targets did not build (whole log: $build/build.log)"
    exit 1
fi
built=$(date +%s)
echo "fuzz: targets built in $((built - started)) s"

export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# One target a processor at a time: each is one process, and each still runs
# SECONDS long.
fuzz_one() {
    local name=$1
    local corpus="$build/fuzz/corpus/$name"
    local crashes="$build/fuzz/crashes"
    mkdir -p "$corpus" "$crashes"
    local log="$build/fuzz/$name.log"
    # New inputs go to the working corpus; the seeds stay as the build made them.
    if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/$name-" \
        "$corpus" "$build/fuzz/seeds/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $name clean, ${runs:-?} inputs in $seconds s" >"$build/fuzz/$name.result"
    else
        {
            echo "fuzz: $name FAILED, see $log"
            grep -m1 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" || tail -n 5 "$log"
        } >"$build/fuzz/$name.result"
        return 1
    fi
}
names=()
while read -r name; do
    [ -n "$name" ] || continue
    names+=("$name")
done <"$build/fuzz/targets.txt"
for name in "${names[@]}"; do
    rm -f "$build/fuzz/$name.result"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    fuzz_one "$name" &
done
wait || true
failed=()
total=${#names[@]}
for name in "${names[@]}"; do
    if [ -f "$build/fuzz/$name.result" ]; then
        cat "$build/fuzz/$name.result"
    else
        echo "fuzz: $name FAILED, it left no result"
    fi
    grep -q "^fuzz: $name clean," "$build/fuzz/$name.result" 2>/dev/null || failed+=("$name")
done
echo "fuzz: ran in $(($(date +%s) - built)) s"
echo "fuzz: $((total - ${#failed[@]})) passed, ${#failed[@]} failed"

if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzz: ${#failed[@]} target(s) failed: ${failed[*]}"
    exit 1
fi
