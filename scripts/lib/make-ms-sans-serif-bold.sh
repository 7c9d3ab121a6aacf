#!/usr/bin/env bash
# Makes a bold "MS Sans Serif" raster font file for wine's prefix:
#   scripts/lib/make-ms-sans-serif-bold.sh OUT.fon
# Wine's own MS Sans Serif (fonts-wine) has the 8, 10 and 12 point sizes of the one a Windows
# system has at 96 pixels per inch; this file adds the 14, 18 and 24 point ones (characters 19,
# 24 and 32 pixels high in cells of 24, 29 and 37 pixels, as Windows' have), drawn from
# Liberation Sans Bold (metric-compatible with Arial, the face the Linux window draws with) by
# FontForge, so that bold text at those heights is a real bold face of that width and not a
# smaller size or a regular face thickened. Needs fontforge (Debian's fontforge-nox) and
# fonts-liberation.
set -euo pipefail
out="$1"
source_face=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One bitmap strike per em size, characters in Windows-1252 order.
fontforge -quiet -lang=ff -c '
  Open($1)
  Reencode("win")
  SetFontNames("MSSansSerif-Bold", "MS Sans Serif", "MS Sans Serif Bold", "Bold")
  BitmapsAvail([19, 24, 32])
  Generate($2, "bdf")' "$source_face" "$work/bold." > "$work/fontforge.log" 2>&1 ||
  {
    cat "$work/fontforge.log" >&2
    exit 1
  }
# BDF:points:cell height:ascent, each with 5 pixels of internal leading.
fontforge -quiet -lang=py -script "$here/bdf-to-fon.py" "$out" "MS Sans Serif" 700 \
  "$work/bold-19.bdf:14:24:19" "$work/bold-24.bdf:18:29:23" "$work/bold-32.bdf:24:37:29" \
  > "$work/fontforge.log" 2>&1 || {
  cat "$work/fontforge.log" >&2
  exit 1
}
