#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The batch-end notification reaches a real notification server (dunst) on a private session
# bus, and a start with no server or no bus at all ends quietly. Runs on an X server
# (xserver.sh): dunst draws its popups on X.
#   notification_e2e.sh NOTIFY_ONCE
set -euo pipefail
notify=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "notification: $*" >&2
  exit 1
}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# A bus of our own that activates nothing: a server runs only when this script starts one.
info=$(start_session_bus "$work")
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$info")
pids+=("$(sed -n 2p <<<"$info")")

# No server on the bus: the call's error comes back to no one, the program goes on.
timeout 60 "$notify" 2 0 || fail "no server: the sender did not end well"
# No bus at all.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus timeout 60 "$notify" 2 0 ||
  fail "no bus: the sender did not end well"
echo "notification: no server and no bus: nothing, no error"

mkdir -p "$work/config/dunst"
: >"$work/config/dunst/dunstrc"
XDG_CONFIG_HOME=$work/config dunst >"$work/dunst.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dunstctl is-paused >/dev/null 2>&1 || fail "dunst did not come up: $(cat "$work/dunst.log")"

# What went over the bus, for what dunst's history does not keep (icon name, urgency).
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$work/monitor.txt" 2>&1 &
pids+=($!)
# A monitor loses its own name once it is one: from then on it sees every call.
for _ in $(seq 100); do grep -q 'member=NameLost' "$work/monitor.txt" && break; sleep 0.1; done
grep -q 'member=NameLost' "$work/monitor.txt" || fail "dbus-monitor did not start"
"$notify" 3 0 || fail "sender failed"
"$notify" 1 1 || fail "sender failed"
for _ in $(seq 100); do
  [ "$(dunstctl count displayed)" -ge 2 ] && break
  [ "$(dunstctl count waiting)" -ge 1 ] && [ "$(dunstctl count displayed)" -ge 1 ] && break
  sleep 0.1
done
# History holds what was closed: close both, then read what dunst received.
dunstctl close-all
for _ in $(seq 100); do
  [ "$(dunstctl count history)" -ge 2 ] && break
  dunstctl close-all
  sleep 0.1
done
dunstctl history >"$work/history.json"
python3 - "$work/history.json" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))["data"][0]
got = sorted((e["appname"]["data"], e["summary"]["data"], e["body"]["data"]) for e in entries)
want = sorted([
    ("Quillmere", "Conversion finished", "3 files converted, 0 files failed."),
    ("Quillmere", "Conversion finished with errors", "1 file converted, 1 file failed."),
])
if got != want:
    sys.exit(f"notification: dunst received {got}, wanted {want}")
PY
echo "notification: dunst received both notices"
# Notify(app_name, replaces_id, app_icon, ...): the icon is the program's themed icon; a batch
# with failures is critical (it stays until seen), one without is normal.
[ "$(grep -A1 -c 'uint32 0' "$work/monitor.txt")" -ge 2 ] || fail "no Notify calls seen on the bus"
[ "$(grep -A1 'uint32 0' "$work/monitor.txt" | grep -c 'string "io.github.quillmere.Quillmere"')" -eq 2 ] ||
  fail "icon is not io.github.quillmere.Quillmere: $(cat "$work/monitor.txt")"
grep -A1 '"urgency"' "$work/monitor.txt" | grep -q 'byte 1' || fail "no normal urgency"
grep -A1 '"urgency"' "$work/monitor.txt" | grep -q 'byte 2' || fail "no critical urgency"
echo "1 passed, 0 failed"
