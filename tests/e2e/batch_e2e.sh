#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Batches on a real X server with the real wavpack and wvunpack: parallel conversions of a real
# drag of many files, one target spelled two ways, a restore refused because it would take its
# correction file's name, a failed file in the encoder's words and the notice after it, the
# overwrite question answered with a button and once for five files, a folder tree into an output folder, AIFF and DSF restored to their own
# formats, files from the command line, and a second start that hands its file to the running
# window. Runs on an X server (xserver.sh; a screen of at least 1280x1024).
#   batch_e2e.sh QUILLMERE DRAG_SOURCE MAKE_WAV MAKE_DSF CLIPBOARD_TEXT MESSAGE_BOX [SCREENSHOT_DIR]
set -euo pipefail
quillmere=$1 drag_source=$2 make_wav=$3 make_dsf=$4 clipboard_text=$5 message_box=$6 shots=${7:-}

work=$(mktemp -d)
# The batch's question waits for the user: its window's title says so.
asks() { [ -n "$(xdotool search --onlyvisible --name '^Quillmere – Waiting for your answer$' 2>/dev/null)" ]; }
app=
accessibility_pids=()
cleanup() {
  [ -n "$app" ] && release_tools && kill "$app" 2>/dev/null
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
  kill "${accessibility_pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/batch-failure.png"
  echo "--- the program's output:" >&2
  cat "$work/quillmere.log" >&2 || true
  exit 1
}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# The bounding box of the given windows, as a crop geometry.
windows_box() {
  local x0=100000 y0=100000 x1=0 y1=0 X Y WIDTH HEIGHT
  for w in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ((X < x0)) && x0=$X
    ((Y < y0)) && y0=$Y
    ((X + WIDTH > x1)) && x1=$((X + WIDTH))
    ((Y + HEIGHT > y1)) && y1=$((Y + HEIGHT))
  done
  echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}
shot() {  # name, then the windows to show, once what they show has painted
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  local name=$1
  shift
  settled_shot "$(windows_box "$@")" "$shots/$name.png"
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# Windows titled exactly "Quillmere": the drop window and any notice box.
titled_quillmere() { visible '^Quillmere$' | wc -l; }
batch_window() { visible '^Quillmere – ' | head -n 1; }
has_window() { [ -n "$(visible "$1")" ]; }
no_batch_window() { ! has_window '^Quillmere – '; }
# The batch window beside the drop window, never under it, and wholly on the 1280x1024 screen.
beside_and_fitted() {
  local X Y WIDTH HEIGHT bx by bw bh
  eval "$(xdotool getwindowgeometry --shell "$1")"
  bx=$X by=$Y bw=$WIDTH bh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$drop_window")"
  ((bx >= 0 && by >= 0 && bx + bw <= 1280 && by + bh <= 1024)) || return 1
  ((bx >= X + WIDTH || bx + bw <= X || by >= Y + HEIGHT || by + bh <= Y))
}
# Every file is there and decodes to what it says it holds. A batch moves an output to its name
# only once it is whole, so the cheap look comes first: polling decodes each file once.
verifies() {
  for f in "$@"; do [ -s "$f" ] || return 1; done
  for f in "$@"; do wvunpack -q -v "$f" || return 1; done
}
tools_running() { ps --ppid "$app" -o comm= | grep -c '^wavpack$'; }
at_least_tools_running() { [ "$(tools_running)" -ge "$1" ]; }
# A batch's tools are held (stopped) as they come, until at least the given number are held at
# once: a held tool cannot end, nor can its batch, so what must happen while a batch runs is
# seen on a machine of any speed. release_tools lets them go on.
tool_pids() { ps --ppid "$app" -o pid=,comm= | awk '$2 == "wavpack" { print $1 }'; }
held_tools() { ps --ppid "$app" -o stat=,comm= | awk '$2 == "wavpack" && $1 ~ /^T/' | wc -l; }
hold_tools() {  # how many
  local pids
  pids=$(tool_pids)
  [ -z "$pids" ] || kill -STOP $pids 2>/dev/null || true
  [ "$(held_tools)" -ge "$1" ]
}
release_tools() {
  local pids
  pids=$(tool_pids)
  [ -z "$pids" ] || kill -CONT $pids 2>/dev/null || true
}
clipboard() { "$clipboard_text" 2>/dev/null; }
no_temporaries() { [ -z "$(find "$@" -name '.*.qm-*')" ]; }
# The user comes to the batch window that asks: its question's Yes button takes the keyboard.
come_to_question() {  # the batch window
  xdotool windowfocus --sync "$1"
  wait_for 20 a11y_focus_is "$app" "push button:Yes" ||
    fail "the question's Yes button does not have the keyboard: $(a11y "$app" focused 2>&1)"
}
# Answers the batch's question with one of its buttons once the batch window has come forward
# with it: Yes has the focus, and No, Yes to All and No to All follow.
answer() {  # yes, no, yes-all or no-all
  wait_for 20 has_window '^Quillmere – ' || fail "no batch window for the question"
  local batch
  batch=$(batch_window)
  # The question leaves the keyboard where it was; its Yes button takes it when the user comes
  # to the window.
  wait_for 20 asks || fail "the batch did not ask its question"
  [ "$(xdotool getwindowfocus 2>/dev/null)" != "$batch" ] || fail "the question took the keyboard"
  come_to_question "$batch"
  case $1 in
    yes) xdotool key space ;;
    no) xdotool key Tab space ;;
    yes-all) xdotool key Tab Tab space ;;
    no-all) xdotool key Tab Tab Tab space ;;
  esac
}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
# The single-instance socket lives here: private to this test.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/app" "$work/music" "$work/out"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The batch window's rows and buttons are read as a screen reader reads them.
accessibility_bus "$work/session" || fail "no accessibility bus"
# A portable copy (its Quillmere.ini beside it, see write_ini) keeps its settings beside
# itself: give it a folder of its own.
cp "$quillmere" "$work/app/quillmere"
ini=$work/app/Quillmere.ini

