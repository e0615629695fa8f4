# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share; sourced, never run.

# Polls for up to the given seconds until the command comes true.
wait_for() {  # seconds, then a command that must come true
  local tries=$(($1 * 10))
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
