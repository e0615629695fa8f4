#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and idle memory of the program against a Qt label "hello" on the same private X
# server, in the same run: each round starts both, in alternating order. Prints figures; fails
# only when it cannot measure.
#   startup.sh BUILD_DIR [ROUNDS [SETTLE_MS]]
# Per start: milliseconds from the fork to the MapNotify of its first top-level window and to
# its first drawing in it, then VmRSS and Pss SETTLE_MS (1000) after the map (bench_time_to_map
# says how); medians over ROUNDS (7) after one start of each that is not counted, and the
# ratios program/hello. The program starts with default options from its own INI beside a copy
# of it, in a private HOME, on a private session bus. Pss moves with whatever else on the
# machine shares the libraries; VmRSS does not.
# STARTUP_ENV='NAME=value ...' is set for both (QT_LOGGING_RULES, say); QUILLMERE=PROGRAM
# measures another build.
set -euo pipefail
# A desktop has a session bus, and without one Qt tries to start one (dbus-launch) in both
# programs at start: each run gets a private bus of its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
bench_setup startup "$1" src/window/quillmere bench/bench_hello_label bench/bench_time_to_map
rounds=${2:-7} settle=${3:-1000}
# -br: a black root, so that a window's first drawing shows.
start_xvfb -br
mkdir -p "$work/app" "$work/hello"
cp "${QUILLMERE:-$build/src/window/quillmere}" "$work/app/quillmere"
cp "$build/bench/bench_hello_label" "$work/hello/hello"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# shellcheck disable=SC2086
[ -z "${STARTUP_ENV:-}" ] || export ${STARTUP_ENV?}

measure() {  # program -> "map_ms paint_ms rss pss"
  "$build/bench/bench_time_to_map" "$settle" "$1" 2>"$work/err" || fail "$1: $(cat "$work/err")"
}
measure "$work/hello/hello" >/dev/null
measure "$work/app/quillmere" >/dev/null
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$work/hello.txt"
: >"$work/app.txt"
for ((r = 0; r < rounds; r++)); do
  if ((r % 2)); then
    measure "$work/app/quillmere" >>"$work/app.txt"
    measure "$work/hello/hello" >>"$work/hello.txt"
  else
    measure "$work/hello/hello" >>"$work/hello.txt"
    measure "$work/app/quillmere" >>"$work/app.txt"
  fi
  printf 'round %d: hello %s | quillmere %s (map ms, paint ms, RSS KiB, Pss KiB)\n' "$r" \
    "$(tail -n 1 "$work/hello.txt")" "$(tail -n 1 "$work/app.txt")"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
median() {  # file column
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
range() { cut -d' ' -f"$2" "$1" | sort -g | awk 'NR == 1 { a = $1 } { b = $1 } END { print a "-" b }'; }
printf 'rounds: %d, settle %d ms, load average %s before, %s after\n' "$rounds" "$settle" \
  "$load_before" "$load_after"
for c in 1 2 3 4; do
  name=$(echo "start to mapped (ms)|start to drawn (ms)|idle VmRSS (KiB)|idle Pss (KiB)" | cut -d'|' -f$c)
  h=$(median "$work/hello.txt" $c) a=$(median "$work/app.txt" $c)
  printf '%-20s hello median %9s (%s)  quillmere median %9s (%s)  ratio %.3f\n' "$name" "$h" \
    "$(range "$work/hello.txt" $c)" "$a" "$(range "$work/app.txt" $c)" \
    "$(awk "BEGIN { print $a / $h }")"
done
