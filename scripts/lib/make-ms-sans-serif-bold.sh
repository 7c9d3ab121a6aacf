#!/usr/bin/env bash
# Makes a bold "MS Sans Serif" raster font file for wine's prefix:
#   scripts/lib/make-ms-sans-serif-bold.sh OUT.fon
# It has the six sizes of the MS Sans Serif a Windows system has at 96 pixels per inch (8, 10,
# 12, 14, 18 and 24 points: characters 11, 13, 16, 19, 24 and 32 pixels high in cells of 13,
# 16, 20, 24, 29 and 37 pixels), drawn from Liberation Sans Bold (metric-compatible with Arial,
# the face the Linux window draws with) by FontForge. Wine's own MS Sans Serif (fonts-wine) has
# only the first three, and wine does not thicken a raster face it is asked for in bold: it only
# widens each character by a pixel. Needs fontforge (Debian's fontforge-nox) and fonts-liberation.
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
  BitmapsAvail([11, 13, 16, 19, 24, 32])
  Generate($2, "bdf")' "$source_face" "$work/bold." > "$work/fontforge.log" 2>&1 ||
  {
    cat "$work/fontforge.log" >&2
    exit 1
  }
# BDF:points:cell height:ascent; the cells and baselines of Windows' (and wine's) MS Sans Serif.
fontforge -quiet -lang=py -script "$here/bdf-to-fon.py" "$out" "MS Sans Serif" 700 \
  "$work/bold-11.bdf:8:13:11" "$work/bold-13.bdf:10:16:13" "$work/bold-16.bdf:12:20:16" \
  "$work/bold-19.bdf:14:24:19" "$work/bold-24.bdf:18:29:23" "$work/bold-32.bdf:24:37:29" \
  > "$work/fontforge.log" 2>&1 || {
  cat "$work/fontforge.log" >&2
  exit 1
}
