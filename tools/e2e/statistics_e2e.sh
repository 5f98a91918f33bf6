#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the statistics page: real clicks and wheel notches
# counted through the mouse hook, the counters in the registry on exit and at
# the end of the session, a reached level in the trophies, the reset question
# in both languages; bounces of another program's clicks, the bounce guard
# and the switch health in both languages.
#
# Usage: statistics_e2e.sh CASE DIST_DIR ARTEFACT_DIR PRESS_COUNTER
# CASE: count level level_chinese session_end bounce_count bounce_guard
#       health_en health_zh
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

app_setup "$@"

STS='HKLM\Software\ORVEK\K47\STS'

# sts_value NAME: the counter's registry value as hex bytes, empty when missing.
sts_value() {
    wine_reg query "$STS" /v "$1" 2>/dev/null |
        tr -d '\r' | awk '$2 == "REG_BINARY" {print toupper($3)}'
}
# wait_sts NAME HEX [TIMEOUT_S]: waits until the counter holds HEX.
wait_sts() {
    local end=$(($(date +%s) + ${3:-30}))
    until [ "$(sts_value "$1")" = "$2" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "$1 is '$(sts_value "$1")', not $2"
        sleep 0.2
    done
}
put_sts() { wine_reg add "$STS" /v "$1" /t REG_BINARY /d "$2" /f >/dev/null; }
# Counters are little-endian: 99999 is 9F860100.
le32() { printf '%02X%02X%02X%02X' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }

# The statistics page's elements lie on the page area of the main window.
page_point() {
    local x y l t r b
    read -r x y < <(e2e_point "$1")
    read -r l t r b < <(e2e_rect main.page_area)
    echo $((l + x)) $((t + y))
}
page_pixel_test() {
    local x y
    read -r x y < <(page_point "$2")
    wait_pixel "$1" $((MX + x + ${4:-0})) $((MY + y + ${5:-0})) "$3" 30
}
is_filled() { read -r r g b <<<"$1"; [ "$r" -gt 150 ] && [ "$g" -lt 140 ]; }
is_track() { read -r r g b <<<"$1"; [ "$r" -lt 60 ] && [ "$g" -lt 60 ]; }
is_bronze() { read -r r g b <<<"$1"; [ "$r" -gt 170 ] && [ "$g" -gt 90 ] && [ "$b" -lt 90 ]; }
is_dim() { read -r r g b <<<"$1"; [ "$r" -lt 80 ] && [ "$g" -lt 80 ]; }

open_statistics() {
    start_main
    e2e_click_on "$MAIN" main.tab.statistics
    wait_face statistics_tab main.tab.statistics is_golden 15
}

run_count() {
    open_statistics
    # On the page's labels, where a click does nothing: 3 left, 2 right and 1
    # middle presses, 4 notches forward and 2 backward.
    local x y
    read -r x y < <(page_point statistics.scroll_downs)
    xdotool mousemove --window "$MAIN" $((x - 120)) "$y"
    xdotool click --repeat 3 --delay 150 1
    xdotool click --repeat 2 --delay 150 3
    xdotool click 2
    xdotool click --repeat 4 --delay 150 4
    xdotool click --repeat 2 --delay 150 5
    xdotool mousemove --window "$MAIN" $((x - 120)) $((y + 30))
    e2e_shot counted
    # Nothing is written before the end.
    [ -z "$(sts_value LeftClickCount)" ] || e2e_fail "counters written before the end"
    # The end of the session writes them. (A tray menu opened over the shown
    # window can lose the focus race with it under Wine and close at once;
    # the write on "Exit" is the window tests'.)
    "$E2E_ROOT/tools/wine/run.sh" wineboot --end-session >/dev/null 2>&1 &
    wait_sts LeftClickCount 04000000 60
    TRAY_CLICKS=0
    # The tab's click and the three on the page.
    [ "$(sts_value LeftClickCount)" = 04000000 ] || e2e_fail "left $(sts_value LeftClickCount)"
    [ "$(sts_value RightClickCount)" = "$(le32 $((2 + TRAY_CLICKS)))" ] ||
        e2e_fail "right $(sts_value RightClickCount) after $TRAY_CLICKS on the tray"
    [ "$(sts_value MidClickCount)" = 01000000 ] || e2e_fail "middle $(sts_value MidClickCount)"
    [ "$(sts_value ScrollUpCount)" = 04000000 ] || e2e_fail "up $(sts_value ScrollUpCount)"
    [ "$(sts_value ScrollDownCount)" = 02000000 ] || e2e_fail "down $(sts_value ScrollDownCount)"
    [ "$(sts_value Distance)" != "" ] && [ "$(sts_value Distance)" != 00000000 ] ||
        e2e_fail "no distance $(sts_value Distance)"
}

# level [LANGUAGE_HEX]: 99,999 presses saved; the tab's click is the
# 100,000th: level 1. Then the reset question, cancelled and accepted.
level() {
    wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY /d "$1" /f \
        >/dev/null
    put_sts LeftClickCount "$(le32 99999)"
    put_sts MidClickCount 00000000
    put_sts RightClickCount 00000000
    # Past 2^31 each shows negative; their sum wraps to 0 and reaches nothing.
    put_sts ScrollUpCount "$(le32 2147483648)"
    put_sts ScrollDownCount "$(le32 2147483648)"
    put_sts Distance "$(le32 123456789)"
    open_statistics
    # Two small trophies lit, the third dim; the bar filled over 42 pixels.
    page_pixel_test level1 statistics.trophy.1 is_bronze 0 -8
    page_pixel_test level1 statistics.trophy.2 is_dim 0 -8
    local l t r b pl pt pr pb
    read -r l t r b < <(e2e_rect statistics.progress)
    read -r pl pt pr pb < <(e2e_rect main.page_area)
    wait_pixel level1 $((MX + pl + l + 35)) $((MY + pt + t + 6)) is_filled 30
    wait_pixel level1 $((MX + pl + l + 50)) $((MY + pt + t + 6)) is_track 30
    xdotool mousemove --window "$MAIN" 5 5
    e2e_shot level1
    import -window "$MAIN" "$E2E_ARTEFACTS/statistics_level1.png"

    # The reset button's hint, then its question with OK and Cancel, in the
    # language chosen.
    local x y dlg
    read -r x y < <(page_point statistics.reset)
    xdotool mousemove --window "$MAIN" "$x" "$y"
    if [ "$1" = 00000000 ]; then
        wait_hint_text "重置点击和移动距离统计"
    else
        wait_hint_text "Reset the click and distance statistics"
    fi
    # Cancel keeps everything and writes nothing.
    e2e_click "$MAIN" "$x" "$y"
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 30)
    import -window "$dlg" "$E2E_ARTEFACTS/reset_question.png"
    if [ "$1" = 00000000 ]; then
        wait_texts OrvekK470InfoDlg "确定" "取消"
    else
        wait_texts OrvekK470InfoDlg OK Cancel
    fi
    e2e_click_on "$dlg" question.cancel
    e2e_wait_no_window "OrvekK470InfoDlg" 15
    [ "$(sts_value LeftClickCount)" = "$(le32 99999)" ] || e2e_fail "cancel wrote the counters"
    page_pixel_test kept statistics.trophy.1 is_bronze 0 -8

    # OK clears and saves at once.
    e2e_click "$MAIN" "$x" "$y"
    dlg=$(e2e_wait_window "OrvekK470InfoDlg" 30)
    e2e_click_on "$dlg" question.ok
    e2e_wait_no_window "OrvekK470InfoDlg" 15
    wait_sts LeftClickCount 00000000
    wait_sts ScrollUpCount 00000000
    wait_sts Distance 00000000
    # Level 0: the first trophy lit, the bar filled over 21 pixels.
    page_pixel_test reset statistics.trophy.1 is_dim 0 -8
    page_pixel_test reset statistics.trophy.0 is_bronze 0 -8
    wait_pixel reset $((MX + pl + l + 12)) $((MY + pt + t + 6)) is_filled 30
    wait_pixel reset $((MX + pl + l + 30)) $((MY + pt + t + 6)) is_track 30
    import -window "$MAIN" "$E2E_ARTEFACTS/statistics_reset.png"
}

