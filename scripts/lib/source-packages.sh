# Shared by the scripts that cross-build Debian's GMP, MPFR and MPFI for another target
# (build-windows-deps.sh, build-wasm-deps.sh). Sourced, not run. The sourcing script sets:
#   prefix        where the libraries are installed; logs go to $prefix/logs, stamps to $prefix/stamps
#   deps_script   its own name, for messages
#   deps_target   what it builds for, for messages
#   sudo          "" as root, "sudo" otherwise
# and, for build_stamped_libraries, work (a scratch folder), gmp_version, mpfr_version, the stamps
# gmp_stamp, mpfr_stamp, gtest_stamp, headers_stamp, and the steps build_gmp, build_mpfr,
# build_gtest and copy_headers.

host_arch="$(dpkg --print-architecture)"

# Runs a step with its output in PREFIX/logs/NAME.log; on failure shows the log's end and stops.
# The step runs in a subshell that stops at its first failing command (not as an `if` condition,
# where bash would ignore set -e).
run() {
  local name="$1" status
  shift
  set +e
  (
    set -e
    "$@"
  ) > "$prefix/logs/$name.log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 40 "$prefix/logs/$name.log" >&2
    echo "$deps_script: $name failed ($deps_target); its log is $prefix/logs/$name.log" >&2
    exit 1
  fi
}

# True when NAME was built with exactly the description given.
built() {
  [ -f "$prefix/stamps/$1" ] && [ "$(cat "$prefix/stamps/$1")" = "$2" ]
}

# The source version of the installed Debian package NAME (of the machine's own architecture).
source_version() {
  dpkg-query -W -f='${source:Version}' "$1:$host_arch"
}

# apt-get source needs deb-src entries; they are made from the deb entries of the Debian archive
# that the machine installs from, so the sources are those of the installed versions.
add_source_entries() {
  if apt-cache showsrc gmp 2>/dev/null | grep -q '^Package: gmp$'; then return; fi
  local deb822=/etc/apt/sources.list.d/debian.sources list=/etc/apt/sources.list
  if [ -f "$deb822" ]; then
    awk 'BEGIN { RS = "" }
      {
        n = split($0, lines, "\n"); types = ""; enabled = 1
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^Types:/) types = " " substr(lines[i], 7) " "
          if (lines[i] ~ /^Enabled: *[Nn]o/) enabled = 0
        }
        if (!enabled || types !~ /[ \t]deb[ \t]/) next
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^Types:/) print "Types: deb-src"
          else if (lines[i] !~ /^Architectures:/) print lines[i]
        }
        print ""
      }' "$deb822" | $sudo tee /etc/apt/sources.list.d/zerocorda-deb-src.sources > /dev/null
  elif [ -f "$list" ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" |
      $sudo tee /etc/apt/sources.list.d/zerocorda-deb-src.list > /dev/null
  else
    echo "$deps_script: found neither $deb822 nor $list to make deb-src entries from" >&2
    exit 1
  fi
  $sudo apt-get update -qq
}

# Downloads and unpacks (with Debian's patches) source package NAME at VERSION into DIR.
fetch_source() {
  local name="$1" version="$2" dir="$3"
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$name=$version")
}

# Debian's GMP source leaves out the manual, but its configure still writes doc/Makefile.
stub_gmp_manual() {
  mkdir -p "$1/doc"
  printf 'all install install-strip check clean distclean:\n\t@:\n' > "$1/doc/Makefile.in"
}

# CLI11 and nlohmann_json are headers with CMake files that locate them relative to themselves.
copy_header_libraries() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -a /usr/include/CLI /usr/include/nlohmann "$prefix/include/"
  cp -a /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# GMP, MPFR, GoogleTest and the header libraries, each only where its stamp differs from the
# description of what would be built now (a new GMP rebuilds MPFR too).
build_stamped_libraries() {
  if ! built gmp "$gmp_stamp"; then
    rm -f "$prefix/stamps/"{gmp,mpfr}
    add_source_entries
    run fetch-gmp fetch_source gmp "$gmp_version" "$work/gmp"
    run build-gmp build_gmp
    echo "$gmp_stamp" > "$prefix/stamps/gmp"
  fi
  if ! built mpfr "$mpfr_stamp"; then
    add_source_entries
    run fetch-mpfr fetch_source mpfr4 "$mpfr_version" "$work/mpfr"
    run build-mpfr build_mpfr
    echo "$mpfr_stamp" > "$prefix/stamps/mpfr"
  fi
  if ! built googletest "$gtest_stamp"; then
    run build-googletest build_gtest
    echo "$gtest_stamp" > "$prefix/stamps/googletest"
  fi
  if ! built headers "$headers_stamp"; then
    copy_headers
    echo "$headers_stamp" > "$prefix/stamps/headers"
  fi
}
