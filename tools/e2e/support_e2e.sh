#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of the support page of K47MouseDriver under Wine with the
# virtual K47: import and export through the platform's file dialogs,
# restore defaults, and the update checks against an update server of the
# test's own on 127.0.0.1 (named by the registry value "UpdateServer"), with
# the launch recorder standing in for the firmware writer and, as the
# prefix's handler of http addresses, for the browser that fetches a new
# driver.
#
# One script for the page's cases, longer than most: they share the update
# server, the file dialogs' helpers and the page's setting, and each case
# reads on from its helpers.
#
# Usage: support_e2e.sh CASE DIST_DIR ARTEFACT_DIR LAUNCH_RECORDER_EXE
set -euo pipefail
source "$(dirname "$0")/app_lib.sh"

app_setup "$@"
source "$(dirname "$0")/update_server_lib.sh"
FW=$dist/FWUpdate
NEW=$FW/new_version
# What a first install leaves: the update folders empty, no writer yet.
rm -rf "$NEW" "$FW/FwWriter.exe" "$FW/started.txt" "$FW/started.tmp"
mkdir -p "$NEW"
support_cleanup() {
    stop_update_server
    restore_http_handler
    rm -f "$FW/FwWriter.exe" "$FW/started.txt" "$FW/started.tmp"
    rm -rf "$NEW"/*
    e2e_cleanup
}
trap support_cleanup EXIT

FILES=$E2E_ARTEFACTS/files
mkdir -p "$FILES"
winpath() { echo "Z:${1//\//\\}"; }

# English unless a case says otherwise.
language() { wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY /d "$1" /f >/dev/null; }

open_support() {
    start_main
    e2e_click_on "$MAIN" main.tab.support
    wait_face support_tab main.tab.support is_golden 15
    # The tray's start-up balloon would take the focus from the dialogs.
    wait_no_balloon 60
}

# The system's own message box: information mode has OK alone (info.ok);
# question mode OK and Cancel side by side at (178, 127, 244, 159) and
# (245, 127, 311, 159), which the layout does not hold.
wait_message() {
    local id
    id=$(find_title "OrvekK470InfoDlg" 60)
    # Painted once its OK button shows.
    local end=$(($(date +%s) + 20))
    until import -window "$id" "$E2E_ARTEFACTS/$1.png" 2>/dev/null &&
          [ "$(convert "$E2E_ARTEFACTS/$1.png" -crop 1x1+273+143 -depth 8 txt:- | tail -n1 |
               grep -oE '#[0-9A-F]{6}')" != "#000000" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "message $1 never painted"
        sleep 0.2
    done
    echo "$id"
}
# message_mode NAME: "question" when the screenshot shows OK and Cancel side
# by side, "information" when only the right-hand OK.
message_mode() {
    local left
    # Where question mode's OK is, information mode shows the dark backdrop.
    left=$(convert "$E2E_ARTEFACTS/$1.png" -crop 50x24+186+132 -colorspace gray -format '%[fx:mean]' info:)
    awk -v m="$left" 'BEGIN { print (m > 0.4 ? "question" : "information") }'
}
answer_message() {
    local id=$1 x=$2
    xdotool mousemove --window "$id" "$x" 143 mousemove --window "$id" $((x + 1)) 143 click 1
    # The next message may open at once: wait for this one to go.
    local end=$(($(date +%s) + 20))
    while xdotool search --onlyvisible --name '^OrvekK470InfoDlg$' 2>/dev/null | grep -qx "$id"; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "message $id still open"
        sleep 0.1
    done
}
# expect_message NAME MODE ANSWER: waits for the message, checks its mode and
# answers ok or cancel.
expect_message() {
    local id mode
    id=$(wait_message "$1")
    mode=$(message_mode "$1")
    [ "$mode" = "$2" ] || e2e_fail "message $1 is a $mode, not a $2"
    case "$2:$3" in
        question:ok) answer_message "$id" 211 ;;
        question:cancel) answer_message "$id" 278 ;;
        information:ok) answer_message "$id" "$(e2e_point info.ok | cut -d" " -f1)" ;;
    esac
}

# Waits that survive windows coming and going during the search (an X
# error ends a search early): find_title TITLE prints the first visible
# window of the title; wait_gone ID waits until that window is unmapped.
find_title() {
    local end=$(($(date +%s) + ${2:-60})) id
    while [ "$(date +%s)" -le "$end" ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    e2e_fail "no window '$1' within ${2:-60} s"
}
wait_gone() {
    local end=$(($(date +%s) + ${2:-30}))
    while xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "window $1 still shown"
        sleep 0.1
    done
}
# focus ID: makes the window the active one, which keys then reach.
focus() {
    local end=$(($(date +%s) + 20))
    until [ "$(xdotool getwindowfocus -f 2>/dev/null || true)" = "$1" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "window $1 does not take the focus"
        xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.2
    done
}

# The platform's file dialogs: the name typed into the focused name field.
file_dialog() {
    local title=$1 path=$2 dlg
    dlg=$(find_title "$title")
    focus "$dlg"
    e2e_shot "dialog_${title// /_}"
    xdotool type --delay 20 "$(winpath "$path")"
    focus "$dlg"
    xdotool key Return
    wait_gone "$dlg"
}
# The platform message box "Info" with the result; closed with Enter.
info_box() {
    local id
    id=$(find_title "Info")
    import -window "$id" "$E2E_ARTEFACTS/$1.png" 2>/dev/null || true
    focus "$id"
    xdotool key Return
    wait_gone "$id"
}
import_file() { click_on_page support.import; file_dialog "Open" "$1"; info_box "$2"; }
export_file() {
    click_on_page support.export
    file_dialog "Save As" "$1"
    info_box "$2"
    [ -f "$1" ] || e2e_fail "no exported file $1"
}

# The prefix's handler of http addresses becomes the launch recorder, so a
# driver address the program opens is seen started (and by whom); the
# prefix's own handler comes back at the end.
HTTP_KEY='HKLM\Software\Classes\http\shell\open\command'
HTTP_SAVED=
use_recorder_for_http() {
    mkdir -p "$FILES/browser"
    cp "$recorder" "$FILES/browser/"
    HTTP_SAVED=$(wine_reg query "$HTTP_KEY" /ve 2>/dev/null | tr -d '\r' |
                 sed -n 's/^ *(Default) *REG_[A-Z_]* *//p' | head -n1)
    [ -n "$HTTP_SAVED" ] || HTTP_SAVED=-
    wine_reg add "$HTTP_KEY" /ve /t REG_SZ /d "\"$(winpath "$FILES/browser/$(basename "$recorder")")\" \"%1\"" /f >/dev/null
}
restore_http_handler() {
    case "$HTTP_SAVED" in
        "") ;;
        -) wine_reg delete "$HTTP_KEY" /ve /f >/dev/null 2>&1 || true ;;
        *) wine_reg add "$HTTP_KEY" /ve /t REG_SZ /d "$HTTP_SAVED" /f >/dev/null 2>&1 || true ;;
    esac
    HTTP_SAVED=
}
still_running() { kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"; }
no_writer() { [ ! -e "$FW/started.txt" ] || e2e_fail "the firmware writer was started"; }
install_writer() { cp "$recorder" "$FW/FwWriter.exe"; }
wait_file() {
    local end=$(($(date +%s) + ${2:-30}))
    until [ -s "$1" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "no file $1"
        sleep 0.1
    done
}

# --- import and export -----------------------------------------------------

magic() { printf '\x10\x02\x80\x80'; }

# profile_variant SOURCE DEST PYTHON: DEST is SOURCE changed by the Python
# lines, which see its settings as s (records.py's Settings).
profile_variant() { e2e_records settings-copy "$1" "$2" "$3"; }
# A profile of its own: the magic, then a pattern over every byte, with
# button records the pages could have written (a Click, a combination, a
# macro, an advanced action, Disable key, Copy, Scroll down), each text
# ended by a zero in its last unit.
own_profile() {
    { magic; /usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 7 + 3) & 255 for i in range(22120)))'; } \
        >"$FILES/pattern.cfg"
    profile_variant "$FILES/pattern.cfg" "$1" '
for i, t in enumerate([1, 5, 6, 19, 121, 65, 22]):
    s.set_button(i, "type", t)
    s.end_texts(i)
'
}
# settings_are FILE: an export of the current settings equals FILE.
settings_are() {
    rm -f "$FILES/now.cfg"
    export_file "$FILES/now.cfg" "export_$2"
    cmp "$1" "$FILES/now.cfg" || e2e_fail "the settings changed: $2"
}

