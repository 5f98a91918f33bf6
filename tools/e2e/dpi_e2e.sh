#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests at a display scale: the prefix's dots per inch set for the
# case (lib.sh, E2E_DPI), K47MouseDriver under Wine with the virtual K47,
# every click at the layout's places at that scale.
#
# Usage: dpi_e2e.sh CASE DPI DIST_DIR ARTEFACT_DIR DPI_CHANGE
# CASE: size (the main window's size), road_en (the size, every page and the
# key setting panel looked at, then one change by clicks: Copy on the right
# button, OK, apply), screens_zh (the size and every page in Chinese), moved
# (started at DPI, told by DPI_CHANGE, k47_dpi_change, that it is on a screen
# at 150 %: re-laid there, every page, the change made; then back at DPI,
# whose pictures the pixel checks know).
#
# The checks wait on what the program lays out and draws itself (window
# sizes, lists, the hint strip, the trace, the saved files), so they hold
# whichever picture set is drawn into the places.
set -euo pipefail
export E2E_DPI=$2
source "$(dirname "$0")/app_lib.sh"
source "$(dirname "$0")/key_panel_lib.sh"

app_setup "dpi_$1_$2" "$3" "$4"
DPI_CHANGE=${5:-}
read -r PAGE_X PAGE_Y PAGE_R PAGE_B < <(e2e_rect main.page_area)

# window_size WINDOW: "WIDTHxHEIGHT" of an X window.
window_size() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}'
}
# expect_size WINDOW PICTURE NAME: the window is the picture's size at the scale.
expect_size() {
    local want got
    want=$(e2e_size "$2" | tr ' ' x)
    got=$(window_size "$1")
    [ "$got" = "$want" ] || e2e_fail "$3 is $got, not $want at $E2E_DPI dpi"
    echo "$3: $got at $E2E_DPI dpi"
}

# start_scaled: starts the program, waits for its window painted (the page
# area drawn) and checks its size.
start_scaled() {
    e2e_start_app "$exe"
    MAIN=$(e2e_wait_window "$TITLE" 120)
    read -r MX MY < <(e2e_window_origin "$MAIN")
    echo "${MAIN_SIZE}+$MX+$MY" >"$E2E_ARTEFACTS/main_window.geometry"
    wait_pixel main_start $((MX + PAGE_X + 12)) $((MY + PAGE_Y + 12)) is_not_black 60
    expect_size "$MAIN" main_window "the main window"
}

# page_crop NAME: the page area of the main window as NAME.png.
page_crop() {
    import -window "$MAIN" -crop "$((PAGE_R - PAGE_X))x$((PAGE_B - PAGE_Y))+$PAGE_X+$PAGE_Y" \
        +repage "$E2E_ARTEFACTS/$1.png"
}
differs() {
    local n
    n=$(compare -metric AE "$E2E_ARTEFACTS/$1.png" "$E2E_ARTEFACTS/$2.png" null: 2>&1 || true)
    [ "${n%% *}" -gt "${3:-0}" ] 2>/dev/null
}
# show_page TAB NAME: clicks a page's tab; waits until the page area is not
# the one before and is drawn whole (two looks alike), then keeps the screen.
PAGE_SHOWN=
show_page() {
    local end=$(($(date +%s) + 30))
    e2e_click_on "$MAIN" "$1"
    if [ -n "$PAGE_SHOWN" ]; then
        until page_crop page_now && differs page_now "$PAGE_SHOWN" 1000; do
            [ "$(date +%s)" -le "$end" ] || e2e_fail "the page of $1 does not show"
            sleep 0.2
        done
    fi
    page_crop page_before
    until page_crop page_now && ! differs page_now page_before; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the page of $1 keeps changing"
        cp "$E2E_ARTEFACTS/page_now.png" "$E2E_ARTEFACTS/page_before.png"
        sleep 0.3
    done
    cp "$E2E_ARTEFACTS/page_now.png" "$E2E_ARTEFACTS/page_$2.png"
    PAGE_SHOWN=page_$2
    e2e_shot "$2"
}

# every_page LANG: every page of the main window, the button page last.
every_page() {
    local tab
    PAGE_SHOWN=
    page_crop page_buttons_first
    PAGE_SHOWN=page_buttons_first
    for tab in lighting macros statistics support buttons; do
        show_page "main.tab.$tab" "$1_$tab"
    done
}

