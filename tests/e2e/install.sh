#!/usr/bin/env bash
# `cmake --install` into a fresh prefix must put in place the program, a valid freedesktop
# menu entry whose command and icon are the installed ones, and the icon in the hicolor
# theme folder of its real size.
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

for pair in desktop-file-validate:desktop-file-utils identify:imagemagick; do
  command -v "${pair%%:*}" >/dev/null ||
    fail "${pair%%:*} is missing: run scripts/setup, which installs the Debian package ${pair#*:}"
done

"$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$prefix/install.log")"

program=$prefix/bin/logoscope
[[ -f $program && -x $program ]] || fail "no program at bin/logoscope"

entry=$prefix/share/applications/logoscope.desktop
[[ -f $entry ]] || fail "no desktop entry at share/applications/logoscope.desktop"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "the entry runs '$exec_line', which is not in bin/"
icon_name=$(sed -n 's/^Icon=//p' "$entry")

mapfile -t icons < <(find "$prefix/share/icons/hicolor" -path "*/apps/$icon_name.png" 2>/dev/null)
((${#icons[@]} == 1)) || fail "${#icons[@]} icons named $icon_name.png in the hicolor theme, not 1"
folder_size=$(basename "$(dirname "$(dirname "${icons[0]}")")")
real_size=$(identify -format '%wx%h' "${icons[0]}") || fail "${icons[0]} is not a picture"
[[ $folder_size == "$real_size" ]] ||
  fail "a $real_size icon is filed under $folder_size"

echo "install: program, desktop entry and $real_size icon in place"
