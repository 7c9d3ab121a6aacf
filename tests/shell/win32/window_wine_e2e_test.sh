#!/usr/bin/env bash
# End to end: zerocorda.exe under wine on a virtual X screen, driven as a user drives it. Checks
# that the window gets what Windows gives it (its layout's face at every character height the
# layout asks for, the layout unscaled, Marlett for the caption buttons) and stands control by
# control within 1 pixel of the Linux window on the same screen; the window's outer frame and the
# task-list window's title, some labels' colours in the screenshot, the example x^2 - 2 on [0, 2]
# typed in with the keyboard and "Calcola" clicked with the mouse, the result read back through
# the clipboard, an error box's caption and text while the window is disabled, exit code 0 after
# "ESCI"; then, with an Italian system locale, the same example by keyboard alone, shown with a
# decimal comma.
#   window_wine_e2e_test.sh <Windows build directory> <source directory> [<screenshot directory>]
# The Linux window's places come from ZEROCORDA_LINUX_WINDOW_PROBE, the qt_window_probe of a native
# build (scripts/test-windows.sh sets it); unset, <source directory>/build's is used if it is
# there, and without one that comparison says it did not run.
# Without a display it runs itself on a virtual screen (xvfb-run). Needs wine, xdotool, xclip and
# ImageMagick.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
shots=$(realpath -m "${3:-$build/screenshots}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$build" "$source" \
    "$shots"
fi
mkdir -p "$shots"
wine_run="$source/scripts/lib/wine-run.sh"
program="$build/shell/win32/zerocorda.exe"
probe="$build/tests/shell/win32/window_probe.exe"
export ZEROCORDA_WINE_TIMEOUT=120

source "$source/tests/e2e/checks.sh"
value() { sed -n "s/^$1=//p" <<< "$2"; }
probe() { "$wine_run" "$probe" "$@" | tr -d '\r'; }
# Waits until `probe $1` succeeds, and prints what it printed.
await() {
  local report
  for _ in $(seq 100); do
    if report=$(probe "$1"); then
      printf '%s\n' "$report"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
keys() { xdotool key --delay 60 "$@"; }
text() { xdotool type --delay 60 -- "$1"; }

# The top-level X window named $1 that is more than the task-list window's single pixel.
window_named() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2> /dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" -gt 1 ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# Where the program places its controls on this screen, as "left top right bottom".
placement=$(probe placement)
edge() {  # edge <control> <1..4>: one of its client coordinates
  value "$1" "$placement" | cut -d' ' -f"$2"
}
echo "face: $(value face "$placement"), \"0\" measures $(value measured_text_height "$placement") px"

# What a Windows system gives the window: the layout's face (MS Sans Serif) and Marlett, which
# draws the caption buttons' glyphs; "0" measures 16 pixels in the window's font, as designed, so
# nothing is scaled. (Every font asks for bold and the system reports weight 700 whatever it
# draws, so the weight is printed, not checked.)
check "the layout's face on this system" "MS Sans Serif" "$(value face "$placement")"
check "\"0\" in the window's font (16: the layout is not scaled)" 16 \
  "$(value measured_text_height "$placement")"
check "Marlett, the caption buttons' face" yes "$(value marlett "$placement")"
echo "fonts (face,weight,character height given,asked):" \
  "$(sed -n 's/^[A-Za-z]*[0-9]*_font=//p' <<< "$placement" | sort | uniq -c |
    sed 's/^ *\([0-9]*\) \(.*\)/\2 for \1 controls/' | paste -sd';' -)"
# Each control's font at the character height asked: a face of fixed sizes, as a bitmap MS Sans
# Serif, gives its nearest smaller size where it lacks one.
for name in $(sed -n 's/^\([A-Za-z]*[0-9]*\)_font=.*/\1/p' <<< "$placement"); do
  IFS=, read -r face _ realised asked <<< "$(value "${name}_font" "$placement")"
  check "$name's font: $face with characters of the $asked pixels asked" "$asked" "$realised"
done

# The Linux window on this same screen, for the comparison below: shown and ended before the
# program starts.
linux_probe=${ZEROCORDA_LINUX_WINDOW_PROBE:-$source/build/tests/e2e/qt_window_probe}
linux=""
if [ -x "$linux_probe" ]; then
  linux=$(XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} "$linux_probe" 2> /dev/null)
  check "the Linux window's probe ($linux_probe) ran" yes "$([ -n "$linux" ] && echo yes || echo no)"
