#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The user interface under Wine, in a private X server, in one run:
#  (a) the time from starting a program to its main window shown, cold (the
#      Wine server of the prefix ended before each start, so the start brings
#      it up again) and warm (the server and desktop already running), for
#      K47MouseDriver (with the virtual K47) and for a minimal Win32 window
#      program built the same way (k47_bench_window), the median of several
#      rounds each, with their ratios;
#  (b) the resident and private memory of both once started, and the
#      utility's again at 150 % and 200 % (the prefix's LogPixels set to 144
#      and 192 for those starts and put back after them);
#  (c) the longest time the utility's user-interface thread left a message
#      unanswered (k47_ui_probe sends WM_NULL every 20 ms from another
#      process) during the start-up and while a user works it with the
#      pointer (xdotool clicks): a switch through every page by its tab, the
#      key setting panel opened by a click on a button tab of the first page
#      (first and second opening) and closed, and an apply with the mouse's
#      reconnect and settling.
# It says which Wine settings its prefix uses. It prints figures and never
# judges them; it fails only when it cannot run.
#
# Usage: ui_bench.sh [BUILD_DIR]   (default build/mingw, already built)
# K47_UI_BENCH_ROUNDS (default 9) sets the rounds of each start figure: a
# start under Wine varies by tens of milliseconds from one to the next (the
# minimal program's too; a shared machine's processor speed moves by half as
# much again now and then), so a median of few rounds moves with them. The
# fastest round of each, which no slowing of the machine can make faster, is
# given beside the median.
# The probe logs, the trace and the copy of the program folder stay in
# BUILD_DIR/bench-artifacts/ui. It uses the build's Wine prefix and ends its
# Wine server for the cold starts: run it when no test of that build runs.
set -euo pipefail
# shellcheck source=tools/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

e2e_fail() {
    echo "ui_bench: cannot run: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -d "${E2E_ARTEFACTS:-}" ]; then
        e2e_shot failure 2>/dev/null || true
    fi
    exit 1
}

build=$(cd "${1:-$E2E_ROOT/build/mingw}" 2>/dev/null && pwd) || e2e_fail "no build folder ${1:-}"
run=$E2E_ROOT/tools/wine/run.sh
# Every Wine program here, `reg` too, in the build's prefix.
export K47_WINEPREFIX=$build/wineprefix
dist=$build/dist
probe=$build/tools/bench/k47_ui_probe.exe
minimal=$build/tools/bench/k47_bench_window.exe
for file in "$dist/K47MouseDriver.exe" "$probe" "$minimal"; do
    [ -f "$file" ] || e2e_fail "$file is not built"
done
for tool in wine Xvfb xdotool xev import convert; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done

TITLE="Orvek K47 Gaming Mouse Driver"
MINIMAL_TITLE="K47 bench window"
# The window classes the probe looks for: a look by title alone would ask the
# Wine server for every top-level window's title every millisecond, a load
# that slows the program being measured (the utility's window is a dialog).
window_class() { if [ "$1" = "$TITLE" ]; then echo '#32770'; else echo K47BenchWindow; fi; }
export E2E_ARTEFACTS=$build/bench-artifacts/ui
rm -rf "$E2E_ARTEFACTS"
mkdir -p "$E2E_ARTEFACTS"
art=$E2E_ARTEFACTS

# The utility runs from a copy of the program folder as installed (an empty
# macro library, no profiles) and with no settings in the registry, so the
# tests' folder stays as they left it.
app=$art/app
mkdir -p "$app"
cp "$dist/K47MouseDriver.exe" "$app/"
# The pictures only read: hard links, the sets of every scale are large.
cp -r --link "$dist/skins" "$app/"
cp -r "$dist/Language" "$app/"
truncate -s 2052000 "$app/Macro.cfg"
TRACE=$art/trace.jsonl
# Wine sees the Unix root as drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }
K47_VIRTUAL_MOUSE=$(windows_path "$TRACE")
export K47_VIRTUAL_MOUSE
export K47_VIRTUAL_MOUSE_RECONNECT_MS=1000

