#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the button assignment page: K47MouseDriver under Wine
# with the virtual K47; tabs, the key setting panel and the performance
# controls driven with xdotool, then apply, then what reached the mouse (the
# trace) and what Profile1.cfg keeps.
#
# Usage: buttons_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: copy_and_click_rule no_click_profile macro_choice performance screens_en screens_zh
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/key_panel_lib.sh"

app_setup "buttons_$1" "$2" "$3"
INFO_TITLE=OrvekK470InfoDlg

# The page's origin in the main window.
read -r PAGE_X PAGE_Y _ _ < <(e2e_rect main.page_area)

# page_xy ID: the centre of an element of the button page in main-window
# coordinates; buttons_click ID clicks it.
page_xy() {
    local x y
    read -r x y < <(e2e_point "$1") || e2e_fail "no element $1 in the layout"
    echo $((PAGE_X + x)) $((PAGE_Y + y))
}
buttons_click() {
    local x y
    read -r x y < <(page_xy "$1")
    e2e_click "$MAIN" "$x" "$y"
}
# buttons_click_at X Y: a click at a point of the page.
buttons_click_at() { e2e_click "$MAIN" $((PAGE_X + $1)) $((PAGE_Y + $2)); }
# buttons_double_click ID: a quick pair of clicks on an element, which the
# platform reports as a click and a double click.
buttons_double_click() {
    local x y
    read -r x y < <(page_xy "$1")
    xdotool mousemove --window "$MAIN" "$x" "$y" click --repeat 2 --delay 60 1
}
# buttons_clicks ID N: N clicks on an element, one command each: the pointer
# steps four pixels left and right between them, so they stay single clicks.
buttons_clicks() {
    local x y n args=()
    read -r x y < <(page_xy "$1")
    for ((n = 0; n < $2; n++)); do
        args+=(mousemove --window "$MAIN" $((x + (n % 2 ? 4 : -4))) "$y" click 1)
    done
    xdotool "${args[@]}"
}

# Unticked faces, plain or under the pointer.
is_not_golden() { ! is_golden "$1"; }
is_not_red() { ! is_red "$1"; }

# wait_face_at NAME ID TEST: a point of an element's face, four pixels
# below its top and left of its caption's middle.
wait_face_at() {
    local l t r b
    read -r l t r b < <(e2e_rect "$2")
    wait_pixel "$1" $((MX + PAGE_X + l + 4)) $((MY + PAGE_Y + t + 4)) "$3" 15
}
# wait_marker NAME I TEST: the inside of marker I (its fill, left of the number).
wait_marker() {
    local l t r b
    read -r l t r b < <(e2e_rect "buttons.marker.$2")
    wait_pixel "$1" $((MX + PAGE_X + l + 5)) $((MY + PAGE_Y + (t + b) / 2)) "$3" 15
}
# wait_tab NAME ID TEST: the tab's face near its top edge.
wait_tab() {
    local x y
    read -r x y < <(e2e_point "$2")
    wait_pixel "$1" $((MX + PAGE_X + x)) $((MY + PAGE_Y + 410)) "$3" 15
}

