# shellcheck shell=bash
# The end-to-end harness, sourced by each test: a private X server (Xvfb) with a window
# manager (openbox), Logoscope started in it, and the means to drive it as a person would
# (xdotool), to read its windows (xprop, xdotool) and to photograph it (ImageMagick import).
#
# Promises: every wait is bounded and fails the test with a message saying what did not
# happen; the whole test ends within E2E_DEADLINE seconds (default 240); every process the
# harness starts is ended when the test ends, however it ends, and a guard ends the X server
# even when the test itself is killed. A failed test keeps its folder (screenshots, logs) and
# says where it is; E2E_KEEP=1 keeps it after a pass too.
#
# Before sourcing: set -euo pipefail. Needs LOGOSCOPE (the program) in the environment.

e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_name=$(basename "$0" .sh)
e2e_deadline=$((SECONDS + ${E2E_DEADLINE:-240}))
e2e_dir=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-e2e-$e2e_name.XXXXXX")
e2e_pids=()
e2e_app_pid=
e2e_app_status=
e2e_keep_dir=${E2E_KEEP:-}

e2e_log() {
  echo "$e2e_name: $*" >&2
}

e2e_fail() {
  echo "FAIL $e2e_name: $*" >&2
  if [[ -n $e2e_app_pid && -s $e2e_dir/logoscope.log ]]; then
    echo "--- Logoscope's output:" >&2
    cat "$e2e_dir/logoscope.log" >&2
  fi
  e2e_keep_dir=1
  exit 1
}

e2e_cleanup() {
  local status=$? pid
  # Newest first: the program, then the window manager, then the X server under them.
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[i]}
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    # Give each a moment to go, then make sure.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if ((status != 0)) || [[ -n $e2e_keep_dir ]]; then
    echo "$e2e_name: screenshots and logs kept in $e2e_dir" >&2
  else
    rm -rf "$e2e_dir"
  fi
}
trap e2e_cleanup EXIT
trap 'e2e_fail "interrupted"' INT TERM

# The tools the harness drives, each with the Debian package that scripts/setup installs.
e2e_require() {
  local tool package
  for pair in "$@"; do
    tool=${pair%%:*}
    package=${pair#*:}
    command -v "$tool" >/dev/null ||
      e2e_fail "$tool is missing: run scripts/setup, which installs the Debian package $package"
  done
}

# e2e_wait SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails the test after SECONDS, or at the test's deadline, whichever comes first. COMMAND may
# leave in e2e_why what it saw last, for the failure message.
e2e_wait() {
  local seconds=$1 what=$2
  shift 2
  local until=$((SECONDS + seconds))
  ((until < e2e_deadline)) || until=$e2e_deadline
  e2e_why=
  until "$@"; do
    ((SECONDS < until)) || e2e_fail "gave up after ${seconds} s waiting for $what${e2e_why:+:
$e2e_why}"
    sleep 0.1
  done
}

e2e_alive() {
  kill -0 "$1" 2>/dev/null
}

