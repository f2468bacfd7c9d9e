#!/usr/bin/env bash
# Checks that every button of every dialog in the gallery shows its whole
# label, in each language given, in a narrow window and in the default
# desktop window; fails naming each entry, language and size that cuts one.
#   check_dialog_buttons.sh [--entries FILE] [--sizes "WxH..."] GALLERY OUT_DIR LANG...
# Without --entries the entries that show a dialog are found in the first
# language and size (and checked there); with it they are the ones FILE
# lists (render_all.sh --dialogs writes it), checked in every language and
# size given.
set -u
entries=
sizes=(480x900 1280x720)
while [ $# -gt 0 ]; do
  case $1 in
  --entries) entries=$2 && shift 2 ;;
  --sizes) read -r -a sizes <<<"$2" && shift 2 ;;
  *) break ;;
  esac
done
gallery=$1
out=$2
shift 2
mkdir -p "$out"
failed=()
# Run by entry, language and size; true when it showed a dialog.
check() {
  local entry=$1 lang=$2 size=$3 log="$out/$1-$2-$3.log"
  if ! QT_QPA_PLATFORM=offscreen timeout --kill-after=10 300 "$gallery" --screen "$entry" \
      --lang "$lang" --size "$size" --check-dialog-buttons \
      --out "$out/$entry-$lang-$size.png" >"$log" 2>&1; then
    failed+=("$entry ($lang, $size)")
    cat "$log" >&2
    return 0
  fi
  ! grep -q '^dialog buttons: 0$' "$log"
}
dialogs=()
if [ -n "$entries" ]; then
  [ -r "$entries" ] && mapfile -t dialogs <"$entries"
else
  # The entries that show a dialog are found in the first language and size.
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    if check "$entry" "$1" "${sizes[0]}"; then
      dialogs+=("$entry")
    fi
  done < <("$gallery" --list)
fi
if [ "${#dialogs[@]}" -eq 0 ]; then
  echo "no gallery entry shows a dialog" >&2
  exit 1
fi
for lang in "$@"; do
  for size in "${sizes[@]}"; do
    [ -z "$entries" ] && [ "$lang" = "$1" ] && [ "$size" = "${sizes[0]}" ] && continue
    for entry in "${dialogs[@]}"; do
      check "$entry" "$lang" "$size" >/dev/null
    done
  done
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'gallery entries that cut a dialog button: %s\n' "${failed[*]}" >&2
  exit 1
fi
echo "every dialog button shows its label (${dialogs[*]}) in: $* (${sizes[*]})"
