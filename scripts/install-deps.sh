#!/usr/bin/env bash
# Installs the Debian 12 packages that Zerocorda needs to build, test and run.
# Run as root, or as a user who may use sudo. Installs only what is missing.
#
#   --arm64   also what the ARM64 engine build needs: the cross compiler, the :arm64 libraries
#             (through multiarch, so the arm64 architecture is added to dpkg) and qemu's user
#             emulation to run the tests. The apt sources must not restrict Debian's archive to
#             other architectures (an "Architectures:" line in /etc/apt/sources.list.d/*.sources).
#   --sanitizers  also clang with its sanitizer and libFuzzer runtimes, for the ASan/UBSan test
#             run and the fuzz targets.
#   --windows also what the Windows builds need: the mingw-w64 cross compilers, m4 and dpkg-dev
#             for GMP's and MPFR's source packages, GoogleTest's sources, and wine to run them:
#             wine64 for the 64-bit programs, and on an x86-64 machine wine32 for the 32-bit ones
#             (through multiarch, so the i386 architecture is added to dpkg), with the faces wine
#             brings of its own (fonts-wine: MS Sans Serif, Tahoma, Marlett, ...) and FontForge
#             (fontforge-nox) to draw the larger MS Sans Serif sizes that wine's lacks.
#   --web     also what the WebAssembly build and its tests need: emscripten (with binaryen), node
#             to run the CLI and the tests, m4 and dpkg-dev for GMP's and MPFR's source packages,
#             Chromium with its WebDriver and Selenium to test the page, zip, and the page's
#             font (Liberation Sans).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libmpfr-dev libgmp-dev
  libgtest-dev libbenchmark-dev
  locales
  nlohmann-json3-dev libcli11-dev
  libcairo2-dev libmpfi-dev libboost-math-dev
  lintian appstream desktop-file-utils man-db
  qt6-base-dev libfontconfig-dev fonts-liberation
  xvfb xauth xdotool xclip imagemagick
  x11-utils openbox wmctrl
)
# llvm-14 carries llvm-symbolizer: the leak suppressions match function names, which only a
# symbolized report has (clang merely recommends it, and recommendations are not installed).
sanitizer_packages=(clang libclang-rt-14-dev llvm-14)
windows_packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix m4 dpkg-dev googletest wine wine64
  fonts-wine fontforge-nox
)
web_packages=(
  emscripten binaryen nodejs m4 dpkg-dev googletest chromium chromium-driver python3-selenium zip
  fonts-liberation
)
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user-static
  libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64
)

with_arm64=false
with_windows=false
for arg in "$@"; do
  case "$arg" in
    --arm64) with_arm64=true ;;
    --sanitizers) packages+=("${sanitizer_packages[@]}") ;;
    --windows) with_windows=true ;;
    --web) packages+=("${web_packages[@]}") ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if $with_arm64; then
  packages+=("${arm64_packages[@]}")
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the arm64 architecture to dpkg"
    $sudo dpkg --add-architecture arm64
  fi
fi
if $with_windows; then
  packages+=("${windows_packages[@]}")
  if [ "$(dpkg --print-architecture)" = amd64 ]; then
    packages+=(wine32:i386)
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      echo "Adding the i386 architecture to dpkg"
      $sudo dpkg --add-architecture i386
    fi
  fi
fi

"$(dirname "$0")/lib/install-missing-packages.sh" "${packages[@]}"