# The drop window at a known place (the batch window opens below it); the drags come from the
# top right, clear of both.
drop_x=259 drop_y=159
write_ini() {
  printf '[Options]\nLeft=200\nTop=100\n' >"$ini"
  for line in "$@"; do printf '%s\n' "$line" >>"$ini"; done
}
started() {  # after the program was started in the background as $app
  wait_for 30 xdotool search --onlyvisible --name '^Quillmere$' || fail "the window did not open"
  drop_window=$(visible '^Quillmere$' | head -n 1)
}
start() {
  "$work/app/quillmere" "$@" >"$work/quillmere.log" 2>&1 &
  app=$!
  started
}
stop() {
  kill -TERM "$app"
  wait_for 30 bash -c "! kill -0 $app" || fail "the program did not end"
  wait "$app" || true
  app=
}

drags=0
# A real XDND drag of the files from another program onto the drop window. The source stays
# after the drop until the target has the data, as a file manager does; its window goes at
# once, so the next drag does not wait for it.
drag() {
  drags=$((drags + 1))
  local out=$work/drag$drags.out why
  "$drag_source" 1000 20 "$@" >"$out" 2>"$work/drag.err" &
  why=$(xdnd_drag $! "$out" "$drop_x" "$drop_y") || fail "$why"
}

# --- Files from the command line: the started program converts a file and a folder's files.
write_ini Parallel=1 'Mode=-hh -x6'
mkdir -p "$work/cli/dir"
"$make_wav" "$work/cli/a.wav" 1
"$make_wav" "$work/cli/dir/one.wav" 1
"$make_wav" "$work/cli/dir/two.wav" 1
(cd "$work/cli" && exec "$work/app/quillmere" a.wav dir/ >"$work/quillmere.log" 2>&1) &
app=$!
started
wait_for 60 verifies "$work/cli/a.wv" "$work/cli/dir/one.wv" "$work/cli/dir/two.wv" ||
  fail "the files from the command line were not converted"
wait_for 30 no_batch_window || fail "the batch window stayed open after a batch that succeeded"
echo "e2e: quillmere a.wav dir/ converted the file and the folder's files"

# --- Parallel conversions: 20 files in one real drag, one tool per core at once.
cores=$(getconf _NPROCESSORS_ONLN)
((cores > 2)) && cores=2
many=()
for i in $(seq -w 1 20); do
  "$make_wav" "$work/music/many$i.wav" 0.5
  many+=("$work/music/many$i.wav")
done
drag "${many[@]}"
wait_for 60 hold_tools "$cores" || fail "never $cores tools at once with Parallel=1"
wait_for 20 has_window '^Quillmere – ' || fail "no batch window while the batch runs"
# The rows and bars follow within a refresh.
wait_for 20 a11y "$app" cell Files State 0 || fail "the batch window shows no rows"
# Its time left goes on changing: taken as it is.
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -window root -crop "$(windows_box "$(batch_window)" "$drop_window")" +repage \
    "$shots/batch-running.png"
fi
beside_and_fitted "$(batch_window)" || fail "the batch window is under the drop window or off the screen"
release_tools
wait_for 300 verifies "${many[@]/%.wav/.wv}" || fail "not all 20 files were converted"
wait_for 30 no_batch_window || fail "the batch window stayed open after a batch that succeeded"
echo "e2e: 20 dropped files converted, $cores at once, and each verifies"

