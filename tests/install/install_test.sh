#!/usr/bin/env bash
# Installs the build into a temporary prefix and moves that prefix elsewhere,
# so nothing may lean on the build folder, then checks the installed program:
# every file in its place, no test library linked, the menu entry and the
# metadata accepted by their validators, the man pages as man shows them, the
# installed lab building a career from the installed clubs, and the game
# started offscreen, as a user with no folders yet, reading its data from
# share/varzelan and making the user's folders; on a display of its own, its
# window's class and icon.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }
# Any other command that fails ends the script: say which.
trap 'echo "install_test: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# As README installs it: the programs stripped.
cmake --install "$build" --prefix "$tmp/first" --strip >/dev/null
mv "$tmp/first" "$tmp/usr"
p=$tmp/usr

for f in games/varzelan games/varzelan-lab; do [ -x "$p/$f" ] || fail "$f missing"; done
# The test kit, and Qt's test module under it, stay with the tests.
for f in games/varzelan games/varzelan-lab; do
  tests=$(ldd "$p/$f" | grep -iE 'libQt6Test|libgtest|libgmock|libbenchmark' || true)
  [ -z "$tests" ] || fail "$f links a test library: $tests"
done
for f in img/f01.jpg sons/gol1.wav teams/escudos/nullescudo.gif; do
  [ -s "$p/share/varzelan/$f" ] || fail "share/varzelan/$f missing"
done
# The player's manual, where the board's welcome mail sends the player.
head -c 6 "$p/share/varzelan/manual.doc" | grep -q '^{\\rtf1' || fail "manual.doc is not an office document"
grep -q '<h1>Manual do Varzelan</h1>' "$p/share/varzelan/manual.html" || fail "manual.html missing"
[ ! -e "$p/share/varzelan/teams/.worldgen-files" ] || fail "the generator's list was installed"
for n in 16 22 24 32 48 64 128 256 512; do
  [ -s "$p/share/icons/hicolor/${n}x${n}/apps/$id.png" ] || fail "icon ${n}x${n} missing"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/$id.desktop" || fail "desktop entry refused"
fi
# The man pages and the copyright file; what only a Debian package carries
# (its changelog, lintian's overrides) is the package's alone.
for f in man/man6/varzelan.6.gz man/man6/varzelan-lab.6.gz doc/varzelan/copyright; do
  [ -s "$p/share/$f" ] || fail "share/$f missing"
done
for f in doc/varzelan/changelog.Debian.gz lintian; do
  [ ! -e "$p/share/$f" ] || fail "share/$f installed into a prefix"
done
zcat "$p/share/man/man6/varzelan-lab.6.gz" | grep -q '^\.B resave IN OUT' ||
  fail "varzelan-lab(6) does not list the commands"
# Both pages as man shows them in a terminal of 80 columns: no warning of
# the formatter's, no line wider than the terminal, the footer's version whole.
if command -v man >/dev/null; then
  version=$("$p/games/varzelan-lab" version | sed 's/^varzelan-lab //')
  for page in varzelan varzelan-lab; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$p/share/man/man6/$page.6.gz" \
      >"$tmp/$page.txt" 2>"$tmp/$page.warnings" || fail "man cannot show $page(6)"
    [ ! -s "$tmp/$page.warnings" ] || { cat "$tmp/$page.warnings" >&2; fail "man warns on $page(6)"; }
    width=$(LC_ALL=C.UTF-8 wc -L <"$tmp/$page.txt")
    [ "$width" -le 80 ] || fail "$page(6) has a line of $width columns at 80"
    tail -n 1 "$tmp/$page.txt" | grep -qF "Varzelan $version " ||
      fail "$page(6)'s footer does not show the version whole: $(tail -n 1 "$tmp/$page.txt")"
  done
else
  echo "install_test: the man pages not shown (no man)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$p/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metadata refused"
fi

