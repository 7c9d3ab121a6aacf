#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as Debian checks packages:
#   check-package.sh <build directory>
# lintian with no error and no warning; the AppStream metadata, the desktop entry and both manual
# pages without a complaint; the package's files exactly the list below; one version in CMake,
# the package, zerocorda-cli --version, the changelog, the metadata and the manual pages; Depends
# found by dpkg-shlibdeps; stripped programs without a library search path; and the packaged
# zerocorda-cli solving the example x^2 - 2 on [0, 2].
# Needs lintian, appstream, desktop-file-utils, man-db and dpkg-dev.
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
checks=0
check() {  # check <what> <expected> <actual>
  checks=$((checks + 1))
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    printf 'FAILED: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
# check_quiet <what> <command...>: the command must succeed and print nothing.
check_quiet() {
  local what=$1 output status=0
  shift
  output=$("$@" 2>&1) || status=$?
  if [ -n "$output" ]; then printf '%s\n' "$output" | sed 's/^/  | /'; fi
  check "$what" "exit 0, no output" "$([ "$status" = 0 ] && [ -z "$output" ] &&
    echo "exit 0, no output" || echo "exit $status, $(wc -l <<< "$output") line(s)")"
}

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$build/zerocorda_${version}_$(dpkg --print-architecture).deb"
echo "Building $(basename "$deb") (cmake --build $build --target package)"
rm -f "$deb"
if ! cmake --build "$build" --target package > "$scratch/package.log" 2>&1; then
  cat "$scratch/package.log" >&2
  exit 1
fi
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

echo "--- lintian"
# Errors and warnings fail; the informational tags are left to taste.
lintian_status=0
lintian --fail-on error,warning "$deb" > "$scratch/lintian.txt" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.txt" > "$scratch/lintian-tags.txt" || true
if [ -s "$scratch/lintian-tags.txt" ]; then sed 's/^/  | /' "$scratch/lintian-tags.txt"; else echo "  (lintian printed no tag)"; fi
check "lintian: no error, no warning" 0 "$lintian_status"

echo "--- metadata and manual pages"
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
appstream_status=0
appstreamcli validate --no-net "$metainfo" > "$scratch/appstream.txt" 2>&1 || appstream_status=$?
sed 's/^/  | /' "$scratch/appstream.txt"
check "appstreamcli validate --no-net: valid" 0 "$appstream_status"
check_quiet "desktop-file-validate: nothing to say" \
  desktop-file-validate "$root/usr/share/applications/zerocorda.desktop"
# A manual page's warnings, rendered as lintian renders it; the page itself is dropped.
man_warnings() {
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 > /dev/null
}
for page in "$root"/usr/share/man/man1/*.1.gz; do
  check_quiet "man -l $(basename "$page"): renders without a warning" man_warnings "$page"
done

echo "--- contents"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort > "$scratch/files.txt"
sort > "$scratch/expected.txt" << 'END'
usr/bin/zerocorda
usr/bin/zerocorda-cli
usr/share/applications/zerocorda.desktop
usr/share/doc/zerocorda/batch-protocol.md
usr/share/doc/zerocorda/changelog.gz
usr/share/doc/zerocorda/copyright
usr/share/icons/hicolor/128x128/apps/zerocorda.png
usr/share/icons/hicolor/256x256/apps/zerocorda.png
usr/share/icons/hicolor/32x32/apps/zerocorda.png
usr/share/icons/hicolor/48x48/apps/zerocorda.png
usr/share/icons/hicolor/64x64/apps/zerocorda.png
usr/share/man/man1/zerocorda-cli.1.gz
usr/share/man/man1/zerocorda.1.gz
usr/share/metainfo/invalid.zerocorda.zerocorda.metainfo.xml
END
diff "$scratch/expected.txt" "$scratch/files.txt" | sed 's/^/  | /' || true
check "the package holds exactly the $(wc -l < "$scratch/expected.txt") files expected" \
  "$(cat "$scratch/expected.txt")" "$(cat "$scratch/files.txt")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
# The libraries from dpkg-shlibdeps, and the window's font, named in packaging/CMakeLists.txt.
for library in libc6 libmpfr6 libqt6widgets6 fonts-liberation; do
  check "Depends names $library" yes \
    "$(grep -qE "(^|, )$library( |,|$)" <<< "$depends" && echo yes || echo no)"
done
for program in zerocorda zerocorda-cli; do
  check "$program is stripped, with no library search path" "no symbols, no path" \
    "$(readelf -S "$root/usr/bin/$program" | grep -q '\.symtab' && echo symbols || echo no symbols), $(
      readelf -d "$root/usr/bin/$program" | grep -qE 'RPATH|RUNPATH' && echo path || echo no path)"
done

echo "--- one version: $version"
cli="$root/usr/bin/zerocorda-cli"
check "zerocorda-cli --version" "zerocorda-cli $version" "$("$cli" --version | head -n 1)"
check "the package's Version" "$version" "$(dpkg-deb -f "$deb" Version)"
check "the changelog's latest entry" "$version" \
  "$(zcat "$root/usr/share/doc/zerocorda/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
check "the AppStream metadata's latest release" "$version" \
  "$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  check "$(basename "$page")'s header" "\"Zerocorda $version\"" \
    "$(zcat "$page" | sed -n 's/^\.TH [^"]*\("Zerocorda [^"]*"\).*/\1/p')"
done

echo "--- the packaged zerocorda-cli"
check "solve --a 0 --b 2 --c2 1 --c0 -2" $'X=1.4142135623731\nN° cicli=22' \
  "$(LC_ALL=C "$cli" solve --a 0 --b 2 --c2 1 --c0 -2)"
# The manual page keeps up with the program: every option of solve --help is in it.
page_source=$(zcat "$root/usr/share/man/man1/zerocorda-cli.1.gz" | sed 's/\\-/-/g')
for option in $("$cli" solve --help | grep -oE -- '--[a-z0-9-]+' | sort -u); do
  check "zerocorda-cli(1) documents $option" yes \
    "$(grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|$)" <<< "$page_source" && echo yes || echo no)"
done

if [ "$failures" -ne 0 ]; then
  echo "Package checks: $failures of $checks FAILED"
  exit 1
fi
echo "Package checks: all $checks passed ($deb)"
