#!/usr/bin/env bash
# The window's start against a plain Qt window of the same size, on a virtual screen: RUNS runs
# of each, alternating, each from its start to its first window mapped (wall time, CPU time and
# peak memory at that moment, bench/window_start_timer.cpp), then the medians and their ratios.
# Beside them, the same plain window with one label of text (bench/one_label_qt_window.cpp): what
# drawing any text costs, which the plain window never does.
#   window-start-bench.sh [BUILD_DIR] [RUNS]        (defaults: build, 20)
set -euo pipefail

build=${1:-build}
runs=${2:-20}
timer=$build/bench/window_start_timer
baseline=$build/bench/minimal_qt_window
program=$build/shell/qt/zerocorda
one_label=$build/bench/one_label_qt_window
for file in "$timer" "$baseline" "$program" "$one_label"; do
  [ -x "$file" ] || { echo "missing $file: build the targets first" >&2; exit 1; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

results=$(mktemp)
"$timer" "$program" >/dev/null  # a first run fills the file cache for both
"$timer" "$baseline" >/dev/null
"$timer" "$one_label" >/dev/null
for _ in $(seq "$runs"); do
  echo "zerocorda $("$timer" "$program")" >>"$results"
  echo "baseline $("$timer" "$baseline")" >>"$results"
  echo "one_label $("$timer" "$one_label")" >>"$results"
done

# The median of field `key` over the runs of `name`.
median() {
  grep "^$1 " "$results" | tr ' ' '\n' | sed -n "s/^$2=//p" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

printf '%-10s %12s %12s %12s   (medians of %s runs)\n' "" "wall ms" "CPU ms" "peak kB" "$runs"
for name in zerocorda baseline one_label; do
  printf '%-10s %12s %12s %12s\n' "$name" "$(median "$name" wall_ms)" "$(median "$name" cpu_ms)" \
    "$(median "$name" peak_kb)"
done
for key in wall_ms cpu_ms peak_kb; do
  awk -v a="$(median zerocorda "$key")" -v b="$(median baseline "$key")" -v k="$key" \
    'BEGIN { printf "%-10s zerocorda / baseline = %.3f\n", k, a / b }'
done
for key in wall_ms cpu_ms; do
  awk -v a="$(median one_label "$key")" -v b="$(median baseline "$key")" -v k="$key" \
    'BEGIN { printf "%-10s one_label / baseline = %.3f\n", k, a / b }'
done
rm -f "$results"