else
  echo "NOT RUN: the comparison with the Linux window: no qt_window_probe of a native build" \
    "(set ZEROCORDA_LINUX_WINDOW_PROBE)"
fi

# The colour of a point of the client area in the screenshot.
pixel() {
  local x=$((client_x + $1)) y=$((client_y + $2))
  convert "$shots/window.png" -format \
    "%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)]" info:
}

ZEROCORDA_WINE_LOCALE=C "$wine_run" "$program" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT
main=$(window_named '^Zerocorda$')
sleep 1  # the first paint
eval "$(xdotool getwindowgeometry --shell "$main")"
check "window position" "373,109" "$X,$Y"
check "window size (outer frame)" "599x578" "${WIDTH}x$HEIGHT"
window=$(await window)
read -r client_x client_y _ <<< "$(value client "$window")"

# Control by control against the Linux window: the labels where the window paints them (the
# placement), the edit boxes and buttons where their windows are: each edge within 1 pixel (the
# size of a label that its text widens and of an edit box follows its font's). The table goes to
# layout-vs-linux.txt beside the screenshots.
largest_difference() {  # largest_difference "<l t r b>" "<l t r b>"
  local -a a b
  read -ra a <<< "$1"
  read -ra b <<< "$2"
  local i d largest=0
  for i in 0 1 2 3; do
    d=$((a[i] - b[i]))
    d=${d#-}
    if [ "$d" -gt "$largest" ]; then largest=$d; fi
  done
  echo "$largest"
}
if [ -n "$linux" ]; then
  printf '%-8s %-19s %-19s %s\n' control wine Linux "largest difference (px)" \
    > "$shots/layout-vs-linux.txt"
  for name in $(sed -n 's/^\([A-Za-z]*[0-9]*\)=[-0-9 ]*$/\1/p' <<< "$placement"); do
    [ "$name" = frame ] && continue
    if [[ $name == Label* ]]; then ours=$(value "$name" "$placement"); else ours=$(value "$name" "$window"); fi
    theirs=$(value "$name" "$linux")
    difference=$(largest_difference "$ours" "$theirs")
    printf '%-8s %-19s %-19s %s\n' "$name" "$ours" "$theirs" "$difference" \
      >> "$shots/layout-vs-linux.txt"
    check "$name within 1 px of the Linux window's ($theirs)" "yes" \
      "$([ "$difference" -le 1 ] && echo yes || echo "no: $ours, off by $difference px")"
  done
fi
app=""
for id in $(xdotool search --name '^zerocorda$'); do
  if [ "$(xdotool getwindowname "$id")" = zerocorda ]; then app=$id; fi
done
check "task-list window's title (from zerocorda.exe)" zerocorda \
  "$([ -n "$app" ] && xdotool getwindowname "$app")"

# The caret starts in "a=" (Edit1); the rest by Tab in tab order.
text 0                           # a
keys Tab Tab Tab Tab Tab && text 2  # Edit2, ESCI, Calcola, N° cicli, b
keys Tab Tab Tab Tab && text 1   # c(5), c(4), c(3), c(2)
keys Tab Tab && text -2          # c(1), c(0)
keys Tab && text 1               # Scegli [1]-[2]
xdotool mousemove --sync $((client_x + ($(edge Button2 1) + $(edge Button2 3)) / 2)) \
  $((client_y + ($(edge Button2 2) + $(edge Button2 4)) / 2)) click 1
sleep 1
import -window root "$shots/window.png"
window=$(probe window)
check "X=" "1.4142135623731" "$(value Edit2_text "$window")"
check "N° cicli=" "22" "$(value Edit3_text "$window")"
# Entered by Shift+Tab from "Calcola" past "ESCI", the box has its whole text selected.
xclip -selection clipboard < /dev/null
keys shift+Tab shift+Tab ctrl+c
copied=""
for _ in $(seq 50); do
  copied=$(xclip -o -selection clipboard 2> /dev/null || true)
  [ -n "$copied" ] && break
  sleep 0.1
done
check "X= copied after Shift+Tab selected it" "1.4142135623731" "$copied"

# Bottom-right corners of label boxes, where no text reaches.
corner() { pixel $(($(edge "$1" 3) - 1)) $(($(edge "$1" 4) - 1)); }
check "Label1 background (clSilver)" "192,192,192" "$(corner Label1)"
check "Label6 background (clBlack)" "0,0,0" "$(corner Label6)"
check "Label9 background (clAqua)" "0,255,255" "$(corner Label9)"
check "Label17 background (clSilver)" "192,192,192" "$(corner Label17)"
check "Label3 background (clAqua)" "0,255,255" "$(corner Label3)"
check "client background (clActiveCaption)" "$(value active_caption "$placement")" "$(pixel 5 5)"
client_width=$(($(value client "$window" | cut -d' ' -f3) - client_x))
client_height=$(($(value client "$window" | cut -d' ' -f4) - client_y))
check "client background beyond the controls" "$(value active_caption "$placement")" \
  "$(pixel $((client_width - 5)) $((client_height - 5)))"
# Label7 reaches under Edit5 by one column: the edit box covers it.
edit5_middle=$((($(edge Edit5 2) + $(edge Edit5 4)) / 2))
check "Label7 beside Edit5 (clSilver)" "192,192,192" \
  "$(pixel $(($(edge Edit5 1) - 1)) "$edit5_middle")"
check "Edit5 over Label7's last column" no \
  "$([ "$(pixel "$(edge Edit5 1)" "$edit5_middle")" == "192,192,192" ] && echo yes || echo no)"

# A text that is no number: Shift+Tab to "a=", type over it, Enter on "Calcola".
keys shift+Tab && text abc && keys Tab Tab Tab Return
box=$(await box)
import -window root "$shots/window-error-box.png"
check "error box caption (the title)" zerocorda "$(value caption "$box")"
check "error box text" "'abc' is not a valid floating point value." "$(value text "$box")"
check "main window disabled while the box is open" 0 "$(value enabled "$(probe window)")"
xdotool mousemove --sync $((client_x + $(edge Button1 1) + 10)) $((client_y + $(edge Button1 2) + 10)) click 1
sleep 0.5
check "a click on ESCI while the box is open does nothing" running \
  "$(kill -0 "$pid" 2> /dev/null && echo running || echo ended)"
keys Return
sleep 0.5
window=$(probe window)
check "the box closed, the window enabled again" 1 "$(value enabled "$window")"
check "X= kept after the error" "1.4142135623731" "$(value Edit2_text "$window")"
xdotool mousemove --sync $((client_x + $(edge Button1 1) + 10)) $((client_y + $(edge Button1 2) + 10)) click 1
status=0
wait "$pid" || status=$?
check "exit code after ESCI" 0 "$status"

# With the system locale Italian, numbers are read and shown with a comma; all by keyboard.
ZEROCORDA_WINE_LOCALE=it_IT.UTF-8 "$wine_run" "$program" &
pid=$!
window_named '^Zerocorda$' > /dev/null
sleep 1
text 0 && keys Tab Tab Tab Tab Tab && text 2 && keys Tab Tab Tab Tab && text 1
keys Tab Tab && text -2 && keys Tab && text 1
keys Tab Tab Tab Tab Return  # Edit1, Edit2, ESCI, Calcola: Enter
sleep 1
import -window root "$shots/window-italian.png"
window=$(probe window)
check "X= with the Italian system locale" "1,4142135623731" "$(value Edit2_text "$window")"
keys shift+Tab Return  # ESCI: Enter
status=0
wait "$pid" || status=$?
trap - EXIT
check "exit code after Enter on ESCI" 0 "$status"

echo "screenshots: $shots/window.png, $shots/window-error-box.png, $shots/window-italian.png"
[ "$failures" -eq 0 ]