# --- One target however it is spelled: in/x.wav and alias/x.aif (alias links to in) both make
# in/x.wv. With Parallel on they never run at once: the second finds the first one's output
# and asks; No keeps it.
mkdir -p "$work/music/in"
ln -s in "$work/music/alias"
"$make_wav" "$work/music/in/x.wav" 1
sox -n -r 44100 -c 2 -b 16 "$work/music/in/x.aif" synth 1 sine 330
drag "$work/music/in/x.wav" "$work/music/alias/x.aif"
# The second asks once the first has written x.wv.
wait_for 60 verifies "$work/music/in/x.wv" || fail "in/x.wav was not converted"
wait_for 60 bash -c "[ \$(ps --ppid $app -o comm= | grep -c '^wavpack\$') -eq 0 ]" ||
  fail "a tool still runs"
answer no
wait_for 60 has_window '^Quillmere – Ended$' || fail "the batch with the alias did not end"
verifies "$work/music/in/x.wv" || fail "x.wv from two spellings of one target does not verify"
wvunpack -q -y "$work/music/in/x.wv" -o "$work/restored-x.wav"
cmp "$work/restored-x.wav" "$work/music/in/x.wav" || fail "x.wv is not the first file's"
no_temporaries "$work/music" || fail "temporary files were left: $(find "$work/music" -name '.*')"
echo "e2e: in/x.wav and alias/x.aif wrote one x.wv, one after the other; No kept it"

# --- A .wv made from an AIFF named s.wvc restores to s.wvc, its own correction file's name:
# refused, and told in the batch window; no box repeats it while that window is on screen.
xdotool windowfocus --sync "$(batch_window)" key Escape
wait_for 20 no_batch_window || fail "Escape did not close the ended batch's window"
mkdir -p "$work/music/c"
cp "$work/music/in/x.aif" "$work/music/c/s.wvc"
wavpack -q -y "$work/music/c/s.wvc" -o "$work/music/c/s.wv"
before=$(md5sum "$work/music/c/s.wv" "$work/music/c/s.wvc")
drag "$work/music/c/s.wv"
wait_for 60 has_window '^Quillmere – Ended$' || fail "the refused restore's batch did not end"
[ "$(md5sum "$work/music/c/s.wv" "$work/music/c/s.wvc")" = "$before" ] ||
  fail "the refused restore changed its source or the correction file's name"
[ "$(titled_quillmere)" -eq 1 ] || fail "a notice repeated what the batch window shows"
echo "e2e: a restore onto the source's correction file name was refused, both files kept"

# --- A second start while a batch runs hands its file over and ends; the file joins the
# queue after the running batch, which is held until the second start has ended.
slow=()
for i in 1 2 3; do
  "$make_wav" "$work/music/slow$i.wav" 0.5
  slow+=("$work/music/slow$i.wav")
done
"$make_wav" "$work/music/b.wav" 1
drag "${slow[@]}"
wait_for 60 hold_tools 1 || fail "the slow batch did not start"
(cd "$work/music" && timeout 60 "$work/app/quillmere" b.wav >"$work/second.log" 2>&1) ||
  fail "the second start did not end with 0 (status $?): $(cat "$work/second.log")"
at_least_tools_running 1 || fail "the slow batch ended before the second start"
release_tools
[ "$(titled_quillmere)" -eq 1 ] || fail "more than one drop window: $(visible '^Quillmere$')"
wait_for 300 verifies "$work/music/b.wv" || fail "the handed-over file was not converted"
verifies "${slow[@]/%.wav/.wv}" || fail "the running batch did not finish"
latest=$(stat -c '%.9Y' "${slow[@]/%.wav/.wv}" | sort -n | tail -n 1)
made=$(stat -c '%.9Y' "$work/music/b.wv")
awk -v a="$made" -v b="$latest" 'BEGIN { exit !(a > b) }' ||
  fail "b.wv was made before the running batch ended ($made <= $latest)"
[ "$(titled_quillmere)" -eq 1 ] || fail "more than one drop window after the hand-over"
echo "e2e: a second start handed b.wav to the running window and ended; it ran after the batch"
wait_for 30 no_batch_window || fail "the batch window stayed open"
stop

