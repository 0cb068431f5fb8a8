#!/usr/bin/env bash
# Builds the Debian package of the game with CPack: the build in build/ (or
# $VZ_BUILD_DIR) installed under /usr (the game and varzelan-lab, the data in
# share/varzelan, the menu entry, the icons, the AppStream metadata), its
# library dependencies found by dpkg-shlibdeps. Prints the package's path.
# Install it with `apt install ./varzelan_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VZ_BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
# The libraries the two programs need, as Debian packages (CPack would find
# the same, far more slowly: cmake/CPackOptions.cmake).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/debian"
touch "$tmp/debian/control"
VZ_DEB_LIBS=$(cd "$tmp" && dpkg-shlibdeps -O "$build/bin/varzelan" "$build/bin/varzelan-lab" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
export VZ_DEB_LIBS
cd "$build"
cpack -G DEB >cpack.log || { cat cpack.log >&2; exit 1; }
ls -t "$build"/varzelan_*.deb | head -n 1
