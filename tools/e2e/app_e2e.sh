#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of K47MouseDriver under Wine in a private X server, with
# the virtual K47 as the mouse: its trace file shows what reached the mouse,
# `wine reg query` the registry, screenshots how the window looks.
#
# Usage: app_e2e.sh CASE DIST_DIR ARTEFACT_DIR [LAUNCH_RECORDER_EXE]
# CASE: start apply reapply_fast failed action second_instance tray minimised language
#       unplug absent exit_at_start lost_during_output lost_during_transfer
#       lost_in_restart
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

app_setup "$@"

run_start() {
    start_main
    import -window "$MAIN" "$E2E_ARTEFACTS/main_window.png"
    e2e_wait_trace '"cmd":"version_query"' 30
    # The window is the backdrop's size and the trace has seen the version query.
    local geometry
    geometry=$(xdotool getwindowgeometry "$MAIN" | awk '/Geometry/{print $2}')
    [ "$geometry" = "$MAIN_SIZE" ] || e2e_fail "main window is $geometry"
    # Over the apply button's rectangle, where the window sees the pointer
    # beside the slanted edge, the hint strip shows its hint (the language of
    # a first start, Simplified Chinese).
    local l t r b
    read -r l t r b < <(e2e_rect main.apply)
    xdotool mousemove --window "$MAIN" $((l + 6)) $((t + 4)) \
        mousemove --window "$MAIN" $((l + 7)) $((t + 4))
    wait_hint_text "确定：将设置写入鼠标"
    import -window "$MAIN" "$E2E_ARTEFACTS/hint_window.png"
    # A tab shows the hint of its page's row, from the pixel row above it
    # (over the tab itself the pointer is the tab's).
    read -r l t r b < <(e2e_rect main.tab.statistics)
    xdotool mousemove --window "$MAIN" $(((l + r) / 2)) $((t - 1)) \
        mousemove --window "$MAIN" $(((l + r) / 2 + 1)) $((t - 1))
    wait_hint_text "统计：点击次数、移动距离和奖杯"
    import -window "$MAIN" "$E2E_ARTEFACTS/hint_tab.png"
    # Enter, Escape and Space end nothing; the lighting tab, clicked after
    # them, proves they were handled.
    xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
    xdotool key --window "$MAIN" Escape Return space
    e2e_click_on "$MAIN" main.tab.lighting
    wait_face lighting_tab main.tab.lighting is_golden 15
    e2e_wait_window "$TITLE" 5 >/dev/null
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "a key ended the program"
    # The support page, with the firmware version read at start.
    e2e_click_on "$MAIN" main.tab.support
    wait_face support_tab main.tab.support is_golden 15
    import -window "$MAIN" "$E2E_ARTEFACTS/support_page.png"
}

run_apply() {
    start_main
    local before
    before=$(profile_stamp)
    ! list_saved || e2e_fail "a saved list before the first transfer"
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"cmd":"report_rate"' 60
    e2e_wait_trace '"dir":"removed"' 30
    e2e_wait_trace '"dir":"arrived"' 30
    local table
    table=$(grep '"buttons"' "$TRACE" | tail -n1 | sed -E 's/.*"buttons":\[([^]]*)\].*/\1/')
    local want='"0x00F00001","0x00F10001","0x00F20001","0x00030007","0x00F30001","0x00F40001","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00010004","0x00020004"'
    [ "${table^^}" = "${want^^}" ] || e2e_fail "button table: $table"
    # The order on the wire: table, lighting, sensitivity, report rate, then the restart.
    local order
    order=$(grep -oE '"cmd":"(button_table|light_colour|light_mode|light_switch|sensitivity|report_rate)"|"dir":"(removed|arrived)"' "$TRACE" |
            sed -E 's/.*:"(.*)"/\1/' | uniq | tr '\n' ' ')
    case "$order" in
        *"button_table light_colour light_mode light_switch sensitivity report_rate removed arrived"*) ;;
        *) e2e_fail "order on the wire: $order" ;;
    esac
    # The completion saved the profile list and profile 1 again.
    local end=$(($(date +%s) + 30))
    until list_saved && [ "$(profile_stamp)" != "$before" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "no ConfigInfo or Profile1.cfg after the transfer"
        sleep 0.2
    done
    local list
    list=$(config_info)
    [ "${#list}" = 16000 ] || e2e_fail "ConfigInfo holds ${#list} hex digits"
    [ "$(stat -c %s "$dist/Profile/Profile1.cfg")" = 22124 ] || e2e_fail "Profile1.cfg size"
    e2e_shot after_apply
    # The program is still there and its window too.
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended after the reconnect"
    e2e_wait_window "$TITLE" 10 >/dev/null
    # The completion came before the mouse was back: settling ends all the
    # same and the apply button works again.
    apply_again 2
}



