#!/usr/bin/env bash
# Builds the Debian package of the game with CPack and prints its path, and
# only that, on standard output (deb=$(tools/package.sh)); what the build and
# lintian say goes to standard error.
#
#   tools/package.sh [--lint]
#
# Configures its own build in build-package/ (or $VZ_PACKAGE_BUILD_DIR) for
# /usr, with the compiler's hardening flags as dpkg-buildflags gives them
# (fortified functions, stack protector, PIE, full RELRO), builds only what
# the package ships (the two programs and the data they read, no tests or
# benchmarks) and installs that into the package: the game and varzelan-lab
# in /usr/games, the data in /usr/share/varzelan, the menu entry, the icons,
# the AppStream metadata, the man pages, the changelog and the copyright
# file. The libraries the programs need are found by dpkg-shlibdeps; the
# fonts, the sound server and the rest are named in cmake/Install.cmake.
# With --lint, lintian checks the package (tests/install/lintian_test.sh).
#
# Install it with `sudo apt install ./build-package/varzelan_*.deb`.
#
# VZ_PACKAGE_FROM=DIR packages the build already in DIR instead, as it
# stands (the tests' build, not hardened), into $VZ_PACKAGE_OUT (default
# DIR): CTest's package check uses it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lint=0
for a in "$@"; do
  case "$a" in
    --lint) lint=1 ;;
    *) echo "usage: tools/package.sh [--lint]" >&2; exit 2 ;;
  esac
done
# Standard output is kept for the package's path (descriptor 3); everything
# else the steps print goes to standard error.
exec 3>&1 1>&2

if [ -n "${VZ_PACKAGE_FROM:-}" ]; then
  build=$(cd "$VZ_PACKAGE_FROM" && pwd)
else
  build=${VZ_PACKAGE_BUILD_DIR:-$root/build-package}
  "$root/tools/install-deps.sh"
  # Debian's flags for a package's build; CMake has no CPPFLAGS, so the
  # preprocessor's go in with the compiler's. The build type's own -O2 -g
  # -DNDEBUG follow them, as in the build the tests run.
  flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
  cppflags=$(flags CPPFLAGS)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$(flags CFLAGS) $cppflags" \
    -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $cppflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
  # What the install rules of cmake/Install.cmake take from the build.
  cmake --build "$build" -j "${VZ_JOBS:-$(nproc)}" --target varzelan varzelan-lab \
    vz_world vz_sounds vz_backgrounds vz_icon vz_manual vz_package_docs
fi
out=${VZ_PACKAGE_OUT:-$build}
mkdir -p "$out"

# The libraries the two programs need, as Debian packages (CPack would find
# the same, far more slowly: cmake/CPackOptions.cmake).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/debian"
touch "$tmp/debian/control"
VZ_DEB_LIBS=$(cd "$tmp" && dpkg-shlibdeps -O "$build/bin/varzelan" "$build/bin/varzelan-lab" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
export VZ_DEB_LIBS
rm -f "$out"/varzelan_*.deb
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/varzelan_*.deb)
if [ "$lint" -eq 1 ]; then
  "$root/tests/install/lintian_test.sh" "$deb"
fi
echo "$deb" >&3
