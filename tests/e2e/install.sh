#!/usr/bin/env bash
# `cmake --install` into a fresh prefix must put in place the program, a valid freedesktop
# menu entry whose command and icon are the installed ones, the icon in the hicolor theme
# folder of its real size and, at the larger sizes, the same drawing enlarged pixel for
# pixel, valid AppStream metainfo that launches that entry, the MIME package file, and a
# manual page for every page source, which man reads without a warning.
# Usage: install.sh BUILD_DIR [CMAKE]   (CMAKE: the cmake to install with; default: cmake)
set -euo pipefail

build_dir=$1
cmake=${2:-cmake}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL install: $*" >&2
  exit 1
}

for pair in desktop-file-validate:desktop-file-utils identify:imagemagick compare:imagemagick \
  appstreamcli:appstream man:man-db; do
  command -v "${pair%%:*}" >/dev/null ||
    fail "${pair%%:*} is missing: run scripts/setup, which installs the Debian package ${pair#*:}"
done

"$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$prefix/install.log")"

program=$prefix/bin/logoscope
[[ -f $program && -x $program ]] || fail "no program at bin/logoscope"

entry=$prefix/share/applications/logoscope.desktop
[[ -f $entry ]] || fail "no desktop entry at share/applications/logoscope.desktop"
# desktop-file-validate ends with status 0 after a warning, which it only prints: any output
# fails.
if ! desktop-file-validate "$entry" >"$prefix/desktop.log" 2>&1 || [[ -s $prefix/desktop.log ]]; then
  fail "the desktop entry does not validate:
$(cat "$prefix/desktop.log")"
fi
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "the entry runs '$exec_line', which is not in bin/"
icon_name=$(sed -n 's/^Icon=//p' "$entry")

mapfile -t icons < <(find "$prefix/share/icons/hicolor" -path "*/apps/$icon_name.png" 2>/dev/null | sort -V)
((${#icons[@]} >= 1)) || fail "no icon named $icon_name.png in the hicolor theme"
source_icon=$(dirname "$0")/../../res/logoscope.png
source_size=$(identify -format '%w' "$source_icon")
sizes=()
for icon in "${icons[@]}"; do
  folder_size=$(basename "$(dirname "$(dirname "$icon")")")
  real_size=$(identify -format '%wx%h' "$icon") || fail "$icon is not a picture"
  [[ $folder_size == "$real_size" ]] || fail "a $real_size icon is filed under $folder_size"
  # ImageMagick's point filter repeats each pixel: an enlargement that blends, shifts or
  # draws anything else differs from it.
  width=${real_size%x*}
  ((width % source_size == 0)) || fail "a $real_size icon is no whole enlargement of the drawing"
  differing=$(convert "$source_icon" -filter point -resize "${real_size}!" png:- |
    compare -metric AE - "$icon" null: 2>&1) || true
  [[ $differing == 0 ]] ||
    fail "the $real_size icon differs from the drawing enlarged in $differing pixels"
  sizes+=("$real_size")
done
[[ ${sizes[0]} == "${source_size}x$source_size" ]] ||
  fail "the drawing's own size ${source_size}x$source_size is not installed"

metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
[[ -n $metainfo && $(wc -l <<<"$metainfo") -eq 1 ]] ||
  fail "not one metainfo file in share/metainfo: '$metainfo'"
# Without --strict, appstreamcli passes infos.
appstreamcli validate --no-net --strict "$metainfo" >"$prefix/appstream.log" 2>&1 ||
  fail "the metainfo does not validate: $(cat "$prefix/appstream.log")"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $(basename "$entry")"

[[ -f $prefix/share/mime/packages/logoscope.xml ]] ||
  fail "no MIME package file at share/mime/packages/logoscope.xml"

pages=0
for source in "$(dirname "$0")"/../../dist/man/*.scd; do
  page_name=$(basename "$source" .scd)
  page=$prefix/share/man/man${page_name##*.}/$page_name
  [[ -f $page ]] || fail "no manual page at share/man/man${page_name##*.}/$page_name"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about $page_name: $warnings"
  grep -q "^\.SH NAME" "$page" || fail "$page_name is not a manual page in roff"
  pages=$((pages + 1))
done

echo "install: program, desktop entry, icons ${sizes[*]}, metainfo, MIME types and $pages manual pages in place"
