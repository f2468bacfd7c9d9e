#!/usr/bin/env bash
# Walks every gallery entry with the keyboard, in each language given: Tab
# reaches every control that can be pressed, and a focused control looks
# different from an unfocused one. Fails naming every entry that misses one.
#   check_focus.sh GALLERY OUT_DIR LANG...
set -u
gallery=$1
out=$2
shift 2
mkdir -p "$out"
failed=()
for lang in "$@"; do
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    log="$out/$entry-$lang.log"
    if ! QT_QPA_PLATFORM=offscreen timeout --kill-after=10 300 "$gallery" --screen "$entry" \
        --lang "$lang" --check-focus --out "$out/$entry-$lang.png" >"$log" 2>&1; then
      failed+=("$entry ($lang)")
      cat "$log" >&2
    fi
  done < <("$gallery" --list)
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'gallery entries whose keyboard focus fails: %s\n' "${failed[*]}" >&2
  exit 1
fi
echo "Tab reaches every control, with a visible focus, of every gallery entry in: $*"
