#!/usr/bin/env bash
# Writes the form index, docs/forms.md, from the forms' own registrations
# (VZ_FORM in each form's source file), as tools/forms_index prints them
# (`varzelan-forms`).
#
# Usage: tools/forms-index.sh [--check] [PROGRAM]
#   PROGRAM  the built index printer (by default $VZ_BUILD_DIR/bin/varzelan-forms,
#            else build/bin/varzelan-forms); build it first
#   --check  writes nothing: exits 1 and shows the difference when
#            docs/forms.md is not what the forms register
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
confere=
programa=
while [ $# -gt 0 ]; do
  case "$1" in
    --check) confere=1 ;;
    -*) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
    *) programa=$1 ;;
  esac
  shift
done
[ -n "$programa" ] || programa=${VZ_BUILD_DIR:-$raiz/build}/bin/varzelan-forms
if [ ! -x "$programa" ]; then
  echo "forms-index: no built index printer at $programa (build it, or name it)" >&2
  exit 2
fi
doc=$raiz/docs/forms.md
novo=$(mktemp)
trap 'rm -f "$novo"' EXIT
"$programa" >"$novo"
if [ -n "$confere" ]; then
  if ! diff -u "$doc" "$novo"; then
    echo "forms-index: docs/forms.md is not the forms' registrations: run tools/forms-index.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$novo" "$doc"
echo "forms-index: docs/forms.md written"
