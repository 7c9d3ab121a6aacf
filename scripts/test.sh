#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   build/        the native build (on x86: the x87 backend, the differential test against the
#                 software backend, and the benchmarks)
#   build-soft/   on x86, everything again on the software backend
#   build-arm64/  on x86, the engine cross-built for ARM64, its tests run under qemu
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
on_x86=false
if [ "$(uname -m)" = x86_64 ]; then on_x86=true; fi

if $on_x86; then
  scripts/install-deps.sh --arm64
else
  scripts/install-deps.sh
fi

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

if $on_x86; then
  cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_SOFT_EXTREAL=ON \
    -DZEROCORDA_BUILD_BENCH=OFF
  cmake --build build-soft -j"$jobs"
  ctest --test-dir build-soft --output-on-failure -j"$jobs"

  cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DZEROCORDA_BUILD_BENCH=OFF -DZEROCORDA_BUILD_GUI=OFF
  cmake --build build-arm64 -j"$jobs"
  ctest --test-dir build-arm64 --output-on-failure -j"$jobs"
fi
