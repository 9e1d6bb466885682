#!/usr/bin/env bash
# A green-and-black 72 x 14 GIF, the way retro phone networks publish their logos, imported
# with Ctrl+O through the file dialog in a real X server: the caption names the file and the
# preview shows the logo pixel for pixel, from a screenshot.
# Usage: LOGOSCOPE=path/to/logoscope import_picture.sh
set -euo pipefail
# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/pictures.sh
source "$(dirname "$0")/pictures.sh"

e2e_require convert:imagemagick
e2e_make_pattern "$e2e_dir/stored.txt" '$r == $c % 14'
# Both far corners set, and an uneven fill that shows any shift, mirror or transposition.
e2e_make_pattern "$e2e_dir/logo.txt" '($r == 0 && $c < 5) || ($r == 13 && $c > 66) || ($r * 5 + $c * 3) % 13 == 0'

mkdir -p "$e2e_dir/start" "$e2e_dir/files"
database=$e2e_dir/start/LogoferryDB.PDB
perl "$pattern" record stored "$e2e_dir/stored.txt" >"$e2e_dir/stored.record"
e2e_write_database "$database" "$e2e_dir/stored.record"
e2e_point_at "$database" "$e2e_dir/start"

# ImageMagick paints the pattern black on the phone green #66CC66 and writes the GIF.
perl "$pattern" pbm "$e2e_dir/logo.txt" >"$e2e_dir/logo.pbm"
gif=$e2e_dir/files/network.gif
convert "$e2e_dir/logo.pbm" -fill '#66CC66' -opaque white "$gif" ||
  e2e_fail "ImageMagick could not write the GIF"

e2e_start_desktop
e2e_start_logoscope "$e2e_dir/start"
e2e_find_window 60 '^Untitled - Logoscope$'
main=$e2e_window
e2e_expect_preview 60 "$main" "$e2e_dir/stored.txt"

e2e_keys "$main" ctrl+o
e2e_find_window 30 '^Open$'
e2e_type "$e2e_window" "$gif"
e2e_keys "$e2e_window" Return
e2e_wait 30 "the caption to name the GIF" e2e_title_is "$main" "network.gif - Logoscope"
e2e_expect_preview 30 "$main" "$e2e_dir/logo.txt"

e2e_keys "$main" alt+F4
e2e_wait_for_exit 30
((e2e_app_status == 0)) || e2e_fail "Logoscope ended with status $e2e_app_status, not 0"
e2e_log "passed"
