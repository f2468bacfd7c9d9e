#!/usr/bin/env bash
# Renders every gallery entry in each language given, off screen, into a
# folder; fails naming every entry that errors, does not settle or renders
# nothing, so no entry can rot unnoticed.
#   render_all.sh [--dialogs FILE] [--flag FLAG]... GALLERY OUT_DIR LANG...
# With --dialogs every render also checks that each dialog button shows its
# whole label (see check_dialog_buttons.sh), and the entries that showed a
# dialog in the first language are written to FILE, one a line, for
# check_dialog_buttons.sh --entries. Every --flag is handed to each render as
# it stands (--flag --check-focus, say).
set -u
dialogs=
check=()
while [ "$#" -gt 0 ]; do
  case "$1" in
    --dialogs) dialogs=$2; shift 2 ;;
    --flag) check+=("$2"); shift 2 ;;
    *) break ;;
  esac
done
gallery=$1
out=$2
shift 2
mkdir -p "$out"
if [ -n "$dialogs" ]; then
  check+=(--check-dialog-buttons)
  rm -f "$dialogs"
  : >"$dialogs.part"
fi
failed=()
for lang in "$@"; do
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    log="$out/$entry-$lang.log"
    # An entry that hangs (a crash report that never ends, say) fails alone
    # instead of using up the time of the whole check.
    if ! QT_QPA_PLATFORM=offscreen timeout --kill-after=10 300 "$gallery" --screen "$entry" \
        --lang "$lang" "${check[@]}" --out "$out/$entry-$lang.png" >"$log" 2>&1; then
      failed+=("$entry ($lang)")
      cat "$log" >&2
    elif [ -n "$dialogs" ] && [ "$lang" = "$1" ] && ! grep -q '^dialog buttons: 0$' "$log"; then
      echo "$entry" >>"$dialogs.part"
    fi
  done < <("$gallery" --list)
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'gallery entries that failed: %s\n' "${failed[*]}" >&2
  exit 1
fi
if [ -n "$dialogs" ]; then
  if [ ! -s "$dialogs.part" ]; then
    echo "no gallery entry shows a dialog" >&2
    exit 1
  fi
  mv "$dialogs.part" "$dialogs"
  echo "every dialog button shows its label ($(paste -sd " " "$dialogs")) in: $1"
fi
echo "every gallery entry rendered in: $*"