PROBE_PID=
KEEPER_PID=
KEEPER_WINE_PID=
# The prefix's dots per inch, as the user set them (empty: not set).
DPI_KEY='HKCU\Control Panel\Desktop'
logpixels() {
    { "$run" reg query "$DPI_KEY" /v LogPixels 2>/dev/null || true; } |
        awk '/LogPixels/ {print $NF}' | tr -d '\r'
}
SAVED_DPI=
DPI_CHANGED=
set_logpixels() {
    "$run" reg add "$DPI_KEY" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        e2e_fail "cannot set LogPixels to $1"
}
restore_logpixels() {
    [ -n "$DPI_CHANGED" ] || return 0
    if [ -n "$SAVED_DPI" ]; then
        set_logpixels $((SAVED_DPI))
    else
        "$run" reg delete "$DPI_KEY" /v LogPixels /f >/dev/null 2>&1 || true
    fi
    DPI_CHANGED=
}
cleanup() {
    restore_logpixels
    for pid in "$PROBE_PID" "$KEEPER_PID" "$KEEPER_WINE_PID"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    e2e_cleanup
}
trap cleanup EXIT
e2e_start_xvfb
# An X client for the whole run: when the cold starts end every Wine process,
# the X server would otherwise reset with its last client gone and refuse the
# next program's connection while it does.
xev -root >/dev/null 2>&1 &
KEEPER_PID=$!

# large_screen: the X server replaced by one of 2560x1600, for the starts at
# 150 % and 200 %, whose main window is larger than 1280x1024 (1916x1296 at
# 200 %). The Wine server must have ended: its programs hold the display.
large_screen() {
    kill "$KEEPER_PID" "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$KEEPER_PID" "$E2E_XVFB_PID" 2>/dev/null || true
    local fdfile i
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    for i in $(seq 1 200); do
        [ ! -s "$fdfile" ] || break
        sleep 0.05
    done
    [ -s "$fdfile" ] || e2e_fail "the large X server gave no display within 10 s"
    export DISPLAY=":$(head -n1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
    e2e_wait_until 10 "the large X server" x_answers
    xev -root >/dev/null 2>&1 &
    KEEPER_PID=$!
    # The pointer in a corner, off every control of the window.
    xdotool mousemove 2559 1599
}
x_answers() { xdpyinfo >/dev/null 2>&1; }
"$run" reg delete 'HKLM\Software\ORVEK\K47' /f >/dev/null 2>&1 || true

now_ms() { date +%s%3N; }

# The probe's log: "KEY T ..." lines (see ui_probe.cpp).
probe_has() { [ -f "$PROBE_LOG" ] && grep -q "^$1 " "$PROBE_LOG"; }
probe_time() { awk -v k="$1" '$1 == k {print $2; exit}' "$PROBE_LOG"; }
# answered_since T: a message sent at T or later has had its answer.
answered_since() { awk -v t="$1" '$1 == "answer" && $2 >= t {f = 1} END {exit !f}' "$PROBE_LOG"; }
# longest FROM TO: "MS COUNT", the longest wait of the messages sent in [FROM, TO).
longest() {
    awk -v a="$1" -v b="$2" '$1 == "answer" && $2 >= a && $2 < b {n++; if ($3 > m) m = $3}
                             END {printf "%.0f %d\n", m, n}' "$PROBE_LOG"
}

# start_probe NAME TITLE: starts the probe on the window of TITLE (and its
# class), its log in NAME.probe, and waits until it looks.
start_probe() {
    PROBE_LOG=$art/$1.probe
    PROBE_STOP=$art/$1.stop
    # A round before left its log and stop file.
    rm -f "$PROBE_LOG" "$PROBE_STOP"
    "$run" "$probe" "$2" "$(windows_path "$PROBE_LOG")" "$(windows_path "$PROBE_STOP")" 300 \
        "$(window_class "$2")" >"$art/$1.probe.out" 2>&1 &
    PROBE_PID=$!
    e2e_wait_until 60 "the probe" probe_has ready
}
stop_probe() {
    touch "$PROBE_STOP"
    e2e_wait_until 60 "the probe's end" probe_has end
    wait "$PROBE_PID" 2>/dev/null || true
    PROBE_PID=
}

# start_keeper / stop_keeper: a probe that only holds the desktop (see
# ui_probe.cpp), started once the desktop is up and waited for.
start_keeper() {
    rm -f "$art/keeper.log" "$art/keeper.stop"
    "$run" "$probe" --keep "$(windows_path "$art/keeper.log")" \
        "$(windows_path "$art/keeper.stop")" 3600 >"$art/keeper.out" 2>&1 &
    KEEPER_WINE_PID=$!
    e2e_wait_until 60 "the desktop's keeper" grep -qs '^ready ' "$art/keeper.log"
}
stop_keeper() {
    touch "$art/keeper.stop"
    e2e_wait_until 60 "the keeper's end" grep -qs '^end ' "$art/keeper.log"
    wait "$KEEPER_WINE_PID" 2>/dev/null || true
    KEEPER_WINE_PID=
}

