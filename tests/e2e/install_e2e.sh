#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Quillmere into a temporary prefix beside a player's entry, checks the desktop files,
# the manual page and the desktop's caches (refreshed by a live install, left alone by a staged
# one), that GIO and xdg-mime still open WAV files with the player, and starts the installed
# program from a read-only folder under Xvfb: it must open, and keep its settings in the user's
# config folder when it quits.
#   install_e2e.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}

prefix=$work/prefix
id=io.github.quillmere.Quillmere
# A player that claims WAV files, as a desktop with no defaults list has one; its id sorts after
# Quillmere's, so a first-come rule would pick Quillmere if Quillmere claimed the type too.
player=org.example.Player
mkdir -p "$prefix/share/applications"
cat >"$prefix/share/applications/$player.desktop" <<PLAYER
[Desktop Entry]
Type=Application
Name=Player
Exec=true %U
MimeType=audio/x-wav;audio/x-aiff;audio/x-wavpack;
PLAYER
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quillmere share/applications/$id.desktop share/kio/servicemenus/$id.desktop \
  share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man1/quillmere.1.gz share/doc/quillmere/copyright; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "invalid desktop entry"
grep -qx 'Categories=AudioVideo;Audio;' "$entry" || fail "categories"
# The file manager hands over the files (%F), the program finds itself on PATH.
grep -qx 'Exec=quillmere %F' "$entry" || fail "Exec line"
# The program entry claims no type: claiming one can make it the type's default opener.
! grep -q '^MimeType=' "$entry" || fail "the program entry claims MIME types"
# The file manager's context menu offers the program for its inputs instead.
menu=$prefix/share/kio/servicemenus/$id.desktop
grep -qx 'Type=Service' "$menu" || fail "the service menu's type"
grep -qx 'Exec=quillmere %F' "$menu" || fail "the service menu's Exec line"
grep -qx "Icon=$id" "$menu" || fail "the service menu's icon is not $id"
mime=$(sed -n 's/^MimeType=//p' "$menu")
for type in audio/x-wav audio/x-aiff audio/x-dff audio/x-dsf audio/x-wavpack; do
  [[ ";$mime" == *";$type;"* ]] || fail "the service menu lacks $type"
  # Each type must be one the shared MIME database knows, or no file manager offers us for it.
  [ -f "/usr/share/mime/$type.xml" ] || fail "$type is not a known MIME type"
done
[[ ";$mime" != *";inode/directory;"* ]] || fail "the service menu must not claim folders"
for lang in de fr es it pt_BR nl pl ru ja zh_CN; do
  grep -q "^Name\[$lang\]=" "$menu" || fail "the service menu lacks the $lang name"
done
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
# The translated name and summary, in every language the program speaks.
for lang in de fr es it pt_BR nl pl ru ja zh_CN; do
  grep -q "^GenericName\[$lang\]=" "$entry" && grep -q "^Comment\[$lang\]=" "$entry" ||
    fail "the entry lacks the $lang texts"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "invalid AppStream metainfo"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
homepage=$(sed -n 's/^QUILLMERE_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo lacks the homepage"
grep -q "<image type=\"source\" [^>]*>$homepage/.*\.png</image>" "$metainfo" ||
  fail "metainfo lacks a screenshot below the homepage"
for lang in de fr es it pt_BR nl pl ru ja zh_CN; do
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "metainfo lacks the $lang summary"
done
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$prefix/share/man/man1/quillmere.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
echo "install: files in place, desktop entry, metainfo and manual page valid"

# A live install refreshed the desktop's caches; a staged one (a package's) leaves them to
# the system it lands on.
cache=$prefix/share/applications/mimeinfo.cache
[ -f "$cache" ] || fail "no desktop database after install"
grep -q "^audio/x-wav=.*$player.desktop" "$cache" || fail "the desktop database lost the player"
! grep -q "$id" "$cache" || fail "the desktop database registers $id for a type"
[ -f "$prefix/share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache after install"
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
[ -f "$work/stage/usr/bin/quillmere" ] || fail "nothing staged below DESTDIR"
[ -z "$(find "$work/stage" -name mimeinfo.cache -o -name icon-theme.cache)" ] ||
  fail "a staged install wrote a cache"
echo "install: caches refreshed by a live install, not by a staged one"

# Root may write anywhere: a read-only bind mount in a private namespace stands for a system
# folder the user cannot write.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
# Defaults: with no defaults list anywhere, GIO (as file managers ask it) and xdg-mime (its
# generic rule, as outside a known desktop) still open a WAV file with the player. GIO lists only
# programs that it finds on PATH. xdg-mime is asked with the cache and, as on a system whose
# cache was never built, without it: then it reads the entries themselves.
defaults() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u DISPLAY -u WAYLAND_DISPLAY PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:/usr/share" \
    XDG_CONFIG_DIRS="$work/xdg" "$@"
}
mkdir -p "$work/xdg" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
gio_says=$(defaults gio mime audio/x-wav)
grep -q "^Default application for .audio/x-wav.: $player.desktop\$" <<<"$gio_says" ||
  fail "GIO's default for audio/x-wav is not the player: $gio_says"
! grep -q "$id" <<<"$gio_says" || fail "GIO registers $id for audio/x-wav: $gio_says"
[ "$(defaults xdg-mime query default audio/x-wav)" = "$player.desktop" ] ||
  fail "xdg-mime's default for audio/x-wav is not the player"
mv "$cache" "$cache.off"
[ "$(defaults xdg-mime query default audio/x-wav)" = "$player.desktop" ] ||
  fail "xdg-mime's default for audio/x-wav, read from the entries, is not the player"
mv "$cache.off" "$cache"
echo "install: GIO and xdg-mime keep the player as the default for audio/x-wav"
cat >"$work/inner.sh" <<INNER
set -euo pipefail
mount --make-rprivate /
mount --bind "$prefix/bin" "$prefix/bin"
mount -o remount,bind,ro "$prefix/bin"
touch "$prefix/bin/probe" 2>/dev/null && { echo "install: bin is still writable" >&2; exit 1; }
"$prefix/bin/quillmere" >"$work/app.log" 2>&1 &
app=\$!
# The clicks go to the window once it is mapped.
for i in \$(seq 100); do xdotool search --onlyvisible --name '^Quillmere\$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --onlyvisible --name '^Quillmere\$' >/dev/null || { echo "install: no window" >&2; exit 1; }
xdotool mousemove 263 174 click --repeat 2 --delay 80 1
for i in \$(seq 100); do kill -0 \$app 2>/dev/null || break; sleep 0.1; done
if kill -0 \$app 2>/dev/null; then
  echo "install: the program did not end (an error box at exit?)" >&2
  kill \$app
  exit 1
fi
INNER
if ! unshare -m true 2>/dev/null; then
  echo "install: cannot make a private mount namespace here" >&2
  exit 77
fi
unshare -m bash "$(dirname "$0")/xserver.sh" 800x600x24 bash "$work/inner.sh" || fail "installed run"
[ -f "$XDG_CONFIG_HOME/Quillmere/Quillmere.ini" ] || fail "no settings in the config folder"
grep -qx 'Left=204' "$XDG_CONFIG_HOME/Quillmere/Quillmere.ini" || fail "settings incomplete"
[ ! -e "$prefix/bin/Quillmere.ini" ] || fail "settings written beside the program"
echo "install: the installed program kept its settings in $XDG_CONFIG_HOME/Quillmere"
echo "1 passed, 0 failed"
