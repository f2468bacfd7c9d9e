#!/usr/bin/env bash
# Fails when two folders below app/ include each other: what both use lives
# below both. Folders are compared twice: as the first folder below app/, and
# each as a folder of its own, so that the pages at the root of
# app/tournament-view/ and the helpers in its sub-folders stand apart, and the
# sub-folders from each other. Prints each such pair with the files that
# include across it.
#   folder_circles.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
# One line per file that includes across folders, with the folders as the
# files' own: "from-folder to-folder file".
includes=$(grep -rHo --include="*.cpp" --include="*.h" "^#include \"app/[^\"]*/[^\"]*\"" app/*/ \
  | sed -E 's|^((app/[^:]*)/[^/:]*):#include "(app/.*)/[^/"]*"$|\2 \3 \1|' \
  | awk '$1 != $2' | sort -u)
# The same lines with the folders as $1 says: "first" below app/, or "own".
edges() {
  awk -v level="$1" '{ if (level == "first") { split($1, f, "/"); split($2, t, "/")
    $1 = f[1] "/" f[2]; $2 = t[1] "/" t[2] } if ($1 != $2) print }' <<<"$includes"
}
circles=""
for level in first own; do
  found=$(edges "$level" | awk -v level="$level" '{ n[$1 " " $2] = 1 }
    END { for (k in n) { split(k, p, " ")
      if (p[1] < p[2] && ((p[2] " " p[1]) in n)) print p[1], p[2], level } }' | sort)
  circles+=${found:+$found$'\n'}
done
if [ -n "$circles" ]; then
  echo "folders that include each other:"
  while read -r a b level; do
    echo "  $a <-> $b"
    edges "$level" | awk -v a="$a" -v b="$b" '($1 == a && $2 == b) || ($1 == b && $2 == a) {
      print "    " $3 }'
  done <<<"${circles%$'\n'}"
  exit 1
fi
echo "no two folders of app/ include each other"