# Files cut short or foreign are refused and change nothing: the settings
# stay the defaults, which the next apply sends (the left button clicks).
run_import_magic() {
    language 02000000
    open_support
    import -window "$MAIN" "$E2E_ARTEFACTS/support_page.png"
    local start=$dist/Profile/Profile1.cfg
    { magic; printf 'ABCDEF'; } >"$FILES/ten.cfg"
    import_file "$FILES/ten.cfg" import_ten
    settings_are "$start" after_ten
    head -c 22123 "$start" >"$FILES/short.cfg"
    import_file "$FILES/short.cfg" import_short
    local name change
    while IFS='|' read -r name change; do
        profile_variant "$start" "$FILES/$name.cfg" "$change"
        import_file "$FILES/$name.cfg" "import_$name"
    done <<'CASES'
type_3|s.set_button(2, "type", 3)
type_0|s.set_button(6, "type", 0)
name_unended|s.fill_text(1, "name", "n")
target_unended|s.fill_text(3, "target", "t")
no_click|s.set_button(0, "type", 4)
CASES
    settings_are "$start" after_foreign
    # The same file whole and untouched is taken.
    cp "$start" "$FILES/whole.cfg"
    import_file "$FILES/whole.cfg" import_whole
    e2e_click_on "$MAIN" main.apply
    e2e_wait_trace '"buttons"' 60
    grep '"buttons"' "$TRACE" | tail -n1 | grep -qi '"buttons":\["0x00F00001","0x00F10001","0x00F20001"' ||
        e2e_fail "button table: $(grep '"buttons"' "$TRACE" | tail -n1)"
}

