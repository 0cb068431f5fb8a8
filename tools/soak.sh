#!/usr/bin/env bash
# The soak's long form: careers of the default world in both league formats,
# state championships on, played headless for many seasons with their
# invariants checked after every day and every rollover (fixtures, league
# tables, squads, managers, money, loans). CI plays two seasons with three
# humans; this plays SEASONS (default 50) for each number of humans given
# (default 0 1 3 6). Usage: tools/soak.sh [SEASONS [HUMANS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
soak=$build/tests-bin/play_soak_test
[ -x "$soak" ] || { echo "soak: build first (no $soak)" >&2; exit 2; }
seasons=${1:-50}
shift || true
humans=("$@")
[ ${#humans[@]} -gt 0 ] || humans=(0 1 3 6)
status=0
cd "$build/bin"
for h in "${humans[@]}"; do
  echo "soak: $seasons seasons, $h humans"
  if ! VZ_SOAK_SEASONS=$seasons VZ_SOAK_HUMANS=$h "$soak" --gtest_filter='Formatos/*' \
      | grep -E '^(format|\[  (PASSED|FAILED) )|Failure|season '; then
    status=1
  fi
done
exit $status
