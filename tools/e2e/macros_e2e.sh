#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the macro page of K47MouseDriver under Wine: keys
# pressed with xdotool are recorded through the keyboard hook, the macro
# library in "Macro.cfg" shows what was stored, and the virtual K47's trace
# what reached the mouse once the macro is on a button.
#
# Usage: macros_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: record editor keys chinese
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

case_arg=$1
app_setup "macros_$1" "${@:2}"
# No settings left by an earlier case: the delete can miss while that case's
# wine server is still going away.
for _ in $(seq 1 50); do
    wine_reg query 'HKLM\Software\ORVEK\K47' >/dev/null 2>&1 || break
    wine_reg delete 'HKLM\Software\ORVEK\K47' /f >/dev/null 2>&1 || sleep 0.2
done
# An empty library: truncating alone would keep what an earlier run stored.
rm -f "$dist/Macro.cfg"
truncate -s 2052000 "$dist/Macro.cfg"

# Page client points to main window points.
# The pointer arrives first, so that the button it leaves lets the capture of
# its hover look go before the click.
page_click() {
    local x=$((PAGE_X + $1)) y=$((PAGE_Y + $2))
    xdotool mousemove --window "$MAIN" "$x" "$y"
    sleep 0.2
    xdotool mousemove --window "$MAIN" $((x + 1)) "$y" click 1
}
page_point() { echo $((PAGE_X + $1)) $((PAGE_Y + $2)); }
# page_double_click X Y: a quick pair of clicks there.
page_double_click() {
    local x=$((PAGE_X + $1)) y=$((PAGE_Y + $2))
    xdotool mousemove --window "$MAIN" "$x" "$y"
    sleep 0.2
    xdotool mousemove --window "$MAIN" $((x + 1)) "$y" click --repeat 2 --delay 60 1
}
page_double_click_on() {
    local x y
    read -r x y < <(e2e_point "$1") || e2e_fail "no element $1 in the layout"
    page_double_click "$x" "$y"
}
# wait_page_pixel NAME X Y TEST [TIMEOUT_S]: wait_pixel at a page point.
wait_page_pixel() { wait_pixel "$1" $((MX + PAGE_X + $2)) $((MY + PAGE_Y + $3)) "$4" "${5:-20}"; }
# The record button's caption lights while the page records.
wait_recording() { wait_page_pixel recording 790 37 is_not_black "${1:-10}"; }
# The in-place rename box, white over the list's first row.
wait_rename_box() { wait_page_pixel rename_box 223 98 is_light; }
# wait_option_marked ID: the option's box, at the left of its area, shows
# its mark, golden.
wait_option_marked() {
    local l t r b
    read -r l t r b < <(e2e_rect "$1") || e2e_fail "no element $1 in the layout"
    wait_page_pixel "${1//./_}" $((l + 7)) $((t + 8)) is_golden
}
# Controls of the page where the skin layout puts them.
page_click_on() {
    local x y
    read -r x y < <(e2e_point "$1") || e2e_fail "no element $1 in the layout"
    page_click "$x" "$y"
}
click_record() { page_click_on macro.record; }
click_new_macro() { page_click_on macro.new; }
click_delete_macro() { page_click_on macro.delete; }
click_insert_event() { page_click_on macro.insert_event; }
click_delete_event() { page_click_on macro.delete_event; }
click_modify_event() { page_click_on macro.modify_event; }
click_delay_box() { page_click_on macro.delay_option; }
click_key_option() { page_click_on macro.key_option; }
click_pause_option() { page_click_on macro.pause_option; }
click_key_ok() { page_click_on macro.key_ok; }
click_pause_ok() { page_click_on macro.pause_ok; }
# Entry N (from 0) of the macro and event lists, 18 pixels a row.
click_macro() { page_click 120 $((89 + 9 + 18 * $1)); }
click_event() { page_click 420 $((51 + 9 + 18 * $1)); }

