#!/usr/bin/env bash
# The autoplay's long campaign: careers played through the real screens by
# the seeded person of varzelan-autoplay, in every configuration a player can
# choose (1, 2 and 6 humans; states on and off; divisions of 20 and of 10;
# all countries; humans resigning often, so that unemployed humans get job
# offers and national-team invitations), SEASONS seasons each (default 3),
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, made by
# tools/sanitize-tests.sh or here). Careers run JOBS at a time (default 3).
# Old careers too: the lab (varzelan-lab of the same build) makes a career and
# plays it 15, 30 or 60 seasons headless, then the autoplay loads it and plays
# AGED_DAYS days (default 40) on the screens.
# Every career's log, figures and, on a finding, pictures of the screens go
# to OUT (default /tmp/autoplay-campaign); the totals are printed at the end.
# Usage: tools/autoplay-campaign.sh [SEASONS [SEED]]
# Environment: VZ_ASAN_BUILD_DIR, JOBS, OUT, VZ_AUTOPLAY (another build's program;
# its folder's varzelan-lab ages the old careers), AGED_DAYS,
# ONLY (the names of the configurations to play, space-separated; all when empty).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_ASAN_BUILD_DIR:-$root/build-asan}
seasons=${1:-3}
seed=${2:-1}
jobs=${JOBS:-3}
out=${OUT:-/tmp/autoplay-campaign}
aged_days=${AGED_DAYS:-40}
prog=${VZ_AUTOPLAY:-$build/bin/varzelan-autoplay}
lab=$(dirname "$prog")/varzelan-lab
if [ -z "${VZ_AUTOPLAY:-}" ]; then
  # shellcheck source=tools/asan-configure.sh
  . "$root/tools/asan-configure.sh"
  configure_asan "$root" "$build" || exit 2
  cmake --build "$build" -j "$jobs" --target varzelan-autoplay varzelan-lab >/dev/null || exit 2
fi
[ -x "$prog" ] || { echo "autoplay-campaign: no $prog" >&2; exit 2; }
[ -x "$lab" ] || { echo "autoplay-campaign: no $lab" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# name | options; "--aged N" first: a career of the lab aged N seasons (the
# other options are the lab's), loaded and played AGED_DAYS days.
configs=(
  "h2-f2-states|--humans 2 --format 2 --states --resign 40"
  "h6-f4-all|--humans 6 --format 4 --countries all --resign 30"
  "h1-f2-resign|--humans 1 --format 2 --resign 25"
  "h2-f4-all|--humans 2 --format 4 --countries all"
  "h6-f2-states|--humans 6 --format 2 --states"
  "h1-f4-states|--humans 1 --format 4 --states"
  "h1-all|--humans 1 --format 2 --countries all"
  "h2-f4|--humans 2 --format 4"
  "aged15-h2-f2-states|--aged 15 --humans 2 --format 2 --states"
  "aged30-h1-f4-all|--aged 30 --humans 1 --format 4 --countries all"
  "aged60-h1-f2-states|--aged 60 --humans 1 --format 2 --states"
)
# Each configuration keeps its seed (SEED + its place in the list) when
# ONLY plays some of them.
seeds=()
chosen=()
i=0
for c in "${configs[@]}"; do
  case " ${ONLY:-${c%%|*}} " in *" ${c%%|*} "*)
    chosen+=("$c")
    seeds+=($((seed + i)))
    ;;
  esac
  i=$((i + 1))
done
[ ${#chosen[@]} -gt 0 ] || { echo "autoplay-campaign: no configuration named $ONLY" >&2; exit 2; }
configs=("${chosen[@]}")
mkdir -p "$out"
run_one() {
  local name=$1 opts=$2 s=$3
  local dir=$out/$name
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$opts" in
    --aged\ *)
      local anos=${opts#--aged }
      anos=${anos%% *}
      opts=${opts#--aged "$anos"}
      # shellcheck disable=SC2086
      if ! "$lab" new --data "$(dirname "$lab")/teams" --out "$dir/s1.s11" --seed "$s" $opts \
        >"$dir/lab" 2>"$dir/stderr" ||
        ! "$lab" play "$dir/s1.s11" --seasons "$anos" --out "$dir/aged.s11" \
          >>"$dir/lab" 2>>"$dir/stderr"; then
        echo lab >"$dir/status"
        return
      fi
      "$prog" --load "$dir/aged.s11" --days "$aged_days" --seed "$s" --out "$dir" \
        >"$dir/stdout" 2>>"$dir/stderr"
      ;;
    *)
      # shellcheck disable=SC2086
      "$prog" $opts --seasons "$seasons" --seed "$s" --out "$dir" >"$dir/stdout" 2>"$dir/stderr"
      ;;
  esac
  echo $? >"$dir/status"
}
i=0
for c in "${configs[@]}"; do
  name=${c%%|*}
  opts=${c#*|}
  run_one "$name" "$opts" "${seeds[$i]}" &
  i=$((i + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
status=0
careers=0 days=0 actions=0 questions=0
for c in "${configs[@]}"; do
  name=${c%%|*}
  dir=$out/$name
  careers=$((careers + 1))
  last=$(tail -n 1 "$dir/stdout" 2>/dev/null)
  if [ "$(cat "$dir/status")" != 0 ]; then
    status=1
    echo "$name: FAILED (status $(cat "$dir/status"))"
    grep -m 20 -E "varzelan-autoplay|ERROR|runtime error|#[0-9] " "$dir/stderr" | sed 's/^/  /'
    continue
  fi
  echo "$name: $last"
  read -r d a q <<<"$(echo "$last" | sed -E 's/autoplay: ([0-9]+) days, ([0-9]+) actions, ([0-9]+) questions/\1 \2 \3/')"
  days=$((days + d)) actions=$((actions + a)) questions=$((questions + q))
done
echo "careers $careers, days $days, actions $actions, questions $questions"
echo "questions by kind:"
cat "$out"/*/stdout 2>/dev/null | grep '^question ' | sed -E 's/: ([0-9]+)$/\t\1/' |
  awk -F'\t' '{n[$1]+=$2} END {for (k in n) printf "  %s: %d\n", substr(k, 10), n[k]}' | sort
echo "screens opened:"
cat "$out"/*/stdout 2>/dev/null | grep '^screen ' | sed -E 's/: ([0-9]+)$/\t\1/' |
  awk -F'\t' '{n[$1]+=$2} END {for (k in n) printf "  %s: %d\n", substr(k, 8), n[k]}' | sort
exit $status
