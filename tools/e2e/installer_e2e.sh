#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end test of the installer and the portable archive under Wine, in a
# fresh prefix of its own (the shared one keeps the other tests' state):
# silent install, the files against the archive, the version resources, the
# installed-programs entry, the Start-menu shortcut starting the utility, the
# logon task, reinstalls that keep the user's data and the start-up choice,
# and silent uninstalls with and without the user's data.
#
# Usage: installer_e2e.sh INSTALLER ZIP VERSION WORK_DIR ARTEFACT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

installer=$1
zip=$2
version=$3
work=$4
export E2E_ARTEFACTS=$5/installer
rm -rf "$E2E_ARTEFACTS"
mkdir -p "$E2E_ARTEFACTS" "$work"
export E2E_LOG=$E2E_ARTEFACTS/wine.out
PYTHON=/usr/bin/python3

export K47_WINEPREFIX=$work/prefix
rm -rf "$K47_WINEPREFIX" "$K47_WINEPREFIX.lock"
# No menu entries on the host for the shortcuts that the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
TRACE=$E2E_ARTEFACTS/trace.jsonl
export K47_VIRTUAL_MOUSE="Z:${TRACE//\//\\}"

TITLE="Orvek K47 Gaming Mouse Driver"
drive_c=$K47_WINEPREFIX/drive_c
dir="$drive_c/Program Files/ORVEK/K47"
win_dir='C:\Program Files\ORVEK\K47'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvek K47 Gaming Mouse Driver.lnk'
shortcut_file="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$TITLE.lnk"
task_file="$drive_c/windows/system32/tasks/$TITLE"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvekK47'
settings_key='HKLM\Software\ORVEK\K47'

in_wine() { "$E2E_ROOT/tools/wine/run.sh" "$@"; }
cleanup() {
    WINEPREFIX=$K47_WINEPREFIX wineserver -k 2>/dev/null || true
    e2e_cleanup
}
trap cleanup EXIT

# reg_value KEY NAME: the data of a registry value, empty when missing.
reg_value() {
    in_wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }' || true
}
has_key() { in_wine reg query "$1" >/dev/null 2>&1; }
no_key() { ! has_key "$1"; }
expect_value() { # KEY NAME DATA
    local got
    got=$(reg_value "$1" "$2")
    [ "$got" = "$3" ] || e2e_fail "$2 in $1 is '$got', not '$3'"
}

install() { # installer arguments
    echo "install $*" >>"$E2E_LOG"
    timeout 300 "$E2E_ROOT/tools/wine/run.sh" "$installer" /S "$@" >>"$E2E_LOG" 2>&1 ||
        e2e_fail "the installer failed ($*)"
    [ -f "$dir/Uninstall.exe" ] || e2e_fail "no uninstaller after the install ($*)"
}

# The uninstaller runs a copy of itself and returns at once: its last steps
# delete the uninstaller and the empty folders.
uninstall() { # uninstaller arguments
    echo "uninstall $*" >>"$E2E_LOG"
    timeout 120 "$E2E_ROOT/tools/wine/run.sh" "$win_dir\\Uninstall.exe" /S "$@" >>"$E2E_LOG" 2>&1 ||
        e2e_fail "the uninstaller failed ($*)"
    e2e_wait_until 120 "the uninstaller ends" test ! -e "$dir/Uninstall.exe"
}

# check_version FILE: the version resource holds the version.
check_version() {
    local info
    info=$("$PYTHON" "$E2E_HERE/pe_version.py" "$1") || e2e_fail "no version resource in $1"
    grep -qx "fixed.file=$version.0" <<<"$info" || e2e_fail "$1: $info"
    grep -qx "fixed.product=$version.0" <<<"$info" || e2e_fail "$1: $info"
    grep -qx "ProductVersion=$version" <<<"$info" || e2e_fail "$1: $info"
    grep -qx "FileVersion=$version" <<<"$info" || e2e_fail "$1: $info"
}