run_import_foreign() {
    language 02000000
    open_support
    printf 'PK\x03\x04not a profile at all' >"$FILES/foreign.cfg"
    import_file "$FILES/foreign.cfg" import_invalid
    # The settings stay as the start left them: the default profile.
    export_file "$FILES/after.cfg" export_after
    cmp "$dist/Profile/Profile1.cfg" "$FILES/after.cfg" || e2e_fail "a foreign file changed the settings"
}

run_roundtrip() {
    language 02000000
    open_support
    own_profile "$FILES/mine.cfg"
    import_file "$FILES/mine.cfg" import_mine
    # Files of the user's beside the export, one under the name the export
    # once used for its replacement: the export leaves them alone.
    printf 'mine, not the program'"'"'s' >"$FILES/exported.cfg.tmp"
    cp "$FILES/exported.cfg.tmp" "$FILES/keep.tmp"
    local before
    before=$(ls -A "$FILES")
    export_file "$FILES/exported.cfg" export_mine
    cmp "$FILES/mine.cfg" "$FILES/exported.cfg" || e2e_fail "export differs from the import"
    cmp "$FILES/keep.tmp" "$FILES/exported.cfg.tmp" || e2e_fail "the export wrote over the user's .tmp file"
    # Nothing but the exported file is new in the folder.
    [ "$(ls -A "$FILES")" = "$(printf '%s\n' $before exported.cfg | sort)" ] ||
        e2e_fail "files beside the export: $(ls -A "$FILES" | tr '\n' ' ')"
    import_file "$FILES/exported.cfg" import_again
    export_file "$FILES/again.cfg" export_again
    cmp "$FILES/mine.cfg" "$FILES/again.cfg" || e2e_fail "the round trip changed the bytes"
}

# --- a slow start -------------------------------------------------------------

