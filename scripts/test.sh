#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   build/        the native build: on x86 the x87 backend, the window and its end-to-end test on a
#                 virtual screen, the differential test against the software backend, benchmarks;
#                 then the Debian package, checked as Debian checks packages
#   build-soft/   on x86, every test again on the software backend, and the CLI's plots,
#                 certificates and comparisons compared byte for byte with the x87 build's
#   build-asan/   every engine and CLI test under AddressSanitizer and UndefinedBehaviorSanitizer
#                 (clang), then a short run of each fuzz target
#   build-arm64/  on x86, the engine and the CLI cross-built for ARM64, tests run under qemu, and
#                 the ARM64 CLI's batch answers compared with the native ones
#   build-web/    the engine, zerocorda-cli and the page built for WebAssembly with emscripten; the
#                 tests under node, the node CLI's batch answers compared with the native ones,
#                 the page in headless Chromium (scripts/test-web.sh)
#   build-win64/, build-win32/  on x86, the Windows program and CLI cross-built with mingw-w64,
#                 tested under wine (scripts/test-windows.sh), and the release zips
# Each stage prints its time at its end, and a table of all of them closes the run.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
on_x86=false
if [ "$(uname -m)" = x86_64 ]; then on_x86=true; fi
fuzz_seconds="${ZEROCORDA_FUZZ_SECONDS:-20}"

stage_names=()
stage_seconds=()
stage_name=""
stage_start=0
end_stage() {
  [ -n "$stage_name" ] || return 0
  local took=$((SECONDS - stage_start))
  stage_names+=("$stage_name")
  stage_seconds+=("$took")
  printf '=== %s: %d min %02d s\n' "$stage_name" $((took / 60)) $((took % 60))
  stage_name=""
}
stage() {
  end_stage
  stage_name="$*"
  stage_start=$SECONDS
  printf '\n=== %s\n' "$stage_name"
}
summary() {
  local status=$?
  end_stage
  printf '\n=== Stage times\n'
  local i
  for i in "${!stage_names[@]}"; do
    printf '%4d:%02d  %s\n' $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60)) "${stage_names[i]}"
  done
  printf '%4d:%02d  in all%s\n' $((SECONDS / 60)) $((SECONDS % 60)) \
    "$([ "$status" -eq 0 ] || echo ", FAILED (exit code $status)")"
}
trap summary EXIT

stage "Installing the packages"
if $on_x86; then
  scripts/install-deps.sh --sanitizers --arm64 --windows
else
  scripts/install-deps.sh --sanitizers
fi

stage "Native build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

stage "The Debian package"
cmake --build build --target package
scripts/check-package.sh build

if $on_x86; then
  stage "Software backend on x86"
  cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_SOFT_EXTREAL=ON \
    -DZEROCORDA_BUILD_BENCH=OFF
  cmake --build build-soft -j"$jobs"
  ctest --test-dir build-soft --output-on-failure -j"$jobs"
  scripts/compare-cli-extras.sh build/cli/zerocorda-cli build-soft/cli/zerocorda-cli
fi

stage "AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_FUZZ=ON \
  -DZEROCORDA_BUILD_GUI=OFF -DZEROCORDA_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

stage "Fuzz targets, ${fuzz_seconds} s each"
scripts/fuzz.sh "$fuzz_seconds" build-asan

if $on_x86; then
  stage "ARM64 cross-build, tests under qemu"
  cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DZEROCORDA_BUILD_BENCH=OFF -DZEROCORDA_BUILD_GUI=OFF
  cmake --build build-arm64 -j"$jobs"
  ctest --test-dir build-arm64 --output-on-failure -j"$jobs"

  stage "ARM64 and x86 CLIs answer the same batch requests alike"
  build/tests/cli/random_batch_requests 2000 > build-arm64/batch_requests.jsonl
  LC_ALL=C build/cli/zerocorda-cli batch < build-arm64/batch_requests.jsonl \
    > build-arm64/batch_answers_x86.jsonl
  LC_ALL=C qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/cli/zerocorda-cli batch \
    < build-arm64/batch_requests.jsonl > build-arm64/batch_answers_arm64.jsonl
  cmp build-arm64/batch_answers_x86.jsonl build-arm64/batch_answers_arm64.jsonl
  echo "The ARM64 CLI answered all $(wc -l < build-arm64/batch_answers_x86.jsonl) requests as the x86 one does."
fi

stage "WebAssembly build, tests under node and in Chromium"
ZEROCORDA_NATIVE_BUILD=build scripts/test-web.sh

if $on_x86; then
  stage "Windows builds, tests under wine"
  ZEROCORDA_NATIVE_BUILD=build scripts/test-windows.sh
fi