is_blue() { read -r r g b <<<"$1"; [ "$b" -gt 90 ] && [ "$r" -lt 80 ]; }
# row_sum N: a checksum of row N of the macro list as the screen shows it.
row_sum() {
    import -window root -crop "298x18+$((MX + PAGE_X + 27))+$((MY + PAGE_Y + 89 + 18 * $1))" rgb:- \
        2>/dev/null | md5sum | cut -d' ' -f1
}
# list_left MENU SUM: the menu has closed and the list's first row no longer shows SUM.
list_left() { ! program_nameless | grep -qx "$1" && [ "$(row_sum 0)" != "$2" ]; }
# choose_english: the language menu's second row.
choose_english() {
    local menu before
    before=$(program_nameless)
    e2e_click "$MAIN" 36 626
    menu=$(find_menu 20 "$before")
    [ -n "$menu" ] || e2e_fail "no language menu"
    # The flag beside the menu button turns British, blue in its corner; a
    # click the new menu is not ready for yet is given again.
    local attempt end
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --window "$menu" 58 39 sleep 0.3 mousemove --window "$menu" 59 39 click 1
        end=$(($(date +%s) + 3))
        while [ "$(date +%s)" -le "$end" ]; do
            e2e_shot english
            is_blue "$(e2e_pixel english $((MX + 29)) $((MY + 594)))" && return 0
            sleep 0.2
        done
    done
    e2e_fail "English was not chosen"
}

# open_macro_page [chinese]: the program started, English chosen unless
# asked for Chinese, the macro tab shown.
open_macro_page() {
    start_main
    [ "${1:-}" = chinese ] || choose_english
    e2e_click "$MAIN" 478 103
    # The record button's caption colour shows on the page.
    wait_pixel macro_page $((MX + PAGE_X + 841)) $((MY + PAGE_Y + 37)) is_not_black 30
}

# slot N: one slot of Macro.cfg as "id repeat count name events...", events
# as press:KEY, release:KEY, pause:MS; "free" for an unused slot.
slot() { e2e_records slot "$dist/Macro.cfg" "$1"; }
# The events of slot N with every pause written as pause:T.
shape() { slot "$1" | cut -d' ' -f5- | sed -E 's/pause:[0-9]+/pause:T/g'; }

# wait_slot N REGEX [TIMEOUT_S]: waits until slot N matches.
wait_slot() {
    local n=$1 pattern=$2 timeout=${3:-20} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        if slot "$n" | grep -Eq -- "$pattern"; then return 0; fi
        sleep 0.2
    done
    e2e_fail "slot $n is '$(slot "$n")', not /$pattern/"
}

# Keys as the keyboard gives them, one event at a time and some time apart:
# the recorder keeps the time between them as pauses.
keys() {
    local k
    for k in "$@"; do
        xdotool "$k"
        sleep 0.15
    done
}
type_ab() { xdotool keydown a; sleep 0.15; xdotool keyup a; sleep 0.15; xdotool keydown b; sleep 0.15; xdotool keyup b; sleep 0.15; }

# A new macro named NAME: the rename box opens at once on "New Macro".
new_macro() {
    click_new_macro
    wait_rename_box
    xdotool key ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key Return
}

record_ab() {
    click_record
    wait_recording
    type_ab
    click_record
}