# The mouse in its other mode (product 0x6B01) does not open at the first
# try: the start goes on from timers, and the pages are built long before
# they first show the settings. What they report meanwhile (the wheel box's
# "1") changes nothing: the settings are the profile's, byte for byte.
run_slow_start() {
    language 02000000
    mkdir -p "$dist/Profile"
    rm -f "$dist/Profile/Profile1.cfg"
    e2e_records settings "$dist/Profile/Profile1.cfg" '
for i, (t, name) in enumerate([(1, "Click"), (4, "Middle"), (2, "Menu"), (8, "Forward"),
                               (16, "Back"), (11, "Scroll up"), (22, "Scroll down")]):
    s.set_button(i, "type", t)
    s.set_text(i, "name", name)
s.set("dpi", [1000, 1500, 2000])
# Seven lines a notch.
for field, v in [("liftoff", 96), ("rate", 1), ("colour", 0xFF), ("custom", 1), ("switch", 1),
                 ("preset", 0), ("mode", 4), ("precision", 0), ("speed", 10),
                 ("brightness", 5), ("frequency", 3), ("wheel", 7)]:
    s.set(field, v)'
    cp "$dist/Profile/Profile1.cfg" "$FILES/seven_lines.cfg"
    export K47_VIRTUAL_MOUSE_PRODUCT=6B01
    open_support
    export_file "$FILES/slow.cfg" export_slow
    local wheel
    wheel=$(e2e_records get "$FILES/slow.cfg" wheel)
    [ "$wheel" = 7 ] || e2e_fail "the wheel setting is $wheel after the slow start, not 7"
    cmp "$FILES/seven_lines.cfg" "$FILES/slow.cfg" || e2e_fail "the slow start changed the settings"
    # The button page shows the seven lines.
    e2e_click_on "$MAIN" main.tab.buttons
    wait_face buttons_tab main.tab.buttons is_golden 15
}

# --- restore defaults --------------------------------------------------------

run_restore() {
    language 02000000
    open_support
    cp "$dist/Profile/Profile1.cfg" "$FILES/defaults.cfg"
    # Settings far from the defaults first: a profile of its own.
    own_profile "$FILES/mine.cfg"
    import_file "$FILES/mine.cfg" import_mine
    # Cancel sends nothing ...
    click_on_page support.restore_defaults
    expect_message restore_question question cancel
    # ... OK resets and sends the defaults.
    click_on_page support.restore_defaults
    expect_message restore_question_ok question ok
    e2e_wait_trace '"cmd":"report_rate"' 60
    e2e_wait_trace '"dir":"arrived"' 30
    [ "$(grep -c '"cmd":"report_rate"' "$TRACE")" = 1 ] || e2e_fail "more than one transfer"
    local table
    table=$(grep '"buttons"' "$TRACE" | tail -n1 | sed -E 's/.*"buttons":\[([^]]*)\].*/\1/')
    local want='"0x00F00001","0x00F10001","0x00F20001","0x00030007","0x00F30001","0x00F40001","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00000000","0x00010004","0x00020004"'
    [ "${table^^}" = "${want^^}" ] || e2e_fail "button table: $table"
    # The completion saved the defaults as profile 1: the settings after the
    # button records as the start wrote them (the records' names follow the
    # language, Chinese at the very start), and default records, not the
    # imported ones.
    local end=$(($(date +%s) + 30))
    until list_saved && cmp -s <(e2e_records part "$FILES/defaults.cfg" after_buttons) \
                               <(e2e_records part "$dist/Profile/Profile1.cfg" after_buttons) &&
          ! cmp -s <(e2e_records part "$FILES/mine.cfg" buttons) \
                   <(e2e_records part "$dist/Profile/Profile1.cfg" buttons); do
        if [ "$(date +%s)" -gt "$end" ]; then
            cp "$dist/Profile/Profile1.cfg" "$FILES/profile1_after.cfg" 2>/dev/null || true
            e2e_fail "profile 1 is not saved as the defaults (list $(config_info | cut -c1-16))"
        fi
        sleep 0.2
    done
    /usr/bin/python3 -c 'import sys; sys.exit("Click".encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
        "$dist/Profile/Profile1.cfg" || e2e_fail "the default button records are not in profile 1"
    import -window "$MAIN" "$E2E_ARTEFACTS/after_restore.png"
}

