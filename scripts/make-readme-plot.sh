#!/usr/bin/env bash
# Draws the README's plot with zerocorda-cli: F(x) = x^2 - 2 on [0, 2] with its chords, and the
# corrections of its 22 cycles, into docs/plot-sqrt2.png.
#   scripts/make-readme-plot.sh [BUILD_DIR]    (default build; configured first if it is not)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j"$(nproc)" --target zerocorda-cli
LC_ALL=C "$build/cli/zerocorda-cli" solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2 \
  --plot docs/plot-sqrt2.png
echo "Plot: $(realpath docs/plot-sqrt2.png)"
