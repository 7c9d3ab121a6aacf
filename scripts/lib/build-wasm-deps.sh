#!/usr/bin/env bash
# Builds for WebAssembly (emscripten) the static libraries that the engine, the analyses,
# zerocorda-cli, the page and their tests link, and installs them into PREFIX:
# - GMP and MPFR from Debian's source packages of the versions installed on this machine, so
#   the WebAssembly build rounds with the same MPFR as the Linux build;
# - GoogleTest from Debian's googletest sources (/usr/src/googletest);
# - the header-only CLI11 and nlohmann_json, copied from their Debian packages, and Boost (a link
#   to Debian's headers: Boost.Math is headers only).
# MPFI, which the certificate needs, is left out: the Debian archive this machine reaches does not
# serve its source package.
#
#   scripts/lib/build-wasm-deps.sh PREFIX
#
# Run as root, or as a user who may use sudo: it installs the Debian packages it needs and, if apt
# knows no source packages yet, adds deb-src entries made from the machine's Debian sources.
# A library already in PREFIX with the same versions is skipped (PREFIX/stamps). Quiet unless a
# step fails, when it shows the end of that step's log (all logs stay in PREFIX/logs).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: scripts/lib/build-wasm-deps.sh PREFIX" >&2
  exit 2
fi
repo="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$1"
prefix="$(cd "$1" && pwd)"
jobs="$(nproc)"
start=$SECONDS

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

deps_script=build-wasm-deps.sh
deps_target=WebAssembly
# shellcheck source=scripts/lib/source-packages.sh
. "$repo/scripts/lib/source-packages.sh"
"$repo/scripts/lib/install-missing-packages.sh" emscripten nodejs m4 make cmake pkg-config dpkg-dev \
  "libgmp-dev:$host_arch" "libmpfr-dev:$host_arch" googletest \
  libcli11-dev nlohmann-json3-dev libboost-math-dev

mkdir -p "$prefix/logs" "$prefix/stamps"
work="$prefix/work"
# emscripten's JavaScript optimizer is a node program that needs Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs

compiler="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
gmp_version="$(source_version libgmp-dev)"
mpfr_version="$(source_version libmpfr-dev)"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gmp_stamp="gmp $gmp_version, $compiler"
mpfr_stamp="mpfr $mpfr_version on $gmp_stamp"
gtest_stamp="googletest $gtest_version, $compiler"
headers_stamp="cli11 $(dpkg-query -W -f='${Version}' libcli11-dev),"
headers_stamp+=" nlohmann-json $(dpkg-query -W -f='${Version}' nlohmann-json3-dev),"
headers_stamp+=" boost $(dpkg-query -W -f='${Version}' libboost-math-dev)"

# --host=none: GMP's portable C code, for no particular processor (WebAssembly has no assembly
# of its own in GMP).
configure_for_wasm() {
  emconfigure "$1/configure" --host=none --prefix="$prefix" --enable-static --disable-shared \
    "${@:2}"
}

build_gmp() {
  local src
  src="$(echo "$work/gmp/gmp-"*/)"
  stub_gmp_manual "$src"
  mkdir -p "$work/gmp/build"
  cd "$work/gmp/build"
  configure_for_wasm "$src" --disable-assembly
  emmake make -j"$jobs"
  emmake make install
}

build_mpfr() {
  local src
  src="$(echo "$work/mpfr/mpfr4-"*/)"
  mkdir -p "$work/mpfr/build"
  cd "$work/mpfr/build"
  configure_for_wasm "$src" --with-gmp="$prefix"
  # The library and mpfr.pc only: no manual, no tests, no tuning programs.
  emmake make -j"$jobs" -C src
  emmake make -C src install
  emmake make install-pkgconfigDATA
}

build_gtest() {
  emcmake cmake -S /usr/src/googletest -B "$work/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-fexceptions
  cmake --build "$work/googletest" -j"$jobs"
  cmake --install "$work/googletest"
}

copy_headers() {
  copy_header_libraries
  mkdir -p "$prefix/include"
  ln -sfn /usr/include/boost "$prefix/include/boost"
}

build_stamped_libraries
rm -rf "$work"

echo "WebAssembly libraries in $prefix: GMP $gmp_version, MPFR $mpfr_version," \
  "GoogleTest $gtest_version ($((SECONDS - start)) s)"
