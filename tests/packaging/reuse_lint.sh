#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the tree states its copyright and licence (REUSE): `reuse lint` over the
# source tree. scripts/annotate-licence marks the files that lack them.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
if ! command -v reuse >/dev/null; then
  echo "reuse lint: skipped: reuse is not installed (scripts/install-deps --test installs it)"
  exit 77
fi
cd "$1"
reuse lint
