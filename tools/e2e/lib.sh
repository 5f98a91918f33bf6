#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Helpers of the end-to-end tests: a private X server, a program under Wine
# in the build's private prefix, waits for conditions with time-outs, and
# screenshots kept as test artefacts. Source it; call e2e_cleanup on exit.
set -euo pipefail

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_ROOT=$(cd "$E2E_HERE/../.." && pwd)
E2E_XVFB_PID=
E2E_APP_PID=
E2E_SERVER_KEPT=

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_LOG:-}" ] && [ -f "$E2E_LOG" ]; then
        echo "--- log ---" >&2
        cat "$E2E_LOG" >&2
    fi
    e2e_report_state >&2 || true
    e2e_shot failure || true
    exit 1
}

# e2e_report_state: what a failure met, for a run whose artefacts are gone:
# whether the program still runs, the windows shown and the end of Wine's
# output.
e2e_report_state() {
    if [ -n "${E2E_APP_PID:-}" ]; then
        if kill -0 "$E2E_APP_PID" 2>/dev/null; then echo "program: running"; else echo "program: ended"; fi
    fi
    if [ -n "${K47_WINEPREFIX:-}" ]; then
        local p n=0
        for p in $(pgrep -f '\.exe' 2>/dev/null || true); do
            { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$K47_WINEPREFIX" || continue
            n=$((n + 1))
            echo "process: $({ tr '\0' ' ' <"/proc/$p/cmdline"; } 2>/dev/null | cut -c1-120)"
        done
        [ "$n" -gt 0 ] || echo "process: none in $K47_WINEPREFIX"
    fi
    if [ -n "${DISPLAY:-}" ]; then
        local w
        for w in $(xdotool search --onlyvisible --name '' 2>/dev/null | head -n 12); do
            echo "window: '$(xdotool getwindowname "$w" 2>/dev/null)' $(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: //p')"
        done
    fi
    if [ -n "${TRACE:-}" ] && [ -s "$TRACE" ]; then
        echo "--- the virtual mouse's last lines ---"
        tail -n 2 "$TRACE" | cut -c1-160
    fi
    if [ -n "${E2E_ARTEFACTS:-}" ] && [ -s "$E2E_ARTEFACTS/wine.out" ]; then
        echo "--- the end of wine.out ---"
        tail -n 8 "$E2E_ARTEFACTS/wine.out"
    fi
}

# Starts Xvfb on a free display (the server picks it) and exports DISPLAY.
e2e_start_xvfb() {
    local fdfile
    fdfile=$(mktemp)
    # The screen grows with the case's scale, so the scaled windows fit.
    local dpi=${E2E_DPI:-96}
    Xvfb -displayfd 3 -screen 0 "$((1280 * dpi / 96))x$((1024 * dpi / 96))x24" -nolisten tcp \
        3>"$fdfile" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 1 200); do
        if [ -s "$fdfile" ]; then break; fi
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start"
        sleep 0.05
    done
    [ -s "$fdfile" ] || e2e_fail "Xvfb gave no display within 10 s"
    export DISPLAY=":$(head -n1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
    # The server answers once it is ready.
    for i in $(seq 1 200); do
        if xdpyinfo >/dev/null 2>&1 || xdotool getmouselocation >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    e2e_fail "display $DISPLAY does not answer"
}

# e2e_build_of DIR: the build folder (the one with CMakeCache.txt) that
# holds DIR; fails when there is none.
e2e_build_of() {
    local d
    d=$(cd "$1" && pwd)
    while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
    [ "$d" != / ] && echo "$d"
}

# Cases run side by side, each in a lane with a Wine prefix of its own
# (BUILD/wineprefix-lane<N>): in one prefix two utilities would see each
# other's single-instance mutex and share the registry, and the one Wine
# server would put every window on the display of the first program. ctest
# hands out the lanes (resource "lanes" of tools/e2e/lanes.json, which the
# mingw test preset names); a case started another way takes a free one.
E2E_LANE=
E2E_LANE_LOCK=

