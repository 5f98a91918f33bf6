#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the macro page of K47MouseDriver under Wine: keys
# pressed with xdotool are recorded through the keyboard hook, the macro
# library in "Macro.cfg" shows what was stored, and the virtual K47's trace
# what reached the mouse once the macro is on a button.
#
# Usage: macros_e2e.sh CASE DIST_DIR ARTEFACT_DIR
# CASE: record editor in_use chinese
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

case_arg=$1
app_setup "macros_$1" "${@:2}"
# An empty library: truncating alone would keep what an earlier run stored.
rm -f "$dist/Macro.cfg"
truncate -s 2052000 "$dist/Macro.cfg"

# Page client points to main window points: the page sits at (15, 128).
# The pointer arrives first, so that the button it leaves lets the capture of
# its hover look go before the click.
page_click() {
    local x=$((15 + $1)) y=$((128 + $2))
    xdotool mousemove --window "$MAIN" "$x" "$y"
    sleep 0.2
    xdotool mousemove --window "$MAIN" $((x + 1)) "$y" click 1
}
page_point() { echo $((15 + $1)) $((128 + $2)); }
# Controls of the page by their rectangles' centres.
click_record() { page_click 841 37; }
click_new_macro() { page_click 46 426; }
click_delete_macro() { page_click 98 426; }
click_insert_event() { page_click 376 426; }
click_delete_event() { page_click 409 426; }
click_modify_event() { page_click 442 426; }
click_delay_box() { page_click 652 67; }
click_key_option() { page_click 652 348; }
click_pause_option() { page_click 652 397; }
click_key_ok() { page_click 872 372; }
click_pause_ok() { page_click 872 423; }
# Entry N (from 0) of the macro and event lists, 18 pixels a row.
click_macro() { page_click 120 $((89 + 9 + 18 * $1)); }
click_event() { page_click 420 $((51 + 9 + 18 * $1)); }

is_blue() { read -r r g b <<<"$1"; [ "$b" -gt 90 ] && [ "$r" -lt 80 ]; }
# choose_english: the language menu's second row.
choose_english() {
    local menu before
    before=$(program_nameless)
    e2e_click "$MAIN" 36 626
    menu=$(find_menu 20 "$before")
    [ -n "$menu" ] || e2e_fail "no language menu"
    xdotool mousemove --window "$menu" 58 39 mousemove --window "$menu" 59 39
    xdotool click 1
    # The flag beside the menu button turns British: blue in its corner.
    wait_pixel english $((MX + 29)) $((MY + 594)) is_blue 30
}

# open_macro_page [chinese]: the program started, English chosen unless
# asked for Chinese, the macro tab shown.
open_macro_page() {
    start_main
    [ "${1:-}" = chinese ] || choose_english
    e2e_click "$MAIN" 478 103
    # The record button's caption colour shows on the page.
    wait_pixel macro_page $((MX + 15 + 841)) $((MY + 128 + 37)) is_not_black 30
}

# slot N: one slot of Macro.cfg as "id repeat count name events...", events
# as press:KEY, release:KEY, pause:MS; "free" for an unused slot.
slot() {
    /usr/bin/python3 - "$dist/Macro.cfg" "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
k = int(sys.argv[2])
s = data[4104 * k:4104 * (k + 1)]
size, tag, ident, _, repeat, count = struct.unpack_from("<6I", s, 0)
if size < 108 and tag >> 16 != 0xE8E8:
    print("free")
    sys.exit()
name = s[4024:4104].decode("utf-16-le").split("\0")[0]
kinds = {0xC0: "press", 0xE0: "release", 0xA0: "pause"}
events = []
for w in struct.unpack_from("<%dI" % count, s, 24):
    kind = kinds.get(w >> 24, "other")
    value = w & 0xFFFFFF
    events.append("%s:%s" % (kind, value if kind == "pause" else "%02X" % value))
print("%08X %d %d %s %s" % (ident, repeat, count, name.replace(" ", "_"), " ".join(events)))
PY
}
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

# Keys as the keyboard gives them, one event at a time, so that the page
# handles each before the next comes.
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
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key Return
}

record_ab() {
    click_record
    wait_pixel recording $((MX + 15 + 790)) $((MY + 128 + 37)) is_not_black 10
    sleep 0.3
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
    sleep 0.5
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

    # The drawn mouse buttons while recording: left, then right.
    click_record
    sleep 0.3
    page_click 731 235
    page_click 807 235
    click_record
    wait_slot 0 'press:01 release:01 press:02 release:02$'
    # And the keys again for the button.
    record_ab
    wait_slot 0 'Combo press:41 release:41 press:42 release:42$'

    # On the forward side button (3) of profile 1, read again by switching
    # profiles, then applied: the mouse gets the four key events.
    local id
    id=$(slot 0 | cut -d' ' -f1)
    cp "$dist/Profile/Profile1.cfg" "$dist/Profile/Profile2.cfg"
    /usr/bin/python3 - "$dist/Profile/Profile1.cfg" "$id" <<'PY'
import struct, sys
path, ident = sys.argv[1], int(sys.argv[2], 16)
data = bytearray(open(path, "rb").read())
button = 4 + 3 * 3144                         # the fourth record of the settings image
struct.pack_into("<i", data, button, 6)       # macro
struct.pack_into("<I", data, button + 4, ident)
name = "Combo".encode("utf-16-le") + b"\0\0"
data[button + 544:button + 544 + len(name)] = name
open(path, "wb").write(bytes(data))
PY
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
}

"run_$case_arg"
echo "PASS $case_arg"
