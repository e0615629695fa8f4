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
accessibility_pids=()
cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  kill "${accessibility_pids[@]}" 2>/dev/null || true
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
shot() {  # name, geometry: once what it shows has painted
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  settled_shot "$2" "$shots/$1.png"
}

# A portable copy (a Quillmere.ini beside it) keeps its settings beside itself: give it a
# folder of its own.
mkdir -p "$work/app" "$work/music"
cp "$quillmere" "$work/app/quillmere"
: >"$work/app/Quillmere.ini"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The question's buttons are read as a screen reader reads them.
accessibility_bus "$work/session" || fail "no accessibility bus"
"$make_wav" "$work/music/drop me.wav" 1

"$work/app/quillmere" >"$work/quillmere.log" 2>&1 &
app=$!
wait_for 10 xdotool search --onlyvisible --name '^Quillmere$' || fail "the window did not open"
shot window 200x200+164+75

# A real XDND drag from another program onto the window.
drag_onto_window() {
  local why
  "$drag_source" 500 300 "$1" >"$work/drag.out" 2>"$work/drag.err" &
  why=$(xdnd_drag $! "$work/drag.out" 263 174) || fail "$why"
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
wait_for 10 a11y_focus_is "$app" "push button:Yes" ||
  fail "the question's Yes button does not have the keyboard: $(a11y "$app" focused 2>&1)"
eval "$(xdotool getwindowgeometry --shell "$batch")"
[ "$Y" -ge 234 ] || fail "the batch window covers the drop window (at $X,$Y)"
shot question "${WIDTH}x${HEIGHT}+${X}+${Y}"
xdotool key Tab space
wait_for 10 xdotool search --onlyvisible --name '^Quillmere – Ended' || fail "the batch did not end"
shot failed 800x600+0+0
[ "$(xdotool search --onlyvisible --name '^Quillmere$' | wc -l)" -eq 1 ] ||
  fail "a notice came after No, which kept the file"
xdotool windowclose "$batch" 2>/dev/null || true
[ "$(md5sum <"$work/music/drop me.wv")" = "$before" ] || fail "the refused overwrite changed the file"
[ -f "$work/music/drop me.wav" ] || fail "the source is gone"
echo "e2e: the overwrite question reached the batch window and a no kept everything"

# The menu opens where the right button is released. A menu and its submenu are windows of
# their own: the keys go to them once they are there.
windows=$(windows_of "$app")
menus_open() { [ "$(windows_of "$app")" -eq $((windows + $1)) ]; }
xdotool mousemove 263 174 click 3
wait_for 10 menus_open 1 || fail "the menu did not open"
xdotool key Down Down Right  # "Lossless Modes" (after "Add Files..."): its submenu opens
wait_for 10 menus_open 2 || fail "the submenu did not open"
shot menu 420x300+164+75
xdotool key Escape
wait_for 10 menus_open 1 || fail "Escape did not close the submenu"
xdotool key Escape
wait_for 10 menus_open 0 || fail "Escape did not close the menu"

# The access keys open "Options", its "Mode" and then its "Extra Processing": a screen reader
# hears their toggles and radio items as such, each with its mark.
a11y "$app" menu "Stay On Top" "Off" >"$work/menu-items.txt" 2>&1 &
listener=$!
wait_for 10 grep -qx listening "$work/menu-items.txt" || fail "no listener on the accessibility bus"
xdotool mousemove 263 174 click 3
wait_for 10 menus_open 1 || fail "the menu did not open for its access keys"
xdotool key o
wait_for 10 menus_open 2 || fail "the access key o did not open Options"
xdotool key m
wait_for 10 menus_open 3 || fail "the access key m did not open Mode"
shot menu-mode 600x400+164+75
xdotool key Escape
wait_for 10 menus_open 2 || fail "Escape did not close Mode"
xdotool key e
wait "$listener" || fail "the menu's items did not reach the accessibility bus: $(cat "$work/menu-items.txt")"
for item in "check box:Stay On Top:checked" "check box:Minimize DOS Window:not checked" \
  "radio button:Off:checked" "radio button:1:not checked"; do
  grep -qxF "$item" "$work/menu-items.txt" ||
    fail "a screen reader does not get \"$item\" but: $(cat "$work/menu-items.txt")"
done
xdotool key Escape Escape Escape
wait_for 10 menus_open 0 || fail "Escape did not close the menus"
echo "e2e: the menu's access keys open it; its toggles and radio items are heard with their marks"

# "About" shows the about box; its default button closes it.
xdotool mousemove 263 174 click 3
wait_for 10 menus_open 1 || fail "the menu did not open again"
xdotool key Up Up Return  # from the bottom: "Exit", then "About"
wait_for 10 xdotool search --onlyvisible --name '^About Quillmere$' || fail "the about box did not open"
about=$(xdotool search --onlyvisible --name '^About Quillmere$' | head -n 1)
if [ -n "$shots" ]; then
  eval "$(xdotool getwindowgeometry --shell "$about")"
  shot about "${WIDTH}x${HEIGHT}+${X}+${Y}"
fi
wait_for 10 has_focus "$about" || fail "the about box does not have the keyboard"
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^About Quillmere$'" ||
  fail "the about box did not close"

# Dragging with the left button moves the window by as much as the pointer.
drop_window=$(xdotool search --onlyvisible --name '^Quillmere$' | head -n 1)
xdotool mousemove 230 140 mousedown 1
for xy in "240 150" "260 170" "280 190"; do
  xdotool mousemove $xy
done
xdotool mouseup 1
at_moved_place() { xdotool getwindowgeometry "$drop_window" | grep -q 'Position: 254,165 '; }
wait_for 10 at_moved_place || fail "the window did not move with the pointer: $(xdotool getwindowgeometry "$drop_window")"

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
wait_for 10 xdotool search --onlyvisible --name '^Quillmere$' || fail "the window did not open again"
shot window-emf 200x200+164+75
# The end of a desktop session (SIGTERM) ends it as a close does: the settings are saved.
rm -f "$ini"
kill -TERM $app
wait_for 10 bash -c "! kill -0 $app" || fail "SIGTERM did not end the program"
grep -q "^Image=$work/music/sample.emf\$" "$ini" || fail "SIGTERM lost the settings"
echo "e2e: a metafile picture shows; SIGTERM ends the program and keeps its settings"
echo "1 passed, 0 failed"
