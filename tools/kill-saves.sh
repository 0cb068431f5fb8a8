#!/usr/bin/env bash
# Saves killed half-way: a career of the default world is saved over an older
# save of the same career, again and again, and each save is killed (SIGKILL)
# at a random moment of its second half (the load comes first), or stopped by
# a file-size limit. After every kill the file must hold either the old save
# or the new one, whole (never a torn file), and the temporary files that the
# killed writers leave must be gone after the next save in that folder.
#
# Usage: tools/kill-saves.sh [KILLS]   (default 120)
# Environment: VZ_BUILD_DIR (default build/), VZ_KILL_DIR (scratch folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
kills=${1:-120}
lab=$build/bin/varzelan-lab
[ -x "$lab" ] || { echo "kill-saves: build first (no $lab)" >&2; exit 2; }
dir=${VZ_KILL_DIR:-$(mktemp -d)}
mkdir -p "$dir/sav"
trap 'rm -rf "$dir"' EXIT
"$lab" new --data "$build/bin/teams" --out "$dir/antiga.s11" --format 2 --humans 1 --states \
  --seed 5 >/dev/null
"$lab" play "$dir/antiga.s11" --days 1 --out "$dir/nova.s11" >/dev/null
size=$(stat -c %s "$dir/nova.s11")
# How long a whole save takes here (the kills land within it), and what a
# whole save writes.
start=$(date +%s%N)
"$lab" resave "$dir/nova.s11" "$dir/inteira.s11"
took=$((($(date +%s%N) - start) / 1000))

torn=0 old=0 new=0 limited=0 leftmax=0
temps() { find "$dir/sav" -maxdepth 1 -name '.vz*.tmp' | wc -l; }
for ((k = 1; k <= kills; k++)); do
  cp "$dir/antiga.s11" "$dir/sav/carreira.s11"
  if ((k % 4 == 0)); then
    # A file-size limit below the save's size stops the writer half-way.
    (ulimit -f $((RANDOM % (size / 1024) + 1)); exec "$lab" resave "$dir/nova.s11" "$dir/sav/carreira.s11") \
      >/dev/null 2>&1 2>/dev/null || true
    limited=$((limited + 1))
  else
    "$lab" resave "$dir/nova.s11" "$dir/sav/carreira.s11" >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v t="$took" -v r="$RANDOM" 'BEGIN { printf "%.6f", t * (0.4 + 0.6 * r / 32768) / 1e6 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if cmp -s "$dir/sav/carreira.s11" "$dir/antiga.s11"; then
    old=$((old + 1))
  elif cmp -s "$dir/sav/carreira.s11" "$dir/inteira.s11"; then
    new=$((new + 1))
  else
    torn=$((torn + 1))
    cp "$dir/sav/carreira.s11" "$dir/torn-$k.s11"
  fi
  left=$(temps)
  ((left > leftmax)) && leftmax=$left
done
# One more save in that folder: nothing of the killed writers stays.
"$lab" resave "$dir/nova.s11" "$dir/sav/carreira.s11"
after=$(temps)
echo "save_bytes $size"
echo "save_microseconds $took"
echo "kills $kills"
echo "stopped_by_size_limit $limited"
echo "old_save_kept $old"
echo "new_save_whole $new"
echo "torn $torn"
echo "most_temporary_files_left $leftmax"
echo "temporary_files_after_next_save $after"
[ "$torn" -eq 0 ] && [ "$after" -eq 0 ]
