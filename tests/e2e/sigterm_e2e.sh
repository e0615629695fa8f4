#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A session's end (SIGTERM) with a settings file that cannot be written: the program must end
# at once with a non-zero status and say why on stderr, never wait on a box nobody will close.
# With a writable file the same signal saves the settings and ends with status 0.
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
