#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Quillmere in a Wayland session: a private weston with XWayland stands for the desktop. The
# program is started the way a Wayland session starts it (WAYLAND_DISPLAY and DISPLAY set, no
# QT_QPA_PLATFORM) and must come up as an X window on XWayland, where X drag and drop and
# window placement work as the program needs. With a drag source and a WAV maker given, a file
# is dragged onto it from another X program.
#   xserver.sh 1280x1024x24 bash wayland_e2e.sh PROGRAM [DRAG_SOURCE MAKE_WAV]
# Weston runs nested in the outer X server (its x11 backend), not headless: the headless
# backend has no pointer, and XWayland 22 aborts when XTEST moves a pointer it does not have.
# Nested, the outer server's pointer (moved with xdotool there) is weston's seat, so input
# reaches XWayland the way a real compositor delivers it.
set -euo pipefail
program=$1 drag_source=${2:-} make_wav=${3:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "wayland: $*" >&2
  echo "--- weston's log:" >&2
  tail -n 20 "$work/weston.log" >&2 || true
  echo "--- the program's output:" >&2
  cat "$work/program.log" >&2 || true
  exit 1
}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v weston >/dev/null && command -v Xwayland >/dev/null ||
  fail "weston and Xwayland are needed (scripts/install-deps)"
outer=${DISPLAY:-}
[ -n "$outer" ] || fail "run under an X server (xserver.sh): weston is nested in it"

# A runtime folder of our own, as a session's: weston's socket goes there.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=wayland-quillmere
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Without a window manager on the outer server, weston's window sits at 0,0: a point on the
# outer screen is the same point on weston's output. The outer screen must be larger, so that
# the pointer can leave weston's window and enter it again (see onto_source).
eval "$(DISPLAY=$outer xdotool getdisplaygeometry --shell | sed 's/^/OUTER_/')"
[ "$OUTER_WIDTH" -gt 800 ] && [ "$OUTER_HEIGHT" -gt 600 ] ||
  fail "the outer screen must be larger than 800x600 (xserver.sh 1280x1024x24)"
outside="$((OUTER_WIDTH - 1)) $((OUTER_HEIGHT - 1))"
DISPLAY=$outer xdotool mousemove $outside
DISPLAY=$outer weston --backend=x11-backend.so --xwayland --socket="$socket" --idle-time=0 \
  --width=800 --height=600 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
wait_for 20 grep -q 'xserver listening on display' "$work/weston.log" || fail "weston did not start"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "no Wayland socket"
echo "wayland: weston runs, XWayland on $display"

session=(env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display"
  XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR")
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME" "$work/app" "$work/music"
# A portable copy (a Quillmere.ini beside it) keeps its settings beside itself: give it a
# folder of its own.
cp "$program" "$work/app/program"
: >"$work/app/Quillmere.ini"
"${session[@]}" "$work/app/program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
x() { DISPLAY=$display "$@"; }
pointer() { DISPLAY=$outer xdotool "$@"; }
if ! wait_for 20 x xdotool search --onlyvisible --name '^Quillmere$'; then
  kill -0 "$app" 2>/dev/null || fail "the program ended"
  fail "no X window on XWayland: the program runs as a native Wayland client"
fi
window=$(x xdotool search --onlyvisible --name '^Quillmere$' | head -n 1)
eval "$(x xdotool getwindowgeometry --shell "$window")"
echo "wayland: the program is an X window on XWayland at $X,$Y (${WIDTH}x$HEIGHT)"
[ -n "$drag_source" ] || {
  echo "1 passed, 0 failed"
  exit 0
}

# A real XDND drag from another X program onto the window, by XTEST pointer input.
"$make_wav" "$work/music/drop me.wav" 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$drag_source" 600 400 "$work/music/drop me.wav" \
  >"$work/drag.out" 2>"$work/drag.err" &
pids+=($!)
wait_for 10 x xdotool search --onlyvisible --name '^drag source$' || fail "the drag source did not open"
source=$(x xdotool search --onlyvisible --name '^drag source$' | head -n 1)
# Pointer input goes through weston, and weston may still be placing the new window: aim at
# where the source is now, and press only once XWayland has the pointer over it. Weston's x11
# backend takes pointer motion only after the pointer has entered its window; an enter can be
# missed (the pointer was already there when the window mapped), so every try comes in from
# outside weston's window.
onto_source() {
  eval "$(x xdotool getwindowgeometry --shell "$source" | sed 's/^/SRC_/')"
  pointer mousemove $outside
  pointer mousemove $((SRC_X + 50)) $((SRC_Y + 50))
  x xdotool getmouselocation --shell | grep -qx "WINDOW=$source"
}
wait_for 10 onto_source || fail "the pointer did not reach the drag source"
tx=$((X + WIDTH / 2)) ty=$((Y + HEIGHT / 2))
pointer mousedown 1
# During the drag XWayland may report the pointer elsewhere (the drag's own window), so the
# source says when the target has accepted the drag: the release comes after that. Each move
# is a new position for the target to answer.
over_target() {
  pointer mousemove "$tx" "$ty" mousemove $((tx + 1)) "$ty"
  grep -qx accepted "$work/drag.out"
}
wait_for 10 over_target || fail "the window did not accept the drag: $(cat "$work/drag.out")"
pointer mouseup 1
wait_for 10 grep -qxE 'dropped|refused' "$work/drag.out" || fail "the drag did not end"
grep -qx dropped "$work/drag.out" || fail "the drop was refused: $(cat "$work/drag.out")"
wait_for 30 test -s "$work/music/drop me.wv" || fail "the dropped file was not converted"
echo "wayland: a drag from another X program converted the file"
echo "1 passed, 0 failed"
