#!/usr/bin/env bash
# Renders every gallery entry in each language given, off screen, into a
# folder; fails naming every entry that errors, does not settle or renders
# nothing, so no entry can rot unnoticed.
#   render_all.sh GALLERY OUT_DIR LANG...
set -u
gallery=$1
out=$2
shift 2
mkdir -p "$out"
failed=()
for lang in "$@"; do
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    # An entry that hangs (a crash report that never ends, say) fails alone
    # instead of using up the time of the whole check.
    if ! QT_QPA_PLATFORM=offscreen timeout --kill-after=10 300 "$gallery" --screen "$entry" \
        --lang "$lang" --out "$out/$entry-$lang.png" >"$out/$entry-$lang.log" 2>&1; then
      failed+=("$entry ($lang)")
      cat "$out/$entry-$lang.log" >&2
    fi
  done < <("$gallery" --list)
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'gallery entries that failed: %s\n' "${failed[*]}" >&2
  exit 1
fi
echo "every gallery entry rendered in: $*"
