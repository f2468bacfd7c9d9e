#!/usr/bin/env bash
# Fails when the library LIBRARY defines a symbol of the namespace NAMESPACE
# (say the toolkit one of the application's): each piece of code lies in the
# library of its part. Prints the first of them.
#   library_symbols.sh LIBRARY NAMESPACE
set -euo pipefail
library=$1
namespace=$2
defined=$(nm -C --defined-only "$library")
if [ -z "$defined" ]; then
  echo "no symbols read from $library"
  exit 1
fi
found=$(grep -F -- "$namespace::" <<<"$defined" || true)
if [ -n "$found" ]; then
  echo "$library defines $(wc -l <<<"$found") symbols of $namespace, among them:"
  head -n 10 <<<"$found"
  exit 1
fi
echo "$library defines no symbol of $namespace ($(wc -l <<<"$defined") symbols read)"
