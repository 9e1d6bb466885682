#!/usr/bin/env bash
# The picture menu of a database of PICTURES pictures on a screen of WIDTHxHEIGHT, in a real
# X server: opened from the menu bar by keyboard and by mouse, the menu lies within the
# screen, whether it shows its entries as a menu or as its scrolling list; and its last entry
# that can be chosen (entry 1,024, or the last entry of a smaller database) is chosen both
# ways: by keyboard with End and Return, and by mouse, scrolling the wheel where the menu is a
# list and clicking the entry. Each time the preview shows that record, pixel for pixel.
# Usage: LOGOSCOPE=path/to/logoscope picture_menu.sh WIDTHxHEIGHT PICTURES
set -euo pipefail
# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/pictures.sh
source "$(dirname "$0")/pictures.sh"

(($# == 2)) && [[ $2 =~ ^[1-9][0-9]*$ ]] ||
  e2e_fail "usage: picture_menu.sh WIDTHxHEIGHT PICTURES"
size=$1
count=$2
last=$((count - 1 < 1024 ? count - 1 : 1024))
e2e_require xwininfo:x11-utils

# Picture i, named p<i>, shows its number i (pattern.pl series), so that the preview tells
# which entry was chosen.
mkdir -p "$e2e_dir/series" "$e2e_dir/start"
perl "$pattern" series "$count" "$e2e_dir/series"
records=()
for ((i = 0; i < count; i++)); do
  records+=("$e2e_dir/series/$i.record")
done
e2e_write_database "$e2e_dir/start/LogoferryDB.PDB" "${records[@]}"
e2e_point_at "$e2e_dir/start/LogoferryDB.PDB" "$e2e_dir/start"

e2e_start_desktop "$size"
e2e_start_logoscope "$e2e_dir/start"
e2e_find_window 60 '^Untitled - Logoscope$'
main=$e2e_window
e2e_expect_preview 60 "$main" "$e2e_dir/series/0.txt"

# Succeeds when the picture menu is open: the program's tallest popup on the screen, taller
# than the File menu's four entries could make it. Sets popup (its window) and popup_x,
# popup_y, popup_width, popup_height.
picture_menu_open() {
  local id info x y width height
  popup=
  popup_height=0
  for id in $(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Override Redirect State: yes' <<<"$info" || continue
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    if ((height > popup_height)); then
      popup=$id popup_x=$x popup_y=$y popup_width=$width popup_height=$height
    fi
  done
  e2e_why="the program's tallest popup is ${popup_height} pixels high"
  ((popup_height > 200))
}

picture_menu_closed() {
  ! picture_menu_open
}

# The whole menu on the screen: every entry of a menu lies in its window, and every entry of
# the list is scrolled into its window.
expect_menu_within_screen() {
  ((popup_x >= 0 && popup_y >= 0 && popup_x + popup_width <= e2e_screen_width &&
    popup_y + popup_height <= e2e_screen_height)) ||
    e2e_fail "the picture menu, ${popup_width} x ${popup_height} at ($popup_x, $popup_y), runs" \
      "off the screen of $size"
  e2e_log "the menu is ${popup_width} x ${popup_height} at ($popup_x, $popup_y)"
}

# Puts into shown the number of the series picture the preview shows.
read_preview() {
  local shot=$e2e_dir/shot-menu
  e2e_screenshot "$main" "$shot.png"
  convert "$shot.png" -depth 8 "ppm:$shot.ppm" || e2e_fail "convert cannot read $shot.png"
  perl "$e2e_here/check_preview.pl" "$shot.ppm" --read >"$shot.txt" 2>"$shot.log" ||
    e2e_fail "the preview shows no picture: $(cat "$shot.log")"
  # The number's bits are the bars of row 0, bit 11 leftmost (pattern.pl series).
  shown=$(perl -ne 'if ($. == 1) { my ($row, $n) = ($_, 0);
    $n = 2 * $n + (substr($row, 6 * $_, 1) eq "#" ? 1 : 0) for 0 .. 11; print $n }' "$shot.txt")
  cmp -s "$shot.txt" "$e2e_dir/series/$shown.txt" ||
    e2e_fail "the preview shows a picture of no record: $(cat "$shot.txt")"
}

# Keyboard: Alt+F opens the File menu, Right moves on to the picture menu; End and Return.
e2e_keys "$main" alt+f Right
e2e_wait 30 "the picture menu to open" picture_menu_open
expect_menu_within_screen
xdotool key --delay 80 End Return
e2e_wait 30 "the picture menu to close" picture_menu_closed
e2e_expect_preview 30 "$main" "$e2e_dir/series/$last.txt"
e2e_log "End and Return chose entry $last"
# Home goes back to the first entry.
e2e_keys "$main" alt+f Right
e2e_wait 30 "the picture menu to open" picture_menu_open
xdotool key --delay 80 End Home Return
e2e_wait 30 "the picture menu to close" picture_menu_closed
e2e_expect_preview 30 "$main" "$e2e_dir/series/0.txt"

# Mouse: a click on File in the menu bar, then along the bar until the picture menu opens.
# The window's own top-left corner, where its menu bar begins (xdotool's would count the
# window manager's frame in).
main_info=$(xwininfo -id "$main")
X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$main_info")
Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$main_info")
bar_x=$((X + 10)) bar_y=$((Y + 10))
pix_x=
open_by_mouse() {
  if [[ -n $pix_x ]]; then
    xdotool mousemove "$pix_x" "$bar_y" click 1
    e2e_wait 30 "the picture menu to open on a click on its title" picture_menu_open
  else
    xdotool mousemove "$bar_x" "$bar_y" click 1
    along_the_bar() {
      picture_menu_open && return 0
      ((bar_x < X + 200)) || e2e_fail "no title in the menu bar opens the picture menu"
      bar_x=$((bar_x + 6))
      xdotool mousemove "$bar_x" "$bar_y"
      return 1
    }
    e2e_wait 60 "the picture menu to open along the menu bar" along_the_bar
    pix_x=$bar_x
  fi
  expect_menu_within_screen
}

# highlighted_at X Y: succeeds when the entry under the mouse at (X, Y) of the screen is
# highlighted, as a menu highlights an entry that can be chosen; band_top and band_bottom are
# then its first and last row on the screen.
highlighted_at() {
  local x=$(($1 - popup_x)) y=$2 shot=$e2e_dir/shot-popup
  import -window "$popup" "$shot.png" 2>>"$e2e_dir/import.log" || return 1
  convert "$shot.png" -depth 8 "ppm:$shot.ppm" || return 1
  read -r band_top band_bottom < <(perl -e '
    my ($path, $x) = @ARGV;
    open(my $in, "<:raw", $path) or die; my $ppm = do { local $/; <$in> };
    $ppm =~ s/\AP6\s+(\d+)\s+(\d+)\s+255\s// or die; my ($w, $h) = ($1, $2);
    my ($top, $bottom);
    for my $y (0 .. $h - 1) {
      next unless substr($ppm, 3 * ($y * $w + $x), 3) eq pack("C3", 48, 140, 198);
      $top //= $y; $bottom = $y;
    }
    print defined $top ? "$top $bottom\n" : "\n";' "$shot.ppm" "$x") || return 1
  e2e_why="no highlighted entry in the popup's column $x"
  [[ -n ${band_top:-} ]] || return 1
  band_top=$((popup_y + band_top)) band_bottom=$((popup_y + band_bottom))
  e2e_why="the highlighted entry spans rows $band_top to $band_bottom, not $y"
  ((band_top <= y && y <= band_bottom))
}

# choose_at NOTCHES Y: opens the menu by mouse, turns the wheel down NOTCHES notches over it,
# moves to height Y in its last column and clicks the highlighted entry there; sets shown to
# the record the preview then shows, row_height to the entry's height, chosen_y to where it
# was and menu_bottom to where the menu ended.
choose_at() {
  local notches=$1 y=$2 x
  open_by_mouse
  x=$((popup_x + popup_width - 40))  # in the last column, clear of a list's scroll bar
  xdotool mousemove "$x" $((popup_y + popup_height / 2))
  if ((notches > 0)); then
    xdotool click --repeat "$notches" --delay 4 5
  fi
  xdotool mousemove "$x" "$y"
  e2e_wait 30 "the entry under the mouse at ($x, $y) to be highlighted" highlighted_at "$x" "$y"
  row_height=$((band_bottom - band_top + 1))
  chosen_y=$(((band_top + band_bottom) / 2))
  menu_bottom=$((popup_y + popup_height))
  xdotool mousemove "$x" "$chosen_y" click 1
  e2e_wait 30 "the picture menu to close on the click" picture_menu_closed
  read_preview
  e2e_log "the wheel $notches notches down, a click at ($x, $chosen_y): entry $shown"
}

# The first probe shows which entry sits at the top of the last column; the entry sought lies
# below it in that column, or, in the list, further down after turning the wheel. The wheel's
# rows per notch are measured, not assumed.
notches=0
choose_at 0 $((popup_y + 40))
probes=1
while ((shown != last)); do
  ((probes < 8)) || e2e_fail "after $probes clicks the mouse has not reached entry $last"
  probes=$((probes + 1))
  below=$(((menu_bottom - 8 - chosen_y) / row_height))
  if ((last > shown && last - shown <= below)); then
    choose_at "$notches" $((chosen_y + (last - shown) * row_height))
  elif [[ -z ${rows_per_notch:-} ]]; then
    from_notches=$notches from_shown=$shown
    notches=$((notches + 40))
    choose_at "$notches" "$chosen_y"
    rows_per_notch=$(((shown - from_shown) / (notches - from_notches)))
    ((rows_per_notch > 0)) || e2e_fail "turning the wheel 40 notches did not scroll the list"
  else
    # Aim a few rows above the entry, so that it lies below the one clicked next.
    notches=$((notches + (last - shown - 3) / rows_per_notch))
    ((notches >= 0)) || notches=0
    choose_at "$notches" "$chosen_y"
  fi
done
e2e_expect_preview 30 "$main" "$e2e_dir/series/$last.txt"
e2e_log "the mouse chose entry $last"

e2e_keys "$main" alt+F4
e2e_wait_for_exit 30
((e2e_app_status == 0)) || e2e_fail "Logoscope ended with status $e2e_app_status, not 0"
e2e_log "passed"
