#!/usr/bin/env bash
# The Windows stage of the test command: Zerocorda cross-built for Windows with mingw-w64 and run
# under wine.
#   build-win-deps/ARCH/  GMP, MPFR and GoogleTest for Windows (scripts/lib/build-windows-deps.sh;
#                         kept between runs, rebuilt only when a version changes)
#   build-win64/          x86-64: the engine, zerocorda-cli and zerocorda.exe; every test run under
#                         wine on a virtual screen, the window's end-to-end test among them (which
#                         compares the window control by control with the Linux window); the
#                         Windows CLI's answers to seeded random batch requests compared byte for
#                         byte with the Linux x87 CLI's; the release zip
#   build-win32/          i686: the same, every test under wine32 and the same comparison; where
#                         this machine cannot run 32-bit x86 code the programs are built, the
#                         output says why they were not tested, and no 32-bit archive is made
#   build-win-wine/       wine's prefix, for 64-bit and 32-bit programs alike
# The Linux CLI for the comparison and the Linux window for the window's test are
# ZEROCORDA_NATIVE_BUILD's (build/, the test command's native build, unless set); where that has
# none, they are built in build-win-native/.
# ZEROCORDA_WINDOWS_BATCH_COUNT sets the number of batch requests (5000 unless set).
# Run as root, or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
batch_count="${ZEROCORDA_WINDOWS_BATCH_COUNT:-5000}"
native="${ZEROCORDA_NATIVE_BUILD:-build}"
export WINEPREFIX="$PWD/build-win-wine"

start=$SECONDS
# shellcheck source=scripts/lib/substages.sh
. scripts/lib/substages.sh

# Only Windows' own DLLs may be imported: the C++ runtime, GMP and MPFR are linked in.
check_imports() {
  local objdump="$1" exe dll dlls
  shift
  for exe in "$@"; do
    dlls="$("$objdump" -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"
    for dll in $dlls; do
      case "${dll,,}" in
        kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll) ;;
        *)
          echo "$exe imports $dll, which Windows does not bring" >&2
          exit 1
          ;;
      esac
    done
    echo "$(basename "$exe") ($(du -k "$exe" | cut -f1) kB) imports only: $dlls"
  done
}

# Whether this machine runs 32-bit x86 code: a Linux program of 96 bytes (an ELF header, one
# segment, and "exit with code 32" by the i386 system call) is started; only a kernel that runs
# 32-bit programs gives back 32.
runs_32bit_code() {
  local program
  mkdir -p build-win32
  program="$PWD/build-win32/runs-32bit-code"
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$program"
  printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' >> "$program"
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x28\x00\x00\x00\x00\x00' \
    >> "$program"
  printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' >> "$program"
  printf '\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' >> "$program"
  printf '\xb8\x01\x00\x00\x00\xbb\x20\x00\x00\x00\xcd\x80' >> "$program"
  chmod +x "$program"
  local status=0
  "$program" 2> /dev/null || status=$?
  rm -f "$program"
  [ "$status" -eq 32 ]
}

# Runs the commands on a virtual screen, as the window's tests need.
on_virtual_screen() {
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$@"
}

# Runs a Windows build's tests under wine on a virtual screen. A test whose program wine failed
# to start (seen once on a heavily loaded machine: no output at all, in 0.02 s) is run once more;
# a test that fails on its own fails again, and ctest reports it.
run_windows_tests() {
  on_virtual_screen ctest --test-dir "$1" --output-on-failure -j"$jobs" --repeat until-pass:2
}

# Answers the same requests with the Linux x87 CLI and with the Windows CLI under wine, and
# compares the answers byte for byte.
compare_batch() {
  local build="$1" requests="$1/batch_requests.jsonl"
  "$native/tests/cli/random_batch_requests" "$batch_count" > "$requests"
  LC_ALL=C "$native/cli/zerocorda-cli" batch < "$requests" > "$build/batch_answers_linux.jsonl"
  ZEROCORDA_WINE_LOCALE=C scripts/lib/wine-run.sh "$build/cli/zerocorda-cli.exe" batch \
    < "$requests" > "$build/batch_answers_windows.jsonl"
  cmp "$build/batch_answers_linux.jsonl" "$build/batch_answers_windows.jsonl"
  echo "The Windows CLI ($build) answered all $(wc -l < "$requests") requests byte for byte as" \
    "the Linux x87 CLI does."
}

stage "Packages for the Windows builds"
# The project's one install place: with --windows it adds the i386 architecture to dpkg and
# installs wine32 on an x86-64 machine.
scripts/install-deps.sh --windows
took "packages"

stage "The Linux x87 CLI and the Linux window for the comparisons ($native)"
if [ ! -f "$native/CMakeCache.txt" ]; then
  native=build-win-native
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DZEROCORDA_BUILD_BENCH=OFF \
    -DZEROCORDA_CLI_EXTRAS=OFF
fi
cmake --build "$native" -j"$jobs" --target zerocorda-cli random_batch_requests qt_window_probe
export ZEROCORDA_LINUX_WINDOW_PROBE="$PWD/$native/tests/e2e/qt_window_probe"
took "Linux CLI and window"

# One wine server for the whole run, ended with it.
scripts/lib/wine-run.sh --start
trap 'wineserver -k 2> /dev/null || true' EXIT

stage "64-bit Windows: libraries and build"
scripts/build-windows.sh x86_64
check_imports x86_64-w64-mingw32-objdump build-win64/cli/zerocorda-cli.exe \
  build-win64/shell/win32/zerocorda.exe
took "x86_64 build"

stage "64-bit Windows: every test under wine, on a virtual screen"
run_windows_tests build-win64
echo "Linux only, not built for Windows: decimal_mark_locale_tests (they compile locales with" \
  "localedef), the Qt window's and shell's tests, the fuzz targets and the benchmarks."
echo "Screenshots of the window under wine: $PWD/build-win64/screenshots/"
took "x86_64 tests"

stage "64-bit Windows and Linux x87 CLIs answer the same batch requests alike"
compare_batch build-win64
took "x86_64 batch comparison"

tested_archs=(x86_64)
if runs_32bit_code; then
  echo
  echo "32-bit x86 code runs on this machine: a 32-bit Linux program ran and gave its exit code."
  stage "32-bit Windows: libraries and build"
  scripts/build-windows.sh i686
  check_imports i686-w64-mingw32-objdump build-win32/cli/zerocorda-cli.exe \
    build-win32/shell/win32/zerocorda.exe
  took "i686 build"

  stage "32-bit Windows: every test under wine32, on a virtual screen"
  run_windows_tests build-win32
  echo "Screenshots of the 32-bit window under wine: $PWD/build-win32/screenshots/"
  took "i686 tests"

  stage "32-bit Windows and Linux x87 CLIs answer the same batch requests alike"
  compare_batch build-win32
  took "i686 batch comparison"
  tested_archs+=(i686)
else
  stage "32-bit Windows: build only"
  scripts/build-windows.sh i686 zerocorda zerocorda-cli
  check_imports i686-w64-mingw32-objdump build-win32/cli/zerocorda-cli.exe \
    build-win32/shell/win32/zerocorda.exe
  echo "NOT RUN: the 32-bit Windows tests (build-win32). This machine does not run 32-bit x86" \
    "code (a 32-bit Linux program could not be started: the kernel lacks, or has turned off," \
    "its IA-32 emulation), so neither can wine32. The 32-bit archive is not made: it ships" \
    "only where it was tested."
  took "i686"
fi

stage "Release archives"
scripts/build-windows-zips.sh "${tested_archs[@]}"
took "zips"

echo
echo "Windows stage: $((SECONDS - start)) s"
