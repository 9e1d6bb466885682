#!/usr/bin/env bash
# The first run in a folder without Logoscope.ini: over the visible main window Logoscope
# asks for the backup database in a message box, then opens a file dialog. Answering the
# box and cancelling the dialog ends the program with status -1 (255) and writes no
# settings file.
# Usage: LOGOSCOPE=path/to/logoscope first_run_cancelled.sh
set -euo pipefail
# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

mkdir -p "$e2e_dir/start"
e2e_start_desktop
e2e_start_logoscope "$e2e_dir/start"

e2e_find_window 60 '^Untitled - Logoscope$'
# The prompt "Locate the LogoferryDB.PDB backup file." carries the application title.
e2e_find_window 60 '^Logoscope$'
e2e_keys "$e2e_window" Return
e2e_find_window 30 '^Open$'
e2e_keys "$e2e_window" Escape

e2e_wait_for_exit 30
((e2e_app_status == 255)) || e2e_fail "Logoscope ended with status $e2e_app_status, not 255"
[[ -z $(ls -A "$e2e_dir/start") ]] ||
  e2e_fail "the cancelled first run left files behind: $(ls -A "$e2e_dir/start")"

e2e_log "passed"
