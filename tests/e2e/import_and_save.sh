#!/usr/bin/env bash
# A person's whole session with Logoscope, in a real X server: start on a backup database
# written by Palm::PDB, see record 0, pick another picture from the picture menu, import a
# gammu-made operator logo with Ctrl+O through the file dialog, save with File > Save, answer
# the reinstall message, close the window. Checked on the way: the window's fixed size and
# its captions, the preview's pixels at each step, the exit status, the recent-file list
# written at the end, and the saved database as Palm::PDB reads it.
# Usage: LOGOSCOPE=path/to/logoscope import_and_save.sh
set -euo pipefail
# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/pictures.sh
source "$(dirname "$0")/pictures.sh"

e2e_require gammu:gammu convert:imagemagick
e2e_make_pattern "$e2e_dir/alpha.txt" '($r + $c) % 5 == 0'
e2e_make_pattern "$e2e_dir/beta.txt" '$c < 36 ? $r < 7 : $r >= 7'
e2e_make_pattern "$e2e_dir/gamma.txt" '$c % 14 == $r'
# The imported logo: a frame, so both far corners (0, 0) and (13, 71) are set, and an
# uneven fill that shows any shift, mirror or transposition.
e2e_make_pattern "$e2e_dir/imported.txt" '$r == 0 || $r == 13 || $c == 0 || $c == 71 || ($r * 7 + $c * 3) % 11 == 0'

# The backup database, in a folder with a blank in its name, written by the peer.
palm_dir="$e2e_dir/Palm Backup"
mkdir -p "$palm_dir" "$e2e_dir/start" "$e2e_dir/files"
database=$palm_dir/LogoferryDB.PDB
for name in alpha beta gamma; do
  perl "$pattern" record "$name" "$e2e_dir/$name.txt" >"$e2e_dir/$name.record"
done
e2e_write_database "$database" "$e2e_dir/alpha.record" "$e2e_dir/beta.record" "$e2e_dir/gamma.record"
perl "$palm_pdb" dump "$database" >"$e2e_dir/before.dump"
e2e_point_at "$database" "$e2e_dir/start"

# The operator logo: ImageMagick makes a one-bit BMP of the pattern, gammu the NOL file.
perl "$pattern" pbm "$e2e_dir/imported.txt" >"$e2e_dir/imported.pbm"
convert "$e2e_dir/imported.pbm" -type bilevel "BMP3:$e2e_dir/imported.bmp"
logo_file=$e2e_dir/files/operator.nol
gammu copybitmap "$e2e_dir/imported.bmp" "$logo_file" OPERATOR >"$e2e_dir/gammu.log" 2>&1 ||
  e2e_fail "gammu could not write the NOL file: $(cat "$e2e_dir/gammu.log")"

e2e_start_desktop
e2e_start_logoscope "$e2e_dir/start"

# Start: the main window with a new document's caption, showing record 0 once loaded.
e2e_find_window 60 '^Untitled - Logoscope$'
main=$e2e_window
e2e_expect_preview 60 "$main" "$e2e_dir/alpha.txt"

# The window keeps one size: its size hints fix it, so the window manager offers neither
# resizing nor maximizing.
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
[[ -n $minimum && $minimum == "$maximum" ]] ||
  e2e_fail "the window can be resized; its size hints are: $hints"
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
  [[ $actions != *"_NET_WM_ACTION_$action"* ]] ||
    e2e_fail "the window manager allows _NET_WM_ACTION_$action: $actions"
done
# Nor does the window ask for minimize or maximize buttons or functions. openbox offers
# minimizing whatever a window asks, so this is read from the window's own Motif hints:
# flags (1 functions, 2 decorations), functions (1 all, 8 minimize, 16 maximize),
# decorations (1 all, 32 minimize, 64 maximize).
read -r flags functions decorations _ < <(xprop -id "$main" _MOTIF_WM_HINTS |
  sed -n 's/.*= //p' | tr -d ,)
