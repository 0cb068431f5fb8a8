#!/usr/bin/env bash
# Times loading and saving saved careers: for each file, `varzelan-lab
# saveload` is run --repeat times, each a fresh process pinned to one core
# (the files taken in turn, so that a busy moment of the machine falls on all
# of them alike), and the least and the median of each figure are printed as
# `key value` lines, each key after the file's name without its folder and
# extension:
#   NAME_bytes                          the file's size
#   NAME_load_seconds_min, _median      one load as the game does it at start
#   NAME_save_seconds_min, _median      one save (temporary file, fsync, rename)
#   NAME_load_cpu_seconds_min, NAME_save_cpu_seconds_min   processor time
#
# Usage: tools/bench-saveload.sh [--repeat R] [--core C] FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
lab=$build/bin/varzelan-lab
[ -x "$lab" ] || { echo "bench-saveload: build first (no $lab)" >&2; exit 2; }
repeticoes=5
nucleo=0
arquivos=()
while [ $# -gt 0 ]; do
  case "$1" in
    --repeat) repeticoes=${2:?--repeat needs a number}; shift ;;
    --core) nucleo=${2:?--core needs a number}; shift ;;
    -*) echo "bench-saveload: unknown argument $1" >&2; exit 1 ;;
    *) arquivos+=("$1") ;;
  esac
  shift
done
[ ${#arquivos[@]} -gt 0 ] || { sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for ((r = 0; r < repeticoes; r++)); do
  for i in "${!arquivos[@]}"; do
    taskset -c "$nucleo" "$lab" saveload "${arquivos[$i]}" >>"$tmp/$i.txt"
  done
done
for i in "${!arquivos[@]}"; do
  nome=$(basename "${arquivos[$i]}")
  nome=${nome%.*}
  echo "${nome}_bytes $(awk '$1 == "bytes" {print $2; exit}' "$tmp/$i.txt")"
  for chave in load_seconds save_seconds load_cpu_seconds save_cpu_seconds; do
    awk -v c="$chave" '$1 == c {print $2}' "$tmp/$i.txt" | sort -g >"$tmp/v.txt"
    n=$(wc -l <"$tmp/v.txt")
    echo "${nome}_${chave}_min $(head -1 "$tmp/v.txt")"
    case "$chave" in
      *_cpu_*) ;;
      *) echo "${nome}_${chave}_median $(sed -n "$(((n + 1) / 2))p" "$tmp/v.txt")" ;;
    esac
  done
done
