#!/usr/bin/env bash
# Makes the README's screenshot, docs/screenshot.png: Logoscope on the sample backup
# database in a private X server, its window with the window manager's frame, once the
# preview shows the first sample picture. Run by hand after the window or the sample
# pictures change; it is not a test.
# Usage: tests/e2e/screenshot.sh [BUILD_DIR]   (default: build; it must be built already)
set -euo pipefail
repo_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m -- "${1:-$repo_dir/build}")
export LOGOSCOPE=$build_dir/logoscope
# shellcheck source=tests/e2e/desktop.sh
source "$repo_dir/tests/e2e/desktop.sh"

sample_tool=$build_dir/logoscope-sample-database
[[ -x $sample_tool && -x $LOGOSCOPE ]] ||
  e2e_fail "build first: $LOGOSCOPE or $sample_tool is missing"
mkdir -p "$e2e_dir/start"
"$sample_tool" "$e2e_dir/start/LogoferryDB.PDB"
printf '%s\n' "$e2e_dir/start/LogoferryDB.PDB" >"$e2e_dir/start/Logoscope.ini"
first_record=$(perl "$repo_dir/tests/peers/palm_pdb.pl" dump "$e2e_dir/start/LogoferryDB.PDB" |
  sed -n 's/^record 0 .* data //p')
perl "$e2e_here/pattern.pl" text "$first_record" >"$e2e_dir/first.txt"

e2e_start_desktop
e2e_start_logoscope "$e2e_dir/start"
e2e_find_window 60 '^Untitled - Logoscope$'
main=$e2e_window
e2e_expect_preview 60 "$main" "$e2e_dir/first.txt"

# The window with its frame: the client's place on the screen widened by the frame extents
# the window manager publishes (left, right, top, bottom).
geometry=$(xwininfo -id "$main")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
import -window root "$e2e_dir/screen.png"
convert "$e2e_dir/screen.png" \
  -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
  +repage -strip "$repo_dir/docs/screenshot.png"
e2e_log "wrote docs/screenshot.png"
