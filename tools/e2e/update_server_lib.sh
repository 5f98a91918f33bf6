#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The update server of the end-to-end cases: update_server.py over www/ in
# the case's artefacts on a free port of 127.0.0.1 (holding or cutting a
# file's answer on demand), or no server at all on a port that was free a
# moment ago. The program finds it through the registry value
# "UpdateServer", as an administrator names a mirror. Sourced after
# app_lib.sh and app_setup; stop_update_server belongs in the case's exit trap.

UPDATE_SERVER_PY=$(dirname "${BASH_SOURCE[0]}")/update_server.py
WWW=$E2E_ARTEFACTS/www
SERVER_LOG=$E2E_ARTEFACTS/server.log
SERVER_PID=
DOC=/software/k47/update.xml

name_server() {
    wine_reg add 'HKLM\Software\ORVEK\K47' /v UpdateServer /t REG_SZ /d "$1" /f >/dev/null
}
start_server() {
    mkdir -p "$WWW/software/k47"
    /usr/bin/python3 -u "$UPDATE_SERVER_PY" "$WWW" \
        >"$E2E_ARTEFACTS/server.out" 2>"$SERVER_LOG" &
    SERVER_PID=$!
    local end=$(($(date +%s) + 20)) port=""
    until [ -n "$port" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the update server did not start"
        port=$(grep -oE 'port [0-9]+' "$E2E_ARTEFACTS/server.out" 2>/dev/null | awk '{print $2}' || true)
        sleep 0.1
    done
    BASE=http://127.0.0.1:$port
    name_server "$BASE"
}
# The server gone: nothing answers at its address any more.
stop_update_server() {
    if [ -n "$SERVER_PID" ]; then
        kill "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    SERVER_PID=
}
no_server() {
    local port
    port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    BASE=http://127.0.0.1:$port
    name_server "$BASE"
}

# update_document DRIVER FIRMWARE: the document with those "current" texts;
# "-" leaves the section out.
update_document() {
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<update>'
        [ "$1" = - ] || echo "  <driver><current>$1</current><newfile>${DRIVER_FILE:-$BASE/driver/K47Setup.exe}</newfile></driver>"
        [ "$2" = - ] || echo "  <firmware><current>$2</current><newfile>${IMAGE_FILE:-$BASE/fw/OrvekGameDevice.bin}</newfile></firmware>"
        echo '</update>'
    } >"$WWW/software/k47/update.xml"
}
# The document's answer stops after half of it and its connection stays open.
hold_document() { touch "$WWW/software/k47/update.xml.hold"; }

requests() { grep -c "\"GET $1 " "$SERVER_LOG" 2>/dev/null || true; }
wait_requests() {
    local end=$(($(date +%s) + 30))
    until [ "$(requests "$1")" -ge "$2" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "fewer than $2 requests of $1"
        sleep 0.1
    done
}