# --- update checks -----------------------------------------------------------

run_driver_newer() {
    language 02000000
    start_server
    use_recorder_for_http
    update_document 2 25
    open_support
    click_on_page support.driver_update
    expect_message driver_question question ok
    # The new driver's web address is opened by the shell: the stand-in for
    # the browser records its start, by the desktop's shell, not by the program.
    local started=$FILES/browser/started.txt
    wait_file "$started" 60
    cp "$started" "$E2E_ARTEFACTS/browser_started.txt"
    grep -q -- "$BASE/driver/K47Setup.exe" "$started" || e2e_fail "opened: $(cat "$started")"
    tr -d '\r' <"$started" | grep -qix 'parent=explorer.exe' ||
        e2e_fail "not started through the desktop's shell: $(grep parent= "$started")"
    wait_requests "$DOC" 1
    still_running
}

# An address that is not a web address is no valid update: nothing starts.
check_driver_refused() {
    language 02000000
    start_server
    mkdir -p "$FILES/driver"
    cp "$recorder" "$FILES/driver/K47Setup.exe"
    DRIVER_FILE=$1 update_document 2 25
    open_support
    click_on_page support.driver_update
    expect_message driver_refused information ok
    [ ! -e "$FILES/driver/started.txt" ] || e2e_fail "the driver at $1 was started"
    wait_requests "$DOC" 1
    still_running
}
run_driver_local_path() { check_driver_refused "$(winpath "$FILES/driver/K47Setup.exe")"; }
run_driver_file_scheme() { check_driver_refused "file:///$(winpath "$FILES/driver/K47Setup.exe")"; }

run_driver_declined() {
    language 02000000
    start_server
    use_recorder_for_http
    update_document -1 -1
    open_support
    # -1 counts above every version: both checks offer an update.
    click_on_page support.driver_update
    expect_message driver_minus_one question cancel
    # The document the driver check left offers the firmware without a download.
    install_writer
    click_on_page support.firmware_update
    expect_message firmware_minus_one question cancel
    [ "$(requests "$DOC")" = 1 ] || e2e_fail "the firmware check fetched the document again"
    [ ! -e "$FILES/browser/started.txt" ] || e2e_fail "the driver was opened after Cancel"
    no_writer
    still_running
}

run_firmware_newer() {
    language 02000000
    start_server
    install_writer
    mkdir -p "$WWW/fw"
    head -c 65536 /dev/urandom >"$WWW/fw/OrvekGameDevice.bin"
    update_document 1 26
    open_support
    click_on_page support.firmware_update
    expect_message firmware_question question ok
    # The image is fetched, the writer started with its switch, the utility ends.
    wait_file "$FW/started.txt" 60
    grep -q -- '-ORVEK' "$FW/started.txt" || e2e_fail "writer started without -ORVEK: $(cat "$FW/started.txt")"
    wait_app_end 60
    cmp "$WWW/fw/OrvekGameDevice.bin" "$NEW/OrvekGameDevice.bin" || e2e_fail "image differs"
    [ "$(requests "$DOC")" = 1 ] && [ "$(requests /fw/OrvekGameDevice.bin)" = 1 ] ||
        e2e_fail "requests: $(cat "$SERVER_LOG")"
    cat "$FW/started.txt" >"$E2E_ARTEFACTS/writer_started.txt"
}

run_firmware_empty_image() {
    language 02000000
    start_server
    install_writer
    mkdir -p "$WWW/fw"
    : >"$WWW/fw/OrvekGameDevice.bin"
    update_document 1 26
    open_support
    click_on_page support.firmware_update
    expect_message firmware_question question ok
    wait_requests /fw/OrvekGameDevice.bin 1
    expect_message image_failed information ok
    no_writer
    still_running
}

# An earlier check left a document and an image; no server answers now. The
# writer never gets the image on disk: the check fetches the one the
# document names, which fails.
run_firmware_on_disk() {
    language 02000000
    no_server
    install_writer
    mkdir -p "$WWW/software/k47"
    update_document 1 30
    cp "$WWW/software/k47/update.xml" "$NEW/update.xml"
    printf 'IMAGE' >"$NEW/OrvekGameDevice.bin"
    open_support
    click_on_page support.firmware_update
    expect_message firmware_question question ok
    expect_message image_failed information ok
    no_writer
    still_running
}

