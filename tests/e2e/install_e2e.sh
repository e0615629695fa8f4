#!/usr/bin/env bash
# Installs Quillmere into a temporary prefix, checks the desktop files, and starts the installed
# program from a read-only folder under Xvfb: it must open, and keep its settings in the
# user's config folder when it quits.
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
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quillmere share/applications/quillmere.desktop share/metainfo/quillmere.metainfo.xml \
  share/icons/hicolor/scalable/apps/quillmere.svg share/icons/hicolor/48x48/apps/quillmere.png \
  share/icons/hicolor/16x16/apps/quillmere.png share/icons/hicolor/256x256/apps/quillmere.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
desktop-file-validate "$prefix/share/applications/quillmere.desktop" || fail "invalid desktop entry"
entry=$prefix/share/applications/quillmere.desktop
grep -qx 'Categories=AudioVideo;Audio;' "$entry" || fail "categories"
# The file manager hands over the files (%F), the program finds itself on PATH.
grep -qx 'Exec=quillmere %F' "$entry" || fail "Exec line"
mime=$(sed -n 's/^MimeType=//p' "$entry")
for type in audio/x-wav audio/x-aiff audio/x-dff audio/x-dsf audio/x-wavpack; do
  [[ ";$mime" == *";$type;"* ]] || fail "MimeType lacks $type"
  # Each type must be one the shared MIME database knows, or no file manager offers us for it.
  [ -f "/usr/share/mime/$type.xml" ] || fail "$type is not a known MIME type"
done
[[ ";$mime" != *";inode/directory;"* ]] || fail "the entry must not claim folders"

# The entry's established name quillmere.desktop is the component id, which AppStream would
# rather see in reverse-DNS form: that one hint is told, not failed on.
metainfo=$prefix/share/metainfo/quillmere.metainfo.xml
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
  fail "invalid AppStream metainfo"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q '<launchable type="desktop-id">quillmere.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch quillmere.desktop"
echo "install: files in place, desktop entry and metainfo valid"

# Root may write anywhere: a read-only bind mount in a private namespace stands for a system
# folder the user cannot write.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
cat >"$work/inner.sh" <<INNER
set -euo pipefail
mount --make-rprivate /
mount --bind "$prefix/bin" "$prefix/bin"
mount -o remount,bind,ro "$prefix/bin"
touch "$prefix/bin/probe" 2>/dev/null && { echo "install: bin is still writable" >&2; exit 1; }
"$prefix/bin/quillmere" >"$work/app.log" 2>&1 &
app=\$!
for i in \$(seq 100); do xdotool search --name '^Quillmere\$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name '^Quillmere\$' >/dev/null || { echo "install: no window" >&2; exit 1; }
sleep 0.5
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