[[ -n ${decorations:-} ]] || e2e_fail "the window sets no Motif hints, so it may be minimized"
((flags & 1 && !(functions & (1 | 8 | 16)))) ||
  e2e_fail "the window allows minimizing or maximizing: Motif functions $functions (flags $flags)"
((flags & 2 && !(decorations & (1 | 32 | 64)))) ||
  e2e_fail "the window asks for minimize or maximize buttons: Motif decorations $decorations"
e2e_log "size fixed at $minimum"
# A request to resize it, as a person dragging its edge would make, must change nothing; the
# size is checked again at the end, after the steps below have given the request time.
xdotool windowsize "$main" 600 400 || e2e_fail "xdotool could not send a resize request"

# The picture menu, by keyboard: File's menu opens on Alt+F, Right moves on to the picture
# menu with its first entry (record 0) highlighted, Down to record 1.
e2e_keys "$main" alt+f Right Down Return
e2e_expect_preview 30 "$main" "$e2e_dir/beta.txt"

# File > Open by its key, the path typed into the dialog's file name field.
e2e_keys "$main" ctrl+o
e2e_find_window 30 '^Open$'
e2e_type "$e2e_window" "$logo_file"
e2e_keys "$e2e_window" Return
e2e_wait 30 "the caption to name the imported file" e2e_title_is "$main" "operator.nol - Logoscope"
e2e_expect_preview 30 "$main" "$e2e_dir/imported.txt"

# File > Save: the File menu by keyboard, Down from Open to Save. The message box that
# follows carries the application title and is answered with Enter.
e2e_keys "$main" alt+f Down Return
e2e_find_window 30 '^Logoscope$'
e2e_keys "$e2e_window" Return
e2e_wait 30 "the message box to close" e2e_no_window_named '^Logoscope$'

client_size=$(xwininfo -id "$main" | sed -n 's/^ *Width: *\([0-9]*\)$/\1/p; s/^ *Height: *\([0-9]*\)$/\1/p' |
  paste -sd ' ')
[[ $client_size == "${minimum/ by / }" ]] ||
  e2e_fail "the window is now $client_size, not its fixed size $minimum"

# Closing the window ends the program at once, with status 0.
e2e_keys "$main" alt+F4
e2e_wait_for_exit 30
((e2e_app_status == 0)) || e2e_fail "Logoscope ended with status $e2e_app_status, not 0"
# A normal end writes the recent-file list, with the imported file first.
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Logoscope.conf"
[[ -f $settings ]] || e2e_fail "no recent-file list was written at $settings"
sed -n '/^\[Recent%20File%20List\]$/,/^\[/p' "$settings" | grep -qxF "File1=$logo_file" ||
  e2e_fail "the recent-file list does not start with $logo_file: $(cat "$settings")"

# The saved database, read by Palm::PDB: the header as it was, the three records in their
# order, the imported logo last under the name made from its file name, and the unique IDs
# the program hands out.
perl "$palm_pdb" dump "$database" >"$e2e_dir/after.dump" ||
  e2e_fail "Palm::PDB cannot read the saved database"
diff <(grep -v '^records\|^record ' "$e2e_dir/before.dump") \
  <(grep -v '^records\|^record ' "$e2e_dir/after.dump") >"$e2e_dir/header.diff" ||
  e2e_fail "the save changed the database header: $(cat "$e2e_dir/header.diff")"
{
  echo "records 4"
  index=0
  for record in alpha:alpha beta:beta gamma:gamma operator:imported; do
    printf 'record %d id 0x%06x attributes 0x00 data %s\n' "$index" $((0x4004d2 + index)) \
      "$(perl "$pattern" hex "${record%%:*}" "$e2e_dir/${record#*:}.txt")"
    index=$((index + 1))
  done
} >"$e2e_dir/expected.records"
grep '^records\|^record ' "$e2e_dir/after.dump" >"$e2e_dir/saved.records"
diff "$e2e_dir/expected.records" "$e2e_dir/saved.records" >"$e2e_dir/records.diff" ||
  e2e_fail "the saved records differ from what was loaded and imported: $(cat "$e2e_dir/records.diff")"

e2e_log "passed"
