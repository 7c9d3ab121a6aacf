#!/usr/bin/env bash
# The Windows release archives, zerocorda-<version>-win64.zip and zerocorda-<version>-win32.zip:
# each holds zerocorda.exe (the window), zerocorda-cli.exe, a short README and the licence.
#   scripts/build-windows-zips.sh
# Cross-builds both architectures (scripts/build-windows.sh; the first run also builds GMP and
# MPFR for Windows, about five minutes each on two cores) and prints where the archives are.
set -euo pipefail
cd "$(dirname "$0")/.."

for arch in x86_64 i686; do
  scripts/build-windows.sh "$arch" windows_zip
done
version=$(sed -n 's/^project(Zerocorda VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
for zip in "build-win64/zerocorda-$version-win64.zip" "build-win32/zerocorda-$version-win32.zip"; do
  echo "$(realpath "$zip") ($(du -k "$zip" | cut -f1) kB):"
  cmake -E tar tf "$zip" | sed 's/^/  /'
done
