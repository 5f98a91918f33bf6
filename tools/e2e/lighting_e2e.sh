#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the lighting page: K47MouseDriver under Wine with the
# virtual K47; clicks on the page, then apply, then what reached the mouse
# (the trace) and what the profile file keeps.
#
# Usage: lighting_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: sent_and_saved screens_en screens_zh
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

lighting_case=$1
app_setup "lighting_$1" "$2" "$3"

page_click() { e2e_click "$MAIN" $((PAGE_X + $1)) $((PAGE_Y + $2)); }
page_move() { xdotool mousemove --window "$MAIN" $((PAGE_X + $1)) $((PAGE_Y + $2)); }
page_double_click() {
    xdotool mousemove --window "$MAIN" $((PAGE_X + $1)) $((PAGE_Y + $2)) click --repeat 2 --delay 60 1
}

# Centres of the page's controls, and points of their faces that a mark
# turns golden (clear of captions and edges).
MODE1=(238 111) MARK1=(238 105)
MODE2=(238 77) MARK2=(238 70)
MODE3=(424 44) MARK3=(424 38)
MODE4=(253 44) MARK4=(253 38)
MODE5=(597 44) MARK5=(597 38)
BODY_ON=(223 143) MARK_ON=(223 138)
BODY_OFF=(350 143) MARK_OFF=(350 138)
SWATCH5=(354 272) MARK_SWATCH5=(340 272)
RED_BOX=(725 282)
WHEEL=(850 300)

set_language() { # 00000000 Simplified Chinese, 02000000 English
    wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY /d "$1" /f \
        >/dev/null
}

open_page() {
    e2e_click "$MAIN" 290 103
    wait_pixel lighting_tab $((MX + 290)) $((MY + 95)) is_golden 15
}

# wait_golden X Y: waits until the page point shows a marked (golden) face.
wait_golden() {
    wait_pixel marked $((MX + PAGE_X + $1)) $((MY + PAGE_Y + $2)) is_golden 15
}


# The profile file's time of change, to the nanosecond.
stamp() { stat -c %.9Y "$dist/Profile/Profile1.cfg" 2>/dev/null || true; }

