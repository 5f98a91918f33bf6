#!/usr/bin/env bash
# Runs every test: the portable core natively, again with ASan and UBSan, the
# cross build's unit tests and Win32 tests under Wine (with the end-to-end
# tests; the cross build makes the installer and the portable archive, and an
# end-to-end test installs them), a check that both platforms ran the same unit cases, the seeded fuzz
# run, and the benchmarks (which only report). Ends with one summary line.
# Installs the packages of tools/setup/packages.txt first when run as root,
# and otherwise names the missing ones.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
bash tools/setup/packages.sh test-all || exit 1
jobs=${K47_JOBS:-2}
passed=0
failed=0
log=$(mktemp -d)

step() { printf '\n=== %s\n' "$*"; }

# Adds the counts of a ctest run's closing line to the totals.
count_ctest() {
    local line total bad
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        return
    fi
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

check() { # name, command...
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $name"
        failed=$((failed + 1))
    fi
}

# What the demo's folder (the README's run command starts build/mingw/dist)
# holds of a user's: profiles, and the macro library unless it is all zeros
# (the empty library that an install and the demo leave holds no macro). The
# tests run copies of the folder and leave it as it was.
demo=build/mingw/dist
demo_user_data() {
    local f
    if [ -d "$demo/Profile" ]; then
        find "$demo/Profile" -type f | sort | while read -r f; do
            echo "profile $(sha256sum <"$f" | cut -c1-16) $f"
        done
    fi
    if [ -f "$demo/Macro.cfg" ] && [ -n "$(tr -d '\0' <"$demo/Macro.cfg" | head -c 1)" ]; then
        echo "macros $(sha256sum <"$demo/Macro.cfg" | cut -c1-16) $demo/Macro.cfg"
    fi
    return 0
}
demo_before=$(demo_user_data)
demo_untouched() {
    local now
    now=$(demo_user_data)
    if [ "$now" != "$demo_before" ]; then
        echo "the tests changed what $demo holds:"
        diff <(echo "$demo_before") <(echo "$now")
        return 1
    fi
    if [ -z "$now" ]; then
        echo "$demo holds no profile and no macro"
    else
        echo "$demo holds the same profiles and macros as before the tests"
    fi
}

# The presets that built in this run: binaries of the others may be stale.
declare -A built=()

suite() { # preset, extra ctest args...
    local preset=$1
    shift
    step "$preset: configure and build"
    if ! cmake --preset "$preset" >"$log/$preset.cfg" 2>&1; then
        cat "$log/$preset.cfg"
        echo "FAILED: $preset configure"
        failed=$((failed + 1))
        return 1
    fi
    if ! cmake --build --preset "$preset" -j "$jobs"; then
        echo "FAILED: $preset build"
        failed=$((failed + 1))
        return 1
    fi
    built[$preset]=1
    step "$preset: tests"
    ctest --preset "$preset" -j "$jobs" "$@" 2>&1 | tee "$log/$preset.test"
    count_ctest "$log/$preset.test"
}

suite native
suite native-asan
suite mingw --timeout 900

step "the same unit cases natively and under Wine"
# Full case names, sorted: the linkers register the files in different orders.
case_names() {
    tr -d '\r' | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' | sort
}
same_cases() {
    local native wine preset
    for preset in native mingw; do
        if [ -z "${built[$preset]:-}" ]; then
            echo "not compared: $preset did not build in this run, its binaries may be stale"
            return 1
        fi
    done
    native=$(build/native/tests/k47_unit_tests --gtest_list_tests | case_names) || return 1
    wine=$(tools/wine/run.sh build/mingw/tests/k47_unit_tests.exe --gtest_list_tests | case_names) ||
        return 1
    if [ "$native" != "$wine" ]; then
        diff <(echo "$native") <(echo "$wine")
        return 1
    fi
    echo "$(wc -l <<<"$native") cases on both"
}
check "same unit cases" same_cases

step "fuzzing (seeded, short)"
fuzz=tools/fuzz/run_fuzz.sh
if [ ! -f "$fuzz" ]; then
    echo "FAILED: fuzz: $fuzz is missing"
    failed=$((failed + 1))
else
    # A lost executable bit is a fault of the tree, yet the run goes on.
    if [ ! -x "$fuzz" ]; then
        echo "FAILED: fuzz: $fuzz is not executable"
        failed=$((failed + 1))
    fi
    check "fuzz" bash "$fuzz"
fi

step "benchmarks (figures only)"
if [ -z "${built[native]:-}" ]; then
    echo "(skipped: native did not build in this run)"
else
    for bench in build/native/tools/bench/*_bench; do
        [ -x "$bench" ] || continue
        echo "--- $(basename "$bench")"
        "$bench" || echo "(benchmark $(basename "$bench") did not finish)"
    done
fi
echo "--- ui_bench"
if [ -z "${built[mingw]:-}" ]; then
    echo "(skipped: mingw did not build in this run)"
else
    bash tools/bench/ui_bench.sh build/mingw || echo "(benchmark ui_bench could not run)"
fi

step "the demo's folder"
check "the demo's folder left as it was" demo_untouched

rm -rf "$log"
echo
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