run_reapply_fast() {
    # The mouse is back before the completion arrives: settling still ends.
    export K47_VIRTUAL_MOUSE_RECONNECT_MS=0
    start_main
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"dir":"arrived"' 60
    apply_again 2
    apply_again 3
}

run_failed() {
    # Feature report 6 is the lighting colour of the first transfer (after the
    # version query at start, and the state query and button table command of
    # the transfer): the transfer fails, goes on to the report rate, says
    # "Setting Error" and saves nothing.
    export K47_VIRTUAL_MOUSE_FAIL_FEATURE=6
    start_main
    local before
    before=$(profile_stamp)
    e2e_click_on "$MAIN" main.apply
    local dlg
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 60)
    e2e_wait_trace '"cmd":"report_rate"' 30
    grep -q '"cmd":"light_colour".*"ok":false\|"ok":false.*"cmd":"light_colour"' "$TRACE" ||
        e2e_fail "the lighting colour did not fail"
    import -window "$dlg" "$E2E_ARTEFACTS/setting_error.png"
    ! list_saved || e2e_fail "ConfigInfo saved after a failed transfer"
    [ "$(profile_stamp)" = "$before" ] || e2e_fail "Profile1.cfg saved after a failed transfer"
    # OK closes the message; the program goes on.
    e2e_click_on "$dlg" info.ok
    e2e_wait_no_window "OrvekK470InfoDlg" 15
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
}

run_action() {
    [ -n "$recorder" ] || e2e_fail "no launch recorder given"
    start_main
    # The back side button (button 4) launches a program: written into
    # profile 1's file, read again through the profile buttons.
    mkdir -p "$E2E_ARTEFACTS/recorder"
    cp "$recorder" "$E2E_ARTEFACTS/recorder/"
    # Profile 2 exists too, so switching to it asks nothing.
    cp "$dist/Profile/Profile1.cfg" "$dist/Profile/Profile2.cfg"
    local target="Z:${E2E_ARTEFACTS//\//\\}\\recorder\\$(basename "$recorder")"
    # Button 4: an advanced action (19) that launches (0x00D40006) its path.
    e2e_records settings "$dist/Profile/Profile1.cfg" '
s.set_button(4, "type", 19)
s.set_button(4, "action", 0x00D40006)
s.set_text(4, "target", args[0])' "$target"
    # Profile 2, then profile 1 again, which reads the file.
    e2e_click_on "$MAIN" main.profile.2
    e2e_click_on "$MAIN" main.profile.1
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"dir":"arrived"' 60
    grep '"buttons"' "$TRACE" | tail -n1 | grep -qi '"0x00f30001"' || e2e_fail "button 4 lost its code"
    # The press is the PC's: the hook swallows it and the window launches the
    # program once the mouse has settled after its restart. Wine sees the
    # pointer only over its own windows.
    local started=$E2E_ARTEFACTS/recorder/started.txt i
    e2e_move_on "$MAIN" main.page_area
    for i in $(seq 1 30); do
        xdotool click 8
        local end=$(($(date +%s) + 2))
        while [ ! -f "$started" ] && [ "$(date +%s)" -le "$end" ]; do sleep 0.1; done
        [ -f "$started" ] && break
    done
    [ -f "$started" ] || e2e_fail "the side button launched nothing"
    grep -q 'k47_launch_recorder' "$started" || e2e_fail "launched: $(cat "$started")"
    # Started by the desktop's shell with the user's rights, never by the
    # elevated program itself.
    cp "$started" "$E2E_ARTEFACTS/started.txt"
    tr -d '\r' <"$started" | grep -qix 'parent=explorer.exe' ||
        e2e_fail "not started through the desktop's shell: $(grep parent= "$started")"
}

