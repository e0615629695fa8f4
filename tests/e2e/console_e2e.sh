#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader hears of a tool's console during a real batch: the real wavpack writes
# its percentage many times a second, and the console's text changes at most about once a
# second while a reader listens. Counted over the accessibility bus as a reader gets them.
# Runs on an X server (xserver.sh).
#   console_e2e.sh QUILLMERE MAKE_WAV
set -euo pipefail
quillmere=$1 make_wav=$2

work=$(mktemp -d)
app=
accessibility_pids=()
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
  kill "${accessibility_pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  echo "--- the program's output:" >&2
  cat "$work/quillmere.log" >&2 || true
  exit 1
}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/app" "$work/music"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
accessibility_bus "$work/session" || fail "no accessibility bus"
cp "$quillmere" "$work/app/quillmere"
# A slow lossless mode on a minute of sound: each file's tool runs for seconds and writes its
# percentage several times a second.
printf '[Options]\nLeft=200\nTop=100\nMode=-hh -x3\n' >"$work/app/Quillmere.ini"
# One file: the console shows it whether or not the list has put its current row on it.
"$make_wav" "$work/music/a.wav" 150

(cd "$work/music" && exec "$work/app/quillmere" a.wav >"$work/quillmere.log" 2>&1) &
app=$!
tool_runs() { ps --ppid "$app" -o comm= | grep -q '^wavpack$'; }
wait_for 30 xdotool search --onlyvisible --name '^Quillmere – ' || fail "no batch window"
wait_for 30 tool_runs || fail "no tool started"

# The events of a few seconds of the tool's run: allowed one a second, and a few more for the
# run's start and end (shown at once) and the cap of the console's lines.
seconds=5
heard=$(a11y "$app" text-events "Tool output" "$seconds") || fail "could not listen: $heard"
read -r _ inserted _ removed <<<"$heard"
echo "e2e: in ${seconds} s of the batch the console's text changed: $heard"
((inserted >= 2)) || fail "the console's text did not follow the tool ($heard)"
((inserted <= seconds + 4 && removed <= seconds + 4)) ||
  fail "the console's text changed more than about once a second ($heard in $seconds s)"
tool_runs || echo "e2e: (the tool had ended by the end of the count)"
echo "1 passed, 0 failed"