# e2e_start_desktop [WIDTHxHEIGHT]: starts Xvfb with a screen of that size (default
# 1024x768) at 24 bits, on a display number it finds free itself, and openbox on it; exports
# DISPLAY and sets e2e_screen_width and e2e_screen_height.
e2e_start_desktop() {
  local size=${1:-1024x768}
  [[ $size =~ ^([1-9][0-9]*)x([1-9][0-9]*)$ ]] ||
    e2e_fail "e2e_start_desktop takes a screen size such as 1280x800, not '$size'"
  e2e_screen_width=${BASH_REMATCH[1]}
  e2e_screen_height=${BASH_REMATCH[2]}
  e2e_require Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils import:imagemagick \
    convert:imagemagick

  # -displayfd: Xvfb picks the first free display and writes its number once it accepts
  # clients, so parallel tests never collide and nobody guesses when it is ready.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$e2e_dir/display" >"$e2e_dir/xvfb.log" 2>&1 &
  local xvfb_pid=$!
  e2e_pids+=("$xvfb_pid")
  # Should the test be killed outright, this guard still ends the X server, and with it
  # every client on it.
  (
    while e2e_alive "$$"; do sleep 1; done
    kill "$xvfb_pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  e2e_pids+=("$!")

  e2e_xvfb_ready() {
    e2e_alive "$xvfb_pid" || e2e_fail "Xvfb ended at start: $(cat "$e2e_dir/xvfb.log")"
    grep -q '^[0-9][0-9]*$' "$e2e_dir/display"
  }
  e2e_wait 30 "Xvfb to start" e2e_xvfb_ready
  DISPLAY=":$(cat "$e2e_dir/display")"
  export DISPLAY
  e2e_log "X server on $DISPLAY, screen $size"

  # The program must reach this server only, through X, with settings of its own.
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  export HOME=$e2e_dir/home XDG_CONFIG_HOME=$e2e_dir/home/.config
  export XDG_RUNTIME_DIR=$e2e_dir/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"

  openbox --sm-disable >"$e2e_dir/openbox.log" 2>&1 &
  local openbox_pid=$!
  e2e_pids+=("$openbox_pid")
  e2e_openbox_ready() {
    e2e_alive "$openbox_pid" || e2e_fail "openbox ended at start: $(cat "$e2e_dir/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  }
  e2e_wait 30 "openbox to manage the screen" e2e_openbox_ready
}

# e2e_start_logoscope FOLDER [ARG...]: starts the program with FOLDER as working directory.
e2e_start_logoscope() {
  local folder=$1
  shift
  [[ -x ${LOGOSCOPE:-} ]] || e2e_fail "LOGOSCOPE does not name the program (got '${LOGOSCOPE:-}')"
  (cd "$folder" && exec "$LOGOSCOPE" "$@") >"$e2e_dir/logoscope.log" 2>&1 &
  e2e_app_pid=$!
  e2e_pids+=("$e2e_app_pid")
}

e2e_app_exited() {
  ! e2e_alive "$e2e_app_pid"
}

# Waits for the program to end and puts its exit status into e2e_app_status.
e2e_wait_for_exit() {
  e2e_wait "$1" "Logoscope to exit" e2e_app_exited
  e2e_app_status=0
  wait "$e2e_app_pid" || e2e_app_status=$?
}

# Succeeds when exactly one visible window's title matches the regular expression, and
# puts its id into e2e_window.
e2e_window_named() {
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
  [[ $(wc -l <<<"$ids") -eq 1 ]] || return 1
  e2e_window=$ids
}

e2e_no_window_named() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# e2e_find_window SECONDS REGEX: waits for that window, and puts its id into e2e_window.
e2e_find_window() {
  local seconds=$1 regex=$2
  e2e_window_appeared() {
    e2e_alive "$e2e_app_pid" || e2e_fail "Logoscope ended while we waited for a window '$regex'"
    e2e_window_named "$regex"
  }
  e2e_wait "$seconds" "a window titled '$regex'" e2e_window_appeared
}

e2e_title_is() {
  [[ $(xdotool getwindowname "$1" 2>/dev/null) == "$2" ]]
}

e2e_is_active() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]
}

# Gives the window the keyboard, as a click on it would, and waits until it has it.
e2e_focus() {
  xdotool windowactivate "$1" 2>/dev/null || true
  e2e_wait 20 "window $1 to get the keyboard" e2e_is_active "$1"
}

# e2e_keys WINDOW KEY...: presses keys in that window once it has the keyboard.
e2e_keys() {
  local window=$1
  shift
  e2e_focus "$window"
  xdotool key --delay 80 "$@"
}

# e2e_type WINDOW TEXT: types text in that window, one character after another.
e2e_type() {
  e2e_focus "$1"
  xdotool type --delay 30 -- "$2"
}

# Takes a photograph of a window as the screen shows it, into FILE.png.
e2e_screenshot() {
  import -window "$1" "$2" 2>>"$e2e_dir/import.log" ||
    e2e_fail "import could not photograph window $1: $(cat "$e2e_dir/import.log")"
}

# Succeeds when the window's preview shows the picture of PATTERN (see check_preview.pl)
# pixel for pixel. The last screenshot stays in the test's folder.
e2e_preview_shows() {
  local window=$1 pattern=$2
  local shot
  shot=$e2e_dir/shot-$(basename "$pattern" .txt)
  e2e_screenshot "$window" "$shot.png"
  convert "$shot.png" -depth 8 "ppm:$shot.ppm" || e2e_fail "convert cannot read $shot.png"
  e2e_why=$(perl "$e2e_here/check_preview.pl" "$shot.ppm" "$pattern" 2>&1)
}

# e2e_expect_preview SECONDS WINDOW PATTERN: waits until the preview shows that picture.
e2e_expect_preview() {
  e2e_wait "$1" "the preview to show $(basename "$3")" e2e_preview_shows "$2" "$3"
}
