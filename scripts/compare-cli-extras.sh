#!/usr/bin/env bash
# Runs zerocorda-cli's certificate, comparison and plot on a fixed set of problems with two
# builds of the CLI and compares their outputs byte for byte (text, JSON, SVG and PNG files):
# the x87 and the software backend, or an x86 and an ARM64 build (give "qemu-aarch64-static -L
# /usr/aarch64-linux-gnu build-arm64/cli/zerocorda-cli" as one command).
#   scripts/compare-cli-extras.sh "build/cli/zerocorda-cli" "build-soft/cli/zerocorda-cli"
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 'CLI COMMAND 1' 'CLI COMMAND 2'" >&2
  exit 2
fi
first="$1"
second="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

problems=(
  "--choice 1 --a 0 --b 2 --c2 1 --c0 -2"
  "--choice 1 --a 1 --b 2 --c5 1 --c1 -1 --c0 -1"
  "--choice 1 --a 2 --b 3 --c2 1 --c0 -2"
  "--choice 1 --a 0 --b 3 --c2 1 --c1 -2"
  "--choice 1 --a 0 --b 1 --c2 1 --c1 -2 --c0 1"
  "--choice 1 --a 0 --b 20000 --c2 1 --c0 -200000000"
  "--choice 2 --a 3 --b 4 --c5 1"
  "--choice 2 --a 0 --b 1 --c3 1 --c2 1 --c0 -2"
  "--choice 2 --a 2 --b 3 --c5 1 --c4 1"
  "--choice 2 --a 11000 --b 11400 --c3 1 --c2 1 --c0 -1"
  "--choice 2 --a 9.3e18 --b 1.1e19 --c5 1 --c1 1 --c0 -1e19"
)

run() {  # run NAME CLI ARGUMENTS...: out.txt and err.txt in NAME's folder, the exit code last
  local name="$1" cli="$2"
  shift 2
  LC_ALL=C $cli "$@" > "$work/$name/out.txt" 2> "$work/$name/err.txt" && status=0 || status=$?
  echo "exit $status" >> "$work/$name/out.txt"
}

# A plot file that was not written is recorded as missing, so that the comparison shows it.
keep() {
  if [ -e "$1" ]; then mv "$1" "$2"; else echo "no file" > "$2"; fi
}

count=0
for i in "${!problems[@]}"; do
  for build in first second; do
    mkdir -p "$work/$build"
    cli="${!build}"
    read -r -a args <<< "${problems[$i]}"
    # Both builds write their plot under the same name, which the JSON answer shows.
    run "$build" "$cli" solve --certify --plot "$work/plot.svg" "${args[@]}"
    keep "$work/plot.svg" "$work/$build/plot$i.svg"
    mv "$work/$build/out.txt" "$work/$build/certify$i.txt"
    mv "$work/$build/err.txt" "$work/$build/certify$i.err"
    run "$build" "$cli" solve --json --certify --plot "$work/plot.png" "${args[@]}"
    keep "$work/plot.png" "$work/$build/plot$i.png"
    mv "$work/$build/out.txt" "$work/$build/certify$i.json"
    mv "$work/$build/err.txt" "$work/$build/certify_json$i.err"
    run "$build" "$cli" compare "${args[@]}"
    mv "$work/$build/out.txt" "$work/$build/compare$i.txt"
    mv "$work/$build/err.txt" "$work/$build/compare$i.err"
    run "$build" "$cli" compare --json "${args[@]}"
    mv "$work/$build/out.txt" "$work/$build/compare$i.json"
    mv "$work/$build/err.txt" "$work/$build/compare_json$i.err"
  done
  count=$((count + 1))
done

if ! diff -r "$work/first" "$work/second" > "$work/differences.txt"; then
  head -n 40 "$work/differences.txt" >&2
  echo "The two CLIs differ (above)." >&2
  exit 1
fi
echo "Both CLIs gave the same certificates, comparisons and plot files (SVG and PNG) for all $count problems."
