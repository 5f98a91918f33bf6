#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes sure the packages of packages.txt are installed: as root, installs
# the missing ones with apt-get (one update first); otherwise names them and
# the command that installs them, and fails.
# Usage: packages.sh WHO  (WHO starts each line it prints, e.g. run-demo)
# K47_PACKAGES names another list (one package a line, # comments).
set -euo pipefail
who=${1:-setup}
list=${K47_PACKAGES:-$(cd "$(dirname "$0")" && pwd)/packages.txt}
[ -r "$list" ] || { echo "$who: no package list $list" >&2; exit 1; }

wanted=()
while read -r line; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [ -n "$line" ] && wanted+=("$line")
done <"$list"

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "$who: no dpkg here, so the packages are not checked; needed: ${wanted[*]}" >&2
    exit 0
fi
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command_line="sudo apt-get update && sudo apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    {
        echo "$who: ${#missing[@]} package(s) missing: ${missing[*]}"
        echo "$who: install them with this command, then run this one again:"
        echo
        echo "    $command_line"
        echo
    } >&2
    exit 1
fi
echo "$who: installing ${#missing[@]} missing package(s) with apt-get (a few minutes on a fresh machine): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_log=$(mktemp)
if ! apt-get update -qq >"$apt_log" 2>&1 || ! apt-get install -y -qq "${missing[@]}" >>"$apt_log" 2>&1; then
    tail -n 30 "$apt_log" >&2
    rm -f "$apt_log"
    echo "$who: apt-get could not install ${missing[*]}" >&2
    exit 1
fi
rm -f "$apt_log"
echo "$who: packages installed"
