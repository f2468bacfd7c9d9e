#!/usr/bin/env bash
# Builds the whole program and its tests with GCC's AddressSanitizer and
# UndefinedBehaviorSanitizer in a build tree of its own, and runs every test
# under them. Any report fails the test that made it.
#   bash tools/sanitize.sh            # build-sanitize/ beside the sources
#   ZQ_SANITIZE_BUILD_DIR=/tmp/b bash tools/sanitize.sh
#   ZQ_JOBS=3 ZQ_LAUNCHER=ccache bash tools/sanitize.sh
# ZQ_JOBS sets the parallel build and test jobs (all cores by default; each
# sanitized compile holds about 0.6 GB). ZQ_LAUNCHER is put before every
# compiler call (ccache, with CCACHE_DIR set, to reuse earlier builds).
# ZQ_CMAKE_ARGS adds arguments to the cmake configure step.
# Extra arguments go to ctest (for instance -R json_rules).
#
# ZQ_SANITIZER=thread builds with ThreadSanitizer instead (no other
# sanitizer; build-tsan/ by default) and runs the tests with the suppressions
# of tools/tsan.supp, stopping at the first report. Qt as the system ships it
# is not built with ThreadSanitizer: what its locks order is not seen (see
# tools/tsan.supp), what our own code does is seen in full.
# ZQ_TESTS builds and runs only the tests named (their CTest names, which
# are their programs' names too) instead of the whole tree; ZQ_TESTS=reload
# names the tests that reload a tournament or hand work to the pool (the
# detail read away from the window's thread):
#   ZQ_TESTS=reload ZQ_JOBS=3 ZQ_LAUNCHER=ccache bash tools/sanitize.sh
#   ZQ_SANITIZER=thread ZQ_TESTS=reload ZQ_JOBS=3 ZQ_LAUNCHER=ccache bash tools/sanitize.sh
# Measured once each on the busy machine below (load 13 to 16): with
# ZQ_JOBS=3 the 339 steps of ZQ_TESTS=reload took about 42 minutes from a
# cache that held part of them, and its 24 tests run in about two minutes
# under either sanitizer.
#
# How long: the build is the long part, about 725 steps from an empty
# compiler cache.
# Measured only on a busy 8-core, 24 GB machine: with ZQ_JOBS=3 beside seven
# other builds (load near 40), 32 steps in 25 minutes; with ZQ_JOBS=6, niced,
# beside one other build, 152 steps in 17 minutes. Start it early or on a
# quiet machine; with a warm cache only what changed is compiled again. The
# whole suite's run under ThreadSanitizer, measured once with ZQ_JOBS=3 beside
# other work (a load of about 12): its 117 tests in about 8 minutes. Under
# AddressSanitizer the gallery's two walks of the focus unwind every
# allocation the slow way (see tests/tools/gallery/CMakeLists.txt) and set the
# pace: measured once with ZQ_JOBS=6 at a load of about 8, the 119 tests in
# about 14 minutes, those two 12 and 14 of them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sanitizer=${ZQ_SANITIZER:-address}
case $sanitizer in
  address) build=${ZQ_SANITIZE_BUILD_DIR:-$here/build-sanitize} ;;
  thread) build=${ZQ_SANITIZE_BUILD_DIR:-$here/build-tsan} ;;
  *) echo "ZQ_SANITIZER is address or thread, not $sanitizer" >&2; exit 2 ;;
esac
# The tests that reload a tournament's detail, directly or through a page
# or a fixture of tests/support/app, and those of the pool's hand-over and of
# the preference store that the reload writes.
reload=(toolkit_services_elsewhere toolkit_services_preferences toolkit_services_json_release
  app_providers_tournament_provider app_providers_settings_readers
  app_services_reply_handling app_services_session app_api_routes app_admin_pages
  app_player_mgmt_edit_user_profile app_widgets_tournament_toggle_button
  app_widgets_tournament_log_in_out_page app_tournament_mgmt_create_tournament_page
  app_tournament_mgmt_edit_match_result_page app_tournament_view_main_page
  app_tournament_view_main_page_menus app_tournament_view_sign_in
  app_tournament_view_tournament_tabs_page app_tournament_view_games_to_play_page
  app_tournament_view_standings_pages app_tournament_view_tournament_detail_page
  app_tournament_view_tournament_setup_wizard app_tournament_view_final_four_finals_section
  app_tournament_view_match_play_round_end_notices
  app_tournament_view_settings_tournament_description)
tests=()
if [ "${ZQ_TESTS:-}" = reload ]; then
  tests=("${reload[@]}")
elif [ -n "${ZQ_TESTS:-}" ]; then
  read -r -a tests <<<"$ZQ_TESTS"
fi
jobs=${ZQ_JOBS:-$(nproc)}
launcher=()
if [ -n "${ZQ_LAUNCHER:-}" ]; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$ZQ_LAUNCHER" -DCMAKE_C_COMPILER_LAUNCHER="$ZQ_LAUNCHER")
fi
read -r -a extra <<<"${ZQ_CMAKE_ARGS:-}"
bash "$here/tools/install-deps.sh"

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ "$sanitizer" = thread ]; then
  flags="-fsanitize=thread -fno-omit-frame-pointer"
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" -DZQ_SANITIZED_TESTS=ON \
    "${launcher[@]}" "${extra[@]}" >/dev/null
targets=()
selected=()
if [ ${#tests[@]} -gt 0 ]; then
  targets=(--target "${tests[@]}")
  selected=(-R "^($(IFS='|'; echo "${tests[*]}"))(_[0-9]+)?\$")
fi
cmake --build "$build" --parallel "$jobs" "${targets[@]}"
cd "$build"

if [ "$sanitizer" = thread ]; then
  export TSAN_OPTIONS="suppressions=$here/tools/tsan.supp:halt_on_error=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
  ctest --output-on-failure --parallel "$jobs" "${selected[@]}" "$@"
  exit
fi

# Leaks are reported too; what Qt and the system libraries keep until the
# process ends is listed in tools/lsan.supp, and what the system libraries do
# that the strict checks misread, in tools/asan.supp.
# libjpeg keeps thread-local data, and Qt's JPEG plugin loads it late; the
# leak checker of GCC 12 then misreads that library's piece of the thread's
# storage and dies while it looks for leaks ("Tracer caught signal 11", "DTLS
# ... at 0x...39..."). Loaded at the start, its storage is part of the
# thread's own block and is read right. The sanitizer runtime is then no
# longer the first library of the process, which it would otherwise refuse.
export LD_PRELOAD="libjpeg.so.62${LD_PRELOAD:+ $LD_PRELOAD}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0:suppressions=$here/tools/asan.supp${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --output-on-failure --parallel "$jobs" "${selected[@]}" "$@"