# panel_pages LANG: the key setting panel from the back button's tab: its
# size at the scale, each sub-page, then closed.
panel_pages() {
    open_panel buttons.tab_back
    expect_size "$PANEL" key_panel "the key setting panel"
    local tab
    for tab in combo macro base advanced; do
        panel_click "key_panel.tab_$tab"
        # The sub-page windows are the program's; a shot once the panel is still.
        wait_panel_still
        shot "$1_panel_$tab"
    done
    panel_click key_panel.close
    wait_panel_gone
}
wait_panel_still() {
    local end=$(($(date +%s) + 15))
    import -window "$PANEL" "$E2E_ARTEFACTS/panel_a.png"
    until import -window "$PANEL" "$E2E_ARTEFACTS/panel_b.png" && ! differs panel_a panel_b; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the panel keeps changing"
        cp "$E2E_ARTEFACTS/panel_b.png" "$E2E_ARTEFACTS/panel_a.png"
        sleep 0.3
    done
}

# language_menu LANG ROW: the language menu opened from its button, its
# width at the scale, looked at, then the language of row ROW (1 Chinese,
# 2 English; rows of 22 pixels from y 6) picked again by a click at the
# scale's place: the menu closes, the language stays.
language_menu() {
    local menu before want got x y
    before=$(program_nameless)
    e2e_click_on "$MAIN" main.language
    menu=$(find_menu 20 "$before")
    [ -n "$menu" ] || e2e_fail "no language menu"
    want=$(e2e_px 116)
    got=$(window_size "$menu")
    [ "${got%x*}" = "$want" ] || e2e_fail "the language menu is $got wide, not $want"
    e2e_shot "$1_language_menu"
    read -r x y < <(e2e_px 58 $((6 + 22 * ($2 - 1) + 11)))
    xdotool mousemove --window "$menu" "$x" "$y" mousemove --window "$menu" $((x + 1)) "$y"
    xdotool click 1
    local end=$(($(date +%s) + 15))
    while xdotool search --onlyvisible --name '^$' 2>/dev/null | grep -qx "$menu"; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the language menu stays after a pick"
        sleep 0.2
    done
}

# hint_crop NAME: the hint strip's text as NAME.png.
hint_crop() {
    local l t r b
    read -r l t r b < <(e2e_rect main.hint_text)
    import -window "$MAIN" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$E2E_ARTEFACTS/$1.png"
}
# hint_at_apply: the pointer onto the apply button's rectangle beside its
# slanted edge, where the main window sees it; waits until the hint strip
# shows a text it did not show before.
hint_at_apply() {
    local l t r b x y end=$(($(date +%s) + 15))
    hint_crop hint_before
    read -r l t r b < <(e2e_rect main.apply)
    read -r x y < <(e2e_px 6 4)
    xdotool mousemove --window "$MAIN" $((l + x)) $((t + y)) \
        mousemove --window "$MAIN" $((l + x + 1)) $((t + y))
    until hint_crop hint_now && differs hint_now hint_before 20; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "no hint beside the apply button"
        sleep 0.2
    done
}

run_size() {
    saved_language 2
    start_scaled
    e2e_shot main
}

# The road of one change by clicks at the scale's places: the right
# button's tab, the basic list's "Copy" (entry 1: the list opens with entry
# 23 on top; a click on it, then 22 presses of Up), OK, apply.
run_road_en() {
    saved_language 2
    start_scaled
    e2e_shot en_main
    # The main window's hit test at the scale: its hint beside the apply
    # button's slanted edge.
    hint_at_apply
    e2e_shot en_hint_apply
    every_page en
    panel_pages en
    language_menu en 2

    choose_copy_for_the_right_button
    shot en_copy_chosen
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    [ "$(slot_code 1)" = "0X00060100" ] || e2e_fail "slot 1: $(slot_code 1)"
    expect_record 2 65 Copy
    e2e_shot en_applied

    # A message at the scale: Disable key on the left button, the only Click
    # button, is refused; its OK is clicked at the scale's place.
    open_panel buttons.tab_left
    panel_click key_panel.tab_base
    panel_click key_panel.disable
    panel_click key_panel.ok
    wait_panel_gone
    local dlg
    dlg=$(e2e_wait_window OrvekK470InfoDlg 30)
    expect_size "$dlg" info "the message"
    import -window "$dlg" "$E2E_ARTEFACTS/en_message.png"
    e2e_click_on "$dlg" info.ok
    e2e_wait_no_window OrvekK470InfoDlg 15

    # The tray menu at the scale, then its Exit: the program ends.
    tray_menu_at_scale en
    wait_app_end 30
}