# e2e_use_lane BUILD: runs the case in its lane's prefix, unless it has a
# prefix of its own (K47_WINEPREFIX).
e2e_use_lane() {
    if [ -n "${K47_WINEPREFIX:-}" ]; then
        e2e_prefix_dpi
        return 0
    fi
    if [[ ${CTEST_RESOURCE_GROUP_0_LANES:-} =~ ^id:([a-z0-9_]+), ]]; then
        E2E_LANE=${BASH_REMATCH[1]}
    else
        e2e_take_free_lane "$1"
    fi
    export K47_WINEPREFIX=$1/wineprefix-lane$E2E_LANE
    # What an earlier case of the lane left in its prefix ends first: a
    # utility still going would take the new one for a second start, and the
    # tray would stay on that case's display.
    if [ -d "$K47_WINEPREFIX" ]; then
        WINEPREFIX=$K47_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
    fi
    e2e_prefix_dpi
}

# The screen's dots per inch a case runs at: E2E_DPI, set before this file
# is sourced (96, 100 %, when unset). The prefix's LogPixels says it to Wine;
# a prefix a case left at another scale (marked PREFIX.dpi) is put back to
# 100 % by the next case that takes it, and by the case's own cleanup.
E2E_DPI=${E2E_DPI:-96}
[[ $E2E_DPI =~ ^[0-9]+$ ]] && [ "$E2E_DPI" -ge 48 ] && [ "$E2E_DPI" -le 480 ] ||
    { echo "FAIL: E2E_DPI '$E2E_DPI' is not 48 to 480" >&2; exit 1; }

# e2e_prefix_dpi [DPI]: the prefix's LogPixels at DPI (E2E_DPI).
e2e_prefix_dpi() {
    local dpi=${1:-$E2E_DPI} key='HKCU\Control Panel\Desktop'
    if [ "$dpi" = 96 ]; then
        [ -e "$K47_WINEPREFIX.dpi" ] || return 0
        "$E2E_ROOT/tools/wine/run.sh" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
        WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
        rm -f "$K47_WINEPREFIX.dpi"
        return 0
    fi
    echo "$dpi" >"$K47_WINEPREFIX.dpi"
    "$E2E_ROOT/tools/wine/run.sh" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || e2e_fail "LogPixels $dpi not set in $K47_WINEPREFIX"
    # The server started here may have no display; the program starts its own.
    WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
}

# e2e_take_free_lane BUILD: waits for a lane no running case holds and holds
# it (a directory with the script's pid) until e2e_cleanup.
e2e_take_free_lane() {
    local end=$(($(date +%s) + 900)) lane lock owner
    while :; do
        for lane in 0 1; do
            lock=$1/wineprefix-lane$lane.owner
            if mkdir "$lock" 2>/dev/null; then
                echo $$ >"$lock/pid"
                E2E_LANE=$lane
                E2E_LANE_LOCK=$lock
                return 0
            fi
            # A case that was killed leaves its lock behind.
            owner=$(cat "$lock/pid" 2>/dev/null || true)
            if [ -n "$owner" ] && ! kill -0 "$owner" 2>/dev/null; then
                mv "$lock" "$lock.stale.$$" 2>/dev/null && rm -rf "$lock.stale.$$"
            fi
        done
        [ "$(date +%s)" -le "$end" ] || e2e_fail "no free lane within 900 s"
        sleep 0.5
    done
}

# e2e_program_copy DIST [PROGRAM]: prints the folder of this case's own copy
# of the program folder as it ships (installer/stage.py), in its artefacts,
# so that no case writes into the build's dist folder, which the demo
# starts. A program of the tests only (the control gallery) joins the copy
# with all the pictures. The pictures are hard links to the build's (the
# program only reads them): the sets of every scale are too large to copy
# for each case.
e2e_program_copy() {
    local copy=$E2E_ARTEFACTS/program
    /usr/bin/python3 "$E2E_ROOT/installer/stage.py" --link "$1" "$copy" >&2 ||
        e2e_fail "no copy of the program folder $1"
    if [ -n "${2:-}" ] && [ ! -e "$copy/$(basename "$2")" ]; then
        cp "$2" "$copy/"
        cp -r --link --no-clobber "$1/skins/." "$copy/skins/"
    fi
    echo "$copy"
}

