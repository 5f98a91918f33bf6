#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the statistics page: real clicks and wheel notches
# counted through the mouse hook, the counters in the registry on exit and at
# the end of the session, a reached level in the trophies, the reset question
# in both languages.
#
# Usage: statistics_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: count level level_chinese session_end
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

"run_$case_name"
echo "PASS $case_name"
