#!/usr/bin/env bash
# Packs the page of an emscripten build into zerocorda-<version>-web.zip: one folder of static
# files (index.html, the scripts, the WebAssembly module, the font and its licence) that any
# static host serves as it is. The version is the CMake project's.
#   build-web-zip.sh BUILD_DIR OUT_DIR
# Prints the path of the archive.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
site="$build/web/site"
for file in index.html page.js page.css zerocorda.js zerocorda.wasm fonts/LiberationSans-Bold.ttf; do
  if [ ! -f "$site/$file" ]; then
    echo "$0: $site/$file is missing: build the page first (cmake --build $1 --target web_page)" >&2
    exit 1
  fi
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ -z "$version" ]; then
  echo "$0: no project version in $build/CMakeCache.txt" >&2
  exit 1
fi
name="zerocorda-$version-web"
archive="$out/$name.zip"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r "$site" "$stage/$name"
cp "$(dirname "$0")/../LICENSE" "$stage/$name/LICENSE"
rm -f "$archive"
# Fixed times and a sorted list, so that the same files give the same archive.
find "$stage/$name" -exec touch -h -d '2000-01-01 00:00:00' {} +
(cd "$stage" && find "$name" -type f | LC_ALL=C sort | zip -X -q -9 "$archive" -@)
echo "$archive"