# choose_base OFFSET: the basic page's list opens with entry 23 ("Scroll up")
# on top; a click on it, then OFFSET presses of Up.
choose_base() {
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    local sl st sr sb keys=()
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    e2e_click "$PANEL" $((sl + 60)) $((st + 9))
    wait_pixel base_top_selected $((PX + sl + 200)) $((PY + st + 9)) is_selected 15
    focus_panel
    local n
    for ((n = 0; n < $1; n++)); do keys+=(Up); done
    [ ${#keys[@]} -eq 0 ] || xdotool key --delay 30 "${keys[@]}"
}
# Entries of the basic list, counted up from "Scroll up" (23).
TO_COPY=22        # entry 1
TO_LEFT_CLICK=5   # entry 18, "Mouse Left Button"

# expect_refusal NAME: the Click rule's message, looked at and closed.
expect_refusal() {
    local dlg dx dy
    dlg=$(e2e_wait_window "$INFO_TITLE" 30)
    read -r dx dy < <(e2e_window_origin "$dlg")
    wait_pixel "$1" $((dx + 5)) $((dy + 5)) is_not_black 15
    import -window "$dlg" "$E2E_ARTEFACTS/$1_message.png"
    e2e_click_on "$dlg" info.ok
    e2e_wait_no_window "$INFO_TITLE" 15
}
# no_message: no message window is open now.
no_message() {
    ! xdotool search --onlyvisible --name "^${INFO_TITLE}\$" >/dev/null 2>&1 ||
        e2e_fail "a message is shown: $1"
}

# profile FIELD...: performance fields of Profile1.cfg: dpi, rate,
# precision, speed, liftoff, wheel.
profile() { e2e_records get "$dist/Profile/Profile1.cfg" "$@"; }
expect_profile() {
    local got
    got=$(profile "$1")
    [ "$got" = "$2" ] || e2e_fail "Profile1.cfg $1 is '$got', not '$2'"
}

last_trace() { grep "\"cmd\":\"$1\"" "$TRACE" | grep "$2" | tail -n1; }

# load_profile PYTHON: changes Profile1.cfg with a few lines of Python (s,
# its settings, of records.py), then reads it again through the profile
# buttons.
load_profile() {
    cp "$dist/Profile/Profile1.cfg" "$dist/Profile/Profile2.cfg"
    e2e_records settings "$dist/Profile/Profile1.cfg" "$1"
    e2e_click_on "$MAIN" main.profile.2
    e2e_click_on "$MAIN" main.profile.1
}

# The first start saves Profile1.cfg; the cases that change it wait for it.
start_and_wait_profile() {
    start_main
    local end=$(($(date +%s) + 30))
    until [ -f "$dist/Profile/Profile1.cfg" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "no Profile1.cfg after the start"
        sleep 0.2
    done
}

# The road of one change: Copy on the right button, then the Click rule on
# the left and forward buttons.
run_copy_and_click_rule() {
    saved_language 2
    start_main
    open_panel buttons.tab_right
    choose_base $TO_COPY
    panel_click key_panel.ok
    wait_panel_gone
    no_message "after Copy"
    wait_tab right_ticked buttons.tab_right is_red
    apply_and_wait_saved
    [ "$(slot_code 1)" = "0X00060100" ] || e2e_fail "slot 1: $(slot_code 1)"
    expect_record 2 65 Copy

    # The left button is the only Click button: Disable key is refused.
    open_panel buttons.tab_left
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    panel_click key_panel.disable
    panel_click key_panel.ok
    wait_panel_gone
    expect_refusal click_rule_left_disable
    wait_tab left_unticked buttons.tab_left is_not_red
    # Click itself on the forward button is taken.
    open_panel buttons.tab_forward
    choose_base $TO_LEFT_CLICK
    panel_click key_panel.ok
    wait_panel_gone
    no_message "after Click on the forward button"
    # With Click on the forward button the left one may give it up.
    open_panel buttons.tab_left
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    panel_click key_panel.disable
    panel_click key_panel.ok
    wait_panel_gone
    no_message "after Disable key on the left button"
    wait_tab left_ticked buttons.tab_left is_red
    # Now the forward button is the only Click button: Restore (Forward) is refused.
    open_panel buttons.tab_forward
    panel_click key_panel.restore
    wait_panel_gone
    expect_refusal click_rule_forward_restore
    apply_and_wait_saved
    expect_record 0 121 "Disable key"
    expect_record 3 1 Click
    expect_record 2 65 Copy
    [ "$(slot_code 1)" = "0X00060100" ] || e2e_fail "slot 1: $(slot_code 1)"
}

# A profile without a Click button, its performance settings shown by the
# refresh (the rate held in hertz, one screen per notch).
run_no_click_profile() {
    saved_language 2
    start_and_wait_profile
    load_profile '
s.set_button(0, "type", 4)
s.set_text(0, "name", "Middle", clear=True)
s.set("dpi", [1250])
s.set("rate", 500)
s.set("precision", 1)
s.set("wheel", -1)
'
    wait_tab left_ticked buttons.tab_left is_red
    wait_face_at refreshed buttons.dpi.2 is_golden
    wait_face_at refreshed buttons.rate.1 is_golden
    wait_face_at refreshed buttons.precision is_golden
    wait_face_at refreshed buttons.one_screen is_golden
    e2e_shot no_click_refreshed
    local face
    for face in buttons.dpi.1 buttons.rate.2 buttons.wheel_lines; do
        local l t r b
        read -r l t r b < <(e2e_rect "$face")
        is_golden "$(e2e_pixel no_click_refreshed $((MX + PAGE_X + l + 4)) \
            $((MY + PAGE_Y + t + 4)))" && e2e_fail "$face is ticked after the refresh"
    done
    # Anything but Click is refused on every button.
    open_panel buttons.tab_right
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    panel_click key_panel.ok
    wait_panel_gone
    expect_refusal click_rule_no_click
    open_panel buttons.tab_left
    panel_click key_panel.restore
    wait_panel_gone
    no_message "after Restore (Click) on the left button"
    wait_tab left_unticked buttons.tab_left is_not_red
    buttons_click buttons.rate.2
    apply_and_wait_saved
    expect_record 0 1 Click
    # The first start named the defaults in Chinese; the refusal renamed nothing.
    expect_record 2 2 "菜单"
    expect_profile dpi "1250,0,0,0,0,0,0"
    expect_profile wheel "-1"
    expect_profile rate "1"
}

# A macro for the middle button: its identifier in the record and the macro
# sent; a later choice leaves the record's identifier and sends no macro.
run_macro_choice() {
    # The library: one macro of the user's own (game 21), "Own", id 0x15000100.
    e2e_records macros "$dist/Macro.cfg" 'm.put(0, 0x15000100, "Own", [press(0x41)])'
    saved_language 2
    start_main
    open_panel buttons.tab_middle
    panel_click key_panel.tab_macro
    wait_tab_ticked key_panel.tab_macro
    panel_click key_panel.ok
    wait_panel_gone
    wait_tab middle_ticked buttons.tab_middle is_red
    apply_and_wait_saved
    expect_record 1 6 Own
    [ "$(macro_id 1)" = 0x15000100 ] || e2e_fail "middle button macro id $(macro_id 1)"
    local macros
    macros=$(grep -c '"cmd":"macro".*"events"' "$TRACE" || true)
    [ "$macros" -ge 1 ] || e2e_fail "no macro reached the mouse"
    # Mute instead: the record keeps the identifier, no macro is sent.
    open_panel buttons.tab_middle
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 1 39 Mute
    [ "$(macro_id 1)" = 0x15000100 ] || e2e_fail "middle button macro id $(macro_id 1)"
    [ "$(grep -c '"cmd":"macro".*"events"' "$TRACE" || true)" = "$macros" ] ||
        e2e_fail "a macro was sent for a button without one"
}
# macro_id BUTTON: the macro identifier of a button's record in Profile1.cfg.
macro_id() { e2e_records macro-id "$dist/Profile/Profile1.cfg" "$1"; }

# DPI levels, report rate, precision, the sliders and the wheel, applied twice.
run_performance() {
    saved_language 2
    start_main
    # The defaults 1000, 1500, 2000: the last ticked box stays.
    buttons_click buttons.dpi.1
    buttons_click buttons.dpi.3
    buttons_click buttons.dpi.5
    wait_face_at last_dpi buttons.dpi.3 is_not_golden
    wait_face_at last_dpi buttons.dpi.5 is_golden
    # 500, 1250 and 2000; 3000 is a fourth; then 1250 goes.
    buttons_click buttons.dpi.0
    buttons_click buttons.dpi.2
    wait_face_at three_dpi buttons.dpi.2 is_golden
    buttons_click buttons.dpi.6
    e2e_shot dpi_three
    buttons_click buttons.dpi.2
    wait_face_at two_dpi buttons.dpi.2 is_not_golden
    local l t r b
    read -r l t r b < <(e2e_rect buttons.dpi.6)
    is_golden "$(e2e_pixel two_dpi $((MX + PAGE_X + l + 4)) $((MY + PAGE_Y + t + 4)))" &&
        e2e_fail "a fourth DPI level was ticked"
    buttons_click buttons.rate.1
    buttons_click buttons.precision
    # Track clicks: speed 1 + 19 * (250 - 104) / 182 = 16; lift-off
    # 84 + 27 * (500 - 422) / 195 = 94.
    buttons_click_at 250 173
    buttons_click_at 500 173
    # Wheel lines from 3: up past 30, two down; then one screen.
    buttons_clicks buttons.spin_up 35
    buttons_clicks buttons.spin_down 2
    buttons_click buttons.one_screen
    wait_face_at one_screen buttons.one_screen is_golden
    e2e_shot performance_set
    apply_and_wait_saved
    last_trace sensitivity '"cpi"' | grep -q '"cpi":\[500,2000,' ||
        e2e_fail "sensitivity: $(last_trace sensitivity '"cpi"')"
    last_trace report_rate . | grep -q '"reports_per_second":500' ||
        e2e_fail "report rate: $(last_trace report_rate .)"
    expect_profile dpi "500,2000,0,0,0,0,0"
    expect_profile rate 2
    expect_profile precision 1
    expect_profile speed 16
    expect_profile liftoff 94
    expect_profile wheel -1

    # Quick pairs count twice: precision and the 1250 box ticked and
    # unticked again, the settings as they were.
    buttons_double_click buttons.precision
    buttons_double_click buttons.dpi.2
    # Lines again bring back 28; down past 1, then a quick pair up.
    buttons_click buttons.wheel_lines
    wait_face_at lines buttons.wheel_lines is_golden
    buttons_clicks buttons.spin_down 40
    buttons_double_click buttons.spin_up
    buttons_click buttons.rate.0
    buttons_click buttons.precision
    apply_and_wait_saved
    last_trace report_rate . | grep -q '"reports_per_second":125' ||
        e2e_fail "report rate: $(last_trace report_rate .)"
    expect_profile wheel 3
    expect_profile rate 8
    expect_profile precision 0
    expect_profile dpi "500,2000,0,0,0,0,0"
}

# The page with ticked tabs, DPI boxes, a marker under the pointer, and the
# Click rule's message, for looking at.
screens() {
    saved_language "$1"
    start_and_wait_profile
    # The tray's start-up balloon would take the focus from the key panel.
    wait_no_balloon 60
    load_profile '
s.set_button(2, "type", 65)
s.set_text(2, "name", "Copy", clear=True)
s.set_button(5, "type", 121)
s.set_text(5, "name", "Disable key", clear=True)
s.set("rate", 2)
'
    wait_tab ticked buttons.tab_right is_red
    wait_tab ticked buttons.tab_wheel_forward is_red
    # The marker shows while the pointer is over the middle of its tab.
    local x y
    read -r x y < <(page_xy buttons.tab_forward)
    xdotool mousemove --window "$MAIN" "$x" "$y"
    wait_marker marker_forward 3 is_red
    e2e_shot "$2_hover_forward"
    read -r x y < <(page_xy buttons.dpi.0)
    xdotool mousemove --window "$MAIN" "$x" "$y"
    wait_marker marker_gone 3 is_not_red
    e2e_shot "$2_hover_dpi"
    # The page sees the pointer beside a tab's slanted edge, inside the
    # tab's window: the hint names the right button's function.
    xdotool mousemove --window "$MAIN" $((PAGE_X + 195)) $((PAGE_Y + 411))
    wait_hint_text Copy
    e2e_shot "$2_hint_right"
    open_panel buttons.tab_left
    panel_click key_panel.tab_base
    wait_tab_ticked key_panel.tab_base
    panel_click key_panel.disable
    panel_click key_panel.ok
    wait_panel_gone
    expect_refusal "$2_click_rule"
}

run_screens_en() { screens 2 en; }
run_screens_zh() { screens 0 zh; }

"run_$1"
