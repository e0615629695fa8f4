#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/package), lints it, checks what it holds and what it
# depends on, and unpacks it into a scratch root, where the packaged program must run. It is
# never installed on this machine.
#   package_deb.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
fail() {
  echo "package: $*" >&2
  exit 1
}
for tool in lintian dpkg-deb dpkg-shlibdeps file man; do
  if ! command -v "$tool" >/dev/null; then
    echo "package: skipped: $tool is not installed (scripts/install-deps --test installs it)"
    exit 77
  fi
done

# The Release build at the lowest CPU and I/O priority: the other tests run beside it, and it
# takes only what they leave.
deb=$(nice -n 19 ionice -c 2 -n 7 "$source_dir/scripts/package" "$build" | tail -n 1)
[ -f "$deb" ] || fail "no package built"
echo "package: built $(basename "$deb")"

# Errors fail; warnings and notes are shown, for a person to weigh.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" ||
  fail "lintian reports errors"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
id=io.github.quillmere.Quillmere
for f in ./usr/bin/quillmere ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
  ./usr/share/man/man1/quillmere.1.gz ./usr/share/doc/quillmere/copyright \
  ./usr/share/doc/quillmere/changelog.Debian.gz; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# The caches belong to the system the package lands on (its triggers refresh them).
! grep -E 'mimeinfo\.cache|icon-theme\.cache' <<<"$contents" || fail "the package holds a cache"
! grep -q '^\./usr/local' <<<"$contents" || fail "the package installs below /usr/local"

depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
for dep in libqt6widgets6 libqt6svg6 libglib2.0-0 libc6 wavpack flac qt6-qpa-plugins; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
done
[[ "$depends" != *libasan* ]] || fail "the package was built with a sanitizer"
[ "$(dpkg-deb -f "$deb" Package)" = quillmere ] || fail "package name"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$("$root/usr/bin/quillmere" --version)" = "Quillmere $version" ] ||
  fail "the packaged program does not run"
# The manual page reads without a warning from man (lintian asks the same).
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$root/usr/share/man/man1/quillmere.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
zcat "$root/usr/share/man/man1/quillmere.1.gz" | grep -q 'Quillmere/Quillmere.ini' ||
  fail "the manual page does not name the settings file"
echo "package: lintian clean of errors, contents and dependencies as expected, the program runs"
echo "1 passed, 0 failed"