# apply: applies and waits for that transfer to have reached the mouse and
# the profile to be saved.
apply() {
    local before sent
    before=$(stamp)
    sent=$(grep -c '"cmd":"report_rate"' "$TRACE" 2>/dev/null || true)
    apply_again $((${sent:-0} + 1))
    local end=$(($(date +%s) + 30))
    until [ "$(stamp)" != "$before" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "Profile1.cfg not saved after the transfer"
        sleep 0.2
    done
}

# last_fields CMD: the decoded fields of the last trace line of CMD, "k=v" a line.
last_fields() {
    /usr/bin/python3 - "$TRACE" "$1" <<'PY'
import json, sys
last = None
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.strip()
    if line:
        obj = json.loads(line)
        if obj.get("cmd") == sys.argv[2]:
            last = obj
for k, v in (last or {}).items():
    print(f"{k}={v}")
PY
}
expect_field() { # CMD FIELD VALUE
    local got
    got=$(last_fields "$1" | sed -n "s/^$2=//p")
    [ "$got" = "$3" ] || e2e_fail "$1 $2 is '$got', not '$3'"
}

# saved FIELD: a setting of Profile1.cfg (records.py's names).
saved() { e2e_records get "$dist/Profile/Profile1.cfg" "$1"; }

check_brightness_off() {
    page_click "${MODE1[@]}"
    wait_golden "${MARK1[@]}"
    # The brightness track's left end: 0.
    page_click 460 106
    e2e_shot mode1_brightness0
    apply
    # Mode 1 with brightness 0 goes to the mouse as off.
    expect_field light_mode mode 0
    expect_field light_mode level 0
    expect_field light_mode param 0
    expect_field light_switch switch 128
    [ "$(saved mode)" = 1 ] || e2e_fail "saved mode $(saved mode)"
    [ "$(saved brightness)" = 0 ] || e2e_fail "saved brightness $(saved brightness)"
    # Brightness 10 at the right end: mode 1 at that level.
    page_click 602 106
    apply
    expect_field light_mode mode 1
    expect_field light_mode level 10
    expect_field light_mode param 1
    [ "$(saved brightness)" = 10 ] || e2e_fail "saved brightness $(saved brightness)"
    # The frequency slider's left end is 0, which mode 2 sends as it is.
    page_click "${MODE2[@]}"
    page_click 460 72
    apply
    expect_field light_mode mode 2
    expect_field light_mode level 0
    [ "$(saved frequency)" = 0 ] || e2e_fail "saved frequency $(saved frequency)"
}

check_mode5_body() {
    # Quick pairs of clicks choose as single clicks do.
    page_double_click "${MODE5[@]}"
    wait_golden "${MARK5[@]}"
    page_double_click "${BODY_OFF[@]}"
    wait_golden "${MARK_OFF[@]}"
    page_double_click "${BODY_ON[@]}"
    wait_golden "${MARK_ON[@]}"
    e2e_shot mode5_body_on
    apply
    # The switch stays on in the profile but goes to the mouse as off.
    expect_field light_switch switch 0
    expect_field light_mode mode 0
    [ "$(saved switch)" = 1 ] || e2e_fail "saved body switch $(saved switch)"
    [ "$(saved mode)" = 5 ] || e2e_fail "saved mode $(saved mode)"
    # Mode 4 with the body light on: the switch on again.
    page_click "${MODE4[@]}"
    apply
    expect_field light_switch switch 128
    expect_field light_mode mode 4
}

check_colour() {
    page_click "${SWATCH5[@]}"
    wait_golden "${MARK_SWATCH5[@]}"
    apply
    expect_field light_colour red 39
    expect_field light_colour green 249
    expect_field light_colour blue 0
    [ "$(saved colour)" = $((0x00F927)) ] || e2e_fail "saved colour $(saved colour)"
    [ "$(saved custom)" = 0 ] || e2e_fail "saved custom $(saved custom)"
    [ "$(saved preset)" = 5 ] || e2e_fail "saved preset $(saved preset)"
    # 128 typed into the red box; the swatch stays the preset.
    page_click "${RED_BOX[@]}"
    xdotool key End BackSpace BackSpace BackSpace BackSpace 1 2 8
    e2e_shot red_128
    apply
    expect_field light_colour red 128
    expect_field light_colour green 249
    [ "$(saved custom)" = 0 ] || e2e_fail "saved custom after typing $(saved custom)"
    # The wheel gives the mouse the colour drawn under the pointer.
    e2e_shot before_wheel
    local r g b
    read -r r g b < <(e2e_pixel before_wheel $((MX + PAGE_X + WHEEL[0])) $((MY + PAGE_Y + WHEEL[1])))
    page_click "${WHEEL[@]}"
    apply
    expect_field light_colour red "$r"
    expect_field light_colour green "$g"
    expect_field light_colour blue "$b"
    [ "$(saved custom)" = 1 ] || e2e_fail "saved custom after the wheel $(saved custom)"
    e2e_shot after_wheel
}

# The hints of the five modes, the body light off and the brightness, in
# English and in Simplified Chinese.
HINTS_EN=("Steady: the light stays on at the chosen brightness"
    "Breathing: the light fades in and out at the chosen frequency"
    "APM breathing: the faster you click, the faster the light breathes"
    "Spectrum: the light cycles through all colours"
    "Lighting off" "Body light off" "Brightness of the light")
HINTS_ZH=("常亮：灯光以所选亮度持续亮起" "呼吸：灯光按所选频率渐亮渐暗"
    "APM 呼吸：点击越快，灯光呼吸越快" "光谱：灯光循环显示所有颜色"
    "关闭灯光" "机身灯关闭" "灯光亮度")

# One start serves the three: each goes on from the settings the one before
# left.
run_sent_and_saved() {
    set_language 02000000
    start_main
    open_page
    check_brightness_off
    check_mode5_body
    check_colour
}

# Every mode, each with its button's hint, and the colour states.
screens() {
    local -n hints=$1
    start_main
    open_page
    local n point mark
    for n in 1 2 3 4 5; do
        point="MODE$n[@]"
        mark="MARK$n[@]"
        page_click "${!point}"
        wait_golden "${!mark}"
        wait_hint_text "${hints[$((n - 1))]}"
        e2e_shot "mode$n"
    done
    page_click "${SWATCH5[@]}"
    wait_golden "${MARK_SWATCH5[@]}"
    page_click "${BODY_OFF[@]}"
    wait_golden "${MARK_OFF[@]}"
    wait_hint_text "${hints[5]}"
    e2e_shot preset_body_off
    page_click "${WHEEL[@]}"
    # The sliders are windows of their own: the page sees the pointer on
    # their one-pixel margin.
    page_move 500 98
    wait_hint_text "${hints[6]}"
    e2e_shot custom_brightness_hint
}

run_screens_en() {
    set_language 02000000
    screens HINTS_EN
}

run_screens_zh() {
    set_language 00000000
    screens HINTS_ZH
}

"run_$lighting_case"
