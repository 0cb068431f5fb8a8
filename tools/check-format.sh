#!/usr/bin/env bash
# Lists the C++ sources that differ from .clang-format; exits 1 when any does.
# Usage: tools/check-format.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fmt=${CLANG_FORMAT:-clang-format}
if ! command -v "$fmt" >/dev/null; then
  echo "check-format: $fmt not found" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp')
bad=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if [ "${1:-}" = "--fix" ]; then
    "$fmt" -i "$f"
  elif ! "$fmt" --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "$f"
    bad=1
  fi
done
if [ "$bad" -ne 0 ]; then
  echo "check-format: the files above differ from .clang-format (tools/check-format.sh --fix)" >&2
fi
exit "$bad"
