#!/usr/bin/env bash
# Checks that every C and C++ source of the tree is laid out as .clang-format
# says; names each file that is not. Run `clang-format -i FILE` to mend one.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
else
  mapfile -t files < <(find app toolkit engine plugins host tests tools bench fuzz \
    -name '*.c' -o -name '*.cpp' -o -name '*.h' | sort)
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files laid out as .clang-format says"