# Declined once, accepted at the next check: the image is fetched then, for
# the version the document on disk offers, and replaces an older one.
run_firmware_declined_then_accepted() {
    language 02000000
    start_server
    install_writer
    mkdir -p "$WWW/fw"
    printf 'OLD IMAGE' >"$NEW/OrvekGameDevice.bin"
    head -c 65536 /dev/urandom >"$WWW/fw/OrvekGameDevice.bin"
    update_document 1 26
    open_support
    click_on_page support.firmware_update
    expect_message firmware_question question cancel
    [ "$(requests /fw/OrvekGameDevice.bin)" = 0 ] || e2e_fail "the image was fetched after Cancel"
    click_on_page support.firmware_update
    expect_message firmware_question_again question ok
    wait_file "$FW/started.txt" 60
    wait_app_end 60
    cmp "$WWW/fw/OrvekGameDevice.bin" "$NEW/OrvekGameDevice.bin" || e2e_fail "the writer got another image"
    [ "$(requests "$DOC")" = 1 ] && [ "$(requests /fw/OrvekGameDevice.bin)" = 1 ] ||
        e2e_fail "requests: $(cat "$SERVER_LOG")"
}

# A driver check leaves the document; the firmware check then offers it and
# fetches its image, whatever image an earlier check left.
run_firmware_after_driver_check() {
    language 02000000
    start_server
    install_writer
    mkdir -p "$WWW/fw"
    printf 'OLD IMAGE' >"$NEW/OrvekGameDevice.bin"
    head -c 4096 /dev/urandom >"$WWW/fw/OrvekGameDevice.bin"
    update_document 1 26
    open_support
    click_on_page support.driver_update
    expect_message driver_latest information ok
    click_on_page support.firmware_update
    expect_message firmware_question question ok
    wait_file "$FW/started.txt" 60
    wait_app_end 60
    cmp "$WWW/fw/OrvekGameDevice.bin" "$NEW/OrvekGameDevice.bin" || e2e_fail "the writer got another image"
}

# The image's connection ends half-way: no writer, the older image stays as
# it was, and no temporary file is left.
run_firmware_cut_short() {
    language 02000000
    start_server
    install_writer
    mkdir -p "$WWW/fw"
    printf 'OLD IMAGE' >"$NEW/OrvekGameDevice.bin"
    head -c 65536 /dev/urandom >"$WWW/fw/OrvekGameDevice.bin"
    touch "$WWW/fw/OrvekGameDevice.bin.cut"
    update_document 1 26
    open_support
    click_on_page support.firmware_update
    expect_message firmware_question question ok
    expect_message image_failed information ok
    no_writer
    still_running
    [ "$(cat "$NEW/OrvekGameDevice.bin")" = 'OLD IMAGE' ] || e2e_fail "the older image changed"
    [ "$(ls "$NEW")" = "$(printf 'OrvekGameDevice.bin\nupdate.xml')" ] ||
        e2e_fail "files left: $(ls "$NEW")"
}

# The environment of the user's session names no server any more: with
# K47_UPDATE_SERVER set and no registry value, the test's server is not asked.
run_env_ignored() {
    language 02000000
    start_server
    wine_reg delete 'HKLM\Software\ORVEK\K47' /v UpdateServer /f >/dev/null
    update_document 2 26
    export K47_UPDATE_SERVER=$BASE
    open_support
    click_on_page support.driver_update
    # The built-in server is not reachable here (or answers): any answer but
    # the test server's offer will do.
    local id
    id=$(wait_message env_answer)
    [ "$(requests "$DOC")" = 0 ] || e2e_fail "the environment redirected the update server"
    answer_message "$id" "$(e2e_point info.ok | cut -d" " -f1)"
    unset K47_UPDATE_SERVER
}