# --- With an output folder: the overwrite question answered with the Yes button.
write_ini "OutputDir=$work/out"
start
"$make_wav" "$work/music/q.wav" 1
printf 'an older file of that name\n' >"$work/out/q.wv"
drag "$work/music/q.wav"
wait_for 20 has_window '^Quillmere – ' || fail "no batch window for the question"
batch=$(batch_window)
# The batch window asks not to be activated (a user time of 0) and the question leaves the
# keyboard where it was: its Yes button takes it when the user comes to the window.
xprop -id "$batch" _NET_WM_USER_TIME | grep -q '= 0$' ||
  fail "the batch window asks to take the keyboard when it opens"
wait_for 20 asks || fail "the batch did not ask its question"
[ "$(xdotool getwindowfocus 2>/dev/null)" != "$batch" ] || fail "the question took the keyboard"
come_to_question "$batch"
shot batch-question "$batch" "$drop_window"
# The question's Yes button has the focus.
xdotool key space
wait_for 30 verifies "$work/out/q.wv" || fail "Yes did not overwrite the file"
wait_for 30 no_batch_window || fail "the batch window stayed open after the overwrite"
echo "e2e: the Yes button in the batch window answered the overwrite question"

# The batch window opens minimized from here on: the end of a batch whose window is not on
# screen is told in a notice.
stop
write_ini "OutputDir=$work/out" "Minimize=1"
start

# --- A failed file: the batch goes on, its window stays open and says so, one notice follows.
head -c 4096 /dev/urandom >"$work/music/x.wav"
"$make_wav" "$work/music/good1.wav" 1
"$make_wav" "$work/music/good2.wav" 1
drag "$work/music/x.wav" "$work/music/good1.wav" "$work/music/good2.wav"
wait_for 60 has_window '^Quillmere – Ended$' || fail "the batch window did not stay open"
wait_for 20 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmere\$' | wc -l) -eq 2 ]" ||
  fail "no notice after the failed file"
batch=$(batch_window)
notice=$(visible '^Quillmere$' | grep -vx "$drop_window" | head -n 1)
shot batch-failed "$batch" "$notice" "$drop_window"
verifies "$work/out/good1.wv" "$work/out/good2.wv" || fail "the good files were not converted"
[ ! -e "$work/out/x.wv" ] || fail "the failed file left an output"
# The notice says "Encoding failed!" and the file with the encoder's own words: it looks
# exactly like such a box of another program (the same title too, since a message box is at
# least as wide as its title).
words=$( (wavpack -y "$work/music/x.wav" -o "$work/scratch.wv" 2>&1 || true) | tr '\r' '\n' |
  sed 's/ *$//' | grep -v '^$' | tail -n 1)
[ -n "$words" ] || fail "the encoder said nothing about x.wav"
"$message_box" 20 20 Quillmere "Encoding failed!"$'\n'"x.wav: $words" "Show Details" \
  >"$work/reference.log" 2>&1 &
reference=$!
wait_for 20 bash -c "xdotool search --onlyvisible --pid $reference" ||
  fail "the reference box did not open: $(cat "$work/reference.log")"
reference_box=$(xdotool search --onlyvisible --pid "$reference" | head -n 1)
looks_alike() {
  xdotool windowfocus --sync "$notice"
  import -window root -crop "$(windows_box "$notice")" +repage "$work/notice.png"
  xdotool windowfocus --sync "$reference_box"
  import -window root -crop "$(windows_box "$reference_box")" +repage "$work/reference.png"
  [ "$(compare -metric AE "$work/notice.png" "$work/reference.png" null: 2>&1)" = 0 ]
}
if ! wait_for 20 looks_alike; then
  [ -n "$shots" ] && cp "$work/notice.png" "$work/reference.png" "$shots/"
  fail "the notice does not look as one that says 'Encoding failed!' and '$words' (notice.png, reference.png)"
fi
kill "$reference"
wait "$reference" || true
wait_for 20 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmere\$' | wc -l) -eq 2 ]" ||
  fail "the reference box did not close"