run_record() {
    open_macro_page
    e2e_shot page_empty
    new_macro Combo
    e2e_shot renamed
    # A down, A up, B down, B up with the delay box clear: pauses between.
    record_ab
    wait_slot 0 'Combo'
    [ "$(shape 0)" = "press:41 pause:T release:41 pause:T press:42 pause:T release:42" ] ||
        e2e_fail "recorded $(slot 0)"
    [ "$(slot 0 | cut -d' ' -f2)" = 1 ] || e2e_fail "repeat $(slot 0)"
    e2e_shot recorded_timed

    # Auto-repeat: the key held down gives one press.
    click_record
    wait_recording
    xdotool keydown a
    sleep 0.1
    xdotool keydown a
    sleep 0.1
    xdotool keydown a
    sleep 0.1
    xdotool keyup a
    sleep 0.3
    click_record
    wait_slot 0 'press:41 pause:[0-9]+ release:41$'

    # The delay box set: the same keys without pauses.
    click_delay_box
    record_ab
    wait_slot 0 'Combo press:41 release:41 press:42 release:42$'
    e2e_shot recorded_untimed

    # The drawn mouse buttons while recording: a quick pair on the left,
    # then the right: each click a press and a release.
    click_record
    wait_recording
    page_double_click_on macro.left_button
    page_click_on macro.right_button
    click_record
    wait_slot 0 'Combo press:01 release:01 press:01 release:01 press:02 release:02$'
    # And the keys again for the button.
    record_ab
    wait_slot 0 'Combo press:41 release:41 press:42 release:42$'

    # On the forward side button (3) of profile 1, read again by switching
    # profiles, then applied: the mouse gets the four key events.
    local id
    id=$(slot 0 | cut -d' ' -f1)
    cp "$dist/Profile/Profile1.cfg" "$dist/Profile/Profile2.cfg"
    e2e_records settings "$dist/Profile/Profile1.cfg" '
s.set_button(3, "type", 6)
s.set_button(3, "macro_id", int(args[0], 16))
s.set_text(3, "name", "Combo")' "$id"
    e2e_click "$MAIN" 475 621
    e2e_click "$MAIN" 378 621
    e2e_click "$MAIN" 880 611
    e2e_wait_trace '"cmd":"macro".*"events"' 60
    e2e_wait_trace '"dir":"arrived"' 60
    grep '"events"' "$TRACE" | tail -n1 |
        grep -q '"events":\[{"press":65},{"release":65},{"press":66},{"release":66}\]' ||
        e2e_fail "the mouse got $(grep '"events"' "$TRACE" | tail -n1)"
    grep '"events"' "$TRACE" | tail -n1 | grep -q '"repeat":1' ||
        e2e_fail "repeat: $(grep '"events"' "$TRACE" | tail -n1)"

    # A macro on a button cannot be deleted: the message, and the slot stays.
    local before
    before=$(slot 0)
    click_macro 0
    click_delete_macro
    local dlg
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 30)
    import -window "$dlg" "$E2E_ARTEFACTS/in_use.png"
    e2e_shot in_use_page
    # OK ends the message; the window found first may be replaced while it
    # maps, so each try looks it up again.
    local end=$(($(date +%s) + 15))
    while dlg=$(xdotool search --onlyvisible --name '^OrvekK470InfoDlg$' 2>/dev/null | head -n1) &&
        [ -n "$dlg" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the message stays"
        e2e_click_on "$dlg" info.ok >/dev/null 2>&1 || true
        sleep 0.3
    done
    [ "$(slot 0)" = "$before" ] || e2e_fail "the macro in use changed: $(slot 0)"
}

# One event of slot 0, counted from 1.
event_of() { slot 0 | cut -d' ' -f$((4 + $1)); }

