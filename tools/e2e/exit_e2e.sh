#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end of K47MouseDriver from every modal state by every way out, one
# program start a case: the state is opened, the way out taken, and the
# program must end by itself with exit code 0 within a few seconds, with no
# crash dialog, no process left behind and the statistics written.
#
# Usage: exit_e2e.sh STATE WAY DIST_DIR ARTEFACT_DIR CLOSE_REQUEST_EXE
#   STATE: panel panel_file panel_folder info question reset countdown
#          progress gamemenu langmenu import export traymenu download
#          (the support page's update check waiting for a held download);
#          or second_start (a second start while the first instance ends;
#          WAY: ending)
#   WAY:   exit (the tray menu's "Exit"), close (WM_CLOSE from another
#          program), unplug (the mouse pulled out), watchdog (the mouse never
#          back from the restart of an apply)
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/key_panel_lib.sh"

state=$1
way=$2
app_setup "exit_${state}_${way}" "$3" "$4"
close_request=$5
source "$(dirname "$0")/update_server_lib.sh"
trap 'stop_update_server; e2e_cleanup' EXIT

# The virtual mouse is pulled out when this file appears.
# An absolute path: a file dialog changes the current folder of drive Z:.
UNPLUG=$(cd "$E2E_ARTEFACTS" && pwd)/unplug
rm -f "$UNPLUG"
export K47_VIRTUAL_MOUSE_UNPLUG_FILE="Z:${UNPLUG//\//\\}"
INFO_TITLE=OrvekK470InfoDlg

# Ways that do not apply to a state.
case "$state:$way" in
    traymenu:exit)
        echo "SKIP: the tray menu is the way to its own Exit" >&2; exit 0 ;;
    countdown:unplug | countdown:watchdog)
        echo "SKIP: no mouse to pull out or to restart during the start-up countdown" >&2; exit 0 ;;
    progress:watchdog)
        echo "SKIP: no transfer starts while the watchdog waits for the mouse" >&2; exit 0 ;;
esac

# prefix_processes REGEX: this prefix's processes whose command line matches.
prefix_processes() {
    local p
    for p in $(pgrep -f "$1" 2>/dev/null || true); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$K47_WINEPREFIX" &&
            echo "$p"
    done
    return 0
}
# crashed: Wine's crash dialog shows, or its debugger runs for this prefix.
crashed() {
    xdotool search --name 'Program Error' >/dev/null 2>&1 && return 0
    [ -n "$(prefix_processes winedbg)" ]
}

show_tab() {
    e2e_click_on "$MAIN" "main.tab.$1"
    wait_face "tab_$1" "main.tab.$1" is_golden 15
}
# A window of the state: its title, visible.
wait_title() { STATE_WINDOW=$(e2e_wait_window "$1" "${2:-30}"); }
# A popup menu of the program (a nameless window) that was not there before.
wait_menu() {
    STATE_WINDOW=$(find_menu 20 "$1")
    [ -n "$STATE_WINDOW" ] || e2e_fail "no menu opened"
}

open_state() {
    case $state in
        panel)
            open_panel buttons.tab_back
            STATE_WINDOW=$PANEL ;;
        panel_file | panel_folder)
            open_panel buttons.tab_forward
            panel_click key_panel.tab_advanced
            wait_tab_ticked key_panel.tab_advanced
            if [ "$state" = panel_file ]; then
                page_click advanced.browse_1
                wait_title Open
            else
                page_click advanced.browse_3
                wait_title 'Browse for Folder'
            fi ;;
        info)
            # Disable key on the one button set to Click is refused with a message.
            open_panel buttons.tab_left
            panel_click key_panel.disable
            panel_click key_panel.ok
            wait_title "$INFO_TITLE" ;;
        question)
            show_tab support
            click_on_page support.restore_defaults
            wait_title "$INFO_TITLE" ;;
        reset)
            show_tab statistics
            click_on_page statistics.reset
            wait_title "$INFO_TITLE" ;;
        countdown)
            # The mouse is absent: "cannot be found" counts down, then the end.
            wait_title "$INFO_TITLE" 120 ;;
        progress)
            e2e_click_on "$MAIN" main.apply
            wait_title Orvek_ProcessDlg ;;
        gamemenu)
            local before
            e2e_click_on "$MAIN" main.tab.macros
            # The record button's caption shows on the macro page.
            wait_pixel macro_page $((MX + PAGE_X + 841)) $((MY + PAGE_Y + 37)) is_not_black 30
            before=$(program_nameless)
            xdotool mousemove --window "$MAIN" $((PAGE_X + 176)) $((PAGE_Y + 59)) \
                mousemove --window "$MAIN" $((PAGE_X + 177)) $((PAGE_Y + 59)) click 1
            wait_menu "$before" ;;
        langmenu)
            # While the mouse settles after an apply, a move that reaches the
            # main window puts the pointer back where the apply left it, so a
            # click may land there: like a user, the case clicks again. What
            # it tests is the way out with the menu open.
            local before attempt
            before=$(program_nameless)
            for attempt in 1 2 3; do
                e2e_click_on "$MAIN" main.language
                STATE_WINDOW=$(find_menu 5 "$before")
                [ -n "$STATE_WINDOW" ] && break
            done
            [ -n "$STATE_WINDOW" ] || e2e_fail "no menu opened" ;;
        import)
            show_tab support
            click_on_page support.import
            wait_title Open ;;
        export)
            show_tab support
            click_on_page support.export
            wait_title 'Save As' ;;
        download)
            # The driver check's wait runs until the held document ends.
            show_tab support
            click_on_page support.driver_update
            wait_requests "$DOC" 1
            STATE_WINDOW=$MAIN ;;
        traymenu)
            local before attempt
            for attempt in 1 2 3 4 5; do
                before=$(program_nameless)
                tray_click "$(tray_window)" 3
                STATE_WINDOW=$(find_menu 5 "$before")
                [ -n "$STATE_WINDOW" ] && break
            done
            [ -n "$STATE_WINDOW" ] || e2e_fail "no tray menu" ;;
        *) e2e_fail "no state $state" ;;
    esac
    e2e_shot "state_$state"
}

