# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share; sourced, never run. They wait for what must have happened,
# never for a fixed time: each runs beside other tests on a busy machine.

# Polls for up to the given seconds until the command comes true.
wait_for() {  # seconds, then a command that must come true
  local tries=$(($1 * 10)) try
  shift
  for ((try = 0; try < tries; try++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Takes a screenshot of the given crop geometry once the screen there has stopped changing: a
# window paints within a refresh or two of being mapped or changed. Two captures alike in a
# row are the picture; one that never settles is kept as it was last.
settled_shot() {  # geometry, PNG file
  local previous=$2.previous.png try
  import -window root -crop "$1" +repage -strip -define png:exclude-chunks=date,time "$previous"
  for ((try = 0; try < 10; try++)); do
    import -window root -crop "$1" +repage -strip -define png:exclude-chunks=date,time "$2"
    cmp -s "$2" "$previous" && break
    mv "$2" "$previous"
  done
  [ -f "$2" ] || mv "$previous" "$2"
  rm -f "$previous"
}

# The X window that has the keyboard is the given one.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The number of mapped windows of a process: its windows, menus and boxes, not its tooltips,
# which come and go with where the pointer rests.
windows_of() {  # pid
  local count=0 window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _TOOLTIP || count=$((count + 1))
  done
  echo "$count"
}

# A real XDND drag from a drag_source (tools/drag_source, started by the caller with its output
# in OUT) onto the point X Y of the screen. The pointer comes onto the source's window, presses,
# and moves to the point; the button is let go only once the target under the pointer has
# accepted the drag, and the drag's end is waited for. Says what went wrong and fails otherwise.
xdnd_drag() {  # source pid, its output file, x, y
  local pid=$1 out=$2 x=$3 y=$4 source
  wait_for 20 xdotool search --onlyvisible --pid "$pid" --name '^drag source$' || {
    echo "the drag source did not open: $(cat "$out")"
    return 1
  }
  source=$(xdotool search --onlyvisible --pid "$pid" --name '^drag source$' | head -n 1)
  onto_source() {
    eval "$(xdotool getwindowgeometry --shell "$source")"
    xdotool mousemove $((X + 40)) $((Y + 40)) mousemove $((X + 50)) $((Y + 50))
    xdotool getmouselocation --shell | grep -qx "WINDOW=$source"
  }
  wait_for 20 onto_source || {
    echo "the pointer did not reach the drag source"
    return 1
  }
  xdotool mousedown 1
  # Each move is a new position for the target to answer; the first may reach it before it has
  # seen the drag enter.
  over_target() {
    xdotool mousemove "$x" "$y" mousemove $((x + 1)) "$y"
    grep -qx accepted "$out"
  }
  if ! wait_for 20 over_target; then
    xdotool mouseup 1
    echo "the target at $x,$y did not accept the drag: $(cat "$out")"
    return 1
  fi
  xdotool mouseup 1
  wait_for 20 grep -qxE 'dropped|refused' "$out" || {
    echo "the drag did not end"
    return 1
  }
  grep -qx dropped "$out" || {
    echo "the drop was refused: $(cat "$out")"
    return 1
  }
}

# Writes the configuration of a private session bus listening in the given folder, that
# activates nothing: a service runs only when the script starts it.
bus_config() {  # folder
  cat <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$1/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
}

# Starts a private session bus in the given folder; prints its address and its pid, a line each.
start_session_bus() {  # folder
  bus_config "$1" >"$1/bus.conf"
  dbus-daemon --config-file="$1/bus.conf" --print-address=1 --print-pid=1 --fork
}

# A session bus of the test's own with the accessibility bus on it, as a desktop session has
# them (at-spi-bus-launcher), so that a program's widgets can be read as a screen reader reads
# them (a11y.py). Exports DBUS_SESSION_BUS_ADDRESS and sets accessibility_pids, to be ended
# with the script. Programs started afterwards make their widgets known there.
accessibility_bus() {  # folder
  local info
  mkdir -p "$1"
  info=$(start_session_bus "$1")
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$info")
  accessibility_pids=("$(sed -n 2p <<<"$info")")
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$1/launcher.log" 2>&1 &
  accessibility_pids=("$!" "${accessibility_pids[@]}")
  wait_for 20 gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress || {
    echo "the accessibility bus did not start: $(cat "$1/launcher.log")"
    return 1
  }
}

# Reads a program's widgets over the accessibility bus (a11y.py says how).
a11y() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@"; }
# The widget that has the keyboard in the program of the given pid is the given one.
a11y_focus_is() {  # pid, "role:name"
  [ "$(a11y "$1" focused 2>/dev/null)" = "$2" ]
}
