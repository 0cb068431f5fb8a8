#!/usr/bin/env bash
# Checks a Debian package of the game with lintian: no error and no warning
# (those that stand for a reason are overridden, with the reason, in
# debian/lintian-overrides, which the package carries). Prints what lintian
# says, the overridden tags included, and fails on any error or warning; and
# on a package without its changelog and overrides (what a plain install
# leaves out) or without a dependency on xdg-utils, which opens the manual.
#
#   lintian_test.sh DEB                  checks DEB
#   lintian_test.sh --build BUILD OUT    packages the build in BUILD as it
#                                        stands (tools/package.sh) into OUT,
#                                        then checks that package
#
# Without lintian, dpkg-deb or dpkg-shlibdeps it checks nothing and exits 77,
# which CTest reports as skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || {
    echo "lintian_test: skipped: $tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  }
done
if [ "${1:-}" = "--build" ]; then
  [ $# -eq 3 ] || { echo "usage: lintian_test.sh DEB | --build BUILD OUT" >&2; exit 2; }
  deb=$(VZ_PACKAGE_FROM=$2 VZ_PACKAGE_OUT=$3 "$here/../../tools/package.sh")
  # What README says: deb=$(tools/package.sh) gives the package's path, alone.
  if [ "$(wc -l <<<"$deb")" -ne 1 ] || [[ "$deb" != *.deb ]] || [ ! -f "$deb" ]; then
    printf '%s\n' "$deb" >&2
    echo "lintian_test: tools/package.sh printed more than the package's path" >&2
    exit 1
  fi
else
  [ $# -eq 1 ] || { echo "usage: lintian_test.sh DEB | --build BUILD OUT" >&2; exit 2; }
  deb=$1
fi
# lintian counts an overridden tag it is asked to show as reported, so the
# errors and warnings are read from what it prints.
out=$(lintian --show-overrides --tag-display-limit 0 "$deb" 2>&1) || {
  echo "$out" >&2
  echo "lintian_test: lintian could not check $(basename "$deb")" >&2
  exit 1
}
echo "$out"
if grep -q '^[EW]: ' <<<"$out"; then
  echo "lintian_test: lintian refused $(basename "$deb")" >&2
  exit 1
fi
# What only the package carries, and what opens the manual.
contents=$(dpkg-deb -c "$deb")
for f in ./usr/share/doc/varzelan/changelog.Debian.gz ./usr/share/lintian/overrides/varzelan; do
  grep -q " $f\$" <<<"$contents" || {
    echo "lintian_test: $(basename "$deb") does not carry $f" >&2
    exit 1
  }
done
[[ ", $(dpkg-deb -f "$deb" Depends)," == *", xdg-utils,"* ]] || {
  echo "lintian_test: $(basename "$deb") does not depend on xdg-utils (the manual's opener)" >&2
  exit 1
}
echo "lintian_test: $(basename "$deb") passed"
