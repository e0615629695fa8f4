#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A session's end (SIGTERM) with a settings file that cannot be written: the program must end
# at once with a non-zero status and say why on stderr, never wait on a box nobody will close.
# With a writable file the same signal saves the settings and ends with status 0, also while the
# start-up's error box is open. Mid-batch, with the real encoder and Minimize on, the batch window
# maps iconic, and the signal stops the encoder and leaves neither its output nor a temporary.
#   sigterm_e2e.sh QUILLMERE      (on an X server: xserver.sh)
set -euo pipefail
quillmere=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "sigterm e2e: $*" >&2; cat "$work/err" >&2 2>/dev/null || true; exit 1; }
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

run_and_terminate() {  # settings text, file mode; sets status and elapsed_ms
  rm -rf "$work/app" && mkdir -p "$work/app"
  cp "$quillmere" "$work/app/quillmere"
  printf '%s' "$1" >"$work/app/Quillmere.ini"
  chmod "$2" "$work/app/Quillmere.ini"
  "$work/app/quillmere" 2>"$work/err" &
  local app=$!
  wait_for 20 xdotool search --pid "$app" --name '^Quillmere$' || fail "the window did not open"
  local start=$(date +%s%N)
  kill -TERM "$app"
  status=0
  wait "$app" || status=$?
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
}

run_and_terminate $'[Options]\nLeft=10\nTop=20\nMode=-b384\n' 444
[ "$status" -ne 0 ] || fail "a failed save ended with status 0"
grep -q "Unable to write to $work/app/Quillmere.ini" "$work/err" || fail "no reason on stderr"
[ "$(cat "$work/app/Quillmere.ini")" = $'[Options]\nLeft=10\nTop=20\nMode=-b384' ] ||
  fail "the read-only file changed"
echo "sigterm e2e: read-only settings: status $status after ${elapsed_ms} ms: $(cat "$work/err")"

run_and_terminate $'[Options]\nMode=-b384\n' 644
[ "$status" -eq 0 ] || fail "a clean SIGTERM ended with status $status"
grep -q '^Parallel=0$' "$work/app/Quillmere.ini" || fail "the settings were not saved"
echo "sigterm e2e: writable settings saved, status 0 after ${elapsed_ms} ms"

# A picture that will not load: its error box is open when the session ends.
printf 'BM this is no bitmap' >"$work/bad.bmp"
start_and_wait() {  # settings text, then what must come true before the signal
  local settings=$1
  shift
  rm -rf "$work/app" && mkdir -p "$work/app"
  cp "$quillmere" "$work/app/quillmere"
  printf '%s' "$settings" >"$work/app/Quillmere.ini"
  "$work/app/quillmere" "${files[@]}" 2>"$work/err" &
  app=$!
  wait_for 30 "$@" || fail "the program did not get there: $*"
}
two_windows() { [ "$(xdotool search --all --pid "$app" --name '^Quillmere$' | wc -l)" -ge 2 ]; }
files=()
start_and_wait $'[Options]\nImage='"$work"$'/bad.bmp\n' two_windows
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM with the error box open ended with status $status"
grep -q '^Parallel=0$' "$work/app/Quillmere.ini" || fail "the settings were not saved with the box open"
echo "sigterm e2e: error box open: saved, status 0"

# A WAV of noise that the encoder takes seconds over at its slowest.
make_noise_wav() {  # path, seconds
  local bytes=$(($2 * 44100 * 4))
  le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
    $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
  {
    printf 'RIFF'; printf "$(le32 $((bytes + 36)))"; printf 'WAVEfmt '
    printf "$(le32 16)"'\x01\x00\x02\x00'"$(le32 44100)$(le32 176400)"'\x04\x00\x10\x00'
    printf 'data'; printf "$(le32 "$bytes")"
    head -c "$bytes" /dev/urandom
  } >"$1"
}
make_noise_wav "$work/noise.wav" 120
batch_window() { xdotool search --all --pid "$app" --name 'Converting'; }
files=("$work/noise.wav")
start_and_wait $'[Options]\nMinimize=1\nMode=-hhx6\n' batch_window
# The window may exist, named, before it is shown (it is made ahead): its hints are read until
# the show has written them.
iconic() { xprop -id "$(batch_window | head -1)" WM_HINTS | grep -q 'Initial state is Iconic'; }
wait_for 20 iconic ||
  fail "Minimize on, the batch window maps: $(xprop -id "$(batch_window | head -1)" WM_HINTS)"
encoder_pid() { pgrep -P "$app" -x wavpack; }
wait_for 20 encoder_pid || fail "the encoder is not running"
encoder=$(encoder_pid)
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM mid-batch ended with status $status"
encoder_gone() { ! kill -0 "$encoder" 2>/dev/null; }
wait_for 10 encoder_gone || fail "the encoder runs on after the end"
[ ! -e "$work/noise.wv" ] || fail "a half-written output under its final name"
leftovers=$(find "$work" -maxdepth 1 -name '.noise.wv*')
[ -z "$leftovers" ] || fail "temporaries left behind: $leftovers"
echo "sigterm e2e: mid-batch: iconic batch window; encoder stopped, nothing left behind"
