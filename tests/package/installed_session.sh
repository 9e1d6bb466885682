#!/usr/bin/env bash
# The installed Logoscope opening a gammu-made operator logo the way a file manager opens it:
# the program for the file's MIME type is asked of xdg-mime, the command comes from that
# desktop entry's Exec line with %F replaced by the file, and it runs from the installed files,
# on the sample backup database, in a private X server. The logo must be on display; closing
# the window ends the program with status 0.
# Usage: installed_session.sh SAMPLE_DATABASE_TOOL
set -euo pipefail
sample_tool=$1
# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/../e2e/desktop.sh"
e2e_require gammu:gammu convert:imagemagick xdg-mime:xdg-utils

mkdir -p "$e2e_dir/start" "$e2e_dir/files"
"$sample_tool" "$e2e_dir/start/LogoferryDB.PDB" 2>"$e2e_dir/sample.log" ||
  e2e_fail "the sample database could not be written: $(cat "$e2e_dir/sample.log")"
printf '%s\n' "$e2e_dir/start/LogoferryDB.PDB" >"$e2e_dir/start/Logoscope.ini"

# A logo unlike every sample picture: a frame and an uneven fill.
perl -e 'for my $r (0 .. 13) { print map({ my $c = $_;
  ($r == 0 || $r == 13 || $c == 0 || $c == 71 || ($r * 5 + $c * 3) % 7 == 0) ? "#" : "." }
  0 .. 71), "\n" }' >"$e2e_dir/logo.txt"
perl "$e2e_here/pattern.pl" pbm "$e2e_dir/logo.txt" >"$e2e_dir/logo.pbm"
convert "$e2e_dir/logo.pbm" -type bilevel "BMP3:$e2e_dir/logo.bmp"
logo_file=$e2e_dir/files/operator.nol
gammu copybitmap "$e2e_dir/logo.bmp" "$logo_file" OPERATOR >"$e2e_dir/gammu.log" 2>&1 ||
  e2e_fail "gammu could not write the NOL file: $(cat "$e2e_dir/gammu.log")"

# What the file manager asks, in a session of no particular desktop, without the user's own
# choices.
mkdir -p "$e2e_dir/home/.config" "$e2e_dir/etc-xdg"
type=$(env -i PATH="$PATH" HOME="$e2e_dir/home" XDG_DATA_DIRS=/usr/local/share:/usr/share \
  XDG_CONFIG_DIRS="$e2e_dir/etc-xdg" xdg-mime query filetype "$logo_file")
[[ $type == image/x-nokia-nol ]] || e2e_fail "xdg-mime calls the NOL file $type"
handler=$(env -i PATH="$PATH" HOME="$e2e_dir/home" XDG_DATA_DIRS=/usr/local/share:/usr/share \
  XDG_CONFIG_DIRS="$e2e_dir/etc-xdg" xdg-mime query default "$type")
[[ $handler == logoscope.desktop ]] || e2e_fail "xdg-mime names '$handler' for $type"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$handler")
read -r -a command <<<"$exec_line"
LOGOSCOPE=$(command -v "${command[0]}") || e2e_fail "the entry runs '${command[0]}', which is not on PATH"
[[ $LOGOSCOPE == /usr/bin/logoscope ]] || e2e_fail "the entry runs $LOGOSCOPE, not /usr/bin/logoscope"
arguments=()
for word in "${command[@]:1}"; do
  if [[ $word == %F ]]; then
    arguments+=("$logo_file")
  else
    arguments+=("$word")
  fi
done

e2e_start_desktop
e2e_start_logoscope "$e2e_dir/start" "${arguments[@]}"
# The import names the window after the file, as File > Open does.
e2e_find_window 60 '^operator\.nol - Logoscope$'
main=$e2e_window
e2e_expect_preview 60 "$main" "$e2e_dir/logo.txt"
e2e_keys "$main" alt+F4
e2e_wait_for_exit 30
((e2e_app_status == 0)) || e2e_fail "Logoscope ended with status $e2e_app_status, not 0"

e2e_log "passed"
