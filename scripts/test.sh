#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   build/        the native build: on x86 the x87 backend, the window and its end-to-end test on a
#                 virtual screen, the differential test against the software backend, benchmarks
#   build-soft/   on x86, every test again on the software backend
#   build-asan/   every engine and CLI test under AddressSanitizer and UndefinedBehaviorSanitizer
#                 (clang), then a short run of each fuzz target
#   build-arm64/  on x86, the engine and the CLI cross-built for ARM64, tests run under qemu, and
#                 the ARM64 CLI's batch answers compared with the native ones
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
on_x86=false
if [ "$(uname -m)" = x86_64 ]; then on_x86=true; fi
fuzz_seconds="${ZEROCORDA_FUZZ_SECONDS:-20}"

stage() { printf '\n=== %s\n' "$*"; }

if $on_x86; then
  scripts/install-deps.sh --sanitizers --arm64
else
  scripts/install-deps.sh --sanitizers
fi

stage "Native build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

if $on_x86; then
  stage "Software backend on x86"
  cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_SOFT_EXTREAL=ON \
    -DZEROCORDA_BUILD_BENCH=OFF
  cmake --build build-soft -j"$jobs"
  ctest --test-dir build-soft --output-on-failure -j"$jobs"
fi

stage "AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets"
CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_FUZZ=ON \
  -DZEROCORDA_BUILD_GUI=OFF -DZEROCORDA_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
for target in fuzz_parse_real fuzz_parse_int fuzz_format_real fuzz_batch_line; do
  dict=fuzz/number_text.dict
  if [ "$target" = fuzz_batch_line ]; then dict=fuzz/batch.dict; fi
  mkdir -p "build-asan/corpus/$target"
  log="build-asan/$target.log"
  if ! "build-asan/fuzz/$target" -max_total_time="$fuzz_seconds" -max_len=5200 -dict="$dict" \
    -artifact_prefix=build-asan/ -print_final_stats=1 "build-asan/corpus/$target" > "$log" 2>&1
  then
    tail -n 40 "$log" >&2
    echo "$target found a fault; the input is in build-asan/" >&2
    exit 1
  fi
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs, no fault"
done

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