# wine_pid EXE: the Linux process that runs EXE under Wine: the started
# process itself or, when it had to start the Wine server first, one below it.
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        echo "$child"
        descendants "$child"
    done
}
runs_exe() { [ "$(tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | head -n1)" = "$2" ]; }
find_wine_pid() {
    local pid
    for pid in "$E2E_APP_PID" $(descendants "$E2E_APP_PID"); do
        if runs_exe "$pid" "$1"; then
            WINE_PID=$pid
            return 0
        fi
    done
    return 1
}

# Memory of the Linux process that runs the .exe (Wine maps the program,
# its DLLs and every Win32 allocation into it): resident is VmRSS of
# /proc/PID/status, private is Private_Clean + Private_Dirty of
# /proc/PID/smaps_rollup, the pages no other process shares. Under Wine,
# GetProcessMemoryInfo gives no usable PrivateUsage (0 for its own process).
memory_kb() {
    local rss private
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$1/status")
    private=$({ cat "/proc/$1/smaps_rollup" 2>/dev/null || cat "/proc/$1/smaps"; } |
              awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s + 0}')
    echo "$rss $private"
}
# settled_memory PID: samples every 250 ms until two samples in a row differ
# by less than 256 kB of private memory (at most 10 s); prints the last.
settled_memory() {
    local previous current
    previous=$(memory_kb "$1")
    for _ in $(seq 1 40); do
        sleep 0.25
        current=$(memory_kb "$1")
        if [ $((${current#* } - ${previous#* })) -lt 256 ] &&
           [ $((${previous#* } - ${current#* })) -lt 256 ]; then
            break
        fi
        previous=$current
    done
    echo "$current"
}

# launch NAME TITLE EXE [memory]: starts EXE with the probe on its window;
# when it is shown and answers messages, notes START_MS (start to shown),
# FOUND_MS (start to the window's creation) and READY_AT (Unix ms); with
# "memory", also RSS_KB and PRIVATE_KB once the utility is painted and the
# figure has settled.
launch() {
    start_probe "$1" "$2"
    local t0
    t0=$(now_ms)
    e2e_start_app "$3"
    e2e_wait_until 120 "the window '$2' shown" probe_has shown
    local shown
    shown=$(probe_time shown)
    START_MS=$((shown - t0))
    FOUND_MS=$(($(probe_time found) - t0))
    e2e_wait_until 30 "a process running $3" find_wine_pid "$3"
    e2e_wait_until 60 "an answer of '$2' after showing" answered_since "$shown"
    if [ "${4:-}" = memory ]; then
        case $1 in app*) wait_painted ;; esac
        read -r RSS_KB PRIVATE_KB < <(settled_memory "$WINE_PID")
        # Where the private memory lies, mapping by mapping, for a later look.
        cp "/proc/$WINE_PID/smaps" "$art/$1.smaps" 2>/dev/null || true
    fi
    READY_AT=$(now_ms)
}
# end_program EXE: ends the program started last and the process running EXE,
# and waits until that process is gone, so that no window of it is left for
# the next start's probe to find.
end_program() {
    WINE_PID=$E2E_APP_PID
    find_wine_pid "$1" || true
    kill "$E2E_APP_PID" "$WINE_PID" 2>/dev/null || true
    local tries=0
    while kill -0 "$WINE_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || kill -9 "$WINE_PID" 2>/dev/null || true
        [ "$tries" -lt 400 ] || e2e_fail "the process running $1 does not end"
        sleep 0.05
    done
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=
}

# The Wine server of the prefix, ended and waited for: the next Wine program
# starts it and the desktop again, as the first program of a session does.
stop_wine_server() {
    WINEPREFIX=$K47_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$K47_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
}
window_mapped() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# cold_start TITLE EXE: ends the Wine server, starts EXE and notes in
# START_MS the time until a window of TITLE is mapped on the X display (no
# probe: it is a Wine program itself and would start the server first).
cold_start() {
    stop_wine_server
    local t0
    t0=$(now_ms)
    e2e_start_app "$2"
    until window_mapped "$1"; do
        if [ $(($(now_ms) - t0)) -ge 60000 ]; then
            ps -eo pid,ppid,stat,args | grep -Ei 'wine|\.exe' | grep -v grep >&2 || true
            e2e_fail "no window '$1' after a cold start"
        fi
        sleep 0.01
    done
    START_MS=$(($(now_ms) - t0))
    end_program "$2"
}

# The utility's folder and registry as installed, before each of its starts.
fresh_app_state() {
    "$run" reg delete 'HKLM\Software\ORVEK\K47' /f >/dev/null 2>&1 || true
    rm -rf "$app/Profile"
    rm -f "$app/Macro.cfg"
    truncate -s 2052000 "$app/Macro.cfg"
    rm -f "$TRACE"
}

# The scale of the utility's start being measured, in dots per inch; a
# place of the layout at that scale, rounded as the program rounds it.
SCALE_DPI=96
scaled() { echo $((($1 * SCALE_DPI + 48) / 96)); }

# Screen pixels of the utility's window, as the e2e tests read them.
is_golden() { read -r r g b <<<"$1"; [ "$r" -gt 200 ] && [ "$g" -gt 130 ] && [ "$b" -lt 120 ]; }
is_light() { read -r r g b <<<"$1"; [ "$r" -gt 180 ] && [ "$g" -gt 180 ]; }
pixel_is() { # TEST X Y (client point of the main window)
    e2e_shot screen >/dev/null 2>&1 || return 1
    "$1" "$(e2e_pixel screen $((MX + $2)) $((MY + $3)))"
}
# The first tab in its pressed face and the apply button in its light one.
painted() {
    pixel_is is_golden "$(scaled 60)" "$(scaled 95)" &&
        pixel_is is_light "$(scaled 900)" "$(scaled 620)"
}
wait_painted() {
    MAIN=$(e2e_wait_window "$TITLE" 30)
    read -r MX MY < <(e2e_window_origin "$MAIN")
    MAIN_SIZE=$(xdotool getwindowgeometry --shell "$MAIN" |
                awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}')
    # A program that does not lay out at the prefix's scale shows its 100 %
    # window: look where that one is drawn.
    [ "${MAIN_SIZE%x*}" -eq "$(scaled 958)" ] || SCALE_DPI=96
    e2e_wait_until 30 "the main window painted" painted
}
trace_has() { [ -f "$TRACE" ] && grep -q -- "$1" "$TRACE"; }

rounds=${K47_UI_BENCH_ROUNDS:-9}
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
fastest() { tr ' ' '\n' | grep -v '^$' | sort -n | head -n1; }

# A first Wine program makes the prefix and starts the Wine server and desktop.
e2e_start_app "$minimal"
e2e_wait_window "$MINIMAL_TITLE" 120 >/dev/null
end_program "$minimal"
managed=$("$run" reg query 'HKCU\Software\Wine\X11 Driver' /v Managed 2>/dev/null |
          awk '/Managed/ {print $NF}' | tr -d '\r')

# Cold: each start after the Wine server has ended.
cold_min=() cold_app=()
for _ in $(seq 1 "$rounds"); do
    cold_start "$MINIMAL_TITLE" "$minimal"
    cold_min+=("$START_MS")
    fresh_app_state
    cold_start "$TITLE" "$app/K47MouseDriver.exe"
    cold_app+=("$START_MS")
done
# The server again, for the warm starts.
e2e_start_app "$minimal"
e2e_wait_window "$MINIMAL_TITLE" 120 >/dev/null
end_program "$minimal"
# The desktop stays up from here to the last warm measure: the Wine server
# closes it about a second after the last program on it has ended, and the
# gap between two starts may be that long, so that one start in a few
# would pay for the desktop's own start too.
start_keeper

# Warm: with the probe; the last round's programs are measured further.
warm_min=() warm_app=() found_app=()
for round in $(seq 1 "$rounds"); do
    last=
    [ "$round" -lt "$rounds" ] || last=memory
    # Both programs start after the same step, a Wine program of its own
    # (the registry reset): the minimal program would otherwise start while
    # the Wine server and desktop still clear up after the utility's end.
    fresh_app_state
    launch minimal "$MINIMAL_TITLE" "$minimal" $last
    warm_min+=("$START_MS")
    if [ -n "$last" ]; then
        min_rss=$RSS_KB min_private=$PRIVATE_KB
        min_gap=$(longest 0 "$READY_AT")
    fi
    stop_probe
    end_program "$minimal"

    fresh_app_state
    launch app "$TITLE" "$app/K47MouseDriver.exe" $last
    warm_app+=("$START_MS")
    found_app+=("$FOUND_MS")
    [ -n "$last" ] || { stop_probe; end_program "$app/K47MouseDriver.exe"; }
done
app_rss=$RSS_KB app_private=$PRIVATE_KB
startup_gap=$(longest 0 "$READY_AT")

# settle_after T: waits until a message sent at T or later has its answer.
settle_after() { e2e_wait_until 30 "an answer after $2" answered_since "$1"; }

# Page switch: every tab in turn, each clicked and drawn selected, ending on
# the first page again.
page_from=$(now_ms)
for tab in lighting macros statistics support buttons; do
    read -r tx ty < <(e2e_point "main.tab.$tab")
    e2e_click "$MAIN" "$tx" "$ty"
    e2e_wait_until 30 "the $tab tab selected" pixel_is is_golden "$tx" 95
done
switched=$(now_ms)
settle_after "$switched" "the page switches"
page_to=$(now_ms)
page_gap=$(longest "$page_from" "$page_to")

# The key setting panel: opened by a click on the right button's tab of the
# first page, until it is there and the main window answers; closed by its
# close button. The first opening and a second one.
PANEL_TITLE=OrvekK46Setting
read -r px py _ _ < <(e2e_rect main.page_area)
read -r bx by < <(e2e_point buttons.tab_right)
panel_gaps=()
for _ in 1 2; do
    from=$(now_ms)
    e2e_click "$MAIN" $((px + bx)) $((py + by))
    panel=$(e2e_wait_window "$PANEL_TITLE" 30)
    opened=$(now_ms)
    settle_after "$opened" "the panel's opening"
    panel_gaps+=("$(longest "$from" "$(now_ms)")")
    e2e_click_on "$panel" key_panel.close
    e2e_wait_no_window "$PANEL_TITLE" 30
    settle_after "$(now_ms)" "the panel's end"
done

# Apply: the transfer, the mouse's restart after the report rate, and the
# settling after its return. The phase lasts until a message sent a second
# after the return has been answered, so a pause the window takes when the
# mouse is back is inside it.
apply_from=$(now_ms)
read -r ax ay < <(e2e_point main.apply)
e2e_click "$MAIN" "$ax" "$ay"
e2e_wait_until 60 "the report rate in the trace" trace_has '"cmd":"report_rate"'
e2e_wait_until 30 "the mouse's removal" trace_has '"dir":"removed"'
e2e_wait_until 30 "the mouse's return" trace_has '"dir":"arrived"'
returned=$(now_ms)
e2e_wait_until 60 "an answer after the mouse's return" answered_since $((returned + 1000))
apply_to=$(now_ms)
apply_gap=$(longest "$apply_from" "$apply_to")
stop_probe
end_program "$app/K47MouseDriver.exe"
stop_keeper

# Memory at 150 % and 200 %: the prefix's scale set, its Wine server ended so
# the next start reads it, the utility started, painted and settled, as above.
SAVED_DPI=$(logpixels)
stop_wine_server
large_screen
scaled_private=() scaled_rss=() scaled_size=()
for dpi in 144 192; do
    DPI_CHANGED=1
    set_logpixels "$dpi"
    stop_wine_server
    SCALE_DPI=$dpi
    fresh_app_state
    launch "app$dpi" "$TITLE" "$app/K47MouseDriver.exe" memory
    scaled_rss+=("$RSS_KB")
    scaled_private+=("$PRIVATE_KB")
    scaled_size+=("$MAIN_SIZE")
    stop_probe
    end_program "$app/K47MouseDriver.exe"
done
SCALE_DPI=96
restore_logpixels
stop_wine_server

mb() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
gap() { printf '%6s ms  (%s messages)' "${1% *}" "${1#* }"; }
cold_min_ms=$(echo "${cold_min[*]}" | median)
cold_app_ms=$(echo "${cold_app[*]}" | median)
warm_min_ms=$(echo "${warm_min[*]}" | median)
warm_app_ms=$(echo "${warm_app[*]}" | median)
found_app_ms=$(echo "${found_app[*]}" | median)
fast_cold_min=$(echo "${cold_min[*]}" | fastest)
fast_cold_app=$(echo "${cold_app[*]}" | fastest)
fast_warm_min=$(echo "${warm_min[*]}" | fastest)
fast_warm_app=$(echo "${warm_app[*]}" | fastest)

echo "User interface under $(wine --version 2>/dev/null || echo Wine), on a private Xvfb"
echo "(1280x1024x24, no window manager)."
echo "Wine prefix $K47_WINEPREFIX, made by tools/wine/prefix.sh:"
echo "  HKCU\\Software\\Wine\\X11 Driver \"Managed\" = \"${managed:-(not set)}\" (without a window manager"
echo "  Wine would wait up to 2 s for one before hiding a top-level window),"
echo "  WINEDEBUG=${WINEDEBUG:--all}, WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=},"
echo "  font replacements and links to Liberation Sans and WenQuanYi Micro Hei."
echo
echo "Start to window shown, median of $rounds rounds (each round's figure in brackets):"
printf '%-26s %16s %16s\n' "" "cold" "warm"
printf '%-26s %13s ms %13s ms   [%s] [%s]\n' "minimal window program" "$cold_min_ms" "$warm_min_ms" \
    "${cold_min[*]}" "${warm_min[*]}"
printf '%-26s %13s ms %13s ms   [%s] [%s]\n' "K47MouseDriver" "$cold_app_ms" "$warm_app_ms" \
    "${cold_app[*]}" "${warm_app[*]}"
printf '%-26s %16s %16s\n' "ratio" "$(ratio "$cold_app_ms" "$cold_min_ms")" \
    "$(ratio "$warm_app_ms" "$warm_min_ms")"
echo "Fastest round of each:"
printf '%-26s %13s ms %13s ms\n' "minimal window program" "$fast_cold_min" "$fast_warm_min"
printf '%-26s %13s ms %13s ms\n' "K47MouseDriver" "$fast_cold_app" "$fast_warm_app"
printf '%-26s %16s %16s\n' "ratio" "$(ratio "$fast_cold_app" "$fast_cold_min")" \
    "$(ratio "$fast_warm_app" "$fast_warm_min")"
echo "Cold: the prefix's Wine server ended before each start; shown is the window mapped on"
echo "the X display (xdotool). Warm: the server and desktop running; shown is the window"
echo "visible to k47_ui_probe. K47MouseDriver's window is created ${found_app_ms} ms after a warm start."
echo
echo "Memory once started (warm, the window shown, painted and the figure settled):"
printf '%-26s %18s %18s\n' "" "resident (VmRSS)" "private"
printf '%-26s %18s %18s\n' "minimal window program" "$(mb "$min_rss")" "$(mb "$min_private")"
printf '%-26s %18s %18s\n' "K47MouseDriver" "$(mb "$app_rss")" "$(mb "$app_private")"
printf '%-26s %18s %18s\n' "ratio" "$(ratio "$app_rss" "$min_rss")" \
    "$(ratio "$app_private" "$min_private")"
printf '%-26s %18s %18s   main window %s\n' "K47MouseDriver at 150 %" "$(mb "${scaled_rss[0]}")" \
    "$(mb "${scaled_private[0]}")" "${scaled_size[0]}"
printf '%-26s %18s %18s   main window %s\n' "K47MouseDriver at 200 %" "$(mb "${scaled_rss[1]}")" \
    "$(mb "${scaled_private[1]}")" "${scaled_size[1]}"
echo "VmRSS of /proc/PID/status, and Private_Clean + Private_Dirty of /proc/PID/smaps_rollup"
echo "(pages no other process shares) of the Linux process that runs the .exe. At 150 % and"
echo "200 % the prefix's LogPixels is 144 and 192 for one start each (put back after them),"
echo "on an X server of 2560x1600 that holds their main window."
echo
echo "Longest time a message waited for the user-interface thread's answer"
echo "(WM_NULL by SendMessageTimeout every 20 ms from another process; input by xdotool):"
echo "  minimal window program, start-up        $(gap "$min_gap")"
echo "  K47MouseDriver, start-up                $(gap "$startup_gap")"
echo "  page switch (every tab clicked)         $(gap "$page_gap")"
echo "  key setting panel, first opening        $(gap "${panel_gaps[0]}")"
echo "  key setting panel, second opening       $(gap "${panel_gaps[1]}")"
echo "  apply (clicked), reconnect and settling $(gap "$apply_gap")"
echo
echo "probe logs and trace: $art"
