#!/usr/bin/env bash
# Builds the libFuzzer targets of the data readers with clang (in build-fuzz/,
# or $VZ_FUZZ_BUILD_DIR) and runs each for a while: club files, national-team
# files, saved careers and the settings file.
# Usage: tools/fuzz-files.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all four)
# Seeds are the committed corpus (tests/shell/fuzz/corpus/<target>/); what the
# fuzzer adds stays in build-fuzz/corpus/files-<target>/. Anything found is
# written to build-fuzz/findings/<target>/ and the script exits non-zero:
# minimise it (fuzz_<target> -minimize_crash=1 FILE), fix the reader, and add
# the minimised case to the committed corpus so that CI replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(club selecao save settings)
build=${VZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
# Every library carries the sanitizers and the fuzzer's coverage, and an
# undefined-behaviour report stops the run like a crash: it is a finding.
san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVZ_FUZZ=ON \
  -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --build "$build" -j "${VZ_JOBS:-3}" --target $(printf 'fuzz_%s ' "${targets[@]}")
# The file-based targets write a file or two per input: keep them in memory.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/files-$t
  findings=$build/findings/$t
  mkdir -p "$corpus" "$findings"
  echo "fuzz_$t: ${secs}s"
  if ! "$build/fuzz-bin/fuzz_$t" "$corpus" "$root/tests/shell/fuzz/corpus/$t" -max_total_time="$secs" \
       -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
       2>"$build/fuzz_$t.log"; then
    status=1
    echo "fuzz_$t found a problem: see $build/fuzz_$t.log and $findings/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|#[0-9]+.*DONE' "$build/fuzz_$t.log" || true
done
exit $status