# "Exit" from the tray, or an outside close request, while the document's
# connection is held open: the download ends at once and the process is gone.
check_stop_during_download() {
    language 02000000
    start_server
    update_document 2 26
    hold_document
    open_support
    click_on_page support.driver_update
    wait_requests "$DOC" 1
    local begin end
    # Timed from the request to end on: for "Exit", once the menu is clicked.
    "$@"
    begin=$(date +%s%N)
    wait_app_end 20
    end=$(date +%s%N)
    echo "ended $(( (end - begin) / 1000000 )) ms after the request to end" | tee "$E2E_ARTEFACTS/end_time.txt"
    ! grep -q 'Unhandled' "$E2E_ARTEFACTS/wine.out" 2>/dev/null ||
        e2e_fail "the program crashed on the way out: $(grep Unhandled "$E2E_ARTEFACTS/wine.out")"
    [ "$(( (end - begin) / 1000000 ))" -le 10000 ] || e2e_fail "the download held the program"
    ! xdotool search --onlyvisible --name '^OrvekK470InfoDlg$' >/dev/null 2>&1 ||
        e2e_fail "a message was shown at the end"
    ls "$NEW" | grep -v '^update.xml$' | grep -q . && e2e_fail "files left: $(ls "$NEW")" || true
}
run_exit_during_download() { check_stop_during_download tray_menu_pick 3 4; }
run_endsession_during_download() {
    check_stop_during_download end_session
}
end_session() { "$E2E_ROOT/tools/wine/run.sh" wineboot --end-session >/dev/null 2>&1 & }
run_close_during_download() {
    check_stop_during_download "$E2E_ROOT/tools/wine/run.sh" taskkill /im K47MouseDriver.exe
}

# latest, letters, missing: information both times, nothing started. One
# start serves the three documents, one after the other: "current" 1 and 25,
# letters only, no sections.
check_both_latest() { # NAME REQUESTS
    click_on_page support.driver_update
    expect_message "driver_latest_$1" information ok
    click_on_page support.firmware_update
    expect_message "firmware_latest_$1" information ok
    wait_requests "$DOC" "$2"
    no_writer
    still_running
    import -window "$MAIN" "$E2E_ARTEFACTS/after_checks_$1.png"
}
run_latest_letters_missing() {
    language 02000000
    start_server
    open_support
    install_writer
    update_document 1 25
    check_both_latest latest 2
    update_document abc xyz
    check_both_latest letters 4
    update_document - -
    check_both_latest missing 6
}

# 404, then no server at all: "Update failed" from both checks, each time.
check_both_failed() { # NAME
    click_on_page support.driver_update
    expect_message "driver_failed_$1" information ok
    click_on_page support.firmware_update
    expect_message "firmware_failed_$1" information ok
    no_writer
    still_running
}
run_not_found_server_down() {
    language 02000000
    start_server
    open_support
    install_writer
    check_both_failed not_found
    [ "$(grep -c "\"GET $DOC HTTP/1.[01]\" 404" "$SERVER_LOG")" -ge 2 ] || e2e_fail "no 404s: $(cat "$SERVER_LOG")"
    [ ! -e "$NEW/update.xml" ] || [ ! -s "$NEW/update.xml" ] || e2e_fail "an error page was kept as the document"
    # The server gone: nothing answers at its address any more.
    stop_update_server
    check_both_failed server_down
}

# The page and its messages in Chinese.
run_chinese() {
    language 00000000
    start_server
    update_document 1 26
    open_support
    import -window "$MAIN" "$E2E_ARTEFACTS/support_page_chinese.png"
    click_on_page support.restore_defaults
    expect_message restore_question_chinese question cancel
    click_on_page support.driver_update
    expect_message driver_latest_chinese information ok
    click_on_page support.firmware_update
    expect_message firmware_question_chinese question cancel
    stop_update_server
    rm -f "$NEW/update.xml"
    click_on_page support.firmware_update
    expect_message update_failed_chinese information ok
    [ "$(grep -c '"cmd":"report_rate"' "$TRACE" || true)" = 0 ] || e2e_fail "Cancel sent the defaults"
}

"run_$case_name"
echo "PASS $case_name"
