#!/usr/bin/env bash
# Configures and builds the whole project in build/ (or $VZ_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
jobs=${VZ_JOBS:-$(nproc)}
# Configure every time: folders that gained a CMakeLists.txt join the build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
