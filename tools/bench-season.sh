#!/usr/bin/env bash
# Seasons of one career of the default world played headless, each measured
# on its own, whole process pinned to one core: the career is built (every
# competition on, state championships on, divisions of 20, one human, seed 1)
# and played season after season; each season of the list is played from its
# own save and measured:
#   seconds                              - the whole process's wall time, pinned
#                                          to core 0
#   cpu_seconds (cpu_user + cpu_sys)     - its processor time: on a busy machine
#                                          the figure to compare
#   matches, matches_per_second          - the season's matches, per processor
#                                          second
#   (the run of least processor time of --repeat runs)
#   peak_kib                             - its peak resident memory
#   save_bytes                           - the size of the season's starting save
#   instructions, instructions_per_match - callgrind's count of the same run
# Prints `key value` lines, each key after `seasonN_` (the season's number
# in the career: 1 is the first). Seasons 1, 2 and 10 by default, so that
# the growth with the career's age shows.
#
# Usage: tools/bench-season.sh [--no-callgrind] [--seasons N,N,...] [--repeat R]
#                              [--keep DIR]
#   --keep DIR  keeps the saves (sN.s11, the start of season N) in DIR and
#               reuses the ones already there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
lab=$build/bin/varzelan-lab
[ -x "$lab" ] || { echo "bench-season: build first (no $lab)" >&2; exit 2; }

callgrind=1
temporadas=1,2,10
repeticoes=3
guarda=
while [ $# -gt 0 ]; do
  case "$1" in
    --no-callgrind) callgrind=0 ;;
    --seasons) temporadas=${2:?--seasons needs a list}; shift ;;
    --repeat) repeticoes=${2:?--repeat needs a number}; shift ;;
    --keep) guarda=${2:?--keep needs a folder}; shift ;;
    *) echo "bench-season: unknown argument $1" >&2; exit 1 ;;
  esac
  shift
done
command -v valgrind >/dev/null || callgrind=0

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
saves=${guarda:-$tmp}
mkdir -p "$saves"

[ -f "$saves/s1.s11" ] ||
  "$lab" new --data "$build/bin/teams" --out "$saves/s1.s11" --format 2 --humans 1 --states \
    --seed 1 >/dev/null

# The save at the start of season N, played on from the latest one before it.
save_da_temporada() {
  local n=$1 k=$1
  while [ "$k" -gt 1 ] && [ ! -f "$saves/s$k.s11" ]; do k=$((k - 1)); done
  while [ "$k" -lt "$n" ]; do
    "$lab" play "$saves/s$k.s11" --seasons 1 --out "$saves/s$((k + 1)).s11" >/dev/null
    k=$((k + 1))
  done
}

for n in $(echo "$temporadas" | tr ',' '\n' | sort -n | uniq); do
  [ "$n" -ge 1 ] 2>/dev/null || { echo "bench-season: bad season \"$n\"" >&2; exit 1; }
  save_da_temporada "$n"
  save=$saves/s$n.s11
  melhor=
  for ((r = 0; r < repeticoes; r++)); do
    /usr/bin/time -f '%e %U %S %M' -o "$tmp/time.txt" taskset -c 0 "$lab" play "$save" \
      --seasons 1 >"$tmp/play.txt"
    read -r s u k m <"$tmp/time.txt"
    c=$(awk -v u="$u" -v k="$k" 'BEGIN { printf "%.2f", u + k }')
    if [ -z "$melhor" ] || awk -v a="$c" -v b="${melhor%% *}" 'BEGIN { exit !(a < b) }'; then
      melhor="$c $s $u $k $m"
    fi
  done
  read -r c s u k m <<<"$melhor"
  matches=$(awk '$1 == "matches" {print $2}' "$tmp/play.txt")
  echo "season${n}_seconds $s"
  echo "season${n}_cpu_seconds $c"
  echo "season${n}_cpu_user $u"
  echo "season${n}_cpu_sys $k"
  echo "season${n}_matches $matches"
  awk -v n="$n" -v m="$matches" -v c="$c" \
    'BEGIN { printf "season%d_matches_per_second %.0f\n", n, (c > 0 ? m / c : 0) }'
  echo "season${n}_peak_kib $m"
  echo "season${n}_save_bytes $(stat -c %s "$save")"

  if [ "$callgrind" = 1 ]; then
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg$n.out" "$lab" play "$save" \
      --seasons 1 >/dev/null 2>"$tmp/cg.txt"
    ir=$(sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' "$tmp/cg.txt" | tr -d ,)
    echo "season${n}_instructions $ir"
    awk -v n="$n" -v i="$ir" -v m="$matches" \
      'BEGIN { printf "season%d_instructions_per_match %.0f\n", n, (m > 0 ? i / m : 0) }'
    if [ -n "$guarda" ]; then cp "$tmp/cg$n.out" "$guarda/callgrind.s$n.out"; fi
  fi
done
