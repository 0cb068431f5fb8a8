#!/usr/bin/env bash
# Builds the libFuzzer targets of the picture decoders with clang (in
# build-fuzz/, or $VZ_FUZZ_BUILD_DIR) and runs each for a while.
# Usage: tools/fuzz-images.sh [SECONDS_PER_TARGET]   (default 25)
# Seeds come from the test fixture generators; anything found is written to
# build-fuzz/findings/<target>/ and the script exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-25}
build=${VZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
# Every library carries the sanitizers and the fuzzer's coverage, and an
# undefined-behaviour report stops the run like a crash: it is a finding.
san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVZ_FUZZ=ON \
  -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --build "$build" -j "${VZ_JOBS:-3}" --target fuzz_png fuzz_gif
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/png" "$seeds/gif"
python3 "$root/tests/codecs/make_png_fixtures.py" "$seeds/png-all" >/dev/null
python3 "$root/tests/codecs/make_gif_fixtures.py" "$seeds/gif-all" >/dev/null
# small seeds only: the fuzzer's default input size
find "$seeds/png-all" -name '*.png' -size -4k -exec cp {} "$seeds/png/" \;
find "$seeds/gif-all" -name '*.gif' -size -4k -exec cp {} "$seeds/gif/" \;
status=0
for t in png gif; do
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$corpus" "$findings"
  echo "fuzz_$t: ${secs}s"
  if ! "$build/fuzz-bin/fuzz_$t" "$corpus" "$seeds/$t" -max_total_time="$secs" -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/fuzz_$t.log"; then
    status=1
    echo "fuzz_$t found a problem: see $build/fuzz_$t.log and $findings/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|#[0-9]+.*DONE' "$build/fuzz_$t.log" || true
done
exit $status
