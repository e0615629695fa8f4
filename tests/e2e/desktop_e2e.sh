#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Quillmere on a real X server: a real drag of a file from another program, dragging the
# window, the context menu, and quitting with a double-click. Runs on an X server (xserver.sh).
#   desktop_e2e.sh QUILLMERE DRAG_SOURCE MAKE_WAV MAKE_METAFILE [SCREENSHOT_DIR]
set -euo pipefail
quillmere=$1 drag_source=$2 make_wav=$3 make_metafile=$4 shots=${5:-}

work=$(mktemp -d)
# The batch's question waits for the user: its window's title says so.
asks() { [ -n "$(xdotool search --onlyvisible --name '^Quillmere – Waiting for your answer$' 2>/dev/null)" ]; }
cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/failure.png"
  echo "--- the program's output:" >&2
  cat "$work/quillmere.log" >&2
  exit 1
}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
shot() {  # name, geometry
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  import -window root -crop "$2" +repage "$shots/$1.png"
}

# A portable copy (a Quillmere.ini beside it) keeps its settings beside itself: give it a
# folder of its own.
mkdir -p "$work/app" "$work/music"
cp "$quillmere" "$work/app/quillmere"
: >"$work/app/Quillmere.ini"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
"$make_wav" "$work/music/drop me.wav" 1

"$work/app/quillmere" >"$work/quillmere.log" 2>&1 &
app=$!
wait_for 10 xdotool search --name '^Quillmere$' || fail "the window did not open"
sleep 0.5
shot window 200x200+164+75

# A real XDND drag from another program onto the window.
drag_onto_window() {
  "$drag_source" 500 300 "$1" >"$work/drag.out" 2>"$work/drag.err" &
  drag=$!
  wait_for 10 xdotool search --name '^drag source$' || fail "the drag source did not open"
  sleep 0.3
  xdotool mousemove 550 350
  sleep 0.2
  xdotool mousedown 1
  for xy in "520 330" "450 290" "380 240" "300 200" "270 180" "263 174"; do
    sleep 0.1
    xdotool mousemove $xy
  done
  sleep 0.4
  xdotool mouseup 1
  wait_for 10 grep -q . "$work/drag.out" || fail "the drag did not end"
  grep -q dropped "$work/drag.out" || fail "the drop was refused: $(cat "$work/drag.out")"
  wait $drag || true
}
drag_onto_window "$work/music/drop me.wav"
wait_for 20 test -s "$work/music/drop me.wv" || fail "the dropped file was not converted"
wait_for 20 wvunpack -qvv "$work/music/drop me.wv" || fail "the converted file does not verify"
echo "e2e: a real drop converted the file"

# Again: the output exists, so the batch asks before anything is written; its window comes
# forward beside the drop window with the question and its buttons (Yes has the focus), and a
# "No" keeps the existing file: the file is skipped, not failed, and no failure notice comes.
before=$(md5sum <"$work/music/drop me.wv")
drag_onto_window "$work/music/drop me.wav"
wait_for 10 xdotool search --onlyvisible --name '^Quillmere – ' || fail "no batch window"
batch=$(xdotool search --onlyvisible --name '^Quillmere – ' | head -n 1)
# The batch window asks not to be activated (a user time of 0) and the question leaves the
# keyboard where it was: its Yes button takes it when the user comes to the window.
xprop -id "$batch" _NET_WM_USER_TIME | grep -q '= 0$' ||
  fail "the batch window asks to take the keyboard when it opens"
wait_for 10 asks || fail "the batch did not ask its question"
[ "$(xdotool getwindowfocus 2>/dev/null)" != "$batch" ] || fail "the question took the keyboard"
xdotool windowfocus --sync "$batch"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$batch")"
[ "$Y" -ge 234 ] || fail "the batch window covers the drop window (at $X,$Y)"
shot question "${WIDTH}x${HEIGHT}+${X}+${Y}"
xdotool key Tab space
wait_for 10 xdotool search --onlyvisible --name '^Quillmere – Ended' || fail "the batch did not end"
sleep 0.5
shot failed 800x600+0+0
[ "$(xdotool search --onlyvisible --name '^Quillmere$' | wc -l)" -eq 1 ] ||
  fail "a notice came after No, which kept the file"
xdotool windowclose "$batch" 2>/dev/null || true
sleep 0.5
[ "$(md5sum <"$work/music/drop me.wv")" = "$before" ] || fail "the refused overwrite changed the file"
[ -f "$work/music/drop me.wav" ] || fail "the source is gone"
echo "e2e: the overwrite question reached the batch window and a no kept everything"

# The menu opens where the right button is released.
xdotool mousemove 263 174 click 3
sleep 0.6
xdotool key Down Down Right  # "Lossless Modes" (after "Add Files..."): its submenu opens
sleep 0.8
shot menu 420x300+164+75
xdotool key Escape
sleep 0.2
xdotool key Escape
sleep 0.3

# "About" shows the about box; its default button closes it.
xdotool mousemove 263 174 click 3
sleep 0.6
xdotool key Up Up Return  # from the bottom: "Exit", then "About"
wait_for 10 xdotool search --name '^About Quillmere$' || fail "the about box did not open"
sleep 0.5
if [ -n "$shots" ]; then
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name '^About Quillmere$')")"
  shot about "${WIDTH}x${HEIGHT}+${X}+${Y}"
fi
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^About Quillmere$'" ||
  fail "the about box did not close"

# Dragging with the left button moves the window by as much as the pointer.
xdotool mousemove 230 140 mousedown 1
for xy in "240 150" "260 170" "280 190"; do
  sleep 0.1
  xdotool mousemove $xy
done
xdotool mouseup 1
sleep 0.3

# A double-click ends the program, which saves its settings.
xdotool mousemove 300 220 click --repeat 2 --delay 80 1
wait_for 10 bash -c "! kill -0 $app" || fail "the double-click did not end the program"
ini="$work/app/Quillmere.ini"
grep -qx 'Left=254' "$ini" && grep -qx 'Top=165' "$ini" ||
  fail "the settings did not keep the moved position: $(cat "$ini" 2>/dev/null)"
echo "e2e: moved, quit by double-click, settings saved"

# A metafile picture from the settings shows in the window.
"$make_metafile" "$work/music"
printf '[Options]\nImage=%s\n' "$work/music/sample.emf" >"$ini"
"$work/app/quillmere" >"$work/quillmere.log" 2>&1 &
app=$!
wait_for 10 xdotool search --name '^Quillmere$' || fail "the window did not open again"
sleep 0.5
shot window-emf 200x200+164+75
# The end of a desktop session (SIGTERM) ends it as a close does: the settings are saved.
rm -f "$ini"
kill -TERM $app
wait_for 10 bash -c "! kill -0 $app" || fail "SIGTERM did not end the program"
grep -q "^Image=$work/music/sample.emf\$" "$ini" || fail "SIGTERM lost the settings"
echo "e2e: a metafile picture shows; SIGTERM ends the program and keeps its settings"
echo "1 passed, 0 failed"
