#!/usr/bin/env bash
# Builds the fuzz targets of every outside input with clang (libFuzzer, ASan,
# UBSan) in build/fuzz and runs each from its seeds, printing its figures
# (executions, executions a second, peak memory). Exits non-zero when a run
# finds a crash; the input is left in build/fuzz/artifacts/<target>/.
#   tools/fuzz/run_fuzz.sh [seconds per target] [target...]
# Targets: xml update profile_import macro_file registry hid.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz"
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(xml update profile_import macro_file registry hid)
jobs=${FUZZ_JOBS:-2}
launcher=()
command -v ccache >/dev/null && launcher=(ccache)

# The one version number, as CMake hands it to the page texts.
version=$(sed -nE 's/^project\(K47 VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
# The product's code carries the coverage the fuzzer steers by; the test
# fakes and oracles do not, so that every input pays only for the code under
# test. Optimised, as the program ships.
common=(-std=c++17 -O2 -g -fno-omit-frame-pointer -fsanitize=address,undefined
        -fno-sanitize-recover=undefined -Wall -Wextra -Werror -I"$root" -I"$root/tests"
        "-DK47_VERSION_TEXT=\"$version\"")
product=("$root"/config/*.cpp "$root"/config/xml/*.cpp "$root"/device/*.cpp
         "$root"/pages/model/update_check.cpp "$root"/pages/model/support_texts.cpp
         "$root"/pages/model/profile_import.cpp "$root"/pages/model/game_macro_list.cpp
         "$root"/pages/model/macro_events.cpp "$root"/pages/model/statistics_book.cpp
         "$root"/pages/model/statistics_counters.cpp "$root"/pages/model/statistics_levels.cpp
         "$root"/pages/model/statistics_store.cpp "$root"/pages/model/version_texts.cpp
         "$root"/app/model/bounce_guard_store.cpp "$root"/app/model/switch_bounce.cpp)
support=("$root"/tests/fakes/iconv_code_pages.cpp "$root"/tests/fakes/xml_walk.cpp
         "$root"/tests/fakes/memory_file_system.cpp "$root"/tests/fakes/memory_registry.cpp
         "$root"/tests/fakes/fake_clock.cpp)

mkdir -p "$out/obj/product" "$out/obj/support"
# One object per source, rebuilt when the source or any header is newer.
newest_header=$(find "$root/config" "$root/device" "$root/pages/model" "$root/controls/model" "$root/app/model" \
    "$root/tests/fakes" -name '*.h' -printf '%T@\n' | sort -n | tail -n 1)
export root out newest_header common_flags="${common[*]}" launcher_flags="${launcher[*]}"
{
    printf 'product\0%s\0' "${product[@]}"
    printf 'support\0%s\0' "${support[@]}"
} | xargs -0 -n2 -P"$jobs" bash -c '
    set -euo pipefail
    read -ra flags <<<"$common_flags"
    read -ra launcher <<<"$launcher_flags"
    kind=$0 src=$1
    obj="$out/obj/$kind/$(echo "${src#"$root"/}" | tr / _).o"
    [ "$kind" = product ] && flags+=(-fsanitize=fuzzer-no-link)
    if [ -e "$obj" ] && [ "$obj" -nt "$src" ] &&
        [ "$(stat -c %Y "$obj")" -ge "${newest_header%.*}" ]; then
        exit 0
    fi
    "${launcher[@]}" clang++ "${flags[@]}" -c "$src" -o "$obj"'
rm -f "$out/libproduct.a" "$out/libsupport.a"
ar qc "$out/libproduct.a" "$out"/obj/product/*.o
ar qc "$out/libsupport.a" "$out"/obj/support/*.o

# The reader's inputs are files of a few kilobytes; the others as long as
# their records need: a settings image, a few macro slots.
max_len() {
    case $1 in
    xml | update) echo 8192 ;;
    profile_import) echo 24000 ;;
    macro_file) echo 16416 ;;
    registry) echo 4096 ;;
    hid) echo 1024 ;;
    esac
}

# A smaller quarantine than ASan's 256 MB still catches a use after free
# within an input, and keeps the resident memory of a long run small.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64:detect_leaks=1}

status=0
summary=()
for t in "${targets[@]}"; do
    src="$root/tools/fuzz/${t}_fuzz.cpp"
    [ -f "$src" ] || { echo "no fuzz target $t" >&2; exit 2; }
    "${launcher[@]}" clang++ "${common[@]}" -c "$src" -o "$out/obj/${t}_fuzz.o"
    clang++ -fsanitize=fuzzer,address,undefined "$out/obj/${t}_fuzz.o" -Wl,--start-group \
        "$out/libsupport.a" "$out/libproduct.a" -Wl,--end-group -o "$out/${t}_fuzz"

    seeds=()
    [ -d "$root/tools/fuzz/seeds/$t" ] && seeds+=("$root/tools/fuzz/seeds/$t")
    if [ "$t" = xml ]; then
        [ -d "$root/tests/fixtures/xml" ] && seeds+=("$root/tests/fixtures/xml")
        [ -d "$root/resources/Language" ] && seeds+=("$root/resources/Language")
    fi
    dict=()
    [ -f "$root/tools/fuzz/$t.dict" ] && dict=(-dict="$root/tools/fuzz/$t.dict")
    mkdir -p "$out/corpus/$t" "$out/artifacts/$t"
    log="$out/$t.log"
    echo "== fuzz $t for ${seconds}s"
    set +e
    (cd "$out" && "$out/${t}_fuzz" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
        -timeout=10 -rss_limit_mb=2048 "${dict[@]}" -artifact_prefix="$out/artifacts/$t/" \
        -print_final_stats=1 "$out/corpus/$t" "${seeds[@]}") >"$log" 2>&1
    rc=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    verdict=ok
    if [ $rc -ne 0 ]; then
        verdict="CRASH (see $log and $out/artifacts/$t/)"
        tail -n 40 "$log"
        status=1
    fi
    summary+=("$(printf '%-15s %10s runs %7s exec/s %6s MB peak  %s' "$t" "${runs:-?}" \
        "${rate:-?}" "${rss:-?}" "$verdict")")
done
echo "== fuzz figures (${seconds}s each)"
printf '%s\n' "${summary[@]}"
exit $status