take_way() {
    case $way in
        exit)
            # A dialog without an owner opens at the screen's corner, over the
            # tray; the user would move it aside.
            xdotool windowraise "$(tray_window)"
            tray_menu_pick 3 4 ;;
        close)
            "$E2E_ROOT/tools/wine/run.sh" "$close_request" "$TITLE" \
                >"$E2E_ARTEFACTS/close_request.out" 2>&1 ||
                e2e_fail "the close request found no window" ;;
        unplug) touch "$UNPLUG" ;;
        watchdog) ;;
        *) e2e_fail "no way out $way" ;;
    esac
}

# A second start while the first instance is ending (its mouse lost, the
# message counting down): it waits, and once the first has gone it starts
# anew; never two main windows, never a start that does nothing.
run_second_start() {
    export K47_VIRTUAL_MOUSE_VANISH_AFTER=1
    e2e_start_app "$exe"
    local first=$E2E_APP_PID
    e2e_wait_window "$INFO_TITLE" 120 >/dev/null
    e2e_wait_trace '"dir":"removed"' 30
    local second_trace=$E2E_ARTEFACTS/second.jsonl
    (
        unset K47_VIRTUAL_MOUSE_VANISH_AFTER
        export K47_VIRTUAL_MOUSE="Z:${second_trace//\//\\}"
        exec "$E2E_ROOT/tools/wine/run.sh" "$exe" >"$E2E_ARTEFACTS/second.out" 2>&1
    ) &
    local second=$!
    local end=$(($(date +%s) + 30)) shown
    while kill -0 "$first" 2>/dev/null; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the first instance does not end"
        crashed && e2e_fail "the program crashed (winedbg or its \"Program Error\" window)"
        shown=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | grep -c . || true)
        [ "$shown" -le 1 ] || e2e_fail "two main windows while the first instance ends"
        kill -0 "$second" 2>/dev/null || e2e_fail "the second start ended while the first was ending"
        sleep 0.1
    done
    local status=0
    wait "$first" || status=$?
    [ "$status" = 0 ] || e2e_fail "the first instance ended with $status"
    E2E_APP_PID=$second
    # The second start goes on as the one instance, with its own mouse.
    MAIN=$(e2e_wait_window "$TITLE" 120)
    e2e_shot second_shown
    [ -s "$second_trace" ] || e2e_fail "the second instance never reached its mouse"
    "$E2E_ROOT/tools/wine/run.sh" "$close_request" "$TITLE" >"$E2E_ARTEFACTS/close_request.out" 2>&1 ||
        e2e_fail "the close request found no window"
    end=$(($(date +%s) + 15))
    while kill -0 "$second" 2>/dev/null; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the second instance does not end"
        sleep 0.1
    done
    status=0
    wait "$second" || status=$?
    E2E_APP_PID=
    [ "$status" = 0 ] || e2e_fail "the second instance ended with $status"
    [ -z "$(prefix_processes 'K47MouseDriver\.exe')" ] || e2e_fail "a process of the program is left"
    echo "PASS exit_second_start"
}
if [ "$state" = second_start ]; then
    run_second_start
    exit 0
fi

# --- the case ---------------------------------------------------------------

