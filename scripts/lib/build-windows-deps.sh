#!/usr/bin/env bash
# Cross-builds for Windows the static libraries that the engine, zerocorda-cli and their tests
# link, and installs them into PREFIX:
# - GMP and MPFR from Debian's source packages of the versions installed on this machine, so the
#   Windows build rounds with the same MPFR as the Linux build;
# - GoogleTest from Debian's googletest sources (/usr/src/googletest);
# - the header-only CLI11 and nlohmann_json, copied from their Debian packages.
#
#   scripts/lib/build-windows-deps.sh ARCH PREFIX      ARCH: x86_64 or i686
#
# Run as root, or as a user who may use sudo: it installs the Debian packages it needs and, if apt
# knows no source packages yet, adds deb-src entries made from the machine's Debian sources.
# A library already in PREFIX with the same versions is skipped (PREFIX/stamps). Quiet unless a
# step fails, when it shows the end of that step's log (all logs stay in PREFIX/logs).
# ZEROCORDA_GMP_ASSEMBLY=OFF builds GMP from its C code only (for comparison; ON by default).
set -euo pipefail

if [ $# -ne 2 ] || { [ "$1" != x86_64 ] && [ "$1" != i686 ]; }; then
  echo "usage: scripts/lib/build-windows-deps.sh x86_64|i686 PREFIX" >&2
  exit 2
fi
arch="$1"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$2"
prefix="$(cd "$2" && pwd)"
triple="$arch-w64-mingw32"
jobs="$(nproc)"
gmp_assembly="${ZEROCORDA_GMP_ASSEMBLY:-ON}"
start=$SECONDS

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

deps_script=build-windows-deps.sh
deps_target="Windows $arch"
# shellcheck source=scripts/lib/source-packages.sh
. "$repo/scripts/lib/source-packages.sh"
compiler_package="g++-mingw-w64-${arch//_/-}-posix"
"$repo/scripts/lib/install-missing-packages.sh" "$compiler_package" m4 make cmake pkg-config g++ dpkg-dev \
  "libgmp-dev:$host_arch" "libmpfr-dev:$host_arch" googletest libcli11-dev nlohmann-json3-dev

mkdir -p "$prefix/logs" "$prefix/stamps"
work="$prefix/work"

compiler="$($triple-gcc-posix -dumpversion) $triple-posix"
gmp_version="$(source_version libgmp-dev)"
mpfr_version="$(source_version libmpfr-dev)"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gmp_stamp="gmp $gmp_version, assembly $gmp_assembly, gcc $compiler"
mpfr_stamp="mpfr $mpfr_version on $gmp_stamp"
gtest_stamp="googletest $gtest_version, gcc $compiler"
headers_stamp="cli11 $(dpkg-query -W -f='${Version}' libcli11-dev),"
headers_stamp+=" nlohmann-json $(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"

build_gmp() {
  local src
  src="$(echo "$work/gmp/gmp-"*/)"
  stub_gmp_manual "$src"
  local assembly=()
  if [ "$gmp_assembly" = OFF ]; then assembly=(--disable-assembly); fi
  mkdir -p "$work/gmp/build"
  cd "$work/gmp/build"
  # The triple names no particular processor: GMP builds for any x86-64 (or i686) processor.
  "$src/configure" --host="$triple" --prefix="$prefix" --enable-static --disable-shared \
    "${assembly[@]}" CC="$triple-gcc-posix"
  make -j"$jobs"
  make install
}

build_mpfr() {
  local src
  src="$(echo "$work/mpfr/mpfr4-"*/)"
  mkdir -p "$work/mpfr/build"
  cd "$work/mpfr/build"
  "$src/configure" --host="$triple" --prefix="$prefix" --enable-static --disable-shared \
    --with-gmp="$prefix" CC="$triple-gcc-posix"
  # The library and mpfr.pc only: no manual, no tests, no tuning programs.
  make -j"$jobs" -C src
  make -C src install
  make install-pkgconfigDATA
}

build_gtest() {
  cmake -S /usr/src/googletest -B "$work/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/$triple.cmake" -DZEROCORDA_WINDOWS_DEPS="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON
  cmake --build "$work/googletest" -j"$jobs"
  cmake --install "$work/googletest"
}

copy_headers() {
  copy_header_libraries
}

build_stamped_libraries
rm -rf "$work"

echo "Windows $arch libraries in $prefix: GMP $gmp_version, MPFR $mpfr_version," \
  "GoogleTest $gtest_version ($((SECONDS - start)) s)"