# task_registered: Wine's Task Scheduler holds the logon task.
task_registered() { [ -f "$task_file" ]; }
task_gone() { [ ! -e "$task_file" ]; }

e2e_start_xvfb

# Windows runs the Task Scheduler always; Wine starts it on request only.
in_wine reg add 'HKLM\System\CurrentControlSet\Services\Schedule' /v Start /t REG_DWORD /d 2 /f \
    >>"$E2E_LOG" 2>&1
scheduler_runs() {
    in_wine sc query Schedule 2>/dev/null | grep -q RUNNING && return 0
    in_wine net start Schedule >>"$E2E_LOG" 2>&1 || true
    return 1
}
e2e_wait_until 120 "the Task Scheduler runs" scheduler_runs

# --- the names and version resources -----------------------------------------
[ "$(basename "$installer")" = "K47MouseDriver-$version-setup.exe" ] || e2e_fail "installer $installer"
[ "$(basename "$zip")" = "K47MouseDriver-$version-portable.zip" ] || e2e_fail "archive $zip"
check_version "$installer"

# --- a silent install into the fresh prefix ------------------------------------
install
check_version "$dir/K47MouseDriver.exe"
check_version "$dir/Start.exe"
# The folder is the archive's, file for file and byte for byte, plus what
# the installer adds; the macro library is the empty one of a first start.
"$PYTHON" - "$zip" "$dir" "K47MouseDriver-$version" "$E2E_ROOT/resources/Language" <<'PY' ||
import os, sys, zipfile
archive, folder, top, languages = sys.argv[1:]
added = {"Uninstall.exe", "StartWithWindows.xml"}
with zipfile.ZipFile(archive) as z:
    packed = {}
    for info in z.infolist():
        assert info.filename.startswith(top + "/"), info.filename
        name = info.filename[len(top) + 1:]
        if name:
            packed[name] = None if info.is_dir() else z.read(info)
installed = {}
for root, dirs, files in os.walk(folder):
    rel = os.path.relpath(root, folder).replace(os.sep, "/")
    prefix = "" if rel == "." else rel + "/"
    for d in dirs:
        installed[prefix + d + "/"] = None
    for f in files:
        if prefix + f not in added:
            installed[prefix + f] = open(os.path.join(root, f), "rb").read()
missing = sorted(set(packed) - set(installed))
extra = sorted(set(installed) - set(packed))
assert not missing and not extra, f"not installed: {missing}; not in the archive: {extra}"
differ = [n for n in packed if packed[n] != installed[n]]
assert not differ, f"differ from the archive: {differ}"
for name in added:
    assert os.path.isfile(os.path.join(folder, name)), f"{name} is missing"
want = sorted(f for f in os.listdir(languages) if f.endswith(".xml"))
assert sorted(n[9:] for n in packed if n.startswith("Language/") and n[9:]) == want, "languages"
for name in ("K47MouseDriver.exe", "Start.exe", "skins/Main_Normal.bmp",
             "skins/Light/LedSet_normal.bmp", "skins/Menu/MenuNorL.BMP", "FWUpdate/new_version/",
             # The picture sets of the other scales, with the resource faces as files.
             "skins/125/Main_Normal.bmp", "skins/150/info_down.bmp", "skins/175/tray_exit.ico",
             "skins/200/scroll_skin.bmp", "skins/200/Menu/MenuNorL.BMP"):
    assert name in packed, f"{name} is missing"
assert not any(n.startswith("skins/Gallery") for n in packed), "the gallery's pictures ship"
assert not any(n.startswith("FWUpdate/new_version/") and n != "FWUpdate/new_version/"
               for n in packed), "FWUpdate/new_version is not empty"
assert not any(n.startswith("Profile") for n in packed), "profiles ship"
assert packed["Macro.cfg"] == bytes(2052000), "Macro.cfg is not the empty library"
PY
    e2e_fail "the installed folder and the archive"

