#!/usr/bin/env bash
# Damaged careers: a career of the default world is played for a few days and
# saved, then tools/damage_saves.py makes some two thousand damaged copies of
# that save, one at a time (cuts, changed bytes, zeroed blocks, every block count and every
# field of the main record and of sample rows pushed to extremes). Each copy
# is loaded by varzelan-lab built with AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-asan/, as tools/sanitize-tests.sh
# builds it) and, when the game accepts it, played for DAYS days, saved, and
# the save loaded back. A copy is either refused with the game's message or
# played; a sanitizer report, a crash, a hang (TIMEOUT seconds) or a save that
# does not load back is a finding, kept in OUT/findings/.
#
# Usage: tools/damage-saves.sh [DAYS [OUT]]   (default 20 days, build-asan/damage)
# Environment: VZ_ASAN_BUILD_DIR, VZ_JOBS (parallel careers, default 2),
#   VZ_DAMAGE_TIMEOUT (seconds per career, default 600), VZ_DAMAGE_SEED.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_ASAN_BUILD_DIR:-$root/build-asan}
days=${1:-20}
out=${2:-$build/damage}
jobs=${VZ_JOBS:-2}
timeout=${VZ_DAMAGE_TIMEOUT:-600}
# shellcheck source=tools/asan-configure.sh
. "$root/tools/asan-configure.sh"
if [ ! -f "$build/build.ninja" ]; then
  configure_asan "$root" "$build"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build "$build" -j "$jobs" --target varzelan-lab vz_world
lab=$build/bin/varzelan-lab
rm -rf "$out"
mkdir -p "$out"
"$lab" new --data "$build/bin/teams" --out "$out/base0.s11" --format 2 --humans 1 --states \
  --seed "${VZ_DAMAGE_SEED:-7}" >/dev/null
"$lab" play "$out/base0.s11" --days 20 --out "$out/base.s11" >/dev/null
start=$(date +%s)
python3 "$root/tools/damage_saves.py" "$out/base.s11" --seed "${VZ_DAMAGE_SEED:-7}" \
  --play "$lab" "$days" "$out" --jobs "$jobs" --timeout "$timeout" >"$out/results.txt"
end=$(date +%s)
echo "copies $(wc -l <"$out/results.txt")"
for k in refused played finding; do echo "$k $(grep -c "^$k" "$out/results.txt" || true)"; done
echo "seconds $((end - start))"
grep '^finding' "$out/results.txt" | head -50 || true
[ "$(grep -c '^finding' "$out/results.txt" || true)" -eq 0 ]