run_second_instance() {
    start_main
    # The close button hides to the tray.
    e2e_click_on "$MAIN" main.close
    e2e_wait_no_window "$TITLE" 15
    local first=$E2E_APP_PID
    "$E2E_ROOT/tools/wine/run.sh" "$exe" >"$E2E_ARTEFACTS/second.out" 2>&1 &
    local second=$!
    local end=$(($(date +%s) + 60))
    while kill -0 "$second" 2>/dev/null; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the second instance did not end"
        sleep 0.1
    done
    e2e_wait_window "$TITLE" 30 >/dev/null
    kill -0 "$first" 2>/dev/null || e2e_fail "the first instance ended"
    e2e_shot woken
}


run_tray() {
    start_main
    e2e_click_on "$MAIN" main.close
    e2e_wait_no_window "$TITLE" 15
    local tray
    tray=$(tray_window)
    tray_click "$tray" --repeat 2 --delay 80 1
    e2e_wait_window "$TITLE" 30 >/dev/null
    e2e_shot shown_again
    # Alt+F4 hides it as well; a click on the page makes it the focus first.
    e2e_click_on "$MAIN" main.page_area
    xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
    xdotool key alt+F4
    e2e_wait_no_window "$TITLE" 15
    # The tray menu: "Config" shows the window, "Exit" ends the program. The
    # start-up balloon lies over the menu's place until it times out.
    wait_no_balloon 60
    tray_menu_pick 1 4
    e2e_wait_window "$TITLE" 30 >/dev/null
    e2e_click_on "$MAIN" main.close
    e2e_wait_no_window "$TITLE" 15
    e2e_shot hidden_again
    tray_menu_pick 3 4
    wait_app_end 30
    # "Exit" leaves the statistics counters in the registry: the clicks of this
    # case were counted.
    local left
    left=$(wine_reg query 'HKLM\Software\ORVEK\K47\STS' /v LeftClickCount 2>/dev/null |
           tr -d '\r' | awk '$2 == "REG_BINARY" {print $3}')
    [ -n "$left" ] && [ "$left" != 00000000 ] || e2e_fail "no left clicks written on Exit ($left)"
}

run_language() {
    start_main
    local menu before
    before=$(program_nameless)
    e2e_click_on "$MAIN" main.language
    menu=$(find_menu 20 "$before")
    [ -n "$menu" ] || e2e_fail "no language menu"
    e2e_shot language_menu
    # Rows of 22 pixels from y 6: the second is English.
    xdotool mousemove --window "$menu" 58 39 mousemove --window "$menu" 59 39
    xdotool click 1
    local end=$(($(date +%s) + 30))
    until wine_reg query 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language 2>/dev/null |
          grep -q '02000000'; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "English was not saved"
        sleep 0.2
    done
    e2e_shot english
    # The next start shows the saved language's flag from the beginning.
    local l t r b flag
    read -r l t r b < <(e2e_rect main.language_picture)
    flag="$((r - l))x$((b - t))+$l+$t"
    import -window "$MAIN" -crop "$flag" "$E2E_ARTEFACTS/flag_chosen.png"
    wait_no_balloon 60
    tray_menu_pick 3 4
    wait_app_end 30
    start_main
    end=$(($(date +%s) + 30))
    local diff=1
    while [ "$(date +%s)" -le "$end" ]; do
        import -window "$MAIN" -crop "$flag" "$E2E_ARTEFACTS/flag_restarted.png"
        diff=$(compare -metric AE "$E2E_ARTEFACTS/flag_chosen.png" \
               "$E2E_ARTEFACTS/flag_restarted.png" null: 2>&1 || true)
        [ "${diff%% *}" = 0 ] && break
        sleep 0.2
    done
    [ "${diff%% *}" = 0 ] || e2e_fail "the restart does not show the saved language's flag ($diff)"
}

run_unplug() {
    # The mouse leaves for good after the version query of the start-up: an
    # unexpected removal, announced, after which the program ends.
    export K47_VIRTUAL_MOUSE_VANISH_AFTER=1
    e2e_start_app "$exe"
    local dlg
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 120)
    e2e_wait_trace '"dir":"removed"' 30
    import -window "$dlg" "$E2E_ARTEFACTS/unplugged.png"
    wait_app_end 60
}