# Runs a program of the cross build under Wine in the background. A program
# of the build's dist folder runs from the case's own copy of that folder, in
# the case's lane (E2E_IN_PLACE=1 runs it where it is, for the demo).
e2e_start_app() {
    local program=$1 dir build
    dir=$(cd "$(dirname "$program")" && pwd)
    if [ -z "${E2E_IN_PLACE:-}" ] && build=$(e2e_build_of "$dir") && [ "$dir" = "$build/dist" ]; then
        e2e_use_lane "$build"
        [ -d "$E2E_ARTEFACTS/program" ] || e2e_program_copy "$dir" "$program" >/dev/null
        program=$E2E_ARTEFACTS/program/$(basename "$program")
    fi
    # A case that keeps its server (app_lib.sh) has it start with the
    # program's first start and end with the case: Wine's own processes
    # (services, the device host, the desktop), which write to the program's
    # output, stay up after the program ends instead of going down while the
    # case checks that end, so that what one of them prints on its way down
    # is not taken for the program's. The server of a command before the
    # start is let end first.
    if [ "$E2E_SERVER_KEPT" = 1 ]; then
        WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
        WINEPREFIX=$K47_WINEPREFIX wineserver -p >/dev/null 2>&1 </dev/null || true
        E2E_SERVER_KEPT=started
    fi
    "$E2E_ROOT/tools/wine/run.sh" "$program" "${@:2}" >"$E2E_ARTEFACTS/wine.out" 2>&1 &
    E2E_APP_PID=$!
}

e2e_cleanup() {
    local failed=$?
    if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        kill "$E2E_APP_PID" 2>/dev/null || true
        wait "$E2E_APP_PID" 2>/dev/null || true
    elif [ -n "$E2E_APP_PID" ] && [ "$failed" != 0 ]; then
        # A failure's report runs in a subshell, which cannot wait for the
        # program; here its status tells a decision of the program (0) from
        # a crash or a kill (128 + the signal).
        local status=0
        wait "$E2E_APP_PID" 2>/dev/null || status=$?
        echo "program: ended with status $status" >&2
    fi
    if [ "$E2E_DPI" != 96 ] && [ -n "${K47_WINEPREFIX:-}" ] && [ -e "$K47_WINEPREFIX.dpi" ]; then
        WINEPREFIX=$K47_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
        e2e_prefix_dpi 96
    fi
    if [ -n "$E2E_SERVER_KEPT" ]; then
        WINEPREFIX=$K47_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    # The case's copy keeps what the program wrote (profiles, the macro
    # library); the programs and pictures are the build's.
    if [ -n "${E2E_ARTEFACTS:-}" ] && [ -d "$E2E_ARTEFACTS/program" ]; then
        rm -rf "$E2E_ARTEFACTS/program/skins" "$E2E_ARTEFACTS/program/Language"
        rm -f "$E2E_ARTEFACTS/program/"*.exe
    fi
    if [ -n "$E2E_LANE_LOCK" ]; then rm -rf "$E2E_LANE_LOCK"; fi
}

# e2e_wait_until TIMEOUT_S WHAT COMMAND...: runs COMMAND every 100 ms until
# it succeeds; fails with WHAT when it has not within TIMEOUT_S.
e2e_wait_until() {
    local timeout=$1 what=$2 end
    shift 2
    end=$(($(date +%s) + timeout))
    until "$@"; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "$what: not within ${timeout} s"
        sleep 0.1
    done
}

