#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes the README's pictures (docs/screens/*.png) from the screenshots
# of the last end-to-end run (build/mingw/e2e-artifacts): the main window and
# each page in English, cut to the main window and scaled to two thirds (the
# key setting panel as it is), in 256 colours so that they stay small. Says which cases to run
# when a screenshot is missing.
# Usage: tools/readme-screens.sh [ARTEFACT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
artefacts=${1:-$root/build/mingw/e2e-artifacts}
out=$root/docs/screens

# picture, the case that takes it (ctest name), its screenshot there
table=(
    "main_window e2e_app_start app_start/main_window.png"
    "buttons e2e_buttons_screens_en app_buttons_screens_en/en_hint_right.png"
    "key_panel e2e_combo_macro_en app_combo_macro_en/en_combo.png"
    "lighting e2e_lighting_screens_en app_lighting_screens_en/mode1.png"
    "macros e2e_macros_record app_macros_record/recorded_timed.png"
    "statistics e2e_statistics_level app_level/statistics_level1.png"
    "support e2e_support_import_magic app_import_magic/support_page.png"
)

missing=()
for row in "${table[@]}"; do
    read -r name case shot <<<"$row"
    [ -f "$artefacts/$shot" ] || missing+=("$case")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "readme-screens: no screenshots of ${missing[*]}; after a mingw build, run" >&2
    echo "    ctest --preset mingw -j2 -R '^($(IFS='|'; echo "${missing[*]}"))\$'" >&2
    exit 1
fi

mkdir -p "$out"
for row in "${table[@]}"; do
    read -r name case shot <<<"$row"
    src=$artefacts/$shot
    crop=()
    # A screenshot of the whole screen is cut to the main window.
    if [ "$(identify -format '%w' "$src")" -ge 1280 ]; then
        crop=(-crop "$(cat "$(dirname "$src")/main_window.geometry")" +repage)
    fi
    # The main window at two thirds; dialogs as they are.
    convert "$src" "${crop[@]}" -resize '640x>' -dither None -colors 256 -strip \
        "PNG8:$out/$name.png"
    echo "docs/screens/$name.png ($(stat -c %s "$out/$name.png") bytes) from $shot"
done