# lost_case: apply, the mouse goes for good: one message, nothing saved, the end.
lost_case() {
    local saves=${1:-no}
    start_main
    local before
    before=$(profile_stamp)
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"dir":"removed"' 60
    watch_messages 90
    if [ "$saves" = no ]; then
        ! list_saved || e2e_fail "ConfigInfo saved for a mouse that left"
        [ "$(profile_stamp)" = "$before" ] || e2e_fail "Profile1.cfg saved for a mouse that left"
    fi
    ! grep -q '"dir":"arrived"' "$TRACE" || e2e_fail "the mouse came back"
}

run_lost_during_output() {
    # Away while the button table's second report is in flight.
    export K47_VIRTUAL_MOUSE_VANISH_DURING_OUTPUT=2
    lost_case
}

run_lost_during_transfer() {
    # Away after the version query, the state query and the table command.
    export K47_VIRTUAL_MOUSE_VANISH_AFTER=3
    lost_case
}

run_lost_in_restart() {
    # The report rate's restart never ends: the mouse took the whole
    # configuration, so the profile is saved, and then the mouse is missed.
    export K47_VIRTUAL_MOUSE_NO_RECONNECT=1
    lost_case saves
}

run_exit_at_start() {
    # "Exit" from the tray while the not-found message counts down: the
    # program ends cleanly, once.
    export K47_VIRTUAL_MOUSE_ABSENT=1
    e2e_start_app "$exe"
    local dlg
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 120)
    wait_no_balloon 60
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the message ended before the tray was reached"
    tray_menu_pick 3 4
    wait_app_end 30
    local status=0
    wait "$E2E_APP_PID" || status=$?
    [ "$status" = 0 ] || e2e_fail "the program ended with $status"
    ! grep -qi 'unhandled\|page fault' "$E2E_ARTEFACTS/wine.out" || e2e_fail "the program crashed"
}

# is_shown: the main window is mapped at its full size.
main_geometry() { xdotool getwindowgeometry "$MAIN" 2>/dev/null | awk '/Geometry/{print $2}'; }

run_minimised() {
    start_main
    # Each way back restores a minimised window to its place and size.
    local way
    for way in tray config second; do
        e2e_click_on "$MAIN" main.minimise
        # Without a window manager Wine shows a minimised window as a small
        # title bar at the bottom of the screen.
        local end=$(($(date +%s) + 15))
        while [ "$(main_geometry)" = "$MAIN_SIZE" ]; do
            [ "$(date +%s)" -le "$end" ] || e2e_fail "$way: the window did not minimise"
            sleep 0.2
        done
        e2e_shot "minimised_$way"
        case $way in
            tray) tray_click "$(tray_window)" --repeat 2 --delay 80 1 ;;
            config) wait_no_balloon 60; tray_menu_pick 1 4 ;;
            second) "$E2E_ROOT/tools/wine/run.sh" "$exe" >"$E2E_ARTEFACTS/second.out" 2>&1 ;;
        esac
        end=$(($(date +%s) + 15))
        until [ "$(main_geometry)" = "$MAIN_SIZE" ]; do
            [ "$(date +%s)" -le "$end" ] || e2e_fail "$way: the window is $(main_geometry)"
            sleep 0.2
        done
        read -r MX MY < <(e2e_window_origin "$MAIN")
        wait_face "restored_$way" main.tab.buttons is_golden 15
    done
}

run_absent() {
    export K47_VIRTUAL_MOUSE_ABSENT=1
    # English saved as the language: the message is English.
    wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY /d 02000000 /f \
        >/dev/null
    e2e_start_app "$exe"
    local dlg
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 120)
    import -window "$dlg" "$E2E_ARTEFACTS/not_found.png"
    # The message closes itself and the program ends with it; its window was
    # never shown.
    wait_app_end 60
    ! xdotool search --onlyvisible --name "^${TITLE}\$" >/dev/null 2>&1 ||
        e2e_fail "main window visible"
}

"run_$case_name"
echo "PASS $case_name"
