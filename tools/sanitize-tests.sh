#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test under them, leak checking on (the platform tests too).
#
# Usage: tools/sanitize-tests.sh [CTEST_ARGS...]
#   e.g. tools/sanitize-tests.sh -R Platform
# Environment:
#   VZ_ASAN_BUILD_DIR  build folder (default build-asan/)
#   VZ_JOBS            parallel compile and test jobs (default: number of CPUs)
#   CC, CXX            compilers (default: the system's; clang works too)
# Any sanitizer report (a leak included) makes its test fail; the script
# exits non-zero then. No report is suppressed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${VZ_JOBS:-$(nproc)}
"$root/tools/install-deps.sh"
# shellcheck source=tools/asan-configure.sh
. "$root/tools/asan-configure.sh"
configure_asan "$root" "$build"
# The build runs the world generator, itself built with the sanitizers.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900 "$@"
