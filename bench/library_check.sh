#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `quillmere --check` against bare wvunpack loops over the same files, in the same run, in
# alternating rounds. Prints the medians and floors of the rounds and their ratios; fails only
# when it cannot measure.
#   library_check.sh BUILD_DIR [FILES [SECONDS [ROUNDS]]]
#     FILES (24) .wv files of SECONDS (20) each, made by wavpack -h -m, checked by
#     `quillmere --check` and by `wvunpack -q -v` one file after another and as many at once as
#     there are cores (xargs -P), full and --quick (-vv).
set -euo pipefail
source "$(dirname "$0")/common.sh"
bench_setup library_check "$1" src/window/quillmere tools/make_wav
files=${2:-24} seconds=${3:-20} rounds=${4:-3}
cores=$(nproc)
mkdir -p "$work/library"
"$build/tools/make_wav" "$work/tone.wav" "$seconds"
for ((i = 0; i < files; i++)); do
  wavpack -q -y -h -m "$work/tone.wav" -o "$work/library/$(printf '%03d' "$i").wv"
done

# Milliseconds that the command took.
span() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || fail "$* failed"
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
serial() {
  local f
  for f in "$work"/library/*.wv; do wvunpack -q "$1" "$f" || return 1; done
}
parallel() {
  printf '%s\0' "$work"/library/*.wv | xargs -0 -n 1 -P "$cores" wvunpack -q "$1"
}

echo "library_check: $files files of $seconds s, $cores cores, $rounds rounds"
for verify in -v -vv; do
  option=()
  [ "$verify" = -vv ] && option=(--quick)
  check=() bare=() wide=()
  for ((r = 0; r < rounds; r++)); do
    check+=("$(span "$build/src/window/quillmere" --check "${option[@]}" "$work/library")")
    wide+=("$(span parallel "$verify")")
    bare+=("$(span serial "$verify")")
  done
  best() { printf '%s\n' "$@" | sort -n | head -n 1; }
  median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
  c=$(best "${check[@]}") w=$(best "${wide[@]}") b=$(best "${bare[@]}")
  mc=$(median "${check[@]}") mw=$(median "${wide[@]}") mb=$(median "${bare[@]}")
  echo "wvunpack $verify: quillmere --check ${option[*]:-} median ${mc} ms, floor ${c} ms" \
    "(rounds: ${check[*]}); bare parallel loop median ${mw} ms, floor ${w} ms (${wide[*]});" \
    "bare serial loop median ${mb} ms, floor ${b} ms (${bare[*]})"
  echo "  check/parallel loop: medians $(ratio "$mc" "$mw"), floors $(ratio "$c" "$w");" \
    "check/serial loop: medians $(ratio "$mc" "$mb"), floors $(ratio "$c" "$b")"
done