[ -f "$shortcut_file" ] || e2e_fail "no Start-menu shortcut"
# The entry in the list of installed programs.
expect_value "$uninstall_key" DisplayName "$TITLE"
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher ORVEK
expect_value "$uninstall_key" DisplayIcon "$win_dir\\K47MouseDriver.exe,0"
expect_value "$uninstall_key" InstallLocation "$win_dir"
expect_value "$uninstall_key" UninstallString "\"$win_dir\\Uninstall.exe\""
expect_value "$uninstall_key" QuietUninstallString "\"$win_dir\\Uninstall.exe\" /S"
# The size in KiB, as the files add up (give or take the rounding).
size=$(reg_value "$uninstall_key" EstimatedSize)
kib=$(find "$dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
[ -n "$size" ] && [ $((size * 100)) -ge $((kib * 99)) ] && [ $((size * 100)) -le $((kib * 101)) ] ||
    e2e_fail "EstimatedSize $size for $kib KiB"

# Start with Windows, on by default. Wine's Task Scheduler keeps the
# settings of the definition but drops its trigger, principal and action:
# those are read from the definition the installer wrote and registered.
task_registered || e2e_fail "no logon task registered"
for setting in '<DisallowStartIfOnBatteries>false<' '<StopIfGoingOnBatteries>false<' \
               '<ExecutionTimeLimit>PT0S<' '<Priority>4<'; do
    grep -q "$setting" "$task_file" || e2e_fail "the registered task lacks $setting"
done
cp "$task_file" "$E2E_ARTEFACTS/registered_task.xml"
cp "$dir/StartWithWindows.xml" "$E2E_ARTEFACTS/StartWithWindows.xml"
"$PYTHON" - "$dir/StartWithWindows.xml" "$win_dir" <<'PY' || e2e_fail "the task definition"
import sys, xml.etree.ElementTree as ET
path, folder = sys.argv[1:]
raw = open(path, "rb").read()
assert raw.startswith(b"\xff\xfe"), "not UTF-16 with a byte-order mark"
ns = {"t": "http://schemas.microsoft.com/windows/2004/02/mit/task"}
task = ET.fromstring(raw)
def text(path):
    node = task.find(path, ns)
    assert node is not None, f"no {path}"
    return node.text
triggers = task.findall("t:Triggers/*", ns)
assert [t.tag.split("}")[1] for t in triggers] == ["LogonTrigger"], "one logon trigger"
assert text("t:Triggers/t:LogonTrigger/t:Enabled") == "true"
assert text("t:Triggers/t:LogonTrigger/t:Delay") == "PT10S"
assert text("t:Principals/t:Principal/t:RunLevel") == "HighestAvailable"
assert text("t:Principals/t:Principal/t:GroupId") == "S-1-5-32-545"
for name, value in (("DisallowStartIfOnBatteries", "false"), ("StopIfGoingOnBatteries", "false"),
                    ("ExecutionTimeLimit", "PT0S"), ("MultipleInstancesPolicy", "IgnoreNew"),
                    ("Enabled", "true"), ("Priority", "4")):
    assert text("t:Settings/t:" + name) == value, name
assert len(task.findall("t:Actions/t:Exec", ns)) == 1, "one action"
assert text("t:Actions/t:Exec/t:Command") == folder + "\\K47MouseDriver.exe"
assert text("t:Actions/t:Exec/t:WorkingDirectory") == folder
PY
expect_value "$uninstall_key" StartWithWindows 0x1

# --- the Start-menu shortcut starts the installed utility ---------------------
in_wine start "$shortcut" >>"$E2E_LOG" 2>&1 || e2e_fail "the shortcut did not open"
main=$(e2e_wait_window "$TITLE" 120)
e2e_wait_until 60 "the utility writes its first profile" test -f "$dir/Profile/Profile1.cfg"
e2e_wait_until 30 "the utility saves its settings" has_key "$settings_key"
# The firmware query follows the window's first paint.
asked_mouse() { grep -q '"cmd":"version_query"' "$TRACE"; }
e2e_wait_until 30 "the utility asks the mouse for its version" asked_mouse
import -window "$main" "$E2E_ARTEFACTS/started_from_shortcut.png"
in_wine taskkill /IM K47MouseDriver.exe /F >>"$E2E_LOG" 2>&1 || e2e_fail "taskkill"
e2e_wait_no_window "$TITLE" 30

# --- a reinstall keeps the user's data and the choice --------------------------
dd if=/dev/urandom of="$dir/Profile/Profile1.cfg" bs=64 count=1 seek=1 conv=notrunc status=none
dd if=/dev/urandom of="$dir/Macro.cfg" bs=64 count=1 seek=3 conv=notrunc status=none
in_wine reg add "$settings_key" /v FirstRun /t REG_BINARY /d 00000000 /f >>"$E2E_LOG" 2>&1
profile_sum=$(sha256sum <"$dir/Profile/Profile1.cfg")
macro_sum=$(sha256sum <"$dir/Macro.cfg")
config_info=$(reg_value "$settings_key" ConfigInfo)
[ -n "$config_info" ] || e2e_fail "no ConfigInfo"
touch "$dir/skins/stale.png"
install
[ "$(sha256sum <"$dir/Profile/Profile1.cfg")" = "$profile_sum" ] || e2e_fail "Profile1.cfg changed"
[ "$(sha256sum <"$dir/Macro.cfg")" = "$macro_sum" ] || e2e_fail "Macro.cfg changed"
expect_value "$settings_key" FirstRun 00000000
[ "$(reg_value "$settings_key" ConfigInfo)" = "$config_info" ] || e2e_fail "ConfigInfo changed"
[ ! -e "$dir/skins/stale.png" ] || e2e_fail "an earlier version's picture stays"
task_registered || e2e_fail "the reinstall dropped the logon task"

# --- a silent uninstall keeps the user's data -----------------------------------
uninstall
for gone in K47MouseDriver.exe Start.exe skins Language FWUpdate StartWithWindows.xml; do
    [ ! -e "$dir/$gone" ] || e2e_fail "$gone stays after the uninstall"
done
[ ! -e "$shortcut_file" ] || e2e_fail "the shortcut stays"
task_gone || e2e_fail "the logon task stays"
no_key "$uninstall_key" || e2e_fail "the installed-programs entry stays"
[ "$(sha256sum <"$dir/Profile/Profile1.cfg")" = "$profile_sum" ] || e2e_fail "Profile1.cfg lost"
[ "$(sha256sum <"$dir/Macro.cfg")" = "$macro_sum" ] || e2e_fail "Macro.cfg lost"
[ "$(reg_value "$settings_key" ConfigInfo)" = "$config_info" ] || e2e_fail "the settings lost"

# --- without the start with Windows, remembered ------------------------------
install /AUTOSTART=0
task_gone || e2e_fail "a logon task without the choice"
[ ! -e "$dir/StartWithWindows.xml" ] || e2e_fail "a task definition without the choice"
expect_value "$uninstall_key" StartWithWindows 0x0
[ "$(sha256sum <"$dir/Profile/Profile1.cfg")" = "$profile_sum" ] || e2e_fail "Profile1.cfg changed"
install
task_gone || e2e_fail "the reinstall turned the start with Windows on"

# --- the uninstall with the user's data -----------------------------------------
uninstall /REMOVEDATA
e2e_wait_until 60 "the program folder goes" test ! -e "$drive_c/Program Files/ORVEK"
no_key 'HKLM\Software\ORVEK' || e2e_fail "the settings stay"
no_key "$uninstall_key" || e2e_fail "the installed-programs entry stays"
echo "PASS installer"
