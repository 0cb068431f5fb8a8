#!/usr/bin/env bash
# Configures and builds the whole project in build/ (or $VZ_BUILD_DIR).
# VZ_WERROR=ON makes every compiler warning an error (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
jobs=${VZ_JOBS:-$(nproc)}
# Configure every time: folders that gained a CMakeLists.txt join the build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVZ_WERROR="${VZ_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs"
