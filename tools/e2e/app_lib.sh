#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end-to-end tests' way of running K47MouseDriver.exe: a private X
# server, the virtual K47 with its trace, a folder as a first install leaves
# it, and helpers to wait on the trace, the registry, the window and the
# tray. Source it, then call app_setup CASE DIST_DIR ARTEFACT_DIR [RECORDER]:
# the case runs a copy of DIST_DIR as it ships, $dist.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

app_setup() {
    case_name=$1
    export E2E_ARTEFACTS=$3/app_$case_name
    rm -rf "$E2E_ARTEFACTS"
    mkdir -p "$E2E_ARTEFACTS"
    trap e2e_cleanup EXIT
    # The case runs its own copy of the program folder as it ships, in its
    # lane's prefix (lib.sh); dist is that copy.
    local build
    build=$(e2e_build_of "$2") || e2e_fail "$2 is not in a build folder"
    e2e_use_lane "$build"
    # The case's own Wine server: the previous case's may still be going
    # away, and a command that reaches it then fails without a word.
    WINEPREFIX=$K47_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
    dist=$(e2e_program_copy "$2")
    exe=$dist/K47MouseDriver.exe
    recorder=${4:-}
    TITLE="Orvek K47 Gaming Mouse Driver"
    # The window takes the size of its backdrop picture.
    MAIN_SIZE=$(e2e_size main_window | tr ' ' x)
    TRACE=$E2E_ARTEFACTS/trace.jsonl
    # Wine sees the Unix root as drive Z:.
    export K47_VIRTUAL_MOUSE="Z:${TRACE//\//\\}"
    export K47_VIRTUAL_MOUSE_RECONNECT_MS=1000
    e2e_start_xvfb

    # The Wine server the program starts stays until the case ends (lib.sh).
    E2E_SERVER_KEPT=1
    # Every case starts from an installed folder (the copy: an empty macro
    # library, no profiles) and no settings in the registry.
    wine_reg delete 'HKLM\Software\ORVEK\K47' /f >/dev/null 2>&1 || true
}

# A failure tells what reg answered (it answers on its standard output).
wine_reg() {
    local out rc=0
    out=$("$E2E_ROOT/tools/wine/run.sh" reg "$@" 2>&1) || rc=$?
    printf '%s\n' "$out"
    [ "$rc" -eq 0 ] || echo "reg $1 $2 failed ($rc): $out" >&2
    return "$rc"
}