run_editor() {
    open_macro_page
    wait_texts "$TITLE" "Start Record" "Customisze"
    new_macro Edit
    # A quick pair on the delay box leaves it clear: the pauses are recorded.
    page_double_click_on macro.delay_option
    record_ab
    wait_slot 0 '^[0-9A-F]+ 1 7 Edit press:41 pause:[0-9]+ release:41'
    local p1
    p1=$(event_of 2 | cut -d: -f2)

    # A pause of 300 ms inserted with the release of A selected, right after a
    # pause: that pause grows instead of a new entry.
    click_event 2
    click_insert_event
    click_pause_option
    wait_option_marked macro.pause_option
    xdotool type --delay 60 300
    e2e_shot pause_typed
    click_pause_ok
    wait_slot 0 "^[0-9A-F]+ 1 7 Edit press:41 pause:$((p1 + 300)) release:41"

    # A key caught by the editor: C before the first entry.
    click_event 0
    click_insert_event
    click_key_option
    wait_option_marked macro.key_option
    xdotool keydown c
    sleep 0.15
    xdotool keyup c
    sleep 0.3
    e2e_shot key_caught
    click_key_ok
    wait_slot 0 "^[0-9A-F]+ 1 9 Edit press:43 release:43 press:41 pause:$((p1 + 300)) release:41"
    e2e_shot inserted

    # Modify event on an entry chosen with the arrow keys: the release of C
    # (entry 1) becomes a release of D; the rest stays.
    click_event 0
    xdotool key Down
    sleep 0.3
    click_modify_event
    wait_option_marked macro.key_option
    xdotool keydown d
    sleep 0.15
    xdotool keyup d
    sleep 0.3
    e2e_shot modify_caught
    click_key_ok
    wait_slot 0 "^[0-9A-F]+ 1 9 Edit press:43 release:44 press:41 pause:$((p1 + 300)) release:41"
    e2e_shot modified

    # A pause cannot go to the top: nothing changes. The repeat box's next
    # change is stored after the OK has been handled, so the slot then shows
    # that nothing went in.
    click_event 0
    click_insert_event
    click_pause_option
    wait_option_marked macro.pause_option
    xdotool type --delay 60 55
    click_pause_ok

    # The repeat box: 70000 becomes 65533, 0 becomes 1 within two seconds,
    # and both are stored.
    # Typed over the selection: an empty box would be corrected to "1" by
    # the page's timer between two keys.
    page_click 872 95
    xdotool key ctrl+a
    xdotool type --delay 60 70000
    wait_slot 0 '^[0-9A-F]+ 65533 9 Edit press:43 ' 10
    e2e_shot repeat_capped
    page_click 872 95
    xdotool key ctrl+a
    xdotool type 0
    wait_slot 0 '^[0-9A-F]+ 1 9 Edit press:43 ' 10
    e2e_shot repeat_zero_fixed

    # Rename in place: the new name is stored.
    xdotool mousemove --window "$MAIN" $((PAGE_X + 120)) $((PAGE_Y + 98))
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
    wait_rename_box
    xdotool key ctrl+a
    xdotool type --delay 40 Renamed
    e2e_shot renaming
    xdotool key Return
    wait_slot 0 ' Renamed press:43'

    # Delete every event: each deletion that leaves entries stores them; the
    # last one stores nothing, so the macro keeps its last event.
    local i
    for i in $(seq 1 9); do
        click_event 0
        click_delete_event
    done
    wait_slot 0 '^[0-9A-F]+ 1 1 Renamed release:42$'
    e2e_shot events_deleted

    # The game menu, English, and a pick: another game's empty list.
    local shown
    shown=$(row_sum 0)
    page_click 176 59
    local menu
    menu=$(find_menu 10 "")
    [ -n "$menu" ] || e2e_fail "no game menu"
    e2e_shot game_menu
    xdotool mousemove --window "$menu" 60 $((24 * 2 + 12)) mousemove --window "$menu" 61 $((24 * 2 + 12))
    xdotool click 1
    # The other game's list is empty: the menu goes and the first row's name with it.
    e2e_wait_until 10 "the other game's list" list_left "$menu" "$shown"
    e2e_shot game_3

    # Back to the user's own macros (the last item), where the macro that no
    # button uses is deleted: no message, its slot free in the file.
    shown=$(row_sum 0)
    page_click 176 59
    menu=$(find_menu 10 "")
    [ -n "$menu" ] || e2e_fail "no game menu"
    xdotool mousemove --window "$menu" 60 $((24 * 20 + 12)) mousemove --window "$menu" 61 $((24 * 20 + 12))
    xdotool click 1
    e2e_wait_until 10 "the user's own macros again" list_left "$menu" "$shown"
    click_macro 0
    click_delete_macro
    wait_slot 0 '^free$'
    xdotool search --onlyvisible --name '^OrvekK470InfoDlg$' >/dev/null 2>&1 &&
        e2e_fail "a message for a macro no button uses"
    e2e_shot deleted
}

