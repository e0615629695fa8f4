#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The batch as a user runs it: the real program on a private X server, files dropped on its
# window by a real XDND drag from another program. Prints figures; fails only when it cannot
# measure.
#   window_batch.sh BUILD_DIR [FILES [SECONDS [ROUNDS]]]
#     Batch span (first output's mtime to the last's) of FILES WAVs of SECONDS each, default
#     options, against the span of a bare loop of the program's own commands (`wavpack -h -m
#     -y SRC -o DST`), in alternating rounds; then _NET_WM_PING answer times of the drop
#     window while idle and during a batch, from the drop on and from 0.2 s after it.
#   Each mode's first drop also prints when, after the release, the X server mapped the batch
#   window and when it was first drawn (bench_time_to_map --release makes that release itself).
#   window_batch.sh BUILD_DIR --big-drop [FILES]
#     A drop of FILES (2000) small WAVs with a stand-in encoder (tools/standin_tool writes each
#     target): the program's resident memory before, at its peak and after, how long the drag
#     source waited for the drop, and ping answer times during the drop.
#   window_batch.sh BUILD_DIR --library [FOLDERS [FILES_PER_FOLDER]]
#     A library: one folder of FOLDERS (200) sub-folders of FILES_PER_FOLDER (100) small WAVs,
#     dropped as that one folder, with the stand-in encoder. Resident memory (VmRSS, Pss) before,
#     at its peak (VmHWM or the highest sample) and 1 s after the batch (and after against before
#     by mapping), sampled every 0.2 s in between against the outputs made by then. "Before"
#     twice: cold (nothing run yet) and warm (after a 4-file batch of the same shape, the code it
#     pages in and the caches any batch makes; WINDOW_BATCH_COLD=1 leaves it out); the time per
#     file of the last 2,000 outputs against the first 2,000 (from the outputs' mtimes); how long
#     the drag source waited; ping answer times over the whole batch in 5 s slices.
#     `--library 1 20000` is the one big folder (a field recorder's card, a "Various"): 20,000
#     WAVs side by side with their outputs; there last/first shows any per-file cost that grows
#     with a folder's size.
#     WINDOW_BATCH_WRAP='heaptrack -o FILE' (or valgrind ...) starts the program under that
#     command (the figures then include the profiler's own memory); WINDOW_BATCH_SMAPS=PREFIX
#     keeps its /proc/PID/smaps before, after the warm-up and after as PREFIX.before, PREFIX.warm
#     and PREFIX.after. WINDOW_BATCH_OPENING=1 prints only the batch window's opening and ends
#     there.
#   window_batch.sh BUILD_DIR --flood SHAPE:BYTES [SECONDS]
#     One WAV whose stand-in encoder writes BYTES of output shaped as SHAPE (line: no newline at
#     all; lines; progress: rewritten with carriage returns) before its target, its console in
#     view: ping answer times over SECONDS (10) from the drop, how long the tool took from the
#     release to its target, and the program's resident memory before and at its peak.
# BUILD_DIR holds a Release build with tests (quillmere, tools, bench). The ping probe is built
# from PINGPROBE_SRC (default /work/shared/tools/pingprobe.c) into BUILD_DIR/bench. It takes
# over the root window's window-manager part, so the X server is private and has no window
# manager; the probe maps windows while it runs. WINDOW_BATCH_PERF=FILE records a perf profile
# of the program over the timed rounds; QUILLMERE=PROGRAM measures another build of it;
# WINDOW_BATCH_OPTIONS='Key=value' starts it with that line in its INI (default options
# otherwise; lines apart for more keys); its Mode is the bare loop's too, and with Parallel=1
# the bare loop is one loop per core.
set -euo pipefail

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
bench_setup window_batch "$1" src/window/quillmere tools/drag_source tools/make_wav \
  tools/standin_tool bench/bench_bare_loop bench/bench_tool_gaps bench/bench_time_to_map
shift
big=0 library=0
if [ "${1:-}" = --big-drop ]; then
  big=1
  shift
  count=${1:-2000}
