#!/usr/bin/env bash
# Opening files from the file manager: after `cmake --install` into a fresh prefix, the shared
# MIME database built there knows the phone-graphics files the peers write by their content
# (NOL, NGG, NCG, NLM) and by their extension (those and OTB), and the desktop database names
# Logoscope's menu entry as the program that opens them and the picture files it imports.
# Everything happens in private XDG folders: nothing of the machine's is changed.
# Usage: file_types.sh BUILD_DIR [CMAKE]   (CMAKE: the cmake to install with; default: cmake)
set -euo pipefail

build_dir=$1
cmake=${2:-cmake}
work=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-file-types.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL file_types: $*" >&2
  exit 1
}

for pair in update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils \
  mimetype:libfile-mimeinfo-perl xdg-mime:xdg-utils gammu:gammu pbmtonokia:netpbm \
  convert:imagemagick; do
  command -v "${pair%%:*}" >/dev/null ||
    fail "${pair%%:*} is missing: run scripts/setup, which installs the Debian package ${pair#*:}"
done

prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
[[ -f $prefix/share/mime/packages/logoscope.xml ]] ||
  fail "no MIME package file at share/mime/packages/logoscope.xml"

# The prefix is the user's own data folder here; the machine's folders stay after it, for the
# types shared-mime-info brings. No desktop is named, so xdg-mime reads the freedesktop
# files themselves rather than asking a desktop's own tool.
desktop_env=(
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$prefix/share"
  XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_HOME="$work/home/.config"
  XDG_CONFIG_DIRS="$work/etc-xdg"
)
mkdir -p "$work/home/.config" "$work/etc-xdg"
"${desktop_env[@]}" update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 ||
  fail "update-mime-database refused the MIME package file: $(cat "$work/mime.log")"
"${desktop_env[@]}" update-desktop-database "$prefix/share/applications" >"$work/desktop.log" 2>&1 ||
  fail "update-desktop-database failed: $(cat "$work/desktop.log")"

# The files, as the peers write them. No peer writes NCG: it is NGG's layout under its own
# signature, so it is made from gammu's NGG.
files=$work/files
mkdir -p "$files"
(
  cd "$files"
  {
    printf 'P1\n72 14\n'
    for ((r = 0; r < 14; r++)); do
      for ((c = 0; c < 72; c++)); do printf '%d ' $(((r + c) % 3 == 0)); done
      printf '\n'
    done
  } >in.pbm
  convert in.pbm -type bilevel BMP3:in.bmp
  gammu copybitmap in.bmp gammu.nol OPERATOR
  gammu copybitmap in.bmp gammu.ngg CALLER
  gammu copybitmap in.bmp gammu.nlm OPERATOR
  { printf 'NCG' && tail -c +4 gammu.ngg; } >made.ncg
  pbmtonokia -fmt NOL in.pbm >netpbm.nol
  pbmtonokia -fmt NGG in.pbm >netpbm.ngg
  convert in.pbm otb:magick.otb
  pbmtowbmp in.pbm >netpbm.wbmp
  convert in.pbm magick.png
  convert in.pbm magick.gif
) >"$work/peers.log" 2>&1 || fail "a peer could not write its file: $(cat "$work/peers.log")"

# FILE TYPE [by content too]: the type of the file named so, and of a copy without extension
# where the format's first bytes say what it is.
cases=(
  "gammu.nol image/x-nokia-nol content"
  "netpbm.nol image/x-nokia-nol content"
  "gammu.ngg image/x-nokia-ngg content"
  "netpbm.ngg image/x-nokia-ngg content"
  "made.ncg image/x-nokia-ncg content"
  "gammu.nlm image/x-nokia-nlm content"
  "magick.otb image/x-nokia-otb"
  "netpbm.wbmp image/vnd.wap.wbmp"
  "magick.png image/png content"
  "magick.gif image/gif content"
  "in.bmp image/bmp content"
  "in.pbm image/x-portable-bitmap content"
)
entry_types=$(sed -n 's/^MimeType=//p' "$prefix/share/applications/logoscope.desktop")
for case in "${cases[@]}"; do
  read -r file type by_content <<<"$case"
  named=$("${desktop_env[@]}" mimetype --brief "$files/$file")
  [[ $named == "$type" ]] || fail "mimetype calls $file $named, not $type"
  if [[ -n $by_content ]]; then
    cp "$files/$file" "$files/unnamed"
    unnamed=$("${desktop_env[@]}" mimetype --brief "$files/unnamed")
    [[ $unnamed == "$type" ]] || fail "mimetype calls $file without its extension $unnamed, not $type"
  fi
  [[ ";$entry_types" == *";$type;"* ]] || fail "the desktop entry's MimeType= lacks $type"
  handler=$("${desktop_env[@]}" xdg-mime query default "$type")
  [[ $handler == logoscope.desktop ]] ||
    fail "xdg-mime names '$handler' as the program for $type, not logoscope.desktop"
done

# The program compares signatures exactly and refuses "nol": so does the database.
{ printf 'nol' && tail -c +4 "$files/gammu.nol"; } >"$files/lowercase"
lowercase=$("${desktop_env[@]}" mimetype --brief "$files/lowercase")
[[ $lowercase != image/x-nokia-* ]] || fail "a file that begins with 'nol' is called $lowercase"

echo "file_types: ${#cases[@]} kinds of file known and given to logoscope.desktop"