# record_keys K1 K2: a recording of two keys pressed and released in turn.
record_keys() {
    click_record
    wait_recording
    xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.15
    xdotool keydown "$2"; sleep 0.15; xdotool keyup "$2"; sleep 0.15
    click_record
}
# new_macro_at ROW NAME: as new_macro, for a list that holds ROW macros already.
new_macro_at() {
    click_new_macro
    wait_page_pixel "rename_box_$1" 223 $((98 + 18 * $1)) is_light
    xdotool key ctrl+a
    xdotool type --delay 40 "$2"
    xdotool key Return
}
# repeat_to N: the repeat box set to N by the keyboard, which stores the
# macro whose events the page shows.
repeat_to() {
    page_click 872 95
    # Typed over the selection: an empty box would be corrected to "1" by
    # the page's timer between two keys.
    xdotool key ctrl+a
    xdotool type --delay 60 "$1"
}
# The events of slot N with every pause written as pause:T, and its name.
named_shape() { echo "$(slot "$1" | cut -d' ' -f4) $(shape "$1")"; }
ALPHA="Alpha press:41 pause:T release:41 pause:T press:42 pause:T release:42"
BRAVO="Bravo press:43 pause:T release:43 pause:T press:44 pause:T release:44"
CHARLIE="Charlie press:45 pause:T release:45 pause:T press:46 pause:T release:46"
expect_shapes() {
    [ "$(named_shape 0)" = "$1" ] || e2e_fail "slot 0 is $(slot 0)"
    [ "$(named_shape 1)" = "$2" ] || e2e_fail "slot 1 is $(slot 1)"
    [ "$(named_shape 2)" = "$3" ] || e2e_fail "slot 2 is $(slot 2)"
}

# The macro chosen with the keyboard is the macro edited: the page follows
# the list's selection however it moves, and every macro keeps its events.
run_keys() {
    open_macro_page
    new_macro_at 0 Alpha
    record_keys a b
    wait_slot 0 ' Alpha press:41 '
    new_macro_at 1 Bravo
    record_keys c d
    wait_slot 1 ' Bravo press:43 '
    new_macro_at 2 Charlie
    record_keys e f
    wait_slot 2 ' Charlie press:45 '
    expect_shapes "$ALPHA" "$BRAVO" "$CHARLIE"

    # A click on Alpha, then Down: Bravo's repeat count, Bravo's events.
    click_macro 0
    xdotool key Down
    e2e_shot down_to_bravo
    repeat_to 5
    wait_slot 1 '^[0-9A-F]+ 5 7 Bravo '
    expect_shapes "$ALPHA" "$BRAVO" "$CHARLIE"

    # End from Bravo: Charlie.
    click_macro 1
    xdotool key End
    repeat_to 6
    wait_slot 2 '^[0-9A-F]+ 6 7 Charlie '
    # Home from Charlie: Alpha.
    click_macro 2
    xdotool key Home
    repeat_to 7
    wait_slot 0 '^[0-9A-F]+ 7 7 Alpha '
    # The letter c from Alpha: Charlie.
    click_macro 0
    xdotool key c
    repeat_to 8
    wait_slot 2 '^[0-9A-F]+ 8 7 Charlie '
    # The wheel over the list moves no selection: Alpha stays the one edited.
    click_macro 0
    xdotool click 5 click 4
    repeat_to 9
    wait_slot 0 '^[0-9A-F]+ 9 7 Alpha '
    expect_shapes "$ALPHA" "$BRAVO" "$CHARLIE"

    # Up from Charlie, then a recording: it goes into Bravo.
    click_macro 2
    xdotool key Up
    record_keys g h
    wait_slot 1 ' Bravo press:47 '
    e2e_shot recorded_into_bravo
    expect_shapes "$ALPHA" "Bravo press:47 pause:T release:47 pause:T press:48 pause:T release:48" "$CHARLIE"
}

run_chinese() {
    open_macro_page chinese
    wait_texts "$TITLE" "开始录制" "玩家自定义"
    e2e_shot chinese_page
    new_macro Zh
    record_ab
    wait_slot 0 ' Zh press:41'
    click_record
    wait_recording
    wait_texts "$TITLE" "停止录制"
    e2e_shot chinese_recording
    click_record
    wait_texts "$TITLE" "开始录制"
    # The hints are Chinese too.
    local x y
    read -r x y < <(e2e_point macro.modify_event)
    xdotool mousemove --window "$MAIN" $((PAGE_X + x)) $((PAGE_Y + y)) \
        mousemove --window "$MAIN" $((PAGE_X + 1 + x)) $((PAGE_Y + y))
    wait_hint_text "修改所选事件"
    page_click 176 59
    [ -n "$(find_menu 10 "")" ] || e2e_fail "no game menu"
    e2e_shot chinese_game_menu
}

"run_$case_arg"
echo "PASS $case_arg"