run_level() { level 02000000; }
run_level_chinese() { level 00000000; }

K47='HKLM\Software\ORVEK\K47'
settings_value() {
    wine_reg query "$K47" /v "$1" 2>/dev/null |
        tr -d '\r' | awk '$2 == "REG_BINARY" {print toupper($3)}'
}
wait_setting() {
    local end=$(($(date +%s) + 30))
    until [ "$(settings_value "$1")" = "$2" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "$1 is '$(settings_value "$1")', not $2"
        sleep 0.2
    done
}

# Another program's window, in the bottom-left corner, clear of the main
# window and of the tray's balloon; it writes "PRESSES RELEASES" to a file after each one.
start_counter() {
    COUNTS=$E2E_ARTEFACTS/counts.txt
    rm -f "$COUNTS"
    "$E2E_ROOT/tools/wine/run.sh" "$4" "Z:${COUNTS//\//\\}" >"$E2E_ARTEFACTS/counter.out" 2>&1 &
    COUNTER_PID=$!
    COUNTER=$(e2e_wait_window "K47 press counter" 60)
    local end=$(($(date +%s) + 30))
    until [ -s "$COUNTS" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the press counter wrote nothing"
        sleep 0.2
    done
}
stop_counter() { kill "$COUNTER_PID" 2>/dev/null || true; wait "$COUNTER_PID" 2>/dev/null || true; }
counts() { tr -d '\r' <"$COUNTS" 2>/dev/null; }
wait_counts() {
    local end=$(($(date +%s) + 30))
    until [ "$(counts)" = "$1" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the counter has '$(counts)', not '$1'"
        sleep 0.2
    done
}

# Three pairs of presses on the counter's window, the second press of each
# 8 ms after the first one's release: a chattering switch. The pairs are
# 400 ms apart, far outside any bounce window. One xdotool keeps the timing.
chatter_three_pairs() {
    local pair="mousedown 1 sleep 0.004 mouseup 1 sleep 0.008 mousedown 1 sleep 0.004 mouseup 1"
    xdotool mousemove --window "$COUNTER" 150 75 sleep 0.3 \
        $pair sleep 0.4 $pair sleep 0.4 $pair sleep 0.3
}

# bounce_count: without the guard the other program sees every press; each
# second press is counted as a bounce (and as a click), saved with the others.
run_bounce_count() {
    open_statistics
    start_counter "$@"
    chatter_three_pairs
    wait_counts "6 6"
    # The page shows the left button's three bounces.
    xdotool mousemove --window "$MAIN" 5 5
    import -window "$MAIN" "$E2E_ARTEFACTS/bounces_counted.png"
    "$E2E_ROOT/tools/wine/run.sh" wineboot --end-session >/dev/null 2>&1 &
    wait_sts LeftBounceCount 03000000 60
    # The tab's click and the six presses.
    [ "$(sts_value LeftClickCount)" = 07000000 ] || e2e_fail "left $(sts_value LeftClickCount)"
    [ "$(sts_value MidBounceCount)" = 00000000 ] || e2e_fail "middle $(sts_value MidBounceCount)"
    [ "$(sts_value RightBounceCount)" = 00000000 ] || e2e_fail "right $(sts_value RightBounceCount)"
    stop_counter
}

# bounce_guard: the guard switched on and its window set to 80 ms on the
# page; the other program receives one press and one release per pair; the
# swallowed presses are bounces, not clicks.
run_bounce_guard() {
    open_statistics
    local x y
    read -r x y < <(page_point statistics.bounce_guard)
    e2e_click "$MAIN" "$x" "$y"
    wait_setting BounceGuard 01000000
    wait_setting BounceWindow 1E000000
    # The window: the box's two digits replaced by 80.
    read -r x y < <(page_point statistics.bounce_window)
    e2e_click "$MAIN" "$x" "$y"
    xdotool key End BackSpace BackSpace type 80
    wait_setting BounceWindow 50000000
    start_counter "$@"
    chatter_three_pairs
    wait_counts "3 3"
    xdotool mousemove --window "$MAIN" 5 5
    import -window "$MAIN" "$E2E_ARTEFACTS/guard_on.png"
    "$E2E_ROOT/tools/wine/run.sh" wineboot --end-session >/dev/null 2>&1 &
    wait_sts LeftBounceCount 03000000 60
    # The tab, the guard, the box and the three first presses of the pairs.
    [ "$(sts_value LeftClickCount)" = 06000000 ] || e2e_fail "left $(sts_value LeftClickCount)"
    stop_counter
}

# health LANGUAGE_HEX: the page with stored counters: the middle button's
# switch double-clicks by itself, the guard is on at 45 ms.
health() {
    wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY /d "$1" /f \
        >/dev/null
    put_sts LeftClickCount "$(le32 1000)"
    put_sts MidClickCount "$(le32 500)"
    put_sts RightClickCount "$(le32 300)"
    put_sts ScrollUpCount 00000000
    put_sts ScrollDownCount 00000000
    put_sts Distance 00000000
    put_sts LeftBounceCount "$(le32 2)"
    put_sts MidBounceCount "$(le32 12)"
    put_sts RightBounceCount 00000000
    wine_reg add "$K47" /v BounceGuard /t REG_BINARY /d 01000000 /f >/dev/null
    wine_reg add "$K47" /v BounceWindow /t REG_BINARY /d 2D000000 /f >/dev/null
    open_statistics
    xdotool mousemove --window "$MAIN" 5 5
    # The guard's button in its pressed (golden) face.
    page_pixel_test guard statistics.bounce_guard is_golden -48 0
    # The hint names the bounce on the switch health, in the page's language.
    e2e_move_on_page statistics.health
    wait_hint_text "$3"
    e2e_shot "health_$2"
    import -window "$MAIN" "$E2E_ARTEFACTS/statistics_health_$2.png"
}
e2e_move_on_page() {
    local x y
    read -r x y < <(page_point "$1")
    xdotool mousemove --window "$MAIN" "$x" "$y"
}

run_health_en() { health 02000000 en "Bounce: a worn switch presses again just after the release"; }
run_health_zh() { health 00000000 zh "抖动：磨损的开关在松开后立即又按下了一次"; }

run_session_end() {
    open_statistics
    local x y
    read -r x y < <(page_point statistics.scroll_downs)
    xdotool mousemove --window "$MAIN" $((x - 120)) "$y"
    xdotool click --repeat 2 --delay 150 1
    # The end of the session writes the counters, before any destruction.
    "$E2E_ROOT/tools/wine/run.sh" wineboot --end-session >/dev/null 2>&1 &
    wait_sts LeftClickCount 03000000 60
}

"run_$case_name" "$@"
echo "PASS $case_name"