# choose_copy_for_the_right_button: opens the key setting panel on the right
# button's tab at the scale, its base functions, and moves to "Copy" by keys.
choose_copy_for_the_right_button() {
    open_panel buttons.tab_right
    expect_size "$PANEL" key_panel "the key setting panel"
    panel_click key_panel.tab_base
    local sl st sr sb x y keys=() n
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    read -r x y < <(e2e_px 60 9)
    e2e_click "$PANEL" $((sl + x)) $((st + y))
    read -r x y < <(e2e_px 200 9)
    wait_pixel base_top_selected $((PX + sl + x)) $((PY + st + y)) is_selected 15
    focus_panel
    for ((n = 0; n < 22; n++)); do keys+=(Up); done
    xdotool key --delay 30 "${keys[@]}"
}

# tray_menu_at_scale LANG: opens the tray menu; its two items are at least
# the layout's 75 x 22 at the scale; a click on the lower one (Exit).
tray_menu_at_scale() {
    local menu mw mh w h
    menu=$(open_tray_menu)
    read -r mw mh < <(window_size "$menu" | tr x ' ')
    read -r w h < <(e2e_px 75 44)
    [ "$mw" -ge "$w" ] && [ "$mh" -ge "$h" ] && [ "$mh" -lt $((h * 3 / 2)) ] ||
        e2e_fail "the tray menu is ${mw}x$mh, its items not 75 x 22 at $E2E_DPI dpi"
    e2e_shot "$1_tray_menu"
    xdotool mousemove --window "$menu" $((mw / 2)) $((mh * 3 / 4)) \
        mousemove --window "$menu" $((mw / 2 + 1)) $((mh * 3 / 4))
    xdotool click 1
}

run_screens_zh() {
    saved_language 0
    start_scaled
    e2e_shot zh_main
    every_page zh
    panel_pages zh
    language_menu zh 1
}

# use_geometry_dpi DPI: the places the case clicks at, at DPI from now on
# (the prefix stays as it is).
use_geometry_dpi() {
    E2E_DPI=$1
    E2E_GEOMETRY=("/usr/bin/python3" "$E2E_ROOT/tools/skins/geometry.py" --dpi "$E2E_DPI")
    read -r PAGE_X PAGE_Y PAGE_R PAGE_B < <(e2e_rect main.page_area)
    MAIN_SIZE=$(e2e_size main_window | tr ' ' x)
}
# tell_dpi DPI X Y: the main window hears it is on a screen of DPI at (X, Y),
# then has that scale's size there.
tell_dpi() {
    [ -n "$DPI_CHANGE" ] || e2e_fail "no k47_dpi_change"
    "$E2E_ROOT/tools/wine/run.sh" "$DPI_CHANGE" "$TITLE" "$1" "$2" "$3" ||
        e2e_fail "WM_DPICHANGED $1 was not answered"
    use_geometry_dpi "$1"
    local want=$MAIN_SIZE end=$(($(date +%s) + 20))
    until [ "$(window_size "$MAIN")" = "$want" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the window is $(window_size "$MAIN") at $1 dpi, not $want"
        sleep 0.2
    done
    read -r MX MY < <(e2e_window_origin "$MAIN")
    [ "$MX $MY" = "$2 $3" ] || e2e_fail "the window is at $MX,$MY, not where suggested ($2,$3)"
    echo "the main window: $want at $1 dpi, at $MX,$MY"
}

run_moved() {
    saved_language 2
    start_main
    tell_dpi 144 20 30
    e2e_shot moved_144
    every_page moved
    choose_copy_for_the_right_button
    panel_click key_panel.ok
    wait_panel_gone
    apply_and_wait_saved
    [ "$(slot_code 1)" = "0X00060100" ] || e2e_fail "slot 1: $(slot_code 1)"
    expect_record 2 65 Copy
    # Back at 100 %: the window and its pictures as they always are.
    tell_dpi 96 40 50
    wait_face moved_back main.tab.buttons is_golden 30
    wait_face moved_back main.apply is_light 30
    wait_face moved_back main.page_area is_not_black 30
    wait_tab_face moved_back_right buttons.tab_right is_red
    e2e_shot moved_back
}
# wait_tab_face NAME ID TEST: the button page's tab face near its top edge.
wait_tab_face() {
    local x y
    read -r x y < <(e2e_point "$2")
    wait_pixel "$1" $((MX + PAGE_X + x)) $((MY + PAGE_Y + 410)) "$3" 15
}

"run_$1"
