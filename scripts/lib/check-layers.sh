#!/usr/bin/env bash
# Checks that every include of the program's own headers looks down the layers, never up or
# sideways into another front end:
#   numeric/arithmetic < numeric/text < solver < analysis < ui < shell/common < shell/qt, shell/win32
#   ui < cli (the command line sits beside the shells and uses neither)
#   shell/common < web (the page sits beside the shells and the command line)
# Prints each offending include as FILE: INCLUDE and exits 1 when there is one.
#   scripts/lib/check-layers.sh [SOURCE DIRECTORY]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# The layer of a path inside the tree, as a number; folders that are no layer give nothing.
layer() {
  case "$1" in
    numeric/arithmetic/*) echo 0 ;;
    numeric/text/*) echo 1 ;;
    solver/*) echo 2 ;;
    analysis/*) echo 3 ;;
    ui/*) echo 4 ;;
    shell/common/*) echo 5 ;;
    shell/qt/* | shell/win32/* | cli/* | web/*) echo 6 ;;
  esac
}
# The front end that a path of layer 6 belongs to: peers may not include each other.
front_end() {
  case "$1" in
    shell/qt/*) echo qt ;;
    shell/win32/*) echo win32 ;;
    cli/*) echo cli ;;
    web/*) echo web ;;
  esac
}

failures=0
checked=0
while IFS= read -r file; do
  from=$(layer "$file")
  [ -n "$from" ] || continue
  while IFS= read -r included; do
    to=$(layer "$included")
    [ -n "$to" ] || continue
    checked=$((checked + 1))
    if [ "$to" -gt "$from" ] ||
      { [ "$to" -eq 6 ] && [ "$(front_end "$file")" != "$(front_end "$included")" ]; }; then
      echo "$file: includes $included"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find numeric solver analysis ui shell cli web \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) \
  -type f 2> /dev/null | sort)

if [ "$failures" -ne 0 ]; then
  echo "$failures includes look up the layers or across to another front end."
  exit 1
fi
echo "All $checked includes of the program's own headers look down the layers."
