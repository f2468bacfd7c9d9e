#!/usr/bin/env bash
# Checks that every C and C++ source of the tree is laid out as .clang-format
# says; names each file that is not. With --fix it lays them out instead (the
# build's `format` target runs that). Run `clang-format -i FILE` to mend one.
#
# Other versions of clang-format lay the same file out differently, so both
# the check and the fix take the version below and stop at any other.
set -euo pipefail
expected_major=14
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
clang_format=${CLANG_FORMAT:-clang-format}
version=$("$clang_format" --version 2>/dev/null | grep -o 'version [0-9][0-9.]*' | head -n 1) || true
version=${version#version }
if [ "${version%%.*}" != "$expected_major" ]; then
  echo "format: clang-format $expected_major is expected (Debian's clang-format package)," \
    "found ${version:-none} ($clang_format)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
else
  mapfile -t files < <(find app toolkit engine plugins host tests tools bench fuzz \
    -name '*.c' -o -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "${1:-}" = "--fix" ]; then
  "$clang_format" -i "${files[@]}"
  echo "format: ${#files[@]} files laid out by clang-format $version"
  exit 0
fi
"$clang_format" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files laid out as .clang-format says (clang-format $version)"