elif [ "${1:-}" = --flood ]; then
  big=1 flood=$2 flood_seconds=${3:-10} count=1
elif [ "${1:-}" = --library ]; then
  big=1 library=1
  shift
  folders=${1:-200} per_folder=${2:-100}
  count=$((folders * per_folder))
else
  count=${1:-100} clip=${2:-0.2} rounds=${3:-5}
fi

probe_src=${PINGPROBE_SRC:-/work/shared/tools/pingprobe.c}
probe=$build/bench/pingprobe
if [ ! -x "$probe" ] || [ "$probe_src" -nt "$probe" ]; then
  gcc -O2 -o "$probe" "$probe_src" -lX11
fi
wait_for() {  # seconds, then a command that must come true
  local tries=$(($1 * 50))
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    [ -z "${app:-}" ] || kill -0 "$app" 2>/dev/null || fail "the program ended"
    sleep 0.02
  done
  return 1
}
# Waits for COUNT outputs in the (flat) folder DIR. The count is a glob in this shell and the
# pause a long one: polling with a process every few milliseconds would load the two cores
# during the program's batch and not during the bare loop's.
wait_outputs() {  # seconds dir count
  local tries=$(($1 * 4)) found
  for ((i = 0; i < tries; i++)); do
    found=("$2"/*.wv)
    [ -e "${found[0]}" ] && [ ${#found[@]} -ge "$3" ] && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    sleep 0.25
  done
  return 1
}

# A private X server, no window manager; its root black, so that a window's first drawing
# shows in its pixels.
start_xvfb -br

mkdir -p "$work/app"
cp "${QUILLMERE:-$build/src/window/quillmere}" "$work/app/quillmere"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
if [ -n "${WINDOW_BATCH_OPTIONS:-}" ]; then
  printf '[Options]\n%s\n' "$WINDOW_BATCH_OPTIONS" >"$work/app/Quillmere.ini"
fi
if [ $big = 1 ]; then
  # The stand-in ignores -h and the names; --write-output makes it write the target.
  printf '[Options]\nEncoder=%s\nMode=%s--write-output\n' "$build/tools/standin_tool" \
    "${flood:+--flood $flood }" >"$work/app/Quillmere.ini"
fi
# The batch window logs when it opens and each time it shows more rows, with the wall clock,
# for the library's times to the first and to all rows.
if [ $library = 1 ]; then
  export QT_LOGGING_RULES=quillmere.batchwindow.debug=true
  export QT_MESSAGE_PATTERN='%{time yyyy-MM-dd HH:mm:ss.zzz} %{message}'
fi
# shellcheck disable=SC2086
${WINDOW_BATCH_WRAP:-} "$work/app/quillmere" >"$work/quillmere.log" 2>&1 &
app=$!
wait_for 60 xdotool search --onlyvisible --name '^Quillmere$' || fail "the window did not open"
window=$(xdotool search --onlyvisible --name '^Quillmere$' | head -n 1)
# Under a wrapper the program is not the process started here.
[ -z "${WINDOW_BATCH_WRAP:-}" ] || app=$(xdotool getwindowpid "$window")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
drop_x=$((X + WIDTH / 2)) drop_y=$((Y + HEIGHT / 2))

batch_open() { xdotool search --onlyvisible --name '^Quillmere – ' >/dev/null 2>&1; }
first_drop_timed=0

# Drags the files from a drag source onto the drop window; with PROBE_SECONDS set, the ping
# probe starts just before the release and its line lands in $work/probe.out.
drag_files() {
  "$build/tools/drag_source" 600 500 "$@" >"$work/drag.out" 2>"$work/drag.err" &
  local drag=$!
  wait_for 10 xdotool search --name '^drag source$' || fail "the drag source did not open"
  sleep 0.3
  xdotool mousemove 650 550
  sleep 0.1
  xdotool mousedown 1
  local step
  for step in 1 2 3 4 5 6; do
    sleep 0.05
    xdotool mousemove $((650 + (drop_x - 650) * step / 6)) $((550 + (drop_y - 550) * step / 6))
  done
  sleep 0.3
  if [ -n "${PROBE_SECONDS:-}" ]; then
    (
      sleep "${PROBE_DELAY:-0}"
      exec "$probe" "$window" "$PROBE_SECONDS"
    ) >"$work/probe.out" 2>&1 &
    probe_pid=$!
  fi
  local was_open=0
  batch_open && was_open=1
  # The first drop's batch window: the release made by a client that then waits on the X
  # server's events for the window's map and its first drawing, so that neither a poll's
  # interval nor the start of a process adds to the figures.
  local watcher=
  released=$EPOCHREALTIME
  if ((!was_open && !first_drop_timed)); then
    first_drop_timed=1
    "$build/bench/bench_time_to_map" --release 1 'Quillmere – ' 30000 >"$work/map.out" \
      2>"$work/map.err" &
    watcher=$!
  else
    xdotool mouseup 1
  fi
  wait_for 30 grep -q . "$work/drag.out" || fail "the drag did not end"
  answered=$EPOCHREALTIME
  if [ -n "$watcher" ]; then
    local mapped_at painted_at
    if wait "$watcher"; then
      read -r released mapped_at painted_at <"$work/map.out"
      printf 'batch window mapped %.1f ms after the release, drawn %.1f ms (X events)\n' \
        "$(calc "($mapped_at - $released) * 1000")" "$(calc "($painted_at - $released) * 1000")"
    else
      read -r released _ <"$work/map.out" || fail "the release failed: $(cat "$work/map.err")"
      echo 'batch window not mapped within 30 s of the release (minimized?)'
    fi
  fi
  grep -q dropped "$work/drag.out" || fail "the drop was refused: $(cat "$work/drag.out")"
  wait $drag || true
}

# Seconds from the first output's mtime to the last's.
span() {
  find "$1" -name '*.wv' -printf '%T@\n' | sort -n |
    awk 'NR == 1 { first = $1 } { last = $1 } END { printf "%.4f", last - first }'
}
outputs() { find "$1" -name '*.wv' | wc -l; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Nanoseconds on a CPU, all threads of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
# Resident KiB of each mapping's name (a file, [heap], [stack]; other anonymous memory as
# [anonymous]), one "KiB name" line each.
smaps_by_name() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; next }
       $1 == "Rss:" { rss[name] += $2 }
       END { for (n in rss) print rss[n], n }' "/proc/$1/smaps"
}
rss_kib() { awk -v k="$2" '$1 == k":" { print $2 }' "/proc/$1/status"; }

# From the batch window's log: "opened with N rows looking|listed", "shows N rows ...".
print_opening() {
  at_ms() { calc "($(date -d "$1 $2" +%s.%N) - $released) * 1000"; }
  # A library's own lines only, after those of the warm-up's batch.
  opening_log() {
    if declare -F library_log >/dev/null; then library_log; else cat "$work/quillmere.log"; fi
  }
  local od ot orows ohow fd ft ad at
  read -r od ot _ _ orows _ ohow < <(opening_log | grep -m1 ' opened with ') || true
  read -r fd ft _ _ < <(opening_log | grep -E ' (opened with|shows) [1-9]' | head -n 1 |
    sed 's/ opened with / shows /') || true
  read -r ad at _ _ < <(opening_log | grep -E " (opened with|shows) $count rows" |
    head -n 1 | sed 's/ opened with / shows /') || true
  if [ -n "${od:-}" ]; then
    printf 'batch window opened %.0f ms after the release with %s rows (%s), first rows shown %.0f ms, all %d rows %.0f ms\n' \
      "$(at_ms "$od" "$ot")" "$orows" "$([ "$ohow" = looking ] && echo 'saying it is looking at the files' || echo 'listed whole')" \
      "$(at_ms "$fd" "$ft")" "$count" "$([ -n "${ad:-}" ] && at_ms "$ad" "$at" || echo -1)"
  fi
}

if [ $library = 1 ]; then
  # Hard links: 20,000 files cost one file's blocks and a few hundred processes to make.
  mkdir -p "$work/lib/d000"
  "$build/tools/make_wav" "$work/lib/d000/t000.wav" 0.01
  # The links of a folder made by one process, not a process a link: 20,000 took minutes.
  python3 -c 'import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(1, count):
    os.link(folder + "/t000.wav", "%s/t%03d.wav" % (folder, i))' "$work/lib/d000" "$per_folder"
  for ((d = 1; d < folders; d++)); do cp -al "$work/lib/d000" "$(printf '%s/lib/d%03d' "$work" $d)"; done
  sleep 1
  # The memory now as NAME: its Pss as pss_NAME, its RSS by kind as split_NAME and by mapping in
  # smaps.NAME (and $WINDOW_BATCH_SMAPS.NAME).
  pss_before='' pss_warm='' pss_after='' split_before='' split_warm='' split_after=''
  memory_now() {
    printf -v "pss_$1" %s "$(awk '$1 == "Pss:" { print $2 }' "/proc/$app/smaps_rollup")"
    smaps_by_name $app >"$work/smaps.$1"
    [ -z "${WINDOW_BATCH_SMAPS:-}" ] || cp "/proc/$app/smaps" "$WINDOW_BATCH_SMAPS.$1"
    printf -v "split_$1" %s "heap and other anonymous $(rss_kib $app RssAnon) KiB, files $(rss_kib $app RssFile) KiB, shared memory $(rss_kib $app RssShmem) KiB"
  }
  # Cold: nothing has run yet, so the library's batch is also the first time the program's and
  # its libraries' code for a batch is paged in.
  before=$(rss_kib $app VmRSS)
  memory_now before
  # Warm: after a batch of the library's shape (a folder of two folders of two WAVs), which pages
  # in that code and makes the caches any batch makes; what the library leaves above this is
  # what its size leaves. WINDOW_BATCH_COLD=1 leaves it out.
  warm=
  if [ "${WINDOW_BATCH_COLD:-0}" != 1 ]; then
    mkdir -p "$work/warm/d000" "$work/warm/d001"
    for w in d000/t000 d000/t001 d001/t000 d001/t001; do
      "$build/tools/make_wav" "$work/warm/$w.wav" 0.01
    done
    first_drop_timed=1 # the library's drop is the one whose window is timed
    drag_files "$work/warm"
    first_drop_timed=0
    for ((i = 0; i < 300; i++)); do
      [ "$(find "$work/warm" -name '*.wv' | wc -l)" -ge 4 ] && break
      sleep 0.2
    done
    wait_for 60 bash -c "! xdotool search --onlyvisible --name '^Quillmere – '" ||
      fail "the warm-up's batch window stayed open"
    sleep 1
    warm=$(rss_kib $app VmRSS)
    memory_now warm
  fi
  log_from=$(wc -l <"$work/quillmere.log") # the library's batch window's lines come after
  library_log() { tail -n +$((log_from + 1)) "$work/quillmere.log"; }
  echo 5 >"/proc/$app/clear_refs" # the peak from here on
  cpu_before=$(cpu_ticks $app)
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  # Samples of the resident memory; builtins only, so that the sampler costs no processes.
  (
    exec {nothing}< <(sleep infinity) # a read from it only times out: a sleep without a process
    sleeper=$!
    while [ ! -e "$work/stop" ]; do
      while read -r key value _; do
        [ "$key" = VmRSS: ] && printf '%s %s\n' "$EPOCHREALTIME" "$value" && break
      done <"/proc/$app/status"
      read -rt 0.2 -u $nothing || true
    done
    kill $sleeper
  ) >"$work/rss.txt" 2>/dev/null &
  sampler=$!
  # The probe in slices, each printing its own line, until the batch has ended.
  (
    while [ ! -e "$work/stop" ]; do
      printf '%s ' "$(date +%s.%N)"
      "$probe" "$window" 5 2>&1 || true
    done
  ) >"$work/pings.txt" &
  slices=$!
  drag_files "$work/lib"
  # WINDOW_BATCH_OPENING=1: only the opening, the batch window's map and rows; the batch is
  # not waited for.
  if [ -n "${WINDOW_BATCH_OPENING:-}" ]; then
    wait_for 60 grep -qE " (opened with|shows) $count rows" "$work/quillmere.log" || true
    printf 'files: %d small WAVs in %d folders of %d, dropped as one folder, stand-in encoder\n' \
      "$count" "$folders" "$per_folder"
    printf 'load average %s before, %s after\n' "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
    print_opening
    exit 0
  fi
  found=0
  for ((i = 0; i < 900; i++)); do
    found=$(find "$work/lib" -name '*.wv' | wc -l)
    [ "$found" -ge "$count" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    sleep 1
  done
  [ "$found" -ge "$count" ] || fail "only $found of $count outputs after 15 minutes"
  wait_for 60 bash -c "! xdotool search --onlyvisible --name '^Quillmere – '" ||
    fail "the batch window stayed open"
  ended=$EPOCHREALTIME
  sleep 1
  peak=$(rss_kib $app VmHWM) after=$(rss_kib $app VmRSS) cpu_after=$(cpu_ticks $app)
  memory_now after
  load_after=$(cut -d' ' -f1-3 /proc/loadavg)
  touch "$work/stop"
  wait $sampler $slices || true
  # The kernel records VmHWM only at some events (memory unmapped, for one), and it trailed the
  # samples by up to 0.5 MiB: the peak is the higher of the two.
  peak=$(awk -v peak="$peak" -v released="$released" '$1 >= released && $2 > peak { peak = $2 }
    END { print peak }' "$work/rss.txt")
  find "$work/lib" -name '*.wv' -printf '%T@\n' | sort -g >"$work/mtimes.txt"
  printf 'files: %d small WAVs in %d folders of %d, dropped as one folder, stand-in encoder\n' \
    "$count" "$folders" "$per_folder"
  printf 'load average %s before, %s after\n' "$load_before" "$load_after"
  printf 'drop held the drag source: %.0f ms (release to the drag'"'"'s end)\n' \
    "$(calc "($answered - $released) * 1000")"
  print_opening
  printf 'release to first output %.2f s, batch span %s s, last output to the batch window seen closed %.2f s; the program'"'"'s CPU time %s s\n' \
    "$(calc "$(head -n 1 "$work/mtimes.txt") - $released")" "$(span "$work/lib")" \
    "$(calc "$ended - $(tail -n 1 "$work/mtimes.txt")")" \
    "$(calc "($cpu_after - $cpu_before) / $(getconf CLK_TCK)")"
  awk -v n=2000 '{ t[NR] = $1 } END {
      if (NR < 2 * n) { print "per file: too few outputs for the first and last " n; exit }
      first = (t[n] - t[1]) / (n - 1); last = (t[NR] - t[NR - n + 1]) / (n - 1)
      printf "per file: first %d %.3f ms, last %d %.3f ms, last/first %.3f\n", n, first * 1e3, n, last * 1e3, last / first }' \
    "$work/mtimes.txt"
  printf 'RSS cold before (nothing run yet) %d KiB, peak %d KiB (%+.1f MiB, %.0f B a file), after %d KiB (%+.1f MiB, %.0f B a file)\n' \
    "$before" "$peak" "$(calc "($peak - $before) / 1024")" "$(calc "($peak - $before) * 1024 / $count")" \
    "$after" "$(calc "($after - $before) / 1024")" "$(calc "($after - $before) * 1024 / $count")"
  [ -z "$warm" ] || printf 'RSS warm before (after a 4-file batch of the same shape) %d KiB (%+.1f MiB over cold), peak %+.1f MiB, after %+.1f MiB\n' \
    "$warm" "$(calc "($warm - $before) / 1024")" "$(calc "($peak - $warm) / 1024")" \
    "$(calc "($after - $warm) / 1024")"
  printf 'Pss cold before %d KiB, after %d KiB (%+.1f MiB)' "$pss_before" "$pss_after" \
    "$(calc "($pss_after - $pss_before) / 1024")"
  [ -z "$warm" ] || printf '; warm before %d KiB, after it %+.1f MiB' "$pss_warm" \
    "$(calc "($pss_after - $pss_warm) / 1024")"
  echo
  printf 'RSS cold before: %s; after: %s\n' "$split_before" "$split_after"
  [ -z "$warm" ] || printf 'RSS warm before: %s\n' "$split_warm"
  by_mapping() {  # smaps_by_name's lines before, after: the largest changes
    awk 'function show(d, n) { if (d != 0) printf "%d %+7d %s\n", d < 0 ? -d : d, d, n }
         NR == FNR { before[$2] = $1; next }
         { show($1 - before[$2], $2); delete before[$2] }
         END { for (n in before) show(-before[n], n) }' "$1" "$2" | sort -k1,1nr |
      sed -n '1,12s/^[0-9]* /  /p'
  }
  echo 'RSS after against cold before, by mapping (the largest changes, KiB):'
  by_mapping "$work/smaps.before" "$work/smaps.after"
  if [ -n "$warm" ]; then
    echo 'RSS after against warm before, by mapping (the largest changes, KiB):'
    by_mapping "$work/smaps.warm" "$work/smaps.after"
  fi
  # The memory against the outputs made by then: where in the batch it grows.
  echo 'RSS during the batch (sample time: outputs made, RSS):'
  awk -v released="$released" -v count="$count" 'NR == FNR { m[NR] = $1; n = NR; next }
    { while (j < n && m[j + 1] <= $1) j++
      if ($1 < released) next
      if ($2 > top) { top = $2; top_at = $1 - released; top_j = j }
      if (j >= next_at) {
        printf "  %+7.2f s: %6d outputs, %7d KiB\n", $1 - released, j, $2
        next_at = (int(j / (count / 10)) + 1) * (count / 10)
      } }
    END { printf "  highest sample %d KiB at %+.2f s, %d outputs\n", top, top_at, top_j }' \
    "$work/mtimes.txt" "$work/rss.txt"
  echo 'ping answers in 5 s slices (start, seconds after the release):'
  while read -r at rest; do
    printf '  %+7.2f s: %s\n' "$(calc "$at - $released")" "$rest"
  done <"$work/pings.txt"
  exit 0
fi

if [ -n "${flood:-}" ]; then
  mkdir -p "$work/src"
  "$build/tools/make_wav" "$work/src/clip0.wav" 0.01
  sleep 1
  echo 5 >"/proc/$app/clear_refs" # the peak from here on
  before=$(rss_kib $app VmRSS) load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  PROBE_SECONDS=$flood_seconds drag_files "$work/src/clip0.wav"
  wait_outputs 300 "$work/src" 1 || fail "no output after five minutes"
  wait $probe_pid || true
  peak=$(rss_kib $app VmHWM)
  printf 'flood: %s, stand-in encoder, its console in view\n' "$flood"
  printf 'load average %s before, %s after\n' "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
  printf 'release to the tool'"'"'s target (the whole output read): %.2f s\n' \
    "$(calc "$(find "$work/src" -name '*.wv' -printf '%T@') - $released")"
  printf 'RSS before %d KiB, peak %d KiB (+%.1f MiB)\n' "$before" "$peak" \
    "$(calc "($peak - $before) / 1024")"
  printf 'ping from the drop (%s s): %s\n' "$flood_seconds" "$(cat "$work/probe.out")"
  exit 0
fi

if [ $big = 1 ]; then
  mkdir -p "$work/src"
  "$build/tools/make_wav" "$work/src/clip0.wav" 0.01
  for ((i = 1; i < count; i++)); do ln "$work/src/clip0.wav" "$work/src/clip$i.wav"; done
  # The drag source shares the files as copies would be shared: each name is its own.
  files=("$work"/src/clip*.wav)
  sleep 1
  echo 5 >"/proc/$app/clear_refs" # the peak from here on
  before=$(rss_kib $app VmRSS) cpu_before=$(cpu_ticks $app)
  PROBE_SECONDS=4 drag_files "${files[@]}"
  wait_outputs 120 "$work/src" "$count" ||
    fail "only $(outputs "$work/src") of $count outputs after two minutes"
  wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Quillmere – '" ||
    fail "the batch window stayed open"
  wait $probe_pid || true
  sleep 1
  peak=$(rss_kib $app VmHWM) after=$(rss_kib $app VmRSS) cpu_after=$(cpu_ticks $app)
  printf 'files: %d small WAVs, stand-in encoder\n' "$count"
  printf 'drop held the drag source: %.0f ms (release to the drag'"'"'s end)\n' \
    "$(calc "($answered - $released) * 1000")"
  printf 'batch span: %s s; the program'"'"'s own CPU time: %s s\n' "$(span "$work/src")" \
    "$(calc "($cpu_after - $cpu_before) / $(getconf CLK_TCK)")"
  printf 'RSS before %d KiB, peak %d KiB (+%.1f MiB), after %d KiB (+%.1f MiB)\n' \
    "$before" "$peak" "$(calc "($peak - $before) / 1024")" "$after" \
    "$(calc "($after - $before) / 1024")"
  printf 'ping during the drop (first 4 s): %s\n' "$(cat "$work/probe.out")"
  exit 0
fi

mkdir -p "$work/clips"
"$build/tools/make_wav" "$work/clips/clip0.wav" "$clip"
for ((i = 1; i < count; i++)); do cp "$work/clips/clip0.wav" "$work/clips/clip$i.wav"; done
fresh() {  # a folder of its own copies: the outputs land beside their sources
  mkdir -p "$work/$1"
  cp "$work"/clips/*.wav "$work/$1/"
  find "$work/$1" -name '*.wav' | sort -V
}

# Gaps with no tool running between two files of a round, from the kernel's process events, in
# $work/gaps.ROUND: started before the round, ended after it.
gaps_begin() {  # round, root process
  "$build/bench/bench_tool_gaps" "$2" wavpack >"$work/gaps.$1" &
  gaps=$!
  wait_for 5 grep -q ready "$work/gaps.$1" || fail "the gap listener did not start"
}
gaps_end() {
  kill -TERM $gaps
  wait $gaps || true
}
app_cpu=0 xvfb_cpu=0  # over the window rounds, from the release to the last output
window_round() {  # folder
  mapfile -t files < <(fresh "$1")
  local app0 xvfb0
  gaps_begin "$1" $app
  app0=$(cpu_ns $app) xvfb0=$(cpu_ns $xvfb)
  drag_files "${files[@]}"
  wait_outputs 300 "$work/$1" "$count" ||
    fail "only $(outputs "$work/$1") of $count outputs"
  app_cpu=$((app_cpu + $(cpu_ns $app) - app0)) xvfb_cpu=$((xvfb_cpu + $(cpu_ns $xvfb) - xvfb0))
  gaps_end
  wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Quillmere – '" ||
    fail "the batch window stayed open (a file failed?)"
}
# The bare loop runs the program's mode, and with Parallel on one loop per core, each over
# every n-th file: what the machine itself gives that many encoders at once.
bare_mode=$(printf '%s\n' "${WINDOW_BATCH_OPTIONS:-}" | sed -n 's/^Mode=//p' | tail -n 1)
bare_mode=${bare_mode:--h}
bare_loops=1
if printf '%s\n' "${WINDOW_BATCH_OPTIONS:-}" | grep -qx 'Parallel=1'; then bare_loops=$(nproc); fi
bare_round() {  # folder
  mapfile -t files < <(fresh "$1")
  local i j loops=()
  gaps_begin "$1" $$
  for ((i = 0; i < bare_loops; i++)); do
    local share=()
    for ((j = i; j < ${#files[@]}; j += bare_loops)); do share+=("${files[j]}"); done
    ((${#share[@]})) || continue
    "$build/bench/bench_bare_loop" wavpack "$bare_mode" "${share[@]}" &
    loops+=($!)
  done
  for i in "${loops[@]}"; do wait "$i" || fail "the bare loop failed"; done
  gaps_end
}

bare_round warm
# WINDOW_BATCH_PERF=FILE: a perf profile of the program over the timed rounds.
if [ -n "${WINDOW_BATCH_PERF:-}" ]; then
  perf record -F 2000 -g ${WINDOW_BATCH_PERF_ARGS:-} -o "$WINDOW_BATCH_PERF" -p $app >"$work/perf.log" 2>&1 &
  perf_pid=$!
  sleep 0.5
fi
ratios=() windows=() bares=()
for ((r = 0; r < rounds; r++)); do
  # Which goes first alternates too: a neighbour's load in one half hits both.
  if ((r % 2)); then
    window_round "w$r"
    bare_round "b$r"
  else
    bare_round "b$r"
    window_round "w$r"
  fi
  w=$(span "$work/w$r") b=$(span "$work/b$r")
  windows+=("$w") bares+=("$b")
  ratios+=("$(calc "$w / $b")")
  printf 'round %d: window %.3f s, bare %.3f s, ratio %.3f; no tool running between files: window %s, bare %s\n' \
    "$r" "$w" "$b" "${ratios[-1]}" "$(sed -n 's/^gaps: //p' "$work/gaps.w$r")" \
    "$(sed -n 's/^gaps: //p' "$work/gaps.b$r")"
done
stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "best %.3f median %.3f worst %.3f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
printf 'files: %d of %s s, %d rounds, dropped by a real drag\n' "$count" "$clip" "$rounds"
printf 'window span: %s s\n' "$(stats "${windows[@]}")"
printf 'bare span:   %s s\n' "$(stats "${bares[@]}")"
printf 'ratio window/bare of the rounds: %s\n' "$(stats "${ratios[@]}")"
printf 'ratio window/bare, best spans: %.3f\n' \
  "$(calc "$(best "${windows[@]}") / $(best "${bares[@]}")")"
# The drag and the wait for the last output are in these too, so they are upper bounds.
printf 'CPU per file in the window rounds: the program %.2f ms, the X server %.2f ms\n' \
  "$(calc "$app_cpu / 1e6 / ($rounds * $count)")" "$(calc "$xvfb_cpu / 1e6 / ($rounds * $count)")"

if [ -n "${perf_pid:-}" ]; then
  kill -INT $perf_pid
  wait $perf_pid || true
fi
"$probe" "$window" 5 >"$work/probe.out" 2>&1 || true
printf 'ping idle (5 s): %s\n' "$(cat "$work/probe.out")"
# The probe runs for about the batch's length, from the release of the drop.
probe_seconds=$(printf '%s\n' "${bares[@]}" | sort -g | head -n 1)
# What the machine itself allows: the idle window while a bare loop runs beside it.
for ((r = 0; r < 3; r++)); do
  "$probe" "$window" "$probe_seconds" >"$work/probe.out" 2>&1 &
  probe_pid=$!
  bare_round "q$r"
  wait $probe_pid || true
  printf 'ping idle beside a bare loop %d (%.1f s): %s\n' "$r" "$probe_seconds" \
    "$(cat "$work/probe.out")"
done
for ((r = 0; r < 3; r++)); do
  PROBE_SECONDS=$probe_seconds window_round "p$r"
  wait $probe_pid || true
  printf 'ping during batch %d (%.1f s): %s\n' "$r" "$probe_seconds" "$(cat "$work/probe.out")"
done
# The same from 0.2 s after the release: the files' own work, without the drop and the opening
# of the batch window.
steady_seconds=$(calc "$probe_seconds - 0.25")
for ((r = 0; r < 3; r++)); do
  PROBE_DELAY=0.2 PROBE_SECONDS=$steady_seconds window_round "s$r"
  wait $probe_pid || true
  printf 'ping from 0.2 s into batch %d (%.1f s): %s\n' "$r" "$steady_seconds" \
    "$(cat "$work/probe.out")"
done
