#!/usr/bin/env bash
# Fails when the program or its application library needs, directly or
# through another library, one of the libraries named: those are loaded when
# their first use comes, not before the first frame. Prints each one found.
#   startup_libraries.sh PROGRAM APP_LIBRARY NAME...
set -euo pipefail
program=$1
app=$2
shift 2
needed=$( (ldd "$program"; ldd "$app") | awk '{print $1}' | sort -u)
if [ -z "$needed" ]; then
  echo "no libraries read from $program and $app"
  exit 1
fi
status=0
for name in "$@"; do
  if grep -q -- "^$name" <<<"$needed"; then
    echo "loaded at start: $(grep -- "^$name" <<<"$needed" | tr '\n' ' ')"
    status=1
  fi
done
[ "$status" = 0 ] && echo "none of $* among the $(wc -l <<<"$needed") libraries loaded at start"
exit "$status"
