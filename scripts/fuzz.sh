#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (Debian's clang package), AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each for the given number of seconds
# (default 120). A finding stops its target and leaves a crash-* file to replay.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-120}"
build=build-fuzz
CXX="${CXX:-clang++}" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_FUZZ=ON \
  -DZEROCORDA_BUILD_GUI=OFF -DZEROCORDA_BUILD_BENCH=OFF
targets=(fuzz_parse_real fuzz_parse_int fuzz_format_real fuzz_batch_line)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  dict=fuzz/number_text.dict
  if [ "$target" = fuzz_batch_line ]; then dict=fuzz/batch.dict; fi
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=5200 -dict="$dict" \
    -artifact_prefix="$build/" "$build/corpus/$target"
done
