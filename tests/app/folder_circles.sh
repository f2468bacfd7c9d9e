#!/usr/bin/env bash
# Fails when two folders below app/ include each other: what both use lives
# below both. Prints each such pair with the files that include across it.
#   folder_circles.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
# One line per include across folders: "from-folder to-folder file".
edges=$(grep -rHo --include="*.cpp" --include="*.h" "^#include \"app/[^\"]*/[^\"]*\"" app/*/ \
  | sed -E 's|^(app/[^:]*)/[^/:]*:#include "(app/.*)/[^/"]*"$|\1 \2 \1|' \
  | awk '{ split($1, a, "/"); split($2, b, "/"); if (a[2] != b[2]) print "app/" a[2], "app/" b[2] }' \
  | sort | uniq -c)
circles=$(awk '{ n[$2 " " $3] = $1 } END { for (k in n) { split(k, p, " ");
  if (p[1] < p[2] && ((p[2] " " p[1]) in n)) print p[1] " <-> " p[2] } }' <<<"$edges" | sort)
if [ -n "$circles" ]; then
  echo "folders that include each other:"
  while read -r a _ b; do
    echo "  $a <-> $b"
    grep -rlE --include='*.cpp' --include='*.h' "^#include \"$b/" "$a" | sed 's/^/    /'
    grep -rlE --include='*.cpp' --include='*.h' "^#include \"$a/" "$b" | sed 's/^/    /'
  done <<<"$circles"
  exit 1
fi
echo "no two folders of app/ include each other"
