#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (Debian's clang package), AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds. Each starts from
# its seeds in fuzz/corpus/TARGET/ (kept in the repository, only read) and its working corpus
# in BUILD_DIR/corpus/TARGET/ (what earlier runs found; new inputs go there). A finding stops
# with a crash-* file in the build directory to replay.
#   scripts/fuzz.sh [SECONDS [BUILD_DIR]]   defaults: 120 seconds, build-fuzz/
# The test command passes its sanitizer build directory, so the targets are built only once.
#   scripts/fuzz.sh --merge [BUILD_DIR]
# folds each working corpus into the seeds, minimised (libFuzzer's -merge=1 keeps the smallest
# set of inputs that reaches every feature reached), after a longer run.
set -euo pipefail
cd "$(dirname "$0")/.."

merge=false
if [ "${1:-}" = --merge ]; then
  merge=true
  shift
  seconds=0
  build="${1:-build-fuzz}"
else
  seconds="${1:-120}"
  build="${2:-build-fuzz}"
fi
CXX="${CXX:-clang++}" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_FUZZ=ON \
  -DZEROCORDA_BUILD_GUI=OFF -DZEROCORDA_BUILD_BENCH=OFF > /dev/null
targets=(fuzz_parse_real fuzz_parse_int fuzz_format_real fuzz_batch_line fuzz_solve_arguments)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" > /dev/null
for target in "${targets[@]}"; do
  case "$target" in
    fuzz_batch_line) dict=fuzz/batch.dict ;;
    fuzz_solve_arguments) dict=fuzz/solve_arguments.dict ;;
    *) dict=fuzz/number_text.dict ;;
  esac
  seeds="fuzz/corpus/$target"
  mkdir -p "$build/corpus/$target"
  log="$build/$target.log"
  if $merge; then
    merged="$build/corpus/$target.merged"
    rm -rf "$merged"
    mkdir -p "$merged" "$seeds"
    # -use_counters=0: a seed is kept for a new edge, not for a new hit count of one; that keeps
    # every edge reached in a tenth of the files (well under 1 MB for all targets together).
    "$build/fuzz/$target" -merge=1 -use_counters=0 -max_len=5200 -dict="$dict" "$merged" "$seeds" \
      "$build/corpus/$target" > "$log" 2>&1
    rm -rf "$seeds"
    mv "$merged" "$seeds"
    echo "$target: $(find "$seeds" -type f | wc -l) seeds, $(du -sb "$seeds" | cut -f1) bytes"
    continue
  fi
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=5200 -dict="$dict" \
    -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus/$target" \
    $([ -d "$seeds" ] && echo "$seeds") > "$log" 2>&1
  then
    tail -n 40 "$log" >&2
    echo "$target found a fault; the input is in $build/" >&2
    exit 1
  fi
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs in ${seconds} s, no fault"
done