# e2e_wait_log REGEX [TIMEOUT_S]: waits for a line of the program's log.
e2e_wait_log() {
    local pattern=$1 timeout=${2:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        if [ -f "$E2E_LOG" ] && grep -Eq -- "$pattern" "$E2E_LOG"; then return 0; fi
        if [ -n "$E2E_APP_PID" ] && ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            e2e_fail "program ended while waiting for /$pattern/"
        fi
        sleep 0.1
    done
    e2e_fail "no log line /$pattern/ within ${timeout} s"
}

# e2e_wait_count REGEX N [TIMEOUT_S]: waits until N lines of the log match.
e2e_wait_count() {
    local pattern=$1 want=$2 timeout=${3:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        if [ "$(e2e_log_count "$pattern")" -ge "$want" ]; then return 0; fi
        if [ -n "$E2E_APP_PID" ] && ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            e2e_fail "program ended while waiting for $want x /$pattern/"
        fi
        sleep 0.1
    done
    e2e_fail "fewer than $want log lines /$pattern/ within ${timeout} s"
}

# e2e_log_count REGEX: how many lines of the log match.
e2e_log_count() {
    [ -f "$E2E_LOG" ] || { echo 0; return; }
    grep -Ec -- "$1" "$E2E_LOG" || true
}

# e2e_wait_window TITLE [TIMEOUT_S]: prints the X window of a Wine window by title.
e2e_wait_window() {
    local title=$1 timeout=${2:-30} id
    id=$(timeout "$timeout" xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null |
         head -n1) || true
    [ -n "$id" ] || e2e_fail "no window '$title' within ${timeout} s"
    echo "$id"
}

# e2e_wait_no_window TITLE [TIMEOUT_S]: waits until no visible window has the title.
e2e_wait_no_window() {
    local title=$1 timeout=${2:-30} end
    end=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$end" ]; do
        if ! xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    e2e_fail "window '$title' still there after ${timeout} s"
}

# e2e_shot NAME: screenshot of the whole screen as NAME.png in the artefacts.
e2e_shot() {
    import -window root "$E2E_ARTEFACTS/$1.png"
}

# e2e_pixel NAME X Y: "R G B" of a screen pixel of screenshot NAME.
e2e_pixel() {
    convert "$E2E_ARTEFACTS/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n '2p' | sed -E 's/.*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/' |
        awk '{printf "%d %d %d\n", $1, $2, $3}'
}

# e2e_window_origin WINDOW: "X Y" of a window's top-left corner on the screen.
e2e_window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# e2e_click WINDOW X Y: a left click at a client point of a window.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Places of the skin layout's elements with ids (tools/skins/layout.json),
# read the way the code's header is made, so the tests click where the
# program put its controls: e2e_click_on "$MAIN" main.apply. They are the
# places at the case's dots per inch (E2E_DPI), as the program lays them out.
E2E_GEOMETRY=("/usr/bin/python3" "$E2E_ROOT/tools/skins/geometry.py" --dpi "$E2E_DPI")
E2E_LAYOUT=$E2E_ROOT/tools/skins/layout.json

# e2e_point ID: "X Y", where a click hits the element.
e2e_point() { "${E2E_GEOMETRY[@]}" point "$E2E_LAYOUT" "$1"; }

# e2e_click_on WINDOW ID: a left click on the element ID of the window.
e2e_click_on() {
    local x y
    read -r x y < <(e2e_point "$2") || e2e_fail "no element $2 in the layout"
    e2e_click "$1" "$x" "$y"
}

# e2e_move_on WINDOW ID: the pointer onto the element ID of the window.
e2e_move_on() {
    local x y
    read -r x y < <(e2e_point "$2") || e2e_fail "no element $2 in the layout"
    xdotool mousemove --window "$1" "$x" "$y"
}

# e2e_rect ID: "LEFT TOP RIGHT BOTTOM" of the element (a polygon's bounding
# box), right and bottom outside it.
e2e_rect() { "${E2E_GEOMETRY[@]}" rect "$E2E_LAYOUT" "$1"; }

# e2e_size PICTURE: "WIDTH HEIGHT" of a skin picture.
e2e_size() { "${E2E_GEOMETRY[@]}" size "$E2E_LAYOUT" "$1"; }

# e2e_px LENGTH...: lengths of the layout (offsets a case measures from an
# element) at the case's dots per inch.
e2e_px() {
    if [ "$E2E_DPI" = 96 ]; then echo "$@"; else "${E2E_GEOMETRY[@]}" px "$@"; fi
}

# The program's binary records (settings image, Macro.cfg slots), read and
# written through one module: e2e_records get FILE FIELD... (records.py).
e2e_records() { /usr/bin/python3 "$E2E_ROOT/tools/e2e/records.py" "$@"; }

# Pixel tests on "R G B": a golden mark, a list's selected entry.
is_golden() { read -r r g b <<<"$1"; [ "$r" -gt 200 ] && [ "$g" -gt 130 ] && [ "$b" -lt 120 ]; }
is_selected() { read -r r g b <<<"$1"; [ "$r" -ge 30 ] && [ "$r" -le 45 ]; }

# Where the pages lie in the main window (the layout's page area): a page's
# client point (x, y) is the main window's (PAGE_X + x, PAGE_Y + y).
read -r PAGE_X PAGE_Y _ _ < <(e2e_rect main.page_area)
