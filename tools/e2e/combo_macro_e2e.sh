#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the key combination and game macro pages of the key
# setting panel in the real K47MouseDriver under Wine: real key presses
# through the keyboard hook (xdotool), the macro lists of a prepared macro
# library, and an apply whose button table carries the combination's code.
#
# Usage: combo_macro_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: en (Ctrl+A, English) zh (Ctrl twice then Enter, Chinese) keys (quick pairs
# of clicks on the boxes, a macro chosen with the arrow keys)
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/key_panel_lib.sh"

app_setup "combo_macro_$1" "$2" "$3"

# The macro library: two macros of the user's own (game 21) around a deleted
# slot that still names game 21, and three of game 1.
write_macros() {
    e2e_records new-macros "$dist/Macro.cfg" '
a = [press(0x41)]
m.put(0, 0x15000100, "Own first", a)
m.put(1, 0x15000101, "Deleted", a, size=0, tag=0)
m.put(2, 0x15000102, "Own last", a)
m.put(3, 0x01000103, "Battle A", a)
m.put(4, 0x01000104, "Battle B", a)
m.put(5, 0x01000105, "Battle C", a)'
}

# Places inside the panel (window coordinates) of a sub-page element.
sub_point() {
    local sl st sr sb l t r b
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    read -r l t r b < <(e2e_rect "$1")
    echo $((sl + l + $2)) $((st + t + $3))
}

# The list's selected entry is filled RGB(37, 37, 37), the others RGB(15, 15, 15).
is_unselected() { read -r r g b <<<"$1"; [ "$r" -lt 25 ]; }
is_plain_box() { ! is_golden "$1"; }

# wait_macro_selected ROW: the macro list's entry ROW (16 px each) is the
# selected one and the entry below it is not there or not selected.
wait_macro_selected() {
    local x y
    read -r x y < <(sub_point macro_set.macro_list 120 $((8 + 16 * $1)))
    wait_pixel "macro_row" $((PX + x)) $((PY + y)) is_selected 15
    is_unselected "$(e2e_pixel macro_row $((PX + x)) $((PY + y + 16)))" ||
        e2e_fail "a macro listed below entry $1"
}

# wait_box ID TEST: the face of a modifier box.
wait_box() {
    local x y
    read -r x y < <(sub_point "$1" 6 6)
    wait_pixel "box" $((PX + x)) $((PY + y)) "$2" 15
}

# wait_key_name: the captured key's name is drawn, blue, in its field.
wait_key_name() {
    local x y l t r b end=$(($(date +%s) + 15))
    read -r x y < <(sub_point combo.key_name 0 0)
    read -r l t r b < <(e2e_rect combo.key_name)
    while [ "$(date +%s)" -le "$end" ]; do
        shot key_name
        if convert "$E2E_ARTEFACTS/key_name.png" -crop "$((r - l))x$((b - t))+$x+$y" -depth 8 \
            txt:- | awk -F'[(,)]' 'NR > 1 && $5 > 140 && $3 < 90 {f = 1} END {exit !f}'; then
            return 0
        fi
        sleep 0.2
    done
    e2e_fail "no key name in its field"
}

# keys KEY...: real key presses, with the panel focused so that X gives them
# to the program; its keyboard hook forwards them.
keys() {
    focus_panel
    xdotool key --delay 60 "$@"
}

# The macro page: game 21's two macros with the last selected, then game 1.
macro_lists() {
    panel_click key_panel.tab_macro
    wait_tab_ticked key_panel.tab_macro
    wait_macro_selected 1
    shot "$1_macro"
    # The game list shows its end (game 21 selected): the wheel brings game 1
    # to the top, then a click on it.
    local x y
    read -r x y < <(sub_point macro_set.game_list 60 8)
    xdotool mousemove --window "$PANEL" "$x" "$y" click --repeat 12 --delay 30 4
    xdotool click 1
    wait_macro_selected 2
    shot "$1_macro_game1"
    panel_click key_panel.tab_combo
    wait_tab_ticked key_panel.tab_combo
}

run_en() {
    write_macros
    saved_language 2
    start_main
    open_panel buttons.tab_back
    wait_tab_ticked key_panel.tab_combo
    shot en_combo_empty
    keys ctrl+a
    wait_box combo.ctrl is_golden
    wait_key_name
    for box in combo.alt combo.shift combo.win; do wait_box "$box" is_plain_box; done
    shot en_combo
    # What was captured stays while the macro page shows.
    macro_lists en
    wait_box combo.ctrl is_golden
    wait_key_name
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 4 5 -
    [ "$(slot_code 4)" = "0X00040100" ] || e2e_fail "back button slot: $(slot_code 4)"
}

run_zh() {
    write_macros
    saved_language 0
    start_main
    open_panel buttons.tab_back
    wait_tab_ticked key_panel.tab_combo
    # Ctrl pressed twice leaves its box clear; Enter is the key.
    keys ctrl ctrl Return
    wait_key_name
    wait_box combo.ctrl is_plain_box
    shot zh_combo
    macro_lists zh
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 4 5 -
    [ "$(slot_code 4)" = "0X00280000" ] || e2e_fail "back button slot: $(slot_code 4)"
}

# Quick pairs of clicks on the modifier boxes and a macro chosen with the
# arrow keys.
run_keys() {
    write_macros
    saved_language 2
    start_main
    open_panel buttons.tab_back
    wait_tab_ticked key_panel.tab_combo
    # Shift ticked by a click, then a quick pair: unticked and ticked again.
    # A pair on Ctrl ticks and unticks it.
    local x y
    read -r x y < <(sub_point combo.shift 6 6)
    e2e_click "$PANEL" "$x" "$y"
    wait_box combo.shift is_golden
    xdotool mousemove --window "$PANEL" "$x" "$y" click --repeat 2 --delay 60 1
    read -r x y < <(sub_point combo.ctrl 6 6)
    xdotool mousemove --window "$PANEL" "$x" "$y" click --repeat 2 --delay 60 1
    sleep 0.5
    wait_box combo.shift is_golden
    wait_box combo.ctrl is_plain_box
    shot keys_combo
    # The macro list takes the arrow keys: Up from "Own last" to "Own first",
    # and OK puts that one on the button.
    panel_click key_panel.tab_macro
    wait_tab_ticked key_panel.tab_macro
    wait_macro_selected 1
    read -r x y < <(sub_point macro_set.macro_list 120 $((8 + 16)))
    e2e_click "$PANEL" "$x" "$y"
    xdotool key --delay 60 Up
    wait_macro_selected 0
    shot keys_macro
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    expect_record 4 6 "Own first"
}

"run_$1"
