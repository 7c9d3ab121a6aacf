#!/usr/bin/env bash
# The WebAssembly stage of the test command: Zerocorda built with emscripten, run under node and in
# headless Chromium.
#   ZEROCORDA_WASM_DEPS   GMP, MPFR and GoogleTest for WebAssembly
#                         (scripts/lib/build-wasm-deps.sh), kept between runs in the user's cache
#                         (~/.cache/zerocorda/wasm-deps unless set), rebuilt only when a version
#                         changes
#   build-web/            the engine, the analyses, zerocorda-cli for node and the page; the tests
#                         run under node; the node CLI's answers to seeded random batch requests
#                         compared byte for byte with the Linux x87 CLI's; the page tested in
#                         headless Chromium from its unpacked release archive
#                         (scripts/lib/test-web-page.sh); the release archive
#                         zerocorda-<version>-web.zip
# The Linux CLI for the comparisons is ZEROCORDA_NATIVE_BUILD's (build/, the test command's native
# build, unless set); where that has none, it is built in build-web-native/.
# ZEROCORDA_WEB_BATCH_COUNT sets the number of batch requests (5000 unless set).
# Run as root, or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
batch_count="${ZEROCORDA_WEB_BATCH_COUNT:-5000}"
native="${ZEROCORDA_NATIVE_BUILD:-build}"
deps="${ZEROCORDA_WASM_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zerocorda/wasm-deps}"
build=build-web

start=$SECONDS
# shellcheck source=scripts/lib/substages.sh
. scripts/lib/substages.sh

stage "Packages for the WebAssembly build"
scripts/install-deps.sh --web
took "packages"

stage "GMP, MPFR and GoogleTest for WebAssembly ($deps)"
scripts/lib/build-wasm-deps.sh "$deps"
took "libraries"

stage "The Linux x87 CLI for the comparison ($native)"
if [ ! -f "$native/CMakeCache.txt" ]; then
  native=build-web-native
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_BENCH=OFF \
    -DZEROCORDA_BUILD_GUI=OFF
fi
cmake --build "$native" -j"$jobs" --target zerocorda-cli random_batch_requests
took "Linux CLI"

stage "WebAssembly build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake -DZEROCORDA_WASM_DEPS="$deps"
cmake --build "$build" -j"$jobs"
took "build"

stage "WebAssembly: every test under node"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
took "tests"

stage "The node CLI and the Linux x87 CLI answer the same batch requests alike"
requests="$build/batch_requests.jsonl"
"$native/tests/cli/random_batch_requests" "$batch_count" > "$requests"
LC_ALL=C "$native/cli/zerocorda-cli" batch < "$requests" > "$build/batch_answers_linux.jsonl"
LC_ALL=C node "$build/cli/zerocorda-cli.js" batch < "$requests" > "$build/batch_answers_node.jsonl"
cmp "$build/batch_answers_linux.jsonl" "$build/batch_answers_node.jsonl"
echo "The node CLI answered all $(wc -l < "$requests") requests byte for byte as the Linux x87" \
  "CLI does."
took "batch comparison"

stage "The page in headless Chromium, from its release archive"
NATIVE_CLI="$PWD/$native/cli/zerocorda-cli" scripts/lib/test-web-page.sh "$build"
scripts/build-web-zip.sh "$build" "$build"
took "page"

echo "WebAssembly stage: $((SECONDS - start)) s"
