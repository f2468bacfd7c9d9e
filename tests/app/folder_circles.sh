#!/usr/bin/env bash
# Fails when the folders of app/ include each other in a circle, of two
# folders or of more: what they share lives below all of them. The files at
# app/'s root count as a folder of their own ("app"). Folders are compared
# twice: as the first folder below app/, and each as a folder of its own, so
# that the pages at the root of app/tournament-view/ and the helpers in its
# sub-folders stand apart, and the sub-folders from each other. Prints one
# circle of each group of folders that reach each other, with the files that
# include along it.
#
# It also fails on a header of app/ whose functions are made in another
# folder than the header's own (a source whose first include is the header
# of its name in another folder): the folder that makes them depends on the
# header's, and the header's folder on it, an arrow the includes do not
# show. The one allowed is named below (allowed_made_elsewhere).
#   folder_circles.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
# One line per file that includes across folders, with the folders as the
# files' own: "from-folder to-folder file".
includes=$(grep -rHo --include="*.cpp" --include="*.h" "^#include \"app/[^\"]*\"" app \
  | sed -E 's|^((app[^:]*)/[^/:]*):#include "(app(/.*)?)/[^/"]*"$|\2 \3 \1|' \
  | awk '$1 != $2' | sort -u)
# The same lines with the folders as $1 says: "first" below app/, or "own".
edges() {
  awk -v level="$1" 'function first(d, p) { split(d, p, "/"); return p[2] == "" ? d : p[1] "/" p[2] }
    { if (level == "first") { $1 = first($1); $2 = first($2) } if ($1 != $2) print }' <<<"$includes"
}
# Reads "from to file" lines; prints, for each group of folders that reach
# each other, one circle through the group's first folder: "a b c" for
# a -> b -> c -> a.
circles_of() {
  awk '{ if (!(($1, $2) in edge)) { out[$1] = out[$1] " " $2 } edge[$1, $2] = 1; node[$1]; node[$2] }
    END {
      # reach[a, b]: b can be reached from a by one include or more.
      for (a in node) {
        n = 0; queue[n++] = a; head = 0
        while (head < n) { split(out[queue[head++]], next_, " ")
          for (i in next_) { b = next_[i]; if (!((a, b) in reach)) { reach[a, b] = 1; queue[n++] = b } } }
      }
      for (a in node) {
        if (!((a, a) in reach)) continue
        first = 1
        for (b in node) if (b < a && (a, b) in reach && (b, a) in reach) first = 0
        if (!first) continue
        # The shortest way from a back to a, found breadth first.
        delete from_; n = 0; queue[n++] = a; head = 0; found = 0
        while (head < n && !found) { u = queue[head++]; split(out[u], next_, " ")
          for (i in next_) { b = next_[i]
            if (b == a) { last = u; found = 1; break }
            if (!(b in from_)) { from_[b] = u; queue[n++] = b } } }
        circle = last
        for (u = last; u != a; u = from_[u]) circle = from_[u] " " circle
        print circle
      }
    }'
}
report=""
seen=$'\n'
for level in first own; do
  while read -r circle; do
    # A circle of first folders is the same at their own level.
    if [ -z "$circle" ] || [[ $seen == *$'\n'"$circle"$'\n'* ]]; then
      continue
    fi
    seen+="$circle"$'\n'
    read -ra folders <<<"$circle"
    report+="  ${folders[*]/%/ ->} ${folders[0]}"$'\n'
    for ((i = 0; i < ${#folders[@]}; i++)); do
      from=${folders[i]} to=${folders[(i + 1) % ${#folders[@]}]}
      report+=$(edges "$level" | awk -v a="$from" -v b="$to" '$1 == a && $2 == b {
        print "    " a " -> " b ": " $3 }')$'\n'
    done
  done < <(edges "$level" | circles_of)
done
# The first screens are declared in app/navigation/, below the services and
# the pages' helpers that open them, and made at app/'s root, the one place
# that includes the pages: a sign-out or a finished form opens the home or
# the main page without including a page.
allowed_made_elsewhere="app/navigation/first_screens.h app/first_screens.cpp"
made_elsewhere=""
while read -r file; do
  own=$(grep -m1 '^#include' "$file" | sed -nE 's|^#include "(app/.*)"$|\1|p') || true
  name=${file##*/}
  if [ -n "$own" ] && [ "${own##*/}" = "${name%.cpp}.h" ] && [ "${own%/*}" != "${file%/*}" ] \
    && [ "$own $file" != "$allowed_made_elsewhere" ]; then
    made_elsewhere+="  $own: made in $file"$'\n'
  fi
done < <(find app -name "*.cpp" | sort)
status=0
if [ -n "$report" ]; then
  echo "folders of app/ that include each other in a circle:"
  printf '%s' "$report"
  status=1
fi
if [ -n "$made_elsewhere" ]; then
  echo "headers of app/ whose functions are made in another folder:"
  printf '%s' "$made_elsewhere"
  status=1
fi
[ "$status" = 0 ] || exit 1
echo "no folders of app/ include each other in a circle"
