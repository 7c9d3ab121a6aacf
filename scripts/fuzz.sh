#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (Debian's clang package), AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds. A finding stops with
# a crash-* file in the build directory to replay.
#   scripts/fuzz.sh [SECONDS [BUILD_DIR]]   defaults: 120 seconds, build-fuzz/
# The test command passes its sanitizer build directory, so the targets are built only once.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-120}"
build="${2:-build-fuzz}"
CXX="${CXX:-clang++}" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_FUZZ=ON \
  -DZEROCORDA_BUILD_GUI=OFF -DZEROCORDA_BUILD_BENCH=OFF > /dev/null
targets=(fuzz_parse_real fuzz_parse_int fuzz_format_real fuzz_batch_line)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" > /dev/null
for target in "${targets[@]}"; do
  dict=fuzz/number_text.dict
  if [ "$target" = fuzz_batch_line ]; then dict=fuzz/batch.dict; fi
  mkdir -p "$build/corpus/$target"
  log="$build/$target.log"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=5200 -dict="$dict" \
    -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus/$target" > "$log" 2>&1
  then
    tail -n 40 "$log" >&2
    echo "$target found a fault; the input is in $build/" >&2
    exit 1
  fi
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs in ${seconds} s, no fault"
done
