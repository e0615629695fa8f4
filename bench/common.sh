# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the bench scripts share, sourced by them: the check for built programs, a work folder
# that goes with the script, and a private X server.
#   bench_setup NAME BUILD_DIR PROGRAM...  (PROGRAMs relative to BUILD_DIR)
# sets `build` and `work`, and `fail` prints NAME: and the program's log's end, if any.
#   start_xvfb [XVFB_ARGS...]  sets DISPLAY and `xvfb` (its process id).

bench_setup() {
  bench_name=$1
  build=$(cd "$2" && pwd)
  shift 2
  local f
  for f in "$@"; do
    [ -x "$build/$f" ] || {
      echo "$bench_name: $build/$f is missing; build it first" >&2
      exit 2
    }
  done
  work=$(mktemp -d)
  trap bench_cleanup EXIT
}

bench_cleanup() {
  local p
  for p in $(jobs -p); do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "$bench_name: $*" >&2
  [ -f "$work/quillmere.log" ] && tail -n 20 "$work/quillmere.log" >&2
  exit 1
}

start_xvfb() {
  exec 3>"$work/display"
  # -noreset: the server would start over whenever its last client left (see
  # tests/e2e/xserver.sh).
  Xvfb -displayfd 3 -noreset "$@" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  local i
  for ((i = 0; i < 500; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.02
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY
}
