#!/usr/bin/env bash
# The bold MS Sans Serif made for wine's prefix. Read back through FreeType (fc-query), the
# library wine reads raster fonts with: one raster face per size of Windows' MS Sans Serif, named
# as the window asks, at that size's points (FreeType gives them as pixels at 96 per inch). Read
# from each face's header as Windows defines it: the cell height, the baseline, the internal
# leading (the cell less it is the character height a request is matched against), the weight.
#   ms_sans_serif_bold_test.sh <source directory>
set -euo pipefail
source_dir=$(realpath "$1")
source "$source_dir/tests/e2e/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font="$work/sserife.fon"

"$source_dir/scripts/lib/make-ms-sans-serif-bold.sh" "$font"
faces=$(fc-query --format='%{index}|%{family}|%{fontformat}|%{pixelsize}\n' "$font")
check "faces in the file" 6 "$(wc -l <<< "$faces")"
row=0
for pixels in 11 13 16 19 24 32; do
  check "face $row" "$row|MS Sans Serif|Windows FNT|$pixels" \
    "$(sed -n "$((row + 1))p" <<< "$faces")"
  row=$((row + 1))
done

# An unsigned little-endian number of $2 bytes at offset $1 of the file.
number() { od -An -tu"$2" -j"$1" -N"$2" --endian=little "$font" | tr -d ' '; }
# The font resources, from the New Executable's resource table: entries of 12 bytes after each
# type's 8, offsets in units of 2^shift.
ne=$(number 60 4)
table=$((ne + $(number $((ne + 36)) 2)))
shift_count=$(number "$table" 2)
at=$((table + 2))
headers=()
while [ "$(number "$at" 2)" -ne 0 ]; do
  type=$(number "$at" 2) count=$(number $((at + 2)) 2)
  for ((i = 0; i < count; i++)); do
    entry=$((at + 8 + 12 * i))
    if [ "$type" -eq $((0x8008)) ]; then headers+=($(($(number "$entry" 2) << shift_count))); fi
  done
  at=$((at + 8 + 12 * count))
done
check "font resources" 6 "${#headers[@]}"
expected=("8 13 11 2 700" "10 16 13 3 700" "12 20 16 4 700" "14 24 19 5 700" "18 29 23 5 700"
  "24 37 29 5 700")
for i in "${!headers[@]}"; do
  h=${headers[i]}
  actual=""
  for field in 68 88 74 76 83; do  # points, cell height, ascent, internal leading, weight
    actual+="${actual:+ }$(number $((h + field)) 2)"
  done
  check "font $i: points, cell, baseline, internal leading, weight" "${expected[i]}" "$actual"
done
[ "$failures" -eq 0 ]