case $state in
    countdown) export K47_VIRTUAL_MOUSE_ABSENT=1 ;;
    # Each output write takes 1.4 s: the progress dialog stays long enough
    # for the tray menu.
    progress) export K47_VIRTUAL_MOUSE_WRITE_MS=1400 ;;
    # The update server answers the document's first half, then holds on.
    # An earlier check left its document, which the stopped one keeps.
    download)
        start_server
        update_document 1 25
        mkdir -p "$dist/FWUpdate/new_version"
        cp "$WWW/software/k47/update.xml" "$dist/FWUpdate/new_version/update.xml"
        cp "$WWW/software/k47/update.xml" "$E2E_ARTEFACTS/earlier_update.xml"
        update_document 2 26
        hold_document ;;
esac
[ "$way" = watchdog ] && export K47_VIRTUAL_MOUSE_NO_RECONNECT=1

if [ "$state" = countdown ]; then
    e2e_start_app "$exe"
else
    start_main
fi
# The start-up balloon lies over the tray menu's place until it times out.
case "$way:$state" in exit:* | *:traymenu) wait_no_balloon 60 ;; esac

if [ "$way" = watchdog ]; then
    # An apply whose restart never ends: the watchdog runs from the removal.
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"dir":"removed"' 60
    removed_at=$(date +%s)
    e2e_wait_no_window Orvek_ProcessDlg 30
fi

open_state
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended before the way out"
way_at=$(date +%s)
take_way
# The way taken: for "Exit", once its menu item is clicked (Wine's tray lets
# a right click pass now and then, and tray_menu_pick tries again).
taken_ms=$(date +%s%3N)
taken_at=$((taken_ms / 1000))

# The end: within a few seconds of the way out (the lost mouse's message
# counts down five seconds first; the watchdog waits 15 s from the removal).
case $way in
    exit | close) limit=$((taken_at + 15)) ;;
    unplug) limit=$((taken_at + 20)) ;;
    watchdog) limit=$((removed_at + 15 + 5 + 15)) ;;
esac
while kill -0 "$E2E_APP_PID" 2>/dev/null; do
    crashed && e2e_fail "the program crashed (winedbg or its \"Program Error\" window)"
    [ "$(date +%s)" -le "$limit" ] || e2e_fail "the program still runs $(($(date +%s) - taken_at)) s after the way out"
    sleep 0.1
done
ended_at=$(date +%s)
ended_ms=$(date +%s%3N)
status=0
wait "$E2E_APP_PID" || status=$?
E2E_APP_PID=
[ "$status" = 0 ] || e2e_fail "the program ended with $status"
! crashed || e2e_fail "the program crashed at its end (winedbg or its \"Program Error\" window)"
! grep -qi 'unhandled\|page fault' "$E2E_ARTEFACTS/wine.out" || e2e_fail "the program crashed"
[ -z "$(prefix_processes 'K47MouseDriver\.exe')" ] || e2e_fail "a process of the program is left"

case $way in
    unplug | watchdog)
        grep -q '"dir":"removed"' "$TRACE" || e2e_fail "the mouse never left" ;;
esac
if [ "$state" = download ]; then
    cmp -s "$E2E_ARTEFACTS/earlier_update.xml" "$dist/FWUpdate/new_version/update.xml" ||
        e2e_fail "the stopped download changed the earlier document"
    [ "$(ls -A "$dist/FWUpdate/new_version")" = update.xml ] ||
        e2e_fail "files left by the download: $(ls -A "$dist/FWUpdate/new_version" | tr '\n' ' ')"
fi
if [ "$way" = watchdog ] && [ "$ended_at" -lt $((removed_at + 15)) ]; then
    e2e_fail "the program ended before the watchdog"
fi

# The statistics are written at the end: all six counters, and the clicks
# of the case counted where it clicked.
# One read of the key: a missing value and a read that failed tell apart.
sts_dump=$E2E_ARTEFACTS/statistics.txt
wine_reg query 'HKLM\Software\ORVEK\K47\STS' >"$sts_dump" 2>"$sts_dump.err" ||
    e2e_fail "the statistics key cannot be read: $(cat "$sts_dump" "$sts_dump.err" | tr -d '\r' | tail -n 3)"
sts() { tr -d '\r' <"$sts_dump" | awk -v name="$1" '$1 == name && $2 == "REG_BINARY" {print $3}'; }
for value in LeftClickCount MidClickCount RightClickCount ScrollUpCount ScrollDownCount Distance; do
    [ -n "$(sts "$value")" ] ||
        e2e_fail "statistics value $value not written; the key holds: $(tr -d '\r' <"$sts_dump" | awk 'NF {print $1}' | tr '\n' ' ')"
done
if [ "$state" != countdown ] || [ "$way" = exit ]; then
    [ "$(sts LeftClickCount)$(sts RightClickCount)" != 0000000000000000 ] ||
        e2e_fail "the clicks of the case were not counted"
fi
echo "ended $((ended_ms - taken_ms)) ms after the way out ($((taken_at - way_at)) s to take it)" \
    >"$E2E_ARTEFACTS/timing.txt"
echo "PASS exit_${state}_${way} ($((ended_ms - taken_ms)) ms)"
