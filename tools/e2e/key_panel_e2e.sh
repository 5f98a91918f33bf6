#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the key setting panel: opened from a tab of the button
# page of the real K47MouseDriver under Wine, driven with xdotool; what it
# chose shows in Profile1.cfg after an apply and in the virtual K47's trace.
#
# Usage: key_panel_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: cancel disable_restore base_mute left_click advanced screens_en screens_zh
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/key_panel_lib.sh"

app_setup "key_panel_$1" "$2" "$3"

run_cancel() {
    saved_language 2
    start_main
    open_panel buttons.tab_back
    # It opens on the key combination tab; with nothing captured OK cancels.
    wait_tab_ticked key_panel.tab_combo
    shot opened
    panel_click key_panel.ok
    wait_panel_gone
    # The close cross cancels too.
    open_panel buttons.tab_back
    panel_click key_panel.close
    wait_panel_gone
    apply_and_wait_saved
    # The first start named the defaults in Chinese; nothing renamed them.
    expect_record 4 16 "后退"
    [ "$(slot_code 4)" = "0X00F30001" ] || e2e_fail "back button slot: $(slot_code 4)"
}

run_disable_restore() {
    saved_language 2
    start_main
    open_panel buttons.tab_back
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    # A quick pair on the box ticks and unticks it; the third click ticks it.
    local x y
    read -r x y < <(e2e_point key_panel.disable)
    xdotool mousemove --window "$PANEL" "$x" "$y" click --repeat 2 --delay 60 1
    panel_click key_panel.disable
    # Every tab unticked, every page hidden.
    local l t r b
    read -r l t r b < <(e2e_rect key_panel.sub_page)
    wait_pixel "disabled" $((PX + l + 30)) $((PY + t + 9)) is_dark_panel 15
    shot disabled
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 4 121 "Disable key"
    # Restore gives the back button its own function again.
    open_panel buttons.tab_back
    shot current_disabled
    panel_click key_panel.restore
    wait_panel_gone
    apply_and_wait_saved
    expect_record 4 16 "Back"
    [ "$(slot_code 4)" = "0X00F30001" ] || e2e_fail "back button slot: $(slot_code 4)"
}
# The panel's own body colour where the sub-page was.
is_dark_panel() { read -r r g b <<<"$1"; [ "$r" -lt 40 ] && [ "$g" -lt 45 ] && [ "$b" -lt 50 ]; }

run_base_mute() {
    saved_language 2
    start_main
    open_panel buttons.tab_right
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    shot base
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 2 39 "Mute"
}

run_left_click() {
    saved_language 2
    start_main
    open_panel buttons.tab_middle
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    # The list opens scrolled to its last entry, Mute, with "Scroll up"
    # (entry 23) on top: that one, then up to "Mouse Left Button" (entry 18).
    # Keys and the click on OK reach the program in the order they are sent.
    local sl st sr sb
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    e2e_click "$PANEL" $((sl + 60)) $((st + 9))
    wait_pixel base_top_selected $((PX + sl + 200)) $((PY + st + 9)) is_selected 15
    focus_panel
    xdotool key --delay 30 Up Up Up Up Up
    shot base_left
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 1 1 "Click"
}

# The list's selected entry is filled RGB(37, 37, 37), the others RGB(15, 15, 15).

open_dialog_focused() {
    local dlg
    dlg=$(xdotool search --onlyvisible --name '^Open$' 2>/dev/null | head -n1) || return 1
    [ -n "$dlg" ] && xdotool windowfocus --sync "$dlg" 2>/dev/null &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dlg" ]
}

run_advanced() {
    saved_language 2
    start_main
    open_panel buttons.tab_forward
    panel_click key_panel.tab_advanced
    wait_tab_ticked key_panel.tab_advanced
    page_click advanced.browse_1
    # Wine's own file-open dialog: a path typed in, confirmed with Enter.
    e2e_wait_window "Open" 30 >/dev/null
    e2e_shot chooser
    # Wine may move the dialog to another X window while it lays it out, so
    # the keys go to whichever one holds the focus once it is focused.
    e2e_wait_until 15 "the file-open dialog focused" open_dialog_focused
    xdotool key ctrl+a
    xdotool type --delay 20 'C:\windows\notepad.exe'
    xdotool key Return
    local end=$(($(date +%s) + 20))
    while xdotool search --onlyvisible --name "^Open\$" >/dev/null 2>&1; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the file-open dialog stays"
        sleep 0.1
    done
    wait_page_marked advanced.choice_1
    shot advanced_chosen
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    local kind action rest
    read -r kind action rest < <(record 3)
    [ "$kind" = 19 ] || e2e_fail "forward button type $kind"
    [ "$action" = 0x00D30006 ] || e2e_fail "forward button action $action"
    case "${rest,,}" in
        'c:\windows\notepad.exe|c:\windows\notepad.exe') ;;
        *) e2e_fail "forward button path and name: $rest" ;;
    esac
}

# wait_panel_marked ID, wait_page_marked ID: a box of the panel or of its
# shown sub-page turns golden (its ticked look).
wait_panel_marked() {
    local x y
    read -r x y < <(e2e_point "$1")
    wait_pixel marked $((PX + x)) $((PY + y)) is_golden 15
}
wait_page_marked() {
    local sl st sr sb x y
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    read -r x y < <(e2e_point "$1")
    wait_pixel marked $((PX + sl + x)) $((PY + st + y)) is_golden 15
}

# Every sub-page and state of the panel, for looking at.
screens() {
    saved_language "$1"
    start_main
    open_panel buttons.tab_back
    wait_tab_ticked key_panel.tab_combo
    shot "$2_combo"
    panel_click key_panel.tab_macro
    wait_tab_ticked key_panel.tab_macro
    shot "$2_macro"
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    shot "$2_base"
    panel_click key_panel.tab_advanced
    wait_tab_ticked key_panel.tab_advanced
    xdotool mousemove --window "$PANEL" 5 150
    shot "$2_advanced"
    page_click advanced.choice_2
    wait_page_marked advanced.choice_2
    shot "$2_advanced_ticked"
    panel_click key_panel.disable
    wait_panel_marked key_panel.disable
    shot "$2_disabled"
    panel_click key_panel.close
    wait_panel_gone
    e2e_shot "$2_main"
}
run_screens_en() { screens 2 en; }
run_screens_zh() { screens 0 zh; }

"run_$1"
