#!/usr/bin/env bash
# Runs the folder check on small made-up trees: each circle, and each header
# made in another folder than its own, must fail it and be named; a tree
# whose folders only include downwards must pass it, and so must the first
# screens made at app/'s root.
#   folder_circles_probes.sh CHECK_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# probe NAME EXPECTED-EXIT EXPECTED-LINE "from-file:included-header" ...
probe() {
  local name=$1 expected=$2 line=$3 pair from to
  shift 3
  local tree=$work/$name
  for pair in "$@"; do
    from=$tree/${pair%%:*} to=${pair#*:}
    mkdir -p "$(dirname "$from")" "$(dirname "$tree/$to")"
    touch "$tree/$to"
    echo "#include \"$to\"" >>"$from"
  done
  local output status=0
  output=$(bash "$check" "$tree" 2>&1) || status=$?
  if [ "$status" != "$expected" ] || ! grep -qxF -- "$line" <<<"$output"; then
    echo "FAIL $name: exit $status (expected $expected), no line \"$line\" in:"
    sed 's/^/  /' <<<"$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

probe three_folders 1 "  app/a -> app/b -> app/c -> app/a" \
  app/a/a.cpp:app/b/b.h app/b/b.cpp:app/c/c.h app/c/c.cpp:app/a/a.h
probe root_files 1 "  app -> app/a -> app" \
  app/main.cpp:app/a/a.h app/a/a.cpp:app/state.h
probe sub_folders 1 "  app/v -> app/v/h -> app/v/s -> app/v" \
  app/v/page.cpp:app/v/h/h.h app/v/h/h.cpp:app/v/s/s.h app/v/s/s.cpp:app/v/page.h
probe sub_folders_through_first_folders 1 "  app/a -> app/v -> app/a" \
  app/v/h/h.cpp:app/a/a.h app/a/a.cpp:app/v/s/s.h
probe made_above 1 "  app/a/a.h: made in app/a.cpp" \
  app/a.cpp:app/a/a.h app/main.cpp:app/a/a.h
probe made_beside 1 "  app/v/h/h.h: made in app/v/h.cpp" \
  app/v/h.cpp:app/v/h/h.h
probe first_screens_made_at_the_root 0 "no folders of app/ include each other in a circle" \
  app/first_screens.cpp:app/navigation/first_screens.h app/first_screens.cpp:app/v/page.h \
  app/services/session.cpp:app/navigation/first_screens.h
probe downwards_only 0 "no folders of app/ include each other in a circle" \
  app/main.cpp:app/a/a.h app/main.cpp:app/c/c.h app/a/a.cpp:app/b/b.h app/b/b.cpp:app/c/c.h \
  app/v/page.cpp:app/v/h/h.h app/v/h/h.cpp:app/v/s/s.h app/v/s/s.cpp:app/c/c.h

[ "$failures" = 0 ] || exit 1
