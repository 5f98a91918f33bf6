#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs tools/test-all.sh in a scratch tree where cmake, ctest, the unit test
# binaries, Wine and the fuzz script are stand-ins, and checks that a failed
# build and a missing or non-executable fuzz script fail the run loudly.
#   tests/tools/test_all_test.sh path/to/test-all.sh
set -euo pipefail
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A fresh tree: the same unit cases natively and under Wine; cmake fails the
# build of the preset named in FAIL_BUILD.
make_tree() {
    local root=$1
    rm -rf "$root"
    mkdir -p "$root/tools/wine" "$root/tools/fuzz" "$root/tools/setup" "$root/bin" "$root/build/native/tests" \
        "$root/build/mingw/tests"
    cp "$script" "$root/tools/test-all.sh"
    cat >"$root/bin/cmake" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = --build ] && [ "$3" = "${FAIL_BUILD:-}" ]; then echo "stand-in build error"; exit 1; fi
exit 0
STUB
    cat >"$root/bin/ctest" <<'STUB'
#!/usr/bin/env bash
echo "100% tests passed, 0 tests failed out of 3"
STUB
    printf '#!/usr/bin/env bash\nprintf "Suite.\\n  Case\\n"\n' >"$root/build/native/tests/k47_unit_tests"
    : >"$root/build/mingw/tests/k47_unit_tests.exe"
    printf '#!/usr/bin/env bash\nprintf "Suite.\\r\\n  Case\\r\\n"\n' >"$root/tools/wine/run.sh"
    printf '#!/usr/bin/env bash\ntouch "%s/fuzz-ran"\n' "$root" >"$root/tools/fuzz/run_fuzz.sh"
    # The packages are there.
    printf '#!/usr/bin/env bash\nexit 0\n' >"$root/tools/setup/packages.sh"
    chmod +x "$root/bin/"* "$root/build/native/tests/k47_unit_tests" "$root/tools/wine/run.sh" \
        "$root/tools/fuzz/run_fuzz.sh"
}

# Runs the script in the tree; sets status and out.
run() {
    local root=$1
    shift
    set +e
    out=$(cd "$root" && env PATH="$root/bin:$PATH" "$@" bash tools/test-all.sh 2>&1)
    status=$?
    set -e
}

tree=$scratch/tree

# Everything passes: the stand-ins are good enough for the cases below.
make_tree "$tree"
run "$tree"
[ "$status" -eq 0 ] || fail "a clean run fails: $out"
grep -q "1 cases on both" <<<"$out" || fail "a clean run compares no cases: $out"
[ -e "$tree/fuzz-ran" ] || fail "a clean run skips the fuzz script"

# A failed build: the binaries left from an earlier build are not compared.
for preset in native mingw; do
    make_tree "$tree"
    run "$tree" FAIL_BUILD=$preset
    [ "$status" -ne 0 ] || fail "a failed $preset build passes"
    grep -q "FAILED: same unit cases" <<<"$out" ||
        fail "a failed $preset build still compares the case lists: $out"
    grep -q "cases on both" <<<"$out" && fail "a failed $preset build compares stale binaries"
done

# A fuzz script without its executable bit still runs, and the run fails.
make_tree "$tree"
chmod -x "$tree/tools/fuzz/run_fuzz.sh"
run "$tree"
[ "$status" -ne 0 ] || fail "a non-executable fuzz script passes"
grep -q "FAILED: fuzz: tools/fuzz/run_fuzz.sh is not executable" <<<"$out" ||
    fail "a non-executable fuzz script gives no clear message: $out"
[ -e "$tree/fuzz-ran" ] || fail "a non-executable fuzz script is not run"

# A missing fuzz script fails the run.
make_tree "$tree"
rm "$tree/tools/fuzz/run_fuzz.sh"
run "$tree"
[ "$status" -ne 0 ] || fail "a missing fuzz script passes"
grep -q "FAILED: fuzz: tools/fuzz/run_fuzz.sh is missing" <<<"$out" ||
    fail "a missing fuzz script gives no clear message: $out"

[ "$failures" -eq 0 ] && echo "test-all.sh: all cases hold"
[ "$failures" -eq 0 ]
