#!/usr/bin/env bash
# The field sweep under AddressSanitizer and UndefinedBehaviorSanitizer:
# every field of every saved table set, in all rows at once, to the extremes
# of its kind and to the ends of its range (tests/loop/sweep/save_sweep_test.cpp,
# which CI runs on the release build with 2 days of play), here one field per
# process and every copy the game accepts played DAYS days (20 by default).
# A field whose run fails is a finding, its log kept in OUT/findings/: a
# sanitizer report (an overflow, a read past a table), a crash, a hang
# (TIMEOUT seconds), a value outside its range that was loaded, or a career
# played whose save does not load back.
#
# Usage: tools/sweep-saves.sh [DAYS [OUT]]   (default 20 days, build-asan/sweep)
# Environment: VZ_ASAN_BUILD_DIR, VZ_JOBS (fields at once, default 2),
#   VZ_SWEEP_TIMEOUT (seconds per field, default 1800), VZ_SWEEP_MATCH (only
#   the fields "table.field" matching this regular expression).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_ASAN_BUILD_DIR:-$root/build-asan}
days=${1:-20}
out=${2:-$build/sweep}
jobs=${VZ_JOBS:-2}
timeout=${VZ_SWEEP_TIMEOUT:-1800}
# shellcheck source=tools/asan-configure.sh
. "$root/tools/asan-configure.sh"
if [ ! -f "$build/build.ninja" ]; then
  configure_asan "$root" "$build"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build "$build" -j "$jobs" --target save_sweep_test varzelan-lab vz_world
rm -rf "$out"
mkdir -p "$out/findings" "$out/logs"
"$build/bin/varzelan-lab" fields |
  awk '$1 == "field" && $6 != "text" && $6 != "reserved" { print $2 "." $3 }' |
  grep -E "${VZ_SWEEP_MATCH:-.}" >"$out/fields.txt"
export VZ_SWEEP_BASE=$out/base.s11 VZ_SWEEP_DAYS=$days
test=$build/tests-bin/save_sweep_test
# The career every run starts from, made once.
(cd "$build/bin" && "$test" --gtest_filter='Varredura.TheDescriptions*' >"$out/logs/base.log" 2>&1) ||
  { echo "sweep: the base career failed, see $out/logs/base.log" >&2; exit 1; }
start=$(date +%s)
um() {
  local campo=$1 tabela=${1%%.*}
  local log=$out/logs/$campo.log
  if (cd "$build/bin" && VZ_SWEEP_FIELD=$campo timeout "$timeout" "$test" \
        --gtest_filter="Tabelas/Varredura.EveryFieldAtItsExtremesIsRefusedOrPlays/$tabela") \
        >"$log" 2>&1 && ! grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$log"; then
    echo "ok $campo $(grep -oE '[0-9]+ copies, [0-9]+ refused, [0-9]+ played' "$log" | tail -1)"
  else
    cp "$log" "$out/findings/"
    echo "finding $campo $(grep -m1 -oE '[^ ]+: runtime error: .{0,120}|AddressSanitizer: [a-z-]+|Failure|Expected.{0,120}' "$log" || echo failed)"
  fi
}
export -f um
export out build test timeout
xargs -a "$out/fields.txt" -P "$jobs" -I{} bash -c 'um "$@"' _ {} >"$out/results.txt"
end=$(date +%s)
awk '{ if ($1 == "ok") { c += $3; r += $5; p += $7 } else f++ }
     END { printf "fields %d\ncopies %d\nrefused %d\nplayed %d\nfindings %d\n", NR, c, r, p, f }' \
  "$out/results.txt"
echo "seconds $((end - start))"
grep '^finding' "$out/results.txt" | head -50 || true
[ "$(grep -c '^finding' "$out/results.txt" || true)" -eq 0 ]
