#!/usr/bin/env bash
# Runs one Windows program under wine for the tests (the Windows toolchain files make it the
# emulator that ctest runs test programs through):
#   scripts/lib/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#   scripts/lib/wine-run.sh --start            only makes the prefix and starts wine, as below
# - WINEPREFIX: build-win-wine/ of this checkout unless set; the first run makes it (15-30 s).
# - Wine's own background programs (services.exe, winedevice.exe, ...) start with the first
#   program that runs while no wine server is up, and keep that program's standard error open; if a
#   test started them, ctest would wait for its output to end for ever. So they are started here,
#   with nothing of the caller's open, under a wine server that stays up 60 s after the last
#   program ends. Runs started side by side wait for this (the lock is not handed down to wine:
#   its server would hold it).
# - No Mono, Gecko or GStreamer (their installers would be offered when a prefix is made) and no
#   menu entries or file associations written into the user's desktop; no debug output.
# - Windows that wine frames and places itself, as Windows does (the "Managed" setting off): a
#   virtual screen for the tests has no window manager, and with one expected wine would wait two
#   seconds for it each time a window is hidden.
# - The faces a Windows system has, given as wine is meant to be given them: wine's own faces
#   (Debian's fonts-wine: the bitmap MS Sans Serif, Tahoma, Marlett for the caption buttons'
#   glyphs, ...) copied into the prefix's Fonts folder, the one place wine 8 loads faces from
#   besides fontconfig's; and the TrueType faces of Windows that wine lacks replaced by the
#   Liberation faces (HKCU\Software\Wine\Fonts\Replacements): Arial, Times New Roman and Courier
#   New by their metric-compatible ones, Microsoft Sans Serif by Liberation Sans. Wine's MS Sans
#   Serif (sserife.fon, the file wine lists for it at 96 pixels per inch) has only the 8, 10 and
#   12 point sizes, and wine draws it asked for in bold as it is, only wider; the window's texts
#   are bold at 16, 19 and 24 pixels (12, 14 and 18 points). So that file is replaced by one with
#   all six sizes of Windows' MS Sans Serif drawn bold from Liberation Sans Bold
#   (scripts/lib/make-ms-sans-serif-bold.sh): MS Sans Serif asked for without bold is bold too in
#   this prefix, which the window never asks for. A prefix made before gets them on its next start
#   (the setup's version is kept in the prefix).
# - One prefix for 64-bit and 32-bit programs: made while wine32 is installed, it is a 64-bit
#   prefix with a 32-bit half (Debian's wine makes a shared 64-bit prefix when both are there).
#   One made before wine32 was installed has no 32-bit half, and wine32 then cannot start even its
#   own programs in it (nor a 64-bit wineboot add it): such a prefix is made again.
# - ZEROCORDA_WINE_LOCALE, when set, is the program's system locale (wine takes it from LC_ALL, set
#   for wine alone: this shell need not have that locale).
# - A time limit (ZEROCORDA_WINE_TIMEOUT seconds, 600 unless set): a program that opens a window
#   with no display to show it on waits for ever.
# The program's exit code is returned; 124 means the time limit ended it.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$repo/build-win-wine}"
export WINEDLLOVERRIDES="winegstreamer=;mscoree=;mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
limit="${ZEROCORDA_WINE_TIMEOUT:-600}"

setup_version="faces 3"

# Makes or repairs the prefix and starts wine's server and background programs when none is up.
# Runs under the start lock, with nothing of the caller's open.
prepare_prefix() {
  local limit="$1" reg
  if [ -f "$WINEPREFIX/system.reg" ] && [ -x /usr/lib/wine/wine ] &&
    grep -q '^#arch=win64' "$WINEPREFIX/system.reg" &&
    [ ! -e "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    wineserver -k || true
    find "$WINEPREFIX" -mindepth 1 -maxdepth 1 ! -name zerocorda-start.lock -exec rm -rf {} +
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then  # a new prefix, saved when its server ends
    timeout "$limit" wine wineboot --init &&
      timeout "$limit" wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f &&
      timeout "$limit" wineserver --wait || return 1
  fi
  if [ "$(cat "$WINEPREFIX/zerocorda-setup" 2> /dev/null)" != "$setup_version" ]; then
    if [ -d /usr/share/wine/fonts ]; then
      cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
    fi
    "$repo/scripts/lib/make-ms-sans-serif-bold.sh" \
      "$WINEPREFIX/drive_c/windows/Fonts/sserife.fon" || return 1
    reg="$WINEPREFIX/drive_c/zerocorda-faces.reg"
    printf '%s\r\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
      '"Arial"="Liberation Sans"' '"Times New Roman"="Liberation Serif"' \
      '"Courier New"="Liberation Mono"' '"Microsoft Sans Serif"="Liberation Sans"' > "$reg"
    timeout "$limit" wine reg import 'C:\zerocorda-faces.reg' && rm -f "$reg" &&
      echo "$setup_version" > "$WINEPREFIX/zerocorda-setup" || return 1
  fi
  if wineserver -p60; then timeout "$limit" wine cmd /c exit; fi  # no server was up: a new one
}

mkdir -p "$WINEPREFIX"
flock --close "$WINEPREFIX/zerocorda-start.lock" bash -c \
  "repo='$repo' setup_version='$setup_version'; $(declare -f prepare_prefix)
   prepare_prefix \"\$1\"" bash "$limit" < /dev/null > /dev/null 2>&1 || true
if [ "${1:-}" = --start ]; then exit 0; fi
if [ -n "${ZEROCORDA_WINE_LOCALE:-}" ]; then
  exec env LC_ALL="$ZEROCORDA_WINE_LOCALE" timeout --kill-after=10 "$limit" wine "$@"
fi
exec timeout --kill-after=10 "$limit" wine "$@"
