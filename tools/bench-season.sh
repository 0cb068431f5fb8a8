#!/usr/bin/env bash
# One full season of the default world played headless, whole process on one
# core: the career is built (every competition on, state championships on,
# divisions of 20, one human) and its first season played, then the second
# season (the first with the continental cups) is measured:
#   seconds, matches, matches_per_second  - the whole process, pinned to core 0
#   peak_kib                              - its peak resident memory
#   instructions, instructions_per_match  - callgrind's count of the same run
# Prints `key value` lines. Usage: tools/bench-season.sh [--no-callgrind]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
lab=$build/bin/varzelan-lab
[ -x "$lab" ] || { echo "bench-season: build first (no $lab)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$lab" new --data "$build/bin/teams" --out "$tmp/s1.s11" --format 2 --humans 1 --states --seed 1 >/dev/null
"$lab" play "$tmp/s1.s11" --seasons 1 --out "$tmp/s2.s11" >/dev/null

/usr/bin/time -v taskset -c 0 "$lab" play "$tmp/s2.s11" --seasons 1 >"$tmp/play.txt" 2>"$tmp/time.txt"
matches=$(awk '$1 == "matches" {print $2}' "$tmp/play.txt")
seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$tmp/time.txt")
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.txt")
echo "seconds $seconds"
echo "matches $matches"
awk -v m="$matches" -v s="$seconds" 'BEGIN { printf "matches_per_second %.0f\n", (s > 0 ? m / s : 0) }'
echo "peak_kib $peak"

if [ "${1:-}" != "--no-callgrind" ] && command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$lab" play "$tmp/s2.s11" --seasons 1 \
    >/dev/null 2>"$tmp/cg.txt"
  ir=$(sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' "$tmp/cg.txt" | tr -d ,)
  echo "instructions $ir"
  awk -v i="$ir" -v m="$matches" 'BEGIN { printf "instructions_per_match %.0f\n", (m > 0 ? i / m : 0) }'
fi
