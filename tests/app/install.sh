#!/usr/bin/env bash
# An install into a fresh prefix holds the binary, a desktop file and a metainfo file that
# their validators accept, and the icon at every size and as an SVG.
#   install.sh BUILD_DIR APP_ID SIZE...
set -u
build=$1
id=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null || { echo "cmake --install failed"; exit 1; }
fail() { echo "$1"; exit 1; }
[ -x "$prefix/bin/petgame" ] || fail "no bin/petgame"
"$prefix/bin/petgame" --version > /dev/null || fail "the installed binary does not run"
desktop="$prefix/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop file names another icon"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" > /dev/null || fail "appstreamcli refused $metainfo"
for size in "$@"; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no $png"
  # The signature, then the header's width and height, big-endian.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  side=$(printf '%08x' "$size")
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$side$side" ] || fail "$png is not $size px"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
echo "ok"
