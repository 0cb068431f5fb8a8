#!/usr/bin/env bash
# Checks that two builds play the same game: for both league formats (2 and
# 4), with the state championships on and off, each build makes a new career
# from the same data folder and seed and plays it season after season; every
# save (the new career's and the one after each season) and every figure the
# lab prints (but its timings) must be byte for byte the same.
#
# Usage: tools/same-results.sh BUILD_BEFORE BUILD_AFTER [--seasons N] [--seed S]
#                              [--humans K] [--keep DIR]
#   BUILD_*     build folders (each with bin/varzelan-lab); the data folder
#               is BUILD_BEFORE's bin/teams for both
#   --seasons N seasons played (3 by default)
#   --keep DIR  keeps the saves in DIR instead of a temporary folder
# Prints one line per career and `same` or `DIFFERENT` at the end; exits 1
# when anything differs.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
antes=$(cd "$1" && pwd)
depois=$(cd "$2" && pwd)
shift 2
temporadas=3
semente=7
humanos=1
guarda=
while [ $# -gt 0 ]; do
  case "$1" in
    --seasons) temporadas=${2:?}; shift ;;
    --seed) semente=${2:?}; shift ;;
    --humans) humanos=${2:?}; shift ;;
    --keep) guarda=${2:?}; shift ;;
    *) echo "same-results: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
for b in "$antes" "$depois"; do
  [ -x "$b/bin/varzelan-lab" ] || { echo "same-results: no $b/bin/varzelan-lab" >&2; exit 2; }
done
dados=$antes/bin/teams

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pasta=${guarda:-$tmp}
mkdir -p "$pasta"

# Plays one career with one build into $pasta/$nome/$lado.
joga() {
  local build=$1 dir=$2 formato=$3 estados=$4
  mkdir -p "$dir"
  local extra=()
  [ "$estados" = on ] && extra=(--states)
  "$build/bin/varzelan-lab" new --data "$dados" --out "$dir/s1.s11" --format "$formato" \
    --humans "$humanos" --seed "$semente" "${extra[@]}" | grep -v '^seconds ' >"$dir/s1.txt"
  for ((k = 1; k <= temporadas; k++)); do
    "$build/bin/varzelan-lab" play "$dir/s$k.s11" --seasons 1 --out "$dir/s$((k + 1)).s11" |
      grep -v -e '^seconds ' -e '^matches_per_second ' >"$dir/s$((k + 1)).txt"
  done
}

falhou=0
for formato in 2 4; do
  for estados in on off; do
    nome=f${formato}_states_$estados
    joga "$antes" "$pasta/$nome/before" "$formato" "$estados"
    joga "$depois" "$pasta/$nome/after" "$formato" "$estados"
    diferentes=()
    for f in "$pasta/$nome/before"/*; do
      cmp -s "$f" "$pasta/$nome/after/$(basename "$f")" || diferentes+=("$(basename "$f")")
    done
    if [ ${#diferentes[@]} -eq 0 ]; then
      echo "format $formato states $estados: same ($temporadas seasons, $(ls "$pasta/$nome/before" | wc -l) files)"
    else
      echo "format $formato states $estados: DIFFERENT: ${diferentes[*]}"
      falhou=1
    fi
  done
done
if [ "$falhou" = 0 ]; then echo same; else echo DIFFERENT; exit 1; fi