# e2e_wait_trace REGEX [TIMEOUT_S]: waits for a line of the virtual mouse's trace.
e2e_wait_trace() {
    local pattern=$1 timeout=${2:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        if [ -f "$TRACE" ] && grep -Eq -- "$pattern" "$TRACE"; then return 0; fi
        sleep 0.1
    done
    e2e_fail "no trace line /$pattern/ within ${timeout} s"
}

# config_info: the profile list in the registry as hex, empty when missing.
config_info() {
    wine_reg query 'HKLM\Software\ORVEK\K47' /v ConfigInfo 2>/dev/null |
        tr -d '\r' | awk '$2 == "REG_BINARY" {print toupper($3)}'
}
# The start-up writes a zero list when there is none; a saved list has the
# entries' markers (0xBEBE).
list_saved() { config_info | grep -q '^BEBE0000'; }
profile_stamp() { stat -c %Y.%N "$dist/Profile/Profile1.cfg" 2>/dev/null | cut -d' ' -f1; }

# wait_app_end [TIMEOUT_S]: waits until the program has ended.
wait_app_end() {
    local timeout=${1:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        kill -0 "$E2E_APP_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    e2e_fail "the program still runs after ${timeout} s"
}

# wait_pixel NAME X Y TEST [TIMEOUT_S]: screenshots until TEST accepts the
# screen pixel (X, Y).
wait_pixel() {
    local name=$1 x=$2 y=$3 test=$4 timeout=${5:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        e2e_shot "$name"
        if "$test" "$(e2e_pixel "$name" "$x" "$y")"; then return 0; fi
        sleep 0.2
    done
    e2e_fail "pixel ($x, $y) of $name never passed $test"
}
is_light() { read -r r g b <<<"$1"; [ "$r" -gt 180 ] && [ "$g" -gt 180 ]; }
is_not_black() { read -r r g b <<<"$1"; [ $((r + g + b)) -gt 30 ]; }

# wait_face NAME ID TEST [TIMEOUT_S]: wait_pixel on the face of the main
# window's element ID, six pixels below its top, clear of its caption.
wait_face() {
    local x y l t r b
    read -r x y < <(e2e_point "$2")
    read -r l t r b < <(e2e_rect "$2")
    wait_pixel "$1" $((MX + x)) $((MY + t + 6)) "$3" "${4:-30}"
}

# start_main: starts the program and waits for its window, shown and painted.
start_main() {
    e2e_start_app "$exe"
    MAIN=$(e2e_wait_window "$TITLE" 120)
    read -r MX MY < <(e2e_window_origin "$MAIN")
    # Where the window lies in the case's screenshots (tools/readme-screens.sh).
    echo "${MAIN_SIZE}+$MX+$MY" >"$E2E_ARTEFACTS/main_window.geometry"
    # The selected first tab is drawn in its pressed (golden) face, the apply
    # button in its light one, the page with its picture.
    wait_face main_start main.tab.buttons is_golden 30
    wait_face main_start main.apply is_light 30
    wait_face main_start main.page_area is_not_black 30
}

# click_on_page ID: a click on a control of the page shown, which sits on
# the main window's page area.
click_on_page() {
    local x y l t r b
    read -r x y < <(e2e_point "$1") || e2e_fail "no element $1 in the layout"
    read -r l t r b < <(e2e_rect main.page_area)
    e2e_click "$MAIN" $((l + x)) $((t + y))
}

# The tray icon: the first 20 x 20 pixels under the caption of the "Wine
# System Tray" window. The icon sees the pointer arrive before the click.
tray_window() { e2e_wait_window "Wine System Tray" 30; }
tray_click() {
    # The pointer jumps from wherever it is, a button of the main window
    # among them, and clicks at once: a button's hover look must not keep
    # the click from the tray.
    xdotool mousemove --window "$1" 10 30 mousemove --window "$1" 11 31
    xdotool click "${@:2}"
}

# wait_no_balloon [TIMEOUT_S]: waits until the tray shows no balloon (a
# visible nameless window of explorer.exe).
explorer_nameless() {
    local w
    for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"explorer.exe"' && echo "$w"
    done
    return 0
}
wait_no_balloon() {
    local timeout=${1:-60} end
    end=$(($(date +%s) + timeout))
    while [ -n "$(explorer_nameless)" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the tray balloon stays"
        sleep 0.2
    done
}
# program_nameless: the visible nameless windows of the program (popup
# menus, tooltips), one a line.
program_nameless() {
    local w
    for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"k47mousedriver.exe"' && echo "$w"
    done
    return 0
}
# Texts on the screen, read without OCR by k47_text_probe (tests/e2e): it
# draws an expected hint with the main window's own drawing function over
# the backdrop picture, and lists the window texts of a program window (the
# buttons' captions are their window texts). Texts go through UTF-8 files.
# The probe is found in K47_TEXT_PROBE, else in the build folder above the
# program folder or above the artefacts.
text_probe() {
    local probe=${K47_TEXT_PROBE:-} from d
    for from in "$dist" "$E2E_ARTEFACTS"; do
        [ -z "$probe" ] || break
        d=$(cd "$from" && pwd)
        while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
        [ -f "$d/tests/k47_text_probe.exe" ] && probe=$d/tests/k47_text_probe.exe
    done
    [ -n "$probe" ] && [ -f "$probe" ] || e2e_fail "no k47_text_probe.exe (K47_TEXT_PROBE)"
    "$E2E_ROOT/tools/wine/run.sh" "$probe" "$@"
}
win_path() { local p; p=$(readlink -f "$1"); echo "Z:${p//\//\\}"; }
# wait_hint_text TEXT [TIMEOUT_S]: waits until the hint strip's text
# rectangle shows TEXT, pixel for pixel as the main window draws it.
wait_hint_text() {
    local want=$1 timeout=${2:-20} l t r b w h diff="" end
    printf '%s' "$want" >"$E2E_ARTEFACTS/hint_want.txt"
    text_probe hint "$(win_path "$dist/skins/Background_Normal.bmp")" \
        "$(win_path "$E2E_ARTEFACTS/hint_want.txt")" \
        "$(win_path "$E2E_ARTEFACTS")\\hint_expected.bmp" >/dev/null 2>&1 ||
        e2e_fail "the probe drew no hint"
    read -r w h < <(identify -format '%w %h\n' "$E2E_ARTEFACTS/hint_expected.bmp")
    read -r l t r b < <(e2e_rect main.hint_text)
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        import -window "$MAIN" -crop "${w}x${h}+$l+$t" +repage "$E2E_ARTEFACTS/hint_now.png"
        diff=$(compare -metric AE "$E2E_ARTEFACTS/hint_expected.bmp" \
               "$E2E_ARTEFACTS/hint_now.png" null: 2>&1 || true)
        [ "${diff%% *}" -le 4 ] 2>/dev/null && return 0
        sleep 0.2
    done
    e2e_fail "the hint strip does not show '$want' ($diff pixels differ)"
}
# window_texts TITLE: the window texts of the program window TITLE and its
# children, one a line.
window_texts() {
    printf '%s' "$1" >"$E2E_ARTEFACTS/texts_title.txt"
    rm -f "$E2E_ARTEFACTS/texts.txt"
    text_probe texts "$(win_path "$E2E_ARTEFACTS/texts_title.txt")" \
        "$(win_path "$E2E_ARTEFACTS")\\texts.txt" >/dev/null 2>&1 || true
    cat "$E2E_ARTEFACTS/texts.txt" 2>/dev/null || true
}
# wait_texts TITLE TEXT...: waits until the window TITLE shows every TEXT as
# the whole text of one of its windows.
wait_texts() {
    local title=$1 end=$(($(date +%s) + 20)) text missing
    shift
    while :; do
        missing=""
        window_texts "$title" >"$E2E_ARTEFACTS/texts_now.txt"
        for text in "$@"; do
            grep -qxF -- "$text" "$E2E_ARTEFACTS/texts_now.txt" || missing="$missing '$text'"
        done
        [ -z "$missing" ] && return 0
        [ "$(date +%s)" -le "$end" ] ||
            e2e_fail "$title shows no$missing (shown: $(tr '\n' '|' <"$E2E_ARTEFACTS/texts_now.txt"))"
        sleep 0.3
    done
}

# find_menu [TIMEOUT_S] [BEFORE]: prints the popup menu that opened (a visible
# nameless window of the program not among BEFORE), or nothing in time.
find_menu() {
    local timeout=${1:-20} before=${2:-} end w
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        for w in $(program_nameless); do
            if ! grep -qx "$w" <<<"$before"; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
}

# apply_again N: clicks apply until the trace holds N report-rate commands
# (clicks while the mouse settles do nothing).
apply_again() {
    local want=$1 end=$(($(date +%s) + 60))
    while [ "$(grep -c '"cmd":"report_rate"' "$TRACE")" -lt "$want" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "apply does nothing after the reconnect"
        if ! xdotool search --onlyvisible --name '^Orvek_ProcessDlg$' >/dev/null 2>&1; then
            e2e_click_on "$MAIN" main.apply
        fi
        sleep 0.5
    done
    e2e_wait_count_trace '"dir":"arrived"' "$want" 30
}

# e2e_wait_count_trace REGEX N [TIMEOUT_S]: waits for N matching trace lines.
e2e_wait_count_trace() {
    local pattern=$1 want=$2 timeout=${3:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(grep -Ec -- "$pattern" "$TRACE" 2>/dev/null || true)" -lt "$want" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "fewer than $want trace lines /$pattern/"
        sleep 0.1
    done
}

# open_tray_menu: right-clicks the tray icon until its menu opens; prints
# the menu's window.
open_tray_menu() {
    local tray menu="" attempt before
    tray=$(tray_window)
    [ -n "$tray" ] || e2e_fail "no tray window"
    # A right click the icon takes for something else opens nothing: try again.
    for attempt in 1 2 3 4 5; do
        before=$(program_nameless)
        tray_click "$tray" 3
        menu=$(find_menu 5 "$before")
        [ -n "$menu" ] && break
    done
    [ -n "$menu" ] || e2e_fail "no tray menu after five right clicks"
    echo "$menu"
}

# tray_menu_pick NUM DEN: opens the tray menu and clicks at NUM/DEN of its
# height; its two items are "Config" above "Exit".
tray_menu_pick() {
    local menu mw mh
    menu=$(open_tray_menu)
    read -r mw mh < <(xdotool getwindowgeometry "$menu" |
                      awk '/Geometry/{split($2, a, "x"); print a[1], a[2]}')
    local y=$((mh * $1 / $2))
    xdotool mousemove --window "$menu" $((mw / 2)) "$y" mousemove --window "$menu" $((mw / 2 + 1)) "$y"
    xdotool click 1
}

# watch_messages: until the program ends, notes every message window seen
# and the most shown at once; fails on a second message.
watch_messages() {
    local timeout=${1:-90} end ids seen="" most=0 n w
    end=$(($(date +%s) + timeout))
    while kill -0 "$E2E_APP_PID" 2>/dev/null; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the program still runs after ${timeout} s"
        ids=$(xdotool search --onlyvisible --name '^OrvekK470InfoDlg$' 2>/dev/null || true)
        n=$(grep -c . <<<"$ids" || true)
        [ "$n" -gt "$most" ] && most=$n
        for w in $ids; do
            if ! grep -qx "$w" <<<"$seen"; then
                seen=$(printf '%s\n%s' "$seen" "$w")
                import -window "$w" "$E2E_ARTEFACTS/message_$w.png" 2>/dev/null || true
            fi
        done
        sleep 0.1
    done
    local count
    count=$(grep -c . <<<"$seen" || true)
    [ "$count" = 1 ] || e2e_fail "$count messages were shown (at most $most at once)"
}
