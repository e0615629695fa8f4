#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X server of its own and ends the server after it:
#   xserver.sh WIDTHxHEIGHTxDEPTH COMMAND [ARG...]
# Xvfb picks the display itself (-displayfd) by binding the first number whose sockets are
# free, rather than by looking at lock files. It never resets: by default an X server starts
# over whenever its last client leaves, and a test's program that connects while a probe such
# as xdotool has just left can be turned away ("could not connect to display"). The command
# starts once a client has been let in. The server is waited for when the command ends, so
# that none outlives its test (xvfb-run only sends it SIGTERM). Only this run's
# cookie opens it. When the command fails, what became of the server is told with its log and
# the X sockets that were listening.
set -euo pipefail
screen=$1
shift

dir=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

export XAUTHORITY=$dir/auth
: >"$XAUTHORITY"
# An MIT-MAGIC-COOKIE-1 for any display: family 0xffff (wild), no address, no number.
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
  xauth nmerge -

# Xvfb writes the display number to the descriptor once it listens.
Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" \
  3>"$dir/display" 2>"$dir/server.log" &
server=$!
for ((i = 0; i < 300; i++)); do
  grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xserver: Xvfb did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$dir/display" || {
  echo "xserver: Xvfb gave no display in 30 s" >&2
  exit 1
}

display=:$(cat "$dir/display")
x_sockets() {
  if command -v ss >/dev/null; then
    echo "xserver: X sockets listening:" >&2
    ss -xlp 2>/dev/null | grep -F '.X11-unix' >&2 || true
  fi
}
let_in=
for ((i = 0; i < 100; i++)); do
  xdpyinfo -display "$display" >/dev/null 2>"$dir/probe.log" && let_in=1 && break
  sleep 0.1
done
[ -n "$let_in" ] || {
  echo "xserver: the server on $display lets no client in:" >&2
  cat "$dir/probe.log" "$dir/server.log" >&2
  x_sockets
  exit 1
}
status=0
DISPLAY=$display "$@" || status=$?
# A failed run says what became of its server: a server that went away midway explains a
# client's "could not connect" at once.
if [ "$status" -ne 0 ]; then
  if kill -0 "$server" 2>/dev/null; then
    echo "xserver: the server on $display was still running" >&2
  else
    wait "$server" && ended=0 || ended=$?
    server=
    echo "xserver: the server on $display had ended (status $ended)" >&2
  fi
  cat "$dir/server.log" >&2
  x_sockets
fi
exit "$status"