# The list copies its current cell: click the first row's state, where the list says that cell
# is (its place follows the font), then walk down. The clipboard is read once it holds what
# the list says the current cell holds.
xdotool windowfocus --sync "$batch"
state_cell() { a11y "$app" cell Files State "$1"; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
states=()
for row in 0 1 2; do
  wait_for 10 state_cell $row ||
    fail "the batch window has no row $row: $(state_cell $row 2>&1 >/dev/null)"
  cell=$(state_cell $row)
  if [ $row -eq 0 ]; then
    read -r x y width height <<<"${cell%%$'\t'*}"
    xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 1 key ctrl+c
  else
    xdotool key Down ctrl+c
  fi
  wait_for 10 clipboard_holds "${cell#*$'\t'}"
  states+=("$(clipboard)")
done
# The row names its file by its name in the encoder's words too: the tooltip has the path.
[ "${states[0]}" = "Failed: ${words//"$work/music/"/}" ] ||
  fail "x.wav's row says '${states[0]}', not the encoder's words"
[ "${states[1]}" = Done ] && [ "${states[2]}" = Done ] ||
  fail "the good files' rows say '${states[1]}', '${states[2]}'"
echo "e2e: the failed file shows as '${states[0]}' in the ended batch window;" \
  "the notice says 'Encoding failed!' and why"

# --- A folder tree into the output folder, while the notice is still open: it holds nothing
# up (the clicks and keys in the batch window above came through while it was open, too).
mkdir -p "$work/music/Album/CD1" "$work/music/Album/CD2"
"$make_wav" "$work/music/Album/CD1/01.wav" 1
"$make_wav" "$work/music/Album/CD2/01.wav" 1
"$make_wav" "$work/music/Album/.x.wav" 1
printf 'liner notes\n' >"$work/music/Album/notes.txt"
drag "$work/music/Album"
wait_for 60 verifies "$work/out/Album/CD1/01.wv" "$work/out/Album/CD2/01.wv" ||
  fail "the folder's files were not converted into the output folder"
wait_for 30 no_batch_window || fail "the batch window stayed open after the folder"
found=$(cd "$work/out/Album" && find . -type f | sort | tr '\n' ' ')
[ "$found" = "./CD1/01.wv ./CD2/01.wv " ] || fail "the output folder holds: $found"
[ -z "$(find "$work/music/Album" -name '*.wv')" ] || fail "outputs were written beside the sources"
[ "$(titled_quillmere)" -eq 2 ] || fail "the notice went away"
xdotool windowfocus --sync "$notice" key Return
wait_for 20 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmere\$' | wc -l) -eq 1 ]" ||
  fail "the notice did not close"
echo "e2e: a dropped folder tree kept its structure in the output folder, without hidden files"
stop
write_ini "OutputDir=$work/out"
start

# --- Five files whose outputs exist: one answer for all of them, and no tool ever asks.
five=()
for i in 1 2 3 4 5; do
  "$make_wav" "$work/music/e$i.wav" 1
  printf 'an older file\n' >"$work/out/e$i.wv"
  five+=("$work/music/e$i.wav")
done
drag "${five[@]}"
answer yes-all
wait_for 60 verifies "$work"/out/e{1,2,3,4,5}.wv || fail "Yes to All did not replace every output"
wait_for 30 no_batch_window || fail "the batch window stayed open after Yes to All"
for i in 1 2 3 4 5; do printf 'keep me\n' >"$work/out/e$i.wv"; done
drag "${five[@]}"
answer no-all
wait_for 60 has_window '^Quillmere – Ended$' || fail "No to All did not end the batch"
for i in 1 2 3 4 5; do
  [ "$(cat "$work/out/e$i.wv")" = "keep me" ] || fail "No to All replaced e$i.wv"
done
[ "$(titled_quillmere)" -eq 1 ] || fail "No to All brought up a failure notice"
no_temporaries "$work/out" "$work/music" || fail "temporary files were left"
echo "e2e: five existing outputs: Yes to All replaced them all, No to All kept them all"

# --- AIFF and DSF keep their format: compressed, then restored into the output folder.
sox -n -r 44100 -c 2 -b 16 "$work/music/tone.aif" synth 2 sine 440 sine 660
"$make_dsf" "$work/music/dsd.dsf" 16
drag "$work/music/tone.aif" "$work/music/dsd.dsf"
wait_for 60 verifies "$work/out/tone.wv" "$work/out/dsd.wv" ||
  fail "AIFF and DSF were not compressed"
wait_for 30 no_batch_window || fail "the batch window stayed open after compressing"
mkdir -p "$work/music/restore"
mv "$work/out/tone.wv" "$work/out/dsd.wv" "$work/music/restore/"
drag "$work/music/restore/tone.wv" "$work/music/restore/dsd.wv"
wait_for 60 test -s "$work/out/tone.aif" -a -s "$work/out/dsd.dsf" ||
  fail "the .wv files were not restored as AIFF and DSF: $(ls "$work/out")"
wait_for 30 no_batch_window || fail "the batch window stayed open after restoring"
cmp "$work/music/tone.aif" "$work/out/tone.aif" || fail "the AIFF did not come back as it was"
cmp "$work/music/dsd.dsf" "$work/out/dsd.dsf" || fail "the DSF did not come back as it was"
echo "e2e: AIFF and DSF restored to their own formats, byte for byte"
stop
echo "1 passed, 0 failed"
