#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whether the .ts files hold exactly the texts that the sources have: lupdate, run on copies of
# them as the update_translations target runs it, changes nothing. When it fails, a text was
# added, changed or removed without its translations: see translations/README.md.
# Usage: current.sh LUPDATE SOURCES.lst TS_FOLDER "LANGUAGE OPTIONS" "PLURAL OPTIONS"
set -euo pipefail
lupdate=$1 sources=$2 folder=$3
read -r -a language_options <<<"$4"
read -r -a plural_options <<<"$5"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
files=0
for ts in "$folder"/quillmere_*.ts; do
  name=$(basename "$ts")
  options=("${language_options[@]}")
  [ "$name" = quillmere_en.ts ] && options=("${plural_options[@]}")
  cp "$ts" "$work/$name"
  "$lupdate" -silent "${options[@]}" "@$sources" -ts "$work/$name"
  files=$((files + 1))
  if ! cmp -s "$ts" "$work/$name"; then
    echo "not current: $name (run the update_translations target and translate what it adds)"
    diff -u "$ts" "$work/$name" | head -60 || true
    status=1
  fi
done
[ "$files" -gt 0 ] || { echo "no .ts files in $folder"; exit 1; }
[ "$status" -eq 0 ] && echo "translations current: $files files"
exit "$status"