clubs=$(ls "$p/share/varzelan/teams" | grep -c '\.t11$' || true)
[ "$clubs" -ge 42 ] || fail "only $clubs club files installed"
(cd "$tmp" && "$p/games/varzelan-lab" new --data "$p/share/varzelan/teams" --out "$tmp/career.s11" \
  >"$tmp/lab.txt") || fail "the installed lab could not build a career"
grep -q '^clubs ' "$tmp/lab.txt" || fail "the lab printed no clubs"

# The game, as a user whose folders do not exist yet.
export HOME=$tmp/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME VARZELAN_PORTABLE
export QT_QPA_PLATFORM=offscreen
trace=()
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  trace=(strace -f -e trace=openat -o "$tmp/opened.txt")
fi
rc=0
(cd / && "${trace[@]}" timeout 10 "$p/games/varzelan") >"$tmp/game.txt" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { cat "$tmp/game.txt" >&2; fail "the game ended by itself (status $rc)"; }
for d in .config/varzelan .local/share/varzelan/sav .local/share/varzelan/teams .cache/varzelan; do
  [ -d "$HOME/$d" ] || fail "the game did not make ~/$d"
done
if [ ${#trace[@]} -gt 0 ]; then
  grep -q "\"$p/share/varzelan/img/f01.jpg\".* = [0-9]" "$tmp/opened.txt" ||
    fail "the game did not read its background picture from share/varzelan"
fi

# The desktop groups the game's window under its menu entry when the entry's
# StartupWMClass is the window's class, and shows the window's own icon in
# its task list and Alt+Tab: the installed game on a display of its own, its
# window's WM_CLASS and _NET_WM_ICON read as a desktop reads them; on a
# screen of the design's size and on a larger one, where the program scales
# itself, the icon has its sizes in pixels alike.
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  wanted=$(sed -n 's/^StartupWMClass=//p' "$p/share/applications/$id.desktop")
  [ -n "$wanted" ] || fail "the menu entry names no StartupWMClass"
  # Under the sanitizers: the X keyboard library duplicates names of a known
  # length that carry no terminating zero (strndup), which strict string
  # checks take for an overflow; that check stays on for our own code.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
  xvfb=
  game=
  trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
  for screen in 1024x768 1920x1080; do
    rm -f "$tmp/display"
    Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp 5>"$tmp/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$tmp/display")
    # A loaded machine (the whole suite at once) may take long to show it.
    (cd / && QT_QPA_PLATFORM=xcb exec timeout 60 "$p/games/varzelan") >"$tmp/game-x.txt" 2>&1 &
    game=$!
    class=""
    for _ in $(seq 400); do
      for w in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        class=$(xprop -id "$w" WM_CLASS 2>/dev/null |
          sed -n 's/^WM_CLASS(STRING) = "varzelan", "\(.*\)"$/\1/p' || true)
        [ -n "$class" ] && break 2
      done
      sleep 0.1
    done
    icons=""
    # The icon may follow the window's first properties: wait for it too. A
    # window gone between the listing and the question, or no icon yet, is no
    # failure of the pipelines (which would end the script silently here).
    for _ in $(seq 100); do
      [ -n "$class" ] || break
      icons=$(xprop -id "$w" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' |
        tr '\n' ' ' || true)
      [[ "$icons" == *"Icon (16 x 16)"* ]] && break
      sleep 0.1
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    game=
    xvfb=
    [ -n "$class" ] || { cat "$tmp/game-x.txt" >&2; fail "the game showed no window on $DISPLAY ($screen)"; }
    [ "$class" = "$wanted" ] ||
      fail "the window's class is \"$class\", the menu entry's StartupWMClass \"$wanted\""
    for n in 16 32 48; do
      [[ "$icons" == *"Icon ($n x $n)"* ]] ||
        fail "at $screen the window has no icon of ${n}x$n (it has: $icons)"
    done
  done
else
  echo "install_test: the window's class and icon not checked (no Xvfb, xprop or xwininfo)"
fi
echo "install_test: passed"
