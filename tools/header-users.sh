#!/usr/bin/env bash
# Prints, for each header, how many objects of a build depend on it: the
# objects whose dependency list in ninja's deps log names the header, out of
# every object the log knows. Those are the objects that a change to the
# header compiles again.
#
# Usage: tools/header-users.sh BUILD_DIR [HEADER...]
#   BUILD_DIR  a build folder that has been built (ninja keeps its deps log
#              there)
#   HEADER     a header by its path in the source tree (shell/world.h); by
#              default shell/world.h and every record header of shell/
#              (shell/*_record.h, shell/*_records.h, shell/main_record.h)
# Prints one line per header: the count, "of" the objects, the header.
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
[ -f "$build/build.ninja" ] || { echo "header-users: $build holds no ninja build" >&2; exit 2; }
[ -f "$build/.ninja_deps" ] || { echo "header-users: $build has not been built yet (no deps log)" >&2; exit 2; }
if [ $# -eq 0 ]; then
    cd "$root"
    set -- shell/world.h $(ls shell/*_record.h shell/*_records.h 2>/dev/null | sort -u)
    cd - >/dev/null
fi
for h in "$@"; do
    [ -f "$root/$h" ] || { echo "header-users: no header $h in the source tree" >&2; exit 2; }
done
deps=$(mktemp)
trap 'rm -f "$deps"' EXIT
ninja -C "$build" -t deps >"$deps"
# One pass over the log: the objects, then for each header asked the objects
# whose list names it, as an absolute path or relative to the build folder.
awk -v headers="$*" '
    BEGIN { n = split(headers, h, " ") }
    /^[^ \t].*\.o: #deps/ { obj = $1; sub(/:$/, "", obj); objs++; next }
    /^[ \t]+/ && obj != "" {
        dep = $1
        for (i = 1; i <= n; i++) {
            if (dep == h[i] || substr(dep, length(dep) - length(h[i])) == "/" h[i]) {
                key = obj SUBSEP i
                if (!(key in seen)) { seen[key] = 1; users[i]++ }
            }
        }
        next
    }
    /^$/ { obj = "" }
    END {
        for (i = 1; i <= n; i++) printf "%5d of %d  %s\n", users[i] + 0, objs, h[i]
    }
' "$deps"
