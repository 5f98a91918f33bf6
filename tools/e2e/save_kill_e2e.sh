#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Kills the utility at random points while it saves, many times over: the
# macro library (repeat counts typed into the macro page), the statistics
# (clicks counted, then a suspend announced) and the current profile (restore
# defaults, an apply). Each kill is a SIGKILL of the program's process, as
# ending it from the task manager would be; six in ten land the moment a saved
# file or its replacement changes. After each kill every file must hold its old or
# a new content whole, and the next start must come up on it. A normal end
# first shows that the last edit is written when the program ends.
#
# Usage: save_kill_e2e.sh DIST_DIR ARTEFACT_DIR SAVE_DRIVER [KILLS]
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

driver=$3
kills=${4:-55}
# The kills leave their files in a copy of what ships, not in the build's own.
copy=$2/saves_kill_dist
rm -rf "$copy"
mkdir -p "$2"
cp -a "$1" "$copy"
app_setup saves_kill "$copy" "$2"
# The mouse's restart after an apply is quick here: more applies a start.
export K47_VIRTUAL_MOUSE_RECONNECT_MS=150
py=/usr/bin/python3
tool=$E2E_HERE/save_kill.py
state=$E2E_ARTEFACTS/state.json
"$py" "$tool" seed "$dist/Macro.cfg" "$state"

DRIVER_PID=
stop_driver() {
    if [ -n "$DRIVER_PID" ]; then
        wait "$DRIVER_PID" 2>/dev/null || true
        DRIVER_PID=
    fi
}
trap 'stop_driver; e2e_cleanup' EXIT

# run_driver ROUNDS SEED OUT [exit]: the save driver in the background.
run_driver() {
    "$E2E_ROOT/tools/wine/run.sh" "$driver" "$1" "$2" ${4:-} >"$3" 2>"$3.err" &
    DRIVER_PID=$!
}
registry_dump() { wine_reg query 'HKLM\Software\ORVEK\K47' /s >"$1" 2>/dev/null || true; }
start_program() {
    e2e_start_app "$exe"
    # Its kill is the test's own doing: no word from the shell about it.
    disown "$E2E_APP_PID" 2>/dev/null || true
    MAIN=$(e2e_wait_window "$TITLE" 120)
    # Wine names the Unix process that owns each window.
    APP_UNIX_PID=$(xdotool getwindowpid "$MAIN")
    [ -n "$APP_UNIX_PID" ] || e2e_fail "no process for the main window"
}

# A normal run first: edits, an apply, then one more count and at once Exit
# from the tray menu's command, while that count's save is pending.
start_program
run_driver 12 7 "$E2E_ARTEFACTS/driver_0a.txt"
e2e_wait_until 60 "the apply's profile save" list_saved
stop_driver
run_driver 3 8 "$E2E_ARTEFACTS/driver_0b.txt" exit
stop_driver
wait_app_end 30
{
    cat "$E2E_ARTEFACTS/driver_0a.txt"
    grep -v '^shown' "$E2E_ARTEFACTS/driver_0b.txt"
} >"$E2E_ARTEFACTS/driver_0.txt"
registry_dump "$E2E_ARTEFACTS/registry_0.txt"
"$py" "$tool" learn "$state" "$dist" "$E2E_ARTEFACTS/driver_0.txt" \
    "$E2E_ARTEFACTS/registry_0.txt" || e2e_fail "after the normal end"

began=$(date +%s)
for i in $(seq 1 "$kills"); do
    start_program
    run_driver 400 "$i" "$E2E_ARTEFACTS/driver_$i.txt"
    "$py" "$tool" kill "$APP_UNIX_PID" "$dist" "$i" >>"$E2E_ARTEFACTS/kills.txt" ||
        e2e_fail "kill $i"
    wait_app_end 30
    stop_driver
    # The registry is read every fifth time: each read starts a Wine program.
    dump=-
    if [ $((i % 5)) = 0 ]; then
        dump=$E2E_ARTEFACTS/registry_$i.txt
        registry_dump "$dump"
    fi
    "$py" "$tool" check "$state" "$dist" "$E2E_ARTEFACTS/driver_$i.txt" "$dump" \
        >>"$E2E_ARTEFACTS/checks.txt" ||
        e2e_fail "after kill $i ($(tail -n1 "$E2E_ARTEFACTS/kills.txt"))"
done
# The last state must start too.
start_program
run_driver 0 1 "$E2E_ARTEFACTS/driver_last.txt"
stop_driver
"$E2E_ROOT/tools/wine/run.sh" "$driver" exit >/dev/null 2>&1 || true
wait_app_end 30
registry_dump "$E2E_ARTEFACTS/registry_last.txt"
"$py" "$tool" check "$state" "$dist" "$E2E_ARTEFACTS/driver_last.txt" \
    "$E2E_ARTEFACTS/registry_last.txt" >>"$E2E_ARTEFACTS/checks.txt" || e2e_fail "last start"

echo "$kills kills in $(($(date +%s) - began)) s; $(grep -c '^killed on' "$E2E_ARTEFACTS/kills.txt") of them as a file was replaced"
"$py" "$tool" summary "$state"
